#pragma once
// The installer's modal boxes, all built here: an icon (information unless
// said), the blue title bar, the buttons with their captions and default. A
// failure told to the user gets an OK button; tests put a recorder in place
// of that box. The title is plain text; the text is rich text the program
// built, with data escaped (InstallerText).

#include "CommonWidgets/Application/IxoMessageBox.h"

#include <QMap>
#include <QString>

#include <functional>

class QWidget;

namespace UserNotice {

using presenter_t = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

// What a box says and offers.
struct box_t {
    QString title;
    QString text;
    CIxoMessageBox::StandardButtons buttons = CIxoMessageBox::Ok;
    CIxoMessageBox::StandardButton defaultButton = CIxoMessageBox::NoButton;
    CIxoMessageBox::Icon icon = CIxoMessageBox::Information;
    // Captions that replace a standard button's own.
    QMap<CIxoMessageBox::StandardButton, QString> captions;
};

void showError(QWidget* parent, const QString& title, const QString& text);

// Replaces the error box; an empty function restores it.
void setPresenter(presenter_t presenter);

// Runs the box; `prepare` sees it before it opens (to connect what closes
// it). Answers the pressed button, 0 when the box was closed otherwise.
int runBox(QWidget* parent, const box_t& box, const std::function<void(CIxoMessageBox&)>& prepare = {});

} // namespace UserNotice
