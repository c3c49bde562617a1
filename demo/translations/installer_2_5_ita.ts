<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CInstallationController</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>%1 is an essential part of the Brelt Services, and therefore it cannot be unselected.</source>
        <comment>%1 Brelt Dorod product name</comment>
        <translation>%1 è una parte essenziale dei Brelt Services e pertanto non può essere deselezionato.</translation>
    </message>
    <message>
        <source>Brelt Ixo Player</source>
        <translation>Brelt Ixo Player</translation>
    </message>
    <message>
        <source>Discover and download new music on Ixo, play it and transfer it to your device. If you’ve got a Velmora device, activate your membership.</source>
        <translation>Scopri e scarica nuova musica su Ixo, riproducila e trasferiscila sul tuo dispositivo. Se hai un dispositivo Velmora, attiva la tua iscrizione.</translation>
    </message>
</context>
<context>
    <name>CInstallerUtils</name>
    <message>
        <source>English (US)</source>
        <translation>Inglese (USA)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish (Spain)</source>
        <translation>Spagnolo (Spagna)</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
</context>
<context>
    <name>Button text</name>
    <message>
        <source>Cancel</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Avanti</translation>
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
        <translation>Iniziamo l'installazione di %1.</translation>
    </message>
    <message>
        <source>Select your language:</source>
        <comment>Text on top of the language selection list view.</comment>
        <translation>Seleziona la lingua:</translation>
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
        <translation>Leggi attentamente il seguente contratto di licenza. Per installare %1 devi accettarne le condizioni.</translation>
    </message>
    <message>
        <source>Save as text file</source>
        <translation>Salva come file di testo</translation>
    </message>
    <message>
        <source>%1 Licence Agreement.txt</source>
        <comment>%1 = Name of the product; file name for license agreement</comment>
        <translation>Contratto di licenza %1.txt</translation>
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
        <translation>Qui puoi riparare %1 o disinstallare l'applicazione.</translation>
    </message>
    <message>
        <source>Repair your %1 installation</source>
        <comment>%1 = Name of the product</comment>
        <translation>Ripara l'installazione di %1</translation>
    </message>
    <message>
        <source>Uninstall %1 from your computer</source>
        <comment>%1 = Name of the product</comment>
        <translation>Disinstalla %1 dal computer</translation>
    </message>
    <message>
        <source>Install %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Installa %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <comment>push button text</comment>
        <translation>Ripara</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <comment>push button text</comment>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>Install</source>
        <comment>push button text</comment>
        <translation>Installa</translation>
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
        <translation>Annullamento in corso...</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Installazione di %1</translation>
    </message>
    <message>
        <source>Repairing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Riparazione di %1</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Disinstallazione di %1</translation>
    </message>
    <message>
        <source>This may take a few minutes</source>
        <translation>Potrebbero essere necessari alcuni minuti</translation>
    </message>
</context>
<context>
    <name>CSelectionPage</name>
    <message>
        <source>The following applications will be installed to your computer</source>
        <translation>Le seguenti applicazioni verranno installate sul computer</translation>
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
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Checking the web for the latest version</source>
        <translation>Ricerca dell'ultima versione sul Web</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>Prima di proseguire con l'installazione è necessario scaricare gli aggiornamenti obbligatori.</translation>
    </message>
    <message>
        <source>There is an updated version of %1 available. What would you like to do?</source>
        <comment>%1 = Name of the product</comment>
        <translation>È disponibile una versione aggiornata di %1. Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>Download and install the latest version (highly recommended)</source>
        <translation>Scarica e installa l'ultima versione (consigliato)</translation>
    </message>
    <message>
        <source>Install the current version</source>
        <translation>Installa la versione corrente</translation>
    </message>
    <message>
        <source>Total download size %1MB</source>
        <comment>%1 = Download size in megabytes</comment>
        <translation>Dimensione totale del download: %1 MB</translation>
    </message>
    <message>
        <source>You are installing the latest version of %1.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Stai installando l'ultima versione di %1.</translation>
    </message>
</context>
</TS>
