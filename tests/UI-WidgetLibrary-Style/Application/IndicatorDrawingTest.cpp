// Check boxes, radio buttons, the combo box and the tool tip as the
// installer's style draws them.

#include "tests/UI-WidgetLibrary-Style/Application/StyleDrawingTest.h"

#include "UI-WidgetLibrary-Style/Application/StyleDrawing.h"

#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoComboBox.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoToolTipLabel.h"

#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>

using namespace WindowsImage;

namespace {

using IndicatorDrawingTest = StyleDrawingTest;

const QStyle::State On = QStyle::State_Enabled;
const QSize kIndicator(16, 16);

struct IndicatorCase {
    const char* name;
    QStyle::State state;
    int image; // off-normal, off-mouse-over, off-disabled, on-normal, on-mouse-over, on-disabled
};

// The two disabled rows drop State_Enabled rather than adding a flag, and off-disabled keeps
// State_MouseOver, so a match on image 2 shows that a missing State_Enabled outranks hover.
const IndicatorCase kIndicatorCases[] = {
    {"off", On | QStyle::State_Off, 0},
    {"off-hover", On | QStyle::State_Off | QStyle::State_MouseOver, 1},
    {"off-disabled", QStyle::State_Off | QStyle::State_MouseOver, 2},
    {"on", On | QStyle::State_On, 3},
    {"on-hover", On | QStyle::State_On | QStyle::State_MouseOver, 4},
    {"on-disabled", QStyle::State_On, 5},
};

// Paints into a transparent 16 x 16 premultiplied image, so every pixel the style leaves alone
// stays fully transparent and the result can be compared exactly with a reference image of the
// same format.
QImage drawIndicator(const QStyle* style, QStyle::PrimitiveElement element, const QStyleOption& option,
                     const QWidget* widget)
{
    QImage image(kIndicator, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    style->drawPrimitive(element, &option, &painter, widget);
    return image;
}

// initFrom copies palette, direction and font from the widget, then the rectangle and state are
// overwritten, so the state under test comes only from the table and never from the widget's own
// flags.
QStyleOptionButton indicatorOption(QWidget* widget, QStyle::State state)
{
    QStyleOptionButton option;
    option.initFrom(widget);
    option.rect = QRect(QPoint(0, 0), kIndicator);
    option.state = state;
    return option;
}

TEST_F(IndicatorDrawingTest, CheckBoxShowsTheImageOfItsState)
{
    auto* box = make<CIxoCheckBox>();
    box->setText(QStringLiteral("Start the program"));
    // For each case the test expects the drawn pixels to equal the image at Slot(CheckBox0 +
    // c.image) at the origin; for example, on-hover uses CheckBox0 + 4.
    for (const IndicatorCase& c : kIndicatorCases) {
        SCOPED_TRACE(c.name);
        const QImage drawn = drawIndicator(style(), QStyle::PE_IndicatorCheckBox, indicatorOption(box, c.state), box);
        EXPECT_EQ(drawn, placed(kIndicator, QPoint(0, 0), style()->windowsImage(Slot(CheckBox0 + c.image))));
        savePicture(drawn, QLatin1String(c.name));
    }
}

TEST_F(IndicatorDrawingTest, RadioButtonShowsTheImageOfItsState)
{
    auto* radio = make<CIxoRadioButton>();
    for (const IndicatorCase& c : kIndicatorCases) {
        SCOPED_TRACE(c.name);
        // The widget's checked flag is kept in step with the option's State_On, so each case shows
        // the same state through both the widget and the option.
        radio->setChecked(c.state & QStyle::State_On);
        const QImage drawn = drawIndicator(style(), QStyle::PE_IndicatorRadioButton, indicatorOption(radio, c.state), radio);
        EXPECT_EQ(drawn, placed(kIndicator, QPoint(0, 0), style()->windowsImage(Slot(RadioButton0 + c.image))));
        savePicture(drawn, QLatin1String(c.name));
    }
}

TEST_F(IndicatorDrawingTest, DisabledRadioButtonShowsWhetherTheButtonIsChecked)
{
    auto* radio = make<CIxoRadioButton>();
    // The widget is checked while the option says State_Off and lacks State_Enabled, yet the test
    // expects image 5 (on-disabled). For a disabled radio button the style therefore follows the
    // widget's checked state, not the option's.
    radio->setChecked(true);
    const QImage drawn =
        drawIndicator(style(), QStyle::PE_IndicatorRadioButton, indicatorOption(radio, QStyle::State_Off), radio);
    EXPECT_EQ(drawn, placed(kIndicator, QPoint(0, 0), style()->windowsImage(Slot(RadioButton0 + 5))));
}

TEST_F(IndicatorDrawingTest, ReadOnlyCheckBoxLooksEnabledAtLowOpacityWithoutHover)
{
    auto* box = make<CIxoCheckBox>();
    box->setReadOnly(true);
    // The test sets both the setter and the dynamic property, so it holds whichever of the two the
    // style reads.
    box->setProperty("readOnly", true);
    // State_MouseOver is passed and the widget is never disabled, yet the test expects the
    // on-normal image (index 3) at 0.4 opacity, so read-only suppresses hover.
    const QImage drawn = drawIndicator(style(), QStyle::PE_IndicatorCheckBox,
                                       indicatorOption(box, QStyle::State_On | QStyle::State_MouseOver), box);
    EXPECT_EQ(drawn, placed(kIndicator, QPoint(0, 0), style()->windowsImage(Slot(CheckBox0 + 3)), 0.4));
}

TEST_F(IndicatorDrawingTest, WhiteCheckBoxTakesTheWhiteSet)
{
    auto* box = make<CIxoCheckBox>();
    // With this property set, the checked state (index 3) comes from the CheckBoxWhite0 set
    // instead of CheckBox0.
    box->setProperty("isWhiteCheckBox", true);
    const QImage drawn = drawIndicator(style(), QStyle::PE_IndicatorCheckBox, indicatorOption(box, On | QStyle::State_On), box);
    EXPECT_EQ(drawn, placed(kIndicator, QPoint(0, 0), style()->windowsImage(Slot(CheckBoxWhite0 + 3))));
}

TEST_F(IndicatorDrawingTest, ViewItemCheckNeverShowsHoverAndOtherOptionsDrawNothing)
{
    QStyleOptionViewItem item;
    item.rect = QRect(QPoint(0, 0), kIndicator);
    // State_MouseOver is set here, but the test expects the on-normal image (CheckBox0 + 3), and
    // no widget is passed.
    item.state = On | QStyle::State_On | QStyle::State_MouseOver;
    EXPECT_EQ(drawIndicator(style(), QStyle::PE_IndicatorItemViewItemCheck, item, nullptr),
              placed(kIndicator, QPoint(0, 0), style()->windowsImage(Slot(CheckBox0 + 3))));
    // A bare QStyleOption is not a QStyleOptionButton, and the check-box primitive must leave the
    // image blank for it.
    QStyleOption plain;
    plain.rect = item.rect;
    plain.state = On;
    EXPECT_TRUE(isBlank(drawIndicator(style(), QStyle::PE_IndicatorCheckBox, plain, nullptr)));
}

TEST_F(IndicatorDrawingTest, InactivePainterDrawsNothing)
{
    auto* box = make<CIxoCheckBox>();
    // A default-constructed QPainter has no device. Both calls must return without starting to
    // paint on it, which is what the isActive check confirms.
    QPainter idle;
    const QStyleOptionButton option = indicatorOption(box, On);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &idle, box);
    style()->drawPrimitive(QStyle::PE_Frame, &option, &idle, box);
    EXPECT_FALSE(idle.isActive());
}

TEST_F(IndicatorDrawingTest, CheckBoxWidgetPaintsItsIndicatorAndText)
{
    auto* box = make<CIxoCheckBox>();
    box->setText(QStringLiteral("Start the program"));
    // The size is at least 180 x 22, or larger if the size hint asks for more, so the text is not
    // clipped in the saved pictures.
    box->resize(box->sizeHint().expandedTo(QSize(180, 22)));
    box->setCheckState(Qt::Checked);
    savePicture(box->grab().toImage(), QStringLiteral("checked"));
    box->setCheckState(Qt::Unchecked);
    const QImage unchecked = box->grab().toImage();
    savePicture(unchecked, QStringLiteral("unchecked"));
    // Only the unchecked grab is asserted, and only as not blank; the checked grab is kept as a
    // picture alone.
    EXPECT_FALSE(isBlank(unchecked));
}

struct ComboCase {
    const char* name;
    QStyle::State state;
    Slot image;
    // The opacity applies to the whole expected frame image; 1.0 leaves it unchanged.
    qreal opacity;
};

TEST_F(IndicatorDrawingTest, ComboBoxFrameTakesTheImageOfItsState)
{
    auto* combo = make<CIxoComboBox>();
    combo->addItem(QStringLiteral("English"));
    combo->resize(160, 24);
    // State_Selected with hover selects the pressed image. The disabled case keeps State_MouseOver
    // but lacks State_Enabled, so it must fall back to the normal image at half opacity rather
    // than the hover image.
    const ComboCase cases[] = {
        {"normal", On, ComboBoxNormal, 1.0},
        {"hover", On | QStyle::State_MouseOver, ComboBoxMouseOver, 1.0},
        {"open", On | QStyle::State_Selected | QStyle::State_MouseOver, ComboBoxPressed, 1.0},
        {"disabled", QStyle::State_MouseOver, ComboBoxNormal, 0.5},
    };
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.state = c.state;
        option.currentText = combo->currentText();
        const QImage drawn = paint(QSize(160, 24), [&](QPainter* painter) {
            style()->drawComplexControl(QStyle::CC_ComboBox, &option, painter, combo);
        });
        const QRect frame = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxFrame, combo);
        // The expected frame is nineSlice of the state's image into the SC_ComboBoxFrame
        // rectangle, with margins of 12 on the left and 25 on the right and none at top or bottom.
        EXPECT_EQ(drawn, nineSlice(drawn.size(), frame, style()->windowsImage(c.image), QMargins(12, 0, 25, 0), c.opacity));
        // The saved picture adds the label, but only the frame alone is asserted above.
        savePicture(paint(QSize(160, 24), [&](QPainter* painter) {
            style()->drawComplexControl(QStyle::CC_ComboBox, &option, painter, combo);
            style()->drawControl(QStyle::CE_ComboBoxLabel, &option, painter, combo);
        }), QLatin1String(c.name));
    }
}

TEST_F(IndicatorDrawingTest, ComboBoxLabelShowsTheFirstLineOnlyAndNothingWhenEditable)
{
    auto* combo = make<CIxoComboBox>();
    combo->resize(160, 24);
    const auto label = [&](const QString& text, bool editable) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = text;
        option.editable = editable;
        // The text colour is forced to black so that a drawn label is never invisible against the
        // transparent image.
        option.palette.setColor(QPalette::WindowText, Qt::black);
        return paint(QSize(160, 24), [&](QPainter* painter) {
            style()->drawControl(QStyle::CE_ComboBoxLabel, &option, painter, combo);
        });
    };
    EXPECT_FALSE(isBlank(label(QStringLiteral("Deutsch"), false)));
    // Only the text before the first line break is drawn, so "Deutsch\nGerman" must paint the same
    // pixels as "Deutsch". The \r\n case below shows that a carriage return before the break is
    // dropped too.
    EXPECT_EQ(label(QStringLiteral("Deutsch\nGerman"), false), label(QStringLiteral("Deutsch"), false));
    // Spaces are no line break.
    EXPECT_NE(label(QStringLiteral("Deutsch (Schweiz)"), false), label(QStringLiteral("Deutsch"), false));
    EXPECT_EQ(label(QStringLiteral("Deutsch (Schweiz)\r\nGerman"), false), label(QStringLiteral("Deutsch (Schweiz)"), false));
    // An editable combo draws no label at all.
    EXPECT_TRUE(isBlank(label(QStringLiteral("Deutsch"), true)));
}

// A long current text stays inside the edit field, and the frame's arrow
// lies outside it: the two never meet.
TEST_F(IndicatorDrawingTest, ComboBoxLabelStaysClearOfItsArrow)
{
    auto* combo = make<CIxoComboBox>();
    combo->resize(160, 24);
    // Both directions are checked, because in right-to-left layout the edit field and the arrow
    // swap sides.
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.direction = direction;
        option.currentText = QStringLiteral("English (United Kingdom) and a few more words");
        option.palette.setColor(QPalette::WindowText, Qt::black);
        const QImage label = paint(QSize(160, 24), [&](QPainter* painter) {
            style()->drawControl(QStyle::CE_ComboBoxLabel, &option, painter, combo);
        });
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        EXPECT_FALSE(isBlank(label));
        // This takes the strip left of the edit field: columns 0 to field.left() - 1.
        EXPECT_TRUE(isBlank(label.copy(0, 0, field.left(), 24)));
        // This takes the strip right of the edit field. Its width is 160 - field.right() - 1; for
        // example, field.right() = 134 gives 25 columns, 135 to 159.
        EXPECT_TRUE(isBlank(label.copy(field.right() + 1, 0, 160 - field.right() - 1, 24)));
    }
    // Every column of the frame under the edit field is plain background.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QImage frame = paint(QSize(160, 24), [&](QPainter* painter) {
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, painter, combo);
    });
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // (Up to rounding where the middle slice is stretched.)
    int largest = 0;
    // Each pixel in the field's columns is compared with the pixel in the same row of the field's
    // leftmost column. The largest per-channel difference must stay at 6 or below, which allows
    // for rounding where the middle slice is stretched.
    for (int x = field.left(); x <= field.right(); ++x)
        for (int y = 0; y < 24; ++y) {
            const QRgb a = frame.pixel(field.left(), y), b = frame.pixel(x, y);
            largest = qMax(largest, qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)))));
        }
    EXPECT_LE(largest, 6);
}

TEST_F(IndicatorDrawingTest, ToolTipIsDrawnFromItsImageOnlyForItsRole)
{
    auto* tip = make<CIxoToolTipLabel>(QStringLiteral("Free space needed: 120 MB"), nullptr);
    tip->resize(200, 40);
    QStyleOption option;
    option.initFrom(tip);
    // The same option is drawn with and without a widget, so the widget alone decides whether the
    // tool tip's role applies.
    const auto draw = [&](const QWidget* widget) {
        return paint(QSize(200, 40), [&](QPainter* painter) {
            style()->drawPrimitive(QStyle::PE_PanelTipLabel, &option, painter, widget);
        });
    };
    const QImage drawn = draw(tip);
    // With the tool tip widget, the whole 200 x 40 area must equal the ToolTip image, nine-sliced
    // with margins 9, 5, 8 and 11 (left, top, right, bottom).
    EXPECT_EQ(drawn, nineSlice(drawn.size(), QRect(0, 0, 200, 40), style()->windowsImage(ToolTip), QMargins(9, 5, 8, 11)));
    EXPECT_TRUE(isBlank(draw(nullptr)));
    // adjustSize only shapes the saved picture; the assertions above used the fixed 200 x 40 size.
    tip->adjustSize();
    savePicture(tip->grab().toImage(), QStringLiteral("label"));
}

TEST_F(IndicatorDrawingTest, ArrowedToolTipLeavesRoomForItsArrow)
{
    auto* field = make<QWidget>();
    // The role goes on a plain QWidget, so the role property, not the widget's class, selects the
    // arrowed tool tip drawing.
    field->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.tooltip.textfield"));
    CIxoStyleOptionArrowToolTip option;
    option.rect = QRect(0, 0, 200, 60);
    // Vertical orientation with AlignTop puts the arrow on the top edge; AlignLeft puts it near
    // the left end.
    option.orientation = Qt::Vertical;
    option.alignment = Qt::AlignTop | Qt::AlignLeft;
    const QImage drawn = paint(QSize(200, 60), [&](QPainter* painter) {
        style()->drawPrimitive(IxoStyle::PE_ToolTipBackground, &option, painter, field);
    });
    const QPixmap arrow = style()->windowsImage(ToolTipArrowUp);
    // The arrow sits at the top, ten pixels plus the frame's left margin in.
    const QRect at(QPoint(10 + 18, 0), arrow.size());
    EXPECT_EQ(drawn.copy(at), arrow.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // The body's edge runs along the arrow's base and opens under the arrow,
    // which joins the white body.
    const QRgb edge = drawn.pixel(100, at.bottom());
    EXPECT_GT(qAlpha(edge), 240);
    EXPECT_LT(qGray(edge), 220);
    // Under the arrow's centre, the rows from its base to two pixels below must be opaque and
    // almost white (gray above 248), so the edge line is broken there.
    for (int y = at.bottom(); y <= at.bottom() + 2; ++y) {
        const QRgb inside = drawn.pixel(at.center().x(), y);
        EXPECT_GT(qAlpha(inside), 240) << y;
        EXPECT_GT(qGray(inside), 248) << y;
    }
    // A plain option draws nothing.
    QStyleOption plain;
    plain.rect = option.rect;
    EXPECT_TRUE(isBlank(paint(QSize(200, 60), [&](QPainter* painter) {
        style()->drawPrimitive(IxoStyle::PE_ToolTipBackground, &plain, painter, field);
    })));
    savePicture(drawn, QStringLiteral("arrow-up-left"));
}

struct ArrowCase {
    const char* name;
    Qt::Alignment alignment;
    // When true, the arrow sits on the top or bottom edge and moves along x; when false, it sits
    // on the left or right edge and moves along y.
    bool vertical;
    // A positive shift moves a side arrow up: for example, 28 - 5 = 23.
    int shift;
    QRect expected;
};

TEST(ArrowToolTipGeometry, ArrowSitsWhereItsAlignmentSays)
{
    // Body 200 x 60 at (0, 0); arrow 16 x 8; frame margins 18 on every side.
    const QRect body(0, 0, 200, 60);
    const QMargins margins(18, 18, 18, 18);
    // Worked positions: top left is x = 10 + 18 = 28. Bottom right is x = 200 - 28 - 16 = 156, y =
    // 60 - 8 = 52. Top centre is x = (200 - 16) / 2 = 92. Right centre is x = 200 - 16 = 184, y =
    // (60 - 8) / 2 = 26.
    const ArrowCase cases[] = {
        {"top left", Qt::AlignTop | Qt::AlignLeft, true, 0, QRect(28, 0, 16, 8)},
        {"bottom right", Qt::AlignBottom | Qt::AlignRight, true, 0, QRect(200 - 28 - 16, 52, 16, 8)},
        {"top centre", Qt::AlignTop | Qt::AlignHCenter, true, 0, QRect(92, 0, 16, 8)},
        {"left, top", Qt::AlignLeft | Qt::AlignTop, false, 0, QRect(0, 28, 16, 8)},
        {"right, centre", Qt::AlignRight | Qt::AlignVCenter, false, 0, QRect(184, 26, 16, 8)},
        {"left, shifted", Qt::AlignLeft | Qt::AlignTop, false, 5, QRect(0, 23, 16, 8)},
        // A shift beyond the body moves the arrow by the body's height only.
        {"left, shifted past the body", Qt::AlignLeft | Qt::AlignTop, false, 500, QRect(0, 28 - 60, 16, 8)},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StyleDrawing::arrowToolTipArrowRect(body, QSize(16, 8), c.alignment, c.vertical, c.shift, margins),
                  c.expected);
    }
}

} // namespace
