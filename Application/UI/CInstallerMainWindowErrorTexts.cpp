// The texts of numbered initialisation and operation errors, and of the
// engine's own messages: one table each, looked up by code.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/InstallerText.h"
#include "Application/UI/WebAddresses.h"
#include "Platform/WinSystem.h"

#include <QCoreApplication>

namespace {

using C = CInstallationController;

// Must match the context string in every QT_TRANSLATE_NOOP entry below and the class's tr context.
// Otherwise translate would not find the strings that lupdate extracted.
const char kContext[] = "CInstallerMainWindow";

// A text as lupdate finds it: source and translator's comment.
struct sourceText_t {
    // Null means the entry has no such text.
    const char* source;
    // Null when the translator gets no comment.
    const char* comment;
};

// An empty initializer {} leaves source null, so that entry yields an empty QString, which callers
// test for.
QString translated(const sourceText_t& text)
{
    return text.source ? QCoreApplication::translate(kContext, text.source, text.comment) : QString();
}

// One engine message: its id, an optional title and the text, whose [n] markers stay in the
// returned string.
struct engineText_t {
    // Compared exactly with the id passed to engineMessageText.
    int msgId;
    sourceText_t title;  // none: the caller's
    sourceText_t text;
};

// Markers [2], [3] … are filled from the engine's record.
const engineText_t kEngineTexts[] = {
    {25000, {},
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "You do not have sufficient privileges to complete this installation for all users of the computer. Log on as an administrator and then retry this installation."), nullptr}},
    {25001, {},
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "The existing version of [2] on the PC cannot be updated using this update package. Installation cannot continue.",
                        "[2] = Name of the product")},
    {25002, {},
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "Given path is not valid. Please choose another path."), nullptr}},
    {25003, {},
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "The selected language is different from the language used when [2] was originally installed. Select the same language that was used in the first installation or start the installation from Control Panel => Add/Remove Programs.",
                        "[2] = Name of the product")},
    {25004, {},
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "The language in this update installation is different from the language used in the original installation. Installation cannot continue."), nullptr}},
    {25005, {},
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "[2] installation requires that [3] [4] or later is installed before you can continue.",
                        "[2] = Name of the product")},
    {25006, {},
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "[2] requires Internet Explorer version 6.0. Update your Internet Explorer version and then restart the [2] installation.",
                        "[2] = Name of the product")},
    {25007, {},
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "This operating system is not supported. Installation will not continue. Please refer to the user's guide for supported operating systems."), nullptr}},
    {25008, {},
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "This version of [2] is already installed on this PC. Installation cancelled.",
                        "[2] = Name of the product")},
    {25009, {},
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "Installation found [2] on this computer. Because [3] and [2] cannot function flawlessly in the same computer, installation was cancelled. To use [3] in this computer, first uninstall [2].",
                        "[2] = Name of the product blocking the installation, [3] = Name of the product being installed")},
    {25010, {},
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "The version of [2] already installed on this computer is newer than the one you are trying to install. Installation will not continue.",
                        "[2] = Name of the product")},
    {25011, {},
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "Another version of [2] has been detected. Please remove it before continuing.",
                        "[2] = Name of the product")},
    {25012, {},
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "Installation was unable to uninstall the previous version of [2].",
                        "[2] = Name of the product")},
    {25013, {},
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "Hardware installation wizard is open. You must close (cancel) the wizard before continuing. Click OK after closing the wizard, or click Cancel to cancel this installation."), nullptr}},
    {25014, {},
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "The USB cable requires at least Service Pack 3 for Windows 2000 or Service Pack 1 for Windows XP. You must update the Windows Service Pack or the USB cable connection will not work. Newest Microsoft Service Pack can be downloaded from Microsoft web page."), nullptr}},
    {25015, {QT_TRANSLATE_NOOP("CInstallerMainWindow", "Device connected"), nullptr},
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "You seem to have a [2] device connected to your computer via USB cable. Please disconnect the cable and retry.",
                        "[2] = Name of the manufacturer")},
    {25016, {},
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "This version of [2] cannot be used with the currently installed version of [3]. Update or uninstall [3] before trying to install [2] again.",
                        "[2] = Name of the product being installed, [3] = Name of the product blocking the installation")},
    {25017, {},
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "[2] requires [3] in order to function properly. Are you sure you want to continue uninstalling [3]?",
                        "[2] = Name of the product, [3] = Name of the product required to be installed")},
};

// What fills a %n marker of an error text.
enum argument_t : int {
    // Leaves the marker unfilled. As the second argument, it means the text is filled with at most
    // one argument.
    kNoArgument,
    // The translated product name, given as InstallerText::name in a title and as richName in a
    // text.
    kProductName,
    // Inserted as given in a title and through InstallerText::rich in a text.
    kParameter,      // the engine's: data
    // Handled like the product name, but taken from the parameter string.
    kParameterName,  // the engine's, naming a product
    // Inserted unescaped, because texts use it both as an href and as the visible link.
    kDownloadPage,
    // The address from WebAddresses::certificateHelp, used as an href.
    kCertificateHelp,
    // Translated link text that goes inside the certificate link.
    kCertificateLink,
};

// An entry with this operation matches every m_operType. Because the first match wins, such an
// entry must follow the operation-specific entries for the same code.
const int kAnyOperation = -1;

struct errorText_t {
    // Compared with the code passed to getErrorTexts.
    uint code;
    int operation;  // the first entry of the code whose operation matches
    sourceText_t title;  // none: the general title
    // Fills %1 of the title. It is used only when the entry has its own title.
    argument_t titleArgument;
    sourceText_t text;
    // Fills %1 of the text. When second is set, both go into one arg call, which replaces %1 with
    // first and %2 with second wherever they appear. For example, 20185's text names %2 first, yet
    // %1 still gets the parameter name and %2 the product name.
    argument_t first;
    argument_t second;
    // Only 1620 and 20130 set this.
    bool systemDetails;  // the parameter is a system error code, shown as details
};

// Several entries may share a code: 1618 has three. With m_operType set to repair, the first one
// matches. With an install, both operation-specific entries are skipped and the kAnyOperation
// entry is used.
const errorText_t kErrorTexts[] = {
    {1618, C::OPERATION_TYPE_REPAIR, QT_TRANSLATE_NOOP3("CInstallerMainWindow", "Another installation is ongoing",
                        "Error messabox title"), kNoArgument,
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "There's a problem with repairing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start repairing %1 again.",
                        "%1 = Name of the product"),
     kProductName, kNoArgument, false},
    {1618, C::OPERATION_TYPE_UNINSTALL, QT_TRANSLATE_NOOP3("CInstallerMainWindow", "Another installation is ongoing",
                        "Error messabox title"), kNoArgument,
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "There's a problem with uninstalling %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start uninstalling %1 again.",
                        "%1 = Name of the product"),
     kProductName, kNoArgument, false},
    {1618, kAnyOperation, QT_TRANSLATE_NOOP3("CInstallerMainWindow", "Another installation is ongoing",
                        "Error messabox title"), kNoArgument,
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "There's a problem with installing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start installing %1 again."), nullptr},
     kProductName, kNoArgument, false},
    {1620, kAnyOperation, QT_TRANSLATE_NOOP3("CInstallerMainWindow", "Problem with the installation file",
                        "Error messabox title"), kNoArgument,
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "There seems to be a problem with this installation file. To be able to install %1, download the latest version from <a href=\"%2\">%2</a>."), nullptr},
     kProductName, kDownloadPage, true},
    {20130, kAnyOperation, QT_TRANSLATE_NOOP3("CInstallerMainWindow", "Problem with the installation file",
                        "Error messabox title"), kNoArgument,
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "There seems to be a problem with this installation file. To be able to install %1, download the latest version from <a href=\"%2\">%2</a>."), nullptr},
     kProductName, kDownloadPage, true},
    // The target folder given is none the machine can hold.
    {161, kAnyOperation, {QT_TRANSLATE_NOOP("CInstallerMainWindow", "Cannot install %1"), nullptr}, kProductName,
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "Given path is not valid. Please choose another path."), nullptr},
     kNoArgument, kNoArgument, false},
    {20123, kAnyOperation, {QT_TRANSLATE_NOOP("CInstallerMainWindow", "Administrator rights needed"), nullptr}, kNoArgument,
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "There's a problem with installing %1 on your computer, because you don't seem to have the required rights to do so. To install %1, someone with administrator rights should log on and start the installation again.",
                        "%1 = Product name"),
     kProductName, kNoArgument, false},
    {20126, kAnyOperation, {QT_TRANSLATE_NOOP("CInstallerMainWindow", "Cannot install %1"), nullptr}, kProductName,
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "We're sorry, but %1 cannot be installed on your computer. Your computer's operating system is not supported."), nullptr},
     kProductName, kNoArgument, false},
    {20127, kAnyOperation, {QT_TRANSLATE_NOOP("CInstallerMainWindow", "Windows Service Pack %1 is needed"), nullptr}, kParameter,
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "There's a problem with installing %1, because Windows Service Pack on your computer needs to be updated. First install Windows Service Pack %2 or later, and then start installing %1 again.",
                        "%1 = Name of the product, %2 = Service pack number"),
     kProductName, kParameter, false},
    {20128, kAnyOperation, {}, kNoArgument,
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "There is not enough disk space to complete the operation. Please free some space and try again."), nullptr},
     kNoArgument, kNoArgument, false},
    {20129, kAnyOperation, {QT_TRANSLATE_NOOP("CInstallerMainWindow", "Cannot install %1"), nullptr}, kProductName,
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "There's a problem with installing %1, because (some of) the installation files cannot be found. To try installing %1 again, please use the original installation files."), nullptr},
     kProductName, kNoArgument, false},
    {20131, kAnyOperation, QT_TRANSLATE_NOOP3("CInstallerMainWindow", "Your computer needs a Windows certificate",
                        "Error messabox title"), kNoArgument,
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "The Windows authentication certificate (VeriSign Primary Intermediate CA Certificate) is missing from your computer. Before you can install Brelt Dorod, <a href=\"%1\">%2</a>."), nullptr},
     kCertificateHelp, kCertificateLink, false},
    {20185, kAnyOperation, {QT_TRANSLATE_NOOP("CInstallerMainWindow", "Cannot install %1"), nullptr}, kProductName,
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "There's a problem with installing %2, because it cannot be installed on a computer with %1. To be able to install %2, you first need to uninstall %1.",
                        "%1 = Name of the product that is installed and causes that this installation can not continue, %2 = Name of the product being installed"),
     kParameterName, kProductName, false},
    {20245, kAnyOperation, {}, kNoArgument,
     {QT_TRANSLATE_NOOP("CInstallerMainWindow", "Installation cannot continue because a required product was not found on your computer. Check the application requirements and install the missing product."), nullptr},
     kNoArgument, kNoArgument, false},
    {20401, kAnyOperation, {QT_TRANSLATE_NOOP("CInstallerMainWindow", "Cannot install %1"), nullptr}, kProductName,
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", "There's a problem with installing %2, because it cannot be installed on a computer with current version of %1. To be able to install %2, you first need to update %1 to latest version.",
                        "%1 = Name of the product that is installed with unallowed version and causes that this installation can not continue, %2 = Name of the product being installed"),
     kParameterName, kProductName, false},
    {23000, kAnyOperation, QT_TRANSLATE_NOOP3("CInstallerMainWindow", "Windows Media Feature Pack is needed",
                        "Error messabox title"), kNoArgument,
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", " There's a problem with installing %1, because software that's required cannot be found on your computer. First <a href=\"%2\">install Windows Media Feature Pack for N and KN editions of Windows 7</a>, and then start installing %1 again.",
                        "%1 = Name of the product"),
     kProductName, kParameter, false},
    {23001, kAnyOperation, QT_TRANSLATE_NOOP3("CInstallerMainWindow", "Windows Media Feature Pack is needed",
                        "Error messabox title"), kNoArgument,
     QT_TRANSLATE_NOOP3("CInstallerMainWindow", " There's a problem with installing %1, because software that's required cannot be found on your computer. First <a href=\"%2\">install Windows Media Feature Pack for Windows XP 64</a>, and then start installing %1 again.",
                        "%1 = Name of the product"),
     kProductName, kParameter, false},
};

// The system's words for a code in the language, else in its own; empty
// when it has none.
QString systemMessage(uint code, uint language)
{
    QString text;
    // The system's text is taken without filling its insert markers, because no inserts are
    // supplied.
    const DWORD flags = WinSystem::FORMAT_MESSAGE_FROM_SYSTEM | WinSystem::FORMAT_MESSAGE_IGNORE_INSERTS;
    DWORD length = WinSystem::FormatMessage(flags, code, language, &text, 700);
    // A second try with language 0 lets the system choose the language when the chosen one has no
    // text for the code.
    if (length == 0)
        length = WinSystem::FormatMessage(flags, code, 0, &text, 700);
    // Trimmed to drop surrounding whitespace, such as a trailing line break, before the text is
    // placed in a sentence or tested for emptiness.
    return length == 0 ? QString() : text.trimmed();
}

} // namespace

// Prefers the system's own text for the code in the user's language. When there is none, it falls
// back to a sentence that gives the code in decimal.
QString CInstallerMainWindow::getSystemErrorText(uint code) const
{
    const QString text = systemMessage(code, m_currentLanguage);
    if (text.isEmpty()) {
        // Named as the user chose it: a repair or a removal is no installation.
        if (m_operType == C::OPERATION_TYPE_REPAIR)
            return tr("Repair operation failed with error code: %1.", "%1 = Errorcode in numeric format.").arg(code);
        if (m_operType == C::OPERATION_TYPE_UNINSTALL)
            return tr("Uninstallation operation failed with error code: %1.", "%1 = Errorcode in numeric format.")
                .arg(code);
        return tr("Installation operation failed with error code: %1.", "%1 = Errorcode in numeric format.").arg(code);
    }
    return text;
}

// Used for the 1602 code, whose system wording would blame the user. The sentence names the
// operation the user chose.
QString CInstallerMainWindow::packageStoppedText() const
{
    if (m_operType == C::OPERATION_TYPE_REPAIR)
        return tr("The installation package stopped the repair before it was complete.");
    if (m_operType == C::OPERATION_TYPE_UNINSTALL)
        return tr("The installation package stopped the uninstallation before it was complete.");
    return tr("The installation package stopped the installation before it was complete.");
}

// Linear search. The first entry with msgId wins. The title is written only when the entry has
// one, and in this table only 25015 does. Otherwise, and for an unknown id that returns an empty
// string, the caller's title is left untouched.
QString CInstallerMainWindow::engineMessageText(int msgId, QString* title) const
{
    for (const engineText_t& entry : kEngineTexts) {
        if (entry.msgId != msgId)
            continue;
        if (entry.title.source)
            *title = translated(entry.title);
        return translated(entry.text);
    }
    return QString();
}

// Fills all three outputs. A table entry matching both the code and the current operation supplies
// the title and text, and the details when systemDetails is set. With no match, the text is built
// from the system's message for the code, and the details give the code in decimal.
void CInstallerMainWindow::getErrorTexts(uint code, const QString& parameter, QString& title, QString& text,
                                         QString& details) const
{
    // Read once. It serves both the kDownloadPage argument and the fallback text below.
    const QString download = WebAddresses::downloadPage();
    // Default title, kept when the matching entry has none (20128 and 20245) and on the fallback
    // path.
    title = translateWithProductName(QT_TR_NOOP("Something's gone wrong"));
    // Outputs are reset, so values from the caller never survive a path that does not set them.
    text.clear();
    details.clear();
    // Titles are plain text, texts rich text: names go into each as it reads
    // them, isolated from the sentence around them.
    const auto argument = [&](argument_t which, bool inTitle) -> QString {
        switch (which) {
        case kProductName:
            return inTitle ? InstallerText::name(tr("Brelt Dorod")) : InstallerText::richName(tr("Brelt Dorod"));
        case kParameter:
            // The raw parameter goes into plain-text titles. Texts get the rich form, because they
            // are shown as rich text.
            return inTitle ? parameter : InstallerText::rich(parameter);
        case kParameterName:
            return inTitle ? InstallerText::name(parameter) : InstallerText::richName(parameter);
        case kDownloadPage:
            return download;
        case kCertificateHelp:
            return WebAddresses::certificateHelp();
        case kCertificateLink:
            return tr("please install the certificate", "hyperlink text");
        default:
            return QString();
        }
    };
    // Ends at the first entry that matches. An entry for another operation is skipped, even when
    // its code matches.
    for (const errorText_t& entry : kErrorTexts) {
        // Said of what the user chose: a repair or a removal is no installation.
        if (entry.code != code || (entry.operation != kAnyOperation && entry.operation != m_operType))
            continue;
        if (entry.title.source) {
            title = translated(entry.title);
            // For example, 20127 with parameter "3" gives the title "Windows Service Pack 3 is
            // needed".
            if (entry.titleArgument != kNoArgument)
                title = title.arg(argument(entry.titleArgument, true));
        }
        text = translated(entry.text);
        // Both arguments go in a single arg call. Chaining two calls would also replace a %2 that
        // appears inside the inserted first argument, such as a product name.
        if (entry.second != kNoArgument)
            text = text.arg(argument(entry.first, false), argument(entry.second, false));
        else if (entry.first != kNoArgument)
            text = text.arg(argument(entry.first, false));
        // An empty parameter leaves the details empty, even for entries that ask for them.
        if (entry.systemDetails && !parameter.isEmpty()) {
            bool ok = false;
            // Parsed as decimal. Text that is not a number is treated as 0.
            int value = parameter.toInt(&ok, 10);
            if (!ok)
                value = 0;
            // A check of the installation file failed at start-up, before
            // any operation: a code the system has no words for is told as
            // the check it came from (a negative one is the signature
            // check's verdict) or stands alone, written once.
            // The engine's own code for a payload it cannot open is no
            // system code: the system would say a file was not found.
            QString said;
            // This pair is checked before asking the system, so the system's unrelated text for
            // the same number is never shown.
            if (code == ERROR_INSTALL_PACKAGE_INVALID && value == C::kPayloadNotOpened)
                said = tr("The contents of this installation file could not be read.");
            else
                said = systemMessage(static_cast<uint>(value), m_currentLanguage);
            // Used only when neither special text nor the system supplied words.
            if (said.isEmpty() && value < 0)
                said = tr("The signature check of this installation file failed.");
            // Codes are written as unsigned 32-bit numbers.
            const QString hex = QString::number(static_cast<quint32>(value), 16);
            // The system's text is HTML-escaped because the details are rich text. With no words,
            // only the code line is shown.
            details = said.isEmpty()
                          ? QStringLiteral("Error code: 0x%1<br>").arg(hex)
                          : QStringLiteral("Error code: 0x%1<br><br>%2<br>").arg(hex, said.toHtmlEscaped());
        }
        return;
    }
    // A 1602 ("user exit") comes here only when nobody cancelled: the
    // system's words for it would say that the user did.
    const QString reason = code == ERROR_INSTALL_USEREXIT ? packageStoppedText() : getSystemErrorText(code);
    // The reason is escaped because the text is rich. The download address fills both the href and
    // the link text, through the inner arg, before the outer arg runs.
    text = QStringLiteral("%1<br><br>%2<br>")
               .arg(reason.toHtmlEscaped(),
                    tr("To fix this, please restart your computer and try again. If this doesn't solve the problem, check if there is a new version of Brelt Dorod available at <a href=\"%1\">%1</a>.", "%1 = URL to download latest installation").arg(download));
    // Unlike the table path, the details here give the code in decimal, without a line break.
    details = QStringLiteral("Error code: %1").arg(code);
}
