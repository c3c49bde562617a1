/*
 * Turns version texts into arrays of unsigned numbers and compares them number by number from the
 * left. parse() fills at most n slots and leaves the rest as the caller set them, which is why
 * compare() zeroes its four-element arrays first. compareSpecial() puts keyword and equality
 * guards in front of compare().
 */
#include "Shared/Version.h"

#include <limits>

namespace Version {

void parse(const QString& text, quint32* values, int n)
{
    if (text.isEmpty() || !values || n <= 0)
        return;
    constexpr quint64 kLargest = std::numeric_limits<quint32>::max();
    int stored = 0;
    quint64 token = 0;
    bool tokenHasDigit = false;
    for (const QChar c : text) {
        // Once n values are stored, the rest of the text is ignored.
        if (stored >= n)
            return;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            // Clamping keeps token at most 4294967295, and 4294967295 * 10 + 9 still fits in 64
            // bits, so the multiplication cannot wrap.
            token = qMin(kLargest, token * 10 + quint64(c.unicode() - '0'));
            tokenHasDigit = true;
            continue;
        }
        // Each non-digit ends a number, so "1..3" gives 1, 0, 3; the text after the last separator
        // is stored only when it holds a digit.
        values[stored++] = quint32(token);
        token = 0;
        tokenHasDigit = false;
    }
    if (tokenHasDigit && stored < n)
        values[stored] = quint32(token);
}

int compare(const QString& a, const QString& b)
{
    quint32 first[4] = {0, 0, 0, 0};
    quint32 second[4] = {0, 0, 0, 0};
    parse(a, first, 4);
    parse(b, second, 4);
    for (int i = 0; i < 4; ++i) {
        // Example: a = "1.2" and b = "1.10" first differ at index 1, where 10 > 2, so the result
        // is 1.
        if (second[i] > first[i])
            return 1;
        if (second[i] < first[i])
            return -1;
    }
    return 0;
}

int compareSpecial(const QString& a, const QString& b, const QString& c, const QString& d)
{
    if (b == QLatin1String("ALWAYS") || b == QLatin1String("NEVER") || c != d)
        return -1;
    return compare(a, b);
}

} // namespace Version
