#pragma once
// Test control of the registry stand-in. Only tests include this.

#include "Platform/WinRegistry.h"

namespace RegistryTestControl {

// Makes a key (which is created when missing) refuse every change of its
// values and sub-keys with ERROR_ACCESS_DENIED, or allows them again.
// The path is the stored one (no 32-bit view is applied).
bool setKeyWritable(WinRegistry::HKEY root, const QString& path, bool writable);

// Reads a value by its stored path without any view or access check.
bool readRawValue(WinRegistry::HKEY root, const QString& path, const QString& valueName, DWORD* type,
                  QByteArray* data);

bool keyExists(WinRegistry::HKEY root, const QString& path);

} // namespace RegistryTestControl
