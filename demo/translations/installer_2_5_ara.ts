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
        <translation>‏%1 جزء أساسي من خدمات Brelt، ولذلك لا يمكن إلغاء تحديده.</translation>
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
    <message>
        <source>OK</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>نعم للكل</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>لا</translation>
    </message>
    <message>
        <source>No to all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>لا للكل</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>حفظ الكل</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>تجاهل التغييرات</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>إحباط</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>لاحقًا</translation>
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
    <message>
        <source>Text files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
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
        <source>Here, you can uninstall %1 from your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>يمكنك هنا إلغاء تثبيت %1 من الكمبيوتر.</translation>
    </message>
    <message>
        <source>Here, you can repair your %1 installation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>يمكنك هنا إصلاح تثبيت %1.</translation>
    </message>
    <message>
        <source>Here, you can install an add-on for %1.</source>
        <comment>%1 = Name of the product</comment>
        <translation>يمكنك هنا تثبيت وظيفة إضافية لـ %1.</translation>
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
<context>
    <name>CCompletePage</name>
    <message>
        <source>Before you can use the application, you must restart your computer.</source>
        <translation>يجب إعادة تشغيل الكمبيوتر قبل أن تتمكن من استخدام التطبيق.</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <comment>%1 = Name of the product</comment>
        <translation>تم تثبيت %1</translation>
    </message>
    <message>
        <source>%1 has been successfully installed on your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>تم تثبيت %1 بنجاح على الكمبيوتر.</translation>
    </message>
    <message>
        <source>Click Finish to start a wizard, which will guide you to make the most of your new application in a few easy steps.</source>
        <translation>انقر فوق &quot;إنهاء&quot; لبدء معالج يرشدك في بضع خطوات سهلة إلى الاستفادة القصوى من تطبيقك الجديد.</translation>
    </message>
    <message>
        <source>%1 not installed</source>
        <comment>%1 = Name of the product</comment>
        <translation>لم يتم تثبيت %1</translation>
    </message>
    <message>
        <source>%1 was not installed on your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>لم يتم تثبيت %1 على الكمبيوتر.</translation>
    </message>
    <message>
        <source>%1 repaired</source>
        <comment>%1 = Name of the product</comment>
        <translation>تم إصلاح %1</translation>
    </message>
    <message>
        <source>%1 has been successfully repaired.</source>
        <comment>%1 = Name of the product</comment>
        <translation>تم إصلاح %1 بنجاح.</translation>
    </message>
    <message>
        <source>%1 has been successfully repaired. Click Finish to finish the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>تم إصلاح %1 بنجاح. انقر فوق &quot;إنهاء&quot; لإنهاء الإصلاح.</translation>
    </message>
    <message>
        <source>%1 not repaired</source>
        <comment>%1 = Name of the product</comment>
        <translation>لم يتم إصلاح %1</translation>
    </message>
    <message>
        <source>%1 repair was cancelled. Click Back to go to the maintenance menu and complete the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>تم إلغاء إصلاح %1. انقر فوق &quot;السابق&quot; للعودة إلى قائمة الصيانة وإكمال الإصلاح.</translation>
    </message>
    <message>
        <source>%1 repair failed. Click Back to go to the maintenance menu and complete the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>فشل إصلاح %1. انقر فوق &quot;السابق&quot; للعودة إلى قائمة الصيانة وإكمال الإصلاح.</translation>
    </message>
    <message>
        <source>Click Cancel to exit without completing the repair.</source>
        <translation>انقر فوق &quot;إلغاء&quot; للخروج دون إكمال الإصلاح.</translation>
    </message>
    <message>
        <source>%1 uninstalled</source>
        <comment>%1 = Name of the product</comment>
        <translation>تم إلغاء تثبيت %1</translation>
    </message>
    <message>
        <source>%1 has been successfully uninstalled. Click Finish to finish the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>تم إلغاء تثبيت %1 بنجاح. انقر فوق &quot;إنهاء&quot; لإنهاء إلغاء التثبيت.</translation>
    </message>
    <message>
        <source>%1 not uninstalled</source>
        <comment>%1 = Name of the product</comment>
        <translation>لم يتم إلغاء تثبيت %1</translation>
    </message>
    <message>
        <source>%1 uninstallation was cancelled. Click Back to go to the maintenance menu and complete the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>تم إلغاء عملية إزالة %1. انقر فوق &quot;السابق&quot; للعودة إلى قائمة الصيانة وإكمال إلغاء التثبيت.</translation>
    </message>
    <message>
        <source>%1 uninstallation failed. Click Back to go to the maintenance menu to retry the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>فشل إلغاء تثبيت %1. انقر فوق &quot;السابق&quot; للعودة إلى قائمة الصيانة وإعادة محاولة إلغاء التثبيت.</translation>
    </message>
    <message>
        <source>Click Cancel to exit without completing the uninstallation.</source>
        <translation>انقر فوق &quot;إلغاء&quot; للخروج دون إكمال إلغاء التثبيت.</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>I want to restart my computer now (highly recommended)</source>
        <translation>أريد إعادة تشغيل الكمبيوتر الآن (موصى به بشدة)</translation>
    </message>
    <message>
        <source>I will restart my computer later</source>
        <translation>سأعيد تشغيل الكمبيوتر لاحقًا</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CDownloadPage</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <comment>%1 = remaining hours ("%n hour(s)"), %2 = remaining minutes ("%n minute(s)")</comment>
        <translation>يتبقى %1 و%2 تقريبًا</translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <comment>%1 = remaining minutes ("%n minute(s)"), %2 = remaining seconds ("%n second(s)")</comment>
        <translation>يتبقى %1 و%2 تقريبًا</translation>
    </message>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <comment>%n = remaining seconds</comment>
        <translation>
            <numerusform>يتبقى %n ثانية تقريبًا</numerusform>
            <numerusform>تتبقى ثانية واحدة تقريبًا</numerusform>
            <numerusform>تتبقى ثانيتان تقريبًا</numerusform>
            <numerusform>تتبقى %n ثوانٍ تقريبًا</numerusform>
            <numerusform>تتبقى %n ثانية تقريبًا</numerusform>
            <numerusform>تتبقى %n ثانية تقريبًا</numerusform>
        </translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>جارٍ تنزيل %1...</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>جارٍ تنزيل التحديثات...</translation>
    </message>
    <message>
        <source>This may take a few minutes.</source>
        <translation>قد يستغرق ذلك بضع دقائق.</translation>
    </message>
    <message>
        <source>Finished downloading %1. To start installing it, click %2.</source>
        <translation>اكتمل تنزيل %1. لبدء تثبيته، انقر فوق %2.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Download complete. Brelt Installer must be restarted in order to continue with the installation. Click Restart to restart the installer and to proceed to the license agreement.</source>
        <translation>اكتمل التنزيل. يجب إعادة تشغيل Brelt Installer لمتابعة التثبيت. انقر فوق &quot;إعادة التشغيل&quot; لإعادة تشغيل برنامج التثبيت والانتقال إلى اتفاقية الترخيص.</translation>
    </message>
    <message>
        <source>The connection to the internet was lost</source>
        <translation>انقطع الاتصال بالإنترنت</translation>
    </message>
    <message>
        <source>There's a problem with downloading, because it seems you're not connected to the internet. Make sure that the connection is working and try again.</source>
        <translation>حدثت مشكلة في التنزيل، إذ يبدو أنك غير متصل بالإنترنت. تأكد من أن الاتصال يعمل ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>There was a problem with the connection to the internet and downloading could not be completed. Make sure the connection is working and try again.</source>
        <translation>حدثت مشكلة في الاتصال بالإنترنت وتعذر إكمال التنزيل. تأكد من أن الاتصال يعمل ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>تم إلغاء التنزيل.</translation>
    </message>
    <message>
        <source>Preparing to install %1...</source>
        <comment>%1 product name</comment>
        <translation>جارٍ التحضير لتثبيت %1...</translation>
    </message>
    <message>
        <source>Can't start the installation</source>
        <translation>يتعذر بدء التثبيت</translation>
    </message>
    <message>
        <source>There's a problem with installing this file, because it has an unknown signature that isn't recognized by Brelt. Please try again later.</source>
        <translation>حدثت مشكلة في تثبيت هذا الملف لأنه يحمل توقيعًا غير معروف لا تتعرف عليه Brelt. يرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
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
        <translation>، </translation>
    </message>
    <message>
        <source> and </source>
        <comment> And separating the second last and last application name in a list</comment>
        <translation> و</translation>
    </message>
    <message>
        <source>Installation of %1 failed</source>
        <comment>%1 = One application name</comment>
        <translation>فشل تثبيت %1</translation>
    </message>
    <message>
        <source>Installation of %1 failed</source>
        <comment>%1 = Two or more application names</comment>
        <translation>فشل تثبيت %1</translation>
    </message>
    <message>
        <source>Installation failed.</source>
        <translation>فشل التثبيت.</translation>
    </message>
    <message>
        <source>%1 %2 successfully installed</source>
        <comment>%1 = product name, %2= product version</comment>
        <translation>تم تثبيت %1 %2 بنجاح</translation>
    </message>
    <message>
        <source>Just click Next to get going.</source>
        <translation>ما عليك سوى النقر فوق &quot;التالي&quot; للبدء.</translation>
    </message>
    <message>
        <source>Just click Start %1 to get going.</source>
        <comment>%1 = Name of the product, this text is shown on Finish page before VHK is started</comment>
        <translation>ما عليك سوى النقر فوق &quot;بدء %1&quot; للبدء.</translation>
    </message>
    <message>
        <source>Remove the installation files from your device to free space.</source>
        <translation>قم بإزالة ملفات التثبيت من جهازك لتحرير مساحة.</translation>
    </message>
    <message>
        <source>Help us to improve our products and services by sharing your diagnostic information with Brelt.</source>
        <translation>ساعدنا في تحسين منتجاتنا وخدماتنا من خلال مشاركة معلومات التشخيص الخاصة بك مع Brelt.</translation>
    </message>
    <message>
        <source>What's this?</source>
        <comment>Link text to CDC text on finish page</comment>
        <translation>ما هذا؟</translation>
    </message>
    <message>
        <source>Start %1</source>
        <comment>%1 product name, this text is a button text on Finish page</comment>
        <translation>بدء %1</translation>
    </message>
    <message>
        <source>%1 successfully installed</source>
        <comment>%1 = names of the products</comment>
        <translation>تم تثبيت %1 بنجاح</translation>
    </message>
</context>
<context>
    <name>CInstallerMainWindow</name>
    <message>
        <source>Add &amp;watch folders...</source>
        <translation>إضافة &amp;مجلدات مراقبة...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;نافذة</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Need more help?</source>
        <translation>هل تحتاج إلى مزيد من المساعدة؟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>نعم للكل</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>No to all</source>
        <translation>لا للكل</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>حفظ الكل</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>تجاهل التغييرات</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إحباط</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Setup Sync</source>
        <translation>إعداد المزامنة</translation>
    </message>
    <message>
        <source>Installation operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>فشلت عملية التثبيت برمز الخطأ %1.</translation>
    </message>
    <message>
        <source>The signature check of this installation file failed.</source>
        <translation>فشل التحقق من توقيع ملف التثبيت هذا.</translation>
    </message>
    <message>
        <source>The contents of this installation file could not be read.</source>
        <translation>تعذرت قراءة محتويات ملف التثبيت هذا.</translation>
    </message>
    <message>
        <source>Repair operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>فشلت عملية الإصلاح برمز الخطأ %1.</translation>
    </message>
    <message>
        <source>Uninstallation operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>فشلت عملية إلغاء التثبيت برمز الخطأ %1.</translation>
    </message>
    <message>
        <source>The installation package stopped the installation before it was complete.</source>
        <translation>أوقفت حزمة التثبيت عملية التثبيت قبل اكتمالها.</translation>
    </message>
    <message>
        <source>The installation package stopped the repair before it was complete.</source>
        <translation>أوقفت حزمة التثبيت عملية الإصلاح قبل اكتمالها.</translation>
    </message>
    <message>
        <source>The installation package stopped the uninstallation before it was complete.</source>
        <translation>أوقفت حزمة التثبيت عملية إلغاء التثبيت قبل اكتمالها.</translation>
    </message>
    <message>
        <source>Package: %1</source>
        <comment>%1 = file name of the package that failed</comment>
        <translation>الحزمة: %1</translation>
    </message>
    <message>
        <source>Something's gone wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
    <message>
        <source>Another installation is ongoing</source>
        <comment>Error messabox title</comment>
        <translation>هناك عملية تثبيت أخرى جارية</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start installing %1 again.</source>
        <translation>حدثت مشكلة في تثبيت %1 لأن هناك عملية تثبيت أخرى جارية على الكمبيوتر. يرجى الانتظار حتى اكتمال هذا التثبيت، ثم بدء تثبيت %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>Problem with the installation file</source>
        <comment>Error messabox title</comment>
        <translation>مشكلة في ملف التثبيت</translation>
    </message>
    <message>
        <source>There seems to be a problem with this installation file. To be able to install %1, download the latest version from &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;.</source>
        <translation>يبدو أن هناك مشكلة في ملف التثبيت هذا. لتتمكن من تثبيت %1، قم بتنزيل أحدث إصدار من &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Administrator rights needed</source>
        <translation>يلزم امتلاك حقوق المسؤول</translation>
    </message>
    <message>
        <source>There's a problem with installing %1 on your computer, because you don't seem to have the required rights to do so. To install %1, someone with administrator rights should log on and start the installation again.</source>
        <comment>%1 = Product name</comment>
        <translation>حدثت مشكلة في تثبيت %1 على الكمبيوتر، إذ يبدو أنك لا تملك الحقوق المطلوبة لذلك. لتثبيت %1، يجب أن يسجل شخص لديه حقوق المسؤول الدخول ويبدأ التثبيت مرة أخرى.</translation>
    </message>
    <message>
        <source>Cannot install %1</source>
        <translation>يتعذر تثبيت %1</translation>
    </message>
    <message>
        <source>We're sorry, but %1 cannot be installed on your computer. Your computer's operating system is not supported.</source>
        <translation>عذرًا، لا يمكن تثبيت %1 على الكمبيوتر. نظام تشغيل الكمبيوتر غير مدعوم.</translation>
    </message>
    <message>
        <source>Windows Service Pack %1 is needed</source>
        <translation>يلزم Windows Service Pack %1</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because Windows Service Pack on your computer needs to be updated. First install Windows Service Pack %2 or later, and then start installing %1 again.</source>
        <comment>%1 = Name of the product, %2 = Service pack number</comment>
        <translation>حدثت مشكلة في تثبيت %1 لأن حزمة الخدمة Service Pack لنظام Windows على الكمبيوتر تحتاج إلى تحديث. قم أولاً بتثبيت Windows Service Pack %2 أو إصدار أحدث، ثم ابدأ تثبيت %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>There is not enough disk space to complete the operation. Please free some space and try again.</source>
        <translation>لا توجد مساحة كافية على القرص لإكمال العملية. يرجى تحرير بعض المساحة والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because (some of) the installation files cannot be found. To try installing %1 again, please use the original installation files.</source>
        <translation>حدثت مشكلة في تثبيت %1 لأنه تعذر العثور على (بعض) ملفات التثبيت. لمحاولة تثبيت %1 مرة أخرى، يرجى استخدام ملفات التثبيت الأصلية.</translation>
    </message>
    <message>
        <source>Your computer needs a Windows certificate</source>
        <comment>Error messabox title</comment>
        <translation>يحتاج الكمبيوتر إلى شهادة Windows</translation>
    </message>
    <message>
        <source>The Windows authentication certificate (VeriSign Primary Intermediate CA Certificate) is missing from your computer. Before you can install Brelt Dorod, &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.</source>
        <translation>شهادة مصادقة Windows ‏(VeriSign Primary Intermediate CA Certificate) غير موجودة على الكمبيوتر. قبل أن تتمكن من تثبيت Brelt Dorod، &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>please install the certificate</source>
        <comment>hyperlink text</comment>
        <translation>يرجى تثبيت الشهادة</translation>
    </message>
    <message>
        <source>There's a problem with installing %2, because it cannot be installed on a computer with %1. To be able to install %2, you first need to uninstall %1.</source>
        <comment>%1 = Name of the product that is installed and causes that this installation can not continue, %2 = Name of the product being installed</comment>
        <translation>حدثت مشكلة في تثبيت %2 لأنه لا يمكن تثبيته على كمبيوتر يوجد عليه %1. لتتمكن من تثبيت %2، يجب أولاً إلغاء تثبيت %1.</translation>
    </message>
    <message>
        <source>Installation cannot continue because a required product was not found on your computer. Check the application requirements and install the missing product.</source>
        <translation>لا يمكن متابعة التثبيت لأنه لم يتم العثور على منتج مطلوب على الكمبيوتر. تحقق من متطلبات التطبيق وقم بتثبيت المنتج المفقود.</translation>
    </message>
    <message>
        <source>There's a problem with installing %2, because it cannot be installed on a computer with current version of %1. To be able to install %2, you first need to update %1 to latest version.</source>
        <comment>%1 = Name of the product that is installed with unallowed version and causes that this installation can not continue, %2 = Name of the product being installed</comment>
        <translation>حدثت مشكلة في تثبيت %2 لأنه لا يمكن تثبيته على كمبيوتر يوجد عليه الإصدار الحالي من %1. لتتمكن من تثبيت %2، يجب أولاً تحديث %1 إلى أحدث إصدار.</translation>
    </message>
    <message>
        <source>Windows Media Feature Pack is needed</source>
        <comment>Error messabox title</comment>
        <translation>يلزم Windows Media Feature Pack</translation>
    </message>
    <message>
        <source> There's a problem with installing %1, because software that's required cannot be found on your computer. First &lt;a href=&quot;%2&quot;&gt;install Windows Media Feature Pack for N and KN editions of Windows 7&lt;/a&gt;, and then start installing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation> حدثت مشكلة في تثبيت %1 لأنه تعذر العثور على برنامج مطلوب على الكمبيوتر. &lt;a href=&quot;%2&quot;&gt;قم أولاً بتثبيت Windows Media Feature Pack لإصداري N وKN من Windows 7&lt;/a&gt;، ثم ابدأ تثبيت %1 مرة أخرى.</translation>
    </message>
    <message>
        <source> There's a problem with installing %1, because software that's required cannot be found on your computer. First &lt;a href=&quot;%2&quot;&gt;install Windows Media Feature Pack for Windows XP 64&lt;/a&gt;, and then start installing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation> حدثت مشكلة في تثبيت %1 لأنه تعذر العثور على برنامج مطلوب على الكمبيوتر. &lt;a href=&quot;%2&quot;&gt;قم أولاً بتثبيت Windows Media Feature Pack لنظام Windows XP 64&lt;/a&gt;، ثم ابدأ تثبيت %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>To fix this, please restart your computer and try again. If this doesn't solve the problem, check if there is a new version of Brelt Dorod available at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <comment>%1 = URL to download latest installation</comment>
        <translation>لحل هذه المشكلة، يرجى إعادة تشغيل الكمبيوتر والمحاولة مرة أخرى. إذا لم يؤد ذلك إلى حل المشكلة، فتحقق مما إذا كان هناك إصدار جديد من Brelt Dorod متاح على &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>You do not have sufficient privileges to complete this installation for all users of the computer. Log on as an administrator and then retry this installation.</source>
        <translation>ليست لديك امتيازات كافية لإكمال هذا التثبيت لجميع مستخدمي الكمبيوتر. سجّل الدخول كمسؤول ثم أعد محاولة التثبيت.</translation>
    </message>
    <message>
        <source>The existing version of [2] on the PC cannot be updated using this update package. Installation cannot continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>لا يمكن تحديث الإصدار الموجود من [2] على الكمبيوتر باستخدام حزمة التحديث هذه. لا يمكن متابعة التثبيت.</translation>
    </message>
    <message>
        <source>Given path is not valid. Please choose another path.</source>
        <translation>المسار المحدد غير صالح. يرجى اختيار مسار آخر.</translation>
    </message>
    <message>
        <source>The selected language is different from the language used when [2] was originally installed. Select the same language that was used in the first installation or start the installation from Control Panel =&gt; Add/Remove Programs.</source>
        <comment>[2] = Name of the product</comment>
        <translation>اللغة المحددة تختلف عن اللغة التي استُخدمت عند تثبيت [2] في الأصل. حدد اللغة نفسها التي استُخدمت في التثبيت الأول أو ابدأ التثبيت من لوحة التحكم =&gt; إضافة/إزالة البرامج.</translation>
    </message>
    <message>
        <source>The language in this update installation is different from the language used in the original installation. Installation cannot continue.</source>
        <translation>لغة تثبيت التحديث هذا تختلف عن لغة التثبيت الأصلي. لا يمكن متابعة التثبيت.</translation>
    </message>
    <message>
        <source>[2] installation requires that [3] [4] or later is installed before you can continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>يتطلب تثبيت [2] أن يكون [3] [4] أو إصدار أحدث مثبتًا قبل أن تتمكن من المتابعة.</translation>
    </message>
    <message>
        <source>[2] requires Internet Explorer version 6.0. Update your Internet Explorer version and then restart the [2] installation.</source>
        <comment>[2] = Name of the product</comment>
        <translation>يتطلب [2] الإصدار 6.0 من Internet Explorer. قم بتحديث Internet Explorer ثم أعد تشغيل تثبيت [2].</translation>
    </message>
    <message>
        <source>This operating system is not supported. Installation will not continue. Please refer to the user's guide for supported operating systems.</source>
        <translation>نظام التشغيل هذا غير مدعوم. لن تتم متابعة التثبيت. يرجى الرجوع إلى دليل المستخدم لمعرفة أنظمة التشغيل المدعومة.</translation>
    </message>
    <message>
        <source>This version of [2] is already installed on this PC. Installation cancelled.</source>
        <comment>[2] = Name of the product</comment>
        <translation>هذا الإصدار من [2] مثبت بالفعل على هذا الكمبيوتر. تم إلغاء التثبيت.</translation>
    </message>
    <message>
        <source>Installation found [2] on this computer. Because [3] and [2] cannot function flawlessly in the same computer, installation was cancelled. To use [3] in this computer, first uninstall [2].</source>
        <comment>[2] = Name of the product blocking the installation, [3] = Name of the product being installed</comment>
        <translation>عثر التثبيت على [2] على هذا الكمبيوتر. نظرًا لأن [3] و[2] لا يمكنهما العمل بشكل سليم على الكمبيوتر نفسه، تم إلغاء التثبيت. لاستخدام [3] على هذا الكمبيوتر، قم أولاً بإلغاء تثبيت [2].</translation>
    </message>
    <message>
        <source>The version of [2] already installed on this computer is newer than the one you are trying to install. Installation will not continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>إصدار [2] المثبت بالفعل على هذا الكمبيوتر أحدث من الإصدار الذي تحاول تثبيته. لن تتم متابعة التثبيت.</translation>
    </message>
    <message>
        <source>Another version of [2] has been detected. Please remove it before continuing.</source>
        <comment>[2] = Name of the product</comment>
        <translation>تم اكتشاف إصدار آخر من [2]. يرجى إزالته قبل المتابعة.</translation>
    </message>
    <message>
        <source>Installation was unable to uninstall the previous version of [2].</source>
        <comment>[2] = Name of the product</comment>
        <translation>تعذر على التثبيت إلغاء تثبيت الإصدار السابق من [2].</translation>
    </message>
    <message>
        <source>Hardware installation wizard is open. You must close (cancel) the wizard before continuing. Click OK after closing the wizard, or click Cancel to cancel this installation.</source>
        <translation>معالج تثبيت الأجهزة مفتوح. يجب إغلاق المعالج (إلغاؤه) قبل المتابعة. انقر فوق &quot;موافق&quot; بعد إغلاق المعالج، أو انقر فوق &quot;إلغاء&quot; لإلغاء هذا التثبيت.</translation>
    </message>
    <message>
        <source>The USB cable requires at least Service Pack 3 for Windows 2000 or Service Pack 1 for Windows XP. You must update the Windows Service Pack or the USB cable connection will not work. Newest Microsoft Service Pack can be downloaded from Microsoft web page.</source>
        <translation>يتطلب كبل USB حزمة Service Pack 3 لنظام Windows 2000 أو Service Pack 1 لنظام Windows XP على الأقل. يجب تحديث Windows Service Pack وإلا فلن يعمل الاتصال عبر كبل USB. يمكن تنزيل أحدث Service Pack من موقع Microsoft على الويب.</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>الجهاز متصل</translation>
    </message>
    <message>
        <source>You seem to have a [2] device connected to your computer via USB cable. Please disconnect the cable and retry.</source>
        <comment>[2] = Name of the manufacturer</comment>
        <translation>يبدو أن هناك جهاز [2] متصلاً بالكمبيوتر عبر كبل USB. يرجى فصل الكبل والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>This version of [2] cannot be used with the currently installed version of [3]. Update or uninstall [3] before trying to install [2] again.</source>
        <comment>[2] = Name of the product being installed, [3] = Name of the product blocking the installation</comment>
        <translation>لا يمكن استخدام هذا الإصدار من [2] مع الإصدار المثبت حاليًا من [3]. قم بتحديث [3] أو إلغاء تثبيته قبل محاولة تثبيت [2] مرة أخرى.</translation>
    </message>
    <message>
        <source>[2] requires [3] in order to function properly. Are you sure you want to continue uninstalling [3]?</source>
        <comment>[2] = Name of the product, [3] = Name of the product required to be installed</comment>
        <translation>يتطلب [2] وجود [3] ليعمل بشكل صحيح. هل تريد بالتأكيد متابعة إلغاء تثبيت [3]؟</translation>
    </message>
    <message>
        <source>Cancel downloading?</source>
        <translation>هل تريد إلغاء التنزيل؟</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel downloading %1?</source>
        <comment>%1 = name of the application</comment>
        <translation>هل تريد بالتأكيد إلغاء تنزيل %1؟</translation>
    </message>
    <message>
        <source>Cancel installation?</source>
        <translation>هل تريد إلغاء التثبيت؟</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 installation?</source>
        <comment>%1 = Name of the product</comment>
        <translation>هل تريد بالتأكيد إلغاء تثبيت %1 الجاري؟</translation>
    </message>
    <message>
        <source>Cancel uninstallation?</source>
        <translation>هل تريد إلغاء عملية الإزالة؟</translation>
    </message>
    <message>
        <source>Cancel repair?</source>
        <translation>هل تريد إلغاء الإصلاح؟</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the uninstallation of %1?</source>
        <comment>%1 = Name of the product</comment>
        <translation>هل تريد بالتأكيد إلغاء عملية إزالة %1؟</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 repair?</source>
        <comment>%1 = Name of the product</comment>
        <translation>هل تريد بالتأكيد إلغاء إصلاح %1؟</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel installing %1?</source>
        <comment>%1 = name of the application</comment>
        <translation>هل تريد بالتأكيد إلغاء تثبيت %1 الجاري؟</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <source>It is highly recommended that you restart your computer now. &lt;br&gt;&lt;br&gt;Connecting your device to your computer without restarting the computer may lead to serious system problems.</source>
        <translation>يوصى بشدة بإعادة تشغيل الكمبيوتر الآن. &lt;br&gt;&lt;br&gt;قد يؤدي توصيل جهازك بالكمبيوتر دون إعادة تشغيله إلى مشكلات خطيرة في النظام.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>خطأ فادح</translation>
    </message>
    <message>
        <source>Crital error (code: %1). Cannot proceed.</source>
        <comment>%1 = Error code in numeric format</comment>
        <translation>خطأ فادح (الرمز: %1). لا يمكن المتابعة.</translation>
    </message>
    <message>
        <source>Already installed</source>
        <comment>Dialogue title</comment>
        <translation>مثبت بالفعل</translation>
    </message>
    <message>
        <source>The current version of %1 is newer than the one being installed. Installation will not continue.</source>
        <comment>%1 = Name of the product</comment>
        <translation>الإصدار الحالي من %1 أحدث من الإصدار الجاري تثبيته. لن تتم متابعة التثبيت.</translation>
    </message>
    <message>
        <source>Initialisation failed</source>
        <translation>فشلت التهيئة</translation>
    </message>
    <message>
        <source>Installer can not proceed.</source>
        <translation>لا يمكن لبرنامج التثبيت المتابعة.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>الصيانة</translation>
    </message>
    <message>
        <source>Start uninstallation</source>
        <translation>بدء إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>إلغاء تثبيت %1</translation>
    </message>
    <message>
        <source>Complete uninstallation</source>
        <comment>Complete as a verb</comment>
        <translation>إكمال إلغاء التثبيت</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>إصلاح %1</translation>
    </message>
    <message>
        <source>This version of Windows is not supported</source>
        <comment>Warning messabox title</comment>
        <translation>هذا الإصدار من Windows غير مدعوم</translation>
    </message>
    <message>
        <source>%1 doesn't support the version of Windows installed on your computer. This means that some of the features in %1 may not work perfectly. You can still go ahead with the installation and try the program out. Do you want to continue?</source>
        <translation>لا يدعم %1 إصدار Windows المثبت على الكمبيوتر. وهذا يعني أن بعض ميزات %1 قد لا تعمل بشكل مثالي. لا يزال بإمكانك متابعة التثبيت وتجربة البرنامج. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Your computer's space is running low. Having at least %1 GB of free space on your computer's %2 drive makes sure you don't run out of room right away.</source>
        <comment>%1 = required disk space in GB's, %2 = drive letter where the required space is needed</comment>
        <translation>المساحة على الكمبيوتر أوشكت على النفاد. يضمن لك توفر %1 غيغابايت على الأقل من المساحة الحرة على محرك الأقراص %2 في الكمبيوتر ألا تنفد المساحة على الفور.</translation>
    </message>
    <message>
        <source>Your computer's space is running low. Having at least %1 MB of free space on your computer's %2 drive makes sure you don't run out of room right away.</source>
        <comment>%1 = required disk space in MB's, %2 = drive letter where the required space is needed</comment>
        <translation>المساحة على الكمبيوتر أوشكت على النفاد. يضمن لك توفر %1 ميغابايت على الأقل من المساحة الحرة على محرك الأقراص %2 في الكمبيوتر ألا تنفد المساحة على الفور.</translation>
    </message>
    <message>
        <source>The computer's low on space</source>
        <translation>المساحة على الكمبيوتر منخفضة</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>button text</comment>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Install %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>تثبيت %1</translation>
    </message>
    <message>
        <source>The downloaded installer could not be started.</source>
        <translation>تعذر بدء برنامج التثبيت الذي تم تنزيله.</translation>
    </message>
    <message>
        <source>The downloaded installer is damaged or not signed by us.</source>
        <translation>برنامج التثبيت الذي تم تنزيله تالف أو غير موقّع من قبلنا.</translation>
    </message>
    <message>
        <source>Cancel maintenance?</source>
        <translation>هل تريد إلغاء الصيانة؟</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 maintenance?</source>
        <comment>%1 = Name of the product</comment>
        <translation>هل تريد بالتأكيد إلغاء صيانة %1؟</translation>
    </message>
    <message>
        <source>There's a problem with repairing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start repairing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation>حدثت مشكلة في إصلاح %1 لأن هناك عملية تثبيت أخرى جارية على الكمبيوتر. يرجى الانتظار حتى اكتمال هذا التثبيت، ثم بدء إصلاح %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>There's a problem with uninstalling %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start uninstalling %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation>حدثت مشكلة في إلغاء تثبيت %1 لأن هناك عملية تثبيت أخرى جارية على الكمبيوتر. يرجى الانتظار حتى اكتمال هذا التثبيت، ثم بدء إلغاء تثبيت %1 مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>CInstallerWizard</name>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>I accept</source>
        <translation>أوافق</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>CLanguagePage2</name>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>With it, you can get apps and free maps for your device, discover all the music you want, keep your device's software up to date, and much more.</source>
        <translation>يمكنك من خلاله الحصول على تطبيقات وخرائط مجانية لجهازك، واكتشاف كل الموسيقى التي تريدها، والحفاظ على تحديث برامج جهازك، وغير ذلك الكثير.</translation>
    </message>
    <message>
        <source>There's a problem with downloading, because it seems you're not connected to the internet. Make sure that the connection is working and try again.</source>
        <translation>حدثت مشكلة في التنزيل، إذ يبدو أنك غير متصل بالإنترنت. تأكد من أن الاتصال يعمل ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Let's get %1 on your computer!</source>
        <comment>%1 = name of the product</comment>
        <translation>احصل على %1 على الكمبيوتر!</translation>
    </message>
    <message>
        <source>Let's start installing %1.</source>
        <comment>%1 = name of the product</comment>
        <translation>لنبدأ تثبيت %1.</translation>
    </message>
    <message>
        <source>Yes, absolutely (recommended)</source>
        <comment>Answer for question 'A newer version is available. Want it?'</comment>
        <translation>نعم، بالتأكيد (موصى به)</translation>
    </message>
    <message>
        <source>No. Install the current version</source>
        <comment>Answer for question 'A newer version is available. Want it?'</comment>
        <translation>لا. تثبيت الإصدار الحالي</translation>
    </message>
    <message>
        <source>Download size: %1 MB</source>
        <translation>حجم التنزيل: %1 ميغابايت</translation>
    </message>
    <message>
        <source>Select your language</source>
        <comment>Text on top of the language selection list view.</comment>
        <translation>اختر لغتك</translation>
    </message>
    <message>
        <source>Checking for the latest version...</source>
        <translation>جارٍ البحث عن أحدث إصدار...</translation>
    </message>
    <message>
        <source>Just checking you have the latest version...</source>
        <translation>جارٍ التحقق من أن لديك أحدث إصدار...</translation>
    </message>
    <message>
        <source>You are installing the latest version (%1) with the best features and performance.</source>
        <comment>%1 the version being installed</comment>
        <translation>أنت تقوم بتثبيت أحدث إصدار (%1) بأفضل الميزات والأداء.</translation>
    </message>
    <message>
        <source>You already have the latest version of %2 (%1) installed.</source>
        <comment>%1 the version being installed, %2 product name</comment>
        <translation>لديك بالفعل أحدث إصدار من %2 ‏(%1) مثبتًا.</translation>
    </message>
    <message>
        <source>A newer version is available. Want it?</source>
        <translation>يتوفر إصدار أحدث. هل تريده؟</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>يجب تنزيل التحديثات الإلزامية قبل متابعة التثبيت.</translation>
    </message>
    <message>
        <source>To download the latest version of %1 from the web, just click %2.</source>
        <comment>%1= name of the product, %2 = 'Download' button</comment>
        <translation>لتنزيل أحدث إصدار من %1 من الويب، ما عليك سوى النقر فوق %2.</translation>
    </message>
    <message>
        <source>To download the latest version of %2 (%1) from the web, just click %3.</source>
        <comment>%1 = the version, %2 = Name of the product, %3 = 'Download' button</comment>
        <translation>لتنزيل أحدث إصدار من %2 ‏(%1) من الويب، ما عليك سوى النقر فوق %3.</translation>
    </message>
    <message>
        <source>Not connected to the internet</source>
        <translation>غير متصل بالإنترنت</translation>
    </message>
    <message>
        <source>Brelt Installer needs to download files from the internet before it can continue, but it could not connect to the internet. Check your internet connection and try again.</source>
        <translation>يحتاج Brelt Installer إلى تنزيل ملفات من الإنترنت قبل أن يتمكن من المتابعة، لكنه تعذر عليه الاتصال بالإنترنت. تحقق من اتصالك بالإنترنت وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Couldn't check for a newer version, because the update server could not be reached. Check your internet connection and click Retry, or click Install to install this version.</source>
        <translation>تعذر البحث عن إصدار أحدث لأنه تعذر الوصول إلى خادم التحديثات. تحقق من اتصالك بالإنترنت وانقر فوق &quot;إعادة المحاولة&quot;، أو انقر فوق &quot;تثبيت&quot; لتثبيت هذا الإصدار.</translation>
    </message>
    <message>
        <source>Couldn't check for a newer version, because the answer from the update server can't be used. Click Retry to try again, or click Install to install this version.</source>
        <translation>تعذر البحث عن إصدار أحدث لأنه لا يمكن استخدام الرد الوارد من خادم التحديثات. انقر فوق &quot;إعادة المحاولة&quot; للمحاولة مرة أخرى، أو انقر فوق &quot;تثبيت&quot; لتثبيت هذا الإصدار.</translation>
    </message>
    <message>
        <source>Couldn't check for the latest version</source>
        <translation>تعذر البحث عن أحدث إصدار</translation>
    </message>
    <message>
        <source>The answer from the update server can't be used. Please try again later.</source>
        <translation>لا يمكن استخدام الرد الوارد من خادم التحديثات. يرجى المحاولة مرة أخرى لاحقًا.</translation>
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
        <translation>يجب إعادة تشغيل الكمبيوتر قبل أن تتمكن من استخدام التطبيق.</translation>
    </message>
    <message>
        <source>Yes, I want to restart my computer now (highly recommended).</source>
        <translation>نعم، أريد إعادة تشغيل الكمبيوتر الآن (موصى به بشدة).</translation>
    </message>
    <message>
        <source>No, I will restart my computer later.</source>
        <translation>لا، سأعيد تشغيل الكمبيوتر لاحقًا.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer and restart your computer. %1 will open automatically once you're back.</source>
        <comment>%1 = product name which is started after restart</comment>
        <translation>انقر فوق &quot;إنهاء&quot; لإغلاق برنامج التثبيت وإعادة تشغيل الكمبيوتر. سيتم فتح %1 تلقائيًا عند عودتك.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Click Finish to close the installer and restart your computer.</source>
        <translation>انقر فوق &quot;إنهاء&quot; لإغلاق برنامج التثبيت وإعادة تشغيل الكمبيوتر.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer without restarting your computer.</source>
        <translation>انقر فوق &quot;إنهاء&quot; لإغلاق برنامج التثبيت دون إعادة تشغيل الكمبيوتر.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer without restarting your computer. Restart it before you use %1.</source>
        <comment>%1 = product name which can be used after the restart</comment>
        <translation>انقر فوق &quot;إنهاء&quot; لإغلاق برنامج التثبيت دون إعادة تشغيل الكمبيوتر. أعد تشغيله قبل استخدام %1.</translation>
    </message>
</context>
<context>
    <name>CSelectionWidget</name>
    <message>
        <source>Total download size %1MB</source>
        <comment>%1 = Download size in megabytes</comment>
        <translation>الحجم الإجمالي للتنزيل %1 ميغابايت</translation>
    </message>
    <message>
        <source>Download and install the latest version (highly recommended)</source>
        <translation>تنزيل أحدث إصدار وتثبيته (موصى به بشدة)</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>يجب تنزيل التحديثات الإلزامية قبل متابعة التثبيت.</translation>
    </message>
    <message>
        <source>Downloading updates, about %1 minutes left.</source>
        <translation>جارٍ تنزيل التحديثات، يتبقى %1 دقيقة تقريبًا.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>اكتمل التنزيل.</translation>
    </message>
    <message>
        <source>Updates waiting to be downloaded.</source>
        <translation>التحديثات في انتظار التنزيل.</translation>
    </message>
</context>
<context>
    <name>LicenceText</name>
    <message>
        <source>the disk did not take the whole text</source>
        <translation>لم يستوعب القرص النص بأكمله</translation>
    </message>
    <message>
        <source>Save as text file</source>
        <translation>حفظ كملف نصي</translation>
    </message>
    <message>
        <source>The licence agreement could not be saved to %1: %2</source>
        <comment>%1 = file name, %2 = reason given by the system</comment>
        <translation>تعذر حفظ اتفاقية الترخيص في %1: ‏%2</translation>
    </message>
    <message>
        <source>The licence agreement cannot be shown here: its file is larger than %1 MB.</source>
        <comment>%1 = the largest size shown, in megabytes</comment>
        <translation>لا يمكن عرض اتفاقية الترخيص هنا: حجم ملفها أكبر من %1 ميغابايت.</translation>
    </message>
    <message>
        <source>The licence agreement could not be read.</source>
        <translation>تعذرت قراءة اتفاقية الترخيص.</translation>
    </message>
    <message>
        <source>The licence agreement could not be found.</source>
        <translation>تعذّر العثور على اتفاقية الترخيص.</translation>
    </message>
</context>
<context>
    <name>Link text</name>
    <message>
        <source>Need more help?</source>
        <comment>Link to help topic.</comment>
        <translation>هل تحتاج إلى مزيد من المساعدة؟</translation>
    </message>
</context>
<context>
    <name>Dialog caption</name>
    <message>
        <source>Close</source>
        <comment>Tooltip/menu item for the close button in the caption</comment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Minimise</source>
        <comment>Tooltip/menu item for the minimize button in the caption</comment>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Maximise</source>
        <comment>Tooltip/menu item for the maximize button in the caption</comment>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>Tooltip/menu item for the restore button in the caption</comment>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>Menu item for the moving the window in the system menu</comment>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Resize</source>
        <comment>Menu item for the resizing the window in the system menu</comment>
        <translation>تغيير الحجم</translation>
    </message>
</context>
<context>
    <name>Mainframe window</name>
    <message>
        <source>%1 for operators</source>
        <comment>Window title postfix (or prefix) of operator builds, e.g. &quot;Brelt Dorod 1.2 for operators&quot;.</comment>
        <translation>‏%1 للمشغلين</translation>
    </message>
</context>
<context>
    <name>Label text</name>
    <message>
        <source>Improvement initiative</source>
        <comment>Title of the CDC Details dialog.</comment>
        <translation>مبادرة التحسين</translation>
    </message>
    <message>
        <source>By taking part in Brelt's improvement initiative you're helping us to make our products and services better for everyone. With your agreement Brelt Dorod will automatically collect diagnostic information about your computer and connected Brelt devices.</source>
        <comment>First paragraph in the details dialog</comment>
        <translation>بمشاركتك في مبادرة التحسين من Brelt، فإنك تساعدنا في جعل منتجاتنا وخدماتنا أفضل للجميع. بموافقتك، سيقوم Brelt Dorod تلقائيًا بجمع معلومات التشخيص حول الكمبيوتر وأجهزة Brelt المتصلة به.</translation>
    </message>
    <message>
        <source>This information is for statistical purposes and does not contain your contact details. It includes, for example, details about your operating system, Brelt device models and serial numbers, hardware and software versions, error statistics and connection types. We may also collect information about your use of certain Brelt Dorod features.</source>
        <comment>Second paragraph in the details dialog.</comment>
        <translation>هذه المعلومات مخصصة لأغراض إحصائية ولا تتضمن بيانات الاتصال الخاصة بك. وهي تتضمن، على سبيل المثال، تفاصيل حول نظام التشغيل وطرازات أجهزة Brelt وأرقامها التسلسلية وإصدارات الأجهزة والبرامج وإحصائيات الأخطاء وأنواع الاتصال. وقد نجمع أيضًا معلومات حول استخدامك لبعض ميزات Brelt Dorod.</translation>
    </message>
    <message>
        <source>The data will be transferred to Brelt in an encrypted format and used to improve Brelt products and services in accordance with the %1</source>
        <comment>Third paragraph in the details dialog. %1 is replaced by a hyperlink (https://www.brelt.com/privacy).</comment>
        <translation>سيتم نقل البيانات إلى Brelt بتنسيق مشفر واستخدامها لتحسين منتجات Brelt وخدماتها وفقًا لـ%1</translation>
    </message>
    <message>
        <source>If at any time you change your mind about participating you can opt out via the Tools menu. From there, go to Options &gt; General &gt; Privacy.</source>
        <comment>Fourth paragraph in the details dialog.</comment>
        <translation>إذا غيّرت رأيك بشأن المشاركة في أي وقت، فيمكنك إلغاء الاشتراك من قائمة &quot;أدوات&quot;. ومن هناك، انتقل إلى خيارات &gt; عام &gt; الخصوصية.</translation>
    </message>
    <message>
        <source>Brelt Privacy Policy</source>
        <comment>Privacy policy link in the details dialog. Will be surrounded by HTML tags and embedded to the third paragraph.</comment>
        <translation>سياسة الخصوصية من Brelt</translation>
    </message>
</context>
<context>
    <name>CInfoMessageBox</name>
    <message>
        <source>Show details</source>
        <translation>إظهار التفاصيل</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>إخفاء التفاصيل</translation>
    </message>
</context>
<context>
    <name>CInfoMessageBoxDlgClass</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
</TS>
