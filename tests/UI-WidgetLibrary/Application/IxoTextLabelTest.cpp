/*
 * Tests for CIxoTextLabel: its defaults and style role, what the style receives when the label
 * paints, how its size hints follow the text and fade, and when a tool-tip event shows the whole
 * text. Each test builds its own label. Painting and tool-tip checks first show the label and
 * process events, and the painting check reads the WidgetTest fixture's recording style.
 */
#include "UI-WidgetLibrary/Application/IxoTextLabel.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "tests/support/widgets/WidgetTest.h"
#include "tests/support/widgets/ShownText.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

using TextLabelTest = WidgetTest;

namespace {

// Width of "XX" in the label's font with mnemonics shown. It is the expected default minimum
// width, and the expected minimum size hint width once fade is on.
int twoX(const QWidget& widget)
{
    return widget.fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("XX")).width();
}

// Sends a tool-tip event at the label's centre; true when the tool tip shows
// the expected text afterwards.
bool toolTipShows(CIxoTextLabel& label, const QString& text)
{
    // Hides any earlier tip first, so a tip left over from a previous check cannot make this one
    // pass.
    QToolTip::hideText();
    const QPoint local = label.rect().center();
    QHelpEvent help(QEvent::ToolTip, local, label.mapToGlobal(local));
    QApplication::sendEvent(&label, &help);
    return QToolTip::isVisible() && shownText(QToolTip::text()) == text;
}

} // namespace

TEST_F(TextLabelTest, StartsWithItsInitialValuesAndStyleRole)
{
    CIxoTextLabel label;
    // The property holds the full dotted role name, while the recording style reports the shorter
    // "custom.shadowlabel" for the same label.
    EXPECT_EQ(label.property("com_brelt_qstyleRole").toString(), QStringLiteral("ixo.commonuilibrary.custom.shadowlabel"));
    EXPECT_TRUE(label.text().isEmpty());
    EXPECT_FALSE(label.fade());
    EXPECT_FALSE(label.shadow());
    EXPECT_FALSE(label.fadeTextToolTip());
    EXPECT_EQ(label.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(label.opacity(), 1.0);
    EXPECT_EQ(label.minimumWidth(), twoX(label));
    EXPECT_EQ(label.metaObject()->userProperty().name(), QByteArray("text"));
}

TEST_F(TextLabelTest, StyleDrawsTheTextWithFadeShadowAndAlignment)
{
    CIxoTextLabel label;
    label.setText(QStringLiteral("Welcome to the installation"));
    label.setFade(true);
    label.setShadow(true);
    label.setAlignment(Qt::AlignRight | Qt::AlignTop);
    label.resize(80, 24);
    label.show();
    // Processing events lets the show and its first paint finish before the records are cleared,
    // so the single record counted comes from the explicit repaint alone.
    QApplication::processEvents();
    saveScreenshot(&label, "faded");
    testStyle()->clearRecords();
    label.repaint();
    const auto records = testStyle()->recordsOf(CRecordingTestStyle::Kind::Control, IxoStyle::CE_TextLabel);
    // Exactly one CE_TextLabel draw per repaint; a second draw would fail here.
    ASSERT_EQ(records.size(), 1);
    const CTextLabelStyleOption* option = records.first().optionAs<CTextLabelStyleOption>();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text, QStringLiteral("Welcome to the installation"));
    EXPECT_TRUE(option->fade);
    EXPECT_TRUE(option->shadow);
    EXPECT_EQ(option->alignment, Qt::AlignRight | Qt::AlignTop);
    EXPECT_EQ(records.first().rect, label.rect());
    EXPECT_EQ(records.first().role, QStringLiteral("custom.shadowlabel"));
}

TEST_F(TextLabelTest, SizesFollowTheTextAndAnEmptyLabelMeasuresAPlaceholder)
{
    CIxoTextLabel label;
    const QFontMetrics metrics = label.fontMetrics();
    // An empty label is expected to measure "XXXX" as one unwrapped line, bounded by the largest
    // widget size and using the default alignment.
    const int placeholder = metrics
                                .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                              Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("XXXX"))
                                .width();
    EXPECT_EQ(label.sizeHint().width(), placeholder);
    EXPECT_GT(label.sizeHint().height(), 0);
    label.setText(QStringLiteral("A much longer line of text"));
    const int wide = label.sizeHint().width();
    EXPECT_GT(wide, placeholder);
    // Without fade the minimum width is the full text width, so the text is never cut; with fade
    // it may shrink to two X widths.
    EXPECT_EQ(label.minimumSizeHint().width(), wide);
    label.setFade(true);
    EXPECT_EQ(label.minimumSizeHint().width(), twoX(label));
    EXPECT_EQ(label.minimumSizeHint().height(), label.sizeHint().height());
    // Height for a narrow width wraps the words.
    EXPECT_GT(label.heightForWidth(twoX(label)), label.heightForWidth(10000));
}

TEST_F(TextLabelTest, FadeToolTipShowsTheWholeTextOnlyWhenItDoesNotFit)
{
    // One tool-tip case: a name for failure messages, whether the fade tool tip is on, the label's
    // width, its own tool tip, and whether the whole text should show.
    struct ToolTipCase
    {
        const char* name;
        bool fadeTextToolTip;
        int width;
        const char* ownToolTip;
        bool showsText;
    };
    // Only the first case shows the text: the label is narrower than the text, the option is on
    // and no own tip is set. 2000 pixels fits the text, and a non-empty own tool tip keeps the
    // whole text from showing.
    const ToolTipCase cases[] = {
        {"too narrow", true, 40, "", true},
        {"wide enough", true, 2000, "", false},
        {"switched off", false, 40, "", false},
        {"own tool tip", true, 40, "Own", false},
    };
    for (const ToolTipCase& c : cases) {
        CIxoTextLabel label;
        label.setText(QStringLiteral("A heading that is far too long"));
        label.setFadeTextToolTip(c.fadeTextToolTip);
        label.setToolTip(QString::fromUtf8(c.ownToolTip));
        // Clears the default minimum width so the resize to 40 pixels is not held back by it.
        label.setMinimumWidth(0);
        label.resize(c.width, 24);
        label.show();
        QApplication::processEvents();
        EXPECT_EQ(toolTipShows(label, label.text()), c.showsText) << c.name;
        // Hides the tip so it does not outlive this case's label into the next case.
        QToolTip::hideText();
    }
}
