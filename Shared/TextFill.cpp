/*
 * Expands numbered placeholders by scanning the pattern once from left to right, copying either
 * one pattern character or a whole argument to the result. digitAt() reads one decimal digit, or
 * gives -1 past the end or for a non-digit.
 */
#include "Shared/TextFill.h"

namespace TextFill {

namespace {

int digitAt(const QString& text, int index)
{
    if (index >= text.size())
        return -1;
    const QChar c = text.at(index);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : -1;
}

} // namespace

QString fillList(const QString& pattern, const QStringList& args)
{
    QString result;
    result.reserve(pattern.size());
    int i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        // A '%' without a digit after it, including one at the very end, is copied as an ordinary
        // character.
        const int first = c == QLatin1Char('%') ? digitAt(pattern, i + 1) : -1;
        if (first < 0) {
            result.append(c);
            ++i;
            continue;
        }
        // Two digits are one number, as in "%12".
        int number = first;
        int length = 2;
        const int second = digitAt(pattern, i + 2);
        if (second >= 0) {
            number = number * 10 + second;
            length = 3;
        }
        // Example: with two arguments, "%12" reads as 12 and is kept as written, "%123" is %12
        // followed by a literal 3, and "%0" is kept; an argument's own "%1" is appended and never
        // scanned.
        if (number >= 1 && number <= args.size())
            result.append(args.at(number - 1));
        else
            result.append(pattern.midRef(i, length));
        i += length;
    }
    return result;
}

} // namespace TextFill
