/*
 * Checks how CInstallationSettings reads [CUSTOMACTION] segments and later prunes them. Each test
 * writes a configuration text through ConfigurationFileTest::load, then inspects the per-phase
 * action lists through the count and Get...CA queries, which hand out copies. EXECUTE picks phases
 * by finding phase words in its value, and the other keys fill fields of customActionInfo_t.
 * RemoveCAsNotForThisOS drops actions whose platform or system list does not fit, and resolves
 * AFFECTEDPKG to a product code. Tracing is switched on only where a test captures Qt messages.
 */
#include "Shared/InstallerTrace.h"
#include "tests/Application/Settings/ConfigurationTestSupport.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/SettingsRecords.h"

#include <gtest/gtest.h>

#include <set>

using CustomActionSegmentTest = ConfigurationFileTest;

namespace {

// Two packages with product codes, with PKG1 named as main package, so tests that append a
// [CUSTOMACTION] segment have packages to refer to.
const char kTwoPackages[] = "[GENERAL]\n"
                            "MAINPACKAGE=PKG1\n"
                            "[PKG1]\n"
                            "PACKAGENAME=One.msi\n"
                            "PRODUCTCODE={11111111-1111-1111-1111-111111111111}\n"
                            "[PKG2]\n"
                            "PACKAGENAME=Two.msi\n"
                            "PRODUCTCODE={22222222-2222-2222-2222-222222222222}\n";

// The phases whose lists hold at least one action.
std::set<int> phasesWithActions(const CInstallationSettings& settings)
{
    // Phases are collected as plain ints, so a case can list them either by enum name or by
    // number.
    std::set<int> phases;
    for (int phase = 0; phase < CA_PHASE_COUNT; ++phase) {
        if (settings.GetNumberOfCAs(static_cast<caPhase_t>(phase)) > 0)
            phases.insert(phase);
    }
    return phases;
}

} // namespace

TEST_F(CustomActionSegmentTest, EveryKeyFillsItsField)
{
    // Tracing is on so that the capture would see any message caused by the unknown key NOSUCHKEY.
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    // AffectedPkg is written in mixed case and still fills affectedPackage, so keys are matched
    // regardless of case; the spaces around ESTIMATEDDURATION's 12 are trimmed before parsing.
    load(QString::fromLatin1(kTwoPackages) + QStringLiteral("[CUSTOMACTION]\n"
                                                            "AffectedPkg=PKG2\n"
                                                            "EXECUTE=BeforeInstall, afterRepair; AFTERUNINSTALL\n"
                                                            "FILENAME=Tool Setup.exe\n"
                                                            "COMMANDLINE=/quiet /dir=\"C:\\a b\"\n"
                                                            "ACCEPTEDRETURNVALUES=0,3010\n"
                                                            "IGNORERETURNVALUE=1\n"
                                                            "ERRORID=20401\n"
                                                            "PLATFORM=64\n"
                                                            "TARGETOSS=winXP,Win7\n"
                                                            "ESTIMATEDDURATION= 12 \n"
                                                            "IGNOREINREBOOTCASE=1\n"
                                                            "COMPONENTPRODUCTCODE={CCCCCCCC-0000-0000-0000-000000000000}\n"
                                                            "COMPONENTCODE={DDDDDDDD-0000-0000-0000-000000000000}\n"
                                                            "NOSUCHKEY=passed over\n"));
    // EXECUTE names three phases, so one record lands in before-install, after-repair and
    // after-uninstall, and the other three lists stay empty.
    EXPECT_EQ(1u, m_settings.GetNumberOfBeforeInstallCAs());
    EXPECT_EQ(0u, m_settings.GetNumberOfAfterInstallCAs());
    EXPECT_EQ(0u, m_settings.GetNumberOfBeforeRepairCAs());
    EXPECT_EQ(1u, m_settings.GetNumberOfAfterRepairCAs());
    EXPECT_EQ(0u, m_settings.GetNumberOfBeforeUninstallCAs());
    EXPECT_EQ(1u, m_settings.GetNumberOfAfterUninstallCAs());

    customActionInfo_t action;
    ASSERT_TRUE(m_settings.GetAfterRepairCA(0, action));
    EXPECT_EQ(QStringLiteral("PKG2"), action.affectedPackage);
    // affectedProductCode is still empty because it is only resolved by RemoveCAsNotForThisOS,
    // which this test never calls.
    EXPECT_TRUE(action.affectedProductCode.isEmpty());
    EXPECT_TRUE(action.addonInstallationId.isEmpty());
    // execute keeps the raw value with its mixed case, commas and semicolons; only phase selection
    // reads words out of it.
    EXPECT_EQ(QStringLiteral("BeforeInstall, afterRepair; AFTERUNINSTALL"), action.execute);
    EXPECT_EQ(QStringLiteral("Tool Setup.exe"), action.fileName);
    EXPECT_EQ(QStringLiteral("/quiet /dir=\"C:\\a b\""), action.commandLine);
    EXPECT_EQ(QStringLiteral("0,3010"), action.acceptedReturnValues);
    EXPECT_EQ(QStringLiteral("1"), action.ignoreReturnValue);
    EXPECT_EQ(QStringLiteral("20401"), action.errorId);
    EXPECT_TRUE(action.programFolder.isEmpty());
    EXPECT_EQ(PLATFORM_64BIT, action.platform);
    // System words are matched regardless of case ("winXP" is accepted) and here separated by a
    // comma.
    EXPECT_EQ(targetOsSet_t({TARGET_OS_WINXP, TARGET_OS_WIN7}), action.targetOSs);
    EXPECT_EQ(12, action.estimatedDuration);
    EXPECT_TRUE(action.ignoreInRebootCase);
    EXPECT_EQ(QStringLiteral("{CCCCCCCC-0000-0000-0000-000000000000}"), action.componentProductCode);
    EXPECT_EQ(QStringLiteral("{DDDDDDDD-0000-0000-0000-000000000000}"), action.componentCode);

    // The three phases hold copies of one record.
    for (const customActionInfo_t& copy : customActionRecords(m_settings)) {
        EXPECT_EQ(action.fileName, copy.fileName);
        EXPECT_EQ(action.execute, copy.execute);
    }
    // An unknown key of this segment writes nothing.
    for (const QString& line : capture.lines())
        EXPECT_FALSE(line.contains(QLatin1String("NOSUCHKEY"))) << qPrintable(line);
}

TEST_F(CustomActionSegmentTest, ASegmentWithOnlyAPhaseTakesTheDefaults)
{
    // With EXECUTE alone, every other field must show its default: empty texts, PLATFORM_ANY, no
    // systems, zero duration and false.
    load(QStringLiteral("[CUSTOMACTION]\nEXECUTE=AfterInstall\n"));
    customActionInfo_t action;
    ASSERT_TRUE(m_settings.GetAfterInstallCA(0, action));
    for (const QString& text : {action.affectedPackage, action.affectedProductCode, action.addonInstallationId,
                                action.fileName, action.commandLine, action.acceptedReturnValues,
                                action.ignoreReturnValue, action.errorId, action.programFolder,
                                action.componentProductCode, action.componentCode})
        EXPECT_TRUE(text.isEmpty()) << qPrintable(text);
    EXPECT_EQ(PLATFORM_ANY, action.platform);
    EXPECT_TRUE(action.targetOSs.empty());
    EXPECT_EQ(0, action.estimatedDuration);
    EXPECT_FALSE(action.ignoreInRebootCase);
}

TEST_F(CustomActionSegmentTest, ExecuteSelectsThePhasesByTheirWords)
{
    // Words are found inside the value, in any case: "AfterInstallAfterRepair" selects two phases
    // without a separator, while "Install" or "Before Install" with a space selects none. A
    // segment without EXECUTE joins no list, and a repeated EXECUTE key replaces the earlier one,
    // as the last case shows.
    const struct {
        const char* execute;
        std::set<int> phases;
    } cases[] = {
        {"EXECUTE=BeforeInstall, BeforeRepair, BeforeUninstall",
         {CA_PHASE_BEFORE_INSTALL, CA_PHASE_BEFORE_REPAIR, CA_PHASE_BEFORE_UNINSTALL}},
        {"EXECUTE=BeforeUninstall", {CA_PHASE_BEFORE_UNINSTALL}},
        {"EXECUTE=AfterUninstall", {CA_PHASE_AFTER_UNINSTALL}},
        {"EXECUTE=afterinstall", {CA_PHASE_AFTER_INSTALL}},
        {"EXECUTE=AfterInstallAfterRepair", {CA_PHASE_AFTER_INSTALL, CA_PHASE_AFTER_REPAIR}},
        {"EXECUTE=AFTERUNINSTALL;BEFOREREPAIR;AFTERREPAIR;BEFOREINSTALL;AFTERINSTALL;BEFOREUNINSTALL",
         {0, 1, 2, 3, 4, 5}},
        {"EXECUTE=Install", {}},
        {"EXECUTE=Before Install", {}},
        {"FILENAME=NoPhase.exe", {}},
        {"EXECUTE=BeforeInstall\nEXECUTE=AfterRepair", {CA_PHASE_AFTER_REPAIR}},
    };
    for (const auto& entry : cases) {
        // A fresh settings object per case, because each loaded segment adds to the lists of the
        // object it is given.
        CInstallationSettings settings;
        load(settings, QStringLiteral("[CUSTOMACTION]\n%1\n").arg(QLatin1String(entry.execute)));
        EXPECT_EQ(entry.phases, phasesWithActions(settings)) << entry.execute;
    }
}

TEST_F(CustomActionSegmentTest, ValueRulesOfNumbersFlagsAndPlatforms)
{
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    // In the first segment no value is accepted: "any" is no platform, "abc" no duration, "2" does
    // not set the reboot flag and "Windows8" is no system word, so each field keeps its default
    // and the platform text is traced. The second segment separates system words with spaces.
    load(QStringLiteral("[CUSTOMACTION]\nEXECUTE=BeforeInstall\nPLATFORM=any\nESTIMATEDDURATION=abc\n"
                        "IGNOREINREBOOTCASE=2\nTARGETOSS=Windows8\n"
                        "[CUSTOMACTION]\nEXECUTE=BeforeInstall\nPLATFORM=32\nTARGETOSS=WIN2000 WinVista win8\n"));
    customActionInfo_t action;
    ASSERT_TRUE(m_settings.GetBeforeInstallCA(0, action));
    EXPECT_EQ(PLATFORM_ANY, action.platform);
    EXPECT_EQ(0, action.estimatedDuration);
    EXPECT_FALSE(action.ignoreInRebootCase);
    EXPECT_TRUE(action.targetOSs.empty());
    EXPECT_TRUE(capture.contains(QStringLiteral("Unknown platform: any")));
    ASSERT_TRUE(m_settings.GetBeforeInstallCA(1, action));
    EXPECT_EQ(PLATFORM_32BIT, action.platform);
    EXPECT_EQ(targetOsSet_t({TARGET_OS_WIN2000, TARGET_OS_WINVISTA, TARGET_OS_WIN8}), action.targetOSs);
}

TEST_F(CustomActionSegmentTest, CopiesLeaveTheListsAlone)
{
    load(QStringLiteral("[CUSTOMACTION]\nEXECUTE=BeforeInstall\nFILENAME=a.exe\n"));
    customActionInfo_t action;
    // The getter fills a copy: changing it and reading index 0 again brings back the stored name.
    ASSERT_TRUE(m_settings.GetBeforeInstallCA(0, action));
    action.fileName = QStringLiteral("changed.exe");
    ASSERT_TRUE(m_settings.GetBeforeInstallCA(0, action));
    EXPECT_EQ(QStringLiteral("a.exe"), action.fileName);

    // An index at the count leaves the output as it was.
    action.fileName = QStringLiteral("kept");
    EXPECT_FALSE(m_settings.GetBeforeInstallCA(1, action));
    EXPECT_FALSE(m_settings.GetAfterInstallCA(0, action));
    // A phase past the last one and a negative phase are both rejected, with false from GetCA and
    // a count of zero.
    EXPECT_FALSE(m_settings.GetCA(static_cast<caPhase_t>(CA_PHASE_COUNT), 0, action));
    EXPECT_EQ(0u, m_settings.GetNumberOfCAs(static_cast<caPhase_t>(-1)));
    EXPECT_EQ(QStringLiteral("kept"), action.fileName);
}

TEST_F(CustomActionSegmentTest, ActionsThatDoNotFitTheSystemAreRemovedWithTheirTraces)
{
    // The trace names the system and the 64-bit flag as numbers, which each case fills in with
    // arg.
    const QString removing = QStringLiteral("CInstallationSettings::removeCA(targetOs: %1, b64bitSystem: %2) removing "
                                            "CA: strExecute: BeforeInstall, strExeName: Fitting.exe due to not "
                                            "matching os list");
    // Fitting.exe is limited to winXP and 32-bit, so it stays only on 32-bit XP. One mismatch
    // (64-bit XP, or 32-bit Win7) expects one trace; both mismatching on 64-bit Win7 expects the
    // same line twice. Anywhere.exe sets neither key and always stays.
    const struct {
        int targetOs;
        bool b64bit;
        bool stays;
        int traces;
    } cases[] = {
        {TARGET_OS_WINXP, false, true, 0},
        {TARGET_OS_WINXP, true, false, 1},
        {TARGET_OS_WIN7, false, false, 1},
        {TARGET_OS_WIN7, true, false, 2},
    };
    for (const auto& entry : cases) {
        // Combines both inputs into one number, e.g. a system value of 3 on 64-bit shows as 31.
        SCOPED_TRACE(entry.targetOs * 10 + entry.b64bit);
        CInstallationSettings settings;
        load(settings, QStringLiteral("[CUSTOMACTION]\nEXECUTE=BeforeInstall\nFILENAME=Fitting.exe\n"
                                      "TARGETOSS=winXP\nPLATFORM=32\n"
                                      "[CUSTOMACTION]\nEXECUTE=BeforeInstall\nFILENAME=Anywhere.exe\n"));
        installerLoggingEnabled = true;
        // Tracing and capture start after load, so the line count only holds messages from the
        // removal.
        QtMessageCapture capture;
        settings.RemoveCAsNotForThisOS(entry.targetOs, entry.b64bit);
        installerLoggingEnabled = false;

        QStringList names;
        customActionInfo_t action;
        // Reads until the getter fails at the count, so the list order of the kept actions is
        // checked too.
        for (unsigned i = 0; settings.GetBeforeInstallCA(i, action); ++i)
            names << action.fileName;
        EXPECT_EQ(entry.stays ? QStringList({QStringLiteral("Fitting.exe"), QStringLiteral("Anywhere.exe")})
                              : QStringList({QStringLiteral("Anywhere.exe")}),
                  names);
        const QString trace = removing.arg(entry.targetOs).arg(entry.b64bit ? 1 : 0);
        EXPECT_EQ(entry.traces, capture.lines().count(trace));
        EXPECT_EQ(entry.traces, capture.lines().size());
    }
}

TEST_F(CustomActionSegmentTest, PlatformAloneDecidesWithoutSystems)
{
    load(QStringLiteral("[CUSTOMACTION]\nEXECUTE=AfterUninstall\nFILENAME=x64.exe\nPLATFORM=64\n"
                        "[CUSTOMACTION]\nEXECUTE=AfterUninstall\nFILENAME=win8.exe\nTARGETOSS=WIN8\n"));
    // On 64-bit Win8 both actions fit: x64.exe has no system list, so its platform alone decides,
    // and win8.exe has no platform and a matching system.
    m_settings.RemoveCAsNotForThisOS(TARGET_OS_WIN8, true);
    EXPECT_EQ(2u, m_settings.GetNumberOfAfterUninstallCAs());
    // On 32-bit Win8 only the 64-bit action is dropped.
    m_settings.RemoveCAsNotForThisOS(TARGET_OS_WIN8, false);
    customActionInfo_t action;
    ASSERT_EQ(1u, m_settings.GetNumberOfAfterUninstallCAs());
    ASSERT_TRUE(m_settings.GetAfterUninstallCA(0, action));
    EXPECT_EQ(QStringLiteral("win8.exe"), action.fileName);
}

TEST_F(CustomActionSegmentTest, AffectedPackageIsFoundByItsPositionInTheList)
{
    const QString first = QStringLiteral("{11111111-1111-1111-1111-111111111111}");
    const QString second = QStringLiteral("{22222222-2222-2222-2222-222222222222}");
    const QString third = QStringLiteral("{33333333-3333-3333-3333-333333333333}");
    // The add-on PKG2 moves behind PKG3, so position 2 is PKG3.
    const QString packages = QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG1\nADDONPACKAGES=PKG2\n"
                                            "[PKG1]\nPRODUCTCODE=%1\n[PKG2]\nPRODUCTCODE=%2\n[PKG3]\nPRODUCTCODE=%3\n")
                                 .arg(first, second, third);
    // "PKG" is removed from AFFECTEDPKG ("PKGPKG1" leaves "1", "PKGx" leaves "x", "2" stays "2")
    // and the rest is read as a position in the package list after add-ons move to its end. With
    // PKG1, PKG3, PKG2 in that order, 2 gives the third code and 3 the second; 0, 4, a non-number,
    // or 2 with one package give no code.
    const struct {
        const char* affected;
        int packageCount;
        const char* strippedText;
        QString productCode;
    } cases[] = {
        {"PKG1", 3, "1", first},
        {"PKG2", 3, "2", third},
        {"PKG3", 3, "3", second},
        {"PKG4", 3, "4", QString()},
        {"PKG2", 1, "2", QString()},
        {"PKG0", 3, "0", QString()},
        {"PKGx", 3, "x", QString()},
        {"2", 3, "2", third},
        {"PKGPKG1", 3, "1", first},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.affected);
        // The one-package text has no [GENERAL] segment, so PKG1 is the only package and position
        // 2 lies beyond the list.
        QString text = entry.packageCount == 1 ? QStringLiteral("[PKG1]\nPRODUCTCODE=%1\n").arg(first) : packages;
        text += QStringLiteral("[CUSTOMACTION]\nEXECUTE=BeforeRepair\nAFFECTEDPKG=%1\n").arg(QLatin1String(entry.affected));
        CInstallationSettings settings;
        load(settings, text);
        // A second run reads the stripped number again.
        for (int run = 0; run < 2; ++run) {
            // Win7 on 64-bit fits the action, which sets neither platform nor systems, so it stays
            // and only its package fields change.
            settings.RemoveCAsNotForThisOS(TARGET_OS_WIN7, true);
            customActionInfo_t action;
            ASSERT_TRUE(settings.GetBeforeRepairCA(0, action));
            EXPECT_EQ(QString::fromLatin1(entry.strippedText), action.affectedPackage);
            EXPECT_EQ(entry.productCode, action.affectedProductCode);
        }
    }
}

TEST_F(CustomActionSegmentTest, PositionZeroNamesTheKeptMainPackage)
{
    load(QString::fromLatin1(kTwoPackages)
         + QStringLiteral("[CUSTOMACTION]\nEXECUTE=BeforeUninstall\nAFFECTEDPKG=PKG0\n"));
    // The main package is removed from the list before the action is resolved, and position 0
    // still yields its product code.
    ASSERT_TRUE(m_settings.RemovePackage(static_cast<unsigned>(m_settings.GetMainPackageIndex()), false));
    m_settings.RemoveCAsNotForThisOS(TARGET_OS_WIN7, true);
    customActionInfo_t action;
    ASSERT_TRUE(m_settings.GetBeforeUninstallCA(0, action));
    EXPECT_EQ(QStringLiteral("{11111111-1111-1111-1111-111111111111}"), action.affectedProductCode);
}
