#include "Shared/LanguageTable.h"

#include <QtGlobal>

// 1052 stands for Filipino ("tgl") in the payload, whatever Windows calls it.
const languageRow_t kLanguageRows[] = {
    {2057, "eng", QT_TRANSLATE_NOOP("CInstallerUtils", "English (UK)")},
    {1025, "ara", QT_TRANSLATE_NOOP("CInstallerUtils", "Arabic")},
    {3076, "chi-hk", QT_TRANSLATE_NOOP("CInstallerUtils", "Chinese (Hong Kong)")},
    {2052, "chi-sc", QT_TRANSLATE_NOOP("CInstallerUtils", "Chinese (P.R.C)")},
    {1028, "chi-tc", QT_TRANSLATE_NOOP("CInstallerUtils", "Chinese (Taiwan)")},
    {1029, "cze", QT_TRANSLATE_NOOP("CInstallerUtils", "Czech")},
    {1030, "dan", QT_TRANSLATE_NOOP("CInstallerUtils", "Danish")},
    {1043, "dut", QT_TRANSLATE_NOOP("CInstallerUtils", "Dutch")},
    {1033, "eng-us", QT_TRANSLATE_NOOP("CInstallerUtils", "English (US)")},
    {1052, "tgl", QT_TRANSLATE_NOOP("CInstallerUtils", "Filipino")},
    {1035, "fin", QT_TRANSLATE_NOOP("CInstallerUtils", "Finnish")},
    {1036, "fre", QT_TRANSLATE_NOOP("CInstallerUtils", "French")},
    {3084, "fre-ca", QT_TRANSLATE_NOOP("CInstallerUtils", "French (Canada)")},
    {1031, "ger", QT_TRANSLATE_NOOP("CInstallerUtils", "German")},
    {1032, "gre", QT_TRANSLATE_NOOP("CInstallerUtils", "Greek")},
    {1037, "heb", QT_TRANSLATE_NOOP("CInstallerUtils", "Hebrew")},
    {1038, "hun", QT_TRANSLATE_NOOP("CInstallerUtils", "Hungarian")},
    {1057, "ind", QT_TRANSLATE_NOOP("CInstallerUtils", "Indonesian")},
    {1040, "ita", QT_TRANSLATE_NOOP("CInstallerUtils", "Italian")},
    {1041, "jpn", QT_TRANSLATE_NOOP("CInstallerUtils", "Japanese")},
    {1086, "may", QT_TRANSLATE_NOOP("CInstallerUtils", "Malay")},
    {1044, "nor", QT_TRANSLATE_NOOP("CInstallerUtils", "Norwegian")},
    {1045, "pol", QT_TRANSLATE_NOOP("CInstallerUtils", "Polish")},
    {2070, "por", QT_TRANSLATE_NOOP("CInstallerUtils", "Portuguese (Portugal)")},
    {1046, "por-br", QT_TRANSLATE_NOOP("CInstallerUtils", "Portuguese (Brazil)")},
    {1048, "rum", QT_TRANSLATE_NOOP("CInstallerUtils", "Romanian")},
    {1049, "rus", QT_TRANSLATE_NOOP("CInstallerUtils", "Russian")},
    {1051, "slk", QT_TRANSLATE_NOOP("CInstallerUtils", "Slovak")},
    {1060, "slv", QT_TRANSLATE_NOOP("CInstallerUtils", "Slovenian")},
    {2058, "spa-co", QT_TRANSLATE_NOOP("CInstallerUtils", "Spanish (American)")},
    {1034, "spa", QT_TRANSLATE_NOOP("CInstallerUtils", "Spanish (Spain)")},
    {1053, "swe", QT_TRANSLATE_NOOP("CInstallerUtils", "Swedish")},
    {1054, "tha", QT_TRANSLATE_NOOP("CInstallerUtils", "Thai")},
    {1055, "tur", QT_TRANSLATE_NOOP("CInstallerUtils", "Turkish")},
    {1066, "vie", QT_TRANSLATE_NOOP("CInstallerUtils", "Vietnamese")},
    {1050, "hrv", QT_TRANSLATE_NOOP("CInstallerUtils", "Croatian")},
    {1061, "est", QT_TRANSLATE_NOOP("CInstallerUtils", "Estonian")},
    {1062, "lav", QT_TRANSLATE_NOOP("CInstallerUtils", "Latvian")},
    {1063, "lit", QT_TRANSLATE_NOOP("CInstallerUtils", "Lithuanian")},
    {1081, "hin", QT_TRANSLATE_NOOP("CInstallerUtils", "Hindi")},
    {1042, "kor", QT_TRANSLATE_NOOP("CInstallerUtils", "Korean")},
    {1058, "ukr", QT_TRANSLATE_NOOP("CInstallerUtils", "Ukrainian")},
};

const int kLanguageRowCount = static_cast<int>(sizeof(kLanguageRows) / sizeof(kLanguageRows[0]));

QString languageCodeOf(quint32 languageId)
{
    for (int i = 0; i < kLanguageRowCount; ++i) {
        if (kLanguageRows[i].id == languageId)
            return QString::fromLatin1(kLanguageRows[i].code);
    }
    return QString();
}
