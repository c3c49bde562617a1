/*
 * Checks that the words of a text appear in a label in reading order. wordsAsDrawn finds the text
 * in the label's laid-out document, splits it into words and measures each word's line and
 * horizontal span. firstWordsOutOfOrder filters those words by direction and names the first
 * neighbouring pair that readBefore rejects.
 */
#include "tests/support/widgets/ReadingOrder.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace ReadingOrder {

namespace {

bool opensIsolate(QChar c)
{
    // U+2066 to U+2068 are the three isolate openers, and U+2069 is the closer they share.
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
}

bool closesIsolate(QChar c)
{
    return c.unicode() == 0x2069;
}

bool isLeftToRightLetter(QChar c)
{
    return c.direction() == QChar::DirL && c.isLetter();
}

bool isRightToLeftLetter(QChar c)
{
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

struct piece_t {
    int start;
    int end;
    bool isolated;
};

QVector<piece_t> split(const QString& text)
{
    QVector<piece_t> pieces;
    int depth = 0;
    int start = 0;
    bool isolated = false;
    for (int i = 0; i <= text.size(); ++i) {
        const bool atEnd = i == text.size();
        if (!atEnd) {
            const QChar c = text.at(i);
            if (opensIsolate(c)) {
                ++depth;
                isolated = true;
            } else if (closesIsolate(c) && depth > 0) {
                --depth;
            }
        }
        if (atEnd || (depth == 0 && text.at(i) == QLatin1Char(' '))) {
            if (i > start)
                pieces.append({start, i, isolated});
            start = i + 1;
            isolated = false;
        }
    }
    return pieces;
}

} // namespace

QVector<word_t> wordsAsDrawn(QLabel* label, const QString& shown)
{
    QVector<word_t> words;
    if (!label || shown.isEmpty())
        return words;
    // Painting lays the label's document out at the width it is drawn at.
    label->grab();
    // A label keeps the document of its rich text inside its text control.
    const QTextDocument* document = label->findChild<QTextDocument*>();
    if (!document)
        return words;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Only the first block holding the shown text is measured; the break below stops there.
        const int offset = block.text().indexOf(shown);
        const QTextLayout* layout = block.layout();
        if (offset < 0 || !layout)
            continue;
        for (const piece_t& piece : split(shown)) {
            word_t word;
            word.text = shown.mid(piece.start, piece.end - piece.start);
            word.isolated = piece.isolated;
            bool placed = false;
            for (int i = piece.start; i < piece.end; ++i) {
                // Marks and isolates take no room.
                if (shown.at(i).category() == QChar::Other_Format)
                    continue;
                const int position = offset + i;
                const QTextLine line = layout->lineForTextPosition(position);
                if (!line.isValid())
                    continue;
                // Leading and trailing edges swap in right-to-left runs, so min and max give the
                // glyph's span either way.
                const qreal leading = line.cursorToX(position, QTextLine::Leading);
                const qreal trailing = line.cursorToX(position, QTextLine::Trailing);
                const qreal left = qMin(leading, trailing);
                const qreal right = qMax(leading, trailing);
                if (!placed) {
                    word.line = line.lineNumber();
                    word.left = left;
                    word.right = right;
                    placed = true;
                } else if (line.lineNumber() == word.line) {
                    word.left = qMin(word.left, left);
                    word.right = qMax(word.right, right);
                }
            }
            words.append(word);
        }
        break;
    }
    return words;
}

bool readBefore(const word_t& first, const word_t& second, Qt::LayoutDirection direction)
{
    // A word never placed on a line is never read before another, so the pair is reported as out
    // of order.
    if (first.line < 0 || second.line < 0)
        return false;
    // Lower lines read first. On one line, right-to-left needs the first word right of the second:
    // left 40 against right 40.3 passes within the half pixel.
    if (first.line != second.line)
        return first.line < second.line;
    // Half a pixel for the rounding of glyph positions.
    if (direction == Qt::RightToLeft)
        return first.left >= second.right - 0.5;
    return first.right <= second.left + 0.5;
}

QVector<word_t> wordsInWrittenOrder(const QVector<word_t>& words, Qt::LayoutDirection direction)
{
    // Right-to-left keeps isolated words and words with right-to-left letters and no left-to-right
    // letter. Embedded Latin words, numbers and punctuation are not compared.
    if (direction != Qt::RightToLeft)
        return words;
    QVector<word_t> kept;
    for (const word_t& word : words) {
        if (word.isolated) {
            kept.append(word);
            continue;
        }
        bool rightToLeft = false;
        bool leftToRight = false;
        for (const QChar c : word.text) {
            rightToLeft = rightToLeft || isRightToLeftLetter(c);
            leftToRight = leftToRight || isLeftToRightLetter(c);
        }
        if (rightToLeft && !leftToRight)
            kept.append(word);
    }
    return kept;
}

QString firstWordsOutOfOrder(const QVector<word_t>& words, Qt::LayoutDirection direction)
{
    const QVector<word_t> ordered = wordsInWrittenOrder(words, direction);
    // Returns the first neighbouring pair read out of order as "first / second", or an empty
    // string when none is.
    for (int i = 1; i < ordered.size(); ++i) {
        if (!readBefore(ordered.at(i - 1), ordered.at(i), direction))
            return ordered.at(i - 1).text + QStringLiteral(" / ") + ordered.at(i).text;
    }
    return QString();
}

} // namespace ReadingOrder
