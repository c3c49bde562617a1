#pragma once
// Mutated archives keep valid checksums: the start header's and the next
// header's CRC are computed again over the mutated bytes, so that the
// reader's parsers see the mutation instead of refusing it at the door.

#include <lzma.h>

#include <QByteArray>

#include <cstdint>

namespace FuzzSevenZip {

inline void putLittleEndian32(QByteArray& bytes, int at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

inline uint64_t littleEndian64(const QByteArray& bytes, int at)
{
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// The archive with its two CRCs set to what its bytes make; shorter
// inputs are returned as they are.
inline QByteArray withValidChecksums(QByteArray archive)
{
    constexpr int kStartHeader = 32;
    if (archive.size() < kStartHeader)
        return archive;
    const uint64_t offset = littleEndian64(archive, 12);
    const uint64_t size = littleEndian64(archive, 20);
    const uint64_t available = uint64_t(archive.size() - kStartHeader);
    if (offset <= available && size <= available - offset) {
        const auto* header = reinterpret_cast<const uint8_t*>(archive.constData()) + kStartHeader + offset;
        putLittleEndian32(archive, 28, lzma_crc32(header, static_cast<size_t>(size), 0));
    }
    putLittleEndian32(archive, 8, lzma_crc32(reinterpret_cast<const uint8_t*>(archive.constData()) + 12, 20, 0));
    return archive;
}

} // namespace FuzzSevenZip
