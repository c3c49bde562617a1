#pragma once
// Test control of the string table. Only tests include this.

#include "Platform/WinTypes.h"

#include <QString>

namespace ResourcesTestControl {

// Every module's string table answers text for id from now on.
void setString(UINT id, const QString& text);
// Empties the string table again.
void reset();

} // namespace ResourcesTestControl
