/*
 * Plays one installing call. begin() opens the log, takes the machine-wide installer lock without
 * waiting and parses the command line. useScript() settles the scripted prompts, pause and
 * failure. play() places them on this run's actions, sends the start messages and runs preflight,
 * script generation and execution with rollback. conclude() sends the closing messages and end()
 * closes the log, records the result in the journal and releases the lock. Every message goes
 * through send() to the handler, the log and the journal, and goesOn() turns a cancel into
 * m_cancelled except during rollback or commit clean-up.
 */
#include "Platform/MsiSession.h"
#include "Platform/MachineRoot.h"
#include "Platform/MsiCallScript.h"
#include "Platform/MsiProperties.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>

namespace {

// A progress report never carries more ticks than this.
constexpr quint64 kReportChunk = 65536;
// A forgotten pause ends on its own after this long.
constexpr qint64 kPauseLimitMs = 300000;

// Case-insensitive linear search giving the index of the first match, or -1.
int indexOfAction(const QStringList& actions, const QString& action)
{
    for (int i = 0; i < actions.size(); ++i)
        if (actions.at(i).compare(action, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The message kinds that ask the user; they are logged as prompts and prompt() acts on their
// answers.
bool isPromptType(UINT kind)
{
    switch (kind) {
    case WinMsi::INSTALLMESSAGE_ERROR:
    case WinMsi::INSTALLMESSAGE_WARNING:
    case WinMsi::INSTALLMESSAGE_USER:
    case WinMsi::INSTALLMESSAGE_FILESINUSE:
    case WinMsi::INSTALLMESSAGE_RESOLVESOURCE:
    case WinMsi::INSTALLMESSAGE_OUTOFDISKSPACE:
    case WinMsi::INSTALLMESSAGE_RMFILESINUSE:
        return true;
    default:
        return false;
    }
}

} // namespace

MsiSession::MsiSession(const msiUiSnapshot_t& ui, const msiLogSettings_t& log)
    : m_ui(ui)
    , m_logSettings(log)
{
}

MsiSession::~MsiSession() = default;

QString MsiSession::pauseMarker(const QString& action)
{
    // The action is lowered, so "InstallFiles" and "installfiles" share one marker file.
    return Machine::filePath(QStringLiteral("msi/pause/") + action.toLower());
}

std::unique_ptr<QLockFile> MsiSession::installerLock()
{
    // The msi folder is made first so that the lock file can be created in it.
    QDir().mkpath(Machine::filePath(QStringLiteral("msi")));
    auto lock = std::make_unique<QLockFile>(Machine::filePath(QStringLiteral("msi/execute.lock")));
    lock->setStaleLockTime(0); // an installation may run for long
    return lock;
}

// The journal gets the call's facts before anything can fail, so an early end is still recorded.
// The log opens before the lock so a busy installer is logged, and the lock is taken before
// parsing; every failure then leaves through end(), which releases the lock.
UINT MsiSession::begin(const QString& call, const QString& target, const QString& commandLine,
                       QMap<QString, QString>* properties)
{
    m_journal.call = call;
    m_journal.target = target;
    m_journal.commandLine = commandLine;
    m_journal.logMode = m_logSettings.mode;
    m_journal.logFile = m_logSettings.path;
    m_journal.logAttributes = m_logSettings.attributes;
    m_hasQueuedScript = MsiCallScript::takeQueued(&m_script);

    if (!m_log.open(m_logSettings.mode, m_logSettings.path, m_logSettings.attributes))
        return end(ERROR_INSTALL_LOG_FAILURE);
    m_log.verbose(QStringLiteral("%1 (%2), command line: %3").arg(call, target, commandLine));
    m_installerLock = installerLock();
    // A timeout of 0 means a second installing call on the machine ends at once with
    // ERROR_INSTALL_ALREADY_RUNNING instead of waiting.
    if (!m_installerLock->tryLock(0)) {
        m_installerLock.reset();
        m_log.message(WinMsi::INSTALLMESSAGE_INFO, QStringLiteral("Another installation is in progress."), 0, false);
        return end(ERROR_INSTALL_ALREADY_RUNNING);
    }
    if (!MsiProperties::parseCommandLine(commandLine, properties))
        return end(ERROR_INVALID_COMMAND_LINE);
    return ERROR_SUCCESS;
}

// Also right for a call that never took the lock, since resetting an empty pointer does nothing.
UINT MsiSession::end(UINT result)
{
    m_log.close(result);
    m_journal.result = result;
    m_installerLock.reset();
    return result;
}

void MsiSession::useScript(const QMap<QString, QString>& properties, kind_t kind)
{
    m_kind = kind;
    // A queued script is used as it stands; only without one is the script read from the
    // properties, with a negative result meaning that none was asked for.
    if (!m_hasQueuedScript) {
        // Indexed by kind_t, so the order must follow the enum.
        static const char* const kNames[] = {"INSTALL", "REMOVE", "REPAIR", "PATCH"};
        m_script = MsiCallScript::fromProperties(properties, QLatin1String(kNames[kind]));
        // The package's own result wins over the one another process asks for.
        if (m_script.result < 0)
            m_script.result = MsiCallScript::machineResult(QLatin1String(kNames[kind]));
    }
    // The call's own pause wins over the one another process asks for.
    if (m_script.pauseAction.isEmpty()) {
        QString refused;
        m_script.pauseAction = MsiCallScript::machinePauseAction(&refused);
        if (!refused.isEmpty())
            m_log.verbose(refused);
    }
}

// The handler's filter sees the type without its style bits, and the answer is 0 when no handler
// takes the message; every message is logged and journalled whether or not it was delivered.
int MsiSession::send(UINT type, const QString& text)
{
    const UINT kind = type & WinMsi::INSTALLMESSAGE_TYPEMASK;
    int answer = 0;
    bool delivered = false;
    if (m_ui.takes(type)) {
        answer = m_ui.handler(m_ui.context, type, text);
        delivered = true;
    }
    m_log.message(type, text, answer, isPromptType(kind));
    m_journal.messages.append({type, text, answer, delivered});
    return answer;
}

bool MsiSession::goesOn(int answer)
{
    // Only IDCANCEL stops the run, and not while rolling back or committing, where the run goes on
    // regardless.
    if (answer == IDCANCEL && !m_rollingBack && !m_committing) {
        m_cancelled = true;
        return false;
    }
    return true;
}

bool MsiSession::progress(const QString& fields)
{
    return goesOn(send(WinMsi::INSTALLMESSAGE_PROGRESS, fields));
}

// 150000 ticks go out as 65536, 65536 and 18928. During execution each chunk is added to
// m_executedTicks before it is sent, so a chunk whose progress was cancelled is still counted and
// later rolled back.
bool MsiSession::report(quint64 ticks)
{
    while (ticks > 0) {
        const quint64 chunk = std::min(ticks, kReportChunk);
        ticks -= chunk;
        if (m_executing)
            m_executedTicks += chunk;
        if (!progress(QStringLiteral("1: 2 2: %1").arg(chunk)))
            return false;
    }
    return true;
}

bool MsiSession::actionStart(const msiPackage_t& package, const QString& action)
{
    return goesOn(send(WinMsi::INSTALLMESSAGE_ACTIONSTART, MsiPlan::actionStartText(package, action)));
}

// The COMMONDATA texts carry the language with code page 1252 and the product name, so
// setProduct() has to fill those fields before this runs.
void MsiSession::startMessages(const msiPackage_t& package, const QString& topAction)
{
    send(WinMsi::INSTALLMESSAGE_INITIALIZE, QString());
    send(WinMsi::INSTALLMESSAGE_COMMONDATA, QStringLiteral("1: 0 2: %1 3: 1252 ").arg(m_productLanguage));
    send(WinMsi::INSTALLMESSAGE_COMMONDATA, QStringLiteral("1: 1 2: %1 ").arg(m_productName));
    actionStart(package, topAction);
}

// Gives each scripted action this run's spelling: a preflight action first, then an executed step.
// An unknown name falls to the fallback; when that is absent too, to the first executed step, or
// the last preflight action when nothing executes, or an empty name. A failure naming no action
// during a removal lands on RemoveFiles if the run has it.
void MsiSession::placeScript(const QStringList& preflight, const QList<msiPlanOperation_t>& operations)
{
    QStringList executed;
    for (const msiPlanOperation_t& operation : operations)
        for (const msiPlanStep_t& step : operation.steps)
            executed.append(step.action);
    const QString work = m_kind == KindRemove ? QStringLiteral("RemoveFiles") : QStringLiteral("InstallFiles");
    // An action the run does not have gives way to the first executed one.
    const auto place = [&](const QString& wanted, const QString& fallback) {
        const QString action = wanted.isEmpty() ? fallback : wanted;
        int i = indexOfAction(preflight, action);
        if (i >= 0)
            return preflight.at(i);
        i = indexOfAction(executed, action);
        if (i >= 0)
            return executed.at(i);
        return executed.isEmpty() ? (preflight.isEmpty() ? QString() : preflight.last()) : executed.first();
    };
    for (MsiTestControl::injectedMessage_t& message : m_script.messages) {
        const UINT kind = message.type & WinMsi::INSTALLMESSAGE_TYPEMASK;
        const bool validates = kind == WinMsi::INSTALLMESSAGE_OUTOFDISKSPACE || kind == WinMsi::INSTALLMESSAGE_FILESINUSE
            || kind == WinMsi::INSTALLMESSAGE_RMFILESINUSE;
        // Disk-space and files-in-use prompts default to InstallValidate, every other message to
        // the file action of the run.
        message.action = place(message.action, validates ? QStringLiteral("InstallValidate") : work);
    }
    m_script.failAction = place(m_script.failAction, work);
    // The pause is its own fallback, so an unknown pause action lands on the first executed step.
    if (!m_script.pauseAction.isEmpty())
        m_script.pauseAction = place(m_script.pauseAction, m_script.pauseAction);
}

// Each scripted message plays at most once, tracked by its index, in script order; the first
// outcome that is not Completed stops the rest.
MsiSession::outcome_t MsiSession::prompts(const QString& action)
{
    if (!m_scripted)
        return Completed;
    for (int i = 0; i < m_script.messages.size(); ++i) {
        if (m_playedPrompts.contains(i) || m_script.messages.at(i).action.compare(action, Qt::CaseInsensitive) != 0)
            continue;
        m_playedPrompts.insert(i);
        const outcome_t outcome = prompt(m_script.messages.at(i));
        if (outcome != Completed)
            return outcome;
    }
    return Completed;
}

// retriesToClear is at least 1: with 3, the first two Retry answers resend the message and the
// third clears it. FATALEXIT fails whatever the answer, a kind that is not a prompt completes at
// once, and Abort cancels except for FILESINUSE.
MsiSession::outcome_t MsiSession::prompt(const MsiTestControl::injectedMessage_t& message)
{
    const UINT kind = message.type & WinMsi::INSTALLMESSAGE_TYPEMASK;
    const int retriesToClear = std::max(1, message.retriesToClear);
    for (int retries = 0;;) {
        const int answer = send(message.type | message.style, message.text);
        if (kind == WinMsi::INSTALLMESSAGE_FATALEXIT) {
            m_failure = ERROR_INSTALL_FAILURE;
            return Failed;
        }
        if (!isPromptType(kind))
            return Completed;
        if (answer == IDCANCEL || (answer == IDABORT && kind != WinMsi::INSTALLMESSAGE_FILESINUSE)) {
            m_cancelled = true;
            return Cancelled;
        }
        if (answer == IDRETRY && ++retries < retriesToClear)
            continue;
        if (answer == IDRETRY)
            return Completed; // the condition is gone
        const bool filesInUse = kind == WinMsi::INSTALLMESSAGE_FILESINUSE || kind == WinMsi::INSTALLMESSAGE_RMFILESINUSE;
        // Files that stay in use are replaced at the next start.
        if (filesInUse && !(kind == WinMsi::INSTALLMESSAGE_RMFILESINUSE && answer == IDOK))
            m_rebootNeeded = true;
        return Completed;
    }
}

// Writes the marker and polls every 5 ms until another process deletes it or kPauseLimitMs passes;
// the marker is removed either way. If the marker cannot be created, the call does not pause.
void MsiSession::pauseAt(const QString& action)
{
    if (!m_scripted || m_script.pauseAction.isEmpty() || m_script.pauseAction.compare(action, Qt::CaseInsensitive) != 0)
        return;
    const QString marker = pauseMarker(action);
    QDir().mkpath(QFileInfo(marker).absolutePath());
    QFile file(marker);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.close();
    m_log.verbose(QStringLiteral("Paused before ") + action);
    QElapsedTimer timer;
    timer.start();
    while (QFile::exists(marker) && timer.elapsed() < kPauseLimitMs)
        QThread::msleep(5);
    QFile::remove(marker);
}

bool MsiSession::failsAt(const QString& action) const
{
    // A failure needs a non-negative result that completes() refuses, and strikes only at the
    // placed failAction.
    return m_scripted && m_script.result >= 0 && !MsiCallScript::completes(m_script.result)
        && m_script.failAction.compare(action, Qt::CaseInsensitive) == 0;
}

// For each preflight action in turn: pause, action start (a cancel ends here), the effect, the
// prompts placed on it, then a scripted failure. The effect comes before the prompts, so a prompt
// placed on an action sees what its effect did.
MsiSession::outcome_t MsiSession::runPreflight(const msiPackage_t& package, const effect_t& effect)
{
    for (const QString& action : MsiPlan::preflightActions(package)) {
        pauseAt(action);
        if (!actionStart(package, action))
            return Cancelled;
        if (effect) {
            const outcome_t outcome = effect(action);
            if (outcome != Completed)
                return outcome;
        }
        const outcome_t outcome = prompts(action);
        if (outcome != Completed)
            return outcome;
        if (failsAt(action)) {
            m_failure = m_script.result;
            return Failed;
        }
    }
    return Completed;
}

// Script generation for all operations comes first and rolls back 0 ticks on a cancel, since
// nothing is changed yet; then InstallFinalize, then each operation is executed and committed.
// m_executedTicks is reset only here, so a cancel in the second operation rolls back the ticks of
// both; clean-up ticks are not counted, as m_executing is false then.
MsiSession::outcome_t MsiSession::runScripts(const msiPackage_t& package, const QList<msiPlanOperation_t>& operations)
{
    m_executedTicks = 0;
    // Script generation: nothing is changed yet.
    for (const msiPlanOperation_t& operation : operations) {
        // An operation without script actions still announces one action's worth of ticks.
        const quint64 actions = std::max(1, static_cast<int>(operation.scriptActions.size()));
        if (!progress(QStringLiteral("1: 0 2: %1 3: 0 4: 1").arg(actions * MsiPlan::kScriptTicksPerAction))) {
            rollback(package, 0);
            return Cancelled;
        }
        for (const QString& action : operation.scriptActions) {
            if (!actionStart(package, action) || !report(MsiPlan::kScriptTicksPerAction)) {
                rollback(package, 0);
                return Cancelled;
            }
        }
    }
    if (!actionStart(package, QStringLiteral("InstallFinalize"))) {
        rollback(package, 0);
        return Cancelled;
    }

    // Execution; what it did is undone on a cancel or a failure.
    for (const msiPlanOperation_t& operation : operations) {
        m_executing = true;
        const quint64 total = std::max<quint64>(1, operation.executionTicks());
        bool going = progress(QStringLiteral("1: 0 2: %1 3: 0 4: 0").arg(total));
        for (int s = 0; going && s < operation.steps.size(); ++s) {
            const msiPlanStep_t& step = operation.steps.at(s);
            pauseAt(step.action);
            going = actionStart(package, step.action);
            // The per-item increment sent with "1: 1" is the first item's ticks, or the whole
            // step's ticks when it has no items.
            const quint64 perItem = step.data.isEmpty() ? step.ticks : step.data.first().ticks;
            going = going && progress(QStringLiteral("1: 1 2: %1 3: 0").arg(perItem));
            if (!going)
                break;
            const outcome_t outcome = prompts(step.action);
            if (outcome != Completed) {
                m_executing = false;
                rollback(package, m_executedTicks);
                return outcome;
            }
            // A step without items reports its ticks at once; with items, each item gets an
            // ACTIONDATA message followed by its ticks.
            if (step.data.isEmpty()) {
                going = report(step.ticks);
            } else {
                for (int d = 0; going && d < step.data.size(); ++d) {
                    going = goesOn(send(WinMsi::INSTALLMESSAGE_ACTIONDATA, step.data.at(d).text))
                        && report(step.data.at(d).ticks);
                }
            }
            // A scripted failure strikes only after the step's ticks were all reported, so they
            // are part of what rollback reports back.
            if (going && failsAt(step.action)) {
                m_failure = m_script.result;
                m_executing = false;
                rollback(package, m_executedTicks);
                return Failed;
            }
        }
        m_executing = false;
        // Any cancel of an action start, progress or report in the loop arrives here.
        if (!going) {
            rollback(package, m_executedTicks);
            return Cancelled;
        }
        // The commit clean-up can no longer be cancelled.
        m_committing = true;
        // m_committing makes goesOn() answer true, so the answers of the clean-up messages cannot
        // stop it.
        progress(QStringLiteral("1: 0 2: %1 3: 0 4: 0").arg(operation.cleanupTicks));
        for (quint64 done = 0; done < operation.cleanupTicks; done += MsiPlan::kCleanupTicksPerStep)
            report(std::min(MsiPlan::kCleanupTicksPerStep, operation.cleanupTicks - done));
        m_committing = false;
    }
    return Completed;
}

void MsiSession::rollback(const msiPackage_t& package, quint64 done)
{
    // m_rollingBack makes goesOn() ignore cancels, so the rollback always reports all done ticks,
    // with "3: 1" in its progress start.
    m_rollingBack = true;
    m_log.verbose(QStringLiteral("Rolling back %1 ticks").arg(done));
    progress(QStringLiteral("1: 0 2: %1 3: 1 4: 0").arg(done));
    actionStart(package, QStringLiteral("Rollback"));
    report(done);
    m_rollingBack = false;
}

MsiSession::outcome_t MsiSession::play(const msiPackage_t& package, QList<msiPlanOperation_t>& operations,
                                       const effect_t& effect)
{
    // Scripted actions are placed before any message is sent; each phase that does not complete
    // ends the stream there and leaves conclude() to the caller.
    if (m_scripted)
        placeScript(MsiPlan::preflightActions(package), operations);
    startMessages(package, QStringLiteral("INSTALL"));
    const outcome_t outcome = runPreflight(package, effect);
    if (outcome != Completed)
        return outcome;
    return runScripts(package, operations);
}

// A scripted result that completes() accepts replaces ERROR_SUCCESS, and files left in use only
// turn a plain success into ERROR_SUCCESS_REBOOT_REQUIRED. Cancelled always gives
// ERROR_INSTALL_USEREXIT, and Failed gives m_failure or ERROR_INSTALL_FAILURE when that is 0.
// kNouns and kVerbs are indexed by kind_t.
UINT MsiSession::conclude(outcome_t outcome)
{
    UINT result = ERROR_SUCCESS;
    switch (outcome) {
    case Completed:
        if (m_script.result >= 0 && MsiCallScript::completes(m_script.result))
            result = static_cast<UINT>(m_script.result);
        if (result == ERROR_SUCCESS && m_rebootNeeded)
            result = ERROR_SUCCESS_REBOOT_REQUIRED;
        break;
    case Cancelled:
        result = ERROR_INSTALL_USEREXIT;
        break;
    case Failed:
        result = static_cast<UINT>(m_failure ? m_failure : static_cast<int>(ERROR_INSTALL_FAILURE));
        break;
    }
    static const char* const kNouns[] = {"Installation", "Removal", "Configuration", "Configuration"};
    static const char* const kVerbs[] = {"installed", "removed", "reconfigured", "reconfigured"};
    const QString noun = QLatin1String(kNouns[m_kind]);
    send(WinMsi::INSTALLMESSAGE_INFO,
         outcome == Completed ? QStringLiteral("Product: %1 -- %2 completed successfully.").arg(m_productName, noun)
                              : QStringLiteral("Product: %1 -- %2 failed.").arg(m_productName, noun));
    send(WinMsi::INSTALLMESSAGE_INFO,
         QStringLiteral("Windows Installer %1 the product. Product Name: %2. Product Version: %3. Product Language: "
                        "%4. Manufacturer: %5. Installation success or error status: %6.")
             .arg(QLatin1String(kVerbs[m_kind]), m_productName, m_productVersion, m_productLanguage, m_manufacturer,
                  QString::number(result)));
    if (result == ERROR_SUCCESS_REBOOT_REQUIRED)
        send(WinMsi::INSTALLMESSAGE_INFO,
             QStringLiteral("Product: %1 -- A restart is required to complete the operation.").arg(m_productName));
    if (result == ERROR_SUCCESS_REBOOT_INITIATED)
        send(WinMsi::INSTALLMESSAGE_INFO,
             QStringLiteral("Product: %1 -- The installer has initiated a restart.").arg(m_productName));
    // TERMINATE is the last message; end() then closes the log with the result and releases the
    // lock.
    send(WinMsi::INSTALLMESSAGE_TERMINATE, QString());
    return end(result);
}
