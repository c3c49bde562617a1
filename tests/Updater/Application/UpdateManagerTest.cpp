/*
 * Drives CUpdateManager end to end against the local HTTP server of DownloadTest. A run has two
 * phases: checkUpdates stores the arguments and init starts the check, which ends in
 * checkUpdatesResult. After a release is found, downloadUpdates fetches it and ends in
 * downloadUpdatesResult, with downloadProgress on the way. The cases cover argument and connection
 * rules, how the settings file address is built, the size bound on the update file across three
 * transfer back ends, the ownership of the download folder, cancelling or destroying a running
 * manager, keeping the proxy password out of the trace, and signed patches. Profile settings,
 * server faults and installerLoggingEnabled are shared state, so each test sets the ones it needs.
 */
#include "Updater/Application/UpdateManager.h"
#include "Updater/Application/UpdateManagerPrivate.h"

#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/CachePath.h"
#include "Shared/OutsideText.h"
#include "Platform/testing/MsiTestControl.h"
#include "Platform/testing/TransferTestControl.h"
#include "tests/Updater/Application/DownloadTestSupport.h"
#include "tests/support/HostileUpdateAnswers.h"
#include "tests/support/InstalledProduct.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TempFolderOverride.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

#include <unistd.h>

extern std::atomic<bool> installerLoggingEnabled;

namespace {

// The upgrade and product codes are shared by the installed product record, the cached installer
// path and the patch entry, so the manager can match the patch to the installed product.
const QString kUpgrade = QStringLiteral("{0A000000-0000-0000-0000-0000000000C1}");
const QString kProduct = QStringLiteral("{0B000000-0000-0000-0000-0000000000C1}");

// The arg order maps %1 to version, %2 to size and %3 to fileName, which differs from the
// parameter order; patch is raw XML placed after the release. The tests serve size times 1024
// bytes, for example "300" with 300 * 1024 bytes.
QByteArray updateFile(const QString& version, const QString& fileName, const QString& size,
                      const QString& patch = QString())
{
    return QStringLiteral("<TRUXWebUpdate><Release><Version>%1</Version><Size>%2</Size><CustomData>ixo_vezur_update"
                          "</CustomData><Languages><Default><FileName>%3</FileName></Default></Languages></Release>%4"
                          "</TRUXWebUpdate>")
        .arg(version, size, fileName, patch)
        .toUtf8();
}

class UpdateManagerTest : public DownloadTest
{
protected:
    void SetUp() override
    {
        DownloadTest::SetUp();
        // The id is unique per run, so the settings file name and the download folder do not
        // collide with those of an earlier run.
        m_installationId = QStringLiteral("{TEST-%1}").arg(QDateTime::currentMSecsSinceEpoch());
        // The downloads go to a temporary folder of this test's own.
        m_temp = std::make_unique<TempFolderOverride>(workPath("tmp"));
    }
    void TearDown() override
    {
        // The override is released before the base tear-down, the reverse of the SetUp order.
        m_temp.reset();
        DownloadTest::TearDown();
    }
    QString settingsName() const
    {
        // The id without braces plus ".xml", for example {AB-12} gives AB-12.xml, which is the
        // name settingsFileUrl builds from the same id.
        QString id = m_installationId;
        return id.remove('{').remove('}') + ".xml";
    }
    // Runs the check; answers the arguments of checkUpdatesResult.
    QList<QVariant> check(CUpdateManager& manager, const QString& address, const QString& version = "1.0")
    {
        QSignalSpy result(&manager, &CUpdateManager::checkUpdatesResult);
        // checkUpdates only stores the arguments; init starts the check.
        EXPECT_EQ(manager.checkUpdates(m_installationId, 1033, address, version, {}), IU_SUCCESS);
        EXPECT_EQ(manager.init(), IU_SUCCESS);
        // The result can arrive before wait is called, so it is only waited for when still empty;
        // after 20 s an empty list is returned, which callers test with ASSERT_FALSE or read
        // through value().
        if (result.isEmpty() && !result.wait(20000))
            return {};
        // The short wait lets a second emission arrive, so the count of 1 also catches duplicates.
        QTest::qWait(200);
        EXPECT_EQ(result.count(), 1);
        return result.first();
    }
    QList<QVariant> download(CUpdateManager& manager, iuReturnValue_t expectedReturn = IU_SUCCESS,
                             int* progressReports = nullptr)
    {
        QSignalSpy result(&manager, &CUpdateManager::downloadUpdatesResult);
        QSignalSpy progress(&manager, &CUpdateManager::downloadProgress);
        // expectedReturn is the immediate return of downloadUpdates, separate from the code the
        // result signal carries.
        EXPECT_EQ(manager.downloadUpdates(), expectedReturn);
        if (result.isEmpty() && !result.wait(20000))
            return {};
        QTest::qWait(200);
        EXPECT_EQ(result.count(), 1);
        if (progressReports)
            *progressReports = progress.count();
        return result.first();
    }
    // With the trailing slash, settingsFileUrl adds the id's file name to this folder.
    QString folderUrl() const { return m_server->url("updates/").toString(); }

    QString m_installationId;
    std::unique_ptr<TempFolderOverride> m_temp;
};

} // namespace

TEST(UpdateManagerAddress, SettingsFileAddressFromTheServerAddress)
{
    const struct {
        const char* address;
        const char* id;
        const char* expected;
    } cases[] = {
        {"http://h/updates/", "{AB-12}", "http://h/updates/AB-12.xml"},
        {"http://h/updates", "{AB-12}", "http://h/updates/AB-12.xml"},
        {"http://h/updates/list.xml", "{AB-12}", "http://h/updates/list.xml"},
        {"http://h/updates/", "", "http://h/updates/.xml"},
        {"127.0.0.1", "{X}", "127.0.0.1/X.xml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CUpdateManagerPrivate::settingsFileUrl(c.address, c.id), QString::fromLatin1(c.expected))
            << c.address;
}

TEST_F(UpdateManagerTest, CheckArgumentsAreKeptOnce)
{
    CUpdateManager manager;
    // The two calls with an empty argument are refused without storing anything, so the third call
    // is the first to succeed; the fourth is refused and the base URL stays that of the third.
    EXPECT_EQ(manager.checkUpdates("{ID}", 1033, QString(), "1.0", {}), IU_EMPTY_ARGUMENT);
    EXPECT_EQ(manager.checkUpdates("{ID}", 1033, "http://127.0.0.1/u/", QString(), {}), IU_EMPTY_ARGUMENT);
    EXPECT_EQ(manager.checkUpdates("{ID}", 1033, "http://127.0.0.1/u/", "1.0", {}), IU_SUCCESS);
    EXPECT_EQ(manager.checkUpdates("{ID}", 1031, "http://127.0.0.1/v/", "2.0", {}), IU_ALREADY_INITIALIZED);
    EXPECT_EQ(manager.baseUrl(), QUrl("http://127.0.0.1/u/"));
}

TEST_F(UpdateManagerTest, WithoutConnectionNothingStarts)
{
    // With the profile saying the network is down, every entry point returns IU_NO_CONNECTION at
    // once and no result is emitted.
    setProfile("System/NetworkAlive", false);
    CUpdateManager manager;
    QSignalSpy result(&manager, &CUpdateManager::checkUpdatesResult);
    EXPECT_EQ(manager.checkUpdates("{ID}", 1033, folderUrl(), "1.0", {}), IU_NO_CONNECTION);
    EXPECT_EQ(manager.init(), IU_NO_CONNECTION);
    EXPECT_EQ(manager.downloadUpdates(), IU_NO_CONNECTION);
    EXPECT_EQ(result.count(), 0);
}

TEST_F(UpdateManagerTest, InitBeforeCheckUpdatesAndDownloadWithEmptyQueueFailWithThirteen)
{
    CUpdateManager manager;
    QSignalSpy checked(&manager, &CUpdateManager::checkUpdatesResult);
    QSignalSpy downloaded(&manager, &CUpdateManager::downloadUpdatesResult);
    // init without checkUpdates returns an error but still emits one checkUpdatesResult, and
    // downloadUpdates with nothing found likewise still emits one downloadUpdatesResult.
    EXPECT_EQ(manager.init(), IU_NOT_INITIALIZED);
    ASSERT_EQ(checked.count(), 1);
    EXPECT_EQ(checked.at(0).at(0).value<iuReturnValue_t>(), IU_DOWNLOAD_NOT_STARTED);
    EXPECT_EQ(manager.downloadUpdates(), IU_NOTHING_NEWER);
    ASSERT_EQ(downloaded.count(), 1);
    EXPECT_EQ(downloaded.at(0).at(0).value<iuReturnValue_t>(), IU_DOWNLOAD_NOT_STARTED);
}

TEST_F(UpdateManagerTest, FindsDownloadsAndReportsANewerRelease)
{
    QDir().mkpath(servedPath("updates"));
    writeText(servedPath("updates"), settingsName(), updateFile("2.0", "Setup.exe", "300"));
    const QByteArray bytes = patternBytes(300 * 1024);
    writeText(servedPath("updates"), "Setup.exe", bytes);

    CUpdateManager manager;
    const QList<QVariant> found = check(manager, folderUrl());
    // Six arguments: the code, the current version, the new version and the size as served, then a
    // flag that is false here; the sixth is not checked.
    ASSERT_EQ(found.size(), 6);
    EXPECT_EQ(found.at(0).value<iuReturnValue_t>(), IU_FULL_RELEASE_FOUND);
    EXPECT_EQ(found.at(1).toString(), "1.0");
    EXPECT_EQ(found.at(2).toString(), "2.0");
    EXPECT_EQ(found.at(3).toString(), "300");
    EXPECT_FALSE(found.at(4).toBool());

    int progressReports = 0;
    const QList<QVariant> done = download(manager, IU_SUCCESS, &progressReports);
    ASSERT_EQ(done.size(), 3);
    EXPECT_EQ(done.at(0).value<iuReturnValue_t>(), IU_SUCCESS);
    // In a folder named after the installation id.
    const QString path = done.at(1).toString();
    EXPECT_EQ(QFileInfo(path).fileName(), "Setup.exe");
    // The downloaded file's folder has the installation id as its name, braces included.
    EXPECT_EQ(QFileInfo(path).dir().dirName(), m_installationId);
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_GE(progressReports, 1);
}

TEST_F(UpdateManagerTest, DownloadsGoToAFolderOfTheirOwnThatOnlyTheUserCanOpen)
{
    QDir().mkpath(servedPath("updates"));
    writeText(servedPath("updates"), settingsName(), updateFile("2.0", "Setup.exe", "20"));
    const QByteArray bytes = patternBytes(20 * 1024);
    writeText(servedPath("updates"), "Setup.exe", bytes);
    // Someone else's link under the public name the downloads would take.
    const QString planted = workPath("planted");
    QDir().mkpath(planted);
    const QString publicName = QDir::tempPath() + "/" + m_installationId;
    // The link takes the name QDir::tempPath()/<installation id>; the test expects the manager not
    // to write through it.
    ASSERT_TRUE(QFile::link(planted, publicName));

    QString path;
    QString runFolder;
    {
        CUpdateManager manager;
        ASSERT_EQ(check(manager, folderUrl()).value(0).value<iuReturnValue_t>(), IU_FULL_RELEASE_FOUND);
        const QList<QVariant> done = download(manager);
        ASSERT_EQ(done.value(0).value<iuReturnValue_t>(), IU_SUCCESS);
        path = done.value(1).toString();
        EXPECT_EQ(readFile(path), bytes);
        EXPECT_TRUE(manager.isOwnDownload(path));
        // isOwnDownload is true only for the file this manager downloaded, and false for a path
        // under the planted folder or an empty path.
        EXPECT_FALSE(manager.isOwnDownload(planted + "/Setup.exe"));
        EXPECT_FALSE(manager.isOwnDownload(QString()));

        // The folder of this run, made new below the temporary folder.
        runFolder = QFileInfo(path).dir().absolutePath();
        // Climb from the file's folder until its parent is the temporary folder, giving the top
        // folder of this run; the size check stops the loop at the file-system root.
        while (QFileInfo(runFolder).path() != QDir::cleanPath(QDir::tempPath()) && runFolder.size() > 1)
            runFolder = QFileInfo(runFolder).path();
        const QFileInfo info(runFolder);
        EXPECT_FALSE(info.isSymLink());
        EXPECT_EQ(info.ownerId(), uint(::geteuid())) << runFolder.toStdString();
        // No right at all for group and others.
        EXPECT_EQ(int(info.permissions() & 0x0077), 0) << std::hex << int(info.permissions());
    }
    // The planted folder stays empty and the link stays in place, so nothing was written through
    // it.
    EXPECT_EQ(QDir(planted).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList());
    EXPECT_TRUE(QFileInfo(publicName).isSymLink());
    // The manager takes its folder with it.
    EXPECT_FALSE(QFileInfo::exists(runFolder));
    // The test removes the link itself, because the manager leaves it in place.
    QFile::remove(publicName);
}

// Only an update file that can be read and used says "nothing newer"; an
// answer that cannot be used fails the check as a server that is away does,
// and the trace says why.
TEST_F(UpdateManagerTest, NothingNewerOnlyFromAnUpdateFileThatCanBeUsed)
{
    QDir().mkpath(servedPath("updates"));
    struct case_t {
        QByteArray name;
        QByteArray served; // none: the address leads nowhere
        iuReturnValue_t code;
        QByteArray traced;
    };
    // Serving version 1.0, the same as the current version, gives nothing newer; an address with
    // nothing served gives a failed download; each hostile answer is added as an unusable file
    // with its own expected trace.
    QList<case_t> cases = {
        {"nothing newer", updateFile("1.0", "Setup.exe", "300"), IU_NOTHING_NEWER, "parseSettingsFile() END, retCode = 5"},
        {"unreachable", QByteArray(), IU_DOWNLOAD_FAILED, "onDownloadFailed(errorCode: 11)"},
    };
    for (const HostileUpdateAnswers::answer_t& answer : HostileUpdateAnswers::answers())
        cases.append({answer.name, answer.body, IU_UNUSABLE_UPDATE_FILE, answer.traced});
    installerLoggingEnabled = true;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name.constData());
        QtMessageCapture capture;
        CUpdateManager manager;
        QString address = m_server->url("elsewhere/").toString();
        // An empty body means the check is pointed at "elsewhere/". The settings file left by a
        // previous case is overwritten by each case that serves one.
        if (!c.served.isEmpty()) {
            writeText(servedPath("updates"), settingsName(), c.served);
            address = folderUrl();
        }
        const QList<QVariant> result = check(manager, address);
        ASSERT_FALSE(result.isEmpty());
        EXPECT_EQ(result.at(0).value<iuReturnValue_t>(), c.code);
        // No case here reports a new version.
        EXPECT_TRUE(result.at(2).toString().isEmpty());
        const QString trace = capture.lines().join(QLatin1Char('\n'));
        EXPECT_TRUE(trace.contains(QString::fromUtf8(c.traced))) << trace.toStdString();
    }
    installerLoggingEnabled = false;
}

// The update file is read whole into memory: an answer beyond the bound of
// such texts fails the check as unusable, and no more than the bound of it
// is ever kept on disk. An answer of exactly the bound is read.
TEST_F(UpdateManagerTest, AnUpdateFileBeyondTheBoundFailsTheCheck)
{
    QDir().mkpath(servedPath("updates"));
    // A usable update file naming a newer release, padded to the size asked.
    const auto padded = [](qint64 size) {
        QByteArray text = updateFile("2.0", "Setup.exe", "300");
        const QByteArray open = "<!--";
        const QByteArray close = "-->";
        text.insert(text.indexOf("</TRUXWebUpdate>"),
                    open + QByteArray(int(size - text.size() - open.size() - close.size()), 'x') + close);
        return text;
    };
    const qint64 bound = OutsideText::kMaxBytes;
    // The transfer service refuses any answer without a length.
    const int noLengthByService = IU_DOWNLOAD_FAILED;
    const struct {
        const char* name;
        qint64 size;
        LocalHttpServer::Fault fault;
        int byService;
        int byNetwork;
        bool fileKept;
    } cases[] = {
        {"at the bound", bound, LocalHttpServer::Fault::None, IU_FULL_RELEASE_FOUND, IU_FULL_RELEASE_FOUND, true},
        {"one byte beyond", bound + 1, LocalHttpServer::Fault::None, IU_UNUSABLE_UPDATE_FILE, IU_UNUSABLE_UPDATE_FILE,
         false},
        {"beyond, without a length", 3 * bound, LocalHttpServer::Fault::NoLength, noLengthByService,
         IU_UNUSABLE_UPDATE_FILE, false},
        // Only the announced bytes are taken: a cut file does not parse.
        {"beyond, announced as less", 3 * bound, LocalHttpServer::Fault::UnderstatedLength, IU_UNUSABLE_UPDATE_FILE,
         IU_UNUSABLE_UPDATE_FILE, true},
    };
    // A service without the jobs' download bound is stopped by the
    // downloader's own watch.
    const struct {
        const char* name;
        bool service;
        bool jobProperties;
    } backEnds[] = {{"transfer service", true, true}, {"older transfer service", true, false}, {"network", false, false}};
    for (const auto& backEnd : backEnds) {
        const bool service = backEnd.service;
        setProfile("Services/TransferService", service);
        setProfile("Services/TransferJobProperties", backEnd.jobProperties);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " (" + backEnd.name + ")");
            writeText(servedPath("updates"), settingsName(), padded(c.size));
            // The fault is set on every case, so a case without a fault clears the one the case
            // before it set.
            m_server->setFault("updates/" + settingsName(), c.fault);
            CUpdateManager manager;
            const QList<QVariant> result = check(manager, folderUrl());
            ASSERT_FALSE(result.isEmpty());
            EXPECT_EQ(result.at(0).value<iuReturnValue_t>(), service ? c.byService : c.byNetwork);
            // What the check left in the temporary folder, the manager still
            // alive: nothing larger than the bound.
            QDirIterator files(workPath("tmp"), QDir::Files | QDir::Hidden | QDir::System,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                // Any file left fails the test unless the case allows one, and none may be larger
                // than the bound.
                EXPECT_LE(QFileInfo(path).size(), bound) << path.toStdString();
                EXPECT_TRUE(c.fileKept) << "left behind: " << path.toStdString();
            }
        }
    }
}

TEST_F(UpdateManagerTest, AFailedDownloadCanBeRetried)
{
    QDir().mkpath(servedPath("updates"));
    writeText(servedPath("updates"), settingsName(), updateFile("2.0", "Setup.exe", "10"));
    CUpdateManager manager;
    ASSERT_EQ(check(manager, folderUrl()).value(0).value<iuReturnValue_t>(), IU_FULL_RELEASE_FOUND);
    // The first download fails because Setup.exe is not served yet. The same manager then succeeds
    // once the file is served, so a failure keeps the found release queued.
    EXPECT_EQ(download(manager).value(0).value<iuReturnValue_t>(), IU_DOWNLOAD_FAILED);
    writeText(servedPath("updates"), "Setup.exe", patternBytes(10 * 1024));
    EXPECT_EQ(download(manager).value(0).value<iuReturnValue_t>(), IU_SUCCESS);
}

TEST_F(UpdateManagerTest, NotEnoughDiskSpace)
{
    QDir().mkpath(servedPath("updates"));
    writeText(servedPath("updates"), settingsName(), updateFile("2.0", "Setup.exe", "4096"));
    CUpdateManager manager;
    ASSERT_EQ(check(manager, folderUrl()).value(0).value<iuReturnValue_t>(), IU_FULL_RELEASE_FOUND);
    // The release asks for 4096 while the profile reports 3 * 1024 * 1024 free bytes;
    // downloadUpdates refuses at once, and no result signal follows.
    setProfile("Disk/FreeBytes", QString::number(3 * 1024 * 1024));
    QSignalSpy result(&manager, &CUpdateManager::downloadUpdatesResult);
    EXPECT_EQ(manager.downloadUpdates(), IU_NOT_ENOUGH_DISK_SPACE);
    EXPECT_EQ(result.count(), 0);
}

TEST_F(UpdateManagerTest, CancelEndsEitherPhaseWithTwo)
{
    QDir().mkpath(servedPath("updates"));
    writeText(servedPath("updates"), settingsName(), updateFile("2.0", "Setup.exe", "200"));
    writeText(servedPath("updates"), "Setup.exe", patternBytes(200 * 1024));
    // The installer is served slowly, so the cancel after 300 ms lands while the transfer is still
    // running.
    m_server->setFault("updates/Setup.exe", LocalHttpServer::Fault::Slow);
    m_server->setSlowPace(1024, 20);
    CUpdateManager manager;
    ASSERT_EQ(check(manager, folderUrl()).value(0).value<iuReturnValue_t>(), IU_FULL_RELEASE_FOUND);
    QSignalSpy result(&manager, &CUpdateManager::downloadUpdatesResult);
    EXPECT_EQ(manager.downloadUpdates(), IU_SUCCESS);
    QTest::qWait(300);
    EXPECT_TRUE(manager.cancel());
    if (result.isEmpty())
        result.wait(5000);
    QTest::qWait(200);
    ASSERT_EQ(result.count(), 1);
    EXPECT_EQ(result.first().at(0).value<iuReturnValue_t>(), IU_DOWNLOAD_CANCELLED);
    // A cancelled download reports no path.
    EXPECT_TRUE(result.first().at(1).toString().isEmpty());

    // This fault is set on the file name at the server root, which is where the second manager's
    // address leads, so its check stalls until cancelled and also ends with the cancelled code.
    m_server->setFault(settingsName(), LocalHttpServer::Fault::Stall);
    CUpdateManager stalled;
    QSignalSpy checked(&stalled, &CUpdateManager::checkUpdatesResult);
    ASSERT_EQ(stalled.checkUpdates(m_installationId, 1033, m_server->url("").toString(), "1.0", {}), IU_SUCCESS);
    ASSERT_EQ(stalled.init(), IU_SUCCESS);
    QTest::qWait(200);
    stalled.cancel();
    if (checked.isEmpty())
        checked.wait(5000);
    ASSERT_EQ(checked.count(), 1);
    EXPECT_EQ(checked.first().at(0).value<iuReturnValue_t>(), IU_DOWNLOAD_CANCELLED);
}

TEST_F(UpdateManagerTest, AManagerDestroyedWhileDownloadingStopsCleanly)
{
    QDir().mkpath(servedPath("updates"));
    writeText(servedPath("updates"), settingsName(), updateFile("2.0", "Setup.exe", "200"));
    writeText(servedPath("updates"), "Setup.exe", patternBytes(200 * 1024));
    m_server->setFault("updates/Setup.exe", LocalHttpServer::Fault::Slow);
    m_server->setSlowPace(1024, 20);
    // Held in a unique_ptr so the manager can be destroyed mid-download; after that, no transfer
    // job may remain.
    auto manager = std::make_unique<CUpdateManager>();
    ASSERT_EQ(check(*manager, folderUrl()).value(0).value<iuReturnValue_t>(), IU_FULL_RELEASE_FOUND);
    EXPECT_EQ(manager->downloadUpdates(), IU_SUCCESS);
    QTest::qWait(200);
    manager.reset();
    QTest::qWait(300);
    EXPECT_TRUE(TransferTestControl::jobs().isEmpty());
}

TEST_F(UpdateManagerTest, TheProxyPasswordNeverReachesTheTrace)
{
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    CUpdateManager manager;
    // A proxy with credentials, then NoProxy. The trace shows the host, the user and only the
    // password's length, and the NoProxy setting is traced as ignored, with its type number.
    manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.test", 8080, "user", "pa55word"));
    manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    installerLoggingEnabled = false;
    for (const QString& line : capture.lines())
        EXPECT_FALSE(line.contains("pa55word")) << line.toStdString();
    EXPECT_TRUE(capture.contains("Proxy settings: proxy.test, user, len:8, 8080"));
    EXPECT_TRUE(capture.contains("CUpdateManagerPrivate::setProxy() ignoring proxy: host: , type: 2"));
}

// --- patches --------------------------------------------------------------

class UpdateManagerPatchTest : public UpdateManagerTest
{
protected:
    void SetUp() override
    {
        UpdateManagerTest::SetUp();
        // The patch cases depend on the build trusting the demo signer; with another signer they
        // are skipped.
        if (QByteArrayLiteral(BUILD_EXPECTED_SIGNER_MD5).compare(DEMO_SIGNER_MD5, Qt::CaseInsensitive) != 0)
            GTEST_SKIP() << "the build trusts another signer than the demo's";
        const QString pki = QStringLiteral(DEMO_PKI);
        m_root = {QStringLiteral("root"), pki + "/root.crt.pem", pki + "/root.key.pem"};
        m_intermediate = {QStringLiteral("intermediate"), pki + "/intermediate.crt.pem", pki + "/intermediate.key.pem"};
        m_signer = {QStringLiteral("signer"), pki + "/signer.crt.pem", pki + "/signer.key.pem"};
        // Trusting the root lets a file signed by the signer, with the intermediate in its chain,
        // be verified.
        ASSERT_TRUE(TestSigning::trustRoot(m_root));
        // The installed product is version 1.0 with the shared codes, and its cached installer
        // under ProductCache/<id>/<product> is the path the patch download reports.
        ASSERT_TRUE(MsiTestControl::addInstalledProduct(installedProductRecord(kProduct, kUpgrade, "1.0", "Main")));
        const QString cached = CachePath::root() + "ProductCache/" + m_installationId + "/" + kProduct;
        QDir().mkpath(cached);
        writeText(cached, "Installer.exe", "MZ");
        QDir().mkpath(servedPath("updates"));
        // The update file lists both a full release 2.0 and a patch 1.1 for the installed product.
        writeText(servedPath("updates"), settingsName(),
                  updateFile("2.0", "Setup.exe", "300",
                             QStringLiteral("<Patch><Version>1.1</Version><Size>5</Size><UpgradeCode>%1</UpgradeCode>"
                                            "<ProductCode>%2</ProductCode><FileName>patch.exe</FileName></Patch>")
                                 .arg(kUpgrade, kProduct)));
    }
    // The program gives the manager its own signature check.
    static void trustAsTheInstallerDoes(CUpdateManager& manager)
    {
        // The trust check calls CInstallerUtils::IsFileTrusted; its undecided and status outputs
        // are discarded.
        manager.setTrustCheck([](const QString& path) {
            CInstallerUtils utils;
            bool undecided = false;
            LONG status = 0;
            return utils.IsFileTrusted(path, &undecided, &status);
        });
    }
    QString installerPath() const
    {
        return CachePath::root() + "ProductCache/" + m_installationId + "/" + kProduct + "/Installer.exe";
    }

    TestIdentity m_root;
    TestIdentity m_intermediate;
    TestIdentity m_signer;
};

TEST_F(UpdateManagerPatchTest, ATrustedPatchIsKeptAndTheInstallerPathReported)
{
    const QString patch = writeText(servedPath("updates"), "patch.exe", patternBytes(5000));
    ASSERT_TRUE(TestSigning::sign(patch, m_signer, {m_intermediate}));
    CUpdateManager manager;
    trustAsTheInstallerDoes(manager);
    const QList<QVariant> found = check(manager, folderUrl());
    // With the patch listed, the check reports a patch at version 1.1 rather than the full release
    // 2.0.
    ASSERT_EQ(found.value(0).value<iuReturnValue_t>(), IU_PATCH_FOUND);
    EXPECT_EQ(found.value(2).toString(), "1.1");
    const QList<QVariant> done = download(manager);
    EXPECT_EQ(done.value(0).value<iuReturnValue_t>(), IU_SUCCESS);
    // The result path is the cached installer, and the patch's bytes are copied to a fixed name
    // under the cache root.
    EXPECT_EQ(done.value(1).toString(), installerPath());
    EXPECT_EQ(readFile(CachePath::root() + "vhk_patch.exe"), readFile(patch));
}

TEST_F(UpdateManagerPatchTest, AnUntrustedPatchIsDeletedAndReportedAsTwenty)
{
    writeText(servedPath("updates"), "patch.exe", patternBytes(5000));
    CUpdateManager manager;
    trustAsTheInstallerDoes(manager);
    ASSERT_EQ(check(manager, folderUrl()).value(0).value<iuReturnValue_t>(), IU_PATCH_FOUND);
    const QList<QVariant> done = download(manager);
    // The unsigned patch fails the trust check: the code says not trusted, the installer path is
    // still reported, and no copy stays in the cache root.
    EXPECT_EQ(done.value(0).value<iuReturnValue_t>(), IU_PATCH_NOT_TRUSTED);
    EXPECT_EQ(done.value(1).toString(), installerPath());
    EXPECT_FALSE(QFileInfo::exists(CachePath::root() + "vhk_patch.exe"));
}
