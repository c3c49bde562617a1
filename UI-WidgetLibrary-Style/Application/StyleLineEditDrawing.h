#pragma once
// The line edit's panel: the plain border, the search field's look and the
// validating edit's error frame.

class CIxoCommonStyle;
class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

namespace StyleLineEditDrawing {

// Only for a frame option of version 2 or later with a line width above 0.
void drawLineEditPanel(const CIxoCommonStyle& style, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget);
// The panel through the style, then, for a flat option, the error frame.
void drawValidatingLineEdit(const QStyle* style, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget);

} // namespace StyleLineEditDrawing
