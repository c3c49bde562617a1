// The teaser frames of the progress page, as the controller builds them
// from the teaser folder of the product cache: on the user interface's
// request, and when the web-update core has read the teaser information.

#include "Application/Engine/CInstallationController.h"
#include "tests/Application/Engine/ControllerRunTest.h"
#include "tests/support/HostileText.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Utf16Text.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

// %1 is the main product code and %2 its upgrade code. The INSTALLATIONID gives the run a product
// cache, which the test without one leaves out.
const QString kGeneral = QStringLiteral("[GENERAL]\nINSTALLATIONID={1D00000D-0000-4000-8000-00000000000D}\n"
                                        "MAINPACKAGE=PKG1\n[PKG1]\nPACKAGENAME=Main.msi\nPRODUCTCODE=%1\n"
                                        "UPGRADECODE=%2\nVERSION=2.0\n");

// What a test compares of a frame: picture sizes (0x0 for none) and texts.
QString describe(const teaserUiInfo_t& frame)
{
    // A null pixmap has width and height 0, so a missing picture reads 0x0.
    auto size = [](const QPixmap& p) { return QStringLiteral("%1x%2").arg(p.width()).arg(p.height()); };
    // The texts are listed in the map's iteration order, which gives 1031 before 1033 in the
    // expected frames.
    QStringList texts;
    for (auto it = frame.texts.cbegin(); it != frame.texts.cend(); ++it)
        texts << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    return size(frame.picture) + QLatin1Char(' ') + size(frame.pictureRtl) + QStringLiteral(" [") +
           texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

QStringList describe(const QVector<teaserUiInfo_t>& frames)
{
    QStringList lines;
    for (const teaserUiInfo_t& frame : frames)
        lines << describe(frame);
    return lines;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    // Creates the parent folders first, and truncates any earlier file. The result is true only if
    // every byte was written.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool writePicture(const QString& path, int width, int height)
{
    QDir().mkpath(QFileInfo(path).path());
    // A solid picture of the given size, so a test can recognise each picture by its width and
    // height.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "PNG");
}

// A teaser configuration as the payload carries it: UTF-16LE, CR LF.
QByteArray teaserConfiguration(QString text)
{
    // Test texts are written with plain \n, and each becomes CR LF before the UTF-16 encoding.
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return utf16WithByteOrderMark(text);
}

} // namespace

class ControllerTeasersTest : public ControllerRunTest
{
protected:
    // The run's settings: the main package and these teaser segments.
    void useSettings(const QString& teasers, const QString& general = kGeneral.arg(guid("P1"), guid("U1")))
    {
        // The general text comes first, so the teaser segments follow the main package.
        useRunSettings(settingsFromText(general + teasers));
    }

    // With an empty product cache path this would be the relative "Installer/Teasers/", which the
    // working-folder test relies on not being read.
    QString teaserFolder() { return Access::productCachePath(*m_controller) + QStringLiteral("Installer/Teasers/"); }

    // The files of the usual teasers in the teaser folder: a picture with
    // its right-to-left variant and a text, a second picture and text, and
    // "Teasers.icf" with a third teaser.
    void writeTeaserFolder()
    {
        const QString folder = teaserFolder();
        // An ASSERT in this helper returns only from the helper, and the calling test goes on.
        ASSERT_FALSE(Access::productCachePath(*m_controller).isEmpty());
        ASSERT_TRUE(writePicture(folder + "one.png", 4, 3));
        ASSERT_TRUE(writePicture(folder + "one_rtl.png", 5, 3));
        // Per the expected frames, the second 1033 line replaces the first, spaces around a text
        // are trimmed, a text may follow its id with no space, and a line without an id is filed
        // under 0.
        ASSERT_TRUE(writeBytes(folder + "one.txt", "1033 Hello \r\n1031Hallo\r\n1033  Welcome  \r\n"));
        ASSERT_TRUE(writePicture(folder + "two.png", 6, 2));
        ASSERT_TRUE(writeBytes(folder + "two.txt", "1036 Bonjour\r\n"));
        ASSERT_TRUE(writePicture(folder + "three.png", 7, 1));
        ASSERT_TRUE(writeBytes(folder + "three.txt", "Without id\r\n"));
        // Teasers.icf adds the third teaser; tests that want only the configured teasers remove
        // it.
        ASSERT_TRUE(writeBytes(folder + "Teasers.icf",
                               teaserConfiguration("[TEASER1]\nPICTUREFILE=three.png\nTEXTFILE=three.txt\n")));
    }

    static QString usualTeasers()
    {
        return QStringLiteral("[TEASER1]\nPICTUREFILE=one.png\nPICTUREFILERTL=one_rtl.png\nTEXTFILE=one.txt\n"
                              "[TEASER2]\nPICTUREFILE=two.png\nTEXTFILE=two.txt\n");
    }
    static QStringList usualFrames()
    {
        // The two configured teasers come first, then the one from Teasers.icf. Teasers without a
        // right-to-left picture show 0x0 in its place.
        return {QStringLiteral("4x3 5x3 [1031:Hallo,1033:Welcome]"), QStringLiteral("6x2 0x0 [1036:Bonjour]"),
                QStringLiteral("7x1 0x0 [0:Without id]")};
    }

    // As the run's start connects it.
    void connectCore()
    {
        ASSERT_TRUE(QObject::connect(&Access::webUpdateCore(*m_controller), &CWebUpdateCore::downloadTeasers,
                                     m_controller.get(), &Controller::downloadTeasers));
    }

    // Neither a picture nor the SVG file.
    void expectNoTeaserFiles()
    {
        QList<QPixmap> pixmaps;
        m_controller->loadTeaserPixmaps(pixmaps);
        EXPECT_TRUE(pixmaps.isEmpty());
        // Preset to show that a failed call leaves the output string untouched.
        QString svg = QStringLiteral("unchanged");
        EXPECT_FALSE(m_controller->getTeaserSvgFile(svg));
        EXPECT_EQ(QStringLiteral("unchanged"), svg);
    }
};

TEST_F(ControllerTeasersTest, FramesComeFromTheConfigurationAndTheTeaserFileOfTheProductCache)
{
    useSettings(usualTeasers());
    writeTeaserFolder();
    QVector<teaserUiInfo_t> frames;
    // getTeasers afterwards returns the same frames that loadTeasers built.
    EXPECT_TRUE(m_controller->loadTeasers(frames));
    EXPECT_EQ(usualFrames(), describe(frames));
    QVector<teaserUiInfo_t> kept;
    EXPECT_TRUE(m_controller->getTeasers(kept));
    EXPECT_EQ(usualFrames(), describe(kept));
}

TEST_F(ControllerTeasersTest, MissingFilesLeaveTheirPartOfTheFrameEmpty)
{
    useSettings(QStringLiteral("[TEASER1]\nPICTUREFILE=one.png\nPICTUREFILERTL=gone_rtl.png\nTEXTFILE=gone.txt\n"
                               "[TEASER2]\nPICTUREFILE=gone.png\nPICTUREFILERTL=one_rtl.png\nTEXTFILE=two.txt\n"
                               "[TEASER3]\nPICTUREFILE=gone.png\n"));
    writeTeaserFolder();
    // Without Teasers.icf only the three configured teasers remain. TEASER2 has a right-to-left
    // picture but no picture, and TEASER3 names only a missing file.
    QFile::remove(teaserFolder() + "Teasers.icf");
    QVector<teaserUiInfo_t> frames;
    EXPECT_TRUE(m_controller->loadTeasers(frames));
    EXPECT_EQ((QStringList{"4x3 0x0 []", "0x0 5x3 [1036:Bonjour]", "0x0 0x0 []"}), describe(frames));
}

TEST_F(ControllerTeasersTest, NamesThatLeadOutOfTheTeaserFolderAreNotRead)
{
    useSettings(QString());
    writeTeaserFolder();
    // Real files where each of these names would lead.
    const QString installer = Access::productCachePath(*m_controller) + QStringLiteral("Installer/");
    ASSERT_TRUE(writePicture(installer + "Graphic/outside.png", 9, 9));
    ASSERT_TRUE(writeBytes(installer + "outside.txt", "1033 Outside\r\n"));
    ASSERT_TRUE(writePicture(teaserFolder() + "sub/inner.png", 8, 8));
    ASSERT_TRUE(writePicture(workPath("absolute.png"), 3, 3));
    const struct {
        QString picture;
        QString pictureRtl;
        QString text;
    } cases[] = {
        {"../Graphic/outside.png", "..", "../outside.txt"},
        {"sub/inner.png", "sub\\inner.png", "..\\outside.txt"},
        {workPath("absolute.png"), "C:one.png", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture.toStdString());
        useSettings(QStringLiteral("[TEASER1]\nPICTUREFILE=%1\nPICTUREFILERTL=%2\nTEXTFILE=%3\n")
                        .arg(c.picture, c.pictureRtl, c.text));
        QVector<teaserUiInfo_t> frames;
        QFile::remove(teaserFolder() + "Teasers.icf");
        EXPECT_TRUE(m_controller->loadTeasers(frames));
        EXPECT_EQ(QStringList{"0x0 0x0 []"}, describe(frames));
    }
}

TEST_F(ControllerTeasersTest, TheCoreReadsTheTeaserFileAndTheFramesFollow)
{
    useSettings(usualTeasers());
    writeTeaserFolder();
    connectCore();
    QSignalSpy ready(m_controller.get(), &Controller::teasersReady);
    // The core emits downloadTeasers through the connection, and the frames arrive later through
    // teasersReady, so the test waits up to ten seconds.
    EXPECT_TRUE(m_controller->updateTeasers());
    ASSERT_TRUE(ready.wait(10000));
    EXPECT_EQ(usualFrames(), describe(ready.at(0).at(0).value<QVector<teaserUiInfo_t>>()));

    // Frames that exist are not built or sent again.
    EXPECT_TRUE(m_controller->updateTeasers());
    // The second call still returns true, but no further frames arrive within half a second.
    EXPECT_FALSE(ready.wait(500));
    EXPECT_EQ(1, ready.count());
}

TEST_F(ControllerTeasersTest, FramesThatLoadTeasersBuiltAreNotSentAgain)
{
    useSettings(usualTeasers());
    writeTeaserFolder();
    QSignalSpy ready(m_controller.get(), &Controller::teasersReady);
    QVector<teaserUiInfo_t> frames;
    ASSERT_TRUE(m_controller->loadTeasers(frames));
    // Frames built by loadTeasers count as already sent.
    m_controller->downloadTeasers(true);
    EXPECT_EQ(0, ready.count());
}

TEST_F(ControllerTeasersTest, AFailedTeaserReadSendsNothing)
{
    useSettings(usualTeasers());
    writeTeaserFolder();
    QSignalSpy ready(m_controller.get(), &Controller::teasersReady);
    // A failed read sends nothing and keeps no frames, so getTeasers fails too.
    m_controller->downloadTeasers(false);
    EXPECT_EQ(0, ready.count());
    QVector<teaserUiInfo_t> frames;
    EXPECT_FALSE(m_controller->getTeasers(frames));
}

TEST_F(ControllerTeasersTest, WithoutProductCacheNothingIsReadFromTheWorkingFolder)
{
    // Teaser files where a relative teaser folder would find them.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(writePicture(workPath("cwd/Installer/Teasers/one.png"), 4, 3));
    ASSERT_TRUE(writePicture(workPath("cwd/Installer/Teasers/three.png"), 7, 1));
    ASSERT_TRUE(writeBytes(workPath("cwd/Installer/Teasers/teaser.svg"), "<svg/>"));
    ASSERT_TRUE(writeBytes(workPath("cwd/Installer/Teasers/Teasers.icf"),
                           teaserConfiguration("[TEASER1]\nPICTUREFILE=three.png\n")));
    ASSERT_TRUE(QDir::setCurrent(workPath("cwd")));
    // No installation id: the run has no product cache.
    useSettings(usualTeasers(), QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG1\n[PKG1]\nPACKAGENAME=Main.msi\n"));
    ASSERT_TRUE(Access::productCachePath(*m_controller).isEmpty());

    QVector<teaserUiInfo_t> frames;
    EXPECT_FALSE(m_controller->loadTeasers(frames));
    EXPECT_TRUE(frames.isEmpty());
    // Without a product cache updateTeasers fails, and the web-update core is never initialised.
    EXPECT_FALSE(m_controller->updateTeasers());
    EXPECT_FALSE(Access::webUpdateCore(*m_controller).IsInitialized());
    expectNoTeaserFiles();
    // Restores the working folder that the test changed.
    QDir::setCurrent(previous);
}

TEST_F(ControllerTeasersTest, EveryPictureOfTheTeaserFolderAndItsSvgFile)
{
    useSettings(QString());
    // Before any files are written there is neither a picture nor an SVG file.
    expectNoTeaserFiles();

    writeTeaserFolder();
    ASSERT_TRUE(writeBytes(teaserFolder() + "teaser.svg", "<svg/>"));
    // Not a picture, whatever its name says.
    ASSERT_TRUE(writeBytes(teaserFolder() + "broken.png", "not a picture"));
    QList<QPixmap> pixmaps;
    // Every picture in the folder is loaded, right-to-left ones included, but broken.png is not.
    // The order is not fixed, so the sizes are sorted before comparing.
    m_controller->loadTeaserPixmaps(pixmaps);
    QStringList sizes;
    for (const QPixmap& pixmap : qAsConst(pixmaps))
        sizes << QStringLiteral("%1x%2").arg(pixmap.width()).arg(pixmap.height());
    sizes.sort();
    EXPECT_EQ((QStringList{"4x3", "5x3", "6x2", "7x1"}), sizes);
    QString svg;
    EXPECT_TRUE(m_controller->getTeaserSvgFile(svg));
    EXPECT_EQ(teaserFolder() + QStringLiteral("teaser.svg"), svg);
}

TEST_F(ControllerTeasersTest, TeaserFilesAreReadOnlyAsRegularFilesOfATeasersSize)
{
    // Teasers may come unsigned from the web: what their names lead to must
    // neither hold the run up nor cost more than a teaser shows.
    useSettings(QString());
    writeTeaserFolder();
    const QString folder = teaserFolder();
    HostileText::Traps traps;
    ASSERT_TRUE(traps.ready());
    ASSERT_TRUE(traps.makeFifo(folder + "pipe.png"));
    ASSERT_TRUE(traps.makeFifo(folder + "pipe.txt"));
    // A picture whose header claims 16000 x 16000 pixels (a gigabyte
    // decoded) in a small file.
    ASSERT_TRUE(writeBytes(folder + "wide.png", HostileText::hugePng(16000, 16000)));
    // A text line of 70 × 1024 characters after its id.
    ASSERT_TRUE(writeBytes(folder + "long.txt", "1033 " + QByteArray(70 * 1024, 'x') + "\r\n"));
    const struct {
        const char* what;
        const char* picture;
        const char* text;
        const char* frame;
    } cases[] = {
        {"pipes", "pipe.png", "pipe.txt", "0x0 0x0 []"},
        {"a picture far larger than shown", "wide.png", "one.txt", "0x0 0x0 [1031:Hallo,1033:Welcome]"},
        {"a text file no teaser needs", "one.png", "long.txt", "4x3 0x0 []"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useSettings(QStringLiteral("[TEASER1]\nPICTUREFILE=%1\nTEXTFILE=%2\n")
                        .arg(QLatin1String(c.picture), QLatin1String(c.text)));
        QFile::remove(folder + "Teasers.icf");
        QVector<teaserUiInfo_t> frames;
        EXPECT_TRUE(m_controller->loadTeasers(frames));
        EXPECT_EQ(QStringList{QLatin1String(c.frame)}, describe(frames));
    }
    // Checked once after all cases: neither FIFO may have been opened.
    EXPECT_FALSE(traps.fifoOpened()) << "a pipe was opened as a teaser file";
}
