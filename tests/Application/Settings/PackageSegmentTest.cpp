/*
 * Tests how CInstallationSettings turns [PKG…] segments of a configuration text into pkgInfo_t
 * records. It covers the header number, the value rules of each key and the traces they log, and
 * the type a package takes from [GENERAL] lists read before it. It also covers the working order
 * that type imposes, the main-package codes copied onto the settings, and the links that required
 * and blocking product segments make. Most tests load text into the fixture's m_settings and walk
 * packageRecords, which yields the records in index order. The key-rule test builds a fresh
 * settings object for each case, so no value or trace carries over between cases.
 */
#include "Shared/InstallerTrace.h"
#include "tests/Application/Settings/ConfigurationTestSupport.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SettingsRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using PackageSegmentTest = ConfigurationFileTest;

namespace {

// Collects each record's packageName in packageRecords order, so a comparison checks both the
// names and the order in which the settings hold the packages.
QStringList packageNames(const CInstallationSettings& settings)
{
    QStringList names;
    for (const pkgInfo_t* package : packageRecords(settings))
        names.append(package->packageName);
    return names;
}

// Collects each record's type in index order. The tests below expect 1 for the main package, 2 for
// add-ons, 4 for packages listed as third party and 3 for the rest.
QList<int> types(const CInstallationSettings& settings)
{
    QList<int> list;
    for (const pkgInfo_t* package : packageRecords(settings))
        list.append(package->type);
    return list;
}

// Reads the upgrade code of each linked product record, keeping the order and any duplicates of
// the link list.
QStringList upgradeCodes(const QList<productDependencyInfo_t*>& products)
{
    QStringList codes;
    for (const productDependencyInfo_t* product : products)
        codes.append(product->upgradeCode);
    return codes;
}

// Checks every field that a segment with no keys leaves at its default. The defaults are ALWAYS as
// uninstall mode (not marked as given), -1 for disk space, any platform, a time-out of 600000 ms,
// and repair, selectable, default selection and selected all true. Number and type are left out,
// since the header and the [GENERAL] lists set them.
void expectUntouchedRecord(const pkgInfo_t& package)
{
    const QString texts[] = {
        package.packageConfigUrl, package.packageUrl, package.packageName, package.packageDirectory,
        package.version, package.patchVersion, package.useFullUpgrade, package.backwardCompatibleToVersion,
        package.upgradeCode, package.productCode, package.langFilePrefix, package.iconFile,
        package.customOptions, package.waitForWindow, package.installationId, package.spareText,
    };
    for (const QString& text : texts)
        EXPECT_TRUE(text.isEmpty()) << qPrintable(text);
    EXPECT_EQ(0, package.reservedCount);
    EXPECT_TRUE(package.pkgLanguages.isEmpty());
    EXPECT_EQ(UNINSTALL_MODE_ALWAYS, package.uninstallMode);
    EXPECT_FALSE(package.uninstallModeGiven);
    EXPECT_EQ(-1, package.requiredDiskSpace);
    EXPECT_EQ(PLATFORM_ANY, package.platform);
    EXPECT_TRUE(package.targetOSs.empty());
    EXPECT_FALSE(package.transformsRequired);
    EXPECT_TRUE(package.repair);
    EXPECT_FALSE(package.failedInstallationIgnored);
    EXPECT_EQ(600000, package.exeTimeout);
    EXPECT_FALSE(package.requireReboot);
    EXPECT_FALSE(package.removeCacheFiles);
    EXPECT_TRUE(package.selectable);
    EXPECT_TRUE(package.defaultSelection);
    EXPECT_EQ(0, package.estimatedDuration);
    EXPECT_TRUE(package.blockingProducts.isEmpty());
    EXPECT_TRUE(package.requiredProducts.isEmpty());
    EXPECT_TRUE(package.patchFiles.isEmpty());
    EXPECT_TRUE(package.selected);
    EXPECT_EQ(0, package.installState);
    EXPECT_EQ(0, package.packageStatus);
    EXPECT_EQ(0, package.engineValue);
    EXPECT_FALSE(package.unpacked);
}

// One key-rule case: the lines that follow a [PKG1] header, a check run on the resulting record,
// and the exact trace lines that loading must log.
struct pkgKeyCase_t {
    const char* lines;
    std::function<void(const pkgInfo_t&)> check;
    // Defaults to empty, so a case that names no traces fails if loading logs any message at all.
    QStringList traces = {};
};

} // namespace

TEST_F(PackageSegmentTest, ASegmentWithoutKeysTakesTheDefaults)
{
    // The comment line after the header is expected to add nothing, so the record keeps every
    // default while taking 7 from the header.
    load(QStringLiteral("[PKG7]\n// nothing else\n"));
    ASSERT_EQ(1u, m_settings.GetNumberOfPackages());
    pkgInfo_t* package = nullptr;
    ASSERT_TRUE(m_settings.GetPackage(0, package));
    EXPECT_EQ(7, package->number);
    EXPECT_EQ(PKG_TYPE_OTHER, package->type);
    expectUntouchedRecord(*package);
}

TEST_F(PackageSegmentTest, HeaderNumbers)
{
    // Traced header by header: "[PKG9]" gives 9 and "[ PKG 8 ]" gives 8, so spaces are allowed.
    // "[PKG-7]" gives 7, so the minus sign is dropped, and "[PKG2-5]" gives 2, so reading stops at
    // the first non-digit. "[PKG]" gives 0 and "[PKG 00012]" gives 12, so leading zeros are
    // ignored. Records keep file order.
    load(QStringLiteral("[PKG9]\n[ PKG 8 ]\n[PKG-7]\n[PKG2-5]\n[PKG]\n[PKG 00012]\n"));
    QList<int> numbers;
    for (const pkgInfo_t* package : packageRecords(m_settings))
        numbers.append(package->number);
    EXPECT_EQ(QList<int>({9, 8, 7, 2, 0, 12}), numbers);
}

TEST_F(PackageSegmentTest, ValueRulesOfSingleKeys)
{
    struct textKey_t {
        const char* key;
        // A pointer to member lets one loop check every text key against its own field.
        QString pkgInfo_t::*field;
    };
    // Key case is ignored ("PackageUrl", "packagename"), and ProductGuid writes the same field as
    // PRODUCTCODE.
    const textKey_t textKeys[] = {
        {"PACKAGECONFIGURL", &pkgInfo_t::packageConfigUrl},
        {"PackageUrl", &pkgInfo_t::packageUrl},
        {"packagename", &pkgInfo_t::packageName},
        {"VERSION", &pkgInfo_t::version},
        {"PATCHVERSION", &pkgInfo_t::patchVersion},
        {"USEFULLUPGRADE", &pkgInfo_t::useFullUpgrade},
        {"BACKWARDCOMPATIBLETOVERSION", &pkgInfo_t::backwardCompatibleToVersion},
        {"PACKAGEDIRECTORY", &pkgInfo_t::packageDirectory},
        {"LANGFILEPREFIX", &pkgInfo_t::langFilePrefix},
        {"CUSTOMOPTIONS", &pkgInfo_t::customOptions},
        {"WAITFORWINDOW", &pkgInfo_t::waitForWindow},
        {"ICONFILE", &pkgInfo_t::iconFile},
        {"INSTALLATIONID", &pkgInfo_t::installationId},
        {"UPGRADECODE", &pkgInfo_t::upgradeCode},
        {"PRODUCTCODE", &pkgInfo_t::productCode},
        {"ProductGuid", &pkgInfo_t::productCode},
    };
    for (const textKey_t& key : textKeys) {
        CInstallationSettings settings;
        // QString::arg fills only %1 here, so the value keeps a literal %2. The expected result
        // shows that only the spaces at each end are trimmed, while the inner spaces, the "=" and
        // the quotes stay as written.
        load(settings, QStringLiteral("[PKG1]\n%1 =  A=1 \"B %2\"  \n").arg(QLatin1String(key.key)));
        pkgInfo_t* package = nullptr;
        ASSERT_TRUE(settings.GetPackage(0, package)) << key.key;
        EXPECT_EQ(QStringLiteral("A=1 \"B %2\""), package->*key.field) << key.key;
    }

    const int maxInt = std::numeric_limits<int>::max();
    // PRODUCTCODE and PRODUCTGUID share a field, and the later line wins without a "repeated"
    // trace, because they count as different keys.
    const pkgKeyCase_t cases[] = {
        {"PRODUCTCODE={A}\nPRODUCTGUID={B}", [](const pkgInfo_t& p) { EXPECT_EQ(QStringLiteral("{B}"), p.productCode); }},
        {"PRODUCTGUID={B}\nPRODUCTCODE={A}", [](const pkgInfo_t& p) { EXPECT_EQ(QStringLiteral("{A}"), p.productCode); }},
        {"TRANSFORMSREQUIRED=1\nFAILEDINSTALLATIONIGNORED=1\nREQUIREREBOOT=1\nREMOVECACHEFILES=1",
         [](const pkgInfo_t& p) {
             EXPECT_TRUE(p.transformsRequired);
             EXPECT_TRUE(p.failedInstallationIgnored);
             EXPECT_TRUE(p.requireReboot);
             EXPECT_TRUE(p.removeCacheFiles);
         }},
        {"TRANSFORMSREQUIRED=true\nREQUIREREBOOT=yes", [](const pkgInfo_t& p) {
             EXPECT_FALSE(p.transformsRequired);
             EXPECT_FALSE(p.requireReboot);
         }},
        {"REPAIR=0", [](const pkgInfo_t& p) { EXPECT_FALSE(p.repair); }},
        {"REPAIR=true", [](const pkgInfo_t& p) { EXPECT_FALSE(p.repair); }},
        {"REPAIR=1", [](const pkgInfo_t& p) { EXPECT_TRUE(p.repair); }},
        {"SELECTABLE=0\nDEFAULTSELECTION=no", [](const pkgInfo_t& p) {
             EXPECT_FALSE(p.selectable);
             EXPECT_FALSE(p.defaultSelection);
         }},
        {"SELECTABLE=1\nDEFAULTSELECTION=1", [](const pkgInfo_t& p) {
             EXPECT_TRUE(p.selectable);
             EXPECT_TRUE(p.defaultSelection);
         }},
        {"REQUIREDDISKSPACE= 180 ", [](const pkgInfo_t& p) { EXPECT_EQ(180, p.requiredDiskSpace); }},
        {"REQUIREDDISKSPACE=much", [](const pkgInfo_t& p) { EXPECT_EQ(0, p.requiredDiskSpace); }},
        {"ESTIMATEDDURATION=120", [](const pkgInfo_t& p) { EXPECT_EQ(120, p.estimatedDuration); }},
        {"EXETIMEOUT=30", [](const pkgInfo_t& p) { EXPECT_EQ(30000, p.exeTimeout); }},
        {"EXETIMEOUT=abc", [](const pkgInfo_t& p) { EXPECT_EQ(0, p.exeTimeout); }},
        {"EXETIMEOUT=-2", [](const pkgInfo_t& p) { EXPECT_EQ(-2000, p.exeTimeout); }},
        // Beyond what an int holds in milliseconds: the longest time-out.
        {"EXETIMEOUT=2147484", [maxInt](const pkgInfo_t& p) { EXPECT_EQ(maxInt, p.exeTimeout); }},
        {"EXETIMEOUT=-2147484", [](const pkgInfo_t& p) { EXPECT_EQ(std::numeric_limits<int>::min(), p.exeTimeout); }},
        {"UNINSTALLMODE=if_same_version", [](const pkgInfo_t& p) {
             EXPECT_EQ(UNINSTALL_MODE_IF_SAME_VERSION, p.uninstallMode);
             EXPECT_TRUE(p.uninstallModeGiven);
         }},
        {"UNINSTALLMODE=No", [](const pkgInfo_t& p) { EXPECT_EQ(UNINSTALL_MODE_NO, p.uninstallMode); }},
        {"UNINSTALLMODE=NO\nUNINSTALLMODE=ALWAYS",
         [](const pkgInfo_t& p) {
             EXPECT_EQ(UNINSTALL_MODE_ALWAYS, p.uninstallMode);
             EXPECT_TRUE(p.uninstallModeGiven);
         },
         {QStringLiteral("CInstallationSettings: key UNINSTALLMODE repeated in [PKG1], line 3; the last one wins")}},
        {"UNINSTALLMODE=sometimes",
         [](const pkgInfo_t& p) {
             EXPECT_EQ(UNINSTALL_MODE_NO, p.uninstallMode);
             EXPECT_TRUE(p.uninstallModeGiven);
         },
         {QStringLiteral("Unknown uinstall mode: sometimes"), QStringLiteral("Uninstall mode set to: UNINSTALL_MODE_NO")}},
        {"PLATFORM=32", [](const pkgInfo_t& p) { EXPECT_EQ(PLATFORM_32BIT, p.platform); }},
        {"PLATFORM=64", [](const pkgInfo_t& p) { EXPECT_EQ(PLATFORM_64BIT, p.platform); }},
        {"PLATFORM=64\nPLATFORM=x64", [](const pkgInfo_t& p) { EXPECT_EQ(PLATFORM_ANY, p.platform); },
         {QStringLiteral("CInstallationSettings: key PLATFORM repeated in [PKG1], line 3; the last one wins"), QStringLiteral("Unknown platform: x64")}},
        {"TARGETOSS=winXP,winVista,Win7,Win8",
         [](const pkgInfo_t& p) { EXPECT_EQ(targetOsSet_t({2, 3, 4, 5}), p.targetOSs); }},
        {"TARGETOSS=WinXP;Win7", [](const pkgInfo_t& p) { EXPECT_EQ(targetOsSet_t({2, 4}), p.targetOSs); }},
        {"TARGETOSS=WIN2000 WIN2000 win8", [](const pkgInfo_t& p) { EXPECT_EQ(targetOsSet_t({1, 5}), p.targetOSs); }},
        {"TARGETOSS=Windows8", [](const pkgInfo_t& p) { EXPECT_TRUE(p.targetOSs.empty()); }},
        {"TARGETOSS=WIN7\nTARGETOSS=WINXP", [](const pkgInfo_t& p) { EXPECT_EQ(targetOsSet_t({2}), p.targetOSs); },
         {QStringLiteral("CInstallationSettings: key TARGETOSS repeated in [PKG1], line 3; the last one wins")}},
        {"PKGLANGUAGES=1031,,1033\nPKGLANGUAGES=1040",
         [](const pkgInfo_t& p) { EXPECT_EQ(QList<int>({1031, 0, 1033, 1040}), p.pkgLanguages); },
         {QStringLiteral("CInstallationSettings: key PKGLANGUAGES repeated in [PKG1], line 3; the last one wins")}},
        {"COLOUR=red\n=empty key\nPACKAGENAME=a.msi",
         [](const pkgInfo_t& p) { EXPECT_EQ(QStringLiteral("a.msi"), p.packageName); },
         {QStringLiteral("Unknown PKG setting: COLOUR"), QStringLiteral("Unknown PKG setting: ")}},
    };
    // Each case gets a fresh settings object and a fresh capture. Logging is switched on only
    // around load, so the captured lines hold just the traces that loading emits, and the
    // comparison requires them exactly and in order.
    for (const pkgKeyCase_t& entry : cases) {
        SCOPED_TRACE(entry.lines);
        QtMessageCapture capture;
        installerLoggingEnabled = true;
        CInstallationSettings settings;
        load(settings, QStringLiteral("[PKG1]\n") + QLatin1String(entry.lines) + QLatin1Char('\n'));
        installerLoggingEnabled = false;
        pkgInfo_t* package = nullptr;
        ASSERT_TRUE(settings.GetPackage(0, package));
        entry.check(*package);
        EXPECT_EQ(entry.traces, capture.lines());
    }
}

// MAINPACKAGE is read before all nine segments, so PKG9, the last of them, is typed main and the
// others ordinary. The main index is its position, 8, in the list. The main codes and version come
// from that record, while GetMainPackageNumber answers 0 rather than the default -1.
TEST_F(PackageSegmentTest, TheMainPackageGivesTheSettingsItsCodes)
{
    QString text = QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG9\n");
    for (int n = 1; n <= 9; ++n)
        text += QStringLiteral("[PKG%1]\nPACKAGENAME=p%1.msi\nPRODUCTCODE={P%1}\nVERSION=%1.0\nUPGRADECODE={U%1}\n").arg(n);
    load(text);
    EXPECT_EQ(QList<int>({3, 3, 3, 3, 3, 3, 3, 3, 1}), types(m_settings));
    EXPECT_EQ(8, m_settings.GetMainPackageIndex());
    EXPECT_EQ(0, m_settings.GetMainPackageNumber());
    EXPECT_EQ(QStringLiteral("{P9}"), m_settings.GetMainProductCode());
    EXPECT_EQ(QStringLiteral("9.0"), m_settings.GetMainPackageVersion());
    EXPECT_EQ(QStringLiteral("{U9}"), m_settings.GetMainUpgradeCode());
}

TEST_F(PackageSegmentTest, APackageWithoutNumberAfterTheMainPackageIsASecondOne)
{
    // The unnumbered [PKG] before [GENERAL] is typed ordinary, while the one after it is typed
    // main like PKG2 and stays behind PKG2 in file order. The main index still points at PKG2 (1),
    // but the product code comes from the last main-typed record. Its missing VERSION leaves the
    // main version empty instead of keeping 2.0.
    load(QStringLiteral("[PKG]\nPACKAGENAME=early.msi\nPRODUCTCODE={E}\n"
                        "[GENERAL]\nMAINPACKAGE=PKG2\n"
                        "[PKG2]\nPACKAGENAME=main.msi\nPRODUCTCODE={M}\nVERSION=2.0\n"
                        "[PKG]\nPACKAGENAME=late.msi\nPRODUCTCODE={L}\n"));
    EXPECT_EQ(QStringList({QStringLiteral("early.msi"), QStringLiteral("main.msi"), QStringLiteral("late.msi")}),
              packageNames(m_settings));
    EXPECT_EQ(QList<int>({3, 1, 1}), types(m_settings));
    EXPECT_EQ(1, m_settings.GetMainPackageIndex());
    EXPECT_EQ(QStringLiteral("{L}"), m_settings.GetMainProductCode());
    EXPECT_TRUE(m_settings.GetMainPackageVersion().isEmpty());
}

TEST_F(PackageSegmentTest, TypesComeFromTheGeneralValuesReadBeforeTheSegment)
{
    // PKG4 comes before [GENERAL], so although it is listed as an add-on it is typed ordinary and
    // ends up first.
    load(QStringLiteral("[PKG4]\nPACKAGENAME=p4.msi\n"
                        "[GENERAL]\nMAINPACKAGE=PKG6\nADDONPACKAGES=PKG2,PKG4,PKG7\nTHIRDPARTYPACKAGES=PKG1,PKG5,PKG7,PKG6\n"
                        "[PKG1]\nPACKAGENAME=p1.msi\n[PKG2]\nPACKAGENAME=p2.msi\n[PKG3]\nPACKAGENAME=p3.msi\n"
                        "[PKG5]\nPACKAGENAME=p5.msi\n[PKG6]\nPACKAGENAME=p6.msi\n[PKG7]\nPACKAGENAME=p7.msi\n"
                        "[PKG8]\nPACKAGENAME=p8.msi\n"));
    // Main and ordinary packages, then add-ons, then outside packages, each
    // in file order; a main package that is also listed elsewhere stays main,
    // an add-on also listed as outside package stays an add-on.
    EXPECT_EQ(QStringList({QStringLiteral("p4.msi"), QStringLiteral("p3.msi"), QStringLiteral("p6.msi"),
                           QStringLiteral("p8.msi"), QStringLiteral("p2.msi"), QStringLiteral("p7.msi"),
                           QStringLiteral("p1.msi"), QStringLiteral("p5.msi")}),
              packageNames(m_settings));
    // Traced: p6 is main (1); p2 and p7 are add-ons (2), with PKG7 also in the third-party list;
    // p1 and p5 are third party (4); p4, p3 and p8 are ordinary (3).
    EXPECT_EQ(QList<int>({3, 3, 1, 3, 2, 2, 4, 4}), types(m_settings));
}

TEST_F(PackageSegmentTest, AddonsAndOutsidePackagesMoveBehindTheOthers)
{
    // No main package is named, so p3 stays ordinary and leads, followed by the add-on and then
    // the third-party package.
    load(QStringLiteral("[GENERAL]\nADDONPACKAGES=PKG2\nTHIRDPARTYPACKAGES=PKG1\n"
                        "[PKG1]\nPACKAGENAME=p1.msi\n[PKG2]\nPACKAGENAME=p2.msi\n[PKG3]\nPACKAGENAME=p3.msi\n"));
    EXPECT_EQ(QStringList({QStringLiteral("p3.msi"), QStringLiteral("p2.msi"), QStringLiteral("p1.msi")}),
              packageNames(m_settings));
    // Without a main package the first package takes its index.
    EXPECT_EQ(0, m_settings.GetMainPackageIndex());
}

TEST_F(PackageSegmentTest, TheListsThatTypeAndLinkPackagesServeOnlyOneText)
{
    // The second load is expected to drop what the first one set up. Its packages get no add-on or
    // third-party type and no link to the earlier required product, so these lists apply only to
    // the text they were read from.
    load(QStringLiteral("[GENERAL]\nADDONPACKAGES=PKG1\nTHIRDPARTYPACKAGES=PKG2\n"
                        "[REQUIREDPRODUCT1]\nUPGRADECODE={R}\n"));
    load(QStringLiteral("[PKG1]\nPACKAGENAME=p1.msi\n[PKG2]\nPACKAGENAME=p2.msi\n"));
    EXPECT_EQ(QList<int>({3, 3}), types(m_settings));
    for (const pkgInfo_t* package : packageRecords(m_settings))
        EXPECT_TRUE(package->requiredProducts.isEmpty());
}

TEST_F(PackageSegmentTest, ProductSegmentsLinkThePackagesReadAfterThem)
{
    // Each product segment links only packages whose segments come after it. The early PKG2 gets
    // no links, and REQUIREDPRODUCT3 follows every package, so it links none. Without AFFECTEDPKGS
    // a product links every later package, as {B-ALL} shows. A package named twice is linked
    // twice, and a space after the comma is accepted.
    load(QStringLiteral("[PKG2]\nPACKAGENAME=early.msi\n"
                        "[REQUIREDPRODUCT1]\nUPGRADECODE={R-PKG2}\nAFFECTEDPKGS=PKG2\n"
                        "[BLOCKINGPRODUCT1]\nUPGRADECODE={B-ALL}\n"
                        "[REQUIREDPRODUCT2]\nUPGRADECODE={R-TWICE}\nAFFECTEDPKGS=PKG2,PKG3,PKG2\n"
                        "[BLOCKINGPRODUCT2]\nUPGRADECODE={B-PKG3}\nAFFECTEDPKGS=PKG3, PKG2\n"
                        "[PKG2]\nPACKAGENAME=p2.msi\n"
                        "[PKG3]\nPACKAGENAME=p3.msi\n"
                        "[REQUIREDPRODUCT3]\nUPGRADECODE={R-LATE}\n"));
    // Three records are expected: the early PKG2, the later PKG2 and PKG3. A header number may
    // repeat without merging records.
    const QList<pkgInfo_t*> list = packageRecords(m_settings);
    ASSERT_EQ(3, list.size());
    EXPECT_TRUE(list[0]->requiredProducts.isEmpty());
    EXPECT_TRUE(list[0]->blockingProducts.isEmpty());
    EXPECT_EQ(QStringList({QStringLiteral("{R-PKG2}"), QStringLiteral("{R-TWICE}"), QStringLiteral("{R-TWICE}")}),
              upgradeCodes(list[1]->requiredProducts));
    EXPECT_EQ(QStringList({QStringLiteral("{B-ALL}")}), upgradeCodes(list[1]->blockingProducts));
    EXPECT_EQ(QStringList({QStringLiteral("{R-TWICE}")}), upgradeCodes(list[2]->requiredProducts));
    EXPECT_EQ(QStringList({QStringLiteral("{B-ALL}"), QStringLiteral("{B-PKG3}")}),
              upgradeCodes(list[2]->blockingProducts));
    // The packages point at the settings' own records.
    QString upgradeCode;
    QString versionMin;
    QString versionMax;
    ASSERT_TRUE(m_settings.GetRequiredProduct(0, upgradeCode, versionMin, versionMax));
    EXPECT_EQ(upgradeCode, list[1]->requiredProducts.first()->upgradeCode);
}

TEST_F(PackageSegmentTest, ARealisticConfigurationGivesItsPackagesInWorkingOrder)
{
    // The fixture file is read through a UTF-16 line buffer and passed straight to LoadSettings,
    // bypassing the fixture's load helper.
    CUtf16LineBuffer reader = readerForFile(settingsFixturePath(QStringLiteral("Configuration.icf")));
    m_settings.LoadSettings(reader);
    EXPECT_EQ(QStringList({QStringLiteral("BreltRuntime_x86.msi"), QStringLiteral("BreltRuntime_x64.msi"),
                           QStringLiteral("BreltDorod.msi"), QStringLiteral("BreltCableDriver.msi"),
                           QStringLiteral("BreltConnectivity.msi"), QStringLiteral("BreltPhoneSync.msi"),
                           QStringLiteral("MediaCodecs.msi")}),
              packageNames(m_settings));
    // The list follows type order rather than segment number: ordinary and main packages first,
    // then the add-on, then the third-party package.
    EXPECT_EQ(QList<int>({3, 3, 1, 3, 3, 2, 4}), types(m_settings));
    EXPECT_EQ(2, m_settings.GetMainPackageIndex());
    EXPECT_EQ(QStringLiteral("{3D1F4A2B-7C8E-4F90-A1B2-C3D4E5F60718}"), m_settings.GetMainProductCode());
    EXPECT_EQ(QStringLiteral("2.5.0.14"), m_settings.GetMainPackageVersion());
    EXPECT_EQ(QStringLiteral("{6F2C1B8E-4A5D-4C3B-9E21-7D0A5B3C9F10}"), m_settings.GetMainUpgradeCode());

    const QList<pkgInfo_t*> list = packageRecords(m_settings);
    ASSERT_EQ(7, list.size());
    const QString runtime = QStringLiteral("{0B7E4F2A-93C1-4D8E-A5B6-2C1F0E9D8A77}");
    // Every package is expected to carry the same single required-product link, so the fixture's
    // required product names no AFFECTEDPKGS subset that leaves any package out.
    for (const pkgInfo_t* package : list)
        EXPECT_EQ(QStringList({runtime}), upgradeCodes(package->requiredProducts)) << qPrintable(package->packageName);

    const pkgInfo_t& x86 = *list[0];
    EXPECT_EQ(1, x86.number);
    EXPECT_EQ(QStringLiteral("Runtime_x86"), x86.packageDirectory);
    EXPECT_EQ(UNINSTALL_MODE_NO, x86.uninstallMode);
    EXPECT_TRUE(x86.uninstallModeGiven);
    EXPECT_EQ(PLATFORM_32BIT, x86.platform);
    EXPECT_EQ(PLATFORM_64BIT, list[1]->platform);

    // The main package is third in the list but has segment number 3, while the record after it
    // has number 7, so header numbers do not decide the order.
    const pkgInfo_t& dorod = *list[2];
    EXPECT_EQ(3, dorod.number);
    EXPECT_EQ(QStringLiteral("Dorod_"), dorod.langFilePrefix);
    EXPECT_EQ(QList<int>({1033, 1031, 1036, 1040, 3082, 1025, 1037}), dorod.pkgLanguages);
    EXPECT_EQ(180, dorod.requiredDiskSpace);
    EXPECT_EQ(120, dorod.estimatedDuration);
    EXPECT_TRUE(dorod.transformsRequired);
    // The blocking product's upgrade code equals the main upgrade code expected above. Only this
    // record is checked for it, and the next record is expected to have none.
    EXPECT_EQ(QStringList({QStringLiteral("{6F2C1B8E-4A5D-4C3B-9E21-7D0A5B3C9F10}")}),
              upgradeCodes(dorod.blockingProducts));
    EXPECT_TRUE(list[3]->blockingProducts.isEmpty());

    EXPECT_EQ(targetOsSet_t({2, 3, 4, 5}), list[3]->targetOSs);
    EXPECT_EQ(UNINSTALL_MODE_IF_SAME_VERSION, list[3]->uninstallMode);

    const pkgInfo_t& connectivity = *list[4];
    EXPECT_EQ(7, connectivity.number);
    EXPECT_EQ(QStringLiteral("{0F1E2D3C-4B5A-4697-8877-665544332211}"), connectivity.productCode);
    EXPECT_EQ(QStringLiteral("3.0.2.1"), connectivity.patchVersion);
    EXPECT_EQ(QStringLiteral("2.9.0"), connectivity.backwardCompatibleToVersion);
    EXPECT_EQ(QStringLiteral("Connectivity.ico"), connectivity.iconFile);
    EXPECT_TRUE(connectivity.requireReboot);
    EXPECT_FALSE(connectivity.repair);
    EXPECT_TRUE(connectivity.removeCacheFiles);
    EXPECT_EQ(targetOsSet_t({2, 3, 4}), connectivity.targetOSs);

    const pkgInfo_t& phoneSync = *list[5];
    EXPECT_EQ(5, phoneSync.number);
    EXPECT_EQ(QStringLiteral("BreltPhoneSync"), phoneSync.installationId);
    EXPECT_TRUE(phoneSync.selectable);
    EXPECT_TRUE(phoneSync.defaultSelection);

    const pkgInfo_t& codecs = *list[6];
    EXPECT_EQ(6, codecs.number);
    EXPECT_TRUE(codecs.failedInstallationIgnored);
    // No EXETIMEOUT is expected in this segment, so the time-out stays at the default 600000 ms.
    EXPECT_EQ(600000, codecs.exeTimeout);
}
