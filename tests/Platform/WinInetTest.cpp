/*
 * Tests WinInet URL fetching against a local HTTP server that serves files from the work folder's
 * served directory. The server can be told, per name, to fault: omit the length, answer 404,
 * redirect, stall, or announce a wrong length. Each test gets a fresh server and an internet
 * handle from SetUp, and TearDown closes that handle before stopping the server. Other tests start
 * TLS servers and change the machine's trust/tls-roots folder, to show which roots a request
 * trusts and on which thread the host's roots are read. The last test checks connection state
 * against the machine profile.
 */
#include "Platform/WinInet.h"

#include "Platform/WinSystem.h"
#include "Platform/testing/NetworkTestControl.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LocalTlsServer.h"
#include "tests/support/MachineRootTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

using namespace WinInet;

namespace {

class WinInetTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        // The served folder must exist before the server is built on it.
        QDir().mkpath(workPath("served"));
        m_server = std::make_unique<LocalHttpServer>(workPath("served"));
        ASSERT_TRUE(m_server->start());
        m_internet = InternetOpenW("Installer", INTERNET_OPEN_TYPE_PRECONFIG, QString(), QString(), 0);
        ASSERT_NE(nullptr, m_internet);
    }

    void TearDown() override
    {
        InternetCloseHandle(m_internet);
        m_server.reset();
        MachineRootTest::TearDown();
    }

    // Fills size bytes with the letters a to w repeating (i mod 23), writes them as served/name
    // and returns them for comparison. Because 23 divides neither the 7000-byte read block nor
    // power-of-two sizes, a block read out of place changes the bytes.
    QByteArray serve(const QString& name, int size)
    {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char('a' + i % 23);
        QFile file(workPath("served/" + name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return bytes;
    }

    HINTERNET open(const QString& url)
    {
        // INTERNET_FLAG_RELOAD asks for the server's copy rather than a cached one. No extra
        // headers are sent.
        return InternetOpenUrlW(m_internet, url, QString(), 0, INTERNET_FLAG_RELOAD, 0);
    }

    // Everything up to the end of the data; false when a read failed.
    static bool readAll(HINTERNET file, QByteArray* bytes)
    {
        // Reads at most 7000 bytes per call until a successful read returns zero bytes, which
        // marks the end. For example, 200000 bytes need at least 29 reads with data and then one
        // that returns zero.
        char block[7000];
        DWORD read = 0;
        do {
            if (!InternetReadFile(file, block, sizeof(block), &read))
                return false;
            bytes->append(block, int(read));
        } while (read > 0);
        return true;
    }

    std::unique_ptr<LocalHttpServer> m_server;
    HINTERNET m_internet = nullptr;
};

// Asks for the header as a DWORD through HTTP_QUERY_FLAG_NUMBER and stores the call's success in
// *ok. The returned value stays 0 when the query fails.
DWORD numberInfo(HINTERNET request, DWORD level, BOOL* ok)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    *ok = HttpQueryInfoW(request, level | HTTP_QUERY_FLAG_NUMBER, &value, &size, nullptr);
    return value;
}

} // namespace

TEST_F(WinInetTest, ReadsAWholeAnswerWithItsLength)
{
    // 3 MiB plus 17 bytes, so the body is no round number of blocks.
    const QByteArray expected = serve("big.bin", 3 * 1024 * 1024 + 17);
    HINTERNET file = open(m_server->url("big.bin").toString());
    ASSERT_NE(nullptr, file);
    BOOL ok = FALSE;
    EXPECT_EQ(DWORD(expected.size()), numberInfo(file, HTTP_QUERY_CONTENT_LENGTH, &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(DWORD(200), numberInfo(file, HTTP_QUERY_STATUS_CODE, &ok));

    // Without the number flag the length comes back as text. The size is given in bytes: 32 for 16
    // UTF-16 units.
    char16_t text[16] = {}; // UTF-16 as on Windows
    DWORD textSize = sizeof(text);
    ASSERT_TRUE(HttpQueryInfoW(file, HTTP_QUERY_CONTENT_LENGTH, text, &textSize, nullptr));
    EXPECT_EQ(QString::number(expected.size()), QString::fromUtf16(text));

    // Data is available before reading. After the end has been read, the call still succeeds but
    // reports 0.
    DWORD available = 0;
    ASSERT_TRUE(InternetQueryDataAvailable(file, &available, 0, 0));
    EXPECT_GT(available, DWORD(0));
    QByteArray body;
    ASSERT_TRUE(readAll(file, &body));
    EXPECT_EQ(expected, body);
    ASSERT_TRUE(InternetQueryDataAvailable(file, &available, 0, 0));
    EXPECT_EQ(DWORD(0), available);
    EXPECT_TRUE(InternetCloseHandle(file));
    // The second close of the same handle fails with ERROR_INVALID_HANDLE, so a closed handle is
    // recognised as invalid.
    EXPECT_FALSE(InternetCloseHandle(file));
    EXPECT_EQ(DWORD(ERROR_INVALID_HANDLE), WinSystem::GetLastError());
}

TEST_F(WinInetTest, AnAnswerWithoutLengthHasNoLengthButIsReadToItsEnd)
{
    const QByteArray expected = serve("open.bin", 200000);
    m_server->setFault("open.bin", LocalHttpServer::Fault::NoLength);
    HINTERNET file = open(m_server->url("open.bin").toString());
    ASSERT_NE(nullptr, file);
    // ok starts TRUE, so the expectation below shows that the failed query itself set it to FALSE.
    BOOL ok = TRUE;
    numberInfo(file, HTTP_QUERY_CONTENT_LENGTH, &ok);
    EXPECT_FALSE(ok);
    // NoLength drops Content-Length from the answer. The length query fails with
    // ERROR_HTTP_HEADER_NOT_FOUND, yet the body still reads to its end.
    EXPECT_EQ(ERROR_HTTP_HEADER_NOT_FOUND, WinSystem::GetLastError());
    QByteArray body;
    ASSERT_TRUE(readAll(file, &body));
    EXPECT_EQ(expected, body);
    InternetCloseHandle(file);
}

TEST_F(WinInetTest, AnErrorStatusOpensAndItsPageIsReadable)
{
    // A 404 still opens a handle. The status query gives the code, and the server's page becomes
    // the body.
    m_server->setFault("gone.icf", LocalHttpServer::Fault::NotFound, "<html><TITLE>404 Not Found</TITLE></html>");
    HINTERNET file = open(m_server->url("gone.icf").toString());
    ASSERT_NE(nullptr, file);
    BOOL ok = FALSE;
    EXPECT_EQ(DWORD(404), numberInfo(file, HTTP_QUERY_STATUS_CODE, &ok));
    QByteArray body;
    ASSERT_TRUE(readAll(file, &body));
    EXPECT_EQ(QByteArray("<html><TITLE>404 Not Found</TITLE></html>"), body);
    InternetCloseHandle(file);
}

TEST_F(WinInetTest, RedirectsAreFollowed)
{
    const QByteArray expected = serve("target.bin", 1000);
    // old.bin redirects to target.bin's URL, and the body read back is the target's.
    m_server->setFault("old.bin", LocalHttpServer::Fault::Redirect, m_server->url("target.bin").toString());
    HINTERNET file = open(m_server->url("old.bin").toString());
    ASSERT_NE(nullptr, file);
    QByteArray body;
    ASSERT_TRUE(readAll(file, &body));
    EXPECT_EQ(expected, body);
    InternetCloseHandle(file);
}

TEST_F(WinInetTest, AServerThatDoesNotAnswerTimesOutAfterTheConnectTimeOut)
{
    const DWORD bad = 1;
    // One byte is too short for a DWORD, so the option is refused with
    // ERROR_INTERNET_BAD_OPTION_LENGTH. The full four bytes then set 500 ms.
    EXPECT_FALSE(InternetSetOptionW(m_internet, INTERNET_OPTION_CONNECT_TIMEOUT, &bad, 1));
    EXPECT_EQ(ERROR_INTERNET_BAD_OPTION_LENGTH, WinSystem::GetLastError());
    const DWORD timeoutMs = 500;
    ASSERT_TRUE(InternetSetOptionW(m_internet, INTERNET_OPTION_CONNECT_TIMEOUT, &timeoutMs, sizeof(timeoutMs)));
    m_server->setFault("stall", LocalHttpServer::Fault::Stall);
    // The stalled server never answers, so the open fails with ERROR_INTERNET_TIMEOUT.
    EXPECT_EQ(nullptr, open(m_server->url("stall").toString()));
    EXPECT_EQ(ERROR_INTERNET_TIMEOUT, WinSystem::GetLastError());
}

TEST_F(WinInetTest, AnAnswerCutShortFailsTheRead)
{
    serve("short.bin", 5000);
    m_server->setFault("short.bin", LocalHttpServer::Fault::WrongLength);
    HINTERNET file = open(m_server->url("short.bin").toString());
    ASSERT_NE(nullptr, file);
    QByteArray body;
    // With WrongLength the read loop fails with ERROR_INTERNET_CONNECTION_ABORTED instead of
    // ending on a zero-byte read.
    EXPECT_FALSE(readAll(file, &body));
    EXPECT_EQ(ERROR_INTERNET_CONNECTION_ABORTED, WinSystem::GetLastError());
    InternetCloseHandle(file);
}

TEST_F(WinInetTest, NoServerMeansCannotConnectWithItsResponseInfo)
{
    // closedPort gives a port with no listener. After the failure, InternetGetLastResponseInfoW
    // reports the same code along with non-empty text.
    EXPECT_EQ(nullptr, open(QStringLiteral("http://127.0.0.1:%1/x").arg(LocalHttpServer::closedPort())));
    EXPECT_EQ(ERROR_INTERNET_CANNOT_CONNECT, WinSystem::GetLastError());
    DWORD code = 0;
    QString text;
    DWORD length = 260;
    ASSERT_TRUE(InternetGetLastResponseInfoW(&code, &text, &length));
    EXPECT_EQ(ERROR_INTERNET_CANNOT_CONNECT, code);
    EXPECT_FALSE(text.isEmpty());

    // An ftp URL is refused for its scheme, and a null internet handle is refused with
    // ERROR_INVALID_HANDLE.
    EXPECT_EQ(nullptr, open(QStringLiteral("ftp://127.0.0.1/x")));
    EXPECT_EQ(ERROR_INTERNET_UNRECOGNIZED_SCHEME, WinSystem::GetLastError());
    EXPECT_EQ(nullptr, InternetOpenUrlW(nullptr, m_server->url("x").toString(), QString(), 0, 0, 0));
    EXPECT_EQ(DWORD(ERROR_INVALID_HANDLE), WinSystem::GetLastError());
}

TEST_F(WinInetTest, ATlsServerTheMachineDoesNotTrustIsRefused)
{
    serve("secure.bin", 3000);
    // The last argument says whether the machine trusts the server's root. The untrusted server is
    // refused with ERROR_INTERNET_SECURE_FAILURE.
    auto untrusted = startLocalTlsServer(workPath("untrusted"), workPath("served"), false);
    HINTERNET internet = InternetOpenW("Installer", INTERNET_OPEN_TYPE_PRECONFIG, QString(), QString(), 0);
    EXPECT_EQ(nullptr, InternetOpenUrlW(internet, untrusted->url("secure.bin").toString(), QString(), 0, 0, 0));
    EXPECT_EQ(ERROR_INTERNET_SECURE_FAILURE, WinSystem::GetLastError());
    InternetCloseHandle(internet);
}

TEST_F(WinInetTest, ATlsServerTheMachineTrustsIsRead)
{
    const QByteArray expected = serve("secure.bin", 3000);
    auto trusted = startLocalTlsServer(workPath("trusted"), workPath("served"), true);
    HINTERNET internet = InternetOpenW("Installer", INTERNET_OPEN_TYPE_PRECONFIG, QString(), QString(), 0);
    HINTERNET file = InternetOpenUrlW(internet, trusted->url("secure.bin").toString(), QString(), 0, 0, 0);
    ASSERT_NE(nullptr, file);
    QByteArray body;
    ASSERT_TRUE(readAll(file, &body));
    EXPECT_EQ(expected, body);
    InternetCloseHandle(file);
    InternetCloseHandle(internet);
}

// With roots of the machine's own the host's roots join them, read off the
// thread that opened the internet.
TEST_F(WinInetTest, OpeningTheInternetLeavesTheHostsRootsToAnotherThread)
{
    const QByteArray expected = serve("secure.bin", 3000);
    auto trusted = startLocalTlsServer(workPath("trusted"), workPath("served"), true);
    // The check confirms that starting the trusted server left the machine's trust/tls-roots
    // folder in place, so this request runs with roots of the machine's own.
    ASSERT_TRUE(QFileInfo::exists(machinePath("trust/tls-roots")));
    // Clearing the recorded reader lets the checks below see whether this request read the host's
    // roots, and on which thread.
    NetworkTestControl::forgetHostTlsRoots();
    HINTERNET internet = InternetOpenW("Installer", INTERNET_OPEN_TYPE_PRECONFIG, QString(), QString(), 0);
    HINTERNET file = InternetOpenUrlW(internet, trusted->url("secure.bin").toString(), QString(), 0, 0, 0);
    ASSERT_NE(nullptr, file);
    QByteArray body;
    ASSERT_TRUE(readAll(file, &body));
    EXPECT_EQ(expected, body);
    InternetCloseHandle(file);
    InternetCloseHandle(internet);
    // A reader must have been recorded, and its thread id must differ from this test thread's,
    // which opened the internet handle.
    EXPECT_NE(NetworkTestControl::hostTlsRootsReader(), nullptr);
    EXPECT_NE(NetworkTestControl::hostTlsRootsReader(), QThread::currentThreadId())
        << "the host's roots were read on the thread that opened the internet";
}

// Without roots of the machine's own, requests leave the host's roots to
// the TLS library's lookup at the handshake: nothing reads them all.
TEST_F(WinInetTest, AMachineWithoutTlsRootsOfItsOwnNeverReadsTheHostsRoots)
{
    const QByteArray expected = serve("plain.bin", 2000);
    serve("secure.bin", 1000);
    auto untrusted = startLocalTlsServer(workPath("untrusted"), workPath("served"), false);
    // The cases build on each other. The folder made in the second case stays for the third, which
    // adds a file that is not PEM.
    QFile other(machinePath("trust/tls-roots/readme.txt"));
    const struct {
        const char* name;
        std::function<void()> prepare;
    } cases[] = {
        {"no folder", [] {}},
        {"an empty folder", [this] { ASSERT_TRUE(QDir().mkpath(machinePath("trust/tls-roots"))); }},
        {"no PEM file", [&other] { ASSERT_TRUE(other.open(QIODevice::WriteOnly)); other.close(); }},
    };
    // The reader is forgotten once, before the loop, so a read in any case shows at the end of
    // that case.
    NetworkTestControl::forgetHostTlsRoots();
    for (const auto& c : cases) {
        c.prepare();
        HINTERNET internet = InternetOpenW("Installer", INTERNET_OPEN_TYPE_PRECONFIG, QString(), QString(), 0);
        // In every case plain HTTP still reads, while the untrusted TLS server fails with a secure
        // failure.
        HINTERNET file = InternetOpenUrlW(internet, m_server->url("plain.bin").toString(), QString(), 0, 0, 0);
        ASSERT_NE(nullptr, file) << c.name;
        QByteArray body;
        EXPECT_TRUE(readAll(file, &body)) << c.name;
        EXPECT_EQ(expected, body) << c.name;
        InternetCloseHandle(file);
        EXPECT_EQ(nullptr, InternetOpenUrlW(internet, untrusted->url("secure.bin").toString(), QString(), 0, 0, 0))
            << c.name;
        EXPECT_EQ(ERROR_INTERNET_SECURE_FAILURE, WinSystem::GetLastError()) << c.name;
        InternetCloseHandle(internet);
        EXPECT_EQ(NetworkTestControl::hostTlsRootsReader(), nullptr) << "the host's roots were read with " << c.name;
    }
}

// Each request trusts the roots the folder holds at that moment, beside the
// host's: a root put there later is trusted, one taken away no longer is,
// and a root of another server's changes nothing.
TEST_F(WinInetTest, EachRequestTrustsTheMachinesTlsRootsAsTheFolderHoldsThem)
{
    const QByteArray expected = serve("secure.bin", 3000);
    TestIdentity serverRoot;
    auto server = startLocalTlsServer(workPath("server"), workPath("served"), false, 60000, &serverRoot);
    TestSigning otherSigning(workPath("other"));
    const TestIdentity otherRoot = otherSigning.makeRoot(QStringLiteral("Another Server Root"));
    const QString folder = machinePath("trust/tls-roots");
    // This is where the server's root lands in the folder, named after its certificate file, so
    // the fourth step can remove just that file.
    const QString serverRootFile = QDir(folder).filePath(QFileInfo(serverRoot.certificatePath).fileName());
    const struct {
        const char* name;
        std::function<void()> prepare;
        bool read;
    } steps[] = {
        {"no folder", [] {}, false},
        {"another root", [&] { ASSERT_TRUE(TestSigning::placeTlsRoot(otherRoot)); }, false},
        {"the server's root added", [&] { ASSERT_TRUE(TestSigning::placeTlsRoot(serverRoot)); }, true},
        {"the server's root removed", [&] { ASSERT_TRUE(QFile::remove(serverRootFile)); }, false},
        {"an empty folder", [&] { ASSERT_TRUE(QDir(folder).removeRecursively() && QDir().mkpath(folder)); }, false},
        {"the server's root alone", [&] { ASSERT_TRUE(TestSigning::placeTlsRoot(serverRoot)); }, true},
        {"the folder removed", [&] { ASSERT_TRUE(QDir(folder).removeRecursively()); }, false},
    };
    // One handle serves all the steps, so trust is taken per request rather than when the handle
    // opens.
    HINTERNET internet = InternetOpenW("Installer", INTERNET_OPEN_TYPE_PRECONFIG, QString(), QString(), 0);
    for (const auto& step : steps) {
        step.prepare();
        HINTERNET file = InternetOpenUrlW(internet, server->url("secure.bin").toString(), QString(), 0, 0, 0);
        if (!step.read) {
            EXPECT_EQ(nullptr, file) << step.name;
            EXPECT_EQ(ERROR_INTERNET_SECURE_FAILURE, WinSystem::GetLastError()) << step.name;
            continue;
        }
        ASSERT_NE(nullptr, file) << step.name;
        QByteArray body;
        EXPECT_TRUE(readAll(file, &body)) << step.name;
        EXPECT_EQ(expected, body) << step.name;
        InternetCloseHandle(file);
    }
    InternetCloseHandle(internet);
}

TEST_F(WinInetTest, TheConnectedStateFollowsTheMachineProfile)
{
    DWORD flags = 0;
    // The default profile reports LAN only. "LAN+WAN" adds the modem flag, and NetworkAlive false
    // makes the call fail and report offline.
    EXPECT_TRUE(InternetGetConnectedState(&flags, 0));
    EXPECT_EQ(INTERNET_CONNECTION_LAN, flags);
    setProfile("System/NetworkConnection", "LAN+WAN");
    EXPECT_TRUE(InternetGetConnectedState(&flags, 0));
    EXPECT_EQ(INTERNET_CONNECTION_LAN | INTERNET_CONNECTION_MODEM, flags);

    setProfile("System/NetworkAlive", false);
    EXPECT_FALSE(InternetGetConnectedState(&flags, 0));
    EXPECT_EQ(INTERNET_CONNECTION_OFFLINE, flags);
}
