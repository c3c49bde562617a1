/*
 * Keeps package records in a vector of unique pointers and hands out raw pointers that stay valid
 * for as long as the record is held here. create and adopt append a record, release and destroy
 * find one by its address and take it out, and adoptAll moves another store's records in without
 * moving the records themselves.
 */
#include "Application/Settings/CPackageRecordStore.h"

#include <algorithm>

CPackageRecordStore::CPackageRecordStore() = default;
CPackageRecordStore::~CPackageRecordStore() = default;

pkgInfo_t* CPackageRecordStore::create()
{
    m_records.push_back(std::make_unique<pkgInfo_t>());
    return m_records.back().get();
}

void CPackageRecordStore::destroy(const pkgInfo_t* record)
{
    release(record);
}

std::unique_ptr<pkgInfo_t> CPackageRecordStore::release(const pkgInfo_t* record)
{
    // This is a linear search by address; a null or foreign pointer returns null and leaves the
    // store unchanged.
    const auto it = std::find_if(m_records.begin(), m_records.end(),
                                 [record](const std::unique_ptr<pkgInfo_t>& owned) { return owned.get() == record; });
    if (it == m_records.end())
        return nullptr;
    std::unique_ptr<pkgInfo_t> released = std::move(*it);
    m_records.erase(it);
    return released;
}

pkgInfo_t* CPackageRecordStore::adopt(std::unique_ptr<pkgInfo_t> record)
{
    if (!record)
        return nullptr;
    m_records.push_back(std::move(record));
    return m_records.back().get();
}

void CPackageRecordStore::adoptAll(CPackageRecordStore& other)
{
    if (&other == this)
        return;
    m_records.reserve(m_records.size() + other.m_records.size());
    for (std::unique_ptr<pkgInfo_t>& record : other.m_records)
        m_records.push_back(std::move(record));
    // The moved-from entries are now null, so they are cleared to leave other empty rather than
    // holding nulls.
    other.m_records.clear();
}
