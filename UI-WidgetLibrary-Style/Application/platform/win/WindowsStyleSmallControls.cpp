// The Windows layer's secondary button and its small controls: check and
// radio labels, the combo box label, the list widget's frame, the size
// grip, tool bars and splitters.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StyleDrawing.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/WindowsStyleDrawing.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyleOption>
#include <QTransform>
#include <QWidget>

using namespace WindowsImage;

namespace {

// Grey for the text of a disabled link whose role ends in plain_link_underlined, in place of the
// accent colour an enabled one gets.
const QColor kDisabledLinkText(131, 131, 131);

// Gives true only for a QAbstractButton that is held down; a null or non-button widget gives
// false. The secondary button uses it to drop its hover background and to blacken a pressed text
// link.
bool isPressedButton(const QWidget* widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->isDown();
}

// Draws only the button option's icon, scaled into the whole option rect and always in its Off
// state; no text is drawn. A read-only checkbox keeps its Normal-mode icon even while disabled.
// Nothing is drawn for a non-button option or a null icon.
void drawIconLabel(const QStyleOption* option, QPainter* painter, const QWidget* widget, const QString& role)
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button || button->icon.isNull())
        return;
    bool enabled = option->state & QStyle::State_Enabled;
    if (role == QLatin1String("checkbox") && widget && widget->property("readOnly").toBool())
        enabled = true;
    painter->drawPixmap(option->rect,
                        button->icon.pixmap(button->iconSize, enabled ? QIcon::Normal : QIcon::Disabled, QIcon::Off));
}

void drawComboBoxLabel(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget)
{
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (!combo)
        return;
    // Centred on the frame only vertically: the edit field leaves room for
    // the arrow on one side only, so centring it across would run the text
    // into the arrow.
    QRect label = style.subControlRect(QStyle::CC_ComboBox, combo, QStyle::SC_ComboBoxEditField, widget);
    const QRect frame = style.subControlRect(QStyle::CC_ComboBox, combo, QStyle::SC_ComboBoxFrame, widget);
    // Vertically centred in the frame, then raised one pixel: e.g. a 24-pixel frame at top 0 and
    // an 18-pixel field give a top of 0 + 3 - 1 = 2.
    label.moveTop(frame.top() + (frame.height() - label.height()) / 2 - 1);
    QString text = combo->currentText;
    // Only the text before the first line feed, carriage return or line separator is shown, then
    // elided on the right to the field's width.
    const int lineBreak = text.indexOf(QRegularExpression(QStringLiteral("[\\n\\r\\x{2028}]")));
    if (lineBreak >= 0)
        text.truncate(lineBreak);
    text = combo->fontMetrics.elidedText(text, Qt::ElideRight, label.width());
    painter->setPen(combo->palette.color(QPalette::WindowText));
    // Editable combo boxes get no text here. NoRole forces no palette role on the text; when
    // disabled, this style's drawItemText swaps in the disabled window-text colour.
    if (!combo->editable)
        style.drawItemText(painter, label, Qt::AlignLeft | Qt::AlignVCenter, combo->palette,
                           combo->state & QStyle::State_Enabled, text, QPalette::NoRole);
}

// Outlines a list widget with a 1-pixel Mid-colour frame whose top corners are rounded with radius
// 4 and whose bottom corners are square. Frame options older than version 3 are left undrawn.
void drawListWidgetFrame(const QStyleOption* option, QPainter* painter)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!frame || frame->version < 3)
        return;
    // Shrunk on the right and bottom because a 1-pixel outline of a QRect covers one pixel past
    // its right and bottom edges.
    const QRect r = option->rect.adjusted(0, 0, -1, -1);
    painter->save();
    painter->setPen(QPen(option->palette.color(QPalette::Mid), 1));
    painter->setBrush(Qt::NoBrush);
    // Two clipped passes. The rounded rect supplies only the top 4 rows, and the plain rect
    // supplies everything from row top + 4 down, with its clip widened by one pixel to reach that
    // outer outline pixel.
    painter->setClipRect(QRect(r.left(), r.top(), r.width(), 4));
    painter->drawRoundedRect(r, 4, 4);
    painter->setClipRect(QRect(QPoint(r.left(), r.top() + 4), QPoint(r.right() + 1, r.bottom() + 1)));
    painter->drawRect(r);
    painter->restore();
}

void drawSizeGrip(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    // Nothing is drawn when the widget's top level is a QDialog, although the caller still reports
    // the element as handled. Elsewhere the resize-handle image is drawn one pixel up and to the
    // left of the rect's corner.
    if (widget && qobject_cast<const QDialog*>(widget->window()))
        return;
    painter->drawPixmap(option->rect.topLeft() - QPoint(1, 1), CIxoCommonStyle::pixmapForLayout(style.windowsImage(ResizeHandle)));
}

// False: the common layer.
bool drawSplitter(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter, const QWidget* widget,
                  const QString& role)
{
    // A non-splitter widget gets nothing drawn but still returns true, so the common layer does
    // not draw it either.
    if (!qobject_cast<const QSplitter*>(widget))
        return true;
    const QRect r = option->rect;
    // A single 1-pixel grey line down the horizontal middle of the handle, whatever the splitter's
    // orientation: e.g. left 10 and right 14 put it at x = 12.
    if (role == QLatin1String("window.main.splitter") || role == QLatin1String("splitter")) {
        painter->setPen(QColor(219, 219, 221));
        const int middle = (r.left() + r.right()) / 2;
        painter->drawLine(middle, r.top(), middle, r.bottom());
        return true;
    }
    if (role == QLatin1String("navigation.splitter")) {
        painter->drawPixmap(r, style.windowsImage(CarouselHandle));
        return true;
    }
    return false;
}

} // namespace

namespace WindowsStyleDrawing {

// Draws a secondary button or text link. The option must be a CSecondaryButtonStyleOption, because
// the cast's result is used unchecked. The icon and text are centred as one block, the hover
// background is laid under that block, and the icon is placed and mirrored. The text is then
// coloured by role and state, and the focus frame is drawn last.
void drawSecondaryButton(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget)
{
    const auto* button = ixoRecordCast<const CSecondaryButtonStyleOption*>(option);
    const QString role = CIxoCommonStyle::styleRoleOf(widget);
    const QStyle::State state = button->state;
    const bool enabled = state & QStyle::State_Enabled;
    const QRect r = button->rect;
    const QFontMetrics& metrics = button->fontMetrics;

    // linkKind 1 and 2 pick the two hover-background images; any other value leaves a null pixmap.
    const QPixmap background = button->linkKind == 1   ? style.windowsImage(TextLinkHover)
                               : button->linkKind == 2 ? style.windowsImage(TextLinkWhiteHover)
                                                       : QPixmap();
    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!style.styleHint(QStyle::SH_UnderlineShortcut, option, widget))
        flags |= Qt::TextHideMnemonic;
    if (button->wordWrap)
        flags |= Qt::TextWordWrap;

    QString text = button->text;
    const bool hasIcon = !button->icon.isNull();
    const int spacing = hasIcon ? style.pixelMetric(IxoStyle::PM_ButtonIconTextSpacing, option, widget) : 0;
    const int iconWidth = hasIcon ? button->iconSize.width() : 0;
    // Wrapped text is measured in the width left after the icon and spacing (at least 1), which
    // gives the width of the wrapped lines. Unwrapped text is measured in an empty rect, which
    // gives its single-line width.
    const QRect measureIn = button->wordWrap ? QRect(0, 0, qMax(1, r.width() - iconWidth - spacing), r.height()) : QRect();
    const int textWidth = metrics.boundingRect(measureIn, flags, text).width();
    const int contentWidth = textWidth + iconWidth + spacing;
    if (!button->wordWrap && textWidth > r.width())
        text = metrics.elidedText(text, Qt::ElideRight, r.width() - iconWidth - spacing);
    // The content block is capped at the button's width and centred in it. E.g. a rect at 0, 200
    // wide, holding a 16-pixel icon, 4 of spacing and 60 of text, gives an 80-wide block starting
    // at x = 60.
    QRect content(0, r.top(), qMin(contentWidth, r.width()), r.height());
    content.moveLeft(r.left() + (r.width() - content.width()) / 2);

    // The hover background reaches 6 pixels past the content on each side and spans r.top + 3 to
    // r.bottom - 2, using 6-pixel side slices and 4-pixel top and bottom slices. It is skipped
    // while the button is held down or when hoverBackground is off.
    if ((state & QStyle::State_MouseOver) && button->hoverBackground && !isPressedButton(widget))
        drawNineSlicePixmap(painter, background,
                            QRect(QPoint(content.left() - 6, r.top() + 3), QPoint(content.right() + 6, r.bottom() - 2)),
                            QMargins(6, 4, 6, 4));

    QRect textRect = content;
    if (hasIcon) {
        const QSize size = button->iconSize;
        // The icon is centred vertically in the content; a role ending in sync_info_detail pins it
        // at x = 0 instead of the content's left edge.
        QRect iconRect(role.endsWith(QLatin1String("sync_info_detail")) ? 0 : content.left(),
                       content.top() + (content.height() - size.height()) / 2, size.width(), size.height());
        textRect.setLeft(iconRect.right() + 1 + spacing);
        // With wrapped text the icon lines up with the first line, not the whole block. E.g. a
        // 60-pixel rect at top 0 with 32 pixels of text gives a text top of 14; with a 16-pixel
        // line and a 16-pixel icon, the icon top is 14 + 8 - 8 = 14.
        if (button->wordWrap && !text.isEmpty()) {
            const int textHeight = metrics.boundingRect(QRect(0, 0, qMax(1, textRect.width()), r.height()), flags, text).height();
            const int textTop = textRect.top() + (textRect.height() - textHeight) / 2;
            iconRect.moveTop(textTop + metrics.height() / 2 - size.height() / 2);
        }
        // invertedLook and a right-to-left direction each mirror both rects within the button.
        // With both set, the two mirrors cancel and the layout reads left to right.
        if (button->invertedLook) {
            iconRect = QStyle::visualRect(Qt::RightToLeft, r, iconRect);
            textRect = QStyle::visualRect(Qt::RightToLeft, r, textRect);
        }
        if (button->direction == Qt::RightToLeft) {
            iconRect = QStyle::visualRect(Qt::RightToLeft, r, iconRect);
            textRect = QStyle::visualRect(Qt::RightToLeft, r, textRect);
        }
        const QIcon::Mode mode =
            !enabled ? QIcon::Disabled : (state & QStyle::State_MouseOver) ? QIcon::Active : QIcon::Normal;
        QPixmap pixmap = button->icon.pixmap(size, mode, (state & QStyle::State_On) ? QIcon::On : QIcon::Off);
        // iconQuarterTurns is multiplied by 90 degrees, so 1 gives a quarter turn and fractions
        // give angles in between.
        if (button->iconQuarterTurns != 0.0f)
            pixmap = pixmap.transformed(QTransform().rotate(double(button->iconQuarterTurns) * 90.0), Qt::SmoothTransformation);
        // The pixmap is placed by its logical size (device pixels divided by the ratio), so a
        // rotated or high-DPI pixmap sits centred in the icon rect.
        painter->drawPixmap(StyleDrawing::centredOn(pixmap.size() / pixmap.devicePixelRatio(), iconRect), pixmap);
    }
    if (!button->wordWrap)
        text = metrics.elidedText(text, Qt::ElideRight, textRect.width());

    QPalette palette = button->palette;
    // Sets ButtonText in every colour group of the copied palette, so the colour holds whichever
    // group the text is drawn with. The steps below run in order, and the later ones win.
    const auto setButtonText = [&](const QColor& color) {
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            palette.setColor(QPalette::ColorGroup(group), QPalette::ButtonText, color);
    };
    if (enabled && (state & (QStyle::State_MouseOver | QStyle::State_Sunken)))
        setButtonText(style.tableColor(StyleColor::Accent));
    if (role.endsWith(QLatin1String("textlink")) && isPressedButton(widget))
        setButtonText(Qt::black);
    if (role.endsWith(QLatin1String("textlinkwhite")))
        setButtonText(QColor(QStringLiteral("#ffffff")));
    const bool underlined = role.endsWith(QLatin1String("plain_link_underlined"));
    // A link that takes no click does not look like one.
    if (underlined)
        setButtonText(enabled ? style.tableColor(StyleColor::Accent) : kDisabledLinkText);

    painter->save();
    // Disabled text is drawn at normal weight. The save and restore around this block also undo
    // the pen set for the underline.
    if (!enabled) {
        QFont font = painter->font();
        font.setWeight(QFont::Normal);
        painter->setFont(font);
    }
    if (underlined && (state & QStyle::State_MouseOver)) {
        painter->setPen(style.tableColor(StyleColor::Accent));
        // The hover underline runs one descent above the text rect's lower edge and across the
        // whole rect rather than just the text: e.g. bottom 19 and descent 4 give y = 16.
        const int y = textRect.bottom() + 1 - metrics.descent();
        painter->drawLine(textRect.left(), y, textRect.right(), y);
    }
    StyleDrawing::drawControlText(&style, painter, textRect, flags, palette, enabled, text, StyleDrawing::TextLook(),
                                  QPalette::ButtonText);
    painter->restore();

    if (state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Only the base QStyleOption part is copied, so the focus option's own fields keep their
        // defaults.
        focus.QStyleOption::operator=(*option);
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

// Draws the small controls this layer takes over and returns true when it handled the element;
// false leaves the element to the common layer. Check and radio labels and shaped frames are taken
// only for their exact roles. Combo labels, size grips and tool bars are always claimed.
bool drawSmallControl(const CIxoWindowsStyle& style, QStyle::ControlElement element, const QStyleOption* option,
                      QPainter* painter, const QWidget* widget)
{
    const QString role = CIxoCommonStyle::styleRoleOf(widget);
    switch (element) {
    case QStyle::CE_CheckBoxLabel:
    case QStyle::CE_RadioButtonLabel:
        if (role != QLatin1String("checkbox") && role != QLatin1String("radiobutton"))
            return false;
        drawIconLabel(option, painter, widget, role);
        return true;
    case QStyle::CE_ComboBoxLabel:
        drawComboBoxLabel(style, option, painter, widget);
        return true;
    case QStyle::CE_ShapedFrame:
        if (role != QLatin1String("listwidget"))
            return false;
        drawListWidgetFrame(option, painter);
        return true;
    case QStyle::CE_SizeGrip:
        drawSizeGrip(style, option, painter, widget);
        return true;
    case QStyle::CE_ToolBar: {
        const QRect r = option->rect;
        painter->setPen(style.tableColor(StyleColor::FrameGray));
        // Stretching the outline one pixel above and below the rect puts its top and bottom edges
        // outside it, so only the left and right borders fall inside. The bridge image is then
        // drawn over the whole rect.
        painter->drawRect(r.adjusted(0, -1, -1, 1));
        painter->drawPixmap(r, style.windowsImage(Bridge));
        return true;
    }
    case QStyle::CE_Splitter:
        return drawSplitter(style, option, painter, widget, role);
    default:
        return false;
    }
}

} // namespace WindowsStyleDrawing
