#pragma once
// Drawing helpers of the widget library: nine-slice pixmaps, copies of
// pixmaps and images (mirrored, flipped, scaled, cropped, grey, rounded,
// framed, reflected), badges, drag cursors, outlined text, text with extra
// line spacing, font roles resolved through the style and two small HTML
// builders. None keeps state; GUI thread only.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMargins>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QDrag;
class QPainter;
class QWidget;

namespace CommonUILibrary {

QPixmap mirrorPixmap(const QPixmap& pixmap);
QPixmap flipPixmap(const QPixmap& pixmap);

// Scaled so that its raw size is about maxBytes (smaller or larger); a null
// image or a budget of 0 gives a null image.
QImage scaleImageToMemorySize(const QImage& image, uint maxBytes);
// Shrunk until its encoded size in the format fits maxBytes.
QImage shrinkImageToByteSize(const QImage& image, uint maxBytes, const char* format);
void encodeImage(const QImage& image, const char* format, QByteArray* bytes);

// Corners unscaled, edges and centre stretched; slices in pixmap pixels.
void drawNinePatchPixmap(QPainter* painter, const QPixmap& pixmap, const QRect& target, const QMargins& slices);

QImage withWhiteBackground(const QImage& image);
QPixmap withWhiteBackground(const QPixmap& pixmap);
// Covers size exactly, centred.
QPixmap scaleAndCrop(QPixmap pixmap, QSize size);
QImage scaleAndCrop(QImage image, QSize size);
QPixmap scaleToWidthAndCrop(QPixmap pixmap, QSize size);
// Centred cut with width / height = ratio, unscaled.
QPixmap cropToAspectRatio(QPixmap pixmap, double ratio);
QPixmap roundPixmapCorners(QPixmap pixmap);
QPixmap grayscalePixmap(const QPixmap& pixmap, float opacity);
// The bottom rows, upside down, fading out downwards.
QPixmap reflection(const QPixmap& pixmap, int height);
QImage reflection(const QImage& image, int height);

void drawSelectionFrame(QPainter* painter, const QRect& rect, const QPalette& palette, QPalette::ColorGroup group);
QImage addSelectionFrame(const QImage& image, const QPalette& palette, QPalette::ColorGroup group);
QPixmap addSelectionFrame(const QPixmap& pixmap, const QPalette& palette, QPalette::ColorGroup group);

// The badge rectangle for a text on a bubble: the font shrunk to the
// bubble's height (a copy; the caller's font is unchanged).
QRect fitTextToPixmap(QString text, const QPixmap& pixmap, QFont font);
QPixmap iconBadgePixmap(QPixmap icon);
QPixmap numberBadgePixmap(int number, bool alternate);

// Copy, move, link and forbidden cursors from the style's markers.
void setDragAndDropCursors(QDrag* drag);

void drawOutlinedText(QPainter* painter, const QString& family, QSize size, const QString& text,
                      const QColor& textColour, const QColor& outlineColour, const int& pixelSize,
                      const float& outlineWidth, const QMargins& margins);
// Word-wrapped text (Qt::TextWordWrap in flags) breaks a word that is wider
// than a line by itself inside the word; textWrapBounds measures it so, as
// QFontMetrics::boundingRect measures text whose words all fit.
void drawTextWithLineSpacing(QPainter* painter, const QRect& rect, int flags, const QString& text, int lineSpacing);
QRect textWrapBounds(const QFont& font, const QRect& rect, int flags, const QString& text);

// The font and palette of a font role as the widget's style (the
// application's without a widget) gives them; a role it does not know
// leaves them as the widget's (the application's).
void resolveFontRole(QFont* font, QPalette* palette, const QString& fontRole, const QWidget* widget);

// The text as an HTML body, in the application's layout direction.
QString wrapInHtml(const QString& text);
// The text in the role's font and colour; the text is markup and is not
// escaped.
QString htmlFontSpan(const QString& fontRole, const QString& text);

} // namespace CommonUILibrary
