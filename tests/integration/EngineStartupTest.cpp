// The engine's start-up on the signed sample installer and on variants of
// it, run by the engine driver as a separate program on a machine root of
// the test's own: what the user interface hears for each machine, installed
// state, configuration and command line.

#include "tests/integration/SampleInstallerTest.h"

#include "Application/Engine/CUnpacker.h"
#include "Application/Engine/PayloadMarker.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Platform/WinMsi.h"
#include "Platform/testing/ProcessTestControl.h"
#include "tests/driver/DriverTestSupport.h"
#include "tests/driver/program/DriverOptions.h"
#include "tests/support/PayloadBuilder.h"
#include "tests/support/TestMsiBuilder.h"
#include "tests/support/TestSigning.h"
#include "tests/support/Utf16Text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

// Product code of the sample's main package. Together with kMainId it names the product cache
// folder whose resources the tests check, as in graphicFolder and installerFolder.
const QString kMainProductCode = QStringLiteral("{3D46BC8A-9896-4EE8-BE90-15D69D56AA2B}");
// Upgrade code of the main product. The 3.0.0 product in TheInstalledStateDecidesTheOffer shares
// it under another product code, so it is heard as a newer version of the same product.
const QString kMainUpgradeCode = QStringLiteral("{88D23FA4-5C2F-41A3-B02D-B959D9DCA7A8}");
// Installation id of the sample, the first folder level under ProductCache; the main product code
// is the level below it.
const QString kMainId = QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}");
// An installed product with this upgrade code ends the start with initError 20185 and its name, as
// InstalledProductsCanBlockTheInstallation shows for version 6.2.0.
const QString kPredecessorUpgradeCode = QStringLiteral("{FAEB0CB6-DD50-4D3B-856C-0898A4D0D6DD}");
// The modem driver at 4.0.0 under this upgrade code ends the start with initError 20401 and its
// name.
const QString kModemDriverUpgradeCode = QStringLiteral("{51069650-766E-4EC8-835C-D55A4894D091}");

// The start and the end of every run.
const QString kFileCopy = QStringLiteral("operationTypeDetected[1,false]");

// What a test keeps of one driver run: the signals in the order heard, the end reason and the exit
// code.
struct driverRun_t {
    // Stays -1 only if the driver's process result never sets it.
    int exitCode = -1;
    // "name[arguments as JSON]" per signal, the machine root written <machine>.
    QStringList heard;
    // Empty when the driver wrote no end line; runDriver expects it to be set.
    QString endReason;
};

// The sample's configuration without its add-on.
QString withoutAddOn(QString text)
{
    // The replaced texts must match the sample's lines exactly, CRLF included. If they do not,
    // replace leaves the text as it is and the variant keeps its add-on.
    return text.replace(QStringLiteral("INSTALLATIONID={B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}\r\n"), QString())
        .replace(QStringLiteral("ADDONPACKAGES=PKG7\r\n"), QString());
}

} // namespace

// Runs the engine driver as its own process on the sample or an edited variant, and compares the
// heard signals, in order, with whole expected lists.
class EngineStartupTest : public SampleInstallerTest
{
protected:
    // Each test, and each table row that resets the fixture, starts from the base fixture's set-up
    // followed by the demo machine.
    void SetUp() override
    {
        // The base set-up runs first, so the demo machine is applied to the fresh state it makes.
        SampleInstallerTest::SetUp();
        useDemoMachine();
    }

    // Everything after "--" goes to the installer. The process gets 120000 ms, twice the driver's
    // own timeout option, so the driver can end by itself and report it.
    driverRun_t runDriver(const QString& installer, const QStringList& installerArguments = QStringList(),
                          const QStringList& driverOptions = {QStringLiteral("--timeout=60000")})
    {
        const driverProcess_t process =
            runEngineDriver(driverOptions + QStringList{QStringLiteral("--"), installer} + installerArguments, 120000);
        driverRun_t run;
        run.exitCode = process.exitCode;
        // Each stdout line is a JSON object. Signal lines go into heard, the end line sets
        // endReason, and other kinds are skipped.
        for (const QJsonObject& line : parseLines(process.out)) {
            const QString kind = kindOf(line);
            if (kind == QLatin1String("signal")) {
                // The arguments become compact JSON appended to the name. For example, name
                // initError with args [20123] is heard as "initError[20123]".
                const QByteArray arguments =
                    QJsonDocument(line.value(QStringLiteral("args")).toArray()).toJson(QJsonDocument::Compact);
                // The per-test machine root is written as <machine>, so a path argument such as
                // "/tmp/r/ProgramData/…" is compared as "<machine>/ProgramData/…" in every test.
                run.heard << line.value(QStringLiteral("name")).toString() +
                                 QString::fromUtf8(arguments).replace(machineRoot(), QStringLiteral("<machine>"));
            } else if (kind == QLatin1String("end")) {
                run.endReason = line.value(QStringLiteral("reason")).toString();
            }
        }
        // EXPECT, not ASSERT: a run without an end still returns and gets compared, with the
        // driver's stdout and stderr printed for diagnosis.
        EXPECT_FALSE(run.endReason.isEmpty()) << process.out.toStdString() << process.err.toStdString();
        return run;
    }

    // Installs an MSI package into the machine's product database.
    void installPackage(const QString& package)
    {
        // 0 is success. A failed ASSERT only returns from this helper; the calling test keeps
        // running with the failure recorded.
        ASSERT_EQ(0u, WinMsi::MsiInstallProduct(package, QString())) << qPrintable(package);
    }

    // A product of its own with the given upgrade code and version.
    void installProduct(const QString& productCode, const QString& upgradeCode, const QString& version,
                        const QString& name)
    {
        // A minimal package built for the test, with only its codes, version and name set.
        testMsiPackage_t package;
        package.productCode = productCode;
        package.upgradeCode = upgradeCode;
        package.version = version;
        package.productName = name;
        // The file is named after the product name, so two products with the same name in one test
        // would share one path.
        const QString path = workPath(QStringLiteral("msi/") + name + QStringLiteral(".msi"));
        // The msi folder is made before the build, which writes into it.
        QDir().mkpath(workPath(QStringLiteral("msi")));
        QString error;
        ASSERT_TRUE(TestMsiBuilder::buildPackage(package, path, &error)) << qPrintable(error);
        installPackage(path);
    }

    // The main product as its installation leaves it, with its language.
    void installSampleMain(bool storeLanguage = true)
    {
        // Installs the sample's own main package from its unpacked content, under
        // kMainProductCode.
        installPackage(sampleContent() + QStringLiteral("/Packages/DorodSuite/Setup/BreltDorod.msi"));
        // Without a stored language, maintenance hears languageDetected[1033], as
        // MaintenanceWithoutAStoredLanguageTakesTheDefaultOne expects.
        if (!storeLanguage)
            return;
        // The settings are loaded from the sample's own configuration before the language is
        // stored, so it is stored for the same installation.
        CInstallationSettings settings;
        CUtf16LineBuffer reader(readFile(sampleContent() + QStringLiteral("/Installer/Configuration.icf")));
        settings.LoadSettings(reader);
        // 1031 is the language the maintenance rows then hear as languageDetected[1031].
        ASSERT_TRUE(settings.SetInstalledLanguage(kMainProductCode, 1031));
    }

    // The signal that names the Graphic folder in the main product's cache, with the machine root
    // already written <machine> as runDriver writes it.
    QString graphicFolder() const
    {
        return QStringLiteral("graphicFolderDetected[\"<machine>/ProgramData/BreltInstallerCache/ProductCache/") +
               kMainId + QLatin1Char('/') + kMainProductCode + QStringLiteral("/Installer/Graphic/\"]");
    }

    // The sample's first installation: every check passes, and the offer is
    // the installation of a configuration with its add-on.
    QStringList offered(int type) const
    {
        // Shared by offer runs: the copy start, the graphic folder, a successful copy end, then
        // the offered type. For example, offered(3) ends with "operationTypeDetected[3,false]".
        return {kFileCopy, graphicFolder(), QStringLiteral("filecopyFinished[true]"),
                QStringLiteral("operationTypeDetected[%1,false]").arg(type)};
    }
    // Same prelude as offered. The arguments come without brackets, so "20127,\"3\"" gives
    // initError[20127,"3"].
    QStringList initError(const QString& arguments) const
    {
        // Both helpers expect the copy to end with true before the error.
        return {kFileCopy, graphicFolder(), QStringLiteral("filecopyFinished[true]"),
                QStringLiteral("initError[%1]").arg(arguments)};
    }
};

// The sample as built, on an empty machine.
TEST_F(EngineStartupTest, AFirstInstallationOffersTheConfigurationWithItsAddOn)
{
    // Uses the default driver options, the 60000 ms timeout alone.
    const driverRun_t run = runDriver(sampleInstaller());
    // Compared as whole ordered lists, so an extra or reordered signal fails the test.
    EXPECT_EQ(offered(5), run.heard);
    EXPECT_EQ(QStringLiteral("operationOffered"), run.endReason);
    // An offer run exits with DRIVER_EXIT_END.
    EXPECT_EQ(DRIVER_EXIT_END, run.exitCode);

    // The resources are in the product cache, the configuration among them.
    const QString installerFolder = machinePath(QStringLiteral("ProgramData/BreltInstallerCache/ProductCache/")) +
                                    kMainId + QLatin1Char('/') + kMainProductCode + QStringLiteral("/Installer/");
    // A sample across the cache's subfolders: the service programs, two languages, a EULA and the
    // teasers.
    for (const char* file : {"Configuration.icf", "InstallerService.exe", "InstallerServiceExec.exe", "IsPinned.exe",
                             "Language/installer_2_5_eng-us.qm", "Language/installer_2_5_heb.qm",
                             "Eula/Eula_ara.htm", "Teasers/Teasers.icf", "Teasers/Teaser1_rtl.png"})
        EXPECT_TRUE(QFile::exists(installerFolder + QLatin1String(file))) << file;
    // The add-on's configuration in its own product cache folder.
    EXPECT_TRUE(QFile::exists(machinePath(QStringLiteral("ProgramData/BreltInstallerCache/ProductCache/"
                                                         "{B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}/Installer/"
                                                         "Configuration.icf"))));
}

// The same sample with its add-on lines removed.
TEST_F(EngineStartupTest, WithoutAddOnTheFirstInstallationIsAPlainOne)
{
    // withoutAddOn is passed as the edit of the variant's configuration text.
    const QString installer = variant(QStringLiteral("no-addon"), withoutAddOn);
    // Type 3 here against type 5 with the add-on.
    EXPECT_EQ(offered(3), runDriver(installer).heard);
}

// One machine across three runs, in order: the main product installed, then replaced by a newer
// one, then the same machine checked without the add-on.
TEST_F(EngineStartupTest, TheInstalledStateDecidesTheOffer)
{
    // The same version: full maintenance, with the add-on still to install.
    installSampleMain();
    // Maintenance of the same product code hears the stored language after the offered type.
    const driverRun_t maintenance = runDriver(sampleInstaller());
    EXPECT_EQ((QStringList{kFileCopy, graphicFolder(), QStringLiteral("filecopyFinished[true]"),
                           QStringLiteral("operationTypeDetected[2,false]"), QStringLiteral("languageDetected[1031]")}),
              maintenance.heard);

    // A newer version under another product code; the language stays
    // stored for the package's product code.
    ASSERT_EQ(0u, WinMsi::MsiConfigureProductEx(kMainProductCode, 0, WinMsi::INSTALLSTATE_ABSENT, QString()));
    // Another product code under the main upgrade code, at 3.0.0, is heard as newer than the
    // sample's main package.
    installProduct(QStringLiteral("{3D46BC8A-9896-4EE8-BE90-15D69D56AA99}"), kMainUpgradeCode,
                   QStringLiteral("3.0.0"), QStringLiteral("Brelt Dorod 3"));
    // With the add-on still installable, the start goes on and the language is heard before the
    // graphic folder.
    const driverRun_t newer = runDriver(sampleInstaller());
    // The add-on could still go beside it.
    EXPECT_EQ((QStringList{kFileCopy, QStringLiteral("languageDetected[1033]"), graphicFolder(),
                           QStringLiteral("filecopyFinished[true]"), QStringLiteral("operationTypeDetected[9,false]")}),
              newer.heard);
    // The variant is built after the newer product is installed; only the installer changes, not
    // the machine.
    const QString noAddon = variant(QStringLiteral("no-addon"), withoutAddOn);
    // Without an add-on nothing is left to offer beside the newer product.
    const driverRun_t newerOnly = runDriver(noAddon);
    EXPECT_EQ((QStringList{kFileCopy, graphicFolder(), QStringLiteral("filecopyFinished[true]"),
                           QStringLiteral("languageDetected[1031]"), QStringLiteral("newerVersionInstalled[]")}),
              newerOnly.heard);
    // The run ends with the same name as its last signal.
    EXPECT_EQ(QStringLiteral("newerVersionInstalled"), newerOnly.endReason);
}

// Each row is a machine profile that ends the start with initError and exits with DRIVER_EXIT_END.
TEST_F(EngineStartupTest, TheMachineProfileCanStopTheStart)
{
    // what names the row in SCOPED_TRACE, profile holds key=value settings for setProfile, and
    // heard is the whole expected signal list.
    const struct {
        const char* what;
        QStringList profile;
        QStringList heard;
    } rows[] = {
        {"no administrator", {QStringLiteral("System/Administrator=false")}, initError(QStringLiteral("20123"))},
        {"Windows 2000", {QStringLiteral("Version/Major=5"), QStringLiteral("Version/Minor=0")},
         initError(QStringLiteral("20126"))},
        {"Windows XP SP2, 32-bit",
         {QStringLiteral("Version/Major=5"), QStringLiteral("Version/Minor=1"), QStringLiteral("Version/ServicePackMajor=2"),
          QStringLiteral("System/Is64Bit=false")},
         initError(QStringLiteral("20127,\"3\""))},
        {"no media components",
         {QStringLiteral("System/MediaComponents=false")},
         initError(QStringLiteral("23000,\"https://www.microsoft.com/download\""))},
        {"no media components on 64-bit Windows XP",
         {QStringLiteral("System/MediaComponents=false"), QStringLiteral("Version/Major=5"),
          QStringLiteral("Version/Minor=2"), QStringLiteral("Version/ServicePackMajor=2")},
         initError(QStringLiteral("23001,\"https://www.microsoft.com/download\""))},
        {"no room for the resources", {QStringLiteral("Disk/FreeBytes=1000")},
         {kFileCopy, graphicFolder(), QStringLiteral("filecopyFinished[false]"), QStringLiteral("initError[20128]")}},
    };
    // Rows share one fixture, so it is reset by hand for each.
    for (const auto& row : rows) {
        // Failures inside the loop report the row's what.
        SCOPED_TRACE(row.what);
        // TearDown then SetUp gives each row a fresh machine, so one row's profile never reaches
        // the next. The framework still runs TearDown once more after the test.
        TearDown();
        SetUp();
        // The profile is set after SetUp, which would otherwise start from the demo machine again.
        setProfile(row.profile);
        // Every row runs the unedited sample, so only the profile differs.
        const driverRun_t run = runDriver(sampleInstaller());
        // The last row differs from the rest: the copy ends false and no configuration error is
        // heard, only 20128.
        EXPECT_EQ(row.heard, run.heard);
        // Every row ends in initError, whatever its code.
        EXPECT_EQ(QStringLiteral("initError"), run.endReason);
        // An error end exits with DRIVER_EXIT_END, as an offer does.
        EXPECT_EQ(DRIVER_EXIT_END, run.exitCode);
    }
}

// Two blocking products, each checked on a machine of its own.
TEST_F(EngineStartupTest, InstalledProductsCanBlockTheInstallation)
{
    // The predecessor product at 6.2.0 under its own upgrade code.
    installProduct(QStringLiteral("{0B2C7C48-2D4B-4E55-9D1A-6F0B3F7C1A01}"), kPredecessorUpgradeCode,
                   QStringLiteral("6.2.0"), QStringLiteral("Brelt Dorod Classic"));
    // The blocking product's name is the second argument of the error.
    EXPECT_EQ(initError(QStringLiteral("20185,\"Brelt Dorod Classic\"")), runDriver(sampleInstaller()).heard);

    // Removes the predecessor's machine, so only the modem driver can block in the second run.
    TearDown();
    SetUp();
    // The modem driver blocks beyond its highest version with the code of
    // a version bound.
    installProduct(QStringLiteral("{0B2C7C48-2D4B-4E55-9D1A-6F0B3F7C1A02}"), kModemDriverUpgradeCode,
                   QStringLiteral("4.0.0"), QStringLiteral("Brelt Dorod Modem Driver"));
    // Here the blocking code is 20401, not 20185.
    EXPECT_EQ(initError(QStringLiteral("20401,\"Brelt Dorod Modem Driver\"")), runDriver(sampleInstaller()).heard);
}

// Each row edits the sample's configuration text and expects the whole signal list of the run.
TEST_F(EngineStartupTest, TheConfigurationCanStopTheStart)
{
    // edit takes the configuration text and returns the changed text.
    const struct {
        const char* what;
        std::function<QString(QString)> edit;
        QStringList heard;
    } rows[] = {
        {"a required product nobody provides",
         [](QString text) {
             // The required product's upgrade code is swapped for one that no installed product
             // has.
             return text.replace(QStringLiteral("[REQUIREDPRODUCT1]\r\nUPGRADECODE={9F00700D-D963-4C48-B543-BD9A8D601272}"),
                                 QStringLiteral("[REQUIREDPRODUCT1]\r\nUPGRADECODE={00000000-1111-2222-3333-444444444444}"));
         },
         initError(QStringLiteral("20245"))},
        {"a main package for other systems only",
         [](QString text) {
             // Drops the lines of the [OSSUPPORT] section that start with TARGETOS, PLATFORM or
             // REQUIREDSPLEVEL, up to the next "[", and gives the main package a TARGETOSS line
             // after its LANGFILEPREFIX line.
             return text.replace(QRegularExpression(QStringLiteral("\\[OSSUPPORT\\]\r\n(TARGETOS|PLATFORM|REQUIREDSPLEVEL)[^\\[]*")),
                                 QString())
                 .replace(QStringLiteral("LANGFILEPREFIX=Dorod_\r\n"),
                          QStringLiteral("LANGFILEPREFIX=Dorod_\r\nTARGETOSS=WINXP,WINVISTA\r\n"));
         },
         initError(QStringLiteral("20126"))},
        {"no package at all",
         [](QString text) {
             // Removes each [PKGn] section with one digit, with its body up to the next "[". The
             // graphic folder expected below then has no product code level.
             return text.replace(QRegularExpression(QStringLiteral("\\[PKG\\d\\][^\\[]*")), QString());
         },
         {kFileCopy,
          QStringLiteral("graphicFolderDetected[\"<machine>/ProgramData/BreltInstallerCache/ProductCache/") + kMainId +
              QStringLiteral("/Installer/Graphic/\"]"),
          QStringLiteral("filecopyFinished[true]"), QStringLiteral("operationTypeDetected[0,false]")}},
    };
    // Reset per row, as in the profile table.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TearDown();
        SetUp();
        // Every row uses the variant name "edited"; the reset before it starts the row from a new
        // set-up.
        EXPECT_EQ(row.heard, runDriver(variant(QStringLiteral("edited"), row.edit)).heard);
    }
}

// The target folder, from the command line or the configuration, is one the
// machine can hold: an absolute path of sane length on its drive, and the
// configuration's inside Program Files. Any other ends the run with an error
// before its first page, and no folder is made for it.
TEST_F(EngineStartupTest, ATargetTheMachineCannotHoldEndsTheRunBeforeItsFirstPage)
{
    // One level above the machine root. No row may create it, accepted rows included.
    const QString outside = QDir::cleanPath(machineRoot() + QStringLiteral("/../outside-target"));
    // Refused runs hear no graphic folder signal; the copy ends true and initError 161 follows.
    const QStringList refused = {kFileCopy, QStringLiteral("filecopyFinished[true]"), QStringLiteral("initError[161]")};
    // Returns an edit that swaps the sample's Brelt\Dorod target prefix for the given folder,
    // keeping whatever follows it on the line.
    const auto configured = [](const QString& folder) {
        return [folder](QString text) {
            // If the sample's line differs, the text stays unchanged and the row tests the
            // sample's own target.
            return text.replace(QStringLiteral("TARGETFOLDER=Brelt\\Dorod"), QStringLiteral("TARGETFOLDER=") + folder);
        };
    };
    // Rows are checked in order on one machine, since nothing is reset between them.
    const struct {
        const char* what;
        // An empty argument passes nothing to the installer.
        QString argument; // "<machine>" stands for the machine root
        // A row with an edit builds a variant; a row without one runs the sample.
        std::function<QString(QString)> edit; // none: the sample as it is
        QStringList heard;
    } rows[] = {
        {"a relative target", QStringLiteral("/TARGET=Brelt\\Dorod"), nullptr, refused},
        {"a target of 120,000 characters", QStringLiteral("/T=<machine>/") + QString(120000, QLatin1Char('x')), nullptr,
         refused},
        {"a target that leaves the machine", QStringLiteral("/TARGET=<machine>/../outside-target"), nullptr, refused},
        {"a target of devices", QStringLiteral("/TARGET=<machine>\\CON\\aux."), nullptr, refused},
        {"a target Windows would trim", QStringLiteral("/T=<machine>/NUL/COM1."), nullptr, refused},
        {"a target in port 0", QStringLiteral("/TARGET=<machine>\\COM0"), nullptr, refused},
        {"a target in printer port 0", QStringLiteral("/TARGET=<machine>\\Apps\\LPT0"), nullptr, refused},
        {"a target in a port with a superscript one", QString::fromUtf8("/TARGET=<machine>\\COM\u00b9"), nullptr,
         refused},
        {"a target in a printer port with a superscript two", QString::fromUtf8("/TARGET=<machine>\\LPT\u00b2"),
         nullptr, refused},
        {"a target in a port with a superscript three and an extension",
         QString::fromUtf8("/TARGET=<machine>\\COM\u00b3.txt"), nullptr, refused},
        {"a target whose names only look like devices",
         QStringLiteral("/TARGET=<machine>\\Console\\con-tools\\COM10\\LPT"), nullptr, offered(5)},
        {"a target in a port with a superscript four, which Windows does not keep",
         QString::fromUtf8("/TARGET=<machine>\\COM\u2074"), nullptr, offered(5)},
        {"a configured target that leaves Program Files", QString(),
         configured(QStringLiteral("..\\..\\outside-target")), refused},
        {"a configured target that only climbs within Program Files", QString(),
         configured(QStringLiteral("Brelt\\..\\Dorod")), offered(5)},
        {"a target on the machine", QStringLiteral("/TARGET=<machine>/Apps/Dorod"), nullptr, offered(5)},
    };
    // Numbers the edited variants target-1, target-2 and so on, so each row builds its own
    // installer.
    int variants = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Only the two configured rows build variants here.
        const QString installer =
            row.edit ? variant(QStringLiteral("target-%1").arg(++variants), row.edit) : sampleInstaller();
        QStringList arguments;
        if (!row.argument.isEmpty())
            arguments << QString(row.argument).replace(QStringLiteral("<machine>"), machineRoot());
        // The target goes after the installer, among its own arguments.
        const driverRun_t run = runDriver(installer, arguments);
        // Accepted rows hear the full offer of type 5, like a first installation.
        EXPECT_EQ(row.heard, run.heard);
        // Checked after every row, so a folder left by an earlier row would fail each later one.
        EXPECT_FALSE(QFileInfo::exists(outside));
        // The device names the refused rows used must not appear as folders under the root.
        EXPECT_FALSE(QFileInfo::exists(machineRoot() + QStringLiteral("/CON")));
        EXPECT_FALSE(QFileInfo::exists(machineRoot() + QStringLiteral("/NUL")));
        // The literals are UTF-8, so fromUtf8 yields the same superscript names the rows passed on
        // the command line.
        for (const char* port : {"COM0", "Apps/LPT0", "COM\u00b9", "LPT\u00b2", "COM\u00b3.txt"})
            EXPECT_FALSE(QFileInfo::exists(machineRoot() + QLatin1Char('/') + QString::fromUtf8(port))) << port;
    }
}

// Three installers that fail different checks, each expected to stop before anything reaches the
// cache.
TEST_F(EngineStartupTest, OnlyTheMakersWholeSignatureOpensThePayload)
{
    // The edit appends CRLF, and false builds the variant without a signature.
    const QString unsigned_ = variant(QStringLiteral("unsigned"), [](QString text) { return text + QStringLiteral("\r\n"); }, false);
    // Signed, but with the last flag false; the row's comment says it lacks its intermediate.
    const QString noChain = variant(QStringLiteral("no-chain"), [](QString text) { return text + QStringLiteral("\r\n"); },
                                    true, false);
    // A copy of the signed sample with one byte changed after signing.
    const QString tampered = workPath(QStringLiteral("tampered.exe"));
    QByteArray bytes = readFile(sampleInstaller());
    // XOR 1 flips the lowest bit, so the byte changes whatever its value.
    bytes[100] = char(bytes.at(100) ^ 1);
    QFile file(tampered);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    // Each row keeps the exact error signal text expected for it.
    const struct {
        const char* what;
        QString installer;
        QString error;
    } rows[] = {
        {"unsigned", unsigned_, QStringLiteral("initError[1620,\"-2146762496\"]")},
        {"tampered", tampered, QStringLiteral("initError[1620,\"-2146869232\"]")},
        // Without its intermediate no chain reaches the root: undecided.
        {"no chain", noChain, QStringLiteral("initError[20131]")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const driverRun_t run = runDriver(row.installer);
        // No graphic folder signal: the run stops between the copy start and its end.
        EXPECT_EQ((QStringList{kFileCopy, QStringLiteral("filecopyFinished[true]"), row.error}), run.heard);
        // The cache root itself must not exist, so nothing from a refused payload was written.
        EXPECT_FALSE(QFileInfo::exists(machinePath(QStringLiteral("ProgramData/BreltInstallerCache"))));
    }
}

TEST_F(EngineStartupTest, ASignedInstallerWhosePayloadCannotBeOpenedEndsInAnError)
{
    // The maker signed it, but its archive behind the marker is damaged.
    QByteArray bytes = readFile(sampleInstaller());
    // find returns the marker's offset, or a negative value when there is none.
    const qint64 marker = PayloadMarker::find(bytes.constData(), bytes.size());
    ASSERT_GT(marker, 0);
    // Overwrites the first 6 bytes after the marker, where the archive begins.
    for (int i = 0; i < 6; ++i)
        bytes[int(marker) + PayloadMarker::kSize + i] = 'x';
    const QString damaged = workPath(QStringLiteral("damaged.exe"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QString error;
    // Re-signed with the demo signer and its intermediate, so the signature holds and only opening
    // the payload can fail.
    ASSERT_TRUE(TestSigning::sign(damaged, demoSigner(), {demoIntermediate()}, &error)) << qPrintable(error);

    // Calls the driver directly because the checks below need the end line's code and meaning
    // fields, which driverRun_t does not keep. No <machine> substitution is needed here.
    const driverProcess_t process =
        runEngineDriver({QStringLiteral("--timeout=60000"), QStringLiteral("--"), damaged}, 120000);
    QStringList heard;
    QJsonObject end;
    for (const QJsonObject& line : parseLines(process.out)) {
        if (kindOf(line) == QLatin1String("signal"))
            heard << line.value(QStringLiteral("name")).toString() +
                         QString::fromUtf8(QJsonDocument(line.value(QStringLiteral("args")).toArray())
                                               .toJson(QJsonDocument::Compact));
        else if (kindOf(line) == QLatin1String("end"))
            end = line;
    }
    // The second argument is "2" for this failure.
    EXPECT_EQ((QStringList{kFileCopy, QStringLiteral("filecopyFinished[true]"),
                           QStringLiteral("initError[1620,\"2\"]")}),
              heard);
    // The end says what the numbers mean.
    EXPECT_EQ(end.value(QStringLiteral("reason")).toString(), QStringLiteral("initError"));
    // The end line repeats the error code heard in the signal.
    EXPECT_EQ(end.value(QStringLiteral("code")).toInt(), 1620);
    EXPECT_TRUE(end.value(QStringLiteral("meaning")).toString().contains(QStringLiteral("cannot be opened")));
    // Compared exactly, while meaning is only checked for containing the phrase.
    EXPECT_EQ(end.value(QStringLiteral("textMeaning")).toString(), QStringLiteral("the payload cannot be opened"));
}

// Each row is a command line on a machine where the main product is installed with its language.
TEST_F(EngineStartupTest, CommandLineModes)
{
    // Installed once for all rows; the rows share this machine.
    installSampleMain();
    // endReason is a C string, compared through QLatin1String.
    const struct {
        const char* what;
        QStringList arguments;
        QStringList heard;
        const char* endReason;
    } rows[] = {
        // Every run that opens the copy phase (type 1) also ends it.
        {"maintenance alone", {QStringLiteral("/M")},
         {kFileCopy, graphicFolder(), QStringLiteral("filecopyFinished[true]"), QStringLiteral("unknownStartupMode[]")},
         "unknownStartupMode"},
        {"forced uninstall, also with CHECK_WU", {QStringLiteral("/CHECK_WU"), QStringLiteral("/X")},
         {kFileCopy, QStringLiteral("filecopyFinished[true]"), graphicFolder(), QStringLiteral("filecopyFinished[true]"),
          QStringLiteral("operationTypeDetected[6,false]"), QStringLiteral("languageDetected[1031]")},
         "operationOffered"},
        // The sample's update server cannot be reached here: the check ends by
        // itself, a failure (the download of the update file failed), then
        // its answer, no update.
        {"the silent web-update check", {QStringLiteral("/CHECK_WU")},
         {kFileCopy, QStringLiteral("filecopyFinished[true]"), QStringLiteral("operationTypeDetected[8,false]"),
          QStringLiteral("wuCheckFailed[11]"), QStringLiteral("wuFound[false,false,\"2.5.14\",\"\",\"\"]")},
         "webUpdateChecked"},
    };
    // The fixture is not reset between rows.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The driver options are spelled out, but match the default.
        const driverRun_t run = runDriver(sampleInstaller(), row.arguments, {QStringLiteral("--timeout=60000")});
        EXPECT_EQ(row.heard, run.heard);
        EXPECT_EQ(QLatin1String(row.endReason), run.endReason);
        // These modes exit with 0.
        EXPECT_EQ(0, run.exitCode);
    }
}

// /UNPACK writes the payload and the program without its payload into the given folder.
TEST_F(EngineStartupTest, AForcedUnpackWritesThePayloadAndTheBareProgram)
{
    // The folder is under the work path, not the machine root.
    const QString folder = workPath(QStringLiteral("unpacked"));
    const driverRun_t run = runDriver(sampleInstaller(), {QStringLiteral("/UNPACK=") + folder});
    // At least 4 signals, so at(2) and last() below are distinct checks.
    ASSERT_GE(run.heard.size(), 4);
    // This run hears no kFileCopy start before the first copy end.
    EXPECT_EQ(QStringLiteral("filecopyFinished[true]"), run.heard.at(0));
    EXPECT_EQ(graphicFolder(), run.heard.at(1));
    // Only the start of the filecopyStart signal is checked; its arguments are not.
    EXPECT_TRUE(run.heard.at(2).startsWith(QLatin1String("filecopyStart[")));
    EXPECT_EQ(QStringLiteral("forcedUnpackFinished[]"), run.heard.last());
    EXPECT_EQ(QStringLiteral("forcedUnpackFinished"), run.endReason);
    // The bare program is the image with the signature it was given alone,
    // so the program run from the unpacked folder passes its trust check.
    const QByteArray bare = readFile(folder + QStringLiteral("/Installer.exe"));
    // The bare program starts with the sample's image bytes.
    EXPECT_TRUE(bare.startsWith(readFile(sampleImage())));
    // Negative: no payload marker is left in it.
    EXPECT_LT(PayloadMarker::find(bare.constData(), bare.size()), 0);
    // The trust check runs only when the build's signer digest equals the demo signer's; otherwise
    // only the bytes are checked.
    if (buildSignerDigest() == demoSignerDigest()) {
        LONG status = -1;
        // status receives the check's result code; 0 is expected with the true return.
        EXPECT_TRUE(CInstallerUtils().IsFileTrusted(folder + QStringLiteral("/Installer.exe"), nullptr, &status));
        EXPECT_EQ(0, status);
    }
    // The main package is unpacked byte for byte.
    EXPECT_EQ(readFile(sampleContent() + QStringLiteral("/Packages/DorodSuite/Setup/BreltDorod.msi")),
              readFile(folder + QStringLiteral("/Packages/DorodSuite/Setup/BreltDorod.msi")));
}

// Three runs on one cache: no patch, an unsigned one, then the same patch signed.
TEST_F(EngineStartupTest, APatchUpdateTakesOnlyASignedPatchFromTheCache)
{
    // Ends with a slash, so the file names below are appended to it directly.
    const QString root = machinePath(QStringLiteral("ProgramData/BreltInstallerCache/"));
    // Every patch run starts with these two signals and no kFileCopy start.
    const QStringList prelude = {QStringLiteral("filecopyFinished[true]"), QStringLiteral("languageDetected[1033]")};
    // With no patch in the cache, the run ends with error 20129.
    EXPECT_EQ(prelude + QStringList{QStringLiteral("initError[20129]")},
              runDriver(sampleInstaller(), {QStringLiteral("/PATCH_UPDATE")}).heard);

    // Builds the patch payload in its own work folder.
    PayloadBuilder builder(workPath(QStringLiteral("patch")));
    // The file's content is the five bytes "patch", checked at the end.
    builder.addFile(QStringLiteral("Packages/DorodSuite/Setup/BreltDorod_2.5.15.msp"), "patch");
    QDir().mkpath(root);
    // The cache is where the run looks for the patch under this name.
    const QString patch = root + QStringLiteral("vhk_patch.exe");
    // Built unsigned here; it is signed only after the refusal is checked.
    ASSERT_TRUE(builder.build(patch)) << qPrintable(builder.errorText());
    // Anyone may write into the cache: an unsigned patch is refused.
    EXPECT_EQ(prelude + QStringList{QStringLiteral("initError[20129]")},
              runDriver(sampleInstaller(), {QStringLiteral("/PATCH_UPDATE")}).heard);
    // A refused patch leaves its package unpacked nowhere in the cache.
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("Packages/DorodSuite/Setup/BreltDorod_2.5.15.msp")));

    // Signed in place at the same path, so the next run finds it.
    ASSERT_TRUE(TestSigning::sign(patch, demoSigner(), {demoIntermediate()}));
    const driverRun_t run = runDriver(sampleInstaller(), {QStringLiteral("/PATCH_UPDATE")});
    // Type 10 is offered after the prelude.
    EXPECT_EQ(prelude + QStringList{QStringLiteral("operationTypeDetected[10,false]")}, run.heard);
    // The patch's file lands at its payload path under the cache root.
    EXPECT_EQ(QByteArray("patch"), readFile(root + QStringLiteral("Packages/DorodSuite/Setup/BreltDorod_2.5.15.msp")));
}

// The program's resources come from the folder beside it instead of an embedded payload.
TEST_F(EngineStartupTest, AnInstallerWithoutPayloadCopiesItsResourcesFromBesideIt)
{
    // The sample's files unpacked, and its signed program image without payload beside them.
    const QString folder = workPath(QStringLiteral("unpacked"));
    // Copies every file of the sample's content into the folder, keeping its relative path.
    const QString content = sampleContent();
    QDirIterator files(content, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // The relative path keeps the content's folder layout under the new folder.
        const QString target = folder + QLatin1Char('/') + QDir(content).relativeFilePath(file);
        // Each parent folder is made before the copy, which does not create folders itself.
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(file, target)) << qPrintable(target);
    }
    // The sample's program image without payload, named Setup.exe beside the copied files.
    const QString program = folder + QStringLiteral("/Setup.exe");
    // The image is copied first, then signed in place.
    ASSERT_TRUE(QFile::copy(sampleImage(), program));
    QString error;
    // Signed like the sample, so the trust check passes.
    ASSERT_TRUE(TestSigning::sign(program, demoSigner(), {demoIntermediate()}, &error)) << qPrintable(error);

    // The program itself is the installer run.
    const driverRun_t run = runDriver(program);
    // The same offer as the full sample, so nothing is missing from the copied files.
    EXPECT_EQ(offered(5), run.heard);
    EXPECT_EQ(QStringLiteral("operationOffered"), run.endReason);
    // Same cache path as in the first installation test.
    const QString installerFolder = machinePath(QStringLiteral("ProgramData/BreltInstallerCache/ProductCache/")) +
                                    kMainId + QLatin1Char('/') + kMainProductCode + QStringLiteral("/Installer/");
    // Walks the resources beside the program and looks for each in the cache.
    QDirIterator resources(folder + QStringLiteral("/Installer"), QDir::Files, QDirIterator::Subdirectories);
    // Counts the compared files so the check cannot pass with an empty folder.
    int copied = 0;
    while (resources.hasNext()) {
        const QString file = resources.next();
        // The path relative to the Installer folder, used to find the file in the cache.
        const QString relative = QDir(folder + QStringLiteral("/Installer")).relativeFilePath(file);
        // The graphics stay beside the program; everything else is in the cache.
        if (relative.startsWith(QLatin1String("Graphic/")))
            continue;
        // Each copied file must match its source byte for byte.
        EXPECT_EQ(readFile(file), readFile(installerFolder + relative)) << qPrintable(relative);
        ++copied;
    }
    // More than 10 files were compared.
    EXPECT_GT(copied, 10);
    // The teasers are checked by name as well.
    EXPECT_TRUE(QFile::exists(installerFolder + QStringLiteral("Teasers/Teasers.icf")));
}

// What the user hears when the disk or the patch fails: an error, never an
// offer or a finished unpack.
TEST_F(EngineStartupTest, FailuresOfTheCacheTheUnpackAndThePatchAreErrors)
{
    // No trailing slash, so the same path names the blocking file and, later, the folder.
    const QString root = machinePath(QStringLiteral("ProgramData/BreltInstallerCache"));
    {
        // A file where the cache belongs: nothing can be copied into it.
        QDir().mkpath(QFileInfo(root).path());
        // An empty file at the cache's path keeps a folder from being made there.
        QFile blocker(root);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const driverRun_t run = runDriver(sampleInstaller());
        // Only the last two signals are compared, so the ones before them are not fixed.
        ASSERT_GE(run.heard.size(), 2);
        EXPECT_EQ((QStringList{QStringLiteral("filecopyFinished[false]"), QStringLiteral("initError[20129]")}),
                  run.heard.mid(run.heard.size() - 2));
        EXPECT_EQ(QStringLiteral("initError"), run.endReason);
        // Checks that no type 5 offer was heard anywhere in the run.
        EXPECT_FALSE(run.heard.join(QLatin1Char(' ')).contains(QLatin1String("operationTypeDetected[5")));
        // Removes the file so the patch block can make the cache as a folder.
        QFile::remove(root);
    }
    {
        // A regular file, so a folder below it cannot be made.
        const QString blocked = workPath(QStringLiteral("a-file"));
        QFile blocker(blocked);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The unpack target lies below the file.
        const driverRun_t run = runDriver(sampleInstaller(), {QStringLiteral("/UNPACK=") + blocked + QStringLiteral("/unpack")});
        // The run's last signal is the error.
        EXPECT_EQ(QStringLiteral("initError[20129]"), run.heard.last());
        // The unpack must not be reported as finished.
        EXPECT_FALSE(run.heard.contains(QStringLiteral("forcedUnpackFinished[]")));
        // Ends in initError, like the cache failure.
        EXPECT_EQ(QStringLiteral("initError"), run.endReason);
    }
    {
        // A signed patch whose archive is cut short.
        PayloadBuilder builder(workPath(QStringLiteral("patch")));
        // A random 20000-byte file is added to the patch payload.
        builder.addRandomFile(QStringLiteral("PackageCache/") + kMainProductCode + QStringLiteral("/Setup/new.msp"), 20000, 5);
        QDir().mkpath(root);
        // root has no trailing slash here, so the separator is added.
        const QString patch = root + QStringLiteral("/vhk_patch.exe");
        ASSERT_TRUE(builder.build(patch)) << qPrintable(builder.errorText());
        QFile file(patch);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Cuts the last 4000 bytes before signing, so the signature holds but the archive is
        // short.
        ASSERT_TRUE(file.resize(file.size() - 4000));
        file.close();
        // Signed after the cut, so the run gets past the signature and fails on the archive.
        ASSERT_TRUE(TestSigning::sign(patch, demoSigner(), {demoIntermediate()}));
        const driverRun_t run = runDriver(sampleInstaller(), {QStringLiteral("/PATCH_UPDATE")});
        // The same prelude and error as with no patch at all.
        EXPECT_EQ((QStringList{QStringLiteral("filecopyFinished[true]"), QStringLiteral("languageDetected[1033]"),
                               QStringLiteral("initError[20129]")}),
                  run.heard);
    }
}

// The same maintenance as in TheInstalledStateDecidesTheOffer, but without a stored language.
TEST_F(EngineStartupTest, MaintenanceWithoutAStoredLanguageTakesTheDefaultOne)
{
    // false skips storing 1031, so no installed language is recorded.
    installSampleMain(false);
    const driverRun_t run = runDriver(sampleInstaller());
    // The offer is the same as with a stored language, only the language heard differs.
    EXPECT_EQ((QStringList{kFileCopy, graphicFolder(), QStringLiteral("filecopyFinished[true]"),
                           QStringLiteral("operationTypeDetected[2,false]"), QStringLiteral("languageDetected[1033]")}),
              run.heard);
    // Maintenance still reaches its offer.
    EXPECT_EQ(QStringLiteral("operationOffered"), run.endReason);
}
