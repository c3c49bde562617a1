/*
 * Helpers for tests that need damaged 7z payloads, and a fixture that writes payload programs.
 * crc32 works bit by bit. patchHeader reads the header's place from the 32-byte start header and
 * swaps equal-length bytes inside that header. It then rewrites the header CRC at offset 28 and
 * the start-header CRC at offset 8, which covers bytes 12 to 31. breakEntryCrc finds an entry's
 * stored CRC through patchHeader and flips one bit of it. PayloadTest writes image, marker,
 * archive and trailer as one file, and its TearDown closes the packer and turns logging off before
 * the base teardown runs.
 */
#include "tests/Application/Engine/PayloadTestSupport.h"

#include "Application/Engine/Packer.h"
#include "Application/Engine/PayloadMarker.h"
#include "Shared/InstallerTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>

namespace SevenZipEdit {

quint32 crc32(const QByteArray& bytes)
{
    // Starts from all ones and inverts at the end, so the CRC of an empty array is 0xFFFFFFFF ^
    // 0xFFFFFFFF = 0.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<quint8>(c);
        // For each bit, 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so
        // the reflected polynomial is XORed in without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

QByteArray littleEndian32(quint32 value)
{
    uchar bytes[4];
    // For example, 0x12345678 becomes the bytes 78 56 34 12.
    qToLittleEndian<quint32>(value, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 4);
}

bool patchHeader(QByteArray& archive, const QByteArray& from, const QByteArray& to)
{
    // Equal lengths keep every later offset and the header size unchanged.
    if (archive.size() < 32 || from.size() != to.size())
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(archive.constData());
    // These are the next-header offset and size from the start header; the offset counts from the
    // end of those 32 bytes.
    const quint64 offset = qFromLittleEndian<quint64>(bytes + 12);
    const quint64 size = qFromLittleEndian<quint64>(bytes + 20);
    const qint64 start = 32 + static_cast<qint64>(offset);
    if (start + static_cast<qint64>(size) > archive.size())
        return false;
    // The first match at or after the header start is used, and it must end inside the header.
    const int at = archive.indexOf(from, static_cast<int>(start));
    if (at < 0 || at + from.size() > start + static_cast<qint64>(size))
        return false;
    archive.replace(at, to.size(), to);
    // The start header keeps the CRC of the header, and its own CRC.
    archive.replace(28, 4, littleEndian32(crc32(archive.mid(static_cast<int>(start), static_cast<int>(size)))));
    // This must follow the write at 28, because those four bytes lie inside the 20 bytes the
    // start-header CRC covers.
    archive.replace(8, 4, littleEndian32(crc32(archive.mid(12, 20))));
    return true;
}

bool breakEntryCrc(QByteArray& archive, const QByteArray& content)
{
    const QByteArray from = littleEndian32(crc32(content));
    QByteArray to = from;
    // Flipping the low bit of the first little-endian byte changes the stored CRC by exactly 1.
    to[0] = static_cast<char>(to[0] ^ 1);
    return patchHeader(archive, from, to);
}

} // namespace SevenZipEdit

void PayloadTest::TearDown()
{
    PackerClose();
    installerLoggingEnabled = false;
    MachineRootTest::TearDown();
}

QString PayloadTest::writeProgram(const QString& name, const QByteArray& archive, const QByteArray& trailer,
                                  const QByteArray& image)
{
    const QString path = workPath(name);
    writeFile(path, image + PayloadMarker::bytes() + archive + trailer);
    return path;
}

bool PayloadTest::writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Returns true only when the file opens and every byte is written; a failed mkpath shows up
    // here as a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
