#pragma once
// Painting that several elements of both style layers share: strips of
// three images, the image-centred placements, the check indicators' image
// choice, the push-button label, the glass progress bar, the arrowed tool
// tip's geometry and the panels both layers draw alike from their own
// images. Nothing here keeps state.

#include <QMargins>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QStyle>
#include <QString>

class QPainter;
class QStyleOption;
class QStyleOptionButton;
class QStyleOptionProgressBar;
class QWidget;

namespace StyleDrawing {

// Left image at its width at the left edge, right image at its width at the
// right edge, the middle stretched between them; all at the target's height.
void drawThreeSlice(QPainter* painter, const QRect& target, const QPixmap& left, const QPixmap& middle,
                    const QPixmap& right);
// A window's top strip (the main window's caption, a dialog's caption row):
// the pieces at their own height from the target's top, their last row
// stretched below, so the rounded corners keep their shape however high the
// bar is.
void drawTopStrip(QPainter* painter, const QRect& target, const QPixmap& left, const QPixmap& middle,
                  const QPixmap& right);

// A rectangle of the size centred on the rectangle's centre point.
QRect centredOn(const QSize& size, const QRect& rect);

// Index into a six-image indicator set (off-normal, off-mouse-over,
// off-disabled, on-normal, on-mouse-over, on-disabled).
int indicatorImageIndex(bool on, bool enabled, bool hover);

// A toolbar button's image of a three-image set (normal, pressed, mouse-over):
// pressed 1, else mouse-over 2, else 0. A state without either flag is normal.
int toolbarImageIndex(QStyle::State state);

// The bevel of the suite's toolbar buttons from a three-image set (normal,
// pressed, mouse-over). A disabled "button.downloadmap" shows its normal
// image at 0.4 and leaves the painter at 0.6 for its label.
void drawToolbarBevel(QPainter* painter, const QStyleOption* option, const QString& role, const QPixmap images[3]);

// The image button: the state's image of a three-image set by nine
// slices, the text centred.
void drawImageButton(const QStyle* style, const QStyleOption* option, QPainter* painter, const QPixmap images[3],
                     const QMargins& margins);

// The gradient button's background: the height made at least 25 pixels, the
// state's image by nine slices with margins of 10.
QRect gradientBevelRect(const QRect& rect);
void drawGradientBevel(QPainter* painter, const QRect& rect, const QPixmap& image);

// The main window's bottom strip: the middle image alone while no window is
// active or the active one is maximized, else the three images.
void drawMainWindowBottomFrame(QPainter* painter, const QRect& target, const QPixmap& left, const QPixmap& middle,
                               const QPixmap& right);

// Where the arrow of an arrowed tool tip goes inside the body rectangle.
QRect arrowToolTipArrowRect(const QRect& body, const QSize& arrowSize, Qt::Alignment alignment, bool vertical,
                            int arrowShift, const QMargins& frameMargins);

// A control's caption, drawn by the style's fading text: fade (the end fades
// instead of being cut) and shadow (one pixel below).
struct TextLook {
    bool fade = false;
    bool shadow = false;
};
void drawControlText(const QStyle* style, QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                     bool enabled, const QString& text, TextLook look, QPalette::ColorRole role);

// The push button's content (icon and text); hoverText is the colour of a
// hovered or pressed button's text. The text's 21-pixel band sits at the top
// of the content, or in its middle with centreText.
void drawPushButtonLabel(const QStyle* style, const QStyleOptionButton* option, QPainter* painter,
                         const QWidget* widget, const QString& role, const QColor& hoverText,
                         bool centreText = false);

// The glass bar of role "progressbar", in the images of one layer.
struct GlassBarImages {
    QPixmap groove;
    QPixmap fill;
    QPixmap highlight; // may be null
    QPixmap cap;
    QPixmap glow;
};
void drawGlassProgressBar(const QStyle* style, const QStyleOptionProgressBar* option, QPainter* painter,
                          const QWidget* widget, const GlassBarImages& images);

// The share of the bar that progress fills, 0 .. 1. An empty or reversed
// range fills nothing.
double progressFraction(int minimum, int maximum, int progress);

// The music bar: the groove at its height centred, the fill as long as the progress.
void drawMusicProgressBar(const QStyleOptionProgressBar* option, QPainter* painter, const QPixmap& background,
                          const QPixmap& fill);

// Panels both layers draw alike, each from its own images.
void drawToastOrPopup(const QStyleOption* option, QPainter* painter, const QString& role, const QPixmap& toast,
                      const QPixmap& defaultPopup);
void drawHomeOrNotify(const QStyleOption* option, QPainter* painter, const QString& role, const QPixmap& home,
                      const QPixmap& homeHover);
void drawActionToolTip(const QStyleOption* option, QPainter* painter, const QPixmap& left, const QPixmap& middle,
                       const QPixmap& pointer, const QPixmap& right);
// The combo box pop-up's rows; false when the option is not a view item.
bool drawListPopupItem(const QStyle* style, const QStyleOption* option, QPainter* painter, const QWidget* widget);
// A frame of the given rectangle with radius r corners: (x1, y1)-(x2 - 1, y2 - 1).
void drawRoundedFrame(QPainter* painter, const QRect& rect, qreal radius);
// The tab widget's frame with rounded bottom corners; topInset is 1 or 2.
void drawTabWidgetFrame(QPainter* painter, const QRect& rect, int topInset);
// The primitive of a focus frame around text: a dotted outline in the
// painter's pen colour, or in the given colour.
void drawDottedFocusFrame(QPainter* painter, const QRect& rect);
void drawDottedFocusFrame(QPainter* painter, const QRect& rect, const QColor& colour);

} // namespace StyleDrawing
