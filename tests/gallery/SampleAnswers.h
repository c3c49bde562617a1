#pragma once
// What the engine answers the window when it runs the sample installer: its
// seven languages with their translations and licences, the suite and its
// add-on as selection rows, the teasers of its payload and the results of
// its runs.

#include "tests/support/ui/FakeController.h"

#include <QString>
#include <QVector>

namespace SampleAnswers {

struct language_t {
    uint id;
    const char* code;  // of the translation and licence files
    const char* selectYourLanguage;  // the language page's heading in it
};

// In the order of the sample's configuration.
const QVector<language_t>& languages();

// The script of a run in this language: languages, translations, licences,
// version, teasers, the suite and its add-on.
void scriptFor(FakeController::script_t& script, const language_t& language);

// The results an ended installation reports for these products.
void installed(FakeController::script_t& script, const QStringList& products);

QString suiteName();
QString playerName();
QString playerId();

} // namespace SampleAnswers
