#pragma once
// The trailer that carries a file's signature, shared by the trust check and
// the signing tool. A signed file is laid out as
//
//   content | signature block | footer (16 bytes)
//
// signature block: a DER-encoded CMS ContentInfo of type SignedData whose
//                  content is detached; it signs every byte of "content".
// footer:          bytes 0-3  length of the signature block, unsigned, little-endian
//                  bytes 4-7  format version, unsigned, little-endian (1)
//                  bytes 8-15 the magic "BRLTSIG1"
//
// A file without the magic at its end, with another version, or whose block
// length is 0, larger than kMaxSignatureSize or larger than what precedes
// the footer has no readable trailer.

#include <QByteArray>
#include <QtGlobal>

class QIODevice;

namespace SignatureTrailer {

constexpr qint64 kFooterSize = 16;
constexpr quint32 kFormatVersion = 1;
// A block holds one signature and a short chain: a few kilobytes. The bound
// keeps a lying length from asking for a huge allocation.
constexpr qint64 kMaxSignatureSize = 1024 * 1024;
extern const char kMagic[8];

struct Layout_t {
    qint64 contentSize = 0;
    qint64 signatureSize = 0;
};

// Reads the footer of a seekable device opened for reading. True when it
// names a plausible trailer; the device position is left undefined.
bool locate(QIODevice* device, Layout_t* layout);

// The footer for a signature block of the given size.
QByteArray footer(quint32 signatureSize);

} // namespace SignatureTrailer
