#pragma once
// Windows Installer area of the stand-in. The calls read real .msi (and
// patch) databases, play the message stream of an installation to the
// registered external UI handler on the calling thread, write the log that
// MsiEnableLog asked for, and keep the machine's product database in the
// machine root, so that later calls and other processes see what was
// installed. One installation runs at a time on a machine.

#include "Platform/WinTypes.h"

#include <QString>

namespace WinMsi {

// Message types: the top byte of the type handed to the UI handler; the
// lower bytes of ERROR, WARNING, USER and OUTOFDISKSPACE carry MB_* bits.
constexpr UINT INSTALLMESSAGE_FATALEXIT = 0x00000000;
constexpr UINT INSTALLMESSAGE_ERROR = 0x01000000;
constexpr UINT INSTALLMESSAGE_WARNING = 0x02000000;
constexpr UINT INSTALLMESSAGE_USER = 0x03000000;
constexpr UINT INSTALLMESSAGE_INFO = 0x04000000;
constexpr UINT INSTALLMESSAGE_FILESINUSE = 0x05000000;
constexpr UINT INSTALLMESSAGE_RESOLVESOURCE = 0x06000000;
constexpr UINT INSTALLMESSAGE_OUTOFDISKSPACE = 0x07000000;
constexpr UINT INSTALLMESSAGE_ACTIONSTART = 0x08000000;
constexpr UINT INSTALLMESSAGE_ACTIONDATA = 0x09000000;
constexpr UINT INSTALLMESSAGE_PROGRESS = 0x0A000000;
constexpr UINT INSTALLMESSAGE_COMMONDATA = 0x0B000000;
constexpr UINT INSTALLMESSAGE_INITIALIZE = 0x0C000000;
constexpr UINT INSTALLMESSAGE_TERMINATE = 0x0D000000;
constexpr UINT INSTALLMESSAGE_SHOWDIALOG = 0x0E000000;
constexpr UINT INSTALLMESSAGE_RMFILESINUSE = 0x19000000;
constexpr UINT INSTALLMESSAGE_TYPEMASK = 0xFF000000;

// Log modes and message filter bits: 1 << (message type >> 24).
constexpr DWORD INSTALLLOGMODE_FATALEXIT = 0x1;
constexpr DWORD INSTALLLOGMODE_ERROR = 0x2;
constexpr DWORD INSTALLLOGMODE_WARNING = 0x4;
constexpr DWORD INSTALLLOGMODE_USER = 0x8;
constexpr DWORD INSTALLLOGMODE_INFO = 0x10;
constexpr DWORD INSTALLLOGMODE_FILESINUSE = 0x20;
constexpr DWORD INSTALLLOGMODE_RESOLVESOURCE = 0x40;
constexpr DWORD INSTALLLOGMODE_OUTOFDISKSPACE = 0x80;
constexpr DWORD INSTALLLOGMODE_ACTIONSTART = 0x100;
constexpr DWORD INSTALLLOGMODE_ACTIONDATA = 0x200;
constexpr DWORD INSTALLLOGMODE_PROGRESS = 0x400;
constexpr DWORD INSTALLLOGMODE_COMMONDATA = 0x800;
constexpr DWORD INSTALLLOGMODE_INITIALIZE = 0x1000;
constexpr DWORD INSTALLLOGMODE_TERMINATE = 0x2000;
constexpr DWORD INSTALLLOGMODE_SHOWDIALOG = 0x4000;
constexpr DWORD INSTALLLOGMODE_RMFILESINUSE = 0x2000000;
// In a log mode the bits of PROGRESS, INITIALIZE and TERMINATE mean:
constexpr DWORD INSTALLLOGMODE_PROPERTYDUMP = 0x400;
constexpr DWORD INSTALLLOGMODE_VERBOSE = 0x1000;
constexpr DWORD INSTALLLOGMODE_EXTRADEBUG = 0x2000;

constexpr DWORD INSTALLLOGATTRIBUTES_APPEND = 0x1;
constexpr DWORD INSTALLLOGATTRIBUTES_FLUSHEACHLINE = 0x2;

using INSTALLUILEVEL = DWORD;
constexpr INSTALLUILEVEL INSTALLUILEVEL_NOCHANGE = 0;
constexpr INSTALLUILEVEL INSTALLUILEVEL_DEFAULT = 1;
constexpr INSTALLUILEVEL INSTALLUILEVEL_NONE = 2;
constexpr INSTALLUILEVEL INSTALLUILEVEL_BASIC = 3;
constexpr INSTALLUILEVEL INSTALLUILEVEL_REDUCED = 4;
constexpr INSTALLUILEVEL INSTALLUILEVEL_FULL = 5;

using INSTALLSTATE = int;
constexpr INSTALLSTATE INSTALLSTATE_MOREDATA = -3;
constexpr INSTALLSTATE INSTALLSTATE_INVALIDARG = -2;
constexpr INSTALLSTATE INSTALLSTATE_UNKNOWN = -1;
constexpr INSTALLSTATE INSTALLSTATE_ABSENT = 2;
constexpr INSTALLSTATE INSTALLSTATE_LOCAL = 3;
constexpr INSTALLSTATE INSTALLSTATE_SOURCE = 4;
constexpr INSTALLSTATE INSTALLSTATE_DEFAULT = 5;

constexpr int INSTALLLEVEL_DEFAULT = 0;

using INSTALLTYPE = int;
constexpr INSTALLTYPE INSTALLTYPE_DEFAULT = 0;

constexpr DWORD REINSTALLMODE_REPAIR = 0x1;
constexpr DWORD REINSTALLMODE_FILEMISSING = 0x2;
constexpr DWORD REINSTALLMODE_FILEOLDERVERSION = 0x4;
constexpr DWORD REINSTALLMODE_FILEEQUALVERSION = 0x8;
constexpr DWORD REINSTALLMODE_FILEEXACT = 0x10;
constexpr DWORD REINSTALLMODE_FILEVERIFY = 0x20;
constexpr DWORD REINSTALLMODE_FILEREPLACE = 0x40;
constexpr DWORD REINSTALLMODE_MACHINEDATA = 0x80;
constexpr DWORD REINSTALLMODE_USERDATA = 0x100;
constexpr DWORD REINSTALLMODE_SHORTCUT = 0x200;
constexpr DWORD REINSTALLMODE_PACKAGE = 0x400;

// The external UI handler: called on the thread of the installing call for
// every message whose bit is in the filter; its answer (0, IDOK, IDCANCEL,
// ...) steers the installation.
using INSTALLUI_HANDLER = int (*)(void* context, UINT messageType, const QString& message);

// Process-wide settings; each returns the previous value.
INSTALLUILEVEL MsiSetInternalUI(INSTALLUILEVEL level, HWND* window);
INSTALLUI_HANDLER MsiSetExternalUI(INSTALLUI_HANDLER handler, DWORD messageFilter, void* context);

// The log of the following calls: mode 0 or an empty path switches it off.
// Without INSTALLLOGATTRIBUTES_APPEND each call starts the file afresh.
UINT MsiEnableLog(DWORD logMode, const QString& logFile, DWORD logAttributes);

// Installs the package (or, for an installed product, acts as the command
// line's REINSTALL or REMOVE asks). Results: 0, 1602, 1603, 1618, 1619,
// 1620, 1622, 1638, 1639, 1641, 3010.
UINT MsiInstallProduct(const QString& packagePath, const QString& commandLine);
// INSTALLSTATE_ABSENT removes the product; INSTALLSTATE_DEFAULT or _LOCAL
// reconfigures it. 1605 for a product that is not installed.
UINT MsiConfigureProductEx(const QString& productCode, int installLevel, INSTALLSTATE installState,
                           const QString& commandLine);
// Repairs an installed product. With REINSTALLMODE_PACKAGE the package is
// taken again from the product's source (1612 when no source holds it).
UINT MsiReinstallProduct(const QString& productCode, DWORD reinstallMode);
// Applies a patch to each installed product it targets; 1642 when none is
// installed, 1635 or 1636 for a file that is no patch.
UINT MsiApplyPatch(const QString& patchPackage, const QString& installPackage, INSTALLTYPE installType,
                   const QString& commandLine);

// Product queries over the machine's product database.

// The installed products of an upgrade code, one per index from 0, in
// ascending order of their product codes; ERROR_NO_MORE_ITEMS past the
// last. ERROR_INVALID_PARAMETER when the upgrade code is not a GUID in
// braces or reserved is not 0. Upgrade codes match regardless of case.
UINT MsiEnumRelatedProducts(const QString& upgradeCode, DWORD reserved, DWORD productIndex, QString* productCode);

// One fact of an installed product ("VersionString", "InstalledProductName",
// ...). *valueSize is the caller's buffer in characters, the terminating
// null included; it receives the length of the value. ERROR_MORE_DATA
// when the value does not fit (nothing is copied), ERROR_UNKNOWN_PRODUCT
// for a product that is not installed, ERROR_UNKNOWN_PROPERTY for a fact
// the product does not have.
UINT MsiGetProductInfo(const QString& productCode, const QString& property, QString* value, DWORD* valueSize);

// The path of a component of an installed product and its install state:
// INSTALLSTATE_LOCAL with its key path, INSTALLSTATE_SOURCE with the
// path on the source, INSTALLSTATE_ABSENT with nothing written,
// INSTALLSTATE_UNKNOWN (nothing written) for a product or component that
// is not installed. *pathSize is the caller's buffer in characters, the
// terminating null included, and receives the path's length;
// INSTALLSTATE_MOREDATA when the path does not fit (nothing is copied).
// Component codes match regardless of case.
INSTALLSTATE MsiGetComponentPath(const QString& productCode, const QString& componentCode, QString* path,
                                 DWORD* pathSize);

} // namespace WinMsi
