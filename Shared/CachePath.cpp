/*
 * Builds the cache's folder texts and checks names and paths from outside before they become cache
 * folders. resolvesInside relies on resolvedFolder, which canonicalizes the longest existing part
 * of a folder and appends the missing rest as written, so a path can be checked before its last
 * folders exist.
 */
#include "Shared/CachePath.h"
#include "Shared/PayloadEntryName.h"
#include "Platform/WinFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The folder with its links resolved; a part that does not exist yet is
// kept as it is written. Empty when a part cannot be resolved (a dangling
// link).
QString resolvedFolder(const QString& folder)
{
    // Walks up one name at a time, gathering the missing names in rest: for "/a/b/new/sub" where
    // only "/a/b" exists, rest becomes "new/sub" and the result is the canonical "/a/b" followed
    // by "/new/sub".
    QString current = folder;
    QString rest;
    for (;;) {
        const QFileInfo info(current);
        if (info.exists()) {
            const QString canonical = info.canonicalFilePath();
            if (canonical.isEmpty())
                return QString();
            return rest.isEmpty() ? canonical : CachePath::withClosingSlash(canonical) + rest;
        }
        // exists() follows links, so a name that does not exist but is still a link is a link
        // whose target is missing.
        if (info.isSymLink())
            return QString();
        const int slash = current.lastIndexOf(QLatin1Char('/'));
        // An absolute folder whose first name is already missing, or a relative text without any
        // existing part, gives empty.
        if (slash <= 0)
            return QString();
        rest = rest.isEmpty() ? current.mid(slash + 1) : current.mid(slash + 1) + QLatin1Char('/') + rest;
        current = current.left(slash);
    }
}

} // namespace

#include <cctype>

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

QString withoutClosingSlash(QString path)
{
    // Stops at one character: "/" stays as it is, and "/a//" becomes "/a".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString cleanFolder(const QString& path)
{
    return withClosingSlash(QDir::cleanPath(PayloadEntryName::withSlashes(path)));
}

bool IsValidGUID(const QString& text)
{
    if (text.size() != 38 || text.at(0) != QLatin1Char('{') || text.at(37) != QLatin1Char('}'))
        return false;
    for (int i = 1; i < 37; ++i) {
        const QChar c = text.at(i);
        // Dashes at 9, 14, 19 and 24 leave groups of 8, 4, 4, 4 and 12 hexadecimal digits.
        const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
        // Only values below 0x80 reach std::isxdigit, so non-ASCII digits are refused.
        const bool hex = c.unicode() < 0x80 && std::isxdigit(c.unicode());
        if (dash ? c != QLatin1Char('-') : !hex)
            return false;
    }
    return true;
}

bool IsPlainName(const QString& text)
{
    static const QString forbidden = QStringLiteral("/\\:");
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("..") || text.contains(QChar(0)))
        return false;
    for (const QChar c : text) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}

bool IsValidInstallationId(const QString& text)
{
    if (!IsPlainName(text) || text.contains(QLatin1String("..")))
        return false;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool resolvesInside(const QString& path, const QString& root)
{
    const QString text = withoutClosingSlash(path);
    if (!QDir::isAbsolutePath(text))
        return false;
    // ".." after a link leads where the text does not say: never taken.
    const QStringList parts = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.contains(QStringLiteral("..")))
        return false;
    const QString clean = QDir::cleanPath(text);
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    const QString name = clean.mid(slash + 1);
    if (slash < 0 || !IsPlainName(name))
        return false;
    const QString parent = slash == 0 ? QStringLiteral("/") : resolvedFolder(clean.left(slash));
    const QString resolvedRoot = QFileInfo(root).canonicalFilePath();
    if (parent.isEmpty() || resolvedRoot.isEmpty())
        return false;
    // Both sides get a closing "/": root "/c" does not hold "/cd/x", and a path naming the root
    // itself ("/c" against "/c/") fails, so only paths strictly inside pass.
    return (withClosingSlash(parent) + name).startsWith(withClosingSlash(resolvedRoot));
}

} // namespace CachePath
