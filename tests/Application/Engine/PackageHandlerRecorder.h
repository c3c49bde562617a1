#pragma once
// Records the signals of a package handler as they are emitted (on its
// worker thread) and lets a test wait for them.

#include "Application/Engine/CInstallationPackageHandler.h"

#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>

struct handlerSignal_t {
    QString name; // "progressReset", "progress", "finish", "operationFailed", ...
    quint64 value = 0;
    bool flag = false;
};

class PackageHandlerRecorder
{
public:
    explicit PackageHandlerRecorder(CInstallationPackageHandler* handler);

    QList<handlerSignal_t> all() const;
    QList<handlerSignal_t> named(const QString& name) const;
    void clear();
    // Waits for finish or operationFailed.
    bool waitForOutcome(int timeoutMs = 20000);
    bool waitFor(const QString& name, int timeoutMs = 20000);

    // Runs on the worker thread for every userError, before it is recorded.
    std::function<void(errorInfo_t*)> onUserError;

private:
    void record(const handlerSignal_t& signal);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<handlerSignal_t> m_signals;
};
