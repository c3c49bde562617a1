/*
 * Shared picture and text helpers. They cover pixmap and image transforms (mirror, flip, crop,
 * scale, rounded corners, greyscale, faded reflections), shrinking images to a byte budget and
 * nine-patch drawing. The text helpers draw outlined text or text with extra line spacing, and
 * measure text with forced breaks. Badges and drag cursors are composed from the application
 * style's standard pixmaps. Font roles are resolved by asking a style for SH_FontRole with a
 * CFontRoleHintReturn, and both badges and htmlFontSpan go through that path. Picture functions
 * work on copies and return new pictures.
 */
#include "UI-WidgetLibrary/Application/DrawUtils.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDrag>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTransform>
#include <QtMath>
#include <QWidget>

#include <cmath>

namespace {

// The widget's own style, or the application style for a null widget.
QStyle* styleFor(const QWidget* widget)
{
    return widget ? widget->style() : QApplication::style();
}

// Always the application style's pixmap, never a particular widget's.
QPixmap appStylePixmap(QStyle::StandardPixmap id)
{
    return QApplication::style()->standardPixmap(id);
}

// QPainter cannot paint on mono or indexed images, so those are converted to premultiplied ARGB32;
// any other format gets a plain deep copy.
QImage paintableCopy(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    default:
        return image.copy();
    }
}

// Bubble with the text centred in the style's text rectangle, or with the
// icon at (5, 5) when there is no text.
QPixmap badgePixmap(const QString& text, QStyle::StandardPixmap bubbleId, const QPixmap* icon)
{
    // The bubble number's font and colour come from its font role, seeded with the application
    // font and palette.
    QFont font = QApplication::font();
    QPalette palette = QApplication::palette();
    CommonUILibrary::resolveFontRole(&font, &palette, QStringLiteral("common.mainframe.bubble.number"), nullptr);
    const QPixmap bubble = appStylePixmap(bubbleId);
    // The badge keeps the bubble's height and is at least the bubble's width, growing with the
    // text.
    const QRect badge = CommonUILibrary::fitTextToPixmap(text, bubble, font);
    QPixmap result(badge.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setBackgroundMode(Qt::TransparentMode);
    // The 7-pixel left and right caps keep their size while the middle stretches; the full height
    // is a single slice.
    CommonUILibrary::drawNinePatchPixmap(&painter, bubble, badge, QMargins(7, 0, 7, 0));
    if (icon) {
        // An icon badge draws the icon at (5, 5) and no text.
        painter.drawPixmap(5, 5, *icon);
        return result;
    }
    QStyleOption option(1, QStyleOption::SO_Default);
    option.rect = badge;
    // The text rect comes from the style's SE_BadgeText sub-element for the badge rect, with no
    // widget.
    const QRect textRect = QApplication::style()->subElementRect(IxoStyle::SE_BadgeText, &option, nullptr);
    painter.setPen(palette.color(QPalette::Current, QPalette::WindowText));
    painter.setFont(font);
    painter.drawText(textRect, Qt::AlignCenter, text);
    return result;
}

// Black from alpha 150 in the first row to 0 in the last (or the other way
// round), the stops on the rows' centres so that both ends are exact.
QBrush rowFade(int rows, bool fromTop)
{
    // One row (or fewer) gets a uniform alpha of 150. With more rows, e.g. 10, the gradient runs
    // from y 0.5 to 9.5, so the first and last rows take the exact end alphas.
    if (rows < 2)
        return QBrush(QColor(0, 0, 0, 150));
    QLinearGradient fade(0, 0.5, 0, rows - 0.5);
    fade.setColorAt(fromTop ? 0.0 : 1.0, QColor(0, 0, 0, 150));
    fade.setColorAt(fromTop ? 1.0 : 0.0, QColor(0, 0, 0, 0));
    return QBrush(fade);
}

void drawDocumentClipped(QPainter* painter, QTextDocument* document, const QRectF& clip)
{
    QAbstractTextDocumentLayout::PaintContext context;
    // The clip goes both into the layout context, so off-clip text can be skipped, and onto the
    // painter; save and restore keep the caller's clip.
    context.clip = clip;
    painter->save();
    painter->setClipRect(clip);
    document->documentLayout()->draw(painter, context);
    painter->restore();
}

} // namespace

namespace CommonUILibrary {

QPixmap mirrorPixmap(const QPixmap& pixmap)
{
    // An x scale of -1 mirrors left to right.
    return pixmap.transformed(QTransform(-1, 0, 0, 1, 0, 0), Qt::FastTransformation);
}

QPixmap flipPixmap(const QPixmap& pixmap)
{
    // A 180-degree turn followed by a left-right mirror flips top to bottom: the top-left pixel
    // ends at the bottom-left.
    return mirrorPixmap(pixmap.transformed(QTransform().rotate(180), Qt::FastTransformation));
}

QImage scaleImageToMemorySize(const QImage& image, uint maxBytes)
{
    if (image.isNull() || maxBytes == 0)
        return QImage();
    // The byte size is depth × width × height / 8, and shrinking both sides by the factor divides
    // it by the factor squared. E.g. 32-bit 1000 × 1000 is 4,000,000 bytes; a limit of 1,000,000
    // gives factor 2 and width 500. An image already under the limit gets a factor below 1 and is
    // enlarged.
    const double factor =
        std::sqrt(double(image.depth()) * image.width() * image.height() * 0.125 / double(maxBytes));
    return image.scaledToWidth(int(std::floor(image.width() / factor)), Qt::SmoothTransformation);
}

void encodeImage(const QImage& image, const char* format, QByteArray* bytes)
{
    if (!bytes)
        return;
    // Cleared first, so a failed open or save leaves the array empty; -1 asks for the format's
    // default quality.
    bytes->clear();
    QBuffer buffer(bytes);
    if (buffer.open(QIODevice::WriteOnly))
        image.save(&buffer, format, -1);
}

QImage shrinkImageToByteSize(const QImage& image, uint maxBytes, const char* format)
{
    QImage result = image.copy();
    double f = 1.0;
    QByteArray bytes;
    encodeImage(result, format, &bytes);
    // Ends at the latest when the width reaches 0: a null image encodes to
    // nothing.
    while (uint(bytes.size()) > maxBytes) {
        // Each round shrinks the scale by the square root of the size ratio with a 5% margin,
        // always scaling the original image. E.g. 400,000 bytes against a 100,000 limit gives f =
        // 0.5 × 0.95 = 0.475.
        f = std::sqrt(double(maxBytes) / double(bytes.size())) * f * 0.95;
        result = image.scaledToWidth(int(std::floor(image.width() * f)), Qt::SmoothTransformation);
        encodeImage(result, format, &bytes);
    }
    return result;
}

// Draws the pixmap into the target as nine pieces. The corners keep their slice size, the edges
// stretch along one axis and the centre stretches along both. Source rects are in the pixmap's
// pixel size.
void drawNinePatchPixmap(QPainter* painter, const QPixmap& pixmap, const QRect& target, const QMargins& slices)
{
    if (!painter)
        return;
    const qreal W = pixmap.width();
    const qreal H = pixmap.height();
    const qreal x = target.x();
    const qreal y = target.y();
    const qreal w = target.width();
    const qreal h = target.height();
    const qreal l = slices.left();
    const qreal t = slices.top();
    const qreal r = slices.right();
    const qreal b = slices.bottom();
    struct Piece {
        QRectF target;
        QRectF source;
    };
    const Piece pieces[] = {
        {QRectF(x, y, l, t), QRectF(0, 0, l, t)},
        {QRectF(x + w - r, y, r, t), QRectF(W - r, 0, r, t)},
        {QRectF(x, y + h - b, l, b), QRectF(0, H - b, l, b)},
        {QRectF(x + w - r, y + h - b, r, b), QRectF(W - r, H - b, r, b)},
        {QRectF(x + l, y + t, w - l - r, h - t - b), QRectF(l, t, W - l - r, H - t - b)},
        {QRectF(x + l, y, w - l - r, t), QRectF(l, 0, W - l - r, t)},
        {QRectF(x + l, y + h - b, w - l - r, b), QRectF(l, H - b, W - l - r, b)},
        {QRectF(x, y + t, l, h - t - b), QRectF(0, t, l, H - t - b)},
        {QRectF(x + w - r, y + t, r, h - t - b), QRectF(W - r, t, r, H - t - b)},
    };
    const QPainter::RenderHints hints = painter->renderHints();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // A piece whose target has no positive size is skipped, e.g. every middle piece when the
    // target is no wider than the left and right slices together.
    for (const Piece& piece : pieces) {
        if (piece.target.width() > 0 && piece.target.height() > 0)
            painter->drawPixmap(piece.target, pixmap, piece.source);
    }
    // Clearing every hint not in the saved set and then setting the saved ones restores exactly
    // the caller's hints.
    painter->setRenderHints(QPainter::RenderHints(~int(hints)), false);
    painter->setRenderHints(hints, true);
}

template <typename Picture>
static Picture withWhiteBackgroundPicture(Picture copy)
{
    if (copy.isNull())
        return copy;
    // DestinationOver paints white only behind what is there: transparent pixels turn white,
    // opaque ones stay, and partly transparent ones are blended over white. A null picture is
    // returned as it is.
    QPainter painter(&copy);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillRect(copy.rect(), Qt::white);
    return copy;
}

QImage withWhiteBackground(const QImage& image)
{
    // The paintable copy lets mono and indexed images be painted on.
    return withWhiteBackgroundPicture(paintableCopy(image));
}

QPixmap withWhiteBackground(const QPixmap& pixmap)
{
    return withWhiteBackgroundPicture(pixmap.copy());
}

template <typename Picture>
static Picture scaleAndCropPicture(const Picture& source, const QSize& size)
{
    if (source.isNull() || size.isEmpty())
        return Picture();
    // Cover fill: if the target is relatively wider, scale to its width and crop the vertical
    // middle, otherwise scale to its height and crop the horizontal middle. E.g. 400 × 300 into
    // 200 × 100 compares 2.0 with 1.33, scales to 200 × 150 and crops from y = 25.
    if (double(size.width()) / size.height() > double(source.width()) / source.height()) {
        const Picture scaled = source.scaledToWidth(size.width(), Qt::SmoothTransformation);
        const int y = qRound((scaled.height() - size.height()) * 0.5);
        return scaled.copy(0, y, size.width(), size.height());
    }
    const Picture scaled = source.scaledToHeight(size.height(), Qt::SmoothTransformation);
    const int x = qRound((scaled.width() - size.width()) * 0.5);
    return scaled.copy(x, 0, size.width(), size.height());
}

QPixmap scaleAndCrop(QPixmap pixmap, QSize size)
{
    return scaleAndCropPicture(pixmap, size);
}

QImage scaleAndCrop(QImage image, QSize size)
{
    return scaleAndCropPicture(image, size);
}

QPixmap scaleToWidthAndCrop(QPixmap pixmap, QSize size)
{
    // Only the width is filled; a scaled picture shorter than the requested height is kept whole,
    // so the result can be shorter than size. E.g. 400 × 200 to width 200 gives 200 × 100; a
    // requested height of 150 gives y = -25, clamped to 0, with height 100.
    if (pixmap.isNull() || size.width() <= 0)
        return QPixmap();
    const QPixmap scaled = pixmap.scaledToWidth(size.width(), Qt::SmoothTransformation);
    const int y = qRound((scaled.height() - size.height()) * 0.5);
    return scaled.copy(0, qMax(y, 0), size.width(), qMin(size.height(), scaled.height()));
}

QPixmap cropToAspectRatio(QPixmap pixmap, double ratio)
{
    // The ratio is width over height. A null pixmap or a non-positive ratio returns the pixmap
    // unchanged.
    if (pixmap.isNull() || ratio <= 0.0)
        return pixmap;
    const double width = pixmap.width();
    const double height = pixmap.height();
    // Narrower than the ratio means trimming the top and bottom equally, otherwise the sides. E.g.
    // 300 × 300 at ratio 1.5 keeps height 200 from y = 50.
    if (width / height < ratio) {
        const double h = width / ratio;
        return pixmap.copy(0, qRound((height - h) * 0.5), pixmap.width(), qRound(h));
    }
    const double w = height * ratio;
    return pixmap.copy(qRound((width - w) * 0.5), 0, qRound(w), pixmap.height());
}

QPixmap roundPixmapCorners(QPixmap pixmap)
{
    if (pixmap.isNull())
        return QPixmap();
    QPixmap result(pixmap.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, pixmap);
    const QRect r = result.rect();
    const int x1 = r.left();
    const int y1 = r.top();
    const int x2 = r.right();
    const int y2 = r.bottom();
    // Each corner pixel is cleared fully. Then DestinationIn with alpha 127 scales the alpha of
    // the eight pixels beside the corners by 127/255, giving a one-pixel rounding.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.drawPoints(QPolygon({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2)}));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.setPen(QColor(0, 0, 0, 127));
    painter.drawPoints(QPolygon({QPoint(x1 + 1, y1), QPoint(x2 - 1, y1), QPoint(x1, y1 + 1), QPoint(x2, y1 + 1),
                                 QPoint(x1 + 1, y2), QPoint(x2 - 1, y2), QPoint(x1, y2 - 1), QPoint(x2, y2 - 1)}));
    return result;
}

QPixmap grayscalePixmap(const QPixmap& pixmap, float opacity)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            // Weights of 11, 16 and 5 out of 32 for red, green and blue: pure red 255 gives 11 ×
            // 255 / 32 = 87.
            const int grey = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32;
            line[x] = qRgba(grey, grey, grey, qAlpha(pixel));
        }
    }
    // The alpha kept in the loop is then replaced by one uniform value of opacity × 255 for every
    // pixel, e.g. 0.5 gives 127.
    const int v = int(opacity * 255);
    QImage alpha(image.size(), QImage::Format_RGB32);
    alpha.fill(QColor(v, v, v, 255));
    image.setAlphaChannel(alpha);
    return QPixmap::fromImage(image);
}

QPixmap reflection(const QPixmap& pixmap, int height)
{
    // Takes the bottom h rows of the pixmap, with h capped at its height; a null pixmap or h below
    // 1 gives a null result.
    const int h = qMin(height, pixmap.height());
    if (pixmap.isNull() || h < 1)
        return QPixmap();
    QPixmap strip(pixmap.width(), h);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.drawPixmap(0, 0, pixmap, 0, pixmap.height() - h, pixmap.width(), h);
    // Unflipped here: the fade runs upwards and the flip turns both round.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // The fade runs from alpha 0 on the top row to 150 on the bottom row. DestinationIn multiplies
    // the strip's alpha by it, so after the flip the reflection is strongest next to the original.
    painter.fillRect(strip.rect(), rowFade(h, false));
    painter.end();
    return flipPixmap(strip);
}

QImage reflection(const QImage& image, int height)
{
    const int h = qMin(height, image.height());
    if (image.isNull() || h < 1)
        return QImage();
    // The image version flips first and fades from the top, which gives the same result in a
    // premultiplied ARGB32 strip.
    const QImage flipped = image.copy(0, image.height() - h, image.width(), h).mirrored(false, true);
    QImage strip(image.width(), h, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.drawImage(0, 0, flipped);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(strip.rect(), rowFade(h, true));
    return strip;
}

void drawSelectionFrame(QPainter* painter, const QRect& rect, const QPalette& palette, QPalette::ColorGroup group)
{
    if (!painter)
        return;
    // A 2-pixel highlight pen in the given colour group, drawn one pixel inside the rect; the pen
    // stays set on the painter afterwards.
    painter->setPen(QPen(QBrush(palette.color(group, QPalette::Highlight)), 2.0, Qt::SolidLine, Qt::SquareCap,
                         Qt::BevelJoin));
    painter->drawRect(rect.adjusted(1, 1, -1, -1));
}

template <typename Picture>
static Picture withSelectionFrame(Picture copy, const QPalette& palette, QPalette::ColorGroup group)
{
    // Works on the copy it is given, so the caller's picture is untouched; a null picture is
    // returned as it is.
    if (copy.isNull())
        return copy;
    QPainter painter(&copy);
    drawSelectionFrame(&painter, copy.rect(), palette, group);
    return copy;
}

QImage addSelectionFrame(const QImage& image, const QPalette& palette, QPalette::ColorGroup group)
{
    // A null image stays null; any other image is first converted to a paintable format.
    return withSelectionFrame(image.isNull() ? QImage() : paintableCopy(image), palette, group);
}

QPixmap addSelectionFrame(const QPixmap& pixmap, const QPalette& palette, QPalette::ColorGroup group)
{
    return withSelectionFrame(pixmap.copy(), palette, group);
}

QRect fitTextToPixmap(QString text, const QPixmap& pixmap, QFont font)
{
    // A font set in pixels has no point size (-1) and is not fitted.
    for (int size = font.pointSize(); size >= 0; --size) {
        // QFont refuses 0 and keeps the size at 1.
        if (size > 0)
            font.setPointSize(size);
        // The point size drops one step at a time until the line height fits the pixmap's height.
        // E.g. a 10-point font too tall at 10 and 9 but fitting at 8 stops at 8.
        if (QFontMetrics(font).height() <= pixmap.height())
            break;
    }
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    // The height is always the pixmap's height. The width is the pixmap's width or the text width
    // plus 12 pixels, whichever is larger.
    return QRect(0, 0, qMax(pixmap.width(), textWidth + 12), pixmap.height());
}

QPixmap iconBadgePixmap(QPixmap icon)
{
    return badgePixmap(QString(), IxoStyle::SP_BadgeBubble, &icon);
}

QPixmap numberBadgePixmap(int number, bool alternate)
{
    // alternate picks the alternate bubble image.
    return badgePixmap(QString::number(number), alternate ? IxoStyle::SP_BadgeBubbleAlternate : IxoStyle::SP_BadgeBubble,
                       nullptr);
}

void setDragAndDropCursors(QDrag* drag)
{
    // Asserts in debug builds and returns without change for a null drag otherwise.
    Q_ASSERT_X(drag, "CommonUILibrary::setDragAndDropCursors()", "QDrag pointer is NULL");
    if (!drag)
        return;
    const QPixmap arrow = appStylePixmap(IxoStyle::SP_DragArrow);
    const QStyle::StandardPixmap markers[] = {IxoStyle::SP_DragCopyMarker, IxoStyle::SP_DragMoveMarker,
                                              IxoStyle::SP_DragForbiddenMarker};
    QPixmap cursors[3];
    for (int i = 0; i < 3; ++i) {
        // Each cursor is a transparent 32 × 42 canvas. The arrow is drawn 4 pixels left of and 2
        // pixels above its origin, and the action marker is drawn at (6, 16).
        cursors[i] = QPixmap(32, 42);
        cursors[i].fill(Qt::transparent);
        QPainter painter(&cursors[i]);
        painter.drawPixmap(-4, -2, arrow);
        painter.drawPixmap(6, 16, appStylePixmap(markers[i]));
    }
    drag->setDragCursor(cursors[0], Qt::CopyAction);
    drag->setDragCursor(cursors[1], Qt::MoveAction);
    // Link shares the move cursor, and Ignore gets the forbidden marker.
    drag->setDragCursor(cursors[1], Qt::LinkAction);
    drag->setDragCursor(cursors[2], Qt::IgnoreAction);
}

void drawOutlinedText(QPainter* painter, const QString& family, QSize size, const QString& text,
                      const QColor& textColour, const QColor& outlineColour, const int& pixelSize,
                      const float& outlineWidth, const QMargins& margins)
{
    if (!painter)
        return;
    const QPainter::RenderHints hints = painter->renderHints();
    QTextDocument document;
    // The text wraps within the given width less the left and right margins.
    document.setTextWidth(size.width() - margins.left() - margins.right());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);

    QTextCharFormat format;
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    // Weight 75 is bold; the pixel size is at least 1, and the letter spacing is widened to 105%.
    font.setWeight(75);
    font.setPixelSize(qMax(1, pixelSize));
    font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    font.setLetterSpacing(QFont::PercentageSpacing, 105.0);
    format.setFont(font);
    format.setForeground(QBrush(textColour));
    format.setTextOutline(QPen(QBrush(outlineColour), outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));

    QTextCursor cursor(&document);
    cursor.insertText(text, format);
    // The clip is in the coordinates translated by the top-left margin, which the next lines set
    // and later undo along with the render hints.
    const QRectF clip(0, 0, size.width() - margins.right(), size.height() - margins.bottom());
    painter->translate(margins.left(), margins.top());
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    drawDocumentClipped(painter, &document, clip);

    // The fill again without outline, on top of the outline.
    format.setTextOutline(QPen(QBrush(Qt::transparent), 0));
    document.clear();
    QTextCursor again(&document);
    again.insertText(text, format);
    drawDocumentClipped(painter, &document, clip);

    painter->translate(-margins.left(), -margins.top());
    painter->setRenderHints(QPainter::RenderHints(~int(hints)), false);
    painter->setRenderHints(hints, true);
}

void drawTextWithLineSpacing(QPainter* painter, const QRect& rect, int flags, const QString& text, int lineSpacing)
{
    // An inverted rect draws nothing. The layout starts at the rect's top-left, and its height
    // neither clips nor aligns the lines vertically.
    if (!painter || rect.right() < rect.left() || rect.bottom() < rect.top())
        return;
    QTextLayout layout(text, painter->font());
    QTextOption option;
    option.setAlignment(QStyle::visualAlignment(painter->layoutDirection(), Qt::Alignment(flags)));
    // Without TextWordWrap, lines still wrap at the rect's width, but anywhere, even mid-word.
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                  : QTextOption::WrapAnywhere);
    // Alignment follows the painter's layout direction, while the text direction follows the
    // application's.
    option.setTextDirection(QApplication::layoutDirection());
    layout.setTextOption(option);

    const QFontMetrics metrics(painter->font());
    qreal y = 0;
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        // Each line gets the font's leading above it, and every line after the first also gets
        // lineSpacing. E.g. height 16, leading 1 and spacing 4 put the line tops at 1, 22 and 43.
        y += metrics.leading();
        if (lines > 0)
            y += lineSpacing;
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++lines;
    }
    layout.endLayout();

    // Multi-line right-to-left text is shifted left by half the advance of an 'x', and the shift
    // is undone after drawing.
    const bool shift = lines > 1 && painter->layoutDirection() == Qt::RightToLeft;
    const qreal dx = -metrics.horizontalAdvance(QLatin1Char('x')) / 2.0;
    if (shift)
        painter->translate(dx, 0);
    layout.draw(painter, rect.topLeft());
    if (shift)
        painter->translate(-dx, 0);
}

QRect textWrapBounds(const QFont& font, const QRect& rect, int flags, const QString& text)
{
    const QFontMetrics metrics(font);
    const QRect words = metrics.boundingRect(rect, flags, text);
    // The font metrics' result stands when the text is not wrapped, the width is not positive, or
    // the text fits. Only an unbreakable word wider than the rect takes the slower path.
    if (!(flags & Qt::TextWordWrap) || rect.width() <= 0 || words.width() <= rect.width())
        return words;
    // A word overflows the line: lay the text out as it is drawn, breaking
    // that word, and measure the lines as the font metrics do.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal width = 0;
    // Starting at minus one leading counts the leading only between lines: n lines measure their
    // heights plus n - 1 leadings.
    qreal height = -metrics.leading();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        height += metrics.leading() + line.height();
        width = qMax(width, line.naturalTextWidth());
    }
    layout.endLayout();
    QRect bounds(0, 0, qCeil(width), qCeil(height));
    // The bounds are rounded up and placed at the rect's top, aligned left to right by the flags'
    // horizontal alignment only.
    bounds = QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(flags) & Qt::AlignHorizontal_Mask, bounds.size(),
                                 QRect(rect.topLeft(), QSize(rect.width(), bounds.height())));
    return bounds;
}

void resolveFontRole(QFont* font, QPalette* palette, const QString& fontRole, const QWidget* widget)
{
    CFontRoleHintReturn hint;
    hint.fontRole = fontRole;
    // The hint is seeded with the widget's font and palette, or the application's for a null
    // widget. The style may rewrite both, and either output pointer may be null.
    hint.font = widget ? widget->font() : QApplication::font();
    hint.palette = widget ? widget->palette() : QApplication::palette();
    styleFor(widget)->styleHint(IxoStyle::SH_FontRole, nullptr, nullptr, &hint);
    if (font)
        *font = hint.font;
    if (palette)
        *palette = hint.palette;
}

QString wrapInHtml(const QString& text)
{
    // Rich text lays out a paragraph left to right unless its markup names
    // the direction (the label's own is not asked), and a right-to-left
    // sentence with Latin names in it falls apart. The direction is the
    // one at the time of wrapping: a language switch sets the texts again.
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
        return QStringLiteral("<html><body dir=\"rtl\">%1</body></html>").arg(text);
    // The text is inserted as markup, without escaping.
    return QStringLiteral("<html><body>%1</body></html>").arg(text);
}

QString htmlFontSpan(const QString& fontRole, const QString& text)
{
    QFont font;
    QPalette palette;
    resolveFontRole(&font, &palette, fontRole, nullptr);
    QString weight;
    // Weight 50 is written as normal and 75 as bold; any other weight is multiplied by 8, e.g. 63
    // gives 504.
    if (font.weight() == 50)
        weight = QStringLiteral("normal");
    else if (font.weight() == 75)
        weight = QStringLiteral("bold");
    else
        weight = QString::number(font.weight() * 8);
    // A role sized in pixels has no point size (-1), which the rich-text
    // parser would read as 0 points.
    const QString size = font.pointSize() > 0 || font.pixelSize() <= 0
                             ? QString::number(font.pointSize()) + QStringLiteral("pt")
                             : QString::number(font.pixelSize()) + QStringLiteral("px");
    // An ordinary end tag: with an escaped slash the rich-text parser never
    // closes the element and every later text takes the role's font.
    return QStringLiteral("<font style=\"color: %1; font-family: %2; font-size: %3; font-weight: %4\">%5</font>")
        .arg(palette.color(QPalette::Current, QPalette::WindowText).name(), font.family(), size, weight, text);
}

} // namespace CommonUILibrary
