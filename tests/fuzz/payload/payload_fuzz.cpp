// Arbitrary bytes behind a valid marker: the program file as the payload
// layer finds it. Every listed entry is extracted, and the same bytes are
// handed to the whole-archive extraction into a scratch folder. The
// archive's checksums are made valid first (SevenZipChecksums.h).

#include "Application/Engine/Packer.h"
#include "Application/Engine/PayloadMarker.h"
#include "tests/fuzz/SevenZipChecksums.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

const char16_t* wide(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

QString scratch(const QString& name)
{
    return QDir(QDir::tempPath()).filePath(
        QStringLiteral("brelt-fuzz-payload-%1-%2").arg(QCoreApplication::applicationPid()).arg(name));
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// What the reader allocates must follow what the archive holds, never what
// it claims: an allocation far beyond what a small input can need is a
// fault, reported as one.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=0:max_allocation_size_mb=256";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray archive =
        FuzzSevenZip::withValidChecksums(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    const QString program = scratch(QStringLiteral("program.exe"));
    if (!writeFile(program, QByteArray("MZ image") + PayloadMarker::bytes() + archive))
        return 0;

    uint32_t count = 0;
    if (PackerOpen(wide(program), &count) == 1) {
        packerItem_t* items = nullptr;
        uint32_t listed = 0;
        PackerListItems(&items, &listed);
        if (listed != count)
            std::abort();
        for (uint32_t i = 0; i < listed; ++i) {
            const QString name = QString::fromUtf8(items[i].name);
            unsigned char* block = nullptr;
            uint32_t blockSize = 0;
            uint32_t offset = 0;
            if (PackerExtractItem(wide(name), &block, &blockSize, &offset) == 0) {
                // Touch every byte handed out.
                volatile unsigned char sum = 0;
                for (uint32_t k = 0; k < blockSize; ++k)
                    sum = static_cast<unsigned char>(sum + block[offset + k]);
            }
            PackerFreeBuffer(block);
        }
        std::free(items);
    }
    PackerClose();

    const QString archivePath = scratch(QStringLiteral("archive.7z"));
    const QString target = scratch(QStringLiteral("out")) + QStringLiteral("/inner/");
    if (writeFile(archivePath, archive) && QDir().mkpath(target)) {
        PackerExtractArchive(wide(archivePath), wide(target));
        // Nothing may land beside the target folder.
        const QDir outer(scratch(QStringLiteral("out")));
        if (outer.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) != QStringList{QStringLiteral("inner")})
            std::abort();
    }
    QDir(scratch(QStringLiteral("out"))).removeRecursively();
    QFile::remove(archivePath);
    QFile::remove(program);
    return 0;
}
