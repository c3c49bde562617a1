#include "Application/Engine/PayloadMarker.h"

#include <QByteArrayMatcher>

namespace PayloadMarker {

namespace {

// Each byte is kept XOR-ed with a mask read through a volatile, so the
// compiler cannot fold the real sequence into a constant of the image.
const unsigned char kMasked[kSize] = {0x13, 0x2a, 0x3b, 0x29, 0x2e, 0x3f, 0x28, 0xec,
                                      0x26, 0xc4, 0xea, 0x4f, 0x60, 0x93, 0x7b, 0x1b};
volatile unsigned char g_mask = 0x5a;

} // namespace

QByteArray bytes()
{
    QByteArray marker;
    marker.reserve(kSize);
    for (int i = 0; i < kSize; ++i)
        marker.append(static_cast<char>(kMasked[i] ^ g_mask));
    return marker;
}

qint64 find(const char* data, qint64 size)
{
    if (!data || size < kSize)
        return -1;
    const QByteArray marker = bytes();
    const QByteArrayMatcher matcher(marker);
    // QByteArrayMatcher works on int lengths; walk larger files in windows
    // that overlap by one marker length less one byte.
    constexpr qint64 kWindow = qint64(1) << 30;
    for (qint64 start = 0; start + kSize <= size; start += kWindow - (kSize - 1)) {
        const qint64 length = qMin(kWindow, size - start);
        const int at = matcher.indexIn(data + start, static_cast<int>(length));
        if (at >= 0)
            return start + at;
        if (start + length >= size)
            break;
    }
    return -1;
}

} // namespace PayloadMarker
