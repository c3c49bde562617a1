// The common layer's style hints and window masks.

#include "UI-WidgetLibrary-Style/Application/Style.h"
#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StyleRules.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QWidget>

namespace {

using namespace IxoStyle;

// Rows left out at the far ends: up to count rows, each inset from the left and from the right.
void addInsetRows(QRegion* region, const QRect& rect, const QVector<int>& left, const QVector<int>& right, bool top)
{
    // The row count is the longer of the two lists, and a side with no entry for a row is not
    // inset. At the top, left {3, 2, 1} with an empty right list gives row 0 starting 3 pixels in
    // and running to the right edge.
    const int rows = qMax(left.size(), right.size());
    for (int i = 0; i < rows; ++i) {
        const int l = i < left.size() ? left.at(i) : 0;
        const int r = i < right.size() ? right.at(i) : 0;
        // Top rows count downward from the first row, and bottom rows count upward from the last.
        const int y = top ? rect.top() + i : rect.bottom() - i;
        *region += QRect(rect.left() + l, y, rect.width() - l - r, 1);
    }
}

} // namespace

// The mask is a full-width middle band plus one inset row for each list entry at the top and
// bottom. For a height of 20 with 4 corner rows at each end, the band covers rows 4..15.
QRegion CIxoCommonStyle::cornerMask(const QRect& rect, const QVector<int>& topLeft, const QVector<int>& topRight,
                                    const QVector<int>& bottomLeft, const QVector<int>& bottomRight)
{
    const int topRows = qMax(topLeft.size(), topRight.size());
    const int bottomRows = qMax(bottomLeft.size(), bottomRight.size());
    QRegion region;
    // When the rectangle is too short for both corner runs, the band is skipped and only the inset
    // rows make up the mask.
    if (rect.height() > topRows + bottomRows)
        region += QRect(rect.left(), rect.top() + topRows, rect.width(), rect.height() - topRows - bottomRows);
    addInsetRows(&region, rect, topLeft, topRight, true);
    addInsetRows(&region, rect, bottomLeft, bottomRight, false);
    return region;
}

int CIxoCommonStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_EtchDisabledText:
        return 0;
    case SH_ToolTipLabel_Opacity:
        return 235;
    case SH_WindowFrame_Mask: {
        // Without a widget or return data the hint falls through to the Windows style.
        if (!widget || !returnData)
            break;
        auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData);
        // Return data of any other type gets 0 and no mask.
        if (!mask)
            return 0;
        const QString role = styleRoleOf(widget);
        const QRect rect = option ? option->rect : widget->rect();
        if (role == QLatin1String("menu"))
            return styleHint(SH_Menu_Mask, option, widget, returnData);
        if (role == QLatin1String("window.main"))
            mask->region = cornerMask(rect, {4, 2, 1, 1}, {}, {4, 2, 1, 1}, {4, 2, 1, 1});
        else if (role == QLatin1String("window.secondary") || role == QLatin1String("window.dialog"))
            mask->region = cornerMask(rect, {6, 4, 3, 2, 1, 1}, {}, {6, 4, 3, 2, 1, 1}, {6, 4, 3, 2, 1, 1});
        else if (role == QLatin1String("itemlist"))
            mask->region = cornerMask(rect, {3, 2, 1}, {3, 2, 1}, {3, 2, 1}, {3, 2, 1});
        else if (role == QLatin1String("gradient.dynamic"))
            mask->region = cornerMask(rect, {}, {}, {9, 6, 5, 4, 3, 2, 1, 1, 1}, {9, 6, 5, 4, 3, 2, 1, 1, 1});
        else if (role == QLatin1String("listpopup.view.frame") || role == QLatin1String("menu.combobox"))
            mask->region = QRegion(rect);
        else
            break;
        // Any other role breaks out of the switch above and takes the Windows style's answer.
        return 1;
    }
    default:
        break;
    }
    // Standard hints the switch did not answer go to the Windows style; only custom hints reach
    // the next switch.
    if (!isCustomHint(hint))
        return QWindowsStyle::styleHint(hint, option, widget, returnData);

    switch (static_cast<unsigned>(hint)) {
    case SH_PixmapSize:
        // When StyleRules cannot answer the size request, the hint falls back to the Windows
        // style.
        if (StyleRules::answerPixmapSize(m_tables, returnData))
            return 1;
        break;
    case SH_SecondaryTextColour:
        // Colours are returned as QRgb values cast to int, so a caller must cast them back to read
        // the channels.
        return static_cast<int>(commonColor(StyleColor::SecondaryText).rgb());
    case SH_PaleGreenColour:
        return static_cast<int>(qRgb(218, 238, 214));
    case SH_LightGrayColour:
        return static_cast<int>(qRgb(242, 242, 242));
    case SH_TextMargins:
        // Only the "lineedit.iconized" role gets 3-pixel margins; other roles or other return data
        // get 0, without asking the Windows style.
        if (auto* margins = ixoRecordCast<CTextMarginsHintReturn*>(returnData)) {
            if (styleRoleOf(widget) == QLatin1String("lineedit.iconized")) {
                margins->left = margins->top = margins->right = margins->bottom = 3;
                return 1;
            }
        }
        return 0;
    case SH_FontRole:
        return answerCommonFontRoleHint(returnData) ? 1 : 0;
    default:
        break;
    }
    return QWindowsStyle::styleHint(hint, option, widget, returnData);
}
