#include "UI-WidgetLibrary/Application/IxoContent.h"

#include "CommonUtilities/Application/BoundedFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTextDocument>

namespace IxoContent {

QString richFromPlain(const QString& text)
{
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

QString resourcePath(const QString& root, const QUrl& name, const QUrl& base)
{
    if (root.isEmpty())
        return QString();
    const QUrl resolved = name.isRelative() && base.isValid() ? base.resolved(name) : name;
    if (!resolved.isLocalFile())
        return QString();
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    // canonicalFilePath resolves links and is empty for a missing file.
    const QString canonical = QFileInfo(resolved.toLocalFile()).canonicalFilePath();
    if (canonicalRoot.isEmpty() || canonical.isEmpty())
        return QString();
    const QString prefix = canonicalRoot.endsWith(QLatin1Char('/')) ? canonicalRoot : canonicalRoot + QLatin1Char('/');
    return canonical.startsWith(prefix) ? canonical : QString();
}

bool readResource(const QString& path, qint64 maxBytes, QByteArray* bytes)
{
    return BoundedFile::read(path, maxBytes, bytes) == BoundedFile::Read;
}

QImage readPicture(const QByteArray& bytes, const QSize& limit)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // Without a size in its header the cost of a picture is unknown.
    if (!size.isValid() || size.isEmpty())
        return QImage();
    if (size.width() > limit.width() || size.height() > limit.height()) {
        // Only JPEG scales while it decodes; other formats that take a
        // scaled size decode the whole picture first.
        if (reader.format() != "jpeg")
            return QImage();
        reader.setScaledSize(size.scaled(limit, Qt::KeepAspectRatio));
    }
    return reader.read();
}

} // namespace IxoContent
