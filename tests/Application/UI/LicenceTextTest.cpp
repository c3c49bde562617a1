/*
 * Tests saving and reading the licence text. LicenceText::filePath builds the stored file's path.
 * saveAs asks SaveFileDialog for a path, writes UTF-8 and reports failures through UserNotice.
 * plainTextOf turns a stored licence into plain text. The fixture swaps the dialog and the notice
 * for recording lambdas, so nothing is shown on screen.
 */
#include "Application/UI/LicenceText.h"
#include "Application/UI/SaveFileDialog.h"
#include "Application/UI/UserNotice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

namespace {

struct Notice {
    QString title;
    QString text;
};

// Answers the save dialog and records the boxes shown.
class LicenceTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The asker records what saveAs proposed and returns m_answer. An empty m_answer stands
        // for a cancelled dialog, as the cancel test uses it.
        SaveFileDialog::setAsker([this](const QString& proposed, const QString& filter) {
            m_proposed = proposed;
            m_filter = filter;
            ++m_asked;
            return m_answer;
        });
        UserNotice::setPresenter([this](QWidget*, const QString& title, const QString& text) {
            m_notices.append({title, text});
        });
    }
    void TearDown() override
    {
        // Clearing the hooks keeps these lambdas, which capture this, from outliving the fixture.
        SaveFileDialog::setAsker({});
        UserNotice::setPresenter({});
        // Restores the owner's full rights on the temporary directory so QTemporaryDir can remove
        // it when it is destroyed.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Returns "<missing>" for a file that cannot be opened. The failure cases compare against this
    // value.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return file.readAll();
    }

    QTemporaryDir m_dir;
    QString m_answer;
    QString m_proposed;
    QString m_filter;
    int m_asked = 0;
    QList<Notice> m_notices;
};

} // namespace

TEST(LicenceFilePath, NamesTheFileOfTheLanguageWithItsExtension)
{
    struct Case {
        QString format;
        QString path;
        QString storedFormat;
    };
    // An empty format becomes ".htm". A format given with or without its dot is stored back with
    // the dot. The path is folder, prefix, language and format joined, e.g. "Licence_" + "eng" +
    // ".txt".
    const Case cases[] = {
        {"", "/cache/Installer/Eula/Licence_eng.htm", ".htm"},
        {"txt", "/cache/Installer/Eula/Licence_eng.txt", ".txt"},
        {".html", "/cache/Installer/Eula/Licence_eng.html", ".html"},
    };
    for (const Case& c : cases) {
        QString format = c.format;
        EXPECT_EQ(LicenceText::filePath("/cache/Installer/Eula/", "Licence_", "eng", &format), c.path);
        EXPECT_EQ(format, c.storedFormat);
    }
}

TEST_F(LicenceTextTest, TheChosenFileGetsTheTextAsUtf8WithoutMark)
{
    m_answer = m_dir.filePath("licence.txt");
    const QString text = QStringLiteral("Licence\n\u00a9 Brelt \u2013 terms");
    EXPECT_TRUE(LicenceText::saveAs(nullptr, "Brelt Dorod Licence Agreement.txt", "(*.txt)", text));
    EXPECT_EQ(contents(m_answer), text.toUtf8());
    // EF BB BF is the UTF-8 byte order mark, which must not be written.
    EXPECT_FALSE(contents(m_answer).startsWith("\xEF\xBB\xBF"));
    // Only the end is checked, because a folder is put in front of the proposed name.
    EXPECT_TRUE(m_proposed.endsWith("/Brelt Dorod Licence Agreement.txt")) << m_proposed.toStdString();
    EXPECT_EQ(m_filter, "(*.txt)");
    EXPECT_TRUE(m_notices.isEmpty());
}

TEST_F(LicenceTextTest, AnExistingFileIsReplacedWhole)
{
    m_answer = m_dir.filePath("licence.txt");
    QFile old(m_answer);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is much longer than the new text, so a write that did not cut the file would
    // leave trailing x bytes.
    old.write(QByteArray(4096, 'x'));
    old.close();
    EXPECT_TRUE(LicenceText::saveAs(nullptr, "x.txt", "(*.txt)", "short"));
    EXPECT_EQ(contents(m_answer), QByteArray("short"));
}

TEST_F(LicenceTextTest, CancellingWritesNothingAndSaysNothing)
{
    m_answer.clear();
    EXPECT_FALSE(LicenceText::saveAs(nullptr, "x.txt", "(*.txt)", "text"));
    EXPECT_EQ(m_asked, 1);
    EXPECT_TRUE(m_notices.isEmpty());
    // Nothing at all is created in the directory, not even a temporary file.
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(LicenceTextTest, AFailedWriteIsShownAndLeavesTheOldFile)
{
    struct Case {
        const char* name;
        std::function<QString(const QString& dir)> prepare;
        QByteArray expectedAfter; // of the chosen path
    };
    const Case cases[] = {
        {"missing folder", [](const QString& dir) { return dir + "/no/such/folder/licence.txt"; }, "<missing>"},
        {"the name is a folder",
         [](const QString& dir) {
             // The chosen name is an existing folder, so no file can be made at that path.
             QDir(dir).mkdir("taken");
             return dir + "/taken";
         },
         "<missing>"},
        {"name too long", [](const QString& dir) { return dir + "/" + QString(300, QLatin1Char('n')); },
         "<missing>"},
    };
    for (const Case& c : cases) {
        m_notices.clear();
        m_answer = c.prepare(m_dir.path());
        EXPECT_FALSE(LicenceText::saveAs(nullptr, "x.txt", "(*.txt)", "new text")) << c.name;
        ASSERT_EQ(m_notices.size(), 1) << c.name;
        EXPECT_EQ(m_notices.first().title, "Save as text file") << c.name;
        EXPECT_TRUE(m_notices.first().text.startsWith("The licence agreement could not be saved to "))
            << c.name << ": " << m_notices.first().text.toStdString();
        EXPECT_TRUE(m_notices.first().text.contains(QDir::toNativeSeparators(m_answer))) << c.name;
        // A folder cannot be read as a file, so its contents are not compared.
        if (!QFileInfo(m_answer).isDir()) {
            EXPECT_EQ(contents(m_answer), c.expectedAfter) << c.name;
        }
    }
}

// The disk refuses the bytes (here: a file-size limit): the old file stays
// whole and the user is told.
TEST_F(LicenceTextTest, ADiskThatRefusesTheTextLeavesTheOldFile)
{
    m_answer = m_dir.filePath("licence.txt");
    {
        QFile keep(m_answer);
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("old");
    }
    // RLIMIT_FSIZE caps every file at 16 bytes for this process. Writing past the cap raises
    // SIGXFSZ, which would end the test program, so the signal is ignored and the write simply
    // fails.
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = before;
    limited.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool saved = LicenceText::saveAs(nullptr, "x.txt", "(*.txt)", QString(4096, QLatin1Char('t')));
    // The limit and the signal handler are restored before any assertion, since a failing ASSERT
    // returns at once.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved);
    ASSERT_EQ(m_notices.size(), 1);
    EXPECT_TRUE(m_notices.first().text.startsWith("The licence agreement could not be saved to "));
    // The old bytes are intact, so the new text was not written over the file in place.
    EXPECT_EQ(contents(m_answer), QByteArray("old"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 1); // no temporary file left
}

// A licence read for saving, not shown, comes out as the view would show
// it: markup read as such, a plain text file with its lines as they are.
TEST_F(LicenceTextTest, ATextReadForSavingKeepsWhatTheViewWouldShow)
{
    // Markup becomes its text, with paragraphs as line breaks and entities decoded. A .txt file
    // keeps its blank lines, double spaces and a lone "<" as they are.
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"markup.htm", "<html><body><p>First</p><p>Second &amp; last</p></body></html>",
         QStringLiteral("First\nSecond & last")},
        {"plain.txt", "Terms\n\n1. One\n2. Two  <3\n", QStringLiteral("Terms\n\n1. One\n2. Two  <3\n")},
    };
    for (const auto& c : cases) {
        const QString path = m_dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        QString text;
        ASSERT_TRUE(LicenceText::plainTextOf(path, &text)) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
    QString none;
    // A file that does not exist gives false.
    EXPECT_FALSE(LicenceText::plainTextOf(m_dir.filePath(QStringLiteral("missing.txt")), &none));
}
