// The engine's web-update hand-off through the engine driver: the sample
// installer with its [WEBUPDATE] address on a local server.

#include "tests/integration/SampleInstallerTest.h"

#include "Application/Engine/CUnpacker.h"
#include "Platform/testing/MsiTestControl.h"
#include "Platform/testing/ProcessTestControl.h"
#include "tests/support/HostileUpdateAnswers.h"
#include "tests/support/InstalledProduct.h"
#include "tests/driver/DriverTestSupport.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/PayloadBuilder.h"
#include "tests/support/TempFolderOverride.h"
#include "tests/support/TestSigning.h"
#include "tests/support/Utf16Text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThread>

namespace {

// With its braces removed, this id names the update file on the server, as serveUpdate and the
// silent-check test build it.
const QString kMainId = QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}");
// The sample's main package.
const QString kMainUpgradeCode = QStringLiteral("{88D23FA4-5C2F-41A3-B02D-B959D9DCA7A8}");

// Records its arguments, one a line, in the machine root.
const QByteArray kRecordingInstaller = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$BRELT_MACHINE_ROOT/started.txt\"\nexit 0\n";

// The certificate and key are PEM files under DEMO_PKI, both named after the identity.
TestIdentity demoIdentity(const char* name)
{
    TestIdentity identity;
    identity.name = QString::fromLatin1(name);
    identity.certificatePath = QStringLiteral(DEMO_PKI "/") + identity.name + QStringLiteral(".crt.pem");
    identity.keyPath = QStringLiteral(DEMO_PKI "/") + identity.name + QStringLiteral(".key.pem");
    return identity;
}

// The update file names Setup.exe as the release's file, which is the name serveUpdate writes the
// script under. The declared size is whatever the caller passes, not the file's real size.
QByteArray updateFile(const QString& version, const QString& size)
{
    return QStringLiteral("<TRUXWebUpdate><Release><Version>%1</Version><Size>%2</Size><CustomData>ixo_vezur_update"
                          "</CustomData><Languages><Default><FileName>Setup.exe</FileName></Default></Languages>"
                          "</Release></TRUXWebUpdate>")
        .arg(version, size)
        .toUtf8();
}

struct webUpdateRun_t {
    // heard and arguments run in parallel: arguments.at(i) holds the arguments of the signal
    // heard.at(i).
    QStringList heard; // signal names in order
    QList<QJsonArray> arguments;
    QString endReason;
    QStringList calls;
    QByteArray output;
    // Stays -1 when no end line arrives or the end line carries no exitCode.
    int installerExitCode = -1;
};

} // namespace

class WebUpdateHandOffTest : public SampleInstallerTest
{
protected:
    // The order matters: the base fixture first, then the demo machine, the private temporary
    // folder, the served folder and finally the server that serves it.
    void SetUp() override
    {
        SampleInstallerTest::SetUp();
        useDemoMachine();
        // Downloads land in the temporary folder: one of this test's own, so
        // that parallel tests and earlier runs never share them.
        m_temp = std::make_unique<TempFolderOverride>(workPath("tmp"));
        QDir().mkpath(workPath("served/updates"));
        // Building the sample takes long on a busy machine: the server
        // must outlive it.
        m_server = std::make_unique<LocalHttpServer>(workPath("served"), 200, 600000);
        ASSERT_TRUE(m_server->start());
    }
    void TearDown() override
    {
        // Torn down in reverse order of SetUp, before the base fixture's own teardown.
        m_server.reset();
        m_temp.reset();
        SampleInstallerTest::TearDown();
    }

    // The sample with its web update on the local server; a web installer
    // when asked.
    QString installerFor(const QString& address, bool webInstallation = false)
    {
        const QString program = workPath("web-update-sample.exe");
        // Removed first, so the builder always writes a fresh program.
        if (QFileInfo::exists(program))
            QFile::remove(program);
        const QString content = workPath("sample-content");
        // The content is unpacked only when its folder is missing, so a second call in the same
        // test reuses it. For the unpacker, the sample is made to look like the running module,
        // and that is reset once the unpack is done.
        if (!QFileInfo(content).isDir()) {
            ProcessTestControl::setModuleFileName(sampleInstaller());
            CUnpacker unpacker;
            EXPECT_EQ(0, unpacker.Init(nullptr));
            unpacker.SetTargetRoot(content, QString(), QString());
            EXPECT_EQ(0, unpacker.UnpackAll());
            // The unpacked tree includes the installer's own program; it is kept out of the
            // rebuilt payload, whose program part comes from the sample image.
            QFile::remove(content + "/Installer.exe");
            ProcessTestControl::reset();
        }
        PayloadBuilder builder(workPath("variant-web"));
        QDirIterator files(content, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString relative = QDir(content).relativeFilePath(file);
            QByteArray bytes = readFile(file);
            if (relative == QLatin1String("Installer/Configuration.icf")) {
                QString text = decodeConfiguration(bytes);
                // Everything after INSTALLERCONFIGURL= up to the end of the line is replaced, so
                // any served address fits. The text is then written back as UTF-16 with a byte
                // order mark.
                text.replace(QRegularExpression("INSTALLERCONFIGURL=[^\r\n]*"), "INSTALLERCONFIGURL=" + address);
                if (webInstallation)
                    text.replace(QRegularExpression("WEBINSTALLATION=0"), "WEBINSTALLATION=1");
                bytes = utf16WithByteOrderMark(text);
            }
            builder.addFile(relative, bytes);
        }
        EXPECT_TRUE(builder.build(program, readFile(sampleImage()))) << qPrintable(builder.errorText());
        // Signed with the demo signer and its intermediate certificate, the same chain the served
        // installer gets.
        EXPECT_TRUE(TestSigning::sign(program, demoIdentity("signer"), {demoIdentity("intermediate")}));
        return program;
    }

    void serveUpdate(const QString& version, bool signedInstaller, int padding = 0)
    {
        QString id = kMainId;
        id.remove('{').remove('}');
        // The update file always declares 2048 bytes, even when padding makes the script larger.
        writeBytes("served/updates/" + id + ".xml", updateFile(version, "2048"));
        const QString setup = workPath("served/updates/Setup.exe");
        // With signedInstaller false, the script stays unsigned; the tampered-download test relies
        // on this.
        writeBytes("served/updates/Setup.exe", kRecordingInstaller + QByteArray(padding, '#'));
        if (signedInstaller) {
            EXPECT_TRUE(TestSigning::sign(setup, demoIdentity("signer"), {demoIdentity("intermediate")}));
        }
    }

    void writeBytes(const QString& relative, const QByteArray& bytes)
    {
        QFile file(workPath(relative));
        // A fatal failure here only leaves writeBytes; the calling test continues.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    webUpdateRun_t run(const QString& installer, const QStringList& options,
                       const QStringList& installerArguments = QStringList(), int timeoutMs = 90000)
    {
        // The driver gets its timeout, the options, then "--" and the installer with its own
        // arguments. The process itself is allowed 30 s more, so the driver can time out and
        // report first: the default gives 90000 ms to the driver and 120000 ms to the process.
        const driverProcess_t process =
            runEngineDriver(QStringList{QStringLiteral("--timeout=%1").arg(timeoutMs)} + options +
                                QStringList{"--", installer} + installerArguments,
                            timeoutMs + 30000);
        webUpdateRun_t result;
        result.output = process.out;
        // Each output line is sorted by its kind into a signal, a call or an end; other kinds are
        // ignored. If several end lines come, the last one wins.
        for (const QJsonObject& line : parseLines(process.out)) {
            const QString kind = kindOf(line);
            if (kind == QLatin1String("signal")) {
                result.heard << line.value("name").toString();
                result.arguments << line.value("args").toArray();
            } else if (kind == QLatin1String("call")) {
                result.calls << line.value("name").toString();
            } else if (kind == QLatin1String("end")) {
                result.endReason = line.value("reason").toString();
                result.installerExitCode = line.value("exitCode").toInt(-1);
            }
        }
        // A run without an end line fails, and both output streams are shown.
        EXPECT_FALSE(result.endReason.isEmpty()) << process.out.toStdString() << process.err.toStdString();
        return result;
    }

    QJsonArray argumentsOf(const webUpdateRun_t& result, const QString& name) const
    {
        // Uses the first occurrence of the signal. A signal never heard gives an empty array,
        // which the size assertions then reject.
        const int index = result.heard.indexOf(name);
        return index >= 0 ? result.arguments.at(index) : QJsonArray();
    }

    std::unique_ptr<LocalHttpServer> m_server;
    std::unique_ptr<TempFolderOverride> m_temp;
};

TEST_F(WebUpdateHandOffTest, NothingNewerGivesTheNoUpdateAnswer)
{
    // In this file's answers, index 0 says whether a newer release exists and index 3 carries its
    // version. Index 2 is 2.5.14 in every no-update case.
    serveUpdate("0.0.1", true);
    const webUpdateRun_t result = run(installerFor(m_server->url("updates/").toString()), {"--check-update"});
    EXPECT_EQ(result.endReason, "webUpdateChecked");
    const QJsonArray found = argumentsOf(result, "wuFound");
    ASSERT_EQ(found.size(), 5);
    EXPECT_FALSE(found.at(0).toBool()) << result.output.toStdString();
    EXPECT_EQ(found.at(2).toString(), "2.5.14");
    EXPECT_TRUE(found.at(3).toString().isEmpty());
}

TEST_F(WebUpdateHandOffTest, ACancelledDownloadIsReportedAsCancelled)
{
    // The script is padded by 200 × 1024 bytes and sent slowly, so the download is still running
    // when the driver cancels it.
    serveUpdate("99.0", true, 200 * 1024);
    m_server->setFault("updates/Setup.exe", LocalHttpServer::Fault::Slow);
    m_server->setSlowPace(1024, 20);
    const webUpdateRun_t result =
        run(installerFor(m_server->url("updates/").toString()), {"--cancel-update=500"});
    EXPECT_EQ(result.endReason, "wuCancelled") << result.output.toStdString();
    EXPECT_TRUE(result.calls.contains("CancelOperation"));
    EXPECT_FALSE(result.heard.contains("fullWebUpdateDownloaded"));
}

TEST_F(WebUpdateHandOffTest, ANewerReleaseIsFoundDownloadedVerifiedAndStarted)
{
    serveUpdate("99.0", true);
    const webUpdateRun_t result = run(installerFor(m_server->url("updates/").toString()), {"--start-update", "--language=1031"});
    EXPECT_EQ(result.endReason, "downloadedExeStarted");
    const QJsonArray found = argumentsOf(result, "wuFound");
    ASSERT_EQ(found.size(), 5);
    EXPECT_TRUE(found.at(0).toBool());
    EXPECT_EQ(found.at(3).toString(), "99.0");
    EXPECT_EQ(found.at(4).toString(), "2");
    // The answer comes only after the start-up checks offered the operation.
    EXPECT_LT(result.heard.lastIndexOf("operationTypeDetected"), result.heard.indexOf("wuFound"));
    EXPECT_TRUE(result.heard.contains("fullWebUpdateDownloaded"));
    EXPECT_TRUE(result.calls.contains("startToExecuteDownload"));
    // The child gets exactly the installer's options.
    QString recorded;
    // Polls for up to 100 × 50 ms = 5 s, because the child may write started.txt after the driver
    // has already ended.
    for (int i = 0; i < 100 && recorded.isEmpty(); ++i) {
        QThread::msleep(50);
        recorded = QString::fromUtf8(readFile(machinePath("started.txt")));
    }
    EXPECT_EQ(recorded, "/L=1031\n/S=LRMTPFE\n");
}

TEST_F(WebUpdateHandOffTest, ATamperedDownloadIsRefusedAndDeleted)
{
    // The unsigned script must fail the signature check before anything is started.
    serveUpdate("99.0", false);
    const webUpdateRun_t result = run(installerFor(m_server->url("updates/").toString()), {"--start-update"});
    EXPECT_EQ(result.endReason, "fullWebUpdateCorruptedInvalidSignature");
    EXPECT_FALSE(result.calls.contains("startToExecuteDownload"));
    // Neither the download nor a copy of it is left in the temporary folder.
    QStringList left;
    // Hidden files are included, so a hidden copy of the download also counts.
    QDirIterator files(workPath("tmp"), {"Setup.exe"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        left << files.next();
    EXPECT_EQ(left, QStringList());
    EXPECT_FALSE(QFileInfo::exists(machinePath("started.txt")));
}

TEST_F(WebUpdateHandOffTest, AServerThatIsDownGivesTheNoUpdateAnswer)
{
    // The server is stopped before the installer is built; the address is still taken from it.
    m_server->stop();
    const webUpdateRun_t result = run(installerFor(m_server->url("updates/").toString()), {"--check-update"});
    EXPECT_EQ(result.endReason, "webUpdateChecked");
    const QJsonArray found = argumentsOf(result, "wuFound");
    ASSERT_EQ(found.size(), 5);
    EXPECT_FALSE(found.at(0).toBool());
    EXPECT_EQ(found.at(2).toString(), "2.5.14");
}

TEST_F(WebUpdateHandOffTest, AWebInstallationComparesTheReleaseWithTheInstalledProduct)
{
    // The web installer (WEBINSTALLATION=1) offers the release that the
    // update file names; what the machine has of the main product decides.
    const struct {
        const char* installed;
        const char* end;
    } cases[] = {{"99.0", "alreadyInstalledForWebInstaller"},
                 {"99.0.0.1", "alreadyInstalledForWebInstaller"},
                 {"98.7", "webUpdateChecked"}};
    serveUpdate("99.0", true);
    const QString installer = installerFor(m_server->url("updates/").toString(), true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installed);
        // The same product code is used in every round and removed at its end, so each case sees
        // only its own installed version.
        const QString code = QStringLiteral("{5EB1D7A0-0000-4000-8000-000000009900}");
        ASSERT_TRUE(MsiTestControl::addInstalledProduct(
            installedProductRecord(code, kMainUpgradeCode, QString::fromLatin1(c.installed), "Brelt Dorod")));
        const webUpdateRun_t result = run(installer, {"--check-update"});
        EXPECT_EQ(result.endReason, c.end) << result.output.toStdString();
        const int offered = result.heard.lastIndexOf("operationTypeDetected");
        ASSERT_GE(offered, 0);
        // In every case, the last operation offered by the start-up checks carries 11.
        EXPECT_EQ(result.arguments.at(offered).at(0).toInt(), 11);
        if (result.endReason == "alreadyInstalledForWebInstaller") {
            EXPECT_EQ(argumentsOf(result, "alreadyInstalledForWebInstaller"),
                      QJsonArray{QString::fromLatin1(c.installed)});
            EXPECT_FALSE(result.heard.contains("wuFound"));
        } else {
            const QJsonArray found = argumentsOf(result, "wuFound");
            ASSERT_EQ(found.size(), 5);
            EXPECT_TRUE(found.at(0).toBool());
            EXPECT_EQ(found.at(3).toString(), "99.0");
            EXPECT_FALSE(result.heard.contains("alreadyInstalledForWebInstaller"));
        }
        ASSERT_TRUE(MsiTestControl::removeInstalledProduct(code));
    }
}

// The silent check (CHECK_WU) ends by itself whatever the check meets, with
// its answer and its exit code: 1 only when an update exists. An answer that
// cannot be used is a failed check, as a server that is away is.
TEST_F(WebUpdateHandOffTest, TheSilentCheckEndsWithEveryAnswer)
{
    QString id = kMainId;
    id.remove('{').remove('}');
    const QString updateFilePath = "served/updates/" + id + ".xml";
    struct case_t {
        QString title;
        std::function<void()> serve;
        bool found;
        bool failed;
    };
    // found is the value expected at index 0 of wuFound, and failed says whether wuCheckFailed
    // must be heard.
    QList<case_t> cases = {
        {"update found", [this] { serveUpdate("99.0", true); }, true, false},
        {"bad answer", [=] { writeBytes(updateFilePath, "<TRUXWebUpdate><Release>"); }, false, true},
        {"nothing newer", [this] { serveUpdate("0.0.1", true); }, false, false},
    };
    for (const HostileUpdateAnswers::answer_t& answer : HostileUpdateAnswers::answers()) {
        const QByteArray body = answer.body;
        // Each hostile body overwrites the update file and must end as a failed check without an
        // update.
        cases.append({QString::fromLatin1(answer.name), [=] { writeBytes(updateFilePath, body); }, false, true});
    }
    // Last: the server stays down.
    cases.append({"server unreachable", [this] { m_server->stop(); }, false, true});
    const QString address = m_server->url("updates/").toString();
    // Built once; each case changes only what the server answers.
    const QString installer = installerFor(address);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        c.serve();
        // No driver options are given; /CHECK_WU goes to the installer. With 30000 ms for the
        // driver, the process is allowed 60000 ms.
        const webUpdateRun_t result = run(installer, {}, {QStringLiteral("/CHECK_WU")}, 30000);
        EXPECT_EQ(result.endReason, "webUpdateChecked") << result.output.toStdString();
        EXPECT_EQ(result.heard.count("wuFound"), 1);
        EXPECT_EQ(result.heard.contains("wuCheckFailed"), c.failed) << result.output.toStdString();
        const QJsonArray found = argumentsOf(result, "wuFound");
        ASSERT_EQ(found.size(), 5);
        EXPECT_EQ(found.at(0).toBool(), c.found) << result.output.toStdString();
        if (!c.found) {
            EXPECT_EQ(found.at(2).toString(), "2.5.14");
        }
        EXPECT_EQ(found.at(3).toString(), c.found ? QString("99.0") : QString());
        // The installer exits with 1 only when an update was found, and with 0 for every other
        // answer, failed ones included.
        EXPECT_EQ(result.installerExitCode, c.found ? 1 : 0);
    }
}
