#pragma once
// The rows of the language list: each language's English name with a
// left-to-right mark, ordered by the lower-case name, one row per name.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace LanguageList {

struct rows_t {
    QStringList names;
    QList<uint> ids;      // the language of each row
    int currentRow = -1;  // the row of the current language, -1 without one
};

// Fills the rows from the languages (id to text, in ascending id order) and
// writes each listed language's name back into the map. A language whose
// name is already listed is left out (a debug line tells it) and keeps its
// map entry.
// Without the mark (a combo box) the names are the bare English names.
rows_t fill(QMap<uint, QString>* languages, uint currentId, bool withMark = true);

// The rows in the order of the ids given (the order they were shown in
// before), when they are the same languages; otherwise unchanged.
rows_t inOrder(const rows_t& rows, const QList<uint>& order);

} // namespace LanguageList
