#include "Application/Engine/CachePath.h"
#include "Application/Engine/PayloadEntryName.h"

#include <QDir>

namespace CachePath {

QString withClosingSlash(QString path)
{
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString cleanFolder(const QString& path)
{
    return withClosingSlash(QDir::cleanPath(PayloadEntryName::withSlashes(path)));
}

} // namespace CachePath
