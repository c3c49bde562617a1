// The texts of numbered initialisation and operation errors.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/InstallerText.h"
#include "Application/UI/WebAddresses.h"
#include "Platform/WinSystem.h"

QString CInstallerMainWindow::getSystemErrorText(uint code) const
{
    QString text;
    const DWORD flags = WinSystem::FORMAT_MESSAGE_FROM_SYSTEM | WinSystem::FORMAT_MESSAGE_IGNORE_INSERTS;
    DWORD length = WinSystem::FormatMessage(flags, code, m_currentLanguage, &text, 700);
    if (length == 0)
        length = WinSystem::FormatMessage(flags, code, 0, &text, 700);
    text = text.trimmed();
    if (length == 0 || text.isEmpty())
        return tr("Installation operation failed with error code: %1.", "%1 = Errorcode in numeric format.").arg(code);
    return text;
}

void CInstallerMainWindow::getErrorTexts(uint code, const QString& parameter, QString& title, QString& text,
                                         QString& details) const
{
    // Titles are plain text, texts rich text: names go into each as it reads
    // them, isolated from the sentence around them.
    const QString titleName = InstallerText::name(tr("Brelt Dorod"));
    const QString name = InstallerText::richName(tr("Brelt Dorod"));
    const QString download = WebAddresses::downloadPage();
    title = translateWithProductName(QT_TR_NOOP("Something's gone wrong"));
    text.clear();
    details.clear();
    switch (code) {
    case 1618:
        title = tr("Another installation is ongoing", "Error messabox title");
        // Said of what the user chose: a repair or a removal is no installation.
        if (m_operType == CInstallationController::OPERATION_TYPE_REPAIR)
            text = tr("There's a problem with repairing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start repairing %1 again.", "%1 = Name of the product").arg(name);
        else if (m_operType == CInstallationController::OPERATION_TYPE_UNINSTALL)
            text = tr("There's a problem with uninstalling %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start uninstalling %1 again.", "%1 = Name of the product").arg(name);
        else
            text = tr("There's a problem with installing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start installing %1 again.").arg(name);
        break;
    case 1620:
    case 20130:
        title = tr("Problem with the installation file", "Error messabox title");
        text = tr("There seems to be a problem with this installation file. To be able to install %1, download the latest version from <a href=\"%2\">%2</a>.").arg(name, download);
        if (!parameter.isEmpty()) {
            bool ok = false;
            int value = parameter.toInt(&ok, 10);
            if (!ok)
                value = 0;
            // Codes are written as unsigned 32-bit numbers.
            details = QStringLiteral("Error code: 0x%1<br><br>%2<br>")
                          .arg(QString::number(static_cast<quint32>(value), 16), getSystemErrorText(static_cast<uint>(value)).toHtmlEscaped());
        }
        break;
    case 20123:
        title = tr("Administrator rights needed");
        text = tr("There's a problem with installing %1 on your computer, because you don't seem to have the required rights to do so. To install %1, someone with administrator rights should log on and start the installation again.", "%1 = Product name").arg(name);
        break;
    case 20126:
        title = tr("Cannot install %1").arg(titleName);
        text = tr("We're sorry, but %1 cannot be installed on your computer. Your computer's operating system is not supported.").arg(name);
        break;
    case 20127:
        title = tr("Windows Service Pack %1 is needed").arg(parameter);
        text = tr("There's a problem with installing %1, because Windows Service Pack on your computer needs to be updated. First install Windows Service Pack %2 or later, and then start installing %1 again.", "%1 = Name of the product, %2 = Service pack number").arg(name, InstallerText::rich(parameter));
        break;
    case 20128:
        text = tr("There is not enough disk space to complete the operation. Please free some space and try again.");
        break;
    case 20129:
        title = tr("Cannot install %1").arg(titleName);
        text = tr("There's a problem with installing %1, because (some of) the installation files cannot be found. To try installing %1 again, please use the original installation files.").arg(name);
        break;
    case 20131:
        title = tr("Your computer needs a Windows certificate", "Error messabox title");
        text = tr("The Windows authentication certificate (VeriSign Primary Intermediate CA Certificate) is missing from your computer. Before you can install Brelt Dorod, <a href=\"%1\">%2</a>.").arg(WebAddresses::certificateHelp(), tr("please install the certificate", "hyperlink text"));
        break;
    case 20185:
        title = tr("Cannot install %1").arg(titleName);
        text = tr("There's a problem with installing %2, because it cannot be installed on a computer with %1. To be able to install %2, you first need to uninstall %1.", "%1 = Name of the product that is installed and causes that this installation can not continue, %2 = Name of the product being installed").arg(InstallerText::richName(parameter), name);
        break;
    case 20245:
        text = tr("Installation cannot continue because a required product was not found on your computer. Check the application requirements and install the missing product.");
        break;
    case 20401:
        title = tr("Cannot install %1").arg(titleName);
        text = tr("There's a problem with installing %2, because it cannot be installed on a computer with current version of %1. To be able to install %2, you first need to update %1 to latest version.", "%1 = Name of the product that is installed with unallowed version and causes that this installation can not continue, %2 = Name of the product being installed").arg(InstallerText::richName(parameter), name);
        break;
    case 23000:
    case 23001:
        title = tr("Windows Media Feature Pack is needed", "Error messabox title");
        text = (code == 23000
                    ? tr(" There's a problem with installing %1, because software that's required cannot be found on your computer. First <a href=\"%2\">install Windows Media Feature Pack for N and KN editions of Windows 7</a>, and then start installing %1 again.", "%1 = Name of the product")
                    : tr(" There's a problem with installing %1, because software that's required cannot be found on your computer. First <a href=\"%2\">install Windows Media Feature Pack for Windows XP 64</a>, and then start installing %1 again.", "%1 = Name of the product"))
                   .arg(name, InstallerText::rich(parameter));
        break;
    default:
        text = QStringLiteral("%1<br><br>%2<br>")
                   .arg(getSystemErrorText(code).toHtmlEscaped(),
                        tr("To fix this, please restart your computer and try again. If this doesn't solve the problem, check if there is a new version of Brelt Dorod available at <a href=\"%1\">%1</a>.", "%1 = URL to download latest installation").arg(download));
        details = QStringLiteral("Error code: %1").arg(code);
        break;
    }
}
