#pragma once
// The engine's Windows Installer driver. A handler built with a worker runs
// one package request at a time on its own thread: a request stores its
// parameters, wakes the worker through one of eight auto-reset events and
// returns at once; the worker makes the blocking Windows Installer call,
// during which the external UI handler reports progress, errors and the
// point of no return, and ends the job with finish or operationFailed.

#include "Application/Engine/ErrorInfo.h"
#include "Shared/InstalledProductInfo.h"
#include "Application/Engine/PackageHandlerTypes.h"
#include "Application/Settings/CustomActionRecord.h"
#include "Application/Settings/MsiLoggingInfo.h"
#include "Application/Settings/SegmentRecords.h"
#include "Platform/WinSystem.h"
#include "Platform/WinTypes.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

struct pkgInfo_t;
struct pkgDetailInfo_t;
class CInstallationSettings;
class CInstallationPackageHandlerPrivate;

class CInstallationPackageHandler : public QObject
{
    Q_OBJECT

public:
    // withWorker: the controller's handler (true); the web-update library's
    // query-only handlers (false) have no thread, no events and no UI handler.
    CInstallationPackageHandler(HWND parent, bool withWorker,
                                const packageHandlerWaits_t& waits = packageHandlerWaits_t());
    ~CInstallationPackageHandler() override;

    // --- Installed products, versions and the running Windows ------------
    // Synchronous, on the caller's thread; a handler without worker
    // answers them too.

    // The installed products of the upgrade code, in the order Windows
    // Installer lists them; products must be empty on entry (else false,
    // and it is left alone). True when at least one was found.
    virtual bool GetInstalledProduct(const QString& upgradeCode, QVector<installedProductInfo_t>& products);
    // Fills the target OS and the service-pack level; the platform stays.
    virtual osSupportInfo_t& GetCurrentOS(osSupportInfo_t& info);

    // Reads up to n decimal numbers separated by any other character; an
    // empty part reads as 0. Numbers beyond 32 bits stay at the largest.
    static void ParseVersion(const QString& text, quint32* values, int n);
    // Compares on four numbers (missing ones are 0): 1 when b is greater,
    // -1 when b is smaller, 0 when equal.
    static int CompareVersions(const QString& a, const QString& b);
    // -1 when b is "ALWAYS" or "NEVER" or c differs from d, else CompareVersions.
    static int CompareVersionsSpecial(const QString& a, const QString& b, const QString& c, const QString& d);

    // --- The run's packages against what is installed -----------------

    // The start-up mode that the installed state of the main package calls
    // for: 0 no settings or main package, 1 a newer related product, 2 none
    // or an older one, 4 the same version, 12 the main product code itself
    // (same or newer), 0x200 the main product code in an older version;
    // 0x40 is added to 1 and 12 while an add-on configuration can still be
    // installed. installedLanguage receives the language of an older
    // installed product, else -1.
    int GetStartUpMode(CInstallationSettings* settings, int& installedLanguage);
    // 0 not installed (or no package), 1 the package is newer than the
    // installed product, 2 the same version, 3 the installed one is newer.
    int CompareToInstalledVersion(pkgInfo_t* package);
    // Records each package's install state; an installed package in the same
    // or an older version is deselected with status 3. Add-ons are compared
    // within their own configurations.
    void ComparePackagesToInstalledVersions(CInstallationSettings* settings, bool resetStatus);
    // Drops the custom actions and packages (never the main package) that
    // are not for this Windows; answers how many packages went.
    int UpdateToSystemVersion(CInstallationSettings* settings);

    // --- Prerequisite checks ---------------------------------------------

    bool IsAdministrator();
    // 0 not blocked, 1 blocked, 2 blocked because of a version bound; name
    // and version receive the blocking product's.
    int CheckForBlockingProducts(pkgInfo_t* package, CInstallationSettings* settings, QString& name,
                                 QString& version);
    // True when every required product of the package is installed or
    // selected in a fitting version.
    bool CheckForRequiredProducts(pkgInfo_t* package, CInstallationSettings* settings);
    // True when a package status changed; a null target checks every package.
    bool ValidatePackageStatus(pkgInfo_t* target, CInstallationSettings* settings);
    bool CheckHiddenPackageDependencies(pkgInfo_t* package, CInstallationSettings* settings);

    // --- Cache maintenance -------------------------------------------------
    // Synchronous, on the caller's thread; no job of the worker may run
    // meanwhile. Failures are traced, never fatal.

    // Registers each cached package's "Setup/" folder as a source of its product.
    void CheckCache(const QString& cacheRoot);
    // Keeps in the run's list only the packages whose "Setup/" folder in
    // packageCache holds an applicable patch, and adds that patch to their
    // patch files; answers how many there are.
    int SelectPatchablePackgaes(const QString& packageCache, CInstallationSettings* settings);
    // Removes cached packages and product copies that no installed product
    // uses (also those of the older layout below oldCacheRoot, when given),
    // the registry keys of products that are gone and the temporary copy;
    // emits cleanCacheComplete. keepProductCode's copies always stay.
    void CleanOldInstallations(const QString& cacheRoot, const QString& installationId,
                               const QString& oldCacheRoot, const QString& keepProductCode);
    // Deletes the installer's registry key of each product that is no longer installed.
    void CleanInstallerRegistry();
    // Traces when the product's cached package of Windows Installer is missing.
    void EnsureWindowsInstallerCache(const QString& productCode);

    // Removes the folder with everything in it, read-only files included;
    // what cannot be removed is traced and left. A symbolic link is removed
    // itself, never what it points to. The running program's own file is
    // never removed.
    static void RemoveFilesAndFolder(const QString& path);
    // A GUID in braces: 38 characters, "-" at 9, 14, 19 and 24,
    // hexadecimal digits between them.
    static bool IsValidGUID(const QString& text);
    // The ProductCode of a package; empty when the file is none.
    static QString GetProductCodeFromPackage(const QString& msiPath);

    // The version queries go through the object.
    virtual BOOL GetVersionExW(WinSystem::OSVERSIONINFOEX* info);
    virtual void GetNativeSystemInfo(WinSystem::SYSTEM_INFO* info);

    // Package requests: each returns at once; the outcome comes as a signal.
    // An empty package, patch or product code is refused (false) and no job starts.
    bool InstallPackage(const QString& packagePath, const QString& installDir, const QString& installerExeDir,
                        const QString& installerExe, const QString& properties, const QString& transforms,
                        const QString& logFile, bool notifyCannotCancel);
    bool UninstallPackage(const QString& productCode, const QString& installerExeDir, const QString& properties,
                          const QString& installerExe, const QString& logFile, bool notifyCannotCancel);
    bool RepairPackage(const QString& productCode, const QString& reinstallMode, const QString& properties,
                       const QString& installerExeDir, const QString& installerExe, const QString& logFile);
    bool UpdatePackage(const QString& patchPath, const QString& logFile);
    // Runs the program of a custom action (its folder filled in) on the
    // worker: "\"<folder><FILENAME>\" <COMMANDLINE>"; caComplete reports
    // its exit code, or why it did not run: the start's error code, 258
    // when it still runs at the wait limit, 206 for a command line beyond
    // the system's limit.
    bool ExecCA(customActionInfo_t info);
    // The path of an installed component of a product; true only when it
    // is installed locally. path takes what Windows Installer wrote.
    static bool GetComponentPath(const QString& productCode, const QString& componentCode, QString& path);

    // --- Operation package filters ------------------------------------------
    // Each saves the full package list first (so that it can be restored),
    // keeps the removed records alive for it and answers how many went.

    // Drops the packages the user did not select.
    int RemoveNotSelectedInstallations(CInstallationSettings* settings);
    // Keeps the main package and the packages that a repair may install or
    // repair: not installed, installed older, or the same version with REPAIR.
    int RemoveNotAllowedRepairs(CInstallationSettings* settings);
    // Keeps the installed main package and the installed ordinary packages
    // that their uninstall mode (or /X=ALL) lets go; those take the product
    // code of the installed product.
    int RemoveNotAllowedUninstalls(CInstallationSettings* settings);

    // A package's values as its detail records for the running Windows and
    // a language give them (the package's engine value, else language),
    // else as the package gives them.
    int GetPkgRequiredDiskSpace(const pkgInfo_t* package, int language);
    bool GetPkgTransformsRequired(const pkgInfo_t* package, int language);
    // 600 without a package.
    int GetPkgExeTimeout(const pkgInfo_t* package, int language);
    int GetPkgReservedCount(const pkgInfo_t* package, int language);
    // The first candidate that the package's PKGLANGUAGES lists, else its
    // first language, else 0.
    static int ChoosePkgLanguage(const pkgInfo_t* package, const int candidates[4]);

    void SetLoggingInfo(const msiLoggingInfo_t& logging);

    // May be called from any thread.
    void CancelOperation();
    void ResetCancel();
    bool IsCancelled();

    // " KEY=\"value\"" appended when the value is not empty.
    static void AppendProperty(QString& commandLine, const QString& key, const QString& value);
    // A patch is removed after it was applied only when it lies in the
    // package cache of this machine.
    static bool IsInPackageCache(const QString& path);

signals:
    void progressReset(uint range);
    void progress(uint position, bool forward);
    void finish(bool rebootNeeded);
    void userError(errorInfo_t* info);
    void userErrorTimeout(uint msgId);
    void cleanCacheComplete();
    void operationFailed(uint code);
    // Comes just before operationFailed(1602) when the person had answered
    // one of the call's questions so that it stops (Cancel, Abort or No):
    // that 1602 is the person's own, not the package's.
    void cancelAnswered();
    void caComplete(uint exitCode);
    void rebootRequested();
    void operationCannotCancel();

private:
    void _CleanOldInstallations(const QString& cacheRoot, const QString& installationId);
    void _CleanOldInstallationsOldVersion(const QString& oldCacheRoot, const QString& keepProductCode);
    // Removes path when it lies inside root once resolved; traced otherwise.
    static void RemoveInside(const QString& path, const QString& root, const QString& method);
    // The detail record of the package for the running Windows and the
    // language; null when there is none.
    const pkgDetailInfo_t* FindPkgDetails(const pkgInfo_t* package, int language);

    // Clears the cancel flag, stores the request and wakes the worker; false
    // for an empty target or a handler without worker.
    bool SubmitRequest(const char* method, pkgHandlerEvent_t event, const QString& target,
                       const pkgHandlerRequest_t& request);

    HWND m_hWndParent = nullptr;
    // Shared with the worker, which may outlive this object.
    std::shared_ptr<CInstallationPackageHandlerPrivate> m_pPrivate;
};
