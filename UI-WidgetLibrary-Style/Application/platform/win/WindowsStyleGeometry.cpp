// The Windows layer's sub-element and sub-control rectangles and its hit test.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary-Style/Application/StyleRules.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QStyleOption>

using namespace WindowsImage;

namespace {

// Only these two roles get the custom contents, focus and click rectangles. Indicator rectangles
// are customised for every role.
bool isCheckRole(const QString& role)
{
    return role == QLatin1String("checkbox") || role == QLatin1String("radiobutton");
}

// Bars longer than this always get the smallest slider.
constexpr int kLargestScrollRange = (1 << 30) - 1;

} // namespace

// The radio flag comes from the element, and the indicator takes the size of slot 3 of the radio
// or check-box images. Contents start after the indicator width plus spacing and are centred
// vertically at icon size. Example: r at x 0 with height 20, spacing 4, indicator 13 and a 16×16
// icon give contents at (17, 2), 16×16. visualRect then mirrors this for right-to-left layouts.
QRect CIxoWindowsStyle::checkBoxSubElementRect(SubElement element, const QStyleOption* option,
                                               const QWidget* widget) const
{
    const bool radio = element == SE_RadioButtonIndicator || element == SE_RadioButtonContents
                       || element == SE_RadioButtonFocusRect || element == SE_RadioButtonClickRect;
    const QRect& r = option->rect;
    switch (element) {
    case SE_CheckBoxIndicator:
    case SE_RadioButtonIndicator: {
        const QSize size = windowsImage(Slot((radio ? RadioButton0 : CheckBox0) + 3)).size();
        QRect indicator = StyleRules::centred(size, r);
        // After centring, the indicator is pinned to the leading edge, which is the right edge in
        // right-to-left layouts.
        if (option->direction == Qt::RightToLeft)
            indicator.moveRight(r.right());
        else
            indicator.moveLeft(r.left());
        // The indicator is shifted 2 pixels down from the centred position.
        return indicator.translated(0, 2);
    }
    case SE_CheckBoxContents:
    case SE_RadioButtonContents: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button)
            return QRect();
        const int indicator = pixelMetric(radio ? PM_ExclusiveIndicatorWidth : PM_IndicatorWidth, option, widget);
        const int spacing = pixelMetric(IxoStyle::PM_IndicatorIconSpacing, option, widget);
        const QRect contents(r.left() + spacing + indicator, r.top() + (r.height() - button->iconSize.height()) / 2,
                             button->iconSize.width(), button->iconSize.height());
        return visualRect(option->direction, r, contents);
    }
    case SE_CheckBoxFocusRect:
    case SE_RadioButtonFocusRect: {
        if (!qstyleoption_cast<const QStyleOptionButton*>(option))
            return QRect();
        const auto* focus = ixoRecordCast<const CCheckBoxFocusStyleOption*>(option);
        // Without the record, or with focusAroundContents false, the focus rectangle comes from
        // the common layer. Otherwise it is the contents rectangle grown by the focus-frame
        // margins on each side.
        if (!focus || !focus->focusAroundContents)
            return CIxoCommonStyle::subElementRect(element, option, widget);
        const int horizontal = pixelMetric(PM_FocusFrameHMargin, option, widget);
        const int vertical = pixelMetric(PM_FocusFrameVMargin, option, widget);
        // This goes back through subElementRect. For the check roles that led here, that routes to
        // the contents case above.
        return subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, option, widget)
            .adjusted(-horizontal, -vertical, horizontal, vertical);
    }
    // The click rectangles and any other element fall here and get the whole option rectangle.
    default:
        return r;
    }
}

// A null option gives an empty rectangle. The role picks Windows-specific overrides, and every
// case that breaks out of the switch takes the common layer's rectangle.
QRect CIxoWindowsStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (!option)
        return QRect();
    const QString role = styleRoleOf(widget);
    const QRect& r = option->rect;
    switch (element) {
    case SE_PushButtonContents:
        if (role.startsWith(QLatin1String("button.gradient"))) {
            // Example: r at (0, 0), 100×40, gives contents x 15..84 and y 5..32. An icon-only
            // "Tool" gradient button uses all of r. For Arabic the contents run from the top down
            // to one row above the bottom, which is y 0..38 here.
            QRect contents = r.adjusted(15, 5, -15, -7);
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            if (button && role.endsWith(QLatin1String("Tool")) && !button->icon.isNull() && button->text.isEmpty())
                contents = r;
            if (languageCode() == QLatin1String("ara")) {
                contents.setTop(r.top());
                contents.setBottom(r.bottom() - 1);
            }
            return contents;
        }
        // For Arabic only, these two toolbar roles use the common contents moved up one pixel.
        if (languageCode() == QLatin1String("ara")
            && (role == QLatin1String("button.syncall") || role == QLatin1String("button.downloadmap")))
            return CIxoCommonStyle::subElementRect(element, option, widget).translated(0, -1);
        break;
    case SE_PushButtonFocusRect:
        if (role.startsWith(QLatin1String("button.gradient")))
            return r.adjusted(6, 7, -6, -7);
        break;
    case SE_CheckBoxIndicator:
    // Indicator rectangles are custom for every role. The remaining check-box and radio rectangles
    // are custom only for the check roles.
    case SE_RadioButtonIndicator:
        return checkBoxSubElementRect(element, option, widget);
    case SE_CheckBoxContents:
    case SE_RadioButtonContents:
    case SE_CheckBoxFocusRect:
    case SE_RadioButtonFocusRect:
    case SE_CheckBoxClickRect:
    case SE_RadioButtonClickRect:
        if (isCheckRole(role))
            return checkBoxSubElementRect(element, option, widget);
        break;
    case SE_ProgressBarContents:
        // The progress contents depend on the role and on the heights of the two progress
        // background images.
        return StyleRules::progressBarContents(role, option, windowsImage(ProgressBarV2Background).height(),
                                               windowsImage(MusicProgressBackground).height());
    case SE_ItemViewItemCheckIndicator:
        if (role == QLatin1String("itemlist.view")) {
            // For "itemlist.view", an item without the check-indicator feature gets an empty
            // rectangle. Otherwise the check-box image size is centred in r and then placed 10
            // pixels from the left edge.
            const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            if (!item || !(item->features & QStyleOptionViewItem::HasCheckIndicator))
                return QRect();
            QRect indicator = StyleRules::centred(windowsImage(Slot(CheckBox0 + 3)).size(), r);
            indicator.moveLeft(r.left() + 10);
            return indicator;
        }
        break;
    case SE_FrameContents:
        // Frame contents are the common rectangle grown by one pixel on every side.
        return CIxoCommonStyle::subElementRect(element, option, widget).adjusted(-1, -1, 1, 1);
    case SE_ItemViewItemText:
        if (role == QLatin1String("listpopup.view"))
            return r.adjusted(7, 0, -7, 0);
        break;
    case SE_ShapedFrameContents: {
        QRect contents = CIxoCommonStyle::subElementRect(element, option, widget);
        if (role == QLatin1String("listwidget"))
            contents.setTop(contents.top() + 4);
        return contents;
    }
    default:
        if (element == StyleIds::SE_RowBadge)
            return StyleRules::rowBadgeRect(option, standardPixmap(IxoStyle::SP_ItemListRemove, nullptr, widget).size());
        break;
    }
    return CIxoCommonStyle::subElementRect(element, option, widget);
}

// The option is used without a null check. subControlRect sends only slider options here. The
// range is computed in 64 bits, so maximum − minimum cannot overflow int even for the full int
// range.
QRect CIxoWindowsStyle::scrollBarSubControlRect(const QStyleOptionComplex* option, SubControl subControl,
                                                const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const QRect& r = bar->rect;
    const int w = r.width();
    const int h = r.height();
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const int length = horizontal ? w : h;
    const qint64 range = qint64(bar->maximum) - bar->minimum;
    const int sliderMin = pixelMetric(PM_ScrollBarSliderMin, option, widget);
    QRect rect;

    if (styleRoleOf(widget) == QLatin1String("scrollbar.mini")) {
        // No arrow buttons; laid out top to bottom whatever the orientation.
        const qint64 whole = range + bar->pageStep;
        // The mini slider length is pageStep × length / (range + pageStep), and never less than
        // PM_ScrollBarSliderMin. Example: length 100, range 0..300 and page 100 give 100 × 100 /
        // 400 = 25. A non-positive total makes the slider fill the bar.
        int s = whole > 0 ? int(qint64(bar->pageStep) * length / whole) : length;
        s = qMax(s, sliderMin);
        const int p = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, length - s,
                                              bar->upsideDown);
        switch (subControl) {
        case SC_ScrollBarSlider:
            rect = QRect(QPoint(0, p), QPoint(w - 1, p + s - 1));
            break;
        case SC_ScrollBarSubPage:
            rect = QRect(QPoint(0, 0), QPoint(r.right() - 1, p - 1));
            break;
        case SC_ScrollBarAddPage:
            // The add page starts on the slider's last row, not after it, so the two overlap by
            // one row.
            rect = QRect(QPoint(0, p + s - 1), QPoint(r.right() - 1, r.bottom() - 1));
            break;
        case SC_ScrollBarGroove:
            rect = r;
            break;
        default:
            break;
        }
        return visualRect(bar->direction, r, rect);
    }

    // The extent e is reserved at each end for the arrows, leaving a track len. Example: length
    // 200 and e 16 give len 168. Range 900 with page 100 gives 100 × 168 / 1000 = 16, which
    // becomes sliderMin if that is larger, and never exceeds len. Equal minimum and maximum make
    // the slider fill the track.
    const int e = pixelMetric(PM_ScrollBarExtent, option, widget);
    const int len = length - 2 * e;
    int s = len;
    if (bar->maximum != bar->minimum) {
        const qint64 whole = range + bar->pageStep;
        s = whole > 0 ? int(qint64(bar->pageStep) * len / whole) : len;
        // A page step of 0 makes s equal 0, which this clamp then raises to sliderMin.
        if (s < sliderMin || range > kLargestScrollRange)
            s = sliderMin;
        s = qMin(s, len);
    }
    const int start = e + sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, len - s,
                                                  bar->upsideDown);
    // Along the bar from a to b, across it the whole thickness.
    auto along = [&](int a, int b) {
        return horizontal ? QRect(QPoint(a, 0), QPoint(b, h - 1)) : QRect(QPoint(0, a), QPoint(w - 1, b));
    };
    switch (subControl) {
    // The arrow buttons have fixed pixel sizes that do not depend on PM_ScrollBarExtent.
    case SC_ScrollBarSubLine:
        rect = horizontal ? QRect(QPoint(0, 0), QPoint(15, h - 1)) : QRect(QPoint(0, 0), QPoint(14, 15));
        break;
    case SC_ScrollBarAddLine:
        rect = horizontal ? QRect(QPoint(w - 16, 0), QPoint(w - 1, h - 1)) : QRect(QPoint(0, h - 16), QPoint(14, h - 1));
        break;
    case SC_ScrollBarSubPage:
        rect = along(e, start - 1);
        break;
    case SC_ScrollBarAddPage:
        rect = along(start + s, len + e - 1);
        break;
    case SC_ScrollBarSlider:
        rect = along(start, start + s - 1);
        break;
    case SC_ScrollBarGroove:
        // The horizontal groove uses the extent. The vertical groove uses fixed offsets from the
        // top and bottom.
        rect = horizontal ? along(e, w - 1 - e) : QRect(QPoint(0, 17), QPoint(w - 1, h - 20));
        break;
    default:
        rect = CIxoCommonStyle::subControlRect(CC_ScrollBar, option, subControl, widget);
        break;
    }
    // visualRect mirrors the result for right-to-left layouts.
    return visualRect(bar->direction, r, rect);
}

QRect CIxoWindowsStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                       const QWidget* widget) const
{
    // Scroll bars with a slider option use the helper. Everything else starts from the common
    // layer's rectangle, which is also returned unchanged when the option is null.
    if (control == CC_ScrollBar && qstyleoption_cast<const QStyleOptionSlider*>(option))
        return scrollBarSubControlRect(option, subControl, widget);
    const QRect base = CIxoCommonStyle::subControlRect(control, option, subControl, widget);
    if (!option)
        return base;
    const QRect& r = option->rect;
    switch (control) {
    case CC_SpinBox:
        switch (subControl) {
        case SC_SpinBoxFrame:
            return r.adjusted(0, 0, -27, 0);
        case SC_SpinBoxUp:
            return QRect(QPoint(r.right() - 25, 0), QPoint(r.right() - 15, 12));
        case SC_SpinBoxDown:
            return QRect(QPoint(r.right() - 23, 13), QPoint(r.right() - 13, 25));
        case SC_SpinBoxEditField: {
            // The edit field is 16 rows tall and centred. Example: height 30 gives y = (29 − 15) /
            // 2 = 7, so rows 7..22.
            const int y = (r.height() - 1 - 15) / 2;
            return QRect(QPoint(12, y), QPoint(r.width() - 1 - 28, y + 15));
        }
        default:
            return base;
        }
    case CC_ComboBox: {
        // The combo frame takes the normal combo image's height and sits at the bottom of r.
        // Example: r 30 high with a 24-pixel image gives frame rows 6..29. The edit field is inset
        // within that frame and mirrored within it for right-to-left layouts.
        const int height = windowsImage(ComboBoxNormal).height();
        const QRect frame(r.left(), r.bottom() - height + 1, r.width(), height);
        switch (subControl) {
        case SC_ComboBoxFrame:
            return frame;
        case SC_ComboBoxEditField:
            return visualRect(option->direction, frame, frame.adjusted(10, 3, -21, -5));
        case SC_ComboBoxListBoxPopup:
            return base.adjusted(7, 3, -7, -3);
        default:
            return base;
        }
    }
    case CC_Slider:
        // The slider groove and handle keep the common rectangles. Other slider parts are mirrored
        // for right-to-left layouts.
        if (subControl == SC_SliderGroove || subControl == SC_SliderHandle)
            return base;
        return visualRect(option->direction, r, base);
    case CC_TitleBar:
        return subControl == SC_TitleBarSysMenu ? base.translated(4, 2) : base;
    default:
        return base;
    }
}

QStyle::SubControl CIxoWindowsStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                           const QPoint& point, const QWidget* widget) const
{
    const SubControl hit = CIxoCommonStyle::hitTestComplexControl(control, option, point, widget);
    // Only mini scroll bars are hit-tested again. Every other control keeps the common layer's
    // answer.
    if (control != CC_ScrollBar || styleRoleOf(widget) != QLatin1String("scrollbar.mini"))
        return hit;
    // The add page begins on the slider's last row: it is tried first.
    static const SubControl kOrder[] = {SC_ScrollBarAddLine, SC_ScrollBarSubLine, SC_ScrollBarAddPage,
                                        SC_ScrollBarSubPage, SC_ScrollBarFirst,   SC_ScrollBarLast,
                                        SC_ScrollBarSlider,  SC_ScrollBarGroove};
    // The first candidate whose rectangle contains the point wins. Mini bars give empty rectangles
    // for the line, first and last controls, so those never match. If nothing matches, the common
    // layer's answer stands.
    for (SubControl candidate : kOrder) {
        if (subControlRect(control, option, candidate, widget).contains(point))
            return candidate;
    }
    return hit;
}
