/*
 * Parses the header bytes of a 7z archive into the blocks and entries of a CSevenZipArchive.
 * parse() reads either an encoded-header record, whose single supported block it returns for the
 * caller to decode, or a plain header. For a plain header, readStreamsInfo fills a streams_t from
 * the pack, unpack and substream sections, and readFilesInfo fills a filesInfo_t. makeBlocks and
 * makeEntries then join the two into the archive's vectors through friend access. Every read goes
 * through CByteCursor, which stays failed after any overrun and charges each list it sizes against
 * one item budget shared by all cursors of a parse call.
 */
#include "Application/Engine/SevenZipHeader.h"
#include "Shared/PayloadEntryName.h"
#include "Shared/InstallerTrace.h"

#include <QString>

#include <limits>

namespace {

// These are property ids of the 7z header, each read as a variable-length number. Only the listed
// ids are acted upon, and readFilesInfo skips any other file property by its length.
enum propertyId_t : uint64_t {
    kEnd = 0x00,
    kHeader = 0x01,
    kArchiveProperties = 0x02,
    kAdditionalStreamsInfo = 0x03,
    kMainStreamsInfo = 0x04,
    kFilesInfo = 0x05,
    kPackInfo = 0x06,
    kUnpackInfo = 0x07,
    kSubStreamsInfo = 0x08,
    kSize = 0x09,
    kCrc = 0x0A,
    kFolder = 0x0B,
    kCodersUnpackSize = 0x0C,
    kNumUnpackStream = 0x0D,
    kEmptyStream = 0x0E,
    kEmptyFile = 0x0F,
    kAnti = 0x10,
    kName = 0x11,
    kWinAttributes = 0x15,
    kEncodedHeader = 0x17,
};

// kAttributeDirectory marks a folder. With kAttributeUnixExtension set, the high 16 bits carry a
// Unix mode whose type field, masked by kUnixTypeMask, is compared with the regular and directory
// types.
constexpr uint32_t kAttributeDirectory = 0x10;
constexpr uint32_t kAttributeUnixExtension = 0x8000;
constexpr uint32_t kUnixTypeMask = 0170000;
constexpr uint32_t kUnixRegular = 0100000;
constexpr uint32_t kUnixDirectory = 0040000;
constexpr int kMaxCodersPerBlock = 32;
// Literal context and position bits together that the decoder takes.
constexpr unsigned kMaxContextBits = 4;
// Items (pack streams, folders, coders, files, ...) of one header all
// together: far beyond any payload (a few thousand entries), and it keeps
// what a hostile header can make us allocate to some tens of megabytes.
constexpr uint64_t kMaxItems = uint64_t(1) << 18;

// A cursor over header bytes; once a read fails, every later read fails too.
// Cursors over parts of one header share its item budget.
class CByteCursor
{
public:
    // itemsLeft belongs to the caller and must outlive the cursor; sub-cursors get the same
    // pointer, so they all draw from one budget.
    CByteCursor(const unsigned char* data, size_t size, uint64_t* itemsLeft)
        : m_data(data)
        , m_size(size)
        , m_itemsLeft(itemsLeft)
    {}

    uint64_t* itemsLeft() const { return m_itemsLeft; }

    // Takes count items from the header's budget.
    bool charge(uint64_t count)
    {
        // A charge beyond what is left fails and marks the cursor failed; within one parse call
        // the budget only shrinks.
        if (!m_bOk || count > *m_itemsLeft)
            return fail();
        *m_itemsLeft -= count;
        return true;
    }

    bool ok() const { return m_bOk; }
    size_t remaining() const { return m_size - m_pos; }
    const unsigned char* here() const { return m_data + m_pos; }

    bool fail()
    {
        m_bOk = false;
        return false;
    }

    bool byte(uint8_t& value)
    {
        if (!m_bOk || m_pos >= m_size)
            return fail();
        value = m_data[m_pos++];
        return true;
    }

    // The header's variable-length number: the first byte's leading one
    // bits tell how many bytes follow.
    bool number(uint64_t& value)
    {
        // Example: 0x7F alone is 127. 0x81 0x23 gives 0x23 from the second byte plus the first
        // byte's low bits 0x01 shifted by 8, so 0x123 = 291. 0xFF is followed by a full 8-byte
        // little-endian value.
        uint8_t first = 0;
        if (!byte(first))
            return false;
        value = 0;
        uint8_t mask = 0x80;
        for (int i = 0; i < 8; ++i) {
            if ((first & mask) == 0) {
                const uint64_t high = first & (mask - 1u);
                value |= high << (8 * i);
                return true;
            }
            uint8_t next = 0;
            if (!byte(next))
                return false;
            value |= uint64_t(next) << (8 * i);
            mask >>= 1;
        }
        return true;
    }

    // A count of items that each take at least one byte of what remains.
    bool count(uint64_t& value)
    {
        if (!number(value))
            return false;
        // Each item needs at least a byte, so a count larger than the bytes left is rejected
        // before any caller sizes a list with it.
        if (value > uint64_t(remaining()))
            return fail();
        return charge(value);
    }

    // A length in bytes of data that follows.
    bool length(uint64_t& value)
    {
        if (!number(value))
            return false;
        return value <= uint64_t(remaining()) || fail();
    }

    bool uint32(uint32_t& value)
    {
        if (!m_bOk || remaining() < 4)
            return fail();
        value = uint32_t(m_data[m_pos]) | uint32_t(m_data[m_pos + 1]) << 8 | uint32_t(m_data[m_pos + 2]) << 16 |
                uint32_t(m_data[m_pos + 3]) << 24;
        m_pos += 4;
        return true;
    }

    bool skip(uint64_t size)
    {
        if (!m_bOk || size > remaining())
            return fail();
        m_pos += static_cast<size_t>(size);
        return true;
    }

    bool expect(uint64_t id)
    {
        uint64_t value = 0;
        return number(value) && (value == id || fail());
    }

    bool bits(uint64_t count, std::vector<bool>& out)
    {
        if (!m_bOk || (count + 7) / 8 > remaining())
            return fail();
        out.assign(static_cast<size_t>(count), false);
        // Bits are taken most significant first. For count 10, the bytes 0xC0 0x40 yield 1 1 0 0 0
        // 0 0 0 0 1, and two bytes are consumed.
        for (uint64_t i = 0; i < count; ++i)
            out[static_cast<size_t>(i)] = (m_data[m_pos + i / 8] >> (7 - i % 8)) & 1;
        m_pos += static_cast<size_t>((count + 7) / 8);
        return true;
    }

    // "AllAreDefined" byte, else one bit per item.
    bool definedBits(uint64_t count, std::vector<bool>& out)
    {
        uint8_t all = 0;
        if (!byte(all))
            return false;
        // Any nonzero byte means that all items are defined and that no bit vector follows.
        if (all) {
            out.assign(static_cast<size_t>(count), true);
            return true;
        }
        return bits(count, out);
    }

    bool digests(uint64_t count, std::vector<bool>& defined, std::vector<uint32_t>& crcs)
    {
        // fourBytesEach runs before crcs is sized, so the CRC list is built only once the bytes
        // for every defined CRC are known to be present.
        if (!definedBits(count, defined) || !fourBytesEach(defined))
            return fail();
        crcs.assign(static_cast<size_t>(count), 0);
        for (size_t i = 0; i < defined.size(); ++i) {
            if (defined[i] && !uint32(crcs[i]))
                return false;
        }
        return true;
    }

    // Room for four bytes per defined item, checked before anything is
    // allocated for them.
    bool fourBytesEach(const std::vector<bool>& defined) const
    {
        uint64_t count = 0;
        for (const bool d : defined)
            count += d ? 1 : 0;
        return count <= remaining() / 4;
    }

private:
    const unsigned char* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_bOk = true;
    uint64_t* m_itemsLeft;
};

struct coder_t
{
    QByteArray id;
    QByteArray properties;
    uint64_t inStreams = 1;
    uint64_t outStreams = 1;
};

// readFolder computes packedStreams from the coder streams and the bind pairs. readUnpackInfo
// fills unpackSizes, one size per out stream, and sets the CRC.
struct folder_t
{
    std::vector<coder_t> coders;
    uint64_t packedStreams = 1;
    uint64_t totalOutStreams = 0;
    std::vector<uint64_t> unpackSizes;  // one per out stream
    bool crcDefined = false;
    uint32_t crc = 0;
};

// fileSizes, fileCrcDefined and fileCrcs run over all files of all folders in order. A file's
// index is the sum of filesPerFolder before its folder plus its place within that folder.
struct streams_t
{
    uint64_t packPos = 0;
    std::vector<uint64_t> packSizes;
    std::vector<folder_t> folders;
    // Per folder: how many files it holds, their sizes and CRCs.
    std::vector<uint64_t> filesPerFolder;
    std::vector<uint64_t> fileSizes;
    std::vector<bool> fileCrcDefined;
    std::vector<uint32_t> fileCrcs;
};

bool readPackInfo(CByteCursor& in, streams_t& streams)
{
    uint64_t count = 0;
    // packPos counts from the end of the 32-byte start header; makeBlocks adds those 32 bytes
    // back.
    if (!in.number(streams.packPos) || !in.count(count))
        return false;
    bool sizesGiven = false;
    for (;;) {
        uint64_t id = 0;
        if (!in.number(id))
            return false;
        if (id == kEnd)
            return sizesGiven || in.fail();
        // A second kSize list falls through to the failure branch instead of appending to the
        // first.
        if (id == kSize && !sizesGiven) {
            // Each size takes at least a byte, so the list grows only with
            // what the header holds.
            for (uint64_t i = 0; i < count; ++i) {
                uint64_t size = 0;
                if (!in.number(size))
                    return false;
                streams.packSizes.push_back(size);
            }
            sizesGiven = true;
        } else if (id == kCrc) {
            std::vector<bool> defined;
            std::vector<uint32_t> crcs;
            if (!in.digests(count, defined, crcs))
                return false;
        } else {
            return in.fail();
        }
    }
}

bool readFolder(CByteCursor& in, folder_t& folder)
{
    uint64_t coders = 0;
    // A folder has between one and kMaxCodersPerBlock coders; makeBlocks relies on front()
    // existing.
    if (!in.count(coders) || coders == 0 || coders > kMaxCodersPerBlock)
        return in.fail();
    uint64_t totalIn = 0;
    folder.coders.resize(static_cast<size_t>(coders));
    for (coder_t& coder : folder.coders) {
        uint8_t flags = 0;
        // The low four bits of the flags give the id length, 0x10 gives explicit stream counts,
        // and 0x20 announces properties; the two high bits are rejected.
        if (!in.byte(flags) || (flags & 0xC0))
            return in.fail();
        const int idSize = flags & 0x0F;
        if (static_cast<size_t>(idSize) > in.remaining())
            return in.fail();
        coder.id = QByteArray(reinterpret_cast<const char*>(in.here()), idSize);
        in.skip(static_cast<uint64_t>(idSize));
        if (flags & 0x10) {
            if (!in.number(coder.inStreams) || !in.number(coder.outStreams) || coder.inStreams > kMaxCodersPerBlock ||
                coder.outStreams > kMaxCodersPerBlock)
                return in.fail();
        }
        if (flags & 0x20) {
            uint64_t size = 0;
            if (!in.length(size))
                return false;
            coder.properties = QByteArray(reinterpret_cast<const char*>(in.here()), static_cast<int>(size));
            in.skip(size);
        }
        totalIn += coder.inStreams;
        folder.totalOutStreams += coder.outStreams;
    }
    if (folder.totalOutStreams == 0)
        return in.fail();
    // Each bind pair joins one out stream to one in stream, so a folder has one pair fewer than it
    // has out streams. The remaining in streams are fed from pack streams. Example: one simple
    // LZMA coder has 1 in, 1 out, 0 pairs and 1 packed stream.
    const uint64_t bindPairs = folder.totalOutStreams - 1;
    if (bindPairs > totalIn)
        return in.fail();
    for (uint64_t i = 0; i < bindPairs; ++i) {
        uint64_t inIndex = 0;
        uint64_t outIndex = 0;
        // Bind pairs and packed-stream indexes are range-checked but not kept, because only
        // single-coder folders are decoded.
        if (!in.number(inIndex) || !in.number(outIndex) || inIndex >= totalIn ||
            outIndex >= folder.totalOutStreams)
            return in.fail();
    }
    folder.packedStreams = totalIn - bindPairs;
    if (folder.packedStreams == 0)
        return in.fail();
    if (folder.packedStreams > 1) {
        for (uint64_t i = 0; i < folder.packedStreams; ++i) {
            uint64_t index = 0;
            if (!in.number(index) || index >= totalIn)
                return in.fail();
        }
    }
    return in.ok();
}

bool readUnpackInfo(CByteCursor& in, streams_t& streams)
{
    uint64_t count = 0;
    uint8_t external = 0;
    if (!in.expect(kFolder) || !in.count(count) || !in.byte(external) || external != 0)
        return in.fail();
    for (uint64_t i = 0; i < count; ++i) {
        folder_t folder;
        if (!readFolder(in, folder))
            return false;
        streams.folders.push_back(std::move(folder));
    }
    if (!in.expect(kCodersUnpackSize))
        return false;
    for (folder_t& folder : streams.folders) {
        // Each unpack size takes at least a byte, so an out-stream count beyond the bytes left
        // fails before the size list is allocated.
        if (folder.totalOutStreams > in.remaining() || !in.charge(folder.totalOutStreams))
            return in.fail();
        folder.unpackSizes.assign(static_cast<size_t>(folder.totalOutStreams), 0);
        for (uint64_t& size : folder.unpackSizes) {
            if (!in.number(size))
                return false;
        }
    }
    for (;;) {
        uint64_t id = 0;
        if (!in.number(id))
            return false;
        if (id == kEnd)
            return true;
        if (id != kCrc)
            return in.fail();
        std::vector<bool> defined;
        std::vector<uint32_t> crcs;
        if (!in.digests(count, defined, crcs))
            return false;
        // The list holds this section's folders, and only those.
        for (size_t i = 0; i < defined.size() && i < streams.folders.size(); ++i) {
            streams.folders[i].crcDefined = defined[i];
            streams.folders[i].crc = crcs[i];
        }
    }
}

// The size of a folder's result: its first out stream that no bind pair
// consumes. With the one coder we decode that is the only one.
uint64_t folderSize(const folder_t& folder)
{
    return folder.unpackSizes.empty() ? 0 : folder.unpackSizes.front();
}

bool readSubStreamsInfo(CByteCursor& in, streams_t& streams)
{
    streams.filesPerFolder.assign(streams.folders.size(), 1);
    uint64_t id = 0;
    if (!in.number(id))
        return false;
    if (id == kNumUnpackStream) {
        for (uint64_t& files : streams.filesPerFolder) {
            if (!in.count(files))
                return false;
        }
        if (!in.number(id))
            return false;
    }
    uint64_t total = 0;
    for (const uint64_t files : streams.filesPerFolder) {
        total += files;
        // A folder with N files needs N − 1 size numbers of at least a byte each, so the total may
        // exceed the bytes left by at most one per folder. This bounds the per-file lists assigned
        // below.
        if (total > uint64_t(in.remaining()) + streams.folders.size())
            return in.fail();
    }
    const bool sizesGiven = id == kSize;
    for (size_t f = 0; f < streams.folders.size(); ++f) {
        const uint64_t files = streams.filesPerFolder[f];
        if (files == 0)
            continue;
        uint64_t sum = 0;
        // Sizes are read for all files but the last, which takes what remains. Example: folder
        // size 100 with three files and sizes 30 and 50 gives 30, 50, 20. The sum is checked for
        // wrap-around and against the folder size.
        for (uint64_t k = 1; k < files; ++k) {
            uint64_t size = 0;
            if (!sizesGiven || !in.number(size))
                return in.fail();
            sum += size;
            if (sum < size)
                return in.fail();
            streams.fileSizes.push_back(size);
        }
        const uint64_t whole = folderSize(streams.folders[f]);
        if (sum > whole)
            return in.fail();
        streams.fileSizes.push_back(whole - sum);
    }
    // After the sizes the next id must be read; without kSize, the id read earlier is still
    // pending.
    if (sizesGiven && !in.number(id))
        return false;

    // CRCs come for the files whose CRC the folder does not already give.
    streams.fileCrcDefined.assign(static_cast<size_t>(total), false);
    streams.fileCrcs.assign(static_cast<size_t>(total), 0);
    // Example: folder A with one file and a folder CRC, and folder B with two files, make unknown
    // 2; the digest list then fills files 1 and 2 and skips file 0.
    uint64_t unknown = 0;
    for (size_t f = 0; f < streams.folders.size(); ++f) {
        const uint64_t files = streams.filesPerFolder[f];
        if (!(files == 1 && streams.folders[f].crcDefined))
            unknown += files;
    }
    for (;;) {
        if (id == kEnd)
            break;
        if (id == kCrc) {
            std::vector<bool> defined;
            std::vector<uint32_t> crcs;
            // digests() sizes defined and crcs to unknown, and the loop below visits exactly
            // unknown files, so next stays within both.
            if (!in.digests(unknown, defined, crcs))
                return false;
            size_t next = 0;
            size_t file = 0;
            for (size_t f = 0; f < streams.folders.size(); ++f) {
                const uint64_t files = streams.filesPerFolder[f];
                if (files == 1 && streams.folders[f].crcDefined) {
                    ++file;
                    continue;
                }
                for (uint64_t k = 0; k < files; ++k, ++file, ++next) {
                    streams.fileCrcDefined[file] = defined[next];
                    streams.fileCrcs[file] = crcs[next];
                }
            }
        } else {
            return in.fail();
        }
        if (!in.number(id))
            return false;
    }
    // A folder holding one file passes its CRC on to it.
    size_t file = 0;
    // This runs after the kCrc lists, which skip such files, so a single-file folder passes its
    // own CRC on to its file.
    for (size_t f = 0; f < streams.folders.size(); ++f) {
        const uint64_t files = streams.filesPerFolder[f];
        if (files == 1 && streams.folders[f].crcDefined) {
            streams.fileCrcDefined[file] = true;
            streams.fileCrcs[file] = streams.folders[f].crc;
        }
        file += static_cast<size_t>(files);
    }
    return true;
}

bool readStreamsInfo(CByteCursor& in, streams_t& streams)
{
    bool haveSubStreams = false;
    // Each section once, in this order: a second one would add to what the
    // first made (folders, sizes) while its lists cover only its own items.
    uint64_t last = 0;
    for (;;) {
        uint64_t id = 0;
        if (!in.number(id))
            return false;
        if (id == kEnd)
            break;
        // Ids must strictly increase, so kPackInfo (6), kUnpackInfo (7) and kSubStreamsInfo (8)
        // each appear at most once and in this order. A repeat or any other id fails.
        if (id <= last)
            return in.fail();
        last = id;
        if (id == kPackInfo) {
            if (!readPackInfo(in, streams))
                return false;
        } else if (id == kUnpackInfo) {
            if (!readUnpackInfo(in, streams))
                return false;
        } else if (id == kSubStreamsInfo) {
            if (!readSubStreamsInfo(in, streams))
                return false;
            haveSubStreams = true;
        } else {
            return in.fail();
        }
    }
    // Without a substreams section, every folder is one file with the folder's size and CRC, the
    // same lists readSubStreamsInfo would build.
    if (!haveSubStreams) {
        streams.filesPerFolder.assign(streams.folders.size(), 1);
        for (const folder_t& folder : streams.folders) {
            streams.fileSizes.push_back(folderSize(folder));
            streams.fileCrcDefined.push_back(folder.crcDefined);
            streams.fileCrcs.push_back(folder.crc);
        }
    }
    return true;
}

// Turns the parsed folders into blocks: where each one's packed stream lies
// and whether it is one we decode (a single LZMA coder, 03 01 01, with its
// five property bytes).
bool makeBlocks(const streams_t& streams, uint64_t archiveSize, std::vector<sevenZipBlock_t>& blocks)
{
    constexpr uint64_t kSignatureHeaderSize = 32;
    // Pack streams lie back to back from the end of the start header. The first test catches
    // packPos wrapping the sum, and the loop catches any stream that ends past archiveSize.
    uint64_t offset = kSignatureHeaderSize + streams.packPos;
    if (offset < streams.packPos || offset > archiveSize)
        return false;
    std::vector<uint64_t> packOffsets;
    for (const uint64_t size : streams.packSizes) {
        packOffsets.push_back(offset);
        if (size > archiveSize - offset)
            return false;
        offset += size;
    }
    size_t packIndex = 0;
    blocks.clear();
    for (const folder_t& folder : streams.folders) {
        // Each folder takes packedStreams consecutive pack streams. This test, written as a
        // subtraction, also keeps packIndex a valid index for the reads below.
        if (folder.packedStreams > streams.packSizes.size() - packIndex)
            return false;
        sevenZipBlock_t block;
        block.packOffset = packOffsets[packIndex];
        block.packSize = streams.packSizes[packIndex];
        block.unpackSize = folderSize(folder);
        block.crcDefined = folder.crcDefined;
        block.crc = folder.crc;
        packIndex += static_cast<size_t>(folder.packedStreams);
        const coder_t& coder = folder.coders.front();
        block.supported = folder.coders.size() == 1 && folder.packedStreams == 1 && coder.inStreams == 1 &&
                          coder.outStreams == 1 && coder.id == QByteArray("\x03\x01\x01", 3) &&
                          coder.properties.size() == 5;
        if (block.supported) {
            std::copy(coder.properties.constBegin(), coder.properties.constEnd(), block.properties);
            // Property bytes 1–4 hold the dictionary size in little-endian order; dictionaryFor
            // later caps it to the block.
            block.dictionarySize = uint32_t(block.properties[1]) | uint32_t(block.properties[2]) << 8 |
                                   uint32_t(block.properties[3]) << 16 | uint32_t(block.properties[4]) << 24;
            // Valid LZMA, but more context bits than our decoder takes.
            const unsigned lc = block.properties[0] % 9;
            const unsigned lp = block.properties[0] / 9 % 5;
            // Example: property byte 93 has lc 3 and lp 0, within kMaxContextBits. A byte that
            // gives lc 3 and lp 2 is marked unsupported but still listed.
            if (block.properties[0] >= 9 * 5 * 5 || lc + lp > kMaxContextBits) {
                block.supported = false;
                InstallerTrace::write(QStringLiteral("CSevenZipArchive: a block uses LZMA settings we do not decode: ") +
                                      QString::fromLatin1(coder.properties.left(1).toHex()));
            }
        } else {
            InstallerTrace::write(QStringLiteral("CSevenZipArchive: a block uses coders we do not decode: ") +
                                  QString::fromLatin1(coder.id.toHex()));
        }
        // Unsupported blocks are kept so that block indexes stay equal to folder indexes, which
        // makeEntries relies on.
        blocks.push_back(block);
    }
    return true;
}

// emptyFile and anti hold one bit per empty-stream file, not one per file, and makeEntries indexes
// them with a separate counter.
struct filesInfo_t
{
    uint64_t count = 0;
    std::vector<bool> emptyStream;
    std::vector<bool> emptyFile;
    std::vector<bool> anti;
    std::vector<QString> names;
    std::vector<bool> attributeDefined;
    std::vector<uint32_t> attributes;
};

bool readNames(CByteCursor& in, uint64_t size, filesInfo_t& files)
{
    uint8_t external = 0;
    // size includes the external byte, so the names take size − 1 bytes, and those must form whole
    // UTF-16 units.
    if (size < 1 || !in.byte(external) || external != 0 || (size - 1) % 2 != 0)
        return in.fail();
    const auto* bytes = in.here();
    const size_t units = static_cast<size_t>((size - 1) / 2);
    if (!in.skip(size - 1))
        return false;
    QString name;
    for (size_t i = 0; i < units; ++i) {
        // Units are little-endian UTF-16, and each zero unit ends one name. Example: 0x61 0x00
        // 0x00 0x00 gives the name a.
        const char16_t unit = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        if (unit == 0) {
            if (files.names.size() == files.count)
                return in.fail();
            files.names.push_back(name);
            name.clear();
        } else {
            name.append(QChar(unit));
        }
    }
    return (name.isEmpty() && files.names.size() == files.count) || in.fail();
}

bool readAttributes(CByteCursor& in, filesInfo_t& files)
{
    uint8_t external = 0;
    // fourBytesEach is checked before attributes is assigned, so the list is sized only when the
    // bytes of every defined value are present.
    if (!in.definedBits(files.count, files.attributeDefined) || !in.byte(external) || external != 0 ||
        !in.fourBytesEach(files.attributeDefined))
        return in.fail();
    files.attributes.assign(static_cast<size_t>(files.count), 0);
    for (size_t i = 0; i < files.attributes.size(); ++i) {
        if (files.attributeDefined[i] && !in.uint32(files.attributes[i]))
            return false;
    }
    return true;
}

bool readFilesInfo(CByteCursor& in, filesInfo_t& files)
{
    // Every file needs at least its name's terminating NUL (two bytes).
    if (!in.count(files.count))
        return false;
    for (;;) {
        uint64_t id = 0;
        uint64_t size = 0;
        if (!in.number(id))
            return false;
        if (id == kEnd)
            return true;
        if (!in.length(size))
            return false;
        // Each property gets its own cursor limited to its size, so a malformed property cannot
        // read into the next one. The cursor shares the item budget, and the outer cursor skips
        // the whole property whatever was read.
        CByteCursor property(in.here(), static_cast<size_t>(size), in.itemsLeft());
        in.skip(size);
        uint64_t empty = 0;
        switch (id) {
        case kEmptyStream:
            if (!property.bits(files.count, files.emptyStream))
                return in.fail();
            break;
        case kEmptyFile:
        case kAnti:
            // The bit count is the number of empty-stream files among the kEmptyStream bits read
            // so far.
            for (const bool e : files.emptyStream)
                empty += e ? 1 : 0;
            if (!property.bits(empty, id == kEmptyFile ? files.emptyFile : files.anti))
                return in.fail();
            break;
        case kName:
            if (!readNames(property, size, files))
                return in.fail();
            break;
        case kWinAttributes:
            if (!readAttributes(property, files))
                return in.fail();
            break;
        default:
            break;  // times and padding: not needed
        }
    }
}

bool makeEntries(const streams_t& streams, const filesInfo_t& files, const std::vector<sevenZipBlock_t>& blocks,
                 std::vector<sevenZipEntry_t>& entries)
{
    size_t folder = 0;
    // folder and leftInFolder track which folder the next stream file belongs to, and stream
    // indexes fileSizes and its sibling lists.
    uint64_t leftInFolder = streams.filesPerFolder.empty() ? 0 : streams.filesPerFolder[0];
    size_t stream = 0;
    size_t emptyIndex = 0;
    entries.clear();
    // Every entry has its name, so the entries never outnumber the names
    // the header really holds.
    if (files.names.size() != files.count)
        return false;
    for (size_t i = 0; i < files.count; ++i) {
        sevenZipEntry_t entry;
        const bool emptyStream = i < files.emptyStream.size() && files.emptyStream[i];
        if (emptyStream) {
            const bool emptyFile = emptyIndex < files.emptyFile.size() && files.emptyFile[emptyIndex];
            const bool anti = emptyIndex < files.anti.size() && files.anti[emptyIndex];
            ++emptyIndex;
            // An empty-stream entry is a folder unless its emptyFile bit marks it as an empty
            // file; anti entries are refused.
            entry.isDir = !emptyFile;
            entry.refused = anti;
        } else {
            // Folders with zero files are skipped here, so each stream file lands in the next
            // folder that still has files.
            while (folder < streams.filesPerFolder.size() && leftInFolder == 0) {
                ++folder;
                leftInFolder = folder < streams.filesPerFolder.size() ? streams.filesPerFolder[folder] : 0;
            }
            if (folder >= streams.filesPerFolder.size() || stream >= streams.fileSizes.size())
                return false;
            entry.size = streams.fileSizes[stream];
            entry.crcDefined = streams.fileCrcDefined[stream];
            entry.crc = streams.fileCrcs[stream];
            entry.block = static_cast<int>(folder);
            // Several files in one block would mean decoding its whole
            // front for each of them.
            entry.unsupported = !blocks[folder].supported;
            entry.refused = streams.filesPerFolder[folder] != 1 || entry.unsupported;
            ++stream;
            --leftInFolder;
        }
        QString name = files.names[i];
        while (name.endsWith(QLatin1Char('/')))
            name.chop(1);
        entry.name = name.toUtf8();
        if (i < files.attributes.size() && files.attributeDefined[i]) {
            const uint32_t attributes = files.attributes[i];
            if ((attributes & kAttributeDirectory) && !entry.isDir)
                entry.refused = true;
            // Links, devices and pipes are never files of a payload.
            const uint32_t unixType = (attributes >> 16) & kUnixTypeMask;
            // Example: a file with 0x8000 set and Unix mode 0100644 in the high bits has type
            // 0100000, which is kUnixRegular, so it is kept. A type of 0 gives no type and is also
            // kept.
            if ((attributes & kAttributeUnixExtension) && unixType != 0 &&
                unixType != (entry.isDir ? kUnixDirectory : kUnixRegular))
                entry.refused = true;
        }
        if (entry.refused)
            InstallerTrace::write(QStringLiteral("CSevenZipArchive: entry refused (not a plain file or folder, or "
                                                 "not alone in its block): ") + name);
        entries.push_back(std::move(entry));
    }
    // Every stream file must have been matched to an entry; leftover sizes mean that the file list
    // and the stream lists disagree.
    return stream == streams.fileSizes.size();
}

bool skipArchiveProperties(CByteCursor& in)
{
    for (;;) {
        uint64_t type = 0;
        uint64_t size = 0;
        if (!in.number(type))
            return false;
        if (type == 0)
            return true;
        if (!in.length(size) || !in.skip(size))
            return false;
    }
}

} // namespace

CSevenZipHeader::kind_t CSevenZipHeader::parse(const QByteArray& bytes, uint64_t archiveSize,
                                               CSevenZipArchive& archive, sevenZipBlock_t& encoded)
{
    // Each call gets a fresh budget, so each level of an encoded header has its own kMaxItems.
    uint64_t itemsLeft = kMaxItems;
    CByteCursor in(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<size_t>(bytes.size()),
                   &itemsLeft);
    uint64_t id = 0;
    if (!in.number(id))
        return HeaderDamaged;

    if (id == kEncodedHeader) {
        streams_t streams;
        std::vector<sevenZipBlock_t> blocks;
        // An encoded header must describe exactly one block that the decoder supports, and its
        // location is returned for open() to decode.
        if (!readStreamsInfo(in, streams) || !makeBlocks(streams, archiveSize, blocks) || blocks.size() != 1 ||
            !blocks.front().supported)
            return HeaderDamaged;
        encoded = blocks.front();
        return HeaderEncoded;
    }
    if (id != kHeader || !in.number(id))
        return HeaderDamaged;
    // Each optional section is taken only when its id comes next, and the id after it is then read
    // for the following test.
    if (id == kArchiveProperties && (!skipArchiveProperties(in) || !in.number(id)))
        return HeaderDamaged;
    // Additional streams hold external header data, which we never use.
    if (id == kAdditionalStreamsInfo)
        return HeaderDamaged;
    streams_t streams;
    if (id == kMainStreamsInfo && (!readStreamsInfo(in, streams) || !in.number(id)))
        return HeaderDamaged;
    filesInfo_t files;
    if (id == kFilesInfo && (!readFilesInfo(in, files) || !in.number(id)))
        return HeaderDamaged;
    if (id != kEnd)
        return HeaderDamaged;
    // Blocks and entries are written straight into the archive; on failure they may be partly
    // filled, and open() clears them.
    if (!makeBlocks(streams, archiveSize, archive.m_blocks) ||
        !makeEntries(streams, files, archive.m_blocks, archive.m_entries))
        return HeaderDamaged;
    return HeaderPlain;
}
