#pragma once
// Property texts of the Windows Installer stand-in: the command line of an
// installing call and product versions.

#include "Platform/WinTypes.h"

#include <QMap>
#include <QString>

namespace MsiProperties {

// Reads "NAME=value NAME="a value" ..." (a doubled quote inside quotes is
// one quote). False for a malformed command line.
bool parseCommandLine(const QString& commandLine, QMap<QString, QString>* properties);

// Compares the first three fields of two versions ("1.2.3.4"), as Windows
// Installer does: negative, 0 or positive.
int compareVersions(const QString& left, const QString& right);

// Hands a text to the caller as the Msi*Get* calls do: *valueSize gets its
// length; ERROR_MORE_DATA when the capacity given there does not hold it
// and its end.
UINT answerText(const QString& text, QString* value, DWORD* valueSize);

} // namespace MsiProperties
