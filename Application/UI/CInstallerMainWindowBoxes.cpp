// The window's boxes: each closes when the window says the situation
// changed (the keys go back to the window through KeysAfterClosing).

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/CInfoMessageBox.h"
#include "Application/UI/UserNotice.h"
#include "CommonWidgets/Application/IxoMessageBox.h"
#include "UI-WidgetLibrary/Application/WindowClosing.h"

// Shows the box through UserNotice::runBox, passing a setup step that runs on the box being shown.
// The step ties the window's closeMessageBox signal to that box, so a change of situation rejects
// it. The result is whatever UserNotice::runBox returns; askYesNo compares it with Yes.
int CInstallerMainWindow::runBox(const UserNotice::box_t& box, QWidget* parent)
{
    // The connection uses the shown box as its context object, so Qt drops it when the box is
    // destroyed. The lambda holds a reference to the box and must not run after that.
    return UserNotice::runBox(parent, box, [this](CIxoMessageBox& shown) {
        // The reject is deferred through WindowClosing::whenOnScreen to a moment when the box is
        // on screen.
        connect(this, &CInstallerMainWindow::closeMessageBox, &shown,
                [&shown]() { WindowClosing::whenOnScreen(&shown, [&shown]() { shown.reject(); }); });
    });
}

// Returns true only when the box returns Yes. Any other result, including a box rejected through
// closeMessageBox, counts as No.
bool CInstallerMainWindow::askYesNo(const QString& title, const QString& text)
{
    UserNotice::box_t box;
    box.title = title;
    box.text = text;
    box.buttons = CIxoMessageBox::Yes | CIxoMessageBox::No;
    return runBox(box, this) == CIxoMessageBox::Yes;
}

// Sets no buttons, so the box uses box_t's defaults. Unlike askYesNo, the caller chooses the
// parent.
void CInstallerMainWindow::showErrorBox(const QString& title, const QString& text, QWidget* parent)
{
    UserNotice::box_t box;
    box.title = title;
    box.text = text;
    runBox(box, parent);
}

void CInstallerMainWindow::showErrorTexts(const QString& title, const QString& text, const QString& details,
                                          QWidget* parent)
{
    // With no details there is nothing to expand, so the plain box is used.
    if (details.isEmpty()) {
        showErrorBox(title, text, parent);
        return;
    }
    CInfoMessageBox box;
    box.setTitle(title);
    box.setText(text, details);
    box.setTitleBarColor(CIxoDialog::Blue);
    // The box lives on the stack, and using it as the context ends this connection when the
    // function returns.
    connect(this, &CInstallerMainWindow::closeMessageBox, &box,
            [&box]() { WindowClosing::whenOnScreen(&box, [&box]() { box.reject(); }); });
    // exec blocks in a local event loop until the user closes the box or closeMessageBox rejects
    // it. The result is ignored.
    box.exec();
}
