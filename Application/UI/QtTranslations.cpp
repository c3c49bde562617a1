#include "Application/UI/QtTranslations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace QtTranslations {

namespace {

struct locale_t {
    const char* code;
    const char* locale;
};

// The installer's language codes and the locales Qt names its files by.
const locale_t kLocales[] = {
    {"eng", "en_GB"},    {"ara", "ar"},       {"chi-hk", "zh_HK"}, {"chi-sc", "zh_CN"}, {"chi-tc", "zh_TW"},
    {"cze", "cs"},       {"dan", "da"},       {"dut", "nl"},       {"eng-us", "en_US"}, {"tgl", "fil"},
    {"fin", "fi"},       {"fre", "fr"},       {"fre-ca", "fr_CA"}, {"ger", "de"},       {"gre", "el"},
    {"heb", "he"},       {"hun", "hu"},       {"ind", "id"},       {"ita", "it"},       {"jpn", "ja"},
    {"may", "ms"},       {"nor", "nb"},       {"pol", "pl"},       {"por", "pt_PT"},    {"por-br", "pt_BR"},
    {"rum", "ro"},       {"rus", "ru"},       {"slk", "sk"},       {"slv", "sl"},       {"spa-co", "es_CO"},
    {"spa", "es"},       {"swe", "sv"},       {"tha", "th"},       {"tur", "tr"},       {"vie", "vi"},
    {"hrv", "hr"},       {"est", "et"},       {"lav", "lv"},       {"lit", "lt"},       {"hin", "hi"},
    {"kor", "ko"},       {"ukr", "uk"},
};

} // namespace

QString localeNameOf(const QString& languageCode)
{
    for (const locale_t& row : kLocales) {
        if (languageCode == QLatin1String(row.code))
            return QLatin1String(row.locale);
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
