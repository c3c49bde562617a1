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
</TS>
