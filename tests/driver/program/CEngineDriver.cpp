/*
 * Drives a CInstallationController the way a user interface without pages would, and writes every
 * relayed signal, controller call and error answer as one JSON line to an output device. The
 * constructor relays all controller signals, queued, into onSignal. onSignal prints them, answers
 * installerError questions through a CErrorScript, and reacts to operation offers, web-update
 * results and ending signals. Every way of stopping goes through endRun, which records results,
 * releases the controller and waits for its thread. The run ends in onControllerStopped, or in
 * onQuitTimeout if the thread does not stop in time; only then are the end line written and
 * finished emitted. The flags m_bOperationStarted, m_bEnding and m_bFinished gate which reactions
 * are still allowed.
 */
#include "tests/driver/program/CEngineDriver.h"

#include "tests/driver/program/CodeMeanings.h"
#include "tests/driver/program/SignalJson.h"

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/ErrorInfo.h"
#include "Application/Engine/TeaserUiInfo.h"
#include "Application/Utilities/SignalConnection.h"
#include "Platform/WinSync.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QIODevice>
#include <QTimer>
#include <QIcon>

namespace {

// Signals after which a user interface shows its last box and quits.
const char* const kEndingSignals[] = {"initError", "fatalError", "newerVersionInstalled", "unknownStartupMode",
                                      "forcedUnpackFinished"};

// Only the thread-quit wait and the wait for an error answer are taken from the options. Every
// other field keeps the default of controllerWaits_t.
controllerWaits_t waitsFor(const driverOptions_t& options)
{
    controllerWaits_t waits;
    waits.threadQuitMs = DWORD(options.quitWaitMs);
    waits.packageHandler.errorAnswerMs = DWORD(options.answerWaitMs);
    return waits;
}

// The type the user interface hands to StartOperation for an offered type,
// as a run without pages does it; -1 when it starts nothing by itself.
int startTypeFor(int offeredType)
{
    // For example, an offered maintenance starts an uninstall, and either add-on type starts a
    // plain install.
    switch (offeredType) {
    case CInstallationController::OPERATION_TYPE_MAINTENANCE:
        return CInstallationController::OPERATION_TYPE_UNINSTALL;
    case CInstallationController::OPERATION_TYPE_ADDON_CONFIGURATION:
    case CInstallationController::OPERATION_TYPE_ADDON_INSTALL:
        return CInstallationController::OPERATION_TYPE_INSTALL;
    case CInstallationController::OPERATION_TYPE_INSTALL:
    case CInstallationController::OPERATION_TYPE_MINOR_UPGRADE:
    case CInstallationController::OPERATION_TYPE_UNINSTALL:
    case CInstallationController::OPERATION_TYPE_PATCH_UPDATE:
        return offeredType;
    default:
        return -1;
    }
}

// Add-on install is not counted here, so setLanguageForStart leaves it alone; checkDiskSpace adds
// it on its own.
bool isInstallation(int offeredType)
{
    return offeredType == CInstallationController::OPERATION_TYPE_INSTALL ||
           offeredType == CInstallationController::OPERATION_TYPE_MINOR_UPGRADE ||
           offeredType == CInstallationController::OPERATION_TYPE_ADDON_CONFIGURATION;
}

// Only these two types make askWizardQuestions fetch the product selection rows.
bool showsProductSelection(int offeredType)
{
    return offeredType == CInstallationController::OPERATION_TYPE_ADDON_CONFIGURATION ||
           offeredType == CInstallationController::OPERATION_TYPE_ADDON_INSTALL;
}

QJsonObject encodeSelectionRow(const selectionItemInfo_t& row)
{
    // Only the first available size of the icon is written, not its pixels. An icon with no sizes,
    // such as a null icon, is written as null.
    const QList<QSize> sizes = row.icon.availableSizes();
    const QJsonValue icon = sizes.isEmpty()
                                ? QJsonValue(QJsonValue::Null)
                                : QJsonObject{{QStringLiteral("width"), sizes.first().width()},
                                              {QStringLiteral("height"), sizes.first().height()}};
    return QJsonObject{{QStringLiteral("installationId"), row.installationId},
                       {QStringLiteral("name"), row.name},
                       {QStringLiteral("description"), row.description},
                       {QStringLiteral("icon"), icon},
                       {QStringLiteral("selected"), row.selected},
                       {QStringLiteral("selectable"), row.selectable}};
}

// "exitCode" is the installer's exit code as reported in the record; the driver's own exit code is
// passed to endRun separately.
QJsonObject endLine(const QString& reason, int installerExitCode)
{
    return QJsonObject{{QStringLiteral("kind"), QStringLiteral("end")},
                       {QStringLiteral("reason"), reason},
                       {QStringLiteral("exitCode"), installerExitCode}};
}

// The end at an offer: the operation type with its meaning.
QJsonObject offerLine(const QString& reason, int type)
{
    QJsonObject line = endLine(reason, 0);
    line.insert(QStringLiteral("operationType"), type);
    line.insert(QStringLiteral("meaning"), CodeMeanings::operationType(type));
    return line;
}

} // namespace

// The relay hands each controller signal to onSignal with Qt's argument array, where arguments[0]
// is the return slot and arguments[1] onward are the signal parameters.
CEngineDriver::CEngineDriver(const driverOptions_t& options, const CErrorScript& script, QIODevice* output,
                             QObject* parent)
    : QObject(parent)
    , m_options(options)
    , m_script(script)
    , m_output(output)
    , m_controller(std::make_unique<CInstallationController>(waitsFor(options)))
    , m_relay([this](const QMetaMethod& signal, void** arguments) { onSignal(signal, arguments); })
{
    // Queued, as the user interface connects them: the driver reacts after
    // the emission has returned, on its own thread.
    if (!m_relay.connectSignals(m_controller.get(), Qt::QueuedConnection))
        qFatal("CEngineDriver: a signal of the controller could not be connected");
    // Queued, so onControllerStopped runs only after the signals the thread queued before it
    // finished have been delivered.
    SignalConnection::require(connect(m_controller.get(), &QThread::finished, this,
                                      &CEngineDriver::onControllerStopped, Qt::QueuedConnection),
                              "CEngineDriver: controller finished");
    // Both guards fire at most once per start. m_guard bounds the whole run and m_quitGuard bounds
    // the wait for the thread to stop.
    m_guard.setSingleShot(true);
    m_quitGuard.setSingleShot(true);
    SignalConnection::require(connect(&m_guard, &QTimer::timeout, this, &CEngineDriver::onGuardTimeout),
                              "CEngineDriver: guard");
    SignalConnection::require(connect(&m_quitGuard, &QTimer::timeout, this, &CEngineDriver::onQuitTimeout),
                              "CEngineDriver: quit guard");
}

CEngineDriver::~CEngineDriver() = default;

void CEngineDriver::start()
{
    // The start line records the installer file and the driver process's own command-line
    // arguments.
    writeLine(QJsonObject{{QStringLiteral("kind"), QStringLiteral("start")},
                          {QStringLiteral("file"), m_options.installerFile},
                          {QStringLiteral("arguments"), QJsonArray::fromStringList(QCoreApplication::arguments())}});
    // The guard is armed before StartController, so a controller that never sends a signal still
    // ends the run with a timeout.
    armGuard();
    writeCall(QStringLiteral("StartController"));
    m_controller->StartController();
}

void CEngineDriver::armGuard()
{
    m_guard.start(m_options.guardMs);
}

CInstallationController* CEngineDriver::controller() const
{
    return m_controller.get();
}

bool CEngineDriver::isFinished() const
{
    return m_bFinished;
}

int CEngineDriver::exitCode() const
{
    return m_exitCode;
}

bool CEngineDriver::isControllerStuck() const
{
    return m_bStuck;
}

// Called for every relayed signal. A signal arriving after the end line has been written is
// ignored entirely.
void CEngineDriver::onSignal(const QMetaMethod& signal, void** arguments)
{
    if (m_bFinished)
        return;
    const QString name = QString::fromLatin1(signal.name());
    // Printing comes before any reaction, so the line for a signal always precedes the calls it
    // triggers.
    if (isPrinted(name)) {
        writeLine(QJsonObject{{QStringLiteral("kind"), QStringLiteral("signal")},
                              {QStringLiteral("name"), name},
                              {QStringLiteral("args"), SignalJson::encodeArguments(signal, arguments)}});
    }
    // Questions are answered also while the run ends: the engine waits.
    if (name == QLatin1String("installerError")) {
        // Cancelling is not considered once the run is ending, but the question itself is still
        // answered.
        if (!m_bEnding)
            cancelIfAsked(name, arguments);
        // The first signal parameter is an errorInfo_t pointer, so arguments[1] points to that
        // pointer.
        answerError(*static_cast<errorInfo_t**>(arguments[1]));
        return;
    }
    // While ending, signals other than questions are only printed.
    if (m_bEnding)
        return;
    cancelIfAsked(name, arguments);
    if (name == QLatin1String("languageDetected"))
        relayLanguage(*static_cast<const uint*>(arguments[1]));
    for (const char* ending : kEndingSignals) {
        if (name == QLatin1String(ending)) {
            QJsonObject line = endLine(name, 0);
            if (name == QLatin1String("initError") || name == QLatin1String("fatalError")) {
                // The code with what it means, for the people reading the end.
                const uint code = *static_cast<const uint*>(arguments[1]);
                // Written as a double because QJsonValue has no unsigned constructor, and a double
                // keeps the full uint range that int would wrap.
                line.insert(QStringLiteral("code"), double(code));
                line.insert(QStringLiteral("meaning"), CodeMeanings::errorCode(code));
                // The text is only read when the signal carries a second parameter.
                if (signal.parameterCount() > 1) {
                    const QString text = *static_cast<const QString*>(arguments[2]);
                    line.insert(QStringLiteral("text"), text);
                    const QString textMeaning = CodeMeanings::initErrorText(code, text);
                    if (!textMeaning.isEmpty())
                        line.insert(QStringLiteral("textMeaning"), textMeaning);
                }
            }
            endRun(line, DRIVER_EXIT_END);
            return;
        }
    }
    // Once a web update has been asked for, its signals are handled by onWebUpdateSignal before
    // the offer handling below.
    if (m_bWebUpdateAsked && onWebUpdateSignal(name, arguments))
        return;
    if (name == QLatin1String("operationTypeDetected")) {
        onOperationType(*static_cast<const CInstallationController::operationType*>(arguments[1]));
    } else if (name == QLatin1String("wuFound") && m_bCheckingWebUpdate) {
        // The silent check's exit code: 1 when an update was found.
        endRun(endLine(QStringLiteral("webUpdateChecked"), *static_cast<const bool*>(arguments[1]) ? 1 : 0),
               DRIVER_EXIT_END);
    } else if ((name == QLatin1String("installEnd") || name == QLatin1String("installCanceled")) &&
               m_bOperationStarted) {
        // These two signals end the run only after the driver has started an operation itself.
        endRun(endLine(name, 0), DRIVER_EXIT_END);
    }
}

bool CEngineDriver::isPrinted(const QString& signalName)
{
    // Every signal except installProgress is printed.
    if (signalName != QLatin1String("installProgress"))
        return true;
    ++m_progressSignals;
    // With progressEvery 10, the 10th, 20th and later progress signals are printed. Zero or a
    // negative value prints none of them, though each one is still counted.
    return m_options.progressEvery > 0 && m_progressSignals % m_options.progressEvery == 0;
}

// Reacts to an operation offer: ending the run, waiting, checking for a web update, or answering
// as the wizard does and then starting or stopping.
void CEngineDriver::onOperationType(int type)
{
    switch (type) {
    case CInstallationController::OPERATION_TYPE_NONE:
        endRun(offerLine(QStringLiteral("noOperation"), type), DRIVER_EXIT_END);
        return;
    case CInstallationController::OPERATION_TYPE_FILE_COPY:
        // The copy splash: the operation type follows when the copy ends.
        return;
    case CInstallationController::OPERATION_TYPE_CHECK_WU: {
        // Marks the silent check, so that its later wuFound ends the run in onSignal.
        m_bCheckingWebUpdate = true;
        const bool result = m_controller->CheckWebUpdate();
        writeCall(QStringLiteral("CheckWebUpdate"), QJsonArray(), result);
        return;
    }
    default:
        break;
    }
    // Later offers are ignored once an operation has started or a web update has been asked for.
    if (m_bOperationStarted || m_bWebUpdateAsked)
        return;
    // With checkUpdate, the web update check replaces the wizard. The explicit language, if any,
    // is set first.
    if (m_options.checkUpdate) {
        m_bWebUpdateAsked = true;
        if (m_options.languageId >= 0) {
            writeCall(QStringLiteral("setLanguage"), QJsonArray{m_options.languageId});
            m_controller->setLanguage(uint(m_options.languageId));
        }
        const bool result = m_controller->CheckWebUpdate();
        writeCall(QStringLiteral("CheckWebUpdate"), QJsonArray(), result);
        return;
    }
    // The wizard questions are recorded whether or not the operation is then started.
    askWizardQuestions(type);
    if (m_options.start)
        startOperation(type);
    else
        endRun(offerLine(QStringLiteral("operationOffered"), type), DRIVER_EXIT_END);
}

// Returns true when the signal was consumed by the web-update flow, so onSignal stops handling it.
bool CEngineDriver::onWebUpdateSignal(const QString& name, void** arguments)
{
    if (name == QLatin1String("wuFound")) {
        const bool found = *static_cast<const bool*>(arguments[1]);
        // A missing update, or a found one without downloadUpdate, ends the run with exit code 1
        // when found and 0 otherwise.
        if (!found || !m_options.downloadUpdate) {
            endRun(endLine(QStringLiteral("webUpdateChecked"), found ? 1 : 0), DRIVER_EXIT_END);
            return true;
        }
        const bool result = m_controller->downloadUpdates();
        writeCall(QStringLiteral("downloadUpdates"), QJsonArray(), result);
        if (m_options.cancelUpdateMs >= 0) {
            // A negative cancelUpdateMs never cancels. Zero cancels on the next event-loop turn.
            // The context object keeps the timer from firing into a destroyed driver.
            QTimer::singleShot(m_options.cancelUpdateMs, this, [this] {
                if (m_bEnding)
                    return;
                writeCall(QStringLiteral("CancelOperation"));
                m_controller->CancelOperation();
            });
        }
        return true;
    }
    // With startUpdate the download is executed instead of ending the run. Without it, the same
    // signal ends the run through the list below.
    if (name == QLatin1String("fullWebUpdateDownloaded") && m_options.startUpdate) {
        writeCall(QStringLiteral("startToExecuteDownload"));
        m_controller->startToExecuteDownload();
        return true;
    }
    static const char* const endings[] = {"downloadedExeStarted", "fullWebUpdateDownloaded",
                                          "fullWebUpdateCorrupted", "fullWebUpdateCorruptedInvalidSignature",
                                          "wuCancelled", "alreadyInstalledForWebInstaller"};
    for (const char* ending : endings) {
        if (name == QLatin1String(ending)) {
            endRun(endLine(name, 0), DRIVER_EXIT_END);
            return true;
        }
    }
    return false;
}

// Records the answers to the wizard's questions; none of them changes what the driver does next.
void CEngineDriver::askWizardQuestions(int offeredType)
{
    CInstallationController& c = *m_controller;
    writeCall(QStringLiteral("isEmptyInstaller"), QJsonArray(), c.isEmptyInstaller());
    installerSilentMode_t silentMode;
    c.getSilentMode(silentMode);
    QJsonArray flags;
    for (bool flag : silentMode.flags)
        flags.append(flag);
    writeCall(QStringLiteral("getSilentMode"), QJsonArray(), QJsonValue(QJsonValue::Undefined),
              QJsonObject{{QStringLiteral("silentMode"), flags}});
    writeCall(QStringLiteral("getBuildType"), QJsonArray(), c.getBuildType());
    writeCall(QStringLiteral("isSupportedOsEdition"), QJsonArray(), c.isSupportedOsEdition());
    QString folder;
    QString prefix;
    QString format;
    // "folder" is reused, so getLanguageFileInfo overwrites the EULA folder that was already
    // written out.
    c.getEulaInfo(&folder, &prefix, &format);
    writeCall(QStringLiteral("getEulaInfo"), QJsonArray(), QJsonValue(QJsonValue::Undefined),
              QJsonObject{{QStringLiteral("folder"), folder},
                          {QStringLiteral("prefix"), prefix},
                          {QStringLiteral("format"), format}});
    QString fileName;
    c.getLanguageFileInfo(&folder, &fileName);
    writeCall(QStringLiteral("getLanguageFileInfo"), QJsonArray(), QJsonValue(QJsonValue::Undefined),
              QJsonObject{{QStringLiteral("folder"), folder}, {QStringLiteral("fileName"), fileName}});
    if (showsProductSelection(offeredType)) {
        QVector<selectionItemInfo_t> rows;
        // Both the returned count and the rows are written, so the two can be compared.
        const int count = c.getProductSelectionInfos(rows);
        QJsonArray encoded;
        for (const selectionItemInfo_t& row : qAsConst(rows))
            encoded.append(encodeSelectionRow(row));
        writeCall(QStringLiteral("getProductSelectionInfos"), QJsonArray(), count,
                  QJsonObject{{QStringLiteral("rows"), encoded}});
    }
}

bool CEngineDriver::checkDiskSpace(int offeredType)
{
    // Types that do not install pass without a check.
    if (!isInstallation(offeredType) && offeredType != CInstallationController::OPERATION_TYPE_ADDON_INSTALL)
        return true;
    QString drive;
    QString size;
    bool inGigabytes = false;
    const bool enough = m_controller->checkInstallationDiskSpace(drive, size, inGigabytes);
    writeCall(QStringLiteral("checkInstallationDiskSpace"), QJsonArray(), enough,
              QJsonObject{{QStringLiteral("drive"), drive},
                          {QStringLiteral("size"), size},
                          {QStringLiteral("inGigabytes"), inGigabytes}});
    // A false result makes startOperation end the run with notEnoughDiskSpace.
    return enough;
}

void CEngineDriver::relayLanguage(uint languageId)
{
    // As the user interface: the detected language becomes the run's, and
    // its translation is loaded.
    writeCall(QStringLiteral("setLanguage"), QJsonArray{double(languageId)});
    m_controller->setLanguage(languageId);
    QString folder;
    QString fileName;
    m_controller->getLanguageFileInfo(&folder, &fileName);
    writeCall(QStringLiteral("getLanguageFileInfo"), QJsonArray(), QJsonValue(QJsonValue::Undefined),
              QJsonObject{{QStringLiteral("folder"), folder}, {QStringLiteral("fileName"), fileName}});
}

// Sends at most one cancel, and only after the driver has started an operation.
void CEngineDriver::cancelIfAsked(const QString& signalName, void** arguments)
{
    if (!m_bOperationStarted || m_bCancelSent)
        return;
    const bool atSignal = !m_options.cancelOnSignal.isEmpty() && signalName == m_options.cancelOnSignal;
    // For example, with cancelAtProgress 50, progress 49 does nothing and progress 50 cancels. The
    // signal's first parameter is read as a uint.
    const bool atProgress = m_options.cancelAtProgress >= 0 && signalName == QLatin1String("installProgress") &&
                            *static_cast<const uint*>(arguments[1]) >= uint(m_options.cancelAtProgress);
    if (!atSignal && !atProgress)
        return;
    m_bCancelSent = true;
    writeCall(QStringLiteral("CancelOperation"));
    m_controller->CancelOperation();
}

// Records what the result page would show; the values are only written, not acted on.
void CEngineDriver::writeResults()
{
    QStringList succeeded;
    QStringList pending;
    QString autostartProduct;
    bool removeMemCardFilesDefault = false;
    bool removableMediaFolderExists = false;
    QString version;
    m_controller->getOperationResults(succeeded, pending, autostartProduct, removeMemCardFilesDefault,
                                      removableMediaFolderExists, version);
    writeCall(QStringLiteral("getOperationResults"), QJsonArray(), QJsonValue(QJsonValue::Undefined),
              QJsonObject{{QStringLiteral("succeeded"), QJsonArray::fromStringList(succeeded)},
                          {QStringLiteral("pending"), QJsonArray::fromStringList(pending)},
                          {QStringLiteral("autostartProduct"), autostartProduct},
                          {QStringLiteral("removeMemCardFilesDefault"), removeMemCardFilesDefault},
                          {QStringLiteral("removableMediaFolderExists"), removableMediaFolderExists},
                          {QStringLiteral("version"), version}});
    writeCall(QStringLiteral("isRebootRequired"), QJsonArray(), m_controller->isRebootRequired());
}

void CEngineDriver::writeTeasers()
{
    QVector<teaserUiInfo_t> frames;
    const bool result = m_controller->loadTeasers(frames);
    // The teasers are encoded through SignalJson with their metatype id, the same way as signal
    // arguments.
    writeCall(QStringLiteral("loadTeasers"), QJsonArray(), result,
              QJsonObject{{QStringLiteral("teasers"),
                           SignalJson::encodeArgument(qMetaTypeId<QVector<teaserUiInfo_t> >(), &frames)}});
}

// Records the closing steps of the wizard: the consent is read and then set from the options, and
// the run either reboots or opens the autolaunch applications.
void CEngineDriver::finishWizard()
{
    CInstallationController& c = *m_controller;
    writeCall(QStringLiteral("isCDCAccepted"), QJsonArray(), c.isCDCAccepted());
    writeCall(QStringLiteral("setCDC"), QJsonArray{m_options.consent});
    c.setCDC(m_options.consent);
    writeCall(QStringLiteral("setMMCInstallationFlag"), QJsonArray(), c.setMMCInstallationFlag());
    if (c.isRebootRequired()) {
        writeCall(QStringLiteral("StoreAutostart"));
        c.StoreAutostart();
        writeCall(QStringLiteral("Reboot"), QJsonArray(), c.Reboot());
    } else {
        writeCall(QStringLiteral("OpenAutolaunchApplications"));
        c.OpenAutolaunchApplications();
    }
}

void CEngineDriver::startOperation(int offeredType)
{
    // An explicit startType overrides the mapping from the offered type.
    const int type = m_options.startType >= 0 ? m_options.startType : startTypeFor(offeredType);
    // A type the mapping does not start ends the run at the offer, as if start had not been asked
    // for.
    if (type < 0) {
        endRun(offerLine(QStringLiteral("operationOffered"), offeredType), DRIVER_EXIT_END);
        return;
    }
    if (!checkDiskSpace(offeredType)) {
        endRun(endLine(QStringLiteral("notEnoughDiskSpace"), 0), DRIVER_EXIT_END);
        return;
    }
    setLanguageForStart(offeredType);
    if (!m_options.selection.isEmpty()) {
        QJsonObject selection;
        for (auto it = m_options.selection.cbegin(); it != m_options.selection.cend(); ++it)
            selection.insert(it.key(), QJsonArray{it.value().first, it.value().second});
        writeCall(QStringLiteral("setSelectionInfo"), QJsonArray{selection});
        m_controller->setSelectionInfo(m_options.selection);
    }
    writeCall(QStringLiteral("StartOperation"), QJsonArray{type});
    // Set before the call, so cancelling, the ending signals and the result page all treat the
    // operation as started.
    m_bOperationStarted = true;
    m_controller->StartOperation(CInstallationController::operationType(type));
    // The teasers are loaded right after the start, only when the wizard is to be finished.
    if (m_options.finish)
        writeTeasers();
}

void CEngineDriver::setLanguageForStart(int offeredType)
{
    int languageId = m_options.languageId;
    // An explicit language wins. Otherwise, for installation types, the command-line language is
    // used, then the default. For example, cmdLine -1 with default 7 gives 7. If both are -1, no
    // language is set.
    if (languageId < 0 && isInstallation(offeredType)) {
        // As the installation wizard: the command-line language, else the
        // default one.
        QMap<uint, QString> languages;
        int defaultLanguageId = -1;
        int cmdLineLanguageId = -1;
        const bool result = m_controller->getLanguageInfo(languages, defaultLanguageId, cmdLineLanguageId);
        QJsonArray offered;
        for (auto it = languages.cbegin(); it != languages.cend(); ++it)
            offered.append(double(it.key()));
        writeCall(QStringLiteral("getLanguageInfo"), QJsonArray(), result,
                  QJsonObject{{QStringLiteral("languages"), offered},
                              {QStringLiteral("defaultLanguageId"), defaultLanguageId},
                              {QStringLiteral("cmdLineLanguageId"), cmdLineLanguageId}});
        languageId = cmdLineLanguageId != -1 ? cmdLineLanguageId : defaultLanguageId;
    }
    if (languageId < 0)
        return;
    writeCall(QStringLiteral("setLanguage"), QJsonArray{languageId});
    m_controller->setLanguage(uint(languageId));
}

// Answers one engine question from the script. A null record is ignored.
void CEngineDriver::answerError(errorInfo_t* info)
{
    if (!info)
        return;
    const errorAnswer_t answer = m_script.answerFor(info->msgId, info->msgText);
    writeLine(QJsonObject{{QStringLiteral("kind"), QStringLiteral("answer")},
                          {QStringLiteral("msgId"), info->msgId},
                          {QStringLiteral("result"), answer.answered ? QJsonValue(answer.result)
                                                                     : QJsonValue(QStringLiteral("timeout"))},
                          {QStringLiteral("rule"), answer.ruleLine}});
    // Unanswered questions leave the event unset, so the engine's own answer wait, taken from
    // answerWaitMs through waitsFor, decides the outcome.
    if (!answer.answered)
        return;
    // The result is stored before the event is set, because the engine reads it as soon as the
    // event is set.
    info->result = answer.result;
    // The engine may free the record once its event is set: nothing
    // touches it afterwards.
    WinSync::SetEvent(info->hEvent);
}

void CEngineDriver::endRun(const QJsonObject& endLine, int exitCode)
{
    // Only the first end counts. Later ends, including a guard timeout, are dropped.
    if (m_bEnding)
        return;
    m_bEnding = true;
    m_endLine = endLine;
    m_exitCode = exitCode;
    m_guard.stop();
    // The result page, before the controller's settings go.
    if (m_bOperationStarted) {
        writeResults();
        // The wizard is finished only after a successful installEnd.
        if (m_options.finish && m_endLine.value(QStringLiteral("reason")) == QLatin1String("installEnd"))
            finishWizard();
    }
    writeCall(QStringLiteral("ReleaseController"));
    m_controller->ReleaseController();
    // The end line waits for the signals the controller still sends before
    // its thread stops; they are queued ahead of the thread's end.
    if (m_controller->isRunning())
        m_quitGuard.start(m_options.quitWaitMs);
    else
        QMetaObject::invokeMethod(this, &CEngineDriver::onControllerStopped, Qt::QueuedConnection);
}

void CEngineDriver::onGuardTimeout()
{
    endRun(QJsonObject{{QStringLiteral("kind"), QStringLiteral("end")},
                       {QStringLiteral("reason"), QStringLiteral("timeout")},
                       {QStringLiteral("afterMs"), m_options.guardMs}},
           DRIVER_EXIT_TIMEOUT);
}

// A thread that stops before any end has begun is ignored, and the guard still ends the run later.
// A thread that stops after a quit timeout is ignored too.
void CEngineDriver::onControllerStopped()
{
    if (m_bFinished || !m_bEnding)
        return;
    m_quitGuard.stop();
    // The thread is joined before the controller is destroyed, so controller() returns null from
    // here on.
    m_controller->wait();
    m_controller.reset();
    // The end line comes after every signal queued before the thread stopped.
    writeLine(m_endLine);
    m_bFinished = true;
    emit finished(m_exitCode);
}

// The controller is kept, since its thread still runs; isControllerStuck reports this case. The
// failure exit code replaces the one given to endRun.
void CEngineDriver::onQuitTimeout()
{
    if (m_bFinished)
        return;
    m_bStuck = true;
    m_exitCode = DRIVER_EXIT_FAILURE;
    writeLine(QJsonObject{
        {QStringLiteral("kind"), QStringLiteral("error")},
        {QStringLiteral("message"),
         QStringLiteral("the controller thread did not stop within %1 ms").arg(m_options.quitWaitMs)}});
    m_bFinished = true;
    emit finished(m_exitCode);
}

void CEngineDriver::writeLine(const QJsonObject& object)
{
    m_output->write(SignalJson::line(object));
    // File devices are flushed after each line, so every line reaches the file as it is written.
    if (auto* file = qobject_cast<QFileDevice*>(m_output))
        file->flush();
}

// Args are omitted when empty, result when undefined and out when empty, so a call with nothing to
// report is written with only its kind and name.
void CEngineDriver::writeCall(const QString& name, const QJsonArray& arguments, const QJsonValue& result,
                              const QJsonObject& out)
{
    QJsonObject call{{QStringLiteral("kind"), QStringLiteral("call")}, {QStringLiteral("name"), name}};
    if (!arguments.isEmpty())
        call.insert(QStringLiteral("args"), arguments);
    if (!result.isUndefined())
        call.insert(QStringLiteral("result"), result);
    if (!out.isEmpty())
        call.insert(QStringLiteral("out"), out);
    writeLine(call);
}
