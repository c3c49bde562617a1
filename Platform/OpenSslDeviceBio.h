#pragma once
// An OpenSSL source BIO that reads at most a given number of bytes from a
// QIODevice, from its current position. Lets a signature be made or checked
// over the start of a large file without loading it whole. A device that
// ends early makes the read fail, so no check passes on missing bytes.

#include <QtGlobal>

class QIODevice;
typedef struct bio_st BIO;

namespace OpenSslDeviceBio {

// The BIO does not own the device; free it with BIO_free. Null on failure.
BIO* create(QIODevice* device, qint64 limit);

} // namespace OpenSslDeviceBio
