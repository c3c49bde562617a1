// Command 1 through the controller thread: a signed installer with its
// payload, the machine's installed products, and what the user interface
// hears until it can build its wizard.

#include "Application/Engine/CInstallationController.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Platform/testing/ProcessTestControl.h"
#include "Platform/testing/TrustTestControl.h"
#include "tests/Application/Engine/ControllerSignalLog.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/Application/Engine/InstalledStateTestSupport.h"
#include "tests/support/PayloadBuilder.h"
#include "tests/support/SigningTest.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

// Drives the installation controller's startup thread against installer programs built on the
// spot, and checks the ordered signals the user interface hears until init settles, along with the
// files left in the machine-rooted product cache. Each test builds a payload with PayloadBuilder,
// usually signs it with the fixture's PKI, and makes ProcessTestControl report it as the running
// module. It then starts a controller whose expected signer is set through the test-access helper.
// waitForEnd polls the ControllerSignalLog until a closing signal arrives, so assertions can
// compare whole signal sequences. Table tests call TearDown and SetUp between rows so no
// controller or log carries over. kMainId is the main configuration's installation id and names
// the top product cache folder.
const QString kMainId = QStringLiteral("{A1A10001-0000-4000-8000-000000000001}");

// Turns LF into CRLF and then encodes the text as UTF-16 with a byte order mark, so configurations
// look like files written on Windows. For example "A\nB" becomes "A\r\nB" before encoding. The
// replace must come first, because after encoding each newline is a two-byte unit.
QByteArray configurationText(const QString& text)
{
    QString windowsText = text;
    windowsText.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return utf16WithByteOrderMark(windowsText);
}

// Assembles the main configuration in order: the GENERAL section, the caller's extra general keys,
// the PKG1 section for Main.msi (product guid("P1"), upgrade guid("U1"), version 2.0), then any
// extra package sections. The general text is inserted before [PKG1], so it must be whole key
// lines ending in a newline, such as "ADDONPACKAGES=PKG2\n", to land under [GENERAL].
QString mainConfiguration(const QString& general = QString(), const QString& packages = QString())
{
    return QStringLiteral("[GENERAL]\nINSTALLATIONID=%1\nMANUFACTURER=Brelt\nMAINPACKAGE=PKG1\nLANGUAGES=1033,1031\n"
                          "EULAFILEPREFIX=Eula_\nTARGETFOLDER=Brelt\\Dorod\n")
               .arg(kMainId) +
           general +
           QStringLiteral("[PKG1]\nPACKAGENAME=Main.msi\nPACKAGEDIRECTORY=Main\nPRODUCTCODE=%1\nUPGRADECODE=%2\n"
                          "VERSION=2.0\n")
               .arg(guid("P1"), guid("U1")) +
           packages;
}

// The add-on as the PKG2 section of the main configuration. Its product code, upgrade code and
// installation id equal those in kAddonConfiguration, so both descriptions name one product.
const QString kAddonPackage = QStringLiteral("[PKG2]\nPACKAGENAME=Addon.msi\nPACKAGEDIRECTORY=Addon\n"
                                             "PRODUCTCODE=%1\nUPGRADECODE=%2\nVERSION=1.0\nINSTALLATIONID={ADD00001-0000-4000-8000-000000000001}\n")
                                  .arg(guid("P2"), guid("U2"));

// The add-on's own configuration, stored in the payload under Packages/Addon. There the add-on is
// its own PKG1 and main package, under the installation id that kAddonPackage gives it.
const QString kAddonConfiguration = QStringLiteral("[GENERAL]\nINSTALLATIONID={ADD00001-0000-4000-8000-000000000001}\nMAINPACKAGE=PKG1\n"
                                                   "[PKG1]\nPACKAGENAME=Addon.msi\nPACKAGEDIRECTORY=Addon\n"
                                                   "PRODUCTCODE=%1\nUPGRADECODE=%2\nVERSION=1.0\n")
                                        .arg(guid("P2"), guid("U2"));

} // namespace

// The fixture owns the controller and its signal log for the whole test. TearDown both stops them
// and lets table rows start over inside one test.
class ControllerInitTest : public SigningTest
{
protected:
    // Releases the controller thread and waits up to 20 s before destroying it. The log is reset
    // before the controller, so it never outlives the object whose signals it records. The null
    // check makes a repeated call harmless, because the table rows call TearDown themselves before
    // gtest calls it again.
    void TearDown() override
    {
        if (m_controller) {
            m_controller->ReleaseController();
            m_controller->wait(20000);
        }
        m_log.reset();
        m_controller.reset();
        SigningTest::TearDown();
    }

    // The installer program: a payload with the configuration and what the
    // resource copy takes, signed by the test PKI's signer.
    QString buildInstaller(const QString& configuration, bool sign = true, bool withAddon = false)
    {
        // The payload holds the configuration, three service programs, translations for three
        // languages, licence texts for only two of them, the teasers and the main package. The fre
        // translation without a licence text is what the language test relies on.
        PayloadBuilder builder(workPath(QStringLiteral("payload")));
        builder.addFile(QStringLiteral("Installer/Configuration.icf"), configurationText(configuration));
        builder.addFile(QStringLiteral("Installer/InstallerService.exe"), "service");
        builder.addFile(QStringLiteral("Installer/InstallerServiceExec.exe"), "service exec");
        builder.addFile(QStringLiteral("Installer/IsPinned.exe"), "is pinned");
        builder.addFile(QStringLiteral("Installer/Language/installer_2_5_eng-us.qm"), "qm eng-us");
        builder.addFile(QStringLiteral("Installer/Language/installer_2_5_ger.qm"), "qm ger");
        builder.addFile(QStringLiteral("Installer/Language/installer_2_5_fre.qm"), "qm fre");
        builder.addFile(QStringLiteral("Installer/Eula/Eula_eng-us.htm"), "eula eng-us");
        builder.addFile(QStringLiteral("Installer/Eula/Eula_ger.htm"), "eula ger");
        builder.addFile(QStringLiteral("Installer/Teasers/Teasers.icf"), "teasers");
        builder.addFile(QStringLiteral("Packages/Main/Setup/Main.msi"), "main");
        if (withAddon) {
            builder.addFile(QStringLiteral("Packages/Addon/Configuration.icf"), configurationText(kAddonConfiguration));
            builder.addFile(QStringLiteral("Packages/Addon/Setup/Addon.msi"), "addon");
        }
        // The run folder must exist before build writes the program into it.
        QDir().mkpath(workPath(QStringLiteral("run")));
        const QString program = workPath(QStringLiteral("run/Setup.exe"));
        // EXPECT rather than ASSERT, because this helper returns a value. A failed build is
        // recorded, and the path is still handed back.
        EXPECT_TRUE(builder.build(program)) << qPrintable(builder.errorText());
        // Unsigned builds serve the trust and update-check tests.
        if (sign) {
            EXPECT_TRUE(TestSigning::sign(program, m_pki));
        }
        return program;
    }

    // Runs init on the program until the user interface could act.
    QStringList init(const QString& program)
    {
        // The controller takes this program as its own executable, so it reads the payload from
        // it. The expected signer must be set before StartController, since the check runs on the
        // controller's thread. The log is attached before the start so the first signal is not
        // missed.
        ProcessTestControl::setModuleFileName(program);
        m_controller = std::make_unique<Controller>(shortControllerWaits(20000));
        Access::setExpectedSigner(*m_controller, TestSigning::subjectNameMd5(m_pki.signer));
        m_log = std::make_unique<ControllerSignalLog>(*m_controller);
        m_controller->StartController();
        // withoutFolders strips path arguments: the raw "graphicFolderDetected(<path>)" comes back
        // as "graphicFolderDetected", which the first test confirms by comparing both forms.
        EXPECT_TRUE(waitForEnd());
        return m_log->withoutFolders();
    }

    // Polls every 10 ms for up to 30 s until a line ends init: any initError,
    // newerVersionInstalled(), unknownStartupMode(), forcedUnpackFinished(), or an
    // operationTypeDetected whose first argument is not 1. The prefix test includes the comma, so
    // "operationTypeDetected(1,0)", which opens most runs, keeps waiting, while
    // "operationTypeDetected(10,0)" and "(11,0)" still end it. A timeout returns false, and init
    // records that as a failure.
    bool waitForEnd()
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000) {
            for (const QString& line : m_log->lines()) {
                if (line.startsWith(QLatin1String("initError")) || line == QLatin1String("newerVersionInstalled()") ||
                    line == QLatin1String("unknownStartupMode()") || line == QLatin1String("forcedUnpackFinished()") ||
                    (line.startsWith(QLatin1String("operationTypeDetected(")) &&
                     !line.startsWith(QLatin1String("operationTypeDetected(1,")))) {
                    // Signals emitted right after the last one (the language) arrive too.
                    QTest::qWait(100);
                    return true;
                }
            }
            QTest::qWait(10);
        }
        return false;
    }

    // The cache folder is ProductCache/<installation id>/<main product code>/. The trailing slash
    // lets callers append relative paths directly.
    QString productCache() const
    {
        return machinePath(QStringLiteral("ProgramData/BreltInstallerCache/ProductCache/")) + kMainId +
               QLatin1Char('/') + guid("P1") + QLatin1Char('/');
    }

    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<ControllerSignalLog> m_log;
};

TEST_F(ControllerInitTest, AFirstInstallationUnpacksTheResourcesAndPassesTheChecks)
{
    const QString program = buildInstaller(mainConfiguration());
    // Copying the resources comes between the opening signal and the final operation type. The
    // graphic folder is announced before the copy finishes.
    EXPECT_EQ((QStringList{QStringLiteral("operationTypeDetected(1,0)"), QStringLiteral("graphicFolderDetected"),
                           QStringLiteral("filecopyFinished(1)"), QStringLiteral("operationTypeDetected(3,0)")}),
              init(program));
    // The controller's own operation type stays NONE even though the last signal named a type.
    EXPECT_EQ(Controller::OPERATION_TYPE_NONE, Access::operationType(*m_controller));
    EXPECT_EQ(2, Access::startupMode(*m_controller));
    // The raw second line shows that the graphic folder lies inside this product's cache.
    EXPECT_EQ(QStringLiteral("graphicFolderDetected(") + productCache() + QStringLiteral("Installer/Graphic/)"),
              m_log->lines().value(1));

    // The configured languages' files, the configuration and the service
    // programs; the teasers of a first installation; nothing else.
    const QStringList expected = {
        QStringLiteral("Installer/Configuration.icf"),       QStringLiteral("Installer/Eula/Eula_eng-us.htm"),
        QStringLiteral("Installer/Eula/Eula_ger.htm"),       QStringLiteral("Installer/InstallerService.exe"),
        QStringLiteral("Installer/InstallerServiceExec.exe"), QStringLiteral("Installer/IsPinned.exe"),
        QStringLiteral("Installer/Language/installer_2_5_eng-us.qm"),
        QStringLiteral("Installer/Language/installer_2_5_ger.qm"), QStringLiteral("Installer/Teasers/Teasers.icf")};
    // Walks the cache recursively and sorts the relative paths so they compare with the sorted
    // expectation. Main.msi and the fre translation are absent, so the copy takes only part of the
    // payload.
    QStringList found;
    QDirIterator files(productCache(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << QDir(productCache()).relativeFilePath(files.next());
    found.sort();
    EXPECT_EQ(expected, found);
    EXPECT_EQ(productCache() + QStringLiteral("Installer/InstallerService.exe"),
              Access::installerServicePath(*m_controller));
    // The target is the x86 program files folder joined with TARGETFOLDER, with a trailing slash.
    // Init already creates it.
    const QString target = machinePath(QStringLiteral("Program Files (x86)/Brelt/Dorod/"));
    EXPECT_EQ(target, Access::targetDir(*m_controller));
    EXPECT_TRUE(QFileInfo(target).isDir());
}

// Each row puts one product under upgrade code U1 on the machine, optionally stores a language,
// and then runs init. The signals that follow the opening line show which wizard the interface
// would build.
TEST_F(ControllerInitTest, TheInstalledStateDecidesTheWizard)
{
    const struct {
        const char* what;
        const char* productCode;
        const char* version;
        int storedLanguage; // 0: none
        QStringList heard;
    } rows[] = {
        {"the same product: maintenance", "P1", "2.0", 1031,
         {QStringLiteral("graphicFolderDetected"), QStringLiteral("filecopyFinished(1)"),
          QStringLiteral("operationTypeDetected(2,0)"), QStringLiteral("languageDetected(1031)")}},
        {"the same product in a newer version: maintenance", "P1", "2.5", 0,
         {QStringLiteral("graphicFolderDetected"), QStringLiteral("filecopyFinished(1)"),
          QStringLiteral("operationTypeDetected(2,0)"), QStringLiteral("languageDetected(1033)")}},
        {"the same version under another product code: removal", "PX", "2.0", 1033,
         {QStringLiteral("graphicFolderDetected"), QStringLiteral("filecopyFinished(1)"),
          QStringLiteral("operationTypeDetected(6,0)"), QStringLiteral("languageDetected(1033)")}},
        // The language stored for the package's own product code.
        {"a newer version under another product code", "PX", "3.0", 1031,
         {QStringLiteral("graphicFolderDetected"), QStringLiteral("filecopyFinished(1)"),
          QStringLiteral("languageDetected(1031)"), QStringLiteral("newerVersionInstalled()")}},
        {"an older version of the same product: minor upgrade", "P1", "1.0", 1031,
         {QStringLiteral("graphicFolderDetected"), QStringLiteral("filecopyFinished(1)"),
          QStringLiteral("operationTypeDetected(4,0)")}},
        {"an older product: installation", "PX", "1.0", 0,
         {QStringLiteral("graphicFolderDetected"), QStringLiteral("filecopyFinished(1)"),
          QStringLiteral("operationTypeDetected(3,0)")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Between rows the full fixture cycle runs, so the installed product and stored language
        // of one row do not carry into the next.
        TearDown();
        SetUp();
        // ASSERT inside the loop ends the whole test at the first row whose setup fails.
        ASSERT_TRUE(MsiTestControl::addInstalledProduct(
            installedProductRecord(guid(row.productCode), guid("U1"), QLatin1String(row.version), QStringLiteral("Main"))));
        if (row.storedLanguage) {
            // The stored language is written through settings built from the same configuration,
            // always under P1, whatever product code the row installs.
            auto settings = settingsFromText(mainConfiguration());
            ASSERT_TRUE(settings->SetInstalledLanguage(guid("P1"), row.storedLanguage));
        }
        const QStringList lines = init(buildInstaller(mainConfiguration()));
        // mid(1) drops the opening line, so the rows compare only what follows it.
        EXPECT_EQ(row.heard, lines.mid(1));
    }
}

// The same configuration with one add-on, with and without the main product installed. The table
// checks the operation type, whether add-ons are offered, and where the add-on's configuration
// lands.
TEST_F(ControllerInitTest, AddOnConfigurations)
{
    const struct {
        const char* what;
        const char* installedMain; // version of the installed main product, nullptr: none
        QStringList heard;
        bool addonsAvailable;
    } rows[] = {
        {"nothing installed: the configuration with its add-on", nullptr,
         {QStringLiteral("graphicFolderDetected"), QStringLiteral("filecopyFinished(1)"),
          QStringLiteral("operationTypeDetected(5,0)")},
         false},
        {"the main product installed: maintenance with add-ons", "2.0",
         {QStringLiteral("graphicFolderDetected"), QStringLiteral("filecopyFinished(1)"),
          QStringLiteral("operationTypeDetected(2,0)"), QStringLiteral("languageDetected(1033)")},
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        // A null version means nothing is put on the machine for this row.
        if (row.installedMain) {
            ASSERT_TRUE(MsiTestControl::addInstalledProduct(installedProductRecord(
                guid("P1"), guid("U1"), QLatin1String(row.installedMain), QStringLiteral("Main"))));
        }
        // The ADDONPACKAGES key names PKG2, kAddonPackage supplies that section, and the final
        // true adds the add-on's configuration and package to the payload.
        const QStringList lines = init(buildInstaller(mainConfiguration(QStringLiteral("ADDONPACKAGES=PKG2\n"),
                                                                        kAddonPackage),
                                                      true, true));
        EXPECT_EQ(row.heard, lines.mid(1));
        // Add-ons are reported available only in the maintenance row, where the main product is
        // already installed.
        EXPECT_EQ(row.addonsAvailable, Access::addonsAvailable(*m_controller));
        // The add-on's configuration is kept in its own product cache folder.
        EXPECT_TRUE(QFile::exists(machinePath(QStringLiteral("ProgramData/BreltInstallerCache/ProductCache/{ADD00001-0000-4000-8000-000000000001}/"
                                                             "Installer/Configuration.icf"))));
    }
}

// A newer main product under another product code sits beside a configuration that has add-ons.
TEST_F(ControllerInitTest, AddOnsBesideANewerMainProduct)
{
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(
        installedProductRecord(guid("PN"), guid("U1"), QStringLiteral("3.0"), QStringLiteral("Main"))));
    const QStringList lines =
        init(buildInstaller(mainConfiguration(QStringLiteral("ADDONPACKAGES=PKG2\n"), kAddonPackage), true, true));
    // The whole list is compared here. The language is detected before the graphic folder, and the
    // run ends on type 9 rather than newerVersionInstalled().
    EXPECT_EQ((QStringList{QStringLiteral("operationTypeDetected(1,0)"), QStringLiteral("languageDetected(1033)"),
                           QStringLiteral("graphicFolderDetected"), QStringLiteral("filecopyFinished(1)"),
                           QStringLiteral("operationTypeDetected(9,0)")}),
              lines);
}

// Each row breaks the trust of the program in one way and expects init to stop with the row's
// error before reading any payload.
TEST_F(ControllerInitTest, TheProgramMustCarryItsMakersSignature)
{
    const struct {
        const char* what;
        bool sign;
        bool tamper;
        bool providerMissing;
        bool otherSigner;
        QString error;
    } rows[] = {
        {"unsigned", false, false, false, false, QStringLiteral("initError(1620,-2146762496)")},
        {"tampered", true, true, false, false, QStringLiteral("initError(1620,-2146869232)")},
        {"no trust provider", true, false, true, false, QStringLiteral("initError(20131)")},
        {"another signer", true, false, false, true, QStringLiteral("initError(1620)")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        const QString program = buildInstaller(mainConfiguration(), row.sign);
        // The byte at offset 3 is overwritten after signing, so the signature no longer covers the
        // file's bytes.
        if (row.tamper) {
            QFile file(program);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.seek(3);
            file.write("X");
        }
        // Every row sets the provider flag, so no value leaks from an earlier row.
        TrustTestControl::setProviderMissing(row.providerMissing);
        ProcessTestControl::setModuleFileName(program);
        m_controller = std::make_unique<Controller>(shortControllerWaits(20000));
        // For the other-signer row, a 16-byte value unlike the signer's subject-name digest is
        // expected instead.
        Access::setExpectedSigner(*m_controller, row.otherSigner ? QByteArray(16, 'x')
                                                                  : TestSigning::subjectNameMd5(m_pki.signer));
        m_log = std::make_unique<ControllerSignalLog>(*m_controller);
        m_controller->StartController();
        // This waits for initError itself rather than using waitForEnd, and compares raw lines. No
        // graphic folder is announced, and the copy still reports success before the error.
        ASSERT_TRUE(m_log->waitFor(QStringLiteral("initError")));
        EXPECT_EQ((QStringList{QStringLiteral("operationTypeDetected(1,0)"), QStringLiteral("filecopyFinished(1)"),
                               row.error}),
                  m_log->lines());
        // Nothing of the payload was read.
        EXPECT_FALSE(QFileInfo::exists(machinePath(QStringLiteral("ProgramData/BreltInstallerCache"))));
    }
}

// The silent web-update check answers 0 or 1 whatever stops it: the user
// interface knows it is one from the command line, also when the run ends
// before its configuration was read.
TEST_F(ControllerInitTest, TheUpdateCheckIsKnownBeforeTheProgramIsTrusted)
{
    // Each row runs an unsigned program, with and without /CHECK_WU.
    const struct {
        QStringList arguments;
        bool check;
    } rows[] = {{{QStringLiteral("/CHECK_WU")}, true}, {{}, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(qPrintable(row.arguments.join(QLatin1Char(' '))));
        TearDown();
        SetUp();
        ProcessTestControl::setArguments(row.arguments);
        const QStringList lines = init(buildInstaller(mainConfiguration(), false));
        ASSERT_FALSE(lines.isEmpty());
        // The unsigned program always ends in a 1620 error. isCheckWuMode must still match the
        // command line.
        EXPECT_TRUE(lines.last().startsWith(QLatin1String("initError(1620"))) << qPrintable(lines.last());
        EXPECT_EQ(m_controller->isCheckWuMode(), row.check);
    }
}

// A fully silent run shows nothing: the copy runs without asking for its
// splash. Silent runs that allow pages still get it.
TEST_F(ControllerInitTest, AFullySilentRunAsksForNoSplash)
{
    // With /SILENT=1 the opening operationTypeDetected(1,0) never comes; the list starts at the
    // graphic folder.
    const QString program = buildInstaller(mainConfiguration());
    ProcessTestControl::setArguments({QStringLiteral("/SILENT=1")});
    EXPECT_EQ((QStringList{QStringLiteral("graphicFolderDetected"), QStringLiteral("filecopyFinished(1)"),
                           QStringLiteral("operationTypeDetected(3,0)")}),
              init(program));
    TearDown();
    SetUp();
    // /SILENT=LP in a fresh fixture brings the opening signal back as the first line.
    ProcessTestControl::setArguments({QStringLiteral("/SILENT=LP")});
    const QStringList partly = init(buildInstaller(mainConfiguration()));
    EXPECT_EQ(partly.value(0), QStringLiteral("operationTypeDetected(1,0)"));
}

TEST_F(ControllerInitTest, ResourcesThatDoNotFitAreAnInitError)
{
    // With no free disk space the copy reports 0, and init ends with 20128.
    setProfile(QStringLiteral("Disk/FreeBytes"), 0);
    EXPECT_EQ((QStringList{QStringLiteral("operationTypeDetected(1,0)"), QStringLiteral("graphicFolderDetected"),
                           QStringLiteral("filecopyFinished(0)"), QStringLiteral("initError(20128)")}),
              init(buildInstaller(mainConfiguration())));
}

// A configuration without MAINPACKAGE or package sections still copies its resources, then reports
// type 0.
TEST_F(ControllerInitTest, NoMainPackageIsNothingToDo)
{
    EXPECT_EQ((QStringList{QStringLiteral("operationTypeDetected(1,0)"), QStringLiteral("graphicFolderDetected"),
                           QStringLiteral("filecopyFinished(1)"), QStringLiteral("operationTypeDetected(0,0)")}),
              init(buildInstaller(QStringLiteral("[GENERAL]\nINSTALLATIONID={0000000F-0000-4000-8000-00000000000F}\nLANGUAGES=1033\n"))));
}

// In a web installation the copy finishes before the graphic folder is announced, and a language
// is detected before the final type 11.
TEST_F(ControllerInitTest, AWebInstallationNeedsNoChecks)
{
    const QStringList lines = init(buildInstaller(mainConfiguration(QStringLiteral("WEBINSTALLATION=1\n"))));
    EXPECT_EQ((QStringList{QStringLiteral("operationTypeDetected(1,0)"), QStringLiteral("filecopyFinished(1)"),
                           QStringLiteral("graphicFolderDetected"), QStringLiteral("languageDetected(1033)"),
                           QStringLiteral("operationTypeDetected(11,0)")}),
              lines);
    // The startup checks count as done even though this path skipped them.
    EXPECT_TRUE(Access::startupChecksDone(*m_controller));
    // Only the translations are unpacked.
    EXPECT_TRUE(QFile::exists(productCache() + QStringLiteral("Installer/Language/installer_2_5_ger.qm")));
    EXPECT_FALSE(QFile::exists(productCache() + QStringLiteral("Installer/Eula/Eula_ger.htm")));
}

// Only the configuration and the two service programs lie beside a signed program image that has
// no payload.
TEST_F(ControllerInitTest, AnInstallerWithoutPayloadReadsBesideItself)
{
    // A signed program image; its files lie unpacked beside it.
    const QString folder = workPath(QStringLiteral("unpacked"));
    QDir().mkpath(folder + QStringLiteral("/Installer"));
    const QString program = folder + QStringLiteral("/Setup.exe");
    {
        QFile image(program);
        ASSERT_TRUE(image.open(QIODevice::WriteOnly));
        image.write(PayloadBuilder::defaultImage());
    }
    ASSERT_TRUE(TestSigning::sign(program, m_pki));
    for (const char* name : {"Installer/Configuration.icf", "Installer/InstallerService.exe",
                             "Installer/InstallerServiceExec.exe"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the configuration gets real configuration text; each other file holds its own
        // relative name, so readFile can show which file was copied.
        file.write(QLatin1String(name) == QLatin1String("Installer/Configuration.icf")
                       ? configurationText(mainConfiguration())
                       : QByteArray(name));
    }
    // The resource folders are copied from beside the program; without the
    // teasers the copy has failed.
    EXPECT_EQ((QStringList{QStringLiteral("operationTypeDetected(1,0)"), QStringLiteral("graphicFolderDetected"),
                           QStringLiteral("filecopyFinished(0)"), QStringLiteral("initError(20129)")}),
              init(program));
    // The files that exist are copied even though init fails. IsPinned.exe, which is not beside
    // the program, is not created.
    EXPECT_EQ(QByteArray("Installer/InstallerService.exe"),
              readFile(productCache() + QStringLiteral("Installer/InstallerService.exe")));
    EXPECT_TRUE(QFile::exists(productCache() + QStringLiteral("Installer/InstallerServiceExec.exe")));
    EXPECT_FALSE(QFile::exists(productCache() + QStringLiteral("Installer/IsPinned.exe")));
    EXPECT_TRUE(QFile::exists(productCache() + QStringLiteral("Installer/Configuration.icf")));
}

// Beside the image lie the configuration, a translation, a licence text, a custom action and two
// teaser files, which is enough for the copy to succeed.
TEST_F(ControllerInitTest, AnInstallerWithoutPayloadCopiesItsResourcesAndGoesOn)
{
    const QString folder = workPath(QStringLiteral("unpacked"));
    const QString program = folder + QStringLiteral("/Setup.exe");
    QDir().mkpath(folder);
    {
        QFile image(program);
        ASSERT_TRUE(image.open(QIODevice::WriteOnly));
        image.write(PayloadBuilder::defaultImage());
    }
    ASSERT_TRUE(TestSigning::sign(program, m_pki));
    const QStringList files{QStringLiteral("Installer/Configuration.icf"), QStringLiteral("Installer/Language/installer_2_5_ger.qm"),
                            QStringLiteral("Installer/Eula/Eula_ger.htm"), QStringLiteral("Installer/CommonCustomActions/ca.exe"),
                            QStringLiteral("Installer/Teasers/Teasers.icf"), QStringLiteral("Installer/Teasers/t1.png")};
    for (const QString& name : files) {
        const QString path = folder + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The condition selects only Installer/Configuration.icf; every other file holds its name
        // as UTF-8.
        file.write(name.endsWith(QLatin1String(".icf")) && name.startsWith(QLatin1String("Installer/Conf"))
                       ? configurationText(mainConfiguration())
                       : name.toUtf8());
    }
    EXPECT_EQ((QStringList{QStringLiteral("operationTypeDetected(1,0)"), QStringLiteral("graphicFolderDetected"),
                           QStringLiteral("filecopyFinished(1)"), QStringLiteral("operationTypeDetected(3,0)")}),
              init(program));
    // mid(1) skips the configuration, whose bytes are UTF-16 text rather than its name. Each other
    // file must arrive in the cache unchanged, subfolders included.
    for (const QString& name : files.mid(1))
        EXPECT_EQ(name.toUtf8(), readFile(productCache() + name)) << name.toStdString();
}

// An attacker who can write the cache swaps a file right after its trust
// check: what is used must be the bytes that were checked.
TEST_F(ControllerInitTest, FilesSwappedAfterTheirTrustCheckAreNotUsed)
{
    // A signed patch program is placed in the cache root, where a /PATCH_UPDATE run looks for
    // vhk_patch.exe.
    const QString root = machinePath(QStringLiteral("ProgramData/BreltInstallerCache/"));
    QDir().mkpath(root);
    const QString patch = root + QStringLiteral("vhk_patch.exe");
    // Each content gets its own staging folder, so the two builds do not mix their files.
    const auto buildPatch = [this](const QString& output, const QByteArray& content) {
        PayloadBuilder builder(workPath(QStringLiteral("patch-") + QString::fromLatin1(content)));
        builder.addFile(QStringLiteral("Packages/Main/Setup/Main.msp"), content);
        EXPECT_TRUE(builder.build(output)) << qPrintable(builder.errorText());
    };
    buildPatch(patch, "signed patch");
    ASSERT_TRUE(TestSigning::sign(patch, m_pki));
    const QString evil = workPath(QStringLiteral("evil.exe"));
    buildPatch(evil, "evil patch");
    // The hook runs after a path passes verification. The first time the patch is verified, the
    // unsigned build replaces it. Because rename consumes evil.exe, later calls do nothing.
    TrustTestControl::setVerifiedHook([&](const QString& path) {
        if (path.endsWith(QLatin1String("vhk_patch.exe")) && QFile::exists(evil)) {
            QFile::remove(patch);
            QFile::rename(evil, patch);
        }
    });
    ProcessTestControl::setArguments({QStringLiteral("/PATCH_UPDATE")});
    const QStringList lines = init(buildInstaller(mainConfiguration()));
    // The run still reaches type 10 with the swap in place.
    EXPECT_TRUE(lines.contains(QStringLiteral("operationTypeDetected(10,0)"))) << qPrintable(lines.join(QLatin1Char(' ')));
    // The missing evil.exe proves the hook fired.
    EXPECT_FALSE(QFile::exists(evil));
    // The extracted package holds the signed patch's bytes, not those moved in after verification.
    EXPECT_EQ(QByteArray("signed patch"), readFile(root + QStringLiteral("Packages/Main/Setup/Main.msp")));
}

TEST_F(ControllerInitTest, AProgramSwappedAfterItsTrustCheckIsNotRead)
{
    const QString program = buildInstaller(mainConfiguration());
    // buildInstaller always writes run/Setup.exe, so the signed program is moved aside while the
    // second one is built, and then put back.
    QFile::rename(program, program + QStringLiteral(".keep"));
    // The same installer, unsigned, with a configuration of its own.
    const QString otherId = QStringLiteral("{0BAD0BAD-0000-4000-8000-000000000BAD}");
    QString otherConfiguration = mainConfiguration();
    otherConfiguration.replace(kMainId, otherId);
    const QString swapped = workPath(QStringLiteral("swapped.exe"));
    // The unsigned twin differs only in its installation id, so reading it would create a cache
    // folder under otherId.
    QFile::rename(buildInstaller(otherConfiguration, false), swapped);
    QFile::rename(program + QStringLiteral(".keep"), program);
    // Once the program has passed verification, the unsigned twin replaces it on disk.
    TrustTestControl::setVerifiedHook([&](const QString& path) {
        if (path == program && QFile::exists(swapped)) {
            QFile::remove(program);
            QFile::rename(swapped, program);
        }
    });
    init(program);
    // The hook fired. The cache holds only kMainId's folder, so the configuration came from the
    // bytes that were checked.
    EXPECT_FALSE(QFile::exists(swapped));
    EXPECT_TRUE(QFile::exists(productCache() + QStringLiteral("Installer/Configuration.icf")));
    EXPECT_FALSE(QFileInfo::exists(machinePath(QStringLiteral("ProgramData/BreltInstallerCache/ProductCache/")) + otherId));
}

TEST_F(ControllerInitTest, ACacheRootOthersCanWriteIsTakenBack)
{
    const QString root = machinePath(QStringLiteral("ProgramData/BreltInstallerCache"));
    QDir().mkpath(root);
    // Before init, the cache root gets another owner and mode 0777.
    ASSERT_EQ(0, ::chown(QFile::encodeName(root).constData(), 65534, 65534));
    ASSERT_EQ(0, ::chmod(QFile::encodeName(root).constData(), 0777));
    const QStringList lines = init(buildInstaller(mainConfiguration()));
    EXPECT_TRUE(lines.contains(QStringLiteral("operationTypeDetected(3,0)"))) << qPrintable(lines.join(QLatin1Char(' ')));
    struct stat st {};
    ASSERT_EQ(0, ::lstat(QFile::encodeName(root).constData(), &st));
    // After init the root belongs to the effective user again, with mode 0755.
    EXPECT_EQ(::geteuid(), st.st_uid);
    EXPECT_EQ(mode_t(0755), st.st_mode & 0777);
    // Every folder the run made in it is the installer's alone.
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        ASSERT_EQ(0, ::lstat(QFile::encodeName(it.next()).constData(), &st));
        EXPECT_EQ(mode_t(0), st.st_mode & (S_IWGRP | S_IWOTH)) << qPrintable(it.filePath());
    }
}

TEST_F(ControllerInitTest, AProductCodeThatLeavesTheCacheIsNoCacheFolder)
{
    // keep.txt gives the Keep folder known contents, so any file or folder init put there would
    // show in the listing.
    const QString keep = machinePath(QStringLiteral("ProgramData/Keep/keep.txt"));
    QDir().mkpath(QFileInfo(keep).path());
    QFile file(keep);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QString configuration = mainConfiguration();
    // The product code becomes a relative path with parent references, in place of guid("P1").
    configuration.replace(QStringLiteral("PRODUCTCODE=") + guid("P1"), QStringLiteral("PRODUCTCODE=..\\..\\Keep"));
    const QStringList lines = init(buildInstaller(configuration));
    // Init rejects the product code as a cache folder with 20129. Keep still holds only keep.txt,
    // and no Installer folder appears.
    EXPECT_EQ(QStringLiteral("initError(20129)"), lines.last());
    EXPECT_EQ(QStringList{QStringLiteral("keep.txt")}, QDir(QFileInfo(keep).path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot));
    EXPECT_FALSE(QFileInfo::exists(machinePath(QStringLiteral("ProgramData/Keep/Installer"))));
}

TEST_F(ControllerInitTest, ACacheThatCannotBeWrittenIsAnInitError)
{
    const QString program = buildInstaller(mainConfiguration());
    const struct {
        const char* what;
        QString blocked;
    } rows[] = {
        {"a file where the cache root belongs", machinePath(QStringLiteral("ProgramData/BreltInstallerCache"))},
        {"a file where a resource folder belongs", productCache() + QStringLiteral("Installer/Language")},
    };
    // Each row clears ProgramData and puts an empty file where the row's folder belongs, so the
    // cache cannot be created there.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QDir(machinePath(QStringLiteral("ProgramData"))).removeRecursively();
        QDir().mkpath(QFileInfo(row.blocked).path());
        QFile blocker(row.blocked);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Only the controller is released, not the whole fixture, so the program built once serves
        // both rows.
        if (m_controller) {
            m_controller->ReleaseController();
            m_controller->wait(20000);
        }
        // The copy reports 0 in both rows, and init ends with 20129.
        EXPECT_EQ((QStringList{QStringLiteral("operationTypeDetected(1,0)"), QStringLiteral("graphicFolderDetected"),
                               QStringLiteral("filecopyFinished(0)"), QStringLiteral("initError(20129)")}),
                  init(program));
    }
}

TEST_F(ControllerInitTest, AForcedUnpackThatWritesNothingIsAnInitError)
{
    const QString program = buildInstaller(mainConfiguration());
    const QString blocked = workPath(QStringLiteral("not-a-folder"));
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The unpack target lies inside a regular file, so no folder can be created there.
    ProcessTestControl::setArguments({QStringLiteral("/UNPACK=") + blocked + QStringLiteral("/inside")});
    const QStringList lines = init(program);
    EXPECT_EQ(QStringLiteral("initError(20129)"), lines.last()) << qPrintable(lines.join(QLatin1Char(' ')));
    // A failed forced unpack never claims to have finished.
    EXPECT_FALSE(lines.contains(QStringLiteral("forcedUnpackFinished()")));

    // Too little space is the space error.
    if (m_controller) {
        m_controller->ReleaseController();
        m_controller->wait(20000);
    }
    // The same program is unpacked again, now to a folder that can be created but with no free
    // space, which must give the space error 20128 instead.
    setProfile(QStringLiteral("Disk/FreeBytes"), 0);
    ProcessTestControl::setArguments({QStringLiteral("/UNPACK=") + workPath(QStringLiteral("unpack"))});
    EXPECT_EQ(QStringLiteral("initError(20128)"), init(program).last());
}

TEST_F(ControllerInitTest, APatchThatCannotBeExtractedIsAnInitError)
{
    const QString root = machinePath(QStringLiteral("ProgramData/BreltInstallerCache/"));
    // A patch left by an earlier run sits in the main product's package cache.
    const QString oldPatch = root + QStringLiteral("PackageCache/") + guid("P1") + QStringLiteral("/Setup/old.msp");
    QDir().mkpath(QFileInfo(oldPatch).path());
    QFile(oldPatch).open(QIODevice::WriteOnly);
    // A signed patch whose archive is cut short.
    PayloadBuilder builder(workPath(QStringLiteral("patch")));
    // A random 20000-byte file makes an archive large enough that cutting 4000 bytes damages it.
    builder.addRandomFile(QStringLiteral("PackageCache/") + guid("P1") + QStringLiteral("/Setup/new.msp"), 20000, 3);
    const QString patch = root + QStringLiteral("vhk_patch.exe");
    ASSERT_TRUE(builder.build(patch, PayloadBuilder::defaultImage()));
    {
        QFile file(patch);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The archive is cut before signing, so the signature is valid and only extraction can
        // fail.
        file.resize(file.size() - 4000);
    }
    ASSERT_TRUE(TestSigning::sign(patch, m_pki));
    ProcessTestControl::setArguments({QStringLiteral("/PATCH_UPDATE")});
    const QStringList lines = init(buildInstaller(mainConfiguration()));
    // Init ends with 20129 instead of reaching type 10.
    EXPECT_EQ(QStringLiteral("initError(20129)"), lines.last()) << qPrintable(lines.join(QLatin1Char(' ')));
    EXPECT_FALSE(lines.contains(QStringLiteral("operationTypeDetected(10,0)")));
    // The patch an earlier run left is gone, so it cannot be applied as this one.
    EXPECT_FALSE(QFile::exists(oldPatch));
}

TEST_F(ControllerInitTest, EveryRunThatOpensTheCopyPhaseEndsIt)
{
    // One program serves both options; each pass releases the previous controller first.
    const QString program = buildInstaller(mainConfiguration());
    for (const QString& option : {QStringLiteral("/CHECK_WU"), QStringLiteral("/M")}) {
        SCOPED_TRACE(qPrintable(option));
        if (m_controller) {
            m_controller->ReleaseController();
            m_controller->wait(20000);
        }
        ProcessTestControl::setArguments({option});
        const QStringList lines = init(program);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(QStringLiteral("operationTypeDetected(1,0)"), lines.first());
        // Counting the lines shows that the copy phase is closed exactly once, neither skipped nor
        // repeated.
        EXPECT_EQ(1, lines.count(QStringLiteral("filecopyFinished(1)"))) << qPrintable(lines.join(QLatin1Char(' ')));
    }
}

TEST_F(ControllerInitTest, ALanguageWithoutItsFilesIsNeitherOfferedNorChosen)
{
    // French has a translation but no licence text in the payload. A
    // language the command line names is taken only when it is offered.
    const QString program = buildInstaller(mainConfiguration().replace(QStringLiteral("LANGUAGES=1033,1031"),
                                                                       QStringLiteral("LANGUAGES=1036,1031")));
    const struct {
        const char* option;
        int commandLine;
    } cases[] = {{nullptr, -1}, {"/L=1031", 1031}, {"/L=1036", -1}, {"/LANG=1033", -1}, {"/L=99999", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option ? c.option : "none");
        if (m_controller) {
            m_controller->ReleaseController();
            m_controller->wait(20000);
        }
        ProcessTestControl::setArguments(c.option ? QStringList{QString::fromLatin1(c.option)} : QStringList());
        init(program);
        QMap<uint, QString> languages;
        int defaultLanguage = 0;
        int commandLineLanguage = 0;
        // Every case offers only 1031 and makes it the default; only the command-line result
        // differs.
        ASSERT_TRUE(m_controller->getLanguageInfo(languages, defaultLanguage, commandLineLanguage));
        EXPECT_EQ(QList<uint>{1031u}, languages.keys());
        EXPECT_EQ(1031, defaultLanguage);
        EXPECT_EQ(c.commandLine, commandLineLanguage);
    }
}
