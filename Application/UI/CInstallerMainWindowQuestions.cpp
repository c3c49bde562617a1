// The Windows Installer's questions that the engine hands over: a box with
// the buttons of the message's style, and the answer written back before
// the engine's worker is woken.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/InstallerText.h"
#include "Application/UI/UserNotice.h"
#include "CommonWidgets/Application/IxoMessageBox.h"
#include "Platform/WinSync.h"
#include "Shared/InstallerTrace.h"

namespace {

// Win32 dialog results written back to the engine.
enum dialogResult_t : int {
    kIdOk = 1,
    kIdCancel = 2,
    kIdAbort = 3,
    kIdRetry = 4,
    kIdIgnore = 5,
    kIdYes = 6,
    kIdNo = 7,
    kIdTryAgain = 10,
    kIdContinue = 11,
};

// Only the low four bits of the style choose the buttons. For example, style 0x34 masks to 4 and
// gives Yes and No. Masked values 7 to 15 give no buttons. Style 2 also depends on the message id.
CIxoMessageBox::StandardButtons buttonsForStyle(uint style, int msgId)
{
    switch (style & 0xF) {
    case 0:
        return CIxoMessageBox::Ok;
    case 1:
        return CIxoMessageBox::Ok | CIxoMessageBox::Cancel;
    case 2:
        // This message shows Cancel where the style would show Abort, and answerForButton turns
        // that Cancel back into kIdAbort.
        if (msgId == 1605)
            return CIxoMessageBox::Retry | CIxoMessageBox::Ignore | CIxoMessageBox::Cancel;
        if (msgId == 25015)
            return CIxoMessageBox::Abort | CIxoMessageBox::Retry;
        return CIxoMessageBox::Abort | CIxoMessageBox::Retry | CIxoMessageBox::Ignore;
    case 3:
        return CIxoMessageBox::Yes | CIxoMessageBox::No | CIxoMessageBox::Cancel;
    case 4:
        return CIxoMessageBox::Yes | CIxoMessageBox::No;
    case 5:
        return CIxoMessageBox::Retry | CIxoMessageBox::Cancel;
    case 6:
        return CIxoMessageBox::Retry | CIxoMessageBox::Ignore | CIxoMessageBox::Cancel;
    default:
        return CIxoMessageBox::NoButton;
    }
}

// Maps the pressed button back to a dialog result. The same button can mean different results:
// style 6 is drawn with Retry and Ignore, which stand for Try again (10) and Continue (11).
int answerForButton(int pressed, uint style, int msgId)
{
    switch (pressed) {
    case CIxoMessageBox::Retry:
        // "Try again" of the cancel, try-again, continue style.
        return (style & 0xF) == 6 ? kIdTryAgain : kIdRetry;
    case CIxoMessageBox::Ok:
        return kIdOk;
    case CIxoMessageBox::Yes:
        return kIdYes;
    case CIxoMessageBox::No:
        return kIdNo;
    case CIxoMessageBox::Abort:
        return kIdAbort;
    case CIxoMessageBox::Ignore:
        return (style & 0xF) == 6 ? kIdContinue : kIdIgnore;
    case CIxoMessageBox::Cancel:
        // Cancel pressed on message 1605 with style 2 answers abort (3), the answer the style's
        // own Abort button would give. Every other Cancel answers 2.
        return msgId == 1605 && (style & 0xF) == 2 ? kIdAbort : kIdCancel;
    default:
        // Any pressed value not listed above answers OK (1).
        return kIdOk;
    }
}

// The result is stored before the event is set, because setting the event wakes the engine's
// worker, which then reads the result. With a null or invalid handle the result is still written,
// but nothing is signalled.
void answer(errorInfo_t* info, int result)
{
    info->result = result;
    if (info->hEvent && info->hEvent != INVALID_HANDLE_VALUE)
        WinSync::SetEvent(info->hEvent);
}

} // namespace

void CInstallerMainWindow::installerError(errorInfo_t* info)
{
    if (!info)
        return;
    // When errors are not to be shown, the engine still gets an answer so its worker wakes, but 0
    // is none of the dialog results above.
    if (!m_silentMode.flags[SILENT_SHOW_ERRORS]) {
        answer(info, 0);
        return;
    }
    // This message never shows a box: it is answered Yes at once, and the trace records the
    // automatic reply.
    if (info->msgId == 25019) {
        InstallerTrace::write(QStringLiteral("CInstallerMainWindow::installerError() Ignoring "
                                             "ID_MSI_WARNING_OTHER_SW_MIGHT_BE_USING, autoreply: IDYES"));
        answer(info, kIdYes);
        return;
    }
    QString title = tr("Something's gone wrong");
    QString text;
    // Ids 25000 to 25017 take the window's own wording, which may also replace the title through
    // the pointer. The record's numbered fields then fill that wording's [n] placeholders.
    if (info->msgId >= 25000 && info->msgId <= 25017) {
        text = engineMessageText(info->msgId, &title);
        fillMsiPlaceholders(text, info->msgText);
    } else {
        // Without an own text the record's text is the message, as written.
        text = InstallerText::richFromPlain(info->msgText);
    }
    UserNotice::box_t box;
    box.title = title;
    box.text = text;
    box.buttons = buttonsForStyle(info->style, info->msgId);
    // This message's box offers only Abort and Retry, so Retry is made the default.
    if (info->msgId == 25015)
        box.defaultButton = CIxoMessageBox::Retry;
    const int pressed = runBox(box, nullptr);
    // The result is written only after runBox has returned the pressed button, so the engine's
    // worker stays blocked while the box is open.
    answer(info, answerForButton(pressed, info->style, info->msgId));
}

// Collects fields from "2: " upward, and each field runs up to the next number's marker. For
// example, "1: a 2: Foo 3: Bar" gives {2: "Foo", 3: "Bar"}, and "[2] by [3]" becomes Foo by Bar.
// Collection stops at the first number whose marker is missing, so the last field runs to the
// record's end. Field 1 is never taken.
void CInstallerMainWindow::fillMsiPlaceholders(QString& text, const QString& record)
{
    QMap<int, QString> fields;
    int n = 2;
    int at = record.indexOf(QStringLiteral("%1: ").arg(n));
    while (at >= 0) {
        const QString marker = QStringLiteral("%1: ").arg(n);
        const int start = at + marker.size();
        const int next = record.indexOf(QStringLiteral("%1: ").arg(n + 1), start);
        fields.insert(n, record.mid(start, next < 0 ? -1 : next - start).trimmed());
        at = next;
        ++n;
    }
    // The fields name products and manufacturers: data inside a rich-text
    // box, each isolated from the sentence around it.
    for (auto it = fields.constEnd(); it != fields.constBegin();) {
        --it;
        text.replace(QStringLiteral("[%1]").arg(it.key()), InstallerText::richName(it.value()));
    }
}

// The id is ignored: whatever box is open is asked to close through the signal.
void CInstallerMainWindow::installerErrorTimeout(uint msgId)
{
    Q_UNUSED(msgId)
    emit closeMessageBox();
}
