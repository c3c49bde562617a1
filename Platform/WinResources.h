#pragma once
// Resources of the program image: its string table. The program carries no
// string table, so every lookup finds nothing unless a test has put strings
// in (testing/ResourcesTestControl.h).

#include "Platform/WinTypes.h"

#include <QString>

namespace WinResources {

// Copies the string with this id into out, cut to bufferMax - 1 characters
// as a buffer of bufferMax characters holds it, and answers the number of
// characters copied; 0 (out empty) when there is no such string or the
// buffer has no room.
int LoadString(HINSTANCE instance, UINT id, QString& out, int bufferMax);

} // namespace WinResources
