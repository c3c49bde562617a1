#pragma once
// Reads a UTF-16LE text that lies whole in memory, one non-blank line at a
// time. Only the low byte of each unit is kept: the configuration texts stay
// within Latin-1. Segment parsers step back one line to hand the header that
// ended their segment to the dispatcher.

#include <QByteArray>
#include <QString>

class CUtf16LineBuffer
{
public:
    CUtf16LineBuffer() = default;
    explicit CUtf16LineBuffer(const QByteArray& data);

    // The text itself; callers may append bytes before reading.
    QByteArray& data() { return m_data; }
    const QByteArray& data() const { return m_data; }

    // Restarts at unit `units` (1 passes the byte-order mark) and counts the
    // line ends before it.
    void seek(int units);

    // The next non-blank line, trimmed; false at the end of the text.
    bool readLine(QString& out);

    // Back to the start of the line that readLine delivered last.
    void stepBackLine();

    int lineNumber() const { return m_line; }
    int position() const { return m_position; }

    // Writes the text as UTF-16LE units at the current position.
    void insertText(const QString& text);
    // Replaces the line that readLine delivered last.
    void replaceLine(const QString& text);

private:
    // The unit whose low byte is at `offset`; the caller checks the bounds.
    int unitAt(int offset) const;
    bool hasUnitAt(int offset) const { return offset >= 0 && offset + 1 < m_data.size(); }
    // Reads one line, blank or not; false when no line is left.
    bool readOneLine(QString& out);

    QByteArray m_data;
    int m_position = 0;
    int m_line = 0;
    // Where the line that readLine delivered last begins; stepping back never
    // goes before it, so a parser that hands a header back cannot make the
    // dispatcher read its own segment again.
    int m_lastLineStart = 0;
};
