/*
 * Checks a connection that connect() returned and ends the program through qFatal when it is
 * invalid.
 */
#include "Application/Utilities/SignalConnection.h"

#include <QtGlobal>

namespace SignalConnection {

void require(const QMetaObject::Connection& connection, const char* where)
{
    if (!connection)
        qFatal("%s: connect() failed", where);
}

} // namespace SignalConnection
