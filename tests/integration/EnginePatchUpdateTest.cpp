// A patch update of the installed sample through the engine driver: the
// signed patch program in the cache carries the patch of the main package;
// the run started with PATCH_UPDATE applies it, or tells the user why not.

#include "tests/integration/EngineOperationsTest.h"

#include "tests/support/PayloadBuilder.h"

namespace {

const QString kPatchCode = QStringLiteral("{5E0F6A21-7C3B-4D8E-9A14-2B6C8D0E1F35}");
const QString kPatchName = QStringLiteral("BreltDorod_2.5.15.msp");

} // namespace

class EnginePatchUpdateTest : public EngineOperationsTest
{
protected:
    void SetUp() override
    {
        EngineOperationsTest::SetUp();
        const operationRun_t install = run({QStringLiteral("--start")});
        ASSERT_EQ(install.endReason, QStringLiteral("installEnd"));
        ASSERT_EQ(installedVersion(kDorod), QStringLiteral("2.5.14"));
    }

    // The signed patch program in the cache, carrying one patch of the
    // given targets in the main package's cache folder.
    void placePatchProgram(const QStringList& targets, const QMap<QString, QString>& metadata)
    {
        testMsiPatch_t patch;
        patch.patchCode = kPatchCode;
        patch.targetProductCodes = targets;
        patch.displayName = QStringLiteral("Brelt Dorod 2.5.15");
        patch.metadata = metadata;
        const QString msp = workPath(QStringLiteral("msp/") + kPatchName);
        QString error;
        ASSERT_TRUE(TestMsiBuilder::buildPatch(patch, msp, &error)) << error.toStdString();
        PayloadBuilder builder(workPath(QStringLiteral("patch-program")));
        builder.addFile(QStringLiteral("PackageCache/%1/Setup/%2").arg(kDorod, kPatchName), readFile(msp));
        ASSERT_TRUE(builder.build(patchProgram())) << qPrintable(builder.errorText());
        ASSERT_TRUE(TestSigning::sign(patchProgram(), demoSigner(), {demoIntermediate()}, &error)) << qPrintable(error);
    }

    operationRun_t runPatchUpdate() { return run({QStringLiteral("--start")}, QString(), {QStringLiteral("/PATCH_UPDATE")}); }

    QString patchProgram() const { return m_cache + QStringLiteral("vhk_patch.exe"); }
    QString cachedPatch() const { return cachedPackage(kDorod, kPatchName); }
    QString patchLog() const { return productCache() + QStringLiteral("DorodSuite.log"); }

    static msiProduct_t product(const QString& productCode)
    {
        msiProduct_t found;
        EXPECT_TRUE(MsiTestControl::installedProduct(productCode, &found)) << productCode.toStdString();
        return found;
    }
    static QStringList patchCodes(const QString& productCode)
    {
        QStringList codes;
        for (const msiAppliedPatch_t& patch : product(productCode).patches)
            codes << patch.patchCode;
        return codes;
    }
};

// The offer is the patch update (10); only the main package, the one the
// patch fits, is patched; the patch, once applied, leaves the cache, and
// so does the patch program; the result page shows the patched version.
TEST_F(EnginePatchUpdateTest, ThePatchOfTheMainPackageIsApplied)
{
    placePatchProgram({kDorod}, {{QStringLiteral("STANDIN_PRODUCTVERSION"), QStringLiteral("2.5.15")}});
    const operationRun_t update = runPatchUpdate();
    EXPECT_EQ(update.offeredType(), 10);
    EXPECT_EQ(update.call(QStringLiteral("StartOperation")).value(QStringLiteral("args")), json("[10]"));
    EXPECT_EQ(update.endReason, QStringLiteral("installEnd"));
    // One package item: it can be cancelled until the package runs, then
    // the operation ends.
    EXPECT_EQ(operationSignals(update),
              (QStringList{QStringLiteral("operationCanCancel"), QStringLiteral("installEnd")}))
        << update.sequence().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(update.argumentsOf(QStringLiteral("installEnd")), json("[true]"));
    // The custom action before the package and the package: the bar ends full.
    expectOneClimb(update);
    EXPECT_EQ(update.progressValues().last(), 10000u);

    EXPECT_EQ(update.succeeded(), QStringList{QStringLiteral("Brelt Dorod")});
    EXPECT_TRUE(update.results().value(QStringLiteral("pending")).toArray().isEmpty());
    // The installed version, not the package's.
    EXPECT_EQ(update.results().value(QStringLiteral("version")), QJsonValue(QStringLiteral("2.5.15")));
    EXPECT_FALSE(update.rebootRequired());

    EXPECT_EQ(patchCodes(kDorod), QStringList{kPatchCode});
    EXPECT_EQ(installedVersion(kDorod), QStringLiteral("2.5.15"));
    for (const QString& code : {kRuntimeX86, kRuntimeX64, kCableX64, kConnectivity, kPlayer})
        EXPECT_TRUE(patchCodes(code).isEmpty()) << code.toStdString();
    // Windows Installer keeps its own copy of the patch.
    const QList<msiAppliedPatch_t> applied = product(kDorod).patches;
    ASSERT_EQ(applied.size(), 1);
    EXPECT_TRUE(QFileInfo(applied.first().localPackage).isFile());
    EXPECT_TRUE(readFile(patchLog()).contains("Result: 0")) << readFile(patchLog()).toStdString();

    EXPECT_FALSE(QFileInfo::exists(cachedPatch()));
    EXPECT_FALSE(QFileInfo::exists(patchProgram()));
    EXPECT_TRUE(QFileInfo(cachedPackage(kDorod, QStringLiteral("BreltDorod.msi"))).isFile());
    EXPECT_TRUE(QFileInfo(cachedPackage(kPlayer, QStringLiteral("BreltIxoPlayer.msi"))).isFile());
}

// A patch that Windows Installer fails ends the update with its error; the
// product stays as it was. The patch leaves the cache all the same, the
// patch program stays for another try. A patch call that stops by itself
// (1602 while nobody cancelled) is such a failure too.
TEST_F(EnginePatchUpdateTest, AFailingPatchIsAnErrorAndChangesNothing)
{
    const struct {
        const char* patchResult;  // the patch's own result; empty: none
        const char* resultLine;   // the stand-in's msi/result; empty: none
        int code;
    } cases[] = {
        {"1603", "", 1603},
        {"", "PATCH 1602", 1602},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        QMap<QString, QString> metadata{{QStringLiteral("STANDIN_PRODUCTVERSION"), QStringLiteral("2.5.15")}};
        if (*c.patchResult)
            metadata.insert(QStringLiteral("STANDIN_PATCH_RESULT"), QString::fromLatin1(c.patchResult));
        placePatchProgram({kDorod}, metadata);
        ASSERT_TRUE(setInstallerResult(QString::fromLatin1(c.resultLine)));
        const operationRun_t update = runPatchUpdate();
        EXPECT_EQ(update.endReason, QStringLiteral("fatalError"));
        EXPECT_EQ(update.argumentsOf(QStringLiteral("fatalError")),
                  json(QStringLiteral("[%1]").arg(c.code).toUtf8().constData()));
        EXPECT_FALSE(operationSignals(update).contains(QStringLiteral("installEnd")));
        EXPECT_FALSE(operationSignals(update).contains(QStringLiteral("installCanceled")));
        EXPECT_TRUE(update.succeeded().isEmpty());

        EXPECT_TRUE(patchCodes(kDorod).isEmpty());
        EXPECT_EQ(installedVersion(kDorod), QStringLiteral("2.5.14"));
        EXPECT_TRUE(readFile(patchLog()).contains(QStringLiteral("Result: %1").arg(c.code).toUtf8()))
            << readFile(patchLog()).toStdString();
        EXPECT_FALSE(QFileInfo::exists(cachedPatch()));
        EXPECT_TRUE(QFileInfo::exists(patchProgram()));
        EXPECT_TRUE(QFileInfo(cachedPackage(kDorod, QStringLiteral("BreltDorod.msi"))).isFile());
    }
}

// A patch that fits none of the cached packages: nothing to patch is an
// error, and no product changes.
TEST_F(EnginePatchUpdateTest, APatchForAnotherProductIsAnError)
{
    placePatchProgram({QStringLiteral("{3D46BC8A-9896-4EE8-BE90-15D69D56AA99}")},
                      {{QStringLiteral("STANDIN_PRODUCTVERSION"), QStringLiteral("2.5.15")}});
    const operationRun_t update = runPatchUpdate();
    EXPECT_EQ(update.call(QStringLiteral("StartOperation")).value(QStringLiteral("args")), json("[10]"));
    EXPECT_EQ(update.endReason, QStringLiteral("initError"));
    EXPECT_EQ(update.argumentsOf(QStringLiteral("initError")), json("[20129]"));
    EXPECT_EQ(update.count(QStringLiteral("installEnd")), 0);
    EXPECT_TRUE(patchCodes(kDorod).isEmpty());
    EXPECT_EQ(installedVersion(kDorod), QStringLiteral("2.5.14"));
}

// The program itself with SILENT=1 and PATCH_UPDATE: the patch is applied
// without a window, and the run ends by itself, also when the patch fails
// (the product then stays as it was and the code says so).
TEST_F(EnginePatchUpdateTest, FullySilentPatchUpdatesEndByThemselves)
{
    for (const char* result : {"1603", "0"}) {
        SCOPED_TRACE(result);
        placePatchProgram({kDorod}, {{QStringLiteral("STANDIN_PRODUCTVERSION"), QStringLiteral("2.5.15")},
                                     {QStringLiteral("STANDIN_PATCH_RESULT"), QString::fromLatin1(result)}});
        const programRun_t program = runProgram({QStringLiteral("/SILENT=1"), QStringLiteral("/PATCH_UPDATE")});
        ASSERT_TRUE(program.ended) << "the silent patch update did not end by itself: "
                                   << program.output.toStdString();
        EXPECT_FALSE(program.crashed);
        const bool applied = qstrcmp(result, "0") == 0;
        // Only the low eight bits of 1603 reach a parent here.
        EXPECT_EQ(program.exitCode, applied ? 0 : (1603 & 0xFF)) << program.output.toStdString();
        EXPECT_TRUE(program.output.contains(QStringLiteral("CInstallationController::StartOperation() type = 10")))
            << program.output.toStdString();
        EXPECT_EQ(patchCodes(kDorod), applied ? QStringList{kPatchCode} : QStringList{});
        EXPECT_EQ(installedVersion(kDorod), applied ? QStringLiteral("2.5.15") : QStringLiteral("2.5.14"));
    }
}
