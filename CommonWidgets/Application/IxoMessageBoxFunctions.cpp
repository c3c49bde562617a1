// The common message box's free functions: a modal box in one call, a box
// shown later by the event loop, and the remembered answers.

#include "CommonWidgets/Application/IxoMessageBox.h"
#include "CommonWidgets/Application/IxoMessageBoxSettings.h"

#include <QAbstractButton>
#include <QTimer>

namespace {

// The named button also looks like the default, so that the dark button is
// the one Return answers.
void focusDefault(CIxoMessageBox& box, CIxoMessageBox::StandardButton defaultButton)
{
    // When the box has no such button nothing is made default, and the focus stays wherever the
    // box put it.
    QAbstractButton* button = box.button(defaultButton);
    if (!button)
        return;
    box.setDefault(defaultButton);
    // Focusing before exec() means the box opens with this button active, so Return and Space act
    // on it straight away.
    button->setFocus(Qt::TabFocusReason);
}

CIxoMessageBox::StandardButton runPlainBox(QWidget* parent, const QString& header, const QString& text,
                                           const CIxoMessageBox::StandardButtons& buttons,
                                           CIxoMessageBox::StandardButton defaultButton)
{
    // The box is on the stack, so it is destroyed when the call returns; NoIcon means the plain
    // box shows no icon.
    CIxoMessageBox box(CIxoMessageBox::NoIcon, header, text, buttons, CIxoMessageBox::NoCheckBox, parent);
    focusDefault(box, defaultButton);
    // exec() returns an int: the flag of the clicked standard button, or 0, which becomes
    // NoButton, when the box is closed without a button.
    return CIxoMessageBox::StandardButton(box.exec());
}

} // namespace

CIxoMessageBox::StandardButton criticalMsgBox(QWidget* parent, const QString& header, const QString& text,
                                              const CIxoMessageBox::StandardButtons& buttons,
                                              CIxoMessageBox::StandardButton defaultButton)
{
    // The critical, warning, question and information calls all go to runPlainBox and differ only
    // in their names.
    return runPlainBox(parent, header, text, buttons, defaultButton);
}

CIxoMessageBox::StandardButton warningMsgBox(QWidget* parent, const QString& header, const QString& text,
                                             const CIxoMessageBox::StandardButtons& buttons,
                                             CIxoMessageBox::StandardButton defaultButton)
{
    return runPlainBox(parent, header, text, buttons, defaultButton);
}

CIxoMessageBox::StandardButton questionMsgBox(QWidget* parent, const QString& header, const QString& text,
                                              const CIxoMessageBox::StandardButtons& buttons,
                                              CIxoMessageBox::StandardButton defaultButton)
{
    return runPlainBox(parent, header, text, buttons, defaultButton);
}

CIxoMessageBox::StandardButton informationMsgBox(QWidget* parent, const QString& header, const QString& text,
                                                 const CIxoMessageBox::StandardButtons& buttons,
                                                 CIxoMessageBox::StandardButton defaultButton)
{
    return runPlainBox(parent, header, text, buttons, defaultButton);
}

CIxoMessageBox::StandardButton showMessageBox(QWidget* parent, const QString& header, const QString& text,
                                              const CIxoMessageBox::StandardButtons& buttons,
                                              CIxoMessageBox::StandardButton defaultButton, const QPixmap& pixmap)
{
    // This constructor shows no help link and no check box; the caller's pixmap is then the only
    // picture.
    CIxoMessageBox box(header, text, buttons, CIxoMessageBox::NoCheckBox, parent, false);
    // The pixmap is set even when it is null, whereas showMessageQueued sets only a non-null one.
    box.setPixmap(pixmap);
    focusDefault(box, defaultButton);
    return CIxoMessageBox::StandardButton(box.exec());
}

void showMessageQueued(QWidget* parent, const QString& header, const QString& text,
                       const CIxoMessageBox::StandardButtons& buttons, CIxoMessageBox::StandardButton defaultButton,
                       const QPixmap& pixmap, CIxoDialog::Color colour)
{
    // Created on the heap because it must outlive this call; WA_DeleteOnClose below frees it once
    // it is closed.
    auto* box = new CIxoMessageBox(header, text, buttons, CIxoMessageBox::NoCheckBox, parent, false);
    if (!pixmap.isNull())
        box->setPixmap(pixmap);
    focusDefault(*box, defaultButton);
    box->setTitleBarColor(colour);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // With the box as the timer's context, the call is dropped if the box is deleted before the
    // event loop reaches it; exec() then runs its own loop inside the timer callback, and its
    // answer is thrown away.
    QTimer::singleShot(0, box, [box]() { box->exec(); });
}

bool isDialogSuppressed(const CIxoMessageBox::CheckBoxRole& role)
{
    // Handled here as well as in the settings, so NoCheckBox never opens the settings store.
    if (role == CIxoMessageBox::NoCheckBox)
        return false;
    return IxoMessageBoxSettings::isSuppressed(role);
}
