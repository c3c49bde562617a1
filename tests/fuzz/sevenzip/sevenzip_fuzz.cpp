// Arbitrary bytes as a 7z archive for our reader: open it, and decode every
// entry it lists, with each entry's output capped so that a header claiming
// gigabytes of zeros costs no more than that cap. The archive's checksums
// are made valid first (SevenZipChecksums.h).

#include "Application/Engine/ArchiveSource.h"
#include "Application/Engine/SevenZipArchive.h"
#include "tests/fuzz/SevenZipChecksums.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

constexpr uint64_t kOutputCap = uint64_t(64) << 20;

QString scratch()
{
    return QDir(QDir::tempPath()).filePath(
        QStringLiteral("brelt-fuzz-sevenzip-%1.7z").arg(QCoreApplication::applicationPid()));
}

} // namespace

// Blocks claim their dictionary and sizes: what the reader allocates must
// follow what the archive holds, never what it claims; an allocation far
// beyond what a small input can need is a fault, reported as one.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=0:max_allocation_size_mb=256";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = scratch();
    {
        QFile file(path);
        const QByteArray archive =
            FuzzSevenZip::withValidChecksums(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
        if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size())
            return 0;
    }
    auto source = std::make_unique<CArchiveSource>();
    CSevenZipArchive archive;
    if (source->open(path) && archive.open(std::move(source))) {
        for (size_t i = 0; i < archive.entries().size(); ++i) {
            const sevenZipEntry_t& entry = archive.entries()[i];
            uint64_t got = 0;
            const bool ok = archive.decode(i, [&](const unsigned char* bytes, size_t length) {
                volatile unsigned char sum = 0;
                for (size_t k = 0; k < length; ++k)
                    sum = static_cast<unsigned char>(sum + bytes[k]);
                got += length;
                return got <= kOutputCap;
            });
            // A decoded entry is exactly as long as its header says.
            if (ok && got != entry.size)
                std::abort();
        }
    }
    QFile::remove(path);
    return 0;
}
