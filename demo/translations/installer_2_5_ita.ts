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
    <message>
        <source>OK</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Sì a tutti</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>No</translation>
    </message>
    <message>
        <source>No to all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>No a tutti</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Più tardi</translation>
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
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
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
        <source>Here, you can uninstall %1 from your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Qui puoi disinstallare %1 dal computer.</translation>
    </message>
    <message>
        <source>Here, you can repair your %1 installation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Qui puoi riparare l'installazione di %1.</translation>
    </message>
    <message>
        <source>Here, you can install an add-on for %1.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Qui puoi installare un componente aggiuntivo per %1.</translation>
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
<context>
    <name>CCompletePage</name>
    <message>
        <source>Before you can use the application, you must restart your computer.</source>
        <translation>Prima di poter utilizzare l'applicazione, è necessario riavviare il computer.</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 installato</translation>
    </message>
    <message>
        <source>%1 has been successfully installed on your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 è stato installato correttamente nel computer.</translation>
    </message>
    <message>
        <source>Click Finish to start a wizard, which will guide you to make the most of your new application in a few easy steps.</source>
        <translation>Fai clic su Fine per avviare una procedura guidata che ti aiuterà a sfruttare al meglio la nuova applicazione in pochi semplici passaggi.</translation>
    </message>
    <message>
        <source>%1 not installed</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 non installato</translation>
    </message>
    <message>
        <source>%1 was not installed on your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 non è stato installato nel computer.</translation>
    </message>
    <message>
        <source>%1 repaired</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 riparato</translation>
    </message>
    <message>
        <source>%1 has been successfully repaired.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 è stato riparato correttamente.</translation>
    </message>
    <message>
        <source>%1 has been successfully repaired. Click Finish to finish the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 è stato riparato correttamente. Fai clic su Fine per completare la riparazione.</translation>
    </message>
    <message>
        <source>%1 not repaired</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 non riparato</translation>
    </message>
    <message>
        <source>%1 repair was cancelled. Click Back to go to the maintenance menu and complete the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La riparazione di %1 è stata annullata. Fai clic su Indietro per tornare al menu di manutenzione e completare la riparazione.</translation>
    </message>
    <message>
        <source>%1 repair failed. Click Back to go to the maintenance menu and complete the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La riparazione di %1 non è riuscita. Fai clic su Indietro per tornare al menu di manutenzione e completare la riparazione.</translation>
    </message>
    <message>
        <source>Click Cancel to exit without completing the repair.</source>
        <translation>Fai clic su Annulla per uscire senza completare la riparazione.</translation>
    </message>
    <message>
        <source>%1 uninstalled</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 disinstallato</translation>
    </message>
    <message>
        <source>%1 has been successfully uninstalled. Click Finish to finish the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 è stato disinstallato correttamente. Fai clic su Fine per completare la disinstallazione.</translation>
    </message>
    <message>
        <source>%1 not uninstalled</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 non disinstallato</translation>
    </message>
    <message>
        <source>%1 uninstallation was cancelled. Click Back to go to the maintenance menu and complete the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La disinstallazione di %1 è stata annullata. Fai clic su Indietro per tornare al menu di manutenzione e completare la disinstallazione.</translation>
    </message>
    <message>
        <source>%1 uninstallation failed. Click Back to go to the maintenance menu to retry the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La disinstallazione di %1 non è riuscita. Fai clic su Indietro per tornare al menu di manutenzione e riprovare la disinstallazione.</translation>
    </message>
    <message>
        <source>Click Cancel to exit without completing the uninstallation.</source>
        <translation>Fai clic su Annulla per uscire senza completare la disinstallazione.</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>I want to restart my computer now (highly recommended)</source>
        <translation>Voglio riavviare il computer adesso (consigliato)</translation>
    </message>
    <message>
        <source>I will restart my computer later</source>
        <translation>Riavvierò il computer più tardi</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDownloadPage</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <comment>%1 = remaining hours ("%n hour(s)"), %2 = remaining minutes ("%n minute(s)")</comment>
        <translation>Circa %1 e %2 rimanenti</translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <comment>%1 = remaining minutes ("%n minute(s)"), %2 = remaining seconds ("%n second(s)")</comment>
        <translation>Circa %1 e %2 rimanenti</translation>
    </message>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <comment>%n = remaining seconds</comment>
        <translation>
            <numerusform>Circa %n secondo rimanente</numerusform>
            <numerusform>Circa %n secondi rimanenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Download di %1 in corso...</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>Download degli aggiornamenti in corso...</translation>
    </message>
    <message>
        <source>This may take a few minutes.</source>
        <translation>L'operazione potrebbe richiedere alcuni minuti.</translation>
    </message>
    <message>
        <source>Finished downloading %1. To start installing it, click %2.</source>
        <translation>Download di %1 completato. Per avviare l'installazione, fai clic su %2.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Download complete. Brelt Installer must be restarted in order to continue with the installation. Click Restart to restart the installer and to proceed to the license agreement.</source>
        <translation>Download completato. Per proseguire con l'installazione è necessario riavviare Brelt Installer. Fai clic su Riavvia per riavviare il programma di installazione e passare al contratto di licenza.</translation>
    </message>
    <message>
        <source>The connection to the internet was lost</source>
        <translation>La connessione a Internet è stata interrotta</translation>
    </message>
    <message>
        <source>There's a problem with downloading, because it seems you're not connected to the internet. Make sure that the connection is working and try again.</source>
        <translation>Si è verificato un problema durante il download perché sembra che il computer non sia connesso a Internet. Verifica che la connessione funzioni e riprova.</translation>
    </message>
    <message>
        <source>There was a problem with the connection to the internet and downloading could not be completed. Make sure the connection is working and try again.</source>
        <translation>Si è verificato un problema con la connessione a Internet e non è stato possibile completare il download. Verifica che la connessione funzioni e riprova.</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Download annullato.</translation>
    </message>
    <message>
        <source>Preparing to install %1...</source>
        <comment>%1 product name</comment>
        <translation>Preparazione dell'installazione di %1...</translation>
    </message>
    <message>
        <source>Can't start the installation</source>
        <translation>Impossibile avviare l'installazione</translation>
    </message>
    <message>
        <source>There's a problem with installing this file, because it has an unknown signature that isn't recognized by Brelt. Please try again later.</source>
        <translation>Si è verificato un problema durante l'installazione del file perché ha una firma sconosciuta non riconosciuta da Brelt. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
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
        <translation> e </translation>
    </message>
    <message>
        <source>Installation of %1 failed</source>
        <comment>%1 = One application name</comment>
        <translation>Installazione di %1 non riuscita</translation>
    </message>
    <message>
        <source>Installation of %1 failed</source>
        <comment>%1 = Two or more application names</comment>
        <translation>Installazione di %1 non riuscita</translation>
    </message>
    <message>
        <source>Installation failed.</source>
        <translation>Installazione non riuscita.</translation>
    </message>
    <message>
        <source>%1 %2 successfully installed</source>
        <comment>%1 = product name, %2= product version</comment>
        <translation>%1 %2 installato correttamente</translation>
    </message>
    <message>
        <source>Just click Next to get going.</source>
        <translation>Fai clic su Avanti per iniziare.</translation>
    </message>
    <message>
        <source>Just click Start %1 to get going.</source>
        <comment>%1 = Name of the product, this text is shown on Finish page before VHK is started</comment>
        <translation>Fai clic su Avvia %1 per iniziare.</translation>
    </message>
    <message>
        <source>Remove the installation files from your device to free space.</source>
        <translation>Rimuovi i file di installazione dal dispositivo per liberare spazio.</translation>
    </message>
    <message>
        <source>Help us to improve our products and services by sharing your diagnostic information with Brelt.</source>
        <translation>Aiutaci a migliorare i nostri prodotti e servizi condividendo le informazioni diagnostiche con Brelt.</translation>
    </message>
    <message>
        <source>What's this?</source>
        <comment>Link text to CDC text on finish page</comment>
        <translation>Che cos'è?</translation>
    </message>
    <message>
        <source>Start %1</source>
        <comment>%1 product name, this text is a button text on Finish page</comment>
        <translation>Avvia %1</translation>
    </message>
    <message>
        <source>%1 successfully installed</source>
        <comment>%1 = names of the products</comment>
        <translation>%1 installati correttamente</translation>
    </message>
</context>
<context>
    <name>CInstallerMainWindow</name>
    <message>
        <source>Add &amp;watch folders...</source>
        <translation>Aggiungi cartelle &amp;monitorate...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Need more help?</source>
        <translation>Serve altro aiuto?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Sì a tutti</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No to all</source>
        <translation>No a tutti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Setup Sync</source>
        <translation>Configura sincronizzazione</translation>
    </message>
    <message>
        <source>Installation operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>L'operazione di installazione non è riuscita con il codice di errore %1.</translation>
    </message>
    <message>
        <source>The signature check of this installation file failed.</source>
        <translation>La verifica della firma di questo file di installazione non è riuscita.</translation>
    </message>
    <message>
        <source>The contents of this installation file could not be read.</source>
        <translation>Non è stato possibile leggere il contenuto di questo file di installazione.</translation>
    </message>
    <message>
        <source>Repair operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>L'operazione di riparazione non è riuscita con il codice di errore %1.</translation>
    </message>
    <message>
        <source>Uninstallation operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>L'operazione di disinstallazione non è riuscita con il codice di errore %1.</translation>
    </message>
    <message>
        <source>The installation package stopped the installation before it was complete.</source>
        <translation>Il pacchetto di installazione ha interrotto l'installazione prima del completamento.</translation>
    </message>
    <message>
        <source>The installation package stopped the repair before it was complete.</source>
        <translation>Il pacchetto di installazione ha interrotto la riparazione prima del completamento.</translation>
    </message>
    <message>
        <source>The installation package stopped the uninstallation before it was complete.</source>
        <translation>Il pacchetto di installazione ha interrotto la disinstallazione prima del completamento.</translation>
    </message>
    <message>
        <source>Package: %1</source>
        <comment>%1 = file name of the package that failed</comment>
        <translation>Pacchetto: %1</translation>
    </message>
    <message>
        <source>Something's gone wrong</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message>
        <source>Another installation is ongoing</source>
        <comment>Error messabox title</comment>
        <translation>È in corso un'altra installazione</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start installing %1 again.</source>
        <translation>Si è verificato un problema durante l'installazione di %1 perché nel computer è in corso un'altra installazione. Attendi il completamento di tale installazione, quindi avvia di nuovo l'installazione di %1.</translation>
    </message>
    <message>
        <source>Problem with the installation file</source>
        <comment>Error messabox title</comment>
        <translation>Problema con il file di installazione</translation>
    </message>
    <message>
        <source>There seems to be a problem with this installation file. To be able to install %1, download the latest version from &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;.</source>
        <translation>Sembra che ci sia un problema con questo file di installazione. Per installare %1, scarica la versione più recente da &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Administrator rights needed</source>
        <translation>Diritti di amministratore necessari</translation>
    </message>
    <message>
        <source>There's a problem with installing %1 on your computer, because you don't seem to have the required rights to do so. To install %1, someone with administrator rights should log on and start the installation again.</source>
        <comment>%1 = Product name</comment>
        <translation>Si è verificato un problema durante l'installazione di %1 nel computer perché non disponi dei diritti necessari. Per installare %1, un utente con diritti di amministratore deve accedere e avviare di nuovo l'installazione.</translation>
    </message>
    <message>
        <source>Cannot install %1</source>
        <translation>Impossibile installare %1</translation>
    </message>
    <message>
        <source>We're sorry, but %1 cannot be installed on your computer. Your computer's operating system is not supported.</source>
        <translation>Siamo spiacenti, ma non è possibile installare %1 nel computer. Il sistema operativo del computer non è supportato.</translation>
    </message>
    <message>
        <source>Windows Service Pack %1 is needed</source>
        <translation>È necessario Windows Service Pack %1</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because Windows Service Pack on your computer needs to be updated. First install Windows Service Pack %2 or later, and then start installing %1 again.</source>
        <comment>%1 = Name of the product, %2 = Service pack number</comment>
        <translation>Si è verificato un problema durante l'installazione di %1 perché è necessario aggiornare il Service Pack di Windows del computer. Installa prima Windows Service Pack %2 o versione successiva, quindi avvia di nuovo l'installazione di %1.</translation>
    </message>
    <message>
        <source>There is not enough disk space to complete the operation. Please free some space and try again.</source>
        <translation>Spazio su disco insufficiente per completare l'operazione. Libera spazio e riprova.</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because (some of) the installation files cannot be found. To try installing %1 again, please use the original installation files.</source>
        <translation>Si è verificato un problema durante l'installazione di %1 perché non è possibile trovare (alcuni) file di installazione. Per riprovare a installare %1, utilizza i file di installazione originali.</translation>
    </message>
    <message>
        <source>Your computer needs a Windows certificate</source>
        <comment>Error messabox title</comment>
        <translation>Il computer necessita di un certificato Windows</translation>
    </message>
    <message>
        <source>The Windows authentication certificate (VeriSign Primary Intermediate CA Certificate) is missing from your computer. Before you can install Brelt Dorod, &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.</source>
        <translation>Nel computer manca il certificato di autenticazione Windows (VeriSign Primary Intermediate CA Certificate). Prima di poter installare Brelt Dorod, &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>please install the certificate</source>
        <comment>hyperlink text</comment>
        <translation>installa il certificato</translation>
    </message>
    <message>
        <source>There's a problem with installing %2, because it cannot be installed on a computer with %1. To be able to install %2, you first need to uninstall %1.</source>
        <comment>%1 = Name of the product that is installed and causes that this installation can not continue, %2 = Name of the product being installed</comment>
        <translation>Si è verificato un problema durante l'installazione di %2 perché non può essere installato in un computer con %1. Per poter installare %2, devi prima disinstallare %1.</translation>
    </message>
    <message>
        <source>Installation cannot continue because a required product was not found on your computer. Check the application requirements and install the missing product.</source>
        <translation>Impossibile proseguire con l'installazione perché nel computer non è stato trovato un prodotto necessario. Controlla i requisiti dell'applicazione e installa il prodotto mancante.</translation>
    </message>
    <message>
        <source>There's a problem with installing %2, because it cannot be installed on a computer with current version of %1. To be able to install %2, you first need to update %1 to latest version.</source>
        <comment>%1 = Name of the product that is installed with unallowed version and causes that this installation can not continue, %2 = Name of the product being installed</comment>
        <translation>Si è verificato un problema durante l'installazione di %2 perché non può essere installato in un computer con la versione corrente di %1. Per poter installare %2, devi prima aggiornare %1 alla versione più recente.</translation>
    </message>
    <message>
        <source>Windows Media Feature Pack is needed</source>
        <comment>Error messabox title</comment>
        <translation>È necessario Windows Media Feature Pack</translation>
    </message>
    <message>
        <source> There's a problem with installing %1, because software that's required cannot be found on your computer. First &lt;a href=&quot;%2&quot;&gt;install Windows Media Feature Pack for N and KN editions of Windows 7&lt;/a&gt;, and then start installing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation> Si è verificato un problema durante l'installazione di %1 perché nel computer non è stato trovato un software necessario. &lt;a href=&quot;%2&quot;&gt;Installa prima Windows Media Feature Pack per le edizioni N e KN di Windows 7&lt;/a&gt;, quindi avvia di nuovo l'installazione di %1.</translation>
    </message>
    <message>
        <source> There's a problem with installing %1, because software that's required cannot be found on your computer. First &lt;a href=&quot;%2&quot;&gt;install Windows Media Feature Pack for Windows XP 64&lt;/a&gt;, and then start installing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation> Si è verificato un problema durante l'installazione di %1 perché nel computer non è stato trovato un software necessario. &lt;a href=&quot;%2&quot;&gt;Installa prima Windows Media Feature Pack per Windows XP 64&lt;/a&gt;, quindi avvia di nuovo l'installazione di %1.</translation>
    </message>
    <message>
        <source>To fix this, please restart your computer and try again. If this doesn't solve the problem, check if there is a new version of Brelt Dorod available at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <comment>%1 = URL to download latest installation</comment>
        <translation>Per risolvere il problema, riavvia il computer e riprova. Se il problema persiste, verifica se è disponibile una nuova versione di Brelt Dorod all'indirizzo &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>You do not have sufficient privileges to complete this installation for all users of the computer. Log on as an administrator and then retry this installation.</source>
        <translation>Non disponi dei privilegi sufficienti per completare l'installazione per tutti gli utenti del computer. Accedi come amministratore e riprova l'installazione.</translation>
    </message>
    <message>
        <source>The existing version of [2] on the PC cannot be updated using this update package. Installation cannot continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Non è possibile aggiornare la versione di [2] presente nel PC con questo pacchetto di aggiornamento. Impossibile proseguire con l'installazione.</translation>
    </message>
    <message>
        <source>Given path is not valid. Please choose another path.</source>
        <translation>Il percorso specificato non è valido. Scegli un altro percorso.</translation>
    </message>
    <message>
        <source>The selected language is different from the language used when [2] was originally installed. Select the same language that was used in the first installation or start the installation from Control Panel =&gt; Add/Remove Programs.</source>
        <comment>[2] = Name of the product</comment>
        <translation>La lingua selezionata è diversa da quella usata per l'installazione originale di [2]. Seleziona la stessa lingua della prima installazione oppure avvia l'installazione da Pannello di controllo =&gt; Installazione applicazioni.</translation>
    </message>
    <message>
        <source>The language in this update installation is different from the language used in the original installation. Installation cannot continue.</source>
        <translation>La lingua di questo aggiornamento è diversa da quella dell'installazione originale. Impossibile proseguire con l'installazione.</translation>
    </message>
    <message>
        <source>[2] installation requires that [3] [4] or later is installed before you can continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Per installare [2] è necessario che sia installato [3] [4] o versione successiva.</translation>
    </message>
    <message>
        <source>[2] requires Internet Explorer version 6.0. Update your Internet Explorer version and then restart the [2] installation.</source>
        <comment>[2] = Name of the product</comment>
        <translation>[2] richiede Internet Explorer versione 6.0. Aggiorna Internet Explorer, quindi riavvia l'installazione di [2].</translation>
    </message>
    <message>
        <source>This operating system is not supported. Installation will not continue. Please refer to the user's guide for supported operating systems.</source>
        <translation>Il sistema operativo non è supportato. L'installazione non proseguirà. Per i sistemi operativi supportati, consulta la guida per l'utente.</translation>
    </message>
    <message>
        <source>This version of [2] is already installed on this PC. Installation cancelled.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Questa versione di [2] è già installata nel PC. Installazione annullata.</translation>
    </message>
    <message>
        <source>Installation found [2] on this computer. Because [3] and [2] cannot function flawlessly in the same computer, installation was cancelled. To use [3] in this computer, first uninstall [2].</source>
        <comment>[2] = Name of the product blocking the installation, [3] = Name of the product being installed</comment>
        <translation>L'installazione ha rilevato [2] nel computer. Poiché [3] e [2] non possono funzionare correttamente nello stesso computer, l'installazione è stata annullata. Per usare [3] in questo computer, disinstalla prima [2].</translation>
    </message>
    <message>
        <source>The version of [2] already installed on this computer is newer than the one you are trying to install. Installation will not continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>La versione di [2] già installata nel computer è più recente di quella che stai cercando di installare. L'installazione non proseguirà.</translation>
    </message>
    <message>
        <source>Another version of [2] has been detected. Please remove it before continuing.</source>
        <comment>[2] = Name of the product</comment>
        <translation>È stata rilevata un'altra versione di [2]. Rimuovila prima di continuare.</translation>
    </message>
    <message>
        <source>Installation was unable to uninstall the previous version of [2].</source>
        <comment>[2] = Name of the product</comment>
        <translation>L'installazione non è riuscita a disinstallare la versione precedente di [2].</translation>
    </message>
    <message>
        <source>Hardware installation wizard is open. You must close (cancel) the wizard before continuing. Click OK after closing the wizard, or click Cancel to cancel this installation.</source>
        <translation>La procedura guidata di installazione dell'hardware è aperta. Chiudi (annulla) la procedura guidata prima di continuare. Fai clic su OK dopo averla chiusa oppure su Annulla per annullare l'installazione.</translation>
    </message>
    <message>
        <source>The USB cable requires at least Service Pack 3 for Windows 2000 or Service Pack 1 for Windows XP. You must update the Windows Service Pack or the USB cable connection will not work. Newest Microsoft Service Pack can be downloaded from Microsoft web page.</source>
        <translation>Il cavo USB richiede almeno il Service Pack 3 per Windows 2000 o il Service Pack 1 per Windows XP. Aggiorna il Service Pack di Windows, altrimenti la connessione tramite cavo USB non funzionerà. Il Service Pack più recente può essere scaricato dal sito web di Microsoft.</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Dispositivo connesso</translation>
    </message>
    <message>
        <source>You seem to have a [2] device connected to your computer via USB cable. Please disconnect the cable and retry.</source>
        <comment>[2] = Name of the manufacturer</comment>
        <translation>Sembra che un dispositivo [2] sia collegato al computer tramite cavo USB. Scollega il cavo e riprova.</translation>
    </message>
    <message>
        <source>This version of [2] cannot be used with the currently installed version of [3]. Update or uninstall [3] before trying to install [2] again.</source>
        <comment>[2] = Name of the product being installed, [3] = Name of the product blocking the installation</comment>
        <translation>Questa versione di [2] non può essere usata con la versione di [3] attualmente installata. Aggiorna o disinstalla [3] prima di riprovare a installare [2].</translation>
    </message>
    <message>
        <source>[2] requires [3] in order to function properly. Are you sure you want to continue uninstalling [3]?</source>
        <comment>[2] = Name of the product, [3] = Name of the product required to be installed</comment>
        <translation>[2] richiede [3] per funzionare correttamente. Vuoi davvero proseguire con la disinstallazione di [3]?</translation>
    </message>
    <message>
        <source>Cancel downloading?</source>
        <translation>Annullare il download?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel downloading %1?</source>
        <comment>%1 = name of the application</comment>
        <translation>Vuoi davvero annullare il download di %1?</translation>
    </message>
    <message>
        <source>Cancel installation?</source>
        <translation>Annullare l'installazione?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 installation?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Vuoi davvero annullare l'installazione di %1?</translation>
    </message>
    <message>
        <source>Cancel uninstallation?</source>
        <translation>Annullare la disinstallazione?</translation>
    </message>
    <message>
        <source>Cancel repair?</source>
        <translation>Annullare la riparazione?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the uninstallation of %1?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Vuoi davvero annullare la disinstallazione di %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 repair?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Vuoi davvero annullare la riparazione di %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel installing %1?</source>
        <comment>%1 = name of the application</comment>
        <translation>Vuoi davvero annullare l'installazione di %1?</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>It is highly recommended that you restart your computer now. &lt;br&gt;&lt;br&gt;Connecting your device to your computer without restarting the computer may lead to serious system problems.</source>
        <translation>Ti consigliamo vivamente di riavviare il computer adesso. &lt;br&gt;&lt;br&gt;Collegare il dispositivo al computer senza riavviarlo può causare gravi problemi al sistema.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Errore critico</translation>
    </message>
    <message>
        <source>Crital error (code: %1). Cannot proceed.</source>
        <comment>%1 = Error code in numeric format</comment>
        <translation>Errore critico (codice: %1). Impossibile procedere.</translation>
    </message>
    <message>
        <source>Already installed</source>
        <comment>Dialogue title</comment>
        <translation>Già installato</translation>
    </message>
    <message>
        <source>The current version of %1 is newer than the one being installed. Installation will not continue.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La versione corrente di %1 è più recente di quella in fase di installazione. L'installazione non proseguirà.</translation>
    </message>
    <message>
        <source>Initialisation failed</source>
        <translation>Inizializzazione non riuscita</translation>
    </message>
    <message>
        <source>Installer can not proceed.</source>
        <translation>Il programma di installazione non può procedere.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Start uninstallation</source>
        <translation>Avvia disinstallazione</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Disinstalla %1</translation>
    </message>
    <message>
        <source>Complete uninstallation</source>
        <comment>Complete as a verb</comment>
        <translation>Completa disinstallazione</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Ripara %1</translation>
    </message>
    <message>
        <source>This version of Windows is not supported</source>
        <comment>Warning messabox title</comment>
        <translation>Questa versione di Windows non è supportata</translation>
    </message>
    <message>
        <source>%1 doesn't support the version of Windows installed on your computer. This means that some of the features in %1 may not work perfectly. You can still go ahead with the installation and try the program out. Do you want to continue?</source>
        <translation>%1 non supporta la versione di Windows installata nel computer. Alcune funzionalità di %1 potrebbero quindi non funzionare perfettamente. Puoi comunque proseguire con l'installazione e provare il programma. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Your computer's space is running low. Having at least %1 GB of free space on your computer's %2 drive makes sure you don't run out of room right away.</source>
        <comment>%1 = required disk space in GB's, %2 = drive letter where the required space is needed</comment>
        <translation>Lo spazio sul computer si sta esaurendo. Disporre di almeno %1 GB di spazio libero sull'unità %2 del computer ti evita di rimanere subito senza spazio.</translation>
    </message>
    <message>
        <source>Your computer's space is running low. Having at least %1 MB of free space on your computer's %2 drive makes sure you don't run out of room right away.</source>
        <comment>%1 = required disk space in MB's, %2 = drive letter where the required space is needed</comment>
        <translation>Lo spazio sul computer si sta esaurendo. Disporre di almeno %1 MB di spazio libero sull'unità %2 del computer ti evita di rimanere subito senza spazio.</translation>
    </message>
    <message>
        <source>The computer's low on space</source>
        <translation>Spazio insufficiente nel computer</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>button text</comment>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Install %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Installa %1</translation>
    </message>
    <message>
        <source>The downloaded installer could not be started.</source>
        <translation>Impossibile avviare il programma di installazione scaricato.</translation>
    </message>
    <message>
        <source>The downloaded installer is damaged or not signed by us.</source>
        <translation>Il programma di installazione scaricato è danneggiato o non è firmato da noi.</translation>
    </message>
    <message>
        <source>Cancel maintenance?</source>
        <translation>Annullare la manutenzione?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 maintenance?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Vuoi davvero annullare la manutenzione di %1?</translation>
    </message>
    <message>
        <source>There's a problem with repairing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start repairing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Si è verificato un problema durante la riparazione di %1 perché nel computer è in corso un'altra installazione. Attendi il completamento di tale installazione, quindi avvia di nuovo la riparazione di %1.</translation>
    </message>
    <message>
        <source>There's a problem with uninstalling %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start uninstalling %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Si è verificato un problema durante la disinstallazione di %1 perché nel computer è in corso un'altra installazione. Attendi il completamento di tale installazione, quindi avvia di nuovo la disinstallazione di %1.</translation>
    </message>
</context>
<context>
    <name>CInstallerWizard</name>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>I accept</source>
        <translation>Accetto</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>CLanguagePage2</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>With it, you can get apps and free maps for your device, discover all the music you want, keep your device's software up to date, and much more.</source>
        <translation>Con questa applicazione puoi ottenere app e mappe gratuite per il dispositivo, scoprire tutta la musica che vuoi, mantenere aggiornato il software del dispositivo e molto altro.</translation>
    </message>
    <message>
        <source>There's a problem with downloading, because it seems you're not connected to the internet. Make sure that the connection is working and try again.</source>
        <translation>Si è verificato un problema durante il download perché sembra che il computer non sia connesso a Internet. Verifica che la connessione funzioni e riprova.</translation>
    </message>
    <message>
        <source>Let's get %1 on your computer!</source>
        <comment>%1 = name of the product</comment>
        <translation>Installa %1 sul tuo computer!</translation>
    </message>
    <message>
        <source>Let's start installing %1.</source>
        <comment>%1 = name of the product</comment>
        <translation>Iniziamo l'installazione di %1.</translation>
    </message>
    <message>
        <source>Yes, absolutely (recommended)</source>
        <comment>Answer for question 'A newer version is available. Want it?'</comment>
        <translation>Sì, certo (consigliato)</translation>
    </message>
    <message>
        <source>No. Install the current version</source>
        <comment>Answer for question 'A newer version is available. Want it?'</comment>
        <translation>No. Installa la versione corrente</translation>
    </message>
    <message>
        <source>Download size: %1 MB</source>
        <translation>Dimensioni del download: %1 MB</translation>
    </message>
    <message>
        <source>Select your language</source>
        <comment>Text on top of the language selection list view.</comment>
        <translation>Seleziona la lingua</translation>
    </message>
    <message>
        <source>Checking for the latest version...</source>
        <translation>Ricerca della versione più recente...</translation>
    </message>
    <message>
        <source>Just checking you have the latest version...</source>
        <translation>Verifichiamo che tu abbia la versione più recente...</translation>
    </message>
    <message>
        <source>You are installing the latest version (%1) with the best features and performance.</source>
        <comment>%1 the version being installed</comment>
        <translation>Stai installando la versione più recente (%1), con le migliori funzionalità e prestazioni.</translation>
    </message>
    <message>
        <source>You already have the latest version of %2 (%1) installed.</source>
        <comment>%1 the version being installed, %2 product name</comment>
        <translation>La versione più recente di %2 (%1) è già installata.</translation>
    </message>
    <message>
        <source>A newer version is available. Want it?</source>
        <translation>È disponibile una versione più recente. La vuoi?</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>Prima di proseguire con l'installazione è necessario scaricare gli aggiornamenti obbligatori.</translation>
    </message>
    <message>
        <source>To download the latest version of %1 from the web, just click %2.</source>
        <comment>%1= name of the product, %2 = 'Download' button</comment>
        <translation>Per scaricare dal web la versione più recente di %1, fai clic su %2.</translation>
    </message>
    <message>
        <source>To download the latest version of %2 (%1) from the web, just click %3.</source>
        <comment>%1 = the version, %2 = Name of the product, %3 = 'Download' button</comment>
        <translation>Per scaricare dal web la versione più recente di %2 (%1), fai clic su %3.</translation>
    </message>
    <message>
        <source>Not connected to the internet</source>
        <translation>Nessuna connessione a Internet</translation>
    </message>
    <message>
        <source>Brelt Installer needs to download files from the internet before it can continue, but it could not connect to the internet. Check your internet connection and try again.</source>
        <translation>Brelt Installer deve scaricare alcuni file da Internet prima di continuare, ma non è riuscito a connettersi. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Couldn't check for a newer version, because the update server could not be reached. Check your internet connection and click Retry, or click Install to install this version.</source>
        <translation>Impossibile cercare una versione più recente perché il server degli aggiornamenti non è raggiungibile. Verifica la connessione a Internet e fai clic su Riprova, oppure fai clic su Installa per installare questa versione.</translation>
    </message>
    <message>
        <source>Couldn't check for a newer version, because the answer from the update server can't be used. Click Retry to try again, or click Install to install this version.</source>
        <translation>Impossibile cercare una versione più recente perché la risposta del server degli aggiornamenti non è utilizzabile. Fai clic su Riprova per tentare di nuovo, oppure fai clic su Installa per installare questa versione.</translation>
    </message>
    <message>
        <source>Couldn't check for the latest version</source>
        <translation>Impossibile cercare la versione più recente</translation>
    </message>
    <message>
        <source>The answer from the update server can't be used. Please try again later.</source>
        <translation>La risposta del server degli aggiornamenti non è utilizzabile. Riprova più tardi.</translation>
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
        <translation>Prima di poter utilizzare l'applicazione, è necessario riavviare il computer.</translation>
    </message>
    <message>
        <source>Yes, I want to restart my computer now (highly recommended).</source>
        <translation>Sì, voglio riavviare il computer adesso (consigliato).</translation>
    </message>
    <message>
        <source>No, I will restart my computer later.</source>
        <translation>No, riavvierò il computer più tardi.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer and restart your computer. %1 will open automatically once you're back.</source>
        <comment>%1 = product name which is started after restart</comment>
        <translation>Fai clic su Fine per chiudere il programma di installazione e riavviare il computer. %1 si aprirà automaticamente al riavvio.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Click Finish to close the installer and restart your computer.</source>
        <translation>Fai clic su Fine per chiudere il programma di installazione e riavviare il computer.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer without restarting your computer.</source>
        <translation>Fai clic su Fine per chiudere il programma di installazione senza riavviare il computer.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer without restarting your computer. Restart it before you use %1.</source>
        <comment>%1 = product name which can be used after the restart</comment>
        <translation>Fai clic su Fine per chiudere il programma di installazione senza riavviare il computer. Riavvialo prima di usare %1.</translation>
    </message>
</context>
<context>
    <name>CSelectionWidget</name>
    <message>
        <source>Total download size %1MB</source>
        <comment>%1 = Download size in megabytes</comment>
        <translation>Dimensione totale del download: %1 MB</translation>
    </message>
    <message>
        <source>Download and install the latest version (highly recommended)</source>
        <translation>Scarica e installa l'ultima versione (consigliato)</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>Prima di proseguire con l'installazione è necessario scaricare gli aggiornamenti obbligatori.</translation>
    </message>
    <message>
        <source>Downloading updates, about %1 minutes left.</source>
        <translation>Download degli aggiornamenti, circa %1 minuti rimanenti.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Download completato.</translation>
    </message>
    <message>
        <source>Updates waiting to be downloaded.</source>
        <translation>Aggiornamenti in attesa di download.</translation>
    </message>
</context>
<context>
    <name>LicenceText</name>
    <message>
        <source>the disk did not take the whole text</source>
        <translation>il disco non ha accolto tutto il testo</translation>
    </message>
    <message>
        <source>Save as text file</source>
        <translation>Salva come file di testo</translation>
    </message>
    <message>
        <source>The licence agreement could not be saved to %1: %2</source>
        <comment>%1 = file name, %2 = reason given by the system</comment>
        <translation>Impossibile salvare il contratto di licenza in %1: %2</translation>
    </message>
    <message>
        <source>The licence agreement cannot be shown here: its file is larger than %1 MB.</source>
        <comment>%1 = the largest size shown, in megabytes</comment>
        <translation>Il contratto di licenza non può essere mostrato qui: il suo file supera %1 MB.</translation>
    </message>
    <message>
        <source>The licence agreement could not be read.</source>
        <translation>Non è stato possibile leggere il contratto di licenza.</translation>
    </message>
    <message>
        <source>The licence agreement could not be found.</source>
        <translation>Impossibile trovare il contratto di licenza.</translation>
    </message>
</context>
<context>
    <name>Link text</name>
    <message>
        <source>Need more help?</source>
        <comment>Link to help topic.</comment>
        <translation>Serve altro aiuto?</translation>
    </message>
</context>
<context>
    <name>Dialog caption</name>
    <message>
        <source>Close</source>
        <comment>Tooltip/menu item for the close button in the caption</comment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Minimise</source>
        <comment>Tooltip/menu item for the minimize button in the caption</comment>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximise</source>
        <comment>Tooltip/menu item for the maximize button in the caption</comment>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>Tooltip/menu item for the restore button in the caption</comment>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>Menu item for the moving the window in the system menu</comment>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Resize</source>
        <comment>Menu item for the resizing the window in the system menu</comment>
        <translation>Ridimensiona</translation>
    </message>
</context>
<context>
    <name>Mainframe window</name>
    <message>
        <source>%1 for operators</source>
        <comment>Window title postfix (or prefix) of operator builds, e.g. &quot;Brelt Dorod 1.2 for operators&quot;.</comment>
        <translation>%1 per operatori</translation>
    </message>
</context>
<context>
    <name>Label text</name>
    <message>
        <source>Improvement initiative</source>
        <comment>Title of the CDC Details dialog.</comment>
        <translation>Iniziativa di miglioramento</translation>
    </message>
    <message>
        <source>By taking part in Brelt's improvement initiative you're helping us to make our products and services better for everyone. With your agreement Brelt Dorod will automatically collect diagnostic information about your computer and connected Brelt devices.</source>
        <comment>First paragraph in the details dialog</comment>
        <translation>Partecipando all'iniziativa di miglioramento di Brelt ci aiuti a rendere i nostri prodotti e servizi migliori per tutti. Con il tuo consenso, Brelt Dorod raccoglierà automaticamente informazioni diagnostiche sul computer e sui dispositivi Brelt collegati.</translation>
    </message>
    <message>
        <source>This information is for statistical purposes and does not contain your contact details. It includes, for example, details about your operating system, Brelt device models and serial numbers, hardware and software versions, error statistics and connection types. We may also collect information about your use of certain Brelt Dorod features.</source>
        <comment>Second paragraph in the details dialog.</comment>
        <translation>Queste informazioni hanno scopi statistici e non contengono i tuoi dati di contatto. Includono, ad esempio, dettagli sul sistema operativo, modelli e numeri di serie dei dispositivi Brelt, versioni di hardware e software, statistiche sugli errori e tipi di connessione. Potremmo anche raccogliere informazioni sull'uso di alcune funzionalità di Brelt Dorod.</translation>
    </message>
    <message>
        <source>The data will be transferred to Brelt in an encrypted format and used to improve Brelt products and services in accordance with the %1</source>
        <comment>Third paragraph in the details dialog. %1 is replaced by a hyperlink (https://www.brelt.com/privacy).</comment>
        <translation>I dati verranno trasferiti a Brelt in formato crittografato e utilizzati per migliorare i prodotti e i servizi Brelt in conformità con la %1</translation>
    </message>
    <message>
        <source>If at any time you change your mind about participating you can opt out via the Tools menu. From there, go to Options &gt; General &gt; Privacy.</source>
        <comment>Fourth paragraph in the details dialog.</comment>
        <translation>Se in qualsiasi momento cambi idea, puoi rinunciare alla partecipazione dal menu Strumenti, scegliendo Opzioni &gt; Generale &gt; Privacy.</translation>
    </message>
    <message>
        <source>Brelt Privacy Policy</source>
        <comment>Privacy policy link in the details dialog. Will be surrounded by HTML tags and embedded to the third paragraph.</comment>
        <translation>Informativa sulla privacy di Brelt</translation>
    </message>
</context>
<context>
    <name>CInfoMessageBox</name>
    <message>
        <source>Show details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Nascondi dettagli</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
</TS>
