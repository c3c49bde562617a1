#pragma once
// What an installing call of the Windows Installer stand-in does beyond a
// clean run: a script queued by a test, else the stand-in properties of the
// package ("STANDIN_RESULT", "STANDIN_INSTALL_RESULT", ...; see
// Platform/README.md).

#include "Platform/testing/MsiTestControl.h"

#include <QMap>
#include <QString>

namespace MsiCallScript {

void queue(const MsiTestControl::callScript_t& script);
bool takeQueued(MsiTestControl::callScript_t* script);
void clearQueue();

// kind: "INSTALL", "REMOVE", "REPAIR" or "PATCH"; a property scoped to the
// kind wins over the plain one.
MsiTestControl::callScript_t fromProperties(const QMap<QString, QString>& properties, const QString& kind);

// The action named by the machine's `msi/pause-at` file, which another
// process writes to hold every installing call there; empty when there is
// no such file or it names no action (then *refused says why).
QString machinePauseAction(QString* refused);

// The result the machine's `msi/result` file asks for calls of this kind
// ("INSTALL", "REMOVE", "REPAIR", "PATCH"): lines "<kind> <code>", "*" for
// every kind; -1 when there is no such file or line.
int machineResult(const QString& kind);

// Results that end a call before any message is played.
bool endsEarly(int result);
// Results that complete a call.
bool completes(int result);

} // namespace MsiCallScript
