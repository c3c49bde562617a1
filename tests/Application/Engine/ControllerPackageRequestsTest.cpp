// A package item becomes one Windows Installer call: what the controller's
// requests hand to the package handler arrives at the stand-in, property
// string, transform and log file included.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Platform/testing/MsiTestControl.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/Application/Engine/InstalledStateTestSupport.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestMsiBuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

// This same string is the INSTALLATIONID in the settings and the folder name inside
// productCache().
const QString kId = QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}");

} // namespace

// The fixture drives the controller's package requests with no thread and no unpacker. It reads
// back the calls recorded by MsiTestControl.
class ControllerPackageRequestsTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        // The journal and installed products start empty, so the call counts in each test start
        // from zero.
        MsiTestControl::reset();
        m_root = machinePath(QStringLiteral("ProgramData/BreltInstallerCache/"));
        m_target = machinePath(QStringLiteral("Program Files (x86)/Brelt/Dorod/"));
    }
    void TearDown() override
    {
        // Any call still running is waited out before the run objects are cleared and the handler
        // is freed. The handler is reset only after the controller stops pointing at it.
        MsiTestControl::waitForIdle(20000);
        Access::setRunObjects(m_controller, nullptr, nullptr, nullptr);
        m_handler.reset();
        MsiTestControl::reset();
        MachineRootTest::TearDown();
    }

    // The main package App (COMMONCUSTOMOPTIONS and its own options), and
    // an add-on configuration whose package is Addon.
    void useSettings(const QString& appMore = QString(), const QStringList& commandLine = QStringList())
    {
        // appMore is appended after the PKG1 keys, so any extra keys it adds belong to the main
        // package.
        m_settings = settingsFromText(
            QStringLiteral("[GENERAL]\nINSTALLATIONID=%1\nCOMMONCUSTOMOPTIONS=ALLUSERS=1 REBOOT=ReallySuppress\n"
                           "LOGGINGSTRING=/L*v\nMAINPACKAGE=PKG1\n[PKG1]\nPACKAGENAME=App.msi\nPACKAGEDIRECTORY=App\nPRODUCTCODE=%2\n"
                           "UPGRADECODE=%3\nVERSION=1.0\nCUSTOMOPTIONS=FEATURE=all\n")
                .arg(kId, guid("App"), guid("AppU")) +
            appMore);
        m_addon = settingsFromText(QStringLiteral("[GENERAL]\nINSTALLATIONID={B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}\n"
                                                  "MAINPACKAGE=PKG1\n[PKG1]\nPACKAGENAME=Addon.msi\n"
                                                  "PACKAGEDIRECTORY=Addon\nPRODUCTCODE=%1\nUPGRADECODE=%2\n"
                                                  "VERSION=1.0\nCUSTOMOPTIONS=ADDON=1\n")
                                       .arg(guid("Addon"), guid("AddonU")));
        // The program name goes first, as in a real argument list, followed by the given
        // arguments. The command line is then applied on top of the file's settings.
        if (!commandLine.isEmpty()) {
            m_settings->SetCommandLineArguments(QStringList{QStringLiteral("Setup.exe")} + commandLine);
            m_settings->LoadSettingsFromCmdLine();
        }
        // The handler is made once per test and reused across useSettings calls. Its logging info
        // is refreshed from each new settings object.
        if (!m_handler)
            m_handler = std::make_unique<CInstallationPackageHandler>(nullptr, true);
        m_handler->SetLoggingInfo(m_settings->GetMsiLogging());
        Access::setRunObjects(m_controller, m_settings.get(), m_handler.get(), nullptr);
        Access::setTargetDir(m_controller, m_target);
        // The language id 1031 gives the transform name 1031.mst checked below.
        Access::setLanguageId(m_controller, 1031);
    }

    pkgInfo_t* app() { return packageNamed(*m_settings, QStringLiteral("App.msi")); }
    pkgInfo_t* addonPackage() { return packageNamed(*m_addon, QStringLiteral("Addon.msi")); }
    QString setupFolder(const char* name) const
    {
        // For example, setupFolder("App") is root + "PackageCache/" + guid("App") + "/Setup/", and
        // the package file lies inside it.
        return m_root + QStringLiteral("PackageCache/") + guid(name) + QStringLiteral("/Setup/");
    }
    QString productCache() const
    {
        // Package log files go here, named after the package file: App.log, Addon.log.
        return m_root + QStringLiteral("ProductCache/") + kId + QLatin1Char('/') + guid("App") + QLatin1Char('/');
    }

    void buildPackage(const char* name)
    {
        testMsiPackage_t spec;
        spec.productCode = guid(name);
        // The upgrade code comes from name + "U", so "App" gets guid("AppU"), matching the
        // UPGRADECODE in the settings.
        spec.upgradeCode = guid((QByteArray(name) + "U").constData());
        QString error;
        ASSERT_TRUE(TestMsiBuilder::buildPackage(spec, setupFolder(name) + QLatin1String(name) + QStringLiteral(".msi"),
                                                 &error))
            << error.toStdString();
    }

    // The calls the stand-in saw, once count of them ended.
    QList<MsiTestControl::journalEntry_t> calls(int count)
    {
        QElapsedTimer timer;
        timer.start();
        // The journal is cumulative within a test, so count is the running total and not the
        // number of new calls. The poll gives up after 20 s.
        while (MsiTestControl::journal().size() < count && timer.elapsed() < 20000)
            QThread::msleep(10);
        // Idle is awaited even after the count is reached, so the last entry's result is filled in
        // before it is read.
        EXPECT_TRUE(MsiTestControl::waitForIdle(20000));
        const QList<MsiTestControl::journalEntry_t> journal = MsiTestControl::journal();
        EXPECT_EQ(journal.size(), count);
        return journal;
    }

    Controller m_controller{shortControllerWaits(2000)};
    std::unique_ptr<CInstallationPackageHandler> m_handler;
    std::unique_ptr<CInstallationSettings> m_settings;
    std::unique_ptr<CInstallationSettings> m_addon;
    QString m_root;
    QString m_target;
};

TEST_F(ControllerPackageRequestsTest, MainListPackageInstallsWithItsPropertiesAndLog)
{
    useSettings();
    // A real package file is built so the call succeeds and returns 0. Other tests skip this and
    // check only the command line.
    buildPackage("App");
    Access::installPkg(m_controller, app(), nullptr);
    const auto journal = calls(1);
    ASSERT_EQ(journal.size(), 1);
    EXPECT_EQ(journal.at(0).call, QStringLiteral("MsiInstallProduct"));
    EXPECT_EQ(journal.at(0).target, setupFolder("App") + QStringLiteral("App.msi"));
    // The order is common options, package options, INSTALLDIR, INSTALLEREXEDIR (the product
    // cache), INSTALLEREXE, then EXTUI=1.
    EXPECT_EQ(journal.at(0).commandLine,
              QStringLiteral("ALLUSERS=1 REBOOT=ReallySuppress FEATURE=all INSTALLDIR=\"%1\" INSTALLEREXEDIR=\"%2\" "
                             "INSTALLEREXE=\"Installer.exe\" EXTUI=1")
                  .arg(m_target, productCache()));
    EXPECT_EQ(journal.at(0).logFile, productCache() + QStringLiteral("App.log"));
    EXPECT_EQ(journal.at(0).result, 0u);
}

// The minor-upgrade pair stands behind the custom options and before the
// patch list; a patch path with a blank is quoted, an ordinary one is not.
TEST_F(ControllerPackageRequestsTest, MinorUpgradeAndPatchList)
{
    const struct {
        const char* title;
        bool installed;
        QStringList patches;
        const char* expected;
    } cases[] = {
        {"fresh, no patch", false, {}, "ALLUSERS=1 REBOOT=ReallySuppress FEATURE=all INSTALLDIR="},
        {"minor upgrade", true, {},
         "ALLUSERS=1 REBOOT=ReallySuppress FEATURE=all REINSTALL=\"ALL\" REINSTALLMODE=\"VOMUS\" INSTALLDIR="},
        {"minor upgrade with patches", true, {"/srv/a.msp", "/srv/b.msp"},
         "ALLUSERS=1 REBOOT=ReallySuppress FEATURE=all REINSTALL=\"ALL\" REINSTALLMODE=\"VOMUS\" "
         "PATCH=/srv/a.msp;/srv/b.msp INSTALLDIR="},
        {"a patch path with a blank", false, {"/srv/my patches/a.msp", "/srv/b.msp"},
         "ALLUSERS=1 REBOOT=ReallySuppress FEATURE=all PATCH=\"/srv/my patches/a.msp;/srv/b.msp\" INSTALLDIR="},
    };
    // The journal is not reset between cases, so the expected count grows by one each round.
    int count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case starts without the product installed. Only the minor-upgrade cases add it
        // back.
        MsiTestControl::removeInstalledProduct(guid("App"));
        if (c.installed) {
            ASSERT_TRUE(MsiTestControl::addInstalledProduct(
                installedProductRecord(guid("App"), guid("AppU"), QStringLiteral("1.0"), QStringLiteral("App"))));
        }
        // Settings are rebuilt each round, so patch lists from an earlier case do not carry over.
        useSettings();
        app()->patchFiles = c.patches;
        // No package file: the call ends early, its command line is what counts.
        Access::installPkg(m_controller, app(), nullptr);
        const auto journal = calls(++count);
        ASSERT_EQ(journal.size(), count);
        // Only the prefix is compared, because the target path follows INSTALLDIR=.
        EXPECT_TRUE(journal.last().commandLine.startsWith(QLatin1String(c.expected)))
            << journal.last().commandLine.toStdString();
    }
}

TEST_F(ControllerPackageRequestsTest, TransformOnlyWhenRequiredAndOnlyForTheMainList)
{
    // TRANSFORMSREQUIRED=1 adds Transforms naming the package's setup folder plus the language id,
    // here 1031.mst.
    useSettings(QStringLiteral("TRANSFORMSREQUIRED=1\n"));
    Access::installPkg(m_controller, app(), nullptr);
    auto journal = calls(1);
    ASSERT_EQ(journal.size(), 1);
    EXPECT_TRUE(journal.at(0).commandLine.contains(
        QStringLiteral(" Transforms=\"%1\"").arg(setupFolder("App") + QStringLiteral("1031.mst"))))
        << journal.at(0).commandLine.toStdString();

    useSettings();
    Access::installPkg(m_controller, app(), nullptr);
    journal = calls(2);
    EXPECT_FALSE(journal.last().commandLine.contains(QLatin1String("Transforms")));

    // An add-on configuration's package: its own options, no transform,
    // no installer properties.
    addonPackage()->transformsRequired = true;
    // The add-on's command line holds only its own options, INSTALLDIR and EXTUI=1. Its log still
    // goes into the main product's cache.
    Access::installPkg(m_controller, addonPackage(), m_addon.get());
    journal = calls(3);
    EXPECT_EQ(journal.last().target, setupFolder("Addon") + QStringLiteral("Addon.msi"));
    EXPECT_EQ(journal.last().commandLine, QStringLiteral("ADDON=1 INSTALLDIR=\"%1\" EXTUI=1").arg(m_target));
    EXPECT_EQ(journal.last().logFile, productCache() + QStringLiteral("Addon.log"));
}

TEST_F(ControllerPackageRequestsTest, LogOffGivesEveryRequestNoLog)
{
    // /LOG=OFF on the command line turns off every package log.
    useSettings(QString(), {QStringLiteral("/LOG=OFF")});
    ASSERT_TRUE(m_settings->IsLogOff());
    MsiTestControl::addInstalledProduct(
        installedProductRecord(guid("App"), guid("AppU"), QStringLiteral("1.0"), QStringLiteral("App")));
    // Install state 2 sends the repair to MsiReinstallProduct. A patch entry makes the update
    // issue a call rather than being passed over.
    app()->installState = 2;
    app()->patchFiles = QStringList{workPath(QStringLiteral("fix.msp"))};
    Access::installPkg(m_controller, app(), nullptr);
    calls(1);
    Access::uninstallPkg(m_controller, guid("App"));
    calls(2);
    Access::repairPkg(m_controller, guid("App"));
    calls(3);
    Access::updatePkg(m_controller, guid("App"));
    // Four requests go out, one of each kind, and none of them may carry a log file.
    const auto journal = calls(4);
    for (const auto& call : journal) {
        SCOPED_TRACE(call.call.toStdString());
        EXPECT_TRUE(call.logFile.isEmpty());
    }
}

// Removal and repair name the program's folder and no program file: the
// application name is not set in this program.
TEST_F(ControllerPackageRequestsTest, UninstallAndRepairCarryTheProgramFolderOnly)
{
    useSettings();
    MsiTestControl::addInstalledProduct(
        installedProductRecord(guid("App"), guid("AppU"), QStringLiteral("1.0"), QStringLiteral("App")));
    Access::uninstallPkg(m_controller, guid("App"));
    auto journal = calls(1);
    ASSERT_EQ(journal.size(), 1);
    EXPECT_EQ(journal.at(0).call, QStringLiteral("MsiConfigureProductEx"));
    EXPECT_EQ(journal.at(0).target, guid("App"));
    // Unlike the install, there is no INSTALLDIR and no INSTALLEREXE. INSTALLEREXEDIR is the
    // running program's directory, not the product cache.
    EXPECT_EQ(journal.at(0).commandLine,
              QStringLiteral("ALLUSERS=1 REBOOT=ReallySuppress FEATURE=all INSTALLEREXEDIR=\"%1\" EXTUI=1")
                  .arg(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(journal.at(0).logFile, productCache() + QStringLiteral("App.log"));
}

TEST_F(ControllerPackageRequestsTest, RepairFollowsTheInstallState)
{
    const struct {
        int state;
        const char* call; // nullptr: no call, the operation ends
    } cases[] = {{2, "MsiReinstallProduct"}, {1, "MsiInstallProduct"}, {0, "MsiInstallProduct"}, {3, nullptr}};
    int count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        useSettings();
        app()->installState = c.state;
        QSignalSpy ended(&m_controller, &Controller::installEnd);
        Access::repairPkg(m_controller, guid("App"));
        if (!c.call) {
            ASSERT_EQ(ended.count(), 1);
            EXPECT_EQ(ended.at(0).at(0).toBool(), true);
            EXPECT_FALSE(Access::operationOngoingFlag(m_controller));
            // No call was made, so count stays and the journal size is unchanged.
            EXPECT_EQ(MsiTestControl::journal().size(), count);
            continue;
        }
        const auto journal = calls(++count);
        ASSERT_EQ(journal.size(), count);
        EXPECT_EQ(journal.last().call, QLatin1String(c.call));
        EXPECT_EQ(ended.count(), 0);
    }
    // A package that has left the list ends the repair as done.
    QSignalSpy ended(&m_controller, &Controller::installEnd);
    // guid("Gone") matches no package, yet installEnd still fires once.
    Access::repairPkg(m_controller, guid("Gone"));
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(ControllerPackageRequestsTest, PatchUpdateAppliesTheFirstPatch)
{
    useSettings();
    // A patch the user named (PATCH) lies outside the package cache: it stays.
    const QString first = workPath(QStringLiteral("first.msp"));
    // An empty file is created so that the exists check at the end proves the patch was kept.
    QFile patch(first);
    ASSERT_TRUE(patch.open(QIODevice::WriteOnly));
    patch.close();
    app()->patchFiles = QStringList{first, workPath(QStringLiteral("second.msp"))};
    Access::updatePkg(m_controller, guid("App"));
    const auto journal = calls(1);
    ASSERT_EQ(journal.size(), 1);
    EXPECT_EQ(journal.at(0).call, QStringLiteral("MsiApplyPatch"));
    EXPECT_EQ(journal.at(0).target, first);
    EXPECT_EQ(journal.at(0).logFile, productCache() + QStringLiteral("App.log"));
    EXPECT_TRUE(QFile::exists(first));
}

// A request that cannot be made does not leave the operation waiting: a
// package without a patch, or one that is not in the list, is passed over
// and the next item comes.
TEST_F(ControllerPackageRequestsTest, ItemsWithoutARequestArePassedOver)
{
    // App has no patch files here, so the update is passed over. Each pass-over moves the current
    // item on by one, from 0 to 1 and then to 2.
    useSettings();
    Access::setOperationType(m_controller, Controller::OPERATION_TYPE_PATCH_UPDATE);
    Access::setCurrentOperation(m_controller, 0);
    Access::updatePkg(m_controller, guid("App"));
    EXPECT_EQ(Access::currentOperation(m_controller), 1);
    Access::setOperationType(m_controller, Controller::OPERATION_TYPE_UNINSTALL);
    Access::uninstallPkg(m_controller, guid("Gone"));
    EXPECT_EQ(Access::currentOperation(m_controller), 2);
    // Their shares of the bar count as done, or the bar would end short.
    EXPECT_EQ(Access::progressItemsFinished(m_controller), 2);
    // Neither item made a call, and the operation is not left marked as ongoing.
    EXPECT_FALSE(Access::operationOngoingFlag(m_controller));
    EXPECT_TRUE(MsiTestControl::journal().isEmpty());
}
