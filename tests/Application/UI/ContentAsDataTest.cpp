// Outside content through the installer's windows: the engine's messages,
// product names (translated, from the configuration and from the machine's
// product database), teasers and the licence. Every hostile text of the table
// is shown as written, names keep the sentence around them in its order,
// nothing the text names is read or opened, and no case holds the window.

#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/Engine/ErrorInfo.h"
#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLicensePage.h"
#include "Application/UI/CProgressPage.h"
#include "Application/UI/CSelectionPage.h"
#include "Application/UI/CTeaserWidget.h"
#include "Application/UI/FaderWidget.h"
#include "Application/UI/WizardPageIds.h"
#include "CommonWidgets/Application/IxoWizardButtons.h"
#include "CommonWidgets/Application/testing/ExternalLinkTestControl.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"
#include "tests/support/HostileText.h"
#include "tests/support/widgets/LinkClicks.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeySequence>
#include <QPushButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>

using C = CInstallationController;

namespace {

// A freeze, not a speed: the sanitizer build on a busy machine is slow.
constexpr qint64 kCaseMs = 60000;

// Names the product as the case says, in every context.
class ProductNameTranslator : public QTranslator
{
public:
    // Translates only the product's source string to the case's text and returns an empty string
    // for everything else, so all other strings keep their source text.
    explicit ProductNameTranslator(const QString& name) : m_name(name) {}
    // Reports itself as not empty even though it loads no translation file.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return qstrcmp(source, "Brelt Dorod") == 0 ? m_name : QString();
    }

private:
    QString m_name;
};

// What a person reads in a label: its text as its format makes it.
QString readableLabel(const QLabel* label)
{
    // A null label gives an empty string, so the caller's check fails instead of crashing.
    if (!label)
        return QString();
    // Applies QLabel's own rule: AutoText counts as rich when Qt::mightBeRichText says so.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    // Parsing the HTML turns tags and entities into the plain text a reader sees.
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Whether the characters of fragment in text stand left to right on the
// screen, as they do in a left-to-right sentence: a right-to-left override
// left open by a name before them would turn them round.
bool keepsItsOrder(const QString& text, const QString& fragment)
{
    // A fragment that is absent or shorter than two characters has no order to check and counts as
    // not kept.
    const int at = text.indexOf(fragment);
    if (at < 0 || fragment.size() < 2)
        return false;
    QTextLayout layout(text, QApplication::font());
    QTextOption option;
    // The paragraph is forced left to right, and the very wide line keeps the whole text on one
    // line so all cursor positions are comparable.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    // Each character must start further right than the one before: for "on" the x of 'o' must be
    // below the x of 'n'.
    for (int i = at; i < at + fragment.size() - 1; ++i)
        if (line.cursorToX(i) >= line.cursorToX(i + 1))
            return false;
    return true;
}

// The same in a rich text, as its document lays it out: a name and the line
// after it may share one paragraph.
bool keepsItsOrderInRichText(const QString& html, const QString& fragment)
{
    QTextDocument document;
    document.setHtml(html);
    // The wide text width keeps each paragraph on as few lines as possible, so a line break does
    // not split the fragment.
    document.setTextWidth(100000);
    const QTextCursor found = document.find(fragment);
    if (found.isNull())
        return false;
    const QTextBlock block = found.block();
    // Called only to make the layout lay the block out, so its lines exist before they are
    // queried.
    document.documentLayout()->blockBoundingRect(block);
    // The match position is taken relative to its block, since the block's layout counts positions
    // from the block start.
    const int at = found.selectionStart() - block.position();
    for (int i = at; i < at + fragment.size() - 1; ++i) {
        const QTextLine here = block.layout()->lineForTextPosition(i);
        const QTextLine next = block.layout()->lineForTextPosition(i + 1);
        // A fragment that crosses a line break, or a position with no line, counts as out of
        // order.
        if (!here.isValid() || here.lineNumber() != next.lineNumber() || here.cursorToX(i) >= next.cursorToX(i + 1))
            return false;
    }
    return true;
}

teaserUiInfo_t teaserWith(const QString& text)
{
    // One plain 128x112 picture serves both directions; the body after "Header;" is the case's
    // text.
    QPixmap picture(128, 112);
    picture.fill(QColor(0x1f, 0x4e, 0x8c));
    teaserUiInfo_t teaser;
    teaser.picture = picture;
    teaser.pictureRtl = picture;
    teaser.texts.insert(1033, QStringLiteral("Header;") + text);
    return teaser;
}

class ContentAsDataTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Both the trap files and the temporary licence folder must be ready before any case runs.
        ASSERT_TRUE(m_traps.ready());
        ASSERT_TRUE(m_licenceFolder.isValid());
    }

    void TearDown() override
    {
        // The translator is removed from the application before the fixture is torn down; the
        // unique_ptr deletes it afterwards.
        if (m_translator)
            QApplication::removeTranslator(m_translator.get());
        MainWindowFixture::TearDown();
    }

    void nameTheProduct(const QString& name)
    {
        // The old translator is removed before make_unique replaces and deletes it, so the
        // application never holds a pointer to a deleted translator.
        if (m_translator)
            QApplication::removeTranslator(m_translator.get());
        m_translator = std::make_unique<ProductNameTranslator>(name);
        QApplication::installTranslator(m_translator.get());
    }

    // The script of a first installation whose names, teaser and licence all
    // carry the text.
    void scriptWith(const QString& text)
    {
        // The fake controller is reset first so nothing from the previous case's script remains.
        FakeController::reset();
        FakeController::script_t& script = FakeController::script();
        selectionItemInfo_t suite;
        suite.installationId = QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}");
        suite.name = text;
        suite.description = QStringLiteral("About ") + text;
        suite.selected = true;
        // The second product copies the first and then changes its id and name, so it keeps the
        // case's description but not its name.
        selectionItemInfo_t player = suite;
        player.installationId = QStringLiteral("{B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}");
        player.name = QStringLiteral("Brelt Ixo Player");
        player.selectable = true;
        script.products = {suite, player};
        script.mainPackageVersion = QStringLiteral("2.5.14.3");
        script.teasers = {teaserWith(text)};
        script.succeeded = QStringList{text};
        script.autostartProduct = text;
        script.resultVersion = QStringLiteral("2.5.14.3");
        // The folder path needs its trailing '/', and the licence file is written fresh for each
        // case with the text in its second paragraph.
        script.eulaFolder = m_licenceFolder.path() + QLatin1Char('/');
        script.eulaFormat = QStringLiteral("htm");
        QFile licence(m_licenceFolder.filePath(QStringLiteral("EULA_enu.htm")));
        // Truncate keeps a longer licence from an earlier case from leaving its tail in the file.
        ASSERT_TRUE(licence.open(QIODevice::WriteOnly | QIODevice::Truncate));
        licence.write(QStringLiteral("<p>Licence terms.</p><p>%1</p>").arg(text).toUtf8());
    }

    void picture(const QString& state) { saveScreenshot(m_window.get(), state); }

    // m_traps provides the trap files and the FIFO check; m_licenceFolder holds the licence
    // written for each case.
    HostileText::Traps m_traps;
    QTemporaryDir m_licenceFolder;
    std::unique_ptr<ProductNameTranslator> m_translator;
};

} // namespace

TEST_F(ContentAsDataTest, HostileNamesTeasersAndLicencesThroughTheWizard)
{
    // Link recording spans every case, so the check after the loop covers any external link opened
    // on any page.
    ExternalLinkTestControl::startRecording();
    for (const HostileText::case_t& c : HostileText::cases(m_traps)) {
        SCOPED_TRACE(c.name);
        const QString state = QString::fromLatin1(c.name);
        // Each case starts with fresh traps, a fresh clock, script, translator, controller and
        // window, so one case's state cannot carry into the next.
        m_traps.reset();
        QElapsedTimer clock;
        clock.start();
        // scriptWith uses ASSERT, which only returns from that helper; this wrapper stops the test
        // when it fails.
        ASSERT_NO_FATAL_FAILURE(scriptWith(c.text));
        nameTheProduct(c.text);
        m_controller = std::make_unique<CInstallationController>();
        makeWiredWindow();
        // A first installation that offers the add-on, as the sample's.
        detect(C::OPERATION_TYPE_ADDON_CONFIGURATION);
        CInstallerWizard* wizard = m_window->wizard();
        ASSERT_NE(wizard, nullptr);

        // The header names the product and its version.
        auto* header = wizard->findChild<QLabel*>(QStringLiteral("CInstallerWizard::header"));
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(HostileText::showsAsWritten(readableLabel(header), c.text)) << readableLabel(header).toStdString();

        wizard->jumpToPage(WizardPageIds::PAGE_SELECTION);
        deliver();
        auto* selection = qobject_cast<CSelectionPage*>(wizard->currentPage());
        ASSERT_NE(selection, nullptr);
        // At least one selection row must show the name as written; only the rows that do are
        // checked for the order of their description.
        const QList<CIxoCheckBox*> rows = selection->findChildren<CIxoCheckBox*>(QStringLiteral("installCheckBox"));
        bool rowShown = false;
        for (CIxoCheckBox* row : rows) {
            const QLabel* label = row->findChild<QLabel*>();
            if (!HostileText::showsAsWritten(readableLabel(label), c.text))
                continue;
            rowShown = true;
            // The description under the name keeps its order.
            EXPECT_TRUE(keepsItsOrderInRichText(label->text(), QStringLiteral("About")))
                << readableLabel(label).left(200).toStdString();
        }
        EXPECT_TRUE(rowShown) << "no selection row shows the product's name as written";
        picture(QStringLiteral("selection-") + state);

        wizard->jumpToPage(WizardPageIds::PAGE_LICENSE);
        deliver();
        auto* licence = qobject_cast<CLicensePage*>(wizard->currentPage());
        ASSERT_NE(licence, nullptr);
        EXPECT_TRUE(HostileText::showsAsWritten(licence->introText(), c.text));
        CIxoTextBrowser* agreement = licence->agreementView();
        EXPECT_TRUE(agreement->toPlainText().startsWith(QStringLiteral("Licence terms."))) << "the licence is shown";
        const QString agreed = agreement->toPlainText();
        // Clicking every link in the licence must leave the shown text as it was.
        clickEveryLink(agreement);
        EXPECT_EQ(agreement->toPlainText(), agreed) << "a link of the licence changed the view";
        picture(QStringLiteral("licence-") + state);

        wizard->jumpToPage(WizardPageIds::PAGE_PROGRESS);
        deliver();
        auto* progress = qobject_cast<CProgressPage*>(wizard->currentPage());
        ASSERT_NE(progress, nullptr);
        EXPECT_TRUE(HostileText::showsAsWritten(progress->titleText(), c.text)) << progress->titleText().toStdString();
        ASSERT_TRUE(progress->hasTeasers());
        // Any running fade is closed before the teaser body is read.
        if (auto* fader = progress->teaserWidget()->currentFader())
            fader->close();
        deliver();
        auto* body = progress->findChild<QLabel*>(QStringLiteral("teaserText"));
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(HostileText::showsAsWritten(readableLabel(body), c.text)) << readableLabel(body).left(200).toStdString();
        picture(QStringLiteral("progress-") + state);

        // If the end of installation does not lead to the finish page by itself, the test jumps
        // there so the finish checks still run.
        emit m_controller->installEnd(true);
        deliver();
        if (wizard->currentId() != WizardPageIds::PAGE_FINISHED)
            wizard->jumpToPage(WizardPageIds::PAGE_FINISHED);
        deliver();
        auto* finish = qobject_cast<CFinishPage*>(wizard->currentPage());
        ASSERT_NE(finish, nullptr);
        EXPECT_TRUE(HostileText::showsAsWritten(finish->titleText(), c.text)) << finish->titleText().toStdString();
        EXPECT_TRUE(HostileText::showsAsWritten(finish->bodyText(), c.text)) << finish->bodyText().toStdString();
        // The version after the name reads as written.
        EXPECT_TRUE(keepsItsOrder(finish->titleText(), QStringLiteral("2.5.14 successfully installed")))
            << finish->titleText().toStdString();
        // The Start button names the product as written: no "&" of the name
        // taken for a shortcut mark.
        const QString start = wizard->button(CIxoWizardButtons::Exit)->text();
        // An empty mnemonic means no lone '&' in the name became a shortcut mark; "&&" is then
        // read as one '&', and only the first 40 characters of the name are compared.
        EXPECT_TRUE(QKeySequence::mnemonic(start).isEmpty()) << start.toStdString();
        EXPECT_TRUE(HostileText::showsAsWritten(QString(start).replace(QStringLiteral("&&"), QStringLiteral("&")),
                                                QStringLiteral("Start ") + c.text.left(40)))
            << start.left(200).toStdString();
        picture(QStringLiteral("finish-") + state);

        EXPECT_FALSE(m_traps.fifoOpened()) << "a page opened the FIFO its text names";
        EXPECT_LT(clock.elapsed(), kCaseMs);
        // The window is released before the controller it was wired to.
        m_window.reset();
        m_controller.reset();
    }
    // No case may have opened any external link.
    EXPECT_EQ(ExternalLinkTestControl::opened(), QList<QUrl>());
    ExternalLinkTestControl::stopRecording();
}

TEST_F(ContentAsDataTest, HostileRecordsAndInstalledNamesInTheBoxes)
{
    for (const HostileText::case_t& c : HostileText::cases(m_traps)) {
        SCOPED_TRACE(c.name);
        const QString state = QString::fromLatin1(c.name);
        m_traps.reset();
        QElapsedTimer clock;
        clock.start();
        FakeController::reset();
        m_controller = std::make_unique<CInstallationController>();
        makeWiredWindow();
        detect(C::OPERATION_TYPE_INSTALL);
        int boxNumber = 0;
        // The watcher keeps state by value and the box counter by reference, so each box of a case
        // gets its own numbered screenshot.
        m_boxes->setBoxWatcher([state, &boxNumber](QWidget* box) {
            saveScreenshot(box, QStringLiteral("box-%1-%2").arg(state).arg(++boxNumber));
        });

        // A record of the package engine without a text of the program's own.
        errorInfo_t record;
        // A message id of -1 gives the box no program text, so it must show the record's own text
        // as written.
        record.msgId = -1;
        record.msgText = c.text;
        record.style = 0;
        m_boxes->answerNext(QStringLiteral("OK"));
        emit m_controller->installerError(&record);
        deliver();
        ASSERT_EQ(m_boxes->seen().size(), 1);
        EXPECT_TRUE(HostileText::showsAsWritten(m_boxes->seen().last().text, c.text))
            << m_boxes->seen().last().text.left(200).toStdString();

        // A product named in a record's field, inside the program's sentence.
        errorInfo_t field;
        field.msgId = 25009;
        // The record's fields follow the "1: id 2: value 3: value" pattern; the expected box puts
        // field 2, trimmed, inside the program's sentence.
        field.msgText = QStringLiteral("1: 25009 2: ") + c.text + QStringLiteral(" 3: Brelt Dorod");
        field.style = 0;
        m_boxes->answerNext(QStringLiteral("OK"));
        emit m_controller->installerError(&field);
        deliver();
        ASSERT_EQ(m_boxes->seen().size(), 2);
        const QString sentence = m_boxes->seen().last().text;
        EXPECT_TRUE(HostileText::showsAsWritten(sentence, QStringLiteral("Installation found ") + c.text.trimmed() +
                                                              QStringLiteral(" on this computer.")))
            << sentence.left(300).toStdString();
        // Text after the name must still run left to right, so no direction mark in the name may
        // carry past it.
        EXPECT_TRUE(keepsItsOrder(sentence, QStringLiteral("on this computer"))) << sentence.left(300).toStdString();

        // An installed product's name from the machine's database.
        m_boxes->answerNext(QStringLiteral("OK"));
        // The error passes the installed product's name, which the box must name at the end of its
        // sentence, with the sentence's start still in order.
        emit m_controller->initError(20185u, c.text);
        deliver();
        ASSERT_EQ(m_boxes->seen().size(), 3);
        const QString blocked = m_boxes->seen().last().text;
        EXPECT_TRUE(HostileText::showsAsWritten(blocked, QStringLiteral("computer with ") + c.text + QLatin1Char('.')))
            << blocked.left(300).toStdString();
        EXPECT_TRUE(keepsItsOrder(blocked, QStringLiteral("To be able to install"))) << blocked.left(300).toStdString();

        EXPECT_FALSE(m_traps.fifoOpened()) << "a box opened the FIFO its text names";
        EXPECT_LT(clock.elapsed(), kCaseMs);
        m_window.reset();
        m_controller.reset();
        // A fresh box driver per case resets seen(), which the counts of one, two and three boxes
        // rely on.
        m_boxes = std::make_unique<CModalBoxDriver>();
    }
}
