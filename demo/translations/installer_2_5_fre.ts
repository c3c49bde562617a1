<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CInstallationController</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>%1 is an essential part of the Brelt Services, and therefore it cannot be unselected.</source>
        <comment>%1 Brelt Dorod product name</comment>
        <translation>%1 fait partie intégrante des Brelt Services et ne peut donc pas être désélectionné.</translation>
    </message>
    <message>
        <source>Brelt Ixo Player</source>
        <translation>Brelt Ixo Player</translation>
    </message>
    <message>
        <source>Discover and download new music on Ixo, play it and transfer it to your device. If you’ve got a Velmora device, activate your membership.</source>
        <translation>Découvrez et téléchargez de la musique sur Ixo, écoutez-la et transférez-la sur votre appareil. Si vous possédez un appareil Velmora, activez votre abonnement.</translation>
    </message>
</context>
<context>
    <name>CInstallerUtils</name>
    <message>
        <source>English (US)</source>
        <translation>Anglais (États-Unis)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish (Spain)</source>
        <translation>Espagnol (Espagne)</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
</context>
<context>
    <name>Button text</name>
    <message>
        <source>Cancel</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Non</translation>
    </message>
    <message>
        <source>No to all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Non pour tout</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Ignorer les modifications</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Plus tard</translation>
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
        <translation>Commençons l'installation de %1.</translation>
    </message>
    <message>
        <source>Select your language:</source>
        <comment>Text on top of the language selection list view.</comment>
        <translation>Sélectionnez votre langue :</translation>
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
        <translation>Veuillez lire attentivement le contrat de licence suivant. Vous devez en accepter les conditions pour pouvoir installer %1.</translation>
    </message>
    <message>
        <source>Save as text file</source>
        <translation>Enregistrer comme fichier texte</translation>
    </message>
    <message>
        <source>%1 Licence Agreement.txt</source>
        <comment>%1 = Name of the product; file name for license agreement</comment>
        <translation>Contrat de licence %1.txt</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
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
        <translation>Vous pouvez ici réparer %1 ou désinstaller l'application.</translation>
    </message>
    <message>
        <source>Here, you can uninstall %1 from your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Vous pouvez ici désinstaller %1 de votre ordinateur.</translation>
    </message>
    <message>
        <source>Here, you can repair your %1 installation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Vous pouvez ici réparer votre installation de %1.</translation>
    </message>
    <message>
        <source>Here, you can install an add-on for %1.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Vous pouvez ici installer un module complémentaire pour %1.</translation>
    </message>
    <message>
        <source>Repair your %1 installation</source>
        <comment>%1 = Name of the product</comment>
        <translation>Réparer votre installation de %1</translation>
    </message>
    <message>
        <source>Uninstall %1 from your computer</source>
        <comment>%1 = Name of the product</comment>
        <translation>Désinstaller %1 de votre ordinateur</translation>
    </message>
    <message>
        <source>Install %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Installer %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <comment>push button text</comment>
        <translation>Réparer</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <comment>push button text</comment>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>Install</source>
        <comment>push button text</comment>
        <translation>Installer</translation>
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
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Installation de %1</translation>
    </message>
    <message>
        <source>Repairing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Réparation de %1</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Désinstallation de %1</translation>
    </message>
    <message>
        <source>This may take a few minutes</source>
        <translation>Cela peut prendre quelques minutes</translation>
    </message>
</context>
<context>
    <name>CSelectionPage</name>
    <message>
        <source>The following applications will be installed to your computer</source>
        <translation>Les applications suivantes seront installées sur votre ordinateur</translation>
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
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Checking the web for the latest version</source>
        <translation>Recherche de la dernière version sur le Web</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>Les mises à jour obligatoires doivent être téléchargées avant de poursuivre l'installation.</translation>
    </message>
    <message>
        <source>There is an updated version of %1 available. What would you like to do?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Une version mise à jour de %1 est disponible. Que souhaitez-vous faire ?</translation>
    </message>
    <message>
        <source>Download and install the latest version (highly recommended)</source>
        <translation>Télécharger et installer la dernière version (vivement recommandé)</translation>
    </message>
    <message>
        <source>Install the current version</source>
        <translation>Installer la version actuelle</translation>
    </message>
    <message>
        <source>Total download size %1MB</source>
        <comment>%1 = Download size in megabytes</comment>
        <translation>Taille totale du téléchargement : %1 Mo</translation>
    </message>
    <message>
        <source>You are installing the latest version of %1.</source>
        <comment>%1 = Name of the product</comment>
        <translation>Vous installez la dernière version de %1.</translation>
    </message>
</context>
<context>
    <name>CCompletePage</name>
    <message>
        <source>Before you can use the application, you must restart your computer.</source>
        <translation>Vous devez redémarrer votre ordinateur avant de pouvoir utiliser l'application.</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 installé</translation>
    </message>
    <message>
        <source>%1 has been successfully installed on your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 a été installé avec succès sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Click Finish to start a wizard, which will guide you to make the most of your new application in a few easy steps.</source>
        <translation>Cliquez sur Terminer pour lancer un assistant qui vous aidera, en quelques étapes simples, à tirer le meilleur parti de votre nouvelle application.</translation>
    </message>
    <message>
        <source>%1 not installed</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 non installé</translation>
    </message>
    <message>
        <source>%1 was not installed on your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 n'a pas été installé sur votre ordinateur.</translation>
    </message>
    <message>
        <source>%1 repaired</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 réparé</translation>
    </message>
    <message>
        <source>%1 has been successfully repaired.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 a été réparé avec succès.</translation>
    </message>
    <message>
        <source>%1 has been successfully repaired. Click Finish to finish the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 a été réparé avec succès. Cliquez sur Terminer pour terminer la réparation.</translation>
    </message>
    <message>
        <source>%1 not repaired</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 non réparé</translation>
    </message>
    <message>
        <source>%1 repair was cancelled. Click Back to go to the maintenance menu and complete the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La réparation de %1 a été annulée. Cliquez sur Précédent pour revenir au menu de maintenance et terminer la réparation.</translation>
    </message>
    <message>
        <source>%1 repair failed. Click Back to go to the maintenance menu and complete the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La réparation de %1 a échoué. Cliquez sur Précédent pour revenir au menu de maintenance et terminer la réparation.</translation>
    </message>
    <message>
        <source>Click Cancel to exit without completing the repair.</source>
        <translation>Cliquez sur Annuler pour quitter sans terminer la réparation.</translation>
    </message>
    <message>
        <source>%1 uninstalled</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 désinstallé</translation>
    </message>
    <message>
        <source>%1 has been successfully uninstalled. Click Finish to finish the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 a été désinstallé avec succès. Cliquez sur Terminer pour terminer la désinstallation.</translation>
    </message>
    <message>
        <source>%1 not uninstalled</source>
        <comment>%1 = Name of the product</comment>
        <translation>%1 non désinstallé</translation>
    </message>
    <message>
        <source>%1 uninstallation was cancelled. Click Back to go to the maintenance menu and complete the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La désinstallation de %1 a été annulée. Cliquez sur Précédent pour revenir au menu de maintenance et terminer la désinstallation.</translation>
    </message>
    <message>
        <source>%1 uninstallation failed. Click Back to go to the maintenance menu to retry the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La désinstallation de %1 a échoué. Cliquez sur Précédent pour revenir au menu de maintenance et relancer la désinstallation.</translation>
    </message>
    <message>
        <source>Click Cancel to exit without completing the uninstallation.</source>
        <translation>Cliquez sur Annuler pour quitter sans terminer la désinstallation.</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>I want to restart my computer now (highly recommended)</source>
        <translation>Je veux redémarrer mon ordinateur maintenant (fortement recommandé)</translation>
    </message>
    <message>
        <source>I will restart my computer later</source>
        <translation>Je redémarrerai mon ordinateur plus tard</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CDownloadPage</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <comment>%1 = remaining hours ("%n hour(s)"), %2 = remaining minutes ("%n minute(s)")</comment>
        <translation>Il reste environ %1 %2</translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <comment>%1 = remaining minutes ("%n minute(s)"), %2 = remaining seconds ("%n second(s)")</comment>
        <translation>Il reste environ %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <comment>%n = remaining seconds</comment>
        <translation>
            <numerusform>Il reste environ %n seconde</numerusform>
            <numerusform>Il reste environ %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>Téléchargement de %1...</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>Téléchargement des mises à jour...</translation>
    </message>
    <message>
        <source>This may take a few minutes.</source>
        <translation>Cela peut prendre quelques minutes.</translation>
    </message>
    <message>
        <source>Finished downloading %1. To start installing it, click %2.</source>
        <translation>Le téléchargement de %1 est terminé. Pour lancer l'installation, cliquez sur %2.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Download complete. Brelt Installer must be restarted in order to continue with the installation. Click Restart to restart the installer and to proceed to the license agreement.</source>
        <translation>Téléchargement terminé. Brelt Installer doit être redémarré pour poursuivre l'installation. Cliquez sur Redémarrer pour redémarrer le programme d'installation et passer au contrat de licence.</translation>
    </message>
    <message>
        <source>The connection to the internet was lost</source>
        <translation>La connexion à Internet a été perdue</translation>
    </message>
    <message>
        <source>There's a problem with downloading, because it seems you're not connected to the internet. Make sure that the connection is working and try again.</source>
        <translation>Le téléchargement a rencontré un problème, car vous ne semblez pas être connecté à Internet. Vérifiez que la connexion fonctionne, puis réessayez.</translation>
    </message>
    <message>
        <source>There was a problem with the connection to the internet and downloading could not be completed. Make sure the connection is working and try again.</source>
        <translation>Un problème de connexion à Internet a empêché la fin du téléchargement. Vérifiez que la connexion fonctionne, puis réessayez.</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>Téléchargement annulé.</translation>
    </message>
    <message>
        <source>Preparing to install %1...</source>
        <comment>%1 product name</comment>
        <translation>Préparation de l'installation de %1...</translation>
    </message>
    <message>
        <source>Can't start the installation</source>
        <translation>Impossible de lancer l'installation</translation>
    </message>
    <message>
        <source>There's a problem with installing this file, because it has an unknown signature that isn't recognized by Brelt. Please try again later.</source>
        <translation>L'installation de ce fichier a rencontré un problème, car il porte une signature inconnue que Brelt ne reconnaît pas. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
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
        <translation> et </translation>
    </message>
    <message>
        <source>Installation of %1 failed</source>
        <comment>%1 = One application name</comment>
        <translation>L'installation de %1 a échoué</translation>
    </message>
    <message>
        <source>Installation of %1 failed</source>
        <comment>%1 = Two or more application names</comment>
        <translation>L'installation de %1 a échoué</translation>
    </message>
    <message>
        <source>Installation failed.</source>
        <translation>L'installation a échoué.</translation>
    </message>
    <message>
        <source>%1 %2 successfully installed</source>
        <comment>%1 = product name, %2= product version</comment>
        <translation>%1 %2 installé avec succès</translation>
    </message>
    <message>
        <source>Just click Next to get going.</source>
        <translation>Cliquez simplement sur Suivant pour commencer.</translation>
    </message>
    <message>
        <source>Just click Start %1 to get going.</source>
        <comment>%1 = Name of the product, this text is shown on Finish page before VHK is started</comment>
        <translation>Cliquez simplement sur Démarrer %1 pour commencer.</translation>
    </message>
    <message>
        <source>Remove the installation files from your device to free space.</source>
        <translation>Supprimez les fichiers d'installation de votre appareil pour libérer de l'espace.</translation>
    </message>
    <message>
        <source>Help us to improve our products and services by sharing your diagnostic information with Brelt.</source>
        <translation>Aidez-nous à améliorer nos produits et services en partageant vos informations de diagnostic avec Brelt.</translation>
    </message>
    <message>
        <source>What's this?</source>
        <comment>Link text to CDC text on finish page</comment>
        <translation>Qu'est-ce que c'est ?</translation>
    </message>
    <message>
        <source>Start %1</source>
        <comment>%1 product name, this text is a button text on Finish page</comment>
        <translation>Démarrer %1</translation>
    </message>
    <message>
        <source>%1 successfully installed</source>
        <comment>%1 = names of the products</comment>
        <translation>%1 installés avec succès</translation>
    </message>
</context>
<context>
    <name>CInstallerMainWindow</name>
    <message>
        <source>Add &amp;watch folders...</source>
        <translation>Ajouter des dossiers &amp;surveillés...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenêtre</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Need more help?</source>
        <translation>Besoin d'aide ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No to all</source>
        <translation>Non pour tout</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorer les modifications</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Setup Sync</source>
        <translation>Configurer la synchronisation</translation>
    </message>
    <message>
        <source>Installation operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>L'opération d'installation a échoué avec le code d'erreur %1.</translation>
    </message>
    <message>
        <source>The signature check of this installation file failed.</source>
        <translation>La vérification de la signature de ce fichier d'installation a échoué.</translation>
    </message>
    <message>
        <source>The contents of this installation file could not be read.</source>
        <translation>Le contenu de ce fichier d'installation n'a pas pu être lu.</translation>
    </message>
    <message>
        <source>Repair operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>L'opération de réparation a échoué avec le code d'erreur %1.</translation>
    </message>
    <message>
        <source>Uninstallation operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>L'opération de désinstallation a échoué avec le code d'erreur %1.</translation>
    </message>
    <message>
        <source>The installation package stopped the installation before it was complete.</source>
        <translation>Le package d'installation a interrompu l'installation avant la fin.</translation>
    </message>
    <message>
        <source>The installation package stopped the repair before it was complete.</source>
        <translation>Le package d'installation a interrompu la réparation avant la fin.</translation>
    </message>
    <message>
        <source>The installation package stopped the uninstallation before it was complete.</source>
        <translation>Le package d'installation a interrompu la désinstallation avant la fin.</translation>
    </message>
    <message>
        <source>Package: %1</source>
        <comment>%1 = file name of the package that failed</comment>
        <translation>Package : %1</translation>
    </message>
    <message>
        <source>Something's gone wrong</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>Another installation is ongoing</source>
        <comment>Error messabox title</comment>
        <translation>Une autre installation est en cours</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start installing %1 again.</source>
        <translation>L'installation de %1 a rencontré un problème, car une autre installation est en cours sur votre ordinateur. Attendez la fin de cette installation, puis relancez l'installation de %1.</translation>
    </message>
    <message>
        <source>Problem with the installation file</source>
        <comment>Error messabox title</comment>
        <translation>Problème avec le fichier d'installation</translation>
    </message>
    <message>
        <source>There seems to be a problem with this installation file. To be able to install %1, download the latest version from &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;.</source>
        <translation>Ce fichier d'installation semble présenter un problème. Pour pouvoir installer %1, téléchargez la dernière version à partir de &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Administrator rights needed</source>
        <translation>Droits d'administrateur requis</translation>
    </message>
    <message>
        <source>There's a problem with installing %1 on your computer, because you don't seem to have the required rights to do so. To install %1, someone with administrator rights should log on and start the installation again.</source>
        <comment>%1 = Product name</comment>
        <translation>L'installation de %1 sur votre ordinateur a rencontré un problème, car vous ne semblez pas disposer des droits nécessaires. Pour installer %1, une personne disposant des droits d'administrateur doit ouvrir une session et relancer l'installation.</translation>
    </message>
    <message>
        <source>Cannot install %1</source>
        <translation>Impossible d'installer %1</translation>
    </message>
    <message>
        <source>We're sorry, but %1 cannot be installed on your computer. Your computer's operating system is not supported.</source>
        <translation>Nous sommes désolés, mais %1 ne peut pas être installé sur votre ordinateur. Le système d'exploitation de votre ordinateur n'est pas pris en charge.</translation>
    </message>
    <message>
        <source>Windows Service Pack %1 is needed</source>
        <translation>Windows Service Pack %1 est requis</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because Windows Service Pack on your computer needs to be updated. First install Windows Service Pack %2 or later, and then start installing %1 again.</source>
        <comment>%1 = Name of the product, %2 = Service pack number</comment>
        <translation>L'installation de %1 a rencontré un problème, car le Service Pack de Windows de votre ordinateur doit être mis à jour. Installez d'abord Windows Service Pack %2 ou une version ultérieure, puis relancez l'installation de %1.</translation>
    </message>
    <message>
        <source>There is not enough disk space to complete the operation. Please free some space and try again.</source>
        <translation>L'espace disque est insuffisant pour terminer l'opération. Libérez de l'espace, puis réessayez.</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because (some of) the installation files cannot be found. To try installing %1 again, please use the original installation files.</source>
        <translation>L'installation de %1 a rencontré un problème, car des fichiers d'installation sont introuvables. Pour réessayer d'installer %1, utilisez les fichiers d'installation d'origine.</translation>
    </message>
    <message>
        <source>Your computer needs a Windows certificate</source>
        <comment>Error messabox title</comment>
        <translation>Votre ordinateur a besoin d'un certificat Windows</translation>
    </message>
    <message>
        <source>The Windows authentication certificate (VeriSign Primary Intermediate CA Certificate) is missing from your computer. Before you can install Brelt Dorod, &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.</source>
        <translation>Le certificat d'authentification Windows (VeriSign Primary Intermediate CA Certificate) est absent de votre ordinateur. Avant de pouvoir installer Brelt Dorod, &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>please install the certificate</source>
        <comment>hyperlink text</comment>
        <translation>veuillez installer le certificat</translation>
    </message>
    <message>
        <source>There's a problem with installing %2, because it cannot be installed on a computer with %1. To be able to install %2, you first need to uninstall %1.</source>
        <comment>%1 = Name of the product that is installed and causes that this installation can not continue, %2 = Name of the product being installed</comment>
        <translation>L'installation de %2 a rencontré un problème, car il ne peut pas être installé sur un ordinateur équipé de %1. Pour pouvoir installer %2, vous devez d'abord désinstaller %1.</translation>
    </message>
    <message>
        <source>Installation cannot continue because a required product was not found on your computer. Check the application requirements and install the missing product.</source>
        <translation>L'installation ne peut pas continuer, car un produit requis est introuvable sur votre ordinateur. Vérifiez la configuration requise de l'application et installez le produit manquant.</translation>
    </message>
    <message>
        <source>There's a problem with installing %2, because it cannot be installed on a computer with current version of %1. To be able to install %2, you first need to update %1 to latest version.</source>
        <comment>%1 = Name of the product that is installed with unallowed version and causes that this installation can not continue, %2 = Name of the product being installed</comment>
        <translation>L'installation de %2 a rencontré un problème, car il ne peut pas être installé sur un ordinateur équipé de la version actuelle de %1. Pour pouvoir installer %2, vous devez d'abord mettre à jour %1 vers la dernière version.</translation>
    </message>
    <message>
        <source>Windows Media Feature Pack is needed</source>
        <comment>Error messabox title</comment>
        <translation>Windows Media Feature Pack est requis</translation>
    </message>
    <message>
        <source> There's a problem with installing %1, because software that's required cannot be found on your computer. First &lt;a href=&quot;%2&quot;&gt;install Windows Media Feature Pack for N and KN editions of Windows 7&lt;/a&gt;, and then start installing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation> L'installation de %1 a rencontré un problème, car un logiciel requis est introuvable sur votre ordinateur. &lt;a href=&quot;%2&quot;&gt;Installez d'abord Windows Media Feature Pack pour les éditions N et KN de Windows 7&lt;/a&gt;, puis relancez l'installation de %1.</translation>
    </message>
    <message>
        <source> There's a problem with installing %1, because software that's required cannot be found on your computer. First &lt;a href=&quot;%2&quot;&gt;install Windows Media Feature Pack for Windows XP 64&lt;/a&gt;, and then start installing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation> L'installation de %1 a rencontré un problème, car un logiciel requis est introuvable sur votre ordinateur. &lt;a href=&quot;%2&quot;&gt;Installez d'abord Windows Media Feature Pack pour Windows XP 64&lt;/a&gt;, puis relancez l'installation de %1.</translation>
    </message>
    <message>
        <source>To fix this, please restart your computer and try again. If this doesn't solve the problem, check if there is a new version of Brelt Dorod available at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <comment>%1 = URL to download latest installation</comment>
        <translation>Pour résoudre ce problème, redémarrez votre ordinateur et réessayez. Si le problème persiste, vérifiez si une nouvelle version de Brelt Dorod est disponible à l'adresse &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>You do not have sufficient privileges to complete this installation for all users of the computer. Log on as an administrator and then retry this installation.</source>
        <translation>Vous ne disposez pas des privilèges suffisants pour effectuer cette installation pour tous les utilisateurs de l'ordinateur. Ouvrez une session en tant qu'administrateur, puis relancez cette installation.</translation>
    </message>
    <message>
        <source>The existing version of [2] on the PC cannot be updated using this update package. Installation cannot continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>La version de [2] présente sur le PC ne peut pas être mise à jour avec ce package de mise à jour. L'installation ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Given path is not valid. Please choose another path.</source>
        <translation>Le chemin indiqué n'est pas valide. Veuillez choisir un autre chemin.</translation>
    </message>
    <message>
        <source>The selected language is different from the language used when [2] was originally installed. Select the same language that was used in the first installation or start the installation from Control Panel =&gt; Add/Remove Programs.</source>
        <comment>[2] = Name of the product</comment>
        <translation>La langue sélectionnée est différente de celle utilisée lors de l'installation initiale de [2]. Sélectionnez la langue utilisée lors de la première installation ou lancez l'installation depuis Panneau de configuration =&gt; Ajout/Suppression de programmes.</translation>
    </message>
    <message>
        <source>The language in this update installation is different from the language used in the original installation. Installation cannot continue.</source>
        <translation>La langue de cette mise à jour est différente de celle de l'installation d'origine. L'installation ne peut pas continuer.</translation>
    </message>
    <message>
        <source>[2] installation requires that [3] [4] or later is installed before you can continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>L'installation de [2] nécessite que [3] [4] ou une version ultérieure soit installé avant de pouvoir continuer.</translation>
    </message>
    <message>
        <source>[2] requires Internet Explorer version 6.0. Update your Internet Explorer version and then restart the [2] installation.</source>
        <comment>[2] = Name of the product</comment>
        <translation>[2] nécessite Internet Explorer version 6.0. Mettez à jour Internet Explorer, puis relancez l'installation de [2].</translation>
    </message>
    <message>
        <source>This operating system is not supported. Installation will not continue. Please refer to the user's guide for supported operating systems.</source>
        <translation>Ce système d'exploitation n'est pas pris en charge. L'installation ne va pas continuer. Consultez le guide de l'utilisateur pour connaître les systèmes d'exploitation pris en charge.</translation>
    </message>
    <message>
        <source>This version of [2] is already installed on this PC. Installation cancelled.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Cette version de [2] est déjà installée sur ce PC. Installation annulée.</translation>
    </message>
    <message>
        <source>Installation found [2] on this computer. Because [3] and [2] cannot function flawlessly in the same computer, installation was cancelled. To use [3] in this computer, first uninstall [2].</source>
        <comment>[2] = Name of the product blocking the installation, [3] = Name of the product being installed</comment>
        <translation>L'installation a détecté [2] sur cet ordinateur. Comme [3] et [2] ne peuvent pas fonctionner correctement sur le même ordinateur, l'installation a été annulée. Pour utiliser [3] sur cet ordinateur, désinstallez d'abord [2].</translation>
    </message>
    <message>
        <source>The version of [2] already installed on this computer is newer than the one you are trying to install. Installation will not continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>La version de [2] déjà installée sur cet ordinateur est plus récente que celle que vous essayez d'installer. L'installation ne va pas continuer.</translation>
    </message>
    <message>
        <source>Another version of [2] has been detected. Please remove it before continuing.</source>
        <comment>[2] = Name of the product</comment>
        <translation>Une autre version de [2] a été détectée. Veuillez la supprimer avant de continuer.</translation>
    </message>
    <message>
        <source>Installation was unable to uninstall the previous version of [2].</source>
        <comment>[2] = Name of the product</comment>
        <translation>L'installation n'a pas pu désinstaller la version précédente de [2].</translation>
    </message>
    <message>
        <source>Hardware installation wizard is open. You must close (cancel) the wizard before continuing. Click OK after closing the wizard, or click Cancel to cancel this installation.</source>
        <translation>L'assistant d'installation de matériel est ouvert. Vous devez fermer (annuler) l'assistant avant de continuer. Cliquez sur OK après avoir fermé l'assistant, ou sur Annuler pour annuler cette installation.</translation>
    </message>
    <message>
        <source>The USB cable requires at least Service Pack 3 for Windows 2000 or Service Pack 1 for Windows XP. You must update the Windows Service Pack or the USB cable connection will not work. Newest Microsoft Service Pack can be downloaded from Microsoft web page.</source>
        <translation>Le câble USB nécessite au moins le Service Pack 3 pour Windows 2000 ou le Service Pack 1 pour Windows XP. Vous devez mettre à jour le Service Pack de Windows, sinon la connexion par câble USB ne fonctionnera pas. Le dernier Service Pack peut être téléchargé depuis le site web de Microsoft.</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>Appareil connecté</translation>
    </message>
    <message>
        <source>You seem to have a [2] device connected to your computer via USB cable. Please disconnect the cable and retry.</source>
        <comment>[2] = Name of the manufacturer</comment>
        <translation>Un appareil [2] semble être connecté à votre ordinateur par câble USB. Veuillez débrancher le câble et réessayer.</translation>
    </message>
    <message>
        <source>This version of [2] cannot be used with the currently installed version of [3]. Update or uninstall [3] before trying to install [2] again.</source>
        <comment>[2] = Name of the product being installed, [3] = Name of the product blocking the installation</comment>
        <translation>Cette version de [2] ne peut pas être utilisée avec la version actuellement installée de [3]. Mettez à jour ou désinstallez [3] avant de réessayer d'installer [2].</translation>
    </message>
    <message>
        <source>[2] requires [3] in order to function properly. Are you sure you want to continue uninstalling [3]?</source>
        <comment>[2] = Name of the product, [3] = Name of the product required to be installed</comment>
        <translation>[2] a besoin de [3] pour fonctionner correctement. Voulez-vous vraiment poursuivre la désinstallation de [3] ?</translation>
    </message>
    <message>
        <source>Cancel downloading?</source>
        <translation>Annuler le téléchargement ?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel downloading %1?</source>
        <comment>%1 = name of the application</comment>
        <translation>Voulez-vous vraiment annuler le téléchargement de %1 ?</translation>
    </message>
    <message>
        <source>Cancel installation?</source>
        <translation>Annuler l'installation ?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 installation?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Voulez-vous vraiment annuler l'installation de %1 ?</translation>
    </message>
    <message>
        <source>Cancel uninstallation?</source>
        <translation>Annuler la désinstallation ?</translation>
    </message>
    <message>
        <source>Cancel repair?</source>
        <translation>Annuler la réparation ?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the uninstallation of %1?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Voulez-vous vraiment annuler la désinstallation de %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 repair?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Voulez-vous vraiment annuler la réparation de %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel installing %1?</source>
        <comment>%1 = name of the application</comment>
        <translation>Voulez-vous vraiment annuler l'installation de %1 ?</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <source>It is highly recommended that you restart your computer now. &lt;br&gt;&lt;br&gt;Connecting your device to your computer without restarting the computer may lead to serious system problems.</source>
        <translation>Il est fortement recommandé de redémarrer votre ordinateur maintenant. &lt;br&gt;&lt;br&gt;Connecter votre appareil à l'ordinateur sans l'avoir redémarré peut provoquer de graves problèmes système.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Crital error (code: %1). Cannot proceed.</source>
        <comment>%1 = Error code in numeric format</comment>
        <translation>Erreur critique (code : %1). Impossible de continuer.</translation>
    </message>
    <message>
        <source>Already installed</source>
        <comment>Dialogue title</comment>
        <translation>Déjà installé</translation>
    </message>
    <message>
        <source>The current version of %1 is newer than the one being installed. Installation will not continue.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La version actuelle de %1 est plus récente que celle en cours d'installation. L'installation ne va pas continuer.</translation>
    </message>
    <message>
        <source>Initialisation failed</source>
        <translation>Échec de l'initialisation</translation>
    </message>
    <message>
        <source>Installer can not proceed.</source>
        <translation>Le programme d'installation ne peut pas continuer.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Start uninstallation</source>
        <translation>Démarrer la désinstallation</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Désinstaller %1</translation>
    </message>
    <message>
        <source>Complete uninstallation</source>
        <comment>Complete as a verb</comment>
        <translation>Terminer la désinstallation</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Réparer %1</translation>
    </message>
    <message>
        <source>This version of Windows is not supported</source>
        <comment>Warning messabox title</comment>
        <translation>Cette version de Windows n'est pas prise en charge</translation>
    </message>
    <message>
        <source>%1 doesn't support the version of Windows installed on your computer. This means that some of the features in %1 may not work perfectly. You can still go ahead with the installation and try the program out. Do you want to continue?</source>
        <translation>%1 ne prend pas en charge la version de Windows installée sur votre ordinateur. Certaines fonctionnalités de %1 risquent donc de ne pas fonctionner parfaitement. Vous pouvez quand même poursuivre l'installation et essayer le programme. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Your computer's space is running low. Having at least %1 GB of free space on your computer's %2 drive makes sure you don't run out of room right away.</source>
        <comment>%1 = required disk space in GB's, %2 = drive letter where the required space is needed</comment>
        <translation>L'espace disque de votre ordinateur devient insuffisant. Disposer d'au moins %1 Go d'espace libre sur le lecteur %2 de votre ordinateur vous évitera d'en manquer tout de suite.</translation>
    </message>
    <message>
        <source>Your computer's space is running low. Having at least %1 MB of free space on your computer's %2 drive makes sure you don't run out of room right away.</source>
        <comment>%1 = required disk space in MB's, %2 = drive letter where the required space is needed</comment>
        <translation>L'espace disque de votre ordinateur devient insuffisant. Disposer d'au moins %1 Mo d'espace libre sur le lecteur %2 de votre ordinateur vous évitera d'en manquer tout de suite.</translation>
    </message>
    <message>
        <source>The computer's low on space</source>
        <translation>L'ordinateur manque d'espace</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>button text</comment>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Install %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Installer %1</translation>
    </message>
    <message>
        <source>The downloaded installer could not be started.</source>
        <translation>Le programme d'installation téléchargé n'a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The downloaded installer is damaged or not signed by us.</source>
        <translation>Le programme d'installation téléchargé est endommagé ou n'est pas signé par nous.</translation>
    </message>
    <message>
        <source>Cancel maintenance?</source>
        <translation>Annuler la maintenance ?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 maintenance?</source>
        <comment>%1 = Name of the product</comment>
        <translation>Voulez-vous vraiment annuler la maintenance de %1 ?</translation>
    </message>
    <message>
        <source>There's a problem with repairing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start repairing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La réparation de %1 a rencontré un problème, car une autre installation est en cours sur votre ordinateur. Attendez la fin de cette installation, puis relancez la réparation de %1.</translation>
    </message>
    <message>
        <source>There's a problem with uninstalling %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start uninstalling %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation>La désinstallation de %1 a rencontré un problème, car une autre installation est en cours sur votre ordinateur. Attendez la fin de cette installation, puis relancez la désinstallation de %1.</translation>
    </message>
</context>
<context>
    <name>CInstallerWizard</name>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>I accept</source>
        <translation>J'accepte</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>CLanguagePage2</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>With it, you can get apps and free maps for your device, discover all the music you want, keep your device's software up to date, and much more.</source>
        <translation>Vous pourrez ainsi obtenir des applications et des cartes gratuites pour votre appareil, découvrir toute la musique que vous voulez, maintenir le logiciel de votre appareil à jour, et bien plus encore.</translation>
    </message>
    <message>
        <source>There's a problem with downloading, because it seems you're not connected to the internet. Make sure that the connection is working and try again.</source>
        <translation>Le téléchargement a rencontré un problème, car vous ne semblez pas être connecté à Internet. Vérifiez que la connexion fonctionne, puis réessayez.</translation>
    </message>
    <message>
        <source>Let's get %1 on your computer!</source>
        <comment>%1 = name of the product</comment>
        <translation>Installez %1 sur votre ordinateur !</translation>
    </message>
    <message>
        <source>Let's start installing %1.</source>
        <comment>%1 = name of the product</comment>
        <translation>Commençons l'installation de %1.</translation>
    </message>
    <message>
        <source>Yes, absolutely (recommended)</source>
        <comment>Answer for question 'A newer version is available. Want it?'</comment>
        <translation>Oui, absolument (recommandé)</translation>
    </message>
    <message>
        <source>No. Install the current version</source>
        <comment>Answer for question 'A newer version is available. Want it?'</comment>
        <translation>Non. Installer la version actuelle</translation>
    </message>
    <message>
        <source>Download size: %1 MB</source>
        <translation>Taille du téléchargement : %1 Mo</translation>
    </message>
    <message>
        <source>Select your language</source>
        <comment>Text on top of the language selection list view.</comment>
        <translation>Sélectionnez votre langue</translation>
    </message>
    <message>
        <source>Checking for the latest version...</source>
        <translation>Recherche de la dernière version...</translation>
    </message>
    <message>
        <source>Just checking you have the latest version...</source>
        <translation>Nous vérifions que vous disposez de la dernière version...</translation>
    </message>
    <message>
        <source>You are installing the latest version (%1) with the best features and performance.</source>
        <comment>%1 the version being installed</comment>
        <translation>Vous installez la dernière version (%1), avec les meilleures fonctionnalités et performances.</translation>
    </message>
    <message>
        <source>You already have the latest version of %2 (%1) installed.</source>
        <comment>%1 the version being installed, %2 product name</comment>
        <translation>La dernière version de %2 (%1) est déjà installée.</translation>
    </message>
    <message>
        <source>A newer version is available. Want it?</source>
        <translation>Une version plus récente est disponible. La voulez-vous ?</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>Les mises à jour obligatoires doivent être téléchargées avant de poursuivre l'installation.</translation>
    </message>
    <message>
        <source>To download the latest version of %1 from the web, just click %2.</source>
        <comment>%1= name of the product, %2 = 'Download' button</comment>
        <translation>Pour télécharger la dernière version de %1 sur le web, cliquez simplement sur %2.</translation>
    </message>
    <message>
        <source>To download the latest version of %2 (%1) from the web, just click %3.</source>
        <comment>%1 = the version, %2 = Name of the product, %3 = 'Download' button</comment>
        <translation>Pour télécharger la dernière version de %2 (%1) sur le web, cliquez simplement sur %3.</translation>
    </message>
    <message>
        <source>Not connected to the internet</source>
        <translation>Pas de connexion à Internet</translation>
    </message>
    <message>
        <source>Brelt Installer needs to download files from the internet before it can continue, but it could not connect to the internet. Check your internet connection and try again.</source>
        <translation>Brelt Installer doit télécharger des fichiers sur Internet avant de pouvoir continuer, mais la connexion à Internet a échoué. Vérifiez votre connexion Internet, puis réessayez.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Couldn't check for a newer version, because the update server could not be reached. Check your internet connection and click Retry, or click Install to install this version.</source>
        <translation>Impossible de rechercher une version plus récente, car le serveur de mise à jour est inaccessible. Vérifiez votre connexion Internet et cliquez sur Réessayer, ou cliquez sur Installer pour installer cette version.</translation>
    </message>
    <message>
        <source>Couldn't check for a newer version, because the answer from the update server can't be used. Click Retry to try again, or click Install to install this version.</source>
        <translation>Impossible de rechercher une version plus récente, car la réponse du serveur de mise à jour est inutilisable. Cliquez sur Réessayer pour recommencer, ou cliquez sur Installer pour installer cette version.</translation>
    </message>
    <message>
        <source>Couldn't check for the latest version</source>
        <translation>Impossible de rechercher la dernière version</translation>
    </message>
    <message>
        <source>The answer from the update server can't be used. Please try again later.</source>
        <translation>La réponse du serveur de mise à jour est inutilisable. Veuillez réessayer plus tard.</translation>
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
        <translation>Vous devez redémarrer votre ordinateur avant de pouvoir utiliser l'application.</translation>
    </message>
    <message>
        <source>Yes, I want to restart my computer now (highly recommended).</source>
        <translation>Oui, je veux redémarrer mon ordinateur maintenant (fortement recommandé).</translation>
    </message>
    <message>
        <source>No, I will restart my computer later.</source>
        <translation>Non, je redémarrerai mon ordinateur plus tard.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer and restart your computer. %1 will open automatically once you're back.</source>
        <comment>%1 = product name which is started after restart</comment>
        <translation>Cliquez sur Terminer pour fermer le programme d'installation et redémarrer votre ordinateur. %1 s'ouvrira automatiquement au redémarrage.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Click Finish to close the installer and restart your computer.</source>
        <translation>Cliquez sur Terminer pour fermer le programme d'installation et redémarrer votre ordinateur.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer without restarting your computer.</source>
        <translation>Cliquez sur Terminer pour fermer le programme d'installation sans redémarrer votre ordinateur.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer without restarting your computer. Restart it before you use %1.</source>
        <comment>%1 = product name which can be used after the restart</comment>
        <translation>Cliquez sur Terminer pour fermer le programme d'installation sans redémarrer votre ordinateur. Redémarrez-le avant d'utiliser %1.</translation>
    </message>
</context>
<context>
    <name>CSelectionWidget</name>
    <message>
        <source>Total download size %1MB</source>
        <comment>%1 = Download size in megabytes</comment>
        <translation>Taille totale du téléchargement : %1 Mo</translation>
    </message>
    <message>
        <source>Download and install the latest version (highly recommended)</source>
        <translation>Télécharger et installer la dernière version (vivement recommandé)</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>Les mises à jour obligatoires doivent être téléchargées avant de poursuivre l'installation.</translation>
    </message>
    <message>
        <source>Downloading updates, about %1 minutes left.</source>
        <translation>Téléchargement des mises à jour, environ %1 minutes restantes.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Updates waiting to be downloaded.</source>
        <translation>Mises à jour en attente de téléchargement.</translation>
    </message>
</context>
<context>
    <name>LicenceText</name>
    <message>
        <source>the disk did not take the whole text</source>
        <translation>le disque n'a pas pu recevoir tout le texte</translation>
    </message>
    <message>
        <source>Save as text file</source>
        <translation>Enregistrer comme fichier texte</translation>
    </message>
    <message>
        <source>The licence agreement could not be saved to %1: %2</source>
        <comment>%1 = file name, %2 = reason given by the system</comment>
        <translation>Impossible d'enregistrer le contrat de licence dans %1 : %2</translation>
    </message>
    <message>
        <source>The licence agreement cannot be shown here: its file is larger than %1 MB.</source>
        <comment>%1 = the largest size shown, in megabytes</comment>
        <translation>Le contrat de licence ne peut pas être affiché ici : son fichier dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The licence agreement could not be read.</source>
        <translation>Le contrat de licence n'a pas pu être lu.</translation>
    </message>
    <message>
        <source>The licence agreement could not be found.</source>
        <translation>Le contrat de licence est introuvable.</translation>
    </message>
</context>
<context>
    <name>Link text</name>
    <message>
        <source>Need more help?</source>
        <comment>Link to help topic.</comment>
        <translation>Besoin d'aide ?</translation>
    </message>
</context>
<context>
    <name>Dialog caption</name>
    <message>
        <source>Close</source>
        <comment>Tooltip/menu item for the close button in the caption</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimise</source>
        <comment>Tooltip/menu item for the minimize button in the caption</comment>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximise</source>
        <comment>Tooltip/menu item for the maximize button in the caption</comment>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>Tooltip/menu item for the restore button in the caption</comment>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>Menu item for the moving the window in the system menu</comment>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Resize</source>
        <comment>Menu item for the resizing the window in the system menu</comment>
        <translation>Redimensionner</translation>
    </message>
</context>
<context>
    <name>Mainframe window</name>
    <message>
        <source>%1 for operators</source>
        <comment>Window title postfix (or prefix) of operator builds, e.g. &quot;Brelt Dorod 1.2 for operators&quot;.</comment>
        <translation>%1 pour les opérateurs</translation>
    </message>
</context>
<context>
    <name>Label text</name>
    <message>
        <source>Improvement initiative</source>
        <comment>Title of the CDC Details dialog.</comment>
        <translation>Programme d'amélioration</translation>
    </message>
    <message>
        <source>By taking part in Brelt's improvement initiative you're helping us to make our products and services better for everyone. With your agreement Brelt Dorod will automatically collect diagnostic information about your computer and connected Brelt devices.</source>
        <comment>First paragraph in the details dialog</comment>
        <translation>En participant au programme d'amélioration de Brelt, vous nous aidez à améliorer nos produits et services pour tous. Avec votre accord, Brelt Dorod collectera automatiquement des informations de diagnostic sur votre ordinateur et les appareils Brelt connectés.</translation>
    </message>
    <message>
        <source>This information is for statistical purposes and does not contain your contact details. It includes, for example, details about your operating system, Brelt device models and serial numbers, hardware and software versions, error statistics and connection types. We may also collect information about your use of certain Brelt Dorod features.</source>
        <comment>Second paragraph in the details dialog.</comment>
        <translation>Ces informations sont destinées à des fins statistiques et ne contiennent pas vos coordonnées. Elles comprennent par exemple des détails sur votre système d'exploitation, les modèles et numéros de série des appareils Brelt, les versions du matériel et des logiciels, des statistiques d'erreurs et les types de connexion. Nous pouvons également collecter des informations sur votre utilisation de certaines fonctionnalités de Brelt Dorod.</translation>
    </message>
    <message>
        <source>The data will be transferred to Brelt in an encrypted format and used to improve Brelt products and services in accordance with the %1</source>
        <comment>Third paragraph in the details dialog. %1 is replaced by a hyperlink (https://www.brelt.com/privacy).</comment>
        <translation>Les données seront transmises à Brelt sous forme chiffrée et utilisées pour améliorer les produits et services Brelt conformément à la %1</translation>
    </message>
    <message>
        <source>If at any time you change your mind about participating you can opt out via the Tools menu. From there, go to Options &gt; General &gt; Privacy.</source>
        <comment>Fourth paragraph in the details dialog.</comment>
        <translation>Si vous changez d'avis, vous pouvez à tout moment cesser de participer via le menu Outils, puis Options &gt; Général &gt; Confidentialité.</translation>
    </message>
    <message>
        <source>Brelt Privacy Policy</source>
        <comment>Privacy policy link in the details dialog. Will be surrounded by HTML tags and embedded to the third paragraph.</comment>
        <translation>Politique de confidentialité de Brelt</translation>
    </message>
</context>
<context>
    <name>CInfoMessageBox</name>
    <message>
        <source>Show details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Masquer les détails</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
</TS>
