// Resource completion and the start-up checks: what the user interface
// hears once the resources of an install run are in the cache, and the
// language the run starts with.

#include "Application/Engine/CInstallationController.h"
#include "Shared/InstallerTrace.h"
#include "Platform/testing/ComTestControl.h"
#include "tests/Application/Engine/ControllerSignalLog.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/Application/Engine/InstalledStateTestSupport.h"
#include "tests/support/QtMessageCapture.h"

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

// A main package, optionally with segments of the case in front of it and
// packages behind it.
QString configuration(const QString& general, const QString& before = QString(), const QString& mainKeys = QString(),
                      const QString& after = QString())
{
    return QStringLiteral("[GENERAL]\nINSTALLATIONID={1D00000D-0000-4000-8000-00000000000D}\nMANUFACTURER=Brelt\nMAINPACKAGE=PKG1\n") + general +
           before +
           QStringLiteral("[PKG1]\nPACKAGENAME=Main.msi\nPACKAGEDIRECTORY=Main\nPRODUCTCODE=%1\nUPGRADECODE=%2\n"
                          "VERSION=2.0\n")
               .arg(guid("P1"), guid("U1")) +
           mainKeys + after;
}

QString addonPackage(int number, const char* id)
{
    return QStringLiteral("[PKG%1]\nPACKAGENAME=Addon%1.msi\nPACKAGEDIRECTORY=Addon%1\nPRODUCTCODE=%2\n"
                          "UPGRADECODE=%3\nINSTALLATIONID=%4\nVERSION=1.0\n")
        .arg(number)
        .arg(guid(id), guid(QByteArray("U").append(id).constData()), QLatin1String(id));
}

QString addonConfiguration(const char* id)
{
    return QStringLiteral("[GENERAL]\nINSTALLATIONID=%1\nMAINPACKAGE=PKG1\n[PKG1]\nPACKAGENAME=Own.msi\n"
                          "PRODUCTCODE=%2\nUPGRADECODE=%3\nVERSION=1.0\n")
        .arg(QLatin1String(id), guid(QByteArray("M").append(id).constData()),
             guid(QByteArray("U").append(id).constData()));
}

const QString kMediaSite = QStringLiteral("https://www.microsoft.com/download");

} // namespace

class ControllerStartupTest : public InstalledStateTest
{
protected:
    void SetUp() override
    {
        InstalledStateTest::SetUp();
        // The signal log is created after the controller because it is built on a reference to it,
        // and TearDown destroys it first for the same reason.
        m_controller = std::make_unique<Controller>(shortControllerWaits(2000));
        m_log = std::make_unique<ControllerSignalLog>(*m_controller);
    }
    void TearDown() override
    {
        // The controller was handed a raw pointer to m_settings and the handler, so it is detached
        // before the settings are released; the log goes before the controller it listens to.
        Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
        m_log.reset();
        m_controller.reset();
        m_settings.reset();
        // Every COM test object made during the test must have been released by the time the
        // controller and settings are gone.
        EXPECT_EQ(0, ComTestControl::liveObjects());
        InstalledStateTest::TearDown();
    }

    // Detaches the old settings before replacing them, so the controller never points at a freed
    // settings object, then attaches the new settings with the fixture's package handler. The mode
    // is the start-up mode, 0x2 unless given. The target system comes from the handler's current
    // OS. The log is cleared so a test sees only the signals that follow.
    void useSettings(const QString& text, int mode = 0x2)
    {
        Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
        m_settings = settingsFromText(text);
        Access::setRunObjects(*m_controller, m_settings.get(), &m_handler, nullptr);
        Access::setStartupMode(*m_controller, mode);
        osSupportInfo_t os;
        Access::setTargetOS(*m_controller, m_handler.GetCurrentOS(os).targetOs);
        m_log->clear();
    }

    // The signals after the graphics folder and the end of the copy.
    QStringList checks()
    {
        // A successful copy (first argument true) starts the checks. withoutFolders drops the
        // folder path from graphicFolderDetected, which is why it is compared bare here but with
        // its path in the failed-copy test.
        m_controller->resourceFilesCopied(true, true);
        QStringList lines = m_log->withoutFolders();
        EXPECT_GE(lines.size(), 2);
        // The guard keeps at() off a list that is too short; EXPECT_GE has already recorded the
        // failure.
        if (lines.size() >= 2) {
            EXPECT_EQ(QStringLiteral("graphicFolderDetected"), lines.at(0));
            EXPECT_EQ(QStringLiteral("filecopyFinished(1)"), lines.at(1));
            lines = lines.mid(2);
        }
        // Cleared so a second call in the same test compares only its own signals.
        m_log->clear();
        return lines;
    }

    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<ControllerSignalLog> m_log;
    std::unique_ptr<CInstallationSettings> m_settings;
};

// A failed copy still reports the graphic folder and filecopyFinished(0), then an init error
// chosen by the second argument: true gives 20129, false gives 20128. No start-up check runs.
TEST_F(ControllerStartupTest, AFailedCopyReportsItsCodeAndChecksNothing)
{
    useSettings(configuration(QString()));
    setProfile(QStringLiteral("System/Administrator"), false);
    m_controller->resourceFilesCopied(false, true);
    m_controller->resourceFilesCopied(false, false);
    // The graphic folder is the product cache under ProgramData: BreltInstallerCache/ProductCache,
    // then the configuration's INSTALLATIONID, then the main package's product code guid("P1"),
    // then Installer/Graphic/.
    const QString graphic = QStringLiteral("graphicFolderDetected(") + machinePath(QStringLiteral("ProgramData")) +
                            QStringLiteral("/BreltInstallerCache/ProductCache/{1D00000D-0000-4000-8000-00000000000D}/") + guid("P1") +
                            QStringLiteral("/Installer/Graphic/)");
    EXPECT_EQ((QStringList{graphic, QStringLiteral("filecopyFinished(0)"), QStringLiteral("initError(20129)"), graphic,
                           QStringLiteral("filecopyFinished(0)"), QStringLiteral("initError(20128)")}),
              m_log->lines());

    // Without a package handler nothing can be checked.
    Access::setRunObjects(*m_controller, m_settings.get(), nullptr, nullptr);
    m_log->clear();
    m_controller->resourceFilesCopied(true, false);
    // value(2) is the signal after graphicFolderDetected and filecopyFinished; value() returns an
    // empty string on a shorter list, so a missing error fails the comparison instead of crashing.
    EXPECT_EQ(QStringLiteral("initError(20128)"), m_log->lines().value(2));
}

TEST_F(ControllerStartupTest, ANewerInstalledVersionIsOnlyReportedWithItsLanguage)
{
    // Mode 0x1 with 1033 listed first gives languageDetected(1033) before the newer-version
    // report.
    useSettings(configuration(QStringLiteral("LANGUAGES=1033,1031\n")), 0x1);
    setProfile(QStringLiteral("System/Administrator"), false);
    EXPECT_EQ((QStringList{QStringLiteral("languageDetected(1033)"), QStringLiteral("newerVersionInstalled()")}),
              checks());

    // Storing 1031 as the installed language of the main product code changes the language the
    // next check reports.
    ASSERT_TRUE(m_settings->SetInstalledLanguage(guid("P1"), 1031));
    EXPECT_EQ((QStringList{QStringLiteral("languageDetected(1031)"), QStringLiteral("newerVersionInstalled()")}),
              checks());
    // Reporting a newer installed version does not mark the start-up checks done, unlike the rows
    // that end in operationTypeDetected.
    EXPECT_FALSE(Access::startupChecksDone(*m_controller));
}

TEST_F(ControllerStartupTest, APassedRunGetsItsOperationType)
{
    // Each row pairs a start-up mode and packages after the main one with the operation type
    // expected in operationTypeDetected(type,0). For example, mode 0x2 alone gives 3, while adding
    // the add-on PKG2 gives 5.
    const struct {
        const char* what;
        int mode;
        QString after;
        int type;
    } rows[] = {
        {"installation", 0x2, QString(), 3},
        {"minor upgrade", 0x200, QString(), 4},
        {"add-on configuration", 0x2, addonPackage(2, "A1"), 5},
        {"add-ons beside a newer main product", 0x41, addonPackage(2, "A1"), 9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // useSettings replaces the settings and clears the log, so rows do not see each other's
        // signals.
        useSettings(configuration(QString(), QString(), QString(), row.after), row.mode);
        EXPECT_EQ(QStringList{QStringLiteral("operationTypeDetected(%1,0)").arg(row.type)}, checks());
        EXPECT_TRUE(Access::startupChecksDone(*m_controller));
    }
}

TEST_F(ControllerStartupTest, InstalledAddOnsLeaveThePackageList)
{
    // Two adjacent add-ons whose products are installed, and one that is not.
    useSettings(configuration(QString(), QString(), QString(),
                              addonPackage(2, "A1") + addonPackage(3, "A2") + addonPackage(4, "A3")));
    // Registers each add-on's own configuration with the run's settings. release() means the test
    // no longer deletes these settings objects.
    for (const char* id : {"A1", "A2", "A3"})
        m_settings->AddAddonSettings(0, settingsFromText(addonConfiguration(id)).release());
    // Product code MA1 and upgrade code UA1 match addonConfiguration("A1"), so A1 counts as
    // installed; the same holds for A2 at version 1.5.
    install(guid("MA1"), guid("UA1"), QStringLiteral("1.0"));
    install(guid("MA2"), guid("UA2"), QStringLiteral("1.5"));
    m_log->clear();
    EXPECT_EQ(QStringList{QStringLiteral("operationTypeDetected(5,0)")}, checks());
    // Two packages remain: the main package and Addon4.msi, whose add-on A3 is not installed.
    // Addon2 and Addon3 were dropped.
    EXPECT_EQ(2u, m_settings->GetNumberOfPackages());
    EXPECT_EQ(QStringLiteral("Addon4.msi"), packageNamed(*m_settings, QStringLiteral("Addon4.msi"))->packageName);

    // With none left to install the run is a plain installation.
    install(guid("MA3"), guid("UA3"), QStringLiteral("1.0"));
    // The add-on settings are added once more before the second check, now with A3 installed as
    // well.
    for (const char* id : {"A1", "A2", "A3"})
        m_settings->AddAddonSettings(0, settingsFromText(addonConfiguration(id)).release());
    EXPECT_EQ(QStringList{QStringLiteral("operationTypeDetected(3,0)")}, checks());
    // Only the main package is left, and the expected operation type drops from 5 to 3.
    EXPECT_EQ(1u, m_settings->GetNumberOfPackages());
}

TEST_F(ControllerStartupTest, TheFirstFailedCheckIsTheInitError)
{
    // The blocking segment's %1 is the upgrade code and %2 holds optional extra keys, such as a
    // VERSIONMIN. The required product needs at least version 3.0 of upgrade code UR, and
    // win7Only64 takes the required service pack level.
    const QString blocking = QStringLiteral("[BLOCKINGPRODUCT1]\nUPGRADECODE=%1\n%2AFFECTEDPKGS=PKG1\n");
    const QString required = QStringLiteral("[REQUIREDPRODUCT1]\nUPGRADECODE=%1\nVERSIONMIN=3.0\nAFFECTEDPKGS=PKG1\n")
                                 .arg(guid("UR"));
    const QString win7Only64 = QStringLiteral("[OSSUPPORT]\nTARGETOS=WIN7\nPLATFORM=64\nREQUIREDSPLEVEL=%1\n");
    // Each row expects exactly one signal after the copy, so only the first failing check is
    // heard. "the service pack of the first matching entry" has two WIN7 64-bit entries asking for
    // levels 2 and 0, and the error carries 2: the first match decides even though the second
    // would pass. "everything in place" sets ServicePackMajor=2 and installs UR so that every
    // check passes.
    const struct {
        const char* what;
        QStringList profile; // key=value
        QString general;
        QString before;
        QString mainKeys;
        const char* installed; // upgrade code name of a product installed in version 1.0, or nullptr
        QString outcome;
    } rows[] = {
        {"no administrator", {QStringLiteral("System/Administrator=false"), QStringLiteral("Version/Minor=0")},
         QString(), QString(), QStringLiteral("TARGETOSS=WINXP\n"), nullptr, QStringLiteral("initError(20123)")},
        {"not among the main package's systems", {}, QString(), QString(), QStringLiteral("TARGETOSS=WINXP,WINVISTA\n"),
         nullptr, QStringLiteral("initError(20126)")},
        {"a 32-bit package on 64-bit Windows", {}, QString(), QString(), QStringLiteral("TARGETOSS=WIN7\nPLATFORM=32\n"),
         nullptr, QStringLiteral("initError(20126)")},
        {"a 64-bit package on 32-bit Windows", {QStringLiteral("System/Is64Bit=false")}, QString(), QString(),
         QStringLiteral("TARGETOSS=WIN7\nPLATFORM=64\n"), nullptr, QStringLiteral("initError(20126)")},
        {"the service pack of the first matching entry", {}, QString(),
         win7Only64.arg(2) + win7Only64.arg(0), QString(), nullptr, QStringLiteral("initError(20127,2)")},
        {"no entry for this system", {}, QString(),
         QStringLiteral("[OSSUPPORT]\nTARGETOS=WIN7\nPLATFORM=32\n[OSSUPPORT]\nTARGETOS=WIN8\nPLATFORM=64\n"), QString(),
         nullptr, QStringLiteral("initError(20126)")},
        {"an installed blocking product", {}, QString(), blocking.arg(guid("UB"), QString()), QString(), "UB",
         QStringLiteral("initError(20185,Installed product)")},
        {"a blocking product below its minimum", {}, QString(),
         blocking.arg(guid("UB"), QStringLiteral("VERSIONMIN=2.0\n")), QString(), "UB",
         QStringLiteral("initError(20401,Installed product)")},
        {"a required product is missing", {}, QString(), required, QString(), nullptr,
         QStringLiteral("initError(20245)")},
        {"the media components are missing", {QStringLiteral("System/MediaComponents=false")},
         QStringLiteral("EXECUTEWMFCHECK=1\n"), QString(), QString(), nullptr,
         QStringLiteral("initError(23000,%1)").arg(kMediaSite)},
        {"the media components on 64-bit Windows XP",
         {QStringLiteral("System/MediaComponents=false"), QStringLiteral("Version/Major=5"),
          QStringLiteral("Version/Minor=1"), QStringLiteral("Version/ServicePackMajor=3")},
         QStringLiteral("EXECUTEWMFCHECK=1\n"), QString(), QString(), nullptr,
         QStringLiteral("initError(23001,%1)").arg(kMediaSite)},
        {"no media check on 32-bit Windows XP",
         {QStringLiteral("System/MediaComponents=false"), QStringLiteral("System/Is64Bit=false"),
          QStringLiteral("Version/Major=5"), QStringLiteral("Version/Minor=1")},
         QStringLiteral("EXECUTEWMFCHECK=1\n"), QString(), QString(), nullptr,
         QStringLiteral("operationTypeDetected(3,0)")},
        {"the media check only when asked for", {QStringLiteral("System/MediaComponents=false")}, QString(), QString(),
         QString(), nullptr, QStringLiteral("operationTypeDetected(3,0)")},
        {"everything in place",
         {QStringLiteral("Version/ServicePackMajor=2")}, QStringLiteral("EXECUTEWMFCHECK=1\n"),
         win7Only64.arg(2) + required, QStringLiteral("TARGETOSS=WIN7\n"), "UR",
         QStringLiteral("operationTypeDetected(3,0)")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row rebuilds the fixture, so the profile and installs of an earlier row do not
        // carry over.
        TearDown();
        SetUp();
        setProfile(row.profile);
        if (row.installed) {
            const QByteArray product = QByteArray("P").append(row.installed);
            // UR is installed at 3.1 to meet the required minimum of 3.0; every other product gets
            // 1.0. For UB with VERSIONMIN=2.0 this is below the minimum and gives 20401, while UB
            // without a minimum gives 20185.
            const QString version = QString::fromLatin1(row.installed) == QLatin1String("UR") ? QStringLiteral("3.1")
                                                                                               : QStringLiteral("1.0");
            install(guid(product.constData()), guid(row.installed), version);
        }
        useSettings(configuration(row.general, row.before, row.mainKeys));
        EXPECT_EQ(QStringList{row.outcome}, checks());
        // Only a row ending in operationTypeDetected leaves the checks done; any initError leaves
        // them not done.
        EXPECT_EQ(row.outcome.startsWith(QLatin1String("operationType")), Access::startupChecksDone(*m_controller));
    }
}

TEST_F(ControllerStartupTest, ABlockingProductIsNamedWholeHoweverLongItsName)
{
    // Longer than the first buffer of the product query: named, not empty.
    const QString name = QStringLiteral("Brelt Dorod Classic ") + QString(290, QLatin1Char('x'));
    // The name is 20 + 290 = 310 characters, and it is given as the installed product's name. The
    // blocking segment goes before PKG1 through the before argument.
    install(guid("PB"), guid("UB"), QStringLiteral("1.0"), name);
    useSettings(configuration(QString(), QStringLiteral("[BLOCKINGPRODUCT1]\nUPGRADECODE=%1\nAFFECTEDPKGS=PKG1\n")
                                             .arg(guid("UB"))));
    EXPECT_EQ(QStringList{QStringLiteral("initError(20185,%1)").arg(name)}, checks());
}

TEST_F(ControllerStartupTest, AWebUpdateResultWaitsForTheOperationType)
{
    // The web-update result is set before the copy finishes. It is held and sent only after
    // operationTypeDetected.
    useSettings(configuration(QString()));
    wuCheckResult_t result;
    result.valid = true;
    result.result = 19;
    result.flag = true;
    result.firstText = QStringLiteral("patch");
    result.versionFound = QStringLiteral("2.1");
    result.sizeInKb = QStringLiteral("300");
    Access::setWuCheckResult(*m_controller, result);
    // A held result's sizeInKb of 300 is sent as it stands. The 2048 passed to updaterCheckResult
    // in a later test arrives as 2.
    EXPECT_EQ((QStringList{QStringLiteral("operationTypeDetected(3,0)"), QStringLiteral("wuFound(1,1,patch,2.1,300)")}),
              checks());
}

// A held check that never reached the update server is sent as the failure
// it was, before its answer of nothing found.
TEST_F(ControllerStartupTest, AHeldCheckThatFailedIsSentAsAFailure)
{
    useSettings(configuration(QString()));
    wuCheckResult_t result;
    result.valid = true;
    result.result = IU_NO_CONNECTION;
    result.firstText = QStringLiteral("2.0");
    Access::setWuCheckResult(*m_controller, result);
    EXPECT_EQ((QStringList{QStringLiteral("operationTypeDetected(3,0)"), QStringLiteral("wuCheckFailed(9)"),
                           QStringLiteral("wuFound(0,0,2.0,,)")}),
              checks());
}

// systemLocale is set through the profile, stored is written as the main product's installed
// language, and installedOlder is put straight into the controller. Worked rows: "British English"
// lists 1031 and 2057, and neither the default 1040 nor the system language 1033 is listed, so the
// result is 2057. "the first listed" has neither the system language nor US or British English, so
// it gives 1036. "no language listed" gives 1033. In mode 0x100, neither the stored 1034 nor the
// older 1033 is used, and the result is the system language 1040.
TEST_F(ControllerStartupTest, TheDefaultLanguageFallsBackInAFixedOrder)
{
    const struct {
        const char* what;
        int mode;
        const char* general;
        int systemLocale;
        int stored;          // installed language of the main product, 0: none
        int installedOlder;  // what the start-up mode query stored
        int expected;
    } rows[] = {
        {"the system language", 0x2, "LANGUAGES=1033,1031\n", 1031, 0, -1, 1031},
        {"the configured default", 0x2, "LANGUAGES=1036,1031\nDEFAULTLANGUAGE=1036\n", 1033, 0, -1, 1036},
        {"British English", 0x2, "LANGUAGES=1031,2057\nDEFAULTLANGUAGE=1040\n", 1033, 0, -1, 2057},
        {"US English", 0x2, "LANGUAGES=1031,1033\n", 1040, 0, -1, 1033},
        {"the first listed", 0x2, "LANGUAGES=1036,1031\n", 1040, 0, -1, 1036},
        {"no language listed", 0x2, "", 1031, 0, -1, 1033},
        {"the installed product's", 0x0C, "LANGUAGES=1033,1034\n", 1033, 1034, -1, 1034},
        {"the patch update reads the installed one", 0x80, "LANGUAGES=1033,1034\n", 1033, 1034, -1, 1034},
        {"an installed language that is not listed", 0x0C, "LANGUAGES=1033,1031\n", 1031, 1040, -1, 1031},
        {"the older product's", 0x2, "LANGUAGES=1033,1040\n", 1033, 0, 1040, 1040},
        {"the older product's in a minor upgrade", 0x200, "LANGUAGES=1033,1040\n", 1033, 0, 1040, 1040},
        {"no candidate in web installations", 0x100, "LANGUAGES=1033,1040\n", 1040, 1034, 1033, 1040},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        setProfile(QStringLiteral("System/SystemLocale"), row.systemLocale);
        useSettings(configuration(QLatin1String(row.general)), row.mode);
        // Cleared for each row, so a row without a stored language finds none, whatever an earlier
        // row stored.
        m_settings->RemoveInstalledLanguage(guid("P1"));
        if (row.stored) {
            ASSERT_TRUE(m_settings->SetInstalledLanguage(guid("P1"), row.stored));
        }
        // -1 stands for no language stored by the start-up mode query.
        Access::setInstalledLanguage(*m_controller, row.installedOlder);
        EXPECT_EQ(row.expected, Access::defaultLanguage(*m_controller));
    }
}

TEST_F(ControllerStartupTest, TheLanguageOfANewerInstalledProduct)
{
    // Mode 0x41 with product PN installed at 3.0 under the main upgrade code U1, newer than the
    // configured 2.0, so PN's stored language 1036 is used.
    useSettings(configuration(QStringLiteral("LANGUAGES=1033,1036\n")), 0x41);
    install(guid("PN"), guid("U1"), QStringLiteral("3.0"));
    // The ASSERT comes before logging is switched on, so an early return cannot leave
    // installerLoggingEnabled set for later tests.
    ASSERT_TRUE(m_settings->SetInstalledLanguage(guid("PN"), 1036));
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    EXPECT_EQ(1036, Access::defaultLanguage(*m_controller));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallerUI::GetDefaultLanguageID found product: ") + guid("PN")));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallerUI::GetDefaultLanguageID END, retCode = 1036")));
    installerLoggingEnabled = false;
}

TEST_F(ControllerStartupTest, LanguageInformationForTheLanguagePage)
{
    QMap<uint, QString> languages;
    int defaultLanguage = 0;
    int commandLine = 0;
    // Without run settings the call fails and sets both outputs to -1.
    EXPECT_FALSE(m_controller->getLanguageInfo(languages, defaultLanguage, commandLine));
    EXPECT_EQ(-1, defaultLanguage);
    EXPECT_EQ(-1, commandLine);

    useSettings(configuration(QString()));
    // Settings with no LANGUAGES key also make the call fail.
    EXPECT_FALSE(m_controller->getLanguageInfo(languages, defaultLanguage, commandLine));

    useSettings(configuration(QStringLiteral("LANGUAGES=1031,1033\n")));
    EXPECT_TRUE(m_controller->getLanguageInfo(languages, defaultLanguage, commandLine));
    // The map's keys are the listed languages in ascending order, each with an empty name. The
    // command-line language stays -1 when none is given.
    EXPECT_EQ((QList<uint>{1031, 1033}), languages.keys());
    EXPECT_TRUE(languages.value(1031).isEmpty());
    EXPECT_EQ(1033, defaultLanguage);
    EXPECT_EQ(-1, commandLine);
}

TEST_F(ControllerStartupTest, EditionsAndMediaComponents)
{
    useSettings(configuration(QString()));
    EXPECT_TRUE(m_controller->isSupportedOsEdition());
    setProfile(QStringLiteral("System/MediaCenter"), true);
    // On a system other than 5.1 the Media Center edition is accepted; the next lines set version
    // 5.1, where it is refused.
    EXPECT_TRUE(m_controller->isSupportedOsEdition()) << "Media Center counts on Windows XP only";
    setProfile(QStringLiteral("Version/Major"), 5);
    setProfile(QStringLiteral("Version/Minor"), 1);
    EXPECT_FALSE(m_controller->isSupportedOsEdition());
    setProfile(QStringLiteral("System/MediaCenter"), false);
    // Starter is refused too, checked here with the profile still at version 5.1.
    setProfile(QStringLiteral("System/Starter"), true);
    EXPECT_FALSE(m_controller->isSupportedOsEdition());

    // The media framework check follows the profile's System/MediaComponents value.
    EXPECT_TRUE(Access::mediaFrameworkInstalled(*m_controller));
    setProfile(QStringLiteral("System/MediaComponents"), false);
    EXPECT_FALSE(Access::mediaFrameworkInstalled(*m_controller));
}

// Only the install path runs start-up checks after its copy: there a check
// result waits for them. In every other mode (the silent check above all)
// each outcome reaches the user interface at once.
TEST_F(ControllerStartupTest, AWebUpdateResultWaitsOnlyForChecksThatWillRun)
{
    // An empty heard list means the result is held for the checks; modes 0x2, 0x200 and 0x41 hold.
    // A failure is sent with the result's number, so the hand-made 21 arrives as
    // wuCheckFailed(21). A found release arrives with the size 2048 as 2.
    const struct {
        int mode;
        iuReturnValue_t result;
        QStringList heard; // empty: held for the checks
    } cases[] = {
        {0x20, IU_FULL_RELEASE_FOUND, {"wuFound(1,0,text,3.0,2)"}},
        {0x20, IU_SUCCESS, {"wuFound(0,0,2.0,,)"}},
        {0x20, IU_NOTHING_NEWER, {"wuFound(0,0,2.0,,)"}},
        // A check that got no answer is a failure, then nothing found.
        {0x20, IU_NO_CONNECTION, {"wuCheckFailed(9)", "wuFound(0,0,2.0,,)"}},
        {0x20, IU_DOWNLOAD_FAILED, {"wuCheckFailed(11)", "wuFound(0,0,2.0,,)"}},
        {0x20, IU_DOWNLOAD_NOT_STARTED, {"wuCheckFailed(13)", "wuFound(0,0,2.0,,)"}},
        {0x20, iuReturnValue_t(21), {"wuCheckFailed(21)", "wuFound(0,0,2.0,,)"}},
        {0xC, IU_PATCH_FOUND, {"wuFound(1,0,text,3.0,2)"}},
        {0x4C, IU_NO_CONNECTION, {"wuCheckFailed(9)", "wuFound(0,0,2.0,,)"}},
        {0x8, IU_SUCCESS, {"wuFound(0,0,2.0,,)"}},
        {0x1, IU_FULL_RELEASE_FOUND, {"wuFound(1,0,text,3.0,2)"}},
        {0x2, IU_NO_CONNECTION, {}},
        {0x200, IU_FULL_RELEASE_FOUND, {}},
        {0x41, IU_SUCCESS, {}},
    };
    for (const auto& c : cases) {
        // Two traces, so a failure names both the mode and the result.
        SCOPED_TRACE(c.mode);
        SCOPED_TRACE(int(c.result));
        useSettings(configuration(QString()), c.mode);
        m_controller->updaterCheckResult(c.result, QStringLiteral("text"), QStringLiteral("3.0"),
                                         QStringLiteral("2048"), false, false);
        EXPECT_EQ(m_log->withoutFolders(), c.heard);
    }
}

// The update library estimates the time left with each progress report;
// the download page hears it as hours, minutes and seconds. Nought is no
// estimate (nothing received yet), not the end.
TEST_F(ControllerStartupTest, DownloadProgressCarriesTheTimeLeft)
{
    QSignalSpy progress(m_controller.get(), &Controller::wuProgress);
    QSignalSpy timeLeft(m_controller.get(), &Controller::wuEstimatedTimeLeft);
    m_controller->downloadProgressPercentAndTime(0, 0);
    m_controller->downloadProgressPercentAndTime(12, 3725);
    m_controller->downloadProgressPercentAndTime(80, 59);
    // Each of the three calls sends a progress report, including the one at 0 percent.
    ASSERT_EQ(progress.count(), 3);
    EXPECT_EQ(progress.at(1).at(0).toInt(), 12);
    // The zero estimate sends no time. 3725 seconds is 3600 + 120 + 5, so 1 hour, 2 minutes and 5
    // seconds; 59 seconds is 0, 0, 59.
    ASSERT_EQ(timeLeft.count(), 2);
    EXPECT_EQ(timeLeft.at(0), (QList<QVariant>{1, 2, 5}));
    EXPECT_EQ(timeLeft.at(1), (QList<QVariant>{0, 0, 59}));
}
