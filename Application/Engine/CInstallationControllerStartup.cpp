// Resource completion, the language choice and the start-up checks: once
// the resources of an install run are in the cache, the first failed check
// becomes an init error, and a run that passes them all gets its
// operation type.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/CLauncherConnection.h"
#include "Application/Engine/StartupMode.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/ConfigValue.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinCom.h"
#include "Platform/WinSystem.h"

#include <QMutexLocker>

namespace {

// Trace prefixes shared by the checks below.
const char* const kResourceFilesCopied = "CInstallationController::resourceFilesCopied()";
const char* const kDefaultLanguage = "CInstallerUI::GetDefaultLanguageID";

// Where the user finds the Windows media components.
const QLatin1String kMediaComponentsSite("https://www.microsoft.com/download");

} // namespace

// What the checks decided; the slot emits it once m_mutex is free again.
struct CInstallationController::startupOutcome_t {
    bool newerVersionInstalled = false;
    bool languageFound = false;
    int languageId = -1;
    // 0 means no check failed. Both fail overloads set it, and resourceFilesCopied looks at it
    // only when newerVersionInstalled is false.
    uint errorCode = 0;
    bool errorHasText = false;
    QString errorText;
    // Meaningful only when neither a newer version nor an error was found.
    int operationType = OPERATION_TYPE_NONE;

    void fail(uint code) { errorCode = code; }
    void fail(uint code, const QString& text)
    {
        errorCode = code;
        errorHasText = true;
        errorText = text;
    }
};

// graphicFolderDetected and filecopyFinished are emitted before anything else, even on failure.
// Then come the launcher notice, the checks under m_mutex and exactly one result signal.
void CInstallationController::resourceFilesCopied(bool success, bool flag)
{
    InstallerTrace::detail(QStringLiteral("CInstallationController::resourceFilesCopied(success: %1)"),
                           success ? 1 : 0);
    bool hasHandler = false;
    QString graphicFolder;
    {
        QMutexLocker lock(&m_mutex);
        hasHandler = m_pPkgHandler != nullptr;
        graphicFolder = getProductCachePath() + QStringLiteral("Installer/Graphic/");
    }
    emit graphicFolderDetected(graphicFolder);
    emit filecopyFinished(success);
    if (!success || !hasHandler) {
        // flag only chooses which of two init errors is reported.
        emit initError(flag ? 20129u : 20128u);
        return;
    }
    if (m_pLauncherSocket && m_pLauncherSocket->isValid()) {
        sendLauncherMessage(QStringLiteral("INSTALLER_UI_READY"));
        InstallerTrace::write(QLatin1String(kResourceFilesCopied) + QStringLiteral(" - Launcher notified"));
    }

    startupOutcome_t outcome;
    {
        QMutexLocker lock(&m_mutex);
        if (m_pSettings && m_pPkgHandler)
            runStartupChecks(outcome);
        else
            outcome.fail(20128u);
    }
    if (outcome.newerVersionInstalled) {
        if (outcome.languageFound)
            emit languageDetected(uint(outcome.languageId));
        emit newerVersionInstalled();
        return;
    }
    if (outcome.errorCode != 0) {
        if (outcome.errorHasText)
            emit initError(outcome.errorCode, outcome.errorText);
        else
            emit initError(outcome.errorCode);
        return;
    }
    // m_bStartupChecksDone is set only after the operation type is out, and then any stored web
    // update result follows.
    emit operationTypeDetected(operationType(outcome.operationType), m_bLauncherConnected);
    m_bStartupChecksDone = true;
    emitStoredWebUpdateResult();
}

// The caller holds m_mutex and has ensured m_pSettings and m_pPkgHandler are set. Steps in order:
// newer-version shortcut, version refresh, addon pruning, administrator, OS, dependencies, media
// components, then the operation type. The first failure returns.
void CInstallationController::runStartupChecks(startupOutcome_t& outcome)
{
    const int mode = m_startupMode.load();
    // An equality test: a mode with further bits besides STARTUP_MODE_NEWER_INSTALLED skips this
    // branch, while GetDefaultLanguageID tests the same bit with &.
    if (mode == STARTUP_MODE_NEWER_INSTALLED) {
        pkgInfo_t* main = nullptr;
        if (m_pSettings->GetPackage(unsigned(m_pSettings->GetMainPackageIndex()), main) && main) {
            int language = -1;
            m_pSettings->GetInstalledLanguage(main->productCode, language);
            if (language == -1)
                GetDefaultLanguageID(language);
            outcome.languageId = language;
            outcome.languageFound = true;
        }
        outcome.newerVersionInstalled = true;
        return;
    }

    // Versions are refreshed before the pruning, so removeInstalledAddons sees current install
    // states.
    m_pPkgHandler->UpdateToSystemVersion(m_pSettings);
    m_pPkgHandler->ComparePackagesToInstalledVersions(m_pSettings, true);
    removeInstalledAddons();

    if (!m_pPkgHandler->IsAdministrator()) {
        outcome.fail(20123u);
        return;
    }
    if (!checkOperatingSystem(outcome) || !checkPackageDependencies(outcome))
        return;

    const bool is64 = CInstallerUtils::Is64BitWindows();
    // The media check applies to the listed targets, and to XP only on 64-bit Windows.
    const bool mediaCheckApplies = m_targetOS == TARGET_OS_WINVISTA || m_targetOS == TARGET_OS_WIN7 ||
                                   m_targetOS == TARGET_OS_WIN8 || (m_targetOS == TARGET_OS_WINXP && is64);
    if (mediaCheckApplies && m_pSettings->GetExecuteWMFCheck() && !isMediaFrameworkInstalled()) {
        // The download site goes along as the error's text.
        outcome.fail(m_targetOS == TARGET_OS_WINXP && is64 ? 23001u : 23000u, kMediaComponentsSite);
        return;
    }

    // Counted after pruning, so addons removed as installed no longer count.
    bool anyAddon = false;
    for (unsigned i = 0; i < m_pSettings->GetNumberOfPackages(); ++i) {
        pkgInfo_t* package = nullptr;
        if (m_pSettings->GetPackage(i, package) && package && !package->installationId.isEmpty())
            anyAddon = true;
    }
    // The first matching rule wins: a mode with STARTUP_MODE_ADDONS_AVAILABLE gives an addon
    // install even when it is also a minor upgrade.
    if (mode & STARTUP_MODE_ADDONS_AVAILABLE)
        outcome.operationType = OPERATION_TYPE_ADDON_INSTALL;
    else if (anyAddon)
        outcome.operationType = OPERATION_TYPE_ADDON_CONFIGURATION;
    else if (mode == STARTUP_MODE_MINOR_UPGRADE)
        outcome.operationType = OPERATION_TYPE_MINOR_UPGRADE;
    else
        outcome.operationType = OPERATION_TYPE_INSTALL;
}

// Removes each addon package whose own settings report its main package with installState 2 or 3.
// Packages without installationId, or without addon settings, stay.
void CInstallationController::removeInstalledAddons()
{
    // Every package of the list is examined once: after a removal the next
    // package has moved up to the same index.
    unsigned index = 0;
    while (index < m_pSettings->GetNumberOfPackages()) {
        pkgInfo_t* package = nullptr;
        if (!m_pSettings->GetPackage(index, package) || !package || package->installationId.isEmpty()) {
            ++index;
            continue;
        }
        CInstallationSettings* addon = nullptr;
        if (!m_pSettings->GetAddonSettings(package->installationId, addon) || !addon) {
            InstallerTrace::detail(QLatin1String(kResourceFilesCopied) +
                                       QStringLiteral(" no settings found for addon: %1"),
                                   package->installationId);
            ++index;
            continue;
        }
        m_pPkgHandler->UpdateToSystemVersion(addon);
        m_pPkgHandler->ComparePackagesToInstalledVersions(addon, true);
        pkgInfo_t* addonMain = nullptr;
        const bool installed = addon->GetPackage(unsigned(addon->GetMainPackageIndex()), addonMain) && addonMain &&
                               (addonMain->installState == 2 || addonMain->installState == 3);
        // A failed RemovePackage advances the index, so the loop still ends. For example, in [A,
        // addon B, C], removing B at index 1 moves C to index 1, and C is examined next.
        if (installed && m_pSettings->RemovePackage(index, false))
            continue;
        ++index;
    }
}

// With no OS support table, the main package's targetOSs and platform decide, and a missing main
// package or empty targetOSs allows any OS. Otherwise the table decides.
bool CInstallationController::checkOperatingSystem(startupOutcome_t& outcome)
{
    const bool is64 = CInstallerUtils::Is64BitWindows();
    osSupportInfo_t running;
    m_pPkgHandler->GetCurrentOS(running);

    const unsigned entries = m_pSettings->GetNumberOfOsSupportEntries();
    if (entries == 0) {
        pkgInfo_t* main = nullptr;
        if (!m_pSettings->GetPackage(unsigned(m_pSettings->GetMainPackageIndex()), main) || !main ||
            main->targetOSs.empty())
            return true;
        const bool supported = ConfigValue::targetOsFits(main->targetOSs, running.targetOs)
                               && ConfigValue::platformFits(main->platform, is64);
        if (!supported)
            outcome.fail(20126u);
        return supported;
    }

    const int platform = is64 ? PLATFORM_64BIT : PLATFORM_32BIT;
    for (unsigned i = 0; i < entries; ++i) {
        osSupportInfo_t entry;
        // Entries for another OS or platform are skipped. For example, on 64-bit Win7 SP1 an entry
        // for Win7 64-bit requiring SP 2 fails with the text "2".
        if (!m_pSettings->GetOsSupport(i, entry) || entry.targetOs != running.targetOs || entry.platform != platform)
            continue;
        // The first matching entry decides.
        if (entry.requiredSpLevel <= running.requiredSpLevel)
            return true;
        outcome.fail(20127u, QString::number(entry.requiredSpLevel));
        return false;
    }
    // No entry matched the running OS and platform, so it is unsupported.
    outcome.fail(20126u);
    return false;
}

// Stops at the first package that is blocked or lacks a required product. Blocking is checked
// first; a result of 2 selects a different code, and the blocker's name becomes the error text.
bool CInstallationController::checkPackageDependencies(startupOutcome_t& outcome)
{
    for (unsigned i = 0; i < m_pSettings->GetNumberOfPackages(); ++i) {
        pkgInfo_t* package = nullptr;
        if (!m_pSettings->GetPackage(i, package) || !package)
            continue;
        QString name;
        QString version;
        const int blocked = m_pPkgHandler->CheckForBlockingProducts(package, m_pSettings, name, version);
        if (blocked != 0) {
            outcome.fail(blocked == 2 ? 20401u : 20185u, name);
            return false;
        }
        if (!m_pPkgHandler->CheckForRequiredProducts(package, m_pSettings)) {
            outcome.fail(20245u);
            return false;
        }
    }
    return true;
}

// The caller must hold m_mutex. A first candidate comes from the startup mode; each later fallback
// is taken only while the candidate is not offered.
void CInstallationController::GetDefaultLanguageID(int& languageId)
{
    InstallerTrace::start(QLatin1String(kDefaultLanguage));
    const int mode = m_startupMode.load();
    int candidate = -1;
    pkgInfo_t* main = nullptr;
    if (m_pSettings)
        m_pSettings->GetPackage(unsigned(m_pSettings->GetMainPackageIndex()), main);

    // The SAME_VERSION and MAINTENANCE_OPTION bits are tested with &, PATCH_UPDATE by equality.
    if ((mode & (STARTUP_MODE_SAME_VERSION | STARTUP_MODE_MAINTENANCE_OPTION)) || mode == STARTUP_MODE_PATCH_UPDATE) {
        if (main && !main->productCode.isEmpty())
            m_pSettings->GetInstalledLanguage(main->productCode, candidate);
    } else if (mode == STARTUP_MODE_INSTALL || mode == STARTUP_MODE_MINOR_UPGRADE) {
        candidate = m_installedLanguage;
    } else if ((mode & STARTUP_MODE_NEWER_INSTALLED) && main && m_pPkgHandler) {
        InstallerTrace::write(QLatin1String(kDefaultLanguage) +
                              QStringLiteral(" searching for installed language of a newer version."));
        QVector<installedProductInfo_t> products;
        // Only the first installed product found is used.
        if (m_pPkgHandler->GetInstalledProduct(main->upgradeCode, products)) {
            const installedProductInfo_t& first = products.first();
            InstallerTrace::write(QLatin1String(kDefaultLanguage) + QStringLiteral(" found product: ") +
                                  first.productCode);
            m_pSettings->GetInstalledLanguage(first.productCode, candidate);
            InstallerTrace::write(QLatin1String(kDefaultLanguage) + QStringLiteral(" langId: ") +
                                  QString::number(candidate));
        }
    }

    if (m_pSettings) {
        const auto listed = [this](int id) { return isLanguageOffered(id); };
        if (!listed(candidate))
            candidate = CInstallerUtils::GetSystemLanguageId();
        if (!listed(candidate))
            candidate = m_pSettings->GetDefaultLanguage();
        // Two fixed ids are tried, in this order, before the settings' own language list is
        // scanned.
        if (!listed(candidate))
            candidate = 2057;
        if (!listed(candidate))
            candidate = 1033;
        unsigned next = 0;
        int language = 0;
        // Once a listed language is found the loop stops, so the first offered language in list
        // order wins. If none is offered, the last fixed id stays.
        while (!listed(candidate) && m_pSettings->GetNextLanguage(next, language)) {
            if (listed(language))
                candidate = language;
        }
    } else {
        // Without settings the last fixed id is returned without any check.
        candidate = 1033;
    }
    languageId = candidate;
    InstallerTrace::end(QLatin1String(kDefaultLanguage), languageId);
}

// Takes m_mutex for GetDefaultLanguageID and emits only after releasing it.
void CInstallationController::emitDefaultLanguage()
{
    int language = -1;
    {
        QMutexLocker lock(&m_mutex);
        GetDefaultLanguageID(language);
    }
    emit languageDetected(uint(language));
}

// Returns false, with both ids -1 and the map untouched, when there are no settings or no
// languages. Offered ids are added with empty names, and entries already in the map remain.
bool CInstallationController::getLanguageInfo(QMap<uint, QString>& languages, int& defaultLanguageId,
                                              int& cmdLineLanguageId)
{
    defaultLanguageId = -1;
    cmdLineLanguageId = -1;
    QMutexLocker lock(&m_mutex);
    if (!m_pSettings || m_pSettings->GetNumberOfLanguages() == 0)
        return false;
    unsigned index = 0;
    int language = 0;
    while (m_pSettings->GetNextLanguage(index, language)) {
        if (isLanguageOffered(language))
            languages.insert(uint(language), QString());
    }
    GetDefaultLanguageID(defaultLanguageId);
    // A language the payload does not offer (a newer installer handed the
    // current one on, say) is ignored: the wizard keeps its offer.
    int commandLine = -1;
    if (m_pSettings->GetCmdLineLanguage(commandLine)) {
        if (isLanguageOffered(commandLine))
            cmdLineLanguageId = commandLine;
        else
            InstallerTrace::detail(QStringLiteral("CInstallationController::getLanguageInfo() the command line's "
                                                  "language %1 is not offered, ignored"),
                                   commandLine);
    }
    return true;
}

bool CInstallationController::isSupportedOsEdition()
{
    // The Starter check always runs; Media Center is checked only when the handler reports XP.
    const bool isStarter = WinSystem::GetSystemMetrics(WinSystem::SM_STARTER) != 0;
    bool isMediaCenter = false;
    {
        QMutexLocker lock(&m_mutex);
        if (m_pPkgHandler) {
            osSupportInfo_t running;
            if (m_pPkgHandler->GetCurrentOS(running).targetOs == TARGET_OS_WINXP)
                isMediaCenter = WinSystem::GetSystemMetrics(WinSystem::SM_MEDIACENTER) != 0;
        }
    }
    InstallerTrace::detail(
        QStringLiteral("CInstallationController::isSupportedOsEdition() isStarter: %1, isMediaCenter: %2"),
        isStarter ? 1 : 0, isMediaCenter ? 1 : 0);
    return !isStarter && !isMediaCenter;
}

// The media components count as present when a COM object of their class can be created in any of
// the four contexts. The object is released at once.
bool CInstallationController::isMediaFrameworkInstalled()
{
    InstallerTrace::write(QStringLiteral("Check if windows media framework is installed"));
    WinCom::IUnknown* object = nullptr;
    const DWORD context = WinCom::CLSCTX_INPROC_SERVER | WinCom::CLSCTX_INPROC_HANDLER | WinCom::CLSCTX_LOCAL_SERVER |
                          WinCom::CLSCTX_REMOTE_SERVER;
    if (WinCom::CoCreateInstance(WinCom::kMediaComponentsClass, nullptr, context, WinCom::kMediaComponentsInterface,
                                 &object) != S_OK ||
        !object) {
        InstallerTrace::write(QStringLiteral("Media framework is not installed"));
        return false;
    }
    InstallerTrace::write(QStringLiteral("Media framework is installed"));
    object->Release();
    return true;
}

void CInstallationController::emitStoredWebUpdateResult()
{
    // Without a stored result nothing is emitted.
    if (!m_wuCheckResult.valid)
        return;
    // Results 1 and 19 count as found. wuCheckFailed, when it applies, comes before wuFound, and
    // both are emitted for the same result.
    const bool found = m_wuCheckResult.result == 1 || m_wuCheckResult.result == 19;
    if (isWebUpdateCheckFailure(m_wuCheckResult.result))
        emit wuCheckFailed(m_wuCheckResult.result);
    emit wuFound(found, m_wuCheckResult.flag, m_wuCheckResult.firstText, m_wuCheckResult.versionFound,
                 m_wuCheckResult.sizeInKb);
}
