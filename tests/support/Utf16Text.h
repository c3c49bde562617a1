#pragma once
// UTF-16LE bytes of a text, as configuration files and 7z headers hold them.

#include <QByteArray>
#include <QString>

inline QByteArray utf16LittleEndian(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

// The byte-order mark FF FE followed by the text's UTF-16LE units.
inline QByteArray utf16WithByteOrderMark(const QString& text)
{
    return QByteArray("\xFF\xFE", 2) + utf16LittleEndian(text);
}
