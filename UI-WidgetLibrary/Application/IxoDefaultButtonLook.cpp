/*
 * Keeps which gradient button looks dark in step with the dialog's default by repainting on each
 * focus move. The focus connection lives in m_follower; a new follow, stop and the destructor each
 * end it.
 */
#include "UI-WidgetLibrary/Application/IxoDefaultButtonLook.h"

#include "UI-WidgetLibrary/Application/IxoGradientButton.h"

#include <QApplication>
#include <QDialog>

CIxoDefaultButtonLook::~CIxoDefaultButtonLook()
{
    stop();
}

bool CIxoDefaultButtonLook::follow(QDialog* dialog)
{
    stop();
    if (!dialog || !qApp)
        return false;
    // With the dialog as context, Qt also drops the connection when the dialog is destroyed.
    m_follower = QObject::connect(qApp, &QApplication::focusChanged, dialog, [dialog](QWidget* old, QWidget* now) {
        if ((old && dialog->isAncestorOf(old)) || (now && dialog->isAncestorOf(now)))
            draw(dialog);
    });
    return bool(m_follower);
}

void CIxoDefaultButtonLook::stop()
{
    QObject::disconnect(m_follower);
    m_follower = QMetaObject::Connection();
}

void CIxoDefaultButtonLook::draw(QDialog* dialog)
{
    for (CIxoGradientButton* button : dialog->findChildren<CIxoGradientButton*>()) {
        // A window of its own inside the dialog keeps its own default.
        if (button->window() != dialog)
            continue;
        button->setButtonType(button->isDefault() ? CIxoGradientButton::Positive : CIxoGradientButton::Negative);
    }
}
