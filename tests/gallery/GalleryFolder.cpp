/*
 * Puts gallery pictures in a sub-folder per flow, under the folder that BRELT_GALLERY_DIR names or
 * else under one temporary folder shared by the whole process, and checks the files written there.
 * The constructor makes the sub-folder and clears its old PNGs; only if that succeeded does save
 * write anything. Each saved picture's path and size are recorded, and checkPicture later reopens
 * a file to compare its format and size with that record.
 */
#include "tests/gallery/GalleryFolder.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir& temporaryRoot()
{
    // Made on first use and kept until the program ends; QTemporaryDir removes it with its
    // contents then.
    static QTemporaryDir folder;
    return folder;
}

} // namespace

QString CGalleryFolder::root()
{
    // A relative folder name is resolved against the current directory.
    if (isKept())
        return QDir(qEnvironmentVariable("BRELT_GALLERY_DIR")).absolutePath();
    return temporaryRoot().isValid() ? temporaryRoot().path() : QString();
}

bool CGalleryFolder::isKept()
{
    return !qEnvironmentVariable("BRELT_GALLERY_DIR").isEmpty();
}

CGalleryFolder::CGalleryFolder(const QString& flow)
{
    const QString base = root();
    // On failure m_bReady stays false, so every later save fails and names the path.
    if (base.isEmpty() || !QDir().mkpath(base + QLatin1Char('/') + flow))
        return;
    m_dir.setPath(base + QLatin1Char('/') + flow);
    // Only pictures: a folder of the user's own files keeps them.
    for (const QString& old : m_dir.entryList({QStringLiteral("*.png")}, QDir::Files))
        m_dir.remove(old);
    m_bReady = true;
}

bool CGalleryFolder::save(const QImage& picture, const QString& state, QString* error)
{
    QString name = state;
    // Each character other than a letter, digit, underscore or hyphen becomes a hyphen, e.g.
    // "Ready / done" becomes "Ready---done".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("-"));
    // The number is one more than the pictures saved so far, padded to two digits: a third picture
    // is "03-Ready---done.png". A failed save adds no record, so the next save reuses its number.
    const QString path = m_dir.filePath(QStringLiteral("%1-%2.png").arg(m_pictures.size() + 1, 2, 10, QLatin1Char('0')).arg(name));
    if (!m_bReady) {
        *error = QStringLiteral("no folder for ") + path;
        return false;
    }
    if (picture.isNull()) {
        *error = QStringLiteral("an empty picture for ") + path;
        return false;
    }
    // QSaveFile writes to a temporary file and renames it only on commit, so a failed write leaves
    // no partial PNG.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(picture) || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
        return false;
    }
    m_pictures.append({path, picture.size()});
    return true;
}

QString CGalleryFolder::checkPicture(const QString& path, const QSize& size)
{
    // QFileInfo gives size 0 for a missing file, so one test covers both missing and empty.
    if (QFileInfo(path).size() <= 0)
        return QStringLiteral("%1 is missing or empty").arg(path);
    QImageReader reader(path);
    if (reader.format() != "png")
        return QStringLiteral("%1 is not a PNG").arg(path);
    const QImage image = reader.read();
    if (image.isNull())
        return QStringLiteral("%1 cannot be read: %2").arg(path, reader.errorString());
    if (image.size() != size)
        return QStringLiteral("%1 is %2x%3, not %4x%5")
            .arg(path)
            .arg(image.width())
            .arg(image.height())
            .arg(size.width())
            .arg(size.height());
    return QString();
}
