/*
 * Reads and writes the fixed-size footer at the end of a signed file. locate() parses it from a
 * seekable device and derives the content and block sizes, and footer() builds the same bytes for
 * a given block size. Both use the shared magic and version constants.
 */
#include "Platform/SignatureTrailer.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace SignatureTrailer {

const char kMagic[8] = {'B', 'R', 'L', 'T', 'S', 'I', 'G', '1'};

bool locate(QIODevice* device, Layout_t* layout)
{
    // Reading the footer needs a seek to the end, which a sequential device cannot do.
    if (!device || !layout || device->isSequential())
        return false;
    const qint64 total = device->size();
    if (total < kFooterSize || !device->seek(total - kFooterSize))
        return false;
    const QByteArray bytes = device->read(kFooterSize);
    if (bytes.size() != kFooterSize || std::memcmp(bytes.constData() + 8, kMagic, sizeof(kMagic)) != 0)
        return false;
    const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 signatureSize = qFromLittleEndian<quint32>(raw);
    const quint32 version = qFromLittleEndian<quint32>(raw + 4);
    if (version != kFormatVersion || signatureSize == 0 || signatureSize > kMaxSignatureSize
        || signatureSize > total - kFooterSize)
        return false;
    layout->signatureSize = signatureSize;
    // Example: a 5000-byte file whose footer gives 1200 has 5000 - 16 - 1200 = 3784 content bytes.
    layout->contentSize = total - kFooterSize - signatureSize;
    return true;
}

QByteArray footer(quint32 signatureSize)
{
    QByteArray bytes(kFooterSize, '\0');
    auto* raw = reinterpret_cast<uchar*>(bytes.data());
    // The field order here must match what locate() reads: length, then version, then the magic at
    // offset 8.
    qToLittleEndian<quint32>(signatureSize, raw);
    qToLittleEndian<quint32>(kFormatVersion, raw + 4);
    std::memcpy(bytes.data() + 8, kMagic, sizeof(kMagic));
    return bytes;
}

} // namespace SignatureTrailer
