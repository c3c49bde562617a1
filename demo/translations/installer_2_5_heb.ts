<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>CInstallationController</name>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>%1 is an essential part of the Brelt Services, and therefore it cannot be unselected.</source>
        <comment>%1 Brelt Dorod product name</comment>
        <translation>%1 הוא חלק חיוני מ-Brelt Services, ולכן לא ניתן לבטל את בחירתו.</translation>
    </message>
    <message>
        <source>Brelt Ixo Player</source>
        <translation>Brelt Ixo Player</translation>
    </message>
    <message>
        <source>Discover and download new music on Ixo, play it and transfer it to your device. If you’ve got a Velmora device, activate your membership.</source>
        <translation>גלה והורד מוזיקה חדשה ב-Ixo, נגן אותה והעבר אותה למכשיר שלך. אם יש לך מכשיר Velmora, הפעל את המינוי שלך.</translation>
    </message>
</context>
<context>
    <name>CInstallerUtils</name>
    <message>
        <source>English (US)</source>
        <translation>אנגלית (ארה״ב)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>גרמנית</translation>
    </message>
    <message>
        <source>French</source>
        <translation>צרפתית</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>איטלקית</translation>
    </message>
    <message>
        <source>Spanish (Spain)</source>
        <translation>ספרדית (ספרד)</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>ערבית</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>עברית</translation>
    </message>
</context>
</TS>
