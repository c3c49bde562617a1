#pragma once
// The installer's languages: id, payload file code and English name.

#include <QtGlobal>

struct languageRow_t {
    quint32 id;
    const char* code;
    const char* englishName;
};

extern const languageRow_t kLanguageRows[];
extern const int kLanguageRowCount;
