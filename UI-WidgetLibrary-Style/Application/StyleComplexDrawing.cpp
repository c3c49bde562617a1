/*
 * Paints sliders and tool buttons for both style layers from the Qt option data and the images
 * each layer passes in. drawSlider stacks its passes in order: groove, then, in the Windows layer,
 * the handle correction and played fill, then tick marks, handle image, focus frame and the end
 * icons read from widget properties. The tool-button helpers draw through the calling style's own
 * drawControl and drawPrimitive with altered copies of the option, so that style's other overrides
 * still decide the bevel, label, arrows and focus frame. Only the painter and copies are changed;
 * the options passed in stay untouched.
 */
#include "UI-WidgetLibrary-Style/Application/StyleComplexDrawing.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/Style.h"
#include "UI-WidgetLibrary-Style/Application/StyleDrawing.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>
#include <QTransform>
#include <QWidget>

#include <cmath>

namespace StyleComplexDrawing {

namespace {

// Tick spacing: tickInterval when it is at least 1; otherwise singleStep, unless one step spans
// fewer than 3 pixels, in which case pageStep. A result of 0 or less becomes 1.
void drawTickMarks(const QStyle* style, const QStyleOptionSlider* option, QPainter* painter, const QWidget* widget)
{
    const int offset = style->pixelMetric(QStyle::PM_SliderTickmarkOffset, option, widget);
    const int thickness = style->pixelMetric(QStyle::PM_SliderControlThickness, option, widget);
    const int length = style->pixelMetric(QStyle::PM_SliderLength, option, widget);
    const int available = style->pixelMetric(QStyle::PM_SliderSpaceAvailable, option, widget);
    int interval = option->tickInterval;
    if (interval < 1) {
        interval = option->singleStep;
        // Example: range 0..100, available 200, singleStep 1 gives positions 2 and 0, a spacing of
        // 2, so pageStep is used instead.
        if (QStyle::sliderPositionFromValue(option->minimum, option->maximum, interval, available)
                - QStyle::sliderPositionFromValue(option->minimum, option->maximum, 0, available)
            < 3)
            interval = option->pageStep;
    }
    if (interval <= 0)
        interval = 1;
    const bool both = (option->tickPosition & QSlider::TicksAbove) && (option->tickPosition & QSlider::TicksBelow);
    // With ticks on both sides, each tick moves one pixel further out from the groove.
    const int b = both ? 1 : 0;
    const bool horizontal = option->orientation == Qt::Horizontal;
    painter->save();
    painter->setPen(option->palette.color(QPalette::Dark));
    // Counts in qint64 so that adding the interval after a value near INT_MAX cannot overflow and
    // loop forever.
    for (qint64 v = option->minimum; v <= option->maximum; v += interval) {
        const int value = int(v);
        // The end ticks are 4 pixels long and the others 3.
        const int e = (value == option->minimum || value >= option->maximum) ? 4 : 3;
        // Adding half the slider length puts each tick under the middle of the handle at that
        // value.
        const int pos = QStyle::sliderPositionFromValue(option->minimum, option->maximum, value, available) + length / 2;
        const auto line = [&](int a1, int a2) {
            if (horizontal)
                painter->drawLine(pos, a1, pos, a2);
            else
                painter->drawLine(a1, pos, a2, pos);
        };
        if (option->tickPosition & QSlider::TicksAbove)
            line(offset - b - 1, offset - e - b - 1);
        if (option->tickPosition & QSlider::TicksBelow)
            line(offset + thickness + b, offset + thickness + b + e);
    }
    painter->restore();
}

// Draws the groove and then the played part over it, from the groove's left edge to the centre of
// the handle.
void drawGrooveFill(QPainter* painter, const QStyleOptionSlider* option, const QRect& groove, const QRect& handle,
                    const QPixmap& grooveImage, const QMargins& margins, const QPixmap& fillImage)
{
    const int range = option->maximum - option->minimum;
    const int width = range > 0 ? int(double(option->sliderPosition) / range * groove.width()) : 0;
    QRect fill = QStyle::visualRect(option->direction, groove, QRect(groove.left(), groove.top(), width, groove.height()));
    // The right edge is reset to the handle's centre, replacing the width computed from
    // sliderPosition.
    fill.setRight((handle.left() + handle.right()) / 2);
    drawNineSlicePixmap(painter, grooveImage, groove, margins);
    if (fill.width() <= 0)
        return;
    // A fill narrower than both horizontal margins (10 pixels with 5 and 5) cannot be nine-sliced,
    // so a crop of the fill image is drawn instead. In right-to-left layouts the crop comes from
    // the image's right end: a 6-pixel fill takes its last 6 columns.
    if (fill.width() < margins.left() + margins.right()) {
        const QRect source = option->direction == Qt::RightToLeft
                                 ? QRect(fillImage.width() - fill.width(), 0, fill.width(), fillImage.height())
                                 : QRect(0, 0, fill.width(), fillImage.height());
        painter->drawPixmap(fill, fillImage, source);
    } else {
        drawNineSlicePixmap(painter, fillImage, fill, margins);
    }
}

// An end icon of a slider at its natural size, centred, moved to one edge.
void drawEndIcon(QPainter* painter, const QVariant& property, const QRect& rect, Qt::Alignment edge)
{
    // A widget without the property gets no icon.
    if (!property.isValid())
        return;
    const QPixmap icon = property.value<QPixmap>();
    // Centres the icon and then pushes it to one edge; the final else covers AlignBottom.
    QRect at = StyleDrawing::centredOn(icon.size(), rect);
    if (edge == Qt::AlignRight)
        at.moveRight(rect.right());
    else if (edge == Qt::AlignLeft)
        at.moveLeft(rect.left());
    else if (edge == Qt::AlignTop)
        at.moveTop(rect.top());
    else
        at.moveBottom(rect.bottom());
    painter->drawPixmap(at, icon);
}

} // namespace

void drawSlider(const QStyle* style, const QStyleOptionSlider* option, QPainter* painter, const QWidget* widget,
                const SliderImages& images, const QString& role, bool windowsLayer)
{
    const bool enabled = option->state & QStyle::State_Enabled;
    // Only the normal (0) and disabled (3) groove images are used here.
    QPixmap groove = images.groove[enabled ? 0 : 3];
    QMargins margins(5, 0, 5, 0);
    QRect grooveRect = style->subControlRect(QStyle::CC_Slider, option, QStyle::SC_SliderGroove, widget);
    QRect handleRect = style->subControlRect(QStyle::CC_Slider, option, QStyle::SC_SliderHandle, widget);
    const bool zoomBar = windowsLayer && role == QLatin1String("button.fullscreen_toolbar.zoomBar");
    // The zoom bar's groove is shortened by 32 pixels on the left and 73 on the right, and its
    // groove image is not drawn.
    if (zoomBar)
        grooveRect.adjust(32, 0, -73, 0);
    if (option->orientation == Qt::Vertical) {
        // Vertical sliders turn the horizontal groove image by 90 degrees and move the 5-pixel
        // margins to its top and bottom.
        groove = groove.transformed(QTransform().rotate(90));
        margins = QMargins(0, 5, 0, 5);
        // Centres the image's thickness across the groove rectangle: a rectangle 20 wide with an
        // image 6 wide gives an inset of 7 and a 6-pixel rectangle.
        const int inset = (grooveRect.width() - groove.width()) / 2;
        grooveRect.adjust(inset, 0, -inset, 0);
    } else {
        const int inset = (grooveRect.height() - groove.height()) / 2;
        grooveRect.adjust(0, inset, 0, -inset);
    }
    if (!zoomBar)
        drawNineSlicePixmap(painter, groove, grooveRect, margins);

    // Handle correction: the shift is trunc(-h/2 + trunc((right + 1) / length * h / 2)). Example:
    // h 10, groove length 200, handle right 99 gives inner trunc(2.5) = 2 and a shift of -3. A
    // zero-length groove gives inner 0.
    if (windowsLayer) {
        const int h = handleRect.width();
        const int length = grooveRect.width();
        const double inner = length ? std::trunc(double(handleRect.right() + 1) / length * h * 0.5) : 0.0;
        handleRect.translate(int(std::trunc(-h * 0.5 + inner)), 0);
        const bool played = role == QLatin1String("progressbar.videos")
                            || role == QLatin1String("button.singleview_toolbar.seekBar");
        // The played fill is drawn only for the two video roles, and only when the position is
        // above the minimum.
        if (played && option->minimum < option->sliderPosition)
            drawGrooveFill(painter, option, grooveRect, handleRect, groove, margins, images.grooveFill);
    }

    if (option->subControls & QStyle::SC_SliderTickmarks)
        drawTickMarks(style, option, painter, widget);

    if (option->subControls & QStyle::SC_SliderHandle) {
        // A handle under the mouse or pressed picks its image by imageStateIndex; otherwise only
        // normal or disabled.
        const int index = option->activeSubControls & QStyle::SC_SliderHandle ? CIxoCommonStyle::imageStateIndex(option->state)
                                                                             : (enabled ? 0 : 3);
        const QPixmap handle = images.handle[index];
        QRect at = StyleDrawing::centredOn(handle.size(), handleRect);
        // Stops a corrected handle from being drawn past the left edge at x = 0.
        if (at.left() < 0)
            at.moveLeft(0);
        painter->drawPixmap(at, handle);
    }

    if (option->state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the base QStyleOption fields (state, rect, palette and the rest) into the
        // focus option.
        focus.QStyleOption::operator=(*option);
        focus.rect = style->subElementRect(QStyle::SE_SliderFocusRect, option, widget);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }

    // End icons come from widget properties, so without a widget drawing ends here.
    if (!widget)
        return;
    const bool horizontal = option->orientation == Qt::Horizontal;
    drawEndIcon(painter, widget->property("maximumIcon"), option->rect, horizontal ? Qt::AlignRight : Qt::AlignTop);
    drawEndIcon(painter, widget->property("minimumIcon"), option->rect, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
}

void drawWindowToolButton(const QStyle* style, const QStyleOptionToolButton* option, QPainter* painter,
                          const QWidget* widget)
{
    QStyleOptionToolButton copy = *option;
    // With no active window in the application, the caption button is drawn at half opacity.
    if (!QApplication::activeWindow())
        painter->setOpacity(0.5);
    // When hovered, the icon's Active pixmap (Selected when pressed) becomes its Normal image, so
    // the label shows the highlighted picture.
    if (option->state & QStyle::State_MouseOver) {
        const bool sunken = option->state & QStyle::State_Sunken;
        const QPixmap shown = option->icon.pixmap(option->iconSize, sunken ? QIcon::Selected : QIcon::Active, QIcon::Off);
        QIcon icon = option->icon;
        icon.addPixmap(shown, QIcon::Normal, QIcon::Off);
        copy.icon = icon;
        // Clears the pressed state on the copy so the label is drawn without it; the picture
        // already shows the press.
        if (sunken)
            copy.state &= ~QStyle::State_Sunken;
    }
    style->drawControl(QStyle::CE_ToolButtonLabel, &copy, painter, widget);
}

void drawIconToolButton(const QStyleOptionToolButton* option, QPainter* painter, const QPixmap& ball)
{
    const QStyle::State state = option->state;
    // Mode priority: disabled over hover over normal; State_On selects the icon's On pixmaps.
    const QIcon::Mode mode = !(state & QStyle::State_Enabled) ? QIcon::Disabled
                             : (state & QStyle::State_MouseOver) ? QIcon::Active
                                                                 : QIcon::Normal;
    const QPixmap pixmap = option->icon.pixmap(option->iconSize, mode, (state & QStyle::State_On) ? QIcon::On : QIcon::Off);
    // Dividing by devicePixelRatio centres high-DPI pixmaps at their logical size.
    QRect at = StyleDrawing::centredOn(pixmap.size() / pixmap.devicePixelRatio(), option->rect);
    // With a ball, the ball goes at the top-left corner and the icon drops to the bottom edge.
    if (!ball.isNull()) {
        painter->drawPixmap(option->rect.topLeft(), ball);
        at.moveBottom(option->rect.bottom());
    }
    painter->drawPixmap(at, pixmap);
}

void drawToolButtonAsPushButton(const QStyle* style, const QStyleOptionToolButton* option, QPainter* painter,
                                const QWidget* widget, bool labelOnly, int widenBy, int lowerBy)
{
    QStyleOptionButton button;
    // With a widget, palette, rect and state come from the widget; without one, from the tool
    // button's option.
    if (widget)
        button.initFrom(widget);
    else
        button.QStyleOption::operator=(*option);
    button.icon = option->icon;
    button.iconSize = option->iconSize;
    // Icon-only tool buttons get no text in the push-button label.
    if (option->toolButtonStyle != Qt::ToolButtonIconOnly)
        button.text = option->text;
    // Hover, on and sunken always come from the tool button's option and never from the widget;
    // label-only buttons never take sunken, so they are never drawn pressed.
    const QStyle::State taken = QStyle::State_MouseOver | QStyle::State_On | (labelOnly ? QStyle::State_None : QStyle::State_Sunken);
    button.state = (button.state & ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On))
                   | (option->state & taken);
    // Keeps the unshifted rectangle for the focus frame, before the label rectangle changes below.
    const QStyleOptionButton frame = button;
    if (!labelOnly) {
        style->drawControl(QStyle::CE_PushButtonBevel, &button, painter, widget);
        // The label's rectangle is the contents rectangle grown by widenBy on each side and moved
        // down by lowerBy.
        button.rect = style->subElementRect(QStyle::SE_PushButtonContents, &button, widget)
                          .adjusted(-widenBy, lowerBy, widenBy, lowerBy);
    }
    style->drawControl(QStyle::CE_PushButtonLabel, &button, painter, widget);
    if (!(option->state & QStyle::State_HasFocus))
        return;
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(frame);
    // Label-only buttons frame their whole rectangle; the others get the push-button focus
    // rectangle for a button one pixel taller.
    if (!labelOnly) {
        QStyleOptionButton taller = frame;
        taller.rect.setBottom(taller.rect.bottom() + 1);
        focus.rect = style->subElementRect(QStyle::SE_PushButtonFocusRect, &taller, widget);
    }
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
}

void drawToolButtonIndicators(const QStyle* style, const QStyleOptionToolButton* option, QPainter* painter,
                              const QWidget* widget)
{
    if (option->features & QStyleOptionToolButton::Arrow) {
        QStyleOptionToolButton copy = *option;
        copy.rect = style->subControlRect(QStyle::CC_ToolButton, option, QStyle::SC_ToolButton, widget);
        // Down is the default, so DownArrow and NoArrow both draw a down arrow.
        QStyle::PrimitiveElement arrow = QStyle::PE_IndicatorArrowDown;
        if (option->arrowType == Qt::RightArrow)
            arrow = QStyle::PE_IndicatorArrowRight;
        else if (option->arrowType == Qt::LeftArrow)
            arrow = QStyle::PE_IndicatorArrowLeft;
        else if (option->arrowType == Qt::UpArrow)
            arrow = QStyle::PE_IndicatorArrowUp;
        style->drawPrimitive(arrow, &copy, painter, widget);
    }
    if (option->subControls & QStyle::SC_ToolButtonMenu) {
        QStyleOptionToolButton copy = *option;
        copy.rect = style->subControlRect(QStyle::CC_ToolButton, option, QStyle::SC_ToolButtonMenu, widget);
        style->drawPrimitive(QStyle::PE_IndicatorButtonDropDown, &copy, painter, widget);
    }
}

} // namespace StyleComplexDrawing
