#pragma once
// Runs the command-line tools that tests build their inputs with (7zz
// through scripts, wixl, msibuild, brelt-sign).

#include <QString>
#include <QStringList>

// Runs the program to its end, waiting at most waitMs (-1: no limit).
// False when it could not start, did not end in time or did not exit with
// 0; then *error holds the program's name and its output.
bool runTool(const QString& program, const QStringList& arguments, QString* error = nullptr,
             const QString& workingFolder = QString(), int waitMs = 60000);
