// The package list narrowed for an install, a repair and an uninstall, and
// the lookups of a package's values by language and system.

#include "tests/Application/Engine/InstalledStateTestSupport.h"
#include "tests/support/QtMessageCapture.h"

#include "Shared/InstallerTrace.h"

namespace {

// Main package, an ordinary package, an add-on and an outside package;
// the ordinary package's lines come from the test.
QString configuration(const QString& ordinaryLines)
{
    // The ordinary package's lines are appended right after PKG2's VERSION line, so they land in
    // PKG2's segment. guid fills in the product and upgrade codes.
    return QStringLiteral("[GENERAL]\nINSTALLATIONID={MAIN}\nMAINPACKAGE=PKG1\nADDONPACKAGES=PKG3\n"
                          "THIRDPARTYPACKAGES=PKG4\n"
                          "[PKG1]\nPACKAGENAME=Main.msi\nPRODUCTCODE=%1\nUPGRADECODE=%2\nVERSION=2.0\n"
                          "[PKG2]\nPACKAGENAME=Other.msi\nPRODUCTCODE=%3\nUPGRADECODE=%4\nVERSION=1.5\n")
               .arg(guid("P1"), guid("U1"), guid("P2"), guid("U2")) +
           ordinaryLines +
           QStringLiteral("[PKG3]\nPACKAGENAME=Addon.msi\nPRODUCTCODE=%1\nUPGRADECODE=%2\nVERSION=1.0\n"
                          "INSTALLATIONID={A1}\n"
                          "[PKG4]\nPACKAGENAME=Outside.msi\nPRODUCTCODE=%3\nUPGRADECODE=%4\nVERSION=1.0\n")
               .arg(guid("P3"), guid("U3"), guid("P4"), guid("U4"));
}

// Walks GetPackage from index 0 until it fails, so the names come in list order. For narrowed
// settings only what remains is listed.
QStringList names(const CInstallationSettings& settings)
{
    QStringList list;
    pkgInfo_t* package = nullptr;
    for (unsigned i = 0; settings.GetPackage(i, package); ++i)
        list << package->packageName;
    return list;
}

// Listed in the order the configuration declares the packages, which is the order names returns.
const QStringList kAll{"Main.msi", "Other.msi", "Addon.msi", "Outside.msi"};

} // namespace

class PackageFiltersTest : public InstalledStateTest
{
protected:
    void TearDown() override
    {
        // The repair test turns logging on inside its loop, so it is turned off here to keep it
        // from outliving the test.
        installerLoggingEnabled = false;
        InstalledStateTest::TearDown();
    }
};

TEST_F(PackageFiltersTest, AnInstallKeepsTheSelectedPackages)
{
    // Each row gives the packages deselected, the count the handler returns and the names left.
    const struct {
        const char* what;
        QStringList deselected;
        int removed;
        QStringList kept;
    } rows[] = {
        {"all selected", {}, 0, kAll},
        {"two deselected", {"Other.msi", "Addon.msi"}, 2, {"Main.msi", "Outside.msi"}},
        {"none selected", kAll, 4, {}},
    };
    for (const auto& row : rows) {
        auto settings = settingsFromText(configuration(QString()));
        for (const QString& name : row.deselected)
            packageNamed(*settings, name)->selected = false;
        // The return value is the number of packages removed, which equals the number deselected
        // in each row.
        EXPECT_EQ(row.removed, m_handler.RemoveNotSelectedInstallations(settings.get())) << row.what;
        EXPECT_EQ(row.kept, names(*settings)) << row.what;
        // The full list comes back from the backup, removed records alive.
        settings->RestorePackageList();
        EXPECT_EQ(kAll, names(*settings)) << row.what;
    }
    // Null settings remove nothing and return 0.
    EXPECT_EQ(0, m_handler.RemoveNotSelectedInstallations(nullptr));
}

TEST_F(PackageFiltersTest, ARepairKeepsWhatItMayInstallOrRepair)
{
    // Install states are given as raw numbers per row for the main, ordinary and outside packages,
    // while the add-on's state is left as parsed.
    const struct {
        const char* what;
        const char* repairLine;
        int mainState;
        int otherState;
        int outsideState;
        QStringList kept;
    } rows[] = {
        {"not installed", "", 3, 0, 1, {"Main.msi", "Other.msi", "Outside.msi"}},
        {"installed older", "", 0, 1, 0, {"Main.msi", "Other.msi", "Outside.msi"}},
        {"same version, REPAIR", "REPAIR=1\n", 2, 2, 2, {"Main.msi", "Other.msi", "Outside.msi"}},
        {"same version, no REPAIR", "REPAIR=0\n", 2, 2, 2, {"Main.msi", "Outside.msi"}},
        {"installed newer", "", 2, 3, 3, {"Main.msi"}},
        {"unknown state", "", 2, 7, 2, {"Main.msi", "Outside.msi"}},
    };
    for (const auto& row : rows) {
        // The REPAIR line goes into PKG2's segment, so in the same-version rows REPAIR=0 decides
        // whether Other.msi stays.
        auto settings = settingsFromText(configuration(QLatin1String(row.repairLine)));
        packageNamed(*settings, QStringLiteral("Main.msi"))->installState = row.mainState;
        packageNamed(*settings, QStringLiteral("Other.msi"))->installState = row.otherState;
        packageNamed(*settings, QStringLiteral("Outside.msi"))->installState = row.outsideState;
        // Logging is turned on after the settings are built, so the capture holds only the
        // handler's traces.
        installerLoggingEnabled = true;
        QtMessageCapture capture;
        const int removed = m_handler.RemoveNotAllowedRepairs(settings.get());
        // Main.msi is kept in every row, whatever state it is given.
        EXPECT_EQ(row.kept, names(*settings)) << row.what;
        // Every package not kept was removed, the add-on included, so the removed count plus the
        // kept count is four in every row.
        EXPECT_EQ(4 - row.kept.size(), removed) << row.what;
        // The add-on always goes.
        EXPECT_TRUE(capture.contains(
            QStringLiteral("CInstallationPackageHandler::RemoveNotAllowedRepairs() Addon installation -> discarding it")));
        // The END trace carries the same count that the call returns.
        EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationPackageHandler::RemoveNotAllowedRepairs() END, "
                                                    "retCode = ") +
                                     QString::number(removed)));
    }
}

TEST_F(PackageFiltersTest, AnUninstallKeepsTheInstalledPackagesItMayRemove)
{
    // A product code other than P2; its only link to Other.msi is the shared upgrade code U2.
    const QString installedOther = guid("PX");
    const struct {
        const char* what;
        const char* modeLine;
        bool forced;
        bool mainInstalled;
        const char* otherVersion; // installed under another product code; null: not installed
        QStringList kept;
        QString otherCode; // the ordinary package's product code afterwards
    } rows[] = {
        {"always", "UNINSTALLMODE=ALWAYS\n", false, true, "1.5", {"Main.msi", "Other.msi"}, installedOther},
        {"no", "UNINSTALLMODE=NO\n", false, true, "1.5", {"Main.msi"}, guid("P2")},
        {"no, forced", "UNINSTALLMODE=NO\n", true, true, "1.5", {"Main.msi", "Other.msi"}, installedOther},
        {"same version", "UNINSTALLMODE=IF_SAME_VERSION\n", false, true, "1.5", {"Main.msi", "Other.msi"},
         installedOther},
        {"same version, older installed", "UNINSTALLMODE=IF_SAME_VERSION\n", false, true, "1.4", {"Main.msi"},
         guid("P2")},
        {"same version, newer installed", "UNINSTALLMODE=IF_SAME_VERSION\n", false, true, "1.6", {"Main.msi"},
         guid("P2")},
        {"not installed", "UNINSTALLMODE=ALWAYS\n", true, true, nullptr, {"Main.msi"}, guid("P2")},
        {"main not installed", "", false, false, "1.5", {"Other.msi"}, installedOther},
    };
    for (const auto& row : rows) {
        // Each row starts from an empty machine state.
        uninstallAll();
        // Add-on and outside package are installed too: they never stay.
        install(guid("P3"), guid("U3"), QStringLiteral("1.0"));
        install(guid("P4"), guid("U4"), QStringLiteral("1.0"));
        if (row.mainInstalled)
            install(guid("P1"), guid("U1"), QStringLiteral("2.0"));
        if (row.otherVersion)
            install(installedOther, guid("U2"), QLatin1String(row.otherVersion));
        // The mode line lands in PKG2's segment, so UNINSTALLMODE governs Other.msi only.
        auto settings = settingsFromText(configuration(QLatin1String(row.modeLine)));
        // The forced rows add the command-line setting X=ALL. In the "no" mode it keeps Other.msi,
        // but it keeps nothing when Other.msi is not installed.
        if (row.forced)
            settings->StoreCmdLineSetting(QStringLiteral("X"), {QStringLiteral("ALL")});
        // Fills in the installed state that the uninstall filter reads.
        m_handler.ComparePackagesToInstalledVersions(settings.get(), false);

        // The add-on and the outside package are removed even though both are installed.
        EXPECT_EQ(4 - row.kept.size(), m_handler.RemoveNotAllowedUninstalls(settings.get())) << row.what;
        EXPECT_EQ(row.kept, names(*settings)) << row.what;
        settings->RestorePackageList();
        // Other.msi carries installedOther exactly in the rows where it was kept, and keeps its
        // configured P2 in the others.
        EXPECT_EQ(row.otherCode, packageNamed(*settings, QStringLiteral("Other.msi"))->productCode) << row.what;
    }
    // Null settings remove nothing and return 0.
    EXPECT_EQ(0, m_handler.RemoveNotAllowedUninstalls(nullptr));
}

TEST_F(PackageFiltersTest, DetailRecordsAnswerForTheirLanguageAndSystem)
{
    setProfile({QStringLiteral("Version/Major=6"), QStringLiteral("Version/Minor=1")}); // Windows 7
    // These package-level values are 100 of disk space and an EXETIMEOUT of 30, which reads back
    // as 30000 when no record applies.
    auto settings = settingsFromText(configuration(QStringLiteral("REQUIREDDISKSPACE=100\nEXETIMEOUT=30\n")));
    pkgInfo_t* package = packageNamed(*settings, QStringLiteral("Other.msi"));
    pkgDetailInfo_t german;
    german.languages = {1031};
    german.requiredDiskSpace = 200;
    german.transformsRequired = true;
    german.exeTimeout = 5000;
    // The German record overrides all four values the rows check.
    german.reservedCount = 3;
    pkgDetailInfo_t xpOnly;
    xpOnly.languages = {1033};
    // The rows call this a record for another system; under this profile it is not used, so the
    // 1033 rows get the package values.
    xpOnly.targetOSs = {2};
    xpOnly.requiredDiskSpace = 300;
    package->details = {german, xpOnly};

    const struct {
        const char* what;
        int engineValue;
        int language;
        int diskSpace;
        bool transforms;
        int timeout;
        int reserved;
    } rows[] = {
        {"the caller's language has a record", 0, 1031, 200, true, 5000, 3},
        {"the engine value wins over the caller's language", 1031, 1033, 200, true, 5000, 3},
        {"a record for another system", 0, 1033, 100, false, 30000, 0},
        {"no record", 0, 1040, 100, false, 30000, 0},
    };
    for (const auto& row : rows) {
        package->engineValue = row.engineValue;
        EXPECT_EQ(row.diskSpace, m_handler.GetPkgRequiredDiskSpace(package, row.language)) << row.what;
        EXPECT_EQ(row.transforms, m_handler.GetPkgTransformsRequired(package, row.language)) << row.what;
        EXPECT_EQ(row.timeout, m_handler.GetPkgExeTimeout(package, row.language)) << row.what;
        EXPECT_EQ(row.reserved, m_handler.GetPkgReservedCount(package, row.language)) << row.what;
    }
    // A null package gives a timeout of 600.
    EXPECT_EQ(600, m_handler.GetPkgExeTimeout(nullptr, 1031));
}

TEST_F(PackageFiltersTest, LanguageChoiceOfAPackage)
{
    auto settings = settingsFromText(configuration(QStringLiteral("PKGLANGUAGES=1036,1031\n")));
    const pkgInfo_t* package = packageNamed(*settings, QStringLiteral("Other.msi"));
    // The caller's languages in its own order, with the trailing 0 as the fourth entry.
    const int listed[4] = {1040, 1031, 1036, 0};
    const int unlisted[4] = {1040, 1041, 1042, 1043};
    // The caller's order decides: 1040 is not among the package's languages but 1031 is, so 1031
    // is chosen even though the package lists 1036 first.
    EXPECT_EQ(1031, CInstallationPackageHandler::ChoosePkgLanguage(package, listed));
    // With no language in common, the package's first listed language, 1036, is returned.
    EXPECT_EQ(1036, CInstallationPackageHandler::ChoosePkgLanguage(package, unlisted));
    // Main.msi has no PKGLANGUAGES line, so 0 is returned, as it is for a null package.
    EXPECT_EQ(0, CInstallationPackageHandler::ChoosePkgLanguage(packageNamed(*settings, QStringLiteral("Main.msi")),
                                                                 unlisted));
    EXPECT_EQ(0, CInstallationPackageHandler::ChoosePkgLanguage(nullptr, listed));
}
