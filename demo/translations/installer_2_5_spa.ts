<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CInstallationController</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>%1 is an essential part of the Brelt Services, and therefore it cannot be unselected.</source>
        <comment>%1 Brelt Dorod product name</comment>
        <translation>%1 es una parte esencial de Brelt Services y, por lo tanto, no se puede deseleccionar.</translation>
    </message>
    <message>
        <source>Brelt Ixo Player</source>
        <translation>Brelt Ixo Player</translation>
    </message>
    <message>
        <source>Discover and download new music on Ixo, play it and transfer it to your device. If you’ve got a Velmora device, activate your membership.</source>
        <translation>Descubre y descarga música nueva en Ixo, reprodúcela y transfiérela a tu dispositivo. Si tienes un dispositivo Velmora, activa tu suscripción.</translation>
    </message>
</context>
<context>
    <name>CInstallerUtils</name>
    <message>
        <source>English (US)</source>
        <translation>Inglés (EE. UU.)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish (Spain)</source>
        <translation>Español (España)</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
</context>
</TS>
