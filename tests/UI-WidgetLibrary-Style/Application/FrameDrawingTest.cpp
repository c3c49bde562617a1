// Window frames, panels and complex controls as the installer's style draws them.

#include "tests/UI-WidgetLibrary-Style/Application/StyleDrawingTest.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOption>

using namespace WindowsImage;

namespace {

// Widgets get a style role, the style's drawing is painted into images, and these are compared
// pixel for pixel with reference images drawn directly from the style's pixmaps.
class FrameDrawingTest : public StyleDrawingTest
{
protected:
    // The role is stored under the style's role property with its prefix, which is the form the
    // style reads. The 120 by 40 size matches frame's default image size.
    QWidget* withRole(const char* role)
    {
        auto* widget = make<QWidget>();
        widget->setProperty(IxoStyle::kStyleRoleProperty, QString(QLatin1String(IxoStyle::kStyleRolePrefix) + QLatin1String(role)));
        widget->resize(120, 40);
        return widget;
    }

    // The option takes state, palette and direction from the widget, but its rect is reset to
    // start at the origin so the drawing lands at the image's top left.
    QImage frame(const QWidget* widget, const QSize& size = QSize(120, 40),
                 QStyle::PrimitiveElement element = QStyle::PE_Frame) const
    {
        QStyleOption option;
        option.initFrom(widget);
        option.rect = QRect(QPoint(0, 0), size);
        return paint(size, [&](QPainter* painter) { style()->drawPrimitive(element, &option, painter, widget); });
    }

    // Builds a reference for a three-slice row. The two end slots keep their own width and are
    // stretched to the full height, and the middle slot fills the space between them. This relies
    // on the slots left, left+1 and left+2 being the row's left, middle and right pieces. For
    // example, with 10-pixel ends in a 120-wide image, the middle is drawn 100 wide from x 10.
    QImage threeSlice(const QSize& size, Slot left) const
    {
        return paint(size, [&](QPainter* painter) {
            const QPixmap l = style()->windowsImage(left);
            const QPixmap m = style()->windowsImage(Slot(left + 1));
            const QPixmap r = style()->windowsImage(Slot(left + 2));
            painter->drawPixmap(QRect(0, 0, l.width(), size.height()), l);
            painter->drawPixmap(QRect(size.width() - r.width(), 0, r.width(), size.height()), r);
            painter->drawPixmap(QRect(l.width(), 0, size.width() - l.width() - r.width(), size.height()), m);
        });
    }
};

TEST_F(FrameDrawingTest, DialogFramesAreThreeSlicesOfTheirRow)
{
    EXPECT_EQ(frame(withRole("window.dialog.contentFrame")), threeSlice(QSize(120, 40), DialogMiddleLeft));
    EXPECT_EQ(frame(withRole("window.dialog.bottomFrame")), threeSlice(QSize(120, 40), DialogBottomLeft));
    // The dialog itself is the common layer's, which draws nothing for it.
    EXPECT_TRUE(isBlank(frame(withRole("window.dialog"))));
    savePicture(frame(withRole("window.dialog.bottomFrame")), QStringLiteral("bottom"));
}

TEST_F(FrameDrawingTest, MainWindowBottomStripIsTheMiddleImageWithoutAnActiveWindow)
{
    // With no active window, the bottom strip is expected to be the middle image stretched over
    // the whole rect.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QWidget* bottom = withRole("window.main.bottomFrame");
    const QImage drawn = frame(bottom);
    EXPECT_EQ(drawn, paint(QSize(120, 40), [&](QPainter* painter) {
        painter->drawPixmap(QRect(0, 0, 120, 40), style()->windowsImage(FrameBottomMiddle));
    }));
}

TEST_F(FrameDrawingTest, MainWindowFrameFillsWithTheWindowColourBetweenTwoSideLines)
{
    QWidget* main = withRole("window.main");
    QPalette palette = main->palette();
    // A window colour unlike the side line makes the fill distinguishable in the centre pixel.
    palette.setColor(QPalette::Window, QColor(250, 250, 250));
    main->setPalette(palette);
    const QImage drawn = frame(main);
    const QColor side(QStringLiteral("#BEBEBE"));
    // The left column should be all side colour: 40 pixels with composition enabled, 39 without.
    EXPECT_EQ(countColour(drawn, side, QRect(0, 0, 1, 40)), 40 - (CIxoWindowsStyle::isCompositionEnabled() ? 0 : 1));
    EXPECT_EQ(drawn.pixel(60, 20), QColor(250, 250, 250).rgba());
}

TEST_F(FrameDrawingTest, LineRolesDrawTheirBottomRow)
{
    const QImage drawn = frame(withRole("line.separator"));
    // Only the last row, y 39, carries the line colour across all 120 pixels. Rows 0 to 38 stay
    // blank.
    EXPECT_EQ(countColour(drawn, QColor(235, 235, 235), QRect(0, 39, 120, 1)), 120);
    EXPECT_TRUE(isBlank(drawn.copy(0, 0, 120, 39)));
}

TEST_F(FrameDrawingTest, FrameWithoutWidgetDrawsNothing)
{
    // With a null widget there is no role to read, and neither primitive paints anything.
    QStyleOption option;
    option.rect = QRect(0, 0, 50, 20);
    EXPECT_TRUE(isBlank(paint(QSize(50, 20), [&](QPainter* painter) {
        style()->drawPrimitive(QStyle::PE_Frame, &option, painter, nullptr);
        style()->drawPrimitive(QStyle::PE_PanelTipLabel, &option, painter, nullptr);
    })));
}

TEST_F(FrameDrawingTest, LineEditBorderFollowsTheFocus)
{
    auto* edit = make<QWidget>();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = QRect(0, 0, 120, 26);
    option.lineWidth = 1;
    // The lambda captures the option by reference, so the state it sets and the later lineWidth
    // change both apply to the next drawing.
    const auto draw = [&](QStyle::State state) {
        option.state = state;
        return paint(QSize(120, 26), [&](QPainter* painter) {
            style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, painter, edit);
        });
    };
    // The border image is nine-sliced with 10-pixel margins. Focus selects the "In" variant of the
    // image.
    const QMargins margins(10, 10, 10, 10);
    EXPECT_EQ(draw(QStyle::State_Enabled),
              nineSlice(QSize(120, 26), option.rect, style()->commonImage(CommonImage::LineEditBorderActive), margins));
    EXPECT_EQ(draw(QStyle::State_Enabled | QStyle::State_HasFocus),
              nineSlice(QSize(120, 26), option.rect, style()->commonImage(CommonImage::LineEditBorderActiveIn), margins));
    // A line width of 0 makes the same enabled edit draw nothing.
    option.lineWidth = 0;
    EXPECT_TRUE(isBlank(draw(QStyle::State_Enabled)));
}

TEST_F(FrameDrawingTest, DisabledScrollBarUsesOnlyDisabledPieces)
{
    auto* bar = make<QScrollBar>(Qt::Vertical);
    bar->resize(15, 200);
    bar->setRange(0, 100);
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = 0;
    option.maximum = 100;
    option.pageStep = 30;
    option.singleStep = 1;
    // The slider position stays at its default of 0, so the thumb sits at the top and row 150 lies
    // in the groove.
    option.subControls = QStyle::SC_All;
    const auto draw = [&](QStyle::State state) {
        option.state = state;
        return paint(QSize(15, 200), [&](QPainter* painter) {
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, painter, bar);
        });
    };
    const QImage enabled = draw(QStyle::State_Enabled);
    const QImage disabled = draw(QStyle::State_None);
    EXPECT_NE(enabled, disabled);
    // The groove's middle row comes from the disabled base image.
    const QImage base = style()->scrollBarPiece(ScrollPiece(BaseMiddle0 + 1)).vertical;
    ASSERT_FALSE(base.isNull());
    const int row = 150;
    // Column 7 of the 15-wide bar is mapped proportionally to the piece's width and compared with
    // the piece's middle row.
    EXPECT_EQ(QColor(disabled.pixel(7, row)), QColor(base.pixel(7 * base.width() / 15, base.height() / 2)));
    savePicture(enabled, QStringLiteral("enabled"));
    savePicture(disabled, QStringLiteral("disabled"));
}

TEST_F(FrameDrawingTest, SpinBoxButtonsSwapInRightToLeftApplications)
{
    auto* spin = make<QSpinBox>();
    spin->resize(80, 27);
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    const auto draw = [&] {
        return paint(QSize(140, 30), [&](QPainter* painter) {
            style()->drawComplexControl(QStyle::CC_SpinBox, &option, painter, spin);
        });
    };
    const QRect frame = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxFrame, spin);
    // The up button is expected just right of the frame rect, 27 pixels wide and 13 tall (top to
    // top + 12 inclusive).
    const QRect up(QPoint(frame.right() + 1, frame.top()), QPoint(frame.right() + 27, frame.top() + 12));
    const QImage upImage = style()->windowsImage(SpinUpNormal).scaled(up.size()).toImage();
    const QImage downImage = style()->windowsImage(SpinDownNormal).scaled(up.size()).toImage();
    const QImage leftToRight = draw();
    // The option keeps the direction that initFrom gave it, so any swap comes from the
    // application-wide setting. The direction is restored before any check can fail, so later
    // tests run left to right.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage rightToLeft = draw();
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The probe is the button's centre relative to its top left, used to sample the image scaled
    // to the button's size.
    const QPoint probe = up.center() - up.topLeft();
    EXPECT_EQ(leftToRight.pixel(up.center()), upImage.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(probe));
    EXPECT_EQ(rightToLeft.pixel(up.center()), downImage.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(probe));
}

TEST_F(FrameDrawingTest, MainTitleBarIsTheTopStrip)
{
    QWidget* title = withRole("window.main.titleBar");
    QStyleOptionTitleBar option;
    option.initFrom(title);
    option.rect = QRect(0, 0, 120, 40);
    const QImage drawn = paint(QSize(120, 40), [&](QPainter* painter) {
        style()->drawComplexControl(QStyle::CC_TitleBar, &option, painter, title);
    });
    // The strip at its own height, its last row carried on below: the
    // rounded corners of its end pieces keep their shape in a taller bar.
    const QPixmap strip = style()->windowsImage(FrameTopMiddle);
    // The strip must be shorter than the bar, or there would be no rows left to carry on. For
    // example, with a 30-pixel strip, rows 30 to 39 repeat the strip's row 29.
    ASSERT_LT(strip.height(), 40);
    EXPECT_EQ(drawn, paint(QSize(120, 40), [&](QPainter* painter) {
        painter->drawPixmap(QRect(0, 0, 120, strip.height()), strip);
        painter->drawPixmap(QRect(0, strip.height(), 120, 40 - strip.height()), strip,
                            QRect(0, strip.height() - 1, strip.width(), 1));
    }));
}

} // namespace
