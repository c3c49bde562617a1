#pragma once
// A wizard in a window of the main window's size, set up as the main window
// does, under the page test style; pages under test are registered in it.

#include "Application/UI/CInstallerWizard.h"
#include "tests/Application/UI/PageTestStyle.h"

#include <QWidget>

#include <memory>

class PageFixture : public PageTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new window and wizard for the operation type (for table rows).
    void makeWizard(int operType);
    // Registers the page and makes it current, as the wizard enters it.
    void enter(int id, CInstallerWizardPage* page);
    // The ids of the bar's visible standard buttons, left to right.
    QList<int> visibleButtons() const;
    QString buttonText(int button) const;
    bool isButtonEnabled(int button) const;
    // Saves a picture of the whole window.
    void picture(const QString& state);

    std::unique_ptr<QWidget> m_window;
    CInstallerWizard* m_pWizard = nullptr;
};
