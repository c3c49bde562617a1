// The Windows layer's text drawing: disabled text takes the disabled
// window-text colour before the common layer's own step.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include <QPainter>

// Sets the pen to the disabled window-text colour before the common layer draws disabled text,
// then restores the caller's pen, so the change never outlasts the call.
void CIxoWindowsStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                    bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    const QPen pen = painter->pen();
    if (!enabled)
        painter->setPen(palette.color(QPalette::Disabled, QPalette::WindowText));
    CIxoCommonStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    painter->setPen(pen);
}

// Passes every argument to the common layer unchanged, with no disabled-colour step.
void CIxoWindowsStyle::drawFadingText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                      bool enabled, const QString& text, bool fade, bool shadow,
                                      QPalette::ColorRole textRole) const
{
    CIxoCommonStyle::drawFadingText(painter, rect, flags, palette, enabled, text, fade, shadow, textRole);
}
