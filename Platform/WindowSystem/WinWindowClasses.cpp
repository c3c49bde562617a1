/*
 * Emulates Win32 window classes, class windows, thread hooks and device contexts on top of the
 * installed window system. One process-wide State holds the classes by name, a record for each
 * created window (procedure, zeroed extra bytes, owner) and the hook list; the window system only
 * makes, shows and destroys the native windows. A window is created natively first, then recorded,
 * then sent WM_CREATE. SendMessage runs the calling thread's hooks before the window's procedure,
 * and DestroyWindow takes owned windows down first. Device contexts are placeholder pointers that
 * only signal availability.
 */
#include "Platform/WindowSystem/WinWindowClasses.h"

#include "Platform/WinSync.h"
#include "Platform/WinSystem.h"
#include "Platform/WindowSystem/WindowSystem.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <cstring>

using namespace WinWindows;

namespace {

// Window classes, class windows and hooks are GUI-thread state, as on
// Windows, where they belong to the thread that made them.
struct ClassWindow {
    WNDPROC procedure = nullptr;
    // Sized to the class's cbWndExtra and zero-filled at creation; SetWindowLongPtr and
    // GetWindowLongPtr copy pointer-sized values in and out of it.
    QByteArray extraBytes;
    // windowDestroyed compares this to find the windows that must go before their owner.
    HWND owner = nullptr;
};

struct Hook {
    HHOOK handle = nullptr;
    HOOKPROC procedure = nullptr;
    DWORD thread = 0;
};

struct State {
    QHash<QString, WNDCLASS> classes;
    QHash<HWND, ClassWindow> windows;
    QList<Hook> hooks;
    // The next hook handle, stepped by 0x10 and never reused: the first hook gets 0x4000 and the
    // second 0x4010.
    std::uintptr_t nextHook = 0x4000;
};

State& state()
{
    static State instance;
    return instance;
}

// Its address is the one module handle GetModuleHandle hands out, whatever the name.
const char kModule = 0;

void failWith(DWORD error)
{
    WinSystem::SetLastError(error);
}

} // namespace

namespace WinWindows {

HINSTANCE GetModuleHandle(const QString&)
{
    return const_cast<char*>(&kModule);
}

ATOM RegisterClass(const WNDCLASS& windowClass)
{
    State& s = state();
    if (windowClass.lpszClassName.isEmpty() || !windowClass.lpfnWndProc || windowClass.cbWndExtra < 0) {
        failWith(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (s.classes.contains(windowClass.lpszClassName)) {
        failWith(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    s.classes.insert(windowClass.lpszClassName, windowClass);
    // Atoms count up from 0xC000 by the table's size, and classes are never removed: the first
    // class gets 0xC001 and the third 0xC003.
    return ATOM(0xC000 + s.classes.size());
}

HWND CreateWindowEx(DWORD exStyle, const QString& className, const QString&, LONG style, int x, int y, int width,
                    int height, HWND owner, HMENU, HINSTANCE instance, void* param)
{
    State& s = state();
    const auto found = s.classes.constFind(className);
    if (found == s.classes.constEnd()) {
        failWith(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    const WNDCLASS windowClass = found.value();
    CWindowSystem::WindowRequest request;
    request.className = className;
    request.exStyle = exStyle;
    request.style = style;
    request.rect = QRect(x, y, width, height);
    request.owner = owner;
    // A null native handle is reported as ERROR_NOT_ENOUGH_MEMORY.
    HWND hwnd = WindowSystem::current().createWindow(request);
    if (!hwnd) {
        failWith(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    ClassWindow record;
    record.procedure = windowClass.lpfnWndProc;
    record.extraBytes = QByteArray(windowClass.cbWndExtra, '\0');
    record.owner = owner;
    // The record must exist before WM_CREATE, so that SendMessage finds the procedure and the
    // procedure can already use its extra bytes.
    s.windows.insert(hwnd, record);

    // This lives on this stack frame, so a procedure may use it through lParam only while handling
    // WM_CREATE.
    CREATESTRUCT create;
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hwndParent = owner;
    create.x = x;
    create.y = y;
    create.cx = width;
    create.cy = height;
    create.style = style;
    create.lpszClass = className;
    create.dwExStyle = exStyle;
    // A procedure answering -1 cancels creation: the window is destroyed, so it also gets
    // WM_DESTROY, and the caller receives null.
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    return hwnd;
}

BOOL DestroyWindow(HWND hwnd)
{
    State& s = state();
    if (!hwnd || !s.windows.contains(hwnd)) {
        failWith(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Owned windows go first, then the procedure sees WM_DESTROY while its record still exists;
    // the record is dropped next and the native window last.
    WindowSystem::windowDestroyed(hwnd);
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    s.windows.remove(hwnd);
    WindowSystem::current().destroyWindow(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd)
{
    return hwnd && state().windows.contains(hwnd) ? TRUE : FALSE;
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value)
{
    // Negative indexes are the GWL_ ones and go through SetWindowLong, truncated to LONG.
    if (index < 0)
        return SetWindowLong(hwnd, index, LONG(value));
    State& s = state();
    const auto found = s.windows.find(hwnd);
    if (found == s.windows.end()) {
        failWith(ERROR_INVALID_HANDLE);
        return 0;
    }
    QByteArray& bytes = found->extraBytes;
    // The whole value must fit. With 8 extra bytes and an 8-byte LONG_PTR, index 0 passes and
    // index 1 fails, because 1 + 8 > 8; memcpy allows unaligned indexes.
    if (std::size_t(index) + sizeof(LONG_PTR) > std::size_t(bytes.size())) {
        failWith(ERROR_INVALID_INDEX);
        return 0;
    }
    LONG_PTR previous = 0;
    std::memcpy(&previous, bytes.constData() + index, sizeof previous);
    std::memcpy(bytes.data() + index, &value, sizeof value);
    // Clearing the last error lets a caller tell a previous value of 0 from a failure.
    failWith(ERROR_SUCCESS);
    return previous;
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index)
{
    if (index < 0)
        return GetWindowLong(hwnd, index);
    const State& s = state();
    const auto found = s.windows.constFind(hwnd);
    if (found == s.windows.constEnd()) {
        failWith(ERROR_INVALID_HANDLE);
        return 0;
    }
    const QByteArray& bytes = found->extraBytes;
    if (std::size_t(index) + sizeof(LONG_PTR) > std::size_t(bytes.size())) {
        failWith(ERROR_INVALID_INDEX);
        return 0;
    }
    LONG_PTR value = 0;
    std::memcpy(&value, bytes.constData() + index, sizeof value);
    return value;
}

DWORD GetClassLong(HWND hwnd, int index)
{
    DWORD style = 0;
    // Only GCL_STYLE is served, and every failure, including an unsupported index, reports
    // ERROR_INVALID_HANDLE.
    if (!hwnd || index != GCL_STYLE || !WindowSystem::current().classStyle(hwnd, &style)) {
        failWith(ERROR_INVALID_HANDLE);
        return 0;
    }
    return style;
}

DWORD SetClassLong(HWND hwnd, int index, LONG value)
{
    CWindowSystem& system = WindowSystem::current();
    DWORD previous = 0;
    if (!hwnd || index != GCL_STYLE || !system.classStyle(hwnd, &previous)
        || !system.setClassStyle(hwnd, DWORD(value))) {
        failWith(ERROR_INVALID_HANDLE);
        return 0;
    }
    failWith(ERROR_SUCCESS);
    return previous;
}

HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE, DWORD threadId)
{
    State& s = state();
    // Accepts only a WH_CALLWNDPROC hook for the calling thread itself.
    if (idHook != WH_CALLWNDPROC || !proc || threadId != WinSync::GetCurrentThreadId()) {
        failWith(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Hook hook;
    hook.handle = reinterpret_cast<HHOOK>(s.nextHook);
    s.nextHook += 0x10;
    hook.procedure = proc;
    hook.thread = threadId;
    // The last hook installed sees a message first.
    s.hooks.prepend(hook);
    // The message watch runs only while at least one hook is installed: it is switched on with the
    // first hook and off when the last is removed.
    if (s.hooks.size() == 1)
        WindowSystem::current().setMessageWatch(true);
    return hook.handle;
}

LRESULT CallNextHookEx(HHOOK, int, WPARAM, LPARAM)
{
    // Does not chain: it answers 0 and calls nothing further.
    return 0;
}

BOOL UnhookWindowsHookEx(HHOOK hook)
{
    State& s = state();
    for (int i = 0; i < s.hooks.size(); ++i) {
        if (s.hooks.at(i).handle == hook) {
            s.hooks.removeAt(i);
            if (s.hooks.isEmpty())
                WindowSystem::current().setMessageWatch(false);
            return TRUE;
        }
    }
    failWith(ERROR_INVALID_HOOK_HANDLE);
    return FALSE;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    State& s = state();
    const DWORD thread = WinSync::GetCurrentThreadId();
    // Hooks see the message before the procedure, through this record in lParam; their results are
    // ignored and cannot stop delivery.
    CWPSTRUCT record;
    record.hwnd = hwnd;
    record.message = message;
    record.wParam = wParam;
    record.lParam = lParam;
    // A hook may unhook itself or others while it runs: walk a copy.
    const QList<Hook> hooks = s.hooks;
    for (const Hook& hook : hooks) {
        if (hook.thread == thread)
            hook.procedure(HC_ACTION, 0, reinterpret_cast<LPARAM>(&record));
    }
    const auto found = s.windows.constFind(hwnd);
    // A handle without a class record still passes through the hooks and then answers 0.
    if (found == s.windows.constEnd())
        return 0;
    return found->procedure(hwnd, message, wParam, lParam);
}

LRESULT DefWindowProc(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

BOOL ShowWindow(HWND hwnd, int command)
{
    CWindowSystem& system = WindowSystem::current();
    if (!hwnd)
        return FALSE;
    const bool wasVisible = system.isWindowVisible(hwnd);
    // Every command other than SW_HIDE shows the window.
    system.showWindow(hwnd, command != SW_HIDE);
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd)
{
    return hwnd && WindowSystem::current().isWindowVisible(hwnd) ? TRUE : FALSE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    if (!hwnd || !rect || !WindowSystem::current().windowRect(hwnd, rect)) {
        failWith(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

HDC GetDC(HWND)
{
    static char screen = 0;
    return WindowSystem::current().screenContextAvailable() ? &screen : nullptr;
}

int ReleaseDC(HWND, HDC dc)
{
    return dc ? 1 : 0;
}

HDC CreateCompatibleDC(HDC dc)
{
    static char memory = 0;
    // A memory context needs a non-null base context and the window system's consent.
    return dc && WindowSystem::current().memoryContextAvailable() ? &memory : nullptr;
}

BOOL DeleteDC(HDC dc)
{
    return dc ? TRUE : FALSE;
}

BOOL UpdateLayeredWindow(HWND hwnd, HDC screen, const POINT* destination, const SIZE* size, const QImage& picture,
                         const POINT* source, DWORD, const BLENDFUNCTION* blend, DWORD flags)
{
    // Requires ULW_ALPHA and a window made here; the colour key is ignored and only the blend's
    // SourceConstantAlpha is used.
    if (!hwnd || !screen || !destination || !size || !blend || !(flags & ULW_ALPHA)
        || !state().windows.contains(hwnd)) {
        failWith(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const QPoint from = source ? QPoint(source->x, source->y) : QPoint();
    // Cuts a region of the given size out of the picture, starting at source, or at (0, 0) when no
    // source is given.
    const QImage shown = picture.copy(QRect(from, QSize(size->cx, size->cy)));
    return WindowSystem::current().updateLayeredWindow(hwnd, QPoint(destination->x, destination->y), shown,
                                                       blend->SourceConstantAlpha)
               ? TRUE
               : FALSE;
}

} // namespace WinWindows

void WindowSystem::windowDestroyed(HWND hwnd)
{
    // Owned windows die before their owner, as on Windows.
    QList<HWND> owned;
    const State& s = state();
    // Owned windows are gathered before any is destroyed, because DestroyWindow removes entries
    // from this table. Each DestroyWindow repeats the step for its own owned windows, so a chain
    // goes deepest first.
    for (auto it = s.windows.constBegin(); it != s.windows.constEnd(); ++it) {
        if (it->owner == hwnd)
            owned << it.key();
    }
    for (HWND window : owned)
        DestroyWindow(window);
}
