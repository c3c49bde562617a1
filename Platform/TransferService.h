#pragma once
// The transfer service behind WinBits: one per process, holding the jobs of
// the current machine root and running their transfers on its own thread.

#include "Platform/WinBits.h"

namespace TransferService {

// A new copy manager object with one reference (WinCom::CoCreateInstance).
WinBits::IBackgroundCopyManager* createManager();

} // namespace TransferService
