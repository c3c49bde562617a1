// Item text with the library's disabled colours, and text that fades out
// when it does not fit its line.

#include "UI-WidgetLibrary-Style/Application/Style.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>

namespace {

// The longest and shortest fade, in pixels.
constexpr int kFadeLength = 10;
constexpr int kShortestFade = 5;

// The pen keeps the current pen's width and is the plain colour from the line's start to the stop,
// then fades to transparent at the line's end. With stop 1.0 no transparent point is added, so the
// text is one solid colour.
QPen gradientPen(const QPen& current, const QLineF& line, const QColor& color, qreal stop)
{
    QLinearGradient gradient(line.p1(), line.p2());
    gradient.setColorAt(0.0, color);
    gradient.setColorAt(stop, color);
    if (stop < 1.0)
        gradient.setColorAt(1.0, Qt::transparent);
    return QPen(QBrush(gradient), current.widthF());
}

} // namespace

// The fade band is the overflow clamped to 5..10 pixels, and the stop is where the fade starts as
// a fraction of the width. For example, overflow 30 and width 100 give band 10 and stop 0.9.
// Overflow 2 and width 100 give band 5 and stop 0.95. Overflow 20 and width 8 give band 10, and 1
// - 1.25 is clamped to 0.
qreal CIxoCommonStyle::fadeStop(int overflow, int width)
{
    // A line without width has nothing to fade over.
    if (overflow <= 0 || width <= 0)
        return 1.0;
    const int band = qMax(kShortestFade, qMin(kFadeLength, overflow));
    return qBound<qreal>(0.0, 1.0 - qreal(band) / width, 1.0);
}

void CIxoCommonStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                   bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    const QPen pen = painter->pen();
    // A disabled item takes the disabled ButtonText colour only for ButtonText, and the disabled
    // WindowText colour for every other role.
    if (!enabled) {
        const QPalette::ColorRole role = textRole == QPalette::ButtonText ? QPalette::ButtonText : QPalette::WindowText;
        painter->setPen(palette.color(QPalette::Disabled, role));
    }
    QWindowsStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    // The caller's pen comes back, so the disabled colour does not carry over to later drawing.
    painter->setPen(pen);
}

void CIxoCommonStyle::drawFadingText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                     bool enabled, const QString& text, bool fade, bool shadow,
                                     QPalette::ColorRole textRole) const
{
    if (!painter)
        return;
    // save and restore wrap the shadow's translation and every pen change, so the caller's painter
    // is left as it was.
    painter->save();
    const QPalette colours(palette);
    qreal stop = 1.0;
    // The overflow is how much wider the text is than the rect. Text that fits gives zero or less,
    // so fadeStop returns 1.0 and nothing fades.
    if (fade)
        stop = fadeStop(painter->fontMetrics().boundingRect(text).width() - rect.width(), rect.width());
    // The fade lies at the line's far end in the reading direction.
    const QLineF line = QApplication::layoutDirection() == Qt::RightToLeft
                            ? QLineF(rect.topRight(), rect.topLeft())
                            : QLineF(rect.topLeft(), rect.topRight());
    // The shadow is drawn one pixel lower and first, so the real text covers it. It is always
    // drawn as enabled, and with NoRole, so the shadow-coloured pen set just before is the one
    // used.
    if (shadow) {
        const QPen previous = painter->pen();
        painter->translate(0, 1);
        painter->setPen(gradientPen(previous, line, colours.color(QPalette::Shadow), stop));
        drawItemText(painter, rect, flags, colours, true, text, QPalette::NoRole);
        painter->translate(0, -1);
        painter->setPen(previous);
    }
    // Without a fade, the text keeps whatever pen the painter already has.
    if (stop < 1.0)
        painter->setPen(gradientPen(painter->pen(), line, colours.color(QPalette::WindowText), stop));
    drawItemText(painter, rect, flags, colours, enabled, text, textRole);
    painter->restore();
}
