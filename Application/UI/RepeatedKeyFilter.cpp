#include "Application/UI/RepeatedKeyFilter.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

bool isConfirming(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool pressesAButton(int key)
{
    return isConfirming(key) || key == Qt::Key_Escape || key == Qt::Key_Space || key == Qt::Key_Select;
}

} // namespace

CRepeatedKeyFilter::CRepeatedKeyFilter(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

CRepeatedKeyFilter::~CRepeatedKeyFilter()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool CRepeatedKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    Q_UNUSED(watched)
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!pressesAButton(key->key()))
        return false;
    if (key->isAutoRepeat())
        return true;
    // A press without a time (made up by a test) is never a second one.
    if (key->timestamp() == 0)
        return false;
    if (event->type() == QEvent::KeyRelease) {
        m_releasedKey = key->key();
        m_lastRelease = key->timestamp();
        return false;
    }
    // The window system repeats a held key as a release and a press of the
    // same time; a busy program may get them unpaired, without the repeat
    // flag. Nobody releases and presses a key in the same millisecond.
    // (Space presses its button on the release: the first repeat's release
    // is that one step; its press, dropped here, starts no second.)
    const ulong pressed = key->timestamp();
    if (key->key() == m_releasedKey && pressed == m_lastRelease)
        return true;
    if (!isConfirming(key->key()))
        return false;
    // One press passes the window and each widget it goes on to: the same
    // time is the same press.
    if (pressed == m_lastPress)
        return false;
    const ulong guardMs = ulong(QApplication::doubleClickInterval() / 2);
    if (m_lastPress != 0 && pressed > m_lastPress && pressed - m_lastPress < guardMs)
        return true;
    m_lastPress = pressed;
    return false;
}
