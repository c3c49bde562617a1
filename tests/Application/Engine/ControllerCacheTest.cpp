// The package cache of the controller: where it lies, the package unpack
// step, removing cached packages, the free-space question of the user
// interface, and the payload files of each language.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CResourceHandler.h"
#include "Shared/CachePath.h"
#include "Application/Engine/CUnpacker.h"
#include "Shared/InstallerTrace.h"
#include "Platform/testing/ProcessTestControl.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/Application/Engine/InstalledStateTestSupport.h"
#include "tests/Application/Engine/PayloadTestSupport.h"
#include "tests/support/QtMessageCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

QString configuration(const QString& general = QString(), const QString& more = QString())
{
    // Builds the run's configuration text: PKG1 is the main package and PKG2 an add-on carrying
    // its own INSTALLATIONID. Text in general lands inside the [GENERAL] section because it
    // follows that section's keys directly. Text in more is appended after PKG2, so extra sections
    // such as PKG3 come last.
    return QStringLiteral("[GENERAL]\nINSTALLATIONID={1D00000D-0000-4000-8000-00000000000D}\nMAINPACKAGE=PKG1\nADDONPACKAGES=PKG2\n") + general +
           QStringLiteral("[PKG1]\nPACKAGENAME=App.msi\nPACKAGEDIRECTORY=App\nPRODUCTCODE=%1\nUPGRADECODE=%2\n"
                          "VERSION=1.0\n")
               .arg(guid("P1"), guid("U1")) +
           QStringLiteral("[PKG2]\nPACKAGENAME=Addon.msi\nPACKAGEDIRECTORY=Addon\nPRODUCTCODE=%1\nUPGRADECODE=%2\n"
                          "INSTALLATIONID={AD000001-0000-4000-8000-000000000001}\nVERSION=1.0\n")
               .arg(guid("P2"), guid("U2")) +
           more;
}

QString addonConfiguration()
{
    // The add-on's own configuration. Its INSTALLATIONID equals PKG2's INSTALLATIONID in
    // configuration(), and its main package has product code guid("PA"). That is why add-on files
    // are expected under PackageCache/<PA> rather than under PKG2's product code.
    return QStringLiteral("[GENERAL]\nINSTALLATIONID={AD000001-0000-4000-8000-000000000001}\nMAINPACKAGE=PKG1\n[PKG1]\nPACKAGENAME=Addon.msi\n"
                          "PACKAGEDIRECTORY=Addon\nPRODUCTCODE=%1\nUPGRADECODE=%2\nVERSION=1.0\n")
        .arg(guid("PA"), guid("U2"));
}

} // namespace

// Each test gets a fresh controller without run objects; useSettings attaches settings, the
// package handler and whatever unpacker exists at that moment.
class ControllerCacheTest : public PayloadTest
{
protected:
    void SetUp() override
    {
        PayloadTest::SetUp();
        m_controller = std::make_unique<Controller>(shortControllerWaits(2000));
        // m_root ends with a slash, so tests can build cache paths by plain appending, e.g. m_root
        // + "PackageCache/".
        m_root = machinePath(QStringLiteral("ProgramData")) + QStringLiteral("/BreltInstallerCache/");
    }
    void TearDown() override
    {
        // The controller is detached from its run objects before anything is destroyed, so it
        // holds no pointers to the settings or unpacker reset on the following lines.
        Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
        m_controller.reset();
        m_unpacker.reset();
        m_settings.reset();
        PayloadTest::TearDown();
    }

    // Passes m_unpacker.get() as it is now, which is null unless usePayload or useNoPayload ran
    // first; tests that unpack therefore call those before useSettings. Calling it again on the
    // same controller replaces the settings but keeps the controller's state.
    void useSettings(const QString& text)
    {
        m_settings = settingsFromText(text);
        // The add-on configuration is registered under index 1 and handed over through release(),
        // so the test no longer deletes it.
        m_settings->AddAddonSettings(1, settingsFromText(addonConfiguration()).release());
        Access::setRunObjects(*m_controller, m_settings.get(), &m_handler, m_unpacker.get());
    }

    // An installer whose payload carries both packages' files.
    void usePayload()
    {
        PayloadBuilder builder(workPath(QStringLiteral("payload")));
        builder.addFile(QStringLiteral("Installer/Configuration.icf"), "config");
        builder.addFile(QStringLiteral("Packages/App/Setup/App.msi"), "app msi");
        builder.addFile(QStringLiteral("Packages/App/Language/App_1033.txt"), "app text");
        builder.addFile(QStringLiteral("Packages/Addon/Setup/Addon.msi"), "addon msi");
        QDir().mkpath(workPath(QStringLiteral("run")));
        const QString program = workPath(QStringLiteral("run/Setup.exe"));
        // A failed ASSERT only leaves this helper, which is why callers wrap usePayload in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(builder.build(program)) << qPrintable(builder.errorText());
        // The built program becomes the module the process reports as running, before the unpacker
        // is created and initialised.
        ProcessTestControl::setModuleFileName(program);
        m_unpacker = std::make_unique<CUnpacker>();
        ASSERT_EQ(0, m_unpacker->Init(nullptr));
        // Same installation id and main product code as configuration(), so the unpacker's target
        // folders match the controller's cache paths.
        m_unpacker->SetTargetRoot(m_root, QStringLiteral("{1D00000D-0000-4000-8000-00000000000D}"), guid("P1"));
    }

    void useNoPayload()
    {
        // A program image without payload; the folder plain/ beside it is where later tests place
        // the Packages/App source that a copy reads from.
        const QString program = workPath(QStringLiteral("plain/Setup.exe"));
        writeFile(program, PayloadBuilder::defaultImage());
        ProcessTestControl::setModuleFileName(program);
        m_unpacker = std::make_unique<CUnpacker>();
        // Unlike usePayload, Init's result is not checked here.
        m_unpacker->Init(nullptr);
        m_unpacker->SetTargetRoot(m_root, QStringLiteral("{1D00000D-0000-4000-8000-00000000000D}"), guid("P1"));
    }

    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<CInstallationSettings> m_settings;
    std::unique_ptr<CUnpacker> m_unpacker;
    // Lives for the whole fixture; only its address is handed to the controller as package
    // handler.
    CInstallationPackageHandler m_handler{nullptr, false};
    QString m_root;
};

TEST_F(ControllerCacheTest, TheCacheLiesBelowTheCommonApplicationDataFolder)
{
    useSettings(configuration());
    EXPECT_EQ(m_root, Access::unpackRoot(*m_controller));
    // Product cache layout: root, ProductCache, installation id, main package product code, each
    // closed by a slash.
    const QString productCache = m_root + QStringLiteral("ProductCache/{1D00000D-0000-4000-8000-00000000000D}/") + guid("P1") + QLatin1Char('/');
    EXPECT_EQ(productCache, Access::productCachePath(*m_controller));
    // Asking for the path also leaves the folder in place on disk.
    EXPECT_TRUE(QFileInfo(productCache).isDir());

    // Kept for the run, also when the settings change.
    useSettings(QStringLiteral("[GENERAL]\nINSTALLATIONID={07000000-0000-4000-8000-000000000007}\n"));
    EXPECT_EQ(productCache, Access::productCachePath(*m_controller));
}

TEST_F(ControllerCacheTest, WithoutMainPackageTheProductCacheEndsWithTheInstallationId)
{
    useSettings(QStringLiteral("[GENERAL]\nINSTALLATIONID={1D00000D-0000-4000-8000-00000000000D}\n"));
    // Without MAINPACKAGE there is no product code level, so the path stops at the installation id
    // folder.
    EXPECT_EQ(m_root + QStringLiteral("ProductCache/{1D00000D-0000-4000-8000-00000000000D}/"), Access::productCachePath(*m_controller));
}

TEST_F(ControllerCacheTest, AFolderTheSystemCannotGiveIsNoCache)
{
    // A file where the common application-data folder should be.
    writeFile(machinePath(QStringLiteral("ProgramData")), "not a folder");
    useSettings(configuration());
    // Tracing is a global switch; only with it on does the capture see the message. EXPECT rather
    // than ASSERT is used so the switch is always turned off again.
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    EXPECT_TRUE(Access::unpackRoot(*m_controller).isEmpty());
    EXPECT_TRUE(Access::productCachePath(*m_controller).isEmpty());
    EXPECT_TRUE(capture.contains(QStringLiteral(
        "CInstallationController::GetUnpackRoot() the common application-data folder is not available")));
    installerLoggingEnabled = false;
}

TEST_F(ControllerCacheTest, PackagesAreUnpackedOnceIntoTheirOwnFolders)
{
    ASSERT_NO_FATAL_FAILURE(usePayload());
    useSettings(configuration());
    installerLoggingEnabled = true;
    QtMessageCapture capture;

    // Arguments are settings, product code, installation id and root; the payload's Packages/App
    // prefix is stripped, so files land as Setup/ and Language/ under PackageCache/<P1>/.
    EXPECT_EQ(0, Access::unpackPkgFiles(*m_controller, m_settings.get(), guid("P1"), QString(), m_root));
    const QString app = m_root + QStringLiteral("PackageCache/") + guid("P1") + QLatin1Char('/');
    EXPECT_EQ(QByteArray("app msi"), readFile(app + QStringLiteral("Setup/App.msi")));
    EXPECT_EQ(QByteArray("app text"), readFile(app + QStringLiteral("Language/App_1033.txt")));
    EXPECT_TRUE(packageNamed(*m_settings, QStringLiteral("App.msi"))->unpacked);

    // The cached file is removed to show the second call relies on the unpacked flag alone and
    // does not extract again.
    QFile::remove(app + QStringLiteral("Setup/App.msi"));
    EXPECT_EQ(0, Access::unpackPkgFiles(*m_controller, m_settings.get(), guid("P1"), QString(), m_root));
    EXPECT_FALSE(QFile::exists(app + QStringLiteral("Setup/App.msi")));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationController::unpackPkgFiles() pkg: App.msi already unpacked.")));

    // An add-on's files go to the package folder of its configuration's
    // main package.
    EXPECT_EQ(0, Access::unpackPkgFiles(*m_controller, m_settings.get(), QString(), QStringLiteral("{AD000001-0000-4000-8000-000000000001}"), m_root));
    EXPECT_EQ(QByteArray("addon msi"),
              readFile(m_root + QStringLiteral("PackageCache/") + guid("PA") + QStringLiteral("/Setup/Addon.msi")));

    // A package that is not in the run is nothing to do.
    EXPECT_EQ(0, Access::unpackPkgFiles(*m_controller, m_settings.get(), guid("XX"), QString(), m_root));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationController::unpackPkgFiles() pkg:  already unpacked.")));
    installerLoggingEnabled = false;
}

TEST_F(ControllerCacheTest, PackageUnpackFailures)
{
    ASSERT_NO_FATAL_FAILURE(usePayload());
    useSettings(configuration());
    // Without settings the step returns 3 before touching the package.
    EXPECT_EQ(3, Access::unpackPkgFiles(*m_controller, nullptr, guid("P1"), QString(), m_root));

    // With only 3 bytes free the unpack returns 2 and the package is not marked unpacked, so a
    // later call would try again.
    setProfile(QStringLiteral("Disk/FreeBytes"), 3);
    EXPECT_EQ(2, Access::unpackPkgFiles(*m_controller, m_settings.get(), guid("P1"), QString(), m_root));
    EXPECT_FALSE(packageNamed(*m_settings, QStringLiteral("App.msi"))->unpacked);
}

TEST_F(ControllerCacheTest, WithoutPayloadOnlyInstallAndRepairCopyFiles)
{
    useNoPayload();
    useSettings(configuration());
    // For uninstall and patch update without payload the step copies nothing yet still succeeds
    // and marks the package.
    for (int type : {Controller::OPERATION_TYPE_UNINSTALL, Controller::OPERATION_TYPE_PATCH_UPDATE}) {
        SCOPED_TRACE(type);
        // The flag is cleared each round; otherwise the second type would just take the
        // already-unpacked path.
        packageNamed(*m_settings, QStringLiteral("App.msi"))->unpacked = false;
        Access::setOperationType(*m_controller, type);
        EXPECT_EQ(0, Access::unpackPkgFiles(*m_controller, m_settings.get(), guid("P1"), QString(), m_root));
        EXPECT_TRUE(packageNamed(*m_settings, QStringLiteral("App.msi"))->unpacked);
    }
    // Neither operation type created the package folder.
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("PackageCache/") + guid("P1")));

    // The copy goes through the resource handler, which this run lacks.
    packageNamed(*m_settings, QStringLiteral("App.msi"))->unpacked = false;
    Access::setOperationType(*m_controller, Controller::OPERATION_TYPE_INSTALL);
    // Install without payload and without the resource handler argument returns 3 and leaves the
    // flag clear.
    EXPECT_EQ(3, Access::unpackPkgFiles(*m_controller, m_settings.get(), guid("P1"), QString(), m_root));
    EXPECT_FALSE(packageNamed(*m_settings, QStringLiteral("App.msi"))->unpacked);
}

TEST_F(ControllerCacheTest, WithoutPayloadThePackageFoldersAreCopiedBesideTheProgram)
{
    useNoPayload();
    useSettings(configuration());
    CResourceHandler resources(m_unpacker.get());
    // Repair with a resource handler: the copy source is Packages/App beside the running
    // plain/Setup.exe.
    Access::setOperationType(*m_controller, Controller::OPERATION_TYPE_REPAIR);
    // The source is missing: nothing to copy, and the step says so.
    EXPECT_EQ(1, Access::unpackPkgFiles(*m_controller, m_settings.get(), guid("P1"), QString(), m_root, &resources));
    EXPECT_FALSE(packageNamed(*m_settings, QStringLiteral("App.msi"))->unpacked);

    const QString source = workPath(QStringLiteral("plain/Packages/App/"));
    writeFile(source + QStringLiteral("Setup/App.msi"), "app msi");
    writeFile(source + QStringLiteral("Setup/1031.mst"), "transform");
    writeFile(source + QStringLiteral("Language/App_1033.txt"), "text");
    writeFile(source + QStringLiteral("CustomActions/ca.exe"), "ca");
    // No Graphic folder: that copy fails, the others are made all the same.
    EXPECT_EQ(0, Access::unpackPkgFiles(*m_controller, m_settings.get(), guid("P1"), QString(), m_root, &resources));
    EXPECT_TRUE(packageNamed(*m_settings, QStringLiteral("App.msi"))->unpacked);
    const QString target = m_root + QStringLiteral("PackageCache/") + guid("P1") + QLatin1Char('/');
    // Each copied file must match its source byte for byte.
    for (const char* file : {"Setup/App.msi", "Setup/1031.mst", "Language/App_1033.txt", "CustomActions/ca.exe"})
        EXPECT_EQ(readFile(source + QLatin1String(file)), readFile(target + QLatin1String(file))) << file;
}

TEST_F(ControllerCacheTest, APackageCopyNeverWritesThroughALinkInTheCache)
{
    useNoPayload();
    useSettings(configuration());
    CResourceHandler resources(m_unpacker.get());
    Access::setOperationType(*m_controller, Controller::OPERATION_TYPE_INSTALL);
    writeFile(workPath(QStringLiteral("plain/Packages/App/Setup/App.msi")), "app msi");
    writeFile(workPath(QStringLiteral("plain/Packages/App/Language/keep.txt")), "payload text");
    writeFile(workPath(QStringLiteral("outside/keep.txt")), "precious");
    // Planted where the copy goes: a folder link and a file link.
    const QString target = m_root + QStringLiteral("PackageCache/") + guid("P1") + QLatin1Char('/');
    QDir().mkpath(target);
    // If the link cannot be made the test stops here instead of passing without having planted
    // anything.
    ASSERT_TRUE(QFile::link(workPath(QStringLiteral("outside")), target + QStringLiteral("Setup")));
    QDir().mkpath(target + QStringLiteral("Language"));
    ASSERT_TRUE(QFile::link(workPath(QStringLiteral("outside/keep.txt")), target + QStringLiteral("Language/keep.txt")));

    EXPECT_EQ(0, Access::unpackPkgFiles(*m_controller, m_settings.get(), guid("P1"), QString(), m_root, &resources));
    // The link target outside the cache keeps its content and gains no App.msi, so the copy
    // neither followed the folder link nor the file link.
    EXPECT_EQ(QByteArray("precious"), readFile(workPath(QStringLiteral("outside/keep.txt"))));
    EXPECT_FALSE(QFileInfo::exists(workPath(QStringLiteral("outside/App.msi"))));
    // The folder link was replaced by a real folder; the file link's place now holds the payload's
    // own text.
    EXPECT_FALSE(QFileInfo(target + QStringLiteral("Setup")).isSymLink());
    EXPECT_EQ(QByteArray("app msi"), readFile(target + QStringLiteral("Setup/App.msi")));
    EXPECT_EQ(QByteArray("payload text"), readFile(target + QStringLiteral("Language/keep.txt")));
}

TEST_F(ControllerCacheTest, CleaningRemovesOnlyThePackagesThatAskForIt)
{
    // Only PKG3 sets REMOVECACHEFILES=1; PKG1's cache must survive the cleaning.
    useSettings(configuration(QString(), QStringLiteral("[PKG3]\nPACKAGENAME=Temp.msi\nPACKAGEDIRECTORY=Temp\n"
                                                        "PRODUCTCODE=%1\nREMOVECACHEFILES=1\n")
                                             .arg(guid("P3"))));
    const QString kept = m_root + QStringLiteral("PackageCache/") + guid("P1") + QStringLiteral("/Setup/App.msi");
    const QString removed = m_root + QStringLiteral("PackageCache/") + guid("P3");
    writeFile(kept, "app");
    writeFile(removed + QStringLiteral("/Setup/Temp.msi"), "temp");
    writeFile(removed + QStringLiteral("/Language/Temp.txt"), "text");
    // A read-only file inside the removed folder does not stop its removal.
    QFile::setPermissions(removed + QStringLiteral("/Setup/Temp.msi"), QFileDevice::ReadOwner);

    Access::cleanPackageCache(*m_controller);
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_FALSE(QFileInfo::exists(removed));
}

TEST_F(ControllerCacheTest, CleaningSkipsProductCodesThatAreNoFolderName)
{
    // "..\.." would name the cache root's parent, the whole common
    // application-data folder.
    useSettings(configuration(QString(), QStringLiteral("[PKG3]\nPACKAGENAME=Temp.msi\nPACKAGEDIRECTORY=Temp\n"
                                                        "PRODUCTCODE=..\\..\nREMOVECACHEFILES=1\n"
                                                        "[PKG4]\nPACKAGENAME=Other.msi\nPACKAGEDIRECTORY=Other\n"
                                                        "PRODUCTCODE=%1\nREMOVECACHEFILES=1\n")
                                             .arg(guid("P4"))));
    // A file beside the cache root under ProgramData, within reach of that climb, that must stay.
    const QString keep = machinePath(QStringLiteral("ProgramData/Other/keep.txt"));
    writeFile(keep, "keep");
    writeFile(m_root + QStringLiteral("PackageCache/") + guid("P4") + QStringLiteral("/Setup/Other.msi"), "other");
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    Access::cleanPackageCache(*m_controller);
    EXPECT_EQ(QByteArray("keep"), readFile(keep));
    // PackageCache itself stays, while PKG4's folder with a proper product code is still removed
    // after the bad entry was skipped.
    EXPECT_TRUE(QFileInfo::exists(m_root + QStringLiteral("PackageCache")));
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("PackageCache/") + guid("P4")));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationController::cleanPackageCache() invalid product code ..\\.., skipped")));
    installerLoggingEnabled = false;
}

TEST_F(ControllerCacheTest, CleaningNeverRemovesTheRunningProgram)
{
    useSettings(configuration(QString(), QStringLiteral("[PKG3]\nPACKAGENAME=Temp.msi\nPACKAGEDIRECTORY=Temp\n"
                                                        "PRODUCTCODE=%1\nREMOVECACHEFILES=1\n")
                                             .arg(guid("P3"))));
    const QString folder = m_root + QStringLiteral("PackageCache/") + guid("P3");
    writeFile(folder + QStringLiteral("/Installer.exe"), "the running program");
    writeFile(folder + QStringLiteral("/other.txt"), "other");
    // The running module lies inside the folder that cleaning would remove.
    ProcessTestControl::setModuleFileName(folder + QStringLiteral("/Installer.exe"));
    installerLoggingEnabled = true;
    QtMessageCapture capture;

    Access::cleanPackageCache(*m_controller);
    // Only the running program is kept; the other file goes, and the folder's removal then fails
    // and is traced with its path.
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Installer.exe")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/other.txt")));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationPackageHandler::RemoveFilesAndFolder unable to remove dir: ") +
                                 folder));
    installerLoggingEnabled = false;
}

TEST_F(ControllerCacheTest, CleaningWithoutRunObjectsIsTraced)
{
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    // No useSettings ran, so both run object pointers are null and the trace prints each as 0.
    Access::cleanPackageCache(*m_controller);
    EXPECT_TRUE(capture.contains(QStringLiteral(
        "CInstallationController::cleanPackageCache() invalid member pointers m_pSettings: 0, m_pPkgHandler: 0")));
    installerLoggingEnabled = false;
}

TEST_F(ControllerCacheTest, DiskSpaceOfTheProgramFilesDrive)
{
    ASSERT_NO_FATAL_FAILURE(usePayload());
    // Enough means free bytes are at least MINDISKSPACEINMB × 1048576. For example 1536 MB need
    // 1610612736 bytes, so 1610612735 is one byte short. The rows show 1000 MB staying in
    // megabytes, while 1536 MB and above are given in gigabytes with at most one decimal:
    // 1536/1024 gives "1.5", 5000/1024 (about 4.88) gives "4.9".
    const struct {
        int megabytes;
        const char* freeBytes;
        const char* sizeText;
        bool inGigabytes;
        bool enough;
    } rows[] = {
        {2048, "2147483648", "2", true, true},
        {1536, "1610612735", "1.5", true, false},
        {1000, "1048576000", "1000", false, true},
        {10240, "10737418240", "10", true, true},
        // Beyond 32 bits: 5000 MB are 5242880000 bytes.
        {5000, "5242879999", "4.9", true, false},
        {5000, "5242880000", "4.9", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.megabytes);
        useSettings(configuration(QStringLiteral("MINDISKSPACEINMB=%1\n").arg(row.megabytes)));
        setProfile(QStringLiteral("Disk/FreeBytes"), QString::fromLatin1(row.freeBytes));
        QString drive;
        QString sizeText;
        // Starts as the opposite of the expected value, so the check proves the function writes
        // it.
        bool inGigabytes = !row.inGigabytes;
        EXPECT_EQ(row.enough, m_controller->checkInstallationDiskSpace(drive, sizeText, inGigabytes));
        EXPECT_EQ(QLatin1String(row.sizeText), sizeText);
        EXPECT_EQ(row.inGigabytes, inGigabytes);
        // The root of the volume that holds the program-files folder.
        const QString programFiles = machinePath(QStringLiteral("Program Files (x86)"));
        // The drive is the native-separator root, with closing slash, of the volume holding the
        // program-files folder.
        EXPECT_EQ(QDir::toNativeSeparators(CachePath::withClosingSlash(QStorageInfo(programFiles).rootPath())), drive);
        EXPECT_FALSE(drive.isEmpty());
    }

    // Without the run's unpacker there is nothing to measure.
    Access::setRunObjects(*m_controller, m_settings.get(), &m_handler, nullptr);
    QString drive;
    QString sizeText;
    bool inGigabytes = false;
    EXPECT_TRUE(m_controller->checkInstallationDiskSpace(drive, sizeText, inGigabytes));
}

// --- Payload files by language ---------------------------------------------

TEST_F(ControllerCacheTest, TranslationsAndLicenceTextsOfTheConfiguredLanguages)
{
    // Each language yields its translation followed by its licence text, in the order of
    // LANGUAGES. EULAFILEFORMAT with or without a leading dot gives the same extension, and htm
    // applies when it is unset. The last row shows an unknown code giving an empty suffix and,
    // with no prefix, a bare ".htm".
    const struct {
        const char* general;
        QStringList both;
    } rows[] = {
        {"LANGUAGES=1033,2057\nEULAFILEPREFIX=Licence_\n",
         {QStringLiteral("Installer\\Language\\installer_2_5_eng-us.qm"), QStringLiteral("Installer\\Eula\\Licence_eng-us.htm"),
          QStringLiteral("Installer\\Language\\installer_2_5_eng.qm"), QStringLiteral("Installer\\Eula\\Licence_eng.htm")}},
        {"LANGUAGES=1031\nEULAFILEPREFIX=Eula_\nEULAFILEFORMAT=txt\n",
         {QStringLiteral("Installer\\Language\\installer_2_5_ger.qm"), QStringLiteral("Installer\\Eula\\Eula_ger.txt")}},
        {"LANGUAGES=1031\nEULAFILEPREFIX=Eula_\nEULAFILEFORMAT=.txt\n",
         {QStringLiteral("Installer\\Language\\installer_2_5_ger.qm"), QStringLiteral("Installer\\Eula\\Eula_ger.txt")}},
        // A language without a code.
        {"LANGUAGES=9999\n", {QStringLiteral("Installer\\Language\\installer_2_5_.qm"), QStringLiteral("Installer\\Eula\\.htm")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.general);
        useSettings(configuration(QLatin1String(row.general)));
        EXPECT_EQ(row.both, Access::languageAndLicenceFiles(*m_controller));
        QStringList translations;
        // Translations sit at the even indexes, so languageFiles must equal the combined list with
        // the licence texts dropped.
        for (int i = 0; i < row.both.size(); i += 2)
            translations << row.both.at(i);
        EXPECT_EQ(translations, Access::languageFiles(*m_controller));
    }

    // With no settings both lists are empty.
    Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
    EXPECT_TRUE(Access::languageAndLicenceFiles(*m_controller).isEmpty());
    EXPECT_TRUE(Access::languageFiles(*m_controller).isEmpty());
}

TEST_F(ControllerCacheTest, TheUserInterfaceLoadsItsFilesFromTheProductCache)
{
    const QString original = QStringLiteral("unchanged");
    QString folder = original;
    QString prefix = original;
    QString format = original;
    // Before any settings exist the outputs are left exactly as passed in.
    m_controller->getEulaInfo(&folder, &prefix, &format);
    EXPECT_EQ(original, folder);
    EXPECT_EQ(original, prefix);
    EXPECT_EQ(original, format);

    useSettings(configuration(QStringLiteral("LANGUAGES=1033,1031\nEULAFILEPREFIX=Eula_\nEULAFILEFORMAT=htm\n")));
    const QString productCache = m_root + QStringLiteral("ProductCache/{1D00000D-0000-4000-8000-00000000000D}/") + guid("P1") + QLatin1Char('/');
    m_controller->getEulaInfo(&folder, &prefix, &format);
    EXPECT_EQ(productCache + QStringLiteral("Installer/Eula/"), folder);
    EXPECT_EQ(QStringLiteral("Eula_"), prefix);
    // The configured "htm" comes back with a leading dot.
    EXPECT_EQ(QStringLiteral(".htm"), format);

    QString fileName;
    m_controller->getLanguageFileInfo(&folder, &fileName);
    EXPECT_EQ(productCache + QStringLiteral("Installer/Language/"), folder);
    // Before setLanguage the language suffix is empty; after setLanguage(1031) it is the same
    // suffix that language produced in the rows above.
    EXPECT_EQ(QStringLiteral("installer_2_5_"), fileName);
    m_controller->setLanguage(1031);
    m_controller->getLanguageFileInfo(&folder, &fileName);
    EXPECT_EQ(QStringLiteral("installer_2_5_ger"), fileName);
}

// Any text may stand in INSTALLATIONID: a plain name is a folder name of
// the cache like a GUID; a value that would name another folder is not,
// and product codes stay GUIDs.
TEST_F(ControllerCacheTest, APlainNameInstallationIdGetsItsProductCache)
{
    // A plain INSTALLATIONID is accepted as a cache folder name. Dots in a row, slashes,
    // backslashes, a colon, a tab or an empty value are refused, and so is a product code that is
    // not a GUID.
    const struct {
        QString id;
        QString productCode;
        bool cache;
    } cases[] = {
        {QStringLiteral("Dorod"), guid("P1"), true},
        {QStringLiteral("Brelt.Dorod-2.5"), guid("P1"), true},
        {QStringLiteral("{1D00000D-0000-4000-8000-00000000000D}"), guid("P1"), true},
        {QStringLiteral("Dorod"), QStringLiteral("Main"), false},
        {QStringLiteral(".."), guid("P1"), false},
        {QStringLiteral("a..b"), guid("P1"), false},
        {QStringLiteral("a/b"), guid("P1"), false},
        {QStringLiteral("a\\b"), guid("P1"), false},
        {QStringLiteral("C:b"), guid("P1"), false},
        {QStringLiteral("a\tb"), guid("P1"), false},
        {QString(), guid("P1"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString() + " " + c.productCode.toStdString());
        // A fresh controller for each case, since a controller keeps the product cache path it
        // computed first.
        m_controller = std::make_unique<Controller>(shortControllerWaits(2000));
        useSettings(QStringLiteral("[GENERAL]\nINSTALLATIONID=%1\nMAINPACKAGE=PKG1\n[PKG1]\nPACKAGENAME=App.msi\n"
                                   "PACKAGEDIRECTORY=App\nPRODUCTCODE=%2\nUPGRADECODE=%3\n")
                        .arg(c.id, c.productCode, guid("U1")));
        const QString expected =
            m_root + QStringLiteral("ProductCache/") + c.id + QLatin1Char('/') + c.productCode + QLatin1Char('/');
        // A refused case yields an empty path and no folder, not a folder at another place.
        EXPECT_EQ(Access::productCachePath(*m_controller), c.cache ? expected : QString());
        EXPECT_EQ(QFileInfo(expected).isDir(), c.cache);

        // The unpacker writes into the same folder, or nowhere.
        CUnpacker unpacker;
        unpacker.SetTargetRoot(m_root, c.id, c.productCode);
        // The unpacker applies the same rule: 0 and Check.icf inside the product cache for an
        // accepted case, 4 and no file otherwise.
        EXPECT_EQ(unpacker.UpdateConfigurationFile(QStringLiteral("Check.icf"), QString(), QStringLiteral("x")),
                  c.cache ? 0 : 4);
        EXPECT_EQ(QFileInfo::exists(expected + QStringLiteral("Check.icf")), c.cache);
        // Detached before the next round replaces the controller and the settings it points to.
        Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
    }
}
