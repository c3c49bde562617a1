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
</TS>
