/*
 * Builds and checks the folder texts of the installer cache: the root below the common
 * application-data folder, paths with one closing "/", braced GUID texts, and single names that
 * cannot reach into another folder.
 */
#include "Application/Engine/CachePath.h"
#include "Application/Engine/PayloadEntryName.h"
#include "Platform/WinFolders.h"

#include <QDir>

#include <cctype>

namespace CachePath {

QString root()
{
    QString commonAppData;
    // A failed lookup or an empty answer both give an empty root, which callers treat as no cache.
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

bool IsValidGUID(const QString& text)
{
    // A braced GUID is 38 characters: braces at 0 and 37, dashes at 9, 14, 19 and 24, hex digits
    // everywhere else.
    if (text.size() != 38 || text.at(0) != QLatin1Char('{') || text.at(37) != QLatin1Char('}'))
        return false;
    for (int i = 1; i < 37; ++i) {
        const QChar c = text.at(i);
        const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
        // Only ASCII code units reach std::isxdigit, whose argument must fit an unsigned char.
        const bool hex = c.unicode() < 0x80 && std::isxdigit(c.unicode());
        if (dash ? c != QLatin1Char('-') : !hex)
            return false;
    }
    return true;
}

bool IsPlainName(const QString& text)
{
    static const QString forbidden = QStringLiteral("/\\:");
    // ".", "..", "a/b", "a\\b" and "C:x" all fail, so the name cannot climb out of or split across
    // folders.
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("..") || text.contains(QChar(0)))
        return false;
    for (const QChar c : text) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}

} // namespace CachePath
