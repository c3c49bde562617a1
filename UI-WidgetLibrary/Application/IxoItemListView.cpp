/*
 * Shows the item list as a borderless table with hidden headers, whole-row selection and a
 * delegate that sizes and paints each of the five columns. The view turns Delete on selected
 * removable rows into clicked signals, so removal goes through the same handler as a click on the
 * icon. On focus it selects the current or first row. The delegate takes its remove and
 * information icons from the application style and caches their first available sizes. It shows
 * tips through CIxoToolTip: the model's tip where there is one, otherwise the full text when the
 * cell elides it.
 */
#include "UI-WidgetLibrary/Application/IxoItemListView.h"

#include "UI-WidgetLibrary/Application/IxoContent.h"
#include "UI-WidgetLibrary/Application/IxoItemListModel.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoToolTip.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMap>
#include <QPainter>

namespace {

QSize firstSizeOf(const QIcon& icon)
{
    // (-1, -1) when the icon is null or lists no sizes for the normal, off state.
    if (icon.isNull())
        return QSize(-1, -1);
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    return sizes.isEmpty() ? QSize(-1, -1) : sizes.first();
}

bool isRemovableIconCell(const QModelIndex& index)
{
    // True only for the icon column of a removable entry.
    return index.column() == CIxoItemListModel::kIconColumn
           && index.data(CIxoItemListModel::RemovableRole).toBool();
}

} // namespace

CIxoItemListView::CIxoItemListView(QWidget* parent) : QTableView(parent)
{
    viewport()->setProperty("com_brelt_fontRole", QStringLiteral("common.pane.items.item"));
    // Hover tracking lets the delegate see the mouse-over state it uses for the remove icon.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
    // With tab navigation off, Tab moves focus out of the list instead of between cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->hide();
    // The delegate is parented to the view and goes with it.
    setItemDelegate(new CIxoItemListDelegate(this));
}

void CIxoItemListView::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete && selectionModel()) {
        // Keyed by row, so each row counts once and the keys come out in ascending order.
        QMap<int, QModelIndex> removable;
        for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
            if (isRemovableIconCell(index))
                removable.insert(index.row(), index);
        }
        if (!removable.isEmpty()) {
            // From the bottom up, so that the rows still to come keep their numbers.
            for (int row = removable.lastKey(); row >= 0; --row)
                emit clicked(removable.value(row));
            // Selects the current row again after removal.
            selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    // The base class still handles every key, Delete included.
    QTableView::keyPressEvent(e);
}

void CIxoItemListView::focusInEvent(QFocusEvent* e)
{
    // Lists with selection turned off, such as information lists, keep nothing selected on focus.
    if (selectionMode() != QAbstractItemView::NoSelection && selectionModel() && model()) {
        QModelIndex index = currentIndex();
        if (!index.isValid())
            index = model()->index(0, 0);
        if (index.isValid())
            selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    QTableView::focusInEvent(e);
}

void CIxoItemListView::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    // Headers and scroll bars are placed again for the new size after the base resize.
    updateGeometries();
}

// Icon sizes are read once here; a later change of style does not update them.
CIxoItemListDelegate::CIxoItemListDelegate(CIxoItemListView* view)
    : QStyledItemDelegate(view)
    , m_removeIcon(QApplication::style()->standardIcon(IxoStyle::SP_ItemListRemove))
    , m_informationIcon(QApplication::style()->standardIcon(IxoStyle::SP_ItemListInformation))
    , m_removeIconSize(firstSizeOf(m_removeIcon))
    , m_informationIconSize(firstSizeOf(m_informationIcon))
    , m_pView(view)
{
}

CIxoItemListDelegate::~CIxoItemListDelegate() = default;

// Edge columns ask for 12 x 4. The icon column asks for the icon plus the gap and margins, e.g. 16
// x 16 becomes 22 x 20, and 0 x 0 for a plain entry. Column 1 is measured on the text and column 2
// on the detail.
QSize CIxoItemListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int p = kMarginUnit;
    const int last = index.model() ? index.model()->columnCount() - 1 : CIxoItemListModel::kColumnCount - 1;
    if (index.column() == 0 || index.column() == last)
        return QSize(kEdgeWidth, 2 * p);
    if (index.column() == CIxoItemListModel::kIconColumn) {
        if (index.data(CIxoItemListModel::RemovableRole).toBool())
            return QSize(m_removeIconSize.width() + kIconGap, m_removeIconSize.height() + 2 * p);
        if (index.data(CIxoItemListModel::InformationRole).toBool())
            return QSize(m_informationIconSize.width() + kIconGap, m_informationIconSize.height() + 2 * p);
        return QSize(0, 0);
    }
    QString text = index.column() == 1 ? index.data(Qt::DisplayRole).toString()
                                       : index.data(CIxoItemListModel::DetailRole).toString();
    // An empty cell is measured as "X", so rows without text keep a line's height.
    if (text.isEmpty())
        text = QStringLiteral("X");
    const QSize size = option.fontMetrics.size(0, text);
    // Text height plus 8, e.g. a 16-pixel line gives 24.
    return QSize(size.width(), size.height() + 4 * p);
}

void CIxoItemListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool bSelected = option.state & QStyle::State_Selected;
    const bool bEnabled = option.state & QStyle::State_Enabled;
    // The selection colour fills every cell, the edges included, before they return below.
    if (bSelected)
        painter->fillRect(option.rect, option.palette.brush(QPalette::Current, QPalette::Highlight));
    const int last = index.model() ? index.model()->columnCount() - 1 : CIxoItemListModel::kColumnCount - 1;
    if (index.column() == 0 || index.column() == last)
        return;
    QStyle* style = QApplication::style();
    if (index.column() == 1) {
        // Long texts are cut in the middle to fit the column.
        const QString text = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle,
                                                           option.rect.width());
        style->drawItemText(painter, option.rect, Qt::AlignLeft | Qt::AlignVCenter, option.palette, bEnabled, text,
                            bSelected ? QPalette::HighlightedText : QPalette::WindowText);
    } else if (index.column() == 2) {
        // The detail is right-aligned in the palette's Light colour unless the row is selected.
        style->drawItemText(painter, option.rect, Qt::AlignRight | Qt::AlignVCenter, option.palette, bEnabled,
                            index.data(CIxoItemListModel::DetailRole).toString(),
                            bSelected ? QPalette::HighlightedText : QPalette::Light);
    } else if (index.column() == CIxoItemListModel::kIconColumn) {
        QPixmap pixmap;
        if (index.data(CIxoItemListModel::RemovableRole).toBool()) {
            // Disabled when the view is disabled, Active under the mouse, Normal otherwise, always
            // in the on state.
            const QIcon::Mode mode = !bEnabled ? QIcon::Disabled
                                     : (option.state & QStyle::State_MouseOver) ? QIcon::Active
                                                                                 : QIcon::Normal;
            pixmap = m_removeIcon.pixmap(m_removeIconSize, mode, QIcon::On);
        } else if (index.data(CIxoItemListModel::InformationRole).toBool()) {
            pixmap = m_informationIcon.pixmap(m_informationIconSize, QIcon::Normal, QIcon::Off);
        }
        // The gap stands on the detail's side of the icon.
        const QRect iconArea = QStyle::visualRect(option.direction, option.rect,
                                                  option.rect.adjusted(kIconGap, 0, 0, 0));
        // Plain entries get a null pixmap and draw nothing.
        if (!pixmap.isNull())
            style->drawItemPixmap(painter, iconArea, Qt::AlignHCenter | Qt::AlignVCenter, pixmap);
    }
}

bool CIxoItemListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    if (!event || !view)
        return false;
    // Help events other than tooltips go to the base class.
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QVariant tip = index.data(Qt::ToolTipRole);
    // Only icon cells carry a tip string; other cells return an empty variant and fall through to
    // the text check.
    if (tip.canConvert<QString>()) {
        CIxoToolTip::showText(event->globalPos(), IxoContent::richFromPlain(tip.toString()), view);
        return true;
    }
    const QVariant display = index.data(Qt::DisplayRole);
    if (!display.canConvert<QString>())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString full = display.toString();
    const QRect textRect = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    const QString elided = option.fontMetrics.elidedText(full, option.textElideMode, textRect.width());
    // The text is shown in full only when it is cut; otherwise any showing tip is hidden. Either
    // way the event counts as handled.
    if (elided == full)
        CIxoToolTip::hideText();
    else
        CIxoToolTip::showText(event->globalPos(), IxoContent::richFromPlain(full), view);
    return true;
}
