#pragma once
// The external UI handler that the package handler gives Windows Installer:
// progress to the handler's signals, cancel answers, files in use, the
// point of no return, and the hand-off of errors, warnings and
// out-of-disk-space messages to the user interface.

#include "Platform/WinTypes.h"

#include <QString>

// The filter: FATALEXIT, ERROR, WARNING, USER, FILESINUSE, RESOLVESOURCE,
// OUTOFDISKSPACE, ACTIONSTART, PROGRESS, INITIALIZE, TERMINATE, SHOWDIALOG
// and RMFILESINUSE (not INFO, ACTIONDATA, COMMONDATA).
constexpr DWORD kInstallerMessageFilter = 0x020075EF;

// context: what the handler registered; an unknown context answers 0.
int InstallerMessageHandler(void* context, UINT messageType, const QString& message);

// Splits "1: ID<digits> text" into the id and the text after the digits
// (leading blank kept); other texts stay whole and *id keeps its preset.
// Always true.
bool ParseErrorString(const QString& message, QString* text, qint32* id);
