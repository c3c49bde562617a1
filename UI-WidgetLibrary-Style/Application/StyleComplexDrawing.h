#pragma once
// Complex-control painting both style layers share: the slider and the
// tool-button rules, each layer passing its own images and choices.

#include <QPixmap>
#include <QString>

class QPainter;
class QStyle;
class QStyleOptionSlider;
class QStyleOptionToolButton;
class QWidget;

namespace StyleComplexDrawing {

struct SliderImages {
    QPixmap groove[4]; // normal, pressed, mouse-over, disabled
    QPixmap handle[4];
    QPixmap grooveFill; // the Windows layer's played part; null in the common layer
};

// The Windows layer moves the handle by its correction and draws the fill
// bar of the video roles; the common layer does neither.
void drawSlider(const QStyle* style, const QStyleOptionSlider* option, QPainter* painter, const QWidget* widget,
                const SliderImages& images, const QString& role, bool windowsLayer);

// A caption button of a window's title bar ("Window.toolButton" roles).
void drawWindowToolButton(const QStyle* style, const QStyleOptionToolButton* option, QPainter* painter,
                          const QWidget* widget);
// The icon alone, centred; ball is the pop-up's marker (null for none).
void drawIconToolButton(const QStyleOptionToolButton* option, QPainter* painter, const QPixmap& ball);
// A tool button drawn as a push button. labelOnly: only the label, never
// pressed. widenBy / lowerBy move the label's rectangle.
void drawToolButtonAsPushButton(const QStyle* style, const QStyleOptionToolButton* option, QPainter* painter,
                                const QWidget* widget, bool labelOnly, int widenBy, int lowerBy);
// The arrow and the menu indicator of a tool button.
void drawToolButtonIndicators(const QStyle* style, const QStyleOptionToolButton* option, QPainter* painter,
                              const QWidget* widget);

} // namespace StyleComplexDrawing
