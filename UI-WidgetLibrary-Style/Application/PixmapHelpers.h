#pragma once
// Pixmap, image and icon transforms and the nine-slice painter. They keep
// no state: transforms return new values, painters draw with the painter
// they are given.

#include <QIcon>
#include <QImage>
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

// Left-right mirror of the same size.
QPixmap mirroredPixmap(const QPixmap& pixmap);
QImage mirroredImage(const QImage& image, bool horizontal, bool vertical);
// Upside-down copy.
QPixmap flippedPixmap(const QPixmap& pixmap);
// Every pixel takes the colour and keeps its own alpha.
QPixmap tintedPixmap(const QPixmap& pixmap, const QColor& color);

// Draws the image into the target: corners keep their size, edges stretch
// along one direction, the centre in both. Slices that become empty are
// skipped. Without a painter nothing is drawn.
void drawNineSlice(QPainter* painter, const QImage& image, const QRect& target, const QMargins& margins);
void drawNineSlicePixmap(QPainter* painter, const QPixmap& pixmap, const QRect& target, const QMargins& margins);

// Removes every ampersand not followed by another one.
QString stripMnemonic(const QString& text);

// The base icon with the overlay centred on it, for the given mode and state.
QIcon overlaidIcon(const QIcon& base, const QIcon& overlay, const QSize& baseSize, const QSize& overlaySize,
                   QIcon::Mode mode, QIcon::State state);
// The icon mirrored, rendered at size (32 x 32 when either side is negative).
QIcon mirroredIcon(const QIcon& icon, const QSize& size);

// The bottom rows of the picture, upside down, fading from alpha 150 to nothing.
QPixmap reflectionPixmap(const QPixmap& pixmap, int height);
QImage reflectionImage(const QImage& image, int height);
