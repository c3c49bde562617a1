#pragma once
// What the numbers in the engine driver's output mean, for the people who
// read it: operation types, init and fatal error codes, result codes.

#include <QString>

namespace CodeMeanings {

// The operation type of operationTypeDetected and StartOperation.
QString operationType(int type);
// An initError or fatalError code (the installer's own numbers and the
// Windows Installer results the engine passes on).
QString errorCode(uint code);
// The text of initError 1620: a trust check's status in decimal, or the
// unpacker's answer.
QString initErrorText(uint code, const QString& text);
// Whether StartOperation starts an operation of this type.
bool isStartable(int type);
// The legend of operation types for the help text, one per line.
QString operationTypeLegend();

} // namespace CodeMeanings
