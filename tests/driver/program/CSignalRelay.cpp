/*
 * Relays signals without a Q_OBJECT macro. connectSignals() ties each signal declared by the
 * source's own class to a numbered slot of this object. qt_metacall() maps that slot number back
 * to the stored signal and calls the callback.
 */
#include "tests/driver/program/CSignalRelay.h"

#include <QMetaObject>

CSignalRelay::CSignalRelay(callback_t callback, QObject* parent)
    : QObject(parent)
    , m_callback(std::move(callback))
{
}

bool CSignalRelay::connectSignals(QObject* source, Qt::ConnectionType type)
{
    const QMetaObject* meta = source->metaObject();
    // This class has no meta object of its own, so its slot numbers start right after QObject's
    // methods.
    const int firstSlot = QObject::staticMetaObject.methodCount();
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // The n-th relayed signal gets slot firstSlot + n.
        if (!QMetaObject::connect(source, index, this, firstSlot + m_signals.size(), type))
            return false;
        m_signals.append(method);
    }
    return true;
}

int CSignalRelay::qt_metacall(QMetaObject::Call call, int id, void** arguments)
{
    // QObject handles its own ids first and subtracts its method count; a negative id was already
    // handled.
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id < m_signals.size())
        m_callback(m_signals.at(id), arguments);
    return id - m_signals.size();
}
