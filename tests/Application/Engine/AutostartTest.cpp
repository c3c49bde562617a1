// The end of the wizard for the desktop user: autostart entries stored for a
// restart (RunOnce or the launcher), the restart itself, and the programs
// started at once through the installer service or as the desktop user.

#include "Application/Engine/CInstallationController.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "Shared/InstallerTrace.h"
#include "Platform/MsiProductDatabase.h"
#include "Platform/SocketPath.h"
#include "Platform/WinMsi.h"
#include "Platform/WinRegistry.h"
#include "Platform/testing/MsiTestControl.h"
#include "Platform/testing/RegistryTestControl.h"
#include "Platform/testing/SecurityTestControl.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SigningTest.h"
#include "tests/support/Utf16Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

using Access = CInstallationControllerTestAccess;

namespace {

// Product and component codes registered in SetUp, each component one case: two installed
// programs, one set to run from its source, and one whose path has no folder.
const QString kProduct = QStringLiteral("{3D46BC8A-9896-4EE8-BE90-15D69D56AA2B}");
const QString kMain = QStringLiteral("{69AE7D4D-ADA5-4105-98E0-1B438D66AB42}");
const QString kSecond = QStringLiteral("{24422C0C-7801-4D3A-B47A-4324D047C8AD}");
const QString kFromSource = QStringLiteral("{B7C6C509-DB17-42D6-A555-B11642540449}");
const QString kNoFolder = QStringLiteral("{0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}");
// Per-user RunOnce key under HKEY_CURRENT_USER, where StoreAutostart writes restart entries when
// no launcher is connected.
const QString kRunOnce = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce");

// Four AUTOSTART sections of one product: only the first and third have INCLUDEINREBOOT=1, all
// four have INCLUDEINNOREBOOT=1, and only the first two give a COMMANDLINE, so the tests can tell
// which flag and which component each path honours.
QString configuration()
{
    return QStringLiteral(
               "[GENERAL]\r\nMANUFACTURER=Brelt\r\n"
               "[AUTOSTART1]\r\nCOMPONENTCODE=%2\r\nPRODUCTCODE=%1\r\nCOMMANDLINE=/minimized;/source=installer\r\n"
               "INCLUDEINREBOOT=1\r\nINCLUDEINNOREBOOT=1\r\n"
               "[AUTOSTART2]\r\nCOMPONENTCODE=%3\r\nPRODUCTCODE=%1\r\nCOMMANDLINE=-x\r\n"
               "INCLUDEINREBOOT=0\r\nINCLUDEINNOREBOOT=1\r\n"
               "[AUTOSTART3]\r\nCOMPONENTCODE=%4\r\nPRODUCTCODE=%1\r\nINCLUDEINREBOOT=1\r\nINCLUDEINNOREBOOT=1\r\n"
               "[AUTOSTART4]\r\nCOMPONENTCODE=%5\r\nPRODUCTCODE=%1\r\nINCLUDEINREBOOT=0\r\nINCLUDEINNOREBOOT=1\r\n")
        .arg(kProduct, kMain, kSecond, kFromSource, kNoFolder);
}

} // namespace

// Registers a product whose program files are copies of /bin/true, loads the four-section
// configuration and hands the settings to the controller; tests then call StoreAutostart,
// OpenAutolaunchApplications or Reboot and inspect what RegistryTestControl and
// SecurityTestControl recorded.
class AutostartTest : public SigningTest
{
protected:
    void SetUp() override
    {
        SigningTest::SetUp();
        // Logging is switched on before the capture is created, so the controller's traces reach
        // m_capture and the tests can look them up.
        installerLoggingEnabled = true;
        m_capture = std::make_unique<QtMessageCapture>();
        m_folder = workPath(QStringLiteral("Program Files/Brelt/Dorod"));
        QDir().mkpath(m_folder);
        // Programs that end at once.
        ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/true"), m_folder + QStringLiteral("/Dorod.exe")));
        ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/true"), m_folder + QStringLiteral("/Second.exe")));
        msiProduct_t product;
        product.productCode = kProduct;
        product.components.insert(kMain, m_folder + QStringLiteral("/Dorod.exe"));
        product.components.insert(kSecond, m_folder + QStringLiteral("/Second.exe"));
        // This component points at removable media and is marked INSTALLSTATE_SOURCE, so it has a
        // path but no installed file in the program folder.
        product.components.insert(kFromSource, QStringLiteral("/media/cd/Dorod.exe"));
        product.componentStates.insert(kFromSource, WinMsi::INSTALLSTATE_SOURCE);
        // A bare file name with no folder part; the desktop-user test shows it is never started.
        product.components.insert(kNoFolder, QStringLiteral("Tool.exe"));
        ASSERT_TRUE(MsiTestControl::addInstalledProduct(product));

        loadSettings();
        m_controller = std::make_unique<CInstallationController>(shortControllerWaits(20000));
        // The controller accepts a service binary only from this signer, given as the MD5 of its
        // subject name; the service test signs its copy with the same m_pki.
        Access::setExpectedSigner(*m_controller, TestSigning::subjectNameMd5(m_pki.signer));
        // The controller keeps a pointer to m_settings; the two other run objects stay null.
        Access::setRunObjects(*m_controller, &m_settings, nullptr, nullptr);
    }
    void TearDown() override
    {
        // The service is removed and the run objects cleared while the controller still exists,
        // then the controller is destroyed before the capture and before logging is switched off.
        if (m_controller) {
            Access::removeInstallerService(*m_controller);
            Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
        }
        m_controller.reset();
        m_capture.reset();
        installerLoggingEnabled = false;
        // Clears SecurityTestControl's records so the next test sees no processes or handles from
        // this one.
        SecurityTestControl::reset();
        SigningTest::TearDown();
    }

    void loadSettings()
    {
        CUtf16LineBuffer reader(utf16WithByteOrderMark(configuration()));
        m_settings.LoadSettings(reader);
    }

    // Returns the RunOnce value decoded as a string, or an empty string when the value is absent,
    // so a missing entry and an empty one compare alike.
    QString runOnce(const QString& name) const
    {
        DWORD type = 0;
        QByteArray data;
        if (!RegistryTestControl::readRawValue(WinRegistry::HKEY_CURRENT_USER, kRunOnce, name, &type, &data))
            return QString();
        return WinRegistry::stringFromData(data);
    }

    // The programs started by CreateProcess, as "token program arguments".
    QStringList started() const
    {
        // The working directory is shown relative to m_folder, so "." means the program started in
        // the fixture's program folder.
        QStringList list;
        for (const auto& process : SecurityTestControl::startedProcesses())
            list << process.token + QLatin1Char(' ') + QFileInfo(process.program).fileName() + QLatin1Char(' ') +
                        process.arguments.join(QLatin1Char('|')) + QStringLiteral(" in ") +
                        QDir(m_folder).relativeFilePath(process.currentDirectory);
        return list;
    }

    // Declared before m_controller, so it is destroyed after the controller that holds a pointer
    // to it.
    CInstallationSettings m_settings;
    std::unique_ptr<QtMessageCapture> m_capture;
    std::unique_ptr<CInstallationController> m_controller;
    QString m_folder;
};

TEST_F(AutostartTest, RestartEntriesGoToRunOnceAsTheDesktopUser)
{
    m_controller->StoreAutostart();
    // Only the first section is written: the second and fourth have INCLUDEINREBOOT=0, and the
    // value named after the file holds the installed path with its command line, not the
    // from-source path that shares that file name.
    EXPECT_EQ(runOnce(QStringLiteral("Dorod.exe")), m_folder + QStringLiteral("/Dorod.exe /minimized;/source=installer"));
    EXPECT_EQ(runOnce(QStringLiteral("Second.exe")), QString());
    EXPECT_EQ(runOnce(QStringLiteral("Tool.exe")), QString());
    // No impersonation is left in effect once StoreAutostart returns.
    EXPECT_EQ(SecurityTestControl::impersonation(), QString());
    EXPECT_TRUE(m_capture->contains(QStringLiteral("MsiGetComponentPath() returned: 4")));
}

TEST_F(AutostartTest, DisabledAutorunStoresNothingButStillLaunches)
{
    CInstallationSettings disabled;
    CUtf16LineBuffer reader(utf16WithByteOrderMark(configuration()));
    disabled.LoadSettings(reader);
    // A /D=AUTORUN argument on the command line turns autorun off.
    disabled.SetCommandLineArguments({QStringLiteral("Setup.exe"), QStringLiteral("/D=AUTORUN")});
    disabled.LoadSettingsFromCmdLine();
    ASSERT_TRUE(disabled.IsAutorunDisabled());
    Access::setRunObjects(*m_controller, &disabled, nullptr, nullptr);
    m_controller->StoreAutostart();
    // With autorun off StoreAutostart does not even create the RunOnce key, yet both installed
    // programs are still started at once.
    EXPECT_FALSE(RegistryTestControl::keyExists(WinRegistry::HKEY_CURRENT_USER, kRunOnce));
    m_controller->OpenAutolaunchApplications();
    EXPECT_EQ(started().size(), 2);
    // Points the controller back at the fixture's settings before the local object goes out of
    // scope.
    Access::setRunObjects(*m_controller, &m_settings, nullptr, nullptr);
}

TEST_F(AutostartTest, WithTheLauncherTheEntriesGoToIt)
{
    QLocalServer launcher;
    // A local server under the launcher's socket name receives what the controller sends once
    // connectLauncher succeeds.
    ASSERT_TRUE(launcher.listen(SocketPath::forLocalServer(QStringLiteral("Launcher"))));
    Access::setMmcPath(*m_controller, QStringLiteral("E:\\"));
    Access::connectLauncher(*m_controller);
    ASSERT_TRUE(Access::launcherConnected(*m_controller));
    m_controller->StoreAutostart();
    EXPECT_FALSE(RegistryTestControl::keyExists(WinRegistry::HKEY_CURRENT_USER, kRunOnce));

    // On the socket the program path and the command line are joined with ';' after
    // ADD_STORE_AUTOSTART=, while the trace below joins them with a space.
    const QByteArray expected = "ADD_STORE_AUTOSTART=" + (m_folder + QStringLiteral("/Dorod.exe")).toUtf8() +
                                ";/minimized;/source=installer";
    QByteArray received;
    QElapsedTimer timer;
    timer.start();
    QLocalSocket* client = nullptr;
    // Polls for up to 5 seconds, processing events so the controller's writes are delivered,
    // accepts only the first connection, and collects bytes until as many as expected have
    // arrived.
    while (received.size() < expected.size() && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        launcher.waitForNewConnection(5);
        if (!client)
            client = launcher.nextPendingConnection();
        if (client) {
            client->waitForReadyRead(5);
            received += client->readAll();
        }
    }
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(m_capture->contains(QStringLiteral("CInstallationController::StoreAutostart() -> Sending to Launcher: ") +
                                    m_folder + QStringLiteral("/Dorod.exe /minimized;/source=installer")));
}

TEST_F(AutostartTest, WithoutTheServiceTheProgramsStartAsTheDesktopUser)
{
    const QString before = QDir::currentPath();
    m_controller->OpenAutolaunchApplications();
    // The shell's medium token, each in its own folder; the one run from its
    // source and the one without a folder are left out.
    EXPECT_EQ(started(), (QStringList{QStringLiteral("shell Dorod.exe /minimized;/source=installer in ."),
                                      QStringLiteral("shell Second.exe -x in .")}));
    // Starting each program in its own folder leaves this process's current directory unchanged.
    EXPECT_EQ(QDir::currentPath(), before);
    // The command line quotes the program path and appends its arguments, and the executable
    // argument is left empty.
    EXPECT_TRUE(m_capture->contains(QStringLiteral(
        "CInstallerUtils::CreateProcessWithExplorerIL(exe: , cmdLine: \"") + m_folder +
                                    QStringLiteral("/Second.exe\" -x)")));
    // The standard-user attempt fails once for each of the two programs started.
    EXPECT_EQ(m_capture->lines().filter(QStringLiteral("executeAsStandardUser() failed try")).size(), 2);
    // All four sections are counted, including the two that are skipped.
    EXPECT_TRUE(m_capture->contains(
        QStringLiteral("CInstallationController::OpenAutolaunchApplications() number of autolaunches: 4")));
    // Every handle opened while starting the programs is closed again.
    EXPECT_EQ(SecurityTestControl::openHandles(), 0);
}

TEST_F(AutostartTest, WithTheServiceTheProgramsStartThroughIt)
{
    const QString service = workPath(QStringLiteral("Cache/InstallerService.exe"));
    QDir().mkpath(QFileInfo(service).path());
    // INSTALLER_SERVICE names the service binary; the copy is signed with the fixture's PKI so it
    // matches the expected signer set in SetUp.
    ASSERT_TRUE(QFile::copy(QStringLiteral(INSTALLER_SERVICE), service));
    ASSERT_TRUE(TestSigning::sign(service, m_pki));
    Access::createInstallerService(*m_controller, service);
    ASSERT_TRUE(Access::hasServicePipe(*m_controller));

    m_controller->OpenAutolaunchApplications();
    // With the service pipe in place nothing goes through CreateProcess; instead the service logs
    // one line per program, in section order, ending with the tab-separated path and arguments.
    EXPECT_TRUE(started().isEmpty());
    QFile launched(machinePath(QStringLiteral("InstallerService/launched.log")));
    ASSERT_TRUE(launched.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = launched.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(0).endsWith(("\t" + m_folder + "/Dorod.exe\t/minimized;/source=installer").toUtf8()));
    EXPECT_TRUE(lines.at(1).endsWith(("\t" + m_folder + "/Second.exe\t-x").toUtf8()));
}

TEST_F(AutostartTest, WithoutSettingsNothingHappens)
{
    // Null settings make both calls do nothing: no process, no RunOnce key, and a trace saying so.
    Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
    m_controller->StoreAutostart();
    m_controller->OpenAutolaunchApplications();
    EXPECT_TRUE(m_capture->contains(
        QStringLiteral("CInstallationController::OpenAutolaunchApplications() no valid settings")));
    EXPECT_TRUE(started().isEmpty());
    EXPECT_FALSE(RegistryTestControl::keyExists(WinRegistry::HKEY_CURRENT_USER, kRunOnce));
}

TEST_F(AutostartTest, AnAutolaunchNeedsAnInstalledProgramFile)
{
    // The check holds while at least one installed program file exists: after deleting the first
    // it still finds the second, after deleting both it fails even though the from-source and
    // folderless components remain.
    EXPECT_TRUE(Access::hasAutolaunchApplication(*m_controller, &m_settings));
    QFile::remove(m_folder + QStringLiteral("/Dorod.exe"));
    EXPECT_TRUE(Access::hasAutolaunchApplication(*m_controller, &m_settings));
    QFile::remove(m_folder + QStringLiteral("/Second.exe"));
    EXPECT_FALSE(Access::hasAutolaunchApplication(*m_controller, &m_settings));
    EXPECT_FALSE(Access::hasAutolaunchApplication(*m_controller, nullptr));
}

TEST_F(AutostartTest, ARestartIsRequestedOnlyWhenEveryStepSucceeds)
{
    struct restartCase_t {
        const char* failure;
        const char* trace;
    };
    // Each case switches on one failing call; Reboot must return false, trace that step and log no
    // restart request.
    const restartCase_t cases[] = {
        {"Failures/OpenProcessToken", "CInstallationController::Reboot() OpenProcessToken() failed, ec: 5"},
        {"Failures/LookupPrivilegeValue", "LookupPrivilegeValue() failed!"},
        {"Failures/AdjustTokenPrivileges", "AdjustTokenPrivileges() failed!"},
        {"Failures/ExitWindowsEx", "ExitWindowsEx() failed!"},
    };
    const QString requests = machinePath(QStringLiteral("restart/requests.log"));
    for (const restartCase_t& restartCase : cases) {
        SCOPED_TRACE(restartCase.failure);
        setProfile(QLatin1String(restartCase.failure), true);
        EXPECT_FALSE(m_controller->Reboot());
        EXPECT_TRUE(m_capture->contains(QLatin1String(restartCase.trace)));
        EXPECT_FALSE(QFile::exists(requests));
        // Each failure switch is turned off and the security records reset, so one case does not
        // leak into the next or into the final success.
        setProfile(QLatin1String(restartCase.failure), false);
        SecurityTestControl::reset();
    }
    EXPECT_TRUE(m_controller->Reboot());
    EXPECT_TRUE(m_capture->contains(QStringLiteral("Reboot initiated succesfully")));
    QFile log(requests);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // A successful restart logs exactly one request line with these flags and reason.
    EXPECT_EQ(log.readAll(), QByteArray("flags=0x2 reason=0x30002\n"));
    EXPECT_EQ(SecurityTestControl::openHandles(), 0);
}

TEST_F(AutostartTest, AProgramPathOfAnyLengthStartsInItsFolder)
{
    QString folder = workPath(QStringLiteral("Long"));
    // Appends 26-character segments until the path has at least 300 characters, beyond the 260 of
    // MAX_PATH.
    while (folder.size() < 300)
        folder += QStringLiteral("/a-rather-long-folder-name");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/true"), folder + QStringLiteral("/Long.exe")));
    const QString component = QStringLiteral("{5A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9}");
    msiProduct_t product;
    product.productCode = QStringLiteral("{1BA67701-BC52-4221-9210-D21C4EBA3C5B}");
    product.components.insert(component, folder + QStringLiteral("/Long.exe"));
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(product));
    CInstallationSettings settings;
    CUtf16LineBuffer reader(utf16WithByteOrderMark(
        QStringLiteral("[AUTOSTART1]\r\nCOMPONENTCODE=%1\r\nPRODUCTCODE=%2\r\nCOMMANDLINE=-y\r\n")
            .arg(component, product.productCode)));
    settings.LoadSettings(reader);
    Access::setRunObjects(*m_controller, &settings, nullptr, nullptr);

    m_controller->OpenAutolaunchApplications();
    const auto processes = SecurityTestControl::startedProcesses();
    ASSERT_EQ(processes.size(), 1);
    EXPECT_EQ(processes.at(0).program, folder + QStringLiteral("/Long.exe"));
    // The process gets the full long path and starts in the program's own folder.
    EXPECT_EQ(processes.at(0).currentDirectory, folder);
    // Restores the fixture's settings before the local settings are destroyed.
    Access::setRunObjects(*m_controller, &m_settings, nullptr, nullptr);
}
