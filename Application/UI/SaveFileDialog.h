#pragma once
// Asking the user for a file to save to. Tests put their own answer in
// place of the system's dialog.

#include <QString>

#include <functional>

class QFileDialog;

namespace SaveFileDialog {

using asker_t = std::function<QString(const QString& proposedFile, const QString& filter)>;

// The chosen file, or empty when the user cancelled.
QString ask(const QString& proposedFile, const QString& filter);

// Replaces the dialog; an empty function restores it.
void setAsker(asker_t asker);

// The dialog ask() shows, set up and not yet shown; the caller owns it.
QFileDialog* create(const QString& proposedFile, const QString& filter);

} // namespace SaveFileDialog
