/*
 * Turns an installing command line into its public properties, compares product versions by their
 * first three fields and hands texts back with the size convention of the Msi*Get* calls. The
 * three functions share no state and are called on their own.
 */
#include "Platform/MsiProperties.h"

#include <QStringList>

namespace MsiProperties {

// The map is cleared first, so after a false it holds only the pairs read before the error. A name
// runs to '=' and may hold no space: "A =1" and a bare "A" fail. A later duplicate name overwrites
// the earlier one. Tracing A=1 B="x ""y""": A gets 1 and B gets x "y". "A=" at the end gives an
// empty value.
bool parseCommandLine(const QString& commandLine, QMap<QString, QString>* properties)
{
    properties->clear();
    const int length = commandLine.size();
    int i = 0;
    for (;;) {
        while (i < length && commandLine.at(i).isSpace())
            ++i;
        if (i >= length)
            return true;
        const int nameStart = i;
        while (i < length && commandLine.at(i) != QLatin1Char('=') && !commandLine.at(i).isSpace())
            ++i;
        if (i >= length || commandLine.at(i) != QLatin1Char('=') || i == nameStart)
            return false;
        const QString name = commandLine.mid(nameStart, i - nameStart);
        ++i; // '='
        QString value;
        if (i < length && commandLine.at(i) == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < length) {
                if (commandLine.at(i) == QLatin1Char('"')) {
                    if (i + 1 < length && commandLine.at(i + 1) == QLatin1Char('"')) {
                        value += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += commandLine.at(i++);
            }
            if (!closed)
                return false;
        } else {
            const int valueStart = i;
            while (i < length && !commandLine.at(i).isSpace())
                ++i;
            value = commandLine.mid(valueStart, i - valueStart);
        }
        properties->insert(name, value);
    }
}

int compareVersions(const QString& left, const QString& right)
{
    const QStringList a = left.trimmed().split(QLatin1Char('.'));
    const QStringList b = right.trimmed().split(QLatin1Char('.'));
    for (int i = 0; i < 3; ++i) {
        const uint x = i < a.size() ? a.at(i).toUInt() : 0;
        const uint y = i < b.size() ? b.at(i).toUInt() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// The capacity must also hold the terminating character: a 5-character text needs *valueSize of at
// least 6; with 5, *valueSize stays 5 and ERROR_MORE_DATA comes back with *value unchanged. With
// no size pointer nothing is reported; with a size but no value only the length is.
UINT answerText(const QString& text, QString* value, DWORD* valueSize)
{
    const DWORD length = static_cast<DWORD>(text.size());
    if (!valueSize)
        return ERROR_SUCCESS;
    const DWORD capacity = *valueSize;
    *valueSize = length;
    if (!value)
        return ERROR_SUCCESS;
    if (length >= capacity)
        return ERROR_MORE_DATA;
    *value = text;
    return ERROR_SUCCESS;
}

} // namespace MsiProperties
