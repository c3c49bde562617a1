/*
 * Turns a map of language ids into list rows sorted case-insensitively by display name, and can
 * then put those rows back into an earlier order. fill sorts through a QMap keyed by the
 * lower-case name, so the same map sets the order and catches duplicates; inOrder only rearranges
 * rows that fill produced.
 */
#include "Application/UI/LanguageList.h"

#include "Application/Utilities/CInstallerUtils.h"

#include <QDebug>

namespace LanguageList {

rows_t fill(QMap<uint, QString>* languages, uint currentId, bool withMark)
{
    rows_t rows;
    if (!languages)
        return rows;
    QMap<QString, QPair<uint, QString>> sorted;
    QString currentName;
    bool haveCurrent = false;
    for (auto it = languages->begin(); it != languages->end(); ++it) {
        const uint id = it.key();
        const QString english = CInstallerUtils::GetLanguageName(id);
        const QString name = withMark ? CInstallerUtils::AppendLeftToRightMark(english) : english;
        const QString key = name.toLower();
        // Names are compared in lower case, so two ids whose names differ only in case count as
        // duplicates; the first id in ascending order is kept.
        if (sorted.contains(key)) {
            qDebug() << "ts file bug: already contains language" << id << ":" << name;
            continue;
        }
        sorted.insert(key, qMakePair(id, name));
        it.value() = name;
        if (id == currentId) {
            currentName = name;
            haveCurrent = true;
        }
    }
    for (const auto& entry : sorted) {
        // The current row is found by name during the sorted pass, because row positions are only
        // known once the names are ordered.
        if (haveCurrent && entry.second == currentName)
            rows.currentRow = rows.names.size();
        rows.names.append(entry.second);
        rows.ids.append(entry.first);
    }
    return rows;
}

rows_t inOrder(const rows_t& rows, const QList<uint>& order)
{
    // A count mismatch, or any id that is not among the rows, returns the rows unchanged; for
    // example, three rows and an order of two ids.
    if (order.size() != rows.ids.size())
        return rows;
    rows_t kept;
    for (uint id : order) {
        const int from = rows.ids.indexOf(id);
        if (from < 0)
            return rows;
        if (from == rows.currentRow)
            kept.currentRow = kept.ids.size();
        kept.ids.append(id);
        kept.names.append(rows.names.at(from));
    }
    return kept;
}

} // namespace LanguageList
