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

// Source lists. Only the machine context and product codes are known.
constexpr DWORD MSIINSTALLCONTEXT_MACHINE = 4;
constexpr DWORD MSICODE_PRODUCT = 0;
constexpr char INSTALLPROPERTY_LASTUSEDSOURCE[] = "LastUsedSource";

// Adds a folder to an installed product's source list (once; folders
// compare without regard to case). userName must be empty (the machine's
// list) and reserved 0, else ERROR_INVALID_PARAMETER; ERROR_UNKNOWN_PRODUCT
// for a product that is not installed.
UINT MsiSourceListAddSource(const QString& productCode, const QString& userName, DWORD reserved,
                            const QString& source);
// One fact of a product's source list; only "LastUsedSource" is known
// (ERROR_UNKNOWN_PROPERTY for others, and for a product without one).
// *valueSize as for MsiGetProductInfo.
UINT MsiSourceListGetInfo(const QString& productCode, const QString& userSid, DWORD context, DWORD options,
                          const QString& property, QString* value, DWORD* valueSize);

// INSTALLSTATE_DEFAULT for an installed product, INSTALLSTATE_UNKNOWN for
// one that is not, INSTALLSTATE_INVALIDARG for a text that is not a GUID
// in braces.
INSTALLSTATE MsiQueryProductState(const QString& productCode);

// 0 when the file is an installer database; ERROR_INSTALL_PACKAGE_OPEN_FAILED
// when it cannot be opened, ERROR_INSTALL_PACKAGE_INVALID when it is no
// package (no ProductCode).
UINT MsiVerifyPackage(const QString& packagePath);

// Database handles: a read-only database, a view of one SQL query, its
// records. 0 is never a valid handle; every handle is closed by its owner.
using MSIHANDLE = unsigned long;
constexpr int MSIDBOPEN_READONLY = 0;
constexpr UINT ERROR_BAD_QUERY_SYNTAX = 1615;

constexpr UINT ERROR_OPEN_FAILED = 110;
// Only read-only is known (else ERROR_INVALID_PARAMETER); ERROR_OPEN_FAILED
// for a file that is no installer database.
UINT MsiOpenDatabase(const QString& databasePath, int persist, MSIHANDLE* database);
// ERROR_BAD_QUERY_SYNTAX for a query the database refuses.
UINT MsiDatabaseOpenView(MSIHANDLE database, const QString& query, MSIHANDLE* view);
// Parameters are not known: record must be 0.
UINT MsiViewExecute(MSIHANDLE view, MSIHANDLE record);
// The next row as a record; ERROR_NO_MORE_ITEMS after the last.
UINT MsiViewFetch(MSIHANDLE view, MSIHANDLE* record);
// A field (from 1) as text; *valueSize as for MsiGetProductInfo.
UINT MsiRecordGetString(MSIHANDLE record, UINT field, QString* value, DWORD* valueSize);
// ERROR_INVALID_HANDLE for a handle that is not open.
UINT MsiCloseHandle(MSIHANDLE handle);

// Which patches apply to a product package.
enum MSIPATCHDATATYPE { MSIPATCH_DATATYPE_PATCHFILE = 0, MSIPATCH_DATATYPE_XMLPATH = 1, MSIPATCH_DATATYPE_XMLBLOB = 2 };
struct MSIPATCHSEQUENCEINFO {
    QString szPatchData;
    MSIPATCHDATATYPE ePatchDataType = MSIPATCH_DATATYPE_PATCHFILE;
    DWORD dwOrder = 0;
    UINT uStatus = 0;
};
constexpr DWORD MSI_PATCH_NOT_APPLICABLE_ORDER = 0xFFFFFFFFu;

// Fills each entry's order (0, 1, ... among the applicable ones, in the
// order given) and status. A patch applies when its targets name the
// package's product code; one that does not gets order 0xFFFFFFFF and
// status ERROR_PATCH_TARGET_NOT_FOUND, one that cannot be read
// ERROR_PATCH_PACKAGE_OPEN_FAILED or ERROR_PATCH_PACKAGE_INVALID. The call
// itself answers 0 then; ERROR_INSTALL_PACKAGE_OPEN_FAILED when the
// package cannot be read, ERROR_INVALID_PARAMETER without patches or for
// patch data that is not a file.
UINT MsiDetermineApplicablePatches(const QString& productPackagePath, DWORD patchCount,
                                   MSIPATCHSEQUENCEINFO* patchInfo);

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
