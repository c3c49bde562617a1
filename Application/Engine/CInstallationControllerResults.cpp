// Operation results: the products that ended successfully or are still
// pending, the restart flag, the end of a custom action, and the rows of
// the selection page.

#include "Application/Engine/CCAWatch.h"
#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Shared/InstallerTrace.h"

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMutexLocker>

namespace {

// Both restart codes are a successful end that also needs a restart, so callers treat them like
// ERROR_SUCCESS and also set the reboot flag.
bool isRestartCode(uint code)
{
    return code == ERROR_SUCCESS_REBOOT_REQUIRED || code == ERROR_SUCCESS_REBOOT_INITIATED;
}

} // namespace

// The name is looked up by installation id first. An item with no known name but with the main
// product code is the main package: it takes the main installation's name and records its
// installed language. m_languageId is read under m_mutex because the UI thread reads it too. An
// item with no name at all records nothing. removeOne drops only the first matching pending entry.
void CInstallationController::recordSucceededItem(const operationItem_t& item)
{
    QString name;
    getProductName(item.installationId, name);
    if (name.isEmpty() && m_pSettings && !item.productCode.isEmpty() &&
        item.productCode == m_pSettings->GetMainProductCode()) {
        getProductName(m_pSettings->GetInstallationId(), name);
        int languageId = -1;
        {
            QMutexLocker lock(&m_mutex);
            languageId = m_languageId;
        }
        m_pSettings->SetInstalledLanguage(item.productCode, languageId);
    }
    if (name.isEmpty())
        return;
    m_succeededProducts.append(name);
    m_pendingProducts.removeOne(name);
}

// Custom action items never name a file. A package is found by its product code, or otherwise as
// the main package of the add-on with that installation id. If the index is out of range, the
// stored name is empty. The store is taken under m_mutex because getFailedPackage reads it there.
void CInstallationController::recordFailedPackage()
{
    QString file;
    if (m_pSettings && m_currentOperation >= 0 && size_t(m_currentOperation) < m_operations.size()) {
        const operationItem_t& item = *m_operations[size_t(m_currentOperation)];
        pkgInfo_t* package = nullptr;
        CInstallationSettings* addon = nullptr;
        if (item.type != OPERATION_CUSTOM_ACTION) {
            if (!item.productCode.isEmpty()) {
                m_pSettings->FindPackage(item.productCode, package);
            } else if (m_pSettings->GetAddonSettings(item.installationId, addon) && addon) {
                addon->GetPackage(unsigned(addon->GetMainPackageIndex()), package);
            }
        }
        if (package)
            file = package->packageName;
    }
    QMutexLocker lock(&m_mutex);
    m_failedPackage = file;
}

// A custom action is timed when it has any estimated duration. A package item is timed only when
// it is an add-on whose main package name ends in ".exe" (case-sensitive) and has a nonzero
// estimated duration.
bool CInstallationController::isTimedItem(const operationItem_t& item)
{
    if (item.type == OPERATION_CUSTOM_ACTION)
        return item.customAction.estimatedDuration != 0;
    if (item.type != OPERATION_PKG || item.installationId.isEmpty() || !m_pSettings)
        return false;
    CInstallationSettings* addon = nullptr;
    pkgInfo_t* main = nullptr;
    return m_pSettings->GetAddonSettings(item.installationId, addon) && addon &&
           addon->GetPackage(unsigned(addon->GetMainPackageIndex()), main) && main &&
           main->packageName.endsWith(QLatin1String(".exe")) && main->estimatedDuration != 0;
}

void CInstallationController::caComplete(uint exitCode)
{
    InstallerTrace::detail(QStringLiteral("CInstallationController::caComplete(ec: %1)"), exitCode);
    // m_progressMutex is held for the whole completion, so caProgressEvent's tryLock fails and its
    // ticks are dropped until the index has moved on.
    QMutexLocker progressLock(&m_progressMutex);
    const bool inList = m_currentOperation >= 0 && size_t(m_currentOperation) < m_operations.size();
    const operationItem_t* item = inList ? m_operations[size_t(m_currentOperation)].get() : nullptr;
    // A package item that ends here is an add-on program: timed or not, it
    // is a product of the run and has its share of the bar.
    const bool timed = item && isTimedItem(*item);
    if (timed || (item && item->type == OPERATION_PKG)) {
        if (timed) {
            // This stops the timing ticker and fills the item's share to its estimated duration.
            // The untimed branch instead stops the dummy ticker and fills the share to the range
            // of the last reset.
            completeTimedProgress();
        } else {
            stopDummyProgress();
            completeItemProgress();
        }
        countFinishedProgressItem();
        // Both restart codes set the reboot flag, and they count as success for the product list.
        if (isRestartCode(exitCode))
            m_fReboot.store(true);
        if (exitCode == ERROR_SUCCESS || isRestartCode(exitCode))
            recordSucceededItem(*item);
    }
    // This applies to every item, including untimed custom actions that are not counted above.
    // Only "reboot required" sets the flag here; "reboot initiated" does not.
    if (exitCode == ERROR_SUCCESS_REBOOT_REQUIRED)
        m_fReboot.store(true);
    InstallerTrace::detail(QStringLiteral("CInstallationController::caComplete() m_fReboot updated to: %1"),
                           m_fReboot.load() ? 1 : 0);
    // No ticker may read the list while the index moves on.
    stopDummyProgress();
    // The index must advance before postContinue, which queues the next step of the run.
    ++m_currentOperation;
    postContinue();
}

// The main product counts as installed when its name is in the succeeded list. The comparison is
// by name, not by id.
bool CInstallationController::hasInstalledMainProduct()
{
    QMutexLocker lock(&m_mutex);
    QString name;
    return m_pSettings && getProductName(m_pSettings->GetInstallationId(), name) && !name.isEmpty() &&
           m_succeededProducts.contains(name);
}

void CInstallationController::getOperationResults(QStringList& succeeded, QStringList& pending,
                                                  QString& autostartProduct, bool& removeMemCardFilesDefault,
                                                  bool& removableMediaFolderExists, QString& version)
{
    const QString method = QStringLiteral("CInstallationController::getOperationResults()");
    InstallerTrace::start(method);
    QMutexLocker lock(&m_mutex);
    // With no settings, every output parameter is left exactly as the caller passed it.
    if (!m_pSettings) {
        InstallerTrace::write(method + QStringLiteral(" m_pSettings invalid!"));
        InstallerTrace::write(method + QStringLiteral(" END"));
        return;
    }
    // This is reset first, so it stays null when no autostart product is found.
    m_pAutostartSettings = nullptr;
    succeeded.clear();
    pending.clear();
    autostartProduct.clear();

    CInstallationSettings* autostartSettings = nullptr;
    if (!m_succeededProducts.isEmpty()) {
        InstallerTrace::write(method + QStringLiteral(" number of successful installations: ") +
                              QString::number(m_succeededProducts.size()));
        QString defaultId;
        // The default autostart comes from the settings, or else the main installation. It is used
        // only if it succeeded and has an autolaunch application. Otherwise the first succeeded
        // product, in completion order, that has one is chosen.
        m_pSettings->GetDefaultAutostartInstallation(defaultId);
        if (!defaultId.isEmpty()) {
            InstallerTrace::detail(method + QStringLiteral(" default autostart from settings: %1"), defaultId);
        } else {
            defaultId = m_pSettings->GetInstallationId();
            InstallerTrace::detail(method + QStringLiteral(" default autostart not defined in settings, using main: %1"),
                                   defaultId);
        }
        QString defaultName;
        getProductName(defaultId, defaultName);
        if (m_succeededProducts.contains(defaultName)) {
            CInstallationSettings* settings = getSettingsForProductName(defaultName);
            if (settings && hasAutolaunchApplication(settings)) {
                autostartProduct = defaultName;
                autostartSettings = settings;
            }
        } else {
            InstallerTrace::detail(method + QStringLiteral(" autostart product %1 not found in successful installations"),
                                   defaultName);
        }
        if (autostartProduct.isEmpty()) {
            InstallerTrace::write(method +
                                  QStringLiteral(" going through successful installations to find an autostart item."));
            for (const QString& name : qAsConst(m_succeededProducts)) {
                CInstallationSettings* settings = getSettingsForProductName(name);
                if (settings && hasAutolaunchApplication(settings)) {
                    autostartProduct = name;
                    autostartSettings = settings;
                    break;
                }
            }
        }
    }
    if (autostartProduct.isEmpty()) {
        InstallerTrace::write(method + QStringLiteral(" no autostart item found."));
    } else {
        InstallerTrace::detail(method + QStringLiteral(" autostart item %1."), autostartProduct);
        m_pAutostartSettings = autostartSettings;
    }

    succeeded = m_succeededProducts;
    pending = m_pendingProducts;
    // The flag is true only for a non-empty path that exists on disk.
    removableMediaFolderExists = !m_mmcPath.isEmpty() && QFileInfo::exists(m_mmcPath);
    removeMemCardFilesDefault = m_pSettings->GetDefaultMemCardFileRemovalState();
    version.clear();
    // For a patch update, the version comes from the first installed product found under the main
    // upgrade code. An empty result falls back to installedVersion.
    if (m_operationType == OPERATION_TYPE_PATCH_UPDATE && m_pPkgHandler) {
        QVector<installedProductInfo_t> installed;
        if (m_pPkgHandler->GetInstalledProduct(m_pSettings->GetMainUpgradeCode(), installed))
            version = installed.first().version;
    }
    if (version.isEmpty())
        version = installedVersion();
    InstallerTrace::write(method + QStringLiteral(" END"));
}

// m_pSettings is used unchecked here. The only shown caller tests it first and holds m_mutex. For
// example, if only the player add-on succeeded, the player's version is returned, provided it is
// non-empty.
QString CInstallationController::installedVersion()
{
    // A run that installed only add-ons names them on the finish page, so the
    // version is theirs, not the suite's.
    QString mainName;
    getProductName(m_pSettings->GetInstallationId(), mainName);
    if (!m_succeededProducts.isEmpty() && !m_succeededProducts.contains(mainName)) {
        CInstallationSettings* settings = getSettingsForProductName(m_succeededProducts.first());
        if (settings && !settings->GetMainPackageVersion().isEmpty())
            return settings->GetMainPackageVersion();
    }
    return m_pSettings->GetMainPackageVersion();
}

int CInstallationController::getProductSelectionInfos(QVector<selectionItemInfo_t>& rows)
{
    // Neither rows nor m_productUpdateInfos is cleared here: every row added appends to both. The
    // returned count covers only the rows this call added.
    QMutexLocker lock(&m_mutex);
    if (!m_pSettings)
        return 0;
    int count = 0;
    const auto addRow = [&](const QString& id, bool selected, bool selectable) {
        selectionItemInfo_t row;
        row.installationId = id;
        row.selected = selected;
        row.selectable = selectable;
        // An unknown product has no texts: the page shows no row for it.
        if (!getProductInfo(id, &row.name, &row.description, &row.icon))
            return;
        rows.append(row);
        productUpdateInfo_t info;
        info.productName = row.name;
        m_productUpdateInfos.append(qMakePair(false, info));
        ++count;
    };
    // The main product's row is always selected and cannot be unselected.
    addRow(m_pSettings->GetInstallationId(), true, false);
    const int mainIndex = m_pSettings->GetMainPackageIndex();
    for (unsigned i = 0; i < m_pSettings->GetNumberOfPackages(); ++i) {
        pkgInfo_t* package = nullptr;
        // The main package was already added above, and packages without an installation id have
        // no product row.
        if (int(i) == mainIndex || !m_pSettings->GetPackage(i, package) || !package ||
            package->installationId.isEmpty())
            continue;
        addRow(package->installationId, package->defaultSelection, package->selectable);
    }
    return count;
}

bool CInstallationController::getAddonSelectionInfos(QVector<selectionItemInfo_t>& rows)
{
    QMutexLocker lock(&m_mutex);
    if (!m_pSettings || !m_pPkgHandler)
        return false;
    // Versions are refreshed against the system and compared with installed versions before
    // installState is read, for the main settings and for each add-on.
    m_pPkgHandler->UpdateToSystemVersion(m_pSettings);
    m_pPkgHandler->ComparePackagesToInstalledVersions(m_pSettings, true);
    QStringList ids;
    m_pSettings->GetAddonIds(ids);
    for (const QString& id : qAsConst(ids)) {
        CInstallationSettings* addon = nullptr;
        if (!m_pSettings->GetAddonSettings(id, addon) || !addon)
            continue;
        m_pPkgHandler->UpdateToSystemVersion(addon);
        m_pPkgHandler->ComparePackagesToInstalledVersions(addon, true);
        pkgInfo_t* main = nullptr;
        // Add-ons whose main package has an installState above 1 are not offered.
        if (!addon->GetPackage(unsigned(addon->GetMainPackageIndex()), main) || !main || main->installState > 1)
            continue;
        // Offered, for the user to choose.
        selectionItemInfo_t row;
        row.installationId = addon->GetInstallationId();
        row.selected = false;
        row.selectable = true;
        if (getProductInfo(row.installationId, &row.name, &row.description, &row.icon))
            rows.append(row);
    }
    // rows is not cleared, so rows that were already in it also make the result true.
    return !rows.isEmpty();
}
