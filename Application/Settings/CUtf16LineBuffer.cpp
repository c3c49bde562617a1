/*
 * Walks a UTF-16LE byte array two bytes at a time and tracks a byte position, a line count and the
 * byte where the last delivered line began. readLine skips blank lines through readOneLine and
 * records that start, which stepBackLine uses to rewind and replaceLine uses to rewrite the line
 * in place. seek resets all three before counting line feeds.
 */
#include "Application/Settings/CUtf16LineBuffer.h"

#include <QtGlobal>

namespace {
const int kLineFeed = 10;
const int kCarriageReturn = 13;
} // namespace

CUtf16LineBuffer::CUtf16LineBuffer(const QByteArray& data)
    : m_data(data)
{
}

int CUtf16LineBuffer::unitAt(int offset) const
{
    // The low byte plus 256 times the high byte: bytes 0x0A, 0x00 give 10, a line feed.
    return static_cast<uchar>(m_data.at(offset)) + 256 * static_cast<uchar>(m_data.at(offset + 1));
}

void CUtf16LineBuffer::seek(int units)
{
    m_position = 0;
    m_line = 0;
    // A negative count is clamped to 0, doubling is done in 64 bits, and the end is cut to the
    // data size; seek(1) skips two bytes and checks only that first unit for a line feed.
    const qint64 wanted = 2 * static_cast<qint64>(qMax(units, 0));
    const int end = static_cast<int>(qMin<qint64>(wanted, m_data.size()));
    for (int offset = 0; offset + 1 < end; offset += 2) {
        if (unitAt(offset) == kLineFeed)
            ++m_line;
    }
    m_position = end;
    m_lastLineStart = end;
}

bool CUtf16LineBuffer::readOneLine(QString& out)
{
    if (m_position + 2 >= m_data.size())
        return false;

    QByteArray bytes;
    for (;;) {
        const int unit = unitAt(m_position);
        m_position += 2;
        if (unit == kLineFeed)
            break;
        if (unit == kCarriageReturn) {
            // The unit after a CR is taken for its LF, whatever it is.
            m_position += 2;
            break;
        }
        bytes.append(static_cast<char>(unit & 0xFF));
        // When the text ends right after a character, the position moves past the end, so the next
        // call returns false.
        if (!hasUnitAt(m_position)) {
            m_position += 2;
            break;
        }
    }
    ++m_line;

    // Everything from the first zero byte on is dropped, including a zero low byte coming from a
    // unit such as 0x0100.
    const int cut = bytes.indexOf('\0');
    if (cut >= 0)
        bytes.truncate(cut);
    out = QString::fromLatin1(bytes).trimmed();
    return true;
}

bool CUtf16LineBuffer::readLine(QString& out)
{
    QString line;
    int start = m_position;
    while (readOneLine(line)) {
        if (!line.isEmpty()) {
            m_lastLineStart = start;
            out = line;
            return true;
        }
        // Blank lines are consumed but not delivered; moving start past them makes m_lastLineStart
        // point at the delivered line itself.
        start = m_position;
    }
    return false;
}

void CUtf16LineBuffer::stepBackLine()
{
    // At position 0 or 2, where at most the byte-order mark has been passed, nothing moves.
    if (m_position <= 2)
        return;
    // The start of the line read last is known: searching back for its LF
    // would stop at any unit whose low byte is 10 and crawl back over texts
    // whose lines end with a lone CR.
    m_position = m_lastLineStart;
    if (m_line > 0)
        --m_line;
}

void CUtf16LineBuffer::insertText(const QString& text)
{
    const QByteArray characters = text.toLatin1();
    QByteArray units;
    units.reserve(2 * characters.size());
    for (const char character : characters) {
        units.append(character);
        units.append('\0');
    }
    const int at = qMin(m_position, m_data.size());
    m_data.insert(at, units);
    m_position = at + units.size();
}

void CUtf16LineBuffer::replaceLine(const QString& text)
{
    stepBackLine();
    const int start = qMin(m_position, m_data.size());
    int end = start;
    // The scan stops before CR or LF, so the old line ending stays in place after the replacement
    // text.
    while (hasUnitAt(end) && unitAt(end) != kCarriageReturn && unitAt(end) != kLineFeed)
        end += 2;
    m_data.remove(start, end - start);
    m_position = start;
    insertText(text);
}
