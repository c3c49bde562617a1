// Lookups on the package lists, removal of packages and the backup that
// makes narrowing the list for one operation reversible.

#include "Application/Settings/CInstallationSettings.h"

#include <initializer_list>

namespace {

// Index -1 of GetPackage: the kept main package.
constexpr unsigned kKeptMainPackageIndex = ~0u;

// Fails on an index past the end and on a null entry; for a null entry, out is still set to
// nullptr.
bool entryAt(const QList<pkgInfo_t*>& list, unsigned index, pkgInfo_t*& out)
{
    if (index >= static_cast<unsigned>(list.size()))
        return false;
    out = list.at(static_cast<int>(index));
    return out != nullptr;
}

// The first entry for which one of the fields, tried in order, is name.
bool findByFields(const QList<pkgInfo_t*>& list, const QString& name,
                  std::initializer_list<QString pkgInfo_t::*> fields, pkgInfo_t*& out)
{
    // Fields are tried within each package before moving on, so an earlier package matching on a
    // later field wins over a later package matching on the first field.
    for (pkgInfo_t* package : list) {
        if (!package)
            continue;
        for (QString pkgInfo_t::*field : fields) {
            if (package->*field == name) {
                out = package;
                return true;
            }
        }
    }
    return false;
}

// A type2 of 0 means there is no second type, so type 0 can never match through type2.
bool isOfType(const pkgInfo_t* package, int type, int type2)
{
    return package && (package->type == type || (type2 != 0 && package->type == type2));
}

} // namespace

unsigned CInstallationSettings::GetNumberOfPackages() const
{
    return static_cast<unsigned>(m_pkgBuffer.size());
}

// ~0u returns the main package that RemovePackage kept; if none is kept, it reaches entryAt, which
// fails as out of range.
bool CInstallationSettings::GetPackage(unsigned index, pkgInfo_t*& out) const
{
    if (index == kKeptMainPackageIndex && m_pKeptMainPackage) {
        out = m_pKeptMainPackage;
        return true;
    }
    return entryAt(m_pkgBuffer, index, out);
}

// Returns 0 when there is no main package, so callers then get the first package.
int CInstallationSettings::GetMainPackageIndex() const
{
    pkgInfo_t* package = nullptr;
    for (unsigned i = 0; i < GetNumberOfPackages(); ++i) {
        if (GetPackage(i, package) && package->type == PKG_TYPE_MAIN)
            return static_cast<int>(i);
    }
    return 0;
}

bool CInstallationSettings::FindPackage(const QString& name, pkgInfo_t*& out) const
{
    return findByFields(m_pkgBuffer, name,
                        {&pkgInfo_t::packageName, &pkgInfo_t::productCode, &pkgInfo_t::installationId}, out);
}

// The main package leaves the list but is kept for GetPackage(~0u) and never destroyed here. Other
// packages are destroyed unless retain is set, and DestroyPackage also spares any record the
// backup holds.
bool CInstallationSettings::RemovePackage(unsigned index, bool retain)
{
    pkgInfo_t* package = nullptr;
    if (index >= GetNumberOfPackages() || !GetPackage(index, package))
        return false;
    m_pkgBuffer.removeAt(static_cast<int>(index));
    if (package->type == PKG_TYPE_MAIN)
        m_pKeptMainPackage = package;
    else if (!retain)
        DestroyPackage(package);
    return true;
}

bool CInstallationSettings::ExcludePackage(const QString& name, bool retain)
{
    for (int i = 0; i < m_pkgBuffer.size(); ++i) {
        const pkgInfo_t* package = m_pkgBuffer.at(i);
        // Matches only by name or product code, unlike FindPackage, and handles only the first
        // match.
        if (!package || (package->packageName != name && package->productCode != name))
            continue;
        // Excluding the main package is accepted without removing it; with no main package, index
        // 0 is protected the same way.
        if (i == GetMainPackageIndex())
            return true;
        return RemovePackage(static_cast<unsigned>(i), retain);
    }
    return false;
}

// Unlike RemovePackage, this removes a main package without keeping it.
bool CInstallationSettings::RemovePackageRecord(pkgInfo_t* package, bool retain)
{
    const int index = package ? m_pkgBuffer.indexOf(package) : -1;
    if (index < 0)
        return false;
    m_pkgBuffer.removeAt(index);
    if (!retain)
        DestroyPackage(package);
    return true;
}

// m_packageRecords owns the records, so a pointer still held in either list must not be destroyed.
void CInstallationSettings::DestroyPackage(pkgInfo_t* package)
{
    // The backup still needs it: a restore puts it back.
    if (!package || m_pkgBackup.contains(package) || m_pkgBuffer.contains(package))
        return;
    if (m_pKeptMainPackage == package)
        m_pKeptMainPackage = nullptr;
    m_packageRecords.destroy(package);
}

// Saves the pointers themselves, not copies, and clears the previous backup first.
void CInstallationSettings::BackupPackageList()
{
    ClearPackageBackup();
    for (pkgInfo_t* package : qAsConst(m_pkgBuffer)) {
        if (package)
            m_pkgBackup.append(package);
    }
}

// An empty backup leaves the list unchanged. Records added since the backup drop out of the list
// but stay in m_packageRecords. After the restore, every backed-up record is in the list again, so
// the clear below destroys none of them.
void CInstallationSettings::RestorePackageList()
{
    if (!m_pkgBackup.isEmpty()) {
        m_pkgBuffer.clear();
        for (pkgInfo_t* package : qAsConst(m_pkgBackup)) {
            if (package)
                m_pkgBuffer.append(package);
        }
    }
    ClearPackageBackup();
}

void CInstallationSettings::ClearPackageBackup()
{
    // The backup is emptied before destroying, since DestroyPackage spares anything still in it.
    const QList<pkgInfo_t*> backup = m_pkgBackup;
    m_pkgBackup.clear();
    for (pkgInfo_t* package : backup)
        DestroyPackage(package);
}

int CInstallationSettings::GetNumberOfPackagesOfType(int type, int type2) const
{
    int count = 0;
    for (const pkgInfo_t* package : m_pkgBuffer) {
        if (isOfType(package, type, type2))
            ++count;
    }
    return count;
}

void CInstallationSettings::GetPackageIndicesOfType(QList<int>& out, int type, int type2) const
{
    out.clear();
    for (int i = 0; i < m_pkgBuffer.size(); ++i) {
        if (isOfType(m_pkgBuffer.at(i), type, type2))
            out.append(i);
    }
}

// Empty arguments are skipped; returns the first package that matches any non-empty one.
bool CInstallationSettings::FindPackageByCodes(const QString& productCode, const QString& upgradeCode,
                                               const QString& directory, pkgInfo_t*& out) const
{
    for (pkgInfo_t* package : m_pkgBuffer) {
        if (!package)
            continue;
        if ((!productCode.isEmpty() && package->productCode == productCode)
            || (!upgradeCode.isEmpty() && package->upgradeCode == upgradeCode)
            || (!directory.isEmpty() && package->packageDirectory == directory)) {
            out = package;
            return true;
        }
    }
    return false;
}

// Touches only PKG_TYPE_OTHER packages. select true selects them all; select false without byState
// clears them all; select false with byState selects only those whose installState is 0.
void CInstallationSettings::SetOtherPackagesSelection(bool select, bool byState)
{
    for (pkgInfo_t* package : qAsConst(m_pkgBuffer)) {
        if (!package || package->type != PKG_TYPE_OTHER)
            continue;
        package->selected = (select || !byState) ? select : package->installState == 0;
    }
}

// Numbers already in into are skipped and stay in removeFrom; the result is always true.
bool CInstallationSettings::MergePackageNumbers(const QList<int>& from, QList<int>& into, QList<int>& removeFrom)
{
    for (const int number : from) {
        if (into.contains(number))
            continue;
        into.append(number);
        removeFrom.removeAll(number);
    }
    return true;
}

unsigned CInstallationSettings::GetNumberOfWebUpdatePackages() const
{
    return static_cast<unsigned>(m_wuPkgBuffer.size());
}

bool CInstallationSettings::GetWebUpdatePackage(unsigned index, pkgInfo_t*& out) const
{
    return entryAt(m_wuPkgBuffer, index, out);
}

bool CInstallationSettings::FindWebUpdatePackage(const QString& name, pkgInfo_t*& out) const
{
    return findByFields(m_wuPkgBuffer, name,
                        {&pkgInfo_t::upgradeCode, &pkgInfo_t::productCode, &pkgInfo_t::packageUrl}, out);
}

// The record is destroyed at once, since the backup covers only the package list.
bool CInstallationSettings::RemoveWebUpdatePackage(unsigned index)
{
    pkgInfo_t* package = nullptr;
    if (!GetWebUpdatePackage(index, package))
        return false;
    m_wuPkgBuffer.removeAt(static_cast<int>(index));
    m_packageRecords.destroy(package);
    return true;
}

// True whenever a first package exists, even with no PKG_TYPE_MAIN, because GetMainPackageIndex
// falls back to 0.
bool CInstallationSettings::HasMainPackageRecord() const
{
    pkgInfo_t* package = nullptr;
    return GetPackage(static_cast<unsigned>(GetMainPackageIndex()), package);
}
