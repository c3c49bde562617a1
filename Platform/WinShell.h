#pragma once
// Shell area of the stand-in: the shell's file operation, of which the
// installer uses the silent folder copy. Sources and targets are lists of
// names where Windows takes double-null-terminated buffers, so a path has
// no length limit.

#include "Platform/WinTypes.h"

#include <QString>
#include <QStringList>

namespace WinShell {

constexpr UINT FO_MOVE = 0x1;
constexpr UINT FO_COPY = 0x2;
constexpr UINT FO_DELETE = 0x3;
constexpr UINT FO_RENAME = 0x4;

using FILEOP_FLAGS = WORD;
constexpr FILEOP_FLAGS FOF_SILENT = 0x4;
constexpr FILEOP_FLAGS FOF_NOCONFIRMATION = 0x10;
constexpr FILEOP_FLAGS FOF_NOCONFIRMMKDIR = 0x200;
constexpr FILEOP_FLAGS FOF_NOERRORUI = 0x400;

struct SHFILEOPSTRUCT {
    HWND hwnd = nullptr;
    UINT wFunc = 0;
    QStringList pFrom;
    QStringList pTo;
    FILEOP_FLAGS fFlags = 0;
    BOOL fAnyOperationsAborted = FALSE;
    void* hNameMappings = nullptr;
    QString lpszProgressTitle;
};

// FO_COPY: each source (a file, a folder, or a pattern with "*" and "?" in
// its last name) goes into the first target folder, which is created with
// its parents; folders are copied with everything in them, existing files
// replaced. The stand-in shows nothing and asks nothing, whatever the
// flags. A source that is a symbolic link to a folder is not descended.
// 0 on success; ERROR_FILE_NOT_FOUND when a source (or the folder of a
// pattern) does not exist, ERROR_PATH_NOT_FOUND when the target folder
// cannot be created, otherwise the code of the first file that could not be
// copied (CopyFile's). The copy goes on past a failed file, as Windows'
// silent copy does. Other operations answer ERROR_INVALID_PARAMETER.
int SHFileOperation(SHFILEOPSTRUCT* operation);

} // namespace WinShell
