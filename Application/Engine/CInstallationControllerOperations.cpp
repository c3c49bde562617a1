// The operations: the start commands that prepare an install, removal,
// repair or patch update and run its first item, the execution of one item,
// the end of a package item, and the finishing steps after the last one.

#include "Application/Engine/CCAWatch.h"
#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/CLauncherConnection.h"
#include "Application/Engine/CUnpacker.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinDebug.h"

#include <QFile>

namespace {

// Trace prefix shared by execCurrentOperation and execCustomActionItem.
const char* const kExec = "CInstallationController::execCurrentOperation()";

} // namespace

// --- Steps shared by the start commands ---------------------------------------

void CInstallationController::beginOperationCommand(const char* name)
{
    WinDebug::OutputDebugString(QLatin1String(name) + QLatin1Char('\n'));
    // Clears the previous run's progress state before anything of the new one is reported.
    m_lastProgress = 0;
    m_bProgressResetSent = false;
    m_bDummyProgressAllowed.store(true);
    checkPackageCache();
}

void CInstallationController::endOperation()
{
    // Tickers stop before the ongoing flag clears, so no tick arrives for an operation already
    // marked as ended.
    stopProgressTickers();
    m_bOperationOngoing.store(false);
}

void CInstallationController::reportCancelled()
{
    // The operation is ended before installCanceled is emitted.
    endOperation();
    emit installCanceled();
}

bool CInstallationController::unpackSharedCustomActions()
{
    // Without a packed payload there is nothing to unpack, and this succeeds.
    if (!m_pUnpacker->IsPacked())
        return true;
    const int result = m_pUnpacker->UnpackFiles(QStringLiteral("CommonCustomActions"), QString());
    if (result != 0) {
        InstallerTrace::detail(QStringLiteral("CInstallationController::run() - unpacking failed, breaking execution! "
                                              "Packer retCode: %1"),
                               result);
        endOperation();
        // ResultDiskFull gives 20128; any other nonzero result gives 20129. The operation is ended
        // before initError is emitted.
        emit initError(result == CUnpacker::ResultDiskFull ? 20128u : 20129u);
        return false;
    }
    return true;
}

void CInstallationController::runFirstItem(int progressKind)
{
    // A last cancellation check before the bar is set up and the first item starts.
    if (m_bCancelled.load()) {
        reportCancelled();
        return;
    }
    resetOverallProgress();
    // The total is the number of packages in m_pSettings, not the number of list items.
    initialiseTotalProgress(int(m_pSettings->GetNumberOfPackages()), progressKind);
    execCurrentOperation();
}

pkgInfo_t* CInstallationController::mainPackage() const
{
    pkgInfo_t* main = nullptr;
    // Returns null unless the main index yields a package whose type is PKG_TYPE_MAIN.
    if (!m_pSettings->GetPackage(unsigned(m_pSettings->GetMainPackageIndex()), main) || !main ||
        main->type != PKG_TYPE_MAIN)
        return nullptr;
    return main;
}

void CInstallationController::notifyLauncherOfMaintenance()
{
    // Repeats sendLauncherMessage's own check, so the trace line appears only when a message is
    // actually sent.
    if (!m_pLauncherSocket || !m_pLauncherSocket->isValid())
        return;
    sendLauncherMessage(QStringLiteral("INSTALLATION_FINISHED"));
    InstallerTrace::write(
        QStringLiteral("CInstallationController::run() - Maintenance mode (uninstall/repair) -> Launcher notified"));
}

// --- Start commands ---------------------------------------------------------------

void CInstallationController::installInit()
{
    beginOperationCommand("installInit");
    unpin();
    m_pUnpacker->CopyInstaller(QString(), false);

    pkgInfo_t* main = mainPackage();
    // When the main package is missing or not chosen, the package list is restored unless one of
    // the add-on ids is found as a listed package.
    if (!main || !main->selected) {
        bool addonListed = false;
        QStringList ids;
        m_pSettings->GetAddonIds(ids);
        for (const QString& id : qAsConst(ids)) {
            pkgInfo_t* found = nullptr;
            if (m_pSettings->FindPackage(id, found)) {
                addonListed = true;
                break;
            }
        }
        if (!addonListed)
            m_pSettings->RestorePackageList();
    }
    // Unselected installations are removed before the items are built, so only chosen packages get
    // items.
    m_pPkgHandler->RemoveNotSelectedInstallations(m_pSettings);
    addPackageItems(m_operationType);

    // The product the progress page names first.
    const QString mainId = m_pSettings->GetInstallationId();
    const QString mainCode = m_pSettings->GetMainProductCode();
    QString currentId;
    // Stops at the main product's item; otherwise keeps the last add-on id seen. [PKG X(id X), PKG
    // main] gives mainId, and [PKG X, PKG Y] gives Y. An empty list leaves currentId empty.
    for (const auto& item : m_operations) {
        if (!mainCode.isEmpty() && item->productCode == mainCode) {
            currentId = mainId;
            break;
        }
        if (!item->installationId.isEmpty())
            currentId = item->installationId;
    }
    main = mainPackage();
    QString name;
    // The main product is named first, then each item in list order, but only where getProductName
    // gives a non-empty name.
    if (main && main->selected && getProductName(mainId, name) && !name.isEmpty())
        m_pendingProducts.append(name);
    for (const auto& item : m_operations) {
        name.clear();
        if (getProductName(item->installationId, name) && !name.isEmpty())
            m_pendingProducts.append(name);
    }
    name.clear();
    getProductName(currentId, name);
    emit currentProductNameChanged(name);

    // The main configuration's actions are placed only when the first product shown is the main
    // one.
    if (currentId == mainId)
        updateCAsToOperationList(m_pSettings, OPERATION_TYPE_INSTALL);
    // Each add-on package that has its own configuration gets its actions, bound to its
    // installation id.
    for (unsigned i = 0; i < m_pSettings->GetNumberOfPackages(); ++i) {
        pkgInfo_t* package = nullptr;
        CInstallationSettings* addon = nullptr;
        if (m_pSettings->GetPackage(i, package) && package && !package->installationId.isEmpty() &&
            m_pSettings->GetAddonSettings(package->installationId, addon) && addon)
            updateCAsToOperationList(addon, OPERATION_TYPE_INSTALL);
    }

    // Old caches are cleaned before the shared actions are unpacked.
    if (m_pSettings->CleanCacheBeforeInstallation())
        cleanOldCaches();
    if (m_bCancelled.load()) {
        reportCancelled();
        return;
    }
    // On failure the operation has already ended and initError has been sent.
    if (!unpackSharedCustomActions())
        return;
    runFirstItem(OPERATION_TYPE_INSTALL);
}

bool CInstallationController::prepareMaintenanceList(bool uninstall)
{
    // The launcher is told before the list is restored and filtered.
    notifyLauncherOfMaintenance();
    m_pSettings->RestorePackageList();
    m_pPkgHandler->UpdateToSystemVersion(m_pSettings);
    // Brings the list to the installed state before removal or repair rules filter it.
    m_pPkgHandler->ComparePackagesToInstalledVersions(m_pSettings, false);
    if (uninstall)
        m_pPkgHandler->RemoveNotAllowedUninstalls(m_pSettings);
    else
        m_pPkgHandler->RemoveNotAllowedRepairs(m_pSettings);
    // An empty list after filtering ends the operation with ERROR_UNKNOWN_PRODUCT.
    if (m_pSettings->GetNumberOfPackages() != 0)
        return true;
    InstallerTrace::write(uninstall
                              ? QStringLiteral("CInstallationController::run() - Error: no packages found to uninstall!")
                              : QStringLiteral("CInstallationController::run() - Error: no packages found to repair!"));
    endOperation();
    emit initError(uint(ERROR_UNKNOWN_PRODUCT));
    return false;
}

void CInstallationController::uninstallInit()
{
    beginOperationCommand("uninstallInit");
    unpin();
    if (!prepareMaintenanceList(true))
        return;
    addPackageItems(OPERATION_TYPE_UNINSTALL);
    updateCAsToOperationList(m_pSettings, OPERATION_TYPE_UNINSTALL);
    if (m_pSettings->CleanCacheBeforeUninstallation())
        cleanOldCaches();
    // The shared custom actions are not unpacked for a removal.
    runFirstItem(OPERATION_TYPE_UNINSTALL);
}

void CInstallationController::repairInit()
{
    beginOperationCommand("repairInit");
    // Unlike install, removal and patch update, a repair does not unpin.
    if (!prepareMaintenanceList(false))
        return;
    addPackageItems(OPERATION_TYPE_REPAIR);
    updateCAsToOperationList(m_pSettings, OPERATION_TYPE_REPAIR);
    if (m_bCancelled.load()) {
        reportCancelled();
        return;
    }
    if (!unpackSharedCustomActions())
        return;
    runFirstItem(OPERATION_TYPE_REPAIR);
}

void CInstallationController::patchUpdateInit()
{
    beginOperationCommand("patchUpdateInit");
    unpin();
    // With no patchable package the operation ends with initError 20129.
    if (selectPatchablePackages() == 0) {
        endOperation();
        emit initError(20129u);
        return;
    }
    createInstallerService(m_installerServicePath);
    addPackageItems(OPERATION_TYPE_PATCH_UPDATE);
    // The repair kind places the repair phase actions around the patch items.
    updateCAsToOperationList(m_pSettings, OPERATION_TYPE_REPAIR);
    if (!unpackSharedCustomActions())
        return;
    // The bar is set up as for an install.
    runFirstItem(OPERATION_TYPE_INSTALL);
}

// --- One item --------------------------------------------------------------------

void CInstallationController::execCurrentOperation()
{
    const QString method = QLatin1String(kExec);
    InstallerTrace::write(method + QStringLiteral(" START"));
    if (m_bCancelled.load()) {
        InstallerTrace::write(method + QStringLiteral(" Cancelling..."));
        reportCancelled();
        InstallerTrace::write(method + QStringLiteral(" END"));
        return;
    }
    // An index outside the list, including for an empty list, ends the operation as successful
    // with installEnd(true).
    if (m_currentOperation < 0 || size_t(m_currentOperation) >= m_operations.size()) {
        InstallerTrace::write(method + QStringLiteral(" invalid operation item pointer!"));
        endOperation();
        emit installEnd(true);
        InstallerTrace::write(method + QStringLiteral(" END"));
        return;
    }
    // A copy: the list stays, but the item's custom action may be changed
    // for this run only.
    const operationItem_t item = *m_operations[size_t(m_currentOperation)];
    switch (item.type) {
    case OPERATION_PKG:
        InstallerTrace::write(method + QStringLiteral(" PKG"));
        execPackageItem(item);
        break;
    case OPERATION_UNPACK_PKG: {
        const int result =
            unpackPkgFiles(m_pSettings, item.productCode, item.installationId, GetUnpackRoot(), m_pResourceHandler);
        if (result == 0) {
            ++m_currentOperation;
            execCurrentOperation();
        } else {
            failUnpack(result);
        }
        break;
    }
    case OPERATION_CUSTOM_ACTION:
        InstallerTrace::write(method + QStringLiteral(" CUSTOM ACTION"));
        execCustomActionItem(item.customAction);
        break;
    default:
        break;
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}

void CInstallationController::failUnpack(int result)
{
    endOperation();
    // 2 gives 20128; any other result gives 20129.
    emit fatalError(result == 2 ? 20128u : 20129u);
}

void CInstallationController::execPackageItem(const operationItem_t& item)
{
    switch (m_operationType) {
    case OPERATION_TYPE_INSTALL:
    case OPERATION_TYPE_MINOR_UPGRADE: {
        // Dummy progress starts before the unpack. On failure, failUnpack's endOperation stops it.
        startDummyProgress();
        const int result =
            unpackPkgFiles(m_pSettings, item.productCode, item.installationId, GetUnpackRoot(), m_pResourceHandler);
        if (result != 0) {
            failUnpack(result);
            return;
        }
        if (m_bCancelled.load()) {
            reportCancelled();
            return;
        }
        // An item with a product code is looked up in the main list. One without is resolved
        // through the add-on settings of its installation id.
        if (!item.productCode.isEmpty()) {
            pkgInfo_t* pkg = nullptr;
            if (!m_pSettings->FindPackage(item.productCode, pkg) || !pkg) {
                // A package that cannot be found is skipped, and the operation goes on.
                requestSkipped();
                return;
            }
            installPkg(pkg, nullptr);
            return;
        }
        CInstallationSettings* addon = nullptr;
        pkgInfo_t* pkg = nullptr;
        if (!m_pSettings->GetAddonSettings(item.installationId, addon) || !addon ||
            !addon->GetPackage(unsigned(addon->GetMainPackageIndex()), pkg) || !pkg) {
            requestSkipped();
            return;
        }
        QString name;
        getProductName(addon->GetInstallationId(), name);
        emit currentProductNameChanged(name);
        installPkg(pkg, addon);
        return;
    }
    case OPERATION_TYPE_UNINSTALL:
        uninstallPkg(item.productCode);
        return;
    case OPERATION_TYPE_REPAIR:
        // A package whose files cannot be brought is repaired from what
        // Windows Installer keeps.
        unpackPkgFiles(m_pSettings, item.productCode, item.installationId, GetUnpackRoot(), m_pResourceHandler);
        if (m_bCancelled.load()) {
            reportCancelled();
            return;
        }
        repairPkg(item.productCode);
        return;
    case OPERATION_TYPE_PATCH_UPDATE:
        updatePkg(item.productCode);
        return;
    default:
        return;
    }
}

void CInstallationController::execCustomActionItem(customActionInfo_t ca)
{
    const QString method = QLatin1String(kExec);
    // After a restart request, actions flagged for it complete with 0 without running.
    if (m_fReboot.load() && ca.ignoreInRebootCase) {
        InstallerTrace::write(method + QStringLiteral(" Custom action, ignored due to reboot case"));
        caComplete(0);
        return;
    }
    // A zero duration starts no timed progress.
    if (ca.estimatedDuration != 0) {
        InstallerTrace::write(method + QStringLiteral(" Custom action, starting to generate progress, estimated "
                                                      "duration: ") +
                              QString::number(ca.estimatedDuration));
        startTimedProgress(uint(ca.estimatedDuration));
    }
    // The command line "COMPONENT", in any case, runs the installed component's path instead. If
    // no path is found, the action completes with 0.
    if (ca.commandLine.compare(QLatin1String("COMPONENT"), Qt::CaseInsensitive) == 0) {
        WinDebug::OutputDebugString(method + QStringLiteral(" CA refers to installed component\n"));
        QString path;
        if (!CInstallationPackageHandler::GetComponentPath(ca.componentProductCode, ca.componentCode, path) ||
            path.isEmpty()) {
            WinDebug::OutputDebugString(method + QStringLiteral(" component path not found\n"));
            caComplete(0);
            return;
        }
        WinDebug::OutputDebugString(method + QStringLiteral(" component path: %1\n").arg(path));
        ca.commandLine = path;
    } else {
        InstallerTrace::write(method + QStringLiteral(" Custom action execution start"));
    }
    // A refusal becomes a queued operationFailed, so the run still gets an outcome.
    if (!m_pPkgHandler->ExecCA(ca))
        requestRefused();
}

// --- The end of an item and of the operation ----------------------------------------

void CInstallationController::finish(bool rebootNeeded)
{
    // Only an index inside the list records a succeeded item.
    if (m_currentOperation >= 0 && size_t(m_currentOperation) < m_operations.size())
        recordSucceededItem(*m_operations[size_t(m_currentOperation)]);
    emit operationCanCancel();
    stopDummyProgress();
    // The index moves on before postContinue, so the next item run is the one after this.
    ++m_currentOperation;
    countFinishedProgressItem();
    // Every operation that ends a package successfully with a restart
    // request needs the restart: removal, minor upgrade and patch update
    // too.
    if (rebootNeeded)
        m_fReboot.store(true);
    postContinue();
}

bool CInstallationController::lastOperation()
{
    InstallerTrace::detail(QStringLiteral("CInstallationController::lastOperation() operation: %1 / %2"),
                           m_currentOperation, int(m_operations.size()));
    // Returns false while items remain. Only past the end do the finishing steps run.
    if (m_currentOperation >= 0 && size_t(m_currentOperation) < m_operations.size())
        return false;
    switch (m_operationType) {
    case OPERATION_TYPE_INSTALL:
        if (m_bTaskbarPinned || m_bStartMenuPinned)
            pin();
        // Firewall rules are handled only for Windows 7 and 8 targets.
        if (m_targetOS == TARGET_OS_WIN7 || m_targetOS == TARGET_OS_WIN8)
            addFirewallRules();
        cleanPackageCache();
        break;
    case OPERATION_TYPE_UNINSTALL:
        m_pSettings->RemoveMMCInstallationFlag();
        if (m_targetOS == TARGET_OS_WIN7 || m_targetOS == TARGET_OS_WIN8)
            deleteFirewallRules();
        break;
    case OPERATION_TYPE_REPAIR:
        cleanPackageCache();
        break;
    case OPERATION_TYPE_MINOR_UPGRADE:
        // Unpinned by its start as an install is: the user's pins come back.
        if (m_bTaskbarPinned || m_bStartMenuPinned)
            pin();
        break;
    case OPERATION_TYPE_PATCH_UPDATE:
        // An empty patch path is skipped. A failed removal is only traced.
        if (!m_patchFile.isEmpty() && !QFile::remove(m_patchFile))
            InstallerTrace::detail(QStringLiteral("CInstallationController::run() failed to remove patch package: %1"),
                                   m_patchFile);
        if (m_bTaskbarPinned || m_bStartMenuPinned)
            pin();
        break;
    default:
        break;
    }
    // Cleaning after the run applies only to install and uninstall.
    if ((m_operationType == OPERATION_TYPE_INSTALL && m_pSettings->CleanCacheAfterInstallation()) ||
        (m_operationType == OPERATION_TYPE_UNINSTALL && m_pSettings->CleanCacheAfterUninstallation())) {
        InstallerTrace::write(QStringLiteral("CInstallationController::lastOperation() Starting to clean..."));
        cleanOldCaches();
    }
    endOperation();
    // The operation is ended before installEnd(true) is emitted.
    emit installEnd(true);
    return true;
}
