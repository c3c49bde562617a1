// Every box's heading fits its box in every language: no word of it is wider
// than the room the heading has, under the installer's own look, with the
// sample's translations.

#include "Application/UI/CInfoMessageBox.h"
#include "Application/UI/CInstallerStyle.h"
#include "Application/UI/CPrivacyDetailsDialog.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/PrivacyDetailsText.h"
#include "CommonWidgets/Application/IxoMessageBox.h"
#include "UI-WidgetLibrary/Application/DrawUtils.h"
#include "UI-WidgetLibrary/Application/IxoOverlappingLabel.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"
#include "tests/Application/UI/PageTestStyle.h"
#include "tests/Application/UI/SampleTranslation.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <tuple>

namespace {

struct language_t {
    const char* code;
    Qt::LayoutDirection direction;
};

const language_t kLanguages[] = {
    {"eng-us", Qt::LeftToRight}, {"ger", Qt::LeftToRight}, {"fre", Qt::LeftToRight}, {"ita", Qt::LeftToRight},
    {"spa", Qt::LeftToRight},    {"ara", Qt::RightToLeft}, {"heb", Qt::RightToLeft},
};

// What fills a heading's "%1".
enum class argument_t { None, Product, ServicePack };

// The headings the installer's boxes show, as their sources.
struct heading_t {
    const char* context;
    const char* source;
    const char* comment;
    argument_t argument;
};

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

widthLimits_t limitsOf(kind_t kind)
{
    switch (kind) {
    case kind_t::InfoBox: return {290, 336};
    case kind_t::MessageBox: return {290, 350};
    case kind_t::PrivacyDetails: return {290, 500};
    }
    return {0, 0};
}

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
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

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
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// One heading as its box shows it.
struct shown_t {
    QWidget* box = nullptr;
    QString text;          // the heading's words as shown
    QFont font;            // the heading's font
    QFont roleFont;        // the font its role gives it
    int room = 0;          // the width a line of the heading has
    int widest = 0;        // its widest word in its font
    bool brokenInsideAWord = false;
};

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
    CommonUILibrary::resolveFontRole(&font, nullptr, QStringLiteral("common.dialog.body.normal"), nullptr);
    return font.pointSizeF();
}

class BoxHeadingsTest : public PageTest, public ::testing::WithParamInterface<std::tuple<kind_t, language_t>> {
protected:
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
        m_box.reset();
        m_translation.reset();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        PageTest::TearDown();
    }

    shown_t show(kind_t kind, const QString& heading)
    {
        shown_t shown;
        m_box.reset();
        switch (kind) {
        case kind_t::InfoBox: {
            auto* box = new CInfoMessageBox;
            m_box.reset(box);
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
            m_box = std::make_unique<CPrivacyDetailsDialog>(
                PrivacyDetailsText::html(PrivacyDetailsText::policyAddress()));
            m_box->show();
            settle();
            auto* view = m_box->findChild<CIxoTextBrowser*>(QStringLiteral("policyContent"));
            const QTextBlock block = view->document()->firstBlock();
            shown.text = block.text();
            shown.font = block.charFormat().font();
            shown.roleFont = shown.font;
            shown.room = qRound(view->document()->textWidth() - 2 * view->document()->documentMargin());
            // The view breaks a word too long for its line inside it.
            const QTextLayout* layout = block.layout();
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
    if (kind == kind_t::PrivacyDetails) {
        headings << QString();
    } else {
        for (const heading_t& heading : kHeadings)
            headings << headingText(heading);
    }
    const widthLimits_t limits = limitsOf(kind);
    QString hardest;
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

INSTANTIATE_TEST_SUITE_P(
    KindsAndLanguages, BoxHeadingsTest,
    ::testing::Combine(::testing::Values(kind_t::InfoBox, kind_t::MessageBox, kind_t::PrivacyDetails),
                       ::testing::ValuesIn(kLanguages)),
    [](const ::testing::TestParamInfo<std::tuple<kind_t, language_t>>& info) {
        std::string name = std::string(kindName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).code;
        for (char& c : name) {
            if (c == '-')
                c = '_';
        }
        return name;
    });

namespace {

using LongNameHeadingTest = BoxHeadingsTest;

} // namespace

// A name from outside may hold a word no size fits: the heading goes no
// smaller than the text below it, and the box keeps its own width.
TEST_P(LongNameHeadingTest, TheHeadingStopsAtTheSizeOfTheText)
{
    const kind_t kind = std::get<0>(GetParam());
    const QString name = QString(60, QLatin1Char('W'));
    const shown_t shown = show(kind, QStringLiteral("Cannot install ") + name);
    EXPECT_EQ(shown.font.pointSizeF(), bodyPointSize());
    EXPECT_GT(shown.widest, shown.room);
    EXPECT_LE(shown.box->width(), limitsOf(kind).most);
    EXPECT_TRUE(saveScreenshot(m_box.get(), QLatin1String(kindName(kind))));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LongNameHeadingTest,
                         ::testing::Combine(::testing::Values(kind_t::InfoBox, kind_t::MessageBox),
                                            ::testing::Values(language_t{"eng-us", Qt::LeftToRight})),
                         [](const ::testing::TestParamInfo<std::tuple<kind_t, language_t>>& info) {
                             return std::string(kindName(std::get<0>(info.param)));
                         });
