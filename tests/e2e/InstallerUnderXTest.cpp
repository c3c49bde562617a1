#include "tests/e2e/support/InstallerRun.h"
#include "tests/e2e/support/X11Test.h"
#include "tests/support/OpenGlStack.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

// The signed sample installer as a user meets it, on an X server of the
// test's own.
using InstallerUnderXTest = X11Test;

namespace {

const QStringList kSuite = {QStringLiteral("Brelt Cable Driver (x64)"), QStringLiteral("Brelt Connectivity"),
                            QStringLiteral("Brelt Dorod"), QStringLiteral("Brelt Ixo Player"),
                            QStringLiteral("Brelt Runtime 9.0 (x64)"), QStringLiteral("Brelt Runtime 9.0 (x86)")};

} // namespace

TEST_F(InstallerUnderXTest, SilentInstallationShowsNoWindowAndInstallsTheSuite)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.start(environment(), {QStringLiteral("/SILENT=1")}));
    // Watch the screen while it works: not one window may show, titled or
    // not (the splash of the file copy has no title).
    bool ended = false;
    const QDeadlineTimer deadline(300000);
    while (!deadline.hasExpired() && !ended) {
        const QString shown = xdo().waitForWindowOf(run.processId(), 1);
        if (!shown.isEmpty())
            grabScreen(picturePath(QStringLiteral("silent-run-showed-a-window")));
        ASSERT_TRUE(shown.isEmpty()) << "a silent run showed a window";
        ASSERT_FALSE(xdo().windowExists(QStringLiteral("."))) << "a silent run showed a window";
        ended = run.waitForEnd(100);
    }
    ASSERT_TRUE(ended) << "the silent run did not end by itself";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
    EXPECT_EQ(kSuite, run.installedProducts());
    EXPECT_GT(run.cachedFileCount(), 0) << "the package cache holds nothing";
}

// A silent run whose installation fails ends with the failure's code
// (1603; a Linux parent reads its low eight bits), so that a script sees it.
// A package that stops by itself with 1602 ("user exit") while nobody
// cancelled has failed too: the code is 1602, and the trace names the
// package (the first one stops the run).
TEST_F(InstallerUnderXTest, AFailedSilentInstallationEndsWithItsCode)
{
    for (const int code : {1603, 1602}) {
        SCOPED_TRACE(code);
        InstallerRun run;
        ASSERT_TRUE(run.machineReady());
        ASSERT_TRUE(run.setInstallerResult(QStringLiteral("INSTALL"), code));
        ASSERT_TRUE(run.start(environment(), {QStringLiteral("/SILENT=1"), QStringLiteral("/TEST")}));
        ASSERT_TRUE(run.waitForEnd(300000)) << "the silent run did not end by itself";
        EXPECT_FALSE(run.crashed());
        EXPECT_EQ(code & 0xFF, run.exitCode()) << run.output().toStdString();
        EXPECT_EQ(QStringList(), run.installedProducts());
        EXPECT_TRUE(run.output().contains(
            QStringLiteral("CInstallationController::operationFailed() BreltRuntime_x86.msi failed with %1").arg(code)))
            << run.output().toStdString();
        EXPECT_TRUE(run.output().contains(QStringLiteral("CInstallerMainWindow::endRun() exit code: %1").arg(code)))
            << run.output().toStdString();
    }
}

// Only the add-on's package fails: the suite is installed and in use, so
// the run counts as done, as a chain of packages counts one that is not
// vital; the trace names what was not installed. The same when the add-on's
// package stops by itself with 1602 while nobody cancelled.
TEST_F(InstallerUnderXTest, ASilentInstallationWhoseAddOnFailsEndsWithTheSuitesCode)
{
    for (const int code : {1603, 1602}) {
        SCOPED_TRACE(code);
        InstallerRun run;
        ASSERT_TRUE(run.machineReady());
        // Each package's call waits before its files, one after the other.
        ASSERT_TRUE(run.holdInstallingCallsAt(QStringLiteral("InstallFiles")));
        ASSERT_TRUE(run.start(environment(), {QStringLiteral("/SILENT=1"), QStringLiteral("/TEST")}));
        QStringList beforeTheSuite = kSuite;
        beforeTheSuite.removeAll(QStringLiteral("Brelt Dorod"));
        beforeTheSuite.removeAll(QStringLiteral("Brelt Ixo Player"));
        for (;;) {
            ASSERT_TRUE(run.waitForHeldCall(QStringLiteral("InstallFiles"), 300000))
                << "the suite's call never came: " << run.installedProducts().join(QLatin1Char(',')).toStdString();
            // Every other package is in: the suite's own call waits, and the
            // add-on's comes last.
            if (run.installedProducts() == beforeTheSuite)
                break;
            run.releaseHeldCall();
        }
        ASSERT_TRUE(run.setInstallerResult(QStringLiteral("INSTALL"), code));
        run.releaseHeldCalls();
        ASSERT_TRUE(run.waitForEnd(300000)) << "the silent run did not end by itself";
        EXPECT_FALSE(run.crashed());
        EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
        QStringList installed = kSuite;
        installed.removeAll(QStringLiteral("Brelt Ixo Player"));
        EXPECT_EQ(installed, run.installedProducts());
        EXPECT_TRUE(run.output().contains(
            QStringLiteral(
                "CInstallerMainWindow::endRun() the main product is installed; not installed: Brelt Ixo Player (%1)")
                .arg(code)))
            << run.output().toStdString();
    }
}

// The error ends the run with its code; the silent web-update check keeps
// its own answer, 0 when it found nothing, whatever stopped it.
TEST_F(InstallerUnderXTest, ADamagedCopyShowsTheTrustErrorAndInstallsNothing)
{
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
    } cases[] = {{"wizard", {}, 1620}, {"update-check", {QStringLiteral("/CHECK_WU")}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InstallerRun run;
        ASSERT_TRUE(run.machineReady());
        // One byte of the payload changed: the signature no longer holds.
        const QString damaged = run.machineRoot() + QStringLiteral("/../Damaged.exe");
        ASSERT_TRUE(QFile::copy(QStringLiteral(SAMPLE_INSTALLER), damaged));
        {
            QFile file(damaged);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            const qint64 at = file.size() - 5000;
            ASSERT_TRUE(file.seek(at));
            char byte = 0;
            ASSERT_TRUE(file.getChar(&byte));
            ASSERT_TRUE(file.seek(at));
            ASSERT_TRUE(file.putChar(char(byte ^ 0x5A)));
        }
        QFile::setPermissions(damaged, QFile::permissions(damaged) | QFile::ExeOwner);
        ASSERT_TRUE(run.start(environment(), c.arguments, damaged));

        // The error box is the program's one window on the screen, named by
        // its title as the library's boxes are.
        const QString box = xdo().waitForWindow(QStringLiteral("^Problem with the installation file$"), 120000);
        ASSERT_FALSE(box.isEmpty()) << "no titled error reached the screen: " << xdo().error().toStdString();
        ASSERT_TRUE(xdo().focus(box)) << xdo().error().toStdString();
        EXPECT_FALSE(xdo().windowExists(QStringLiteral("^Installer$"))) << "the wizard opened on a damaged installer";
        ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("trust-error-") + QLatin1String(c.name))));
        ASSERT_TRUE(xdo().key(QStringLiteral("Return"))) << xdo().error().toStdString();
        ASSERT_TRUE(run.waitForEnd(60000)) << "the error box did not end the run";
        EXPECT_FALSE(run.crashed());
        // A Linux parent reads the low eight bits of the code.
        EXPECT_EQ(c.exitCode & 0xFF, run.exitCode()) << run.output().toStdString();
        EXPECT_TRUE(run.installedProducts().isEmpty());
    }
}

TEST_F(InstallerUnderXTest, ItsWindowBringsNoOpenGlStack)
{
    // The program draws nothing with OpenGL; the window system's OpenGL
    // integration and its drivers would cost start-up time and memory.
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.start(environment()));
    ASSERT_EQ(QStringLiteral("CLanguagePage"), run.waitForPage(120000)) << run.output().toStdString();
    const QStringList loaded = openGlStackMappedBy(run.processId());
    EXPECT_TRUE(loaded.isEmpty()) << loaded.join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("language-page-without-opengl"))));
}

// The splash of the file copy stands in the middle of the screen, where the
// wizard then opens, also with no window manager to place it.
TEST_F(InstallerUnderXTest, TheSplashStandsWhereTheWizardOpens)
{
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.start(environment()));
    const QString first = xdo().waitForWindowOf(run.processId(), 120000);
    ASSERT_FALSE(first.isEmpty()) << "no window: " << xdo().error().toStdString();
    const QRect placed = xdo().geometry(first);
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("first-window"))));
    const QString wizard = xdo().waitForWindow(QStringLiteral("^Installer$"), 120000);
    ASSERT_FALSE(wizard.isEmpty()) << xdo().error().toStdString();
    const QRect window = xdo().geometry(wizard);
    // The screen's centre, reckoned as the main window reckons it.
    const QPoint centre((0 + 1279) / 2, (0 + 1023) / 2);
    // The engine copies while the window is being built: a copy that ends
    // first needs no splash, and the wizard is the first window.
    if (first != wizard) {
        EXPECT_EQ(placed.size(), QSize(191, 149)) << "the first window is neither the splash nor the wizard";
        EXPECT_EQ(placed.center(), centre) << "the splash stands at " << placed.x() << "," << placed.y();
    }
    EXPECT_EQ(window.center(), centre) << "the wizard stands at " << window.x() << "," << window.y();
}
