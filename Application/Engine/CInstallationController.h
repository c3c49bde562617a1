#pragma once
// The owner of one installation run. The object lives in the GUI thread:
// the user interface calls its requests and slots there and listens to its
// signals. Its run() executes on the controller's own thread a loop over a
// queue of integer commands; every long piece of work happens inside that
// loop, and everything the user interface hears arrives as signals.
//
// Commands: 0 quit, 1 init, 2 forced unpack, 3, 5, 7, 11 start install,
// uninstall, repair, patch update, 4, 6, 8, 12 continue after an item,
// 9 scan update infos, 13 start the downloaded installer; 10 and anything
// outside 0 to 13 is skipped.

#include "Application/Engine/ErrorInfo.h"
#include "Application/Engine/OperationItem.h"
#include "Application/Engine/PackageHandlerTypes.h"
#include "Application/Engine/ProductUpdateInfo.h"
#include "Application/Engine/SelectionItemInfo.h"
#include "Application/Engine/TeaserUiInfo.h"
#include "Application/Settings/InstallerSilentMode.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Application/WebUpdate/CWebUpdateCore.h"
#include "Platform/WinTypes.h"
#include "Updater/Application/UpdateManager.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QQueue>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

struct autostartInfo_t;
class CCAWatch;
class CInstallationPackageHandler;
class CInstallationSettings;
class CLauncherConnection;
class CResourceHandler;
class CUnpacker;
class QIcon;
struct customActionInfo_t;
struct pkgInfo_t;

// How long the controller waits for the threads it stops. Tests shorten them.
struct controllerWaits_t {
    // The destructor waits this long for the controller thread before it
    // logs the time-out (and then waits on; a thread is never killed).
    DWORD threadQuitMs = 30000;
    // The same for each ticker.
    DWORD tickerQuitMs = 5000;
    // A QEvent::User event holds the receiving thread this long.
    DWORD userEventSleepMs = 3000;
    // Seconds between two ticks of each ticker. Tests that tick by hand
    // make it long enough that no real tick comes.
    int tickerIntervalSeconds = 1;
    // The installer service: the pause after its start before the pipe is
    // opened, the wait for a busy pipe, the wait for the service to stop,
    // and the longest wait for a reply.
    DWORD serviceStartSleepMs = 500;
    DWORD servicePipeWaitMs = 20000;
    DWORD serviceStopMs = 30000;
    DWORD serviceReplyMs = 60000;
    // How long a pending connect to the launcher may take.
    DWORD launcherConnectMs = 2000;
    // How long one firewall command may run before it counts as failed.
    DWORD firewallCommandMs = 300000;
    packageHandlerWaits_t packageHandler;
};

// The web-update check result that arrives before the start-up checks end.
struct wuCheckResult_t {
    bool valid = false;
    int result = 5;
    bool flag = false;
    QString firstText;
    QString versionFound;
    QString sizeInKb;
};

class CInstallationController : public QThread
{
    Q_OBJECT

public:
    // What the user interface builds a wizard for; the UI hands 3, 4, 6, 7
    // and 10 back to StartOperation.
    enum operationType : int {
        OPERATION_TYPE_NONE = 0,
        OPERATION_TYPE_FILE_COPY = 1,
        OPERATION_TYPE_MAINTENANCE = 2,
        OPERATION_TYPE_INSTALL = 3,
        OPERATION_TYPE_MINOR_UPGRADE = 4,
        OPERATION_TYPE_ADDON_CONFIGURATION = 5,
        OPERATION_TYPE_UNINSTALL = 6,
        OPERATION_TYPE_REPAIR = 7,
        OPERATION_TYPE_CHECK_WU = 8,
        OPERATION_TYPE_ADDON_INSTALL = 9,
        OPERATION_TYPE_PATCH_UPDATE = 10,
        OPERATION_TYPE_WEB_INSTALLATION = 11,
    };

    enum command_t : int {
        COMMAND_QUIT = 0,
        COMMAND_INIT = 1,
        COMMAND_FORCED_UNPACK = 2,
        COMMAND_INSTALL_INIT = 3,
        COMMAND_CONTINUE_INSTALL = 4,
        COMMAND_UNINSTALL_INIT = 5,
        COMMAND_CONTINUE_UNINSTALL = 6,
        COMMAND_REPAIR_INIT = 7,
        COMMAND_CONTINUE_REPAIR = 8,
        COMMAND_SCAN_UPDATE_INFOS = 9,
        COMMAND_NONE = 10,
        COMMAND_PATCH_UPDATE_INIT = 11,
        COMMAND_CONTINUE_PATCH_UPDATE = 12,
        COMMAND_START_DOWNLOAD = 13,
    };

    // The text of initError 1620 when the payload behind the program cannot
    // be opened: the unpacker's code, no system code. Any other number is
    // the verdict of the signature check.
    static constexpr int kPayloadNotOpened = 2;

    explicit CInstallationController(const controllerWaits_t& waits = controllerWaits_t());
    ~CInstallationController() override;

    // Every type that the controller's signals and slots carry, under the
    // names that queued connections look up. The constructor calls it; the
    // user interface calls it again before it connects.
    static void registerMetaTypes();

    // --- Requests of the user interface (GUI thread) ----------------------

    // Starts the thread, then posts init.
    void StartController();
    // Posts quit.
    void ReleaseController();
    void StartOperation(operationType type);
    void CancelOperation();

    bool CheckWebUpdate();
    // [WEBUPDATE] is there and ENABLED is "1".
    bool isWebUpdateEnabled();
    bool downloadUpdates();
    bool startDownloadedInstaller();
    bool updateTeasers();
    bool loadTeasers(QVector<teaserUiInfo_t>& teasers);
    // The frames built so far; false when there are none.
    bool getTeasers(QVector<teaserUiInfo_t>& teasers);
    // Not called: every picture of the teaser folder, appended to pixmaps.
    void loadTeaserPixmaps(QList<QPixmap>& pixmaps);
    // Not called: the first SVG file of the teaser folder; false (file
    // unchanged) when there is none.
    bool getTeaserSvgFile(QString& file);
    void getOperationResults(QStringList& succeeded, QStringList& pending, QString& autostartProduct,
                             bool& removeMemCardFilesDefault, bool& removableMediaFolderExists, QString& version);
    bool isRebootRequired() const;
    // The operation that ended last installed the main product: its
    // package ended successfully, whatever failed after it.
    bool hasInstalledMainProduct();
    // The file of the package whose Windows Installer call failed last in
    // this operation ("BreltDorod.msi"); empty when none failed.
    QString getFailedPackage();
    bool getLanguageInfo(QMap<uint, QString>& languages, int& defaultLanguageId, int& cmdLineLanguageId);
    void getCurrentLanguage(uint& languageId, QString& languageCode);
    // Leaves the record unchanged without settings.
    void getSilentMode(installerSilentMode_t& silentMode);
    int getBuildType();
    // The command line asks for the silent web-update check; known from the
    // first step of init on, before anything else is read.
    bool isCheckWuMode();
    QString getMainPackageVersion();
    bool isEmptyInstaller();
    bool isSupportedOsEdition();
    int getProductSelectionInfos(QVector<selectionItemInfo_t>& rows);
    bool getAddonSelectionInfos(QVector<selectionItemInfo_t>& rows);
    void getLanguageFileInfo(QString* folder, QString* fileName);
    void getEulaInfo(QString* folder, QString* prefix, QString* format);
    bool checkInstallationDiskSpace(QString& drive, QString& sizeText, bool& inGigabytes);
    void deleteMMCFiles();
    bool setMMCInstallationFlag();
    void setCDC(bool accepted);
    bool isCDCAccepted();
    void StoreAutostart();
    void OpenAutolaunchApplications();
    bool Reboot();

    // Requests to the installer service (any thread; one at a time).
    bool executeAsStandardUser(const QString& program, const QString& arguments);
    bool writeToCurrentUserRegistry(const QString& key, const QString& valueName, const QString& value);
    bool getFromCurrentUserRegistry(const QString& key, const QString& valueName, QString& value);

public slots:
    // Overall progress.
    void progressReset(uint range);
    void progress(uint position, bool monotonic);
    void pkgHandlerProgress(uint position, bool monotonic);
    void caProgressEvent();
    // Called directly by its ticker, on the ticker's thread.
    void pkgDummyProgressEvent();

    // End of an item.
    void finish(bool rebootNeeded);
    void caComplete(uint exitCode);
    void operationFailed(uint code);
    // The person's answer to a package's question stopped its call.
    void cancelAnswered();

    // Web update.
    void checkUpdateFinished(int result, bool ok);
    void downloadProgress(int percent);
    void downloadProgressPercentAndTime(uint percent, uint secondsLeft);
    void downloadStatus(int status, QString path);
    void downloadTimer(int hours, int minutes, int seconds);
    void updaterCheckResult(iuReturnValue_t result, QString firstText, QString versionFound, QString sizeInBytes,
                            bool flag, bool secondFlag);
    void updaterDownloadResult(iuReturnValue_t result, QString file, QString text);
    void startToExecuteDownload();

    void resourceFilesCopied(bool success, bool flag);
    void userError(errorInfo_t* info);
    void userErrorTimeout(uint msgId);
    void setLanguage(uint languageId);
    void cleanCacheComplete();
    void downloadTeasers(bool ok);
    void unpackReady(bool unpacked);
    void rebootRequested();
    void setSelectionInfo(QMap<QString, QPair<bool, bool> > selection);

signals:
    void operationTypeDetected(CInstallationController::operationType type, bool launcherConnected);
    void silentModeDetected(installerSilentMode_t silentMode);
    void graphicFolderDetected(QString folder);
    void initError(uint code);
    void initError(uint code, QString text);
    void languageDetected(uint languageId);
    void filecopyStart(uint entries);
    void filecopyProgress(uint entries);
    void filecopyFinished(bool success);
    void forcedUnpackFinished();
    void wuFound(bool found, bool flag, QString firstText, QString versionFound, QString sizeInKb);
    // A check that got no answer from the update server; its wuFound of
    // nothing found follows.
    void wuCheckFailed(int result);
    void wuProgress(int percent);
    void wuFinished(int status);
    void wuEstimatedTimeLeft(int hours, int minutes, int seconds);
    void fullWebUpdateDownloaded();
    void fullWebUpdateCorrupted();
    void fullWebUpdateCorruptedInvalidSignature();
    void alreadyInstalledForWebInstaller(QString installedVersion);
    void wuCancelled();
    // The downloaded installer runs: the user interface ends the run.
    void downloadedExeStarted();
    void installStart(QString name);
    void installProgressReset(uint minimum, uint maximum);
    void installProgress(uint value);
    void installEnd(bool success);
    void installCanceled();
    void fatalError(uint code);
    void installerError(errorInfo_t* info);
    void installerErrorTimeout(uint msgId);
    void customActionFailed(uint code);
    void newerVersionInstalled();
    void unknownStartupMode();
    void teasersReady(QVector<teaserUiInfo_t> teasers);
    void prouctUpdateInfos(QVector<productUpdateInfo_t> infos);
    void currentProductNameChanged(QString name);
    void operationCannotCancel();
    void operationCanCancel();

protected:
    void customEvent(QEvent* event) override;
    void run() override;

private:
    friend class CInstallationControllerTestAccess;

    // Posting: append under m_mutex and wake the loop.
    void postCommand(int command);
    void postCommandLocked(int command);
    void postContinue();
    void postScanResults();
    void startForcedUnpack();

    // The fixed installation ids of the main suite and the player add-on.
    static const QString kMainProductId;
    static const QString kPlayerProductId;

    // Run loop.
    void connectRunObjects();
    void executeCommand(int command);
    void scanProductUpdateInfos();

    // The products of the selection page, known by their fixed installation
    // ids. Outputs that are null are not made; false and nothing written
    // for an unknown id.
    bool getProductInfo(const QString& installationId, QString* name, QString* description, QIcon* icon);
    bool getProductName(const QString& installationId, QString& name);
    // The run's or the add-on configuration whose product has this name.
    CInstallationSettings* getSettingsForProductName(const QString& name);
    // The version the result pages name beside the installed products.
    QString installedVersion();

    // Package requests of the running item (controller thread).
    void installPkg(pkgInfo_t* pkg, CInstallationSettings* addonSettings);
    void uninstallPkg(const QString& productCode);
    void repairPkg(const QString& productCode);
    void updatePkg(const QString& productCode);
    int getLanguageId();
    bool installProgramPackage(const pkgInfo_t& pkg, CInstallationSettings* addonSettings);
    QString programPackageTargetDir(const pkgInfo_t& pkg);
    QString packageSetupFolder(const pkgInfo_t& package);
    QString packageLogFile(const pkgInfo_t& package);
    bool isMainProduct(const pkgInfo_t& package) const;
    // The item made no request: it ends without a result.
    void requestSkipped();
    // The handler refused the request: the item fails.
    void requestRefused();
    void ensureWindowsInstallerCache(const QString& productCode);

    // Results of the items.
    void recordSucceededItem(const operationItem_t& item);
    // Keeps the package file of the item that failed, for the error's details.
    void recordFailedPackage();
    bool isTimedItem(const operationItem_t& item);

    // Commands of the operations and their steps.
    void _Init();
    void installInit();
    void uninstallInit();
    void repairInit();
    void patchUpdateInit();
    bool lastOperation();
    void execCurrentOperation();
    void removeInstallerService();

    // Steps of the operation flows.
    void beginOperationCommand(const char* name);
    bool unpackSharedCustomActions();
    void runFirstItem(int progressKind);
    pkgInfo_t* mainPackage() const;
    void notifyLauncherOfMaintenance();
    // Restores and filters the package list of a removal or repair; false
    // (with init error 1605) when no package is left.
    bool prepareMaintenanceList(bool uninstall);
    void execPackageItem(const operationItem_t& item);
    void execCustomActionItem(customActionInfo_t ca);
    void failUnpack(int result);

    // The cache maintenance; steps that the work on the firewall rules and
    // the overall progress completes.
    void checkPackageCache();
    int selectPatchablePackages();
    void cleanOldCaches();

    void stopTicker(CCAWatch* ticker, const char* name);

    // Every end of an operation: no ticker sends progress any more, and
    // the next operation may start.
    void endOperation();
    void reportCancelled();

    // The overall progress as the operation flows drive it.
    // Counts the progress-bearing items of m_operations; both arguments
    // are unused.
    void initialiseTotalProgress(int packageCount, int operationKind);
    // A new operation: its first range sends installProgressReset again,
    // the bar starts from 0, and dummy steps are allowed.
    void resetOverallProgress();
    // A package item of an install: a range of 100 that the dummy ticker
    // moves one step a second until real progress arrives.
    void startDummyProgress();
    // Stops the dummy ticker and waits for a tick in flight.
    void stopDummyProgress();
    // A timed item (a custom action or a program package with an estimated
    // duration): its range is the duration, moved one second per tick.
    void startTimedProgress(uint estimatedDuration);
    // The timed item ended: stops its ticker and fills its share.
    void completeTimedProgress();
    // An untimed item ended: its share is full.
    void completeItemProgress();
    // Stops both tickers and waits for a tick in flight.
    void stopProgressTickers();
    // One more progress-bearing item is finished.
    void countFinishedProgressItem();
    // progress() with m_overallProgressMutex held.
    void sendProgressLocked(uint position, bool monotonic);
    bool isDummyStepDueLocked() const;
    void clearOperations();

    // The initialisation run.
    static void applyCommandLine(CInstallationSettings* settings);
    bool verifyProgramFile();
    // The program file holds a payload marker, whether or not its archive opens.
    bool carriesPayloadMarker();
    int decideStartupMode(CInstallationSettings* settings);
    // False when the target the run names is no folder the machine can
    // hold; *targetDir is then empty.
    bool computeTargetDir(CInstallationSettings* settings, QString* targetDir);
    // Removes the target's folders that init made and nothing filled.
    void removeEmptyMadeTargetFolders();
    void prepareInstallation(int mode);
    void prepareMaintenance(int mode);
    // Configured languages whose translation or licence text the payload
    // lacks: never offered nor chosen. Caller holds m_mutex.
    void findUnavailableLanguages();
    bool isLanguageOffered(int languageId) const;
    void removeOldPatchFiles(const QString& root);
    void preparePatchUpdate();
    void updateAddonInstallations(CInstallationSettings* mainSettings);

    // The operation list. Package items for an operation type: install,
    // minor upgrade and patch update in package order, uninstall in
    // reverse, repair without add-ons.
    void addPackageItems(int operationType);
    // Places the custom actions of one configuration for kind 3 install,
    // 6 uninstall or 7 repair; an add-on configuration's install actions
    // go with the add-on package.
    void updateCAsToOperationList(CInstallationSettings* settings, int kind);
    // Places one action: a common one at the head (before) or behind the
    // last package-related item; a package's as unpack, before-actions,
    // package, after-actions.
    void insertCAToList(customActionInfo_t action, bool before);

    // The installer service, its pipe and the pins it keeps.
    void createInstallerService(const QString& path);
    HANDLE openServicePipe(DWORD serviceProcessId);
    // Sends one request and reads its reply; true when a reply arrived.
    // method names the operation in the traces.
    bool exchangeServiceRequest(const QString& method, const QString& request, QString& reply);
    void closeServicePipeLocked();
    void unpin();
    bool pin();
    // Whether an autostart entry names an installed program file.
    bool hasAutolaunchApplication(CInstallationSettings* settings);
    // An autostart entry of the run's settings; false past the last one or
    // without settings.
    bool readAutostart(unsigned index, autostartInfo_t& entry);
    // The firewall rules of the installed suite (netsh through cmd); each
    // answers whether the last command of its list succeeded.
    bool addFirewallRules();
    bool deleteFirewallRules();
    bool runFirewallCommands(const QStringList& commandLines);
    // The launcher: connects the local socket "Launcher".
    void connectLauncher();
    // Writes a message to the launcher when a valid connection exists.
    void sendLauncherMessage(const QString& message);

    // The package cache. The root and the product cache folder are
    // computed on first use and kept; empty while the system cannot name
    // the common application-data folder.
    QString GetUnpackRoot();
    QString getProductCachePath();
    // 0 done or nothing to do, 1 the source folder is missing, 2 too little
    // disk space, 3 invalid parameters or another unpacker failure.
    int unpackPkgFiles(CInstallationSettings* settings, QString pkgId, QString installationId, QString unpackRoot,
                       CResourceHandler* resourceHandler);
    void cleanPackageCache();

    // Payload paths of the configured languages' translations (and licence
    // texts), in the order of the configuration.
    void getLanguageAndLicenceFiles(QStringList& list);
    void getLanguageFiles(QStringList& list);

    // Language choice and the start-up checks; the callers hold m_mutex.
    void GetDefaultLanguageID(int& languageId);
    // Emits languageDetected with the default language; takes m_mutex.
    void emitDefaultLanguage();
    struct startupOutcome_t;
    void runStartupChecks(startupOutcome_t& outcome);
    bool checkOperatingSystem(startupOutcome_t& outcome);
    bool checkPackageDependencies(startupOutcome_t& outcome);
    void removeInstalledAddons();
    bool isMediaFrameworkInstalled();
    void emitStoredWebUpdateResult();
    // The teaser folder of the product cache, with a closing "/"; empty
    // while the run has no product cache.
    QString teaserFolder();
    // Rebuilds m_teasers from the settings' teaser list; takes m_mutex.
    void buildTeaserFrames();
    // A check result waits for start-up checks that have yet to run; in
    // modes without them (the silent check, maintenance) it is sent at once.
    bool startupChecksAwaited() const;
    // wuFound with nothing found and the main package's version.
    void emitNoWebUpdate();
    // Whether a check's result means that the update server never answered.
    static bool isWebUpdateCheckFailure(int result);
    // wuCheckFailed with the result, then wuFound with nothing found.
    void emitWebUpdateCheckFailed(int result);
    // Checks a private copy of a downloaded installer; the copy becomes
    // the file to start.
    bool acceptDownloadedFile(const QString& path);
    // Deletes the private copy and its folder, unless the copy was started:
    // the started installer runs from it.
    void removeDownloadCopy();

    const controllerWaits_t m_waits;

    std::atomic<int> m_startupMode{0};
    std::atomic<bool> m_bWebUpdateOngoing{false};
    // From StartOperation to the operation's end (installEnd,
    // installCanceled, fatalError, an init error): also while its start
    // command waits, while a custom action or an unpack step runs, and
    // between two items. A cancel in this time is answered at the next step.
    std::atomic<bool> m_bOperationOngoing{false};
    QWaitCondition m_commandCondition;
    QQueue<int> m_commandQueue;
    int m_languageId = -1;
    std::atomic<bool> m_fReboot{false};
    int m_checkResult = 0;
    // Guards the queue, the run objects' pointers and the UI's reads of
    // the settings. Taken after m_progressMutex, never before it.
    QMutex m_mutex;
    // Held by the end of a custom action; the custom-action tick only
    // tries it. Taken before m_mutex and m_overallProgressMutex.
    QMutex m_progressMutex;
    // Serialises the overall-progress state (the range, the counts, the
    // last value sent) between the GUI, controller and dummy ticker
    // threads, so that what is compared, sent and stored stays in order.
    // Taken last; nothing else is locked under it.
    QMutex m_overallProgressMutex;
    CWebUpdateCore m_webUpdateCore;
    CInstallerUtils m_installerUtils;
    int m_operationType = OPERATION_TYPE_NONE;
    CInstallationSettings* m_pSettings = nullptr;
    CInstallationPackageHandler* m_pPkgHandler = nullptr;
    CUnpacker* m_pUnpacker = nullptr;
    CResourceHandler* m_pResourceHandler = nullptr;
    std::unique_ptr<CUpdateManager> m_pUpdateManager;
    // Guards the two cached paths, which both threads compute on first
    // use; taken after m_mutex.
    QMutex m_cachePathMutex;
    QString m_unpackRoot;
    QString m_productCachePath;
    QWaitCondition m_cleanCacheCondition;
    QString m_mmcPath;
    std::atomic<bool> m_bUserErrorShown{false};
    std::atomic<bool> m_bCancelled{false};
    // The running package's call ended with 1602 after the person answered
    // one of its questions so that it stops.
    std::atomic<bool> m_bCancelAnswered{false};
    QVector<teaserUiInfo_t> m_teasers;
    QString m_downloadedFile;
    // The downloaded file passed the trust check in this run.
    std::atomic<bool> m_bDownloadTrusted{false};
    // The private folder of the copy, and whether the copy was started.
    QString m_downloadCopyFolder;
    std::atomic<bool> m_bDownloadStarted{false};
    QString m_downloadedText;
    uint m_currentPkgTotalProgress = 0;
    uint m_numOfOperations = 0;
    uint m_caElapsedSeconds = 0;
    uint m_caEstimatedDuration = 0;
    uint m_dummyProgressCount = 0;
    uint m_lastProgress = 0;
    std::atomic<bool> m_bDummyProgressAllowed{true};
    QStringList m_succeededProducts;
    QStringList m_pendingProducts;
    QString m_failedPackage;
    // The configuration whose autostart entries the end of the run uses.
    CInstallationSettings* m_pAutostartSettings = nullptr;
    // Per product row: marked, and what the update check found for it.
    QVector<QPair<bool, productUpdateInfo_t> > m_productUpdateInfos;
    std::vector<std::unique_ptr<operationItem_t> > m_operations;
    int m_currentOperation = 0;
    int m_progressOperation = 0;
    QString m_targetDir;
    // The target's folders that init made, the deepest first: those still
    // empty when the run ends go again. Controller thread only.
    QStringList m_madeTargetFolders;
    std::unique_ptr<CCAWatch> m_pCaWatch;
    std::unique_ptr<CCAWatch> m_pPkgDummyWatch;
    int m_targetOS = 0;
    int m_autostartItem = 0;
    // Created on the controller thread during init; its own thread owns the
    // socket, so that both threads send through it.
    std::unique_ptr<CLauncherConnection> m_pLauncherSocket;
    int m_installedLanguage = -1;
    QSet<int> m_unavailableLanguages;
    bool m_bAddonsAvailable = false;
    // One request and its reply at a time, from either thread.
    QMutex m_servicePipeMutex;
    HANDLE m_hServicePipe = INVALID_HANDLE_VALUE;
    QString m_installerServicePath;
    // Set on the controller thread (web installation) or the GUI thread.
    std::atomic<bool> m_bStartupChecksDone{false};
    // The command line's /CHECK_WU.
    std::atomic<bool> m_bCheckWuMode{false};
    wuCheckResult_t m_wuCheckResult;
    bool m_bLauncherConnected = false;
    bool m_bTaskbarPinned = false;
    bool m_bStartMenuPinned = false;
    bool m_bProgressResetSent = false;
    QString m_patchFile;

    // Tests hold a command here; called on the controller thread before
    // each command is executed.
    std::function<void(int)> m_commandHook;
};

Q_DECLARE_METATYPE(CInstallationController::operationType)
