// The common layer's pixel metrics and content sizes.

#include "UI-WidgetLibrary-Style/Application/Style.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary-Style/Application/StyleRules.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QStyleOption>
#include <QVariant>
#include <QWidget>

using namespace CommonImage;

namespace {

using namespace IxoStyle;
using namespace StyleIds;

// The common layer's fixed answers to the custom metrics.
constexpr StyleRules::FixedMetric kCommonMetrics[] = {
    {PM_WindowBottomStripHeight, 100},
    {PM_MainToolBarHeight, 45},
    {PM_WaitAnimationFrameCount, 8},
    {PM_DialogBottomFrameHeight, 65},
    {PM_ProgressBarTextGap, 7},
    {PM_SuiteSharedLength, 41},
    {PM_SplitterMaskedRows, 7},
    {PM_SuiteCommonLength, 8},
    {PM_LineEditFilterMargin, 15},
    {PM_IndicatorIconSpacing, 12},
    {PM_MainSplitterTopMargin, 0},
    {PM_BrandStripeHeight, 5},
};

} // namespace

// Answers in four stages. First come the fixed answers to standard metrics, and any standard
// metric not handled there goes to QWindowsStyle. Custom metrics are then looked up in
// kCommonMetrics, then in the tooltip rules, then derived from image sizes. Anything still
// unmatched falls back to QWindowsStyle.
int CIxoCommonStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const QString role = styleRoleOf(widget);
    switch (metric) {
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return 0;
    // A text edit whose "backgroundVisible" property is true gets 6, any other text edit 2. The
    // role "lineeditor" gets 3, and every other role gets 0.
    case PM_DefaultFrameWidth:
        if (role == QLatin1String("textedit"))
            return widget && widget->property("backgroundVisible").toBool() ? 6 : 2;
        return role == QLatin1String("lineeditor") ? 3 : 0;
    case PM_ScrollBarExtent:
        return 15;
    case PM_SliderLength:
        // Sized from the handle image, so a missing image gives a slider length of 0.
        return commonImage(SliderHandle0).width();
    case PM_ProgressBarChunkWidth:
        return 1;
    case PM_SmallIconSize:
    case PM_ButtonIconSize:
        return 16;
    case PM_CheckBoxLabelSpacing:
        return 12;
    case PM_SizeGripSize:
        return commonImage(ResizeHandle).width();
    default:
        break;
    }
    // This check keeps standard metrics from being matched against the custom values that follow.
    if (!isCustomMetric(metric))
        return QWindowsStyle::pixelMetric(metric, option, widget);

    int value = 0;
    // The table's fixed values win over the tooltip and image rules below.
    if (StyleRules::fixedMetric(kCommonMetrics, metric, &value))
        return value;
    // The tooltip rules get the sizes of the common layer's tooltip images and margins.
    if (StyleRules::toolTipMetric(metric, option, commonToolTipImages(), &value))
        return value;
    switch (static_cast<unsigned>(metric)) {
    case PM_CarouselBallHeight:
        return commonImage(PhonePaneBall).height();
    case PM_PaneHeaderHeight:
        return commonImage(PaneHeaderBackground).height();
    case PM_PhasedBarMiddleHeight:
        return commonImage(PhasedActiveMiddle).height();
    case PM_LargerTextSize:
        // Both text sizes follow the layer's font size delta. With a delta of 2, the larger size
        // is 13 and the large size 12.
        return commonFontSizeDelta() + 11;
    case PM_LargeTextSize:
        return commonFontSizeDelta() + 10;
    case PM_SplitterHandleWidth:
        return commonImage(HoverHandle).width();
    case PM_ButtonIconTextSpacing:
        // Every role beginning with "button.secondary" (any suffix) gets the narrower 4-pixel gap.
        return role.startsWith(QLatin1String("button.secondary")) ? 4 : 10;
    default:
        break;
    }
    return QWindowsStyle::pixelMetric(metric, option, widget);
}

// Collects the pointer, left, right, arrow-up and arrow-left image sizes together with the arrowed
// frame's margins, which StyleRules::toolTipMetric uses to answer the tooltip metrics.
StyleRules::ToolTipImages CIxoCommonStyle::commonToolTipImages() const
{
    return {commonImage(ActionToolTipPointer).size(), commonImage(ActionToolTipLeft).size(),
            commonImage(ActionToolTipRight).size(),   commonImage(ToolTipArrowUp).size(),
            commonImage(ToolTipArrowLeft).size(),     commonMargins(StyleMargins::ArrowedToolTipFrame)};
}

// Roles are tested in order and the first match returns. A role that matches nothing breaks out to
// QWindowsStyle. Cases that need a button or progress-bar option return (-1, -1) when they do not
// get one.
QSize CIxoCommonStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                        const QWidget* widget) const
{
    const QString role = styleRoleOf(widget);
    const QSize invalid(-1, -1);
    switch (type) {
    case CT_PushButton:
    case CT_ToolButton: {
        if (role.startsWith(QLatin1String("button.gradient")))
            return contentsSize + QSize(31, 17);
        if (role.startsWith(QLatin1String("button.secondary")) || role == QLatin1String("toolbutton.icononly"))
            return contentsSize;
        if (role.startsWith(QLatin1String("button.optiongroup"))) {
            // The suffix picks the segment: "first" gives 0, "last" gives 2 and anything else
            // gives 1. Its image is therefore taken from slot 0, 4 or 8 past OptionGroup0.
            int position = 1;
            if (role.endsWith(QLatin1String("first")))
                position = 0;
            else if (role.endsWith(QLatin1String("last")))
                position = 2;
            // Without its image a segment would shrink to nothing and take no
            // clicks: it then sizes like a plain push button.
            const QPixmap image = commonImage(Slot(OptionGroup0 + position * 4));
            if (!image.isNull())
                return image.size();
            break;
        }
        if (role == QLatin1String("button.bridge"))
            return contentsSize.expandedTo(commonImage(BridgeHighlight).size());
        if (role == QLatin1String("button.dashboard")) {
            // The height first loses 4 pixels, and the result is then grown to at least the sync
            // image. If the font height minus 8 exceeds the sync margins' top plus bottom, 2
            // pixels are added. For example, font height 20 with margins 5 + 5 gives 12 > 10, so
            // +2. The width always gains 10.
            QSize size = QSize(contentsSize.width(), contentsSize.height() - 4).expandedTo(commonImage(SyncNormal).size());
            const QMargins margins = commonMargins(StyleMargins::SyncButton);
            if (option && option->fontMetrics.height() - 8 > margins.top() + margins.bottom())
                size.rheight() += 2;
            return size + QSize(10, 0);
        }
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (role == QLatin1String("button.syncall")) {
            if (!button)
                return invalid;
            // The button's text bounds are combined with a fixed padding of 14×6 and the sync
            // margins.
            return StyleRules::syncButtonSize(button->fontMetrics.boundingRect(button->text).size(), QSize(14, 6),
                                              commonMargins(StyleMargins::SyncButton));
        }
        if (role == QLatin1String("button.downloadmap")) {
            if (!button)
                return invalid;
            // Width is the text advance plus the left and right margins. Height is the font height
            // plus 6. The result grows to at least the normal download image.
            const QMargins margins = commonMargins(StyleMargins::DownloadButton);
            return QSize(button->fontMetrics.horizontalAdvance(button->text) + margins.left() + margins.right(),
                         button->fontMetrics.height() + 6)
                .expandedTo(commonImage(DownloadButtonNormal).size());
        }
        break;
    }
    case CT_ProgressBar: {
        if (role == QLatin1String("progressbar.music.player"))
            return QSize(contentsSize.width(), commonImage(MusicProgressBackground).height());
        const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
        if (!bar)
            return invalid;
        int imageHeight = 0;
        // The phased bar measures slot PhasedCurrentDark0 + 1. Any other role passes an image
        // height of 0 to the shared rule.
        if (role == QLatin1String("progressbar.phased"))
            imageHeight = commonImage(Slot(PhasedCurrentDark0 + 1)).height();
        else if (role == QLatin1String("progressbar"))
            imageHeight = commonImage(ProgressBarBackground).height();
        return StyleRules::progressBarSize(*bar, contentsSize, imageHeight);
    }
    case CT_LineEdit:
        if (role == QLatin1String("lineedit.textfield"))
            return QSize(contentsSize.width(), 21);
        break;
    case CT_ItemViewItem: {
        const QSize size = QWindowsStyle::sizeFromContents(type, option, contentsSize, widget);
        // The base size is computed first; only "itemlist.view" rows then gain 23×8 on top of it.
        return role == QLatin1String("itemlist.view") ? size + QSize(23, 8) : size;
    }
    default:
        // CT_TextButton is a custom type, so it cannot be a case label of this switch and is
        // tested in default instead.
        if (type == StyleIds::CT_TextButton) {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            if (!button)
                return invalid;
            // The text is measured centred, then 26×13 is added for padding.
            return button->fontMetrics.size(Qt::AlignHCenter | Qt::AlignVCenter, button->text) + QSize(26, 13);
        }
        break;
    }
    return QWindowsStyle::sizeFromContents(type, option, contentsSize, widget);
}
