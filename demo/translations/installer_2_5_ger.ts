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
</TS>
