/*
 * Checks archive entry names against the Windows rules that would send a write elsewhere:
 * whyUnsafe tests the whole name, then turns "\" into "/", splits on "/" and asks whyPartUnsafe of
 * each part, which uses isDeviceName for the reserved device names. collisionKey and liesInside
 * compare names only after cleaning them.
 */
#include "Shared/PayloadEntryName.h"

#include <QDir>
#include <QStringList>

namespace PayloadEntryName {

namespace {

// The port numbers Windows keeps: 0 to 9 and the superscripts 1 to 3
// (U+00B9, U+00B2, U+00B3), which it reads as 1 to 3.
bool isPortDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QChar(0x00B9) || c == QChar(0x00B2) ||
           c == QChar(0x00B3);
}

// Windows opens these devices whatever the extension ("nul.txt" is NUL).
bool isDeviceName(const QString& part)
{
    // Only the text before the first dot counts, with closing blanks trimmed: "aux .txt" gives
    // "AUX", and "COM1.log" gives "COM1".
    QString base = part.section(QLatin1Char('.'), 0, 0);
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    base = base.toUpper();
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};
    for (const char* device : kDevices) {
        if (base == QLatin1String(device))
            return true;
    }
    // Exactly four characters, so "COM10" is no device, while "COM0" is.
    return base.size() == 4 && (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))) &&
           isPortDigit(base.at(3));
}

} // namespace

QString whyPartUnsafe(const QString& part)
{
    if (part == QLatin1String(".."))
        return QStringLiteral("a \"..\" part");
    // "C:name" names a drive, "name:stream" a stream of name.
    if (part.contains(QLatin1Char(':')))
        return QStringLiteral("a drive or a stream (\":\")");
    if (isDeviceName(part))
        return QStringLiteral("a device name");
    // A lone "." is left to pass here.
    if (part.endsWith(QLatin1Char('.')) && part != QLatin1String("."))
        return QStringLiteral("a part that ends in a dot");
    if (part.endsWith(QLatin1Char(' ')))
        return QStringLiteral("a part that ends in a blank");
    return QString();
}

QString withSlashes(const QString& name)
{
    QString result = name;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

QString whyUnsafe(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("an empty name");
    // Counted in UTF-8 bytes: 130 two-byte characters make 260 bytes and are refused.
    if (name.toUtf8().size() > kMaxLength)
        return QStringLiteral("longer than %1 bytes").arg(kMaxLength);
    if (name.contains(QChar(0)))
        return QStringLiteral("a NUL character");
    const QString path = withSlashes(name);
    if (path.startsWith(QLatin1Char('/')))
        return QStringLiteral("an absolute name");
    // Empty parts from "a//b" or a closing "/" pass whyPartUnsafe.
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        const QString reason = whyPartUnsafe(part);
        if (!reason.isEmpty())
            return reason;
    }
    return QString();
}

bool isSafe(const QString& name)
{
    return whyUnsafe(name).isEmpty();
}

QString collisionKey(const QString& name)
{
    // For example "Dir\File.txt" and "dir/./file.TXT" both give "DIR/FILE.TXT".
    return QDir::cleanPath(withSlashes(name)).toUpper();
}

bool liesInside(const QString& folder, const QString& path)
{
    QString base = QDir::cleanPath(withSlashes(folder));
    const QString target = QDir::cleanPath(withSlashes(path));
    if (base.isEmpty() || target.isEmpty())
        return false;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // With folder "/out": "/out/a" lies inside, while "/outer" and "/out" itself do not, and
    // "/out/../x" cleans to "/x" and fails.
    return target.startsWith(base) && target.size() > base.size();
}

} // namespace PayloadEntryName
