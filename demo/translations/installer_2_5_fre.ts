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
</TS>
