#pragma once
// The installer's languages: id, payload file code, English name and the
// locale Qt names its own translations by.

#include <QString>
#include <QtGlobal>

struct languageRow_t {
    quint32 id;
    const char* code;
    const char* englishName;
    const char* qtLocale;
};

extern const languageRow_t kLanguageRows[];
extern const int kLanguageRowCount;

// The payload file code of the language; empty for one outside the table.
QString languageCodeOf(quint32 languageId);
