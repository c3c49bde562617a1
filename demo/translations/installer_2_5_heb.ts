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
        <translation>‏%1 הוא חלק חיוני מ-Brelt Services, ולכן לא ניתן לבטל את בחירתו.</translation>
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
<context>
    <name>Button text</name>
    <message>
        <source>Cancel</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>הקודם</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>הבא</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>כן</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>כן לכולם</translation>
    </message>
    <message>
        <source>No</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>לא</translation>
    </message>
    <message>
        <source>No to all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>לא לכולם</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>פתח</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Save all</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>שמור הכול</translation>
    </message>
    <message>
        <source>Discard</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>מחק שינויים</translation>
    </message>
    <message>
        <source>Apply</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>החל</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>אפס</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>שחזר את הגדרות ברירת המחדל</translation>
    </message>
    <message>
        <source>Abort</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>בטל פעולה</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>נסה שוב</translation>
    </message>
    <message>
        <source>Ignore</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>התעלם</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>הפעל מחדש</translation>
    </message>
    <message>
        <source>Later</source>
        <comment>Text for a push button or tooltip.</comment>
        <translation>מאוחר יותר</translation>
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
        <translation>בוא נתחיל להתקין את %1.</translation>
    </message>
    <message>
        <source>Select your language:</source>
        <comment>Text on top of the language selection list view.</comment>
        <translation>בחר את השפה שלך:</translation>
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
        <translation>קרא בעיון את הסכם הרישיון הבא. עליך לקבל את תנאי ההסכם כדי להתקין את %1.</translation>
    </message>
    <message>
        <source>Save as text file</source>
        <translation>שמור כקובץ טקסט</translation>
    </message>
    <message>
        <source>%1 Licence Agreement.txt</source>
        <comment>%1 = Name of the product; file name for license agreement</comment>
        <translation>הסכם הרישיון של %1.txt</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>קובצי טקסט (*.txt)</translation>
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
        <translation>כאן תוכל לתקן את %1 או להסיר את היישום.</translation>
    </message>
    <message>
        <source>Here, you can uninstall %1 from your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>כאן תוכל להסיר את %1 מהמחשב.</translation>
    </message>
    <message>
        <source>Here, you can repair your %1 installation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>כאן תוכל לתקן את ההתקנה של %1.</translation>
    </message>
    <message>
        <source>Here, you can install an add-on for %1.</source>
        <comment>%1 = Name of the product</comment>
        <translation>כאן תוכל להתקין תוסף עבור %1.</translation>
    </message>
    <message>
        <source>Repair your %1 installation</source>
        <comment>%1 = Name of the product</comment>
        <translation>תקן את ההתקנה של %1</translation>
    </message>
    <message>
        <source>Uninstall %1 from your computer</source>
        <comment>%1 = Name of the product</comment>
        <translation>הסר את %1 מהמחשב</translation>
    </message>
    <message>
        <source>Install %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>התקן את %1</translation>
    </message>
    <message>
        <source>Repair</source>
        <comment>push button text</comment>
        <translation>תקן</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <comment>push button text</comment>
        <translation>הסר</translation>
    </message>
    <message>
        <source>Install</source>
        <comment>push button text</comment>
        <translation>התקן</translation>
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
        <translation>מבטל...</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>מתקין את %1</translation>
    </message>
    <message>
        <source>Repairing %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>מתקן את %1</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>מסיר את %1</translation>
    </message>
    <message>
        <source>This may take a few minutes</source>
        <translation>הפעולה עשויה להימשך כמה דקות</translation>
    </message>
</context>
<context>
    <name>CSelectionPage</name>
    <message>
        <source>The following applications will be installed to your computer</source>
        <translation>היישומים הבאים יותקנו במחשב שלך</translation>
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
        <translation>הורד</translation>
    </message>
    <message>
        <source>Checking the web for the latest version</source>
        <translation>מחפש באינטרנט את הגרסה העדכנית ביותר</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>יש להוריד עדכוני חובה לפני המשך ההתקנה.</translation>
    </message>
    <message>
        <source>There is an updated version of %1 available. What would you like to do?</source>
        <comment>%1 = Name of the product</comment>
        <translation>קיימת גרסה מעודכנת של %1. מה ברצונך לעשות?</translation>
    </message>
    <message>
        <source>Download and install the latest version (highly recommended)</source>
        <translation>הורד והתקן את הגרסה העדכנית ביותר (מומלץ מאוד)</translation>
    </message>
    <message>
        <source>Install the current version</source>
        <translation>התקן את הגרסה הנוכחית</translation>
    </message>
    <message>
        <source>Total download size %1MB</source>
        <comment>%1 = Download size in megabytes</comment>
        <translation>גודל ההורדה הכולל %1MB</translation>
    </message>
    <message>
        <source>You are installing the latest version of %1.</source>
        <comment>%1 = Name of the product</comment>
        <translation>אתה מתקין את הגרסה העדכנית ביותר של %1.</translation>
    </message>
</context>
<context>
    <name>CCompletePage</name>
    <message>
        <source>Before you can use the application, you must restart your computer.</source>
        <translation>לפני שתוכל להשתמש ביישום, עליך להפעיל מחדש את המחשב.</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <comment>%1 = Name of the product</comment>
        <translation>‏%1 הותקן</translation>
    </message>
    <message>
        <source>%1 has been successfully installed on your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>‏%1 הותקן בהצלחה במחשב שלך.</translation>
    </message>
    <message>
        <source>Click Finish to start a wizard, which will guide you to make the most of your new application in a few easy steps.</source>
        <translation>לחץ על 'סיום' כדי להפעיל אשף שידריך אותך בכמה צעדים פשוטים להפיק את המרב מהיישום החדש שלך.</translation>
    </message>
    <message>
        <source>%1 not installed</source>
        <comment>%1 = Name of the product</comment>
        <translation>‏%1 לא הותקן</translation>
    </message>
    <message>
        <source>%1 was not installed on your computer.</source>
        <comment>%1 = Name of the product</comment>
        <translation>‏%1 לא הותקן במחשב שלך.</translation>
    </message>
    <message>
        <source>%1 repaired</source>
        <comment>%1 = Name of the product</comment>
        <translation>‏%1 תוקן</translation>
    </message>
    <message>
        <source>%1 has been successfully repaired.</source>
        <comment>%1 = Name of the product</comment>
        <translation>‏%1 תוקן בהצלחה.</translation>
    </message>
    <message>
        <source>%1 has been successfully repaired. Click Finish to finish the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>‏%1 תוקן בהצלחה. לחץ על 'סיום' כדי לסיים את התיקון.</translation>
    </message>
    <message>
        <source>%1 not repaired</source>
        <comment>%1 = Name of the product</comment>
        <translation>‏%1 לא תוקן</translation>
    </message>
    <message>
        <source>%1 repair was cancelled. Click Back to go to the maintenance menu and complete the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>התיקון של %1 בוטל. לחץ על 'הקודם' כדי לחזור לתפריט התחזוקה ולהשלים את התיקון.</translation>
    </message>
    <message>
        <source>%1 repair failed. Click Back to go to the maintenance menu and complete the repair.</source>
        <comment>%1 = Name of the product</comment>
        <translation>התיקון של %1 נכשל. לחץ על 'הקודם' כדי לחזור לתפריט התחזוקה ולהשלים את התיקון.</translation>
    </message>
    <message>
        <source>Click Cancel to exit without completing the repair.</source>
        <translation>לחץ על 'ביטול' כדי לצאת בלי להשלים את התיקון.</translation>
    </message>
    <message>
        <source>%1 uninstalled</source>
        <comment>%1 = Name of the product</comment>
        <translation>‏%1 הוסר</translation>
    </message>
    <message>
        <source>%1 has been successfully uninstalled. Click Finish to finish the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>‏%1 הוסר בהצלחה. לחץ על 'סיום' כדי לסיים את ההסרה.</translation>
    </message>
    <message>
        <source>%1 not uninstalled</source>
        <comment>%1 = Name of the product</comment>
        <translation>‏%1 לא הוסר</translation>
    </message>
    <message>
        <source>%1 uninstallation was cancelled. Click Back to go to the maintenance menu and complete the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>ההסרה של %1 בוטלה. לחץ על 'הקודם' כדי לחזור לתפריט התחזוקה ולהשלים את ההסרה.</translation>
    </message>
    <message>
        <source>%1 uninstallation failed. Click Back to go to the maintenance menu to retry the uninstallation.</source>
        <comment>%1 = Name of the product</comment>
        <translation>ההסרה של %1 נכשלה. לחץ על 'הקודם' כדי לחזור לתפריט התחזוקה ולנסות שוב את ההסרה.</translation>
    </message>
    <message>
        <source>Click Cancel to exit without completing the uninstallation.</source>
        <translation>לחץ על 'ביטול' כדי לצאת בלי להשלים את ההסרה.</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>I want to restart my computer now (highly recommended)</source>
        <translation>אני רוצה להפעיל מחדש את המחשב עכשיו (מומלץ מאוד)</translation>
    </message>
    <message>
        <source>I will restart my computer later</source>
        <translation>אפעיל מחדש את המחשב מאוחר יותר</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>CDownloadPage</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>שעה אחת</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>דקה אחת</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <comment>Remaining time</comment>
        <translation>
            <numerusform>שנייה אחת</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <comment>%1 = remaining hours ("%n hour(s)"), %2 = remaining minutes ("%n minute(s)")</comment>
        <translation>נותרו כ-%1 ו-%2</translation>
    </message>
    <message>
        <source>About %1 %2 left</source>
        <comment>%1 = remaining minutes ("%n minute(s)"), %2 = remaining seconds ("%n second(s)")</comment>
        <translation>נותרו כ-%1 ו-%2</translation>
    </message>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <comment>%n = remaining seconds</comment>
        <translation>
            <numerusform>נותרה כשנייה אחת</numerusform>
            <numerusform>נותרו כ-%n שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Downloading %1...</source>
        <translation>מוריד את %1...</translation>
    </message>
    <message>
        <source>Downloading updates...</source>
        <translation>מוריד עדכונים...</translation>
    </message>
    <message>
        <source>This may take a few minutes.</source>
        <translation>הפעולה עשויה להימשך כמה דקות.</translation>
    </message>
    <message>
        <source>Finished downloading %1. To start installing it, click %2.</source>
        <translation>ההורדה של %1 הסתיימה. כדי להתחיל בהתקנה, לחץ על %2.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>התקן</translation>
    </message>
    <message>
        <source>Download complete. Brelt Installer must be restarted in order to continue with the installation. Click Restart to restart the installer and to proceed to the license agreement.</source>
        <translation>ההורדה הושלמה. יש להפעיל מחדש את Brelt Installer כדי להמשיך בהתקנה. לחץ על 'הפעל מחדש' כדי להפעיל מחדש את תוכנית ההתקנה ולעבור להסכם הרישיון.</translation>
    </message>
    <message>
        <source>The connection to the internet was lost</source>
        <translation>החיבור לאינטרנט אבד</translation>
    </message>
    <message>
        <source>There's a problem with downloading, because it seems you're not connected to the internet. Make sure that the connection is working and try again.</source>
        <translation>יש בעיה בהורדה, כי נראה שאינך מחובר לאינטרנט. ודא שהחיבור פועל ונסה שוב.</translation>
    </message>
    <message>
        <source>There was a problem with the connection to the internet and downloading could not be completed. Make sure the connection is working and try again.</source>
        <translation>אירעה בעיה בחיבור לאינטרנט ולא ניתן היה להשלים את ההורדה. ודא שהחיבור פועל ונסה שוב.</translation>
    </message>
    <message>
        <source>Download cancelled.</source>
        <translation>ההורדה בוטלה.</translation>
    </message>
    <message>
        <source>Preparing to install %1...</source>
        <comment>%1 product name</comment>
        <translation>מתכונן להתקנת %1...</translation>
    </message>
    <message>
        <source>Can't start the installation</source>
        <translation>לא ניתן להתחיל את ההתקנה</translation>
    </message>
    <message>
        <source>There's a problem with installing this file, because it has an unknown signature that isn't recognized by Brelt. Please try again later.</source>
        <translation>יש בעיה בהתקנת הקובץ הזה, כי יש לו חתימה לא מוכרת ש-Brelt אינה מזהה. נסה שוב מאוחר יותר.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>הפעל מחדש</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>נסה שוב</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>סיום</translation>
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
        <translation> ו</translation>
    </message>
    <message>
        <source>Installation of %1 failed</source>
        <comment>%1 = One application name</comment>
        <translation>ההתקנה של %1 נכשלה</translation>
    </message>
    <message>
        <source>Installation of %1 failed</source>
        <comment>%1 = Two or more application names</comment>
        <translation>ההתקנה של %1 נכשלה</translation>
    </message>
    <message>
        <source>Installation failed.</source>
        <translation>ההתקנה נכשלה.</translation>
    </message>
    <message>
        <source>%1 %2 successfully installed</source>
        <comment>%1 = product name, %2= product version</comment>
        <translation>‏%1 %2 הותקן בהצלחה</translation>
    </message>
    <message>
        <source>Just click Next to get going.</source>
        <translation>פשוט לחץ על 'הבא' כדי להתחיל.</translation>
    </message>
    <message>
        <source>Just click Start %1 to get going.</source>
        <comment>%1 = Name of the product, this text is shown on Finish page before VHK is started</comment>
        <translation>פשוט לחץ על 'הפעל את %1' כדי להתחיל.</translation>
    </message>
    <message>
        <source>Remove the installation files from your device to free space.</source>
        <translation>הסר את קובצי ההתקנה מההתקן שלך כדי לפנות מקום.</translation>
    </message>
    <message>
        <source>Help us to improve our products and services by sharing your diagnostic information with Brelt.</source>
        <translation>עזור לנו לשפר את המוצרים והשירותים שלנו על ידי שיתוף מידע האבחון שלך עם Brelt.</translation>
    </message>
    <message>
        <source>What's this?</source>
        <comment>Link text to CDC text on finish page</comment>
        <translation>מה זה?</translation>
    </message>
    <message>
        <source>Start %1</source>
        <comment>%1 product name, this text is a button text on Finish page</comment>
        <translation>הפעל את %1</translation>
    </message>
    <message>
        <source>%1 successfully installed</source>
        <comment>%1 = names of the products</comment>
        <translation>‏%1 הותקנו בהצלחה</translation>
    </message>
</context>
<context>
    <name>CInstallerMainWindow</name>
    <message>
        <source>Add &amp;watch folders...</source>
        <translation>הוסף &amp;תיקיות למעקב...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;חלון</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>Need more help?</source>
        <translation>זקוק לעזרה נוספת?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>כן לכולם</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>No to all</source>
        <translation>לא לכולם</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתח</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>שמור הכול</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>מחק שינויים</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>החל</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>אפס</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>שחזר את הגדרות ברירת המחדל</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>בטל פעולה</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>נסה שוב</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>התעלם</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>הפעל מחדש</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>מאוחר יותר</translation>
    </message>
    <message>
        <source>Setup Sync</source>
        <translation>הגדר סנכרון</translation>
    </message>
    <message>
        <source>Installation operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>פעולת ההתקנה נכשלה עם קוד השגיאה %1.</translation>
    </message>
    <message>
        <source>The signature check of this installation file failed.</source>
        <translation>בדיקת החתימה של קובץ התקנה זה נכשלה.</translation>
    </message>
    <message>
        <source>The contents of this installation file could not be read.</source>
        <translation>לא ניתן היה לקרוא את התוכן של קובץ התקנה זה.</translation>
    </message>
    <message>
        <source>Repair operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>פעולת התיקון נכשלה עם קוד השגיאה %1.</translation>
    </message>
    <message>
        <source>Uninstallation operation failed with error code: %1.</source>
        <comment>%1 = Errorcode in numeric format.</comment>
        <translation>פעולת הסרת ההתקנה נכשלה עם קוד השגיאה %1.</translation>
    </message>
    <message>
        <source>The installation package stopped the installation before it was complete.</source>
        <translation>חבילת ההתקנה עצרה את ההתקנה לפני שהסתיימה.</translation>
    </message>
    <message>
        <source>The installation package stopped the repair before it was complete.</source>
        <translation>חבילת ההתקנה עצרה את התיקון לפני שהסתיים.</translation>
    </message>
    <message>
        <source>The installation package stopped the uninstallation before it was complete.</source>
        <translation>חבילת ההתקנה עצרה את הסרת ההתקנה לפני שהסתיימה.</translation>
    </message>
    <message>
        <source>Package: %1</source>
        <comment>%1 = file name of the package that failed</comment>
        <translation>חבילה: %1</translation>
    </message>
    <message>
        <source>Something's gone wrong</source>
        <translation>משהו השתבש</translation>
    </message>
    <message>
        <source>Another installation is ongoing</source>
        <comment>Error messabox title</comment>
        <translation>התקנה אחרת מתבצעת כעת</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start installing %1 again.</source>
        <translation>יש בעיה בהתקנת %1, כי התקנה אחרת מתבצעת כעת במחשב שלך. המתן עד שההתקנה הזו תסתיים, ולאחר מכן התחל שוב להתקין את %1.</translation>
    </message>
    <message>
        <source>Problem with the installation file</source>
        <comment>Error messabox title</comment>
        <translation>בעיה בקובץ ההתקנה</translation>
    </message>
    <message>
        <source>There seems to be a problem with this installation file. To be able to install %1, download the latest version from &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;.</source>
        <translation>נראה שיש בעיה בקובץ ההתקנה הזה. כדי להתקין את %1, הורד את הגרסה העדכנית ביותר מ-&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Administrator rights needed</source>
        <translation>נדרשות הרשאות מנהל</translation>
    </message>
    <message>
        <source>There's a problem with installing %1 on your computer, because you don't seem to have the required rights to do so. To install %1, someone with administrator rights should log on and start the installation again.</source>
        <comment>%1 = Product name</comment>
        <translation>יש בעיה בהתקנת %1 במחשב שלך, כי נראה שאין לך את ההרשאות הדרושות לכך. כדי להתקין את %1, משתמש בעל הרשאות מנהל צריך להתחבר ולהתחיל את ההתקנה מחדש.</translation>
    </message>
    <message>
        <source>Cannot install %1</source>
        <translation>לא ניתן להתקין את %1</translation>
    </message>
    <message>
        <source>We're sorry, but %1 cannot be installed on your computer. Your computer's operating system is not supported.</source>
        <translation>מצטערים, אך לא ניתן להתקין את %1 במחשב שלך. מערכת ההפעלה של המחשב אינה נתמכת.</translation>
    </message>
    <message>
        <source>Windows Service Pack %1 is needed</source>
        <translation>נדרש Windows Service Pack %1</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because Windows Service Pack on your computer needs to be updated. First install Windows Service Pack %2 or later, and then start installing %1 again.</source>
        <comment>%1 = Name of the product, %2 = Service pack number</comment>
        <translation>יש בעיה בהתקנת %1, כי יש לעדכן את ה-Service Pack של Windows במחשב שלך. התקן תחילה את Windows Service Pack %2 ואילך, ולאחר מכן התחל שוב להתקין את %1.</translation>
    </message>
    <message>
        <source>There is not enough disk space to complete the operation. Please free some space and try again.</source>
        <translation>אין מספיק שטח דיסק להשלמת הפעולה. פנה מקום ונסה שוב.</translation>
    </message>
    <message>
        <source>There's a problem with installing %1, because (some of) the installation files cannot be found. To try installing %1 again, please use the original installation files.</source>
        <translation>יש בעיה בהתקנת %1, כי (חלק מ)קובצי ההתקנה לא נמצאו. כדי לנסות להתקין את %1 שוב, השתמש בקובצי ההתקנה המקוריים.</translation>
    </message>
    <message>
        <source>Your computer needs a Windows certificate</source>
        <comment>Error messabox title</comment>
        <translation>המחשב שלך זקוק לאישור Windows</translation>
    </message>
    <message>
        <source>The Windows authentication certificate (VeriSign Primary Intermediate CA Certificate) is missing from your computer. Before you can install Brelt Dorod, &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.</source>
        <translation>אישור האימות של Windows ‏(VeriSign Primary Intermediate CA Certificate) חסר במחשב שלך. לפני שתוכל להתקין את Brelt Dorod, &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>please install the certificate</source>
        <comment>hyperlink text</comment>
        <translation>התקן את האישור</translation>
    </message>
    <message>
        <source>There's a problem with installing %2, because it cannot be installed on a computer with %1. To be able to install %2, you first need to uninstall %1.</source>
        <comment>%1 = Name of the product that is installed and causes that this installation can not continue, %2 = Name of the product being installed</comment>
        <translation>יש בעיה בהתקנת %2, כי לא ניתן להתקין אותו במחשב שמותקן בו %1. כדי להתקין את %2, עליך להסיר תחילה את %1.</translation>
    </message>
    <message>
        <source>Installation cannot continue because a required product was not found on your computer. Check the application requirements and install the missing product.</source>
        <translation>לא ניתן להמשיך בהתקנה, כי מוצר נדרש לא נמצא במחשב שלך. בדוק את דרישות היישום והתקן את המוצר החסר.</translation>
    </message>
    <message>
        <source>There's a problem with installing %2, because it cannot be installed on a computer with current version of %1. To be able to install %2, you first need to update %1 to latest version.</source>
        <comment>%1 = Name of the product that is installed with unallowed version and causes that this installation can not continue, %2 = Name of the product being installed</comment>
        <translation>יש בעיה בהתקנת %2, כי לא ניתן להתקין אותו במחשב עם הגרסה הנוכחית של %1. כדי להתקין את %2, עליך לעדכן תחילה את %1 לגרסה העדכנית ביותר.</translation>
    </message>
    <message>
        <source>Windows Media Feature Pack is needed</source>
        <comment>Error messabox title</comment>
        <translation>נדרש Windows Media Feature Pack</translation>
    </message>
    <message>
        <source> There's a problem with installing %1, because software that's required cannot be found on your computer. First &lt;a href=&quot;%2&quot;&gt;install Windows Media Feature Pack for N and KN editions of Windows 7&lt;/a&gt;, and then start installing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation> יש בעיה בהתקנת %1, כי תוכנה נדרשת לא נמצאה במחשב שלך. &lt;a href=&quot;%2&quot;&gt;התקן תחילה את Windows Media Feature Pack למהדורות N ו-KN של Windows 7&lt;/a&gt;, ולאחר מכן התחל שוב להתקין את %1.</translation>
    </message>
    <message>
        <source> There's a problem with installing %1, because software that's required cannot be found on your computer. First &lt;a href=&quot;%2&quot;&gt;install Windows Media Feature Pack for Windows XP 64&lt;/a&gt;, and then start installing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation> יש בעיה בהתקנת %1, כי תוכנה נדרשת לא נמצאה במחשב שלך. &lt;a href=&quot;%2&quot;&gt;התקן תחילה את Windows Media Feature Pack עבור Windows XP 64&lt;/a&gt;, ולאחר מכן התחל שוב להתקין את %1.</translation>
    </message>
    <message>
        <source>To fix this, please restart your computer and try again. If this doesn't solve the problem, check if there is a new version of Brelt Dorod available at &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</source>
        <comment>%1 = URL to download latest installation</comment>
        <translation>כדי לפתור את הבעיה, הפעל מחדש את המחשב ונסה שוב. אם הבעיה נמשכת, בדוק אם קיימת גרסה חדשה של Brelt Dorod בכתובת &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>You do not have sufficient privileges to complete this installation for all users of the computer. Log on as an administrator and then retry this installation.</source>
        <translation>אין לך הרשאות מספיקות להשלמת ההתקנה הזו עבור כל המשתמשים במחשב. התחבר כמנהל ונסה שוב את ההתקנה.</translation>
    </message>
    <message>
        <source>The existing version of [2] on the PC cannot be updated using this update package. Installation cannot continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>לא ניתן לעדכן את הגרסה הקיימת של [2] במחשב באמצעות חבילת עדכון זו. לא ניתן להמשיך בהתקנה.</translation>
    </message>
    <message>
        <source>Given path is not valid. Please choose another path.</source>
        <translation>הנתיב שצוין אינו חוקי. בחר נתיב אחר.</translation>
    </message>
    <message>
        <source>The selected language is different from the language used when [2] was originally installed. Select the same language that was used in the first installation or start the installation from Control Panel =&gt; Add/Remove Programs.</source>
        <comment>[2] = Name of the product</comment>
        <translation>השפה שנבחרה שונה מהשפה שבה הותקן [2] במקור. בחר את אותה שפה שבה השתמשת בהתקנה הראשונה, או התחל את ההתקנה מלוח הבקרה =&gt; הוספה/הסרה של תוכניות.</translation>
    </message>
    <message>
        <source>The language in this update installation is different from the language used in the original installation. Installation cannot continue.</source>
        <translation>השפה של התקנת העדכון הזו שונה מהשפה של ההתקנה המקורית. לא ניתן להמשיך בהתקנה.</translation>
    </message>
    <message>
        <source>[2] installation requires that [3] [4] or later is installed before you can continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>ההתקנה של [2] דורשת ש-[3] [4] ואילך יותקן לפני שתוכל להמשיך.</translation>
    </message>
    <message>
        <source>[2] requires Internet Explorer version 6.0. Update your Internet Explorer version and then restart the [2] installation.</source>
        <comment>[2] = Name of the product</comment>
        <translation>‏[2] דורש את Internet Explorer גרסה 6.0. עדכן את Internet Explorer ולאחר מכן הפעל מחדש את ההתקנה של [2].</translation>
    </message>
    <message>
        <source>This operating system is not supported. Installation will not continue. Please refer to the user's guide for supported operating systems.</source>
        <translation>מערכת הפעלה זו אינה נתמכת. ההתקנה לא תימשך. עיין במדריך למשתמש לקבלת רשימת מערכות ההפעלה הנתמכות.</translation>
    </message>
    <message>
        <source>This version of [2] is already installed on this PC. Installation cancelled.</source>
        <comment>[2] = Name of the product</comment>
        <translation>גרסה זו של [2] כבר מותקנת במחשב זה. ההתקנה בוטלה.</translation>
    </message>
    <message>
        <source>Installation found [2] on this computer. Because [3] and [2] cannot function flawlessly in the same computer, installation was cancelled. To use [3] in this computer, first uninstall [2].</source>
        <comment>[2] = Name of the product blocking the installation, [3] = Name of the product being installed</comment>
        <translation>ההתקנה מצאה את [2] במחשב זה. מכיוון ש-[3] ו-[2] אינם יכולים לפעול כהלכה באותו מחשב, ההתקנה בוטלה. כדי להשתמש ב-[3] במחשב זה, הסר תחילה את [2].</translation>
    </message>
    <message>
        <source>The version of [2] already installed on this computer is newer than the one you are trying to install. Installation will not continue.</source>
        <comment>[2] = Name of the product</comment>
        <translation>הגרסה של [2] שכבר מותקנת במחשב זה חדשה יותר מזו שאתה מנסה להתקין. ההתקנה לא תימשך.</translation>
    </message>
    <message>
        <source>Another version of [2] has been detected. Please remove it before continuing.</source>
        <comment>[2] = Name of the product</comment>
        <translation>זוהתה גרסה אחרת של [2]. הסר אותה לפני שתמשיך.</translation>
    </message>
    <message>
        <source>Installation was unable to uninstall the previous version of [2].</source>
        <comment>[2] = Name of the product</comment>
        <translation>ההתקנה לא הצליחה להסיר את הגרסה הקודמת של [2].</translation>
    </message>
    <message>
        <source>Hardware installation wizard is open. You must close (cancel) the wizard before continuing. Click OK after closing the wizard, or click Cancel to cancel this installation.</source>
        <translation>אשף התקנת החומרה פתוח. עליך לסגור (לבטל) את האשף לפני שתמשיך. לחץ על 'אישור' לאחר סגירת האשף, או על 'ביטול' כדי לבטל את ההתקנה.</translation>
    </message>
    <message>
        <source>The USB cable requires at least Service Pack 3 for Windows 2000 or Service Pack 1 for Windows XP. You must update the Windows Service Pack or the USB cable connection will not work. Newest Microsoft Service Pack can be downloaded from Microsoft web page.</source>
        <translation>כבל ה-USB דורש לפחות Service Pack 3 עבור Windows 2000 או Service Pack 1 עבור Windows XP. עליך לעדכן את ה-Service Pack של Windows, אחרת החיבור בכבל USB לא יפעל. ניתן להוריד את ה-Service Pack העדכני ביותר מאתר האינטרנט של Microsoft.</translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation>התקן מחובר</translation>
    </message>
    <message>
        <source>You seem to have a [2] device connected to your computer via USB cable. Please disconnect the cable and retry.</source>
        <comment>[2] = Name of the manufacturer</comment>
        <translation>נראה שהתקן [2] מחובר למחשב שלך בכבל USB. נתק את הכבל ונסה שוב.</translation>
    </message>
    <message>
        <source>This version of [2] cannot be used with the currently installed version of [3]. Update or uninstall [3] before trying to install [2] again.</source>
        <comment>[2] = Name of the product being installed, [3] = Name of the product blocking the installation</comment>
        <translation>לא ניתן להשתמש בגרסה זו של [2] עם הגרסה המותקנת כעת של [3]. עדכן או הסר את [3] לפני שתנסה להתקין שוב את [2].</translation>
    </message>
    <message>
        <source>[2] requires [3] in order to function properly. Are you sure you want to continue uninstalling [3]?</source>
        <comment>[2] = Name of the product, [3] = Name of the product required to be installed</comment>
        <translation>‏[2] זקוק ל-[3] כדי לפעול כהלכה. האם אתה בטוח שברצונך להמשיך בהסרת [3]?</translation>
    </message>
    <message>
        <source>Cancel downloading?</source>
        <translation>לבטל את ההורדה?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel downloading %1?</source>
        <comment>%1 = name of the application</comment>
        <translation>האם אתה בטוח שברצונך לבטל את ההורדה של %1?</translation>
    </message>
    <message>
        <source>Cancel installation?</source>
        <translation>לבטל את ההתקנה?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 installation?</source>
        <comment>%1 = Name of the product</comment>
        <translation>האם אתה בטוח שברצונך לבטל את ההתקנה של %1?</translation>
    </message>
    <message>
        <source>Cancel uninstallation?</source>
        <translation>לבטל את ההסרה?</translation>
    </message>
    <message>
        <source>Cancel repair?</source>
        <translation>לבטל את התיקון?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the uninstallation of %1?</source>
        <comment>%1 = Name of the product</comment>
        <translation>האם אתה בטוח שברצונך לבטל את ההסרה של %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 repair?</source>
        <comment>%1 = Name of the product</comment>
        <translation>האם אתה בטוח שברצונך לבטל את התיקון של %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel installing %1?</source>
        <comment>%1 = name of the application</comment>
        <translation>האם אתה בטוח שברצונך לבטל את התקנת %1?</translation>
    </message>
    <message>
        <source>Restart needed</source>
        <translation>נדרשת הפעלה מחדש</translation>
    </message>
    <message>
        <source>It is highly recommended that you restart your computer now. &lt;br&gt;&lt;br&gt;Connecting your device to your computer without restarting the computer may lead to serious system problems.</source>
        <translation>מומלץ מאוד להפעיל מחדש את המחשב עכשיו. &lt;br&gt;&lt;br&gt;חיבור ההתקן למחשב בלי להפעיל אותו מחדש עלול לגרום לבעיות מערכת חמורות.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>שגיאה קריטית</translation>
    </message>
    <message>
        <source>Crital error (code: %1). Cannot proceed.</source>
        <comment>%1 = Error code in numeric format</comment>
        <translation>שגיאה קריטית (קוד: %1). לא ניתן להמשיך.</translation>
    </message>
    <message>
        <source>Already installed</source>
        <comment>Dialogue title</comment>
        <translation>כבר מותקן</translation>
    </message>
    <message>
        <source>The current version of %1 is newer than the one being installed. Installation will not continue.</source>
        <comment>%1 = Name of the product</comment>
        <translation>הגרסה הנוכחית של %1 חדשה יותר מזו שמותקנת כעת. ההתקנה לא תימשך.</translation>
    </message>
    <message>
        <source>Initialisation failed</source>
        <translation>האתחול נכשל</translation>
    </message>
    <message>
        <source>Installer can not proceed.</source>
        <translation>תוכנית ההתקנה אינה יכולה להמשיך.</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>תחזוקה</translation>
    </message>
    <message>
        <source>Start uninstallation</source>
        <translation>התחל הסרה</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>הסר את %1</translation>
    </message>
    <message>
        <source>Complete uninstallation</source>
        <comment>Complete as a verb</comment>
        <translation>השלם את ההסרה</translation>
    </message>
    <message>
        <source>Repair %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>תקן את %1</translation>
    </message>
    <message>
        <source>This version of Windows is not supported</source>
        <comment>Warning messabox title</comment>
        <translation>גרסה זו של Windows אינה נתמכת</translation>
    </message>
    <message>
        <source>%1 doesn't support the version of Windows installed on your computer. This means that some of the features in %1 may not work perfectly. You can still go ahead with the installation and try the program out. Do you want to continue?</source>
        <translation>‏%1 אינו תומך בגרסת Windows המותקנת במחשב שלך. לכן ייתכן שחלק מהתכונות של %1 לא יפעלו באופן מושלם. עדיין תוכל להמשיך בהתקנה ולנסות את התוכנית. האם ברצונך להמשיך?</translation>
    </message>
    <message>
        <source>Your computer's space is running low. Having at least %1 GB of free space on your computer's %2 drive makes sure you don't run out of room right away.</source>
        <comment>%1 = required disk space in GB's, %2 = drive letter where the required space is needed</comment>
        <translation>שטח האחסון במחשב שלך הולך ואוזל. שטח פנוי של %1 GB לפחות בכונן %2 של המחשב יבטיח שהמקום לא ייגמר לך מיד.</translation>
    </message>
    <message>
        <source>Your computer's space is running low. Having at least %1 MB of free space on your computer's %2 drive makes sure you don't run out of room right away.</source>
        <comment>%1 = required disk space in MB's, %2 = drive letter where the required space is needed</comment>
        <translation>שטח האחסון במחשב שלך הולך ואוזל. שטח פנוי של %1 MB לפחות בכונן %2 של המחשב יבטיח שהמקום לא ייגמר לך מיד.</translation>
    </message>
    <message>
        <source>The computer's low on space</source>
        <translation>אין מספיק מקום במחשב</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>button text</comment>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Install %1</source>
        <comment>%1 = Name of the product</comment>
        <translation>התקן את %1</translation>
    </message>
    <message>
        <source>The downloaded installer could not be started.</source>
        <translation>לא ניתן היה להפעיל את תוכנית ההתקנה שהורדה.</translation>
    </message>
    <message>
        <source>The downloaded installer is damaged or not signed by us.</source>
        <translation>תוכנית ההתקנה שהורדה פגומה או שאינה חתומה על ידינו.</translation>
    </message>
    <message>
        <source>Cancel maintenance?</source>
        <translation>לבטל את התחזוקה?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the %1 maintenance?</source>
        <comment>%1 = Name of the product</comment>
        <translation>האם אתה בטוח שברצונך לבטל את התחזוקה של %1?</translation>
    </message>
    <message>
        <source>There's a problem with repairing %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start repairing %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation>יש בעיה בתיקון %1, כי התקנה אחרת מתבצעת כעת במחשב שלך. המתן עד שההתקנה הזו תסתיים, ולאחר מכן התחל שוב לתקן את %1.</translation>
    </message>
    <message>
        <source>There's a problem with uninstalling %1, because there's another installation ongoing on your computer. Please wait for this installation to complete, and then start uninstalling %1 again.</source>
        <comment>%1 = Name of the product</comment>
        <translation>יש בעיה בהסרת ההתקנה של %1, כי התקנה אחרת מתבצעת כעת במחשב שלך. המתן עד שההתקנה הזו תסתיים, ולאחר מכן התחל שוב להסיר את ההתקנה של %1.</translation>
    </message>
</context>
<context>
    <name>CInstallerWizard</name>
    <message>
        <source>Install</source>
        <translation>התקן</translation>
    </message>
    <message>
        <source>I accept</source>
        <translation>אני מסכים</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>המשך</translation>
    </message>
</context>
<context>
    <name>CLanguagePage2</name>
    <message>
        <source>Download</source>
        <translation>הורד</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>התקן</translation>
    </message>
    <message>
        <source>Brelt Dorod</source>
        <translation>Brelt Dorod</translation>
    </message>
    <message>
        <source>With it, you can get apps and free maps for your device, discover all the music you want, keep your device's software up to date, and much more.</source>
        <translation>בעזרתו תוכל לקבל אפליקציות ומפות בחינם להתקן שלך, לגלות את כל המוזיקה שתרצה, לשמור על התוכנה של ההתקן מעודכנת ועוד הרבה.</translation>
    </message>
    <message>
        <source>There's a problem with downloading, because it seems you're not connected to the internet. Make sure that the connection is working and try again.</source>
        <translation>יש בעיה בהורדה, כי נראה שאינך מחובר לאינטרנט. ודא שהחיבור פועל ונסה שוב.</translation>
    </message>
    <message>
        <source>Let's get %1 on your computer!</source>
        <comment>%1 = name of the product</comment>
        <translation>בוא נתקין את %1 במחשב שלך!</translation>
    </message>
    <message>
        <source>Let's start installing %1.</source>
        <comment>%1 = name of the product</comment>
        <translation>בוא נתחיל להתקין את %1.</translation>
    </message>
    <message>
        <source>Yes, absolutely (recommended)</source>
        <comment>Answer for question 'A newer version is available. Want it?'</comment>
        <translation>כן, בהחלט (מומלץ)</translation>
    </message>
    <message>
        <source>No. Install the current version</source>
        <comment>Answer for question 'A newer version is available. Want it?'</comment>
        <translation>לא. התקן את הגרסה הנוכחית</translation>
    </message>
    <message>
        <source>Download size: %1 MB</source>
        <translation>גודל ההורדה: %1 MB</translation>
    </message>
    <message>
        <source>Select your language</source>
        <comment>Text on top of the language selection list view.</comment>
        <translation>בחר את השפה שלך</translation>
    </message>
    <message>
        <source>Checking for the latest version...</source>
        <translation>מחפש את הגרסה העדכנית ביותר...</translation>
    </message>
    <message>
        <source>Just checking you have the latest version...</source>
        <translation>רק בודק שיש לך את הגרסה העדכנית ביותר...</translation>
    </message>
    <message>
        <source>You are installing the latest version (%1) with the best features and performance.</source>
        <comment>%1 the version being installed</comment>
        <translation>אתה מתקין את הגרסה העדכנית ביותר (%1) עם התכונות והביצועים הטובים ביותר.</translation>
    </message>
    <message>
        <source>You already have the latest version of %2 (%1) installed.</source>
        <comment>%1 the version being installed, %2 product name</comment>
        <translation>הגרסה העדכנית ביותר של %2 ‏(%1) כבר מותקנת אצלך.</translation>
    </message>
    <message>
        <source>A newer version is available. Want it?</source>
        <translation>קיימת גרסה חדשה יותר. רוצה אותה?</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>יש להוריד עדכוני חובה לפני המשך ההתקנה.</translation>
    </message>
    <message>
        <source>To download the latest version of %1 from the web, just click %2.</source>
        <comment>%1= name of the product, %2 = 'Download' button</comment>
        <translation>כדי להוריד את הגרסה העדכנית ביותר של %1 מהאינטרנט, פשוט לחץ על %2.</translation>
    </message>
    <message>
        <source>To download the latest version of %2 (%1) from the web, just click %3.</source>
        <comment>%1 = the version, %2 = Name of the product, %3 = 'Download' button</comment>
        <translation>כדי להוריד את הגרסה העדכנית ביותר של %2 ‏(%1) מהאינטרנט, פשוט לחץ על %3.</translation>
    </message>
    <message>
        <source>Not connected to the internet</source>
        <translation>אין חיבור לאינטרנט</translation>
    </message>
    <message>
        <source>Brelt Installer needs to download files from the internet before it can continue, but it could not connect to the internet. Check your internet connection and try again.</source>
        <translation>‏Brelt Installer צריך להוריד קבצים מהאינטרנט לפני שיוכל להמשיך, אך לא הצליח להתחבר לאינטרנט. בדוק את החיבור לאינטרנט ונסה שוב.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Retry</source>
        <comment>button text when user has selected to download new version</comment>
        <translation>נסה שוב</translation>
    </message>
    <message>
        <source>Couldn't check for a newer version, because the update server could not be reached. Check your internet connection and click Retry, or click Install to install this version.</source>
        <translation>לא ניתן היה לחפש גרסה חדשה יותר, כי לא ניתן היה להתחבר לשרת העדכונים. בדוק את החיבור לאינטרנט ולחץ על 'נסה שוב', או לחץ על 'התקן' כדי להתקין גרסה זו.</translation>
    </message>
    <message>
        <source>Couldn't check for a newer version, because the answer from the update server can't be used. Click Retry to try again, or click Install to install this version.</source>
        <translation>לא ניתן היה לחפש גרסה חדשה יותר, כי לא ניתן להשתמש בתשובה של שרת העדכונים. לחץ על 'נסה שוב' כדי לבדוק שוב, או לחץ על 'התקן' כדי להתקין גרסה זו.</translation>
    </message>
    <message>
        <source>Couldn't check for the latest version</source>
        <translation>לא ניתן היה לחפש את הגרסה העדכנית ביותר</translation>
    </message>
    <message>
        <source>The answer from the update server can't be used. Please try again later.</source>
        <translation>לא ניתן להשתמש בתשובה של שרת העדכונים. נסה שוב מאוחר יותר.</translation>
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
        <translation>לפני שתוכל להשתמש ביישום, עליך להפעיל מחדש את המחשב.</translation>
    </message>
    <message>
        <source>Yes, I want to restart my computer now (highly recommended).</source>
        <translation>כן, אני רוצה להפעיל מחדש את המחשב עכשיו (מומלץ מאוד).</translation>
    </message>
    <message>
        <source>No, I will restart my computer later.</source>
        <translation>לא, אפעיל מחדש את המחשב מאוחר יותר.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer and restart your computer. %1 will open automatically once you're back.</source>
        <comment>%1 = product name which is started after restart</comment>
        <translation>לחץ על 'סיום' כדי לסגור את תוכנית ההתקנה ולהפעיל מחדש את המחשב. %1 ייפתח אוטומטית כשתחזור.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>Click Finish to close the installer and restart your computer.</source>
        <translation>לחץ על 'סיום' כדי לסגור את תוכנית ההתקנה ולהפעיל מחדש את המחשב.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer without restarting your computer.</source>
        <translation>לחץ על 'סיום' כדי לסגור את תוכנית ההתקנה מבלי להפעיל מחדש את המחשב.</translation>
    </message>
    <message>
        <source>Click Finish to close the installer without restarting your computer. Restart it before you use %1.</source>
        <comment>%1 = product name which can be used after the restart</comment>
        <translation>לחץ על 'סיום' כדי לסגור את תוכנית ההתקנה מבלי להפעיל מחדש את המחשב. הפעל אותו מחדש לפני השימוש ב-%1.</translation>
    </message>
</context>
<context>
    <name>CSelectionWidget</name>
    <message>
        <source>Total download size %1MB</source>
        <comment>%1 = Download size in megabytes</comment>
        <translation>גודל ההורדה הכולל %1MB</translation>
    </message>
    <message>
        <source>Download and install the latest version (highly recommended)</source>
        <translation>הורד והתקן את הגרסה העדכנית ביותר (מומלץ מאוד)</translation>
    </message>
    <message>
        <source>Mandatory updates must be downloaded before continuing with the installation.</source>
        <translation>יש להוריד עדכוני חובה לפני המשך ההתקנה.</translation>
    </message>
    <message>
        <source>Downloading updates, about %1 minutes left.</source>
        <translation>מוריד עדכונים, נותרו כ-%1 דקות.</translation>
    </message>
    <message>
        <source>Download complete.</source>
        <translation>ההורדה הושלמה.</translation>
    </message>
    <message>
        <source>Updates waiting to be downloaded.</source>
        <translation>עדכונים ממתינים להורדה.</translation>
    </message>
</context>
<context>
    <name>LicenceText</name>
    <message>
        <source>the disk did not take the whole text</source>
        <translation>הדיסק לא קיבל את כל הטקסט</translation>
    </message>
    <message>
        <source>Save as text file</source>
        <translation>שמור כקובץ טקסט</translation>
    </message>
    <message>
        <source>The licence agreement could not be saved to %1: %2</source>
        <comment>%1 = file name, %2 = reason given by the system</comment>
        <translation>לא ניתן היה לשמור את הסכם הרישיון ב-%1: ‏%2</translation>
    </message>
    <message>
        <source>The licence agreement cannot be shown here: its file is larger than %1 MB.</source>
        <comment>%1 = the largest size shown, in megabytes</comment>
        <translation>לא ניתן להציג כאן את הסכם הרישיון: הקובץ שלו גדול מ-%1 MB.</translation>
    </message>
    <message>
        <source>The licence agreement could not be read.</source>
        <translation>לא ניתן היה לקרוא את הסכם הרישיון.</translation>
    </message>
    <message>
        <source>The licence agreement could not be found.</source>
        <translation>הסכם הרישיון לא נמצא.</translation>
    </message>
</context>
<context>
    <name>Link text</name>
    <message>
        <source>Need more help?</source>
        <comment>Link to help topic.</comment>
        <translation>זקוק לעזרה נוספת?</translation>
    </message>
</context>
<context>
    <name>Dialog caption</name>
    <message>
        <source>Close</source>
        <comment>Tooltip/menu item for the close button in the caption</comment>
        <translation>סגור</translation>
    </message>
    <message>
        <source>Minimise</source>
        <comment>Tooltip/menu item for the minimize button in the caption</comment>
        <translation>מזער</translation>
    </message>
    <message>
        <source>Maximise</source>
        <comment>Tooltip/menu item for the maximize button in the caption</comment>
        <translation>הגדל</translation>
    </message>
    <message>
        <source>Restore</source>
        <comment>Tooltip/menu item for the restore button in the caption</comment>
        <translation>שחזר</translation>
    </message>
    <message>
        <source>Move</source>
        <comment>Menu item for the moving the window in the system menu</comment>
        <translation>העבר</translation>
    </message>
    <message>
        <source>Resize</source>
        <comment>Menu item for the resizing the window in the system menu</comment>
        <translation>שנה גודל</translation>
    </message>
</context>
<context>
    <name>Mainframe window</name>
    <message>
        <source>%1 for operators</source>
        <comment>Window title postfix (or prefix) of operator builds, e.g. &quot;Brelt Dorod 1.2 for operators&quot;.</comment>
        <translation>‏%1 למפעילים</translation>
    </message>
</context>
<context>
    <name>Label text</name>
    <message>
        <source>Improvement initiative</source>
        <comment>Title of the CDC Details dialog.</comment>
        <translation>יוזמת השיפור</translation>
    </message>
    <message>
        <source>By taking part in Brelt's improvement initiative you're helping us to make our products and services better for everyone. With your agreement Brelt Dorod will automatically collect diagnostic information about your computer and connected Brelt devices.</source>
        <comment>First paragraph in the details dialog</comment>
        <translation>בהשתתפותך ביוזמת השיפור של Brelt אתה עוזר לנו לשפר את המוצרים והשירותים שלנו עבור כולם. בהסכמתך, Brelt Dorod יאסוף באופן אוטומטי מידע אבחון על המחשב שלך ועל התקני Brelt המחוברים אליו.</translation>
    </message>
    <message>
        <source>This information is for statistical purposes and does not contain your contact details. It includes, for example, details about your operating system, Brelt device models and serial numbers, hardware and software versions, error statistics and connection types. We may also collect information about your use of certain Brelt Dorod features.</source>
        <comment>Second paragraph in the details dialog.</comment>
        <translation>מידע זה משמש למטרות סטטיסטיות ואינו כולל את פרטי הקשר שלך. הוא כולל, למשל, פרטים על מערכת ההפעלה, דגמים ומספרים סידוריים של התקני Brelt, גרסאות חומרה ותוכנה, סטטיסטיקות שגיאות וסוגי חיבור. ייתכן שנאסוף גם מידע על השימוש שלך בתכונות מסוימות של Brelt Dorod.</translation>
    </message>
    <message>
        <source>The data will be transferred to Brelt in an encrypted format and used to improve Brelt products and services in accordance with the %1</source>
        <comment>Third paragraph in the details dialog. %1 is replaced by a hyperlink (https://www.brelt.com/privacy).</comment>
        <translation>הנתונים יועברו ל-Brelt בפורמט מוצפן וישמשו לשיפור המוצרים והשירותים של Brelt בהתאם ל%1</translation>
    </message>
    <message>
        <source>If at any time you change your mind about participating you can opt out via the Tools menu. From there, go to Options &gt; General &gt; Privacy.</source>
        <comment>Fourth paragraph in the details dialog.</comment>
        <translation>אם בשלב כלשהו תשנה את דעתך לגבי ההשתתפות, תוכל לבטל אותה דרך התפריט 'כלים'. משם, עבור אל אפשרויות &gt; כללי &gt; פרטיות.</translation>
    </message>
    <message>
        <source>Brelt Privacy Policy</source>
        <comment>Privacy policy link in the details dialog. Will be surrounded by HTML tags and embedded to the third paragraph.</comment>
        <translation>מדיניות הפרטיות של Brelt</translation>
    </message>
</context>
<context>
    <name>CInfoMessageBox</name>
    <message>
        <source>Show details</source>
        <translation>הצג פרטים</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>הסתר פרטים</translation>
    </message>
</context>
<context>
    <name>CInfoMessageBoxDlgClass</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
</TS>
