#pragma once
// The header of a 7z archive (the 7zip package's 7zFormat.txt), read as
// hostile input: every count is checked against the bytes that remain before
// anything is allocated for it, every offset against the archive's size.

#include "Application/Engine/SevenZipArchive.h"

#include <QByteArray>

class CSevenZipHeader
{
public:
    enum kind_t {
        HeaderDamaged,
        HeaderPlain,    // entries and blocks are filled
        HeaderEncoded,  // the real header is the decoded block `encoded`
    };

    static kind_t parse(const QByteArray& bytes, uint64_t archiveSize, CSevenZipArchive& archive,
                        sevenZipBlock_t& encoded);
};
