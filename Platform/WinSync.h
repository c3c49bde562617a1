#pragma once
// Events and threads of the stand-in: auto-reset and manual-reset events,
// waits on one or several objects with time-outs, and threads whose handle
// is signalled when they end. A thread is never killed: closing its handle
// only lets it finish on its own.

#include "Platform/WinTypes.h"

#include <functional>

namespace WinSync {

constexpr DWORD STILL_ACTIVE = 259;

HANDLE CreateEvent(BOOL manualReset, BOOL initialState);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

// WAIT_OBJECT_0 when signalled, WAIT_TIMEOUT (258) after the time-out,
// WAIT_FAILED for an invalid handle. An auto-reset event is reset by the
// wait that it satisfies, so one SetEvent wakes exactly one waiter.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);

// Wait for any: WAIT_OBJECT_0 + the lowest index of a signalled object.
// Wait for all: WAIT_OBJECT_0 once every object is signalled at once.
DWORD WaitForMultipleObjects(DWORD count, const HANDLE* objects, BOOL waitAll, DWORD milliseconds);

// Releases the caller's reference; the object lives on while a wait or its
// thread still uses it.
BOOL CloseHandle(HANDLE object);

// Another handle to the same object (DuplicateHandle within this
// process); each handle is closed on its own. Null for an invalid handle.
HANDLE DuplicateHandle(HANDLE source);

// Runs body on a new thread; the handle is signalled when body returns, and
// its result becomes the thread's exit code.
HANDLE CreateThread(std::function<DWORD()> body);
// The calling thread's system-wide id (never 0).
DWORD GetCurrentThreadId();

// STILL_ACTIVE while the thread runs.
BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);

} // namespace WinSync
