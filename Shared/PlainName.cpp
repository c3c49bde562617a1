#include "Shared/PlainName.h"

#include "Shared/PayloadEntryName.h"

namespace PlainName {

bool isPlain(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    // Windows would open a device for it ("CON", "com1.exe") or trim it to
    // another file's name ("a.exe." is "a.exe").
    return PayloadEntryName::whyPartUnsafe(name).isEmpty();
}

} // namespace PlainName
