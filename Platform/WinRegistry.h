#pragma once
// Registry area of the stand-in: one file-backed hive per root key in the
// machine root. Key and value names are case-insensitive and keep the case
// they were created with; values are typed and kept as the raw bytes that
// were written, so a string stored without its terminating null stays so.
// As for a 32-bit program on 64-bit Windows, HKEY_LOCAL_MACHINE\SOFTWARE is
// seen through its 32-bit view (WOW6432Node) unless KEY_WOW64_64KEY asks
// for the other one.

#include "Platform/WinTypes.h"

#include <QByteArray>
#include <QString>

namespace WinRegistry {

struct RegistryKey;
using HKEY = RegistryKey*;
using REGSAM = DWORD;

extern const HKEY HKEY_CLASSES_ROOT;
extern const HKEY HKEY_CURRENT_USER;
extern const HKEY HKEY_LOCAL_MACHINE;
extern const HKEY HKEY_USERS;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
constexpr REGSAM DELETE = 0x00010000;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// A hive file that cannot be read as a hive: every call on that hive
// answers this, and the file is never written over.
constexpr DWORD ERROR_BADDB = 1009;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;
constexpr DWORD REG_QWORD = 11;

constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

constexpr LONG ERROR_KEY_DELETED = 1018;

// Creates the key and every missing key above it. ERROR_ACCESS_DENIED (5)
// when a key on the way may not be written.
LONG RegCreateKeyEx(HKEY key, const QString& subKey, REGSAM access, HKEY* result, DWORD* disposition = nullptr);
// ERROR_FILE_NOT_FOUND (2) for a missing key.
LONG RegOpenKeyEx(HKEY key, const QString& subKey, REGSAM access, HKEY* result);
LONG RegCloseKey(HKEY key);

// *size holds the room the caller offers when data is given; it receives the
// size of the value. Too little room gives ERROR_MORE_DATA (234) and no data.
// Without data only the type and the size are asked for.
LONG RegQueryValueEx(HKEY key, const QString& valueName, DWORD* type, QByteArray* data, DWORD* size);
// Stores exactly the bytes given.
LONG RegSetValueEx(HKEY key, const QString& valueName, DWORD type, const QByteArray& data);
LONG RegDeleteValue(HKEY key, const QString& valueName);

// Sub-keys in case-insensitive order; ERROR_NO_MORE_ITEMS (259) past the end.
LONG RegEnumKeyEx(HKEY key, DWORD index, QString* name);
// Deletes a key without sub-keys (ERROR_ACCESS_DENIED when it has some).
LONG RegDeleteKey(HKEY key, const QString& subKey);

// Encodings of the value types as Windows stores them.
QByteArray stringData(const QString& text, bool withTerminatingNull);
QByteArray dwordData(DWORD value);
// The text of REG_SZ / REG_EXPAND_SZ data, up to its first null.
QString stringFromData(const QByteArray& data);

} // namespace WinRegistry
