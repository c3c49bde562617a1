#include "tests/e2e/support/InstallerRun.h"
#include "tests/e2e/support/X11Test.h"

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
    // Watch the screen while it works: not one window may show.
    bool ended = false;
    const QDeadlineTimer deadline(300000);
    while (!deadline.hasExpired() && !ended) {
        ASSERT_FALSE(xdo().windowExists(QStringLiteral("."))) << "a silent run showed a window";
        ended = run.waitForEnd(250);
    }
    ASSERT_TRUE(ended) << "the silent run did not end by itself";
    EXPECT_FALSE(run.crashed());
    EXPECT_EQ(0, run.exitCode()) << run.output().toStdString();
    EXPECT_EQ(kSuite, run.installedProducts());
    EXPECT_GT(run.cachedFileCount(), 0) << "the package cache holds nothing";
}

TEST_F(InstallerUnderXTest, ADamagedCopyShowsTheTrustErrorAndInstallsNothing)
{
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
    ASSERT_TRUE(run.start(environment(), {}, damaged));

    // The error box carries its title inside, not as the window's name: it
    // is the program's one window on the screen. A window that shows only
    // for a moment while the box settles does not take the keyboard.
    QString box;
    const QDeadlineTimer deadline(120000);
    while (box.isEmpty() && !deadline.hasExpired()) {
        box = xdo().waitForWindowOf(run.processId(), int(qMax<qint64>(1, deadline.remainingTime())));
        if (!box.isEmpty() && !xdo().focus(box)) {
            box.clear();
            QThread::msleep(200);
        }
    }
    ASSERT_FALSE(box.isEmpty()) << "no error reached the screen: " << xdo().error().toStdString();
    EXPECT_FALSE(xdo().windowExists(QStringLiteral("^Installer$"))) << "the wizard opened on a damaged installer";
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("trust-error"))));
    ASSERT_TRUE(xdo().key(QStringLiteral("Return"))) << xdo().error().toStdString();
    ASSERT_TRUE(run.waitForEnd(60000)) << "the error box did not end the run";
    EXPECT_FALSE(run.crashed());
    EXPECT_TRUE(run.installedProducts().isEmpty());
}

TEST_F(InstallerUnderXTest, ItsWindowBringsNoOpenGlStack)
{
    // The program draws nothing with OpenGL; the window system's OpenGL
    // integration and its drivers would cost start-up time and memory.
    InstallerRun run;
    ASSERT_TRUE(run.machineReady());
    ASSERT_TRUE(run.start(environment()));
    ASSERT_EQ(QStringLiteral("CLanguagePage"), run.waitForPage(120000)) << run.output().toStdString();
    QFile maps(QStringLiteral("/proc/%1/maps").arg(run.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    QStringList loaded;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QByteArray path = line.mid(line.indexOf('/'));
        if (line.contains('/') && (path.contains("xcbglintegrations") || path.contains("/dri/")
                                   || path.contains("libGLX_") || path.contains("libLLVM")))
            loaded << QString::fromLocal8Bit(path);
    }
    loaded.removeDuplicates();
    EXPECT_TRUE(loaded.isEmpty()) << loaded.join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("language-page-without-opengl"))));
}
