#pragma once
// A fresh shared logger per test: the executable's folder and the temporary
// folder point into the test's own folders, and the debugger output is
// captured.

#include "CommonUtilities/Application/CDebugInfo.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtPrinters.h"

#include <QRegularExpression>
#include <QStringList>

class LoggerTest : public MachineRootTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Forgets everything: logger state, configuration file, log files, capture.
    void restart();

    QString applicationDir() const;
    QString tempDir() const;
    QString configurationPath() const;

    // Writes "debug_conf.txt" with CR LF line ends.
    void writeConfiguration(const QStringList& lines);
    QStringList configurationLines() const;

    // The lines of the current log file (CR LF separated), none without one.
    QStringList logLines() const;
    QStringList debuggerOutput() const;

    // Registers the logger with the given first rows of "debug_conf.txt"
    // and returns the id of the module "Mod" (mask from the rows, if any).
    int registerWith(const QStringList& rows);

    static QString typeText(int type);
    // Matches a full line of the GUI thread (without line end).
    static QRegularExpression fullLine(const QString& module, int type, int line, const QString& file,
                                       const QString& function, const QString& message);
};
