// The first pages of an installation with a product selection (language,
// selection, licence), built by the real window on the fake controller with
// the sample's translations and the installer's style, in a left-to-right
// language with long words and in a right-to-left one.

#include "tests/Application/UI/MainWindowFixture.h"
#include "tests/Application/UI/PageFit.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLanguagePage.h"
#include "Application/UI/CLicensePage.h"
#include "Application/UI/CSelectionPage.h"
#include "Application/UI/SaveFileDialog.h"
#include "Application/UI/WizardPageIds.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "tests/support/ui/IsolatedName.h"
#include "tests/support/widgets/ReadingOrder.h"
#include "tests/support/widgets/WidgetScreenshot.h"
#include "UI-WidgetLibrary/Application/IxoAbstractWrapButton.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "Application/UI/CSelectionWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>

using C = CInstallationController;

namespace {

struct language_t {
    uint id;
    const char* code;
    // Texts the pages must show in this language.
    const char* selectLanguage;
    const char* acceptCaption;
    const char* licenceHeading;
};

const language_t kLanguages[] = {
    {1033, "eng-us", "Select your language:", "I accept", "Brelt Dorod: End-User Licence Agreement"},
    {1031, "ger", "Wählen Sie Ihre Sprache:", "Ich stimme zu", "Brelt Dorod: Endbenutzer-Lizenzvertrag"},
    {1037, "heb", "בחר את השפה שלך:", "אני מסכים", "Brelt Dorod: הסכם רישיון למשתמש קצה"},
};

// The engine's two product rows with its icons (compiled into the engine,
// which the fake replaces), translated when they are asked for; the name
// goes into the description isolated, as the engine puts it.
QVector<selectionItemInfo_t> sampleProducts()
{
    const QString product = QCoreApplication::translate("CInstallationController", "Brelt Dorod");
    selectionItemInfo_t main;
    main.installationId = QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}");
    main.name = product;
    main.description = QCoreApplication::translate(
                           "CInstallationController",
                           "%1 is an essential part of the Brelt Services, and therefore it cannot be unselected.",
                           "%1 Brelt Dorod product name")
                           .arg(isolated(product));
    main.icon = QIcon(QStringLiteral(BRELT_INSTALLER_IMAGES_DIR "installer-IxoIcon.png"));
    main.selected = true;
    main.selectable = false;
    selectionItemInfo_t player;
    player.installationId = QStringLiteral("{B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}");
    player.name = QCoreApplication::translate("CInstallationController", "Brelt Ixo Player");
    player.description = QCoreApplication::translate(
        "CInstallationController", "Discover and download new music on Ixo, play it and transfer it to your device. "
                                   "If you’ve got a Velmora device, activate your membership.");
    player.icon = QIcon(QStringLiteral(BRELT_INSTALLER_IMAGES_DIR "installer-IxoPlayerIcon.png"));
    player.selected = true;
    player.selectable = true;
    return {main, player};
}

// Shown texts of a page: labels, buttons and list rows.
QStringList shownTexts(QWidget* root)
{
    QStringList texts;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->isVisibleTo(root))
            texts.append(label->text());
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(root))
            texts.append(button->text());
    }
    return texts;
}

// A one-line label or button whose text is wider than its room shows cut.
void expectNoCutLines(QWidget* page)
{
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(page) || label->wordWrap() || label->text().isEmpty() ||
            label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(needed, label->contentsRect().width()) << "cut: " << label->text().toStdString();
    }
}

class FirstPagesTest : public MainWindowFixture
{
protected:
    // An installation with a product selection whose default language is
    // the given one: the assembly loads it before it builds the pages.
    CInstallerWizard* buildFor(const language_t& language, const QString& eulaPrefix = QStringLiteral("Eula_"))
    {
        FakeController::script_t& script = FakeController::script();
        speakSample(language.id, language.code);
        script.languages = {{1033, QString()}, {1031, QString()}, {1036, QString()}, {1040, QString()},
                            {1034, QString()}, {1037, QString()}, {1025, QString()}};
        script.defaultLanguageId = static_cast<int>(language.id);
        script.mainPackageVersion = QStringLiteral("2.5.14.3");
        script.makeProducts = sampleProducts;
        script.eulaFolder = QStringLiteral(BRELT_SAMPLE_EULA_DIR);
        script.eulaPrefix = eulaPrefix;
        script.eulaFormat = QStringLiteral("htm");
        makeWiredWindow();
        detect(C::OPERATION_TYPE_ADDON_CONFIGURATION);
        return m_window->wizard();
    }
};

} // namespace

TEST_F(FirstPagesTest, LanguageSelectionAndLicenceInEnglishGermanAndHebrew)
{
    for (const language_t& language : kLanguages) {
        SCOPED_TRACE(language.code);
        CInstallerWizard* wizard = buildFor(language);
        ASSERT_NE(wizard, nullptr);
        const Qt::LayoutDirection direction = language.id == 1037 ? Qt::RightToLeft : Qt::LeftToRight;

        // The title keeps to the side the layout starts from, also when it
        // is written in Latin letters.
        auto* header = wizard->findChild<QLabel*>(QStringLiteral("CInstallerWizard::header"));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->alignment() & (Qt::AlignLeft | Qt::AlignRight),
                  direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);

        // Each page mirrored as its language asks, fitting, and pictured.
        const auto enter = [&](int id, const char* state) {
            if (wizard->currentId() != id)
                wizard->jumpToPage(id);
            deliver();
            QWidget* page = wizard->currentPage();
            EXPECT_EQ(wizard->currentId(), id);
            if (!page)
                return page;
            EXPECT_EQ(page->layoutDirection(), direction) << state;
            expectPageFits(page);
            expectNoCutLines(page);
            saveScreenshot(m_window.get(), QLatin1String(state) + QLatin1Char('-') + QLatin1String(language.code));
            return page;
        };

        auto* languagePage = qobject_cast<CLanguagePage*>(enter(WizardPageIds::PAGE_LANGUAGE_SELECTION, "language"));
        ASSERT_NE(languagePage, nullptr);
        EXPECT_TRUE(shownTexts(languagePage).contains(QString::fromUtf8(language.selectLanguage)));

        EXPECT_NE(qobject_cast<CSelectionPage*>(enter(WizardPageIds::PAGE_SELECTION, "selection")), nullptr);

        auto* licence = qobject_cast<CLicensePage*>(enter(WizardPageIds::PAGE_LICENSE, "licence"));
        ASSERT_NE(licence, nullptr);
        EXPECT_TRUE(licence->agreementView()->toPlainText().startsWith(QString::fromUtf8(language.licenceHeading)));
        EXPECT_TRUE(shownTexts(m_window.get()).contains(QString::fromUtf8(language.acceptCaption)));

        m_window.reset();
    }
}

// Started in Hebrew, then switched to English: the check boxes made while
// the layout ran right to left (product rows, the finish page's choices)
// put their texts back next to their boxes.
TEST_F(FirstPagesTest, CheckBoxTextsFollowASwitchFromHebrewToEnglish)
{
    // A successful run: the finish page offers its consent and remove-files
    // boxes.
    FakeController::script().succeeded = QStringList({QStringLiteral("Brelt Dorod")});
    FakeController::script().cdcAccepted = false;
    FakeController::script().removeMediaFilesDefault = true;
    FakeController::script().removableMediaFolderExists = true;
    CInstallerWizard* wizard = buildFor(kLanguages[2]);
    ASSERT_NE(wizard, nullptr);
    m_window->operationFinished();
    deliver();
    const int pages[] = {WizardPageIds::PAGE_SELECTION, WizardPageIds::PAGE_FINISHED};
    for (int id : pages) {
        wizard->jumpToPage(id);
        deliver();
        ASSERT_EQ(wizard->currentId(), id);
    }
    FakeController::script().languageFile = QStringLiteral("installer_2_5_eng-us");
    FakeController::script().currentLanguageId = 1033;
    FakeController::script().currentLanguageCode = QStringLiteral("eng-us");
    m_window->setLanguage(1033);
    deliver();
    ASSERT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);

    const char* states[] = {"selection-heb-then-eng", "finish-heb-then-eng"};
    for (int i = 0; i < 2; ++i) {
        wizard->jumpToPage(pages[i]);
        deliver();
        QWidget* page = wizard->currentPage();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(wizard->currentId(), pages[i]);
        const QList<CIxoAbstractWrapButton*> boxes = page->findChildren<CIxoAbstractWrapButton*>();
        int shownBoxes = 0;
        for (CIxoAbstractWrapButton* box : boxes) {
            shownBoxes += box->isVisibleTo(page) ? 1 : 0;
            auto* label = box->findChild<CWrapLabel*>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->layoutDirection(), Qt::LeftToRight) << states[i];
            const Qt::Alignment shown = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            EXPECT_EQ(shown & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify), Qt::AlignLeft)
                << states[i] << ": " << box->text().toStdString();
        }
        EXPECT_GE(shownBoxes, 2) << states[i];
        saveScreenshot(m_window.get(), QLatin1String(states[i]));
    }
}

// Started as the program starts (the window shown, then the engine naming
// its language), the language page gives the list the keyboard: the arrows
// choose a language at once instead of walking the buttons.
TEST_F(FirstPagesTest, TheLanguageListHasTheKeyboardFromTheStart)
{
    CInstallerWizard* wizard = buildFor(kLanguages[0]);
    ASSERT_NE(wizard, nullptr);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    emit m_controller->languageDetected(kLanguages[0].id);
    deliver();
    auto* page = qobject_cast<CLanguagePage*>(wizard->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), page->listView());
    saveScreenshot(m_window.get(), QStringLiteral("language-list-focused"));
}

// A language whose licence file is missing says so on the licence page,
// in that language and from its side.
TEST_F(FirstPagesTest, AMissingLicenceSaysSoInTheLanguage)
{
    const struct {
        const language_t& language;
        const char* notice;
    } cases[] = {
        {kLanguages[0], "The licence agreement could not be found."},
        {kLanguages[2], "\xd7\x94\xd7\xa1\xd7\x9b\xd7\x9d \xd7\x94\xd7\xa8\xd7\x99\xd7\xa9\xd7\x99\xd7\x95\xd7\x9f "
                        "\xd7\x9c\xd7\x90 \xd7\xa0\xd7\x9e\xd7\xa6\xd7\x90."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.code);
        // No licence file starts with this prefix.
        CInstallerWizard* wizard = buildFor(c.language, QStringLiteral("Missing_"));
        ASSERT_NE(wizard, nullptr);
        m_window->show();
        wizard->jumpToPage(WizardPageIds::PAGE_LICENSE);
        deliver();
        auto* licence = qobject_cast<CLicensePage*>(wizard->currentPage());
        ASSERT_NE(licence, nullptr);
        EXPECT_EQ(licence->agreementView()->toPlainText(), QString::fromUtf8(c.notice));
        EXPECT_FALSE(licence->saveButton()->isEnabled());
        EXPECT_TRUE(wizard->button(CIxoWizardButtons::Next)->isEnabled());
        saveScreenshot(m_window.get(), QStringLiteral("licence-missing-") + QLatin1String(c.language.code));
        m_window.reset();
    }
}

// The dialog that saves the licence speaks the chosen language (Qt's own
// texts included) and names its filter. (That a caption with a shortcut
// letter is drawn whole is the style's own test.)
TEST_F(FirstPagesTest, TheSaveDialogSpeaksTheLanguageAndNamesItsFilter)
{
    CInstallerWizard* wizard = buildFor(kLanguages[1]);
    ASSERT_NE(wizard, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::unique_ptr<QFileDialog> dialog(SaveFileDialog::create(
        folder.path() + QStringLiteral("/Brelt Dorod Lizenzvereinbarung.txt"),
        QCoreApplication::translate("CLicensePage", "Text files (*.txt)")));
    dialog->show();
    deliver();
    QStringList captions;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        captions << button->text().remove(QLatin1Char('&'));
    }
    EXPECT_TRUE(captions.contains(QStringLiteral("Speichern"))) << captions.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(captions.contains(QStringLiteral("Abbrechen"))) << captions.join(QStringLiteral(", ")).toStdString();
    auto* filter = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->currentText(), QStringLiteral("Textdateien (*.txt)"));
    saveScreenshot(dialog.get(), QStringLiteral("save-dialog-ger"));
}

namespace {

struct readingCase_t {
    const char* name;
    const char* startIn;  // the language the window is built in
    uint id;              // the language the page is read in
    const char* code;
    Qt::LayoutDirection direction;
};

} // namespace

// Each product's description reads as its sentence is written, in either
// direction: the product name that begins it is read first, the Latin names
// inside stay between the words around them and the full stop comes last;
// also after a switch to a right-to-left language.
TEST_F(FirstPagesTest, EachProductDescriptionReadsInItsWrittenOrder)
{
    const readingCase_t cases[] = {
        {"eng-us", "eng-us", 1033, "eng-us", Qt::LeftToRight},
        {"ger", "ger", 1031, "ger", Qt::LeftToRight},
        {"ara", "ara", 1025, "ara", Qt::RightToLeft},
        {"heb", "heb", 1037, "heb", Qt::RightToLeft},
        {"eng-us-then-ara", "eng-us", 1025, "ara", Qt::RightToLeft},
    };
    for (const readingCase_t& c : cases) {
        SCOPED_TRACE(c.name);
        const bool switched = qstrcmp(c.startIn, c.code) != 0;
        // A switch on the language page: the engine names the file of the
        // language chosen.
        FakeController::script().followsLanguage = switched;
        CInstallerWizard* wizard = buildFor(language_t{switched ? 1033u : c.id, c.startIn, "", "", ""});
        ASSERT_NE(wizard, nullptr);
        m_window->show();
        if (switched) {
            auto* languages = qobject_cast<CLanguagePage*>(wizard->currentPage());
            ASSERT_NE(languages, nullptr);
            QAbstractItemModel* rows = languages->listView()->model();
            const QModelIndexList arabic = rows->match(
                rows->index(0, 0), Qt::DisplayRole, QCoreApplication::translate("CInstallerUtils", "Arabic"), 1,
                Qt::MatchContains);
            ASSERT_EQ(arabic.size(), 1);
            languages->listView()->setCurrentIndex(arabic.first());
            wizard->button(CIxoWizardButtons::Next)->click();
        } else {
            wizard->jumpToPage(WizardPageIds::PAGE_SELECTION);
        }
        deliver();
        ASSERT_EQ(wizard->currentId(), WizardPageIds::PAGE_SELECTION);
        ASSERT_EQ(QApplication::layoutDirection(), c.direction);
        auto* page = qobject_cast<CSelectionPage*>(wizard->currentPage());
        ASSERT_NE(page, nullptr);
        saveScreenshot(m_window.get(), QStringLiteral("selection-reading-") + QLatin1String(c.name));

        const QString product = QCoreApplication::translate("CInstallationController", "Brelt Dorod");
        for (const selectionItemInfo_t& item : sampleProducts()) {
            SCOPED_TRACE(item.installationId.toStdString());
            CSelectionWidget* row = page->row(item.installationId);
            ASSERT_NE(row, nullptr);
            auto* label = row->installCheckBox()->findChild<QLabel*>();
            ASSERT_NE(label, nullptr);
            const QVector<ReadingOrder::word_t> words = ReadingOrder::wordsAsDrawn(label, item.description);
            ASSERT_GT(words.size(), 3) << "the description is not drawn: " << readable(item.description).toStdString();
            const QString outOfOrder = ReadingOrder::firstWordsOutOfOrder(words, c.direction);
            EXPECT_TRUE(outOfOrder.isEmpty()) << "read the other way round: " << readable(outOfOrder).toStdString();
            for (int i = 0; i + 1 < words.size(); ++i) {
                EXPECT_TRUE(ReadingOrder::readBefore(words.at(i), words.last(), c.direction))
                    << "read after the last word: " << readable(words.at(i).text).toStdString();
            }
            if (!item.description.contains(isolated(product)))
                continue;
            ASSERT_TRUE(words.first().isolated) << readable(item.description).toStdString();
            QString name = readable(words.first().text);
            name.remove(QChar(0x200F));
            EXPECT_EQ(name, product);
            for (int i = 1; i < words.size(); ++i) {
                EXPECT_TRUE(ReadingOrder::readBefore(words.first(), words.at(i), c.direction))
                    << "read before the product name: " << readable(words.at(i).text).toStdString();
            }
        }
        m_window.reset();
    }
}
