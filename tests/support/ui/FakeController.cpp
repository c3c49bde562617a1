// The controller's requests, getters and slots for user-interface tests:
// recorded and answered from the script (FakeController.h).

#include "tests/support/ui/FakeController.h"

#include "Application/Engine/CCAWatch.h"
#include "Application/Engine/CLauncherConnection.h"
#include "Shared/LanguageTable.h"

#include <QIcon>
#include <QPixmap>

namespace {

// One process-wide record shared by every controller object and the FakeController statics: the
// script the fakes answer from, the log of calls, the controller last constructed and how many
// were destroyed.
struct state_t {
    FakeController::script_t script;
    QStringList calls;
    CInstallationController* current = nullptr;
    int destroyed = 0;
};

// Made on first use and kept until the program ends, so it outlives each controller, and whatever
// is left in it carries into the next test unless reset() clears it.
state_t& state()
{
    static state_t instance;
    return instance;
}

// The text overloads format logged arguments: strings in double quotes, bools as true or false,
// and any other number through QString::number. For a bool the non-template overload wins over the
// template, so true logs as "true", not "1".
QString text(const QString& value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

template <typename Number>
QString text(Number value)
{
    return QString::number(value);
}

// Base case: no arguments give an empty list.
QString joined()
{
    return QString();
}

// Joins from the right: joined(3u, true, QString("a")) gives 3, true, "a". The tail is empty only
// when no arguments remain, since text never returns an empty string.
template <typename First, typename... Rest>
QString joined(const First& first, const Rest&... rest)
{
    const QString tail = joined(rest...);
    return tail.isEmpty() ? text(first) : text(first) + QStringLiteral(", ") + tail;
}

// record("progress", 40u, false) appends progress(40, false); record("Reboot") appends Reboot().
template <typename... Args>
void record(const char* name, const Args&... args)
{
    state().calls.append(QLatin1String(name) + QLatin1Char('(') + joined(args...) + QLatin1Char(')'));
}

} // namespace

// current is not cleared; only construction and destruction set it.
void FakeController::reset()
{
    state().script = script_t();
    state().calls.clear();
    state().destroyed = 0;
}

FakeController::script_t& FakeController::script()
{
    return state().script;
}

QStringList FakeController::calls()
{
    return state().calls;
}

// The prefix includes "(", so "progress" does not match progressReset(...), and lines added by
// note() match only if they contain one.
QStringList FakeController::callsNamed(const QString& name)
{
    QStringList found;
    for (const QString& call : state().calls) {
        if (call.startsWith(name + QLatin1Char('(')))
            found.append(call);
    }
    return found;
}

int FakeController::countOf(const QString& name)
{
    return callsNamed(name).size();
}

// Appended to the same list as the calls, so the marker sits in order among them.
void FakeController::note(const QString& line)
{
    state().calls.append(line);
}

// The controller last constructed, or null once it is destroyed; destroying the newest nulls it
// even if an older one is still alive.
CInstallationController* FakeController::current()
{
    return state().current;
}

int FakeController::destroyedCount()
{
    return state().destroyed;
}

// --- The class itself ---------------------------------------------------------

CInstallationController::CInstallationController(const controllerWaits_t& waits)
    : QThread(nullptr)
    , m_waits(waits)
{
    // Each construction is logged and makes this object current, replacing any earlier one.
    registerMetaTypes();
    record("CInstallationController");
    state().current = this;
}

// Counted in destroyed even when it was no longer current.
CInstallationController::~CInstallationController()
{
    record("~CInstallationController");
    if (state().current == this)
        state().current = nullptr;
    ++state().destroyed;
}

// Starting the thread does nothing; it ends at once.
void CInstallationController::run() {}

void CInstallationController::customEvent(QEvent* event)
{
    // Events go to QThread's own handler unchanged.
    QThread::customEvent(event);
}

void CInstallationController::StartController()
{
    // Logged before the script's onStart hook runs, so calls the hook makes appear after
    // StartController().
    record("StartController");
    if (state().script.onStart)
        state().script.onStart(this);
}

void CInstallationController::ReleaseController() { record("ReleaseController"); }
// The operation is logged as its integer value.
void CInstallationController::StartOperation(operationType type) { record("StartOperation", int(type)); }
void CInstallationController::CancelOperation() { record("CancelOperation"); }

// Requests that would start work elsewhere only log and report success: nothing is checked or
// downloaded.
bool CInstallationController::CheckWebUpdate()
{
    record("CheckWebUpdate");
    return true;
}

bool CInstallationController::isWebUpdateEnabled()
{
    record("isWebUpdateEnabled");
    return state().script.webUpdateEnabled;
}

bool CInstallationController::downloadUpdates()
{
    record("downloadUpdates");
    return true;
}

bool CInstallationController::startDownloadedInstaller()
{
    record("startDownloadedInstaller");
    return state().script.startDownloadedInstallerResult;
}

bool CInstallationController::updateTeasers()
{
    record("updateTeasers");
    return true;
}

bool CInstallationController::loadTeasers(QVector<teaserUiInfo_t>& teasers)
{
    record("loadTeasers");
    teasers = state().script.teasers;
    // True only when the script lists teasers; getTeasers answers the same way.
    return !teasers.isEmpty();
}

bool CInstallationController::getTeasers(QVector<teaserUiInfo_t>& teasers)
{
    record("getTeasers");
    teasers = state().script.teasers;
    return !teasers.isEmpty();
}

void CInstallationController::loadTeaserPixmaps(QList<QPixmap>& pixmaps)
{
    Q_UNUSED(pixmaps)
    record("loadTeaserPixmaps");
}

bool CInstallationController::getTeaserSvgFile(QString& file)
{
    Q_UNUSED(file)
    record("getTeaserSvgFile");
    // file is left unchanged and no SVG is ever offered.
    return false;
}

void CInstallationController::getOperationResults(QStringList& succeeded, QStringList& pending,
                                                  QString& autostartProduct, bool& removeMemCardFilesDefault,
                                                  bool& removableMediaFolderExists, QString& version)
{
    record("getOperationResults");
    const FakeController::script_t& s = state().script;
    // Every output is overwritten from the script, defaults included.
    succeeded = s.succeeded;
    pending = s.pending;
    autostartProduct = s.autostartProduct;
    removeMemCardFilesDefault = s.removeMediaFilesDefault;
    removableMediaFolderExists = s.removableMediaFolderExists;
    version = s.resultVersion;
}

// The match is exact and case-sensitive against the succeeded list.
bool CInstallationController::hasInstalledMainProduct()
{
    record("hasInstalledMainProduct");
    // The engine's name of the main product.
    return state().script.succeeded.contains(QStringLiteral("Brelt Dorod"));
}

bool CInstallationController::isRebootRequired() const
{
    record("isRebootRequired");
    return state().script.rebootRequired;
}

QString CInstallationController::getFailedPackage()
{
    record("getFailedPackage");
    return state().script.failedPackage;
}

bool CInstallationController::getLanguageInfo(QMap<uint, QString>& languages, int& defaultLanguageId,
                                              int& cmdLineLanguageId)
{
    record("getLanguageInfo");
    const FakeController::script_t& s = state().script;
    // Without languageInfoLoaded the outputs are left as the caller had them.
    if (!s.languageInfoLoaded)
        return false;
    languages = s.languages;
    defaultLanguageId = s.defaultLanguageId;
    cmdLineLanguageId = s.forcedLanguageId;
    return true;
}

void CInstallationController::getCurrentLanguage(uint& languageId, QString& languageCode)
{
    // Reads the script fields that setLanguage updates when followsLanguage is set.
    record("getCurrentLanguage");
    languageId = state().script.currentLanguageId;
    languageCode = state().script.currentLanguageCode;
}

void CInstallationController::getSilentMode(installerSilentMode_t& silentMode)
{
    record("getSilentMode");
    silentMode = state().script.silentMode;
}

int CInstallationController::getBuildType()
{
    record("getBuildType");
    return state().script.buildType;
}

bool CInstallationController::isCheckWuMode()
{
    record("isCheckWuMode");
    return state().script.checkWuMode;
}

QString CInstallationController::getMainPackageVersion()
{
    record("getMainPackageVersion");
    return state().script.mainPackageVersion;
}

bool CInstallationController::isEmptyInstaller()
{
    record("isEmptyInstaller");
    return state().script.emptyInstaller;
}

bool CInstallationController::isSupportedOsEdition()
{
    record("isSupportedOsEdition");
    return state().script.supportedOsEdition;
}

int CInstallationController::getProductSelectionInfos(QVector<selectionItemInfo_t>& rows)
{
    record("getProductSelectionInfos");
    // makeProducts, when set, is called on each request, so a test can change the rows between
    // calls; otherwise the fixed products list is used. The row count is returned.
    rows = state().script.makeProducts ? state().script.makeProducts() : state().script.products;
    return rows.size();
}

bool CInstallationController::getAddonSelectionInfos(QVector<selectionItemInfo_t>& rows)
{
    record("getAddonSelectionInfos");
    rows = state().script.addons;
    return !rows.isEmpty();
}

void CInstallationController::getLanguageFileInfo(QString* folder, QString* fileName)
{
    record("getLanguageFileInfo");
    // Null pointers are skipped; getEulaInfo does the same.
    if (folder)
        *folder = state().script.languageFolder;
    if (fileName)
        *fileName = state().script.languageFile;
}

void CInstallationController::getEulaInfo(QString* folder, QString* prefix, QString* format)
{
    record("getEulaInfo");
    if (folder)
        *folder = state().script.eulaFolder;
    if (prefix)
        *prefix = state().script.eulaPrefix;
    if (format)
        *format = state().script.eulaFormat;
}

bool CInstallationController::checkInstallationDiskSpace(QString& drive, QString& sizeText, bool& inGigabytes)
{
    record("checkInstallationDiskSpace");
    // The outputs are filled even when the answer is that space is short.
    drive = state().script.diskDrive;
    sizeText = state().script.diskSizeText;
    inGigabytes = state().script.diskInGigabytes;
    return state().script.diskSpaceEnough;
}

// Only logged; setMMCInstallationFlag below likewise only logs and reports success.
void CInstallationController::deleteMMCFiles() { record("deleteMMCFiles"); }

bool CInstallationController::setMMCInstallationFlag()
{
    record("setMMCInstallationFlag");
    return true;
}

// The choice is logged but not stored; isCDCAccepted keeps answering cdcAccepted from the script.
void CInstallationController::setCDC(bool accepted) { record("setCDC", accepted); }

bool CInstallationController::isCDCAccepted()
{
    record("isCDCAccepted");
    return state().script.cdcAccepted;
}

void CInstallationController::StoreAutostart() { record("StoreAutostart"); }
void CInstallationController::OpenAutolaunchApplications() { record("OpenAutolaunchApplications"); }

// Nothing reboots; the script decides the answer.
bool CInstallationController::Reboot()
{
    record("Reboot");
    return state().script.rebootResult;
}

bool CInstallationController::executeAsStandardUser(const QString& program, const QString& arguments)
{
    // Nothing is run; program and arguments are logged quoted and success is reported.
    record("executeAsStandardUser", program, arguments);
    return true;
}

bool CInstallationController::writeToCurrentUserRegistry(const QString& key, const QString& valueName,
                                                         const QString& value)
{
    // Nothing is stored, so getFromCurrentUserRegistry never finds what was written here.
    record("writeToCurrentUserRegistry", key, valueName, value);
    return true;
}

bool CInstallationController::getFromCurrentUserRegistry(const QString& key, const QString& valueName,
                                                         QString& value)
{
    Q_UNUSED(value)
    record("getFromCurrentUserRegistry", key, valueName);
    // Always false with value untouched, as if the key were absent.
    return false;
}

// --- Slots ---------------------------------------------------------------------

void CInstallationController::progressReset(uint range) { record("progressReset", range); }
// The slots only log their arguments; enums go in as integers.
void CInstallationController::progress(uint position, bool monotonic) { record("progress", position, monotonic); }
void CInstallationController::pkgHandlerProgress(uint position, bool monotonic)
{
    record("pkgHandlerProgress", position, monotonic);
}
void CInstallationController::caProgressEvent() { record("caProgressEvent"); }
void CInstallationController::pkgDummyProgressEvent() { record("pkgDummyProgressEvent"); }
void CInstallationController::finish(bool rebootNeeded) { record("finish", rebootNeeded); }
void CInstallationController::caComplete(uint exitCode) { record("caComplete", exitCode); }
void CInstallationController::operationFailed(uint code) { record("operationFailed", code); }
void CInstallationController::cancelAnswered() { record("cancelAnswered"); }
void CInstallationController::checkUpdateFinished(int result, bool ok) { record("checkUpdateFinished", result, ok); }
void CInstallationController::downloadProgress(int percent) { record("downloadProgress", percent); }
void CInstallationController::downloadProgressPercentAndTime(uint percent, uint secondsLeft)
{
    record("downloadProgressPercentAndTime", percent, secondsLeft);
}
void CInstallationController::downloadStatus(int status, QString path) { record("downloadStatus", status, path); }
void CInstallationController::downloadTimer(int hours, int minutes, int seconds)
{
    record("downloadTimer", hours, minutes, seconds);
}
void CInstallationController::updaterCheckResult(iuReturnValue_t result, QString firstText, QString versionFound,
                                                 QString sizeInBytes, bool flag, bool secondFlag)
{
    record("updaterCheckResult", int(result), firstText, versionFound, sizeInBytes, flag, secondFlag);
}
void CInstallationController::updaterDownloadResult(iuReturnValue_t result, QString file, QString text)
{
    record("updaterDownloadResult", int(result), file, text);
}
void CInstallationController::startToExecuteDownload() { record("startToExecuteDownload"); }
void CInstallationController::resourceFilesCopied(bool success, bool flag)
{
    record("resourceFilesCopied", success, flag);
}
// A null info is logged as -1.
void CInstallationController::userError(errorInfo_t* info) { record("userError", info ? info->msgId : -1); }
void CInstallationController::userErrorTimeout(uint msgId) { record("userErrorTimeout", msgId); }
void CInstallationController::setLanguage(uint languageId)
{
    record("setLanguage", languageId);
    FakeController::script_t& script = state().script;
    // The call is always logged, but the script changes only when followsLanguage is set and
    // languageCodeOf gives a non-empty code. With code "de", languageFile becomes
    // installer_2_5_de.
    const QString code = languageCodeOf(languageId);
    if (!script.followsLanguage || code.isEmpty())
        return;
    script.currentLanguageId = languageId;
    script.currentLanguageCode = code;
    script.languageFile = QStringLiteral("installer_2_5_") + code;
}
void CInstallationController::cleanCacheComplete() { record("cleanCacheComplete"); }
void CInstallationController::downloadTeasers(bool ok) { record("downloadTeasers", ok); }
void CInstallationController::unpackReady(bool unpacked) { record("unpackReady", unpacked); }
void CInstallationController::rebootRequested() { record("rebootRequested"); }
// QMap iterates in key order, so the log is stable: {B: (true, false), A: (false, false)} logs
// setSelectionInfo("A=false/false B=true/false"), with the whole list quoted as one string.
void CInstallationController::setSelectionInfo(QMap<QString, QPair<bool, bool> > selection)
{
    QStringList entries;
    for (auto it = selection.constBegin(); it != selection.constEnd(); ++it)
        entries.append(QStringLiteral("%1=%2/%3").arg(it.key(), text(it.value().first), text(it.value().second)));
    record("setSelectionInfo", entries.join(QLatin1Char(' ')));
}
