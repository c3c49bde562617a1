// Named pipes: message semantics, busy instances, the server's process id
// and the ends of a connection.

#include "Platform/WinPipes.h"
#include "Platform/WinSystem.h"
#include "tests/support/MachineRootTest.h"

#include <QThread>

#include <future>
#include <unistd.h>

using namespace WinPipes;

namespace {

// Tests the WinPipes named-pipe calls: what happens when no instance exists, message and byte read
// modes, waiting for a busy instance, the instance limit, cancelling a blocked connect, and
// refused writes and mode changes. Each test builds its own pipe under the single name kName.
// serverInstance makes the server end and client opens the other end. Failures are checked through
// WinSystem::GetLastError right after each call, so the check must follow the failing call
// directly.
const QString kName = QStringLiteral("\\\\.\\pipe\\testpipe");

// Creates a blocking duplex instance of kName in message type and message read mode, with
// 4096-byte buffers; maxInstances caps how many instances of the name may exist at once.
HANDLE serverInstance(DWORD maxInstances = 1)
{
    return CreateNamedPipe(kName, PIPE_ACCESS_DUPLEX, PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT,
                           maxInstances, 4096, 4096, 0);
}

// Opens kName for reading and writing with OPEN_EXISTING; it fails rather than waits when no
// instance is free.
HANDLE client()
{
    return CreateFile(kName, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING, 0);
}

} // namespace

class WinPipesTest : public MachineRootTest
{
};

TEST_F(WinPipesTest, WithoutServerTheNameIsNotFoundAndWaitingEndsAtOnce)
{
    EXPECT_EQ(client(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    // Without any instance the wait returns false with not-found at once, instead of using its
    // 20-second timeout.
    EXPECT_FALSE(WaitNamedPipe(kName, 20000));
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    // A path outside the pipe namespace is refused as a bad path name rather than as not found.
    EXPECT_EQ(CreateFile(QStringLiteral("C:\\pipe\\x"), GENERIC_READ, 0, OPEN_EXISTING, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_BAD_PATHNAME));
}

TEST_F(WinPipesTest, OneWriteIsOneMessageAndAShortReadLeavesTheRest)
{
    const HANDLE server = serverInstance();
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    const HANDLE pipe = client();
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    // The client opened before ConnectNamedPipe, so the call returns false with
    // ERROR_PIPE_CONNECTED, which means already connected, not failed.
    EXPECT_FALSE(ConnectNamedPipe(server));
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_PIPE_CONNECTED));
    // The client end is switched to message read mode, so its reads stop at message boundaries.
    const DWORD mode = PIPE_READMODE_MESSAGE;
    ASSERT_TRUE(SetNamedPipeHandleState(pipe, &mode, nullptr, nullptr));

    DWORD written = 0;
    ASSERT_TRUE(WriteFile(server, QByteArray("first message"), &written));
    EXPECT_EQ(written, 13u);
    // An empty write still makes its own zero-length message, which the third read below returns
    // as empty data.
    ASSERT_TRUE(WriteFile(server, QByteArray(), &written));
    ASSERT_TRUE(WriteFile(server, QByteArray("second"), &written));

    DWORD available = 0;
    // Peek counts only the 13 bytes of the first queued message, not all three messages.
    ASSERT_TRUE(PeekNamedPipe(pipe, &available, nullptr));
    EXPECT_EQ(available, 13u);
    QByteArray data;
    // A 5-byte read of the 13-byte message returns "first" and fails with ERROR_MORE_DATA; the
    // other 8 bytes stay queued as the rest of that message.
    EXPECT_FALSE(ReadFile(pipe, 5, &data));
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_MORE_DATA));
    EXPECT_EQ(data, QByteArray("first"));
    ASSERT_TRUE(ReadFile(pipe, 100, &data));
    EXPECT_EQ(data, QByteArray(" message"));
    ASSERT_TRUE(ReadFile(pipe, 100, &data));
    EXPECT_EQ(data, QByteArray());
    ASSERT_TRUE(ReadFile(pipe, 100, &data));
    EXPECT_EQ(data, QByteArray("second"));

    ASSERT_TRUE(WriteFile(pipe, QByteArray("to the server"), &written));
    ASSERT_TRUE(ReadFile(server, 100, &data));
    EXPECT_EQ(data, QByteArray("to the server"));

    DWORD serverPid = 0;
    ASSERT_TRUE(GetNamedPipeServerProcessId(pipe, &serverPid));
    // Both ends live in this test process, so the server's process id is the test's own.
    EXPECT_EQ(serverPid, DWORD(::getpid()));

    EXPECT_TRUE(CloseHandle(server));
    // After the server end closes, reads see a broken pipe and writes see ERROR_NO_DATA; a second
    // close of the same handle fails.
    EXPECT_FALSE(ReadFile(pipe, 100, &data));
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_BROKEN_PIPE));
    EXPECT_FALSE(WriteFile(pipe, QByteArray("x"), &written));
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_NO_DATA));
    EXPECT_TRUE(CloseHandle(pipe));
    EXPECT_FALSE(CloseHandle(pipe));
}

TEST_F(WinPipesTest, ByteModeReadsAcrossMessages)
{
    const HANDLE server = serverInstance();
    const HANDLE pipe = client();
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(WriteFile(server, QByteArray("abcdef"), nullptr));
    QByteArray data;
    // The client never set message read mode, so a short read succeeds: 4 of the 6 bytes, then the
    // remaining 2.
    ASSERT_TRUE(ReadFile(pipe, 4, &data));
    EXPECT_EQ(data, QByteArray("abcd"));
    ASSERT_TRUE(ReadFile(pipe, 4, &data));
    EXPECT_EQ(data, QByteArray("ef"));
    CloseHandle(pipe);
    CloseHandle(server);
}

TEST_F(WinPipesTest, ABusyPipeIsWaitedForUntilItsInstanceIsFree)
{
    const HANDLE server = serverInstance();
    const HANDLE first = client();
    ASSERT_NE(first, INVALID_HANDLE_VALUE);
    // With the only instance taken, a second client is refused as busy and a 50 ms wait times out
    // with ERROR_SEM_TIMEOUT.
    EXPECT_EQ(client(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_PIPE_BUSY));
    EXPECT_FALSE(WaitNamedPipe(kName, 50));
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_SEM_TIMEOUT));

    // The wait runs on another thread; the 100 ms sleep lets it block before the instance is
    // freed, which needs both the client close and DisconnectNamedPipe.
    auto waited = std::async(std::launch::async, [] { return WaitNamedPipe(kName, 20000); });
    QThread::msleep(100);
    CloseHandle(first);
    ASSERT_TRUE(DisconnectNamedPipe(server));
    EXPECT_TRUE(waited.get());
    const HANDLE second = client();
    EXPECT_NE(second, INVALID_HANDLE_VALUE);
    CloseHandle(second);
    CloseHandle(server);
}

TEST_F(WinPipesTest, InstancesAreLimitedAndCancelEndsABlockedCall)
{
    const HANDLE server = serverInstance(1);
    // A second instance beyond the limit of 1 is refused as busy.
    EXPECT_EQ(serverInstance(1), INVALID_HANDLE_VALUE);
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_PIPE_BUSY));

    // GetLastError is read inside the lambda so the error belongs to that thread's blocked
    // connect.
    auto connected = std::async(std::launch::async, [server] {
        const BOOL result = ConnectNamedPipe(server);
        return std::make_pair(result, WinSystem::GetLastError());
    });
    QThread::msleep(50);
    // Cancelling from this thread ends the blocked connect with ERROR_OPERATION_ABORTED.
    ASSERT_TRUE(CancelIoEx(server));
    const auto result = connected.get();
    EXPECT_FALSE(result.first);
    EXPECT_EQ(result.second, DWORD(ERROR_OPERATION_ABORTED));
    CloseHandle(server);
    // The last instance took the pipe with it.
    EXPECT_EQ(client(), INVALID_HANDLE_VALUE);
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
}

TEST_F(WinPipesTest, TooLongMessagesAndFailingModeChangesAreRefused)
{
    const HANDLE server = serverInstance();
    const HANDLE pipe = client();
    // One byte more than MAX_MESSAGE_BYTES is refused with an invalid-parameter error.
    EXPECT_FALSE(WriteFile(pipe, QByteArray(int(MAX_MESSAGE_BYTES) + 1, 'x'), nullptr));
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    // This profile switch makes SetNamedPipeHandleState fail with access denied, so a failing mode
    // change can be tested.
    setProfile(QStringLiteral("Failures/SetNamedPipeHandleState"), true);
    const DWORD mode = PIPE_READMODE_MESSAGE;
    EXPECT_FALSE(SetNamedPipeHandleState(pipe, &mode, nullptr, nullptr));
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    CloseHandle(pipe);
    CloseHandle(server);
}
