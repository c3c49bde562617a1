/*
 * Tests CFileDownloader against a local HTTP(S) server, each parameterised test running once with
 * the transfer-service back end and once with the network back end, chosen in SetUp by turning the
 * service off in the profile for the latter. Most tests serve a patterned file, set a server
 * fault, run one download through runDownload and check the reported targets, failure codes,
 * progress percents and what is left at the target. Test-time controls shrink the service's retry
 * delay and its length of a second so time-outs fire within a test. Separate fixtures cover
 * leftover transfer-service jobs, back-end choice, connection state and the progress arithmetic.
 */
#include "Updater/Application/FileDownloader.h"
#include "Updater/Application/FileDownloaderPrivate.h"
#include "Updater/Application/platform/win/FileDownloader_win.h"

#include "Shared/OutsideText.h"
#include "Platform/WinCom.h"
#include "Platform/testing/NetworkTestControl.h"
#include "Platform/testing/TransferTestControl.h"
#include "tests/Updater/Application/DownloadTestSupport.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/LocalTlsServer.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

// Switched on only around the proxy download, so its log lines can be captured and checked.
extern std::atomic<bool> installerLoggingEnabled;

namespace {

enum class Backend { TransferService, Network };

// Gives each instantiation a readable suffix in the test names.
std::string backendName(const ::testing::TestParamInfo<Backend>& info)
{
    return info.param == Backend::TransferService ? "TransferService" : "Network";
}

class FileDownloaderTest : public DownloadTest, public ::testing::WithParamInterface<Backend>
{
protected:
    void SetUp() override
    {
        DownloadTest::SetUp();
        // The network back end is had only by denying the service in the profile before the
        // downloader is made.
        if (!transferService())
            setProfile("Services/TransferService", false);
        // The service's waits in test time: a retry after 50 ms, a
        // no-progress time-out of 60 "seconds" after 300 ms.
        TransferTestControl::setRetryDelayMs(50);
        TransferTestControl::setSecondMs(5);
        TransferTestControl::setConnectionTimeoutMs(2000);
        m_downloader = std::make_unique<CFileDownloader>();
        // Fails the fixture when the profile switch did not select the intended back end, so no
        // test runs on the wrong one.
        ASSERT_EQ(m_downloader->usesTransferService(), transferService());
    }
    void TearDown() override
    {
        m_downloader.reset();
        DownloadTest::TearDown();
    }
    bool transferService() const { return GetParam() == Backend::TransferService; }
    // The default lies in a subfolder the fixture does not create.
    QString target(const QString& name = QStringLiteral("out/file.bin")) const { return workPath(name); }

    // Starts a slow download, cancels it by the given call after waitMs and
    // collects what the downloader reports.
    downloadOutcome_t cancelledDownload(int waitMs, const std::function<void()>& cancel)
    {
        // Served at 1024 bytes every 20 ms, the 200 KiB take about 200 × 20 = 4000 ms, far longer
        // than either wait before the cancel.
        serve("file.bin", 200 * 1024);
        m_server->setFault("file.bin", LocalHttpServer::Fault::Slow);
        m_server->setSlowPace(1024, 20);
        // The spies exist before the download starts, so its first signals are recorded.
        QSignalSpy finished(m_downloader.get(), &CFileDownloader::downloadFinished);
        QSignalSpy failed(m_downloader.get(), &CFileDownloader::downloadFailed);
        QSignalSpy progress(m_downloader.get(), &CFileDownloader::downloadProgress);
        downloadOutcome_t outcome;
        // A refused start is a test failure; the returned outcome then keeps started false.
        if (!m_downloader->downloadFile(m_server->url("file.bin"), target(), true)) {
            ADD_FAILURE() << "the download did not start";
            return outcome;
        }
        QTest::qWait(waitMs);
        cancel();
        // Up to 5000 ms for the report the cancel brings.
        collectOutcome(finished, failed, progress, &outcome, 5000);
        return outcome;
    }

    std::unique_ptr<CFileDownloader> m_downloader;
};

} // namespace

TEST_P(FileDownloaderTest, DownloadsTheFileByteForByte)
{
    // The extra 7 bytes make the size no whole number of KiB, so a lost or padded last piece shows
    // in the byte comparison.
    const QByteArray bytes = serve("file.bin", 300 * 1024 + 7);
    // Both rounds use the same downloader, so a second download after a finished one is covered
    // too.
    for (const bool progress : {true, false}) {
        // Removes the first round's file so the second round's result is its own.
        QFile::remove(target());
        const downloadOutcome_t outcome = runDownload(*m_downloader, m_server->url("file.bin"), target(), progress);
        ASSERT_TRUE(outcome.started);
        ASSERT_EQ(outcome.finishedTargets, QList<QString>{target()});
        EXPECT_TRUE(outcome.failures.isEmpty());
        EXPECT_EQ(readFile(target()), bytes);
        if (progress) {
            ASSERT_FALSE(outcome.percents.isEmpty());
            EXPECT_EQ(outcome.percents.last(), 100u);
        } else {
            // Without progress requested, no progress signal may come at all.
            EXPECT_TRUE(outcome.percents.isEmpty());
        }
    }
}

TEST_P(FileDownloaderTest, DownloadsOverTlsFromATrustedServer)
{
    const QByteArray bytes = serve("file.bin", 64 * 1024);
    LocalHttpServer& tls = startTlsServer(true);
    const downloadOutcome_t outcome = runDownload(*m_downloader, tls.url("file.bin"), target(), true);
    ASSERT_EQ(outcome.finishedTargets.size(), 1);
    EXPECT_EQ(readFile(target()), bytes);
}

// A downloader is often made on the GUI thread: on a machine with roots of
// its own the host's roots are read on another thread, and its downloads
// still trust the machine's roots.
TEST_P(FileDownloaderTest, MakingADownloaderLeavesTheHostsRootsToAnotherThread)
{
    const QByteArray bytes = serve("file.bin", 16 * 1024);
    LocalHttpServer& tls = startTlsServer(true);
    // The trusted TLS server has placed its root in the machine's folder, which makes this a
    // machine with roots of its own.
    ASSERT_TRUE(QFileInfo::exists(machinePath("trust/tls-roots")));
    // Clears the record of which thread read the host's roots, so the checks below see only this
    // downloader's read.
    NetworkTestControl::forgetHostTlsRoots();
    CFileDownloader downloader;
    const downloadOutcome_t outcome = runDownload(downloader, tls.url("file.bin"), target(), true);
    ASSERT_EQ(outcome.finishedTargets.size(), 1);
    EXPECT_EQ(readFile(target()), bytes);
    EXPECT_NE(NetworkTestControl::hostTlsRootsReader(), nullptr);
    // The reader must be known and be some thread other than this one, the thread that made the
    // downloader.
    EXPECT_NE(NetworkTestControl::hostTlsRootsReader(), QThread::currentThreadId())
        << "the host's roots were read on the thread that made the downloader";
}

// On a loaded machine the host's roots take longer to read than a download
// may go without progress: that wait is no fault of the server's.
TEST_P(FileDownloaderTest, ReadingTheHostsRootsDoesNotCountAsADownloadWithoutProgress)
{
    const QByteArray bytes = serve("file.bin", 16 * 1024);
    // Only a machine with roots of its own reads the host's.
    TestSigning signing(workPath("roots"));
    ASSERT_TRUE(TestSigning::placeTlsRoot(signing.makeRoot(QStringLiteral("Machine Root"))));
    NetworkTestControl::forgetHostTlsRoots();
    // Reading the host's roots now takes 1500 ms, longer than the 1000 ms no-progress interval set
    // below; if that wait counted, the download would fail.
    NetworkTestControl::setHostTlsRootsDelayMs(1500);
    struct undoDelay_t {
        // The destructor restores the delay even when an assertion below returns early.
        ~undoDelay_t() { NetworkTestControl::setHostTlsRootsDelayMs(0); }
    } undoDelay;
    CFileDownloader downloader;
    downloader.setNoProgressInterval(1000);
    const downloadOutcome_t outcome = runDownload(downloader, m_server->url("file.bin"), target(), true);
    // Prints the failure codes when the download did not finish, to show which way it ended.
    ASSERT_EQ(outcome.finishedTargets.size(), 1) << "failures: " << ::testing::PrintToString(outcome.failures);
    EXPECT_EQ(readFile(target()), bytes);
    EXPECT_NE(NetworkTestControl::hostTlsRootsReader(), nullptr);
}

// Without roots of the machine's own the host's roots are left to the TLS
// library's lookup at the handshake: nothing reads them all, and a server
// neither trusts is still refused.
TEST_P(FileDownloaderTest, AMachineWithoutTlsRootsOfItsOwnNeverReadsTheHostsRoots)
{
    const QByteArray bytes = serve("file.bin", 16 * 1024);
    LocalHttpServer& tls = startTlsServer(false);
    NetworkTestControl::forgetHostTlsRoots();
    CFileDownloader downloader;
    // The plain HTTP download must work without any roots being read.
    const downloadOutcome_t plain = runDownload(downloader, m_server->url("file.bin"), target(), true);
    ASSERT_EQ(plain.finishedTargets.size(), 1) << "failures: " << ::testing::PrintToString(plain.failures);
    EXPECT_EQ(readFile(target()), bytes);
    QFile::remove(target());
    // The untrusted TLS server is refused with the back end's own code: IU_DOWNLOAD_FAILED from
    // the service, IU_DOWNLOAD_NOT_STARTED from the network back end.
    const downloadOutcome_t secure = runDownload(downloader, tls.url("file.bin"), target(), true);
    EXPECT_EQ(secure.failures, QList<int>{transferService() ? IU_DOWNLOAD_FAILED : IU_DOWNLOAD_NOT_STARTED});
    EXPECT_FALSE(QFileInfo::exists(target()));
    // Neither download read the host's roots.
    EXPECT_EQ(NetworkTestControl::hostTlsRootsReader(), nullptr);
}

// Each download trusts the roots the folder holds as it starts.
TEST_P(FileDownloaderTest, EachDownloadTrustsTheMachinesTlsRootsAsTheFolderHoldsThem)
{
    const QByteArray bytes = serve("file.bin", 16 * 1024);
    TestIdentity serverRoot;
    // The server's certificate comes from serverRoot, which the machine does not yet trust; the
    // root is kept to be placed later.
    m_tlsServer = startLocalTlsServer(workPath("server"), servedPath(), false, 60000, &serverRoot);
    const QString folder = machinePath("trust/tls-roots");
    const struct {
        const char* name;
        std::function<void()> prepare;
        bool read;
    } steps[] = {
        {"no folder", [] {}, false},
        {"the server's root added", [&] { ASSERT_TRUE(TestSigning::placeTlsRoot(serverRoot)); }, true},
        {"an empty folder", [&] { ASSERT_TRUE(QDir(folder).removeRecursively() && QDir().mkpath(folder)); }, false},
    };
    for (const auto& step : steps) {
        step.prepare();
        QFile::remove(target());
        // The same downloader serves each step, so trust is taken at each start and not kept from
        // an earlier one.
        const downloadOutcome_t outcome = runDownload(*m_downloader, m_tlsServer->url("file.bin"), target(), true);
        if (step.read) {
            ASSERT_EQ(outcome.finishedTargets.size(), 1) << step.name;
            EXPECT_EQ(readFile(target()), bytes) << step.name;
        } else {
            EXPECT_EQ(outcome.failures,
                      QList<int>{transferService() ? IU_DOWNLOAD_FAILED : IU_DOWNLOAD_NOT_STARTED})
                << step.name;
            EXPECT_FALSE(QFileInfo::exists(target())) << step.name;
        }
    }
}

TEST_P(FileDownloaderTest, EachFaultEndsInOneFailureAndNoFile)
{
    serve("file.bin", 40 * 1024);
    // The transfer service judges a job's error by the connection (11);
    // the network back end names a network error (13).
    const int jobFailure = transferService() ? IU_DOWNLOAD_FAILED : IU_DOWNLOAD_NOT_STARTED;
    const struct {
        LocalHttpServer::Fault fault;
        const char* argument;
        const char* name;
    } cases[] = {
        {LocalHttpServer::Fault::NotFound, "", "not found"},
        {LocalHttpServer::Fault::NoLength, "", "no length"},
        {LocalHttpServer::Fault::WrongLength, "", "wrong length"},
        {LocalHttpServer::Fault::ServerError, "", "server error"},
        {LocalHttpServer::Fault::Fail, "", "connection dropped"},
        {LocalHttpServer::Fault::Redirect, "/missing.bin", "redirect to nothing"},
    };
    // Each case replaces the file's fault, so only one fault is active per download.
    for (const auto& c : cases) {
        m_server->setFault("file.bin", c.fault, QString::fromLatin1(c.argument));
        QFile::remove(target());
        const downloadOutcome_t outcome = runDownload(*m_downloader, m_server->url("file.bin"), target(), true);
        // Every fault must still let the download start; the failure comes later, as one signal.
        ASSERT_TRUE(outcome.started) << c.name;
        EXPECT_EQ(outcome.failures, QList<int>{jobFailure}) << c.name;
        EXPECT_TRUE(outcome.finishedTargets.isEmpty()) << c.name;
        // A failed download leaves no file at the target, whatever the fault.
        EXPECT_FALSE(QFileInfo::exists(target())) << c.name;
    }
}

TEST_P(FileDownloaderTest, ARedirectIsFollowedOnlyByTheTransferService)
{
    const QByteArray bytes = serve("real.bin", 10 * 1024);
    // The redirect names the full URL of the real file on the same server.
    m_server->setFault("moved.bin", LocalHttpServer::Fault::Redirect, m_server->url("real.bin").toString());
    const downloadOutcome_t outcome = runDownload(*m_downloader, m_server->url("moved.bin"), target(), true);
    if (transferService()) {
        ASSERT_EQ(outcome.finishedTargets.size(), 1);
        EXPECT_EQ(readFile(target()), bytes);
    } else {
        // The redirect's own body is not the file.
        EXPECT_EQ(outcome.failures, QList<int>{IU_DOWNLOAD_NOT_STARTED});
        EXPECT_FALSE(QFileInfo::exists(target()));
    }
}

TEST_P(FileDownloaderTest, AServerTheMachineDoesNotTrustIsRefused)
{
    serve("file.bin", 1024);
    LocalHttpServer& tls = startTlsServer(false);
    const downloadOutcome_t outcome = runDownload(*m_downloader, tls.url("file.bin"), target(), true);
    EXPECT_EQ(outcome.failures, QList<int>{transferService() ? IU_DOWNLOAD_FAILED : IU_DOWNLOAD_NOT_STARTED});
    EXPECT_FALSE(QFileInfo::exists(target()));
}

TEST_P(FileDownloaderTest, AServerThatIsDownFails)
{
    // A port where nothing listens, so the connection is refused at once.
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/file.bin").arg(closedPort()));
    const downloadOutcome_t outcome = runDownload(*m_downloader, url, target(), true);
    EXPECT_EQ(outcome.failures, QList<int>{transferService() ? IU_DOWNLOAD_FAILED : IU_DOWNLOAD_NOT_STARTED});
    EXPECT_FALSE(QFileInfo::exists(target()));
}

TEST_P(FileDownloaderTest, AStalledServerEndsByTheNoProgressTimerWithTheConnectionState)
{
    serve("file.bin", 1024);
    m_server->setFault("file.bin", LocalHttpServer::Fault::Stall);
    // A 300 ms interval ends the stalled download long before the 60-second job time.
    m_downloader->setNoProgressInterval(300);
    downloadOutcome_t outcome = runDownload(*m_downloader, m_server->url("file.bin"), target(), true);
    // With the network up, the stall ends as IU_DOWNLOAD_FAILED on both back ends.
    EXPECT_EQ(outcome.failures, QList<int>{IU_DOWNLOAD_FAILED});
    EXPECT_FALSE(QFileInfo::exists(target()));

    // Offline by the time the timer fires: no connection.
    QSignalSpy finished(m_downloader.get(), &CFileDownloader::downloadFinished);
    QSignalSpy failed(m_downloader.get(), &CFileDownloader::downloadFailed);
    QSignalSpy progress(m_downloader.get(), &CFileDownloader::downloadProgress);
    ASSERT_TRUE(m_downloader->downloadFile(m_server->url("file.bin"), target(), true));
    // Going offline during the stall turns the same time-out into IU_NO_CONNECTION.
    setProfile("System/NetworkAlive", false);
    outcome = downloadOutcome_t();
    collectOutcome(finished, failed, progress, &outcome, 5000);
    EXPECT_EQ(outcome.failures, QList<int>{IU_NO_CONNECTION});
}

// A failing server is asked again a handful of times within the download's
// time, after growing pauses and never before the time it asked for; then
// the download fails as it always did. The network back end asks once.
TEST_P(FileDownloaderTest, AFailingServerIsAskedOnlyAHandfulOfTimes)
{
    const struct {
        const char* name;
        LocalHttpServer::Fault fault;
        const char* retryAfter; // "date": an HTTP date two whole seconds ahead
        int serviceRetryMs;     // the service's own retry delay
        int mostAsked;
    } cases[] = {
        {"unavailable", LocalHttpServer::Fault::Unavailable, "", 60000, 5},
        {"unavailable for an hour", LocalHttpServer::Fault::Unavailable, "3600", 50, 1},
        {"short body", LocalHttpServer::Fault::WrongLength, "", 60000, 5},
        {"unavailable until a date", LocalHttpServer::Fault::Unavailable, "date", 60000, 5},
    };
    int index = 0;
    for (const auto& c : cases) {
        // A fresh file name per case keeps the request counts and times of the cases apart on the
        // shared server.
        const QString name = QStringLiteral("failing%1.bin").arg(++index);
        serve(name, 40 * 1024);
        const bool date = qstrcmp(c.retryAfter, "date") == 0;
        QString retryAfter = QString::fromLatin1(c.retryAfter);
        qint64 notBeforeMs = 0;
        if (date) {
            // A date names whole seconds: what is left of the current one
            // counts too.
            const QDateTime at = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 2, Qt::UTC);
            notBeforeMs = at.toMSecsSinceEpoch();
            // The C locale gives the English day and month names an HTTP date needs.
            retryAfter = QLocale::c().toString(at, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
        }
        // The job's own no-progress time (60 "seconds") lies beyond the
        // downloader's: the downloader ends it. A date's seconds are real
        // ones, and the download lasts beyond the date.
        TransferTestControl::setSecondMs(date ? 1000 : 100);
        m_downloader->setNoProgressInterval(date ? 4000 : 1500);
        m_server->setFault(name, c.fault, retryAfter);
        TransferTestControl::setRetryDelayMs(c.serviceRetryMs);
        QFile::remove(target());
        // Without progress reports, as the update answer is fetched.
        const downloadOutcome_t outcome = runDownload(*m_downloader, m_server->url(name), target(), false);
        EXPECT_EQ(outcome.failures, QList<int>{transferService() ? IU_DOWNLOAD_FAILED : IU_DOWNLOAD_NOT_STARTED})
            << c.name;
        EXPECT_FALSE(QFileInfo::exists(target())) << c.name;
        const int asked = m_server->requestCount(name);
        EXPECT_GE(asked, 1) << c.name;
        // The network back end must ask exactly once; the service may ask again up to the case's
        // limit.
        EXPECT_LE(asked, transferService() ? c.mostAsked : 1) << c.name;
        // Only the first answer came before the date it names.
        bool first = true;
        // requests() holds the server's whole log, so only this case's file is looked at.
        for (const LocalHttpServer::request_t& request : m_server->requests()) {
            if (!request.target.endsWith("/" + name.toLatin1()))
                continue;
            if (!first) {
                // Outside the date case notBeforeMs is 0, so the check holds for any later request
                // there.
                EXPECT_GE(request.receivedMs, notBeforeMs) << c.name;
            }
            first = false;
        }
    }
}

TEST_P(FileDownloaderTest, AServerThatStallsAfterItsFirstBytesIsGivenUp)
{
    // Half the file comes in pieces for about a second, longer than the
    // limit; then nothing more.
    serve("file.bin", 32 * 1024);
    m_server->setFault("file.bin", LocalHttpServer::Fault::StallAfterStart);
    m_server->setSlowPace(1024, 60);
    // Pieces every 60 ms stay within the 400 ms limit while they come; once they stop, the limit
    // ends the download.
    m_downloader->setNoProgressInterval(400);
    for (const bool progress : {true, false}) {
        // Far less than the server holds the connection: only the stall
        // limit can end the download within it.
        const downloadOutcome_t outcome =
            runDownload(*m_downloader, m_server->url("file.bin"), target(), progress, 60, 20000);
        EXPECT_EQ(outcome.failures, QList<int>{IU_DOWNLOAD_FAILED}) << progress;
        EXPECT_TRUE(outcome.finishedTargets.isEmpty()) << progress;
        // No file at all is left in the target's folder, neither the target nor a partial one.
        EXPECT_EQ(QDir(QFileInfo(target()).absolutePath()).entryList(QDir::Files), QStringList()) << progress;
    }
}

// A server that announces 4 MiB and drips 1000 bytes at a time would keep
// a download busy for minutes. A download without progress reports (the
// update answer, a text the check waits for) has the time limit for the
// whole download; an installer's, whose progress the person sees and can
// cancel, goes on as long as bytes keep coming.
TEST_P(FileDownloaderTest, ADrippingServerEndsADownloadWithoutProgressAtTheTimeLimit)
{
    serve("file.bin", int(OutsideText::kMaxBytes));
    m_server->setFault("file.bin", LocalHttpServer::Fault::Slow);
    // A piece of 1000 bytes every 40 ms is well within the 500 ms no-progress limit, so only a
    // limit on the whole download can end the first two cases.
    m_server->setSlowPace(1000, 40);
    const int limitMs = 500;
    m_downloader->setNoProgressInterval(limitMs);
    const struct {
        const char* name;
        bool progress;
        // The -1 case calls downloadFile without the maxBytes argument, to cover the form without
        // a bound.
        qint64 maxBytes; // -1: the form without a bound
        bool endsAtTheLimit;
    } cases[] = {
        {"the update answer", false, OutsideText::kMaxBytes, true},
        {"a text without a bound", false, -1, true},
        {"an installer", true, -1, false},
    };
    for (const auto& c : cases) {
        // Names the case in any failure within the loop.
        SCOPED_TRACE(c.name);
        // The spies are made per case, so each case sees only its own download's signals.
        QSignalSpy finished(m_downloader.get(), &CFileDownloader::downloadFinished);
        QSignalSpy failed(m_downloader.get(), &CFileDownloader::downloadFailed);
        QSignalSpy progress(m_downloader.get(), &CFileDownloader::downloadProgress);
        const bool started =
            c.maxBytes >= 0
                ? m_downloader->downloadFile(m_server->url("file.bin"), target(), c.progress, 60, c.maxBytes)
                : m_downloader->downloadFile(m_server->url("file.bin"), target(), c.progress, 60);
        ASSERT_TRUE(started);
        downloadOutcome_t outcome;
        if (c.endsAtTheLimit) {
            // The whole file would take about three minutes.
            collectOutcome(finished, failed, progress, &outcome, 20000);
            EXPECT_EQ(outcome.failures, QList<int>{IU_DOWNLOAD_FAILED});
        } else {
            // Several limits pass while the bytes keep coming.
            QTest::qWait(4 * limitMs);
            EXPECT_TRUE(failed.isEmpty());
            EXPECT_FALSE(progress.isEmpty());
            // The installer case is ended by a cancel, which must report IU_DOWNLOAD_CANCELLED and
            // not a time-out.
            m_downloader->cancelDownload();
            collectOutcome(finished, failed, progress, &outcome, 5000);
            EXPECT_EQ(outcome.failures, QList<int>{IU_DOWNLOAD_CANCELLED});
        }
        EXPECT_TRUE(outcome.finishedTargets.isEmpty());
        // Whichever way a case ends, no file is left in the target's folder.
        EXPECT_EQ(QDir(QFileInfo(target()).absolutePath()).entryList(QDir::Files), QStringList());
    }
}

TEST_P(FileDownloaderTest, ALinkAtTheTargetIsNeverWrittenThrough)
{
    const QByteArray bytes = serve("file.bin", 8 * 1024);
    // The link's target lies outside the download folder, and its text must survive every case.
    const QString kept = writeText(workPath(), "kept.txt", "not to be touched");
    // The folder must exist before a link can be made in it.
    QDir().mkpath(QFileInfo(target()).absolutePath());
    const struct {
        LocalHttpServer::Fault fault;
        bool arrives;
        const char* name;
    } cases[] = {
        {LocalHttpServer::Fault::None, true, "success"},
        {LocalHttpServer::Fault::NotFound, false, "not found"},
        {LocalHttpServer::Fault::WrongLength, false, "broken off"},
    };
    for (const auto& c : cases) {
        QFile::remove(target());
        // A fresh link replaces whatever the previous case left at the target.
        ASSERT_TRUE(QFile::link(kept, target())) << c.name;
        m_server->setFault("file.bin", c.fault);
        const downloadOutcome_t outcome = runDownload(*m_downloader, m_server->url("file.bin"), target(), true);
        EXPECT_EQ(readFile(kept), "not to be touched") << c.name;
        if (c.arrives) {
            // The file takes the link's place; the link's target stays.
            EXPECT_EQ(outcome.finishedTargets, QList<QString>{target()}) << c.name;
            EXPECT_FALSE(QFileInfo(target()).isSymLink()) << c.name;
            EXPECT_EQ(readFile(target()), bytes) << c.name;
        } else {
            EXPECT_EQ(outcome.failures.size(), 1) << c.name;
            // A failed download leaves the link in place, still pointing at the untouched file.
            EXPECT_TRUE(QFileInfo(target()).isSymLink()) << c.name;
        }
        // Nothing of the transfer is left beside it.
        EXPECT_EQ(QDir(QFileInfo(target()).absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QFileInfo(target()).fileName()})
            << c.name;
    }
}

TEST_P(FileDownloaderTest, ASlowDownloadReportsProgressAndArrives)
{
    const QByteArray bytes = serve("file.bin", 24 * 1024);
    m_server->setFault("file.bin", LocalHttpServer::Fault::Slow);
    // 24 pieces of 1024 bytes at 60 ms each take about 1.4 s, with each gap well inside the 1000
    // ms interval.
    m_server->setSlowPace(1024, 60);
    m_downloader->setNoProgressInterval(1000);
    const downloadOutcome_t outcome = runDownload(*m_downloader, m_server->url("file.bin"), target(), true);
    ASSERT_EQ(outcome.finishedTargets.size(), 1) << "failures: " << ::testing::PrintToString(outcome.failures);
    EXPECT_EQ(readFile(target()), bytes);
    // At least two reports: the download's progress and its final 100.
    EXPECT_GE(outcome.percents.size(), 2);
    EXPECT_EQ(outcome.percents.last(), 100u);
}

TEST_P(FileDownloaderTest, CancelEndsTheDownloadOnceAndLeavesNothing)
{
    // At 1024 bytes every 20 ms, about 20 KiB of the 200 KiB have come when the cancel comes after
    // 400 ms.
    const downloadOutcome_t outcome = cancelledDownload(400, [this] { m_downloader->cancelDownload(); });
    // Exactly one report, the cancel, and no finish.
    EXPECT_EQ(outcome.failures, QList<int>{IU_DOWNLOAD_CANCELLED});
    EXPECT_TRUE(outcome.finishedTargets.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_EQ(QDir(QFileInfo(target()).absolutePath()).entryList(QDir::Files), QStringList());
    if (transferService()) {
        // The service keeps no job after a cancel.
        EXPECT_TRUE(TransferTestControl::jobs().isEmpty());
    }
}

TEST_P(FileDownloaderTest, ACancelAfterCompletionReportsNothing)
{
    serve("file.bin", 2048);
    downloadOutcome_t outcome = runDownload(*m_downloader, m_server->url("file.bin"), target(), false);
    // The download has finished before the cancel is called.
    ASSERT_EQ(outcome.finishedTargets.size(), 1);
    QSignalSpy failed(m_downloader.get(), &CFileDownloader::downloadFailed);
    m_downloader->cancelDownload();
    QTest::qWait(300);
    // A cancel with nothing running reports no failure and leaves the finished file where it is.
    EXPECT_EQ(failed.count(), 0);
    EXPECT_TRUE(QFileInfo::exists(target()));
    if (transferService()) {
        // The finished job is gone from the service too.
        EXPECT_TRUE(TransferTestControl::jobs().isEmpty());
    }
}

TEST_P(FileDownloaderTest, ACancelFromAnotherThreadIsCarriedOut)
{
    const downloadOutcome_t outcome = cancelledDownload(200, [this] {
        // The other thread makes the call and is joined before collectOutcome waits, so the result
        // is seen only through the downloader's signals.
        std::thread other([this] { m_downloader->cancelDownload(); });
        other.join();
    });
    EXPECT_EQ(outcome.failures, QList<int>{IU_DOWNLOAD_CANCELLED});
}

TEST_P(FileDownloaderTest, AGivenProxyCarriesTheDownloadWithItsCredentials)
{
    const QByteArray bytes = serve("file.bin", 8 * 1024);
    // The test server also plays the proxy and answers only when the proxy credentials come with
    // the request.
    m_server->requireProxyCredentials("proxyuser", "s3cret-word");
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    m_downloader->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", m_server->port(), "proxyuser",
                                         "s3cret-word"));
    // Nothing listens at the address itself: only the proxy can answer.
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/file.bin").arg(closedPort()));
    const downloadOutcome_t outcome = runDownload(*m_downloader, url, target(), true);
    // Logging is switched off again before any assertion can return early.
    installerLoggingEnabled = false;
    ASSERT_EQ(outcome.finishedTargets.size(), 1);
    EXPECT_EQ(readFile(target()), bytes);
    const QList<LocalHttpServer::request_t> requests = m_server->requests();
    ASSERT_FALSE(requests.isEmpty());
    // The URL names the closed port, so only a request sent to the proxy, carrying the full URL as
    // its target, could have fetched the file.
    EXPECT_EQ(requests.last().target, url.toString().toUtf8());
    // The credentials went to the server as a Proxy-Authorization header.
    EXPECT_FALSE(requests.last().headers.value("proxy-authorization").isEmpty());
    for (const QString& line : capture.lines())
        EXPECT_FALSE(line.contains("s3cret-word")) << line.toStdString();
    // The proxy's log line gives the password's length, 11 characters, in place of the password
    // itself.
    EXPECT_TRUE(capture.contains("Proxy settings: 127.0.0.1, proxyuser, len:11, " + QString::number(m_server->port())));
}

TEST_P(FileDownloaderTest, APlainFileWhereTheFolderMustBeIsRemoved)
{
    const QByteArray bytes = serve("file.bin", 1000);
    // A plain file named blocked stands where the target's folder must go.
    writeText(workPath(), "blocked", "in the way");
    const downloadOutcome_t outcome =
        runDownload(*m_downloader, m_server->url("file.bin"), workPath("blocked/file.bin"), false);
    ASSERT_EQ(outcome.finishedTargets.size(), 1);
    // The download replaced the file with a folder and placed its file inside.
    EXPECT_EQ(readFile(workPath("blocked/file.bin")), bytes);
}

TEST_P(FileDownloaderTest, ADownloadThatCannotBePlacedIsNotStarted)
{
    serve("file.bin", 1000);
    QSignalSpy failed(m_downloader.get(), &CFileDownloader::downloadFailed);
    // An empty URL, an empty target and a target that cannot be placed are each refused at the
    // call.
    EXPECT_FALSE(m_downloader->downloadFile(QUrl(), target(), false));
    EXPECT_FALSE(m_downloader->downloadFile(m_server->url("file.bin"), QString(), false));
    EXPECT_FALSE(m_downloader->downloadFile(m_server->url("file.bin"), "/proc/no-such/place/file.bin", false));
    QTest::qWait(300);
    // A refused start sends no failure signal, and no request reaches the server.
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(m_server->requests().size(), 0);
}

// Runs every test of the fixture once per back end, named by backendName.
INSTANTIATE_TEST_SUITE_P(Backends, FileDownloaderTest,
                         ::testing::Values(Backend::TransferService, Backend::Network), backendName);

// --- back-end choice, transfer-service jobs, progress arithmetic ----------

class TransferServiceJobsTest : public DownloadTest
{
};

TEST_F(TransferServiceJobsTest, JobsLeftByAnEarlierRunAreRemovedAsTheirStateSays)
{
    serve("file.bin", 4096);
    // Leftover jobs under the downloader's own job name and under another program's name.
    const QString name = CWinFileDownloaderPrivate::kJobName;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    TransferTestControl::addLeftoverJob(name, WinBits::BG_JOB_STATE_ERROR, now);
    TransferTestControl::addLeftoverJob(name, WinBits::BG_JOB_STATE_TRANSFERRED, now);
    TransferTestControl::addLeftoverJob(name, WinBits::BG_JOB_STATE_SUSPENDED, now.addDays(-10));
    const QString young = TransferTestControl::addLeftoverJob(name, WinBits::BG_JOB_STATE_SUSPENDED, now.addDays(-1));
    const QString other = TransferTestControl::addLeftoverJob("OtherProgram", WinBits::BG_JOB_STATE_ERROR, now.addDays(-30));
    // An earlier process's jobs are found in the machine root.
    TransferTestControl::reset();

    CFileDownloader downloader;
    ASSERT_TRUE(downloader.usesTransferService());
    // Making a downloader and running one download must have tidied the leftovers.
    const downloadOutcome_t outcome = runDownload(downloader, m_server->url("file.bin"), workPath("f.bin"), false);
    ASSERT_EQ(outcome.finishedTargets.size(), 1);
    QStringList left;
    for (const TransferTestControl::jobInfo_t& job : TransferTestControl::jobs())
        left << job.id;
    // Removed: this program's failed job, its transferred one and its 10-day-old suspended one;
    // kept: its 1-day-old suspended job and another program's job of any age.
    EXPECT_EQ(left, (QStringList{young, other}));
}

TEST_F(TransferServiceJobsTest, ALinkPutAtAJobsPartialFileBetweenTriesIsNotWrittenThrough)
{
    // The partial file lies beside the target, where others may write: a
    // server error leaves it there until the service tries again.
    const QByteArray bytes = serve("file.bin", 4096);
    const QString kept = writeText(workPath(), "kept.txt", "not to be touched");
    const QString folder = workPath("out");
    QDir().mkpath(folder);
    // A 1500 ms retry delay leaves the test time to swap the partial file between the first try
    // and the next.
    TransferTestControl::setRetryDelayMs(1500);
    // The first try ends in a server error, which leaves the partial file beside the target.
    m_server->setFault("file.bin", LocalHttpServer::Fault::ServerError);
    CFileDownloader downloader;
    ASSERT_TRUE(downloader.usesTransferService());
    QSignalSpy finished(&downloader, &CFileDownloader::downloadFinished);
    QSignalSpy failed(&downloader, &CFileDownloader::downloadFailed);
    QSignalSpy progress(&downloader, &CFileDownloader::downloadProgress);
    ASSERT_TRUE(downloader.downloadFile(m_server->url("file.bin"), folder + "/file.bin", false));
    QStringList partial;
    // Ten seconds: a loaded machine may take more than one to start a job.
    for (int i = 0; i < 500 && (partial.isEmpty() || m_server->requestCount("file.bin") == 0); ++i) {
        QTest::qWait(20);
        // Partial files are hidden, so Hidden is listed too.
        partial = QDir(folder).entryList({"BIT*.tmp"}, QDir::Files | QDir::Hidden);
    }
    ASSERT_EQ(partial.size(), 1);
    ASSERT_TRUE(QFile::remove(folder + "/" + partial.first()));
    // The partial file is replaced by a link to the file that must stay untouched.
    ASSERT_TRUE(QFile::link(kept, folder + "/" + partial.first()));
    // The service's next try now succeeds.
    m_server->setFault("file.bin", LocalHttpServer::Fault::None);

    downloadOutcome_t outcome;
    collectOutcome(finished, failed, progress, &outcome, 10000);
    EXPECT_EQ(readFile(kept), "not to be touched");
    // The download still arrives whole at its target.
    ASSERT_EQ(outcome.finishedTargets, QList<QString>{folder + "/file.bin"});
    EXPECT_EQ(readFile(folder + "/file.bin"), bytes);
}

TEST_F(TransferServiceJobsTest, AJobThatWasTransferringWhenItsProcessEndedIsFoundSuspended)
{
    // A job left in the transferring state by an ended process.
    TransferTestControl::addLeftoverJob("Any", WinBits::BG_JOB_STATE_TRANSFERRING, QDateTime::currentDateTimeUtc());
    TransferTestControl::reset();
    const QList<TransferTestControl::jobInfo_t> jobs = TransferTestControl::jobs();
    ASSERT_EQ(jobs.size(), 1);
    // Found again after the reset, it is suspended, not transferring.
    EXPECT_EQ(jobs.first().state, WinBits::BG_JOB_STATE_SUSPENDED);
}

TEST_F(TransferServiceJobsTest, TheNetworkBackEndServesWhenTheTransferServiceCannotBeHad)
{
    setProfile("Services/TransferService", false);
    EXPECT_FALSE(CFileDownloader().usesTransferService());
    setProfile("Services/TransferService", true);
    // Allowing the service in the profile again gives the transfer service.
    EXPECT_TRUE(CFileDownloader().usesTransferService());
    // A thread of the other apartment kind cannot have the service.
    bool usesService = true;
    std::thread other([&usesService] {
        // The thread joins COM as multithreaded before the downloader is made.
        WinCom::CoInitializeEx(nullptr, WinCom::COINIT_MULTITHREADED);
        CFileDownloader downloader;
        usesService = downloader.usesTransferService();
    });
    other.join();
    // The downloader on that thread falls back to the network back end.
    EXPECT_FALSE(usesService);
}

TEST_F(TransferServiceJobsTest, ConnectionStateFollowsTheProfile)
{
    const struct {
        bool alive;
        const char* kind;
        ConnectionState state;
    } cases[] = {{true, "LAN", CONNECTION_LAN}, {true, "WAN", CONNECTION_WAN}, {true, "LAN+WAN", CONNECTION_LAN_AND_WAN},
                 {true, "", CONNECTION_NONE}, {false, "LAN", CONNECTION_NONE}};
    for (const auto& c : cases) {
        setProfile("System/NetworkAlive", c.alive);
        setProfile("System/NetworkConnection", QString::fromLatin1(c.kind));
        // A fresh downloader per case reads the profile as it stands.
        EXPECT_EQ(CFileDownloader().checkInternetConnectionState(), c.state) << c.kind;
    }
}

TEST(DownloadProgressTest, FiguresNeverDivideByZero)
{
    const struct {
        qint64 received, total, elapsedMs;
        unsigned int percent, seconds;
    } cases[] = {
        {0, 0, 0, 0, 0},     {0, 100, 1000, 0, 0},  {50, 100, 0, 50, 0},  {50, 100, 1000, 50, 1},
        {100, 100, 500, 100, 0}, {10, 0, 100, 0, 0}, {10, -1, 100, 0, 0}, {25, 1000, 250, 2, 9},
    };
    for (const auto& c : cases) {
        // Preset to 99 so the check proves both figures are written in every case.
        unsigned int percent = 99;
        unsigned int seconds = 99;
        CFileDownloaderPrivate::progressFigures(c.received, c.total, c.elapsedMs, &percent, &seconds);
        EXPECT_EQ(percent, c.percent) << c.received << "/" << c.total << " in " << c.elapsedMs;
        EXPECT_EQ(seconds, c.seconds) << c.received << "/" << c.total << " in " << c.elapsedMs;
    }
}
