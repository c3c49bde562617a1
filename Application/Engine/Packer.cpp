#include "Application/Engine/Packer.h"
#include "Application/Engine/PayloadEntryName.h"
#include "Application/Engine/PayloadFiles.h"
#include "Application/Engine/PayloadMarker.h"
#include "Application/Engine/SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <archive.h>
#include <archive_entry.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

struct ArchiveReaderDeleter
{
    void operator()(archive* reader) const { archive_read_free(reader); }
};
using ArchiveReader = std::unique_ptr<archive, ArchiveReaderDeleter>;

// Only the 7-Zip format: nothing else in a payload is ever read.
ArchiveReader newSevenZipReader()
{
    ArchiveReader reader(archive_read_new());
    if (reader && archive_read_support_format_7zip(reader.get()) != ARCHIVE_OK)
        reader.reset();
    return reader;
}

struct PackerEntry
{
    QByteArray storedName;  // UTF-8, trailing "/" of folders removed
    QString matchName;      // the same with "/" for both separators
    bool isDir = false;
    bool refused = false;
    uint32_t size = 0;
};

struct PackerState
{
    // The program file, mapped: the same bytes as reading it, without a heap
    // copy of a payload of hundreds of megabytes.
    std::unique_ptr<PayloadFiles::MappedFile> image;
    const char* streamStart = nullptr;  // first byte after the marker
    qint64 streamEnd = 0;                 // bytes from streamStart to the end of the file
    std::vector<PackerEntry> entries;
    bool archiveOpen = false;

    // A reader kept between extractions: it stands just behind the header of
    // entry cursorIndex, so a walk in archive order never parses a header twice.
    ArchiveReader cursor;
    int cursorIndex = -1;
};

PackerState& state()
{
    static PackerState s;
    return s;
}

QString fromWide(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

bool endsWithIgnoringCase(const QString& stored, const QString& requested)
{
    if (requested.isEmpty() || requested.size() > stored.size())
        return false;
    const int start = stored.size() - requested.size();
    for (int i = 0; i < requested.size(); ++i) {
        QChar a = stored.at(start + i);
        QChar b = requested.at(i);
        // Only A-Z fold, as the ANSI comparison the names were made for.
        if (a >= QLatin1Char('A') && a <= QLatin1Char('Z'))
            a = QChar(a.unicode() + 32);
        if (b >= QLatin1Char('A') && b <= QLatin1Char('Z'))
            b = QChar(b.unicode() + 32);
        if (a != b)
            return false;
    }
    return true;
}

ArchiveReader openStreamReader(const PackerState& s)
{
    ArchiveReader reader = newSevenZipReader();
    if (!reader)
        return reader;
    if (archive_read_open_memory(reader.get(), s.streamStart, static_cast<size_t>(s.streamEnd)) != ARCHIVE_OK)
        reader.reset();
    return reader;
}

// Reads every header; a truncated or damaged archive fails here, not later.
bool readEntryTable(PackerState& s)
{
    ArchiveReader reader = openStreamReader(s);
    if (!reader)
        return false;
    archive_entry* entry = nullptr;
    int rc = ARCHIVE_OK;
    while ((rc = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        PackerEntry item;
        const char* name = archive_entry_pathname_utf8(entry);
        item.storedName = name ? QByteArray(name) : QByteArray();
        item.isDir = archive_entry_filetype(entry) == AE_IFDIR;
        while (item.storedName.endsWith('/'))
            item.storedName.chop(1);
        const QString text = QString::fromUtf8(item.storedName);
        item.matchName = PayloadEntryName::withSlashes(text);
        const la_int64_t size = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
        const bool regular = item.isDir || archive_entry_filetype(entry) == AE_IFREG;
        item.refused = !name || !regular || !PayloadEntryName::isSafe(text) || size < 0 ||
                       size > std::numeric_limits<uint32_t>::max();
        item.size = item.refused ? 0 : static_cast<uint32_t>(size);
        s.entries.push_back(std::move(item));
    }
    if (rc != ARCHIVE_EOF) {
        s.entries.clear();
        return false;
    }
    return true;
}

// Positions the cursor just behind the header of entry index.
bool seekCursor(PackerState& s, int index)
{
    if (!s.cursor || s.cursorIndex >= index) {
        s.cursor = openStreamReader(s);
        s.cursorIndex = -1;
        if (!s.cursor)
            return false;
    }
    archive_entry* entry = nullptr;
    while (s.cursorIndex < index) {
        if (archive_read_next_header(s.cursor.get(), &entry) != ARCHIVE_OK) {
            s.cursor.reset();
            s.cursorIndex = -1;
            return false;
        }
        ++s.cursorIndex;
    }
    return true;
}

// Reads the current entry's data into a block of exactly `size` bytes.
// A short or long entry and a CRC warning count as damage. The block grows
// with the data, so a header that claims more than the entry holds costs no
// memory it does not deliver.
unsigned char* readEntryData(archive* reader, uint32_t size)
{
    constexpr size_t kFirstBlock = size_t(16) << 20;
    size_t capacity = qMin<size_t>(size ? size : 1, kFirstBlock);
    auto* block = static_cast<unsigned char*>(std::malloc(capacity));
    size_t got = 0;
    while (block && got < size) {
        if (got == capacity) {
            capacity = qMin<size_t>(capacity * 2, size);
            auto* larger = static_cast<unsigned char*>(std::realloc(block, capacity));
            if (!larger)
                break;
            block = larger;
        }
        const la_ssize_t n = archive_read_data(reader, block + got, capacity - got);
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    char probe = 0;
    if (!block || got != size || archive_read_data(reader, &probe, 1) != 0) {
        std::free(block);
        return nullptr;
    }
    return block;
}

// Streams the current entry into path below root, never through a link;
// nothing stays at path on failure.
bool writeEntryFile(archive* reader, const QString& root, const QString& path)
{
    SafeWrite::CSafeFile file(root, path, SafeWrite::Secured);
    if (!file.open())
        return false;
    const void* block = nullptr;
    size_t length = 0;
    la_int64_t offset = 0;
    la_int64_t written = 0;
    int rc = ARCHIVE_OK;
    while ((rc = archive_read_data_block(reader, &block, &length, &offset)) == ARCHIVE_OK) {
        // Sparse gaps are written out as zero bytes.
        static const char zeros[4096] = {};
        while (written < offset) {
            const la_int64_t gap = qMin<la_int64_t>(offset - written, sizeof zeros);
            if (!file.write(zeros, gap))
                return false;
            written += gap;
        }
        if (offset < written || (length && !file.write(static_cast<const char*>(block), static_cast<qint64>(length))))
            return false;
        written += static_cast<la_int64_t>(length);
    }
    return rc == ARCHIVE_EOF && file.commit();
}

// Finds the payload in the mapped image and reads its entry table.
int openImage(uint32_t* entryCount);

} // namespace

extern "C" {

int PackerOpen(const char16_t* programFile, uint32_t* entryCount)
{
    PackerClose();
    if (entryCount)
        *entryCount = 0;
    const QString path = fromWide(programFile);
    if (path.isEmpty())
        return 0;
    state().image = std::make_unique<PayloadFiles::MappedFile>(path);
    return openImage(entryCount);
}

int PackerOpenDescriptor(int programFile, uint32_t* entryCount)
{
    PackerClose();
    if (entryCount)
        *entryCount = 0;
    QFile file;
    if (programFile < 0 || !file.open(programFile, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return 0;
    state().image = std::make_unique<PayloadFiles::MappedFile>(file);
    return openImage(entryCount);
}

} // extern "C"

namespace {

int openImage(uint32_t* entryCount)
{
    PackerState& s = state();
    const qint64 at = PayloadMarker::find(s.image->data(), s.image->size());
    if (at < 0) {
        PackerClose();
        return 0;
    }
    s.streamStart = s.image->data() + at + PayloadMarker::kSize;
    s.streamEnd = s.image->size() - at - PayloadMarker::kSize;
    if (s.streamEnd <= 0 || !readEntryTable(s))
        return 0;
    s.archiveOpen = true;
    if (entryCount)
        *entryCount = static_cast<uint32_t>(s.entries.size());
    return 1;
}

} // namespace

extern "C" {

void PackerListItems(packerItem_t** items, uint32_t* count)
{
    const PackerState& s = state();
    if (items)
        *items = nullptr;
    if (count)
        *count = 0;
    if (!items || !s.archiveOpen || s.entries.empty())
        return;
    auto* list = static_cast<packerItem_t*>(std::calloc(s.entries.size(), sizeof(packerItem_t)));
    if (!list)
        return;
    for (size_t i = 0; i < s.entries.size(); ++i) {
        const PackerEntry& entry = s.entries[i];
        // An over-long name is cut; such an entry is refused at extraction.
        const size_t length = qMin<size_t>(static_cast<size_t>(entry.storedName.size()), sizeof(list[i].name) - 1);
        std::memcpy(list[i].name, entry.storedName.constData(), length);
        list[i].isDir = entry.isDir ? 1 : 0;
        list[i].size = entry.size;
    }
    *items = list;
    if (count)
        *count = static_cast<uint32_t>(s.entries.size());
}

int PackerExtractItem(const char16_t* name, unsigned char** data, uint32_t* size, uint32_t* offset)
{
    if (!data || !size || !offset)
        return 1;
    *data = nullptr;
    *size = 0;
    *offset = 0;
    PackerState& s = state();
    const QString requested = PayloadEntryName::withSlashes(fromWide(name));
    if (!s.archiveOpen || requested.isEmpty())
        return 1;
    for (size_t i = 0; i < s.entries.size(); ++i) {
        const PackerEntry& entry = s.entries[i];
        if (!endsWithIgnoringCase(entry.matchName, requested))
            continue;
        if (entry.refused || entry.isDir || !seekCursor(s, static_cast<int>(i)))
            return 1;
        unsigned char* block = readEntryData(s.cursor.get(), entry.size);
        if (!block) {
            // The decoder's state after damage is not worth trusting.
            s.cursor.reset();
            s.cursorIndex = -1;
            return 1;
        }
        *data = block;
        *size = entry.size;
        return 0;
    }
    return 1;
}

int PackerFreeBuffer(unsigned char* data)
{
    std::free(data);
    return 1;
}

int PackerExtractArchive(const char16_t* archivePath, const char16_t* targetFolder)
{
    const QString path = fromWide(archivePath);
    const QString target = PayloadEntryName::withSlashes(fromWide(targetFolder));
    // Names are glued to the target as they stand; whatever they make must
    // stay inside the folder that holds that glued path.
    const QString base = target.left(target.lastIndexOf(QLatin1Char('/')) + 1);
    ArchiveReader reader = newSevenZipReader();
    if (path.isEmpty() || base.isEmpty() || !reader)
        return 0;
    // Only a 7z archive from its first byte: a program that merely carries
    // one (a self-extracting archive without our marker) is not one.
    static const char kSignature[] = {'7', 'z', '\xBC', '\xAF', '\x27', '\x1C'};
    QFile head(path);
    if (!head.open(QIODevice::ReadOnly) || head.read(sizeof kSignature) != QByteArray(kSignature, sizeof kSignature))
        return 0;
    head.close();
    if (archive_read_open_filename(reader.get(), QFile::encodeName(path).constData(), 4096) != ARCHIVE_OK)
        return 0;
    archive_entry* entry = nullptr;
    int rc = ARCHIVE_OK;
    while ((rc = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        const char* stored = archive_entry_pathname_utf8(entry);
        QString name = stored ? QString::fromUtf8(stored) : QString();
        while (name.endsWith(QLatin1Char('/')))
            name.chop(1);
        const QString destination = target + PayloadEntryName::withSlashes(name);
        if (!PayloadEntryName::isSafe(name) || !PayloadEntryName::liesInside(base, destination))
            return 0;
        const auto type = archive_entry_filetype(entry);
        if (type == AE_IFDIR) {
            if (!SafeWrite::makeFolder(base, destination, SafeWrite::Secured))
                return 0;
        } else if (type != AE_IFREG || !writeEntryFile(reader.get(), base, destination)) {
            return 0;
        }
    }
    return rc == ARCHIVE_EOF ? 1 : 0;
}

int PackerClose(void)
{
    PackerState& s = state();
    s.cursor.reset();
    s.cursorIndex = -1;
    s.entries.clear();
    s.archiveOpen = false;
    s.image.reset();
    s.streamStart = nullptr;
    s.streamEnd = 0;
    return 1;
}

int PackerExtractItemByIndex(uint32_t index, unsigned char** data, uint32_t* size, char16_t* name,
                             uint32_t nameCapacity, int32_t* isFile)
{
    if (data)
        *data = nullptr;
    if (size)
        *size = 0;
    PackerState& s = state();
    if (!s.archiveOpen || !data || !size || !name || nameCapacity == 0 || !isFile)
        return 1;
    if (index == s.entries.size())
        return 2;
    if (index > s.entries.size())
        return 1;
    const PackerEntry& entry = s.entries[index];
    const QString stored = QString::fromUtf8(entry.storedName);
    const uint32_t length = qMin<uint32_t>(static_cast<uint32_t>(stored.size()), nameCapacity - 1);
    std::memcpy(name, stored.utf16(), length * sizeof(char16_t));
    name[length] = 0;
    *isFile = entry.isDir ? 0 : 1;
    if (entry.isDir)
        return 0;
    if (entry.refused || !seekCursor(s, static_cast<int>(index)))
        return 1;
    unsigned char* block = readEntryData(s.cursor.get(), entry.size);
    if (!block) {
        s.cursor.reset();
        s.cursorIndex = -1;
        return 1;
    }
    *data = block;
    *size = entry.size;
    return 0;
}

uint32_t PackerFileNameToWide(const char* path, char16_t* out, uint32_t capacity)
{
    if (!out || capacity == 0)
        return 0;
    const QByteArray bytes(path ? path : "");
    const QString name = QString::fromLatin1(bytes.mid(bytes.lastIndexOf('/') + 1));
    const uint32_t length = qMin<uint32_t>(static_cast<uint32_t>(name.size()), capacity - 1);
    std::memcpy(out, name.utf16(), length * sizeof(char16_t));
    out[length] = 0;
    return length;
}

int PackerNameEndsWith(const char* storedName, const char16_t* requested)
{
    if (!storedName)
        return 0;
    const QString stored = PayloadEntryName::withSlashes(QString::fromUtf8(storedName));
    return endsWithIgnoringCase(stored, PayloadEntryName::withSlashes(fromWide(requested))) ? 1 : 0;
}

} // extern "C"
