#pragma once
// A wizard inside a parent window, set up as the main window does, with
// test pages registered from a short description.

#include "Application/UI/CInstallerWizard.h"
#include "tests/Application/UI/WizardTestPage.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QKeyEvent>
#include <QStringList>
#include <QWidget>

#include <memory>

// The wizard's parent: records the key presses that reach it, that is the
// ones the wizard's filter let pass.
class KeyRecordingWindow : public QWidget {
public:
    QList<int> keysSeen;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        keysSeen.append(event->key());
        QWidget::keyPressEvent(event);
    }
};

class WizardFixture : public WidgetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // "0 3s 4 8": the ids to register, "s" marks a skipped page.
    // A new window and wizard in place of the old ones (for table rows).
    void makeWizard();
    void registerPages(const QString& description);
    CWizardTestPage* testPage(int id) const;
    // The ids of the bar's visible buttons, left to right.
    QList<int> visibleButtons() const;

    std::unique_ptr<KeyRecordingWindow> m_window;
    CInstallerWizard* m_pWizard = nullptr;
    QStringList m_journal;
};
