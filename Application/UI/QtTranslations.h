#pragma once
// Qt's own texts (the buttons and labels of the standard dialogs, such as
// the one that saves the licence) in the installer's language, from the
// translations that come with Qt.

#include <QString>

class QTranslator;

namespace QtTranslations {

// The locale of an installer language code ("ger" -> "de"); empty for a
// code outside the installer's languages.
QString localeNameOf(const QString& languageCode);

// Loads Qt's translation of the language into the translator, which the
// caller installs. False, with the translator empty, when Qt has none (its
// own English then shows).
bool load(QTranslator* translator, const QString& languageCode);

} // namespace QtTranslations
