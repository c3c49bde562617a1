// Whole operations on the signed sample installer and on variants of it,
// run by the engine driver as a separate program: what the user interface
// hears, the results it asks for, the product database of the Windows
// Installer stand-in and the package cache afterwards.

#include "tests/integration/SampleInstallerTest.h"

#include "Platform/WinMsi.h"
#include "Platform/testing/MsiTestControl.h"
#include "tests/driver/DriverTestSupport.h"
#include "tests/driver/program/DriverOptions.h"
#include "tests/support/TestMsiBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

namespace {

const QString kMainId = QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}");
const QString kPlayerId = QStringLiteral("{B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}");
const QString kDorod = QStringLiteral("{3D46BC8A-9896-4EE8-BE90-15D69D56AA2B}");
const QString kDorodUpgrade = QStringLiteral("{88D23FA4-5C2F-41A3-B02D-B959D9DCA7A8}");
const QString kPlayer = QStringLiteral("{1BA67701-BC52-4221-9210-D21C4EBA3C5B}");
const QString kRuntimeX86 = QStringLiteral("{F223FC67-37EE-42B6-8CCC-3E763FD5FB57}");
const QString kRuntimeX64 = QStringLiteral("{13270412-DC9A-4B5F-90F4-2C75795E1EB1}");
const QString kCableX86 = QStringLiteral("{4384B2AA-91F7-43CB-BEB1-CFDDE2DB7D23}");
const QString kCableX64 = QStringLiteral("{7BE30A09-3E4A-4A93-9A7A-7FEBF0A13F0C}");
const QString kConnectivity = QStringLiteral("{ABCE42AC-764D-43AC-9736-DA4E96BC0F61}");
const QString kDorodProgramComponent = QStringLiteral("{69AE7D4D-ADA5-4105-98E0-1B438D66AB42}");

// What the default machine (64-bit Windows 7) gets of the sample, in
// installation order.
const QStringList kSuite{kRuntimeX86, kRuntimeX64, kCableX64, kConnectivity, kDorod};

struct operationRun_t {
    int exitCode = -1;
    QList<QJsonObject> lines;
    QString endReason;

    // The signal names in order.
    QStringList signalNames() const
    {
        QStringList names;
        for (const QJsonObject& line : lines) {
            if (kindOf(line) == QLatin1String("signal"))
                names << line.value(QStringLiteral("name")).toString();
        }
        return names;
    }
    // Signals and calls in order, "signal:name" and "call:name".
    QStringList sequence() const
    {
        QStringList names;
        for (const QJsonObject& line : lines) {
            if (kindOf(line) == QLatin1String("signal") || kindOf(line) == QLatin1String("call"))
                names << kindOf(line) + QLatin1Char(':') + line.value(QStringLiteral("name")).toString();
        }
        return names;
    }
    // The arguments of the first such signal.
    QJsonValue argumentsOf(const QString& signal) const
    {
        for (const QJsonObject& line : lines) {
            if (kindOf(line) == QLatin1String("signal") && line.value(QStringLiteral("name")).toString() == signal)
                return line.value(QStringLiteral("args"));
        }
        return QJsonValue();
    }
    // The operation type of the last offer.
    int offeredType() const
    {
        int type = -1;
        for (const QJsonObject& line : lines) {
            if (kindOf(line) == QLatin1String("signal") &&
                line.value(QStringLiteral("name")).toString() == QLatin1String("operationTypeDetected"))
                type = line.value(QStringLiteral("args")).toArray().at(0).toInt();
        }
        return type;
    }
    // The last call line of that name.
    QJsonObject call(const QString& name) const
    {
        QJsonObject found;
        for (const QJsonObject& line : lines) {
            if (kindOf(line) == QLatin1String("call") && line.value(QStringLiteral("name")).toString() == name)
                found = line;
        }
        return found;
    }
    QJsonObject results() const { return call(QStringLiteral("getOperationResults")).value(QStringLiteral("out")).toObject(); }
    QStringList succeeded() const
    {
        QStringList names;
        for (const QJsonValue& name : results().value(QStringLiteral("succeeded")).toArray())
            names << name.toString();
        return names;
    }
    bool rebootRequired() const { return call(QStringLiteral("isRebootRequired")).value(QStringLiteral("result")).toBool(); }
};

// The operation's own signals after the start, without the progress
// signals and the error questions in between.
QStringList operationSignals(const operationRun_t& run)
{
    QStringList names;
    bool started = false;
    for (const QString& entry : run.sequence()) {
        if (entry == QLatin1String("call:StartOperation"))
            started = true;
        else if (started && entry.startsWith(QLatin1String("signal:")) && !entry.contains(QLatin1String("Progress")))
            names << entry.mid(7);
    }
    return names;
}

} // namespace

class EngineOperationsTest : public SampleInstallerTest
{
protected:
    void SetUp() override
    {
        SampleInstallerTest::SetUp();
        useDemoMachine();
        m_cache = machinePath(QStringLiteral("ProgramData/BreltInstallerCache/"));
    }

    operationRun_t run(const QStringList& driverOptions, const QString& installer = QString(),
                       const QStringList& installerArguments = QStringList())
    {
        const driverProcess_t process = runEngineDriver(
            QStringList{QStringLiteral("--timeout=120000")} + driverOptions +
                QStringList{QStringLiteral("--"), installer.isEmpty() ? sampleInstaller() : installer} +
                installerArguments,
            180000);
        operationRun_t result;
        result.exitCode = process.exitCode;
        result.lines = parseLines(process.out);
        for (const QJsonObject& line : result.lines) {
            if (kindOf(line) == QLatin1String("end"))
                result.endReason = line.value(QStringLiteral("reason")).toString();
        }
        EXPECT_EQ(result.exitCode, DRIVER_EXIT_END) << process.out.toStdString() << process.err.toStdString();
        m_lastErr = process.err;
        return result;
    }

    static QStringList installed()
    {
        QStringList codes;
        for (const msiProduct_t& product : MsiTestControl::installedProducts())
            codes << product.productCode;
        return codes;
    }
    static QString installedVersion(const QString& productCode)
    {
        msiProduct_t product;
        return MsiTestControl::installedProduct(productCode, &product) ? product.value(QStringLiteral("VersionString"))
                                                                         : QString();
    }
    QString cachedPackage(const QString& productCode, const QString& name) const
    {
        return m_cache + QStringLiteral("PackageCache/") + productCode + QStringLiteral("/Setup/") + name;
    }
    QString productCache() const
    {
        return m_cache + QStringLiteral("ProductCache/") + kMainId + QLatin1Char('/') + kDorod + QLatin1Char('/');
    }

    // A package of the sample rebuilt from its WiX source with extra
    // Property rows (the stand-in's properties among them).
    QByteArray packageWith(const QString& folder, const QString& name, const QMap<QString, QString>& properties)
    {
        const QString demo = qEnvironmentVariable("BRELT_SOURCE_DIR") + QStringLiteral("/demo/packages/");
        QString source = QString::fromUtf8(readFile(demo + folder + QLatin1Char('/') + name + QStringLiteral(".wxs")));
        QString rows;
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            rows += QStringLiteral("    <Property Id=\"%1\" Value=\"%2\"/>\n").arg(it.key(), it.value());
        source.replace(QStringLiteral("  </Product>"), rows + QStringLiteral("  </Product>"));
        const QString work = workPath(QStringLiteral("wxs/") + folder);
        QDir().mkpath(work);
        QFile::remove(workPath(QStringLiteral("wxs/package-file.txt")));
        QFile::copy(demo + QStringLiteral("package-file.txt"), workPath(QStringLiteral("wxs/package-file.txt")));
        QFile wxs(work + QLatin1Char('/') + name + QStringLiteral(".wxs"));
        EXPECT_TRUE(wxs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        wxs.write(source.toUtf8());
        wxs.close();
        const QString msi = work + QLatin1Char('/') + name + QStringLiteral(".msi");
        QString error;
        EXPECT_TRUE(TestMsiBuilder::buildFromSource(wxs.fileName(), msi, &error)) << error.toStdString();
        return readFile(msi);
    }

    // The sample with one package replaced.
    QString sampleWith(const QString& variantName, const QString& folder, const QString& name,
                       const QMap<QString, QString>& properties)
    {
        return variant(variantName, nullptr, true, true,
                       {{QStringLiteral("Packages/%1/Setup/%2.msi").arg(folder, name),
                         packageWith(folder, name, properties)}});
    }

    // The sample without its add-on configuration: a plain installation.
    QString plainSample()
    {
        return variant(QStringLiteral("no-addon"), [](QString text) {
            return text.replace(QStringLiteral("INSTALLATIONID=%1\r\n").arg(kPlayerId), QString())
                .replace(QStringLiteral("ADDONPACKAGES=PKG7\r\n"), QString());
        });
    }

    QString m_cache;
    QByteArray m_lastErr;
};

// The sample offers its configuration with the add-on (5), installed as 3:
// every package of the machine, the add-on's after the main product, each
// cached; the main product's components are recorded.
TEST_F(EngineOperationsTest, FirstInstallationWithTheAddOn)
{
    const operationRun_t result = run({QStringLiteral("--start")});
    EXPECT_EQ(result.endReason, QStringLiteral("installEnd"));
    EXPECT_EQ(result.offeredType(), 5);
    const QStringList ops = operationSignals(result);
    ASSERT_FALSE(ops.isEmpty()) << result.sequence().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(ops.first(), QStringLiteral("currentProductNameChanged"));
    EXPECT_EQ(ops.last(), QStringLiteral("installEnd"));
    EXPECT_FALSE(ops.contains(QStringLiteral("fatalError")));
    EXPECT_EQ(result.argumentsOf(QStringLiteral("currentProductNameChanged")), json(R"(["Brelt Dorod"])"));
    EXPECT_EQ(result.argumentsOf(QStringLiteral("installEnd")), json("[true]"));
    // The selection page's rows, with their icons.
    const QJsonArray rows = result.call(QStringLiteral("getProductSelectionInfos"))
                                .value(QStringLiteral("out"))
                                .toObject()
                                .value(QStringLiteral("rows"))
                                .toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1).toObject().value(QStringLiteral("name")), QJsonValue(QStringLiteral("Brelt Ixo Player")));
    EXPECT_EQ(rows.at(0).toObject().value(QStringLiteral("icon")), json(R"({"width":32,"height":32})"));

    EXPECT_EQ(result.succeeded(), (QStringList{QStringLiteral("Brelt Dorod"), QStringLiteral("Brelt Ixo Player")}));
    EXPECT_TRUE(result.results().value(QStringLiteral("pending")).toArray().isEmpty());
    EXPECT_EQ(result.results().value(QStringLiteral("version")), QJsonValue(QStringLiteral("2.5.14")));
    EXPECT_FALSE(result.rebootRequired());

    QStringList expected = kSuite + QStringList{kPlayer};
    expected.sort();
    QStringList products = installed();
    products.sort();
    EXPECT_EQ(products, expected);
    msiProduct_t dorod;
    ASSERT_TRUE(MsiTestControl::installedProduct(kDorod, &dorod));
    // In the target folder the installer chose (INSTALLDIR).
    EXPECT_EQ(dorod.components.value(kDorodProgramComponent),
              machinePath(QStringLiteral("Program Files (x86)/Brelt/Dorod/Dorod.exe")));
    EXPECT_EQ(dorod.value(QStringLiteral("InstallLocation")), machinePath(QStringLiteral("Program Files (x86)/Brelt/Dorod")));
    EXPECT_TRUE(QFile::exists(cachedPackage(kDorod, QStringLiteral("BreltDorod.msi"))));
    EXPECT_TRUE(QFile::exists(cachedPackage(kPlayer, QStringLiteral("BreltIxoPlayer.msi"))));
    EXPECT_FALSE(QFile::exists(cachedPackage(kCableX86, QStringLiteral("BreltCableDriver_x86.msi"))));
    // The cached copy of the installer, payload included, and the main log.
    EXPECT_EQ(readFile(productCache() + QStringLiteral("Installer.exe")), readFile(sampleInstaller()));
    EXPECT_TRUE(readFile(productCache() + QStringLiteral("DorodSuite.log")).contains("Result: 0"));
}

// Without the add-on in the configuration the offer is a plain
// installation (3); a selection that leaves the player out installs the
// suite alone.
TEST_F(EngineOperationsTest, FirstInstallationWithoutTheAddOn)
{
    // The add-on is an ordinary package there.
    QStringList expected = kSuite + QStringList{kPlayer};
    expected.sort();
    operationRun_t result = run({QStringLiteral("--start")}, plainSample());
    EXPECT_EQ(result.offeredType(), 3);
    EXPECT_EQ(result.call(QStringLiteral("StartOperation")).value(QStringLiteral("args")), json("[3]"));
    EXPECT_EQ(result.endReason, QStringLiteral("installEnd"));
    EXPECT_EQ(result.succeeded(), QStringList{QStringLiteral("Brelt Dorod")});
    QStringList products = installed();
    products.sort();
    EXPECT_EQ(products, expected);

    // The sample with the player left out on the selection page.
    for (const QString& code : installed())
        MsiTestControl::removeInstalledProduct(code);
    QDir(m_cache).removeRecursively();
    result = run({QStringLiteral("--start"), QStringLiteral("--select=%1:0:0").arg(kPlayerId)});
    EXPECT_EQ(result.endReason, QStringLiteral("installEnd"));
    EXPECT_EQ(result.succeeded(), QStringList{QStringLiteral("Brelt Dorod")});
    expected = kSuite;
    expected.sort();
    products = installed();
    products.sort();
    EXPECT_EQ(products, expected);
}

// A later run offers maintenance (2); the driver removes as the user
// interface does (6): the suite's products go, the runtime stays as its
// configuration asks (UNINSTALLMODE=NO), and so does the add-on, which a
// removal of the suite does not touch.
TEST_F(EngineOperationsTest, RemovalLeavesNoneOfTheSuitesProducts)
{
    ASSERT_EQ(run({QStringLiteral("--start")}).endReason, QStringLiteral("installEnd"));
    const operationRun_t removal = run({QStringLiteral("--start")});
    EXPECT_EQ(removal.offeredType(), 2);
    EXPECT_EQ(removal.call(QStringLiteral("StartOperation")).value(QStringLiteral("args")), json("[6]"));
    EXPECT_EQ(removal.endReason, QStringLiteral("installEnd"));
    EXPECT_EQ(removal.argumentsOf(QStringLiteral("installEnd")), json("[true]"));
    const QStringList left = installed();
    for (const QString& code : {kDorod, kCableX64, kConnectivity})
        EXPECT_FALSE(left.contains(code)) << code.toStdString();
    EXPECT_TRUE(left.contains(kRuntimeX86));
    EXPECT_TRUE(left.contains(kRuntimeX64));
    EXPECT_TRUE(left.contains(kPlayer));
    EXPECT_EQ(removal.succeeded(), QStringList{QStringLiteral("Brelt Dorod")});
}

TEST_F(EngineOperationsTest, RepairOfTheInstalledSuite)
{
    ASSERT_EQ(run({QStringLiteral("--start")}).endReason, QStringLiteral("installEnd"));
    const QString log = productCache() + QStringLiteral("DorodSuite.log");
    QFile::remove(log);
    const operationRun_t repair = run({QStringLiteral("--start=7")});
    EXPECT_EQ(repair.call(QStringLiteral("StartOperation")).value(QStringLiteral("args")), json("[7]"));
    EXPECT_EQ(repair.endReason, QStringLiteral("installEnd"));
    EXPECT_EQ(repair.argumentsOf(QStringLiteral("installEnd")), json("[true]"));
    EXPECT_FALSE(operationSignals(repair).contains(QStringLiteral("fatalError")));
    EXPECT_TRUE(repair.succeeded().contains(QStringLiteral("Brelt Dorod")));
    // The main product was reinstalled, and nothing was lost.
    EXPECT_TRUE(readFile(log).contains("Result: 0")) << readFile(log).toStdString();
    EXPECT_EQ(installedVersion(kDorod), QStringLiteral("2.5.14"));
    EXPECT_TRUE(installed().contains(kPlayer));
}

// An older build of the same product code: without an add-on to offer the
// offer is the minor upgrade (4), and the product ends in the package's
// version.
TEST_F(EngineOperationsTest, MinorUpgradeOfTheSameProduct)
{
    testMsiPackage_t older;
    older.productCode = kDorod;
    older.upgradeCode = kDorodUpgrade;
    older.version = QStringLiteral("2.5.10");
    older.productName = QStringLiteral("Brelt Dorod");
    const QString path = workPath(QStringLiteral("msi/BreltDorod-2.5.10.msi"));
    QString error;
    ASSERT_TRUE(TestMsiBuilder::buildPackage(older, path, &error)) << error.toStdString();
    ASSERT_EQ(WinMsi::MsiInstallProduct(path, QString()), 0u);

    const operationRun_t upgrade = run({QStringLiteral("--start")}, plainSample());
    EXPECT_EQ(upgrade.offeredType(), 4);
    EXPECT_EQ(upgrade.call(QStringLiteral("StartOperation")).value(QStringLiteral("args")), json("[4]"));
    EXPECT_EQ(upgrade.endReason, QStringLiteral("installEnd"));
    EXPECT_EQ(installedVersion(kDorod), QStringLiteral("2.5.14"));
    EXPECT_TRUE(upgrade.succeeded().contains(QStringLiteral("Brelt Dorod")));
    msiProduct_t dorod;
    ASSERT_TRUE(MsiTestControl::installedProduct(kDorod, &dorod));
    EXPECT_EQ(dorod.properties.value(QStringLiteral("REINSTALL")), QStringLiteral("ALL"));
}

// A newer suite under another product code: only the add-on is offered
// (9) and installed beside it.
TEST_F(EngineOperationsTest, AddOnBesideANewerSuite)
{
    testMsiPackage_t newer;
    newer.productCode = QStringLiteral("{3D46BC8A-9896-4EE8-BE90-15D69D56AA99}");
    newer.upgradeCode = kDorodUpgrade;
    newer.version = QStringLiteral("3.0.0");
    newer.productName = QStringLiteral("Brelt Dorod 3");
    const QString path = workPath(QStringLiteral("msi/BreltDorod-3.msi"));
    QString error;
    ASSERT_TRUE(TestMsiBuilder::buildPackage(newer, path, &error)) << error.toStdString();
    ASSERT_EQ(WinMsi::MsiInstallProduct(path, QString()), 0u);

    const operationRun_t addon = run({QStringLiteral("--start")});
    EXPECT_EQ(addon.offeredType(), 9);
    EXPECT_EQ(addon.endReason, QStringLiteral("installEnd"));
    EXPECT_EQ(addon.argumentsOf(QStringLiteral("currentProductNameChanged")), json(R"(["Brelt Ixo Player"])"));
    EXPECT_EQ(addon.succeeded(), QStringList{QStringLiteral("Brelt Ixo Player")});
    const QStringList products = installed();
    EXPECT_TRUE(products.contains(kPlayer));
    EXPECT_TRUE(products.contains(newer.productCode));
    EXPECT_FALSE(products.contains(kDorod));
}

// A package that fails (1603) ends the installation with that error:
// nothing after it is installed, what came before stays, and no product is
// half recorded.
TEST_F(EngineOperationsTest, FailingPackageStopsTheInstallation)
{
    const QString installer = sampleWith(QStringLiteral("failing"), QStringLiteral("Connectivity"),
                                         QStringLiteral("BreltConnectivity"), {{"STANDIN_RESULT", "1603"}});
    const operationRun_t failed = run({QStringLiteral("--start")}, installer);
    EXPECT_EQ(failed.endReason, QStringLiteral("fatalError"));
    EXPECT_EQ(failed.argumentsOf(QStringLiteral("fatalError")), json("[1603]"));
    EXPECT_FALSE(operationSignals(failed).contains(QStringLiteral("installEnd")));
    QStringList products = installed();
    products.sort();
    QStringList before{kRuntimeX86, kRuntimeX64, kCableX64};
    before.sort();
    EXPECT_EQ(products, before);
    EXPECT_TRUE(failed.succeeded().isEmpty());
    EXPECT_EQ(failed.results().value(QStringLiteral("pending")).toArray().size(), 2);
}

// The user cancels while the main package runs: the package rolls back,
// the installation ends cancelled.
TEST_F(EngineOperationsTest, CancelWhileAPackageRuns)
{
    const QString installer =
        sampleWith(QStringLiteral("warning"), QStringLiteral("DorodSuite"), QStringLiteral("BreltDorod"),
                   {{"STANDIN_INSTALL_WARNING", "0x30|Brelt Dorod is running."}});
    const operationRun_t cancelled = run({QStringLiteral("--start"), QStringLiteral("--cancel-on=installerError")}, installer);
    EXPECT_EQ(cancelled.endReason, QStringLiteral("installCanceled"));
    const QStringList ops = operationSignals(cancelled);
    EXPECT_TRUE(ops.contains(QStringLiteral("installerError")));
    EXPECT_FALSE(ops.contains(QStringLiteral("installEnd")));
    EXPECT_FALSE(ops.contains(QStringLiteral("fatalError")));
    const QStringList products = installed();
    EXPECT_FALSE(products.contains(kDorod));
    EXPECT_FALSE(products.contains(kPlayer));
    EXPECT_TRUE(products.contains(kConnectivity));
    EXPECT_TRUE(readFile(productCache() + QStringLiteral("DorodSuite.log")).contains("Result: 1602"));
}

// A package that completes with 3010 leaves the installation successful
// and asks for a restart.
TEST_F(EngineOperationsTest, PackageAskingForARestart)
{
    const QString installer = sampleWith(QStringLiteral("restart"), QStringLiteral("Connectivity"),
                                         QStringLiteral("BreltConnectivity"), {{"STANDIN_RESULT", "3010"}});
    const operationRun_t restart = run({QStringLiteral("--start")}, installer);
    EXPECT_EQ(restart.endReason, QStringLiteral("installEnd"));
    EXPECT_TRUE(restart.rebootRequired());
    EXPECT_TRUE(installed().contains(kConnectivity));
    EXPECT_TRUE(installed().contains(kDorod));
}

// A custom action bound to the main package before its installation runs
// after the package's files were unpacked and before the package itself.
TEST_F(EngineOperationsTest, BeforeActionRunsBetweenTheUnpackAndItsPackage)
{
    const QByteArray script = "#!/bin/sh\n"
                              "here=$(dirname \"$0\")\n"
                              "products=\"$BRELT_MACHINE_ROOT/msi/products.json\"\n"
                              "{ [ -f \"$here/../Setup/BreltDorod.msi\" ] && echo unpacked || echo missing\n"
                              "  installed() { grep -qiE \"\\\"ProductCode\\\" *: *\\\"\\\\{$1\" \"$products\"; }\n"
                              "  installed 3D46BC8A-9896-4EE8-BE90-15D69D56AA2B && echo dorod || echo no-dorod\n"
                              "  installed ABCE42AC-764D-43AC-9736-DA4E96BC0F61 && echo connectivity\n"
                              "  echo \"$@\"\n"
                              "} > \"$BRELT_MACHINE_ROOT/before-dorod.txt\"\n";
    const QString installer = variant(
        QStringLiteral("before-action"),
        [](QString text) {
            return text + QStringLiteral("\r\n[CUSTOMACTION]\r\nAFFECTEDPKG=PKG6\r\nEXECUTE=BeforeInstall\r\n"
                                         "FILENAME=CheckDorod.exe\r\nCOMMANDLINE=/check \"two words\"\r\n");
        },
        true, true, {{QStringLiteral("Packages/DorodSuite/CustomActions/CheckDorod.exe"), script}});
    const operationRun_t result = run({QStringLiteral("--start")}, installer);
    EXPECT_EQ(result.endReason, QStringLiteral("installEnd"));
    EXPECT_EQ(readFile(machinePath(QStringLiteral("before-dorod.txt"))),
              QByteArray("unpacked\nno-dorod\nconnectivity\n/check two words\n"))
        << m_lastErr.toStdString();
    EXPECT_TRUE(installed().contains(kDorod));
}
