// The Windows layer's style hints and window masks.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StyleRules.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QWidget>

using namespace IxoStyle;

// Only the main-window and dialog roles get a mask here, with the same five-step corner list on
// all four corners. Any other role gets an empty region, which styleHint treats as no answer and
// passes on to the common layer.
QRegion CIxoWindowsStyle::windowMask(const QString& role, const QRect& rect) const
{
    // The other roles' masks are the common layer's.
    // A dialog has the main window's rounded corners: its frame pieces are
    // the ones the installer's window draws its button row with.
    if (role == QLatin1String("window.main") || role == QLatin1String("window.dialog"))
        return cornerMask(rect, {5, 3, 2, 1, 1}, {5, 3, 2, 1, 1}, {5, 3, 2, 1, 1}, {5, 3, 2, 1, 1});
    return QRegion();
}

int CIxoWindowsStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_EtchDisabledText:
        return 0;
    case SH_ToolTipLabel_Opacity:
        return 235;
    case SH_UnderlineShortcut:
        // Shortcuts are underlined whenever the common layer would underline them, or while Alt is
        // held, or while popup mnemonics are on.
        return CIxoCommonStyle::styleHint(hint, option, widget, returnData) != 0 || m_bAltDown || m_bPopupMnemonics
                   ? 1
                   : 0;
    case SH_WindowFrame_Mask: {
        // Without a widget or return data, the hint goes on to the common layer.
        if (!widget || !returnData)
            break;
        auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData);
        // Return data that is not a mask record answers 0 here instead of going on to the common
        // layer.
        if (!mask)
            return 0;
        const QString role = styleRoleOf(widget);
        // Menus take their mask from the SH_Menu_Mask case below.
        if (role == QLatin1String("menu"))
            return styleHint(SH_Menu_Mask, option, widget, returnData);
        const QRegion region = windowMask(role, option ? option->rect : widget->rect());
        if (region.isEmpty())
            break;
        mask->region = region;
        return 1;
    }
    case SH_Menu_Mask: {
        auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData);
        if (!mask || (!option && !widget))
            return 0;
        // The option's rect is used before the widget's. Only the third and fourth corner lists
        // are non-empty.
        mask->region = cornerMask(option ? option->rect : widget->rect(), {}, {}, {2, 1}, {2, 1});
        return 1;
    }
    default:
        break;
    }
    if (!isCustomHint(hint))
        return CIxoCommonStyle::styleHint(hint, option, widget, returnData);

    // Custom hints are compared as unsigned values because they are not enumerators of StyleHint.
    switch (static_cast<unsigned>(hint)) {
    case SH_PixmapSize:
        if (StyleRules::answerPixmapSize(windowsTables(), returnData))
            return 1;
        break;
    case SH_SecondaryTextColour:
        // The colour is returned as its packed QRgb value.
        return static_cast<int>(tableColor(StyleColor::SecondaryText).rgb());
    case SH_FontRole:
        // The Windows table alone answers on this road.
        return answerFontRoleHint(returnData) ? 1 : 0;
    default:
        break;
    }
    return CIxoCommonStyle::styleHint(hint, option, widget, returnData);
}
