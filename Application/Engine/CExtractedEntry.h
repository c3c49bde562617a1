/*
 * ok() is true only when the extraction returned 0. bytes() points into the block that the
 * destructor frees, so it is valid only while the object lives. Copying is deleted so that the
 * block is freed once.
 */
#pragma once
// One payload entry decoded into memory (PackerExtractItem), released with
// its owner.

#include <QString>

#include <cstdint>

class CExtractedEntry
{
public:
    explicit CExtractedEntry(const QString& name);
    ~CExtractedEntry();
    CExtractedEntry(const CExtractedEntry&) = delete;
    CExtractedEntry& operator=(const CExtractedEntry&) = delete;

    bool ok() const { return m_bOk; }
    const unsigned char* bytes() const { return m_pBytes; }
    uint32_t size() const { return m_nSize; }

private:
    unsigned char* m_pBlock = nullptr;
    const unsigned char* m_pBytes = nullptr;
    uint32_t m_nSize = 0;
    bool m_bOk = false;
};
