/*
 * Holds the installer's language rows and maps a Windows language id to the code the payload files
 * use. Each row carries its id, payload code, English name and Qt locale; the English names are
 * wrapped in QT_TRANSLATE_NOOP under the context "CInstallerUtils", which marks them for the
 * translation tools while leaving the stored text as written, so any lookup of their translation
 * must use that same context.
 */
#include "Shared/LanguageTable.h"

#include <QtGlobal>

// 1052 stands for Filipino ("tgl") in the payload, whatever Windows calls it.
const languageRow_t kLanguageRows[] = {
    {2057, "eng", QT_TRANSLATE_NOOP("CInstallerUtils", "English (UK)"), "en_GB"},
    {1025, "ara", QT_TRANSLATE_NOOP("CInstallerUtils", "Arabic"), "ar"},
    {3076, "chi-hk", QT_TRANSLATE_NOOP("CInstallerUtils", "Chinese (Hong Kong)"), "zh_HK"},
    {2052, "chi-sc", QT_TRANSLATE_NOOP("CInstallerUtils", "Chinese (P.R.C)"), "zh_CN"},
    {1028, "chi-tc", QT_TRANSLATE_NOOP("CInstallerUtils", "Chinese (Taiwan)"), "zh_TW"},
    {1029, "cze", QT_TRANSLATE_NOOP("CInstallerUtils", "Czech"), "cs"},
    {1030, "dan", QT_TRANSLATE_NOOP("CInstallerUtils", "Danish"), "da"},
    {1043, "dut", QT_TRANSLATE_NOOP("CInstallerUtils", "Dutch"), "nl"},
    {1033, "eng-us", QT_TRANSLATE_NOOP("CInstallerUtils", "English (US)"), "en_US"},
    {1052, "tgl", QT_TRANSLATE_NOOP("CInstallerUtils", "Filipino"), "fil"},
    {1035, "fin", QT_TRANSLATE_NOOP("CInstallerUtils", "Finnish"), "fi"},
    {1036, "fre", QT_TRANSLATE_NOOP("CInstallerUtils", "French"), "fr"},
    {3084, "fre-ca", QT_TRANSLATE_NOOP("CInstallerUtils", "French (Canada)"), "fr_CA"},
    {1031, "ger", QT_TRANSLATE_NOOP("CInstallerUtils", "German"), "de"},
    {1032, "gre", QT_TRANSLATE_NOOP("CInstallerUtils", "Greek"), "el"},
    {1037, "heb", QT_TRANSLATE_NOOP("CInstallerUtils", "Hebrew"), "he"},
    {1038, "hun", QT_TRANSLATE_NOOP("CInstallerUtils", "Hungarian"), "hu"},
    {1057, "ind", QT_TRANSLATE_NOOP("CInstallerUtils", "Indonesian"), "id"},
    {1040, "ita", QT_TRANSLATE_NOOP("CInstallerUtils", "Italian"), "it"},
    {1041, "jpn", QT_TRANSLATE_NOOP("CInstallerUtils", "Japanese"), "ja"},
    {1086, "may", QT_TRANSLATE_NOOP("CInstallerUtils", "Malay"), "ms"},
    {1044, "nor", QT_TRANSLATE_NOOP("CInstallerUtils", "Norwegian"), "nb"},
    {1045, "pol", QT_TRANSLATE_NOOP("CInstallerUtils", "Polish"), "pl"},
    {2070, "por", QT_TRANSLATE_NOOP("CInstallerUtils", "Portuguese (Portugal)"), "pt_PT"},
    {1046, "por-br", QT_TRANSLATE_NOOP("CInstallerUtils", "Portuguese (Brazil)"), "pt_BR"},
    {1048, "rum", QT_TRANSLATE_NOOP("CInstallerUtils", "Romanian"), "ro"},
    {1049, "rus", QT_TRANSLATE_NOOP("CInstallerUtils", "Russian"), "ru"},
    {1051, "slk", QT_TRANSLATE_NOOP("CInstallerUtils", "Slovak"), "sk"},
    {1060, "slv", QT_TRANSLATE_NOOP("CInstallerUtils", "Slovenian"), "sl"},
    {2058, "spa-co", QT_TRANSLATE_NOOP("CInstallerUtils", "Spanish (American)"), "es_CO"},
    {1034, "spa", QT_TRANSLATE_NOOP("CInstallerUtils", "Spanish (Spain)"), "es"},
    {1053, "swe", QT_TRANSLATE_NOOP("CInstallerUtils", "Swedish"), "sv"},
    {1054, "tha", QT_TRANSLATE_NOOP("CInstallerUtils", "Thai"), "th"},
    {1055, "tur", QT_TRANSLATE_NOOP("CInstallerUtils", "Turkish"), "tr"},
    {1066, "vie", QT_TRANSLATE_NOOP("CInstallerUtils", "Vietnamese"), "vi"},
    {1050, "hrv", QT_TRANSLATE_NOOP("CInstallerUtils", "Croatian"), "hr"},
    {1061, "est", QT_TRANSLATE_NOOP("CInstallerUtils", "Estonian"), "et"},
    {1062, "lav", QT_TRANSLATE_NOOP("CInstallerUtils", "Latvian"), "lv"},
    {1063, "lit", QT_TRANSLATE_NOOP("CInstallerUtils", "Lithuanian"), "lt"},
    {1081, "hin", QT_TRANSLATE_NOOP("CInstallerUtils", "Hindi"), "hi"},
    {1042, "kor", QT_TRANSLATE_NOOP("CInstallerUtils", "Korean"), "ko"},
    {1058, "ukr", QT_TRANSLATE_NOOP("CInstallerUtils", "Ukrainian"), "uk"},
};

// The count is taken here, where the array's full definition lets sizeof see all 42 rows; code
// that sees only the extern declaration has an array of unknown bound and must use
// kLanguageRowCount instead.
const int kLanguageRowCount = static_cast<int>(sizeof(kLanguageRows) / sizeof(kLanguageRows[0]));

// A linear search through every row; the ids are distinct, so the first match is the only one. For
// example 1036 gives "fre" and 3084 gives "fre-ca". fromLatin1 suffices because every code is
// ASCII.
QString languageCodeOf(quint32 languageId)
{
    for (int i = 0; i < kLanguageRowCount; ++i) {
        if (kLanguageRows[i].id == languageId)
            return QString::fromLatin1(kLanguageRows[i].code);
    }
    // An id outside the table, such as 1027, yields an empty string, which callers can test with
    // isEmpty.
    return QString();
}
