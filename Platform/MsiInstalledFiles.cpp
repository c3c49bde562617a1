/*
 * Puts a package's files on the machine as one-line text files and takes them off again. Write and
 * remove both go through placesOnTheMachine, which resolves the File table paths with the call's
 * properties, cleans them and keeps only those below the machine root, so the two calls agree on
 * which files belong to a package. Each written file holds its own name and the package's
 * ProductCode.
 */
#include "Platform/MsiInstalledFiles.h"

#include "Platform/MachineRoot.h"
#include "Platform/MsiPackageLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

namespace {

// The package's files that lie below the machine root.
QStringList placesOnTheMachine(const msiPackage_t& package, const QMap<QString, QString>& properties)
{
    // The trailing slash makes the prefix test match whole folder names: with root /m, a path
    // /mx/a.txt is not taken.
    const QString root = QDir::cleanPath(Machine::rootPath()) + QLatin1Char('/');
    QStringList places;
    for (const QString& path : MsiPackageLayout::filePaths(package, properties)) {
        const QString clean = QDir::cleanPath(path);
        if (clean.startsWith(root))
            places.append(clean);
    }
    return places;
}

} // namespace

namespace MsiInstalledFiles {

bool write(const msiPackage_t& package, const QMap<QString, QString>& properties, QString* failedPath)
{
    const QString productCode = package.property(QStringLiteral("ProductCode"));
    QStringList written;
    for (const QString& path : placesOnTheMachine(package, properties)) {
        QSaveFile file(path);
        // QSaveFile writes to a temporary file and only commit() puts it in place, so a file that
        // fails partway leaves nothing at its path; folders made by mkpath stay.
        const bool ok = QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
                        file.write(QStringLiteral("%1 of %2\n").arg(QFileInfo(path).fileName(), productCode).toUtf8()) >= 0 &&
                        file.commit();
        if (!ok) {
            if (failedPath)
                *failedPath = path;
            // Deletes the files committed earlier in this call, so a failed write leaves none of
            // its files behind.
            for (const QString& done : qAsConst(written))
                QFile::remove(done);
            return false;
        }
        written.append(path);
    }
    return true;
}

void remove(const msiPackage_t& package, const QMap<QString, QString>& properties, const QStringList& keep)
{
    QSet<QString> kept;
    for (const QString& path : keep)
        kept.insert(QDir::cleanPath(path));
    for (const QString& path : placesOnTheMachine(package, properties)) {
        // Places come back cleaned, so keep was cleaned the same way above; a path listed in keep
        // with ./ parts or doubled slashes still matches.
        if (!kept.contains(path))
            QFile::remove(path);
    }
}

} // namespace MsiInstalledFiles
