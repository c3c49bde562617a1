#pragma once
// Ids of the style's image tables (Qt's small standard-pixmap numbers and
// custom ids counted from QStyle::SP_CustomBase), and the names of the
// custom ids that only the style itself and the suite's other applications
// ask for. The ids the widget library asks for are named in its contract
// (IxoStyleContract.h).

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QStyle>

namespace StyleIds {

// A row of the image tables, by its custom pixmap number.
constexpr int custom(int n)
{
    return static_cast<int>(IxoStyle::customPixmap(static_cast<unsigned>(n)));
}

using IxoStyle::customContents;
using IxoStyle::customControl;
using IxoStyle::customMetric;
using IxoStyle::customPixmap;
using IxoStyle::customPrimitive;
using IxoStyle::customSubElement;

// Pixel metrics. The suite's other applications ask for those that no
// widget of this program asks for.
constexpr QStyle::PixelMetric PM_CarouselBallHeight = customMetric(0x04);
constexpr QStyle::PixelMetric PM_PaneHeaderHeight = customMetric(0x08);
constexpr QStyle::PixelMetric PM_PhasedBarMiddleHeight = customMetric(0x09); // room left under the phased bar's segments
constexpr QStyle::PixelMetric PM_ProgressBarTextGap = customMetric(0x0A);
constexpr QStyle::PixelMetric PM_LargerTextSize = customMetric(0x0B); // 11 points plus the language's delta
constexpr QStyle::PixelMetric PM_LargeTextSize = customMetric(0x0C); // 10 points plus the language's delta
// Two fixed lengths whose use lies wholly in the suite's other
// applications: the first both layers answer alike, the second only the
// common layer.
constexpr QStyle::PixelMetric PM_SuiteSharedLength = customMetric(0x0D);
constexpr QStyle::PixelMetric PM_SuiteCommonLength = customMetric(0x10);
constexpr QStyle::PixelMetric PM_VideosBackgroundHeight = customMetric(0x17);
constexpr QStyle::PixelMetric PM_FullScreenSeekLength = customMetric(0x18);
constexpr QStyle::PixelMetric PM_FullScreenToolBarHeight = customMetric(0x19);
constexpr QStyle::PixelMetric PM_CompactLanguageGap = customMetric(0x1C); // narrower for languages of long words
constexpr QStyle::PixelMetric PM_CompactLanguageWidth = customMetric(0x1D); // wider for languages of long words

// Standard pixmaps.
constexpr QStyle::StandardPixmap SP_WindowShadow = customPixmap(0x00);
constexpr QStyle::StandardPixmap SP_LineEditFilter = customPixmap(0x13);
constexpr QStyle::StandardPixmap SP_TextHighlightBubble = customPixmap(0x18);
constexpr QStyle::StandardPixmap SP_BrandStripe = customPixmap(0x1F);

// Sub-element rectangles.
constexpr QStyle::SubElement SE_RowBadge = customSubElement(0x00); // CItemListRowStyleOption
constexpr QStyle::SubElement SE_InsetContents = customSubElement(0x01);

// Primitives.
constexpr QStyle::PrimitiveElement PE_HomeBackground = customPrimitive(0x04);
constexpr QStyle::PrimitiveElement PE_NotifyBackground = customPrimitive(0x05);
constexpr QStyle::PrimitiveElement PE_DialogMiddle = customPrimitive(0x09);

// Controls and content sizes.
constexpr QStyle::ControlElement CE_ImageButton = customControl(0x02);
constexpr QStyle::ControlElement CE_MediaBar = customControl(0x03);
constexpr QStyle::ContentsType CT_TextButton = customContents(0x01); // a button option sized by its text

} // namespace StyleIds
