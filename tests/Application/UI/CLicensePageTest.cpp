/*
 * Tests for the licence page, which loads the agreement file for the wizard's language from a
 * licence folder, shows it for acceptance and can save its plain text. The fixture writes English,
 * German and Arabic agreements plus an English plain-text one into a temporary folder, and
 * replaces the save dialog, the user notice and the external link opener with lambdas that record
 * their arguments. Each test enters the page as page 4 and then checks the loaded path, the shown
 * text, the buttons, or what the save and link hooks received. The file name is the prefix
 * "Licence_" plus the language code plus the format's extension, with htm when no format is given.
 */
#include "Application/UI/CLicensePage.h"
#include "Application/UI/SaveFileDialog.h"
#include "Application/UI/UserNotice.h"
#include "CommonWidgets/Application/ExternalLink.h"
#include "tests/support/QtPrinters.h"
#include "tests/Application/UI/PageFixture.h"
#include "tests/Application/UI/WizardTestPage.h"
#include "tests/support/HostileText.h"

#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "tests/support/ui/IsolatedName.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QImage>

namespace {

// A licence folder with an English, a German and an Arabic agreement.
class LicensePageTest : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        // The trailing slash lets file names be appended directly, both here and in the page,
        // which gets this folder.
        m_eula = m_dir.path() + "/Eula/";
        QDir().mkpath(m_eula);
        write("Licence_eng.htm",
              "<html><body><h2>Licence agreement</h2><p>You may install <b>Brelt Dorod</b> on your computers."
              "</p><p>Questions: <a href=\"mailto:licence@brelt.example\">write to us</a>.</p></body></html>");
        // Declares utf-8 so the non-ASCII bytes of the German agreement are read as intended.
        write("Licence_ger.htm", "<html><head><meta charset=\"utf-8\"></head><body><h2>Lizenzvertrag</h2><p>Sie d\xc3\xbcrfen es installieren.</p>"
                                 "</body></html>");
        write("Licence_ara.htm", "<html><head><meta charset=\"utf-8\"></head><body><p>\xd8\xa7\xd8\xaa\xd9\x81\xd8\xa7\xd9\x82\xd9\x8a\xd8\xa9</p>"
                                 "</body></html>");
        // The .txt agreement is only loaded when a page is made with the txt format.
        write("Licence_eng.txt", "Plain licence");
        SaveFileDialog::setAsker([this](const QString& proposed, const QString& filter) {
            m_proposed = proposed;
            m_filter = filter;
            ++m_asked;
            return m_answer;
        });
        UserNotice::setPresenter([this](QWidget*, const QString&, const QString& text) { m_notices.append(text); });
        ExternalLink::setOpener([this](const QUrl& url) {
            m_opened.append(url);
            return true;
        });
    }
    void TearDown() override
    {
        // The hooks capture this, so they are cleared before the fixture is destroyed; otherwise a
        // later test could call into a dead fixture.
        SaveFileDialog::setAsker({});
        UserNotice::setPresenter({});
        ExternalLink::setOpener({});
        PageFixture::TearDown();
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        // Opening WriteOnly truncates, so writing an existing name, as the large and picture tests
        // do, replaces the agreement.
        QFile file(m_eula + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    CLicensePage* makePage(const QString& format = QString())
    {
        // The page reads from m_eula with the prefix "Licence_" and the given format, empty by
        // default, which selects htm.
        auto* page = new CLicensePage(m_pWizard, true, 0, false, m_eula, "Licence_", format);
        page->setContentsMargins(25, 0, 25, 0);
        return page;
    }

    QTemporaryDir m_dir;
    QString m_eula;
    QString m_answer;
    QString m_proposed;
    QString m_filter;
    int m_asked = 0;
    QStringList m_notices;
    QList<QUrl> m_opened;
};

} // namespace

TEST_F(LicensePageTest, TheAgreementOfTheLanguageIsShownToAccept)
{
    QStringList journal;
    m_pWizard->setPage(8, new CWizardTestPage(m_pWizard, &journal, "progress"));
    CLicensePage* page = makePage();
    enter(4, page);
    EXPECT_EQ(page->loadedPath(), m_eula + "Licence_eng.htm");
    EXPECT_TRUE(page->agreementView()->toPlainText().contains("You may install Brelt Dorod on your computers."));
    EXPECT_EQ(readable(page->introText()), "Please read the following licence agreement carefully. You'll need to accept "
                                 "the terms of the agreement to be able to install Brelt Dorod.");
    EXPECT_EQ(page->saveButton()->text(), "Save as text file");
    EXPECT_EQ(buttonText(CIxoWizardButtons::Next), "I accept");
    EXPECT_TRUE(isButtonEnabled(CIxoWizardButtons::Next));
    EXPECT_EQ(page->defaultButton(), -1);
    // Return presses nothing here, so nothing is drawn as the default:
    // "I accept" looks like any other button.
    for (int id = 0; id < CIxoWizardButtons::kButtonSlots; ++id) {
        QPushButton* shown = m_pWizard->button(id);
        if (!shown || !shown->isVisible())
            continue;
        EXPECT_FALSE(shown->isDefault()) << shown->text().toStdString();
        if (auto* gradient = qobject_cast<CIxoGradientButton*>(shown)) {
            EXPECT_EQ(gradient->buttonType(), CIxoGradientButton::Negative) << shown->text().toStdString();
        }
    }
    // The agreement cannot be selected with the mouse.
    EXPECT_FALSE(page->agreementView()->textInteractionFlags() & Qt::TextSelectableByMouse);
    picture("english");

    m_pWizard->button(CIxoWizardButtons::Next)->click(); // accepted
    // Accepting goes straight on to the page at id 8.
    EXPECT_EQ(m_pWizard->currentId(), 8);
}

TEST_F(LicensePageTest, DecliningCancelsTheWizard)
{
    enter(4, makePage());
    QSignalSpy rejected(m_pWizard, &CInstallerWizard::rejected);
    m_pWizard->button(CIxoWizardButtons::Cancel)->click();
    EXPECT_EQ(rejected.count(), 1);
}

TEST_F(LicensePageTest, TheFileIsLoadedOncePerLanguage)
{
    CLicensePage* page = makePage();
    enter(4, page);
    page->agreementView()->setPlainText("marker"); // a reload would replace it
    // Leaving and re-entering with the same language must not reload, so the marker text survives.
    m_pWizard->jumpToPage(0);
    m_pWizard->jumpToPage(4);
    EXPECT_EQ(page->agreementView()->toPlainText(), "marker");

    // A new language code changes the file name to Licence_ger.htm, so the next entry loads that
    // file and replaces the marker.
    m_pWizard->setLanguage(1031, "ger");
    m_pWizard->jumpToPage(0);
    m_pWizard->jumpToPage(4);
    EXPECT_EQ(page->loadedLanguage(), "ger");
    EXPECT_TRUE(page->agreementView()->toPlainText().contains(QString::fromUtf8("Sie d\xc3\xbcrfen")));
    EXPECT_EQ(page->agreementView()->layoutDirection(), Qt::LeftToRight);
    picture("german");
}

TEST_F(LicensePageTest, ArabicAndHebrewReadFromTheRight)
{
    m_pWizard->setLanguage(1025, "ara");
    CLicensePage* page = makePage();
    enter(4, page);
    EXPECT_EQ(page->agreementView()->layoutDirection(), Qt::RightToLeft);
    // The text stands at the right of the view.
    const QImage view = page->agreementView()->viewport()->grab().toImage();
    // Scans the top 40 pixel rows for dark pixels (grey below 128) and keeps the leftmost one;
    // right-aligned text keeps all ink past the middle, for example beyond x 200 in a view 400
    // wide.
    int leftmostInk = view.width();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < view.width(); ++x)
            if (qGray(view.pixel(x, y)) < 128)
                leftmostInk = qMin(leftmostInk, x);
    EXPECT_GT(leftmostInk, view.width() / 2);
    picture("arabic");
    // Switching back to a left-to-right language and re-entering must restore the direction as
    // well as the text.
    m_pWizard->setLanguage(1033, "eng");
    m_pWizard->jumpToPage(0);
    m_pWizard->jumpToPage(4);
    EXPECT_EQ(page->agreementView()->layoutDirection(), Qt::LeftToRight);
}

TEST_F(LicensePageTest, TheFormatGivesTheExtension)
{
    const struct {
        QString format;
        QString file;
    } cases[] = {{"", "Licence_eng.htm"}, {"txt", "Licence_eng.txt"}, {".txt", "Licence_eng.txt"}};
    for (const auto& c : cases) {
        makeWizard(3);
        CLicensePage* page = makePage(c.format);
        enter(4, page);
        EXPECT_EQ(page->loadedPath(), m_eula + c.file) << c.format.toStdString();
    }
}

// A licence with no text to read is no licence: a blank page whose Save
// would replace an earlier copy with nothing.
TEST_F(LicensePageTest, AMissingOrEmptyLicenceSaysSoCanStillBeAcceptedAndSavesNothing)
{
    const struct {
        const char* state;
        uint languageId;
        const char* code;
        const char* format;
        // A null pointer leaves the file absent, while an empty string writes a file with no
        // bytes.
        const char* bytes;  // null: no file
    } cases[] = {
        {"missing-file", 1036, "fre", "", nullptr},
        {"empty-file", 1040, "ita", "", ""},
        {"markup-without-text", 3082, "spa", "", "<html><body>   <p> </p>&nbsp;</body></html>"},
        {"blank-plain-text", 1040, "ita", "txt", " \n\t\r\n  \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        makeWizard(3);
        m_pWizard->setLanguage(c.languageId, QLatin1String(c.code));
        // Builds the file the page will look for: the language code and either the case's format
        // or htm.
        const QString file = QStringLiteral("Licence_%1.%2")
                                 .arg(QLatin1String(c.code), *c.format ? QLatin1String(c.format) : QLatin1String("htm"));
        // Removing first means only the case's own bytes, or no file at all, decide what the page
        // finds.
        QFile::remove(m_eula + file);
        if (c.bytes)
            write(file, c.bytes);
        CLicensePage* page = makePage(QLatin1String(c.format));
        enter(4, page);
        EXPECT_EQ(page->agreementView()->toPlainText(), "The licence agreement could not be found.");
        EXPECT_EQ(buttonText(CIxoWizardButtons::Next), "I accept");
        EXPECT_TRUE(isButtonEnabled(CIxoWizardButtons::Next));
        // Save is disabled whenever the agreement has no text, in all four cases.
        EXPECT_FALSE(page->saveButton()->isEnabled());
        picture(QLatin1String(c.state));

        // A copy saved earlier is not replaced by an empty one.
        m_asked = 0;
        m_answer = m_dir.path() + "/saved.txt";
        QFile earlier(m_answer);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("the licence as saved before");
        earlier.close();
        // The slot is called directly because the disabled button could not be clicked.
        page->onSaveAsTextFile();
        EXPECT_EQ(m_asked, 0);
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), QByteArray("the licence as saved before"));
        earlier.close();

        // A language with its licence shows it and saves it again.
        m_pWizard->jumpToPage(0);
        m_pWizard->setLanguage(1033, "eng");
        m_pWizard->jumpToPage(4);
        // After switching to English the plain-text cases load Licence_eng.txt and the htm cases
        // Licence_eng.htm, so the expected text depends on the format.
        EXPECT_TRUE(page->agreementView()->toPlainText().contains(*c.format ? "Plain licence" : "You may install Brelt Dorod"));
        EXPECT_TRUE(page->saveButton()->isEnabled());
    }
}

TEST_F(LicensePageTest, SavingWritesTheTextWithoutMarkup)
{
    CLicensePage* page = makePage();
    enter(4, page);
    m_answer = m_dir.path() + "/saved.txt";
    // Saving proposes a file named after the product in some folder, with a text-only filter.
    page->saveButton()->click();
    EXPECT_TRUE(m_proposed.endsWith("/Brelt Dorod Licence Agreement.txt"));
    EXPECT_EQ(m_filter, "Text files (*.txt)");
    QFile saved(m_answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.startsWith("Licence agreement")) << text.toStdString();
    EXPECT_TRUE(text.contains("You may install Brelt Dorod"));
    // No angle bracket in the output means the markup was dropped, not only hidden.
    EXPECT_FALSE(text.contains("<"));
    EXPECT_TRUE(m_notices.isEmpty());
}

TEST_F(LicensePageTest, AFailedSaveIsShownAndACancelledOneIsNot)
{
    CLicensePage* page = makePage();
    enter(4, page);
    // An empty answer is a cancel: nothing is written and no notice is shown.
    m_answer.clear();
    page->saveButton()->click();
    EXPECT_TRUE(m_notices.isEmpty());

    // The folder does not exist, so writing fails; the failure is reported once, and no file is
    // left behind.
    m_answer = m_dir.path() + "/missing/folder/saved.txt";
    page->saveButton()->click();
    ASSERT_EQ(m_notices.size(), 1);
    EXPECT_TRUE(m_notices.first().contains("could not be saved"));
    EXPECT_FALSE(QFile::exists(m_answer));
}

TEST_F(LicensePageTest, ALinkOpensOutsideTheView)
{
    CLicensePage* page = makePage();
    enter(4, page);
    // The view's anchor signal is emitted directly; the link goes to the opener and the view keeps
    // the agreement it had loaded.
    emit page->agreementView()->anchorClicked(QUrl("mailto:licence@brelt.example"));
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened.first(), QUrl("mailto:licence@brelt.example"));
    EXPECT_EQ(page->loadedPath(), m_eula + "Licence_eng.htm");
}

TEST_F(LicensePageTest, ALicenceTooLargeToShowSaysSoAndCanStillBeAcceptedAndSaved)
{
    // One paragraph of 20 MB would hold the window for a minute while it is
    // laid out, and everything the window drives with it.
    QByteArray huge("<html><body><p>");
    // Grows one paragraph until it reaches at least 20 MiB, far above the 1 MB limit the notice
    // names.
    while (huge.size() < 20 * 1024 * 1024)
        huge.append("These terms are long. ");
    huge.append("</p></body></html>");
    write("Licence_eng.htm", huge);
    CLicensePage* page = makePage();
    enter(4, page);
    EXPECT_EQ(page->agreementView()->toPlainText(),
              "The licence agreement cannot be shown here: its file is larger than 1 MB.");
    EXPECT_TRUE(isButtonEnabled(CIxoWizardButtons::Next));
    picture("too-large");
    // Saving writes the licence, not the notice: its text needs no layout.
    EXPECT_TRUE(page->saveButton()->isEnabled());
    m_answer = m_dir.path() + "/saved.txt";
    page->saveButton()->click();
    EXPECT_TRUE(m_notices.isEmpty());
    QFile saved(m_answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.startsWith("These terms are long. These terms are long.")) << text.left(80).toStdString();
    // Almost all of the 20 MiB is text, so the stripped save must still exceed 19 MiB.
    EXPECT_GT(text.size(), 19 * 1024 * 1024);
    EXPECT_FALSE(text.contains("<"));

    // A licence of a licence's size is shown as ever.
    QByteArray long_("<html><body>");
    // About 900 KiB in many short paragraphs stays under the limit and is shown normally.
    while (long_.size() < 900 * 1024)
        long_.append("<p>These terms are long, but not too long.</p>");
    long_.append("</body></html>");
    write("Licence_ger.htm", long_);
    m_pWizard->setLanguage(1031, "ger");
    // Calling initializePage directly reloads with the German code without leaving the page.
    page->initializePage();
    EXPECT_TRUE(page->agreementView()->toPlainText().startsWith("These terms are long, but not too long."));
    EXPECT_TRUE(page->saveButton()->isEnabled());
}

TEST_F(LicensePageTest, TheLicenceShowsPicturesOfItsOwnFolderOnly)
{
    HostileText::Traps traps;
    ASSERT_TRUE(traps.ready());
    // A named pipe is made under a picture name inside the licence folder; the view must not open
    // it.
    ASSERT_TRUE(traps.makeFifo(m_eula + "pipe.png"));
    QImage logo(12, 12, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(m_eula + "logo.png"));
    ASSERT_TRUE(logo.save(m_dir.path() + "/outside.png"));
    // Four pictures: one in the folder, one reached by going up a level, the pipe, and an absolute
    // file URL to a picture elsewhere.
    write("Licence_eng.htm", QStringLiteral("<p>Terms</p><img src=\"logo.png\"><img src=\"../outside.png\">"
                                            "<img src=\"pipe.png\"><img src=\"%1\">")
                                 .arg(QUrl::fromLocalFile(traps.picturePath()).toString())
                                 .toUtf8());
    CLicensePage* page = makePage();
    enter(4, page);
    // Grabbing paints the view, which is when the document asks for its image resources.
    page->agreementView()->grab();
    QTextDocument* document = page->agreementView()->document();
    // Relative sources are resolved against the agreement's own URL, the same way the document
    // resolves them.
    const QUrl base = QUrl::fromLocalFile(m_eula + "Licence_eng.htm");
    using HostileText::isPicture;
    EXPECT_TRUE(isPicture(document->resource(QTextDocument::ImageResource, base.resolved(QUrl("logo.png")))));
    EXPECT_FALSE(isPicture(document->resource(QTextDocument::ImageResource, base.resolved(QUrl("../outside.png")))));
    EXPECT_FALSE(isPicture(document->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(traps.picturePath()))));
    EXPECT_FALSE(traps.fifoOpened()) << "the licence view opened a pipe";
    picture("own-pictures");
}
