#include "tests/e2e/support/InstallerRun.h"
#include "tests/e2e/support/X11Test.h"
#include "tests/support/QtPrinters.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QPoint>
#include <QThread>

#include <ostream>

// The wizard of the signed sample installer driven as a person drives it:
// keys and clicks through the test's own X server, nothing else. The
// program's page pictures say when a page is on the screen and takes keys.

namespace {

const QString kWizard = QStringLiteral("^Installer$");
const QString kCancelQuestion = QStringLiteral("^Cancel installation\\?$");

// Generous: the sanitizer build on a busy machine is slow.
constexpr int kPageMs = 120000;
constexpr int kInstallationMs = 600000;
constexpr int kEndMs = 120000;

// Where a person clicks, in window coordinates.
const QPoint kCloseButton(531, 11);
const QPoint kCancelButton(497, 343);
const QPoint kUninstallButton(478, 235);
// One row (an icon's height) above Uninstall.
const QPoint kRepairButton(478, 182);
// Left of the gap a hidden Next leaves before Finish.
const QPoint kBackButton(348, 343);
const QPoint kYesInBox(231, 218);

const QString kDorod = QStringLiteral("Brelt Dorod");
const QString kIxoPlayer = QStringLiteral("Brelt Ixo Player");
const QString kRuntime64 = QStringLiteral("Brelt Runtime 9.0 (x64)");
const QString kRuntime86 = QStringLiteral("Brelt Runtime 9.0 (x86)");
const QStringList kSuiteWithoutAddon = {QStringLiteral("Brelt Cable Driver (x64)"), QStringLiteral("Brelt Connectivity"),
                                        kDorod, kRuntime64, kRuntime86};

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

class WizardUnderXTest : public X11Test
{
protected:
    // The next page is the one named; its screen is saved as the state.
    ::testing::AssertionResult reach(InstallerRun& run, const QString& page, const QString& state,
                                     int timeoutMs = kPageMs)
    {
        const QString shown = run.waitForPage(timeoutMs);
        if (shown != page)
            return ::testing::AssertionFailure()
                << "expected " << page.toStdString() << ", the program showed "
                << (shown.isEmpty() ? std::string("nothing more") : shown.toStdString());
        if (!grabScreen(picturePath(state)))
            return ::testing::AssertionFailure() << "no picture of " << state.toStdString();
        return ::testing::AssertionSuccess();
    }

    // Keys to the wizard's window, which gets the keyboard first (there is
    // no window manager to give it).
    ::testing::AssertionResult keys(const QString& keys)
    {
        const QString window = xdo().waitForWindow(kWizard);
        if (window.isEmpty() || !xdo().focus(window) || !xdo().key(keys))
            return ::testing::AssertionFailure() << xdo().error().toStdString();
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult click(const QString& titlePattern, const QPoint& at)
    {
        const QString window = xdo().waitForWindow(titlePattern);
        if (window.isEmpty() || !xdo().click(window, at.x(), at.y()))
            return ::testing::AssertionFailure() << xdo().error().toStdString();
        return ::testing::AssertionSuccess();
    }

    // The screen once it stopped changing (a language switch drawn whole, a
    // spinner gone), saved as the state; a null image when it never did.
    QImage stillScreen(const QString& state)
    {
        const QString path = picturePath(state);
        QImage last;
        int same = 0;
        const QDeadlineTimer deadline(kPageMs);
        while (!deadline.hasExpired()) {
            QThread::msleep(300);
            if (!grabScreen(path))
                return QImage();
            const QImage now(path);
            same = !last.isNull() && now == last ? same + 1 : 0;
            if (same == 2)
                return now;
            last = now;
        }
        return QImage();
    }

    // Keys to the box the program shows over the wizard.
    ::testing::AssertionResult keysToBox(const InstallerRun& run, const QString& keys)
    {
        const QString wizard = xdo().waitForWindow(kWizard);
        const QString box = xdo().waitForOtherWindowOf(run.processId(), wizard);
        if (box.isEmpty() || !xdo().focus(box) || !xdo().key(keys))
            return ::testing::AssertionFailure() << xdo().error().toStdString();
        return ::testing::AssertionSuccess();
    }

    // Language, selection (with the add-on as it is offered, or without
    // it), licence accepted: the installation starts.
    void startInstallation(InstallerRun& run, bool withAddon)
    {
        ASSERT_TRUE(reach(run, QStringLiteral("CLanguagePage"), QStringLiteral("1-language")));
        ASSERT_TRUE(keys(QStringLiteral("Return")));
        ASSERT_TRUE(reach(run, QStringLiteral("CSelectionPage"), QStringLiteral("2-selection-offered")));
        if (!withAddon) {
            // From Next back past Back to the add-on's check box.
            ASSERT_TRUE(keys(QStringLiteral("shift+Tab shift+Tab space")));
            ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("3-selection-without-addon"))));
        }
        ASSERT_TRUE(keys(QStringLiteral("Return")));
        ASSERT_TRUE(reach(run, QStringLiteral("CLicensePage"), QStringLiteral("4-licence")));
        // From the agreement's text back past Cancel to "I accept".
        ASSERT_TRUE(keys(QStringLiteral("shift+Tab shift+Tab space")));
        ASSERT_TRUE(reach(run, QStringLiteral("CProgressPage"), QStringLiteral("5-progress")));
    }

    void installThroughTheWizard(InstallerRun& run, bool withAddon)
    {
        ASSERT_TRUE(run.start(environment()));
        ASSERT_NO_FATAL_FAILURE(startInstallation(run, withAddon));
        ASSERT_TRUE(reach(run, QStringLiteral("CFinishPage"), QStringLiteral("6-finish"), kInstallationMs));
        ASSERT_TRUE(keys(QStringLiteral("Return")));
        ASSERT_TRUE(run.waitForEnd(kEndMs)) << "the finish page did not end the run";
        ASSERT_FALSE(run.crashed());
        ASSERT_EQ(0, run.exitCode()) << run.output().toStdString();
        // Return pressed "Start Brelt Dorod".
        EXPECT_TRUE(run.programsLaunched());
    }

    // Answers the cancel question with Yes and saves the screen once the
    // box is gone: by a click on Yes, or by Return, which the button drawn
    // as the default (Yes) takes.
    void answerYes(const InstallerRun& run, const QString& state, bool byReturn = false)
    {
        if (byReturn)
            ASSERT_TRUE(keysToBox(run, QStringLiteral("Return")));
        else
            ASSERT_TRUE(click(kCancelQuestion, kYesInBox));
        const QDeadlineTimer deadline(kPageMs);
        while (xdo().windowExists(kCancelQuestion) && !deadline.hasExpired())
            QThread::msleep(100);
        ASSERT_FALSE(xdo().windowExists(kCancelQuestion)) << "Yes did not close the question";
        ASSERT_TRUE(grabScreen(picturePath(state)));
    }
};

struct firstInstallation_t {
    const char* name;
    bool withAddon;
};

void PrintTo(const firstInstallation_t& installation, std::ostream* out)
{
    *out << installation.name;
}

class FirstInstallationTest : public WizardUnderXTest, public ::testing::WithParamInterface<firstInstallation_t>
{
};

TEST_P(FirstInstallationTest, ThroughEveryPageInstallsTheSelection)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_NO_FATAL_FAILURE(installThroughTheWizard(run, GetParam().withAddon));

    QStringList expected = kSuiteWithoutAddon;
    if (GetParam().withAddon)
        expected << kIxoPlayer;
    EXPECT_EQ(sorted(expected), run.installedProducts());
    EXPECT_EQ(QStringList(), run.productsWithoutCachedPackage());
    EXPECT_GT(run.programFileCount(), 0) << "no installed file below Program Files";
    const bool playerInstalled = QFileInfo::exists(run.machineRoot() + QStringLiteral("/Program Files (x86)/Brelt/Dorod/IxoPlayer.exe"));
    EXPECT_EQ(GetParam().withAddon, playerInstalled);
}

INSTANTIATE_TEST_SUITE_P(Selections, FirstInstallationTest,
                         ::testing::Values(firstInstallation_t{"WithTheAddon", true},
                                           firstInstallation_t{"WithoutTheAddon", false}),
                         [](const ::testing::TestParamInfo<firstInstallation_t>& info) { return info.param.name; });

TEST_F(WizardUnderXTest, StartedAgainItOffersMaintenanceAndRemovesTheSuite)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_NO_FATAL_FAILURE(installThroughTheWizard(run, true));

    ASSERT_TRUE(run.start(environment()));
    ASSERT_TRUE(reach(run, QStringLiteral("CMaintenancePage"), QStringLiteral("7-maintenance")));
    ASSERT_TRUE(click(kWizard, kUninstallButton));
    ASSERT_TRUE(reach(run, QStringLiteral("CProgressPage"), QStringLiteral("8-removal-progress")));
    ASSERT_TRUE(reach(run, QStringLiteral("CCompletePage"), QStringLiteral("9-removed"), kInstallationMs));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(run.waitForEnd(kEndMs)) << "the last page did not end the run";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
    // The add-on came from its own configuration and the runtimes may serve
    // other programs (UNINSTALLMODE=NO): the configuration keeps them.
    EXPECT_EQ(sorted({kIxoPlayer, kRuntime64, kRuntime86}), run.installedProducts());
}

struct cancelWay_t {
    const char* name;
    QPoint button;
};

void PrintTo(const cancelWay_t& way, std::ostream* out)
{
    *out << way.name;
}

class CancelDuringProgressTest : public WizardUnderXTest, public ::testing::WithParamInterface<cancelWay_t>
{
};

TEST_P(CancelDuringProgressTest, AsksAndYesRollsBack)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    // The first package waits before its files: the installation is
    // mid-way, reliably, while the user decides.
    ASSERT_TRUE(run.holdInstallingCallsAt(QStringLiteral("InstallFiles")));
    ASSERT_TRUE(run.start(environment()));
    ASSERT_NO_FATAL_FAILURE(startInstallation(run, true));
    ASSERT_TRUE(run.waitForHeldCall(QStringLiteral("InstallFiles"), kInstallationMs)) << "no package reached its files";
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("6-progress-held"))));

    ASSERT_TRUE(click(kWizard, GetParam().button));
    ASSERT_TRUE(reach(run, QStringLiteral("IxoMessageBox"), QStringLiteral("7-asked")));
    ASSERT_NO_FATAL_FAILURE(answerYes(run, QStringLiteral("8-answered")));
    // The answer is in before the package goes on.
    EXPECT_TRUE(run.installedProducts().isEmpty());
    run.releaseHeldCalls();

    ASSERT_TRUE(run.waitForEnd(kEndMs)) << "the cancelled installation did not end the run";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
    EXPECT_EQ(QStringList(), run.installedProducts());
    EXPECT_EQ(0, run.programFileCount()) << "the rollback left installed files";
}

INSTANTIATE_TEST_SUITE_P(Ways, CancelDuringProgressTest,
                         ::testing::Values(cancelWay_t{"TheCloseButton", kCloseButton},
                                           cancelWay_t{"TheCancelButton", kCancelButton}),
                         [](const ::testing::TestParamInfo<cancelWay_t>& info) { return info.param.name; });

class ClosingOnTheLicenceTest : public WizardUnderXTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ClosingOnTheLicenceTest, EndsTheRunWithoutInstalling)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.start(environment()));
    ASSERT_TRUE(reach(run, QStringLiteral("CLanguagePage"), QStringLiteral("1-language")));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(reach(run, QStringLiteral("CSelectionPage"), QStringLiteral("2-selection")));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(reach(run, QStringLiteral("CLicensePage"), QStringLiteral("3-licence")));

    ASSERT_TRUE(click(kWizard, kCloseButton));
    ASSERT_TRUE(reach(run, QStringLiteral("IxoMessageBox"), QStringLiteral("4-asked")));
    ASSERT_NO_FATAL_FAILURE(answerYes(run, QStringLiteral("5-answered"), GetParam()));
    ASSERT_TRUE(run.waitForEnd(kEndMs)) << "closing did not end the run";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
    EXPECT_EQ(QStringList(), run.installedProducts());
    EXPECT_EQ(0, run.programFileCount());
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosingOnTheLicenceTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "YesByReturn" : "YesByClick");
                         });

namespace {

const QString kAnyCancelQuestion = QStringLiteral("^Cancel .*\\?$");
const QString kRestartQuestion = QStringLiteral("^Restart needed$");
// The error box that folds the code's details under its text.
const QString kErrorBox = QStringLiteral("CInfoMessageBoxDlgClass");
const QStringList kSuiteWithAddon = sorted(kSuiteWithoutAddon + QStringList{kIxoPlayer});
// Long enough for a slow program to settle, short enough for a test that
// waits for what should not come.
constexpr int kSettleMs = 60000;
// The installer ends a failed run with 1603; a Linux parent reads the low
// eight bits of a process's exit code.
constexpr int kFailedExitStatus = 1603 & 0xFF;

} // namespace

// Some pages switched off on the command line (/S= letters): the wizard
// never runs ahead of the installation.
TEST_F(WizardUnderXTest, WithoutTheProgressPageTheFinishPageComesWithTheResult)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    // The first package waits before its files: the installation runs on
    // while the test looks.
    ASSERT_TRUE(run.holdInstallingCallsAt(QStringLiteral("InstallFiles")));
    ASSERT_TRUE(run.start(environment(), {QStringLiteral("/S=GLF")}));
    ASSERT_TRUE(reach(run, QStringLiteral("CLanguagePage"), QStringLiteral("1-language")));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(reach(run, QStringLiteral("CLicensePage"), QStringLiteral("2-licence")));
    ASSERT_TRUE(keys(QStringLiteral("shift+Tab shift+Tab space")));
    ASSERT_TRUE(run.waitForHeldCall(QStringLiteral("InstallFiles"), kInstallationMs)) << "no package reached its files";
    // While it runs no page may claim a result.
    EXPECT_EQ(QString(), run.waitForPage(5000)) << "a page came before the installation's end";
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("3-installing-unseen"))));
    run.releaseHeldCalls();
    ASSERT_TRUE(reach(run, QStringLiteral("CFinishPage"), QStringLiteral("4-finish"), kInstallationMs));
    // The page came with the result: everything is in place by then.
    EXPECT_EQ(kSuiteWithAddon, run.installedProducts());
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(run.waitForEnd(kEndMs)) << "the finish page did not end the run";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
    EXPECT_EQ(kSuiteWithAddon, run.installedProducts());
    EXPECT_FALSE(run.restartRequested()) << "nothing asked for a restart";
}

TEST_F(WizardUnderXTest, WithoutTheFinishPagesTheRunEndsWhenTheInstallationDoes)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.start(environment(), {QStringLiteral("/S=GLP")}));
    ASSERT_TRUE(reach(run, QStringLiteral("CLanguagePage"), QStringLiteral("1-language")));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(reach(run, QStringLiteral("CLicensePage"), QStringLiteral("2-licence")));
    ASSERT_TRUE(keys(QStringLiteral("shift+Tab shift+Tab space")));
    ASSERT_TRUE(reach(run, QStringLiteral("CProgressPage"), QStringLiteral("3-progress")));
    const QDeadlineTimer installing(kInstallationMs);
    while (run.installedProducts() != kSuiteWithAddon && !installing.hasExpired())
        QThread::msleep(500);
    ASSERT_EQ(kSuiteWithAddon, run.installedProducts());
    // No key, no click: the run ends by itself, as Finish would end it.
    ASSERT_TRUE(run.waitForEnd(kSettleMs)) << "the run stayed on a page nobody sees";
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("4-ended"))));
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
}

struct vistaChoice_t {
    const char* name;
    const char* keys;  // from Finish, before Return
    bool restart;      // the choice Return then carries out
};

void PrintTo(const vistaChoice_t& choice, std::ostream* out)
{
    *out << choice.name;
}

class Vista64RestartChoiceTest : public WizardUnderXTest, public ::testing::WithParamInterface<vistaChoice_t>
{
};

// 64-bit Vista ends an installation on the complete page, whose own restart
// choice decides. By keys alone: Shift+Tab from Finish lands on the choice
// that is selected ("now"), Down moves it to "later", Return presses Finish.
TEST_P(Vista64RestartChoiceTest, TheKeysChooseAndFinishCarriesOutTheChoice)
{
    const vistaChoice_t& choice = GetParam();
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.makeVista64());
    ASSERT_TRUE(run.setInstallerResult(QStringLiteral("INSTALL"), 3010));
    ASSERT_TRUE(run.start(environment()));
    ASSERT_NO_FATAL_FAILURE(startInstallation(run, true));
    ASSERT_TRUE(reach(run, QStringLiteral("CCompletePage"), QStringLiteral("6-restart-offered"), kInstallationMs));
    ASSERT_TRUE(keys(QLatin1String(choice.keys)));
    QThread::msleep(500);
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("7-chosen"))));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    // The page's choice was the answer: nothing asks again.
    ASSERT_TRUE(run.waitForEnd(kEndMs)) << "Finish did not end the run";
    EXPECT_FALSE(xdo().windowExists(kRestartQuestion)) << "asked again after the choice";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
    EXPECT_EQ(choice.restart, run.restartRequested()) << (choice.restart ? "no restart" : "restarted against the choice");
    EXPECT_EQ(kSuiteWithAddon, run.installedProducts());
}

INSTANTIATE_TEST_SUITE_P(Keys, Vista64RestartChoiceTest,
                         ::testing::Values(vistaChoice_t{"BackToNow", "shift+Tab", true},
                                           vistaChoice_t{"BackAndDownToLater", "shift+Tab Down", false}),
                         [](const ::testing::TestParamInfo<vistaChoice_t>& info) { return info.param.name; });

TEST_F(WizardUnderXTest, OnVista64AFailedInstallationEndsOnItsResultPage)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.makeVista64());
    ASSERT_TRUE(run.setInstallerResult(QStringLiteral("INSTALL"), 1603));
    ASSERT_TRUE(run.start(environment()));
    ASSERT_NO_FATAL_FAILURE(startInstallation(run, true));
    // The error with its code folded under the text.
    ASSERT_TRUE(reach(run, kErrorBox, QStringLiteral("6-error"), kInstallationMs));
    ASSERT_TRUE(keysToBox(run, QStringLiteral("Return")));
    ASSERT_TRUE(reach(run, QStringLiteral("CCompletePage"), QStringLiteral("7-not-installed")));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(run.waitForEnd(kEndMs)) << "the result page did not end the run";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(kFailedExitStatus, run.exitCode()) << run.output().toStdString();
    EXPECT_EQ(QStringList(), run.installedProducts());
}

struct packageStopLanguage_t {
    const char* name;
    QStringList arguments;
};

void PrintTo(const packageStopLanguage_t& language, std::ostream* out)
{
    *out << language.name;
}

class PackageStopUnderXTest : public WizardUnderXTest, public ::testing::WithParamInterface<packageStopLanguage_t>
{
};

// Every package ends its own call with 1602 ("user exit"), as a custom
// action or a package's own dialog may, and nobody pressed Cancel: the
// failure is told in its box, the finish page says nothing was installed,
// and the run ends with 1602 (its low eight bits here), not as cancelled.
TEST_P(PackageStopUnderXTest, APackageThatStopsByItselfIsShownAsAFailure)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.setInstallerResult(QStringLiteral("INSTALL"), 1602));
    ASSERT_TRUE(run.start(environment(), GetParam().arguments));
    ASSERT_NO_FATAL_FAILURE(startInstallation(run, true));
    ASSERT_TRUE(reach(run, kErrorBox, QStringLiteral("6-error"), kInstallationMs));
    ASSERT_TRUE(keysToBox(run, QStringLiteral("Return")));
    ASSERT_TRUE(reach(run, QStringLiteral("CFinishPage"), QStringLiteral("7-not-installed")));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(run.waitForEnd(kEndMs)) << "the finish page did not end the run";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(1602 & 0xFF, run.exitCode()) << run.output().toStdString();
    EXPECT_EQ(QStringList(), run.installedProducts());
    EXPECT_FALSE(run.programsLaunched());
}

INSTANTIATE_TEST_SUITE_P(Languages, PackageStopUnderXTest,
                         ::testing::Values(packageStopLanguage_t{"English", {}},
                                           packageStopLanguage_t{"German", {QStringLiteral("/L=1031")}}),
                         [](const ::testing::TestParamInfo<packageStopLanguage_t>& info) {
                             return std::string(info.param.name);
                         });

// Only the add-on's package fails: the error is told, the finish page says
// which product is installed and which is not, Start starts the suite, and
// the run ends as a done one: the suite is what the installer is for.
TEST_F(WizardUnderXTest, AFailedAddOnIsToldAndTheSuiteIsStartedAsInstalled)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.holdInstallingCallsAt(QStringLiteral("InstallFiles")));
    ASSERT_TRUE(run.start(environment()));
    ASSERT_NO_FATAL_FAILURE(startInstallation(run, true));
    QStringList beforeTheSuite = kSuiteWithoutAddon;
    beforeTheSuite.removeAll(kDorod);
    // The packages before the suite go through; the add-on's comes last.
    for (;;) {
        ASSERT_TRUE(run.waitForHeldCall(QStringLiteral("InstallFiles"), kInstallationMs))
            << "the suite's package never came: " << run.installedProducts().join(QLatin1Char(',')).toStdString();
        if (run.installedProducts() == beforeTheSuite)
            break;
        run.releaseHeldCall();
    }
    ASSERT_TRUE(run.setInstallerResult(QStringLiteral("INSTALL"), 1603));
    run.releaseHeldCalls();
    ASSERT_TRUE(reach(run, kErrorBox, QStringLiteral("6-error"), kInstallationMs));
    ASSERT_TRUE(keysToBox(run, QStringLiteral("Return")));
    ASSERT_TRUE(reach(run, QStringLiteral("CFinishPage"), QStringLiteral("7-addon-not-installed")));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(run.waitForEnd(kEndMs)) << "the finish page did not end the run";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
    EXPECT_EQ(kSuiteWithoutAddon, run.installedProducts());
    // Return pressed "Start Brelt Dorod".
    EXPECT_TRUE(run.programsLaunched());
}

// Past the point of no return (the main product's files), the window
// manager's close does what Cancel does then: nothing.
TEST_F(WizardUnderXTest, PastThePointOfNoReturnTheWindowManagersCloseIsIgnored)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.holdInstallingCallsAt(QStringLiteral("InstallFiles")));
    ASSERT_TRUE(run.start(environment()));
    ASSERT_NO_FATAL_FAILURE(startInstallation(run, true));
    // The packages before the main product go through; the main product is
    // held with its files next.
    for (;;) {
        ASSERT_TRUE(run.waitForHeldCall(QStringLiteral("InstallFiles"), kInstallationMs)) << "no package reached its files";
        if (run.installedProducts().size() >= 4)
            break;
        run.releaseHeldCall();
        QThread::msleep(200);
    }
    ASSERT_EQ(4, run.installedProducts().size());
    QThread::msleep(1000);
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("6-main-product-held"))));

    const QString window = xdo().waitForWindow(kWizard);
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(closeWindow(window));
    // Nothing may ask or cancel: give a question time to show.
    const QDeadlineTimer quiet(5000);
    while (!quiet.hasExpired()) {
        ASSERT_FALSE(xdo().windowExists(kAnyCancelQuestion)) << "the close asked to cancel";
        QThread::msleep(250);
    }
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("7-after-close"))));
    run.releaseHeldCalls();

    ASSERT_TRUE(reach(run, QStringLiteral("CFinishPage"), QStringLiteral("8-finish"), kInstallationMs));
    EXPECT_EQ(kSuiteWithAddon, run.installedProducts());
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(run.waitForEnd(kEndMs));
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
}

// A failed repair leaves nothing running: Cancel on the maintenance page
// ends the run instead of turning the failure into a cancellation.
TEST_F(WizardUnderXTest, AfterAFailedRepairCancelOnTheMaintenancePageEndsTheRun)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_NO_FATAL_FAILURE(installThroughTheWizard(run, true));
    ASSERT_TRUE(run.setInstallerResult(QStringLiteral("REPAIR"), 1603));

    ASSERT_TRUE(run.start(environment()));
    ASSERT_TRUE(reach(run, QStringLiteral("CMaintenancePage"), QStringLiteral("7-maintenance")));
    ASSERT_TRUE(click(kWizard, kRepairButton));
    ASSERT_TRUE(reach(run, QStringLiteral("CProgressPage"), QStringLiteral("8-repair-progress")));
    ASSERT_TRUE(reach(run, kErrorBox, QStringLiteral("9-error"), kInstallationMs));
    ASSERT_TRUE(keysToBox(run, QStringLiteral("Return")));
    ASSERT_TRUE(reach(run, QStringLiteral("CCompletePage"), QStringLiteral("10-repair-failed")));
    ASSERT_TRUE(click(kWizard, kBackButton));
    ASSERT_TRUE(reach(run, QStringLiteral("CMaintenancePage"), QStringLiteral("11-maintenance-again")));
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    ASSERT_TRUE(reach(run, QStringLiteral("IxoMessageBox"), QStringLiteral("12-asked")));
    EXPECT_FALSE(xdo().windowExists(QStringLiteral("^Cancel repair\\?$"))) << "asked to cancel a repair that had ended";
    ASSERT_TRUE(click(kAnyCancelQuestion, kYesInBox));
    ASSERT_TRUE(run.waitForEnd(kSettleMs)) << "Yes did not end the run";
    EXPECT_FALSE(run.crashed());
    // The repair failed: so did the run.
    EXPECT_EQ(kFailedExitStatus, run.exitCode()) << run.output().toStdString();
    EXPECT_EQ(kSuiteWithAddon, run.installedProducts());
}

struct quickKeys_t {
    const char* name;
    const char* key;     // as xdotool names it
    const char* before;  // keys struck first, to put the focus; may be empty
    bool held;           // held down, else struck three times in quick succession
    const char* page;    // the one page or box the keys lead to
};

void PrintTo(const quickKeys_t& way, std::ostream* out)
{
    *out << way.name;
}

class QuickKeysTest : public WizardUnderXTest, public ::testing::WithParamInterface<quickKeys_t>
{
};

// A key that presses a button, held down (the server repeats it) or struck
// again within a double click, goes one step: from the language page to
// the selection, where the add-on is offered, and no further; Escape asks
// once whether to cancel, and the question stays.
TEST_P(QuickKeysTest, GoOneStep)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.start(environment()));
    ASSERT_TRUE(reach(run, QStringLiteral("CLanguagePage"), QStringLiteral("1-language")));
    const QString key = QLatin1String(GetParam().key);
    if (*GetParam().before) {
        ASSERT_TRUE(keys(QLatin1String(GetParam().before)));
        QThread::msleep(500);
        ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("2-focus-placed"))));
    }
    const QString window = xdo().waitForWindow(kWizard);
    ASSERT_TRUE(!window.isEmpty() && xdo().focus(window)) << xdo().error().toStdString();
    if (GetParam().held)
        ASSERT_TRUE(xdo().holdKey(key, 1500)) << xdo().error().toStdString();
    else
        ASSERT_TRUE(xdo().keysInQuickSuccession(QStringList{key, key, key}.join(QLatin1Char(' '))))
            << xdo().error().toStdString();
    ASSERT_TRUE(reach(run, QLatin1String(GetParam().page), QStringLiteral("3-one-step")));
    const QString further = run.waitForPage(3000);
    EXPECT_TRUE(further.isEmpty()) << "the keys went on to " << further.toStdString();
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("4-still-there"))));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, QuickKeysTest,
    ::testing::Values(quickKeys_t{"ReturnHeld", "Return", "", true, "CSelectionPage"},
                      quickKeys_t{"ReturnStruckThrice", "Return", "", false, "CSelectionPage"},
                      // From the list to Install.
                      quickKeys_t{"SpaceHeldOnInstall", "space", "Tab", true, "CSelectionPage"},
                      quickKeys_t{"EscapeHeld", "Escape", "", true, "IxoMessageBox"}),
    [](const ::testing::TestParamInfo<quickKeys_t>& info) { return info.param.name; });

// The language list has the keyboard from the start: Down chooses the next
// language and Return installs in it.
TEST_F(WizardUnderXTest, TheArrowsMoveInTheLanguageListFromTheStart)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.start(environment()));
    ASSERT_TRUE(reach(run, QStringLiteral("CLanguagePage"), QStringLiteral("1-language")));
    ASSERT_TRUE(keys(QStringLiteral("Down")));
    QThread::msleep(500);
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("2-next-language"))));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(reach(run, QStringLiteral("CSelectionPage"), QStringLiteral("3-selection")));
}

// An installer file a day old or more checks the web on its first page,
// whose language box switches the whole wizard at each step. From English,
// Down goes through every language below it to the last row and Up from
// there through every row to the first: each step shows a screen not seen
// before in that walk, and the key at either end changes nothing.
TEST_F(WizardUnderXTest, TheArrowsWalkTheLanguageBoxOfTheWebCheck)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString installer = folder.filePath(QStringLiteral("Setup.exe"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLE_INSTALLER), installer));
    {
        QFile file(installer);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    }
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.start(environment(), {}, installer));
    ASSERT_TRUE(reach(run, QStringLiteral("CLanguagePage2"), QStringLiteral("1-web-check")));
    // The sample's update address does not resolve: the check fails and
    // offers Install.
    QList<QImage> seen{stillScreen(QStringLiteral("2-english"))};
    ASSERT_FALSE(seen.last().isNull()) << "the screen never stopped changing";
    const struct {
        const char* key;
        int steps;  // the rows beyond the start
    } walks[] = {{"Down", 5}, {"Up", 6}};
    for (const auto& walk : walks) {
        QList<QImage> walked{seen.last()};
        for (int step = 1; step <= walk.steps + 1; ++step) {
            ASSERT_TRUE(keys(QLatin1String(walk.key)));
            const QImage shown = stillScreen(QStringLiteral("3-%1-%2").arg(QLatin1String(walk.key)).arg(step));
            ASSERT_FALSE(shown.isNull()) << "the screen never stopped changing";
            if (step > walk.steps) {
                EXPECT_TRUE(shown == walked.last()) << walk.key << " went on past the end of the list";
                break;
            }
            ASSERT_FALSE(walked.contains(shown)) << walk.key << " " << step << " came back to a language passed";
            walked << shown;
        }
        seen = walked;
    }
    // Up ended on the first row: Return installs in that language.
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(reach(run, QStringLiteral("CSelectionPage"), QStringLiteral("4-selection")));
}

// Where a person clicks the finish page's "What's this?" link.
const QPoint kPrivacyLink(335, 254);

// The privacy details opened from the finish page and closed again: Return
// presses the start button, as before, and the run ends.
TEST_F(WizardUnderXTest, ReturnAfterThePrivacyDetailsStartsTheProgram)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.start(environment()));
    ASSERT_NO_FATAL_FAILURE(startInstallation(run, true));
    ASSERT_TRUE(reach(run, QStringLiteral("CFinishPage"), QStringLiteral("6-finish"), kInstallationMs));
    ASSERT_TRUE(click(kWizard, kPrivacyLink));
    QThread::msleep(1500);
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("7-privacy-details"))));
    // The details have the keyboard; Escape closes them.
    ASSERT_TRUE(xdo().key(QStringLiteral("Escape"))) << xdo().error().toStdString();
    QThread::msleep(1000);
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("8-details-closed"))));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(run.waitForEnd(kEndMs)) << "Return did not press the start button";
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("9-ended"))));
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
}

struct keysAfterWindow_t {
    const char* name;
    bool privacyDetails;  // else the licence's "Save as text file"
    const char* window;   // as the program names its picture
};

void PrintTo(const keysAfterWindow_t& way, std::ostream* out)
{
    *out << way.name;
}

class KeysAfterOurWindowTest : public WizardUnderXTest, public ::testing::WithParamInterface<keysAfterWindow_t>
{
};

// A window the wizard opens, closed again: the keys reach the wizard with
// the pointer away from it, though no window manager hands them on.
TEST_P(KeysAfterOurWindowTest, ReachTheWizardWithThePointerAway)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.start(environment()));
    if (GetParam().privacyDetails) {
        ASSERT_NO_FATAL_FAILURE(startInstallation(run, true));
        ASSERT_TRUE(reach(run, QStringLiteral("CFinishPage"), QStringLiteral("6-finish"), kInstallationMs));
        ASSERT_TRUE(click(kWizard, kPrivacyLink));
    } else {
        ASSERT_TRUE(reach(run, QStringLiteral("CLanguagePage"), QStringLiteral("1-language")));
        ASSERT_TRUE(keys(QStringLiteral("Return")));
        ASSERT_TRUE(reach(run, QStringLiteral("CSelectionPage"), QStringLiteral("2-selection")));
        ASSERT_TRUE(keys(QStringLiteral("Return")));
        ASSERT_TRUE(reach(run, QStringLiteral("CLicensePage"), QStringLiteral("3-licence")));
        // From the agreement's text to "Save as text file".
        ASSERT_TRUE(keys(QStringLiteral("Tab space")));
    }
    ASSERT_TRUE(reach(run, QLatin1String(GetParam().window), QStringLiteral("7-window-open")));
    const QString wizard = xdo().waitForWindow(kWizard);
    ASSERT_FALSE(wizard.isEmpty());
    ASSERT_TRUE(keysToBox(run, QStringLiteral("Escape")));
    const QDeadlineTimer closing(kPageMs);
    while (!xdo().waitForOtherWindowOf(run.processId(), wizard, 200).isEmpty() && !closing.hasExpired())
        QThread::msleep(100);
    ASSERT_TRUE(xdo().waitForOtherWindowOf(run.processId(), wizard, 200).isEmpty()) << "Escape did not close it";
    // Away from the wizard: the keys go where the server's focus is.
    ASSERT_TRUE(xdo().moveMouse(0, 0)) << xdo().error().toStdString();
    QThread::msleep(500);
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("8-window-closed"))));

    if (GetParam().privacyDetails) {
        // Return presses "Start Brelt Dorod".
        ASSERT_TRUE(xdo().key(QStringLiteral("Return"))) << xdo().error().toStdString();
        ASSERT_TRUE(run.waitForEnd(kSettleMs)) << "Return did not reach the wizard";
        EXPECT_TRUE(run.programsLaunched());
    } else {
        // Escape asks whether to cancel; Return answers Yes.
        ASSERT_TRUE(xdo().key(QStringLiteral("Escape"))) << xdo().error().toStdString();
        ASSERT_TRUE(reach(run, QStringLiteral("IxoMessageBox"), QStringLiteral("9-asked"), kSettleMs))
            << "Escape did not reach the wizard";
        ASSERT_NO_FATAL_FAILURE(answerYes(run, QStringLiteral("10-answered"), true));
        ASSERT_TRUE(run.waitForEnd(kEndMs)) << "Yes did not end the run";
    }
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, KeysAfterOurWindowTest,
                         ::testing::Values(keysAfterWindow_t{"PrivacyDetails", true, "PrivacyDetailsDialogClass"},
                                           keysAfterWindow_t{"SaveAsTextFile", false, "QFileDialog"}),
                         [](const ::testing::TestParamInfo<keysAfterWindow_t>& info) { return info.param.name; });

// A language the sample does not offer, asked for on the command line of a
// Windows in that language, stops nothing: the language page opens, the
// arrows choose a language and Return goes on to the selection page.
TEST_F(WizardUnderXTest, WithALanguageThatIsNotOfferedTheLanguagePageStillTakesTheKeys)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.setUiLanguage(1049));
    ASSERT_TRUE(run.start(environment(), {QStringLiteral("/L=1049")}));
    ASSERT_TRUE(reach(run, QStringLiteral("CLanguagePage"), QStringLiteral("1-usual-choice")));
    ASSERT_TRUE(keys(QStringLiteral("Down")));
    QThread::msleep(500);
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("2-row-chosen"))));
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(reach(run, QStringLiteral("CSelectionPage"), QStringLiteral("3-selection")));
}

// The window manager's close on the finish page is no "Start Brelt Dorod":
// the run ends and nothing is started.
TEST_F(WizardUnderXTest, TheWindowManagersCloseOnTheFinishPageStartsNothing)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.start(environment()));
    ASSERT_NO_FATAL_FAILURE(startInstallation(run, true));
    ASSERT_TRUE(reach(run, QStringLiteral("CFinishPage"), QStringLiteral("6-finish"), kInstallationMs));
    const QString window = xdo().waitForWindow(kWizard);
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(closeWindow(window));
    ASSERT_TRUE(run.waitForEnd(kEndMs)) << "closing the finish page did not end the run";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
    EXPECT_FALSE(run.programsLaunched()) << "closing started the product";
    EXPECT_EQ(kSuiteWithAddon, run.installedProducts());
}

struct restartEnding_t {
    const char* name;
    bool closeTheFinishPage;  // else Return, which presses Next
    bool later;               // "later" chosen on the restart page
};

void PrintTo(const restartEnding_t& ending, std::ostream* out)
{
    *out << ending.name;
}

class RestartNeededTest : public WizardUnderXTest, public ::testing::WithParamInterface<restartEnding_t>
{
};

// An installation that needs a restart, by keys and the window manager's
// close alone: the finish page goes on to the restart choice, whose answer
// is final.
TEST_P(RestartNeededTest, TheChoiceOnTheRestartPageIsFinal)
{
    const restartEnding_t& ending = GetParam();
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.setInstallerResult(QStringLiteral("INSTALL"), 3010));
    ASSERT_TRUE(run.start(environment()));
    ASSERT_NO_FATAL_FAILURE(startInstallation(run, true));
    ASSERT_TRUE(reach(run, QStringLiteral("CFinishPage"), QStringLiteral("6-finish-restart-needed"), kInstallationMs));
    if (ending.closeTheFinishPage) {
        const QString window = xdo().waitForWindow(kWizard);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(closeWindow(window));
    } else {
        ASSERT_TRUE(keys(QStringLiteral("Return")));
    }
    ASSERT_TRUE(reach(run, QStringLiteral("CRestartPage"), QStringLiteral("7-restart-now")));
    EXPECT_FALSE(xdo().windowExists(kRestartQuestion)) << "asked before the choice";
    if (ending.later) {
        // Back from Finish to the choice (on "now"), Down to "later".
        ASSERT_TRUE(keys(QStringLiteral("shift+Tab Down")));
        QThread::msleep(500);
        ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("8-restart-later"))));
    }
    ASSERT_TRUE(keys(QStringLiteral("Return")));
    ASSERT_TRUE(run.waitForEnd(kEndMs)) << "Finish did not end the run";
    EXPECT_FALSE(xdo().windowExists(kRestartQuestion)) << "asked again after the choice";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
    EXPECT_EQ(!ending.later, run.restartRequested());
    EXPECT_FALSE(run.programsLaunched()) << "started before the restart";
    EXPECT_EQ(kSuiteWithAddon, run.installedProducts());
}

INSTANTIATE_TEST_SUITE_P(Ways, RestartNeededTest,
                         ::testing::Values(restartEnding_t{"ReturnThenNow", false, false},
                                           restartEnding_t{"ReturnThenLater", false, true},
                                           restartEnding_t{"CloseThenLater", true, true}),
                         [](const ::testing::TestParamInfo<restartEnding_t>& info) { return info.param.name; });
