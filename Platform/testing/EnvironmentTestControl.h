#pragma once
// Test control of the environment stand-in. Only tests include this.

#include "Platform/WinTypes.h"

namespace EnvironmentTestControl {

// Makes every SetEnvironmentVariable fail with this error code until it is
// called again with ERROR_SUCCESS.
void setSetVariableFailure(DWORD errorCode);

} // namespace EnvironmentTestControl
