// What the signed sample program prints on stderr as a user runs it, on a
// private X server: nothing in routine runs, the trace lines with TEST.

#include "tests/integration/SampleInstallerTest.h"
#include "tests/integration/WebUpdateRelease.h"
#include "tests/integration/XvfbServer.h"
#include "tests/support/LocalTlsServer.h"
#include "tests/support/XdoTool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace {

const int kWaitMs = 300000;

// The name of the picture numbered so in the folder, waited for while the
// program runs; empty when none came.
QString waitForPicture(const QString& folder, int number, int timeoutMs, const QProcess& program)
{
    const QString prefix = QStringLiteral("%1-").arg(number, 2, 10, QLatin1Char('0'));
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        const QStringList found = QDir(folder).entryList({prefix + QStringLiteral("*.png")}, QDir::Files);
        if (!found.isEmpty())
            return found.first();
        if (program.state() == QProcess::NotRunning)
            return QString();
        QThread::msleep(100);
    }
    return QString();
}

struct runResult_t {
    int exitCode = -1; // -1: crashed or did not end in time
    QString errors;
};

} // namespace

class SampleInstallerQuietTest : public SampleInstallerTest
{
protected:
    void SetUp() override
    {
        SampleInstallerTest::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "Xvfb is needed (scripts/install-deps.sh installs it)";
        useDemoMachine();
        m_display = m_x.start();
        ASSERT_FALSE(m_display.isEmpty()) << "Xvfb did not start";
        m_server = startLocalTlsServer(workPath(QStringLiteral("tls")), workPath(QStringLiteral("served")), true,
                                       600000);
        ASSERT_NE(m_server->port(), 0);
        WebUpdateRelease::serve(workPath(QStringLiteral("served/updates")), QStringLiteral("99.0"));
    }
    void TearDown() override
    {
        m_server.reset();
        SampleInstallerTest::TearDown();
    }

    // The sample asking the local server for updates, which has a newer
    // release.
    QString checkingInstaller()
    {
        return variantCheckingUpdatesAt(m_server->url(QStringLiteral("updates/")).toString());
    }

    QProcessEnvironment programEnvironment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("BRELT_MACHINE_ROOT"), machineRoot());
        environment.remove(QStringLiteral("BRELT_DEBUG_OUTPUT"));
        // What a desktop session gives every program.
        const QString runtime = workPath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        const QString temp = workPath(QStringLiteral("tmp"));
        QDir().mkpath(temp);
        environment.insert(QStringLiteral("TMPDIR"), temp);
        // The sanitizer build of the program leaves Qt's own objects at exit.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        return environment;
    }

    runResult_t run(const QString& program, const QStringList& arguments)
    {
        QProcess installer;
        installer.setProcessEnvironment(programEnvironment());
        installer.setProcessChannelMode(QProcess::SeparateChannels);
        installer.start(program, arguments);
        runResult_t result;
        if (!installer.waitForStarted(10000))
            return result;
        const bool ended = installer.waitForFinished(kWaitMs);
        if (!ended) {
            installer.kill();
            installer.waitForFinished(10000);
        }
        result.errors = QString::fromLocal8Bit(installer.readAllStandardError());
        if (ended && installer.exitStatus() == QProcess::NormalExit)
            result.exitCode = installer.exitCode();
        return result;
    }

    bool suiteInstalled() const
    {
        QFile products(machinePath(QStringLiteral("msi/products.json")));
        return products.open(QIODevice::ReadOnly) && products.readAll().contains("Brelt Dorod");
    }

    CXvfbServer m_x;
    QString m_display;
    std::unique_ptr<LocalHttpServer> m_server;
};

TEST_F(SampleInstallerQuietTest, RoutineRunsPrintNothingOnStderr)
{
    const runResult_t silent = run(sampleInstaller(), {QStringLiteral("/SILENT=1")});
    EXPECT_EQ(silent.exitCode, 0);
    EXPECT_TRUE(suiteInstalled()) << "the silent run installed nothing";
    EXPECT_EQ(silent.errors, QString());

    // The check finds the newer release (exit code 1), so the web-update
    // worker has done its work.
    const runResult_t check = run(checkingInstaller(), {QStringLiteral("/CHECK_WU")});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.errors, QString());
}

TEST_F(SampleInstallerQuietTest, WithTestTheTraceLinesReachStderr)
{
    const runResult_t silent = run(sampleInstaller(), {QStringLiteral("/SILENT=1"), QStringLiteral("/TEST")});
    EXPECT_EQ(silent.exitCode, 0);
    EXPECT_TRUE(suiteInstalled());
    const QStringList lines = silent.errors.split(QLatin1Char('\n'));
    // The engine's own start and end lines (a silent run opens no window,
    // so no window's lines can be asked for).
    EXPECT_TRUE(lines.contains(QStringLiteral("CUnpacker::UnpackConfigurationFile() START")))
        << silent.errors.left(2000).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("CInstallationSettings::LoadSettings() END, retCode = 0")));

    const runResult_t check = run(checkingInstaller(), {QStringLiteral("/CHECK_WU"), QStringLiteral("/TEST")});
    EXPECT_EQ(check.exitCode, 1);
    const QString asked = QStringLiteral("DownloadURL: ") + m_server->url(QStringLiteral("updates/")).toString()
                          + WebUpdateRelease::updateFileName();
    EXPECT_TRUE(check.errors.split(QLatin1Char('\n')).contains(asked)) << check.errors.left(4000).toStdString();
}

// A first installation through the wizard, by keys as a person goes through
// it: the page pictures the program saves are the cues.
TEST_F(SampleInstallerQuietTest, AWizardInstallationPrintsNothingOnStderr)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is needed (scripts/install-deps.sh installs it)";
    const QString pictures = workPath(QStringLiteral("pictures"));
    QProcessEnvironment environment = programEnvironment();
    environment.insert(QStringLiteral("BRELT_PAGE_PICTURES"), pictures);
    QProcess installer;
    installer.setProcessEnvironment(environment);
    installer.setProcessChannelMode(QProcess::SeparateChannels);
    installer.start(sampleInstaller(), {});
    ASSERT_TRUE(installer.waitForStarted(10000));

    // The keys at a person's pace: a Return right after the last one would
    // be dropped as a double press.
    const XdoTool xdo = XdoTool::onDisplay(m_display);
    auto keys = [&](const QString& names) {
        const QString window = xdo.waitForWindow(QStringLiteral("^Installer$"));
        EXPECT_TRUE(!window.isEmpty() && xdo.focus(window) && xdo.key(names)) << xdo.error().toStdString();
    };
    QStringList shown;
    QString picture;
    for (int number = 1; number < 10; ++number) {
        const int waitMs = picture.endsWith(QLatin1String("-CProgressPage.png")) ? 900000 : 120000;
        picture = waitForPicture(pictures, number, waitMs, installer);
        if (picture.isEmpty())
            break;
        shown.append(picture);
        if (picture.endsWith(QLatin1String("-CLicensePage.png")))
            keys(QStringLiteral("shift+Tab shift+Tab space"));
        else if (!picture.endsWith(QLatin1String("-CProgressPage.png")))
            keys(QStringLiteral("Return"));
        if (picture.endsWith(QLatin1String("-CFinishPage.png")))
            break;
    }
    ASSERT_TRUE(!shown.isEmpty() && shown.last().endsWith(QLatin1String("-CFinishPage.png")))
        << shown.join(QLatin1Char(' ')).toStdString();
    const bool ended = installer.waitForFinished(kWaitMs);
    if (!ended) {
        installer.kill();
        installer.waitForFinished(10000);
    }
    EXPECT_TRUE(ended && installer.exitStatus() == QProcess::NormalExit && installer.exitCode() == 0);
    EXPECT_TRUE(suiteInstalled());
    EXPECT_EQ(QString::fromLocal8Bit(installer.readAllStandardError()), QString());
}
