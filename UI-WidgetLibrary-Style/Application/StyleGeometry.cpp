// The common layer's sub-element and sub-control rectangles.

#include "UI-WidgetLibrary-Style/Application/Style.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary-Style/Application/StyleRules.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QAbstractButton>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>

using namespace CommonImage;

namespace {

// A pixmap property of the widget, null when it is absent.
QPixmap pixmapProperty(const QWidget* widget, const char* name)
{
    // A null widget, a missing property or a property that does not hold a pixmap all give a null
    // pixmap, so callers can pass a widget without checking it first.
    if (!widget)
        return QPixmap();
    const QVariant value = widget->property(name);
    return value.isValid() ? value.value<QPixmap>() : QPixmap();
}

} // namespace

// Only a few elements are changed here, mostly chosen by the widget's style role; every other case
// ends in the Windows style's rectangle. The Arabic check uses the three-letter language code
// "ara".
QRect CIxoCommonStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    // Without an option there is no rectangle to work from, so an empty one is returned before
    // option->rect is read.
    if (!option)
        return QRect();
    const QString role = styleRoleOf(widget);
    const QRect& r = option->rect;
    const bool arabic = commonLanguageCode() == QLatin1String("ara");
    switch (element) {
    case SE_PushButtonContents:
        if (role.startsWith(QLatin1String("button.gradient"))) {
            // For r = (0, 0, 100 x 30) the contents span x 15..84 and y 5..22. In Arabic the top
            // returns to 0 and the bottom to 28, so only the last row is given up vertically.
            QRect contents = r.adjusted(15, 5, -15, -7);
            if (arabic) {
                contents.setTop(r.top());
                contents.setBottom(r.bottom() - 1);
            }
            return contents;
        }
        if (arabic && (role == QLatin1String("button.syncall") || role == QLatin1String("button.downloadmap")))
            return QWindowsStyle::subElementRect(element, option, widget).translated(0, -1);
        break;
    case SE_PushButtonFocusRect:
        if (role.startsWith(QLatin1String("button.gradient")))
            return r.adjusted(6, 7, -6, -7);
        break;
    case SE_ProgressBarContents:
        // Contents are derived by StyleRules from the role and the heights of the two progress
        // background images.
        return StyleRules::progressBarContents(role, option, commonImage(ProgressBarV2Background).height(),
                                               commonImage(MusicProgressBackground).height());
    case SE_ItemViewItemText:
        if (role == QLatin1String("itemlist.view")) {
            QRect text = QWindowsStyle::subElementRect(element, option, widget);
            // An option that is not a view-item option keeps the Windows text rectangle unchanged.
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
                const bool check = item->features & QStyleOptionViewItem::HasCheckIndicator;
                // With a Windows text rectangle starting at x = 30, a row with a check indicator
                // starts its text at 50, and one without at 40; the right edge always moves in by
                // 9.
                text.setLeft(text.left() + (check ? 20 : 10));
                text.setRight(text.right() - 9);
            }
            return text;
        }
        if (role == QLatin1String("listpopup.view"))
            return r.adjusted(3, 0, -3, -1);
        break;
    case SE_LineEditContents: {
        // For any other role the contents are the whole rectangle, since visualRect of a rectangle
        // within itself returns it unchanged.
        if (role != QLatin1String("lineeditor"))
            return visualRect(option->direction, r, r);
        // Both reserves start at -1, so with no filter and no icon the text is inset 7 pixels on
        // each side (-1 + 8).
        int left = -1;
        const QVariant filterLook = widget ? widget->property("filterLook") : QVariant();
        const QPixmap filterPixmap = pixmapProperty(widget, "filterPixmap");
        // filterLook set to true takes precedence over a filterPixmap property, and the reserve
        // becomes the width of the style's filter pixmap.
        if (filterLook.isValid() && filterLook.toBool())
            left = standardPixmap(StyleIds::SP_LineEditFilter, nullptr, widget).width();
        else if (!filterPixmap.isNull())
            left = filterPixmap.width();
        int right = -1;
        // The right reserve needs both icon properties and a visible child button; the width comes
        // from iconSize, not from the button.
        if (widget && widget->property("icon").isValid() && widget->property("iconSize").isValid()) {
            const auto* button = widget->findChild<QAbstractButton*>();
            if (button && button->isVisible())
                right = widget->property("iconSize").toSize().width();
        }
        QRect contents = r;
        // For r spanning x 0..199, with a 16-pixel filter pixmap and a 20-pixel icon, the contents
        // span x 24..171; visualRect then mirrors them in right-to-left layout.
        contents.setLeft(r.left() + left + 8);
        contents.setRight(r.right() - right - 8);
        return visualRect(option->direction, r, contents);
    }
    case SE_FrameContents:
        // Frame contents are one pixel larger on every side than the Windows rectangle.
        return QWindowsStyle::subElementRect(element, option, widget).adjusted(-1, -1, 1, 1);
    default:
        if (element == StyleIds::SE_RowBadge)
            return StyleRules::rowBadgeRect(option, CIxoCommonStyle::standardPixmap(IxoStyle::SP_ItemListRemove, nullptr, widget).size());
        if (element == StyleIds::SE_InsetContents)
            return r.adjusted(11, 8, -11, -10);
        if (element == IxoStyle::SE_BadgeText)
            return r.adjusted(0, 0, 0, -2);
        break;
    }
    return QWindowsStyle::subElementRect(element, option, widget);
}

// The groove and the handle leave room at each end for the optional minimumIcon and maximumIcon
// pixmaps. The handle position is computed over the shortened length, so the handle never overlaps
// either icon.
QRect CIxoCommonStyle::sliderRect(const QStyleOptionSlider& slider, SubControl subControl, const QWidget* widget) const
{
    const int tick = proxy()->pixelMetric(PM_SliderTickmarkOffset, &slider, widget);
    const int thickness = proxy()->pixelMetric(PM_SliderControlThickness, &slider, widget);
    const int length = proxy()->pixelMetric(PM_SliderLength, &slider, widget);
    const QPixmap minimumIcon = pixmapProperty(widget, "minimumIcon");
    const QPixmap maximumIcon = pixmapProperty(widget, "maximumIcon");
    const bool horizontal = slider.orientation == Qt::Horizontal;
    auto extent = [horizontal](const QPixmap& icon) {
        if (icon.isNull())
            return 0;
        // An icon takes its length along the slider plus a 2-pixel gap, for example 18 for a
        // 16-pixel-wide icon on a horizontal slider.
        return (horizontal ? icon.width() : icon.height()) + 2;
    };
    const QRect& r = slider.rect;
    QRect rect;
    if (subControl == SC_SliderGroove) {
        if (horizontal) {
            // The groove starts tick pixels below the top, is thickness rows high, and then loses
            // the icon extents at each end.
            rect = QRect(QPoint(r.left(), r.top() + tick), QPoint(r.right(), r.top() + tick + thickness - 1));
            rect.setLeft(rect.left() + extent(minimumIcon));
            rect.setRight(rect.right() - extent(maximumIcon));
        } else {
            rect = QRect(QPoint(r.left() + tick, r.top()), QPoint(r.left() + tick + thickness - 1, r.bottom()));
            rect.setTop(rect.top() + extent(minimumIcon));
            rect.setBottom(rect.bottom() - extent(maximumIcon));
        }
    } else {
        // The handle's free travel: for a width of 200, an 18-pixel minimum icon, no maximum icon
        // and a handle length of 10, span is 172. A value of 50 in 0..100 then gives position 86
        // and x = left + 104.
        const int span = (horizontal ? r.width() : r.height()) - extent(minimumIcon) - extent(maximumIcon) - length;
        const int position = sliderPositionFromValue(slider.minimum, slider.maximum, slider.sliderPosition, span,
                                                     slider.upsideDown);
        if (horizontal)
            rect = QRect(r.left() + position + extent(minimumIcon), r.top() + tick, length, thickness);
        else
            rect = QRect(r.left() + tick, r.top() + position + extent(minimumIcon), thickness, length);
    }
    // Mirrored for right-to-left sliders, after all positions have been computed in left-to-right
    // terms.
    return visualRect(slider.direction, r, rect);
}

QRect CIxoCommonStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                      const QWidget* widget) const
{
    // The Windows rectangle is computed first; it is the result for every control that is not a
    // slider, and for a slider whose option is not a QStyleOptionSlider.
    const QRect base = QWindowsStyle::subControlRect(control, option, subControl, widget);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || !slider)
        return base;
    if (subControl == SC_SliderGroove || subControl == SC_SliderHandle)
        return sliderRect(*slider, subControl, widget);
    return visualRect(slider->direction, slider->rect, base);
}
