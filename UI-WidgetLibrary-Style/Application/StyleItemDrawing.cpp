/*
 * Paints item-list rows, bridge tool-button labels and tab-bar tabs, taking rectangles from the
 * given style's sub-elements and handing panel, check, focus and label drawing back to that style.
 * Each function returns without drawing when the option is not of the type it expects. A row is
 * painted in layers: the background and separator first, then the panel, check, badge, text and
 * focus frame. A tab draws its shape first and then its label, with the icon replaced by a copy
 * that has a reflection below it.
 */
#include "UI-WidgetLibrary-Style/Application/StyleItemDrawing.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace {

// Row text is inset 4 pixels on every side, the separator stops 3 pixels short of each end, and
// the tab's nine-slice borders are 9 pixels on the left, top and right with none at the bottom.
constexpr int kTextInset = 4;
constexpr int kSeparatorInset = 3;
const QMargins kTabMargins(9, 9, 9, 0);

// Disabled always wins; otherwise the caller's active flag chooses between Active and Normal.
QIcon::Mode iconMode(QStyle::State state, bool active)
{
    if (!(state & QStyle::State_Enabled))
        return QIcon::Disabled;
    return active ? QIcon::Active : QIcon::Normal;
}

QPalette::ColorGroup colourGroup(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
}

// Qt sizes the text rectangle to the text itself, which the insets would
// then always cut; the room a row gives its text is the rectangle Qt gives a
// text that fills the row.
QRect textRoom(const QStyle* style, const QStyleOptionViewItem& item, const QWidget* widget)
{
    QStyleOptionViewItem filled = item;
    // qMax keeps a font with a zero average width from dividing by zero. A 200-pixel row with
    // 7-pixel characters gets 28 + 4 = 32 'M's, more than fit on the row.
    const int perCharacter = qMax(1, QFontMetrics(item.font).averageCharWidth());
    filled.text = QString(item.rect.width() / perCharacter + 4, QLatin1Char('M'));
    return style->subElementRect(QStyle::SE_ItemViewItemText, &filled, widget);
}

} // namespace

namespace StyleItemDrawing {

void drawItemListRow(const QStyle* style, const QStyleOption* option, QPainter* painter, const QWidget* widget,
                     const QColor& separator)
{
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (!item)
        return;
    const auto* row = ixoRecordCast<const CItemListRowStyleOption*>(option);
    const QRect& r = item->rect;
    // The save, the clip to the row and the restore at the end keep the pen, font and clip from
    // reaching later rows.
    painter->save();
    painter->setClipRect(r);

    const QRect check = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, item, widget);
    const QRect badge = style->subElementRect(StyleIds::SE_RowBadge, item, widget);
    const QRect text = textRoom(style, *item, widget).adjusted(kTextInset, kTextInset, -kTextInset, -kTextInset);

    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    // With alternating colours, even rows (0, 2, ...) get the AlternateBase brush before anything
    // else is drawn.
    if (view && view->alternatingRowColors() && item->index.row() % 2 == 0)
        painter->fillRect(r, item->palette.brush(QPalette::AlternateBase));
    // The separator is drawn along the top of every row except the first, and only for a
    // CItemListRowStyleOption whose separator flag is set.
    if (row && row->separator && item->index.row() > 0) {
        painter->setPen(separator);
        painter->drawLine(r.left() + kSeparatorInset, r.top(), r.right() - kSeparatorInset, r.top());
    }

    // The panel is drawn after the alternate fill and the separator, so it paints over both.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, item, painter, widget);

    if (check.isValid()) {
        QStyleOptionViewItem indicator = *item;
        indicator.rect = check;
        // Focus and hover are cleared from the indicator, and hover is added back only when the
        // row reports the check itself hovered, so hovering elsewhere on the row does not light
        // the check.
        indicator.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (row && row->checkHovered)
            indicator.state |= QStyle::State_MouseOver;
        indicator.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
        // Only Qt::Checked draws as on, so a partially checked item draws as off.
        indicator.state |= item->checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &indicator, painter, widget);
    }

    if (badge.isValid()) {
        const QIcon icon = style->standardIcon(IxoStyle::SP_ItemListRemove, item, widget);
        // The badge is drawn in Active mode only when the row option has decorationSelected set,
        // and in its On state when the item state is on.
        icon.paint(painter, badge, Qt::AlignCenter, iconMode(item->state, row && row->decorationSelected),
                   item->state & QStyle::State_On ? QIcon::On : QIcon::Off);
    }

    if (!item->text.isEmpty()) {
        // An item being edited keeps the normal text colour even when it is selected.
        const bool selected = (item->state & QStyle::State_Selected) && !(item->state & QStyle::State_Editing);
        painter->setPen(item->palette.color(colourGroup(item->state),
                                            selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(item->font);
        // The text is cut with an ellipsis to the inset width. The NoRole argument makes
        // drawItemText use the pen set above instead of a palette role.
        const QString elided = QFontMetrics(item->font).elidedText(item->text, Qt::ElideRight, text.width());
        style->drawItemText(painter, text, int(item->displayAlignment), item->palette,
                            item->state & QStyle::State_Enabled, elided, QPalette::NoRole);
    }

    if (item->state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Only the base QStyleOption part of the item is copied into the focus option.
        focus.QStyleOption::operator=(*item);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, item, widget);
        focus.state |= QStyle::State_KeyboardFocusChange;
        // The focus frame's background is the highlight colour on a selected row and the window
        // colour otherwise.
        focus.backgroundColor = item->palette.color(colourGroup(item->state), item->state & QStyle::State_Selected
                                                                                  ? QPalette::Highlight
                                                                                  : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

void drawBridgeToolButtonLabel(const QStyleOption* option, QPainter* painter, const QPixmap& background,
                               int backgroundDrop)
{
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    if (!button)
        return;
    const qreal opacity = painter->opacity();
    const QRect& r = button->rect;
    if (!background.isNull()) {
        // The background is placed at its device-independent size, centred on the button, and
        // moved down by backgroundDrop pixels.
        QRect at(QPoint(0, 0), background.size() / background.devicePixelRatio());
        at.moveCenter(r.center());
        painter->drawPixmap(at.translated(0, backgroundDrop), background);
    }
    const QPixmap icon =
        button->icon.pixmap(button->iconSize, iconMode(button->state, button->state & QStyle::State_MouseOver));
    if (!icon.isNull()) {
        QRect at(QPoint(0, 0), icon.size() / icon.devicePixelRatio());
        at.moveCenter(r.center());
        painter->drawPixmap(at, icon);
    }
    if (!(button->state & QStyle::State_On))
        painter->setPen(button->palette.color(QPalette::Disabled, QPalette::ButtonText));
    painter->setOpacity(opacity);
}

void drawTabShape(const QStyleOption* option, QPainter* painter, const QPixmap& selected, const QPixmap& unselected)
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (!tab)
        return;
    QPixmap image = tab->state & QStyle::State_Selected ? selected : unselected;
    if (image.isNull())
        return;
    // In right-to-left layout the tab image is mirrored before slicing, so its borders match the
    // flipped tab.
    if (tab->direction == Qt::RightToLeft)
        image = mirroredPixmap(image);
    QRect r = tab->rect;
    const bool first = tab->position == QStyleOptionTab::Beginning || tab->position == QStyleOptionTab::OnlyOneTab;
    // The first tab in left-to-right layout extends one pixel further left, so a tab starting at x
    // = 0 is drawn from x = -1.
    if (first && tab->direction == Qt::LeftToRight)
        r.setLeft(r.left() - 1);
    drawNineSlicePixmap(painter, image, r, kTabMargins);
}

void drawTab(const QStyle* style, const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (!tab)
        return;
    style->drawControl(QStyle::CE_TabBarTabShape, tab, painter, widget);
    QStyleOptionTab label = *tab;
    if (!tab->icon.isNull()) {
        // The icon is taken at the small-icon size, and half its height is asked for as the
        // reflection. A 16 x 16 icon with an 8-row reflection becomes a 16 x 24 composite.
        const int extent = style->pixelMetric(QStyle::PM_SmallIconSize, tab, widget);
        const QIcon::Mode mode = iconMode(tab->state, tab->state & QStyle::State_MouseOver);
        const QPixmap icon = tab->icon.pixmap(QSize(extent, extent), mode);
        const QPixmap reflection = reflectionPixmap(icon, icon.height() / 2);
        QPixmap mirrored(icon.width(), icon.height() + reflection.height());
        // A new QPixmap's contents are undefined, so it is cleared to transparent before the two
        // parts are drawn into it.
        mirrored.fill(Qt::transparent);
        {
            QPainter composer(&mirrored);
            composer.drawPixmap(0, 0, icon);
            composer.drawPixmap(0, icon.height(), reflection);
        }
        label.icon = QIcon(mirrored);
        // The label's icon size is set to the composite size, so the label draws the reflection as
        // well instead of scaling the composite into the original size.
        label.iconSize = mirrored.size();
    }
    style->drawControl(QStyle::CE_TabBarTabLabel, &label, painter, widget);
}

} // namespace StyleItemDrawing
