// Our 7z reader on archives made by 7zz at test time: what the payload
// builder makes is read entry by entry; damage and archives made in other
// ways are failures, never silent successes.

#include "tests/Application/Engine/PayloadTestSupport.h"
#include "tests/support/QtMessageCapture.h"

#include "Application/Engine/ArchiveSource.h"
#include "Application/Engine/Packer.h"
#include "Application/Engine/PayloadArchive.h"
#include "Application/Engine/SevenZipArchive.h"
#include "Shared/InstallerTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>

namespace {

// Views the QString's UTF-16 buffer as char16_t for the Packer C functions. The pointer lives only
// as long as the QString, so a call such as w(workPath(...)) relies on the temporary lasting to
// the end of the full expression.
const char16_t* w(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

struct decoded_t
{
    bool ok = false;
    QByteArray bytes;
};

// Decodes the first entry whose stored name matches, appending each chunk the callback receives;
// the callback always returns true. ok stays false both when no entry has the name and when decode
// fails.
decoded_t decodeEntry(const CSevenZipArchive& archive, const QByteArray& name)
{
    decoded_t result;
    for (size_t i = 0; i < archive.entries().size(); ++i) {
        if (archive.entries()[i].name != name)
            continue;
        result.ok = archive.decode(i, [&](const unsigned char* data, size_t size) {
            result.bytes.append(reinterpret_cast<const char*>(data), static_cast<int>(size));
            return true;
        });
        return result;
    }
    return result;
}

// The returned pointer points into archive.entries() and is usable only while that archive lives.
const sevenZipEntry_t* findEntry(const CSevenZipArchive& archive, const QByteArray& name)
{
    for (const sevenZipEntry_t& entry : archive.entries()) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

} // namespace

class SevenZipArchiveTest : public PayloadTest
{
protected:
    // Opens the bare archive file at path (or bytes written there).
    bool openArchive(CSevenZipArchive& archive, const QString& path)
    {
        // If the source cannot open the path, archive.open is never called; otherwise the archive
        // takes ownership of the source.
        auto source = std::make_unique<CArchiveSource>();
        return source->open(path) && archive.open(std::move(source));
    }

    QString writeArchive(const QString& name, const QByteArray& bytes)
    {
        const QString path = workPath(name);
        writeFile(path, bytes);
        return path;
    }
};

// The archive holds ordinary text, 700 KiB of random data, an empty file, an empty folder, a
// non-ASCII name, an executable file and a read-only file. The archive reader, the single-item
// extraction and the whole-archive extraction must each handle all of them.
TEST_F(SevenZipArchiveTest, ReadsWhatThePayloadBuilderMakes)
{
    PayloadBuilder builder(workPath(QStringLiteral("made")));
    const QByteArray text = QByteArray("configuration line\r\n").repeated(300);
    builder.addFile(QStringLiteral("Installer/Configuration.icf"), text);
    // The same size and final argument passed to randomBytes give the same bytes, which the decode
    // rows rely on.
    builder.addRandomFile(QStringLiteral("Packages/App/Setup/app.msi"), 700 * 1024, 4);
    builder.addFile(QStringLiteral("Installer/Empty.txt"), QByteArray());
    QDir().mkpath(builder.contentFolder() + QStringLiteral("/Installer/EmptyFolder"));
    const QString umlaut = QStringLiteral("Installer/Eula/\u00c4rger \u2713 \u65e5\u672c.htm");
    builder.addFile(umlaut, "non-ASCII name");
    const QString program = builder.addFile(QStringLiteral("Installer/tool.exe"), "#!/bin/sh\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther);
    const QString readOnly = builder.addFile(QStringLiteral("Installer/readonly.txt"), "read only");
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    ASSERT_TRUE(builder.build(workPath(QStringLiteral("made.exe")))) << qPrintable(builder.errorText());

    CSevenZipArchive archive;
    ASSERT_TRUE(openArchive(archive, builder.archivePath()));
    std::map<QByteArray, std::pair<bool, uint64_t>> listed;
    for (const sevenZipEntry_t& entry : archive.entries()) {
        EXPECT_FALSE(entry.refused) << entry.name.constData();
        listed[entry.name] = {entry.isDir, entry.size};
    }
    EXPECT_EQ(12u, listed.size());  // 7 files, 5 folders
    EXPECT_EQ(std::make_pair(true, uint64_t(0)), listed[QByteArray("Installer/EmptyFolder")]);
    EXPECT_EQ(std::make_pair(false, uint64_t(0)), listed[QByteArray("Installer/Empty.txt")]);
    EXPECT_EQ(std::make_pair(false, uint64_t(700 * 1024)), listed[QByteArray("Packages/App/Setup/app.msi")]);

    struct row_t
    {
        QString name;
        QByteArray bytes;
    };
    const row_t rows[] = {
        {QStringLiteral("Installer/Configuration.icf"), text},
        {QStringLiteral("Packages/App/Setup/app.msi"), PayloadBuilder::randomBytes(700 * 1024, 4)},
        {QStringLiteral("Installer/Empty.txt"), QByteArray()},
        {umlaut, "non-ASCII name"},
        {QStringLiteral("Installer/tool.exe"), "#!/bin/sh\n"},
        {QStringLiteral("Installer/readonly.txt"), "read only"},
    };
    for (const row_t& row : rows) {
        const decoded_t decoded = decodeEntry(archive, row.name.toUtf8());
        EXPECT_TRUE(decoded.ok) << qPrintable(row.name);
        EXPECT_EQ(row.bytes, decoded.bytes) << qPrintable(row.name);
    }
    // A folder has no data, so decoding it is reported as not ok.
    EXPECT_FALSE(decodeEntry(archive, "Installer/EmptyFolder").ok);

    // The payload layer lists the non-ASCII name as UTF-8 and extracts it.
    uint32_t count = 0;
    // PackerOpen takes the built program, not the bare archive. It returns 1 on success and stores
    // the entry count.
    ASSERT_EQ(1, PackerOpen(w(workPath(QStringLiteral("made.exe"))), &count));
    EXPECT_EQ(12u, count);
    unsigned char* data = nullptr;
    uint32_t size = 0;
    uint32_t offset = 0;
    // PackerExtractItem returns 0 on success. The content starts at data + offset and runs size
    // bytes, and the buffer is handed back with PackerFreeBuffer.
    ASSERT_EQ(0, PackerExtractItem(w(umlaut), &data, &size, &offset));
    EXPECT_EQ(QByteArray("non-ASCII name"), QByteArray(reinterpret_cast<const char*>(data + offset), int(size)));
    PackerFreeBuffer(data);

    // So does the whole-archive extraction, folders and empty files included.
    const QString target = workPath(QStringLiteral("out/"));
    QDir().mkpath(target);
    // PackerExtractArchive returns 1 on success; target ends in '/', so target + name forms each
    // extracted path.
    ASSERT_EQ(1, PackerExtractArchive(w(builder.archivePath()), w(target)));
    EXPECT_EQ(QByteArray("non-ASCII name"), readFile(target + umlaut));
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("Installer/EmptyFolder")).isDir());
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("Installer/Empty.txt")).isFile());
}

// -mhc=off stores the header uncompressed so SevenZipEdit can alter it in place; a second, default
// build supplies an encoded header for the rows that damage headers.
TEST_F(SevenZipArchiveTest, DamagedArchivesAreFailures)
{
    const QByteArray checked = QByteArray("checked entry ").repeated(400);
    PayloadBuilder builder(workPath(QStringLiteral("damage")));
    builder.addSevenZipOption(QStringLiteral("-mhc=off"));
    builder.addFile(QStringLiteral("a_good.txt"), "good");
    builder.addFile(QStringLiteral("b_checked.txt"), checked);
    builder.addRandomFile(QStringLiteral("c_random.bin"), 64 * 1024, 5);
    ASSERT_TRUE(builder.build(workPath(QStringLiteral("damage.exe")))) << qPrintable(builder.errorText());
    const QByteArray plain = readFile(builder.archivePath());

    PayloadBuilder encodedBuilder(workPath(QStringLiteral("encoded")));
    encodedBuilder.addFile(QStringLiteral("a_good.txt"), "good");
    ASSERT_TRUE(encodedBuilder.build(workPath(QStringLiteral("encoded.exe")))) << qPrintable(encodedBuilder.errorText());
    const QByteArray encoded = readFile(encodedBuilder.archivePath());

    // CRC mismatch of one entry: the archive opens, that entry fails, the
    // others still decode.
    QByteArray badCrc = plain;
    // Only the recorded check of b_checked.txt is changed. The archive must still open, that entry
    // must fail, and a_good.txt must still decode.
    ASSERT_TRUE(SevenZipEdit::breakEntryCrc(badCrc, checked));
    CSevenZipArchive crcArchive;
    ASSERT_TRUE(openArchive(crcArchive, writeArchive(QStringLiteral("crc.7z"), badCrc)));
    EXPECT_FALSE(decodeEntry(crcArchive, "b_checked.txt").ok);
    EXPECT_EQ(QByteArray("good"), decodeEntry(crcArchive, "a_good.txt").bytes);

    // Damaged packed data of the random entry (the last packed stream before the header).
    QByteArray badData = plain;
    // The start header is 32 bytes, and bytes 12 to 19 hold the little-endian offset of the next
    // header from its end. For an offset of 70000, headerStart is 70032, and the byte at 40032 is
    // altered, inside the random entry's packed data.
    const int headerStart = 32 + static_cast<int>(qFromLittleEndian<quint64>(plain.constData() + 12));
    badData[headerStart - 30000] = static_cast<char>(badData[headerStart - 30000] ^ 0x5a);
    CSevenZipArchive dataArchive;
    ASSERT_TRUE(openArchive(dataArchive, writeArchive(QStringLiteral("data.7z"), badData)));
    EXPECT_FALSE(decodeEntry(dataArchive, "c_random.bin").ok);

    // Headers that are cut, damaged or lie outside the archive do not open.
    QByteArray flippedHeader = encoded;
    // The third-last byte lies inside the encoded header itself.
    flippedHeader[flippedHeader.size() - 3] = static_cast<char>(flippedHeader[flippedHeader.size() - 3] ^ 1);
    QByteArray flippedStart = encoded;
    // Byte 13 is the second byte of the next-header offset, so flipping its low bit moves the
    // offset by 256.
    flippedStart[13] = static_cast<char>(flippedStart[13] ^ 1);
    QByteArray packedHeaderCut = encoded;
    // Removing four bytes right after the start header moves everything after it four bytes back,
    // while the recorded offsets stay as they were.
    packedHeaderCut.remove(32, 4);  // the encoded header's packed data moves
    QByteArray version = encoded;
    // Byte 6 holds the major format version.
    version[6] = 1;
    struct row_t
    {
        const char* what;
        QByteArray bytes;
    };
    const row_t rows[] = {
        {"plain header cut", plain.left(plain.size() - 10)},
        {"encoded header cut", encoded.left(encoded.size() - 10)},
        {"cut before the header", encoded.left(40)},
        {"only the start header", encoded.left(32)},
        {"header byte flipped", flippedHeader},
        {"start header flipped", flippedStart},
        {"packed header shifted", packedHeaderCut},
        {"unknown major version", version},
        {"empty file", QByteArray()},
        {"no archive", QByteArray(4096, 'x')},
    };
    // A failed open must also leave the entry list empty, not partly filled.
    for (const row_t& row : rows) {
        CSevenZipArchive archive;
        EXPECT_FALSE(openArchive(archive, writeArchive(QStringLiteral("cut.7z"), row.bytes))) << row.what;
        EXPECT_TRUE(archive.entries().empty()) << row.what;
    }
}

// Each row makes 7zz use another coder, a filter for programs, or several files in one block. The
// archive must still open and list the entry, but mark it refused and not decode it. The payload
// layer lists all three entries, fails the single extraction with a null buffer, and fails the
// whole extraction.
TEST_F(SevenZipArchiveTest, ArchivesMadeInOtherWaysAreListedButRefused)
{
    struct row_t
    {
        const char* what;
        QStringList options;
        const char* refusedEntry;
    };
    const row_t rows[] = {
        {"LZMA2 coder", {QStringLiteral("-m0=LZMA2")}, "b.txt"},
        {"BZip2 coder", {QStringLiteral("-m0=BZip2")}, "b.txt"},
        {"filter in front of programs", {QStringLiteral("-mf=on")}, "prog"},
        {"several files in one block", {QStringLiteral("-ms=on")}, "b.txt"},
    };
    for (const row_t& row : rows) {
        // Each row builds in its own folder named after its description with spaces made '-'; the
        // output program name is reused for every row.
        PayloadBuilder builder(workPath(QStringLiteral("other-") + QString::fromLatin1(row.what).replace(' ', '-')));
        for (const QString& option : row.options)
            builder.addSevenZipOption(option);
        builder.addFile(QStringLiteral("a.txt"), QByteArray("first file of a block ").repeated(50));
        builder.addFile(QStringLiteral("b.txt"), QByteArray("second file of a block ").repeated(50));
        // A real program of this machine, so that 7zz puts its filter in front.
        QFile::copy(QStringLiteral("/bin/true"), builder.contentFolder() + QStringLiteral("/prog"));
        ASSERT_TRUE(builder.build(workPath(QStringLiteral("other.exe")))) << qPrintable(builder.errorText());

        CSevenZipArchive archive;
        ASSERT_TRUE(openArchive(archive, builder.archivePath())) << row.what;
        const sevenZipEntry_t* entry = findEntry(archive, row.refusedEntry);
        ASSERT_NE(nullptr, entry) << row.what;
        EXPECT_TRUE(entry->refused) << row.what;
        EXPECT_FALSE(decodeEntry(archive, row.refusedEntry).ok) << row.what;

        // The payload layer opens it, lists it, and fails the extraction.
        uint32_t count = 0;
        ASSERT_EQ(1, PackerOpen(w(workPath(QStringLiteral("other.exe"))), &count)) << row.what;
        EXPECT_EQ(3u, count) << row.what;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        uint32_t offset = 0;
        EXPECT_EQ(1, PackerExtractItem(w(QString::fromLatin1(row.refusedEntry)), &data, &size, &offset)) << row.what;
        EXPECT_EQ(nullptr, data) << row.what;
        const QString target = workPath(QStringLiteral("other-out/"));
        // Cleared on each pass so extraction starts from an empty folder.
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        EXPECT_EQ(0, PackerExtractArchive(w(builder.archivePath()), w(target))) << row.what;
    }
}

// -snl makes 7zz store the link as a link rather than the file it points to. The link entry must
// be listed as refused, and the real file beside it must still decode.
TEST_F(SevenZipArchiveTest, LinksAreRefused)
{
    PayloadBuilder builder(workPath(QStringLiteral("links")));
    builder.addSevenZipOption(QStringLiteral("-snl"));
    builder.addFile(QStringLiteral("real.txt"), "real");
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc/hostname"), builder.contentFolder() + QStringLiteral("/link.txt")));
    ASSERT_TRUE(builder.build(workPath(QStringLiteral("links.exe")))) << qPrintable(builder.errorText());

    CSevenZipArchive archive;
    ASSERT_TRUE(openArchive(archive, builder.archivePath()));
    const sevenZipEntry_t* link = findEntry(archive, "link.txt");
    ASSERT_NE(nullptr, link);
    EXPECT_TRUE(link->refused);
    EXPECT_EQ(QByteArray("real"), decodeEntry(archive, "real.txt").bytes);
}

// The regression behind this reader: extracting a small entry that lies
// behind a large one, after an earlier entry was read, must decode the small
// entry's block only, never what lies before it.
TEST_F(SevenZipArchiveTest, AnEntryDecodesOnlyItsOwnBlock)
{
    PayloadBuilder builder(workPath(QStringLiteral("order")));
    builder.addFile(QStringLiteral("Installer/Configuration.icf"), "config");
    builder.addRandomFile(QStringLiteral("Packages/App/Setup/app.msi"), 4 * 1024 * 1024, 8);
    const QByteArray small = "small entry behind a large one";
    builder.addFile(QStringLiteral("Packages/App/Setup/zz_small.txt"), small);
    const QString program = workPath(QStringLiteral("order.exe"));
    ASSERT_TRUE(builder.build(program)) << qPrintable(builder.errorText());

    uint32_t count = 0;
    ASSERT_EQ(1, PackerOpen(w(program), &count));
    // The archive PackerOpen loaded, shared with the payload layer, so its entry order can be
    // checked.
    const std::shared_ptr<const CSevenZipArchive> archive = PayloadArchive::current();
    ASSERT_TRUE(archive);
    int large = -1;
    int smallIndex = -1;
    for (size_t i = 0; i < archive->entries().size(); ++i) {
        if (archive->entries()[i].name == "Packages/App/Setup/app.msi")
            large = static_cast<int>(i);
        if (archive->entries()[i].name == "Packages/App/Setup/zz_small.txt")
            smallIndex = static_cast<int>(i);
    }
    ASSERT_LT(large, smallIndex);  // the archive holds the large one first

    unsigned char* data = nullptr;
    uint32_t size = 0;
    uint32_t offset = 0;
    // Extracting an earlier entry first moves the reader's position before the small entry is
    // asked for.
    ASSERT_EQ(0, PackerExtractItem(w(QStringLiteral("Configuration.icf")), &data, &size, &offset));
    PackerFreeBuffer(data);
    // decodedBytes is a running total across the whole process, so only the difference is checked.
    // The small entry is 30 bytes, so decoding the 4 MiB entry in front of it as well would add
    // 4194304 more.
    const uint64_t before = CSevenZipArchive::decodedBytes();
    ASSERT_EQ(0, PackerExtractItem(w(QStringLiteral("zz_small.txt")), &data, &size, &offset));
    EXPECT_EQ(small, QByteArray(reinterpret_cast<const char*>(data + offset), int(size)));
    PackerFreeBuffer(data);
    EXPECT_EQ(uint64_t(small.size()), CSevenZipArchive::decodedBytes() - before);
}

TEST_F(SevenZipArchiveTest, ThePayloadIsReadFromAFileTheCallerHoldsOpen)
{
    PayloadBuilder builder(workPath(QStringLiteral("held")));
    builder.addFile(QStringLiteral("Installer/Configuration.icf"), "held config");
    const QString program = workPath(QStringLiteral("held.exe"));
    ASSERT_TRUE(builder.build(program)) << qPrintable(builder.errorText());

    // The payload layer reads through this descriptor. The caller opens it and closes it itself
    // after PackerClose.
    const int fd = ::open(QFile::encodeName(program).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    uint32_t count = 0;
    ASSERT_EQ(1, PackerOpenDescriptor(fd, &count));
    EXPECT_EQ(2u, count);
    // The same bytes even when the path now names another file.
    ASSERT_TRUE(QFile::remove(program));
    writeFile(program, "replaced");
    unsigned char* data = nullptr;
    uint32_t size = 0;
    uint32_t offset = 0;
    ASSERT_EQ(0, PackerExtractItem(w(QStringLiteral("Configuration.icf")), &data, &size, &offset));
    EXPECT_EQ(QByteArray("held config"), QByteArray(reinterpret_cast<const char*>(data + offset), int(size)));
    PackerFreeBuffer(data);
    // fcntl with F_GETFD fails on a closed descriptor, so a result other than -1 shows that
    // PackerClose left the caller's descriptor open.
    PackerClose();
    // The descriptor stays the caller's.
    EXPECT_NE(-1, ::fcntl(fd, F_GETFD));
    ::close(fd);

    // An invalid descriptor fails with 0 and sets the count to 0.
    EXPECT_EQ(0, PackerOpenDescriptor(-1, &count));
    EXPECT_EQ(0u, count);
}

// Streams ending in an end marker, with or without a small dictionary, must decode. A stream with
// eight literal context bits must fail both here and in PackerExtractItem and be logged as
// unsupported, never as damaged.
TEST_F(SevenZipArchiveTest, StreamsWithAnEndMarkerDecodeAndUnsupportedOnesAreNamedSo)
{
    const QByteArray text = QByteArray("a stream that ends with its marker ").repeated(300);
    struct row_t
    {
        const char* what;
        const char* option;
        bool decodes;
    };
    const row_t rows[] = {
        {"end marker", "-m0=LZMA:eos", true},
        {"end marker and a small dictionary", "-m0=LZMA:eos:d=64k", true},
        {"eight literal context bits", "-m0=LZMA:lc=8", false},
    };
    for (const row_t& row : rows) {
        PayloadBuilder builder(workPath(QStringLiteral("lzma-") + QString::fromLatin1(row.what).replace(' ', '-')));
        builder.addSevenZipOption(QString::fromLatin1(row.option));
        builder.addFile(QStringLiteral("Installer/Configuration.icf"), text);
        const QString program = workPath(QStringLiteral("lzma.exe"));
        ASSERT_TRUE(builder.build(program)) << qPrintable(builder.errorText());

        // Logging is switched on so the capture receives PackerExtractItem's messages; the
        // unsupported message must appear exactly when decoding fails.
        installerLoggingEnabled = true;
        QtMessageCapture capture;
        CSevenZipArchive archive;
        ASSERT_TRUE(openArchive(archive, builder.archivePath())) << row.what;
        const decoded_t decoded = decodeEntry(archive, "Installer/Configuration.icf");
        EXPECT_EQ(row.decodes, decoded.ok) << row.what;
        EXPECT_EQ(row.decodes ? text : QByteArray(), decoded.bytes) << row.what;

        uint32_t count = 0;
        ASSERT_EQ(1, PackerOpen(w(program), &count)) << row.what;
        unsigned char* data = nullptr;
        uint32_t size = 0;
        uint32_t offset = 0;
        // PackerExtractItem returns 0 on success and 1 on failure.
        EXPECT_EQ(row.decodes ? 0 : 1, PackerExtractItem(w(QStringLiteral("Configuration.icf")), &data, &size, &offset))
            << row.what;
        PackerFreeBuffer(data);
        const QString unsupported =
            QStringLiteral("PackerExtractItem: entry of a kind the reader does not support: Installer/Configuration.icf");
        const QString damaged = QStringLiteral("PackerExtractItem: entry damaged: Installer/Configuration.icf");
        EXPECT_EQ(!row.decodes, capture.contains(unsupported)) << row.what;
        EXPECT_FALSE(capture.contains(damaged)) << row.what;
    }
}
