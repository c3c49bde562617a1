#pragma once
// Stable JSON encodings of the controller's signal arguments, one line of
// JSON per record the engine driver prints.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaMethod>

struct errorInfo_t;

namespace SignalJson {

// One argument given as its meta type and a pointer to its value, as a
// signal hands it over. A type without an encoding becomes {"type": name}.
QJsonValue encodeArgument(int typeId, const void* value);

// The arguments of a signal in declaration order; arguments[0] is the
// (unused) return slot, as in a meta call.
QJsonArray encodeArguments(const QMetaMethod& signal, void** arguments);

QJsonValue encodeErrorInfo(const errorInfo_t* info);

// The object as one compact line, newline included.
QByteArray line(const QJsonObject& object);

} // namespace SignalJson
