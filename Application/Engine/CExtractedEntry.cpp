/*
 * Decodes one named payload entry through PackerExtractItem and keeps the block for freeing, plus
 * a view of the bytes at the returned offset inside it.
 */
#include "Application/Engine/CExtractedEntry.h"
#include "Application/Engine/Packer.h"

CExtractedEntry::CExtractedEntry(const QString& name)
{
    uint32_t offset = 0;
    m_bOk = PackerExtractItem(reinterpret_cast<const char16_t*>(name.utf16()), &m_pBlock, &m_nSize, &offset) == 0;
    m_pBytes = m_pBlock ? m_pBlock + offset : nullptr;
}

CExtractedEntry::~CExtractedEntry()
{
    PackerFreeBuffer(m_pBlock);
}
