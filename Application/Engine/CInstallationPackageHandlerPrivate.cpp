/*
 * Keeps the package handler's worker thread and a registry that maps each context id given to
 * Windows Installer back to a live handler object. The constructor draws an id, and the destructor
 * removes that id from the registry. StartWorker must run once the object is held by a shared_ptr,
 * because it registers weak_from_this and passes the thread its own shared reference. The worker
 * waits on the request events, copies the request block under its mutex and runs the matching
 * operation. StopWorker sets the quit and abandon events and waits up to workerQuitMs. Emit
 * reaches the owner only until DetachOwner clears it.
 */
#include "Application/Engine/CInstallationPackageHandlerPrivate.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinSync.h"

#include <unordered_map>

namespace {

// Contexts handed to Windows Installer, by id: a stale context (of a handler
// that is gone, or of one whose memory was reused) finds nothing.
struct ContextRegistry {
    // Guards both the map and nextId; the constructor, destructor, FromContext and StartWorker all
    // take it.
    std::mutex mutex;
    std::unordered_map<quintptr, std::weak_ptr<CInstallationPackageHandlerPrivate>> handlers;
    // Ids start at 1 and only grow, so no context is a null pointer and each handler gets a
    // distinct id.
    quintptr nextId = 1;
};

// Never destroyed: a worker may still look up its context while the
// process ends.
ContextRegistry& registry()
{
    static ContextRegistry* r = new ContextRegistry;
    return *r;
}

} // namespace

CInstallationPackageHandlerPrivate::CInstallationPackageHandlerPrivate(CInstallationPackageHandler* owner,
                                                                       const packageHandlerWaits_t& waits)
    : m_waits(waits)
    , m_pOwner(owner)
{
    std::lock_guard<std::mutex> lock(registry().mutex);
    // Only the id is drawn here. The map entry waits for StartWorker, because weak_from_this is
    // still empty inside the constructor.
    m_contextId = registry().nextId++;
}

CInstallationPackageHandlerPrivate::~CInstallationPackageHandlerPrivate()
{
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        // After this erase, a late FromContext with this context finds nothing.
        registry().handlers.erase(m_contextId);
    }
    for (HANDLE& event : m_hEvents) {
        if (event)
            WinSync::CloseHandle(event);
        event = nullptr;
    }
    if (m_hAbandon)
        WinSync::CloseHandle(m_hAbandon);
    if (m_hThread)
        WinSync::CloseHandle(m_hThread);
}

void* CInstallationPackageHandlerPrivate::Context() const
{
    // The id itself travels as the pointer value, not this object's address, so a context that
    // outlives the handler is never dereferenced. For example, id 3 becomes the pointer value 3.
    return reinterpret_cast<void*>(m_contextId);
}

std::shared_ptr<CInstallationPackageHandlerPrivate> CInstallationPackageHandlerPrivate::FromContext(void* context)
{
    std::lock_guard<std::mutex> lock(registry().mutex);
    const auto it = registry().handlers.find(reinterpret_cast<quintptr>(context));
    // Null for an unknown id and for an id whose handler has expired. A non-null result keeps the
    // handler alive while the caller uses it.
    return it == registry().handlers.end() ? nullptr : it->second.lock();
}

void CInstallationPackageHandlerPrivate::StartWorker()
{
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        // If the object is not owned by a shared_ptr, weak_from_this is empty and FromContext
        // yields null for this context.
        registry().handlers[m_contextId] = weak_from_this();
    }
    for (HANDLE& event : m_hEvents) {
        event = WinSync::CreateEvent(FALSE, FALSE);
        WinSync::ResetEvent(event);
    }
    m_hAbandon = WinSync::CreateEvent(TRUE, FALSE);
    std::shared_ptr<CInstallationPackageHandlerPrivate> self = shared_from_this();
    // The lambda holds self, so the object lives as long as the worker runs, even after the
    // handler drops its own reference.
    m_hThread = WinSync::CreateThread([self]() { return InstallationThread(self); });
}

bool CInstallationPackageHandlerPrivate::StopWorker()
{
    if (!m_hThread)
        return true;
    // Quit ends the wait loop. Abandon also stops a request that the wait picks ahead of quit, and
    // ends any error hand-off that is waiting on the UI.
    WinSync::SetEvent(m_hEvents[PKG_EVENT_QUIT]);
    WinSync::SetEvent(m_hAbandon);
    // On time-out the handle is closed all the same. The thread keeps its own reference and
    // finishes by itself.
    const bool stopped = WinSync::WaitForSingleObject(m_hThread, m_waits.workerQuitMs) == WAIT_OBJECT_0;
    WinSync::CloseHandle(m_hThread);
    m_hThread = nullptr;
    return stopped;
}

void CInstallationPackageHandlerPrivate::DetachOwner()
{
    std::lock_guard<std::mutex> lock(m_ownerMutex);
    m_pOwner = nullptr;
}

bool CInstallationPackageHandlerPrivate::Emit(const std::function<void(CInstallationPackageHandler*)>& emitSignal)
{
    // The lock is held through emitSignal, so DetachOwner cannot clear the owner mid-signal. The
    // callback must not call DetachOwner, because std::mutex is not recursive.
    std::lock_guard<std::mutex> lock(m_ownerMutex);
    if (!m_pOwner)
        return false;
    emitSignal(m_pOwner);
    return true;
}

void CInstallationPackageHandlerPrivate::UpdateRequest(const std::function<void(pkgHandlerRequest_t&)>& change)
{
    std::lock_guard<std::mutex> lock(m_requestMutex);
    // The change runs under the request mutex, so the worker's copy never sees a half-written
    // request.
    change(m_request);
}

bool CInstallationPackageHandlerPrivate::Wake(pkgHandlerEvent_t event)
{
    // False before StartWorker has created the events, or when SetEvent fails.
    return m_hEvents[event] && WinSync::SetEvent(m_hEvents[event]);
}

bool CInstallationPackageHandlerPrivate::IsCancelled()
{
    // The flag is read once, and the progress mirror follows that same value whether it is set or
    // clear.
    const bool cancelled = m_bCancel.load();
    if (cancelled)
        InstallerTrace::write(QStringLiteral("Cancel discovered."));
    m_progress.SetCancelMirror(cancelled);
    return cancelled;
}

void CInstallationPackageHandlerPrivate::ResetCancel()
{
    const QString method = QStringLiteral("CInstallationPackageHandler::ResetCancel()");
    InstallerTrace::start(method);
    m_bCancel.store(false);
    m_progress.SetCancelMirror(false);
    InstallerTrace::end(method, 0);
}

DWORD CInstallationPackageHandlerPrivate::InstallationThread(std::shared_ptr<CInstallationPackageHandlerPrivate> self)
{
    if (!self)
        return 0;
    HANDLE events[PKG_EVENT_COUNT];
    for (int i = 0; i < PKG_EVENT_COUNT; ++i)
        events[i] = self->m_hEvents[i];
    for (;;) {
        const DWORD signalled = WinSync::WaitForMultipleObjects(PKG_EVENT_COUNT, events, FALSE, INFINITE);
        // Abandoned-mutex codes, WAIT_TIMEOUT and WAIT_FAILED all lie at or above WAIT_OBJECT_0 +
        // PKG_EVENT_COUNT.
        if (signalled >= WAIT_OBJECT_0 + PKG_EVENT_COUNT)
            return 0; // the wait failed
        const auto event = static_cast<pkgHandlerEvent_t>(signalled - WAIT_OBJECT_0);
        // A request still pending when the handler went must not start: the
        // wait answers the lowest signalled event, not the quit request.
        if (event == PKG_EVENT_QUIT || WinSync::WaitForSingleObject(self->m_hAbandon, 0) == WAIT_OBJECT_0)
            return 0;
        // A private copy lets UpdateRequest change the block while an operation runs without
        // affecting that operation.
        pkgHandlerRequest_t request;
        {
            std::lock_guard<std::mutex> lock(self->m_requestMutex);
            request = self->m_request;
        }
        switch (event) {
        case PKG_EVENT_INSTALL:
            self->_InstallPackage(request);
            break;
        case PKG_EVENT_UNINSTALL:
            self->_UninstallPackage(request);
            break;
        case PKG_EVENT_REPAIR:
            self->_RepairPackage(request);
            break;
        case PKG_EVENT_PATCH:
            self->_UpdatePackage(request);
            break;
        case PKG_EVENT_CUSTOM_ACTION:
            self->_ExecCA(request);
            break;
        default:
            // Spare; the cleaning runs on its caller's thread.
            break;
        }
    }
}
