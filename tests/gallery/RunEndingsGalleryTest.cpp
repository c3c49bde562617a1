// How runs end when something is switched off or goes wrong: a partly
// silent installation, the restart choice and a failure on 64-bit Windows
// Vista (whose installation ends on the complete page), and a failed repair
// with the maintenance page after it.

#include "tests/gallery/GalleryTest.h"

#include "Application/UI/CCompletePage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CMaintenancePage.h"
#include "Platform/testing/MachineTestControl.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"

#include <QTemporaryDir>

using namespace WizardPageIds;

namespace {

class RunEndingsGallery : public GalleryTest
{
protected:
    void TearDown() override
    {
        GalleryTest::TearDown();
        if (m_machine) {
            MachineTestControl::setRootOverride(QString());
            m_machine.reset();
        }
    }

    // A machine of the flow's own: 64-bit Windows Vista.
    void onVista64()
    {
        m_machine = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(m_machine->isValid());
        MachineTestControl::setRootOverride(m_machine->path());
        MachineTestControl::setProfileValue(QStringLiteral("Version/Major"), 6);
        MachineTestControl::setProfileValue(QStringLiteral("Version/Minor"), 0);
        MachineTestControl::setProfileValue(QStringLiteral("System/Is64Bit"), true);
    }

    // Language, selection and licence to the running installation.
    void installUpToProgress()
    {
        detect(C::OPERATION_TYPE_ADDON_CONFIGURATION);
        ASSERT_EQ(currentPage(), PAGE_LANGUAGE_SELECTION);
        press(CIxoWizardButtons::Next);
        ASSERT_EQ(currentPage(), PAGE_SELECTION);
        press(CIxoWizardButtons::Next);
        ASSERT_EQ(currentPage(), PAGE_LICENSE);
        press(CIxoWizardButtons::Next);
        ASSERT_EQ(currentPage(), PAGE_PROGRESS);
        emit m_controller->installProgressReset(0, 10000);
        emit m_controller->currentProductNameChanged(SampleAnswers::suiteName());
        emit m_controller->installProgress(7000);
        deliver();
        picture(QStringLiteral("progress"));
    }

    CCompletePage* completePage() const { return qobject_cast<CCompletePage*>(wizard()->currentPage()); }

    std::unique_ptr<QTemporaryDir> m_machine;
};

} // namespace

// /S=GLF: language, licence and the finish page are shown; the progress
// page is not, and the finish page waits for the installation's end.
TEST_F(RunEndingsGallery, APartlySilentInstallation)
{
    startFlow(QStringLiteral("partly-silent"));
    newRun();
    installerSilentMode_t& mode = FakeController::script().silentMode;
    for (bool& flag : mode.flags)
        flag = false;
    mode.flags[SILENT_SHOW_LANGUAGE_AND_DOWNLOAD] = true;
    mode.flags[SILENT_SHOW_LICENCE] = true;
    mode.flags[SILENT_SHOW_FINISH] = true;
    detect(C::OPERATION_TYPE_ADDON_CONFIGURATION);
    ASSERT_EQ(currentPage(), PAGE_LANGUAGE_SELECTION);
    picture(QStringLiteral("language"));
    press(CIxoWizardButtons::Next);
    ASSERT_EQ(currentPage(), PAGE_LICENSE);
    picture(QStringLiteral("licence"));
    press(CIxoWizardButtons::Next);
    // Installing, unseen: only Cancel is offered.
    ASSERT_EQ(currentPage(), PAGE_PROGRESS);
    picture(QStringLiteral("installing-unseen"));

    SampleAnswers::installed(FakeController::script(), {SampleAnswers::suiteName(), SampleAnswers::playerName()});
    emit m_controller->installEnd(true);
    deliver();
    ASSERT_EQ(currentPage(), PAGE_FINISHED);
    picture(QStringLiteral("finish"));
    press(CIxoWizardButtons::Exit);
    EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({0}));
}

TEST_F(RunEndingsGallery, ARestartChoiceOnVista64)
{
    startFlow(QStringLiteral("vista64-restart-choice"));
    onVista64();
    newRun();
    installUpToProgress();
    SampleAnswers::installed(FakeController::script(), {SampleAnswers::suiteName(), SampleAnswers::playerName()});
    FakeController::script().rebootRequired = true;
    emit m_controller->installEnd(true);
    deliver();
    ASSERT_EQ(currentPage(), PAGE_FINISHED);
    CCompletePage* complete = completePage();
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(complete->restartNowButton()->isChecked());
    picture(QStringLiteral("restart-now"));
    complete->restartLaterButton()->click();
    deliver();
    picture(QStringLiteral("restart-later"));

    // Later chosen on the page is not asked again; it does not restart.
    press(CIxoWizardButtons::Exit);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("Reboot")), 0);
    EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({0}));
}

TEST_F(RunEndingsGallery, AFailureOnVista64)
{
    startFlow(QStringLiteral("vista64-failure"));
    onVista64();
    newRun();
    installUpToProgress();
    answerBox(QStringLiteral("OK"), QStringLiteral("error"));
    emit m_controller->fatalError(1603);
    deliver();
    ASSERT_EQ(currentPage(), PAGE_FINISHED);
    CCompletePage* complete = completePage();
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->result(), CCompletePage::Failed);
    picture(QStringLiteral("not-installed"));
    press(CIxoWizardButtons::Exit);
    // The run ends with the failure's code.
    EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({1603}));
}

TEST_F(RunEndingsGallery, AFailedRepair)
{
    startFlow(QStringLiteral("maintenance-failure"));
    newRun();
    detect(C::OPERATION_TYPE_MAINTENANCE);
    ASSERT_EQ(currentPage(), PAGE_MAINTENANCE);
    auto* maintenance = qobject_cast<CMaintenancePage*>(wizard()->currentPage());
    ASSERT_NE(maintenance, nullptr);
    picture(QStringLiteral("maintenance"));
    maintenance->repairButton()->click();
    deliver();
    ASSERT_EQ(currentPage(), PAGE_PROGRESS);
    emit m_controller->installProgressReset(0, 10000);
    emit m_controller->installProgress(3000);
    deliver();
    picture(QStringLiteral("repairing"));

    FakeController::script().failedPackage = QStringLiteral("BreltDorod.msi");
    answerBox(QStringLiteral("Show details"), QStringLiteral("error"));
    answerBox(QStringLiteral("OK"), QStringLiteral("error-details"));
    emit m_controller->fatalError(1603);
    deliver();
    ASSERT_EQ(currentPage(), PAGE_COMPLETED);
    ASSERT_NE(completePage(), nullptr);
    EXPECT_EQ(completePage()->result(), CCompletePage::Failed);
    picture(QStringLiteral("repair-failed"));

    // Back to the maintenance page: nothing runs, Cancel ends the run.
    press(CIxoWizardButtons::Back);
    ASSERT_EQ(currentPage(), PAGE_MAINTENANCE);
    picture(QStringLiteral("maintenance-again"));
    answerBox(QStringLiteral("Yes"), QStringLiteral("cancel-question"));
    press(CIxoWizardButtons::Cancel);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CancelOperation")), 0);
    // Leaving after the failure: the run failed.
    EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({1603}));
}
