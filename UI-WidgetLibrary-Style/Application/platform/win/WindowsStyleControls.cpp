// The Windows layer's control elements: the dispatch, push buttons and
// progress bars. The secondary button and the small controls are in
// WindowsStyleSmallControls.cpp, menus in WindowsStyleMenus.cpp.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StyleDrawing.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/WindowsStyleDrawing.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

using namespace WindowsImage;

namespace {

// Picks the gradient state by priority: disabled, then sunken, then hover or focus, then normal.
// The role's suffix picks the gradient kind. For example, "button.gradientPositive" when enabled
// and sunken draws GradientBlack in the pressed state. A suffix other than Positive, Negative or
// Tool draws nothing but still returns true, so the common layer does not paint a stock bevel in
// its place.
bool drawGradientBevel(const CIxoWindowsStyle& style, const QStyleOptionButton* option, QPainter* painter,
                       const QString& role)
{
    const QStyle::State state = option->state;
    CIxoCommonStyle::GradientState index = CIxoCommonStyle::GradientNormal;
    // Disabled is checked first, so a disabled button that is also sunken or hovered still shows
    // the disabled gradient.
    if (!(state & QStyle::State_Enabled))
        index = CIxoCommonStyle::GradientDisabled;
    else if (state & QStyle::State_Sunken)
        index = CIxoCommonStyle::GradientPressed;
    else if (state & (QStyle::State_MouseOver | QStyle::State_HasFocus))
        index = CIxoCommonStyle::GradientHover;
    CIxoWindowsStyle::GradientKind kind;
    if (role.endsWith(QLatin1String("Positive")))
        kind = CIxoWindowsStyle::GradientBlack;
    else if (role.endsWith(QLatin1String("Negative")))
        kind = CIxoWindowsStyle::GradientWhite;
    else if (role.endsWith(QLatin1String("Tool")))
        kind = CIxoWindowsStyle::GradientToolbar;
    else
        return true;
    StyleDrawing::drawGradientBevel(painter, option->rect, style.windowsGradient(kind, index).image);
    return true;
}

// False: the common layer.
bool drawPushButtonBevel(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter,
                         const QString& role)
{
    // An option that is not a button option draws nothing, and the true return also keeps the
    // common layer from drawing.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button)
        return true;
    // Gradient roles are settled before the toolbar check, so they never reach the toolbar images.
    if (role.startsWith(QLatin1String("button.gradient")))
        return drawGradientBevel(style, button, painter, role);
    if (!style.isToolbarRole(role))
        return false;
    // Toolbar bevels take three consecutive image slots that begin at `first`. For example,
    // "button.downloadmap" uses DownloadButtonNormal, DownloadButtonNormal+1 and
    // DownloadButtonNormal+2. Any other toolbar role starts at SyncNormal. This depends on each
    // role's three slots being adjacent in the Slot enumeration.
    Slot first = SyncNormal;
    if (role == QLatin1String("button.syncall_wrench"))
        first = SyncWrenchNormal;
    else if (role == QLatin1String("button.downloadmap"))
        first = DownloadButtonNormal;
    else if (role.startsWith(QLatin1String("button.videos")))
        first = VideoBackgroundNormal;
    const QPixmap images[3] = {style.windowsImage(first), style.windowsImage(Slot(first + 1)),
                               style.windowsImage(Slot(first + 2))};
    StyleDrawing::drawToolbarBevel(painter, option, role, images);
    return true;
}

// Draws a progress bar as the slider complex control, with any text placed to the right of the
// slider. Example: contents x 0..299 become slider x 10..286 after the 10 and 13 pixel insets. A
// caption 40 pixels wide moves the right edge to 246, and the text is centred in x 247..299.
void drawVideoProgressBar(const CIxoWindowsStyle& style, const QStyleOptionProgressBar* option, QPainter* painter,
                          const QWidget* widget)
{
    const QRect bar = style.subElementRect(QStyle::SE_ProgressBarContents, option, widget);
    QStyleOptionSlider slider;
    // Only the base QStyleOption part is assigned (state, palette, direction, font metrics). The
    // range and positions are then copied by hand, because the progress fields have no place in a
    // slider option.
    slider.QStyleOption::operator=(*option);
    slider.minimum = option->minimum;
    slider.maximum = option->maximum;
    slider.sliderPosition = option->progress;
    slider.sliderValue = option->progress;
    slider.rect = bar.adjusted(10, 0, -13, 0);
    // Empty text gives a width of 0, so the slider keeps all its room and no text is drawn.
    const int textWidth = option->text.isEmpty() ? 0 : option->fontMetrics.boundingRect(option->text).width();
    slider.rect.setRight(slider.rect.right() - textWidth);
    style.drawComplexControl(QStyle::CC_Slider, &slider, painter, widget);
    if (textWidth > 0) {
        const QRect room(QPoint(slider.rect.right() + 1, bar.top()), QPoint(bar.right(), bar.bottom()));
        style.drawItemText(painter, room, Qt::AlignCenter, option->palette, option->state & QStyle::State_Enabled,
                           option->text, QPalette::WindowText);
    }
}

// False: the common layer.
bool drawProgressBar(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget, const QString& role)
{
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    // Each recognised role returns true even when the option is the wrong type or older than
    // version 2. In that case nothing is drawn, and the common layer does not paint a stock bar
    // for that role.
    if (role == QLatin1String("progressbar")) {
        if (bar) {
            StyleDrawing::GlassBarImages images;
            images.groove = style.windowsImage(ProgressBarV2Background);
            images.fill = style.windowsImage(ProgressBarV2Fill);
            images.highlight = style.windowsImage(ProgressBarV2Highlight);
            images.cap = style.windowsImage(ProgressBarV2FillCap);
            images.glow = style.windowsImage(ProgressBarV2Glow);
            StyleDrawing::drawGlassProgressBar(&style, bar, painter, widget, images);
        }
        return true;
    }
    if (role == QLatin1String("progressbar.music.player")) {
        if (bar && bar->version >= 2)
            StyleDrawing::drawMusicProgressBar(bar, painter, style.windowsImage(MusicProgressBackground),
                                               style.windowsImage(MusicProgressFill));
        return true;
    }
    if (role == QLatin1String("progressbar.videos")) {
        if (bar && bar->version >= 2)
            drawVideoProgressBar(style, bar, painter, widget);
        return true;
    }
    return false;
}

// Draws nothing unless the option is a progress bar option of version 2 or later. The seek bar
// reuses the video progress drawing. The zoom bar fills a strip three pixels tall, 13 to 15 pixels
// below the top, whose length is scaled to 190 pixels. Example: progress 50 of maximum 200 gives
// 0.25 × 190 = 47.5, truncated to 47, so x runs from left to left+46. Progress 0 gives a rectangle
// whose right edge is left−1, so nothing is filled.
void drawMediaBar(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter, const QWidget* widget,
                  const QString& role)
{
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (!bar || bar->version < 2)
        return;
    if (role == QLatin1String("button.singleview_toolbar.seekBar")) {
        drawVideoProgressBar(style, bar, painter, widget);
    } else if (role == QLatin1String("button.fullscreen_toolbar.zoomBar") && bar->maximum != 0) {
        const int length = int(double(bar->progress) / bar->maximum * 190);
        painter->fillRect(QRect(QPoint(bar->rect.left(), bar->rect.top() + 13),
                                QPoint(bar->rect.left() + length - 1, bar->rect.top() + 15)),
                          style.tableColor(StyleColor::Accent));
    }
}

} // namespace

// A null option or painter draws nothing. Widgets with the role "fullscreen_toolbar" are skipped
// entirely. After that, handlers are tried in order: drawWindowsItemControl, the secondary button,
// the media bar, then the switch. Whatever those do not claim reaches CIxoCommonStyle::drawControl
// at the end.
void CIxoWindowsStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (!option || !painter)
        return;
    const QString role = styleRoleOf(widget);
    if (role == QLatin1String("fullscreen_toolbar"))
        return;
    if (drawWindowsItemControl(element, option, painter, widget))
        return;
    if (element == IxoStyle::CE_SecondaryButton) {
        // A secondary-button element whose option fails the record cast draws nothing, and it
        // still returns, so the common layer never sees it.
        if (ixoRecordCast<const CSecondaryButtonStyleOption*>(option))
            WindowsStyleDrawing::drawSecondaryButton(*this, option, painter, widget);
        return;
    }
    if (element == StyleIds::CE_MediaBar) {
        drawMediaBar(*this, option, painter, widget, role);
        return;
    }
    switch (element) {
    case CE_PushButtonBevel:
        if (drawPushButtonBevel(*this, option, painter, role))
            return;
        break;
    case CE_PushButtonLabel:
        // Arabic gradient contents span the whole button; a caption at their
        // top would sit above the captions of every other language.
        StyleDrawing::drawPushButtonLabel(this, qstyleoption_cast<const QStyleOptionButton*>(option), painter, widget,
                                          role, tableColor(StyleColor::Accent),
                                          languageCode() == QLatin1String("ara") &&
                                              role.startsWith(QLatin1String("button.gradient")));
        return;
    case CE_ProgressBar:
        if (drawProgressBar(*this, option, painter, widget, role))
            return;
        break;
    case CE_MenuItem:
        WindowsStyleDrawing::drawMenuItem(*this, option, painter, widget);
        return;
    case CE_MenuBarItem:
        WindowsStyleDrawing::drawMenuBarItem(*this, option, painter, widget);
        return;
    case CE_MenuBarEmptyArea:
        WindowsStyleDrawing::drawMenuBarEmptyArea(*this, option, painter);
        return;
    default:
        // Elements with no case of their own go to the small-control helper. A false return lets
        // them fall through to the common layer.
        if (WindowsStyleDrawing::drawSmallControl(*this, element, option, painter, widget))
            return;
        break;
    }
    // Reached only by a bevel, progress bar or small control that the Windows helpers declined.
    CIxoCommonStyle::drawControl(element, option, painter, widget);
}
