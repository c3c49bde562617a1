<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CInstallationController</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>%1 is an essential part of the Brelt Services, and therefore it cannot be unselected.</source>
        <comment>%1 Brelt Dorod product name</comment>
        <translation>%1 ist ein wesentlicher Bestandteil der Brelt Services und kann daher nicht abgewählt werden.</translation>
    </message>
    <message>
        <source>Brelt Ixo Player</source>
        <translation>Brelt Ixo Player</translation>
    </message>
    <message>
        <source>Discover and download new music on Ixo, play it and transfer it to your device. If you’ve got a Velmora device, activate your membership.</source>
        <translation>Entdecken Sie neue Musik auf Ixo, laden Sie sie herunter, spielen Sie sie ab und übertragen Sie sie auf Ihr Gerät. Wenn Sie ein Velmora-Gerät besitzen, aktivieren Sie Ihre Mitgliedschaft.</translation>
    </message>
</context>
<context>
    <name>CInstallerUtils</name>
    <message>
        <source>English (US)</source>
        <translation>Englisch (USA)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish (Spain)</source>
        <translation>Spanisch (Spanien)</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
</context>
<context>
    <name>Button text</name>
    <message>
        <source>Cancel</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No to all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Nein, keine</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>CLanguagePage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Let's start installing %1.</source>
        <comment>%1 = name of the product</comment>
        <translation>Beginnen wir mit der Installation von %1.</translation>
    </message>
    <message>
        <source>Select your language:</source>
        <comment>Text on top of the language selection list view.</comment>
        <translation>Wählen Sie Ihre Sprache:</translation>
    </message>
</context>
<context>
    <name>CLicensePage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Please read the following licence agreement carefully. You'll need to accept the terms of the agreement to be able to install %1.</source>
        <translation>Bitte lesen Sie die folgende Lizenzvereinbarung sorgfältig durch. Sie müssen den Bedingungen zustimmen, um %1 installieren zu können.</translation>
    </message>
    <message>
        <source>Save as text file</source>
        <translation>Als Textdatei speichern</translation>
    </message>
    <message>
        <source>%1 Licence Agreement.txt</source>
        <comment>%1 = Name of the product; file name for license agreement</comment>
        <translation>%1 Lizenzvereinbarung.txt</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
</context>
<context>
    <name>CMaintenancePage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Here, you can repair %1 or uninstall the application.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Hier können Sie %1 reparieren oder die Anwendung deinstallieren.</translation>
    </message>
    <message>
        <source>Here, you can uninstall %1 from your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Hier können Sie %1 von Ihrem Computer deinstallieren.</translation>
    </message>
    <message>
        <source>Here, you can repair your %1 installation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Hier können Sie Ihre %1-Installation reparieren.</translation>
    </message>
    <message>
        <source>Here, you can install an add-on for %1.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Hier können Sie eine Erweiterung für %1 installieren.</translation>
    </message>
    <message>
        <source>Repair your %1 installation</source>
        <comment>%1 = Name of the product</comment>
        <translation>Ihre %1-Installation reparieren</translation>
    </message>
    <message>
        <source>Uninstall %1 from your computer</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 von Ihrem Computer deinstallieren</translation>
    </message>
    <message>
        <source>Install %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 installieren</translation>
    </message>
    <message>
        <source>Repair</source>
        <comment>push button text</comment>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <comment>push button text</comment>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>Install</source>
        <comment>push button text</comment>
        <translation>Installieren</translation>
    </message>
</context>
<context>
    <name>CProgressPage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 wird installiert</translation>
    </message>
    <message>
        <source>Repairing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 wird repariert</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 wird deinstalliert</translation>
    </message>
    <message>
        <source>This may take a few minutes</source>
        <translation>Dies kann einige Minuten dauern</translation>
    </message>
</context>
<context>
    <name>CSelectionPage</name>
    <message>
        <source>The following applications will be installed to your computer</source>
        <translation>Die folgenden Anwendungen werden auf Ihrem Computer installiert</translation>
    </message>
</context>
<context>
    <name>CWelcomePage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Checking the web for the latest version</source>
        <translation>Im Web wird nach der neuesten Version gesucht</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>Vor der Installation müssen verbindliche Updates heruntergeladen werden.</translation>
    </message>
    <message>
        <source>There is an updated version of %1 available. What would you like to do?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Eine aktualisierte Version von %1 ist verfügbar. Wie möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Download and install the latest version (highly recommended)</source>
        <translation>Neueste Version herunterladen und installieren (dringend empfohlen)</translation>
    </message>
    <message>
        <source>Install the current version</source>
        <translation>Aktuelle Version installieren</translation>
    </message>
    <message>
        <source>Total download size %1MB</source>
        <comment>%1 = Download size in megabytes</comment>
        <translation>Gesamte Downloadgröße %1 MB</translation>
    </message>
    <message>
        <source>You are installing the latest version of %1.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Sie installieren die neueste Version von %1.</translation>
    </message>
</context>
<context>
    <name>CCompletePage</name>
    <message>
        <source>Before you can use the application, you must restart your computer.</source>
        <translation>Bevor Sie die Anwendung verwenden können, müssen Sie Ihren Computer neu starten.</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 installiert</translation>
    </message>
    <message>
        <source>%1 has been successfully installed on your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 wurde erfolgreich auf Ihrem Computer installiert.</translation>
    </message>
    <message>
        <source>Click Finish to start a wizard, which will guide you to make the most of your new application in a few easy steps.</source>
        <translation>Klicken Sie auf „Fertig stellen“, um einen Assistenten zu starten, der Ihnen in wenigen einfachen Schritten zeigt, wie Sie das Beste aus Ihrer neuen Anwendung herausholen.</translation>
    </message>
    <message>
        <source>%1 not installed</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 nicht installiert</translation>
    </message>
    <message>
        <source>%1 was not installed on your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 wurde nicht auf Ihrem Computer installiert.</translation>
    </message>
    <message>
        <source>%1 repaired</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 repariert</translation>
    </message>
    <message>
        <source>%1 has been successfully repaired.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 wurde erfolgreich repariert.</translation>
    </message>
    <message>
        <source>%1 has been successfully repaired. Click Finish to finish the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 wurde erfolgreich repariert. Klicken Sie auf „Fertig stellen“, um die Reparatur abzuschließen.</translation>
    </message>
    <message>
        <source>%1 not repaired</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 nicht repariert</translation>
    </message>
    <message>
        <source>%1 repair was cancelled. Click Back to go to the maintenance menu and complete the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Die Reparatur von %1 wurde abgebrochen. Klicken Sie auf „Zurück“, um zum Wartungsmenü zu gelangen und die Reparatur abzuschließen.</translation>
    </message>
    <message>
        <source>%1 repair failed. Click Back to go to the maintenance menu and complete the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Die Reparatur von %1 ist fehlgeschlagen. Klicken Sie auf „Zurück“, um zum Wartungsmenü zu gelangen und die Reparatur abzuschließen.</translation>
    </message>
    <message>
        <source>Click Cancel to exit without completing the repair.</source>
        <translation>Klicken Sie auf „Abbrechen“, um das Programm zu beenden, ohne die Reparatur abzuschließen.</translation>
    </message>
    <message>
        <source>%1 uninstalled</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 deinstalliert</translation>
    </message>
    <message>
        <source>%1 has been successfully uninstalled. Click Finish to finish the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 wurde erfolgreich deinstalliert. Klicken Sie auf „Fertig stellen“, um die Deinstallation abzuschließen.</translation>
    </message>
    <message>
        <source>%1 not uninstalled</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 nicht deinstalliert</translation>
    </message>
    <message>
        <source>%1 uninstallation was cancelled. Click Back to go to the maintenance menu and complete the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Die Deinstallation von %1 wurde abgebrochen. Klicken Sie auf „Zurück“, um zum Wartungsmenü zu gelangen und die Deinstallation abzuschließen.</translation>
    </message>
    <message>
        <source>%1 uninstallation failed. Click Back to go to the maintenance menu to retry the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Die Deinstallation von %1 ist fehlgeschlagen. Klicken Sie auf „Zurück“, um zum Wartungsmenü zu gelangen und die Deinstallation erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Click Cancel to exit without completing the uninstallation.</source>
        <translation>Klicken Sie auf „Abbrechen“, um das Programm zu beenden, ohne die Deinstallation abzuschließen.</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>I want to restart my computer now (highly recommended)</source>
        <translation>Ich möchte meinen Computer jetzt neu starten (dringend empfohlen)</translation>
    </message>
    <message>
        <source>I will restart my computer later</source>
        <translation>Ich starte meinen Computer später neu</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CDownloadPage</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <comment>%1 = remaining hours ("%n hour(s)"), %2 = remaining minutes ("%n minute(s)")</comment>
        <translation>Noch etwa %1 %2</translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <comment>%1 = remaining minutes ("%n minute(s)"), %2 = remaining seconds ("%n second(s)")</comment>
        <translation>Noch etwa %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <comment>%n = remaining seconds</comment>
        <translation>
            <numerusform>Noch etwa %n Sekunde</numerusform>
            <numerusform>Noch etwa %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>%1 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>Updates werden heruntergeladen...</translation>
    </message>
    <message>
        <source>This may take a few minutes.</source>
        <translation>Dies kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>Finished downloading %1. To start installing it, click %2.</source>
        <translation>%1 wurde vollständig heruntergeladen. Klicken Sie auf %2, um mit der Installation zu beginnen.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Download complete. Brelt Installer must be restarted in order to continue with the installation. Click Restart to restart the installer and to proceed to the license agreement.</source>
        <translation>Download abgeschlossen. Der Brelt Installer muss neu gestartet werden, um mit der Installation fortzufahren. Klicken Sie auf „Neu starten“, um den Installer neu zu starten und zur Lizenzvereinbarung zu gelangen.</translation>
    </message>
    <message>
        <source>The connection to the internet was lost</source>
        <translation>Die Verbindung zum Internet wurde unterbrochen</translation>
    </message>
    <message>
        <source>There's a problem with downloading, because it seems you're not connected to the internet. Make sure that the connection is working and try again.</source>
        <translation>Beim Herunterladen ist ein Problem aufgetreten, da Sie anscheinend nicht mit dem Internet verbunden sind. Vergewissern Sie sich, dass die Verbindung funktioniert, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There was a problem with the connection to the internet and downloading could not be completed. Make sure the connection is working and try again.</source>
        <translation>Bei der Internetverbindung ist ein Problem aufgetreten, und der Download konnte nicht abgeschlossen werden. Vergewissern Sie sich, dass die Verbindung funktioniert, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Download abgebrochen.</translation>
    </message>
    <message>
        <source>Preparing to install %1...</source>
        <comment>%1 product name</comment>
        <translation>Installation von %1 wird vorbereitet...</translation>
    </message>
    <message>
        <source>Can't start the installation</source>
        <translation>Die Installation kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>There's a problem with installing this file, because it has an unknown signature that isn't recognized by Brelt. Please try again later.</source>
        <translation>Beim Installieren dieser Datei ist ein Problem aufgetreten, da sie eine unbekannte Signatur hat, die von Brelt nicht erkannt wird. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
    </message>
</context>
<context>
    <name>CFinishPage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>, </source>
        <comment>Comma separating application names in a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source> and </source>
        <comment> And separating the second last and last application name in a list</comment>
        <translation> und </translation>
    </message>
    <message>
        <source>Installation of %1 failed</source>
        <comment>%1 = One application name</comment>
        <translation>Die Installation von %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Installation of %1 failed</source>
        <comment>%1 = Two or more application names</comment>
        <translation>Die Installation von %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Installation failed.</source>
        <translation>Die Installation ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 %2 successfully installed</source>
        <comment>%1 = product name, %2= product version</comment>
        <translation>%1 %2 wurde erfolgreich installiert</translation>
    </message>
    <message>
        <source>Just click Next to get going.</source>
        <translation>Klicken Sie einfach auf „Weiter“, um loszulegen.</translation>
    </message>
    <message>
        <source>Just click Start %1 to get going.</source>
        <comment>%1 = Name of the product, this text is shown on Finish page before VHK is started</comment>
        <translation>Klicken Sie einfach auf „%1 starten“, um loszulegen.</translation>
    </message>
    <message>
        <source>Remove the installation files from your device to free space.</source>
        <translation>Entfernen Sie die Installationsdateien von Ihrem Gerät, um Speicherplatz freizugeben.</translation>
    </message>
    <message>
        <source>Help us to improve our products and services by sharing your diagnostic information with Brelt.</source>
        <translation>Helfen Sie uns, unsere Produkte und Dienste zu verbessern, indem Sie Ihre Diagnosedaten mit Brelt teilen.</translation>
    </message>
    <message>
        <source>What's this?</source>
        <comment>Link text to CDC text on finish page</comment>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source>Start %1</source>
        <comment>%1 product name, this text is a button text on Finish page</comment>
        <translation>%1 starten</translation>
    </message>
    <message>
        <source>%1 successfully installed</source>
        <comment>%1 = names of the products</comment>
        <translation>%1 wurden erfolgreich installiert</translation>
    </message>
</context>
<context>
    <name>CInstallerMainWindow</name>
    <message>
        <source>Add &amp;watch folders...</source>
        <translation>&amp;Überwachte Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Need more help?</source>
        <translation>Benötigen Sie weitere Hilfe?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No to all</source>
        <translation>Nein, keine</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Setup Sync</source>
        <translation>Synchronisierung einrichten</translation>
    </message>
    <message>
        <source>Installation operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>Der Installationsvorgang ist mit dem Fehlercode %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The signature check of this installation file failed.</source>
        <translation>Die Signaturprüfung dieser Installationsdatei ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The contents of this installation file could not be read.</source>
        <translation>Der Inhalt dieser Installationsdatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Repair operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>Der Reparaturvorgang ist mit dem Fehlercode %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Uninstallation operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>Der Deinstallationsvorgang ist mit dem Fehlercode %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The installation package stopped the installation before it was complete.</source>
        <translation>Das Installationspaket hat die Installation vor ihrem Abschluss abgebrochen.</translation>
    </message>
    <message>
        <source>The installation package stopped the repair before it was complete.</source>
        <translation>Das Installationspaket hat die Reparatur vor ihrem Abschluss abgebrochen.</translation>
    </message>
    <message>
        <source>The installation package stopped the uninstallation before it was complete.</source>
        <translation>Das Installationspaket hat die Deinstallation vor ihrem Abschluss abgebrochen.</translation>
    </message>
    <message>
        <source>Package: %1</source>
        <comment>%1 = file name of the package that failed</comment>
        <translation>Paket: %1</translation>
    </message>
    <message>
        <source>Something's gone wrong</source>
        <translation>Etwas ist schiefgegangen</translation>
    </message>
    <message>
        <source>Another installation is ongoing</source>
        <comment>Error messabox title</comment>
        <translation>Eine andere Installation wird gerade ausgeführt</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start installing %1 again.</source>
        <translation>Beim Installieren von %1 ist ein Problem aufgetreten, da auf Ihrem Computer gerade eine andere Installation ausgeführt wird. Bitte warten Sie, bis diese Installation abgeschlossen ist, und starten Sie dann die Installation von %1 erneut.</translation>
    </message>
    <message>
        <source>Problem with the installation file</source>
        <comment>Error messabox title</comment>
        <translation>Problem mit der Installationsdatei</translation>
    </message>
    <message>
        <source>There seems to be a problem with this installation file. To be able to install %1, download the latest version from &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;.</source>
        <translation>Mit dieser Installationsdatei scheint es ein Problem zu geben. Um %1 installieren zu können, laden Sie die neueste Version von &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt; herunter.</translation>
    </message>
    <message>
        <source>Administrator rights needed</source>
        <translation>Administratorrechte erforderlich</translation>
    </message>
    <message>
        <source>There's a problem with installing %1 on your computer, because you don't seem to have the required rights to do so. To install %1, someone with administrator rights should log on and start the installation again.</source>
        <comment>%1 = Product name</comment>
        <translation>Beim Installieren von %1 auf Ihrem Computer ist ein Problem aufgetreten, da Sie anscheinend nicht über die erforderlichen Rechte verfügen. Um %1 zu installieren, muss sich eine Person mit Administratorrechten anmelden und die Installation erneut starten.</translation>
    </message>
    <message>
        <source>Cannot install %1</source>
        <translation>%1 kann nicht installiert werden</translation>
    </message>
    <message>
        <source>We're sorry, but %1 cannot be installed on your computer. Your computer's operating system is not supported.</source>
        <translation>%1 kann leider nicht auf Ihrem Computer installiert werden. Das Betriebssystem Ihres Computers wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Windows Service Pack %1 is needed</source>
        <translation>Windows Service Pack %1 wird benötigt</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because Windows Service Pack on your computer needs to be updated. First install Windows Service Pack %2 or later, and then start installing %1 again.</source>
        <comment>%1 = Name of the product, %2 = Service pack number</comment>
        <translation>Beim Installieren von %1 ist ein Problem aufgetreten, da das Windows Service Pack auf Ihrem Computer aktualisiert werden muss. Installieren Sie zuerst Windows Service Pack %2 oder höher, und starten Sie dann die Installation von %1 erneut.</translation>
    </message>
    <message>
        <source>There is not enough disk space to complete the operation. Please free some space and try again.</source>
        <translation>Für diesen Vorgang ist nicht genügend Speicherplatz vorhanden. Bitte geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because (some of) the installation files cannot be found. To try installing %1 again, please use the original installation files.</source>
        <translation>Beim Installieren von %1 ist ein Problem aufgetreten, da (einige) Installationsdateien nicht gefunden wurden. Verwenden Sie bitte die ursprünglichen Installationsdateien, um %1 erneut zu installieren.</translation>
    </message>
    <message>
        <source>Your computer needs a Windows certificate</source>
        <comment>Error messabox title</comment>
        <translation>Ihr Computer benötigt ein Windows-Zertifikat</translation>
    </message>
    <message>
        <source>The Windows authentication certificate (VeriSign Primary Intermediate CA Certificate) is missing from your computer. Before you can install Brelt Dorod, &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.</source>
        <translation>Das Windows-Authentifizierungszertifikat (VeriSign Primary Intermediate CA Certificate) fehlt auf Ihrem Computer. Bevor Sie Brelt Dorod installieren können, &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>please install the certificate</source>
        <comment>hyperlink text</comment>
        <translation>installieren Sie bitte das Zertifikat</translation>
    </message>
    <message>
        <source>There's a problem with installing %2, because it cannot be installed on a computer with %1. To be able to install %2, you first need to uninstall %1.</source>
        <comment>%1 = Name of the product that is installed and causes that this installation can not continue, %2 = Name of the product being installed</comment>
        <translation>Beim Installieren von %2 ist ein Problem aufgetreten, da es nicht auf einem Computer mit %1 installiert werden kann. Um %2 installieren zu können, müssen Sie zuerst %1 deinstallieren.</translation>
    </message>
    <message>
        <source>Installation cannot continue because a required product was not found on your computer. Check the application requirements and install the missing product.</source>
        <translation>Die Installation kann nicht fortgesetzt werden, da ein erforderliches Produkt auf Ihrem Computer nicht gefunden wurde. Prüfen Sie die Anforderungen der Anwendung und installieren Sie das fehlende Produkt.</translation>
    </message>
    <message>
        <source>There's a problem with installing %2, because it cannot be installed on a computer with current version of %1. To be able to install %2, you first need to update %1 to latest version.</source>
        <comment>%1 = Name of the product that is installed with unallowed version and causes that this installation can not continue, %2 = Name of the product being installed</comment>
        <translation>Beim Installieren von %2 ist ein Problem aufgetreten, da es nicht auf einem Computer mit der aktuellen Version von %1 installiert werden kann. Um %2 installieren zu können, müssen Sie zuerst %1 auf die neueste Version aktualisieren.</translation>
    </message>
    <message>
        <source>Windows Media Feature Pack is needed</source>
        <comment>Error messabox title</comment>
        <translation>Windows Media Feature Pack wird benötigt</translation>
    </message>
    <message>
        <source> There's a problem with installing %1, because software that's required cannot be found on your computer. First &lt;a href=&quot;%2&quot;&gt;install Windows Media Feature Pack for N and KN editions of Windows 7&lt;/a&gt;, and then start installing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation> Beim Installieren von %1 ist ein Problem aufgetreten, da benötigte Software auf Ihrem Computer nicht gefunden wurde. &lt;a href=&quot;%2&quot;&gt;Installieren Sie zuerst das Windows Media Feature Pack für die N- und KN-Editionen von Windows 7&lt;/a&gt; und starten Sie dann die Installation von %1 erneut.</translation>
    </message>
    <message>
        <source> There's a problem with installing %1, because software that's required cannot be found on your computer. First &lt;a href=&quot;%2&quot;&gt;install Windows Media Feature Pack for Windows XP 64&lt;/a&gt;, and then start installing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation> Beim Installieren von %1 ist ein Problem aufgetreten, da benötigte Software auf Ihrem Computer nicht gefunden wurde. &lt;a href=&quot;%2&quot;&gt;Installieren Sie zuerst das Windows Media Feature Pack für Windows XP 64&lt;/a&gt; und starten Sie dann die Installation von %1 erneut.</translation>
    </message>
    <message>
        <source>To fix this, please restart your computer and try again. If this doesn't solve the problem, check if there is a new version of Brelt Dorod available at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <comment>%1 = URL to download latest installation</comment>
        <translation>Um das Problem zu beheben, starten Sie Ihren Computer neu und versuchen Sie es erneut. Wenn das Problem dadurch nicht behoben wird, prüfen Sie, ob unter &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; eine neue Version von Brelt Dorod verfügbar ist.</translation>
    </message>
    <message>
        <source>You do not have sufficient privileges to complete this installation for all users of the computer. Log on as an administrator and then retry this installation.</source>
        <translation>Sie verfügen nicht über ausreichende Rechte, um diese Installation für alle Benutzer des Computers abzuschließen. Melden Sie sich als Administrator an und wiederholen Sie die Installation.</translation>
    </message>
    <message>
        <source>The existing version of [2] on the PC cannot be updated using this update package. Installation cannot continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Die vorhandene Version von [2] auf dem PC kann mit diesem Updatepaket nicht aktualisiert werden. Die Installation kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Given path is not valid. Please choose another path.</source>
        <translation>Der angegebene Pfad ist ungültig. Bitte wählen Sie einen anderen Pfad.</translation>
    </message>
    <message>
        <source>The selected language is different from the language used when [2] was originally installed. Select the same language that was used in the first installation or start the installation from Control Panel =&gt; Add/Remove Programs.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Die gewählte Sprache unterscheidet sich von der Sprache, mit der [2] ursprünglich installiert wurde. Wählen Sie dieselbe Sprache wie bei der ersten Installation oder starten Sie die Installation über Systemsteuerung =&gt; Software.</translation>
    </message>
    <message>
        <source>The language in this update installation is different from the language used in the original installation. Installation cannot continue.</source>
        <translation>Die Sprache dieses Updates unterscheidet sich von der Sprache der ursprünglichen Installation. Die Installation kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>[2] installation requires that [3] [4] or later is installed before you can continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Für die Installation von [2] muss [3] [4] oder höher installiert sein, bevor Sie fortfahren können.</translation>
    </message>
    <message>
        <source>[2] requires Internet Explorer version 6.0. Update your Internet Explorer version and then restart the [2] installation.</source>
        <comment>[2] = Name of the product</comment>
        <translation>[2] benötigt Internet Explorer Version 6.0. Aktualisieren Sie Ihren Internet Explorer und starten Sie die Installation von [2] dann erneut.</translation>
    </message>
    <message>
        <source>This operating system is not supported. Installation will not continue. Please refer to the user's guide for supported operating systems.</source>
        <translation>Dieses Betriebssystem wird nicht unterstützt. Die Installation wird nicht fortgesetzt. Die unterstützten Betriebssysteme finden Sie im Benutzerhandbuch.</translation>
    </message>
    <message>
        <source>This version of [2] is already installed on this PC. Installation cancelled.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Diese Version von [2] ist bereits auf diesem PC installiert. Die Installation wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Installation found [2] on this computer. Because [3] and [2] cannot function flawlessly in the same computer, installation was cancelled. To use [3] in this computer, first uninstall [2].</source>
        <comment>[2] = Name of the product blocking the installation, [3] = Name of the product being installed</comment>
        <translation>Bei der Installation wurde [2] auf diesem Computer gefunden. Da [3] und [2] nicht einwandfrei auf demselben Computer funktionieren, wurde die Installation abgebrochen. Um [3] auf diesem Computer zu verwenden, deinstallieren Sie zuerst [2].</translation>
    </message>
    <message>
        <source>The version of [2] already installed on this computer is newer than the one you are trying to install. Installation will not continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Die bereits auf diesem Computer installierte Version von [2] ist neuer als die Version, die Sie installieren möchten. Die Installation wird nicht fortgesetzt.</translation>
    </message>
    <message>
        <source>Another version of [2] has been detected. Please remove it before continuing.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Eine andere Version von [2] wurde gefunden. Bitte entfernen Sie sie, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Installation was unable to uninstall the previous version of [2].</source>
        <comment>[2] = Name of the product</comment>
        <translation>Die vorherige Version von [2] konnte bei der Installation nicht deinstalliert werden.</translation>
    </message>
    <message>
        <source>Hardware installation wizard is open. You must close (cancel) the wizard before continuing. Click OK after closing the wizard, or click Cancel to cancel this installation.</source>
        <translation>Der Hardware-Installationsassistent ist geöffnet. Sie müssen den Assistenten schließen (abbrechen), bevor Sie fortfahren. Klicken Sie nach dem Schließen des Assistenten auf „OK“ oder auf „Abbrechen“, um diese Installation abzubrechen.</translation>
    </message>
    <message>
        <source>The USB cable requires at least Service Pack 3 for Windows 2000 or Service Pack 1 for Windows XP. You must update the Windows Service Pack or the USB cable connection will not work. Newest Microsoft Service Pack can be downloaded from Microsoft web page.</source>
        <translation>Für das USB-Kabel ist mindestens Service Pack 3 für Windows 2000 oder Service Pack 1 für Windows XP erforderlich. Sie müssen das Windows Service Pack aktualisieren, sonst funktioniert die USB-Kabelverbindung nicht. Das neueste Service Pack können Sie von der Microsoft-Website herunterladen.</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Gerät angeschlossen</translation>
    </message>
    <message>
        <source>You seem to have a [2] device connected to your computer via USB cable. Please disconnect the cable and retry.</source>
        <comment>[2] = Name of the manufacturer</comment>
        <translation>Anscheinend ist ein [2]-Gerät über ein USB-Kabel mit Ihrem Computer verbunden. Bitte trennen Sie das Kabel und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This version of [2] cannot be used with the currently installed version of [3]. Update or uninstall [3] before trying to install [2] again.</source>
        <comment>[2] = Name of the product being installed, [3] = Name of the product blocking the installation</comment>
        <translation>Diese Version von [2] kann nicht mit der installierten Version von [3] verwendet werden. Aktualisieren oder deinstallieren Sie [3], bevor Sie erneut versuchen, [2] zu installieren.</translation>
    </message>
    <message>
        <source>[2] requires [3] in order to function properly. Are you sure you want to continue uninstalling [3]?</source>
        <comment>[2] = Name of the product, [3] = Name of the product required to be installed</comment>
        <translation>[2] benötigt [3], um einwandfrei zu funktionieren. Möchten Sie [3] wirklich deinstallieren?</translation>
    </message>
    <message>
        <source>Cancel downloading?</source>
        <translation>Download abbrechen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel downloading %1?</source>
        <comment>%1 = name of the application</comment>
        <translation>Möchten Sie den Download von %1 wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Cancel installation?</source>
        <translation>Installation abbrechen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 installation?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Möchten Sie die Installation von %1 wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Cancel uninstallation?</source>
        <translation>Deinstallation abbrechen?</translation>
    </message>
    <message>
        <source>Cancel repair?</source>
        <translation>Reparatur abbrechen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the uninstallation of %1?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Möchten Sie die Deinstallation von %1 wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 repair?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Möchten Sie die Reparatur von %1 wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel installing %1?</source>
        <comment>%1 = name of the application</comment>
        <translation>Möchten Sie die Installation von %1 wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>It is highly recommended that you restart your computer now. &lt;br&gt;&lt;br&gt;Connecting your device to your computer without restarting the computer may lead to serious system problems.</source>
        <translation>Es wird dringend empfohlen, den Computer jetzt neu zu starten. &lt;br&gt;&lt;br&gt;Wenn Sie Ihr Gerät ohne Neustart an den Computer anschließen, kann dies zu schwerwiegenden Systemproblemen führen.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Schwerwiegender Fehler</translation>
    </message>
    <message>
        <source>Crital error (code: %1). Cannot proceed.</source>
        <comment>%1 = Error code in numeric format</comment>
        <translation>Schwerwiegender Fehler (Code: %1). Der Vorgang kann nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Already installed</source>
        <comment>Dialogue title</comment>
        <translation>Bereits installiert</translation>
    </message>
    <message>
        <source>The current version of %1 is newer than the one being installed. Installation will not continue.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Die aktuelle Version von %1 ist neuer als die Version, die installiert wird. Die Installation wird nicht fortgesetzt.</translation>
    </message>
    <message>
        <source>Initialisation failed</source>
        <translation>Initialisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Installer can not proceed.</source>
        <translation>Der Installer kann nicht fortfahren.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Start uninstallation</source>
        <translation>Deinstallation starten</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 deinstallieren</translation>
    </message>
    <message>
        <source>Complete uninstallation</source>
        <comment>Complete as a verb</comment>
        <translation>Deinstallation abschließen</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 reparieren</translation>
    </message>
    <message>
        <source>This version of Windows is not supported</source>
        <comment>Warning messabox title</comment>
        <translation>Diese Windows-Version wird nicht unterstützt</translation>
    </message>
    <message>
        <source>%1 doesn't support the version of Windows installed on your computer. This means that some of the features in %1 may not work perfectly. You can still go ahead with the installation and try the program out. Do you want to continue?</source>
        <translation>%1 unterstützt die auf Ihrem Computer installierte Windows-Version nicht. Daher funktionieren einige Funktionen von %1 möglicherweise nicht einwandfrei. Sie können die Installation trotzdem fortsetzen und das Programm ausprobieren. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Your computer's space is running low. Having at least %1 GB of free space on your computer's %2 drive makes sure you don't run out of room right away.</source>
        <comment>%1 = required disk space in GB's, %2 = drive letter where the required space is needed</comment>
        <translation>Der Speicherplatz auf Ihrem Computer wird knapp. Mit mindestens %1 GB freiem Speicherplatz auf Laufwerk %2 Ihres Computers geht Ihnen der Platz nicht gleich aus.</translation>
    </message>
    <message>
        <source>Your computer's space is running low. Having at least %1 MB of free space on your computer's %2 drive makes sure you don't run out of room right away.</source>
        <comment>%1 = required disk space in MB's, %2 = drive letter where the required space is needed</comment>
        <translation>Der Speicherplatz auf Ihrem Computer wird knapp. Mit mindestens %1 MB freiem Speicherplatz auf Laufwerk %2 Ihres Computers geht Ihnen der Platz nicht gleich aus.</translation>
    </message>
    <message>
        <source>The computer's low on space</source>
        <translation>Der Speicherplatz Ihres Computers ist knapp</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>button text</comment>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Install %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 installieren</translation>
    </message>
    <message>
        <source>The downloaded installer could not be started.</source>
        <translation>Der heruntergeladene Installer konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The downloaded installer is damaged or not signed by us.</source>
        <translation>Der heruntergeladene Installer ist beschädigt oder nicht von uns signiert.</translation>
    </message>
    <message>
        <source>Cancel maintenance?</source>
        <translation>Wartung abbrechen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 maintenance?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Möchten Sie die Wartung von %1 wirklich abbrechen?</translation>
    </message>
    <message>
        <source>There's a problem with repairing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start repairing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Beim Reparieren von %1 ist ein Problem aufgetreten, da auf Ihrem Computer gerade eine andere Installation ausgeführt wird. Bitte warten Sie, bis diese Installation abgeschlossen ist, und starten Sie dann die Reparatur von %1 erneut.</translation>
    </message>
    <message>
        <source>There's a problem with uninstalling %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start uninstalling %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Beim Deinstallieren von %1 ist ein Problem aufgetreten, da auf Ihrem Computer gerade eine andere Installation ausgeführt wird. Bitte warten Sie, bis diese Installation abgeschlossen ist, und starten Sie dann die Deinstallation von %1 erneut.</translation>
    </message>
</context>
<context>
    <name>CInstallerWizard</name>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>I accept</source>
        <translation>Ich stimme zu</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
</context>
<context>
    <name>CLanguagePage2</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>With it, you can get apps and free maps for your device, discover all the music you want, keep your device's software up to date, and much more.</source>
        <translation>Damit erhalten Sie Apps und kostenlose Karten für Ihr Gerät, entdecken all die Musik, die Sie möchten, halten die Software Ihres Geräts auf dem neuesten Stand und vieles mehr.</translation>
    </message>
    <message>
        <source>There's a problem with downloading, because it seems you're not connected to the internet. Make sure that the connection is working and try again.</source>
        <translation>Beim Herunterladen ist ein Problem aufgetreten, da Sie anscheinend nicht mit dem Internet verbunden sind. Vergewissern Sie sich, dass die Verbindung funktioniert, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Let's get %1 on your computer!</source>
        <comment>%1 = name of the product</comment>
        <translation>Holen Sie sich %1 auf Ihren Computer!</translation>
    </message>
    <message>
        <source>Let's start installing %1.</source>
        <comment>%1 = name of the product</comment>
        <translation>Beginnen wir mit der Installation von %1.</translation>
    </message>
    <message>
        <source>Yes, absolutely (recommended)</source>
        <comment>Answer for question 'A newer version is available. Want it?'</comment>
        <translation>Ja, unbedingt (empfohlen)</translation>
    </message>
    <message>
        <source>No. Install the current version</source>
        <comment>Answer for question 'A newer version is available. Want it?'</comment>
        <translation>Nein. Aktuelle Version installieren</translation>
    </message>
    <message>
        <source>Download size: %1 MB</source>
        <translation>Downloadgröße: %1 MB</translation>
    </message>
    <message>
        <source>Select your language</source>
        <comment>Text on top of the language selection list view.</comment>
        <translation>Wählen Sie Ihre Sprache</translation>
    </message>
    <message>
        <source>Checking for the latest version...</source>
        <translation>Neueste Version wird gesucht...</translation>
    </message>
    <message>
        <source>Just checking you have the latest version...</source>
        <translation>Es wird geprüft, ob Sie die neueste Version haben...</translation>
    </message>
    <message>
        <source>You are installing the latest version (%1) with the best features and performance.</source>
        <comment>%1 the version being installed</comment>
        <translation>Sie installieren die neueste Version (%1) mit den besten Funktionen und der besten Leistung.</translation>
    </message>
    <message>
        <source>You already have the latest version of %2 (%1) installed.</source>
        <comment>%1 the version being installed, %2 product name</comment>
        <translation>Sie haben die neueste Version von %2 (%1) bereits installiert.</translation>
    </message>
    <message>
        <source>A newer version is available. Want it?</source>
        <translation>Eine neuere Version ist verfügbar. Möchten Sie sie?</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>Vor der Installation müssen verbindliche Updates heruntergeladen werden.</translation>
    </message>
    <message>
        <source>To download the latest version of %1 from the web, just click %2.</source>
        <comment>%1= name of the product, %2 = 'Download' button</comment>
        <translation>Um die neueste Version von %1 aus dem Web herunterzuladen, klicken Sie einfach auf %2.</translation>
    </message>
    <message>
        <source>To download the latest version of %2 (%1) from the web, just click %3.</source>
        <comment>%1 = the version, %2 = Name of the product, %3 = 'Download' button</comment>
        <translation>Um die neueste Version von %2 (%1) aus dem Web herunterzuladen, klicken Sie einfach auf %3.</translation>
    </message>
    <message>
        <source>Not connected to the internet</source>
        <translation>Keine Verbindung zum Internet</translation>
    </message>
    <message>
        <source>Brelt Installer needs to download files from the internet before it can continue, but it could not connect to the internet. Check your internet connection and try again.</source>
        <translation>Der Brelt Installer muss Dateien aus dem Internet herunterladen, bevor er fortfahren kann, konnte aber keine Verbindung zum Internet herstellen. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Couldn't check for a newer version, because the update server could not be reached. Check your internet connection and click Retry, or click Install to install this version.</source>
        <translation>Es konnte nicht nach einer neueren Version gesucht werden, da der Update-Server nicht erreichbar war. Überprüfen Sie Ihre Internetverbindung und klicken Sie auf „Wiederholen“, oder klicken Sie auf „Installieren“, um diese Version zu installieren.</translation>
    </message>
    <message>
        <source>Couldn't check for a newer version, because the answer from the update server can't be used. Click Retry to try again, or click Install to install this version.</source>
        <translation>Es konnte nicht nach einer neueren Version gesucht werden, da die Antwort des Update-Servers nicht verwendet werden kann. Klicken Sie auf „Wiederholen“, um es erneut zu versuchen, oder klicken Sie auf „Installieren“, um diese Version zu installieren.</translation>
    </message>
    <message>
        <source>Couldn't check for the latest version</source>
        <translation>Es konnte nicht nach der neuesten Version gesucht werden</translation>
    </message>
    <message>
        <source>The answer from the update server can't be used. Please try again later.</source>
        <translation>Die Antwort des Update-Servers kann nicht verwendet werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>CRestartPage</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Before you can use the application, you must restart your computer.</source>
        <translation>Bevor Sie die Anwendung verwenden können, müssen Sie Ihren Computer neu starten.</translation>
    </message>
    <message>
        <source>Yes, I want to restart my computer now (highly recommended).</source>
        <translation>Ja, ich möchte meinen Computer jetzt neu starten (dringend empfohlen).</translation>
    </message>
    <message>
        <source>No, I will restart my computer later.</source>
        <translation>Nein, ich starte meinen Computer später neu.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer and restart your computer. %1 will open automatically once you're back.</source>
        <comment>%1 = product name which is started after restart</comment>
        <translation>Klicken Sie auf „Fertig stellen“, um den Installer zu schließen und Ihren Computer neu zu starten. %1 wird automatisch geöffnet, sobald der Computer wieder läuft.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
    </message>
    <message>
        <source>Click Finish to close the installer and restart your computer.</source>
        <translation>Klicken Sie auf „Fertig stellen“, um den Installer zu schließen und Ihren Computer neu zu starten.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer without restarting your computer.</source>
        <translation>Klicken Sie auf „Fertig stellen“, um den Installer zu schließen, ohne Ihren Computer neu zu starten.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer without restarting your computer. Restart it before you use %1.</source>
        <comment>%1 = product name which can be used after the restart</comment>
        <translation>Klicken Sie auf „Fertig stellen“, um den Installer zu schließen, ohne Ihren Computer neu zu starten. Starten Sie ihn neu, bevor Sie %1 verwenden.</translation>
    </message>
</context>
<context>
    <name>CSelectionWidget</name>
    <message>
        <source>Total download size %1MB</source>
        <comment>%1 = Download size in megabytes</comment>
        <translation>Gesamte Downloadgröße %1 MB</translation>
    </message>
    <message>
        <source>Download and install the latest version (highly recommended)</source>
        <translation>Neueste Version herunterladen und installieren (dringend empfohlen)</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>Vor der Installation müssen verbindliche Updates heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Downloading updates, about %1 minutes left.</source>
        <translation>Updates werden heruntergeladen, noch etwa %1 Minuten.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Download abgeschlossen.</translation>
    </message>
    <message>
        <source>Updates waiting to be downloaded.</source>
        <translation>Updates warten auf den Download.</translation>
    </message>
</context>
<context>
    <name>LicenceText</name>
    <message>
        <source>the disk did not take the whole text</source>
        <translation>der Datenträger hat nicht den gesamten Text aufgenommen</translation>
    </message>
    <message>
        <source>Save as text file</source>
        <translation>Als Textdatei speichern</translation>
    </message>
    <message>
        <source>The licence agreement could not be saved to %1: %2</source>
        <comment>%1 = file name, %2 = reason given by the system</comment>
        <translation>Die Lizenzvereinbarung konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The licence agreement cannot be shown here: its file is larger than %1 MB.</source>
        <comment>%1 = the largest size shown, in megabytes</comment>
        <translation>Die Lizenzvereinbarung kann hier nicht angezeigt werden: Ihre Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The licence agreement could not be read.</source>
        <translation>Die Lizenzvereinbarung konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The licence agreement could not be found.</source>
        <translation>Die Lizenzvereinbarung wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>Link text</name>
    <message>
        <source>Need more help?</source>
        <comment>Link to help topic.</comment>
        <translation>Benötigen Sie weitere Hilfe?</translation>
    </message>
</context>
<context>
    <name>Dialog caption</name>
    <message>
        <source>Close</source>
        <comment>Tooltip/menu item for the close button in the caption</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimise</source>
        <comment>Tooltip/menu item for the minimize button in the caption</comment>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximise</source>
        <comment>Tooltip/menu item for the maximize button in the caption</comment>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>Tooltip/menu item for the restore button in the caption</comment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>Menu item for the moving the window in the system menu</comment>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <comment>Menu item for the resizing the window in the system menu</comment>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>Mainframe window</name>
    <message>
        <source>%1 for operators</source>
        <comment>Window title postfix (or prefix) of operator builds, e.g. &quot;Brelt Dorod 1.2 for operators&quot;.</comment>
        <translation>%1 für Betreiber</translation>
    </message>
</context>
<context>
    <name>Label text</name>
    <message>
        <source>Improvement initiative</source>
        <comment>Title of the CDC Details dialog.</comment>
        <translation>Initiative zur Verbesserung</translation>
    </message>
    <message>
        <source>By taking part in Brelt's improvement initiative you're helping us to make our products and services better for everyone. With your agreement Brelt Dorod will automatically collect diagnostic information about your computer and connected Brelt devices.</source>
        <comment>First paragraph in the details dialog</comment>
        <translation>Mit Ihrer Teilnahme an der Verbesserungsinitiative von Brelt helfen Sie uns, unsere Produkte und Dienste für alle besser zu machen. Mit Ihrer Zustimmung erfasst Brelt Dorod automatisch Diagnosedaten über Ihren Computer und angeschlossene Brelt-Geräte.</translation>
    </message>
    <message>
        <source>This information is for statistical purposes and does not contain your contact details. It includes, for example, details about your operating system, Brelt device models and serial numbers, hardware and software versions, error statistics and connection types. We may also collect information about your use of certain Brelt Dorod features.</source>
        <comment>Second paragraph in the details dialog.</comment>
        <translation>Diese Daten dienen statistischen Zwecken und enthalten keine Kontaktdaten. Dazu gehören zum Beispiel Angaben zu Ihrem Betriebssystem, zu Modellen und Seriennummern von Brelt-Geräten, zu Hardware- und Softwareversionen, Fehlerstatistiken und Verbindungsarten. Außerdem erfassen wir möglicherweise, wie Sie bestimmte Funktionen von Brelt Dorod nutzen.</translation>
    </message>
    <message>
        <source>The data will be transferred to Brelt in an encrypted format and used to improve Brelt products and services in accordance with the %1</source>
        <comment>Third paragraph in the details dialog. %1 is replaced by a hyperlink (https://www.brelt.com/privacy).</comment>
        <translation>Die Daten werden verschlüsselt an Brelt übertragen und gemäß der %1 zur Verbesserung von Brelt-Produkten und -Diensten verwendet.</translation>
    </message>
    <message>
        <source>If at any time you change your mind about participating you can opt out via the Tools menu. From there, go to Options &gt; General &gt; Privacy.</source>
        <comment>Fourth paragraph in the details dialog.</comment>
        <translation>Wenn Sie Ihre Meinung zur Teilnahme später ändern, können Sie sich jederzeit über das Menü „Extras“ abmelden. Wählen Sie dort Optionen &gt; Allgemein &gt; Datenschutz.</translation>
    </message>
    <message>
        <source>Brelt Privacy Policy</source>
        <comment>Privacy policy link in the details dialog. Will be surrounded by HTML tags and embedded to the third paragraph.</comment>
        <translation>Brelt-Datenschutzrichtlinie</translation>
    </message>
</context>
<context>
    <name>CInfoMessageBox</name>
    <message>
        <source>Show details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Details ausblenden</translation>
    </message>
</context>
<context>
    <name>CInfoMessageBoxDlgClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
