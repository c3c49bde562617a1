/*
 * Maps an installer language code to a Qt locale through the shared language table, then loads
 * Qt's qtbase translation for that locale from Qt's own translations folder.
 */
#include "Application/UI/QtTranslations.h"

#include "Shared/LanguageTable.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace QtTranslations {

QString localeNameOf(const QString& languageCode)
{
    // A linear search of the table; the first row with a matching code wins.
    for (int i = 0; i < kLanguageRowCount; ++i) {
        if (languageCode == QLatin1String(kLanguageRows[i].code))
            return QLatin1String(kLanguageRows[i].qtLocale);
    }
    return QString();
}

bool load(QTranslator* translator, const QString& languageCode)
{
    const QString locale = localeNameOf(languageCode);
    if (!translator || locale.isEmpty())
        return false;
    // "qtbase_pt_BR", else "qtbase_pt": the file of the language serves its
    // regions.
    return translator->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}

} // namespace QtTranslations
