// Class windows over the fake: the extra window bytes keep a whole pointer,
// WM_CREATE and WM_DESTROY reach the procedure, owned windows die with their
// owner, and the hook sees what happens to windows before the procedure.

#include "Platform/WindowSystem/WinWindowClasses.h"
#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"

#include "Platform/WinSync.h"
#include "Platform/WinSystem.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace WinWindows;

namespace {

// Log shared by the procedure and the hook, in call order; SetUp clears it so each test sees only
// its own messages.
QStringList g_seen;

// Procedure of every class the tests register. On WM_CREATE it copies the creation parameter into
// the first extra bytes, which is how a pointer passed to create becomes readable through
// GetWindowLongPtr(hwnd, 0). Each message is logged by its number in hex, so WM_CREATE shows as
// 0x1 and WM_DESTROY as 0x2.
LRESULT recordingProcedure(HWND hwnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_CREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    g_seen << QStringLiteral("proc 0x%1").arg(message, 0, 16);
    return 0;
}

// Logs the message, then passes it on so the procedure still gets it.
LRESULT recordingHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    g_seen << QStringLiteral("hook 0x%1").arg(message->message, 0, 16);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class WindowClasses : public ::testing::Test {
protected:
    void SetUp() override { g_seen.clear(); }
    void TearDown() override
    {
        // Destroys the class windows a test leaves behind so none outlives its fixture.
        for (HWND hwnd : m_system.fake.classWindows())
            DestroyWindow(hwnd);
    }

    // Class names live for the process: each test takes its own.
    static QString registerClass(const char* name, int extraBytes)
    {
        WNDCLASS windowClass;
        windowClass.lpfnWndProc = &recordingProcedure;
        windowClass.cbWndExtra = extraBytes;
        windowClass.lpszClassName = QString::fromLatin1(name);
        RegisterClass(windowClass);
        return windowClass.lpszClassName;
    }

    // Makes a 1x1 layered popup at the origin; param reaches the procedure as lpCreateParams in
    // WM_CREATE.
    static HWND create(const QString& className, HWND owner = nullptr, void* param = nullptr)
    {
        return CreateWindowEx(DWORD(WS_EX_LAYERED), className, QString(), WS_POPUP, 0, 0, 1, 1, owner, nullptr,
                              GetModuleHandle(QString()), param);
    }

    WindowSystemTestControl::ScopedFake m_system;
};

} // namespace

TEST_F(WindowClasses, ASixtyFourBitPointerSurvivesTheExtraBytes)
{
    // Exactly sizeof(LONG_PTR) extra bytes: room for one whole pointer at offset 0.
    const QString name = registerClass("PointerWnd", int(sizeof(LONG_PTR)));
    const auto pointer = LONG_PTR(0x7ffe12345678abcdLL);
    HWND hwnd = create(name, nullptr, reinterpret_cast<void*>(pointer));
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(GetWindowLongPtr(hwnd, 0), pointer);

    const auto other = LONG_PTR(0x00007f00deadbeefLL);
    EXPECT_EQ(SetWindowLongPtr(hwnd, 0, other), pointer);
    EXPECT_EQ(GetWindowLongPtr(hwnd, 0), other);
}

TEST_F(WindowClasses, TooFewExtraBytesRefuseAPointerInsteadOfCuttingIt)
{
    const QString name = registerClass("FourByteWnd", 4);
    HWND hwnd = create(name);
    ASSERT_NE(hwnd, nullptr);
    // The value's upper half is nonzero, so four bytes could hold only part of it; the call stores
    // nothing and fails instead.
    EXPECT_EQ(SetWindowLongPtr(hwnd, 0, LONG_PTR(0x7ffe12345678abcdLL)), 0);
    EXPECT_EQ(WinSystem::GetLastError(), ERROR_INVALID_INDEX);
    // The read fails the same way, so only the last error tells this 0 apart from a stored 0.
    EXPECT_EQ(GetWindowLongPtr(hwnd, 0), 0);
    EXPECT_EQ(WinSystem::GetLastError(), ERROR_INVALID_INDEX);
}

TEST_F(WindowClasses, UnknownClassesAndSecondRegistrationsFail)
{
    EXPECT_EQ(create(QStringLiteral("NeverRegistered")), nullptr);
    EXPECT_EQ(WinSystem::GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);

    const QString name = registerClass("TwiceWnd", 8);
    WNDCLASS again;
    again.lpfnWndProc = &recordingProcedure;
    again.lpszClassName = name;
    EXPECT_EQ(RegisterClass(again), 0);
    EXPECT_EQ(WinSystem::GetLastError(), ERROR_CLASS_ALREADY_EXISTS);

    // A creation failure forced in the fake must leave no window behind.
    m_system.fake.createWindowFails = true;
    EXPECT_EQ(create(name), nullptr);
    EXPECT_TRUE(m_system.fake.classWindows().isEmpty());
}

TEST_F(WindowClasses, OwnedWindowsDieWithTheirOwner)
{
    const QString name = registerClass("OwnedWnd", 8);
    auto* owner = reinterpret_cast<HWND>(0x5000);
    // Registers the made-up handle with the fake so it can own the class windows.
    m_system.fake.window(owner);
    HWND first = create(name, owner);
    HWND second = create(name, owner);
    HWND free = create(name);
    // Drops the creation messages, leaving only what destruction sends.
    g_seen.clear();

    m_system.fake.destroyTopLevel(owner);
    EXPECT_EQ(m_system.fake.classWindows(), QList<HWND>{free});
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(second));
    // One WM_DESTROY for each of the two owned windows, none for the free one.
    EXPECT_EQ(g_seen, (QStringList{QStringLiteral("proc 0x2"), QStringLiteral("proc 0x2")}));
}

TEST_F(WindowClasses, TheHookSeesEveryMessageBeforeTheProcedureUntilItIsRemoved)
{
    const QString name = registerClass("HookedWnd", 8);
    // A hook for any thread but the caller's is refused.
    EXPECT_EQ(SetWindowsHookEx(WH_CALLWNDPROC, &recordingHook, nullptr, WinSync::GetCurrentThreadId() + 1), nullptr);
    HHOOK hook = SetWindowsHookEx(WH_CALLWNDPROC, &recordingHook, nullptr, WinSync::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    EXPECT_TRUE(m_system.fake.watchingMessages);

    HWND hwnd = create(name);
    auto* other = reinterpret_cast<HWND>(0x6000);
    m_system.fake.moveWindow(other, 10, 20);
    // WM_CREATE passes the hook first, then the procedure; moving 0x6000, which has no class
    // procedure, reaches only the hook, as WM_MOVE (0x3).
    EXPECT_EQ(g_seen, (QStringList{QStringLiteral("hook 0x1"), QStringLiteral("proc 0x1"), QStringLiteral("hook 0x3")}));

    EXPECT_TRUE(UnhookWindowsHookEx(hook));
    EXPECT_FALSE(m_system.fake.watchingMessages);
    EXPECT_FALSE(UnhookWindowsHookEx(hook));
    g_seen.clear();
    DestroyWindow(hwnd);
    // With the hook gone, WM_DESTROY reaches only the procedure.
    EXPECT_EQ(g_seen, QStringList{QStringLiteral("proc 0x2")});
}

TEST_F(WindowClasses, LayeredPicturesNeedAScreenContextAndShowTheSourcePart)
{
    const QString name = registerClass("LayeredWnd", 8);
    HWND hwnd = create(name);
    m_system.fake.screenContextFails = true;
    EXPECT_EQ(GetDC(nullptr), nullptr);
    m_system.fake.screenContextFails = false;
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    m_system.fake.memoryContextFails = true;
    // The memory context keeps failing from here on, yet the update below still succeeds, so it
    // needs only the screen context.
    EXPECT_EQ(CreateCompatibleDC(screen), nullptr);

    QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0, 0, 0, 100));
    const POINT at{100, 50};
    const SIZE size{40, 30};
    BLENDFUNCTION blend;
    blend.SourceConstantAlpha = 125;
    blend.AlphaFormat = AC_SRC_ALPHA;
    // Without a screen context the update is refused.
    EXPECT_FALSE(UpdateLayeredWindow(hwnd, nullptr, &at, &size, picture, nullptr, 0, &blend, ULW_ALPHA));
    ASSERT_TRUE(UpdateLayeredWindow(hwnd, screen, &at, &size, picture, nullptr, 0, &blend, ULW_ALPHA));
    const CFakeWindowSystem::Window& shown = m_system.fake.window(hwnd);
    // The rect is the position plus the size: 100 + 40 = 140 and 50 + 30 = 80.
    EXPECT_EQ(shown.rect, (RECT{100, 50, 140, 80}));
    // The picture alpha is the blend's constant 125, not the 100 in the pixels.
    EXPECT_EQ(shown.pictureAlpha, 125);
    EXPECT_EQ(shown.picture.size(), QSize(40, 30));
    ReleaseDC(nullptr, screen);
}
