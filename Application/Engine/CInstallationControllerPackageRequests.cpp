// A package item of the operation list becomes one request to the package
// handler: install, remove, repair or patch, with its property string,
// language transform and log file. An add-on package that is a program runs
// as a custom action. The requests run on the controller thread; the
// handler's worker answers with finish, operationFailed or caComplete.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Shared/CachePath.h"
#include "Shared/PayloadEntryName.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

namespace {

const QLatin1String kPackageCacheFolder(CachePath::kPackageCacheFolder);

// A value with a blank stands in double quotes, so that it stays one
// property value.
QString propertyValue(const QString& value)
{
    // For example, C:/My Dir becomes "C:/My Dir". A value without a blank is returned unchanged.
    return value.contains(QLatin1Char(' ')) ? QLatin1Char('"') + value + QLatin1Char('"') : value;
}

} // namespace

int CInstallationController::getLanguageId()
{
    // The language id is read under m_mutex.
    QMutexLocker lock(&m_mutex);
    return m_languageId;
}

QString CInstallationController::packageSetupFolder(const pkgInfo_t& package)
{
    // An empty unpack root gives an empty folder. installPkg then builds an empty package path and
    // transform.
    const QString root = GetUnpackRoot();
    if (root.isEmpty())
        return QString();
    // The folder is root + package cache folder + product code + "/Setup/".
    return root + kPackageCacheFolder + package.productCode + QStringLiteral("/Setup/");
}

QString CInstallationController::packageLogFile(const pkgInfo_t& package)
{
    // There is no log file when logging is off or there is no product cache path. The name comes
    // from packageDirectory.
    if (!m_pSettings || m_pSettings->IsLogOff())
        return QString();
    const QString productCache = getProductCachePath();
    if (productCache.isEmpty())
        return QString();
    return productCache + package.packageDirectory + QStringLiteral(".log");
}

bool CInstallationController::isMainProduct(const pkgInfo_t& package) const
{
    // A package is the main product when its upgrade code matches the main upgrade code. Without
    // settings it never matches.
    return m_pSettings && package.upgradeCode == m_pSettings->GetMainUpgradeCode();
}

void CInstallationController::installPkg(pkgInfo_t* pkg, CInstallationSettings* addonSettings)
{
    if (!pkg || !m_pSettings || !m_pPkgHandler)
        return;
    pkgInfo_t* listed = nullptr;
    // Whether m_pSettings lists the product decides the request form below and whether common
    // options are used.
    const bool mainList = m_pSettings->FindPackage(pkg->productCode, listed);

    QString properties;
    if (mainList) {
        properties = m_pSettings->GetCommonCustomOptions() + QLatin1Char(' ') + pkg->customOptions;
        QVector<installedProductInfo_t> installed;
        // An installed product with the same upgrade code and the same product code makes this a
        // minor upgrade, so the reinstall properties are appended.
        if (m_pPkgHandler->GetInstalledProduct(pkg->upgradeCode, installed)) {
            for (const installedProductInfo_t& product : qAsConst(installed)) {
                if (product.productCode != pkg->productCode)
                    continue;
                InstallerTrace::write(QStringLiteral("CInstallationController::installPkg() minor upgrade detected"));
                properties += QStringLiteral(" REINSTALL=\"ALL\" REINSTALLMODE=\"VOMUS\"");
                break;
            }
        }
    } else {
        properties = pkg->customOptions;
    }
    if (!pkg->patchFiles.isEmpty())
        properties += QStringLiteral(" PATCH=") + propertyValue(pkg->patchFiles.join(QLatin1Char(';')));

    const QString setupFolder = packageSetupFolder(*pkg);
    const QString packageFile = setupFolder.isEmpty() ? QString() : setupFolder + pkg->packageName;
    const QString logFile = packageLogFile(*pkg);

    bool submitted = false;
    if (mainList) {
        QString transform;
        if (pkg->transformsRequired && !setupFolder.isEmpty())
            transform = setupFolder + QStringLiteral("%1.mst").arg(getLanguageId());
        submitted = m_pPkgHandler->InstallPackage(packageFile, m_targetDir, getProductCachePath(),
                                                  QStringLiteral("Installer.exe"), properties, transform, logFile,
                                                  isMainProduct(*pkg));
    } else if (pkg->packageName.endsWith(QLatin1String(".exe"))) {
        submitted = installProgramPackage(*pkg, addonSettings);
    } else {
        // Any other package outside the main list installs without a cache path, application name
        // or transform, and never as the main product.
        submitted = m_pPkgHandler->InstallPackage(packageFile, m_targetDir, QString(), QString(), properties,
                                                  QString(), logFile, false);
    }
    if (!submitted)
        requestRefused();
}

bool CInstallationController::installProgramPackage(const pkgInfo_t& pkg, CInstallationSettings* addonSettings)
{
    customActionInfo_t ca;
    ca.programFolder = packageSetupFolder(pkg);
    ca.fileName = pkg.packageName;
    ca.commandLine = pkg.customOptions;
    if (!ca.commandLine.isEmpty())
        InstallerTrace::detail(QStringLiteral("pkg->strCustomOptions %1"), ca.commandLine);

    int language = getLanguageId();
    // A language the add-on does not support is replaced by its default language before [LANG_ID]
    // is filled in.
    if (addonSettings && !addonSettings->IsLanguageSupported(language)) {
        InstallerTrace::detail(QStringLiteral("CInstallationController::installPkg() addon doesn't support language "
                                              "%1 changing to default language %2"),
                               language, addonSettings->GetDefaultLanguage());
        language = addonSettings->GetDefaultLanguage();
    }
    ca.commandLine.replace(QStringLiteral("[LANG_ID]"), QString::number(language));
    ca.commandLine.replace(QStringLiteral("[SOURCE_PATH]"), ca.programFolder);
    // The target folder is computed and created only when [TARGET_DIR] appears. A failed mkpath is
    // only traced.
    if (ca.commandLine.contains(QLatin1String("[TARGET_DIR]"))) {
        const QString target = programPackageTargetDir(pkg);
        InstallerTrace::detail(QStringLiteral("Replacing [TARGET_DIR] with %1"), target);
        if (!QDir().mkpath(target))
            InstallerTrace::detail(QStringLiteral("CInstallationController::installPkg() cannot create %1"), target);
        ca.commandLine.replace(QStringLiteral("[TARGET_DIR]"), target);
    }
    InstallerTrace::detail(QStringLiteral("ca.strCommandLine %1"), ca.commandLine);

    // A timed program is driven by the custom-action ticker alone: dummy
    // steps on its range would leave the item's share.
    if (pkg.estimatedDuration != 0) {
        stopDummyProgress();
        startTimedProgress(uint(pkg.estimatedDuration));
    }
    return m_pPkgHandler->ExecCA(ca);
}

QString CInstallationController::programPackageTargetDir(const pkgInfo_t& pkg)
{
    QString programFiles;
    // If the folder lookup fails, an empty Program Files path is used.
    if (WinFolders::SHGetFolderPath(WinFolders::CSIDL_PROGRAM_FILES | WinFolders::CSIDL_FLAG_CREATE,
                                    &programFiles) != S_OK)
        programFiles.clear();
    QString productName;
    QStringList ids;
    m_pSettings->GetAddonIds(ids);
    for (const QString& id : qAsConst(ids)) {
        CInstallationSettings* addon = nullptr;
        pkgInfo_t* known = nullptr;
        // The product name comes from the first add-on configuration that lists the package;
        // without one, packageDirectory names the folder.
        if (m_pSettings->GetAddonSettings(id, addon) && addon && addon->FindPackage(pkg.productCode, known)) {
            getProductName(id, productName);
            break;
        }
    }
    const QString folder = productName.isEmpty() ? pkg.packageDirectory : productName;
    return CachePath::withClosingSlash(PayloadEntryName::withSlashes(programFiles)) + QStringLiteral("Brelt/") +
           folder + QLatin1Char('/');
}

void CInstallationController::uninstallPkg(const QString& productCode)
{
    pkgInfo_t* pkg = nullptr;
    // A missing package is skipped rather than failed.
    if (!m_pSettings || !m_pPkgHandler || !m_pSettings->FindPackage(productCode, pkg) || !pkg) {
        requestSkipped();
        return;
    }
    // The application name is empty here, so no INSTALLEREXE property.
    const QString properties = m_pSettings->GetCommonCustomOptions() + QLatin1Char(' ') + pkg->customOptions;
    if (!m_pPkgHandler->UninstallPackage(productCode, QCoreApplication::applicationDirPath(), properties, QString(),
                                         packageLogFile(*pkg), isMainProduct(*pkg)))
        requestRefused();
}

void CInstallationController::repairPkg(const QString& productCode)
{
    pkgInfo_t* pkg = nullptr;
    if (!m_pSettings || !m_pPkgHandler || !m_pSettings->FindPackage(productCode, pkg) || !pkg) {
        // Unlike uninstall and patch, a missing package ends the whole operation as successful.
        endOperation();
        emit installEnd(true);
        return;
    }
    // Install state 2 gets a repair request; states 0 and 1 go through installPkg; any other state
    // ends the whole operation with installEnd(true).
    switch (pkg->installState) {
    case 2: {
        // Runs before the repair request is made.
        ensureWindowsInstallerCache(productCode);
        const QString properties = m_pSettings->GetCommonCustomOptions() + QLatin1Char(' ') + pkg->customOptions;
        if (!m_pPkgHandler->RepairPackage(productCode, QString(), properties, QCoreApplication::applicationDirPath(),
                                          QString(), packageLogFile(*pkg)))
            requestRefused();
        break;
    }
    case 0:
    case 1:
        installPkg(pkg, nullptr);
        break;
    default:
        endOperation();
        emit installEnd(true);
        break;
    }
}

void CInstallationController::updatePkg(const QString& productCode)
{
    pkgInfo_t* pkg = nullptr;
    if (!m_pSettings || !m_pPkgHandler || !m_pSettings->FindPackage(productCode, pkg) || !pkg ||
        pkg->patchFiles.isEmpty()) {
        // Nothing to patch in this package.
        requestSkipped();
        return;
    }
    // Only the first patch file is passed to the handler.
    if (!m_pPkgHandler->UpdatePackage(pkg->patchFiles.first(), packageLogFile(*pkg)))
        requestRefused();
}

void CInstallationController::requestSkipped()
{
    // No request was made: the item ends without a result, and the
    // operation goes on with the next one. Its share of the bar counts as
    // done, as for an item that ran.
    stopDummyProgress();
    // Works like finish, but records no succeeded item, emits no operationCanCancel and sets no
    // reboot flag.
    ++m_currentOperation;
    countFinishedProgressItem();
    postContinue();
}

void CInstallationController::requestRefused()
{
    // The handler took no job, so no outcome would ever arrive.
    InstallerTrace::write(QStringLiteral("CInstallationController: the package handler refused the request"));
    // Queued, so operationFailed runs after the current call chain returns, as a handler result
    // would. The error is ERROR_INVALID_PARAMETER.
    QMetaObject::invokeMethod(this, [this] { operationFailed(ERROR_INVALID_PARAMETER); }, Qt::QueuedConnection);
}
