// The common layer's complex controls: the slider and the tool button.

#include "UI-WidgetLibrary-Style/Application/Style.h"

#include "UI-WidgetLibrary-Style/Application/StyleComplexDrawing.h"

#include <QStyleOption>

using namespace CommonImage;

// Chooses the painting by control type and then by the widget's style role; any control or role
// not matched falls through to QWindowsStyle.
void CIxoCommonStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const
{
    // A null option or painter draws nothing.
    if (!option || !painter)
        return;
    const QString role = styleRoleOf(widget);
    if (control == CC_Slider) {
        if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            StyleComplexDrawing::SliderImages images;
            // The four slots after SliderGroove0 and SliderHandle0 follow the SliderImages order
            // (normal, pressed, mouse-over, disabled); grooveFill stays null.
            for (int i = 0; i < 4; ++i) {
                images.groove[i] = commonImage(Slot(SliderGroove0 + i));
                images.handle[i] = commonImage(Slot(SliderHandle0 + i));
            }
            // windowsLayer false: no handle correction and no played fill in this layer.
            StyleComplexDrawing::drawSlider(this, slider, painter, widget, images, role, false);
        }
        return;
    }
    if (control == CC_ToolButton) {
        const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        if (!button)
            return;
        // endsWith, so any role with this suffix gets the caption-button look.
        if (role.endsWith(QLatin1String("Window.toolButton"))) {
            StyleComplexDrawing::drawWindowToolButton(this, button, painter, widget);
            return;
        }
        // Only the popup role gets the ball marker; the info-pane role passes a null pixmap, so
        // its icon stays centred.
        if (role == QLatin1String("toolbutton.popup") || role == QLatin1String("toolbutton.infopane")) {
            StyleComplexDrawing::drawIconToolButton(
                button, painter, role.endsWith(QLatin1String("popup")) ? commonImage(PhonePaneBall) : QPixmap());
            return;
        }
        if (role == QLatin1String("button.bridge")) {
            QWindowsStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // These roles draw only the label, with no bevel and never pressed.
        const bool labelOnly =
            role == QLatin1String("toolbutton.icononly") || role == QLatin1String("toolbutton.actiontooltip");
        // widenBy 0 and lowerBy 1 leave the label's width alone and move it one pixel down.
        StyleComplexDrawing::drawToolButtonAsPushButton(this, button, painter, widget, labelOnly, 0, 1);
        StyleComplexDrawing::drawToolButtonIndicators(this, button, painter, widget);
        return;
    }
    QWindowsStyle::drawComplexControl(control, option, painter, widget);
}
