/*
 * Reads a teaser's text and picture files through BoundedFile, with a byte cap for each, and turns
 * every failure into an empty map or a null pixmap, so callers only need to test for emptiness.
 * Text bytes go on to TeaserText::parse. A picture's header size is checked with QImageReader
 * before the pixmap is built.
 */
#include "Application/Engine/TeaserFiles.h"

#include "Application/Engine/TeaserText.h"
#include "Shared/InstallerTrace.h"
#include "CommonUtilities/Application/BoundedFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace TeaserFiles {

QMap<uint, QString> readTexts(const QString& path)
{
    QByteArray bytes;
    const BoundedFile::result_t read = BoundedFile::read(path, kTextBytesLimit, &bytes);
    if (read != BoundedFile::Read) {
        // A missing file is an expected case and leaves no trace; any other failure is traced with
        // its path.
        if (read != BoundedFile::Missing)
            InstallerTrace::detail(QStringLiteral("TeaserFiles::readTexts() not used: %1"), path);
        return {};
    }
    return TeaserText::parse(bytes);
}

QPixmap readPicture(const QString& path)
{
    QByteArray bytes;
    if (BoundedFile::read(path, kPictureBytesLimit, &bytes) != BoundedFile::Read)
        return QPixmap();
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QPixmap();
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // An unrecognised format also ends here, because QImageReader::size answers an invalid QSize
    // when it cannot read a header.
    if (!size.isValid() || size.isEmpty() || size.width() > kPictureSizeLimit.width() ||
        size.height() > kPictureSizeLimit.height()) {
        InstallerTrace::detail(QStringLiteral("TeaserFiles::readPicture() not used: %1"), path);
        return QPixmap();
    }
    // A decode failure gives a null QImage, which fromImage turns into a null pixmap.
    return QPixmap::fromImage(reader.read());
}

} // namespace TeaserFiles
