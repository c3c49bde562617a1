#include "Application/UI/ApplicationNames.h"

namespace ApplicationNames {

QString join(const QStringList& names, const QString& comma, const QString& andWord)
{
    if (names.isEmpty())
        return QString();
    if (names.size() == 1)
        return names.first();
    QString joined = names.join(comma);
    const QString plainComma = QStringLiteral(", ");
    const int last = joined.lastIndexOf(plainComma);
    if (last >= 0)
        joined.replace(last, plainComma.size(), andWord);
    return joined;
}

} // namespace ApplicationNames
