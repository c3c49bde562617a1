#pragma once
// The payload behind the program image: a 16-byte marker followed by a 7z
// archive (and whatever signing appends, never read). A thin C-style layer
// over one process-wide archive state: find the payload, list its entries,
// extract one entry into memory; and, apart from that state, extract every
// entry of an archive file into a folder. The program file is read with
// pread where needed, never mapped or read whole; extracting an entry
// decodes that entry's block only.
//
// Paths are UTF-16. Entry names are compared with "/" and "\" alike and
// without regard to the case of A-Z; a requested name matches every stored
// name that ends with it, and the first such entry wins.
//
// Calling order: PackerOpen once; then PackerListItems and PackerExtractItem
// / PackerFreeBuffer; PackerClose at the end. Not thread-safe: callers
// serialise their use.

#include <cstddef>
#include <cstdint>

extern "C" {

struct packerItem_t
{
    char name[260];  // as stored (UTF-8, NUL-terminated), no trailing "/"
    int32_t isDir;   // 1 for a folder
    uint32_t size;   // unpacked size in bytes
};

// 1 when the payload was found in the program file and its archive opened;
// *entryCount then holds the number of entries, folders included. 0 when the
// file cannot be read, holds no marker or no valid archive behind it.
int PackerOpen(const char16_t* programFile, uint32_t* entryCount);
// The same for a program file already open for reading (its descriptor):
// the payload is read from that very file, the one its trust check read.
int PackerOpenDescriptor(int programFile, uint32_t* entryCount);

// One record per entry, in archive order; the array (malloc) belongs to the
// caller. Nothing (null, 0) while no archive is open.
void PackerListItems(packerItem_t** items, uint32_t* count);

// 0 when the first entry matching name was decoded and its CRC checked:
// *data (free it with PackerFreeBuffer) holds exactly its bytes, *size their
// number, *offset is 0. 1 when nothing matches, the entry is a folder, its
// name is refused (absolute, "..", too long) or it is damaged; *data stays null.
int PackerExtractItem(const char16_t* name, unsigned char** data, uint32_t* size, uint32_t* offset);

// Releases a block from PackerExtractItem; answers 1.
int PackerFreeBuffer(unsigned char* data);

// Writes every entry of the 7z archive file into targetFolder + entry name
// (no separator is put between them). Folders are created one level at a
// time, so an archive lists a folder before what it holds. 1 when every
// entry was written; 0 when the archive cannot be read, an entry is damaged
// or refused, or a file cannot be written: what was written before stays,
// a file whose writing failed does not.
int PackerExtractArchive(const char16_t* archive, const char16_t* targetFolder);

// Releases the process-wide state; answers 1.
int PackerClose(void);

// 1 when storedName (UTF-8) ends with requested under the matching rule above.
int PackerNameEndsWith(const char* storedName, const char16_t* requested);

// Decodes entry index like PackerExtractItem. *name receives the stored name
// in UTF-16 (at most nameCapacity - 1 units and a terminating 0), *isFile 1
// for a file (whose bytes are then in *data, for PackerFreeBuffer), 0 for a
// folder. 0 on success, 2 when index is the number of entries, 1 otherwise.
int PackerExtractItemByIndex(uint32_t index, unsigned char** data, uint32_t* size, char16_t* name,
                             uint32_t nameCapacity, int32_t* isFile);

// The part of an 8-bit path behind its last "/" in UTF-16, read with the
// ANSI code page (Latin-1 here); at most capacity - 1 units and a
// terminating 0. Answers the number of units written.
uint32_t PackerFileNameToWide(const char* path, char16_t* out, uint32_t capacity);

} // extern "C"

static_assert(sizeof(packerItem_t) == 268, "entry records are 268 bytes");
