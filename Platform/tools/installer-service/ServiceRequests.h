#pragma once
// What the installer service does for one request of its pipe: the
// request's UTF-16LE bytes in, the reply's UTF-16LE bytes out (with the
// terminating null). Requests are journalled in the machine root.

#include <QByteArray>
#include <QString>

namespace ServiceRequests {

// The reply to one request; false when the service is told (by the machine
// profile) not to answer.
bool handle(const QByteArray& request, QByteArray* reply);

// The folder of the service's files in the machine root.
QString stateFolder();

} // namespace ServiceRequests
