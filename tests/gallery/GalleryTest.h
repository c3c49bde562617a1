#pragma once
// A flow of the installer's real window on the fake controller, in the
// installer's style, pictured page by page into the flow's gallery folder.
// The flow is driven as a user drives it: the wizard's buttons, the page's
// own buttons and the answers to modal boxes; the controller speaks as the
// engine would. Each box answered on the way is pictured in its place over
// the window.

#include "Application/UI/CInstallerMainWindow.h"
#include "Application/UI/WizardPageIds.h"
#include "CommonWidgets/Application/IxoWizardButtons.h"
#include "tests/gallery/GalleryFolder.h"
#include "tests/gallery/SampleAnswers.h"
#include "tests/support/ui/FakeController.h"
#include "tests/support/ui/ModalBoxDriver.h"
#include "tests/support/ui/RunEndRecorder.h"
#include "tests/support/ui/UiFacts.h"

#include <gtest/gtest.h>

#include <memory>

class CInstallerWizard;

class GalleryTest : public ::testing::Test
{
protected:
    using C = CInstallationController;

    void SetUp() override;
    void TearDown() override;

    // The flow's folder; pictures from now on go there.
    void startFlow(const QString& flow);
    // A fresh run in this language (English when not given): the script of
    // the sample, a new controller and window.
    void newRun(const SampleAnswers::language_t* language = nullptr);
    // The engine detected the operation; the window builds its wizard.
    void detect(C::operationType type);
    static void deliver();

    // The window as it is now.
    void picture(const QString& state);
    // The next box is answered with this button and pictured as state.
    void answerBox(const QString& button, const QString& state);
    // The user presses a button of the wizard's bar.
    void press(CIxoWizardButtons::WizardButton button);
    void pressCustom(int button);

    CInstallerWizard* wizard() const;
    int currentPage() const;

    std::unique_ptr<CUiFacts> m_facts;
    std::unique_ptr<CRunEndRecorder> m_runEnd;
    std::unique_ptr<CModalBoxDriver> m_boxes;
    std::unique_ptr<C> m_controller;
    std::unique_ptr<CInstallerMainWindow> m_window;

private:
    void pictureBox(QWidget* box);
    void checkPictures();

    std::unique_ptr<CGalleryFolder> m_folder;
    QStringList m_boxStates;
};
