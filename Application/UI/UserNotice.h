#pragma once
// The installer's modal boxes: information icon, blue title bar. A failure
// told to the user gets an OK button; tests put a recorder in place of that
// box. The title is plain text; the text is rich text the program built,
// with data escaped (InstallerText).

#include "CommonWidgets/Application/IxoMessageBox.h"

#include <QString>

#include <functional>

class QWidget;

namespace UserNotice {

using presenter_t = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

void showError(QWidget* parent, const QString& title, const QString& text);

// Replaces the error box; an empty function restores it.
void setPresenter(presenter_t presenter);

// Runs a box with these buttons; `prepare` sees it before it opens (to
// connect what closes it). Answers the pressed button, 0 when the box was
// closed otherwise.
int runBox(QWidget* parent, const QString& title, const QString& text, CIxoMessageBox::StandardButtons buttons,
           CIxoMessageBox::StandardButton defaultButton = CIxoMessageBox::NoButton,
           const std::function<void(CIxoMessageBox&)>& prepare = {});

} // namespace UserNotice
