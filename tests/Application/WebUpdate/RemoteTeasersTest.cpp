/*
 * Drives CWebUpdateCore's teaser download against a local HTTP server and checks what lands in the
 * Installer/Teasers folder under the test root and which pictures the settings then list. The
 * fixture starts the core from a configuration text holding the web-update switch and the teaser
 * address. It serves a remote configuration and its three files, then reads the answer carried by
 * the downloadTeasers signal. Each test prepares local files or server faults before calling start
 * and then downloadTeasers, so the core meets the prepared state. Results are judged by file
 * contents, the picture names from GetTeaser and the server's request counts.
 */
#include "tests/Application/WebUpdate/RemoteCoreTest.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Two teasers with three distinct file names, the same names serveTeasers serves, so a test that
// keeps this text finds every listed file on the server.
const QString kRemoteTeasers =
    QStringLiteral("[TEASER1]\nPICTUREFILE=a.png\nTEXTFILE=a.txt\n[TEASER2]\nPICTUREFILE=b.png\n");
// Its only picture, old.png, matches neither remote name, so teaserPictures shows whether the
// local or the downloaded configuration was read.
const QString kLocalTeasers = QStringLiteral("[TEASER1]\nPICTUREFILE=old.png\n");

class RemoteTeasersTest : public RemoteCoreTest
{
protected:
    // The teaser address fills %1 and the switch fills %2; an empty address leaves TEASERCONFIGURL
    // without a value, the case the first test uses.
    CWebUpdateCore& start(const QString& enabled, const QString& teaserUrl)
    {
        return startCore(QStringLiteral("[GENERAL]\nLANGUAGES=1033\nTEASERCONFIGURL=%1\n[WEBUPDATE]\nENABLED=%2\n")
                             .arg(teaserUrl, enabled));
    }

    // Each served body is "remote " followed by the file's name, for example "remote a.png", so
    // contents() shows which files came from the server.
    void serveTeasers(const QString& text = kRemoteTeasers)
    {
        serveText("teasers/Teasers.icf", text);
        for (const char* name : {"a.png", "a.txt", "b.png"})
            serveBytes(QStringLiteral("teasers/") + name, QByteArray("remote ") + name);
    }

    QString local(const QString& name) const { return m_root + "Installer/Teasers/" + name; }
    void writeLocalTeasers() { ASSERT_TRUE(writeBytes(local("Teasers.icf"), localTeasersBytes())); }
    // The same form the configuration files are kept in: CR LF lines, UTF-16 with a byte order
    // mark.
    static QByteArray localTeasersBytes() { return utf16WithByteOrderMark(windowsLines(kLocalTeasers)); }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        // An absent or unreadable file yields an empty array, so a comparison with expected bytes
        // fails rather than crashing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // downloadTeasers' answer; -1 when none came.
    int downloadTeasers(CWebUpdateCore& core)
    {
        // The spy is attached before the call, so an answer emitted during DownloadTeasers is
        // caught and no wait is needed.
        QSignalSpy answered(&core, &CWebUpdateCore::downloadTeasers);
        EXPECT_TRUE(core.DownloadTeasers());
        if (answered.isEmpty() && !answered.wait(30000))
            return -1;
        // The answer is the first argument of the first emission.
        return answered.first().at(0).toBool() ? 1 : 0;
    }

    // The picture file of each teaser the settings hold.
    QStringList teaserPictures() const
    {
        QStringList pictures;
        teaserInfo_t teaser;
        // Stops at the first index GetTeaser refuses, so a gap in the numbering ends the list.
        for (unsigned i = 0; m_settings->GetTeaser(i, teaser); ++i)
            pictures << teaser.pictureFile;
        return pictures;
    }
};

} // namespace

TEST_F(RemoteTeasersTest, WithoutWebUpdateOrAddressTheLocalTeasersDecide)
{
    serveTeasers();
    const struct {
        const char* enabled;
        bool withUrl;
    } cases[] = {{"0", true}, {"1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.enabled);
        QFile::remove(local("Teasers.icf"));
        CWebUpdateCore& core = start(c.enabled, c.withUrl ? url("teasers/Teasers.icf") : QString());
        EXPECT_EQ(0, downloadTeasers(core));
        writeLocalTeasers();
        EXPECT_EQ(1, downloadTeasers(core));
        EXPECT_EQ(QStringList{"old.png"}, teaserPictures());
    }
    // Checked once after both cases, so neither case may make any request.
    EXPECT_TRUE(m_server->requests().isEmpty());
}

TEST_F(RemoteTeasersTest, TheConfigurationAndTheMissingFilesComeFromTheTeaserFolder)
{
    serveTeasers();
    // A.txt is present beforehand, so only the two pictures should be fetched.
    ASSERT_TRUE(writeBytes(local("a.txt"), "local a.txt"));
    // A temporary file left from before is simply replaced.
    ASSERT_TRUE(writeBytes(local("a.png.temp"), "stale"));
    CWebUpdateCore& core = start("1", url("teasers/Teasers.icf"));
    EXPECT_EQ(1, downloadTeasers(core));
    EXPECT_EQ((QStringList{"a.png", "b.png"}), teaserPictures());
    // The downloaded configuration is stored in the local form, not as the served text.
    EXPECT_EQ(utf16WithByteOrderMark(windowsLines(kRemoteTeasers)), contents(local("Teasers.icf")));
    EXPECT_EQ(QByteArray("remote a.png"), contents(local("a.png")));
    EXPECT_EQ(QByteArray("remote b.png"), contents(local("b.png")));
    EXPECT_FALSE(QFile::exists(local("a.png.temp")));
    // Present files are not fetched again.
    EXPECT_EQ(QByteArray("local a.txt"), contents(local("a.txt")));
    EXPECT_EQ(0, m_server->requestCount("teasers/a.txt"));
}

// A file that is missing or comes shorter than announced is not kept, so a
// later run fetches it again.
TEST_F(RemoteTeasersTest, TheFilesStopAtTheFirstThatFails)
{
    const struct {
        const char* what;
        LocalHttpServer::Fault fault;
    } cases[] = {
        {"missing", LocalHttpServer::Fault::NotFound},
        {"short body", LocalHttpServer::Fault::WrongLength},
        {"short body that ends in order", LocalHttpServer::Fault::ShortChunked},
        // A few seconds of small pieces, far beyond the time limit.
        {"dripping past the time limit", LocalHttpServer::Fault::Slow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh server per case keeps faults and request counts from carrying over.
        m_server = std::make_unique<LocalHttpServer>(workPath("served"));
        ASSERT_TRUE(m_server->start());
        serveTeasers();
        // The fault hits a.txt, second in the configuration: a.png before it is fetched, b.png
        // after it is never requested.
        m_server->setFault("teasers/a.txt", c.fault);
        QFile::remove(local("Teasers.icf"));
        writeLocalTeasers();
        CWebUpdateCore& core = start("1", url("teasers/Teasers.icf"));
        // The slow case serves 100 000 bytes at a set pace while the core's text limit drops to
        // one second, so the transfer outlasts the limit.
        if (c.fault == LocalHttpServer::Fault::Slow) {
            serveBytes("teasers/a.txt", QByteArray(100 * 1000, 'x'));
            m_server->setSlowPace(1000, 40);
            core.setTextTimeLimitMs(1000);
        }
        // The local configuration, now the downloaded one, is read instead.
        EXPECT_EQ(1, downloadTeasers(core));
        // The pictures come from the downloaded configuration even though a later file failed.
        EXPECT_EQ((QStringList{"a.png", "b.png"}), teaserPictures());
        EXPECT_EQ(1, m_server->requestCount("teasers/a.txt"));
        EXPECT_EQ(0, m_server->requestCount("teasers/b.png"));
        EXPECT_FALSE(QFile::exists(local("a.txt")));
        EXPECT_FALSE(QFile::exists(local("a.txt.temp")));
    }
}

TEST_F(RemoteTeasersTest, ALinkAtTheTemporaryNameIsReplacedNotFollowed)
{
    serveTeasers();
    const QString outside = workPath("outside.png");
    ASSERT_TRUE(writeBytes(outside, "mine"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(local("a.png.temp")).path()));
    // A link stands at the temporary name; the outside file still holding "mine" afterwards shows
    // the link was replaced rather than written through.
    ASSERT_TRUE(QFile::link(outside, local("a.png.temp")));
    CWebUpdateCore& core = start("1", url("teasers/Teasers.icf"));
    EXPECT_EQ(1, downloadTeasers(core));
    EXPECT_EQ(QByteArray("remote a.png"), contents(local("a.png")));
    EXPECT_EQ(QByteArray("mine"), contents(outside));
}

TEST_F(RemoteTeasersTest, AFailedReplaceKeepsTheOriginal)
{
    serveTeasers();
    writeLocalTeasers();
    // The temporary file cannot be made: the original stays and is read.
    QDir().mkpath(local("Teasers.icf.temp"));
    CWebUpdateCore& core = start("1", url("teasers/Teasers.icf"));
    EXPECT_EQ(1, downloadTeasers(core));
    EXPECT_EQ(localTeasersBytes(), contents(local("Teasers.icf")));
    EXPECT_EQ(QStringList{"old.png"}, teaserPictures());

    // The new file cannot take the place: our temporary file goes.
    QDir(local("Teasers.icf.temp")).removeRecursively();
    QFile::remove(local("Teasers.icf"));
    // A non-empty directory at the final name blocks the rename, and with no local configuration
    // left the answer is 0.
    QDir().mkpath(local("Teasers.icf/inside"));
    EXPECT_EQ(0, downloadTeasers(core));
    EXPECT_FALSE(QFile::exists(local("Teasers.icf.temp")));
}

TEST_F(RemoteTeasersTest, TeaserFileNamesThatArePathsAreRefused)
{
    // The picture name climbs out of the teaser folder; it must be neither requested nor written,
    // while a.txt from the same teaser is still fetched.
    serveTeasers(QStringLiteral("[TEASER1]\nPICTUREFILE=../../evil.png\nTEXTFILE=a.txt\n"));
    serveBytes("evil.png", "evil");
    CWebUpdateCore& core = start("1", url("teasers/Teasers.icf"));
    EXPECT_EQ(1, downloadTeasers(core));
    EXPECT_EQ(QByteArray("remote a.txt"), contents(local("a.txt")));
    EXPECT_EQ(0, m_server->requestCount("evil.png"));
    EXPECT_FALSE(QFile::exists(m_root + "evil.png"));
    EXPECT_FALSE(QFile::exists(m_root + "Installer/evil.png"));
}
