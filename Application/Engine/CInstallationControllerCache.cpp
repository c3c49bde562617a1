// The package cache: where it lies, the package unpack step, the removal of
// cached packages and the free-space question of the user interface.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/CResourceHandler.h"
#include "Application/Engine/CUnpacker.h"
#include "Shared/CachePath.h"
#include "Shared/SafeWrite.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinEnvironment.h"
#include "Platform/WinFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

namespace {

// Both are appended right after the root or unpackRoot with a slash, and no separator is added
// between them and the id or code that follows.
const QLatin1String kProductCacheFolder(CachePath::kProductCacheFolder);
const QLatin1String kPackageCacheFolder(CachePath::kPackageCacheFolder);

} // namespace

// The root is worked out once and kept in m_unpackRoot under m_cachePathMutex. While no candidate
// passes SafeWrite::secureRoot, the member stays empty, so each later call tries again. An empty
// result tells callers that there is no cache.
QString CInstallationController::GetUnpackRoot()
{
    QString root;
    {
        QMutexLocker lock(&m_cachePathMutex);
        // Ordinary users may create folders and links where the cache goes:
        // a root that cannot be made theirs no longer is not used.
        if (m_unpackRoot.isEmpty()) {
            const QString candidate = CachePath::root();
            if (!candidate.isEmpty() && SafeWrite::secureRoot(candidate))
                m_unpackRoot = candidate;
        }
        // The value is copied out under the lock so that the trace below runs without holding it.
        root = m_unpackRoot;
    }
    if (root.isEmpty())
        InstallerTrace::write(QStringLiteral(
            "CInstallationController::GetUnpackRoot() the common application-data folder is not available"));
    else
        InstallerTrace::write(QStringLiteral("CInstallationController::GetUnpackRoot() returns ") + root);
    return root;
}

// The path is built as root, product cache folder, installation id and "/", plus the main
// package's product code and "/" when a main package exists. The folder is created secured and
// then kept for later calls, which return it straight from the member.
QString CInstallationController::getProductCachePath()
{
    {
        QMutexLocker lock(&m_cachePathMutex);
        if (!m_productCachePath.isEmpty())
            return m_productCachePath;
    }
    // No lock is held at this point, and GetUnpackRoot takes m_cachePathMutex itself.
    const QString root = GetUnpackRoot();
    if (root.isEmpty() || !m_pSettings)
        return QString();
    const QString installationId = m_pSettings->GetInstallationId();
    QString path = root + kProductCacheFolder + installationId + QLatin1Char('/');
    pkgInfo_t* main = nullptr;
    const bool hasMain = m_pSettings->GetPackage(unsigned(m_pSettings->GetMainPackageIndex()), main) && main;
    if (hasMain)
        path += main->productCode + QLatin1Char('/');
    // Both name folders of the cache; a folder that cannot be made leaves
    // the run without a product cache, which it reports.
    if (!CachePath::IsValidInstallationId(installationId) ||
        (hasMain && !CachePath::IsValidGUID(main->productCode))) {
        InstallerTrace::detail(QStringLiteral("CInstallationController::getProductCachePath() invalid folder names in %1"),
                               path);
        return QString();
    }
    if (!SafeWrite::makeFolder(root, path, SafeWrite::Secured)) {
        InstallerTrace::detail(QStringLiteral("CInstallationController::getProductCachePath() cannot create %1"), path);
        return QString();
    }
    // Two threads may both reach this point. The first path stored wins, and both return that same
    // value.
    QMutexLocker lock(&m_cachePathMutex);
    if (m_productCachePath.isEmpty())
        m_productCachePath = path;
    return m_productCachePath;
}

// The result is 0 when the package is done or there is nothing to do, 1 when the source folder is
// missing, 2 when the unpacker reports a full disk, and 3 for bad input or any other unpacker
// failure. With an installationId, the add-on's main package is used and its product code replaces
// pkgId.
int CInstallationController::unpackPkgFiles(CInstallationSettings* settings, QString pkgId, QString installationId,
                                            QString unpackRoot, CResourceHandler* resourceHandler)
{
    const QString method = QStringLiteral("CInstallationController::unpackPkgFiles()");
    InstallerTrace::start(method);
    if (!settings || !m_pUnpacker) {
        InstallerTrace::write(method + QStringLiteral(" invalid parameters!"));
        InstallerTrace::end(method, 3);
        return 3;
    }

    pkgInfo_t* package = nullptr;
    if (!installationId.isEmpty()) {
        CInstallationSettings* addon = nullptr;
        if (settings->GetAddonSettings(installationId, addon) && addon &&
            addon->GetPackage(unsigned(addon->GetMainPackageIndex()), package) && package)
            pkgId = package->productCode;
        else
            package = nullptr;
    } else if (!settings->FindPackage(pkgId, package)) {
        package = nullptr;
    }
    // A package that cannot be found takes the same 0 path as one already unpacked, so an unknown
    // id is not an error here.
    if (!package || package->unpacked) {
        InstallerTrace::detail(method + QStringLiteral(" pkg: %1 already unpacked."),
                               package ? package->packageName : QString());
        InstallerTrace::end(method, 0);
        return 0;
    }

    int result = 0;
    // A packed installer extracts from its own archive. The package is marked unpacked only on
    // ResultOk, so a failed package is tried again on the next call.
    if (m_pUnpacker->IsPacked()) {
        const int unpacked = m_pUnpacker->UnpackPkgFiles(package->packageDirectory, package->productCode);
        result = unpacked == CUnpacker::ResultOk ? 0 : (unpacked == CUnpacker::ResultDiskFull ? 2 : 3);
        if (result == 0)
            package->unpacked = true;
    } else if (m_operationType == OPERATION_TYPE_INSTALL || m_operationType == OPERATION_TYPE_MINOR_UPGRADE ||
               m_operationType == OPERATION_TYPE_REPAIR) {
        // Only this way copies through the resource handler.
        if (!resourceHandler) {
            InstallerTrace::write(method + QStringLiteral(" invalid parameters!"));
            InstallerTrace::end(method, 3);
            return 3;
        }
        if (!CachePath::IsPlainName(package->packageDirectory) || !CachePath::IsValidGUID(pkgId)) {
            InstallerTrace::detail(method + QStringLiteral(" invalid package folder %1 or code %2"),
                                   package->packageDirectory, pkgId);
            InstallerTrace::end(method, 3);
            return 3;
        }
        // The source is the Packages folder under the media path, or under the program's folder
        // when no media path is set. The target is unpackRoot, then the package cache folder, then
        // pkgId.
        const QString installFolder = m_mmcPath.isEmpty() ? CInstallerUtils::GetProgramFolder() : m_mmcPath;
        const QString source =
            CachePath::cleanFolder(installFolder + QStringLiteral("/Packages/") + package->packageDirectory);
        const QString target = CachePath::cleanFolder(unpackRoot + QLatin1Char('/') + kPackageCacheFolder + pkgId);
        if (!QFileInfo(source).isDir()) {
            InstallerTrace::detail(method + QStringLiteral(" source path %1 not available!"), source);
            result = 1;
        } else {
            InstallerTrace::detail(method + QStringLiteral(" copying files from %1 to %2"), source, target);
            // A folder that fails shows when its package is installed.
            for (const char* folder : {"Language/", "Graphic/", "CustomActions/", "Setup/"})
                CResourceHandler::CopyFolder(resourceHandler, source + QLatin1String(folder),
                                             target + QLatin1String(folder));
            // The source is checked again after the copy. If it is gone, the result is 1 and the
            // package stays unmarked, so the copy is made again on a later call.
            if (!QFileInfo(source).isDir()) {
                InstallerTrace::detail(method + QStringLiteral(" source path %1 not available (re-check)!"), source);
                result = 1;
            } else {
                package->unpacked = true;
            }
        }
    } else {
        // Uninstall and patch update need nothing of the package's files.
        package->unpacked = true;
    }
    InstallerTrace::end(method, result);
    return result;
}

// For each package flagged removeCacheFiles, this deletes the package-cache folder named by its
// product code. An empty root or a product code that is not a GUID skips only that package; the
// loop goes on.
void CInstallationController::cleanPackageCache()
{
    const QString method = QStringLiteral("CInstallationController::cleanPackageCache()");
    InstallerTrace::start(method);
    if (!m_pSettings || !m_pPkgHandler) {
        // Missing pointers are traced as hexadecimal values, with 0 for null, and nothing is
        // removed.
        InstallerTrace::detail(method + QStringLiteral(" invalid member pointers m_pSettings: %1, m_pPkgHandler: %2"),
                               QString::number(quintptr(m_pSettings), 16),
                               QString::number(quintptr(m_pPkgHandler), 16));
    } else {
        const QString root = GetUnpackRoot();
        for (unsigned i = 0; i < m_pSettings->GetNumberOfPackages(); ++i) {
            pkgInfo_t* package = nullptr;
            if (!m_pSettings->GetPackage(i, package) || !package || !package->removeCacheFiles)
                continue;
            InstallerTrace::detail(method + QStringLiteral(" removing cache files for: %1"), package->packageDirectory);
            // Only a product code names one package's folder: anything else
            // could name the whole package cache or a folder outside it.
            if (root.isEmpty() || !CachePath::IsValidGUID(package->productCode)) {
                InstallerTrace::detail(method + QStringLiteral(" invalid product code %1, skipped"),
                                       package->productCode);
                continue;
            }
            CInstallationPackageHandler::RemoveFilesAndFolder(root + kPackageCacheFolder + package->productCode);
        }
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}

bool CInstallationController::checkInstallationDiskSpace(QString& drive, QString& sizeText, bool& inGigabytes)
{
    // The volume that holds the program-files folder ("C:\" on Windows).
    QString programFiles;
    WinEnvironment::GetEnvironmentVariable(QStringLiteral("PROGRAMFILES"), &programFiles);
    // drive is cleared first so that the caller's old value does not remain if the volume lookup
    // fills nothing in.
    drive.clear();
    if (!WinFiles::GetVolumePathName(programFiles, &drive))
        InstallerTrace::detail(QStringLiteral("CInstallationController::checkInstallationDiskSpace() no volume for %1"),
                               programFiles);
    drive = QDir::toNativeSeparators(drive);

    int megabytes = 0;
    bool hasUnpacker = false;
    {
        QMutexLocker lock(&m_mutex);
        // Without settings, 2048 MB is assumed.
        megabytes = m_pSettings ? m_pSettings->GetMinDiskSpaceInMB() : 2048;
        hasUnpacker = m_pUnpacker != nullptr;
    }
    // Below 1024 MB the figure is shown as megabytes unchanged, so 512 gives "512". From 1024 MB
    // up it is divided by 1024: 2048 gives "2" and 1536 gives "1.5".
    if (megabytes < 1024) {
        inGigabytes = false;
        sizeText = QString::number(megabytes);
    } else {
        inGigabytes = true;
        const double gigabytes = megabytes / 1024.0;
        // A whole number is written as one: ten gigabytes read "10", not "1e+01".
        sizeText = gigabytes != double(qint64(gigabytes)) ? QString::number(gigabytes, 'f', 1)
                                                          : QString::number(qint64(gigabytes));
    }
    // 64-bit throughout: 4096 MB and more are counted, not wrapped.
    const quint64 bytes = quint64(qMax(megabytes, 0)) * 1048576u;
    // The true result without an unpacker means that no check is made. With one, 2048 MB is passed
    // as 2147483648 bytes, and a negative setting becomes 0.
    return !hasUnpacker || CUnpacker::CheckDiskSpace(drive, bytes);
}
