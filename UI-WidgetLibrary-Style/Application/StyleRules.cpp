/*
 * Computes sizes, offsets and rectangles from their arguments for both style layers, which pass in
 * their own image sizes and margins. The functions share only the fixed insets below and keep no
 * state. Some answer style queries directly (toolTipMetric, answerPixmapSize) and report with a
 * bool whether they did, so the caller can fall back to another answer. Options are cast to the
 * library's own record types, and a failed cast gives false or an empty rectangle.
 */
#include "UI-WidgetLibrary-Style/Application/StyleRules.h"

#include "UI-WidgetLibrary-Style/Application/StyleImageLoading.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QStyleOption>

namespace StyleRules {

namespace {
// Space between a tool tip's arrow and the balloon's end.
constexpr int kArrowInset = 10;
// Space between a row's badge and the row's end.
constexpr int kBadgeInset = 10;
// Gap below a progress bar's image.
constexpr int kProgressBarGap = 7;
} // namespace

// Sunken is tested first, so a button that is pressed under the mouse gets 1.
int toolBarStateIndex(QStyle::State state)
{
    if (state & QStyle::State_Sunken)
        return 1;
    if (state & QStyle::State_MouseOver)
        return 2;
    return 0;
}

// Example: vertical, AlignLeft, width 200, arrowUpWidth 16, margins.left 8 gives d = 100 - 8 - 10
// = 82 and an offset of 74. (width + 1) / 2 rounds odd widths up, so 201 also gives 101. Without a
// centre or left/top flag, the right/bottom formula applies, and it usually yields a negative
// offset.
int arrowToolTipOffset(const CIxoStyleOptionArrowToolTip& option, int arrowUpWidth, int arrowLeftHeight,
                       const QMargins& margins)
{
    const int width = option.rect.width();
    const int height = option.rect.height();
    if (option.orientation == Qt::Vertical) {
        if (option.alignment & Qt::AlignHCenter)
            return 0;
        const int d = (width + 1) / 2 - arrowUpWidth / 2 - kArrowInset;
        return (option.alignment & Qt::AlignLeft) ? d - margins.left() : margins.right() - d;
    }
    if (option.alignment & Qt::AlignVCenter)
        return 0;
    const int d = (height + 1) / 2 - arrowLeftHeight / 2 - kArrowInset;
    return (option.alignment & Qt::AlignTop) ? margins.top() - d : d - margins.bottom();
}

bool toolTipMetric(QStyle::PixelMetric metric, const QStyleOption* option, const ToolTipImages& images, int* value)
{
    const auto* arrow = ixoRecordCast<const CIxoStyleOptionArrowToolTip*>(option);
    // The value is cast to unsigned so the library's metric ids, which lie outside Qt's enum, can
    // be case labels.
    switch (static_cast<unsigned>(metric)) {
    case IxoStyle::PM_ActionToolTipHeight:
        *value = images.pointer.height();
        return true;
    case IxoStyle::PM_ActionToolTipMinimumWidth:
        *value = images.pointer.width() + images.right.width() + images.left.width();
        return true;
    // The action metrics need no option, but the arrow metrics do, and they return false when the
    // option is not an arrow tool tip.
    case IxoStyle::PM_ArrowToolTipOffset:
        if (!arrow)
            return false;
        *value = arrowToolTipOffset(*arrow, images.arrowUp.width(), images.arrowLeft.height(), images.arrowedMargins);
        return true;
    case IxoStyle::PM_ArrowToolTipDepth:
        if (!arrow)
            return false;
        *value = arrow->orientation == Qt::Vertical ? 7 : 3;
        return true;
    default:
        return false;
    }
}

// The size is written into the caller's record. On false, the record is left unchanged.
bool answerPixmapSize(const CIxoStyleTables& tables, QStyleHintReturn* returnData)
{
    auto* record = ixoRecordCast<CPixmapSizeHintReturn*>(returnData);
    if (!record || !tables.hasIcon(record->id))
        return false;
    record->size = tables.iconSize(record->id);
    return true;
}

// Example: a 10x10 size on the area (0,0) 100x50, whose centre is (49,24), gives a rectangle at
// (45,20).
QRect centred(const QSize& size, const QRect& area)
{
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(area.center());
    return rect;
}

// Example: an image height of 10 plus text 14 pixels high gives 7 + 10 + 14 = 31. The width stays
// the contents width, and the height never drops below the contents height.
QSize progressBarSize(const QStyleOptionProgressBar& option, const QSize& contents, int imageHeight)
{
    int height = kProgressBarGap + imageHeight;
    if (option.textVisible && !option.text.isEmpty())
        height += option.fontMetrics.boundingRect(option.text).height();
    return QSize(contents.width(), qMax(contents.height(), height));
}

QRect progressBarContents(const QString& role, const QStyleOption* option, int bandHeight, int musicHeight)
{
    if (role == QLatin1String("progressbar")) {
        if (!qstyleoption_cast<const QStyleOptionProgressBar*>(option))
            return QRect();
        const QRect& r = option->rect;
        // The band spans the full width and is centred vertically; a 30-pixel-high rectangle with
        // an 8-pixel band starts at top + 11.
        return QRect(r.left(), r.top() + r.height() / 2 - bandHeight / 2, r.width(), bandHeight);
    }
    if (role == QLatin1String("progressbar.music.player"))
        return QRect(0, 0, 0, musicHeight);
    return QRect();
}

// The maximum is taken per dimension. Example: text 40x12 with padding 20x8 gives 60x20; margins
// of 10, 5, 10 and 5 require only 20x10, so the result is 60x20.
QSize syncButtonSize(const QSize& textBox, const QSize& padding, const QMargins& margins)
{
    return (textBox + padding).expandedTo(QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
}

// The badge is centred vertically on the row, then moved to 10 pixels from the row's left end in
// right-to-left layouts, or from its right end otherwise.
QRect rowBadgeRect(const QStyleOption* option, const QSize& badgeSize)
{
    const auto* row = ixoRecordCast<const CItemListRowStyleOption*>(option);
    if (!row || !row->rowBadge)
        return QRect();
    QRect badge = centred(badgeSize, row->rect);
    if (row->direction == Qt::RightToLeft)
        badge.moveLeft(row->rect.left() + kBadgeInset);
    else
        badge.moveRight(row->rect.right() - kBadgeInset);
    return badge;
}

} // namespace StyleRules
