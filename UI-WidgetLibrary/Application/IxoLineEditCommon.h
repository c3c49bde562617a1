#pragma once
// What the library's line edits share: the clear button's tool tip and the
// grey guide text.

#include <QString>

class QPainter;
class QPalette;
class QRect;
class QWidget;

namespace IxoLineEditCommon {

// "Clear", translated in the buttons' tool-tip context.
QString clearToolTip();

// Draws text elided at the right to elideWidth, in the palette's active
// Light colour, with the widget's style.
void paintGuideText(QPainter* painter, const QWidget* widget, const QRect& area, int elideWidth,
                    const QString& text, int alignment, const QPalette& palette);

} // namespace IxoLineEditCommon
