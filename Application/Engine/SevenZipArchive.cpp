/*
 * Reads 7z archives from a CArchiveSource. open() checks the 32-byte start header and its CRC,
 * reads the header it points to, and hands it to CSevenZipHeader::parse, which fills m_entries and
 * m_blocks. An encoded header is decoded like any block and parsed again, for at most
 * kMaxHeaderLevels passes. decode() streams one entry's block through decodeBlock, a liblzma raw
 * decoder fed in bounded pieces, then checks the entry's and block's CRCs. Besides the archive
 * itself, decoding threads share only the relaxed atomic counter behind decodedBytes().
 */
#include "Application/Engine/SevenZipArchive.h"
#include "Application/Engine/SevenZipHeader.h"
#include "Shared/PayloadEntryName.h"
#include "Shared/InstallerTrace.h"

#include <QSet>
#include <QString>

#include <lzma.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

constexpr uint64_t kSignatureHeaderSize = 32;
// A header larger than this is no payload's: thousands of entries take a
// few hundred kilobytes.
constexpr uint64_t kMaxHeaderSize = uint64_t(16) << 20;
// An encoded header may itself be encoded; real archives do it once.
constexpr int kMaxHeaderLevels = 4;
// decodeCost counts both piece sizes, so changing them changes the budget that ParallelUnpack
// works with.
constexpr size_t kInputPiece = size_t(128) << 10;
constexpr size_t kOutputPiece = size_t(256) << 10;
// The decoder's own state beside its dictionary.
constexpr uint64_t kDecoderState = uint64_t(64) << 10;
// LZMA never turns a byte into more than about 7,000 (a run of zeros);
// twice that bounds what a block can make of its packed bytes.
constexpr uint64_t kMaxExpansion = uint64_t(1) << 14;

#ifdef LZMA_FILTER_LZMA1EXT
// With the size known the decoder itself stops there and reports the end.
constexpr bool kDecoderKnowsTheSize = true;
#else
constexpr bool kDecoderKnowsTheSize = false;
#endif

// Counts the output of every decoder in the process; relaxed order is enough because no other data
// is published through it.
std::atomic<uint64_t> g_decodedBytes{0};

// Two entries that Windows would write to one file: which one is read and
// which one is written would depend on the reader.
bool namesRepeat(const std::vector<sevenZipEntry_t>& entries)
{
    QSet<QString> seen;
    seen.reserve(static_cast<int>(entries.size()));
    for (const sevenZipEntry_t& entry : entries) {
        const QString name = QString::fromUtf8(entry.name);
        // Entries are compared by their collision keys. The first repeat is traced, and open()
        // then fails with the listing cleared.
        const QString key = PayloadEntryName::collisionKey(name);
        if (seen.contains(key)) {
            InstallerTrace::write(QStringLiteral("CSevenZipArchive: two entries are named alike: ") +
                                  PayloadEntryName::withSlashes(name));
            return true;
        }
        seen.insert(key);
    }
    return false;
}

uint32_t littleEndian32(const unsigned char* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

uint64_t littleEndian64(const unsigned char* bytes)
{
    return uint64_t(littleEndian32(bytes)) | uint64_t(littleEndian32(bytes + 4)) << 32;
}

struct StreamDeleter
{
    void operator()(lzma_stream* stream) const
    {
        // lzma_end frees the decoder's memory before the stream struct is deleted, on every return
        // path of decodeBlock.
        lzma_end(stream);
        delete stream;
    }
};

} // namespace

uint32_t CSevenZipArchive::dictionaryFor(const sevenZipBlock_t& block)
{
    // Sizes are claims of the header: a window never needs more than the
    // packed bytes can make, whatever the block says it holds.
    const uint64_t producible = block.packSize > UINT64_MAX / kMaxExpansion ? UINT64_MAX : block.packSize * kMaxExpansion;
    const uint64_t wanted = std::min<uint64_t>({block.dictionarySize, block.unpackSize, producible});
    return static_cast<uint32_t>(std::max<uint64_t>(wanted, LZMA_DICT_SIZE_MIN));
}

uint64_t CSevenZipArchive::decodedBytes()
{
    return g_decodedBytes.load(std::memory_order_relaxed);
}

bool CSevenZipArchive::open(std::unique_ptr<CArchiveSource> source)
{
    m_entries.clear();
    m_blocks.clear();
    m_source = std::move(source);
    if (!m_source || !m_source->isOpen())
        return false;

    unsigned char start[kSignatureHeaderSize];
    static const unsigned char kSignature[6] = {'7', 'z', 0xBC, 0xAF, 0x27, 0x1C};
    // In the start header, bytes 0–5 hold the signature and byte 6 a major version that must be 0.
    // Bytes 8–11 hold a CRC over bytes 12–31, which in turn hold the next header's offset, size
    // and CRC.
    if (!m_source->readAt(0, start, sizeof(start)) || std::memcmp(start, kSignature, sizeof(kSignature)) != 0 ||
        start[6] != 0 || lzma_crc32(start + 12, 20, 0) != littleEndian32(start + 8)) {
        InstallerTrace::write(QStringLiteral("CSevenZipArchive: no 7z archive or a damaged start header"));
        return false;
    }
    const uint64_t headerOffset = littleEndian64(start + 12);
    const uint64_t headerSize = littleEndian64(start + 20);
    const uint64_t available = m_source->size() - kSignatureHeaderSize;
    if (headerSize == 0)
        return headerOffset == 0;  // an archive without entries
    // The checks use subtraction, so offset plus size never overflows; kMaxHeaderSize also keeps
    // the QByteArray's int size in range.
    if (headerOffset > available || headerSize > available - headerOffset || headerSize > kMaxHeaderSize) {
        InstallerTrace::write(QStringLiteral("CSevenZipArchive: the header lies outside the archive"));
        return false;
    }
    QByteArray header(static_cast<int>(headerSize), Qt::Uninitialized);
    if (!m_source->readAt(kSignatureHeaderSize + headerOffset, header.data(), static_cast<size_t>(headerSize)) ||
        lzma_crc32(reinterpret_cast<const uint8_t*>(header.constData()), static_cast<size_t>(headerSize), 0) !=
            littleEndian32(start + 28)) {
        InstallerTrace::write(QStringLiteral("CSevenZipArchive: the header is truncated or damaged"));
        return false;
    }

    for (int level = 0; level < kMaxHeaderLevels; ++level) {
        sevenZipBlock_t encoded;
        // Each pass parses the current header bytes. An encoded header names one block, and its
        // decoded bytes, once their CRC matches, become the header of the next pass.
        const CSevenZipHeader::kind_t kind = CSevenZipHeader::parse(header, m_source->size(), *this, encoded);
        if (kind == CSevenZipHeader::HeaderPlain) {
            if (!namesRepeat(m_entries))
                return true;
            m_entries.clear();
            m_blocks.clear();
            return false;
        }
        if (kind == CSevenZipHeader::HeaderDamaged || encoded.unpackSize > kMaxHeaderSize)
            break;
        QByteArray decoded;
        decoded.reserve(static_cast<int>(encoded.unpackSize));
        uint32_t crc = 0;
        const bool ok = decodeBlock(encoded, [&](const unsigned char* data, size_t size) {
            decoded.append(reinterpret_cast<const char*>(data), static_cast<int>(size));
            crc = lzma_crc32(data, size, crc);
            return true;
        });
        if (!ok || (encoded.crcDefined && crc != encoded.crc))
            break;
        header = decoded;
    }
    InstallerTrace::write(QStringLiteral("CSevenZipArchive: the header is damaged or of a kind we do not read"));
    m_entries.clear();
    m_blocks.clear();
    return false;
}

uint64_t CSevenZipArchive::decodeCost(size_t index) const
{
    if (index >= m_entries.size() || m_entries[index].block < 0)
        return kDecoderState;
    const sevenZipBlock_t& block = m_blocks[static_cast<size_t>(m_entries[index].block)];
    // Example: a block with a 1,000,000-byte window costs 1,000,000 + 131,072 + 262,144 + 65,536 =
    // 1,458,752 bytes.
    return dictionaryFor(block) + kInputPiece + kOutputPiece + kDecoderState;
}

bool CSevenZipArchive::decode(size_t index, const sink_t& sink) const
{
    if (index >= m_entries.size())
        return false;
    const sevenZipEntry_t& entry = m_entries[index];
    if (entry.refused || entry.isDir)
        return false;
    // An empty file has no block, so it succeeds without ever calling sink.
    if (entry.block < 0)
        return true;  // an empty file
    const sevenZipBlock_t& block = m_blocks[static_cast<size_t>(entry.block)];
    uint32_t crc = 0;
    const bool decoded = decodeBlock(block, [&](const unsigned char* data, size_t size) {
        crc = lzma_crc32(data, size, crc);
        return sink(data, size);
    });
    if (!decoded)
        return false;
    // The sink has already taken every byte when the CRCs are compared, so on a false result the
    // caller must discard what it wrote. The entry's CRC and the block's CRC are each checked when
    // defined.
    return !(entry.crcDefined && crc != entry.crc) && !(block.crcDefined && crc != block.crc);
}

bool CSevenZipArchive::decodeBlock(const sevenZipBlock_t& block, const sink_t& sink) const
{
    if (!block.supported)
        return false;
    lzma_options_lzma options{};
    uint32_t byte = block.properties[0];
    // The byte packs lc + 9 × (lp + 5 × pb). Example: 93 gives lc 93 % 9 = 3, lp 10 % 5 = 0 and pb
    // 10 / 5 = 2. No values of those three can make 225 or more.
    if (byte >= 9 * 5 * 5)
        return false;
    options.lc = byte % 9;
    byte /= 9;
    options.lp = byte % 5;
    options.pb = byte / 5;
    options.dict_size = dictionaryFor(block);
#ifdef LZMA_FILTER_LZMA1EXT
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    // An encoder may end the stream with its marker although the size is known.
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    options.ext_size_low = static_cast<uint32_t>(block.unpackSize);
    options.ext_size_high = static_cast<uint32_t>(block.unpackSize >> 32);
#else
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
#endif
    std::unique_ptr<lzma_stream, StreamDeleter> stream(new lzma_stream(LZMA_STREAM_INIT));
    if (lzma_raw_decoder(stream.get(), filters) != LZMA_OK)
        return false;

    // The buffers never exceed the block: a 40-byte block gets a 40-byte input buffer, and a zero
    // size still gets one byte.
    std::vector<unsigned char> input(static_cast<size_t>(std::min<uint64_t>(kInputPiece, std::max<uint64_t>(block.packSize, 1))));
    std::vector<unsigned char> output(static_cast<size_t>(std::min<uint64_t>(kOutputPiece, std::max<uint64_t>(block.unpackSize, 1))));
    uint64_t read = 0;
    uint64_t produced = 0;
    for (;;) {
        if (stream->avail_in == 0 && read < block.packSize) {
            const size_t piece = static_cast<size_t>(std::min<uint64_t>(input.size(), block.packSize - read));
            if (!m_source->readAt(block.packOffset + read, input.data(), piece))
                return false;
            stream->next_in = input.data();
            stream->avail_in = piece;
            read += piece;
        }
        stream->next_out = output.data();
        stream->avail_out = output.size();
        // LZMA_FINISH is passed once every packed byte has been handed over, so the decoder knows
        // no more input follows.
        const lzma_ret rc = lzma_code(stream.get(), read == block.packSize ? LZMA_FINISH : LZMA_RUN);
        const size_t got = output.size() - stream->avail_out;
        // Output beyond the claimed unpackSize fails at once, so a header that lies cannot make
        // the sink take more than the block states.
        if (got > block.unpackSize - produced)
            return false;
        produced += got;
        g_decodedBytes.fetch_add(got, std::memory_order_relaxed);
        if (got && !sink(output.data(), got))
            return false;
        // Without LZMA1EXT the decoder is not told the size, so reaching unpackSize with LZMA_OK
        // counts as the end.
        if (rc == LZMA_STREAM_END || (!kDecoderKnowsTheSize && rc == LZMA_OK && produced == block.unpackSize))
            break;
        if (rc != LZMA_OK)
            return false;
        if (got == 0 && stream->avail_in == 0 && read == block.packSize)
            return false;  // the packed data ended before the block did
    }
    return produced == block.unpackSize;
}
