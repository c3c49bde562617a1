// Every box's heading fits its box in every language: no word of it is wider
// than the room the heading has, under the installer's own look, with the
// sample's translations.

#include "Application/UI/CInfoMessageBox.h"
#include "Application/UI/CInstallerStyle.h"
#include "Application/UI/CPrivacyDetailsDialog.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/PrivacyDetailsText.h"
#include "Application/UI/WebAddresses.h"
#include "CommonWidgets/Application/IxoMessageBox.h"
#include "UI-WidgetLibrary/Application/DrawUtils.h"
#include "UI-WidgetLibrary/Application/IxoOverlappingLabel.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"
#include "tests/Application/UI/PageTestStyle.h"
#include "tests/Application/UI/SampleTranslation.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <tuple>

namespace {

// code picks the sample translation to load, and direction is applied to the whole application in
// SetUp.
struct language_t {
    const char* code;
    Qt::LayoutDirection direction;
};

// The two right-to-left languages exercise the message box's reduced room for right-to-left text.
const language_t kLanguages[] = {
    {"eng-us", Qt::LeftToRight}, {"ger", Qt::LeftToRight}, {"fre", Qt::LeftToRight}, {"ita", Qt::LeftToRight},
    {"spa", Qt::LeftToRight},    {"ara", Qt::RightToLeft}, {"heb", Qt::RightToLeft},
};

// What fills a heading's "%1".
enum class argument_t { None, Product, ServicePack };

// The headings the installer's boxes show, as their sources.
struct heading_t {
    // context, source and comment are the three arguments of QCoreApplication::translate. They
    // must match the catalogue exactly, misspellings included, or translate returns the source
    // unchanged.
    const char* context;
    const char* source;
    const char* comment;
    argument_t argument;
};

// "Save as text file" appears under two contexts because each context is translated on its own.
const heading_t kHeadings[] = {
    {"CInstallerMainWindow", "Something's gone wrong", nullptr, argument_t::None},
    {"CInstallerMainWindow", "Another installation is ongoing", "Error messabox title", argument_t::None},
    {"CInstallerMainWindow", "Problem with the installation file", "Error messabox title", argument_t::None},
    {"CInstallerMainWindow", "Cannot install %1", nullptr, argument_t::Product},
    {"CInstallerMainWindow", "Administrator rights needed", nullptr, argument_t::None},
    {"CInstallerMainWindow", "Windows Service Pack %1 is needed", nullptr, argument_t::ServicePack},
    {"CInstallerMainWindow", "Your computer needs a Windows certificate", "Error messabox title", argument_t::None},
    {"CInstallerMainWindow", "Windows Media Feature Pack is needed", "Error messabox title", argument_t::None},
    {"CInstallerMainWindow", "Device connected", nullptr, argument_t::None},
    {"CInstallerMainWindow", "Cancel downloading?", nullptr, argument_t::None},
    {"CInstallerMainWindow", "Cancel installation?", nullptr, argument_t::None},
    {"CInstallerMainWindow", "Cancel uninstallation?", nullptr, argument_t::None},
    {"CInstallerMainWindow", "Cancel repair?", nullptr, argument_t::None},
    {"CInstallerMainWindow", "Cancel maintenance?", nullptr, argument_t::None},
    {"CInstallerMainWindow", "Restart needed", nullptr, argument_t::None},
    {"CInstallerMainWindow", "The computer's low on space", nullptr, argument_t::None},
    {"CInstallerMainWindow", "This version of Windows is not supported", "Warning messabox title", argument_t::None},
    {"CInstallerMainWindow", "Already installed", "Dialogue title", argument_t::None},
    {"CInstallerMainWindow", "Critical error", nullptr, argument_t::None},
    {"CInstallerMainWindow", "Initialisation failed", nullptr, argument_t::None},
    {"CLicensePage", "Save as text file", nullptr, argument_t::None},
    {"LicenceText", "Save as text file", nullptr, argument_t::None},
};

enum class kind_t { InfoBox, MessageBox, PrivacyDetails };

// The result names screenshots and test instances. The empty string is returned only for a value
// outside the enum.
const char* kindName(kind_t kind)
{
    switch (kind) {
    case kind_t::InfoBox: return "info_box";
    case kind_t::MessageBox: return "message_box";
    case kind_t::PrivacyDetails: return "privacy_details";
    }
    return "";
}

// The box's own width limits.
struct widthLimits_t {
    int least;
    int most;
};

// Each box's width must lie between these bounds, whatever its heading.
widthLimits_t limitsOf(kind_t kind)
{
    switch (kind) {
    case kind_t::InfoBox: return {290, 336};
    case kind_t::MessageBox: return {290, 350};
    case kind_t::PrivacyDetails: return {290, 500};
    }
    return {0, 0};
}

// The Product heading gets the product name as InstallerText::name builds it, and the ServicePack
// heading gets 3, giving "Windows Service Pack 3 is needed".
QString headingText(const heading_t& heading)
{
    QString text = QCoreApplication::translate(heading.context, heading.source, heading.comment);
    switch (heading.argument) {
    case argument_t::Product:
        return text.arg(InstallerText::name(QCoreApplication::translate("CInstallerMainWindow", "Brelt Dorod")));
    case argument_t::ServicePack:
        return text.arg(3);
    case argument_t::None:
        break;
    }
    return text;
}

QStringList wordsOf(const QString& text)
{
    // Any run of whitespace separates words, so "Cannot install Brelt Dorod" has four words no
    // matter how many spaces there are.
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Returns the advance of the widest single word, or 0 when the text has no words. Whole lines are
// not measured, because a heading may wrap between words.
int widestWord(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& word : wordsOf(text))
        widest = qMax(widest, metrics.horizontalAdvance(word));
    return widest;
}

void settle()
{
    // Several rounds let events posted while a box handles earlier events, such as layout and font
    // changes, be processed before anything is measured.
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// One heading as its box shows it.
struct shown_t {
    // Points into m_box and stays valid only until the next show or TearDown.
    QWidget* box = nullptr;
    QString text;          // the heading's words as shown
    QFont font;            // the heading's font
    QFont roleFont;        // the font its role gives it
    int room = 0;          // the width a line of the heading has
    int widest = 0;        // its widest word in its font
    // Set only for the privacy dialog, whose heading is a text block that can wrap.
    bool brokenInsideAWord = false;
};

// Resolves the font that the heading's role property names, apart from the font the widget uses
// now. Comparing the two shows whether the box made the heading smaller.
QFont roleFontOf(QWidget* heading)
{
    QFont font;
    CommonUILibrary::resolveFontRole(&font, nullptr, heading->property(IxoStyle::kFontRoleProperty).toString(),
                                     heading);
    return font;
}

// The size of a box's text under the heading.
qreal bodyPointSize()
{
    QFont font;
    // The reference size below which no heading may shrink.
    CommonUILibrary::resolveFontRole(&font, nullptr, QStringLiteral("common.dialog.body.normal"), nullptr);
    return font.pointSizeF();
}

class BoxHeadingsTest : public PageTest, public ::testing::WithParamInterface<std::tuple<kind_t, language_t>> {
protected:
    // The translation and the layout direction are set before any box is built, so each box picks
    // them up at construction.
    void SetUp() override
    {
        PageTest::SetUp();
        const language_t& language = std::get<1>(GetParam());
        m_translation = std::make_unique<SampleTranslation>(language.code);
        QApplication::setLayoutDirection(language.direction);
        // As the main window does: the installer's own look.
        QApplication::setStyle(new CInstallerStyle(QStringLiteral(":/InstallerStyle/Resources/")));
    }
    void TearDown() override
    {
        // The box is destroyed first, while its translation and style still exist. The layout
        // direction is then put back so later tests start from left to right.
        m_box.reset();
        m_translation.reset();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        PageTest::TearDown();
    }

    // Only one box exists at a time: the old one is destroyed before the next is built.
    shown_t show(kind_t kind, const QString& heading)
    {
        shown_t shown;
        m_box.reset();
        switch (kind) {
        case kind_t::InfoBox: {
            auto* box = new CInfoMessageBox;
            m_box.reset(box);
            // The title is escaped because the box takes HTML, so a "&" or "<" in a translation
            // shows literally. shown.text keeps the unescaped words that are measured.
            box->setTitle(heading.toHtmlEscaped());
            box->setText(QStringLiteral("There seems to be a problem with this installation file."),
                         QStringLiteral("Error code: 1603"));
            box->show();
            settle();
            auto* label = box->findChild<QLabel*>(QStringLiteral("m_pLabelTitle"));
            shown.text = heading;
            shown.font = label->font();
            shown.roleFont = roleFontOf(label);
            // A label draws its text inside its contents margins.
            shown.room = qMin(label->contentsRect().width(),
                              box->width() - label->mapTo(box, label->contentsRect().topLeft()).x());
            break;
        }
        case kind_t::MessageBox: {
            auto* box = new CIxoMessageBox(CIxoMessageBox::Information, heading,
                                           QStringLiteral("Are you sure you want to cancel the installation?"),
                                           CIxoMessageBox::Yes | CIxoMessageBox::No);
            m_box.reset(box);
            box->setTitleBarColor(CIxoDialog::Blue);
            box->show();
            settle();
            auto* header = box->findChild<CIxoOverlappingLabel*>(QStringLiteral("header"));
            shown.text = heading;
            shown.font = header->font();
            shown.roleFont = roleFontOf(header);
            // Right-to-left lines keep half an "x" free on each side.
            const int sides = header->layoutDirection() == Qt::RightToLeft
                                  ? QFontMetrics(header->font()).horizontalAdvance(QLatin1Char('x'))
                                  : 0;
            shown.room = header->width() - sides;
            break;
        }
        case kind_t::PrivacyDetails: {
            // The heading comes from the dialog's document, not from the argument, which this kind
            // ignores.
            m_box = std::make_unique<CPrivacyDetailsDialog>(
                PrivacyDetailsText::html(PrivacyDetailsText::policyAddress()));
            m_box->show();
            settle();
            auto* view = m_box->findChild<CIxoTextBrowser*>(QStringLiteral("policyContent"));
            const QTextBlock block = view->document()->firstBlock();
            shown.text = block.text();
            shown.font = block.charFormat().font();
            shown.roleFont = shown.font;
            // For example, a text width of 460 with a margin of 4 leaves 452.
            shown.room = qRound(view->document()->textWidth() - 2 * view->document()->documentMargin());
            // The view breaks a word too long for its line inside it.
            const QTextLayout* layout = block.layout();
            // A line that ends before the text does, on a character that is not a space, was
            // broken inside a word. The last line ends at the text's size and is never counted.
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int end = line.textStart() + line.textLength();
                if (end < shown.text.size() && !shown.text.at(end - 1).isSpace())
                    shown.brokenInsideAWord = true;
            }
            break;
        }
        }
        shown.box = m_box.get();
        // The widest word is measured in the font actually shown, which may be smaller than the
        // role font.
        shown.widest = widestWord(shown.font, shown.text);
        return shown;
    }

    std::unique_ptr<SampleTranslation> m_translation;
    std::unique_ptr<QWidget> m_box;
};

} // namespace

// The heading keeps its words whole within the box's own width: a word too
// wide for it at the heading's size takes a smaller size, and only then.
TEST_P(BoxHeadingsTest, EveryWordOfTheHeadingFitsTheBox)
{
    const kind_t kind = std::get<0>(GetParam());
    const language_t& language = std::get<1>(GetParam());
    ASSERT_TRUE(m_translation->isLoaded()) << language.code;

    QStringList headings;
    // The privacy dialog has one heading of its own, so a single empty placeholder runs the loop
    // once.
    if (kind == kind_t::PrivacyDetails) {
        headings << QString();
    } else {
        for (const heading_t& heading : kHeadings)
            headings << headingText(heading);
    }
    const widthLimits_t limits = limitsOf(kind);
    QString hardest;
    // Starting at -1 makes the first heading the hardest, even if its widest word measures 0.
    int hardestWidth = -1;
    for (const QString& heading : headings) {
        const shown_t shown = show(kind, heading);
        SCOPED_TRACE(shown.text.toStdString());
        EXPECT_LE(shown.widest, shown.room) << "a word is cut";
        EXPECT_FALSE(shown.brokenInsideAWord);
        EXPECT_GE(shown.box->width(), limits.least);
        EXPECT_LE(shown.box->width(), limits.most);
        // Full size unless a word does not fit at it; never smaller than
        // the text below it.
        if (widestWord(shown.roleFont, shown.text) <= shown.room) {
            EXPECT_EQ(shown.font.pointSizeF(), shown.roleFont.pointSizeF());
        }
        EXPECT_GE(shown.font.pointSizeF(), bodyPointSize());
        // The hardest heading is the one needing the most room at full size, not at the size it
        // was shown with.
        const int needed = widestWord(shown.roleFont, shown.text);
        if (needed > hardestWidth) {
            hardestWidth = needed;
            hardest = heading;
        }
    }
    // The picture of the heading that needs the most room.
    show(kind, hardest);
    EXPECT_TRUE(saveScreenshot(m_box.get(), QStringLiteral("%1-%2").arg(QLatin1String(kindName(kind)),
                                                                        QLatin1String(language.code))));
}

namespace {

// A test name of the kind and the language ("info_box_eng_us").
std::string kindAndLanguageName(const ::testing::TestParamInfo<std::tuple<kind_t, language_t>>& info)
{
    // For example, message_box with "eng-us" becomes "message_box_eng_us". GoogleTest accepts only
    // letters, digits and underscores in parameter names, hence the replacement of "-".
    std::string name = std::string(kindName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).code;
    for (char& c : name) {
        if (c == '-')
            c = '_';
    }
    return name;
}

} // namespace

// 3 kinds times 7 languages make 21 instances, named by kindAndLanguageName.
INSTANTIATE_TEST_SUITE_P(
    KindsAndLanguages, BoxHeadingsTest,
    ::testing::Combine(::testing::Values(kind_t::InfoBox, kind_t::MessageBox, kind_t::PrivacyDetails),
                       ::testing::ValuesIn(kLanguages)),
    kindAndLanguageName);

namespace {

using LongNameHeadingTest = BoxHeadingsTest;

} // namespace

// A name from outside may hold a word no size fits: the heading goes no
// smaller than the text below it, and the box keeps its own width.
TEST_P(LongNameHeadingTest, TheHeadingStopsAtTheSizeOfTheText)
{
    const kind_t kind = std::get<0>(GetParam());
    // A single word of 60 W's is too wide even at body size, so the room check must fail while the
    // size stops at the body size.
    const QString name = QString(60, QLatin1Char('W'));
    // Only the part before the name comes from the catalogue's source text, and it is shown
    // untranslated, since this suite runs in "eng-us" only.
    const shown_t shown = show(kind, QStringLiteral("Cannot install ") + name);
    EXPECT_EQ(shown.font.pointSizeF(), bodyPointSize());
    EXPECT_GT(shown.widest, shown.room);
    EXPECT_LE(shown.box->width(), limitsOf(kind).most);
    EXPECT_TRUE(saveScreenshot(m_box.get(), QLatin1String(kindName(kind))));
}

// The privacy dialog is left out because its heading cannot be given. With one language, the kind
// alone names each instance.
INSTANTIATE_TEST_SUITE_P(Kinds, LongNameHeadingTest,
                         ::testing::Combine(::testing::Values(kind_t::InfoBox, kind_t::MessageBox),
                                            ::testing::Values(language_t{"eng-us", Qt::LeftToRight})),
                         [](const ::testing::TestParamInfo<std::tuple<kind_t, language_t>>& info) {
                             return std::string(kindName(std::get<0>(info.param)));
                         });

namespace {

// What a box shows: its heading, its text and, for the information box, its
// details; texts as the installer builds them.
struct boxContent_t {
    QString name;
    QString title;
    QString text;
    QString details;
};

QString translated(const char* source, const char* comment = nullptr)
{
    // Every text below is looked up in the CInstallerMainWindow context.
    return QCoreApplication::translate("CInstallerMainWindow", source, comment);
}

QString productName()
{
    return InstallerText::richName(translated("Brelt Dorod"));
}

// Words of a given length, as a system text or a record may bring them.
QString longWords(int characters)
{
    QString words;
    while (words.size() < characters)
        words += QStringLiteral("Installationsfehler ");
    return words.left(characters).trimmed();
}

// Each entry's name goes into the screenshot names, so names must stay unique within a kind.
QList<boxContent_t> contentsOf(kind_t kind)
{
    const QString download = WebAddresses::downloadPage();
    // Both %1 places receive the same download address.
    const QString restartHint =
        translated("To fix this, please restart your computer and try again. If this doesn't solve the problem, check "
                   "if there is a new version of Brelt Dorod available at <a href=\"%1\">%1</a>.",
                   "%1 = URL to download latest installation")
            .arg(download);
    const QString problemTitle = translated("Problem with the installation file", "Error messabox title");
    // The two-argument arg fills %1 and %2 in one pass, so a "%2" inside the product name is not
    // replaced as well.
    const QString problemText = translated("There seems to be a problem with this installation file. To be able to "
                                           "install %1, download the latest version from <a href=\"%2\">%2</a>.")
                                    .arg(productName(), download);
    switch (kind) {
    case kind_t::InfoBox:
        return {
            // A tampered or damaged copy of the signed installer.
            {QStringLiteral("signature"), problemTitle, problemText,
             QStringLiteral("Error code: 0x80096010<br><br>%1<br>")
                 .arg(translated("The signature check of this installation file failed."))},
            // A failed installation without words of the system for its code.
            {QStringLiteral("failed_installation"), translated("Something's gone wrong"),
             QStringLiteral("%1<br><br>%2<br>")
                 .arg(translated("Installation operation failed with error code: %1.",
                                 "%1 = Errorcode in numeric format.")
                          .arg(1603),
                      restartHint),
             QStringLiteral("Error code: 1603<br>") +
                 translated("Package: %1", "%1 = file name of the package that failed")
                     .arg(InstallerText::richName(QStringLiteral("Brelt Dorod.msi")))},
            // The system's words are up to 700 characters, in the text and in
            // the details.
            {QStringLiteral("long_system_text"), translated("Something's gone wrong"),
             QStringLiteral("%1<br><br>%2<br>").arg(longWords(700), restartHint),
             QStringLiteral("Error code: 0x643<br><br>%1<br>").arg(longWords(700))},
        };
    case kind_t::MessageBox:
        return {
            {QStringLiteral("usb_cable"), translated("Something's gone wrong"),
             translated("The USB cable requires at least Service Pack 3 for Windows 2000 or Service Pack 1 for Windows "
                        "XP. You must update the Windows Service Pack or the USB cable connection will not work. Newest "
                        "Microsoft Service Pack can be downloaded from Microsoft web page."),
             QString()},
            {QStringLiteral("windows_not_supported"),
             translated("This version of Windows is not supported", "Warning messabox title"),
             translated("%1 doesn't support the version of Windows installed on your computer. This means that some "
                        "of the features in %1 may not work perfectly. You can still go ahead with the installation "
                        "and try the program out. Do you want to continue?")
                 .arg(productName()),
             QString()},
            {QStringLiteral("restart_needed"), translated("Restart needed"),
             translated("It is highly recommended that you restart your computer now. <br><br>Connecting your device "
                        "to your computer without restarting the computer may lead to serious system problems."),
             QString()},
            // A package's own message is shown as it comes, at any length.
            {QStringLiteral("long_record"), translated("Something's gone wrong"), longWords(5000), QString()},
        };
    case kind_t::PrivacyDetails:
        return {{QStringLiteral("privacy_details"), QString(), QString(), QString()}};
    }
    return {};
}

// Formats a rectangle as width x height + x + y, for failure messages.
std::string rectText(const QRect& rect)
{
    return QStringLiteral("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()).toStdString();
}

// The smallest screen the installer is made for, as the tests' screen is.
const QSize kSmallestScreen(800, 600);

// This reuses BoxHeadingsTest's SetUp, which sets translation, direction and style, and it shares
// m_box with it.
class BoxOnScreenTest : public BoxHeadingsTest {
protected:
    // Unlike show, nothing is measured here. Only the information box's title is escaped, matching
    // how each box takes its heading.
    QWidget* showBox(kind_t kind, const boxContent_t& content)
    {
        m_box.reset();
        switch (kind) {
        case kind_t::InfoBox: {
            auto* box = new CInfoMessageBox;
            m_box.reset(box);
            box->setTitle(content.title.toHtmlEscaped());
            box->setText(content.text, content.details);
            break;
        }
        case kind_t::MessageBox: {
            auto* box = new CIxoMessageBox(CIxoMessageBox::Information, content.title, content.text,
                                           CIxoMessageBox::Yes | CIxoMessageBox::No);
            box->setTitleBarColor(CIxoDialog::Blue);
            m_box.reset(box);
            break;
        }
        case kind_t::PrivacyDetails:
            m_box = std::make_unique<CPrivacyDetailsDialog>(
                PrivacyDetailsText::html(PrivacyDetailsText::policyAddress()));
            break;
        }
        m_box->show();
        settle();
        return m_box.get();
    }

    // The whole box and each of its buttons on the screen's work area.
    static void expectOnTheScreen(QWidget* box)
    {
        // The available geometry leaves out areas the system reserves, such as a taskbar, so a box
        // must fit the part of the screen it can really use.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The frame geometry includes the window frame, so the title bar must be on the screen
        // too.
        EXPECT_TRUE(area.contains(box->frameGeometry()))
            << "box " << rectText(box->frameGeometry()) << " on a work area of " << rectText(area);
        const QList<QAbstractButton*> buttons = box->findChildren<QAbstractButton*>();
        int shown = 0;
        for (QAbstractButton* button : buttons) {
            // Buttons hidden within the box are skipped. At least one visible button must remain.
            if (!button->isVisibleTo(box))
                continue;
            ++shown;
            // The top-left corner is mapped to screen coordinates and the button's size is kept,
            // which gives its rectangle on the screen.
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_TRUE(area.contains(onScreen))
                << button->objectName().toStdString() << " " << rectText(onScreen) << " on a work area of "
                << rectText(area);
        }
        EXPECT_GT(shown, 0);
    }
};

} // namespace

// Every box stands whole on the smallest screen, with every button on it, in
// every language and with its details folded or unfolded: a text longer than
// the screen has room for scrolls inside the box.
TEST_P(BoxOnScreenTest, EveryBoxStandsOnTheSmallestScreenWithItsButtons)
{
    const kind_t kind = std::get<0>(GetParam());
    const language_t& language = std::get<1>(GetParam());
    ASSERT_TRUE(m_translation->isLoaded()) << language.code;
    // The screen size is asserted first, because a larger screen would let an oversized box pass.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), kSmallestScreen);
    for (const boxContent_t& content : contentsOf(kind)) {
        SCOPED_TRACE(content.name.toStdString());
        QWidget* box = showBox(kind, content);
        expectOnTheScreen(box);
        EXPECT_TRUE(saveScreenshot(box, QStringLiteral("%1-%2-%3")
                                            .arg(QLatin1String(kindName(kind)), QLatin1String(language.code),
                                                 content.name)));
        // Only the information box can fold out details. The other kinds stop after the first
        // check.
        auto* info = qobject_cast<CInfoMessageBox*>(box);
        if (!info)
            continue;
        // Unfolded, folded again, unfolded again: each time on the screen.
        for (int clicks = 1; clicks <= 3; ++clicks) {
            info->extensionButton()->click();
            settle();
            SCOPED_TRACE(clicks);
            EXPECT_EQ(info->areDetailsShown(), clicks % 2 == 1);
            expectOnTheScreen(box);
            // Only the first unfolding is saved as a picture, so each content has one "-details"
            // screenshot.
            if (clicks == 1) {
                EXPECT_TRUE(saveScreenshot(box, QStringLiteral("%1-%2-%3-details")
                                                    .arg(QLatin1String(kindName(kind)),
                                                         QLatin1String(language.code), content.name)));
            }
        }
    }
}

// This uses the same 21 pairings as BoxHeadingsTest, so each language's texts are checked on the
// smallest screen.
INSTANTIATE_TEST_SUITE_P(
    KindsAndLanguages, BoxOnScreenTest,
    ::testing::Combine(::testing::Values(kind_t::InfoBox, kind_t::MessageBox, kind_t::PrivacyDetails),
                       ::testing::ValuesIn(kLanguages)),
    kindAndLanguageName);
