/*
 * Serves the C-style payload calls, and the PayloadArchive functions, from one process-wide state.
 * PackerOpen and PackerOpenDescriptor find the marker, open the 7z archive behind it and store it
 * together with a checked description of each entry built by describe. The listing and extraction
 * calls then read that state. They find a requested name by a case-folding suffix match in
 * findEntry, and decode one entry into a malloc block that PackerFreeBuffer releases. readText
 * appends an entry to a caller's byte array instead. extractAll, and PackerExtractArchive through
 * it, open their own archive object and never touch the state.
 */
#include "Application/Engine/Packer.h"
#include "Application/Engine/PayloadArchive.h"
#include "Shared/PayloadEntryName.h"
#include "Application/Engine/PayloadMarker.h"
#include "Application/Engine/SevenZipArchive.h"
#include "Shared/SafeWrite.h"
#include "Shared/InstallerTrace.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The vetted view of one archive entry. refused is set when the archive flags the entry, when its
// name is unsafe, or when its size does not fit 32 bits; a refused entry carries size 0.
struct PackerEntry
{
    QByteArray storedName;  // UTF-8, trailing "/" of folders removed
    QString matchName;      // the same with "/" for both separators
    bool isDir = false;
    bool refused = false;
    bool unsupported = false;  // of a kind the reader does not decode
    uint32_t size = 0;
};

// The archive is held through a shared pointer, so a caller of current() keeps it alive even after
// PackerClose resets the state.
struct PackerState
{
    std::shared_ptr<const CSevenZipArchive> archive;
    std::vector<PackerEntry> entries;
};

// The state itself is the callers' to serialise (Packer.h); the lock only
// keeps current() safe for a batch that holds on to the archive.
std::mutex g_stateMutex;

// A function-local static, built on first use and shared by every call in the process.
PackerState& state()
{
    static PackerState s;
    return s;
}

// A null pointer gives an empty string, which no lookup ever matches.
QString fromWide(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// A suffix match with A-Z folded and no check for a name boundary. For the stored name
// "Data/Setup.MSI", the requests "setup.msi", "data/setup.msi" and "up.msi" all match. An empty
// request never matches.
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

// The entries as this layer hands them out; who names the caller in the
// trace of a refused name.
std::vector<PackerEntry> describe(const CSevenZipArchive& archive, const char* who)
{
    std::vector<PackerEntry> result;
    result.reserve(archive.entries().size());
    for (const sevenZipEntry_t& entry : archive.entries()) {
        PackerEntry item;
        item.storedName = entry.name;
        item.isDir = entry.isDir;
        const QString text = QString::fromUtf8(entry.name);
        item.matchName = PayloadEntryName::withSlashes(text);
        const QString unsafe = PayloadEntryName::whyUnsafe(text);
        if (!unsafe.isEmpty())
            InstallerTrace::detail(QLatin1String(who) + QStringLiteral(": entry name refused (%1): %2"), unsafe, text);
        // Example: an entry of 5 GiB exceeds the 32-bit maximum, so it is refused and listed with
        // size 0.
        item.refused = entry.refused || !unsafe.isEmpty() || entry.size > std::numeric_limits<uint32_t>::max();
        item.unsupported = entry.unsupported;
        item.size = item.refused ? 0 : static_cast<uint32_t>(entry.size);
        result.push_back(std::move(item));
    }
    return result;
}

// Opens the archive behind the first marker of the file in source.
int openPayload(std::unique_ptr<CArchiveSource> source, uint32_t* entryCount)
{
    // The old state is dropped first, so every failure below leaves no archive open, not even one
    // from an earlier open.
    PackerClose();
    if (entryCount)
        *entryCount = 0;
    if (!source || !source->isOpen())
        return 0;
    const int64_t at = source->findMarker();
    // The archive is read from just past the 16-byte marker. The open fails when no marker is
    // found, when the start cannot be set, or when the source reports a size of 0.
    if (at < 0 || !source->setStart(at + PayloadMarker::kSize) || source->size() == 0)
        return 0;
    auto archive = std::make_shared<CSevenZipArchive>();
    if (!archive->open(std::move(source)))
        return 0;
    // The entries are described before the lock is taken, so the tracing and name checks run
    // without holding the mutex; the lock only covers the swap into the state.
    std::vector<PackerEntry> entries = describe(*archive, "PackerOpen");
    const std::lock_guard<std::mutex> lock(g_stateMutex);
    PackerState& s = state();
    s.entries = std::move(entries);
    s.archive = std::move(archive);
    if (entryCount)
        *entryCount = static_cast<uint32_t>(s.entries.size());
    return 1;
}

// Decodes entry index into one block of exactly its size. The block grows
// with the data, so a header that claims more than the entry holds costs no
// memory it does not deliver.
unsigned char* readEntryData(const CSevenZipArchive& archive, size_t index, uint32_t size)
{
    // The first block is at most 16 MiB. A 100 MiB entry starts at 16 MiB and grows to 32, then
    // 64, then exactly 100 MiB. An empty entry still gets a 1-byte block, so malloc is never asked
    // for 0 bytes.
    constexpr size_t kFirstBlock = size_t(16) << 20;
    size_t capacity = qMin<size_t>(size ? size : 1, kFirstBlock);
    auto* block = static_cast<unsigned char*>(std::malloc(capacity));
    if (!block)
        return nullptr;
    size_t got = 0;
    const bool ok = archive.decode(index, [&](const unsigned char* data, size_t length) {
        // A chunk that would run past the declared size stops the decode. A decode that delivers
        // fewer bytes is caught by the got != size check below.
        if (length > size - got)
            return false;
        if (got + length > capacity) {
            // Doubles the capacity, but takes at least enough for this chunk and never more than
            // the declared size.
            const size_t larger = qMin<size_t>(qMax(capacity * 2, got + length), size);
            auto* grown = static_cast<unsigned char*>(std::realloc(block, larger));
            if (!grown)
                return false;
            block = grown;
            capacity = larger;
        }
        std::memcpy(block + got, data, length);
        got += length;
        return true;
    });
    if (!ok || got != size) {
        std::free(block);
        return nullptr;
    }
    return block;
}

// Streams entry index into path below root, never through a link; nothing
// stays at path on failure.
bool writeEntryFile(const CSevenZipArchive& archive, size_t index, const QString& root, const QString& path)
{
    SafeWrite::CSafeFile file(root, path, SafeWrite::Secured);
    if (!file.open())
        return false;
    const bool decoded = archive.decode(index, [&](const unsigned char* data, size_t length) {
        return file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(length));
    });
    // The file is committed only after the whole entry decoded; otherwise it is dropped by
    // CSafeFile.
    return decoded && file.commit();
}

// Index of the first entry that requested matches, or -1.
int findEntry(const PackerState& s, const QString& requested)
{
    if (requested.isEmpty())
        return -1;
    for (size_t i = 0; i < s.entries.size(); ++i) {
        if (endsWithIgnoringCase(s.entries[i].matchName, requested))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

namespace PayloadArchive {

// Hands out a copy of the shared pointer under the lock, so the archive outlives a later
// PackerClose for as long as the caller holds it.
std::shared_ptr<const CSevenZipArchive> current()
{
    const std::lock_guard<std::mutex> lock(g_stateMutex);
    return state().archive;
}

bool isExtractable(size_t index)
{
    return whyNotExtractable(index).isEmpty();
}

// The checks run in order (no entry, folder, unsupported kind, refused), and the first reason
// found is the one returned; an empty string means the entry can be extracted.
QString whyNotExtractable(size_t index)
{
    const PackerState& s = state();
    if (!s.archive || index >= s.entries.size())
        return QStringLiteral("no such entry");
    const PackerEntry& entry = s.entries[index];
    if (entry.isDir)
        return QStringLiteral("a folder");
    if (entry.unsupported)
        return QStringLiteral("of a kind the reader does not support");
    if (entry.refused)
        return QStringLiteral("refused: not a plain file alone in its block, or an unsafe name");
    return QString();
}

textRead_t readText(const QString& name, uint64_t maxSize, QByteArray* bytes)
{
    const PackerState& s = state();
    const int index = s.archive && bytes ? findEntry(s, PayloadEntryName::withSlashes(name)) : -1;
    // An unsupported entry is only traced here. Its decode is still attempted, and a failed decode
    // is reported as damaged.
    if (index >= 0 && s.entries[size_t(index)].unsupported)
        InstallerTrace::detail(QStringLiteral("PackerExtractItem: entry of a kind the reader does not support: %1"),
                               s.entries[size_t(index)].matchName);
    if (index < 0 || s.entries[size_t(index)].refused || s.entries[size_t(index)].isDir)
        return TextMissing;
    const PackerEntry& entry = s.entries[size_t(index)];
    // Keeps the appended bytes within what a QByteArray can hold. With 100 bytes already present,
    // the entry may be at most INT_MAX - 100 bytes.
    if (entry.size > maxSize || entry.size > uint64_t(std::numeric_limits<int>::max() - bytes->size()))
        return TextTooLarge;
    const int before = bytes->size();
    bytes->reserve(before + static_cast<int>(entry.size));
    const bool decoded = s.archive->decode(size_t(index), [&](const unsigned char* data, size_t length) {
        if (uint64_t(bytes->size() - before) + length > entry.size)
            return false;
        bytes->append(reinterpret_cast<const char*>(data), static_cast<int>(length));
        return true;
    });
    if (!decoded || uint64_t(bytes->size() - before) != entry.size) {
        InstallerTrace::detail(QStringLiteral("PackerExtractItem: entry damaged: %1"), entry.matchName);
        // On failure the array returns to its earlier length, and squeeze gives back the memory
        // that reserve took.
        bytes->truncate(before);
        bytes->squeeze();
        return TextDamaged;
    }
    return TextRead;
}

int extractAll(std::unique_ptr<CArchiveSource> source, const QString& targetFolder)
{
    // Example: the target "C:/out/pre_" gives the base "C:/out/", and the entry "a/b.txt" goes to
    // "C:/out/pre_a/b.txt", which must lie inside that base. A target without any "/" gives an
    // empty base and fails at once.
    const QString target = PayloadEntryName::withSlashes(targetFolder);
    // Names are glued to the target as they stand; whatever they make must
    // stay inside the folder that holds that glued path.
    const QString base = target.left(target.lastIndexOf(QLatin1Char('/')) + 1);
    CSevenZipArchive archive;
    if (base.isEmpty() || !archive.open(std::move(source)))
        return 0;
    const std::vector<PackerEntry> entries = describe(archive, "PackerExtractArchive");
    // Stops at the first refused, escaping or unwritable entry; what was written before stays on
    // disk.
    for (size_t i = 0; i < entries.size(); ++i) {
        const PackerEntry& entry = entries[i];
        const QString destination = target + entry.matchName;
        if (entry.refused || !PayloadEntryName::liesInside(base, destination))
            return 0;
        if (entry.isDir) {
            if (!SafeWrite::makeFolder(base, destination, SafeWrite::Secured))
                return 0;
        } else if (!writeEntryFile(archive, i, base, destination)) {
            return 0;
        }
    }
    return 1;
}

} // namespace PayloadArchive

extern "C" {

int PackerOpen(const char16_t* programFile, uint32_t* entryCount)
{
    // A file that cannot be opened still clears any earlier state, just as openPayload does on its
    // own failures.
    auto source = std::make_unique<CArchiveSource>();
    if (!source->open(fromWide(programFile))) {
        PackerClose();
        if (entryCount)
            *entryCount = 0;
        return 0;
    }
    return openPayload(std::move(source), entryCount);
}

int PackerOpenDescriptor(int programFile, uint32_t* entryCount)
{
    auto source = std::make_unique<CArchiveSource>();
    if (!source->attach(programFile)) {
        PackerClose();
        if (entryCount)
            *entryCount = 0;
        return 0;
    }
    return openPayload(std::move(source), entryCount);
}

void PackerListItems(packerItem_t** items, uint32_t* count)
{
    const PackerState& s = state();
    if (items)
        *items = nullptr;
    if (count)
        *count = 0;
    if (!items || !s.archive || s.entries.empty())
        return;
    // calloc zeroes the records, so each name stays NUL-terminated after at most 259 bytes are
    // copied into it.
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
    // Answers 1 without touching the state when any output pointer is null; otherwise the outputs
    // are cleared before the lookup.
    if (!data || !size || !offset)
        return 1;
    *data = nullptr;
    *size = 0;
    *offset = 0;
    const PackerState& s = state();
    const int index = s.archive ? findEntry(s, PayloadEntryName::withSlashes(fromWide(name))) : -1;
    if (index >= 0) {
        const size_t i = static_cast<size_t>(index);
        const PackerEntry& entry = s.entries[i];
        if (entry.unsupported)
            InstallerTrace::detail(QStringLiteral("PackerExtractItem: entry of a kind the reader does not support: %1"),
                                   entry.matchName);
        if (entry.refused || entry.isDir)
            return 1;
        // The block holds exactly entry.size bytes, and a failed or short decode returns null, so
        // a damaged entry never yields a partial buffer.
        unsigned char* block = readEntryData(*s.archive, i, entry.size);
        if (!block) {
            InstallerTrace::detail(QStringLiteral("PackerExtractItem: entry damaged: %1"), entry.matchName);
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
    // free accepts null, so releasing an empty result is harmless; the answer is always 1.
    std::free(data);
    return 1;
}

int PackerExtractArchive(const char16_t* archivePath, const char16_t* targetFolder)
{
    auto source = std::make_unique<CArchiveSource>();
    if (!source->open(fromWide(archivePath)))
        return 0;
    // Only a 7z archive from its first byte: a program that merely carries
    // one (a self-extracting archive without our marker) is not one.
    static const unsigned char kSignature[] = {'7', 'z', 0xBC, 0xAF, 0x27, 0x1C};
    unsigned char head[sizeof kSignature] = {};
    // A file shorter than the signature fails readAt and is rejected like a mismatch.
    if (!source->readAt(0, head, sizeof head) || std::memcmp(head, kSignature, sizeof head) != 0)
        return 0;
    return PayloadArchive::extractAll(std::move(source), fromWide(targetFolder));
}

int PackerClose(void)
{
    const std::lock_guard<std::mutex> lock(g_stateMutex);
    PackerState& s = state();
    s.entries.clear();
    s.archive.reset();
    return 1;
}

int PackerExtractItemByIndex(uint32_t index, unsigned char** data, uint32_t* size, char16_t* name,
                             uint32_t nameCapacity, int32_t* isFile)
{
    // data and size are cleared before the other checks, so a caller sees null and 0 on every
    // failure.
    if (data)
        *data = nullptr;
    if (size)
        *size = 0;
    const PackerState& s = state();
    if (!s.archive || !data || !size || !name || nameCapacity == 0 || !isFile)
        return 1;
    // Reaching index == count answers 2, so a caller can ask from index 0 upward until it gets 2.
    if (index == s.entries.size())
        return 2;
    if (index > s.entries.size())
        return 1;
    const PackerEntry& entry = s.entries[index];
    const QString stored = QString::fromUtf8(entry.storedName);
    // The name is cut to nameCapacity - 1 UTF-16 units. A folder answers 0 with *isFile 0 and no
    // data.
    const uint32_t length = qMin<uint32_t>(static_cast<uint32_t>(stored.size()), nameCapacity - 1);
    std::memcpy(name, stored.utf16(), length * sizeof(char16_t));
    name[length] = 0;
    *isFile = entry.isDir ? 0 : 1;
    if (entry.isDir)
        return 0;
    // A refused file still has its name written before the call answers 1.
    if (entry.refused)
        return 1;
    unsigned char* block = readEntryData(*s.archive, index, entry.size);
    if (!block)
        return 1;
    *data = block;
    *size = entry.size;
    return 0;
}

uint32_t PackerFileNameToWide(const char* path, char16_t* out, uint32_t capacity)
{
    if (!out || capacity == 0)
        return 0;
    const QByteArray bytes(path ? path : "");
    // Example: "dir/a.txt" gives "a.txt" and answers 5. A null path counts as empty and answers 0.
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
    // Both sides get the same slash rule that lookups use; a null stored name answers 0.
    const QString stored = PayloadEntryName::withSlashes(QString::fromUtf8(storedName));
    return endsWithIgnoringCase(stored, PayloadEntryName::withSlashes(fromWide(requested))) ? 1 : 0;
}

} // extern "C"
