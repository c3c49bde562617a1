/*
 * Wraps a QIODevice as an OpenSSL source BIO that hands out at most a fixed number of bytes from
 * the device's current position. create() takes the method table that sourceMethod() builds once
 * per process and attaches a DeviceSource holding the device and the bytes left. readSource lowers
 * that count on each read, controlSource reports the end once it reaches zero, and destroySource
 * deletes the DeviceSource when the BIO is freed. The device itself is only borrowed.
 */
#include "Platform/OpenSslDeviceBio.h"

#include <QIODevice>

#include <openssl/bio.h>

#include <climits>

namespace {

struct DeviceSource {
    QIODevice* device;
    // Bytes still to hand out; reaching 0 is the only normal end.
    qint64 remaining;
};

int readSource(BIO* bio, char* out, int size)
{
    // With the retry flags cleared, callers read a -1 as a hard failure rather than as "try
    // again".
    BIO_clear_retry_flags(bio);
    auto* source = static_cast<DeviceSource*>(BIO_get_data(bio));
    if (!source || !out || size <= 0)
        return -1;
    if (source->remaining == 0)
        return 0;
    // Example: size 4096 with 100 remaining reads 100 bytes, and the next call returns 0.
    const qint64 wanted = qMin<qint64>(size, source->remaining);
    const qint64 got = source->device->read(out, wanted);
    if (got <= 0)
        return -1; // fewer bytes than promised: an error, not an end
    source->remaining -= got;
    return static_cast<int>(got);
}

long controlSource(BIO* bio, int command, long, void*)
{
    auto* source = static_cast<DeviceSource*>(BIO_get_data(bio));
    switch (command) {
    case BIO_CTRL_EOF:
        // The end is reported only when the bound is used up, whatever the device's own position.
        return source && source->remaining == 0 ? 1 : 0;
    case BIO_CTRL_FLUSH:
        return 1;
    default:
        return 0;
    }
}

int destroySource(BIO* bio)
{
    // Frees the record made in create(); the device is left open.
    delete static_cast<DeviceSource*>(BIO_get_data(bio));
    BIO_set_data(bio, nullptr);
    BIO_set_init(bio, 0);
    return 1;
}

const BIO_METHOD* sourceMethod()
{
    // Made once and kept for the life of the process.
    static BIO_METHOD* method = [] {
        BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "bounded device source");
        if (m) {
            BIO_meth_set_read(m, readSource);
            BIO_meth_set_ctrl(m, controlSource);
            BIO_meth_set_destroy(m, destroySource);
        }
        return m;
    }();
    return method;
}

} // namespace

namespace OpenSslDeviceBio {

BIO* create(QIODevice* device, qint64 limit)
{
    const BIO_METHOD* method = sourceMethod();
    if (!device || limit < 0 || !method)
        return nullptr;
    BIO* bio = BIO_new(method);
    if (!bio)
        return nullptr;
    // The BIO now owns this record; destroySource deletes it.
    BIO_set_data(bio, new DeviceSource{device, limit});
    BIO_set_init(bio, 1);
    return bio;
}

} // namespace OpenSslDeviceBio
