#pragma once
// Fills "%1".."%99" placeholders in one pass, so that a placeholder inside
// an inserted value is never expanded again. "%n" takes the n-th argument
// whatever other numbers the pattern holds; a number without an argument
// stays as written.

#include <QString>
#include <QStringList>

#include <type_traits>

namespace TextFill {

inline QString toText(const QString& value) { return value; }
inline QString toText(const char* value) { return QString::fromUtf8(value); }
inline QString toText(QChar value) { return QString(value); }
inline QString toText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

template <typename Number, typename = std::enable_if_t<std::is_arithmetic<Number>::value>>
QString toText(Number value)
{
    if constexpr (std::is_floating_point<Number>::value)
        return QString::number(static_cast<double>(value));
    else if constexpr (std::is_signed<Number>::value)
        return QString::number(static_cast<qlonglong>(value));
    else
        return QString::number(static_cast<qulonglong>(value));
}

QString fillList(const QString& pattern, const QStringList& args);

inline QString fill(const QString& pattern) { return pattern; }

template <typename... Args>
QString fill(const QString& pattern, const Args&... args)
{
    return fillList(pattern, QStringList{toText(args)...});
}

} // namespace TextFill
