#pragma once
// Readable GoogleTest output for Qt strings and lists (instead of bytes).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '{';
    for (int i = 0; i < list.size(); ++i) {
        *out << (i ? ", " : "");
        PrintTo(list.at(i), out);
    }
    *out << '}';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << "0x" << bytes.toHex().toStdString();
}
