#include "Application/UI/ApplicationNames.h"

namespace ApplicationNames {

QString join(const QStringList& names, const QString& comma, const QString& andWord)
{
    if (names.isEmpty())
        return QString();
    if (names.size() == 1)
        return names.first();
    // The "and" stands between the last two names, wherever commas the
    // names hold themselves.
    if (comma != QLatin1String(", "))
        return names.join(comma);
    return names.mid(0, names.size() - 1).join(comma) + andWord + names.last();
}

} // namespace ApplicationNames
