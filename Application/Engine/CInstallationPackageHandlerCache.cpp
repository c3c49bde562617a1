// The package cache as Windows Installer sees it: the cached Setup folders
// as sources of their products, the patches that apply to cached packages,
// the product code of a package, and the removal of cache folders.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Shared/CachePath.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/PackageRecord.h"
#include "Application/Utilities/CHandleGuard.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinMsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using CMsiHandle = CHandleGuard<WinMsi::MSIHANDLE, WinMsi::MsiCloseHandle>;

// One file of folder that matches pattern, hidden ones included, as an absolute path with native
// separators; empty when nothing matches or the folder is missing. The listing is unsorted, so
// with several matches the one returned follows the file system's order.
QString firstFile(const QString& folder, const QString& pattern)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QStringList{pattern}, QDir::Files | QDir::Hidden,
                                                           QDir::Unsorted);
    return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.first().absoluteFilePath());
}

} // namespace

// Each folder of the package cache whose name begins with "{" is taken as a product code, and its
// Setup subfolder is registered as a source for it. The call's result is only traced, so a folder
// that is no product, or a failed registration, leaves the other folders unaffected.
void CInstallationPackageHandler::CheckCache(const QString& cacheRoot)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::CheckCache()");
    InstallerTrace::start(method);
    const QDir packageCache(CachePath::withClosingSlash(cacheRoot) + QLatin1String(CachePath::kPackageCacheFolder));
    const QFileInfoList folders =
        packageCache.entryInfoList(QStringList{QStringLiteral("{*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        const QString source = QDir::toNativeSeparators(folder.absoluteFilePath() + QStringLiteral("/Setup/"));
        const UINT result = WinMsi::MsiSourceListAddSource(folder.fileName(), QString(), 0, source);
        InstallerTrace::detail(
            QStringLiteral("CInstallationPackageHandler::CheckCache() MsiSourceListAddSource for %1 path: %2 returns %3"),
            folder.fileName(), source, result);
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}

// Packages stay in the list only while their cache folder holds a patch that Windows Installer
// reports as applicable to the cached package; the others are removed from the settings one by
// one. The index advances only past kept packages, because a removal shifts the next package down
// to the same index.
int CInstallationPackageHandler::SelectPatchablePackgaes(const QString& packageCache, CInstallationSettings* settings)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::SelectPatchablePackgaes()");
    InstallerTrace::start(method);
    int count = 0;
    if (!settings || packageCache.isEmpty() || !QFileInfo(packageCache).isDir()) {
        InstallerTrace::end(method, count);
        return count;
    }
    // Packages not meant for this Windows go first, so they are neither examined nor counted.
    UpdateToSystemVersion(settings);
    unsigned index = 0;
    while (index < settings->GetNumberOfPackages()) {
        pkgInfo_t* package = nullptr;
        if (!settings->GetPackage(index, package) || !package) {
            ++index;
            continue;
        }
        const QString folder = CachePath::withClosingSlash(packageCache) + package->productCode + QStringLiteral("/Setup/");
        const QString patch = firstFile(folder, QStringLiteral("*.msp"));
        const QString packagePath = folder + package->packageName;
        bool applicable = false;
        // Without a patch file or without the cached package itself, applicable stays false and
        // the package is removed below.
        if (!patch.isEmpty() && QFileInfo::exists(packagePath)) {
            WinMsi::MSIPATCHSEQUENCEINFO info;
            info.szPatchData = patch;
            info.ePatchDataType = WinMsi::MSIPATCH_DATATYPE_PATCHFILE;
            // The query succeeds for a patch that does not apply too; only
            // its order and status tell.
            applicable = WinMsi::MsiDetermineApplicablePatches(packagePath, 1, &info) == ERROR_SUCCESS &&
                         info.dwOrder != WinMsi::MSI_PATCH_NOT_APPLICABLE_ORDER && info.uStatus == ERROR_SUCCESS;
        }
        if (applicable) {
            package->patchFiles.append(patch);
            ++count;
            InstallerTrace::detail(
                QStringLiteral("CInstallationPackageHandler::SelectPatchablePackgaes() found applicable patch: %1"),
                patch);
            ++index;
            continue;
        }
        InstallerTrace::write(QStringLiteral("CInstallationPackageHandler::SelectPatchablePackgaes() Removing pkg: ") +
                              package->packageName);
        // When the removal fails the package is stepped over instead, so the loop cannot spin on
        // the same index forever.
        if (!settings->RemovePackage(index, false))
            ++index;
    }
    InstallerTrace::end(method, count);
    return count;
}

// Uses the two-call pattern: the first call, with no buffer, only yields the length of the
// LocalPackage path. A product that Windows Installer does not know ends the method silently; only
// a known product whose cached package file is absent is traced.
void CInstallationPackageHandler::EnsureWindowsInstallerCache(const QString& productCode)
{
    QString localPackage;
    DWORD size = 0;
    if (WinMsi::MsiGetProductInfo(productCode, QStringLiteral("LocalPackage"), nullptr, &size) != ERROR_SUCCESS)
        return;
    // Room for the terminating null, which the returned length leaves out.
    size += 1;
    if (WinMsi::MsiGetProductInfo(productCode, QStringLiteral("LocalPackage"), &localPackage, &size) == ERROR_SUCCESS &&
        !QFileInfo::exists(localPackage))
        InstallerTrace::detail(
            QStringLiteral("CInstallationPackageHandler::EnsureWindowsInstallerCache() cahce file %1 not found!"),
            localPackage);
}

bool CInstallationPackageHandler::IsValidGUID(const QString& text)
{
    // One check for every value that names a cache folder.
    return CachePath::IsValidGUID(text);
}

// MsiVerifyPackage first turns away files that are no installer package. The guards close the
// database, view and record handles on every return path. The query selects the ProductCode row of
// the Property table, whose second field holds the property's value.
QString CInstallationPackageHandler::GetProductCodeFromPackage(const QString& msiPath)
{
    if (WinMsi::MsiVerifyPackage(msiPath) != ERROR_SUCCESS)
        return QString();
    CMsiHandle database;
    CMsiHandle view;
    CMsiHandle record;
    if (WinMsi::MsiOpenDatabase(msiPath, WinMsi::MSIDBOPEN_READONLY, database.receive()) != ERROR_SUCCESS ||
        WinMsi::MsiDatabaseOpenView(database.get(),
                                    QStringLiteral("SELECT * FROM Property WHERE Property.Property='ProductCode'"),
                                    view.receive()) != ERROR_SUCCESS ||
        WinMsi::MsiViewExecute(view.get(), 0) != ERROR_SUCCESS ||
        WinMsi::MsiViewFetch(view.get(), record.receive()) != ERROR_SUCCESS)
        return QString();
    // Asks for the length first: a value of any length is read whole.
    DWORD size = 0;
    if (WinMsi::MsiRecordGetString(record.get(), 2, nullptr, &size) != ERROR_SUCCESS)
        return QString();
    size += 1;
    QString productCode;
    if (WinMsi::MsiRecordGetString(record.get(), 2, &productCode, &size) != ERROR_SUCCESS)
        return QString();
    return productCode;
}

// Walks the tree depth first: the files and links of a folder go, subfolders are emptied
// recursively, and the folder itself is removed last. rmdir succeeds only on an empty folder, so
// any entry left behind, such as the running program's file, keeps its folder and every parent
// folder in place, each traced.
void CInstallationPackageHandler::RemoveFilesAndFolder(const QString& path)
{
    InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::RemoveFilesAndFolder(%1)"), path);
    QString folder = path;
    // Trailing separators are stripped so that the link test looks at the folder itself; a lone
    // "/" or "\" stays as it is.
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    // A link goes itself: what it points to is not the cache's.
    if (QFileInfo(folder).isSymLink()) {
        if (!QFile::remove(folder))
            InstallerTrace::detail(
                QStringLiteral("CInstallationPackageHandler::RemoveFilesAndFolder unable to remove dir: %1"), path);
        return;
    }
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString file = entry.absoluteFilePath();
        bool removed = false;
        // Links inside the tree are removed as entries, never followed.
        if (entry.isSymLink()) {
            removed = QFile::remove(file);
        } else if (entry.isDir()) {
            RemoveFilesAndFolder(file);
            continue;
        } else if (!CInstallerUtils::IsProgramFile(file)) {
            // Linux would let the running installer delete its own file,
            // which lies in the cache when it runs as its cached copy.
            QFile::setPermissions(file, entry.permissions() | QFileDevice::WriteUser);
            // The write permission is added first so that read-only files go too; the program's
            // own file never reaches here, keeps removed false and is traced as unremovable.
            removed = QFile::remove(file);
        }
        // A subfolder never reaches here; its own call traces what it could not remove.
        if (!removed)
            InstallerTrace::detail(
                QStringLiteral("CInstallationPackageHandler::RemoveFilesAndFolder() unable to remove file: %1"), file);
    }
    if (!QDir().rmdir(folder))
        InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::RemoveFilesAndFolder unable to remove dir: %1"),
                               path);
}
