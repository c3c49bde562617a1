/*
 * Tests the download pass of CWebUpdateCore on its worker. download() sets the worker's event with
 * index 1, then waits for downloadStatus while collecting downloadProgress percentages. Package
 * items land under the root's Packages/<directory>/Setup folder and other items at their
 * targetPath. The status is 0 on success, 1 after a cancel, 3 when an item could not be fetched or
 * was refused, 5 without write access and 6 when a target cannot be created. The file also checks
 * the estimates DownloadTimer emits from the shared counters, and the delayed URL open.
 */
#include "Platform/WinSync.h"
#include "tests/Application/WebUpdate/RemoteCoreTest.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Bytes i*7 mod 251 (i=36 gives 1), so a copy that is shifted or cut short does not compare equal.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 251);
    return bytes;
}

// Makes a folder refuse new files, also for root (immutable); false when
// the file system does not allow it.
bool refuseWrites(const QString& folder, bool refuse)
{
    // Without root, dropping the owner's write bit suffices; root passes permission checks, so the
    // immutable flag is set through the file system's ioctl instead.
    if (::geteuid() != 0)
        return QFile::setPermissions(folder, refuse ? QFile::ReadOwner | QFile::ExeOwner
                                                    : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    // Flags are read first so only the immutable bit changes; if the read fails no write is tried.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = refuse ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

class RemoteDownloadTest : public RemoteCoreTest
{
protected:
    void SetUp() override
    {
        RemoteCoreTest::SetUp();
        startCore("[WEBUPDATE]\nENABLED=1\n");
    }

    webUpdateItem_t packageItem(const QString& directory, const QString& name, const QString& address)
    {
        webUpdateItem_t item;
        item.packageItem = true;
        item.packageDirectory = directory;
        item.fileName = name;
        item.url = address;
        return item;
    }

    QString packagePath(const QString& directory, const QString& name) const
    {
        return m_root + "Packages/" + directory + "/Setup/" + name;
    }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs the download-update work on the worker: downloadStatus's
    // (status, path).
    QPair<int, QString> download(const std::function<void(int)>& onProgress = nullptr)
    {
        QSignalSpy status(m_core.get(), &CWebUpdateCore::downloadStatus);
        QSignalSpy progress(m_core.get(), &CWebUpdateCore::downloadProgress);
        QMetaObject::Connection watcher;
        if (onProgress)
            watcher = QObject::connect(m_core.get(), &CWebUpdateCore::downloadProgress, m_core.get(), onProgress);
        WinSync::SetEvent(m_core->workerContext()->events[1]);
        // The status may already be recorded before wait starts.
        const bool reported = !status.isEmpty() || status.wait(30000);
        QObject::disconnect(watcher);
        if (!reported)
            return qMakePair(-1, QString());
        m_percents.clear();
        for (const QList<QVariant>& args : progress)
            m_percents.append(args.at(0).toInt());
        return qMakePair(status.first().at(0).toInt(), status.first().at(1).toString());
    }

    QList<int> m_percents;
};

} // namespace

TEST_F(RemoteDownloadTest, EveryItemIsWrittenWholeWithProgress)
{
    // A 1.5 MB package and a 300 kB installer sent without a length; status 0 carries the
    // installer's path, and progress never goes down and ends at 100.
    const QByteArray one = pattern(1500000);
    const QByteArray two = pattern(300000);
    serveBytes("One.msi", one);
    serveBytes("Setup.exe", two);
    // No length announced: the whole answer, not its first block.
    m_server->setFault("Setup.exe", LocalHttpServer::Fault::NoLength);
    m_core->updateItems() = {packageItem("One", "One.msi", url("One.msi"))};
    webUpdateItem_t installer;
    installer.url = url("Setup.exe");
    installer.targetPath = workPath("tmp/Setup.exe");
    QDir().mkpath(workPath("tmp"));
    m_core->updateItems().append(installer);

    EXPECT_EQ(qMakePair(0, workPath("tmp/Setup.exe")), download());
    EXPECT_EQ(one, contents(packagePath("One", "One.msi")));
    EXPECT_EQ(two, contents(workPath("tmp/Setup.exe")));
    ASSERT_FALSE(m_percents.isEmpty());
    EXPECT_EQ(100, m_percents.last());
    for (int i = 1; i < m_percents.size(); ++i)
        EXPECT_LE(m_percents.at(i - 1), m_percents.at(i));
}

TEST_F(RemoteDownloadTest, WithoutAnyAnnouncedLengthTheProgressEndsAtAHundred)
{
    serveBytes("One.msi", pattern(5000));
    m_server->setFault("One.msi", LocalHttpServer::Fault::NoLength);
    m_core->updateItems() = {packageItem("One", "One.msi", url("One.msi"))};
    // With no installer item the path in the status is empty.
    EXPECT_EQ(qMakePair(0, QString()), download());
    ASSERT_FALSE(m_percents.isEmpty());
    EXPECT_EQ(0, m_percents.first());
    EXPECT_EQ(100, m_percents.last());
}

TEST_F(RemoteDownloadTest, AFailedItemEndsThePassAndLeavesNoPartialFile)
{
    serveBytes("One.msi", pattern(4000));
    serveBytes("Two.msi", pattern(4000));
    QDir().mkpath(m_root + "Packages/Locked/Setup");
    QDir().mkpath(workPath("afile"));
    writeBytes(workPath("notafolder"), "x");
    // Item One fails in each case, so Two after it must never be fetched.
    const struct {
        const char* what;
        LocalHttpServer::Fault fault;
        const char* directory;
        QString target;
        int status;
    } cases[] = {
        {"answer cut short", LocalHttpServer::Fault::WrongLength, "One", QString(), 3},
        {"no write access", LocalHttpServer::Fault::None, "Locked", QString(), 5},
        {"cannot be created", LocalHttpServer::Fault::None, "One", workPath("notafolder/Setup.exe"), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(packagePath("One", "One.msi"));
        QFile::remove(packagePath("Two", "Two.msi"));
        m_server->setFault("One.msi", c.fault);
        webUpdateItem_t item = packageItem(c.directory, "One.msi", url("One.msi"));
        // A targetPath whose parent is a plain file cannot be created, giving 6.
        item.targetPath = c.target;
        m_core->updateItems() = {item, packageItem("Two", "Two.msi", url("Two.msi"))};
        const bool locked = QLatin1String(c.directory) == QLatin1String("Locked");
        // If the folder cannot be locked here the case is reported and skipped rather than run
        // unlocked.
        if (locked && !refuseWrites(m_root + "Packages/Locked/Setup", true)) {
            ADD_FAILURE() << "cannot make a folder refuse writes here";
            continue;
        }
        EXPECT_EQ(c.status, download().first);
        // Unlocked again so later cases and cleanup can write there.
        if (locked)
            refuseWrites(m_root + "Packages/Locked/Setup", false);
        EXPECT_FALSE(QFile::exists(packagePath(c.directory, "One.msi")));
        // The pass ends with the failed item.
        EXPECT_FALSE(QFile::exists(packagePath("Two", "Two.msi")));
    }
}

TEST_F(RemoteDownloadTest, AnItemThatCannotBeFetchedIsSkippedButNotASuccess)
{
    const QByteArray two = pattern(3000);
    serveBytes("Two.msi", two);
    serveBytes("Three.msi", two);
    // An unreachable item and an item answered with a server error are both skipped while the pass
    // continues to Two; the status is still 3.
    m_server->setFault("Three.msi", LocalHttpServer::Fault::ServerError);
    const QString nobody = QStringLiteral("http://127.0.0.1:%1/One.msi").arg(LocalHttpServer::closedPort());
    m_core->updateItems() = {packageItem("One", "One.msi", nobody),
                             packageItem("Three", "Three.msi", url("Three.msi")),
                             packageItem("Two", "Two.msi", url("Two.msi"))};
    EXPECT_EQ(3, download().first);
    EXPECT_EQ(two, contents(packagePath("Two", "Two.msi")));
    // An error page is not saved as the package.
    EXPECT_FALSE(QFile::exists(packagePath("Three", "Three.msi")));
}

TEST_F(RemoteDownloadTest, NamesThatArePathsAreNotWritten)
{
    serveBytes("One.msi", pattern(300));
    // A parent folder as directory and a name with parent steps are both refused with 3, and
    // nothing lands above the package folders.
    m_core->updateItems() = {packageItem("..", "One.msi", url("One.msi")),
                             packageItem("One", "../../One.msi", url("One.msi"))};
    EXPECT_EQ(3, download().first);
    EXPECT_FALSE(QFile::exists(m_root + "One.msi"));
    EXPECT_FALSE(QFile::exists(m_root + "Packages/One.msi"));
}

TEST_F(RemoteDownloadTest, ACancelEndsTheDownloadAndDeletesThePartialFile)
{
    serveBytes("One.msi", pattern(20000));
    m_server->setFault("One.msi", LocalHttpServer::Fault::Slow);
    // Slow serving keeps the download running long enough for the first progress signal to cancel
    // it.
    m_server->setSlowPace(1000, 50);
    m_core->updateItems() = {packageItem("One", "One.msi", url("One.msi"))};
    EXPECT_EQ(1, download([this](int) { m_core->Cancel(); }).first);
    EXPECT_FALSE(QFile::exists(packagePath("One", "One.msi")));

    // A cancel before the pass: nothing is asked or written.
    m_server->setFault("One.msi", LocalHttpServer::Fault::None);
    const int asked = m_server->requestCount("One.msi");
    m_core->Cancel();
    EXPECT_EQ(1, download().first);
    EXPECT_EQ(asked, m_server->requestCount("One.msi"));
    EXPECT_FALSE(QFile::exists(packagePath("One", "One.msi")));
}

TEST_F(RemoteDownloadTest, TheTimerEstimatesTheTimeLeft)
{
    QSignalSpy timer(m_core.get(), &CWebUpdateCore::downloadTimer);
    // The shared counters are set by hand here so that the arithmetic alone is checked.
    downloadCounters_t& counters = CWebUpdateCore::downloadCounters();
    // After the first period: the whole time from the share written so far.
    counters.totalBytes = 3000000;
    counters.bytesWritten = 300000;
    counters.bytesSinceTick = 300000;
    counters.secondsLeft = 0;
    // 300,000 of 3,000,000 bytes with no earlier estimate gives {0, 0, 30}, and bytesSinceTick
    // goes back to 0.
    CWebUpdateCore::DownloadTimer();
    ASSERT_EQ(1, timer.size());
    EXPECT_EQ((QList<QVariant>{0, 0, 30}), timer.takeFirst());
    EXPECT_EQ(0u, counters.bytesSinceTick.load());

    // Later: what is left at the pace of the last period.
    counters.bytesWritten = 900000;
    counters.bytesSinceTick = 600000;
    // 2,100,000 bytes left at 600,000 per period gives {0, 0, 10}.
    CWebUpdateCore::DownloadTimer();
    EXPECT_EQ((QList<QVariant>{0, 0, 10}), timer.takeFirst());

    // Beyond 4 GB and more than an hour.
    counters.totalBytes = 6000000000ull;
    counters.bytesWritten = 1000;
    counters.bytesSinceTick = 0;
    counters.secondsLeft = 0;
    // A total of 6,000,000,000 bytes does not wrap: 1000 written gives 5000 in the first place and
    // nothing in the others.
    CWebUpdateCore::DownloadTimer();
    EXPECT_EQ((QList<QVariant>{5000, 0, 0}), timer.takeFirst());

    // Nothing announced: no estimate.
    counters.totalBytes = 0;
    counters.bytesWritten = 0;
    counters.secondsLeft = 0;
    CWebUpdateCore::DownloadTimer();
    // A zero total emits no signal at all.
    EXPECT_TRUE(timer.isEmpty());
}

TEST_F(RemoteDownloadTest, TheDelayedOpenOpensItsUrl)
{
    serveBytes("One.msi", pattern(10));
    openUrlRequest_t request;
    request.internet = m_core->workerContext()->internet;
    request.url = url("One.msi");
    request.delayMs = 0;
    // A zero delay opens at once; the thread returns 0 and leaves the handle for the caller to
    // close.
    EXPECT_EQ(0u, CWebUpdateCore::InternetOpenURLThread(&request));
    ASSERT_NE(nullptr, request.urlHandle);
    WinInet::InternetCloseHandle(request.urlHandle);

    openUrlRequest_t empty;
    empty.delayMs = 0;
    // A request without an internet handle or URL leaves urlHandle null.
    CWebUpdateCore::InternetOpenURLThread(&empty);
    EXPECT_EQ(nullptr, empty.urlHandle);
}
