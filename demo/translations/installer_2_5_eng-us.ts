<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CInstallationController</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>%1 is an essential part of the Brelt Services, and therefore it cannot be unselected.</source>
        <comment>%1 Brelt Dorod product name</comment>
        <translation>%1 is an essential part of the Brelt Services, and therefore it cannot be unselected.</translation>
    </message>
    <message>
        <source>Brelt Ixo Player</source>
        <translation>Brelt Ixo Player</translation>
    </message>
    <message>
        <source>Discover and download new music on Ixo, play it and transfer it to your device. If you’ve got a Velmora device, activate your membership.</source>
        <translation>Discover and download new music on Ixo, play it and transfer it to your device. If you’ve got a Velmora device, activate your membership.</translation>
    </message>
</context>
<context>
    <name>CInstallerUtils</name>
    <message>
        <source>English (US)</source>
        <translation>English (US)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Spanish (Spain)</source>
        <translation>Spanish (Spain)</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrew</translation>
    </message>
</context>
<context>
    <name>Button text</name>
    <message>
        <source>Cancel</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Back</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>Next</translation>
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
        <translation>Let's start installing %1.</translation>
    </message>
    <message>
        <source>Select your language:</source>
        <comment>Text on top of the language selection list view.</comment>
        <translation>Select your language:</translation>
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
        <translation>Please read the following licence agreement carefully. You'll need to accept the terms of the agreement to be able to install %1.</translation>
    </message>
    <message>
        <source>Save as text file</source>
        <translation>Save as text file</translation>
    </message>
    <message>
        <source>%1 Licence Agreement.txt</source>
        <comment>%1 = Name of the product; file name for license agreement</comment>
        <translation>%1 Licence Agreement.txt</translation>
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
        <translation>Here, you can repair %1 or uninstall the application.</translation>
    </message>
    <message>
        <source>Repair your %1 installation</source>
        <comment>%1 = Name of the product</comment>
        <translation>Repair your %1 installation</translation>
    </message>
    <message>
        <source>Uninstall %1 from your computer</source>
        <comment>%1 = Name of the product</comment>
        <translation>Uninstall %1 from your computer</translation>
    </message>
    <message>
        <source>Install %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Install %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <comment>push button text</comment>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <comment>push button text</comment>
        <translation>Uninstall</translation>
    </message>
    <message>
        <source>Install</source>
        <comment>push button text</comment>
        <translation>Install</translation>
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
        <translation>Cancelling...</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Installing %1</translation>
    </message>
    <message>
        <source>Repairing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Repairing %1</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>Uninstalling %1</translation>
    </message>
    <message>
        <source>This may take a few minutes</source>
        <translation>This may take a few minutes</translation>
    </message>
</context>
<context>
    <name>CSelectionPage</name>
    <message>
        <source>The following applications will be installed to your computer</source>
        <translation>The following applications will be installed to your computer</translation>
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
        <translation>Download</translation>
    </message>
    <message>
        <source>Checking the web for the latest version</source>
        <translation>Checking the web for the latest version</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>Mandatory updates must be downloaded before continuing with the installation.</translation>
    </message>
    <message>
        <source>There is an updated version of %1 available. What would you like to do?</source>
        <comment>%1 = Name of the product</comment>
        <translation>There is an updated version of %1 available. What would you like to do?</translation>
    </message>
    <message>
        <source>Download and install the latest version (highly recommended)</source>
        <translation>Download and install the latest version (highly recommended)</translation>
    </message>
    <message>
        <source>Install the current version</source>
        <translation>Install the current version</translation>
    </message>
    <message>
        <source>Total download size %1MB</source>
        <comment>%1 = Download size in megabytes</comment>
        <translation>Total download size %1MB</translation>
    </message>
    <message>
        <source>You are installing the latest version of %1.</source>
        <comment>%1 = Name of the product</comment>
        <translation>You are installing the latest version of %1.</translation>
    </message>
</context>
</TS>
