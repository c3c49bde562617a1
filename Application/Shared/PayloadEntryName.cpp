/*
 * Checks archive entry names before they are used as paths. isSafe rejects empty, over-long,
 * absolute, drive-prefixed, NUL-holding and ".."-holding names, and liesInside compares cleaned
 * paths.
 */
#include "Application/Shared/PayloadEntryName.h"

#include <QDir>
#include <QStringList>

namespace PayloadEntryName {

QString withSlashes(const QString& name)
{
    QString result = name;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

bool isSafe(const QString& name)
{
    // Length is counted in UTF-8 bytes, so a non-ASCII name reaches the limit sooner.
    if (name.isEmpty() || name.toUtf8().size() > kMaxLength)
        return false;
    const QString path = withSlashes(name);
    if (path.startsWith(QLatin1Char('/')))
        return false;
    // "C:" and "C:name" name a drive on Windows.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter())
        return false;
    if (path.contains(QChar(0)))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

bool liesInside(const QString& folder, const QString& path)
{
    QString base = QDir::cleanPath(withSlashes(folder));
    const QString target = QDir::cleanPath(withSlashes(path));
    if (base.isEmpty() || target.isEmpty())
        return false;
    // The trailing slash keeps "/cache2/x" from passing as inside "/cache"; the size test rejects
    // the folder itself.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return target.startsWith(base) && target.size() > base.size();
}

} // namespace PayloadEntryName
