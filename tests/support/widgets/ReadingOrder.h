#pragma once
// Where a label that shows rich text draws the words of a text, and which of
// them a reader meets first. Bidirectional text is reordered per line: a
// sentence whose words come out of order reads wrong even though the label
// holds the right text.

#include <QString>
#include <QVector>

class QLabel;

namespace ReadingOrder {

struct word_t {
    QString text;
    bool isolated = false;  // a name in first-strong isolates: one word
    int line = -1;          // -1: not drawn
    qreal left = 0;
    qreal right = 0;
};

// The words of `shown` (split at spaces; a name in isolates is one word), as
// the label laid them out. Empty when the label draws no such text.
QVector<word_t> wordsAsDrawn(QLabel* label, const QString& shown);

// Whether a reader in `direction` meets `first` before `second`: an earlier
// line, or on the same line wholly to the reading side.
bool readBefore(const word_t& first, const word_t& second, Qt::LayoutDirection direction);

// The words a reader of the direction reads in their written order: in a
// right-to-left text those with right-to-left letters and no others, and
// isolated names; a run of several left-to-right words inside it reads left
// to right, so its words are left out. In a left-to-right text every word.
QVector<word_t> wordsInWrittenOrder(const QVector<word_t>& words, Qt::LayoutDirection direction);

// The first pair of words, in the text's order, that a reader meets the
// other way round; empty when all read in order.
QString firstWordsOutOfOrder(const QVector<word_t>& words, Qt::LayoutDirection direction);

} // namespace ReadingOrder
