#include "Application/Engine/CachePath.h"
#include "Application/Engine/PayloadEntryName.h"
#include "Platform/WinFolders.h"

#include <QDir>

namespace CachePath {

QString root()
{
    QString commonAppData;
    if (WinFolders::SHGetFolderPath(WinFolders::CSIDL_COMMON_APPDATA, &commonAppData) != S_OK ||
        commonAppData.isEmpty())
        return QString();
    return withClosingSlash(PayloadEntryName::withSlashes(commonAppData)) + QStringLiteral("BreltInstallerCache/");
}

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
