/*
 * Emulates Windows events and thread handles with heap objects whose addresses serve as handles.
 * All objects share one mutex and one condition variable; every change wakes all waiters, and each
 * waiter rechecks its own objects. Calls reject any pointer that is not in the registry of live
 * objects. Reference counts keep an object alive while a handle, a wait or its running thread
 * still holds it.
 */
#include "Platform/WinSync.h"
#include "Platform/WinSystem.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct SyncObject {
    // Counts open handles, plus waits in progress, plus the running thread for a thread object;
    // the object is deleted when the count reaches zero.
    int references = 1;
    bool signalled = false;
    bool manualReset = false;
    // Thread objects are created manual-reset, so once a thread ends every waiter sees it;
    // SetEvent and ResetEvent refuse them.
    bool isThread = false;
    DWORD exitCode = WinSync::STILL_ACTIVE;
};

// One lock and one condition for all objects keeps wait-for-any simple.
// They are never destroyed, so a thread that outlives main() can still
// finish safely.
struct SyncState {
    std::mutex mutex;
    std::condition_variable changed;
    // Handles are checked against this set before use; release removes an object from it before
    // deleting it.
    std::unordered_set<SyncObject*> live;
};

SyncState& state()
{
    static SyncState* s = new SyncState;
    return *s;
}

// Caller holds the lock. A pointer not in the live set, null included, yields null.
SyncObject* lookup(HANDLE handle)
{
    auto* object = static_cast<SyncObject*>(handle);
    return state().live.count(object) ? object : nullptr;
}

// Caller holds the lock and must own one of the references it drops.
void release(SyncObject* object)
{
    if (--object->references == 0) {
        state().live.erase(object);
        delete object;
    }
}

SyncObject* create(bool manualReset, bool signalled)
{
    auto* object = new SyncObject;
    object->manualReset = manualReset;
    object->signalled = signalled;
    state().live.insert(object);
    return object;
}

// Caller holds the lock. Index of the satisfied object, or -1.
int satisfied(const std::vector<SyncObject*>& objects, bool waitAll)
{
    // Every object is checked before any is reset, so a wait-for-all that is only partly satisfied
    // consumes nothing.
    if (waitAll) {
        for (SyncObject* object : objects)
            if (!object->signalled)
                return -1;
        for (SyncObject* object : objects)
            if (!object->manualReset)
                object->signalled = false;
        return 0;
    }
    // The lowest index wins, and only that object is reset. With an auto-reset event at index 1
    // and a manual-reset event at index 2 both signalled, the result is 1; the first is reset and
    // the second stays signalled.
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->signalled) {
            if (!objects[i]->manualReset)
                objects[i]->signalled = false;
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

namespace WinSync {

HANDLE CreateEvent(BOOL manualReset, BOOL initialState)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return create(manualReset != FALSE, initialState != FALSE);
}

BOOL SetEvent(HANDLE event)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    SyncObject* object = lookup(event);
    if (!object || object->isThread) {
        WinSystem::SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->signalled = true;
    // Every waiter wakes. For an auto-reset event the first waiter to recheck under the lock
    // consumes the signal, and the rest sleep again.
    state().changed.notify_all();
    return TRUE;
}

BOOL ResetEvent(HANDLE event)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    SyncObject* object = lookup(event);
    if (!object || object->isThread) {
        WinSystem::SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->signalled = false;
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds)
{
    return WaitForMultipleObjects(1, &object, FALSE, milliseconds);
}

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds)
{
    if (count == 0 || !handles) {
        WinSystem::SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::unique_lock<std::mutex> lock(state().mutex);
    std::vector<SyncObject*> objects;
    objects.reserve(count);
    // All handles are validated before any reference is taken, so a failed wait leaves nothing to
    // undo.
    for (DWORD i = 0; i < count; ++i) {
        SyncObject* object = lookup(handles[i]);
        if (!object) {
            WinSystem::SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        objects.push_back(object);
    }
    // These references keep the objects alive if another thread closes a handle while this one
    // sleeps; the loop at the end may then delete them.
    for (SyncObject* object : objects)
        ++object->references;

    // The deadline is fixed once, so spurious or unrelated wake-ups do not stretch the time-out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    DWORD result = WAIT_TIMEOUT;
    for (;;) {
        const int index = satisfied(objects, waitAll != FALSE);
        if (index >= 0) {
            result = WAIT_OBJECT_0 + static_cast<DWORD>(index);
            break;
        }
        if (milliseconds == INFINITE) {
            state().changed.wait(lock);
        } else if (state().changed.wait_until(lock, deadline) == std::cv_status::timeout) {
            // A signal that arrived right at the deadline still counts.
            const int last = satisfied(objects, waitAll != FALSE);
            result = last >= 0 ? WAIT_OBJECT_0 + static_cast<DWORD>(last) : WAIT_TIMEOUT;
            break;
        }
    }
    for (SyncObject* object : objects)
        release(object);
    return result;
}

BOOL CloseHandle(HANDLE handle)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    SyncObject* object = lookup(handle);
    if (!object) {
        WinSystem::SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    release(object);
    return TRUE;
}

HANDLE DuplicateHandle(HANDLE source)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    SyncObject* object = lookup(source);
    if (!object) {
        WinSystem::SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // The same pointer comes back; the extra reference is what the second CloseHandle drops.
    ++object->references;
    return object;
}

HANDLE CreateThread(std::function<DWORD()> body)
{
    SyncObject* object = nullptr;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        object = create(true, false);
        object->isThread = true;
        object->references = 2; // the caller's handle and the thread itself
    }
    std::thread([object, body = std::move(body)]() {
        // A null body ends at once with exit code 0.
        const DWORD code = body ? body() : 0;
        std::lock_guard<std::mutex> lock(state().mutex);
        object->exitCode = code;
        // The exit code and the signal are set together under the lock, so a waiter woken by the
        // end reads the final code.
        object->signalled = true;
        // Drops the thread's own reference. If the caller has already closed its handle, the
        // object is deleted here; the notify after it touches only the shared state.
        release(object);
        state().changed.notify_all();
    }).detach();
    return object;
}

DWORD GetCurrentThreadId()
{
    // The kernel's thread id: small, unique while the thread lives, like Windows'.
    return static_cast<DWORD>(::syscall(SYS_gettid));
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    SyncObject* object = lookup(thread);
    // A body that returns STILL_ACTIVE reads the same as a thread that still runs.
    if (!object || !object->isThread || !exitCode) {
        WinSystem::SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = object->exitCode;
    return TRUE;
}

} // namespace WinSync
