#pragma once
// Owns every package record of one settings object. The package lists, the
// backup and the kept main package only point into it, so a record lives
// until it is destroyed here (at once when a list drops it for good, else
// with the settings object) and is never freed twice.

#include "Application/Settings/PackageRecord.h"

#include <memory>
#include <vector>

class CPackageRecordStore
{
public:
    CPackageRecordStore();
    ~CPackageRecordStore();
    CPackageRecordStore(const CPackageRecordStore&) = delete;
    CPackageRecordStore& operator=(const CPackageRecordStore&) = delete;

    // A new record with the values of a segment that names no key.
    pkgInfo_t* create();
    // Frees a record of this store; anything else is left alone.
    void destroy(const pkgInfo_t* record);
    // Hands a record of this store over to a new owner; null for anything
    // else.
    std::unique_ptr<pkgInfo_t> release(const pkgInfo_t* record);
    // Takes a record over; answers it (null for null).
    pkgInfo_t* adopt(std::unique_ptr<pkgInfo_t> record);
    // Takes every record of other over in one step; the records keep their
    // addresses.
    void adoptAll(CPackageRecordStore& other);

private:
    std::vector<std::unique_ptr<pkgInfo_t>> m_records;
};
