// The resource handler: the file-copier thread and its signal, the folder
// copy, the text tables, the skin file, the teaser and path helpers.

#include "Application/Engine/CResourceHandler.h"
#include "Application/Engine/CUnpacker.h"
#include "Shared/CachePath.h"
#include "Shared/InstallerTrace.h"
#include "Platform/testing/ProcessTestControl.h"
#include "tests/Application/Engine/PayloadTestSupport.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/Utf16Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Hears the copier's signal on the test's thread, as the controller does.
class CopyReport : public QObject
{
public:
    explicit CopyReport(CResourceHandler& handler)
    {
        // Each report is stored as "success,flag", for example "true,true". When the signal comes
        // from another thread, the slot runs only while this thread handles events, as qWaitFor
        // does.
        connect(&handler, &CResourceHandler::resourceFilesCopied, this,
                [this](bool success, bool flag) {
                    reports.append(QLatin1String(success ? "true" : "false") + QLatin1Char(',') +
                                   QLatin1String(flag ? "true" : "false"));
                });
    }
    QStringList wait()
    {
        // Waits up to 20 s for a first report, then 20 ms more so that an extra report would show
        // as a second entry. On a timeout the list comes back empty.
        if (QTest::qWaitFor([this] { return !reports.isEmpty(); }, 20000))
            QTest::qWait(20); // a second report would come now
        return reports;
    }
    QStringList reports;
};

class PackedUnpacker : public CUnpacker
{
public:
    // Reporting a payload makes CopyResourceFiles refuse with 9.
    bool IsPacked() override { return true; }
};

// One file in each of the four copied folders. The second path part, such as "Eula", is the folder
// name writeResources can skip.
const char* const kResourceFiles[] = {"Installer/Language/installer_2_5_ger.qm", "Installer/Eula/Eula_ger.htm",
                                      "Installer/CommonCustomActions/ca.exe", "Installer/Teasers/t1.png"};

} // namespace

class ResourceHandlerTest : public PayloadTest
{
protected:
    void SetUp() override
    {
        PayloadTest::SetUp();
        m_program = workPath(QStringLiteral("plain/Setup.exe"));
        writeFile(m_program, PayloadBuilder::defaultImage());
        // The module's folder becomes the application folder, as FoldersAndPathHelpers shows with
        // "plain/".
        ProcessTestControl::setModuleFileName(m_program);
        m_unpacker.Init(nullptr); // no payload: the files lie beside the program
        // The target lies under the cache root and ends with a slash.
        m_target = CachePath::root() + QStringLiteral("ProductCache/{ID}/") + QStringLiteral("{P}/");
        // Logging is on so QtMessageCapture sees the handler's trace lines.
        installerLoggingEnabled = true;
    }
    void TearDown() override
    {
        installerLoggingEnabled = false;
        ProcessTestControl::reset();
        PayloadTest::TearDown();
    }
    void writeResources(const QStringList& skip = QStringList())
    {
        for (const char* name : kResourceFiles)
            if (!skip.contains(QString::fromLatin1(name).section(QLatin1Char('/'), 1, 1)))
                writeFile(workPath(QStringLiteral("plain/")) + QLatin1String(name), name);
    }
    // A UTF-16LE text file with CR LF line ends, as the installer's texts are.
    void writeText(const QString& relative, const QString& text)
    {
        QString windowsText = text;
        // Line ends become CR LF before the text is encoded.
        windowsText.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        writeFile(workPath(QStringLiteral("plain/")) + relative, utf16WithByteOrderMark(windowsText));
    }

    QString m_program;
    QString m_target;
    CUnpacker m_unpacker;
};

TEST_F(ResourceHandlerTest, TheCopierCopiesTheFourFoldersAndReports)
{
    writeResources();
    // Graphic is not one of the copied folders.
    writeFile(workPath(QStringLiteral("plain/Installer/Graphic/logo.png")), "not copied");
    CResourceHandler handler(&m_unpacker);
    CopyReport report(handler);
    // Without a closing separator the target root gets one.
    EXPECT_EQ(0, handler.CopyResourceFiles(m_target.chopped(1), QString()));
    EXPECT_EQ(QStringList{QStringLiteral("true,true")}, report.wait());
    for (const char* name : kResourceFiles)
        EXPECT_EQ(QByteArray(name), readFile(m_target + QLatin1String(name))) << name;
    EXPECT_FALSE(QFileInfo::exists(m_target + QStringLiteral("Installer/Graphic")));
}

// A run without its translations, licences or common custom actions
// cannot go on: each folder that fails to copy fails the copy.
TEST_F(ResourceHandlerTest, EveryResourceFolderDecidesTheReport)
{
    const struct {
        const char* missing;
        const char* report;
    } cases[] = {{"Teasers", "false,true"},
                 {"Language", "false,true"},
                 {"Eula", "false,true"},
                 {"CommonCustomActions", "false,true"}};
    for (const auto& c : cases) {
        // Clears the previous case's files before writing this case's set.
        QDir(workPath(QStringLiteral("plain/Installer"))).removeRecursively();
        writeResources({QString::fromLatin1(c.missing)});
        CResourceHandler handler(&m_unpacker);
        CopyReport report(handler);
        EXPECT_EQ(0, handler.CopyResourceFiles(m_target, QString()));
        EXPECT_EQ(QStringList{QString::fromLatin1(c.report)}, report.wait()) << c.missing;
    }
}

TEST_F(ResourceHandlerTest, NothingStartsWithAPayloadOrWithoutTarget)
{
    PackedUnpacker packed;
    CResourceHandler withPayload(&packed);
    CopyReport payloadReport(withPayload);
    // A payload gives 9 and an empty target gives 8. Neither starts a copier, so no report arrives
    // within the 100 ms waited below.
    EXPECT_EQ(9, withPayload.CopyResourceFiles(m_target, QString()));
    CResourceHandler handler(&m_unpacker);
    CopyReport report(handler);
    EXPECT_EQ(8, handler.CopyResourceFiles(QString(), QString()));
    QTest::qWait(100);
    EXPECT_TRUE(payloadReport.reports.isEmpty());
    EXPECT_TRUE(report.reports.isEmpty());
}

TEST_F(ResourceHandlerTest, ACopierThatCannotStartReportsFailure)
{
    writeResources();
    // Thread creation fails by profile: the call still returns 0, the failure comes as
    // "false,true", and nothing is copied.
    setProfile(QStringLiteral("Failures/CreateThread"), true);
    CResourceHandler handler(&m_unpacker);
    CopyReport report(handler);
    EXPECT_EQ(0, handler.CopyResourceFiles(m_target, QString()));
    EXPECT_EQ(QStringList{QStringLiteral("false,true")}, report.wait());
    EXPECT_FALSE(QFileInfo::exists(m_target + QLatin1String(kResourceFiles[3])));
}

TEST_F(ResourceHandlerTest, TheHandlerWaitsForItsCopierWhenItGoes)
{
    writeResources();
    // 200 extra 4096-byte teasers make it likely the copy is still running when the handler is
    // destroyed.
    for (int i = 0; i < 200; ++i)
        writeFile(workPath(QStringLiteral("plain/Installer/Teasers/t%1.png").arg(i)), QByteArray(4096, 'x'));
    {
        CResourceHandler handler(&m_unpacker);
        EXPECT_EQ(0, handler.CopyResourceFiles(m_target, QString()));
    }
    // The copy has ended with the handler: every file is there.
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(QFileInfo::exists(m_target + QStringLiteral("Installer/Teasers/t%1.png").arg(i))) << i;
}

TEST_F(ResourceHandlerTest, RunningFromTheTargetRootCopiesNothing)
{
    // The program runs as its copy in the cache, whose folder is the target.
    const QString program = m_target + QStringLiteral("Installer.exe");
    writeFile(program, PayloadBuilder::defaultImage());
    for (const char* name : kResourceFiles)
        writeFile(m_target + QLatin1String(name), name);
    ProcessTestControl::setModuleFileName(program);
    CResourceHandler handler(&m_unpacker);
    CopyReport report(handler);
    QtMessageCapture capture;
    EXPECT_EQ(0, handler.CopyResourceFiles(m_target, QString()));
    EXPECT_EQ(QStringList{QStringLiteral("true,true")}, report.wait());
    // Each of the four folders logs the same-folder line once.
    EXPECT_EQ(4, capture.lines()
                     .filter(QStringLiteral(
                         "CResourceHandler::CopyFolder source and target point to same folder -> no need to copy"))
                     .size());
}

TEST_F(ResourceHandlerTest, TheFolderCopy)
{
    CResourceHandler handler(&m_unpacker);
    writeFile(workPath(QStringLiteral("src/a.txt")), "a");
    // With a null handler the copy fails and no target folder is made.
    EXPECT_FALSE(CResourceHandler::CopyFolder(nullptr, workPath(QStringLiteral("src/")), workPath(QStringLiteral("dst/"))));
    EXPECT_FALSE(QFileInfo::exists(workPath(QStringLiteral("dst"))));

    QtMessageCapture capture;
    // A "*" already there is not doubled.
    EXPECT_TRUE(CResourceHandler::CopyFolder(&handler, workPath(QStringLiteral("src/*")), workPath(QStringLiteral("dst/"))));
    EXPECT_EQ(QByteArray("a"), readFile(workPath(QStringLiteral("dst/a.txt"))));
    EXPECT_TRUE(capture.contains(QStringLiteral("CResourceHandler::CopyFolder from: ") + workPath(QStringLiteral("src/*")) +
                                 QStringLiteral(" to ") + workPath(QStringLiteral("dst/"))));

    // The same folder, however it is written, is not copied onto itself.
    const QString same[][2] = {
        {workPath(QStringLiteral("src/")), workPath(QStringLiteral("SRC/"))},
        {workPath(QStringLiteral("src/*")), workPath(QStringLiteral("src"))},
        {workPath(QStringLiteral("dst/../src//")), workPath(QStringLiteral("./src/"))},
    };
    for (const auto& pair : same) {
        QtMessageCapture sameCapture;
        // True: skipping the copy is not a failure.
        EXPECT_TRUE(CResourceHandler::CopyFolder(&handler, pair[0], pair[1])) << qPrintable(pair[0]);
        EXPECT_TRUE(sameCapture.contains(
            QStringLiteral("CResourceHandler::CopyFolder source and target point to same folder -> no need to copy")))
            << qPrintable(pair[0]);
    }
    // A target whose path lies inside the source's is another folder: it is
    // copied into like any other.
    writeFile(workPath(QStringLiteral("src/sub/b.txt")), "b");
    writeFile(workPath(QStringLiteral("src/subfolder/c.txt")), "c");
    // src/sub is copied into src, so b.txt lands in src itself.
    EXPECT_TRUE(CResourceHandler::CopyFolder(&handler, workPath(QStringLiteral("src/sub/")), workPath(QStringLiteral("src/"))));
    EXPECT_EQ(QByteArray("b"), readFile(workPath(QStringLiteral("src/b.txt"))));
    // "sub" is a prefix of "subfolder" but a different folder, so this copy also takes place.
    EXPECT_TRUE(CResourceHandler::CopyFolder(&handler, workPath(QStringLiteral("src/subfolder/")),
                                             workPath(QStringLiteral("src/sub/"))));
    EXPECT_EQ(QByteArray("c"), readFile(workPath(QStringLiteral("src/sub/c.txt"))));

    // A missing source fails with the shell's code.
    EXPECT_FALSE(CResourceHandler::CopyFolder(&handler, workPath(QStringLiteral("none/")), workPath(QStringLiteral("dst2/"))));
    EXPECT_TRUE(capture.contains(QStringLiteral("CResourceHandler::CopyFolder() SHFileOperation failed, ret code: 2")));
    // The target folder is made even so.
    EXPECT_TRUE(QFileInfo(workPath(QStringLiteral("dst2"))).isDir());
}

TEST_F(ResourceHandlerTest, LongPathsAreCopied)
{
    CResourceHandler handler(&m_unpacker);
    QString source = workPath(QStringLiteral("src"));
    // Both paths grow past 300 characters.
    while (source.size() < 300)
        source += QStringLiteral("/a-long-folder-name-for-paths-beyond-the-old-buffers");
    writeFile(source + QStringLiteral("/file.txt"), "deep");
    QString target = workPath(QStringLiteral("dst"));
    while (target.size() < 300)
        target += QStringLiteral("/another-long-folder-name-for-the-target");
    EXPECT_TRUE(CResourceHandler::CopyFolder(&handler, source + QLatin1Char('/'), target + QLatin1Char('/')));
    EXPECT_EQ(QByteArray("deep"), readFile(target + QStringLiteral("/file.txt")));
}

TEST_F(ResourceHandlerTest, AResourceCopyNeverWritesThroughALinkInTheCache)
{
    writeResources();
    writeFile(workPath(QStringLiteral("outside/keep.txt")), "precious");
    QDir().mkpath(m_target + QStringLiteral("Installer"));
    // The cache's Installer/Eula is a link to a folder outside the cache.
    ASSERT_TRUE(QFile::link(workPath(QStringLiteral("outside")), m_target + QStringLiteral("Installer/Eula")));
    CResourceHandler handler(&m_unpacker);
    CopyReport report(handler);
    EXPECT_EQ(0, handler.CopyResourceFiles(m_target, QString()));
    EXPECT_EQ(QStringList{QStringLiteral("true,true")}, report.wait());
    // Nothing is written through the link; the file lands in a real Eula folder in the cache.
    EXPECT_FALSE(QFileInfo::exists(workPath(QStringLiteral("outside/Eula_ger.htm"))));
    EXPECT_EQ(QByteArray("Installer/Eula/Eula_ger.htm"), readFile(m_target + QStringLiteral("Installer/Eula/Eula_ger.htm")));

    // A cache folder on the way that links outside becomes a real folder.
    QDir().mkpath(CachePath::root() + QStringLiteral("ProductCache"));
    // The product folder {X} itself links outside.
    ASSERT_TRUE(QFile::link(workPath(QStringLiteral("outside")), CachePath::root() + QStringLiteral("ProductCache/{X}")));
    EXPECT_TRUE(CResourceHandler::CopyFolder(&handler, workPath(QStringLiteral("plain/Installer/Eula/")),
                                             CachePath::root() + QStringLiteral("ProductCache/{X}/Eula/")));
    EXPECT_FALSE(QFileInfo::exists(workPath(QStringLiteral("outside/Eula"))));
    EXPECT_FALSE(QFileInfo(CachePath::root() + QStringLiteral("ProductCache/{X}")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(CachePath::root() + QStringLiteral("ProductCache/{X}/Eula/Eula_ger.htm")));
}

TEST_F(ResourceHandlerTest, TextLines)
{
    const struct {
        const char* line;
        bool parsed;
        int id;
        const char* text;
    } cases[] = {
        {"20147 English", true, 20147, "English"},
        {"20151\t\"Deutsch\"  ", true, 20151, "Deutsch"},
        {"7 \"quoted \"inner\" text\"", true, 7, "quoted \"inner\" text"},
        {"8 \"open", true, 8, "\"open"},
        {"9", true, 9, ""},
        {"12abc text", false, 0, ""},
        {" 10 leading blank", false, 0, ""},
        {"// comment", false, 0, ""},
        {"", false, 0, ""},
        {"99999999999999999999 too big", false, 0, ""},
    };
    for (const auto& c : cases) {
        int id = 0;
        QString text;
        EXPECT_EQ(c.parsed, CResourceHandler::ParseTextLine(QString::fromUtf8(c.line), id, text)) << c.line;
        // id and text are checked only for lines that parse.
        if (c.parsed) {
            EXPECT_EQ(c.id, id) << c.line;
            EXPECT_EQ(QString::fromUtf8(c.text), text) << c.line;
        }
    }
}

TEST_F(ResourceHandlerTest, TheTextTableAndLanguageNames)
{
    writeText(QStringLiteral("Installer/Language/texts.txt"),
              QStringLiteral("20151 Deutsch\n20151 Second\nno number\n20147 \"English\"\n"));
    writeText(QStringLiteral("Installer/Language/empty.txt"), QStringLiteral("nothing here\n"));
    CResourceHandler handler(&m_unpacker);
    QString text;
    // Before any table is loaded, a lookup returns 6.
    EXPECT_EQ(6, handler.GetText(20151, text));
    // A missing file gives 2, a file without a valid line gives 5, and a successful load gives 0.
    EXPECT_EQ(2, handler.LoadTexts(QStringLiteral("missing.txt"), false));
    EXPECT_EQ(5, handler.LoadTexts(QStringLiteral("empty.txt"), false));
    EXPECT_EQ(0, handler.LoadTexts(QStringLiteral("texts.txt"), false));
    EXPECT_EQ(0, handler.GetText(20151, text));
    EXPECT_EQ(QStringLiteral("Deutsch"), text);
    // An id missing from a loaded table gives 4.
    EXPECT_EQ(4, handler.GetText(1, text));
    // Language 1033 resolves to the table's "English" entry. 1036 finds no text and gives 4, while
    // an unknown language returns 0 with its number as the name.
    EXPECT_EQ(0, handler.GetLanguageName(1033, text));
    EXPECT_EQ(QStringLiteral("English"), text);
    EXPECT_EQ(4, handler.GetLanguageName(1036, text));
    EXPECT_EQ(0, handler.GetLanguageName(9999, text));
    EXPECT_EQ(QStringLiteral("9999"), text);
    // Loaded once: the same name again is not read again.
    QFile::remove(workPath(QStringLiteral("plain/Installer/Language/texts.txt")));
    EXPECT_EQ(0, handler.LoadTexts(QStringLiteral("texts.txt"), false));

    CResourceHandler withoutUnpacker(nullptr);
    // Without an unpacker, the texts cannot be loaded and 2 is returned.
    EXPECT_EQ(2, withoutUnpacker.LoadTexts(QStringLiteral("texts.txt"), false));
}

TEST_F(ResourceHandlerTest, PackageTextsPerKeyAndLanguage)
{
    writeText(QStringLiteral("App/Language/Info1031.txt"), QStringLiteral("1 Hallo\n"));
    writeText(QStringLiteral("App/Language/Info1033.txt"), QStringLiteral("1 Hello\n"));
    CResourceHandler handler(&m_unpacker);
    QString text = QStringLiteral("old");
    // An unknown key gives 6 and clears the text.
    EXPECT_EQ(6, handler.GetPackageText(5, 1, text));
    EXPECT_EQ(QString(), text);
    // Reads App/Language/Info1031.txt beside the program: folder, "Language", prefix, then the
    // language number.
    EXPECT_EQ(0, handler.LoadPackageTexts(5, 1031, QStringLiteral("App"), QStringLiteral("Info")));
    EXPECT_EQ(0, handler.GetPackageText(5, 1, text));
    EXPECT_EQ(QStringLiteral("Hallo"), text);
    // An id missing from the key's table gives 4.
    EXPECT_EQ(4, handler.GetPackageText(5, 2, text));
    // Loading another language replaces the key's table.
    EXPECT_EQ(0, handler.LoadPackageTexts(5, 1033, QStringLiteral("App"), QStringLiteral("Info")));
    EXPECT_EQ(0, handler.GetPackageText(5, 1, text));
    EXPECT_EQ(QStringLiteral("Hello"), text);
    // A language without file drops the key's table.
    EXPECT_EQ(2, handler.LoadPackageTexts(5, 1036, QStringLiteral("App"), QStringLiteral("Info")));
    EXPECT_EQ(6, handler.GetPackageText(5, 1, text));
}

TEST_F(ResourceHandlerTest, TheSkinFileIsOnlyRead)
{
    CResourceHandler withoutUnpacker(nullptr);
    // Without an unpacker or without a skin file the result is 2; once Installer/Graphic/Skin.icf
    // exists it is 0.
    EXPECT_EQ(2, withoutUnpacker.UnpackSkinFile());
    CResourceHandler handler(&m_unpacker);
    EXPECT_EQ(2, handler.UnpackSkinFile());
    writeText(QStringLiteral("Installer/Graphic/Skin.icf"), QStringLiteral("[SKIN]\n"));
    EXPECT_EQ(0, handler.UnpackSkinFile());
}

TEST_F(ResourceHandlerTest, FoldersAndPathHelpers)
{
    CResourceHandler handler(&m_unpacker);
    QString folder;
    EXPECT_TRUE(handler.GetApplicationFolder(folder));
    EXPECT_EQ(workPath(QStringLiteral("plain/")), folder);
    EXPECT_TRUE(handler.GetGraphicFolder(folder));
    EXPECT_EQ(workPath(QStringLiteral("plain/Installer/Graphic/")), folder);
    // Later folder lookups build on the new application folder and add the closing slash.
    handler.SetApplicationFolder(QStringLiteral("/other"));
    EXPECT_TRUE(handler.GetLanguageFolder(folder));
    EXPECT_EQ(QStringLiteral("/other/Installer/Language/"), folder);

    // A slash already closing the root or the name is not doubled, and an empty root gives a
    // leading "/".
    EXPECT_EQ(QStringLiteral("/r/Packages/App/"), CResourceHandler::AppendPackageFolder(QStringLiteral("/r"), QStringLiteral("App")));
    EXPECT_EQ(QStringLiteral("/r/Packages/App/"), CResourceHandler::AppendPackageFolder(QStringLiteral("/r/"), QStringLiteral("App")));
    EXPECT_EQ(QStringLiteral("/r/App/Setup/"), CResourceHandler::AppendSetupFolder(QStringLiteral("/r"), QStringLiteral("App")));
    EXPECT_EQ(QStringLiteral("/r/App/Graphic/"), CResourceHandler::AppendGraphicFolder(QStringLiteral("/r/"), QStringLiteral("App/")));
    EXPECT_EQ(QStringLiteral("/App/Language/"), CResourceHandler::AppendLanguageFolder(QString(), QStringLiteral("App")));
    EXPECT_EQ(QStringLiteral("/r/App/CustomActions/"),
              CResourceHandler::AppendCustomActionsFolder(QStringLiteral("/r"), QStringLiteral("App")));

    EXPECT_TRUE(handler.EnsureFolderExists(workPath(QStringLiteral("made/here"))));
    EXPECT_TRUE(QFileInfo(workPath(QStringLiteral("made/here"))).isDir());
    // A handler without an unpacker makes no folder.
    EXPECT_FALSE(CResourceHandler(nullptr).EnsureFolderExists(workPath(QStringLiteral("not/made"))));
}

TEST_F(ResourceHandlerTest, TheTeaserSvgFile)
{
    QString file = QStringLiteral("unchanged");
    // Without a Teasers folder the call fails and leaves the output unchanged; with one, the .svg
    // file is picked out among the teasers.
    EXPECT_FALSE(CResourceHandler::GetTeaserSvgFile(workPath(QStringLiteral("plain")), file));
    EXPECT_EQ(QStringLiteral("unchanged"), file);
    writeFile(workPath(QStringLiteral("plain/Installer/Teasers/t.png")), "png");
    writeFile(workPath(QStringLiteral("plain/Installer/Teasers/teaser.svg")), "<svg/>");
    EXPECT_TRUE(CResourceHandler::GetTeaserSvgFile(workPath(QStringLiteral("plain")), file));
    EXPECT_EQ(workPath(QStringLiteral("plain/Installer/Teasers/teaser.svg")), file);
}

TEST_F(ResourceHandlerTest, ThePackageResourceCopierUsesThePackageFolderBesideTheProgram)
{
    writeFile(workPath(QStringLiteral("plain/Packages/App/Language/a.txt")), "a");
    {
        CResourceHandler handler(&m_unpacker);
        CopyReport report(handler);
        // With a package name the call returns 0 but no report arrives within 100 ms, and the
        // source file stays where it was.
        EXPECT_EQ(0, handler.CopyResourceFiles(m_target, QStringLiteral("App")));
        QTest::qWait(100);
        EXPECT_TRUE(report.reports.isEmpty());
    }
    EXPECT_EQ(QByteArray("a"), readFile(workPath(QStringLiteral("plain/Packages/App/Language/a.txt"))));
}

TEST_F(ResourceHandlerTest, ACacheRootThatIsALinkTakesNoCopy)
{
    writeFile(workPath(QStringLiteral("src/a.txt")), "a");
    QDir().mkpath(workPath(QStringLiteral("outside")));
    // The cache root is replaced by a link outside, so the copy is refused and the outside folder
    // stays empty.
    QDir(CachePath::root()).removeRecursively();
    ASSERT_TRUE(QFile::link(workPath(QStringLiteral("outside")), CachePath::withoutClosingSlash(CachePath::root())));
    CResourceHandler handler(&m_unpacker);
    EXPECT_FALSE(CResourceHandler::CopyFolder(&handler, workPath(QStringLiteral("src/")),
                                              CachePath::root() + QStringLiteral("ProductCache/{ID}/")));
    EXPECT_TRUE(QDir(workPath(QStringLiteral("outside"))).isEmpty());
}
