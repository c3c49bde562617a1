#pragma once
// Window messages of the stand-in. This machine has no other windows: a
// broadcast reaches nobody and is recorded in the machine root
// ("messages/broadcasts.txt"), one line per message, so tests can see it.

#include "Platform/WinTypes.h"

#include <QString>

namespace WinMessages {

inline HWND const HWND_BROADCAST = reinterpret_cast<HWND>(static_cast<std::intptr_t>(0xFFFF));
constexpr UINT WM_SETTINGCHANGE = 0x001A;
constexpr UINT SMTO_ABORTIFHUNG = 0x0002;

// Sends the message with a text argument (lParam) and waits at most
// timeoutMs for the receivers; only HWND_BROADCAST is known. Nonzero on
// success with *result 0; 0 with ERROR_INVALID_PARAMETER for another
// window, ERROR_WRITE_FAULT when the record cannot be written.
LONG SendMessageTimeout(HWND window, UINT message, quintptr wParam, const QString& lParam, UINT flags,
                        UINT timeoutMs, quintptr* result);

} // namespace WinMessages
