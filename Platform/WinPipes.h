#pragma once
// Named pipes of the stand-in, over Unix-domain sequenced-packet sockets
// under the machine root (SocketPath.h). A pipe name has the Windows form
// "\\.\pipe\<name>". Message semantics are kept: one WriteFile is one
// message; in message read mode a ReadFile with too small a buffer answers
// ERROR_MORE_DATA with the message's first part, and the next read goes on
// with the rest. A server serves as many clients at once as it created
// instances; a client that finds no free instance gets ERROR_PIPE_BUSY, and
// WaitNamedPipe waits until one is free. Blocking calls can be cancelled
// from another thread with CancelIoEx.

#include "Platform/WinTypes.h"

#include <QByteArray>
#include <QString>

namespace WinPipes {

constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD OPEN_EXISTING = 3;

constexpr DWORD PIPE_ACCESS_DUPLEX = 0x3;
constexpr DWORD PIPE_TYPE_BYTE = 0x0;
constexpr DWORD PIPE_TYPE_MESSAGE = 0x4;
constexpr DWORD PIPE_READMODE_BYTE = 0x0;
constexpr DWORD PIPE_READMODE_MESSAGE = 0x2;
constexpr DWORD PIPE_WAIT = 0x0;
constexpr DWORD PIPE_UNLIMITED_INSTANCES = 255;
// WaitNamedPipe: the server's default time-out (here 50 ms), or no limit.
constexpr DWORD NMPWAIT_USE_DEFAULT_WAIT = 0;
constexpr DWORD NMPWAIT_WAIT_FOREVER = 0xFFFFFFFFu;

constexpr DWORD ERROR_BROKEN_PIPE = 109;
constexpr DWORD ERROR_SEM_TIMEOUT = 121;
constexpr DWORD ERROR_PIPE_BUSY = 231;
constexpr DWORD ERROR_NO_DATA = 232;
constexpr DWORD ERROR_PIPE_NOT_CONNECTED = 233;
constexpr DWORD ERROR_PIPE_CONNECTED = 535;
constexpr DWORD ERROR_OPERATION_ABORTED = 995;

// The largest message the stand-in carries; a longer write fails with
// ERROR_INVALID_PARAMETER.
constexpr DWORD MAX_MESSAGE_BYTES = 65536;

// Client end. Opens a pipe (access, sharing and flags are accepted as
// given). Errors: ERROR_BAD_PATHNAME for a name not of the pipe form,
// ERROR_FILE_NOT_FOUND when no server has the pipe, ERROR_PIPE_BUSY when
// every instance is in use, ERROR_ACCESS_DENIED when the server refuses
// this user. The handle starts in byte read mode.
HANDLE CreateFile(const QString& name, DWORD desiredAccess, DWORD shareMode, DWORD creationDisposition,
                  DWORD flagsAndAttributes);

// Waits until an instance of the pipe is free. FALSE with
// ERROR_FILE_NOT_FOUND at once when no server has the pipe, with
// ERROR_SEM_TIMEOUT when none became free in time.
BOOL WaitNamedPipe(const QString& name, DWORD timeoutMs);

// Only the read mode (PIPE_READMODE_BYTE or PIPE_READMODE_MESSAGE) can be
// set; the profile's "Failures/SetNamedPipeHandleState" makes it fail with
// ERROR_ACCESS_DENIED.
BOOL SetNamedPipeHandleState(HANDLE pipe, const DWORD* mode, const DWORD* maxCollectionCount,
                             const DWORD* collectDataTimeout);

// The process id of the server that holds the pipe (taken from the
// socket's peer credentials when the client connected).
BOOL GetNamedPipeServerProcessId(HANDLE pipe, DWORD* serverProcessId);

// One message. ERROR_NO_DATA once the other end closed.
BOOL WriteFile(HANDLE pipe, const QByteArray& data, DWORD* bytesWritten);

// Reads at most bytesToRead bytes into *data. Message mode: one message,
// or its first part with ERROR_MORE_DATA. Byte mode: what is there, across
// messages. ERROR_BROKEN_PIPE once the other end closed and nothing is left,
// ERROR_OPERATION_ABORTED when cancelled.
BOOL ReadFile(HANDLE pipe, DWORD bytesToRead, QByteArray* data);

// Without waiting: the bytes that can be read and those left of the next
// message (0 when nothing waits). ERROR_BROKEN_PIPE once the other end
// closed and nothing is left.
BOOL PeekNamedPipe(HANDLE pipe, DWORD* totalBytesAvailable, DWORD* bytesLeftThisMessage);

// Server end. Creates one instance of the pipe; the first instance of a name
// in this process creates the pipe, which fails with ERROR_ACCESS_DENIED
// while another process serves that name. More instances than maxInstances
// fail with ERROR_PIPE_BUSY. Only clients of this user are let in.
HANDLE CreateNamedPipe(const QString& name, DWORD openMode, DWORD pipeMode, DWORD maxInstances,
                       DWORD outBufferSize, DWORD inBufferSize, DWORD defaultTimeoutMs);
// Waits for a client. ERROR_PIPE_CONNECTED (FALSE) when one connected
// before the call, ERROR_OPERATION_ABORTED when cancelled.
BOOL ConnectNamedPipe(HANDLE pipe);
// Ends the instance's connection; the instance is free again.
BOOL DisconnectNamedPipe(HANDLE pipe);

// Makes the blocking calls on the handle (now and later) fail with
// ERROR_OPERATION_ABORTED.
BOOL CancelIoEx(HANDLE pipe);

// Closes either end; the last instance of a pipe removes it.
BOOL CloseHandle(HANDLE pipe);

} // namespace WinPipes
