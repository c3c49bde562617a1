#pragma once
// Application names joined into one phrase: "A", "A and B", "A, B and C".

#include <QString>
#include <QStringList>

namespace ApplicationNames {

// Joins with the translated comma and puts the translated "and" between
// the last two names. A translation whose comma is not ", " keeps its
// commas throughout.
QString join(const QStringList& names, const QString& comma, const QString& andWord);

} // namespace ApplicationNames
