#pragma once
// Folder area of the stand-in: the special folders live under the machine
// root; the temporary folder is the process's own.

#include "Platform/WinTypes.h"

#include <QString>

namespace WinFolders {

constexpr int CSIDL_WINDOWS = 0x0024;
constexpr int CSIDL_SYSTEM = 0x0025;
constexpr int CSIDL_PROGRAM_FILES = 0x0026;
constexpr int CSIDL_PROGRAM_FILESX86 = 0x002a;
constexpr int CSIDL_PROGRAM_FILES_COMMON = 0x002b;
constexpr int CSIDL_PROGRAM_FILES_COMMONX86 = 0x002c;
constexpr int CSIDL_COMMON_APPDATA = 0x0023;
constexpr int CSIDL_APPDATA = 0x001a;
constexpr int CSIDL_LOCAL_APPDATA = 0x001c;
// Added to a folder id: create the folder when it is missing. The stand-in
// creates every folder it names, so the flag changes nothing.
constexpr int CSIDL_FLAG_CREATE = 0x8000;

// Fills *path with the folder (created when missing, no closing "/") and
// answers S_OK; E_INVALIDARG for a folder id the stand-in does not know.
// As for a 32-bit program, the program-files folders of a 64-bit machine
// are the "(x86)" ones.
HRESULT SHGetFolderPath(int csidl, QString* path);

// The temporary folder, with a closing "/" as Windows gives it: the
// variable TMP, else TEMP, else the host's temporary folder.
QString GetTempPath();

} // namespace WinFolders
