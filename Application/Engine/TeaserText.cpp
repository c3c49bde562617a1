/*
 * Decodes teaser text bytes in the system ANSI code page and splits each line into a leading
 * decimal id and its trimmed text.
 */
#include "Application/Engine/TeaserText.h"

#include "Platform/WinSystem.h"

#include <QTextCodec>
#include <QTextStream>

namespace TeaserText {

QMap<uint, QString> parse(const QByteArray& bytes)
{
    QTextCodec* codec = QTextCodec::codecForName("windows-" + QByteArray::number(WinSystem::GetACP()));
    // A code page that Qt has no codec for falls back to windows-1252.
    if (!codec)
        codec = QTextCodec::codecForName("windows-1252");
    QByteArray data = bytes;
    QTextStream stream(&data, QIODevice::ReadOnly);
    stream.setCodec(codec);
    QMap<uint, QString> texts;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        int digits = 0;
        // Only ASCII digits count, so "1031Hallo" gives id 1031 and "Hallo", while other Unicode
        // digits stay in the text.
        while (digits < line.size() && line.at(digits).isDigit() && line.at(digits).unicode() < 128)
            ++digits;
        // A digit run too large for uint makes toUInt answer 0, so that line also lands under id
        // 0.
        const uint id = digits > 0 ? line.left(digits).toUInt() : 0u;
        texts.insert(id, line.mid(digits).trimmed());
    }
    return texts;
}

} // namespace TeaserText
