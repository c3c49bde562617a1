// The sample ships its program stripped, as an installer is downloaded; the
// symbols stay beside it in a debug file that the program names, where a
// debugger finds them.

#include "tests/integration/SampleInstallerTest.h"

#include <QFileInfo>
#include <QMap>

#include <elf.h>

#include <cstring>

namespace {

struct elfSection_t {
    quint32 type = SHT_NULL;
    QByteArray bytes; // empty for sections without contents in the file
};

// The sections of a 64-bit little-endian ELF file by name; empty when the
// bytes are not one.
QMap<QByteArray, elfSection_t> elfSections(const QByteArray& file)
{
    QMap<QByteArray, elfSection_t> sections;
    Elf64_Ehdr header;
    if (file.size() < qint64(sizeof(header)))
        return sections;
    std::memcpy(&header, file.constData(), sizeof(header));
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64
        || header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_shentsize != sizeof(Elf64_Shdr)
        || header.e_shstrndx >= header.e_shnum)
        return sections;
    const auto within = [&file](quint64 offset, quint64 size) {
        return offset <= quint64(file.size()) && size <= quint64(file.size()) - offset;
    };
    if (!within(header.e_shoff, quint64(header.e_shnum) * sizeof(Elf64_Shdr)))
        return sections;
    QList<Elf64_Shdr> headers;
    for (int i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section;
        std::memcpy(&section, file.constData() + header.e_shoff + quint64(i) * sizeof(section), sizeof(section));
        headers << section;
    }
    const Elf64_Shdr& names = headers.at(header.e_shstrndx);
    if (!within(names.sh_offset, names.sh_size))
        return sections;
    const QByteArray nameTable = file.mid(qint64(names.sh_offset), qint64(names.sh_size));
    for (const Elf64_Shdr& section : qAsConst(headers)) {
        if (section.sh_name >= quint32(nameTable.size()))
            continue;
        elfSection_t found;
        found.type = section.sh_type;
        if (section.sh_type != SHT_NOBITS && within(section.sh_offset, section.sh_size))
            found.bytes = file.mid(qint64(section.sh_offset), qint64(section.sh_size));
        sections.insert(QByteArray(nameTable.constData() + section.sh_name), found);
    }
    return sections;
}

// The checksum that a debug link carries (CRC-32, as zlib computes it).
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A program of the sample: no debug information in it, and a link to its
// debug file beside the sample, where a debugger started on the sample looks
// first; the debug file holds the symbols of the same build.
void expectStrippedWithSymbolsBeside(const QByteArray& program, const QString& sampleFolder)
{
    const QMap<QByteArray, elfSection_t> sections = elfSections(program);
    ASSERT_FALSE(sections.isEmpty()) << "no ELF file";
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        EXPECT_FALSE(it.key().startsWith(".debug_")) << it.key().constData();
    ASSERT_TRUE(sections.contains(".gnu_debuglink")) << "the program names no debug file";

    // The link: the debug file's name, padding to four bytes, its CRC-32.
    const QByteArray link = sections.value(".gnu_debuglink").bytes;
    const int end = link.indexOf('\0');
    ASSERT_GT(end, 0);
    const QByteArray name = link.left(end);
    EXPECT_FALSE(name.contains('/'));
    const int crcAt = (end + 4) & ~3;
    ASSERT_EQ(link.size(), crcAt + 4);
    quint32 linkedCrc = 0;
    std::memcpy(&linkedCrc, link.constData() + crcAt, sizeof(linkedCrc));

    const QString symbolsPath = sampleFolder + QLatin1Char('/') + QString::fromUtf8(name);
    const QByteArray symbols = readFile(symbolsPath);
    ASSERT_FALSE(symbols.isEmpty()) << "no debug file " << qPrintable(symbolsPath);
    EXPECT_EQ(linkedCrc, crc32(symbols));
    const QMap<QByteArray, elfSection_t> debug = elfSections(symbols);
    ASSERT_TRUE(debug.contains(".debug_info"));
    EXPECT_FALSE(debug.value(".debug_info").bytes.isEmpty());
    ASSERT_TRUE(sections.contains(".note.gnu.build-id"));
    EXPECT_EQ(sections.value(".note.gnu.build-id").bytes, debug.value(".note.gnu.build-id").bytes);
}

} // namespace

TEST_F(SampleInstallerTest, ItsProgramsShipWithoutDebugInformationAndNameTheirSymbolsBesideTheSample)
{
    const QString folder = QFileInfo(sampleInstaller()).absolutePath();
    {
        SCOPED_TRACE("the installer program");
        expectStrippedWithSymbolsBeside(readFile(sampleImage()), folder);
    }
    {
        SCOPED_TRACE("the installer service in the payload");
        ASSERT_TRUE(openPayload());
        const QString service = QStringLiteral("Installer/InstallerService.exe");
        ASSERT_EQ(0, m_unpacker->UnpackResources({service}));
        expectStrippedWithSymbolsBeside(readFile(productCache() + service), folder);
    }
}
