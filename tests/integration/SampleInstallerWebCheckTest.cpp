// The silent web-update check (/CHECK_WU) as the signed sample program runs
// it against a local HTTPS server: no window, and the exit code is the
// answer, 1 only when a newer release exists.

#include "tests/integration/SampleInstallerTest.h"
#include "tests/integration/WebUpdateRelease.h"
#include "tests/support/HostileUpdateAnswers.h"
#include "tests/support/LocalTlsServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <functional>

namespace {

const int kWaitMs = 120000;

} // namespace

class SampleInstallerWebCheckTest : public SampleInstallerTest
{
protected:
    void SetUp() override
    {
        SampleInstallerTest::SetUp();
        useDemoMachine();
        m_server = startLocalTlsServer(workPath(QStringLiteral("tls")), workPath(QStringLiteral("served")), true,
                                       600000);
        ASSERT_NE(m_server->port(), 0);
    }
    void TearDown() override
    {
        m_server.reset();
        SampleInstallerTest::TearDown();
    }

    QString checkingInstaller()
    {
        return variantCheckingUpdatesAt(m_server->url(QStringLiteral("updates/")).toString());
    }

    // The program's exit code; -1 when it crashed or did not end in time.
    int runCheck(const QString& program, QByteArray* output)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("BRELT_MACHINE_ROOT"), machineRoot());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString temp = workPath(QStringLiteral("tmp"));
        QDir().mkpath(temp);
        environment.insert(QStringLiteral("TMPDIR"), temp);
        // The sanitizer build of the program leaves Qt's own objects at exit.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        QProcess installer;
        installer.setProcessEnvironment(environment);
        installer.setProcessChannelMode(QProcess::MergedChannels);
        installer.start(program, {QStringLiteral("/CHECK_WU")});
        if (!installer.waitForStarted(10000))
            return -1;
        const bool ended = installer.waitForFinished(kWaitMs);
        if (!ended) {
            installer.kill();
            installer.waitForFinished(10000);
        }
        *output = installer.readAll();
        return ended && installer.exitStatus() == QProcess::NormalExit ? installer.exitCode() : -1;
    }

    std::unique_ptr<LocalHttpServer> m_server;
};

TEST_F(SampleInstallerWebCheckTest, TheExitCodeIsOneOnlyWhenANewerReleaseExists)
{
    const QString folder = workPath(QStringLiteral("served/updates"));
    struct case_t {
        QString title;
        std::function<void()> serve;
        int exitCode;
    };
    QList<case_t> cases = {
        {"newer release", [&] { WebUpdateRelease::serve(folder, QStringLiteral("99.0")); }, 1},
        {"the release being installed", [&] { WebUpdateRelease::serve(folder, QStringLiteral("2.5.14")); }, 0},
        // A server that fails is no answer: nothing to update.
        {"update file missing",
         [&] {
             WebUpdateRelease::serve(folder, QStringLiteral("99.0"));
             m_server->setFault(QStringLiteral("updates/") + WebUpdateRelease::updateFileName(),
                                LocalHttpServer::Fault::NotFound);
         },
         0},
    };
    // Nor is an answer that cannot be used, whatever release it names.
    for (const HostileUpdateAnswers::answer_t& answer : HostileUpdateAnswers::answers()) {
        const QByteArray body = answer.body;
        cases.append({QString::fromLatin1(answer.name),
                      [&, body] {
                          m_server->setFault(QStringLiteral("updates/") + WebUpdateRelease::updateFileName(),
                                             LocalHttpServer::Fault::None);
                          QFile file(QDir(folder).filePath(WebUpdateRelease::updateFileName()));
                          ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                          file.write(body);
                      },
                      0});
    }
    // Last: the server stays down.
    cases.append({"server down", [&] { m_server->stop(); }, 0});
    const QString program = checkingInstaller();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        c.serve();
        QByteArray output;
        EXPECT_EQ(runCheck(program, &output), c.exitCode) << output.toStdString();
    }
}
