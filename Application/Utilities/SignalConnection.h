#pragma once
// A signal connection the program cannot work without: one that fails
// (a wrong signature, a missing meta type) ends the program at once.

#include <QMetaObject>

namespace SignalConnection {

// where names the class, method and connection for the message.
void require(const QMetaObject::Connection& connection, const char* where);

} // namespace SignalConnection
