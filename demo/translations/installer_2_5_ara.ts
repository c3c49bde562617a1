<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CInstallationController</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>%1 is an essential part of the Brelt Services, and therefore it cannot be unselected.</source>
        <comment>%1 Brelt Dorod product name</comment>
        <translation>%1 جزء أساسي من خدمات Brelt، ولذلك لا يمكن إلغاء تحديده.</translation>
    </message>
    <message>
        <source>Brelt Ixo Player</source>
        <translation>Brelt Ixo Player</translation>
    </message>
    <message>
        <source>Discover and download new music on Ixo, play it and transfer it to your device. If you’ve got a Velmora device, activate your membership.</source>
        <translation>اكتشف موسيقى جديدة على Ixo ونزّلها واستمع إليها وانقلها إلى جهازك. إذا كان لديك جهاز Velmora، فقم بتفعيل عضويتك.</translation>
    </message>
</context>
<context>
    <name>CInstallerUtils</name>
    <message>
        <source>English (US)</source>
        <translation>الإنجليزية (الولايات المتحدة)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>الألمانية</translation>
    </message>
    <message>
        <source>French</source>
        <translation>الفرنسية</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>الإيطالية</translation>
    </message>
    <message>
        <source>Spanish (Spain)</source>
        <translation>الإسبانية (إسبانيا)</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>العبرية</translation>
    </message>
</context>
</TS>
