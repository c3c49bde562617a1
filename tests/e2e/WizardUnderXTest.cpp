#include "tests/e2e/support/InstallerRun.h"
#include "tests/e2e/support/X11Test.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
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
// More than half Qt's default double-click time (400 ms).
const qint64 kClickSpacingMs = 300;
const QPoint kCancelButton(497, 343);
const QPoint kUninstallButton(478, 235);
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
        waitOutTheClickGuard();
        const bool sent = !window.isEmpty() && xdo().focus(window) && xdo().key(keys);
        m_sinceInput.start();
        if (!sent)
            return ::testing::AssertionFailure() << xdo().error().toStdString();
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult click(const QString& titlePattern, const QPoint& at)
    {
        const QString window = xdo().waitForWindow(titlePattern);
        waitOutTheClickGuard();
        const bool sent = !window.isEmpty() && xdo().click(window, at.x(), at.y());
        m_sinceInput.start();
        if (!sent)
            return ::testing::AssertionFailure() << xdo().error().toStdString();
        return ::testing::AssertionSuccess();
    }

    // The wizard's buttons drop a second click within half the double-click
    // time as a double click; a person is never that quick, a script can be.
    void waitOutTheClickGuard() const
    {
        if (m_sinceInput.isValid() && m_sinceInput.elapsed() < kClickSpacingMs)
            QThread::msleep(static_cast<unsigned long>(kClickSpacingMs - m_sinceInput.elapsed()));
    }

    QElapsedTimer m_sinceInput;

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
    }

    // Keys to the window whose title matches, as keys() sends them to the
    // wizard.
    ::testing::AssertionResult keysTo(const QString& titlePattern, const QString& keys)
    {
        const QString window = xdo().waitForWindow(titlePattern);
        waitOutTheClickGuard();
        const bool sent = !window.isEmpty() && xdo().focus(window) && xdo().key(keys);
        m_sinceInput.start();
        if (!sent)
            return ::testing::AssertionFailure() << xdo().error().toStdString();
        return ::testing::AssertionSuccess();
    }

    // Answers the cancel question with Yes and saves the screen once the
    // box is gone: by a click on Yes, or by Return, which the button drawn
    // as the default (Yes) takes.
    void answerYes(const QString& state, bool byReturn = false)
    {
        if (byReturn)
            ASSERT_TRUE(keysTo(kCancelQuestion, QStringLiteral("Return")));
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
    ASSERT_NO_FATAL_FAILURE(answerYes(QStringLiteral("8-answered")));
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
    ASSERT_NO_FATAL_FAILURE(answerYes(QStringLiteral("5-answered"), GetParam()));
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
