// The Windows layer's pixel metrics and content sizes.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary-Style/Application/StyleRules.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyleOption>
#include <QToolButton>
#include <QVariant>

using namespace WindowsImage;

namespace {

using namespace IxoStyle;
using namespace StyleIds;

// The Windows layer's fixed answers to the custom metrics; the others are
// the common layer's.
constexpr StyleRules::FixedMetric kWindowsMetrics[] = {
    {PM_WaitAnimationFrameCount, 8},
    {PM_ProgressBarTextGap, 7},
    {PM_SuiteSharedLength, 41},
    {PM_LineEditFilterMargin, 7},
    {PM_IndicatorIconSpacing, 12},
    {PM_FullScreenSeekLength, 180},
};

// The full-screen tool bar's buttons in the order of their image slots.
enum FullScreenButton { Play, Previous, Next, Pause, Rotate, Exit };

// Slots run three per button in enum order, so stateIndex must stay within 0–2. For example, Next
// (2) with state 1 gives FullScreenButton0 + 7.
Slot fullScreenImage(FullScreenButton button, int stateIndex)
{
    return Slot(FullScreenButton0 + button * 3 + stateIndex);
}

// Languages whose long words need the narrower layout values.
bool isCompactLanguage(const QString& code)
{
    // Matching is exact and case-sensitive, so a code must equal one of these strings entirely.
    static const char* const kCodes[] = {"chi-hk", "chi-sc", "chi-tc", "jpn", "ara", "tha", "hin"};
    for (const char* language : kCodes) {
        if (code == QLatin1String(language))
            return true;
    }
    return false;
}

} // namespace

// Standard metrics this layer overrides are answered in the first switch. Metrics that are not
// custom go to the common layer. Custom ones are tried against the fixed table, then the tooltip
// rules, then the second switch, and otherwise fall back to the common layer.
int CIxoWindowsStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const QString role = styleRoleOf(widget);
    switch (metric) {
    case PM_MenuButtonIndicator:
        return 13;
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
        return 0;
    case PM_DefaultFrameWidth:
        // A textedit frame is 6 pixels only when its widget has backgroundVisible set to true; a
        // lineeditor frame is 3, and every other role gets 2.
        if (role == QLatin1String("textedit"))
            return widget && widget->property("backgroundVisible").toBool() ? 6 : 2;
        return role == QLatin1String("lineeditor") ? 3 : 2;
    case PM_SpinBoxFrameWidth:
    case PM_SpinBoxSliderHeight:
    case PM_ProgressBarChunkWidth:
        return 1;
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        return scrollBarMetric(metric, option, widget);
    case PM_SliderLength:
        return windowsImage(SliderHandle0).width();
    case PM_TitleBarHeight:
        // Secondary and dialog roles get a fixed 30. Otherwise the height is the larger of the
        // font height plus 8 and the scaled strip height. For example, a font height of 16 gives
        // 24, while a 24-pixel strip at a scale of 1.5 gives 36, so 36 is returned.
        if (role.contains(QLatin1String(".secondary")) || role.contains(QLatin1String(".dialog")))
            return 30;
        return qMax(QFontMetrics(QApplication::font()).height() + 8,
                    static_cast<int>(windowsImage(FrameTopMiddle).height() * dpiScale()));
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuBarVMargin:
    case PM_MdiSubWindowFrameWidth:
        return 0;
    case PM_MenuPanelWidth:
        return role == QLatin1String("menu.combobox") ? 0 : 1;
    case PM_MenuBarHMargin:
        return 15;
    case PM_IndicatorWidth:
        // The slot three past CheckBox0 is the reference for indicator size, and the height adds 4
        // pixels to that image's height.
        return windowsImage(Slot(CheckBox0 + 3)).width();
    case PM_IndicatorHeight:
        return windowsImage(Slot(CheckBox0 + 3)).height() + 4;
    case PM_ExclusiveIndicatorWidth:
        return windowsImage(Slot(RadioButton0 + 3)).width();
    case PM_ExclusiveIndicatorHeight:
        return windowsImage(Slot(RadioButton0 + 3)).height();
    // These sizes come from the full-screen tool bar rules, which return 16 for any role that is
    // not a full-screen button but does have an option.
    case PM_SmallIconSize:
    case PM_ButtonIconSize:
        return fullScreenToolBarMetric(metric, option, widget);
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
        return 10;
    case PM_SizeGripSize:
        return windowsImage(ResizeHandle).width();
    default:
        break;
    }
    if (!isCustomMetric(metric))
        return CIxoCommonStyle::pixelMetric(metric, option, widget);

    int value = 0;
    // Fixed values take precedence over the tooltip rules; each helper reports success and writes
    // value only when it handles the metric.
    if (StyleRules::fixedMetric(kWindowsMetrics, metric, &value))
        return value;
    if (StyleRules::toolTipMetric(metric, option, toolTipImages(), &value))
        return value;
    switch (static_cast<unsigned>(metric)) {
    case PM_PaneHeaderHeight:
        return windowsImage(PaneHeaderGradient).height();
    case PM_LargerTextSize:
        return fontSizeDelta() + 11;
    case PM_LargeTextSize:
        return fontSizeDelta() + 10;
    case PM_SplitterHandleWidth:
        return windowsImage(HoverHandle).width();
    // Roles outside button.secondary get 10. Secondary roles ending in "user" get 12, those ending
    // in "sync_info_detail" get 10, and all other secondary roles get 4.
    case PM_ButtonIconTextSpacing:
        if (!role.startsWith(QLatin1String("button.secondary")))
            return 10;
        if (role.endsWith(QLatin1String("user")))
            return 12;
        return role.endsWith(QLatin1String("sync_info_detail")) ? 10 : 4;
    case PM_FullScreenToolBarWidth:
        return fullScreenToolBarMetric(metric, option, widget);
    case PM_VideosBackgroundHeight:
    case PM_FullScreenToolBarHeight:
        return windowsImage(FullScreenVideosBackground).height();
    case PM_CompactLanguageGap:
        // Compact languages get a smaller gap (30 against 60) and a wider width (250 against 150).
        return isCompactLanguage(languageCode()) ? 30 : 60;
    case PM_CompactLanguageWidth:
        return isCompactLanguage(languageCode()) ? 250 : 150;
    default:
        break;
    }
    return CIxoCommonStyle::pixelMetric(metric, option, widget);
}

StyleRules::ToolTipImages CIxoWindowsStyle::toolTipImages() const
{
    // The sizes are passed positionally into ToolTipImages, so their order must match the order of
    // its members.
    return {windowsImage(ActionToolTipPointer).size(), windowsImage(ActionToolTipLeft).size(),
            windowsImage(ActionToolTipRight).size(),   windowsImage(ToolTipArrowUp).size(),
            windowsImage(ToolTipArrowLeft).size(),     tableMargins(StyleMargins::ArrowedToolTipFrame)};
}

int CIxoWindowsStyle::scrollBarMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Without a slider option, orientation is unknown and the common layer answers.
    if (!slider)
        return CIxoCommonStyle::pixelMetric(metric, option, widget);
    const bool horizontal = slider->orientation == Qt::Horizontal;
    // Thickness across the bar: the rotated copy's height or the image's width.
    auto thickness = [&](ScrollPiece piece) {
        const RotatedImagePair_t pair = scrollBarPiece(piece);
        return horizontal ? pair.horizontal.height() : pair.vertical.width();
    };
    // The mini role takes its extent from the mini base piece and a minimum slider length of twice
    // the mini bar's thickness.
    if (styleRoleOf(widget) == QLatin1String("scrollbar.mini"))
        return metric == PM_ScrollBarExtent ? thickness(MiniBase0) : 2 * thickness(MiniBar0);
    if (metric == PM_ScrollBarExtent)
        return thickness(BaseMiddle0);
    const RotatedImagePair_t upper = scrollBarPiece(BaseUpper0);
    // The minimum slider length is twice the height of the upper base piece, using its rotated
    // copy for horizontal bars.
    return 2 * (horizontal ? upper.horizontal.height() : upper.vertical.height());
}

int CIxoWindowsStyle::fullScreenToolBarMetric(PixelMetric metric, const QStyleOption* option,
                                              const QWidget* widget) const
{
    // The width is the sum of the images for the current state. Mode 0 adds the play button and
    // the videos background, mode 1 adds the photos background, and any other mode keeps only
    // previous, next, rotate and exit.
    if (metric == PM_FullScreenToolBarWidth) {
        const auto* bar = ixoRecordCast<const CFullScreenToolBarStyleOption*>(option);
        // Without a full-screen tool bar option, the width is 0.
        if (!bar)
            return 0;
        const int state = StyleRules::toolBarStateIndex(bar->state);
        int width = windowsImage(fullScreenImage(Previous, state)).width() + windowsImage(fullScreenImage(Next, state)).width();
        if (bar->mode == 0)
            width += windowsImage(fullScreenImage(Play, state)).width() + windowsImage(FullScreenVideosBackground).width();
        if (bar->mode == 1)
            width += windowsImage(FullScreenPhotosBackground).width();
        return width + windowsImage(fullScreenImage(Rotate, state)).width()
               + windowsImage(fullScreenImage(Exit, state)).width();
    }
    // Without an option there is no state to pick an image slot, so the common layer answers.
    if (!option)
        return CIxoCommonStyle::pixelMetric(metric, option, widget);
    const QString role = styleRoleOf(widget);
    const int state = StyleRules::toolBarStateIndex(option->state);
    static const struct {
        const char* role;
        FullScreenButton button;
    } kButtons[] = {
        {"button.fullscreen_toolbar.previous", Previous},
        {"button.fullscreen_toolbar.next", Next},
        {"button.fullscreen_toolbar.rotate", Rotate},
        {"button.fullscreen_toolbar.close", Exit},
    };
    // Roles are compared exactly; the first matching row gives the width of that button's image
    // for the current state.
    for (const auto& row : kButtons) {
        if (role == QLatin1String(row.role))
            return windowsImage(fullScreenImage(row.button, state)).width();
    }
    if (role == QLatin1String("button.fullscreen_toolbar.play")) {
        const auto* tool = qobject_cast<const QToolButton*>(widget);
        if (!tool)
            return CIxoCommonStyle::pixelMetric(metric, option, widget);
        // A checked play button is measured with the pause image, an unchecked one with the play
        // image; a non-QToolButton widget falls back to the common layer.
        return windowsImage(fullScreenImage(tool->isChecked() ? Pause : Play, state)).width();
    }
    if (role == QLatin1String("button.fullscreen_toolbar.zoomBar"))
        return windowsImage(FullScreenPhotosBackground).width();
    return 16;
}

// Returns false for roles it does not size, so the caller falls back to the default sizing. On
// true, size is set, possibly to (-1, -1) when the option is not a button option.
bool CIxoWindowsStyle::buttonSize(const QStyleOption* option, const QSize& contentsSize, const QWidget* widget,
                                  QSize* size) const
{
    const QString role = styleRoleOf(widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // For example, 80×20 contents in a gradient button give 111×37.
    if (role.startsWith(QLatin1String("button.gradient"))) {
        *size = contentsSize + QSize(31, 17);
    } else if (role.startsWith(QLatin1String("button.secondary")) || role == QLatin1String("toolbutton.icononly")) {
        *size = contentsSize + QSize(12, 4);
    } else if (role == QLatin1String("button.bridge")) {
        *size = contentsSize.expandedTo(windowsImage(BridgeHighlight).size());
    } else if (role == QLatin1String("button.dashboard")) {
        *size = QSize(contentsSize.width(), contentsSize.height() - 4).expandedTo(windowsImage(SyncNormal).size());
        const QMargins margins = tableMargins(StyleMargins::SyncButton);
        // The dashboard button is 2 pixels taller when the font height minus 8 exceeds the sync
        // margins' top and bottom combined; it is always 10 pixels wider.
        if (option && option->fontMetrics.height() - 8 > margins.top() + margins.bottom())
            size->rheight() += 2;
        size->rwidth() += 10;
    } else if (role == QLatin1String("button.syncall") || role == QLatin1String("button.syncall_wrench")) {
        *size = button ? StyleRules::syncButtonSize(button->fontMetrics.tightBoundingRect(button->text).size(),
                                                    QSize(30, 10), tableMargins(StyleMargins::SyncButton))
                       : QSize(-1, -1);
    } else if (role == QLatin1String("button.downloadmap")) {
        const QMargins margins = tableMargins(StyleMargins::DownloadButton);
        *size = button ? QSize(button->fontMetrics.horizontalAdvance(button->text) + margins.left() + margins.right(),
                               button->fontMetrics.height() + 6)
                             .expandedTo(windowsImage(DownloadButtonNormal).size())
                       : QSize(-1, -1);
    } else {
        return false;
    }
    return true;
}

QSize CIxoWindowsStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                         const QWidget* widget) const
{
    const QString role = styleRoleOf(widget);
    const QSize invalid(-1, -1);
    // The video background height is read on every call, whichever type is asked for.
    const int videoHeight = windowsImage(VideoBackgroundNormal).height();
    switch (type) {
    case CT_PushButton:
    case CT_ToolButton: {
        QSize own;
        // Role-specific button sizes come first; otherwise the common size is used, raised to the
        // video background height for video buttons.
        if (buttonSize(option, contentsSize, widget, &own))
            return own;
        const QSize base = CIxoCommonStyle::sizeFromContents(type, option, contentsSize, widget);
        if (role.startsWith(QLatin1String("button.videos.")))
            return base.expandedTo(QSize(0, videoHeight));
        return base;
    }
    case CT_RadioButton: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // A radio button without text is exactly the size of its image; with text, it falls
        // through to the common layer.
        if (button && button->text.isEmpty())
            return windowsImage(RadioButton0).size();
        break;
    }
    case CT_ComboBox:
        // The width adds the arrow image plus 47 pixels, and the result is at least the size of
        // the normal combobox image.
        return QSize(contentsSize.width() + windowsImage(MenuButtonArrow).width() + 47, contentsSize.height())
            .expandedTo(windowsImage(ComboBoxNormal).size());
    case CT_ProgressBar:
        if (role == QLatin1String("progressbar.music.player"))
            return QSize(contentsSize.width(), windowsImage(MusicProgressBackground).height());
        if (role == QLatin1String("progressbar")) {
            const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
            if (!bar)
                return invalid;
            return StyleRules::progressBarSize(*bar, contentsSize, windowsImage(ProgressBarBackground).height());
        }
        if (role == QLatin1String("progressbar.videos"))
            return CIxoCommonStyle::sizeFromContents(type, option, contentsSize, widget).expandedTo(QSize(0, videoHeight));
        break;
    case CT_MenuItem: {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!item)
            return invalid;
        QSize size = CIxoCommonStyle::sizeFromContents(type, option, contentsSize, widget);
        if (role != QLatin1String("menu.combobox"))
            return size;
        // Combobox popup items that are not in a submenu are as wide as the parent widget minus
        // 14. Their separators are 1 pixel high.
        if (widget && widget->parentWidget() && !widget->property("subMenu").toBool())
            size.setWidth(widget->parentWidget()->width() - 14);
        if (item->menuItemType == QStyleOptionMenuItem::Separator)
            size.setHeight(1);
        return size;
    }
    case CT_MenuBar:
        return CIxoCommonStyle::sizeFromContents(type, option, contentsSize, widget)
            .expandedTo(QSize(22, pixelMetric(PM_TitleBarHeight, option, widget)));
    case CT_Menu: {
        const QSize size = CIxoCommonStyle::sizeFromContents(type, option, contentsSize, widget);
        // A base size equal to this square becomes 0×0. For example, a panel width of 1 gives 1×1,
        // and the combobox role's panel width of 0 gives -1×-1.
        const int empty = 2 * pixelMetric(PM_MenuPanelWidth, option, widget) - 1;
        if (size == QSize(empty, empty))
            return QSize(0, 0);
        // Empty sizes pass through unchanged; any other size gains 2 pixels of height.
        return size.isEmpty() ? size : size + QSize(0, 2);
    }
    case CT_LineEdit:
        if (role == QLatin1String("lineedit.textfield"))
            return QSize(contentsSize.width(), 21);
        break;
    case CT_SpinBox:
        // The width comes straight from QWindowsStyle, not from the common layer, plus 15 pixels,
        // and the height is fixed at 27.
        return QSize(QWindowsStyle::sizeFromContents(type, option, contentsSize, widget).width() + 15, 27);
    case CT_ItemViewItem: {
        const QSize size = CIxoCommonStyle::sizeFromContents(type, option, contentsSize, widget);
        // Item list views add 23 pixels of width and 8 of height to the common item size.
        return role == QLatin1String("itemlist.view") ? size + QSize(23, 8) : size;
    }
    default:
        break;
    }
    return CIxoCommonStyle::sizeFromContents(type, option, contentsSize, widget);
}
