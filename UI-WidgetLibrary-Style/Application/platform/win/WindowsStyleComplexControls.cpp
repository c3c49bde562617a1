// The Windows layer's complex controls: spin box, combo box, scroll bar,
// slider, tool button and title bar.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/StyleComplexDrawing.h"
#include "UI-WidgetLibrary-Style/Application/StyleDrawing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>
#include <QWidget>

using namespace WindowsImage;

namespace {

// The frame is drawn as a nine-slice image. The two buttons lie just right of the frame's rect: up
// is 27 by 13 pixels from its top, and down is 27 by 14 pixels starting 13 pixels lower.
void drawSpinBox(const CIxoWindowsStyle& style, const QStyleOptionSpinBox* option, QPainter* painter,
                 const QWidget* widget)
{
    const QRect frame = style.subControlRect(QStyle::CC_SpinBox, option, QStyle::SC_SpinBoxFrame, widget);
    drawNineSlicePixmap(painter, style.windowsImage(SpinBackground), frame, QMargins(16, 2, 0, 4));
    const bool swap = QApplication::layoutDirection() == Qt::RightToLeft;
    const bool plusMinus = option->buttonSymbols == QAbstractSpinBox::PlusMinus;
    struct Button {
        QStyle::SubControl control;
        QRect rect;
        QAbstractSpinBox::StepEnabledFlag step;
        bool up;
    };
    const Button buttons[2] = {
        {QStyle::SC_SpinBoxUp, QRect(QPoint(frame.right() + 1, frame.top()), QPoint(frame.right() + 27, frame.top() + 12)),
         QAbstractSpinBox::StepUpEnabled, true},
        {QStyle::SC_SpinBoxDown,
         QRect(QPoint(frame.right() + 1, frame.top() + 13), QPoint(frame.right() + 27, frame.top() + 26)),
         QAbstractSpinBox::StepDownEnabled, false},
    };
    for (const Button& button : buttons) {
        // Only the buttons the option asks for are drawn.
        if (!(option->subControls & button.control))
            continue;
        // Each button works on its own copy, so one button's state changes do not reach the other
        // or the caller's option.
        QStyleOptionSpinBox copy = *option;
        copy.rect = button.rect;
        // A step the spin box does not allow is drawn as a disabled button.
        if (!(option->stepEnabled & button.step)) {
            copy.state &= ~QStyle::State_Enabled;
            copy.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        // A button looks pressed only while it is the active part and the box is sunken. Otherwise
        // it is forced to look raised.
        if ((option->activeSubControls & button.control) && (option->state & QStyle::State_Sunken)) {
            copy.state |= QStyle::State_On;
        } else {
            copy.state &= ~QStyle::State_Sunken;
            copy.state |= QStyle::State_Raised;
        }
        // In a right-to-left layout the two slots swap indicators. For example, the upper slot (up
        // true, swap true) draws the down or minus indicator.
        const bool drawsUp = button.up != swap;
        const QStyle::PrimitiveElement element =
            drawsUp ? (plusMinus ? QStyle::PE_IndicatorSpinPlus : QStyle::PE_IndicatorSpinUp)
                    : (plusMinus ? QStyle::PE_IndicatorSpinMinus : QStyle::PE_IndicatorSpinDown);
        style.drawPrimitive(element, &copy, painter, widget);
    }
}

void drawComboBox(const CIxoWindowsStyle& style, const QStyleOptionComboBox* option, QPainter* painter,
                  const QWidget* widget)
{
    const QRect frame = style.subControlRect(QStyle::CC_ComboBox, option, QStyle::SC_ComboBoxFrame, widget);
    const bool enabled = option->state & QStyle::State_Enabled;
    // Selected wins over mouse-over, and a disabled box always uses the normal image.
    Slot slot = ComboBoxNormal;
    if (enabled && (option->state & QStyle::State_Selected))
        slot = ComboBoxPressed;
    else if (enabled && (option->state & QStyle::State_MouseOver))
        slot = ComboBoxMouseOver;
    QMargins margins = style.tableMargins(StyleMargins::ComboBox);
    // In right-to-left the left and right margins trade places to fit the mirrored image.
    if (option->direction == Qt::RightToLeft)
        margins = QMargins(margins.right(), margins.top(), margins.left(), margins.bottom());
    const qreal opacity = painter->opacity();
    // A disabled box is drawn at half the painter's opacity, and the opacity is put back right
    // after.
    if (!enabled)
        painter->setOpacity(0.5);
    drawNineSlicePixmap(painter, CIxoCommonStyle::pixmapForLayout(style.windowsImage(slot)), frame, margins);
    painter->setOpacity(opacity);
    // The arrow keys change the choice: the box shows when it has them.
    if (enabled && (option->state & QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        // Only the base QStyleOption fields are copied: state, palette, direction and rect.
        focus.QStyleOption::operator=(*option);
        // Round the text, beside the arrow.
        focus.rect = QStyle::visualRect(option->direction, frame, frame.adjusted(4, 1, -17, -2));
        painter->save();
        painter->setPen(option->palette.color(QPalette::WindowText));
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        painter->restore();
    }
}

// The scroll-bar image of a piece, turned for a horizontal bar.
QImage piece(const CIxoWindowsStyle& style, int index, bool vertical)
{
    const RotatedImagePair_t pair = style.scrollBarPiece(ScrollPiece(index));
    return vertical ? pair.vertical : pair.horizontal;
}

void drawMiniScrollBar(const CIxoWindowsStyle& style, const QStyleOptionSlider* option, QPainter* painter,
                       const QWidget* widget, bool vertical)
{
    painter->fillRect(option->rect, option->palette.color(QPalette::Base));
    const QMargins margins = vertical ? QMargins(0, 8, 0, 8) : QMargins(8, 0, 8, 0);
    const bool enabled = option->state & QStyle::State_Enabled;
    // The base piece after MiniBase0 is used for a disabled bar.
    drawNineSlice(painter, piece(style, MiniBase0 + (enabled ? 0 : 1), vertical), option->rect, margins);
    // The mini bar's images lie normal, mouse-over, pressed, disabled.
    static const int kMiniOrder[4] = {0, 2, 1, 3};
    const int state = kMiniOrder[CIxoCommonStyle::imageStateIndex(option->state)];
    drawNineSlice(painter, piece(style, MiniBar0 + state, vertical),
                  style.subControlRect(QStyle::CC_ScrollBar, option, QStyle::SC_ScrollBarSlider, widget), margins);
}

// Pieces stored normal, disabled, mouse-over, pressed.
int barPieceIndex(int stateIndex)
{
    // State index 3 (disabled) maps to stored piece 1, and index 1 maps to piece 3.
    static const int kOrder[4] = {0, 3, 2, 1};
    return kOrder[stateIndex];
}

// Buttons stored normal, mouse-over, pressed, disabled.
int buttonPieceIndex(int stateIndex)
{
    // Indexes 1 and 2 are swapped, and 0 and 3 stay the same.
    static const int kOrder[4] = {0, 2, 1, 3};
    return kOrder[stateIndex];
}

void drawScrollBar(const CIxoWindowsStyle& style, const QStyleOptionSlider* option, QPainter* painter,
                   const QWidget* widget)
{
    const bool vertical = option->orientation != Qt::Horizontal;
    // A widget with role "scrollbar.mini" takes the separate mini drawing and nothing below.
    if (CIxoCommonStyle::styleRoleOf(widget) == QLatin1String("scrollbar.mini")) {
        drawMiniScrollBar(style, option, painter, widget, vertical);
        return;
    }
    const QRect g = option->rect;
    const int s = CIxoCommonStyle::imageStateIndex(option->state);
    const bool disabled = s == 3;
    // The white fill shows through wherever the stretched middle piece is transparent.
    painter->fillRect(g, Qt::white);
    painter->drawImage(g, piece(style, BaseMiddle0 + (disabled ? 1 : 0), vertical));

    QRect add = style.subControlRect(QStyle::CC_ScrollBar, option, QStyle::SC_ScrollBarAddLine, widget);
    QRect sub = style.subControlRect(QStyle::CC_ScrollBar, option, QStyle::SC_ScrollBarSubLine, widget);
    // The add button moves back one pixel. The sub button moves back two only when it does not
    // start at 0. Both are then stretched to the bar's full thickness.
    if (vertical) {
        add.translate(0, -1);
        if (sub.top() != 0)
            sub.translate(0, -2);
        add.setLeft(g.left()), add.setRight(g.right());
        sub.setLeft(g.left()), sub.setRight(g.right());
    } else {
        add.translate(-1, 0);
        if (sub.left() != 0)
            sub.translate(-2, 0);
        add.setTop(g.top()), add.setBottom(g.bottom());
        sub.setTop(g.top()), sub.setBottom(g.bottom());
    }
    const auto buttonImage = [&](int first, QStyle::SubControl control) {
        // A button shows the bar's state only while it is the active part. Otherwise it is normal,
        // or disabled when the whole bar is. For example, with the slider hovered, the add button
        // gets index 0.
        const int index = (option->activeSubControls & control) ? s : (disabled ? 3 : 0);
        return CIxoCommonStyle::imageForLayout(piece(style, first + buttonPieceIndex(index), vertical));
    };
    const QImage addImage = buttonImage(ButtonDown0, QStyle::SC_ScrollBarAddLine);
    const QImage subImage = buttonImage(ButtonUp0, QStyle::SC_ScrollBarSubLine);
    if (vertical) {
        // Both vertical buttons take the image's top-left 15 by 16 pixels.
        painter->drawImage(add, addImage, QRect(QPoint(0, 0), QPoint(14, 15)));
        painter->drawImage(sub, subImage, QRect(QPoint(0, 0), QPoint(14, 15)));
    } else {
        const int a = add.width() - 1;
        // The horizontal add button's source columns come from its target width. For example, a
        // width of 17 gives a = 16 and columns 1 to 16.
        painter->drawImage(add, addImage, QRect(QPoint(a - 15, 0), QPoint(a, 14)));
        painter->drawImage(sub, subImage, QRect(QPoint(1, 0), QPoint(16, 14)));
    }

    const QRect q = style.subControlRect(QStyle::CC_ScrollBar, option, QStyle::SC_ScrollBarGroove, widget);
    const QImage upper = piece(style, BaseUpper0 + (disabled ? 1 : 0), vertical);
    const QImage bottom = piece(style, BaseBottom0 + (disabled ? 1 : 0), vertical);
    // The cap sizes come from the enabled pieces, whichever pieces are actually drawn.
    const QSize upperSize = piece(style, BaseUpper0, vertical).size();
    const QSize bottomSize = piece(style, BaseBottom0, vertical).size();
    if (vertical) {
        // The upper cap starts 3 pixels before the groove, and the bottom cap ends 3 pixels past
        // the groove's bottom.
        painter->drawImage(QRect(g.left(), q.top() - 3, g.width(), upperSize.height()), upper);
        painter->drawImage(QRect(g.left(), q.bottom() - bottomSize.height() + 3, g.width(), bottomSize.height()), bottom);
    } else {
        // The horizontal cap's formula differs from the vertical one; the
        // artwork's 10-pixel cap makes both agree.
        painter->drawImage(QRect(q.left() - 3, g.top(), upperSize.width(), g.height()), upper);
        painter->drawImage(QRect(bottomSize.width() + (q.right() - q.left()) - 2, g.top(), bottomSize.width(), g.height()),
                           bottom);
    }

    const QRect slider = style.subControlRect(QStyle::CC_ScrollBar, option, QStyle::SC_ScrollBarSlider, widget);
    // With no slider rect there is nothing more to draw after the groove.
    if (slider.isEmpty())
        return;
    // The slider shows the bar's state only when the option asks for the slider part. Otherwise it
    // uses the normal pieces.
    const int t = (option->subControls & QStyle::SC_ScrollBarSlider) ? s : 0;
    const QImage barBottom = piece(style, BarBottom0 + barPieceIndex(t), vertical);
    const QImage barUpper = piece(style, BarUpper0 + barPieceIndex(t), vertical);
    // The composed image takes the stored bar piece's format, or premultiplied ARGB when that
    // piece is null. It starts transparent.
    QImage composed(slider.size(), piece(style, BarBottom0, vertical).isNull() ? QImage::Format_ARGB32_Premultiplied
                                                                               : piece(style, BarBottom0, vertical).format());
    composed.fill(Qt::transparent);
    {
        // The inner painter is in its own scope so that it has finished with the image before the
        // image is drawn below.
        QPainter image(&composed);
        const QRect whole(QPoint(0, 0), slider.size());
        image.drawImage(whole, piece(style, BaseMiddle0 + (t == 3 ? 1 : 0), vertical));
        const int length = vertical ? slider.height() : slider.width();
        const int capLength = vertical ? barUpper.height() : barUpper.width();
        const int endLength = vertical ? barBottom.height() : barBottom.width();
        // The middle piece only appears when the slider is longer than two upper caps, and it
        // fills the span between the caps. For example, length 50 with 8-pixel caps gives a middle
        // from 8 to 42. The caps are drawn after it, so they sit on top.
        if (length > 2 * capLength) {
            const QRect middle = vertical ? QRect(0, capLength, slider.width(), length - capLength - endLength)
                                          : QRect(capLength, 0, length - capLength - endLength, slider.height());
            image.drawImage(middle, piece(style, BarMiddle0 + barPieceIndex(t), vertical));
        }
        if (vertical) {
            image.drawImage(QRect(0, 0, slider.width(), capLength), barUpper);
            image.drawImage(QRect(0, length - endLength, slider.width(), endLength), barBottom);
        } else {
            image.drawImage(QRect(0, 0, capLength, slider.height()), barUpper);
            image.drawImage(QRect(length - endLength, 0, endLength, slider.height()), barBottom);
        }
    }
    if (vertical) {
        // The vertical slider is stretched across the bar's whole width. A white line then covers
        // the bar's last row, inset one pixel at each end.
        painter->drawImage(QRect(QPoint(g.left(), slider.top()), QPoint(g.right(), slider.bottom())), composed);
        painter->setPen(Qt::white);
        painter->drawLine(g.left() + 1, g.bottom(), g.right() - 1, g.bottom());
    } else {
        // The horizontal slider stops one pixel above the bar's bottom.
        painter->drawImage(QRect(QPoint(slider.left(), g.top()), QPoint(slider.right(), g.bottom() - 1)), composed);
    }
}

void drawToolButton(const CIxoWindowsStyle& style, const QStyleOptionToolButton* option, QPainter* painter,
                    const QWidget* widget, const QString& role)
{
    static const char* const kFullScreenRoles[] = {"previous", "next", "play", "rotate", "close"};
    // Button sets in slot order: Play, Previous, Next, Pause, Rotate, Exit.
    static const int kSets[] = {1, 2, 0, 4, 5};
    static const char* const kPrefix = "button.fullscreen_toolbar.";
    // The role must be the full prefix plus one of the five names, and i picks the matching entry
    // of kSets.
    for (int i = 0; i < 5; ++i) {
        if (role != QLatin1String(kPrefix) + QLatin1String(kFullScreenRoles[i]))
            continue;
        int set = kSets[i];
        // "play" picks its set from the checked state: checked gives set 3 and unchecked gives 0.
        // A widget that is not a QToolButton is not drawn.
        if (i == 2) {
            const auto* button = qobject_cast<const QToolButton*>(widget);
            if (!button)
                return;
            set = button->isChecked() ? 3 : 0;
        }
        const QStyle::State state = option->state;
        QPixmap image;
        if (state & QStyle::State_HasFocus)
            image = style.windowsImage(Slot(FullScreenFocused0 + set));
        else
            image = style.windowsImage(Slot(FullScreenButton0 + set * 3 + StyleDrawing::toolbarImageIndex(state)));
        painter->drawPixmap(option->rect, image);
        return;
    }
    // The zoom bar's tool button draws nothing at all.
    if (role == QLatin1String("button.fullscreen_toolbar.zoomBar"))
        return;
    if (role.endsWith(QLatin1String("Window.toolButton"))) {
        StyleComplexDrawing::drawWindowToolButton(&style, option, painter, widget);
        return;
    }
    if (role == QLatin1String("toolbutton.infopane")) {
        StyleComplexDrawing::drawIconToolButton(option, painter, QPixmap());
        return;
    }
    // The two label-only roles and "button.gradient.Tool" share the push-button drawing. Only the
    // first two pass labelOnly.
    const bool labelOnly =
        role == QLatin1String("toolbutton.icononly") || role == QLatin1String("toolbutton.actiontooltip");
    if (role == QLatin1String("button.gradient.Tool") || labelOnly) {
        StyleComplexDrawing::drawToolButtonAsPushButton(&style, option, painter, widget, labelOnly, 6, 0);
        StyleComplexDrawing::drawToolButtonIndicators(&style, option, painter, widget);
        return;
    }
    // The qualified call skips this override and goes straight to the common layer for every other
    // tool button.
    style.CIxoCommonStyle::drawComplexControl(QStyle::CC_ToolButton, option, painter, widget);
}

void drawTitleBar(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter, const QString& role)
{
    const QRect r = option->rect;
    // A role containing either text takes the dialog caption images, with the strip widened one
    // pixel on each side.
    if (role.contains(QLatin1String("window.secondary")) || role.contains(QLatin1String("window.dialog.titleBar"))) {
        // Title bars are 25 or 30 high: the caption row's corners keep their shape either way.
        StyleDrawing::drawTopStrip(painter, r.adjusted(-1, 0, 1, 0), style.windowsImage(DialogCaptionLeft),
                                   style.windowsImage(DialogCaptionMiddle), style.windowsImage(DialogCaptionRight));
    } else if (role == QLatin1String("window.main.titleBar") || role == QLatin1String("window.main")) {
        // The corners depend on the application's active window, not on the widget being drawn.
        // With no active window, or a maximized one, the middle image fills the whole strip.
        const QWidget* active = QApplication::activeWindow();
        const QPixmap middle = style.windowsImage(FrameTopMiddle);
        if (!active || active->isMaximized())
            StyleDrawing::drawTopStrip(painter, r, middle, middle, middle);
        else
            StyleDrawing::drawTopStrip(painter, r, style.windowsImage(FrameTopLeft), middle,
                                       style.windowsImage(FrameTopRight));
    }
}

} // namespace

void CIxoWindowsStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                          const QWidget* widget) const
{
    // A missing option or painter means nothing is drawn.
    if (!option || !painter)
        return;
    const QString role = styleRoleOf(widget);
    // Each handled case returns even when the option cast fails, so those controls never reach the
    // common layer. Only the default case falls through.
    switch (control) {
    case CC_SpinBox:
        if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option))
            drawSpinBox(*this, spin, painter, widget);
        return;
    case CC_ComboBox:
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option))
            drawComboBox(*this, combo, painter, widget);
        return;
    case CC_ScrollBar:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option))
            drawScrollBar(*this, bar, painter, widget);
        return;
    case CC_Slider:
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            StyleComplexDrawing::SliderImages images;
            // Each state index 0 to 3 gets its own groove and handle image.
            for (int i = 0; i < 4; ++i) {
                images.groove[i] = windowsImage(Slot(SliderGroove0 + i));
                images.handle[i] = windowsImage(Slot(SliderHandle0 + i));
            }
            images.grooveFill = windowsImage(SliderGrooveFill);
            StyleComplexDrawing::drawSlider(this, slider, painter, widget, images, role, true);
        }
        return;
    case CC_ToolButton:
        if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option))
            drawToolButton(*this, button, painter, widget, role);
        return;
    case CC_TitleBar:
        if (qstyleoption_cast<const QStyleOptionTitleBar*>(option))
            drawTitleBar(*this, option, painter, role);
        return;
    default:
        break;
    }
    CIxoCommonStyle::drawComplexControl(control, option, painter, widget);
}
