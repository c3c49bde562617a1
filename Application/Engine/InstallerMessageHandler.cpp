/*
 * Routes Windows Installer's external UI messages to the package handler: InstallerMessageHandler
 * resolves the context and calls _HandleMessage, which picks a case by the type bits. Progress and
 * action-start messages go through the handler's CMsiProgressTracker and come out as progress
 * signals. Errors, warnings and out-of-disk-space messages become heap errorInfo_t records sent
 * with userError, while the installer's thread waits on the record's event. Records answered in
 * time are freed at once; the others go to a process-wide list and are freed by a later hand-off
 * once their event is set.
 */
#include "Application/Engine/InstallerMessageHandler.h"
#include "Application/Engine/CInstallationPackageHandlerPrivate.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinMsi.h"
#include "Platform/WinSync.h"

#include <mutex>
#include <vector>

namespace {

// The preset id that ERROR and WARNING messages start with; ParseErrorString replaces it only when
// the text carries the "1: ID" prefix.
constexpr qint32 kNoPrefixId = -1;
constexpr qint32 kOutOfDiskSpaceId = 112;
// Never shown to the user: answered IDOK at once.
constexpr qint32 kSilentErrorId = 1946;

// Records whose answer did not come in time. They stay allocated for a late
// answer; once it has come (the UI no longer touches the record after
// setting its event) they are freed. Held by a never-destroyed list.
struct LateAnswers {
    std::mutex mutex;
    std::vector<errorInfo_t*> records;
};

LateAnswers& lateAnswers()
{
    // Allocated once and never deleted, so the list outlives static destruction while a late
    // answer may still come.
    static LateAnswers* late = new LateAnswers;
    return *late;
}

void keepForLateAnswer(errorInfo_t* info)
{
    std::lock_guard<std::mutex> lock(lateAnswers().mutex);
    lateAnswers().records.push_back(info);
}

void freeLateAnswered()
{
    std::lock_guard<std::mutex> lock(lateAnswers().mutex);
    auto& records = lateAnswers().records;
    for (auto it = records.begin(); it != records.end();) {
        errorInfo_t* info = *it;
        // A zero timeout only polls; the event is auto-reset, so a successful poll consumes the
        // signal, and the record is deleted right after.
        if (WinSync::WaitForSingleObject(info->hEvent, 0) == WAIT_OBJECT_0) {
            WinSync::CloseHandle(info->hEvent);
            delete info;
            // erase returns the next element, so the iterator is advanced only when nothing was
            // removed.
            it = records.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

int InstallerMessageHandler(void* context, UINT messageType, const QString& message)
{
    const auto handler = CInstallationPackageHandlerPrivate::FromContext(context);
    return handler ? handler->_HandleMessage(messageType, message) : 0;
}

bool ParseErrorString(const QString& message, QString* text, qint32* id)
{
    InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::ParseErrorString(szMessage: %1) START"), message);
    const QString trimmed = message.trimmed();
    static const QString prefix = QStringLiteral("1: ID");
    if (trimmed.startsWith(prefix)) {
        int end = prefix.size();
        // Only ASCII digits count, since QChar::isDigit also accepts other scripts' digits.
        // Example: "1: ID2203 Cannot open" gives id 2203 and text " Cannot open"; "1: ID" with no
        // digits makes toInt fail and sets id 0.
        while (end < trimmed.size() && trimmed.at(end).isDigit() && trimmed.at(end).unicode() < 128)
            ++end;
        bool ok = false;
        const int value = trimmed.mid(prefix.size(), end - prefix.size()).toInt(&ok);
        *id = ok ? value : 0;
        *text = trimmed.mid(end);
    } else {
        *text = trimmed;
    }
    InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::ParseErrorString(strError: %1, id: %2) END"),
                           *text, *id);
    return true;
}

int CInstallationPackageHandlerPrivate::_HandleMessage(UINT messageType, const QString& message)
{
    // The type sits in the bits INSTALLMESSAGE_TYPEMASK keeps; the remaining bits carry the MB_*
    // style that _HandOffError passes on.
    switch (messageType & WinMsi::INSTALLMESSAGE_TYPEMASK) {
    case WinMsi::INSTALLMESSAGE_ERROR:
    case WinMsi::INSTALLMESSAGE_WARNING:
        return _HandOffError(messageType, message, kNoPrefixId);
    case WinMsi::INSTALLMESSAGE_FILESINUSE:
    case WinMsi::INSTALLMESSAGE_RMFILESINUSE:
        Emit([](CInstallationPackageHandler* h) { emit h->rebootRequested(); });
        // IDIGNORE lets the installation go on without closing the files in use; the UI is only
        // told a reboot may be needed.
        return IDIGNORE;
    case WinMsi::INSTALLMESSAGE_OUTOFDISKSPACE:
        return _HandOffError(messageType, message, kOutOfDiskSpaceId);
    case WinMsi::INSTALLMESSAGE_ACTIONSTART:
        _EmitProgress(m_progress.OnActionStart());
        // Only when m_bNotifyCannotCancel is set, and only for these two action names, is the UI
        // told that cancelling is no longer possible.
        if (m_bNotifyCannotCancel.load()
            && (message.contains(QLatin1String("CA_Install_BreltVezurExe"), Qt::CaseInsensitive)
                || message.contains(QLatin1String("InstallFinalize"), Qt::CaseInsensitive)))
            Emit([](CInstallationPackageHandler* h) { emit h->operationCannotCancel(); });
        return 0;
    case WinMsi::INSTALLMESSAGE_PROGRESS: {
        msiProgressFields_t fields;
        if (CMsiProgressTracker::ParseFields(message, &fields))
            _EmitProgress(m_progress.OnProgress(fields));
        // The cancel state is answered on every progress message, even one whose fields did not
        // parse.
        return IsCancelled() ? IDCANCEL : IDOK;
    }
    case WinMsi::INSTALLMESSAGE_INITIALIZE:
        m_progress.Reset();
        return 0;
    case WinMsi::INSTALLMESSAGE_TERMINATE:
        // Clearing the cancel request at the end of a session keeps it from carrying over into the
        // next one.
        ResetCancel();
        m_progress.Reset();
        return 0;
    default:
        // FATALEXIT, USER, RESOLVESOURCE, SHOWDIALOG: nothing to do.
        return 0;
    }
}

void CInstallationPackageHandlerPrivate::_EmitProgress(const msiProgressOutput_t& output)
{
    const uint value = output.value;
    const bool forward = output.forward;
    // Any other output kind emits nothing.
    if (output.kind == msiProgressOutput_t::Reset)
        Emit([value](CInstallationPackageHandler* h) { emit h->progressReset(value); });
    else if (output.kind == msiProgressOutput_t::Move)
        Emit([value, forward](CInstallationPackageHandler* h) { emit h->progress(value, forward); });
}

int CInstallationPackageHandlerPrivate::_HandOffError(UINT messageType, const QString& message, qint32 presetId)
{
    const UINT kind = messageType & WinMsi::INSTALLMESSAGE_TYPEMASK;
    QString text;
    qint32 id = presetId;
    ParseErrorString(message, &text, &id);
    // The silent id skips the UI only for errors and warnings; an out-of-disk-space message is
    // always handed off, since its id is preset to 112.
    if ((kind == WinMsi::INSTALLMESSAGE_ERROR || kind == WinMsi::INSTALLMESSAGE_WARNING) && id == kSilentErrorId)
        return IDOK;
    // Each hand-off first frees earlier records whose late answer has since come.
    freeLateAnswered();

    auto* info = new errorInfo_t;
    info->msgId = id;
    info->msgText = text;
    info->hEvent = WinSync::CreateEvent(FALSE, FALSE);
    info->style = messageType & 0x00FFFFFFu;
    // Emit returning false means no handler is left to answer, so the record is freed here.
    if (!Emit([info](CInstallationPackageHandler* h) { emit h->userError(info); })) {
        // The handler is gone: nobody will answer.
        WinSync::CloseHandle(info->hEvent);
        delete info;
        return 0;
    }
    const HANDLE waits[2] = {info->hEvent, m_hAbandon};
    // Waits for either the answer or, when m_hAbandon exists, the abandon handle, at most
    // m_waits.errorAnswerMs; anything but the answer event counts as no answer.
    const DWORD answered = WinSync::WaitForMultipleObjects(m_hAbandon ? 2 : 1, waits, FALSE, m_waits.errorAnswerMs);
    if (answered == WAIT_OBJECT_0) {
        const int result = info->result;
        WinSync::CloseHandle(info->hEvent);
        delete info;
        // Cancel on out-of-disk-space is remembered separately; cancel, abort and no all mark a
        // stop answer.
        if (kind == WinMsi::INSTALLMESSAGE_OUTOFDISKSPACE && result == IDCANCEL)
            m_bOutOfDiskSpace.store(true);
        if (result == IDCANCEL || result == IDABORT || result == IDNO)
            m_bStopAnswered.store(true);
        return result;
    }
    if (kind == WinMsi::INSTALLMESSAGE_OUTOFDISKSPACE)
        InstallerTrace::write(QStringLiteral("CInstallationPackageHandler::InstallerMessageHandler "
                                             "INSTALLMESSAGE_OUTOFDISKSPACE handling timeout, proceeding automatically"));
    else
        InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::InstallerMessageHandler error/warning (%1) "
                                              "handling timeout, proceeding automatically"),
                               id);
    Emit([id](CInstallationPackageHandler* h) { emit h->userErrorTimeout(static_cast<uint>(id)); });
    // The UI may still write result and set the event, so the record stays alive until
    // freeLateAnswered sees the event set; 0 tells Windows Installer the message was not handled.
    keepForLateAnswer(info);
    return 0;
}
