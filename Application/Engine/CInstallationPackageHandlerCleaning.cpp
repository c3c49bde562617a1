// Cleaning the package cache: cached packages and product copies that no
// installed product uses any more, installations of the older cache
// layout, the installer's registry keys of products that are gone, and the
// temporary copy of the installer. Everything deleted here is named by
// folders that others can write, so each deletion must lie inside the root
// it came from once resolved, and links are removed, never followed.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/CInstallationPackageHandlerPrivate.h"
#include "Application/Engine/CUnpacker.h"
#include "Shared/CachePath.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "Application/Settings/PackageRecord.h"
#include "Application/Utilities/CHandleGuard.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinFolders.h"
#include "Platform/WinMsi.h"
#include "Platform/WinRegistry.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Subkeys of this key under HKEY_LOCAL_MACHINE are what CleanInstallerRegistry enumerates. Only
// subkeys named as product codes of products the installer no longer knows are deleted.
const QLatin1String kInstallerKey("SOFTWARE\\Brelt\\Installer");

// Both folders go through CachePath::cleanFolder first, and case is ignored, so two spellings of
// the same folder compare equal. This decides whether a product's last-used source is the cached
// Setup folder being looked at.
bool sameFolder(const QString& a, const QString& b)
{
    return CachePath::cleanFolder(a).compare(CachePath::cleanFolder(b), Qt::CaseInsensitive) == 0;
}

// The folders below folder whose names start with "{" and have the braces form.
QStringList guidFolders(const QString& folder)
{
    QStringList names;
    // The "{*" pattern only narrows the listing. IsValidGUID then drops names that start with a
    // brace but lack the braces form. Only names are returned, not full paths, and a folder that
    // does not exist yields an empty list.
    const QStringList entries =
        QDir(folder).entryList(QStringList{QStringLiteral("{*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : entries)
        if (CInstallationPackageHandler::IsValidGUID(name))
            names.append(name);
    return names;
}

// A product fact of any length; the code of the query.
UINT productInfo(const QString& productCode, const QString& property, QString* value)
{
    DWORD size = 0;
    // The first call passes no buffer and only asks for the length. The length excludes the
    // terminating null, so one is added before the second call. For example, a 20-character value
    // gives a size of 20, and the buffer is then sized 21. A failing sizing call, such as
    // ERROR_UNKNOWN_PRODUCT, is returned unchanged, so callers can tell "not installed" apart from
    // other errors.
    const UINT sized = WinMsi::MsiGetProductInfo(productCode, property, nullptr, &size);
    if (sized != ERROR_SUCCESS)
        return sized;
    size += 1;
    return WinMsi::MsiGetProductInfo(productCode, property, value, &size);
}

// Uses the same two-call length pattern as productInfo, reading the last-used source of the
// per-machine installation. The user SID is passed empty because the machine context takes none.
UINT lastUsedSource(const QString& productCode, QString* value)
{
    const QString property = QLatin1String(WinMsi::INSTALLPROPERTY_LASTUSEDSOURCE);
    DWORD size = 0;
    const UINT sized = WinMsi::MsiSourceListGetInfo(productCode, QString(), WinMsi::MSIINSTALLCONTEXT_MACHINE,
                                                    WinMsi::MSICODE_PRODUCT, property, nullptr, &size);
    if (sized != ERROR_SUCCESS)
        return sized;
    size += 1;
    return WinMsi::MsiSourceListGetInfo(productCode, QString(), WinMsi::MSIINSTALLCONTEXT_MACHINE,
                                        WinMsi::MSICODE_PRODUCT, property, value, &size);
}

using CRegistryKey = CHandleGuard<WinRegistry::HKEY, WinRegistry::RegCloseKey>;

} // namespace

// Every deletion in this file goes through here. The path is removed only when the root is not a
// symbolic link and CachePath::resolvesInside places the path within the root. Otherwise it is
// traced and kept; method only labels the trace.
void CInstallationPackageHandler::RemoveInside(const QString& path, const QString& root, const QString& method)
{
    // A root that is a link would take its whole content elsewhere.
    if (QFileInfo(CachePath::withoutClosingSlash(root)).isSymLink() || !CachePath::resolvesInside(path, root)) {
        InstallerTrace::detail(method + QStringLiteral(" %1 does not lie inside %2, not removed"), path, root);
        return;
    }
    RemoveFilesAndFolder(path);
}

void CInstallationPackageHandler::CleanOldInstallations(const QString& cacheRoot, const QString& installationId,
                                                        const QString& oldCacheRoot, const QString& keepProductCode)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::CleanOldInstallations()");
    InstallerTrace::start(method);
    // The keep code is stored in the shared request before the worker step runs, because
    // _CleanOldInstallations reads it from there and not from a parameter.
    m_pPrivate->UpdateRequest([&](pkgHandlerRequest_t& request) {
        request.cleanRoot = cacheRoot;
        request.cleanKeepProductCode = keepProductCode;
    });
    _CleanOldInstallations(cacheRoot, installationId);
    // The older cache layout is only visited when a root for it was given.
    if (!oldCacheRoot.isEmpty())
        _CleanOldInstallationsOldVersion(oldCacheRoot, keepProductCode);
    InstallerTrace::write(method + QStringLiteral(" END"));
}

// The steps run in a fixed order: package cache, product copies, installer registry keys, then the
// temporary installer copy. Cancelling only breaks the folder loops, so the registry and temp
// steps still run, and cleanCacheComplete is emitted on every path.
void CInstallationPackageHandler::_CleanOldInstallations(const QString& cacheRoot, const QString& installationId)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::_CleanOldInstallations()");
    InstallerTrace::start(method);
    InstallerTrace::detail(method + QStringLiteral(" strUnpackRoot: %1"), cacheRoot);
    QString keep;
    m_pPrivate->UpdateRequest([&](pkgHandlerRequest_t& request) { keep = request.cleanKeepProductCode; });
    // The closing slash lets the folder constants be appended directly. The same root bounds each
    // RemoveInside call below, so nothing outside the cache root is deleted.
    const QString root = CachePath::withClosingSlash(cacheRoot);

    // Cached packages whose product is gone, or whose product was last
    // installed from somewhere else.
    const QString packageCache = root + QLatin1String(CachePath::kPackageCacheFolder);
    for (const QString& name : guidFolders(packageCache)) {
        if (IsCancelled())
            break;
        const QString folder = packageCache + name + QLatin1Char('/');
        const QString setup = folder + QStringLiteral("Setup/");
        // Hidden files are listed too, so a hidden package still identifies its product.
        const QFileInfoList packages =
            QDir(setup).entryInfoList(QStringList{QStringLiteral("*.msi")}, QDir::Files | QDir::Hidden, QDir::Unsorted);
        // With no package in Setup the product cannot be determined, so the folder is kept.
        if (packages.isEmpty())
            continue;
        // Only the first package listed decides, and the listing is unsorted. With several
        // packages, which one decides depends on the file system.
        const QString productCode = GetProductCodeFromPackage(packages.first().absoluteFilePath());
        const WinMsi::INSTALLSTATE state = WinMsi::MsiQueryProductState(productCode);
        bool stale = false;
        // INSTALLSTATE_UNKNOWN means the product is absent, so its folder goes.
        // INSTALLSTATE_INVALIDARG, for example an empty code from an unreadable package, keeps the
        // folder. Any other state removes the folder only when the last-used source is readable
        // and differs from this Setup folder. A failed source query keeps it.
        if (state != WinMsi::INSTALLSTATE_UNKNOWN && state != WinMsi::INSTALLSTATE_INVALIDARG) {
            QString source;
            if (lastUsedSource(productCode, &source) == ERROR_SUCCESS && !sameFolder(source, setup))
                stale = true;
        }
        if (state == WinMsi::INSTALLSTATE_UNKNOWN || stale) {
            InstallerTrace::detail(method + QStringLiteral(" removing package: %1"), folder);
            RemoveInside(folder, root, method);
        }
    }

    // An id that is no plain name would make these paths the folders above:
    // ProductCache itself, or the whole temporary folder.
    const bool plainId = CachePath::IsPlainName(installationId);
    // When the id is not plain, both the product-copy and the temporary-copy steps are skipped,
    // but registry cleaning still runs.
    if (!plainId)
        InstallerTrace::detail(method + QStringLiteral(" installation id %1 is no plain name, copies kept"),
                               installationId);

    // Product copies of this configuration that are neither kept nor installed.
    if (plainId) {
        const QString productCache =
            root + QLatin1String(CachePath::kProductCacheFolder) + installationId + QLatin1Char('/');
        for (const QString& name : guidFolders(productCache)) {
            if (IsCancelled())
                break;
            // The kept code is compared without case. A copy is also kept when its product reports
            // INSTALLSTATE_DEFAULT. Every other state, including absent or advertised, removes the
            // copy.
            if (name.compare(keep, Qt::CaseInsensitive) == 0 ||
                WinMsi::MsiQueryProductState(name) == WinMsi::INSTALLSTATE_DEFAULT)
                continue;
            const QString path = productCache + name;
            InstallerTrace::detail(method + QStringLiteral(" removing product: %1"), path);
            RemoveInside(path, root, method);
        }
    }

    // Runs whether or not the id was plain and whether or not the loops were cancelled.
    CleanInstallerRegistry();

    // The copy of the installer that ran from the temporary folder, unless
    // this is that copy.
    if (plainId) {
        const QString temp = WinFolders::GetTempPath();
        // The running program's folder containing this path, compared without case, means this
        // process is that copy, so it is kept. A copy that does not exist is skipped. The
        // containment root here is the temp folder, not the cache root.
        const QString copy = CachePath::cleanFolder(temp + QLatin1Char('/') + installationId + QLatin1Char('/'));
        if (!CInstallerUtils::GetProgramFolder().contains(copy, Qt::CaseInsensitive) && QFileInfo(copy).exists())
            RemoveInside(copy, temp, method);
    }

    emit cleanCacheComplete();
    InstallerTrace::write(method + QStringLiteral(" END"));
}

// Each GUID-named folder under the old root is one installation. The keep code is compared here
// with case, unlike the product copies above.
void CInstallationPackageHandler::_CleanOldInstallationsOldVersion(const QString& oldCacheRoot,
                                                                   const QString& keepProductCode)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::_CleanOldInstallationsOldVersion()");
    InstallerTrace::start(method);
    InstallerTrace::write(method + QStringLiteral(" strUnpackRoot: ") + oldCacheRoot);
    const QString root = CachePath::withClosingSlash(oldCacheRoot);
    for (const QString& name : guidFolders(root)) {
        if (IsCancelled())
            break;
        if (name == keepProductCode)
            continue;
        const QString base = root + name + QLatin1Char('/');
        // The old structure is recognised by an Installations folder with no Installer folder. It
        // keeps the configuration and each package directly under Installations/<dir>/. The newer
        // structure reads the configuration from Installer/ and places packages in
        // Packages/<dir>/Setup/.
        const bool oldStructure = !QFileInfo(base + QStringLiteral("Installer/")).isDir() &&
                                  QFileInfo(base + QStringLiteral("Installations/")).isDir();
        if (oldStructure)
            InstallerTrace::write(method + QStringLiteral(" old folder structure."));

        // The installation's own configuration says which packages it has.
        CUnpacker unpacker;
        CInstallationSettings settings;
        CUtf16LineBuffer reader;
        const QString configFolder = base + (oldStructure ? QStringLiteral("Installations/") : QStringLiteral("Installer/"));
        const int read = unpacker.UnpackConfigurationFile(QStringLiteral("Configuration.icf"), configFolder, &reader,
                                                          QString(), false);
        // Unpack and load failures are only traced. If the settings then report no packages,
        // nothing sets protectedInstallation, and the whole installation folder is removed below.
        if (read != CUnpacker::ResultOk)
            InstallerTrace::write(method + QStringLiteral(" config file unpack failed, ec = ") + QString::number(read));
        else if (!settings.LoadConfiguration(reader))
            InstallerTrace::write(method + QStringLiteral(" LoadSettingsForValidator() failed."));

        // This is set when any package is the installed one or its product query failed. Either
        // case keeps the whole installation folder.
        bool protectedInstallation = false;
        for (unsigned i = 0; i < settings.GetNumberOfPackages() && !IsCancelled(); ++i) {
            pkgInfo_t* package = nullptr;
            if (!settings.GetPackage(i, package) || !package)
                continue;
            // The configuration lies where others can write: its folder
            // name must not lead out of the installation.
            if (!CachePath::IsPlainName(package->packageDirectory)) {
                InstallerTrace::write(method + QStringLiteral(" PACKAGEDIRECTORY is no plain name: ") +
                                      package->packageDirectory);
                continue;
            }
            const QString packageFolder = base +
                                          (oldStructure ? QStringLiteral("Installations/") : QStringLiteral("Packages/")) +
                                          package->packageDirectory + QLatin1Char('/');
            // location is what InstallSource is compared with. packageFolder is what gets removed.
            const QString location = oldStructure ? packageFolder : packageFolder + QStringLiteral("Setup/");
            // A package whose folder is missing neither protects the installation nor is removed.
            if (!QFileInfo(packageFolder).exists())
                continue;
            InstallerTrace::write(method + QStringLiteral(" Calling MsiGetProductInfo() for ") + package->productCode);
            QString source;
            const UINT result = productInfo(package->productCode, QStringLiteral("InstallSource"), &source);
            if (result == ERROR_SUCCESS) {
                InstallerTrace::write(method + QStringLiteral(" Installation found from: ") + source);
                InstallerTrace::write(method + QStringLiteral(" Package location: ") + location);
                // A closing slash is added to both sides, so "…/Setup" and "…/Setup/" match. Case
                // is ignored.
                if (CachePath::withClosingSlash(source).compare(CachePath::withClosingSlash(location),
                                                                Qt::CaseInsensitive) == 0) {
                    InstallerTrace::write(method + QStringLiteral(" this is the installed package -> no cleaning."));
                    protectedInstallation = true;
                } else {
                    InstallerTrace::write(method + QStringLiteral(" this is not the installed package -> can be cleaned."));
                    RemoveInside(packageFolder, root, method);
                }
            } else if (result == ERROR_UNKNOWN_PRODUCT) {
                InstallerTrace::write(method + QStringLiteral(" Installation not found -> can be cleaned."));
                RemoveInside(packageFolder, root, method);
            } else {
                InstallerTrace::write(method + QStringLiteral(" MsiGetProductInfo() failed -> not cleaning, nRet = ") +
                                      QString::number(result));
                protectedInstallation = true;
            }
        }
        // A cancel during the package loop also keeps the folder, even when nothing protected it.
        if (!protectedInstallation && !IsCancelled())
            RemoveInside(base, root, method);
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}

void CInstallationPackageHandler::CleanInstallerRegistry()
{
    const QString method = QStringLiteral("CInstallationPackageHandler::CleanInstallerRegistry()");
    InstallerTrace::start(method);
    CRegistryKey key;
    // Full access is requested because keys are deleted. If opening fails, nothing is cleaned.
    if (WinRegistry::RegOpenKeyEx(WinRegistry::HKEY_LOCAL_MACHINE, kInstallerKey, WinRegistry::KEY_ALL_ACCESS,
                                  key.receive()) != ERROR_SUCCESS) {
        InstallerTrace::write(QStringLiteral("RegOpenKeyEx() failed for key: ") + kInstallerKey);
        InstallerTrace::write(method + QStringLiteral(" END"));
        return;
    }
    DWORD index = 0;
    QString name;
    // Enumeration is by index and stops at the first failure. That is the end of the subkeys or an
    // enumeration error.
    while (WinRegistry::RegEnumKeyEx(key.get(), index, &name) == ERROR_SUCCESS) {
        // Only product codes are the installer's keys; any other name is
        // "not registered" to the product query, and is not ours to delete.
        QString source;
        // A key is deleted only when its name is a valid GUID and the product query answers
        // ERROR_UNKNOWN_PRODUCT. Any other answer keeps the key.
        if (!CachePath::IsValidGUID(name) ||
            productInfo(name, QStringLiteral("InstallSource"), &source) != ERROR_UNKNOWN_PRODUCT) {
            ++index;
            continue;
        }
        const LONG deleted = WinRegistry::RegDeleteKey(key.get(), name);
        if (deleted == ERROR_SUCCESS) {
            // The next key moved to this index: it is examined now.
            InstallerTrace::write(method + QStringLiteral(" Deleted key: ") + name);
            continue;
        }
        InstallerTrace::write(method + QStringLiteral(" Failed to delete key: ") + name);
        InstallerTrace::write(method + QStringLiteral(" Error code: ") + QString::number(deleted));
        // Moving past a key that could not be deleted prevents retrying it forever.
        ++index;
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}
