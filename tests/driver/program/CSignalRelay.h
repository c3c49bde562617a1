#pragma once
// Hands every signal that a class itself declares (not those of its base
// classes) to one callback, with the signal and its arguments as a meta
// call carries them, so that no signal of the class can be missed.

#include <QMetaMethod>
#include <QObject>
#include <QVector>

#include <functional>

class CSignalRelay : public QObject
{
public:
    // arguments[0] is the return slot; arguments[1..] point to the values.
    using callback_t = std::function<void(const QMetaMethod& signal, void** arguments)>;

    explicit CSignalRelay(callback_t callback, QObject* parent = nullptr);

    // False when a connection failed. Queued connections copy the
    // arguments, so every argument type must be a registered meta type.
    bool connectSignals(QObject* source, Qt::ConnectionType type);

    // One slot per relayed signal, numbered after QObject's own methods.
    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

private:
    callback_t m_callback;
    QVector<QMetaMethod> m_signals;
};
