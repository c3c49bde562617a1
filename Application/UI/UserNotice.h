#pragma once
// A failure told to the user in a modal box with an OK button. Tests put a
// recorder in place of the box.

#include <QString>

#include <functional>

class QWidget;

namespace UserNotice {

using presenter_t = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

void showError(QWidget* parent, const QString& title, const QString& text);

// Replaces the box; an empty function restores it.
void setPresenter(presenter_t presenter);

} // namespace UserNotice
