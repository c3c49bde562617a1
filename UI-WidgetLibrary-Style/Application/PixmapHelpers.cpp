/*
 * Image and icon transforms built on QTransform, QImage mirroring and QPainter composition modes,
 * plus a nine-slice painter that stretches a framed picture over any rectangle. Each function
 * builds its result from its arguments alone; the pixmap forms convert to QImage where pixel work
 * or the nine-slice drawing needs one, and the flip, reflection and icon helpers reuse
 * mirroredPixmap. Nothing is cached, so each call renders afresh.
 */
#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QTransform>

QPixmap mirroredPixmap(const QPixmap& pixmap)
{
    // The matrix negates x only; QPixmap::transformed moves the result back into view, so a 20 x
    // 10 pixmap comes back 20 x 10.
    return pixmap.transformed(QTransform(-1, 0, 0, 1, 0, 0), Qt::FastTransformation);
}

QImage mirroredImage(const QImage& image, bool horizontal, bool vertical)
{
    return image.mirrored(horizontal, vertical);
}

QPixmap flippedPixmap(const QPixmap& pixmap)
{
    // A half turn reverses both axes and the mirror undoes the horizontal one, which leaves a
    // top-to-bottom flip.
    return mirroredPixmap(pixmap.transformed(QTransform().rotate(180), Qt::FastTransformation));
}

QPixmap tintedPixmap(const QPixmap& pixmap, const QColor& color)
{
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // SourceAtop paints the colour only where the image already has alpha and keeps that alpha, so
    // transparent areas stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(image.rect(), color);
    painter.end();
    return QPixmap::fromImage(image);
}

void drawNineSlice(QPainter* painter, const QImage& image, const QRect& target, const QMargins& margins)
{
    if (!painter)
        return;
    const qreal W = image.width(), H = image.height();
    const qreal l = margins.left(), t = margins.top(), r = margins.right(), b = margins.bottom();
    const qreal x = target.x(), y = target.y(), w = target.width(), h = target.height();
    // These go negative when the target is smaller than the margins, e.g. a 15-pixel-wide target
    // with left and right margins of 10 gives -5; the centre and the top and bottom edges are then
    // skipped below while the corners overlap.
    const qreal centreWidth = w - l - r, centreHeight = h - t - b;

    // Corners, centre, then the four edges.
    const QRectF sources[] = {
        {0, 0, l, t},         {W - r, 0, r, t},         {0, H - b, l, b},     {W - r, H - b, r, b},
        {l, t, W - l - r, H - t - b},
        {l, 0, W - l - r, t}, {l, H - b, W - l - r, b}, {0, t, l, H - t - b}, {W - r, t, r, H - t - b},
    };
    const QRectF targets[] = {
        {x, y, l, t},                  {x + w - r, y, r, t},
        {x, y + h - b, l, b},          {x + w - r, y + h - b, r, b},
        {x + l, y + t, centreWidth, centreHeight},
        {x + l, y, centreWidth, t},    {x + l, y + h - b, centreWidth, b},
        {x, y + t, l, centreHeight},   {x + w - r, y + t, r, centreHeight},
    };

    const QPainter::RenderHints hints = painter->renderHints();
    // Without smooth transforms the stretched edges and centre would be scaled by nearest pixel.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (int i = 0; i < 9; ++i) {
        if (targets[i].width() > 0 && targets[i].height() > 0)
            painter->drawImage(targets[i], image, sources[i]);
    }
    // Switching on the saved hints and then off every other one restores exactly the painter's
    // previous hints.
    painter->setRenderHints(hints, true);
    painter->setRenderHints(~hints, false);
}

void drawNineSlicePixmap(QPainter* painter, const QPixmap& pixmap, const QRect& target, const QMargins& margins)
{
    drawNineSlice(painter, pixmap.toImage(), target, margins);
}

QString stripMnemonic(const QString& text)
{
    // With "&&File" the first ampersand is followed by another and stays, the second is removed,
    // giving "&File"; "&File" gives "File".
    static const QRegularExpression kSingleAmpersand(QStringLiteral("&(?!&)"));
    QString result = text;
    return result.remove(kSingleAmpersand);
}

QIcon overlaidIcon(const QIcon& base, const QIcon& overlay, const QSize& baseSize, const QSize& overlaySize,
                   QIcon::Mode mode, QIcon::State state)
{
    QIcon result = base;
    QPixmap pixmap = base.pixmap(baseSize, mode, state);
    {
        QPainter painter(&pixmap);
        // Centres the overlay; an overlay larger than the base gives a negative offset and is
        // cropped at the edges.
        const QPoint at((pixmap.width() - overlaySize.width()) / 2, (pixmap.height() - overlaySize.height()) / 2);
        painter.drawPixmap(QRect(at, overlaySize), overlay.pixmap(overlaySize, mode, state));
    }
    // Only the given mode and state get the combined pixmap; the others keep the base icon's.
    result.addPixmap(pixmap, mode, state);
    return result;
}

QIcon mirroredIcon(const QIcon& icon, const QSize& size)
{
    // Each of the eight mode and state pairs is rendered at this size and mirrored, so the result
    // holds fixed-size pixmaps only.
    const QSize used = size.width() < 0 || size.height() < 0 ? QSize(32, 32) : size;
    QIcon result;
    for (QIcon::State state : {QIcon::On, QIcon::Off}) {
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled})
            result.addPixmap(mirroredPixmap(icon.pixmap(used, mode, state)), mode, state);
    }
    return result;
}

QPixmap reflectionPixmap(const QPixmap& pixmap, int height)
{
    const int h = qMin(height, pixmap.height());
    if (pixmap.isNull() || h < 1)
        return QPixmap();
    const int width = pixmap.width();
    QPixmap result(width, h);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(QRectF(result.rect()), pixmap, QRectF(0, pixmap.height() - height, width, height));
    QLinearGradient fade(width / 2.0, height, width / 2.0, 0);
    fade.setColorAt(0, QColor(0, 0, 0, 150));
    fade.setColorAt(1, QColor(0, 0, 0, 0));
    // DestinationIn keeps the copied pixels and multiplies their alpha by the gradient's, so the
    // top row of this unflipped strip is nearly clear and its bottom row at 150; the flip then
    // puts the strong end on top.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(result.rect(), fade);
    painter.end();
    return flippedPixmap(result);
}

QImage reflectionImage(const QImage& image, int height)
{
    const int h = qMin(height, image.height());
    if (image.isNull() || h < 1)
        return QImage();
    const int width = image.width();
    QImage result(width, h, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // Mirrors before the fade here, so this gradient runs from 150 at the top to 0 at the bottom
    // without a second flip.
    painter.drawImage(0, 0, image.copy(0, image.height() - height, width, h).mirrored(false, true));
    QLinearGradient fade(width / 2.0, 0, width / 2.0, h);
    fade.setColorAt(0, QColor(0, 0, 0, 150));
    fade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(result.rect(), fade);
    painter.end();
    return result;
}
