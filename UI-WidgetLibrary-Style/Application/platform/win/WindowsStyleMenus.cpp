// The Windows layer's menus: menu items, menu bar items and the menu bar's
// empty part.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StyleDrawing.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/WindowsStyleDrawing.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

using namespace WindowsImage;

namespace {

// Both the label and the shortcut are drawn this many pixels in from each side of the text area,
// and the combobox elision below subtracts it twice.
constexpr int kTextInset = 5;
const QColor kDisabledText(131, 131, 131);

// Sets the three text roles to the same grey in every colour group, so the grey applies whichever
// group the text drawing reads.
void greyOut(QPalette* palette)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = QPalette::ColorGroup(group);
        palette->setColor(g, QPalette::WindowText, kDisabledText);
        palette->setColor(g, QPalette::Text, kDisabledText);
        palette->setColor(g, QPalette::ButtonText, kDisabledText);
    }
    palette->setColor(QPalette::Disabled, QPalette::ButtonText, kDisabledText);
}

// The highlight at a seventh of its strength over white: the grey of a
// disabled label keeps a contrast above 3:1 on it.
QColor disabledHighlight(const QColor& highlight)
{
    // Each channel keeps 14% of the highlight and takes 86% of white, in integer arithmetic: a
    // channel of 0 becomes 21930 / 100 = 219, and a channel of 255 stays 255.
    const auto mix = [](int channel) { return (channel * 14 + 255 * 86) / 100; };
    return QColor(mix(highlight.red()), mix(highlight.green()), mix(highlight.blue()));
}

// Mnemonics are always processed; when the style hint says shortcuts are not underlined,
// TextHideMnemonic is added as well, so the ampersand is consumed but not drawn. The caller
// supplies the alignment bits in flags.
int mnemonicFlags(const QStyle& style, const QStyleOption* option, const QWidget* widget, int flags)
{
    flags |= Qt::TextShowMnemonic;
    if (!style.styleHint(QStyle::SH_UnderlineShortcut, option, widget))
        flags |= Qt::TextHideMnemonic;
    return flags;
}

// Maps the item's rect to global coordinates and tests it against the style's last recorded menu
// mouse position. A null point, meaning (0, 0), or a null widget counts as the mouse not resting
// on the item.
bool mouseRestsOn(const CIxoWindowsStyle& style, const QRect& item, const QWidget* widget)
{
    const QPoint position = style.lastMenuMousePosition();
    if (position.isNull() || !widget)
        return false;
    return QRect(widget->mapToGlobal(item.topLeft()), item.size()).contains(position);
}

} // namespace

namespace WindowsStyleDrawing {

void drawMenuItem(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    // Options that are not menu items are ignored without drawing.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return;
    // Every return after this point restores the painter: the separator branch restores before it
    // returns, and the main path restores at the end.
    painter->save();
    const QRect r = item->rect;
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        painter->fillRect(r, item->palette.color(QPalette::Window));
        painter->setPen(item->palette.color(QPalette::Mid));
        // The line sits at the vertical middle. For example, top 10 and bottom 19 give y = 14.
        const int y = (r.top() + r.bottom()) / 2;
        painter->drawLine(r.left(), y, r.right(), y);
        painter->restore();
        return;
    }
    const QString role = CIxoCommonStyle::styleRoleOf(widget);
    bool hideShortcut = false;
    // The shortcut is hidden only in plain "menu" roles whose widget has the property set to
    // false; a missing property keeps shortcuts visible.
    if (role == QLatin1String("menu") && widget) {
        const QVariant visible = widget->property("shortcutsVisible");
        hideShortcut = visible.isValid() && !visible.toBool();
    }
    const bool enabled = item->state & QStyle::State_Enabled;
    // A selected enabled item is always highlighted. A selected disabled item is highlighted only
    // when the mouse is not resting on it, so hovering a disabled entry leaves it plain.
    const bool highlighted = (item->state & QStyle::State_Selected) && !(!enabled && mouseRestsOn(style, r, widget));
    if (highlighted && !enabled) {
        // Grey text on the full highlight would be unreadable: a disabled
        // item the keyboard reached gets a light tint and a ring instead.
        painter->fillRect(r, disabledHighlight(item->palette.color(QPalette::Highlight)));
        const QPen pen = painter->pen();
        painter->setPen(item->palette.color(QPalette::Highlight));
        // The rect is shrunk by one pixel at the right and bottom so that the outline drawn by
        // drawRect stays inside the item.
        painter->drawRect(r.adjusted(0, 0, -1, -1));
        painter->setPen(pen);
    } else if (highlighted) {
        painter->fillRect(r, item->palette.color(QPalette::Highlight));
        painter->setPen(item->palette.color(QPalette::Active, QPalette::HighlightedText));
    } else {
        painter->fillRect(r, item->palette.color(QPalette::Window));
    }

    const bool rightToLeft = item->direction == Qt::RightToLeft;
    QRect textArea = r;
    if (item->menuHasCheckableItems) {
        // The check mark box is 12 pixels wide, placed 5 pixels from the item's trailing edge (the
        // right edge left to right, the left edge right to left). The text area gives up the same
        // 12 pixels on that side.
        QRect check(0, r.top(), 12, r.height());
        if (rightToLeft) {
            check.moveLeft(r.left() + 5);
            textArea.setLeft(textArea.left() + 12);
        } else {
            check.moveRight(r.right() - 5);
            textArea.setRight(textArea.right() - 12);
        }
        if (item->checked) {
            painter->save();
            // The copied option gets the check box rect, and its Text colour is set in every group
            // so the primitive draws the mark in the highlighted or window text colour. The choice
            // follows State_Selected, not the highlighted flag above.
            QStyleOptionMenuItem mark = *item;
            mark.rect = check;
            const QColor color = (item->state & QStyle::State_Selected) ? item->palette.color(QPalette::HighlightedText)
                                                                        : item->palette.color(QPalette::WindowText);
            for (int group = 0; group < QPalette::NColorGroups; ++group)
                mark.palette.setColor(QPalette::ColorGroup(group), QPalette::Text, color);
            style.drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &mark, painter, widget);
            painter->restore();
        }
    }

    QRect arrowRect;
    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // A disabled item always gets the disabled arrow; otherwise the arrow is chosen by whether
        // the item is selected.
        const Slot slot = !enabled                                     ? SubMenuArrowDisabled
                          : (item->state & QStyle::State_Selected)     ? SubMenuArrowSelected
                                                                       : SubMenuArrowNormal;
        const QPixmap arrow = CIxoCommonStyle::pixmapForLayout(style.windowsImage(slot));
        // The arrow is centred on the item, then pinned 7 pixels from the trailing edge.
        arrowRect = StyleDrawing::centredOn(arrow.size(), r);
        if (rightToLeft)
            arrowRect.moveLeft(r.left() + 7);
        else
            arrowRect.moveRight(r.right() - 7);
        painter->drawPixmap(arrowRect, arrow);
    }

    // Only the first tab splits the text. For example, "Open\tCtrl+O" gives the label "Open" and
    // the shortcut "Ctrl+O"; text with no tab is all label, with an empty shortcut.
    const int tab = item->text.indexOf(QLatin1Char('\t'));
    QString label = tab >= 0 ? item->text.left(tab) : item->text;
    const QString shortcut = tab >= 0 ? item->text.mid(tab + 1) : QString();
    // This applies only to combobox popups that are not submenus and that drew an arrow. The text
    // area is cut to end beside the arrow, and the label is elided to fit. For example, a
    // 100-pixel area leaves 90 pixels for the text.
    if (role == QLatin1String("menu.combobox") && widget && !widget->property("subMenu").toBool() && arrowRect.isValid()) {
        if (rightToLeft)
            textArea.setLeft(arrowRect.right() + 1);
        else
            textArea.setRight(arrowRect.left() - 1);
        // The label is drawn 5 pixels in from each side: elided to that room,
        // its ellipsis stays visible.
        label = QFontMetrics(item->font).elidedText(label, Qt::ElideRight, textArea.width() - 2 * kTextInset);
    }

    const int flags = mnemonicFlags(style, option, widget, Qt::AlignVCenter);
    QPalette palette = item->palette;
    if (!enabled)
        greyOut(&palette);
    painter->setFont(item->font);
    // The label and the shortcut share one rect, left-aligned and right-aligned respectively.
    const QRect textRect = textArea.adjusted(kTextInset, 0, -kTextInset, 0);
    style.drawItemText(painter, textRect, flags | Qt::AlignLeft, palette, enabled, label, QPalette::NoRole);
    if (!shortcut.isEmpty() && !hideShortcut) {
        const QFont font = painter->font();
        style.drawItemText(painter, textRect, flags | Qt::AlignRight, palette, enabled, shortcut, QPalette::NoRole);
        painter->setFont(font);
    }
    painter->restore();
}

void drawMenuBarItem(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return;
    painter->save();
    QRect r = item->rect;
    const QPixmap strip = style.windowsImage(FrameTopMiddle);
    const int height = style.pixelMetric(QStyle::PM_TitleBarHeight, option, widget);
    // The strip's rows as the empty part of the bar shows them around the item.
    const QPixmap rows = strip.copy(0, 0, strip.width(), qMin(height, strip.height()));
    StyleDrawing::drawTopStrip(painter, r, rows, rows, rows);
    // With no active window in the application, everything drawn afterwards, text included, is at
    // half opacity.
    const bool active = QApplication::activeWindow() != nullptr;
    if (!active)
        painter->setOpacity(0.5);
    r.translate(0, 2);
    // A sunken item is always highlighted; a selected one is highlighted only while some window is
    // active.
    const bool highlighted = (item->state & QStyle::State_Sunken) || ((item->state & QStyle::State_Selected) && active);
    if (highlighted) {
        const QColor accent = style.tableColor(StyleColor::Accent);
        painter->setPen(accent);
        painter->setBrush(accent);
        // The fill starts two rows below the shifted top, and the row above it is drawn one pixel
        // narrower on each side, so the top corners stay unfilled.
        painter->fillRect(QRect(QPoint(r.left(), r.top() + 2), r.bottomRight()), accent);
        painter->drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        painter->setPen(Qt::white);
    } else {
        painter->setPen(style.tableColor(StyleColor::DimText));
    }
    const int flags = mnemonicFlags(style, option, widget, Qt::AlignHCenter | Qt::AlignVCenter);
    QPalette palette = item->palette;
    const bool enabled = item->state & QStyle::State_Enabled;
    if (!enabled)
        greyOut(&palette);
    style.drawItemText(painter, r, flags, palette, enabled, item->text, QPalette::NoRole);
    painter->restore();
}

void drawMenuBarEmptyArea(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter)
{
    const QWidget* active = QApplication::activeWindow();
    const QPixmap middle = style.windowsImage(FrameTopMiddle);
    // A maximized active window uses the middle piece across the whole bar; otherwise the corner
    // pieces cap both ends. The option must not be null.
    if (active && active->isMaximized())
        StyleDrawing::drawTopStrip(painter, option->rect, middle, middle, middle);
    else
        StyleDrawing::drawTopStrip(painter, option->rect, style.windowsImage(FrameTopLeft), middle,
                                   style.windowsImage(FrameTopRight));
}

} // namespace WindowsStyleDrawing
