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
<context>
    <name>Button text</name>
    <message>
        <source>Cancel</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>التالي</translation>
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
        <translation>لنبدأ تثبيت %1.</translation>
    </message>
    <message>
        <source>Select your language:</source>
        <comment>Text on top of the language selection list view.</comment>
        <translation>اختر لغتك:</translation>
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
        <translation>يرجى قراءة اتفاقية الترخيص التالية بعناية. يجب أن توافق على شروط الاتفاقية لتتمكن من تثبيت %1.</translation>
    </message>
    <message>
        <source>Save as text file</source>
        <translation>حفظ كملف نصي</translation>
    </message>
    <message>
        <source>%1 Licence Agreement.txt</source>
        <comment>%1 = Name of the product; file name for license agreement</comment>
        <translation>اتفاقية ترخيص %1.txt</translation>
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
        <translation>يمكنك هنا إصلاح %1 أو إلغاء تثبيت التطبيق.</translation>
    </message>
    <message>
        <source>Repair your %1 installation</source>
        <comment>%1 = Name of the product</comment>
        <translation>إصلاح تثبيت %1</translation>
    </message>
    <message>
        <source>Uninstall %1 from your computer</source>
        <comment>%1 = Name of the product</comment>
        <translation>إلغاء تثبيت %1 من الكمبيوتر</translation>
    </message>
    <message>
        <source>Install %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>تثبيت %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <comment>push button text</comment>
        <translation>إصلاح</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <comment>push button text</comment>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Install</source>
        <comment>push button text</comment>
        <translation>تثبيت</translation>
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
        <translation>جارٍ الإلغاء...</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>جارٍ تثبيت %1</translation>
    </message>
    <message>
        <source>Repairing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>جارٍ إصلاح %1</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>جارٍ إلغاء تثبيت %1</translation>
    </message>
    <message>
        <source>This may take a few minutes</source>
        <translation>قد يستغرق ذلك بضع دقائق</translation>
    </message>
</context>
<context>
    <name>CSelectionPage</name>
    <message>
        <source>The following applications will be installed to your computer</source>
        <translation>سيتم تثبيت التطبيقات التالية على الكمبيوتر</translation>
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
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Checking the web for the latest version</source>
        <translation>جارٍ البحث في الويب عن أحدث إصدار</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>يجب تنزيل التحديثات الإلزامية قبل متابعة التثبيت.</translation>
    </message>
    <message>
        <source>There is an updated version of %1 available. What would you like to do?</source>
        <comment>%1 = Name of the product</comment>
        <translation>يتوفر إصدار محدّث من %1. ماذا تريد أن تفعل؟</translation>
    </message>
    <message>
        <source>Download and install the latest version (highly recommended)</source>
        <translation>تنزيل أحدث إصدار وتثبيته (موصى به بشدة)</translation>
    </message>
    <message>
        <source>Install the current version</source>
        <translation>تثبيت الإصدار الحالي</translation>
    </message>
    <message>
        <source>Total download size %1MB</source>
        <comment>%1 = Download size in megabytes</comment>
        <translation>الحجم الإجمالي للتنزيل %1 ميغابايت</translation>
    </message>
    <message>
        <source>You are installing the latest version of %1.</source>
        <comment>%1 = Name of the product</comment>
        <translation>أنت تقوم بتثبيت أحدث إصدار من %1.</translation>
    </message>
</context>
</TS>
