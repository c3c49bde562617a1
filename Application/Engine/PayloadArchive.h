#pragma once
// The C++ side of the payload layer (Packer.h): the archive PackerOpen
// opened, for those that extract many of its entries at once, and the
// whole-archive extraction from any range of a file.

#include "Application/Engine/ArchiveSource.h"
#include "Application/Engine/SevenZipArchive.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace PayloadArchive {

// The open payload archive, shared with whoever extracts from it; null while
// none is open.
std::shared_ptr<const CSevenZipArchive> current();

// Whether entry index of the open payload may be written to disk: a file
// whose name is a safe relative path and that the reader does not refuse.
bool isExtractable(size_t index);

// Why entry index is not extractable, for the trace; empty when it is.
QString whyNotExtractable(size_t index);

enum textRead_t {
    TextRead,      // appended to the bytes
    TextMissing,   // no such file, or one that is refused
    TextTooLarge,  // larger than the caller takes into memory
    TextDamaged,
};

// Finds name in the open payload as PackerExtractItem does and appends its
// bytes to *bytes, decoded straight into it, when it holds at most maxSize
// bytes. On any failure *bytes stays as it was.
textRead_t readText(const QString& name, uint64_t maxSize, QByteArray* bytes);

// Writes every entry of the archive in source's range into targetFolder +
// entry name, as PackerExtractArchive does.
int extractAll(std::unique_ptr<CArchiveSource> source, const QString& targetFolder);

} // namespace PayloadArchive
