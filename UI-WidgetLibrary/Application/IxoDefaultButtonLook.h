#pragma once
// In a dialog the push button that holds the focus is the one Return presses
// (the dialog makes it its default while it has the focus, and its own
// default again when the focus leaves the push buttons). The dark look goes
// with the default, so that keys and looks agree.

#include <QMetaObject>

class QDialog;

class CIxoDefaultButtonLook
{
public:
    CIxoDefaultButtonLook() = default;
    ~CIxoDefaultButtonLook();
    CIxoDefaultButtonLook(const CIxoDefaultButtonLook&) = delete;
    CIxoDefaultButtonLook& operator=(const CIxoDefaultButtonLook&) = delete;

    // Draws the dialog's buttons after every move of the focus in it; false
    // when the focus cannot be followed.
    bool follow(QDialog* dialog);
    // Ends following. The dialog calls it before its widgets go (and move
    // the focus as they go).
    void stop();

    // The dialog's gradient buttons: the default one dark, the others light.
    static void draw(QDialog* dialog);

private:
    QMetaObject::Connection m_follower;
};
