#pragma once
// What the package handler's worker thread works with: the events, the
// request block, the cancel flags, the progress state and the link back to
// the handler for its signals. The worker holds its own reference, so that a
// worker that is still inside a Windows Installer call when the handler goes
// finishes safely: from then on it emits nothing.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/MsiProgressTracker.h"
#include "Application/Engine/PackageHandlerTypes.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class CInstallationPackageHandlerPrivate : public std::enable_shared_from_this<CInstallationPackageHandlerPrivate>
{
public:
    CInstallationPackageHandlerPrivate(CInstallationPackageHandler* owner, const packageHandlerWaits_t& waits);
    ~CInstallationPackageHandlerPrivate();
    CInstallationPackageHandlerPrivate(const CInstallationPackageHandlerPrivate&) = delete;
    CInstallationPackageHandlerPrivate& operator=(const CInstallationPackageHandlerPrivate&) = delete;

    // The context given to Windows Installer with the external UI handler;
    // a context whose handler is gone finds nothing.
    void* Context() const;
    static std::shared_ptr<CInstallationPackageHandlerPrivate> FromContext(void* context);

    // Creates the events and the worker thread.
    void StartWorker();
    bool HasWorker() const { return m_hThread != nullptr; }
    // Asks the worker to stop and waits for it; false after the time-out,
    // when it is left to finish on its own. Either way the handler's
    // signals are no longer emitted.
    bool StopWorker();
    void DetachOwner();

    void UpdateRequest(const std::function<void(pkgHandlerRequest_t&)>& change);
    bool Wake(pkgHandlerEvent_t event);

    // Emits a signal of the handler while it exists; false once it is gone.
    bool Emit(const std::function<void(CInstallationPackageHandler*)>& emitSignal);

    bool IsCancelled();
    void ResetCancel();

    // Worker side.
    static DWORD InstallationThread(std::shared_ptr<CInstallationPackageHandlerPrivate> self);
    void _InstallPackage(const pkgHandlerRequest_t& request);
    void _UninstallPackage(const pkgHandlerRequest_t& request);
    void _RepairPackage(const pkgHandlerRequest_t& request);
    void _UpdatePackage(const pkgHandlerRequest_t& request);
    void _ExecCA(const pkgHandlerRequest_t& request);
    int _HandleMessage(UINT messageType, const QString& message);

    std::atomic<bool> m_bCancel{false};
    std::atomic<bool> m_bNotifyCannotCancel{false};
    std::atomic<bool> m_bOutOfDiskSpace{false};
    // The person answered a question of the running call so that it stops.
    std::atomic<bool> m_bStopAnswered{false};
    CMsiProgressTracker m_progress;
    const packageHandlerWaits_t m_waits;

private:
    void _StartCall();
    void _EnableLog(const pkgHandlerRequest_t& request);
    void _EmitOutcome(UINT result, bool patch, bool install);
    int _HandOffError(UINT messageType, const QString& message, qint32 presetId);
    void _EmitProgress(const msiProgressOutput_t& output);

    std::mutex m_ownerMutex;
    CInstallationPackageHandler* m_pOwner;
    quintptr m_contextId;

    std::mutex m_requestMutex;
    pkgHandlerRequest_t m_request;

    HANDLE m_hThread = nullptr;
    HANDLE m_hEvents[PKG_EVENT_COUNT] = {};
    // Set when the handler goes: an error hand-off stops waiting for a UI
    // that no longer listens.
    HANDLE m_hAbandon = nullptr;
};
