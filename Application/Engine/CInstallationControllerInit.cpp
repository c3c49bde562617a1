// Command 1, the initialisation run: the command line, the program's own
// signature, the configuration from the payload, the target folder, the
// start-up mode, and either an operation type at once or the copy of the
// resources whose end decides the rest.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/TargetFolder.h"
#include "Application/Engine/ArchiveSource.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/CResourceHandler.h"
#include "Application/Engine/CUnpacker.h"
#include "Shared/CachePath.h"
#include "Application/Engine/StartupMode.h"
#include "Shared/PayloadEntryName.h"
#include "Shared/SafeWrite.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/InstallerTrace.h"
#include "Application/Utilities/SignalConnection.h"
#include "Platform/WinFolders.h"
#include "Platform/WinProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTemporaryDir>

#include <memory>

namespace {

const QLatin1String kConfigurationFile("Configuration.icf");
const QLatin1String kInstallerFolder("Installer\\");
const QLatin1String kPatchFile("vhk_patch.exe");
// In the unpacked case the first name is copied to m_installerServicePath itself and the others
// beside it, so the service program must stay first.
const char* const kServicePrograms[] = {"InstallerService.exe", "InstallerServiceExec.exe", "IsPinned.exe"};

} // namespace

// Parses the process's own raw command line into the settings. _Init calls it twice: on a
// throwaway object before anything is opened, and on m_pSettings after the configuration is
// loaded.
void CInstallationController::applyCommandLine(CInstallationSettings* settings)
{
    settings->SetCommandLineArguments(WinProcess::CommandLineToArgv(WinProcess::GetCommandLine()));
    settings->LoadSettingsFromCmdLine();
}

void CInstallationController::_Init()
{
    // 1. The command line alone, before anything is opened.
    auto commandLine = std::make_unique<CInstallationSettings>();
    applyCommandLine(commandLine.get());
    // The check's answer holds also for a run that ends before its
    // configuration is read.
    m_bCheckWuMode.store(commandLine->IsCheckWebUpdate());
    QString unpackPath;
    // The splash of the copy; a fully silent run shows nothing at all.
    installerSilentMode_t silentMode;
    commandLine->GetSilentMode(silentMode);
    // The file-copy splash opens unless this is a patch update, a forced unpack or a fully silent
    // run. The early exits below emit filecopyFinished(true) to close it again.
    if (!commandLine->IsPatchUpdate() && !commandLine->GetUnpackPath(unpackPath) && !silentMode.flags[SILENT_FULLY])
        emit operationTypeDetected(OPERATION_TYPE_FILE_COPY, false);

    // 2. The program's own file must be signed by its maker.
    if (!verifyProgramFile())
        return;

    // 3. The configuration, from the payload or from beside the program.
    if (m_pUnpacker->Init(this) == CUnpacker::ResultPayloadNotOpened && carriesPayloadMarker()) {
        // A payload that is there but cannot be opened is a damaged
        // installer, never one with nothing to do.
        InstallerTrace::write(QStringLiteral("CInstallationController::run() the payload cannot be opened"));
        emit filecopyFinished(true);
        // Ties the number sent to the interface to the unpacker's result code, so the two cannot
        // drift apart.
        static_assert(kPayloadNotOpened == CUnpacker::ResultPayloadNotOpened, "the user interface reads this code");
        emit initError(uint(ERROR_INSTALL_PACKAGE_INVALID), QString::number(kPayloadNotOpened));
        return;
    }
    CUtf16LineBuffer reader;
    m_pUnpacker->UnpackConfigurationFile(kConfigurationFile, kInstallerFolder, &reader, QString(), false);
    resetOverallProgress();
    {
        // The user interface reads the settings under the same mutex.
        QMutexLocker lock(&m_mutex);
        m_pSettings->LoadSettings(reader);
        applyCommandLine(m_pSettings);
        // This runs under the lock after LoadSettings, because it walks the configured languages
        // and the interface calls isLanguageOffered on the same set.
        findUnavailableLanguages();
    }
    CInstallationSettings* settings = m_pSettings;

    // 4. to 9.
    const bool targetUsable = computeTargetDir(settings, &m_targetDir);
    pkgInfo_t* main = nullptr;
    settings->GetPackage(unsigned(settings->GetMainPackageIndex()), main);
    // A forced unpack later replaces this root in decideStartupMode.
    m_pUnpacker->SetTargetRoot(GetUnpackRoot(), settings->GetInstallationId(), main ? main->productCode : QString());
    m_mmcPath = settings->GetMMCPath();
    if (!m_mmcPath.isEmpty()) {
        InstallerTrace::write(
            QStringLiteral("CInstallationController::run() Launcher case noticed, trying to establish connection"));
        // m_bLauncherConnected, set through this connection, is passed along with every later
        // operationTypeDetected that reports it.
        connectLauncher();
    }
    const QString productCache = getProductCachePath();
    // An empty cache path leaves the service path empty. prepareInstallation then copies no
    // service programs, and the QFileInfo checks in prepareMaintenance find no file.
    m_installerServicePath =
        productCache.isEmpty() ? QString() : productCache + QStringLiteral("Installer/InstallerService.exe");
    updateAddonInstallations(settings);
    m_pPkgHandler->SetLoggingInfo(settings->GetMsiLogging());

    // 10. to 12.
    const int mode = decideStartupMode(settings);
    // The add-ons bit is combined with the main mode, so the comparisons below test both the plain
    // value and the value with the bit set.
    m_bAddonsAvailable = (mode & STARTUP_MODE_ADDONS_AVAILABLE) != 0;
    // Nothing is installed into a folder the machine cannot hold: a run
    // that may install ends before its first page. A removal, an unpack,
    // the web check and a patch need no target.
    const bool mayInstall = mode == STARTUP_MODE_NEWER_INSTALLED || mode == STARTUP_MODE_INSTALL ||
                            mode == STARTUP_MODE_MINOR_UPGRADE ||
                            mode == (STARTUP_MODE_NEWER_INSTALLED | STARTUP_MODE_ADDONS_AVAILABLE) ||
                            mode == STARTUP_MODE_MAINTENANCE ||
                            mode == (STARTUP_MODE_MAINTENANCE | STARTUP_MODE_ADDONS_AVAILABLE);
    if (!targetUsable && mayInstall) {
        emit filecopyFinished(true);
        emit initError(uint(ERROR_BAD_PATHNAME));
        return;
    }
    // Everything not matched below goes to prepareMaintenance, including a forced unpack, the same
    // version, a web installation and the maintenance option. Modes it does not know end in
    // unknownStartupMode.
    if (mode == STARTUP_MODE_CHECK_WU) {
        // The copy phase that type 1 opened ends here too.
        emit filecopyFinished(true);
        emit operationTypeDetected(OPERATION_TYPE_CHECK_WU, m_bLauncherConnected);
    }
    else if (mode == STARTUP_MODE_PATCH_UPDATE)
        preparePatchUpdate();
    else if (mode == STARTUP_MODE_NEWER_INSTALLED || mode == STARTUP_MODE_INSTALL || mode == STARTUP_MODE_MINOR_UPGRADE ||
             mode == (STARTUP_MODE_NEWER_INSTALLED | STARTUP_MODE_ADDONS_AVAILABLE))
        prepareInstallation(mode);
    else
        prepareMaintenance(mode);
    // 13. The command-line settings go with this scope; the run's stay.
}

bool CInstallationController::carriesPayloadMarker()
{
    // True only when the program file is open, its handle attaches and a marker offset is found. A
    // null file gives false before attach is tried.
    QFile* program = m_pUnpacker->ProgramFile();
    CArchiveSource source;
    return program && source.attach(program->handle()) && source.findMarker() >= 0;
}

bool CInstallationController::verifyProgramFile()
{
    bool undecided = false;
    LONG status = 0;
    // The open file checked here is the one the payload is read from.
    QFile* program = m_pUnpacker->ProgramFile();
    // A null program file counts as a failed check too. The error sent depends on the outcome: an
    // undecided check gives 20131, a negative status is passed as text, and anything else sends
    // the bare package error.
    if (program && m_installerUtils.IsFileTrusted(program, &undecided, &status))
        return true;
    InstallerTrace::write(QStringLiteral("CInstallationController::run() File signature check failed!"));
    emit filecopyFinished(true);
    if (undecided)
        emit initError(20131u);
    else if (status < 0)
        emit initError(uint(ERROR_INSTALL_PACKAGE_INVALID), QString::number(status));
    else
        emit initError(uint(ERROR_INSTALL_PACKAGE_INVALID));
    return false;
}

bool CInstallationController::computeTargetDir(CInstallationSettings* settings, QString* targetDir)
{
    // The target is cleared first, so a false return, or a missing Program Files folder, leaves it
    // empty.
    targetDir->clear();
    QString folder;
    bool fromCommandLine = false;
    settings->GetTargetFolder(folder, fromCommandLine);
    folder = PayloadEntryName::withSlashes(folder);
    // A folder from the command line must already be an absolute usable path. It is never created
    // here and never placed below Program Files.
    if (fromCommandLine) {
        if (!TargetFolder::isUsable(folder)) {
            InstallerTrace::detail(QStringLiteral("CInstallationController::run() the command line's target folder "
                                                  "is not an absolute path the machine can hold (%1 characters): %2"),
                                   folder.size(), folder.left(TargetFolder::kMaxLength));
            return false;
        }
        *targetDir = CachePath::withClosingSlash(QDir::cleanPath(folder));
        return true;
    }
    QString programFiles;
    // The second query adds CSIDL_FLAG_CREATE, asking the shell to create the folder when the
    // plain lookup fails.
    if (WinFolders::SHGetFolderPath(WinFolders::CSIDL_PROGRAM_FILES, &programFiles) != S_OK &&
        WinFolders::SHGetFolderPath(WinFolders::CSIDL_PROGRAM_FILES | WinFolders::CSIDL_FLAG_CREATE,
                                    &programFiles) != S_OK) {
        InstallerTrace::write(QStringLiteral("CInstallationController::run() the Program Files folder is not available"));
        // The run goes on with an empty target rather than counting it unusable.
        return true;
    }
    const QString path =
        TargetFolder::belowProgramFiles(PayloadEntryName::withSlashes(programFiles), folder);
    // An empty result from belowProgramFiles means the configured folder escapes Program Files or
    // is too long.
    if (path.isEmpty()) {
        InstallerTrace::detail(QStringLiteral("CInstallationController::run() the configuration's target folder "
                                              "leaves the Program Files folder or is too long: %1"),
                               folder.left(TargetFolder::kMaxLength));
        return false;
    }
    if (!QFileInfo(path).isDir()) {
        // Only what this run makes may go again at its end.
        const QStringList missing =
            TargetFolder::missingBelow(PayloadEntryName::withSlashes(programFiles), path);
        if (QDir().mkpath(path))
            m_madeTargetFolders = missing;
        else
            InstallerTrace::detail(
                QStringLiteral("CInstallationController::run() cannot create the target folder %1"), path);
    }
    *targetDir = CachePath::withClosingSlash(path);
    return true;
}

void CInstallationController::removeEmptyMadeTargetFolders()
{
    // A run that installed nothing there (failed, cancelled, never started,
    // or not an installation at all) leaves no empty product folder behind.
    const QStringList removed = TargetFolder::removeEmpty(m_madeTargetFolders);
    // Cleared, so a second call removes nothing made by another step.
    m_madeTargetFolders.clear();
    for (const QString& folder : removed)
        InstallerTrace::detail(QStringLiteral("CInstallationController::run() removed the empty folder %1"), folder);
}

// The first matching option wins, in this order: the X option (forced removal), an unpack path,
// maintenance, the web-update check, a patch, a web installation, and otherwise the package
// handler's verdict. Modes whose copy phase has nothing more to do close the splash here.
// Maintenance, the check and the handler's modes leave that to later steps.
int CInstallationController::decideStartupMode(CInstallationSettings* settings)
{
    int mode = 0;
    int xValue = 0;
    QString unpackPath;
    bool copyFinished = true;
    if (settings->GetXOption(xValue)) {
        mode = STARTUP_MODE_SAME_VERSION;
        InstallerTrace::write(QStringLiteral("CInstallationController: Forced uninstall detected."));
    } else if (settings->GetUnpackPath(unpackPath)) {
        mode = STARTUP_MODE_FORCED_UNPACK;
        m_pUnpacker->SetTargetRoot(unpackPath, QString(), QString());
        InstallerTrace::write(QStringLiteral("CInstallationController: Forced unpack detected."));
    } else if (settings->IsMaintenanceMode()) {
        mode = STARTUP_MODE_MAINTENANCE_OPTION;
        copyFinished = false;
    } else if (settings->IsCheckWebUpdate()) {
        mode = STARTUP_MODE_CHECK_WU;
        copyFinished = false;
    } else if (settings->IsPatchUpdate()) {
        mode = STARTUP_MODE_PATCH_UPDATE;
        InstallerTrace::write(QStringLiteral("CInstallationController: Patch update mode detected."));
    } else if (settings->IsWebInstallation()) {
        mode = STARTUP_MODE_WEB_INSTALLATION;
        m_bStartupChecksDone = true;
        InstallerTrace::write(QStringLiteral("CInstallationController: Web installation mode detected."));
    } else {
        // The package handler also fills m_installedLanguage while it decides.
        mode = m_pPkgHandler->GetStartUpMode(settings, m_installedLanguage);
        InstallerTrace::write(QStringLiteral("CInstallationController startupMode: ") + QString::number(mode));
        copyFinished = false;
    }
    m_startupMode.store(mode);
    if (copyFinished)
        emit filecopyFinished(true);
    return mode;
}

void CInstallationController::preparePatchUpdate()
{
    // The patch root and the patch's path come from the unpack root. Error 20129 covers a missing
    // patch, a failed copy or check, and a failed extraction alike.
    emitDefaultLanguage();
    const QString root = GetUnpackRoot();
    const QString patch = root.isEmpty() ? QString() : root + kPatchFile;
    if (patch.isEmpty() || !QFileInfo(patch).isFile()) {
        emit initError(20129u);
        return;
    }
    // Anyone may write into the cache: the patch must carry its maker's
    // signature before anything of it is unpacked, and what is unpacked is
    // the private copy that was checked, not whatever the cache holds by then.
    const QTemporaryDir privateFolder(QDir::tempPath() + QStringLiteral("/brelt-patch-XXXXXX"));
    const QString copy = privateFolder.filePath(kPatchFile);
    bool undecided = false;
    LONG status = 0;
    if (!privateFolder.isValid() || !SafeWrite::copyFile(patch, privateFolder.path(), copy, SafeWrite::Plain) ||
        !m_installerUtils.IsFileTrusted(copy, &undecided, &status)) {
        InstallerTrace::detail(QStringLiteral("CInstallationController::run() %1 is not trusted, status: %2"), patch,
                               status);
        emit initError(20129u);
        return;
    }
    // Patches an earlier run left behind must not be applied as this one's.
    removeOldPatchFiles(root);
    // Extracts from the private copy into the cache root, after the old .msp files are gone.
    if (!CUnpacker::extractArchive(copy, root)) {
        InstallerTrace::detail(QStringLiteral("CInstallationController::run() cannot extract %1"), patch);
        emit initError(20129u);
        return;
    }
    // Records the cache path, not the private copy, which no longer exists once this method
    // returns.
    m_patchFile = patch;
    emit operationTypeDetected(OPERATION_TYPE_PATCH_UPDATE, false);
}

void CInstallationController::prepareInstallation(int mode)
{
    if (mode == (STARTUP_MODE_NEWER_INSTALLED | STARTUP_MODE_ADDONS_AVAILABLE))
        emitDefaultLanguage();
    const bool installOrUpgrade = mode == STARTUP_MODE_INSTALL || mode == STARTUP_MODE_MINOR_UPGRADE;
    if (installOrUpgrade) {
        CUtf16LineBuffer reader;
        // Install and upgrade read the configuration a second time with the last flag set to true.
        // _Init passed false.
        m_pUnpacker->UnpackConfigurationFile(kConfigurationFile, kInstallerFolder, &reader, QString(), true);
        if (!m_mmcPath.isEmpty())
            CheckWebUpdate();
    }

    if (m_pUnpacker->IsPacked()) {
        InstallerTrace::write(QStringLiteral("CInstallationController preparing for installation -> packed config"));
        // Connected before any unpack starts, so a finish signal emitted during UnpackResources
        // itself still reaches resourceFilesCopied.
        SignalConnection::require(connect(m_pUnpacker, &CUnpacker::unpackResourcesFinished, this,
                                          &CInstallationController::resourceFilesCopied),
                                  "CInstallationController::run() unpackResourcesFinished");
        if (installOrUpgrade)
            m_pUnpacker->UnpackFiles(QStringLiteral("Teasers"), QString());
        QStringList files;
        getLanguageAndLicenceFiles(files);
        // The unpack list: every language's translation and licence, then the configuration, then
        // the three service programs.
        files << QString(kInstallerFolder) + kConfigurationFile;
        for (const char* name : kServicePrograms)
            files << QString(kInstallerFolder) + QLatin1String(name);
        m_pUnpacker->UnpackResources(files);
    } else {
        InstallerTrace::write(QStringLiteral("CInstallationController preparing for installation -> unpacked config"));
        const QString sourceFolder = CInstallerUtils::GetProgramFolder() + QStringLiteral("Installer/");
        const QString serviceFolder = QFileInfo(m_installerServicePath).path() + QLatin1Char('/');
        bool first = true;
        for (const char* name : kServicePrograms) {
            const QString source = sourceFolder + QLatin1String(name);
            const QString target = first ? m_installerServicePath : serviceFolder + QLatin1String(name);
            first = false;
            // A missing source is skipped, and all copies are skipped when there is no service
            // path. first is already cleared, so a skipped first entry shifts nothing.
            if (!QFileInfo(source).isFile() || m_installerServicePath.isEmpty())
                continue;
            // Into the secured cache, never through a link planted there.
            if (!SafeWrite::copyFile(source, GetUnpackRoot(), target, SafeWrite::Secured))
                InstallerTrace::detail(QStringLiteral("CInstallationController::run() cannot copy %1 to %2"), source,
                                       target);
        }
        SignalConnection::require(connect(m_pResourceHandler, &CResourceHandler::resourceFilesCopied, this,
                                          &CInstallationController::resourceFilesCopied),
                                  "CInstallationController::run() resourceFilesCopied");
        // A non-zero return means no copy was started, so no resourceFilesCopied signal will
        // follow.
        const int started = m_pResourceHandler->CopyResourceFiles(getProductCachePath(), QString());
        if (started != 0) {
            // No copy runs, so no copy reports: the copy has failed.
            InstallerTrace::detail(QStringLiteral("CInstallationController::run() CopyResourceFiles returns %1"), started);
            // Queued, so the failed report arrives after _Init returns, as a real report would.
            QMetaObject::invokeMethod(this, [this] { resourceFilesCopied(false, true); }, Qt::QueuedConnection);
        }
    }
    // Runs in both branches, whether or not the copies succeeded.
    createInstallerService(m_installerServicePath);
}

void CInstallationController::prepareMaintenance(int mode)
{
    InstallerTrace::write(QStringLiteral("CInstallationController - Preparing for maintenance"));
    emit graphicFolderDetected(getProductCachePath() + QStringLiteral("Installer/Graphic/"));
    pkgInfo_t* main = nullptr;
    // Without a main package there is nothing to maintain: the splash closes and the operation
    // type is none.
    if (!m_pSettings->GetPackage(unsigned(m_pSettings->GetMainPackageIndex()), main) || !main) {
        emit filecopyFinished(true);
        emit operationTypeDetected(OPERATION_TYPE_NONE, m_bLauncherConnected);
        return;
    }
    int language = -1;
    {
        QMutexLocker lock(&m_mutex);
        // GetInstalledLanguage writes into m_languageId; -1 means no stored language was found.
        m_pSettings->GetInstalledLanguage(main->productCode, m_languageId);
        // Without a stored language the user interface would load no
        // translation at all.
        if (m_languageId == -1)
            GetDefaultLanguageID(m_languageId);
        // Copied under the lock, so the signals below are emitted without holding m_mutex.
        language = m_languageId;
    }
    const bool serviceFileExists = QFileInfo(m_installerServicePath).isFile();

    if (mode == STARTUP_MODE_SAME_VERSION) {
        InstallerTrace::write(QStringLiteral("CInstallationController - uninstall"));
        // The removal starts the service only on systems newer than Vista, and only when the
        // service program is in the cache.
        if (m_targetOS > TARGET_OS_WINVISTA && serviceFileExists)
            createInstallerService(m_installerServicePath);
        emit filecopyFinished(true);
        emit operationTypeDetected(OPERATION_TYPE_UNINSTALL, m_bLauncherConnected);
        emit languageDetected(uint(language));
    } else if (mode == STARTUP_MODE_MAINTENANCE || mode == (STARTUP_MODE_MAINTENANCE | STARTUP_MODE_ADDONS_AVAILABLE)) {
        InstallerTrace::detail(QStringLiteral("CInstallationController - full maintenance, m_targetOS: %1"),
                               m_targetOS);
        if (m_targetOS > TARGET_OS_WINVISTA) {
            InstallerTrace::write(QStringLiteral("CInstallationController - creating Installer service"));
            if (serviceFileExists)
                createInstallerService(m_installerServicePath);
        }
        // Only a run with a launcher socket messages it: it reports UI ready when add-ons are
        // available, otherwise finished.
        if (m_pLauncherSocket) {
            InstallerTrace::write(QStringLiteral("CInstallationController - MMC case"));
            if (m_bAddonsAvailable) {
                InstallerTrace::write(QStringLiteral("CInstallationController::run() - Addons available"));
                sendLauncherMessage(QStringLiteral("INSTALLER_UI_READY"));
                InstallerTrace::write(
                    QStringLiteral("CInstallationController::run() - Installer UI to be shown -> Launcher notified"));
            } else {
                InstallerTrace::write(
                    QStringLiteral("CInstallationController::run() - No addons available -> closing down Launcher"));
                sendLauncherMessage(QStringLiteral("INSTALLATION_FINISHED"));
            }
        }
        emit filecopyFinished(true);
        emit operationTypeDetected(OPERATION_TYPE_MAINTENANCE, m_bLauncherConnected);
        emit languageDetected(uint(language));
    } else if (mode == STARTUP_MODE_FORCED_UNPACK) {
        startForcedUnpack();
    } else if (mode == STARTUP_MODE_WEB_INSTALLATION) {
        // A web installation unpacks only the translations. No licences or service programs are
        // included.
        QStringList files;
        getLanguageFiles(files);
        m_pUnpacker->UnpackResources(files);
        emitDefaultLanguage();
        emit operationTypeDetected(OPERATION_TYPE_WEB_INSTALLATION, m_bLauncherConnected);
    } else {
        // Any mode without a branch, such as the maintenance option, closes the splash and reports
        // an unknown mode.
        emit filecopyFinished(true);
        emit unknownStartupMode();
    }
}

void CInstallationController::removeOldPatchFiles(const QString& root)
{
    // The patch files of the package cache ("PackageCache/<code>/Setup/*.msp"),
    // never through a link.
    const QDir packageCache(root + QLatin1String(CachePath::kPackageCacheFolder));
    // NoSymLinks leaves out linked package folders, and the check below skips a linked Setup
    // folder.
    const QFileInfoList packages = packageCache.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& package : packages) {
        const QDir setup(package.absoluteFilePath() + QStringLiteral("/Setup"));
        if (QFileInfo(setup.path()).isSymLink())
            continue;
        for (const QFileInfo& file : setup.entryInfoList({QStringLiteral("*.msp")}, QDir::Files | QDir::System)) {
            InstallerTrace::detail(QStringLiteral("CInstallationController::run() removing the old patch %1"),
                                   file.absoluteFilePath());
            // A file that cannot be removed is left as it is, and the loop goes on.
            QFile::remove(file.absoluteFilePath());
        }
    }
}
