/*
 * Tests the Packer entry points: opening a program whose archive follows a payload marker, listing
 * its entries, extracting them by name or index, the name-matching helpers, and unpacking a
 * standalone archive into a folder, together with the PayloadEntryName safety rules.
 * PayloadBuilder makes the archives and programs, and SevenZipEdit damages them or renames entries
 * in place. As the tests use it, PackerOpen selects the payload that later list and extract calls
 * read, and a failed open leaves nothing listed or extractable. Block helpers copy the bytes out
 * and hand each block back to the Packer.
 */
#include "tests/Application/Engine/PayloadTestSupport.h"
#include "tests/support/Utf16Text.h"
#include "tests/support/QtMessageCapture.h"

#include "Application/Engine/Packer.h"
#include "Shared/PayloadEntryName.h"
#include "Application/Engine/PayloadMarker.h"
#include "Shared/InstallerTrace.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>
#include <map>

namespace {

// Points into the QString's own UTF-16 buffer, so the pointer stays valid only while that string
// lives; the callers pass temporaries that last to the end of the call.
const char16_t* w(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

struct extracted_t
{
    // Stays -1 only if PackerExtractItem never returned.
    int rc = -1;
    QByteArray bytes;
    bool blockHandedOut = false;
};

// The payload starts at data + offset and runs size bytes; any non-null block is copied and then
// released with PackerFreeBuffer, and blockHandedOut tells a failure without a block apart from an
// empty entry.
extracted_t extract(const QString& name)
{
    extracted_t result;
    unsigned char* data = nullptr;
    uint32_t size = 0;
    uint32_t offset = 0;
    result.rc = PackerExtractItem(w(name), &data, &size, &offset);
    result.blockHandedOut = data != nullptr;
    if (data) {
        result.bytes = QByteArray(reinterpret_cast<const char*>(data + offset), static_cast<int>(size));
        PackerFreeBuffer(data);
    }
    return result;
}

// Maps each listed name to (isDir, size). The map sorts by name and merges duplicates, so archive
// order needs listedNames(). The item array is released with std::free.
std::map<std::string, std::pair<int, uint32_t>> listing()
{
    std::map<std::string, std::pair<int, uint32_t>> result;
    packerItem_t* items = nullptr;
    uint32_t count = 0;
    PackerListItems(&items, &count);
    for (uint32_t i = 0; i < count; ++i)
        result[items[i].name] = {items[i].isDir, items[i].size};
    std::free(items);
    return result;
}

// Keeps the names in the order the Packer lists them.
std::vector<std::string> listedNames()
{
    std::vector<std::string> result;
    packerItem_t* items = nullptr;
    uint32_t count = 0;
    PackerListItems(&items, &count);
    for (uint32_t i = 0; i < count; ++i)
        result.emplace_back(items[i].name);
    std::free(items);
    return result;
}

} // namespace

class PackerTest : public PayloadTest
{
protected:
    // A small payload: a configuration, a big package behind which a small
    // file lies, an empty file and two names that end alike.
    QString buildStandardProgram(const QByteArray& trailer = QByteArray())
    {
        PayloadBuilder builder(workPath(QStringLiteral("standard")));
        builder.addFile(QStringLiteral("Installer/Configuration.icf"), m_config);
        // Random bytes of a fixed seed do not compress, so this entry fills a large part of the
        // archive; seed 11 lets the tests rebuild the same bytes.
        builder.addRandomFile(QStringLiteral("Packages/App/Setup/app.msi"), 3 * 1024 * 1024, 11);
        builder.addFile(QStringLiteral("Packages/App/Setup/zz_small.txt"), m_small);
        builder.addFile(QStringLiteral("Installer/Empty.txt"), QByteArray());
        builder.addFile(QStringLiteral("A/readme.txt"), "first");
        builder.addFile(QStringLiteral("B/readme.txt"), "second");
        const QString program = workPath(QStringLiteral("standard.exe"));
        EXPECT_TRUE(builder.build(program, PayloadBuilder::defaultImage(), trailer)) << qPrintable(builder.errorText());
        return program;
    }

    // The length is given so that the embedded zero bytes stay in the array.
    QByteArray m_config = QByteArray("\xff\xfe[\x00G\x00]\x00", 8);
    QByteArray m_small = "small entry behind a large one";
};

TEST_F(PackerTest, ListsEveryEntryWithFoldersAndIgnoresTheSignatureTrailer)
{
    // Eight zero bytes and 3000 filler bytes follow the archive in the place a signature trailer
    // would take.
    const QString program = buildStandardProgram(QByteArray(8, '\0') + QByteArray(3000, '\x30'));
    uint32_t count = 0;
    ASSERT_EQ(1, PackerOpen(w(program), &count));

    const auto items = listing();
    EXPECT_EQ(items.size(), count);
    // Folders: Installer, Packages, Packages/App, Packages/App/Setup, A, B.
    EXPECT_EQ(12u, count);
    // The six files plus the six folders named below make the 12 entries; folders report size 0
    // and are listed without a closing slash.
    EXPECT_EQ(std::make_pair(1, 0u), items.at("Packages/App/Setup"));
    EXPECT_EQ(std::make_pair(0, 3u * 1024 * 1024), items.at("Packages/App/Setup/app.msi"));
    EXPECT_EQ(std::make_pair(0, 0u), items.at("Installer/Empty.txt"));
    EXPECT_EQ(0u, items.count("Installer/"));

    // A request written with backslashes finds an entry stored with slashes.
    EXPECT_EQ(m_config, extract(QStringLiteral("Installer\\Configuration.icf")).bytes);
}

TEST_F(PackerTest, ExtractsEntriesInAnyOrderWithBlocksOfExactlyTheirSize)
{
    const QString program = buildStandardProgram();
    uint32_t count = 0;
    ASSERT_EQ(1, PackerOpen(w(program), &count));

    // The small entry lies behind the large one in the archive.
    const extracted_t small = extract(QStringLiteral("Packages/App/Setup/zz_small.txt"));
    EXPECT_EQ(0, small.rc);
    EXPECT_EQ(m_small, small.bytes);
    // Extracting the entry that lies first after one that lies behind it shows that extraction
    // does not depend on the order of the calls.
    const extracted_t large = extract(QStringLiteral("Packages\\App\\Setup\\app.msi"));
    EXPECT_EQ(0, large.rc);
    EXPECT_EQ(PayloadBuilder::randomBytes(3 * 1024 * 1024, 11), large.bytes);
    // A bare file name in another letter case matches the stored path's tail.
    EXPECT_EQ(m_config, extract(QStringLiteral("configuration.ICF")).bytes);
    EXPECT_EQ(m_small, extract(QStringLiteral("zz_small.txt")).bytes);

    // An empty entry still hands out a block, with size 0, so callers free it the same way as any
    // other.
    const extracted_t empty = extract(QStringLiteral("Installer/Empty.txt"));
    EXPECT_EQ(0, empty.rc);
    EXPECT_TRUE(empty.blockHandedOut);
    EXPECT_TRUE(empty.bytes.isEmpty());
}

TEST_F(PackerTest, RequestedNamesMatchStoredTailsCaseInsensitivelyAndTheFirstEntryWins)
{
    const QString program = buildStandardProgram();
    uint32_t count = 0;
    ASSERT_EQ(1, PackerOpen(w(program), &count));

    // Which readme comes first is up to the archive, so the expectation is taken from the listed
    // order.
    const std::vector<std::string> order = listedNames();
    const auto a = std::find(order.begin(), order.end(), "A/readme.txt");
    const auto b = std::find(order.begin(), order.end(), "B/readme.txt");
    ASSERT_TRUE(a != order.end() && b != order.end());
    // README.TXT is the tail of both entries, and the one listed first is returned.
    EXPECT_EQ(a < b ? QByteArray("first") : QByteArray("second"), extract(QStringLiteral("README.TXT")).bytes);
    EXPECT_EQ(QByteArray("second"), extract(QStringLiteral("b\\readme.txt")).bytes);

    // An unknown name, an empty name and a folder all return 1, and no block is handed out for the
    // folder.
    EXPECT_EQ(1, extract(QStringLiteral("missing.txt")).rc);
    EXPECT_EQ(1, extract(QString()).rc);
    const extracted_t folder = extract(QStringLiteral("Packages/App/Setup"));
    EXPECT_EQ(1, folder.rc);
    EXPECT_FALSE(folder.blockHandedOut);
}

TEST_F(PackerTest, ExtractsByIndexInArchiveOrder)
{
    const QString program = buildStandardProgram();
    uint32_t count = 0;
    ASSERT_EQ(1, PackerOpen(w(program), &count));
    QMap<QString, QByteArray> files;
    int folders = 0;
    for (uint32_t index = 0; index < count; ++index) {
        unsigned char* data = nullptr;
        uint32_t size = 0;
        char16_t name[260] = {};
        int32_t isFile = -1;
        // Every index below count returns 0; isFile tells files from folders, and the block is
        // freed for both kinds.
        ASSERT_EQ(0, PackerExtractItemByIndex(index, &data, &size, name, 260, &isFile)) << index;
        if (isFile)
            files.insert(QString::fromUtf16(name), QByteArray(reinterpret_cast<const char*>(data), int(size)));
        else
            ++folders;
        PackerFreeBuffer(data);
    }
    // The same six folders the listing counts.
    EXPECT_EQ(6, folders);
    EXPECT_EQ(m_small, files.value(QStringLiteral("Packages/App/Setup/zz_small.txt")));
    EXPECT_EQ(m_config, files.value(QStringLiteral("Installer/Configuration.icf")));
    EXPECT_EQ(PayloadBuilder::randomBytes(3 * 1024 * 1024, 11), files.value(QStringLiteral("Packages/App/Setup/app.msi")));

    unsigned char* data = nullptr;
    uint32_t size = 0;
    char16_t name[4] = {};
    int32_t isFile = 0;
    // Index count returns 2 and anything beyond it returns 1, so the caller can tell the end of
    // the list from an index out of range.
    EXPECT_EQ(2, PackerExtractItemByIndex(count, &data, &size, name, 4, &isFile));
    EXPECT_EQ(1, PackerExtractItemByIndex(count + 1, &data, &size, name, 4, &isFile));
    // A short name buffer gets the start of the name, terminated.
    ASSERT_EQ(0, PackerExtractItemByIndex(0, &data, &size, name, 4, &isFile));
    PackerFreeBuffer(data);
    // A four-unit buffer keeps three units of the name and puts the terminator in the fourth.
    EXPECT_EQ(0, name[3]);
}

TEST(PackerNameRule, FileNameOfAnEightBitPath)
{
    char16_t out[8] = {};
    // Only the part after the last slash is kept, and each byte becomes one UTF-16 unit as
    // fromLatin1 reads it. The count is the number of units written: 7 here.
    EXPECT_EQ(7u, PackerFileNameToWide("Installer/Eula/Li\xe7.txt", out, 8));
    EXPECT_EQ(QString::fromLatin1("Li\xe7.txt"), QString::fromUtf16(out));
    // "plain.icf" has 9 characters, but an 8-unit buffer holds 7 plus the terminator, giving
    // "plain.i" and 7.
    EXPECT_EQ(7u, PackerFileNameToWide("plain.icf", out, 8));
    EXPECT_EQ(QStringLiteral("plain.i"), QString::fromUtf16(out));
    // A name ending in a slash has an empty last part: 0 is returned and the buffer holds an empty
    // string.
    EXPECT_EQ(0u, PackerFileNameToWide("folder/", out, 8));
    EXPECT_EQ(0, out[0]);
}

TEST(PackerNameRule, TailComparison)
{
    struct row_t
    {
        const char* stored;
        const char* requested;
        int expected;
    };
    // The match is a raw suffix of the stored name, not a whole path part, so "ration.icf"
    // matches. Slash and backslash count as equal and only ASCII letters fold, while a request
    // longer than the stored name, or an empty one, never matches.
    const row_t rows[] = {
        {"Installer/Configuration.icf", "Installer\\Configuration.icf", 1},
        {"Installer/Configuration.icf", "installer/CONFIGURATION.icf", 1},
        {"Installer\\Configuration.icf", "Installer/Configuration.icf", 1},
        {"Installer/Configuration.icf", "Configuration.icf", 1},
        {"Installer/Configuration.icf", "ration.icf", 1},
        {"Installer/Configuration.icf", "Other/Configuration.icf", 0},
        {"a.txt", "xa.txt", 0},
        {"a.txt", "", 0},
        {"\xc3\x84rger.txt", "\xc3\xa4rger.txt", 0},  // only A-Z fold
    };
    for (const row_t& row : rows) {
        EXPECT_EQ(row.expected, PackerNameEndsWith(row.stored, w(QString::fromUtf8(row.requested))))
            << row.stored << " / " << row.requested;
    }
}

TEST_F(PackerTest, EntryNamesWithBackslashAndSlash)
{
    PayloadBuilder builder(workPath(QStringLiteral("names")));
    // On this host a backslash is part of a file name, so 7zz stores it as is.
    builder.addFile(QStringLiteral("Installer/Language\\installer_2_5_eng.qm"), "back");
    builder.addFile(QStringLiteral("Installer/Eula/Licence_eng.htm"), "forward");
    const QString program = workPath(QStringLiteral("names.exe"));
    ASSERT_TRUE(builder.build(program)) << qPrintable(builder.errorText());

    uint32_t count = 0;
    ASSERT_EQ(1, PackerOpen(w(program), &count));
    // The listing keeps the stored backslash, and a request written with either separator still
    // finds the entry.
    EXPECT_EQ(1u, listing().count("Installer/Language\\installer_2_5_eng.qm"));
    for (const QString& name : {QStringLiteral("Installer/Language/installer_2_5_eng.qm"),
                                QStringLiteral("Installer\\Language\\installer_2_5_eng.qm")})
        EXPECT_EQ(QByteArray("back"), extract(name).bytes) << qPrintable(name);
    for (const QString& name : {QStringLiteral("Installer/Eula/Licence_eng.htm"),
                                QStringLiteral("Installer\\Eula\\Licence_eng.htm")})
        EXPECT_EQ(QByteArray("forward"), extract(name).bytes) << qPrintable(name);
}

TEST_F(PackerTest, ProgramsWithoutAUsablePayloadDoNotOpen)
{
    PayloadBuilder builder(workPath(QStringLiteral("base")));
    builder.addFile(QStringLiteral("Installer/Configuration.icf"), "config");
    builder.addRandomFile(QStringLiteral("Packages/big.bin"), 200 * 1024, 3);
    ASSERT_TRUE(builder.build(workPath(QStringLiteral("base.exe")))) << qPrintable(builder.errorText());
    const QByteArray archive = readFile(builder.archivePath());

    const QByteArray image = PayloadBuilder::defaultImage();
    struct row_t
    {
        const char* what;
        QString program;
    };
    const QString noMarker = workPath(QStringLiteral("nomarker.exe"));
    // The archive follows the image directly, with no marker between them.
    writeFile(noMarker, image + archive);
    // writeProgram places the given bytes behind the marker; here nothing follows it, then 5000
    // filler bytes, then the archive cut 40 bytes short and cut in half.
    const QString markerAtEnd = writeProgram(QStringLiteral("markerend.exe"), QByteArray());
    const QString markerAndGarbage = writeProgram(QStringLiteral("garbage.exe"), QByteArray(5000, 'x'));
    const QString truncated = writeProgram(QStringLiteral("truncated.exe"), archive.left(archive.size() - 40));
    const QString truncatedHalf = writeProgram(QStringLiteral("half.exe"), archive.left(archive.size() / 2));
    const QString empty = workPath(QStringLiteral("empty.exe"));
    writeFile(empty, QByteArray());
    const row_t rows[] = {
        {"no marker", noMarker},
        {"marker at the end of the file", markerAtEnd},
        {"marker without an archive", markerAndGarbage},
        {"archive cut before its header", truncated},
        {"archive cut in half", truncatedHalf},
        {"empty file", empty},
        {"missing file", workPath(QStringLiteral("missing.exe"))},
    };
    for (const row_t& row : rows) {
        // The 77 shows that a failed open writes 0 to count rather than leaving it untouched.
        uint32_t count = 77;
        EXPECT_EQ(0, PackerOpen(w(row.program), &count)) << row.what;
        EXPECT_EQ(0u, count) << row.what;
        // A failed open leaves no payload from an earlier open selected, so nothing lists and
        // nothing extracts.
        EXPECT_TRUE(listing().empty()) << row.what;
        EXPECT_EQ(1, extract(QStringLiteral("Configuration.icf")).rc) << row.what;
    }

    // The same archive behind the marker opens.
    uint32_t count = 0;
    EXPECT_EQ(1, PackerOpen(w(writeProgram(QStringLiteral("good.exe"), archive)), &count));
    // Two files plus the Installer and Packages folders make 4.
    EXPECT_EQ(4u, count);
}

TEST_F(PackerTest, TheFirstMarkerInTheFileWins)
{
    PayloadBuilder first(workPath(QStringLiteral("first")));
    first.addFile(QStringLiteral("which.txt"), "first payload");
    ASSERT_TRUE(first.build(workPath(QStringLiteral("first.exe")))) << qPrintable(first.errorText());
    PayloadBuilder second(workPath(QStringLiteral("second")));
    second.addFile(QStringLiteral("which.txt"), "second payload");
    ASSERT_TRUE(second.build(workPath(QStringLiteral("second.exe")))) << qPrintable(second.errorText());

    const QByteArray firstArchive = readFile(first.archivePath());
    // The second marker and archive come after the first archive, as the trailer.
    const QString program = writeProgram(QStringLiteral("two.exe"), firstArchive,
                                         PayloadMarker::bytes() + readFile(second.archivePath()));
    uint32_t count = 0;
    ASSERT_EQ(1, PackerOpen(w(program), &count));
    EXPECT_EQ(QByteArray("first payload"), extract(QStringLiteral("which.txt")).bytes);

    // A marker inside the image would be taken for the payload: what follows
    // it there is no archive, so the program does not open.
    const QString shadowed = writeProgram(QStringLiteral("shadowed.exe"), firstArchive, QByteArray(),
                                          PayloadBuilder::defaultImage() + PayloadMarker::bytes() + "code");
    EXPECT_EQ(0, PackerOpen(w(shadowed), &count));
}

TEST_F(PackerTest, OurOwnProgramImageHoldsNoMarker)
{
    // The test program's own file must hold no marker; otherwise the scan would take its bytes for
    // a payload, and the open below would not fail as expected.
    const QByteArray self = readFile(QCoreApplication::applicationFilePath());
    ASSERT_FALSE(self.isEmpty());
    EXPECT_EQ(-1, PayloadMarker::find(self.constData(), self.size()));
    uint32_t count = 0;
    EXPECT_EQ(0, PackerOpen(w(QCoreApplication::applicationFilePath()), &count));
    // The marker's bytes are pinned to a fixed value, so any change to PayloadMarker shows up
    // here.
    EXPECT_EQ(QByteArray::fromHex("49706173746572B67C9EB0153AC92141"), PayloadMarker::bytes());
}

TEST_F(PackerTest, DamagedEntriesAreFailuresAndOthersStillExtract)
{
    const QByteArray good = "the good entry's text";
    const QByteArray checked = QByteArray("checked entry ").repeated(200);
    PayloadBuilder builder(workPath(QStringLiteral("damage")));
    // With header compression off, names and checksums sit in the archive as plain bytes that
    // SevenZipEdit can find and patch.
    builder.addSevenZipOption(QStringLiteral("-mhc=off"));
    builder.addFile(QStringLiteral("Data/a_good.txt"), good);
    builder.addFile(QStringLiteral("Data/b_checked.txt"), checked);
    builder.addRandomFile(QStringLiteral("Data/c_random.bin"), 64 * 1024, 5);
    ASSERT_TRUE(builder.build(workPath(QStringLiteral("damage.exe")))) << qPrintable(builder.errorText());
    const QByteArray archive = readFile(builder.archivePath());

    // CRC mismatch: the decoder warns, which counts as damage.
    QByteArray badCrc = archive;
    ASSERT_TRUE(SevenZipEdit::breakEntryCrc(badCrc, checked));
    uint32_t count = 0;
    ASSERT_EQ(1, PackerOpen(w(writeProgram(QStringLiteral("crc.exe"), badCrc)), &count));
    // The entry with the broken checksum fails without a block, while its neighbours still
    // extract.
    const extracted_t bad = extract(QStringLiteral("b_checked.txt"));
    EXPECT_EQ(1, bad.rc);
    EXPECT_FALSE(bad.blockHandedOut);
    EXPECT_EQ(good, extract(QStringLiteral("a_good.txt")).bytes);
    EXPECT_EQ(PayloadBuilder::randomBytes(64 * 1024, 5), extract(QStringLiteral("c_random.bin")).bytes);

    // Damaged compressed data of the random entry (the last packed stream
    // before the header).
    QByteArray badData = archive;
    // The 7z start header is 32 bytes long and holds the next-header offset as a little-endian
    // 64-bit value at byte 12, so the header starts at 32 plus that offset.
    const int headerStart = 32 + static_cast<int>(qFromLittleEndian<quint64>(archive.constData() + 12));
    // XOR with 0x5a changes one byte 30000 bytes before the header, inside the packed data of the
    // 64 KiB random entry.
    badData[headerStart - 30000] = static_cast<char>(badData[headerStart - 30000] ^ 0x5a);
    ASSERT_EQ(1, PackerOpen(w(writeProgram(QStringLiteral("data.exe"), badData)), &count));
    EXPECT_EQ(1, extract(QStringLiteral("c_random.bin")).rc);
    EXPECT_EQ(good, extract(QStringLiteral("a_good.txt")).bytes);
}

TEST_F(PackerTest, UnsafeEntryNamesAreRefused)
{
    PayloadBuilder builder(workPath(QStringLiteral("unsafe")));
    builder.addSevenZipOption(QStringLiteral("-mhc=off"));
    builder.addFile(QStringLiteral("xx/evil.txt"), "parent");
    builder.addFile(QStringLiteral("xabsolute.txt"), "absolute");
    builder.addFile(QStringLiteral("ok.txt"), "fine");
    // 200 + 1 + 70 gives a 271-character path.
    const QString longName = QString(200, QLatin1Char('d')) + QLatin1Char('/') + QString(70, QLatin1Char('f'));
    builder.addFile(longName, "long");
    ASSERT_TRUE(builder.build(workPath(QStringLiteral("unsafe.exe")))) << qPrintable(builder.errorText());
    QByteArray archive = readFile(builder.archivePath());
    // Each replacement has as many characters as the stored name, so the header keeps its size and
    // layout.
    ASSERT_TRUE(SevenZipEdit::patchHeader(archive, utf16LittleEndian(QStringLiteral("xx/evil.txt")),
                                          utf16LittleEndian(QStringLiteral("../evil.txt"))));
    ASSERT_TRUE(SevenZipEdit::patchHeader(archive, utf16LittleEndian(QStringLiteral("xabsolute.txt")),
                                          utf16LittleEndian(QStringLiteral("/absolute.txt"))));

    uint32_t count = 0;
    ASSERT_EQ(1, PackerOpen(w(writeProgram(QStringLiteral("patched.exe"), archive)), &count));
    const auto items = listing();
    // The listing still shows a refused name; only extraction rejects it.
    EXPECT_EQ(1u, items.count("../evil.txt"));
    EXPECT_EQ(1, extract(QStringLiteral("evil.txt")).rc);
    EXPECT_EQ(1, extract(QStringLiteral("absolute.txt")).rc);
    EXPECT_EQ(1, extract(longName).rc);
    EXPECT_EQ(QByteArray("fine"), extract(QStringLiteral("ok.txt")).bytes);
    // The listing cuts an over-long name to what a record holds.
    EXPECT_EQ(1u, items.count(longName.left(259).toStdString()));
}

TEST(PayloadEntryNameRule, NamesWindowsWouldOpenElsewhereAreRefused)
{
    struct row_t
    {
        const char* name;
        bool safe;
    };
    const row_t rows[] = {
        {"Installer/Configuration.icf", true},
        {"Installer\\Language\\installer_2_5_eng-us.qm", true},
        {"Packages/Tool.v2/Setup/app2.msi", true},
        {"console.txt", true},
        {"COM10.txt", true},
        {"nullable/x.txt", true},
        {"", false},
        {"/absolute.txt", false},
        {"a/../b.txt", false},
        {"C:file.txt", false},
        {"Installer/file.txt:hidden", false},
        {"Installer/name:stream/x.txt", false},
        {"CON", false},
        {"Installer/aux.txt", false},
        {"nul.tar.gz", false},
        {"Com1.log", false},
        {"lpt9", false},
        {"prn .txt", false},
        {"conin$", false},
        // Ports 0 and the superscript ports are Windows's too.
        {"COM0", false},
        {"Installer/lpt0.txt", false},
        {"Installer/COM\u00b9", false},
        {"LPT\u00b2.log", false},
        {"Packages/com\u00b3.txt/x.msi", false},
        {"lpt\u00b3", false},
        {"Console/con-tools/COM10/LPT", true},
        {"COM\u2074.txt", true},
        {"Installer/trailing.", false},
        {"folder./x.txt", false},
        {"Installer/trailing ", false},
        {"folder /x.txt", false},
    };
    // whyUnsafe() must return an empty reason exactly when isSafe() accepts the name. By these
    // rows, a device name is refused in any path part, with or without an extension; COM10 and the
    // superscript 4 are not device ports, and a trailing dot or space, a colon or a parent
    // reference is refused.
    for (const row_t& row : rows) {
        const QString name = QString::fromUtf8(row.name);
        EXPECT_EQ(row.safe, PayloadEntryName::isSafe(name)) << row.name;
        EXPECT_EQ(row.safe, PayloadEntryName::whyUnsafe(name).isEmpty()) << row.name;
    }
}

TEST_F(PackerTest, DeviceStreamAndTrimmedNamesAreRefusedWithTheirReason)
{
    PayloadBuilder builder(workPath(QStringLiteral("devices")));
    builder.addSevenZipOption(QStringLiteral("-mhc=off"));
    const char* const stored[] = {"dev.txt", "str.txt", "dot.txt", "blk.txt", "com.txt", "zer.txt", "sup.txt"};
    // Each patched name has as many UTF-16 units as the stored one it replaces, so the header
    // layout is kept; every file's text is its own stored name.
    const char* const patched[] = {"nul.txt", "s:t.txt", "dot.tx.", "blk.tx ", "COM1.tx", "LPT0.tx", "COM\u00b3.tx"};
    for (const char* name : stored)
        builder.addFile(QStringLiteral("Installer/") + QString::fromLatin1(name), name);
    builder.addFile(QStringLiteral("Installer/ok.txt"), "fine");
    ASSERT_TRUE(builder.build(workPath(QStringLiteral("devices.exe")))) << qPrintable(builder.errorText());
    QByteArray archive = readFile(builder.archivePath());
    for (size_t i = 0; i < std::size(stored); ++i) {
        ASSERT_TRUE(SevenZipEdit::patchHeader(archive, utf16LittleEndian(QString::fromLatin1(stored[i])),
                                              utf16LittleEndian(QString::fromUtf8(patched[i]))))
            << stored[i];
    }

    // Logging must be on for the refusal messages to reach the capture.
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    uint32_t count = 0;
    ASSERT_EQ(1, PackerOpen(w(writeProgram(QStringLiteral("patched.exe"), archive)), &count));
    for (const char* name : patched) {
        const QString entry = QStringLiteral("Installer/") + QString::fromUtf8(name);
        EXPECT_EQ(1, extract(entry).rc) << name;
        // Every refused entry is logged with the same reason text that whyUnsafe() gives for it.
        EXPECT_TRUE(capture.contains(QStringLiteral("PackerOpen: entry name refused (%1): %2")
                                         .arg(PayloadEntryName::whyUnsafe(entry), entry)))
            << name;
    }
    EXPECT_TRUE(capture.contains(
        QStringLiteral("PackerOpen: entry name refused (a device name): Installer/nul.txt")));
    EXPECT_EQ(QByteArray("fine"), extract(QStringLiteral("Installer/ok.txt")).bytes);
}

TEST_F(PackerTest, AnArchiveWhoseNamesRepeatDoesNotOpen)
{
    struct row_t
    {
        const char* what;
        const char* first;
        const char* second;
    };
    const row_t rows[] = {
        {"letter case", "Installer/Configuration.icf", "Installer/CONFIGURATION.icf"},
        {"separator", "Installer/Language/a.qm", "Installer\\Language\\a.qm"},
    };
    for (const row_t& row : rows) {
        // Each row gets its own build folder, named after the row with spaces turned into dashes.
        PayloadBuilder builder(workPath(QStringLiteral("repeat-") + QString::fromLatin1(row.what).replace(' ', '-')));
        builder.addFile(QString::fromLatin1(row.first), "first");
        builder.addFile(QStringLiteral("Installer/other.txt"), "other");
        builder.addFile(QString::fromLatin1(row.second), "second");
        const QString program = workPath(QStringLiteral("repeat.exe"));
        ASSERT_TRUE(builder.build(program)) << qPrintable(builder.errorText());

        installerLoggingEnabled = true;
        QtMessageCapture capture;
        uint32_t count = 7;
        // Names that differ only in letter case or separator count as one name, so the whole
        // archive is refused and count is reset from 7 to 0.
        EXPECT_EQ(0, PackerOpen(w(program), &count)) << row.what;
        EXPECT_EQ(0u, count) << row.what;
        EXPECT_EQ(1, extract(QString::fromLatin1(row.first)).rc) << row.what;
        // Whichever of the two the archive lists second is named.
        const QString prefix = QStringLiteral("CSevenZipArchive: two entries are named alike: ");
        EXPECT_TRUE(capture.contains(prefix + PayloadEntryName::withSlashes(QString::fromLatin1(row.first))) ||
                    capture.contains(prefix + PayloadEntryName::withSlashes(QString::fromLatin1(row.second))))
            << row.what;

        // A patch archive that repeats a name writes nothing.
        const QString target = workPath(QStringLiteral("repeat-out/"));
        // Removing the folder first keeps files from an earlier row out of the emptiness check.
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        // The archive is checked for repeated names before anything is written, so the folder
        // stays empty and 0 is returned.
        EXPECT_EQ(0, PackerExtractArchive(w(builder.archivePath()), w(target))) << row.what;
        EXPECT_TRUE(QDir(target).isEmpty()) << row.what;
    }
}

class PackerArchiveTest : public PayloadTest
{
protected:
    // Builds a program through the builder but returns only the archive file it produced.
    QByteArray archiveOf(PayloadBuilder& builder)
    {
        EXPECT_TRUE(builder.build(workPath(QStringLiteral("patch.exe")))) << qPrintable(builder.errorText());
        return readFile(builder.archivePath());
    }
};

TEST_F(PackerArchiveTest, ExtractsEveryEntryIntoTheFolder)
{
    PayloadBuilder builder(workPath(QStringLiteral("patch")));
    builder.addFile(QStringLiteral("Packages/App/Setup/app.msp"), "patch bytes");
    builder.addFile(QStringLiteral("Installer/Configuration.icf"), "config");
    builder.addFile(QStringLiteral("Installer/Empty.txt"), QByteArray());
    const QString archive = workPath(QStringLiteral("patch.7z"));
    writeFile(archive, archiveOf(builder));

    // The target ends with a separator, because the entry names are appended to it as they stand.
    const QString target = workPath(QStringLiteral("out")) + QLatin1Char('/');
    QDir().mkpath(target);
    EXPECT_EQ(1, PackerExtractArchive(w(archive), w(target)));
    EXPECT_EQ(QByteArray("patch bytes"), readFile(target + QStringLiteral("Packages/App/Setup/app.msp")));
    EXPECT_EQ(QByteArray("config"), readFile(target + QStringLiteral("Installer/Configuration.icf")));
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("Installer/Empty.txt")).isFile());

    // A target folder written with backslashes and without a closing
    // separator: the names are glued to its last part.
    const QString glued = workPath(QStringLiteral("glue"));
    QDir().mkpath(glued);
    // With no closing separator the names are glued to the last part: "glue\x" plus "Installer/…"
    // gives glue/xInstaller/….
    EXPECT_EQ(1, PackerExtractArchive(w(archive), w(QString(glued + QStringLiteral("/x")).replace('/', '\\'))));
    EXPECT_EQ(QByteArray("config"), readFile(glued + QStringLiteral("/xInstaller/Configuration.icf")));

    // A missing archive or a missing target folder returns 0, and the folder is not created.
    EXPECT_EQ(0, PackerExtractArchive(w(workPath(QStringLiteral("missing.7z"))), w(target)));
    EXPECT_EQ(0, PackerExtractArchive(w(archive), w(workPath(QStringLiteral("no/such/folder/")))));
}

TEST_F(PackerArchiveTest, StopsAtADamagedOrRefusedEntryWithoutPartialFiles)
{
    PayloadBuilder builder(workPath(QStringLiteral("patch")));
    builder.addSevenZipOption(QStringLiteral("-mhc=off"));
    const QByteArray checked = QByteArray("checked ").repeated(5000);
    builder.addFile(QStringLiteral("a_first.txt"), "first");
    builder.addFile(QStringLiteral("b_checked.txt"), checked);
    builder.addFile(QStringLiteral("c_third.txt"), "third");
    const QByteArray archive = archiveOf(builder);

    QByteArray badCrc = archive;
    ASSERT_TRUE(SevenZipEdit::breakEntryCrc(badCrc, checked));
    const QString crcArchive = workPath(QStringLiteral("crc.7z"));
    writeFile(crcArchive, badCrc);
    const QString target = workPath(QStringLiteral("crc-out/"));
    QDir().mkpath(target);
    // Extraction stops at the damaged second entry: the first file stays, the damaged one leaves
    // no file behind, and the third is never reached.
    EXPECT_EQ(0, PackerExtractArchive(w(crcArchive), w(target)));
    EXPECT_EQ(QByteArray("first"), readFile(target + QStringLiteral("a_first.txt")));
    // Listing hidden files too shows that no leftover temporary file remains.
    EXPECT_EQ(QStringList{QStringLiteral("a_first.txt")}, QDir(target).entryList(QDir::Files | QDir::Hidden));

    QByteArray slip = archive;
    // "../third.tx" has the 11 characters of "c_third.txt", so the header keeps its size.
    ASSERT_TRUE(SevenZipEdit::patchHeader(slip, utf16LittleEndian(QStringLiteral("c_third.txt")),
                                          utf16LittleEndian(QStringLiteral("../third.tx"))));
    const QString slipArchive = workPath(QStringLiteral("slip.7z"));
    writeFile(slipArchive, slip);
    const QString inner = workPath(QStringLiteral("slip/inner/"));
    QDir().mkpath(inner);
    // The first two entries are written inside the target, and the refused name makes the call
    // return 0 without writing above it.
    EXPECT_EQ(0, PackerExtractArchive(w(slipArchive), w(inner)));
    EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("slip/third.tx"))));
    EXPECT_TRUE(QFile::exists(inner + QStringLiteral("b_checked.txt")));

    // A patch entry named for a device of Windows: nothing of it is written.
    const char* const devices[] = {"x/COM\u00b9.text", "x/LPT0.text", "x/lpt\u00b2.text", "COM0/x.text"};
    for (const char* device : devices) {
        const QString name = QString::fromUtf8(device);
        QByteArray named = archive;
        ASSERT_TRUE(SevenZipEdit::patchHeader(named, utf16LittleEndian(QStringLiteral("c_third.txt")),
                                              utf16LittleEndian(name)))
            << device;
        const QString namedArchive = workPath(QStringLiteral("device.7z"));
        writeFile(namedArchive, named);
        const QString out = workPath(QStringLiteral("device-out/"));
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        EXPECT_EQ(0, PackerExtractArchive(w(namedArchive), w(out))) << device;
        // Neither the file nor the folder named by the first path part may appear.
        EXPECT_FALSE(QFileInfo::exists(out + name.section(QLatin1Char('/'), 0, 0))) << device;
    }
}
