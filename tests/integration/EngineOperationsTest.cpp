// Whole operations on the signed sample installer and on variants of it,
// run by the engine driver as a separate program: what the user interface
// hears, the results it asks for, the product database of the Windows
// Installer stand-in and the package cache afterwards.

#include "tests/integration/EngineOperationsTest.h"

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
    // Three packages, the main one past its point of no return. (The
    // installed language follows the maintenance offer, which the driver
    // starts at once.)
    QStringList ops = operationSignals(removal);
    ops.removeAll(QStringLiteral("languageDetected"));
    EXPECT_EQ(ops,
              (QStringList{QStringLiteral("operationCannotCancel"), QStringLiteral("operationCanCancel"),
                           QStringLiteral("operationCanCancel"), QStringLiteral("operationCanCancel"),
                           QStringLiteral("installEnd")}));
    // The sample cleans old caches after a removal: the removed products'
    // packages leave the cache, those of installed products stay, and so
    // does the configuration's own copy of the installer.
    for (const QString& code : {kDorod, kCableX64, kConnectivity})
        EXPECT_FALSE(QFileInfo::exists(m_cache + QStringLiteral("PackageCache/") + code)) << code.toStdString();
    EXPECT_TRUE(QFileInfo(cachedPackage(kRuntimeX64, QStringLiteral("BreltRuntime_x64.msi"))).isFile());
    EXPECT_TRUE(QFileInfo(cachedPackage(kPlayer, QStringLiteral("BreltIxoPlayer.msi"))).isFile());
    EXPECT_TRUE(QFileInfo(productCache() + QStringLiteral("Installer.exe")).isFile());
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
    ASSERT_NO_FATAL_FAILURE(installOlderDorod());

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
    const QString newer = installNewerSuite();
    ASSERT_FALSE(HasFailure());

    const operationRun_t addon = run({QStringLiteral("--start")});
    EXPECT_EQ(addon.offeredType(), 9);
    EXPECT_EQ(addon.endReason, QStringLiteral("installEnd"));
    EXPECT_EQ(addon.argumentsOf(QStringLiteral("currentProductNameChanged")), json(R"(["Brelt Ixo Player"])"));
    EXPECT_EQ(addon.succeeded(), QStringList{QStringLiteral("Brelt Ixo Player")});
    const QStringList products = installed();
    EXPECT_TRUE(products.contains(kPlayer));
    EXPECT_TRUE(products.contains(newer));
    EXPECT_FALSE(products.contains(kDorod));
}

// The same machine, the program itself with SILENT=1: no one answers
// anything; the add-on is installed (as an installation, the engine's only
// way to install it) and the run ends by itself with 0.
TEST_F(EngineOperationsTest, FullySilentAddOnRunEndsByItself)
{
    const QString newer = installNewerSuite();
    ASSERT_FALSE(HasFailure());

    const programRun_t program = runProgram({QStringLiteral("/SILENT=1")});
    ASSERT_TRUE(program.ended) << "the silent add-on run did not end by itself: " << program.output.toStdString();
    EXPECT_FALSE(program.crashed);
    EXPECT_EQ(program.exitCode, 0) << program.output.toStdString();
    EXPECT_TRUE(program.output.contains(QStringLiteral("CInstallationController::StartOperation() type = 3")))
        << program.output.toStdString();
    const QStringList products = installed();
    EXPECT_TRUE(products.contains(kPlayer));
    EXPECT_TRUE(products.contains(newer));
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
