/*
 * Records every signal of one CInstallationPackageHandler so a test thread can inspect or wait for
 * them. Each signal is connected with a lambda that builds a handlerSignal_t and passes it to
 * record(), which appends it under m_mutex and wakes m_changed. all() and named() return
 * snapshots, while waitFor() and waitForOutcome() block on the same mutex and condition variable
 * until a matching record exists or the timeout passes. The lambdas capture this with the handler
 * as context, so the recorder must stay alive for as long as the handler can still emit.
 */
#include "PackageHandlerRecorder.h"

#include <chrono>

PackageHandlerRecorder::PackageHandlerRecorder(CInstallationPackageHandler* handler)
{
    using H = CInstallationPackageHandler;
    // A direct connection runs each lambda on the emitting thread, so recording needs no event
    // loop in the test thread, which may be blocked in waitFor().
    const auto direct = Qt::DirectConnection;
    QObject::connect(handler, &H::progressReset, handler, [this](uint v) { record({"progressReset", v, false}); }, direct);
    QObject::connect(handler, &H::progress, handler, [this](uint v, bool f) { record({"progress", v, f}); }, direct);
    QObject::connect(handler, &H::finish, handler, [this](bool f) { record({"finish", 0, f}); }, direct);
    QObject::connect(handler, &H::operationFailed, handler, [this](uint v) { record({"operationFailed", v, false}); }, direct);
    QObject::connect(handler, &H::cancelAnswered, handler, [this]() { record({"cancelAnswered", 0, false}); }, direct);
    QObject::connect(handler, &H::userErrorTimeout, handler, [this](uint v) { record({"userErrorTimeout", v, false}); }, direct);
    QObject::connect(handler, &H::caComplete, handler, [this](uint v) { record({"caComplete", v, false}); }, direct);
    QObject::connect(handler, &H::rebootRequested, handler, [this]() { record({"rebootRequested", 0, false}); }, direct);
    QObject::connect(handler, &H::operationCannotCancel, handler, [this]() { record({"operationCannotCancel", 0, false}); }, direct);
    // The callback runs synchronously on the emitting thread and outside the mutex, so a waiter
    // for "userError" wakes only after it has returned. The id is cut to its low 32 bits before it
    // is widened into the record's value.
    QObject::connect(handler, &H::userError, handler, [this](errorInfo_t* info) {
        const quint64 id = static_cast<quint32>(info->msgId);
        if (onUserError)
            onUserError(info);
        record({"userError", id, false});
    }, direct);
}

void PackageHandlerRecorder::record(const handlerSignal_t& signal)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signals.append(signal);
    }
    // Notifying after the lock is released lets woken waiters take the mutex at once.
    m_changed.notify_all();
}

QList<handlerSignal_t> PackageHandlerRecorder::all() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_signals;
}

QList<handlerSignal_t> PackageHandlerRecorder::named(const QString& name) const
{
    QList<handlerSignal_t> result;
    // Filters a copy from all(), so the lock is not held during the scan.
    for (const handlerSignal_t& s : all())
        if (s.name == name)
            result.append(s);
    return result;
}

void PackageHandlerRecorder::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_signals.clear();
}

// The predicate is checked before any wait, so a signal recorded before this call returns true at
// once; call clear() first to wait only for new ones. Returns false if the name is still absent at
// the timeout.
bool PackageHandlerRecorder::waitFor(const QString& name, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (const handlerSignal_t& s : m_signals)
            if (s.name == name)
                return true;
        return false;
    });
}

// Succeeds on whichever of the two outcome signals is recorded first, including one recorded
// before the call.
bool PackageHandlerRecorder::waitForOutcome(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        for (const handlerSignal_t& s : m_signals)
            if (s.name == QLatin1String("finish") || s.name == QLatin1String("operationFailed"))
                return true;
        return false;
    });
}
