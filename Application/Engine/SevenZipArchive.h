#pragma once
// Our own reader of the 7z archives the payload builder makes: one LZMA coder
// and one packed stream per block, each file in a block of its own, empty
// files, folders and attributes. It parses the (plain or LZMA-encoded) header
// with every read and allocation bounded by what the archive holds, keeps per
// entry where its block lies, and decodes exactly that block on request,
// streaming it through a dictionary no larger than the entry. Entries made in
// any other way (other coders, filters, several files per block, links) stay
// in the listing but are refused, with a trace, when they are extracted.
//
// An opened archive is never changed: any number of threads may decode
// entries of it at once. Decoding traces nothing: its callers report
// failures on their own thread.

#include "Application/Engine/ArchiveSource.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct sevenZipEntry_t
{
    QByteArray name;      // UTF-8, "/" between its parts, no trailing "/"
    bool isDir = false;
    bool refused = false;  // listed, but never extracted
    bool unsupported = false;  // refused because its block is of a kind we do not decode
    uint64_t size = 0;
    bool crcDefined = false;
    uint32_t crc = 0;
    int block = -1;        // index of its block; -1 for folders and empty files
};

struct sevenZipBlock_t
{
    uint64_t packOffset = 0;  // from the start of the archive
    uint64_t packSize = 0;
    uint64_t unpackSize = 0;
    uint32_t dictionarySize = 0;
    unsigned char properties[5] = {};
    bool supported = false;
    bool crcDefined = false;
    uint32_t crc = 0;
};

class CSevenZipArchive
{
public:
    // Called with each piece of an entry, in order; false stops the decoding.
    using sink_t = std::function<bool(const unsigned char* data, size_t size)>;

    // Parses the archive's headers from the source's range. False when the
    // archive is damaged, truncated or of a kind we do not read.
    bool open(std::unique_ptr<CArchiveSource> source);

    const std::vector<sevenZipEntry_t>& entries() const { return m_entries; }

    // Hands entry index to sink and checks its CRC; false when it is refused,
    // a folder, damaged, or the sink refused a piece.
    bool decode(size_t index, const sink_t& sink) const;

    // Memory that decoding entry index takes: dictionary and buffers.
    uint64_t decodeCost(size_t index) const;

    // Bytes the decoder has produced in this process so far.
    static uint64_t decodedBytes();

    // The dictionary a block is decoded with: what its coder asks for, but
    // never more than the block, nor than its packed bytes can make (and at
    // least the decoder's minimum).
    static uint32_t dictionaryFor(const sevenZipBlock_t& block);

private:
    bool decodeBlock(const sevenZipBlock_t& block, const sink_t& sink) const;

    std::unique_ptr<CArchiveSource> m_source;
    std::vector<sevenZipEntry_t> m_entries;
    std::vector<sevenZipBlock_t> m_blocks;

    friend class CSevenZipHeader;
};
