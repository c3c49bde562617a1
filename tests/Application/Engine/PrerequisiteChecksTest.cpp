// The package handler's prerequisite checks: administrator rights,
// blocking and required products.

#include "tests/Application/Engine/InstalledStateTestSupport.h"

namespace {

// One dependency entry on the main package, an optional second package
// of the run ("Other.msi") and what is installed.
struct dependencyCase_t {
    // Label shown through SCOPED_TRACE, so a failure names its row.
    const char* what;
    const char* installed;    // version of the installed product, or nullptr
    const char* versionMin;   // nullptr: not given
    // Upper bound; nullptr: not given.
    const char* versionMax;
    const char* otherVersion; // Other.msi in the payload, or nullptr
    // Applied to Other.msi by prepare, and only when otherVersion is set.
    bool otherSelected;
    // When true, Other.msi carries the dependency's upgrade code in lower case.
    bool otherUpgradeLowerCase;
};

QString line(const char* key, const char* value)
{
    // Returns "key=value\n", or an empty string when the value is null, so an absent bound leaves
    // no key at all. For example, line("VERSIONMIN", "2.0") gives "VERSIONMIN=2.0\n".
    return value ? QStringLiteral("%1=%2\n").arg(QLatin1String(key), QLatin1String(value)) : QString();
}

// Builds settings text with PKG1 (Main.msi, version 2.0) as the main package and one dependency
// segment with upgrade code guid("UD") that affects PKG1. PKG2 (Other.msi) is added only when the
// case gives otherVersion.
QString configuration(const char* segment, const dependencyCase_t& c, const QString& extraOther = QString())
{
    QString text = QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG1\nMANUFACTURER=Brelt\n");
    text += QStringLiteral("[%1]\nUPGRADECODE=%2\n").arg(QLatin1String(segment), guid("UD"));
    text += line("VERSIONMIN", c.versionMin) + line("VERSIONMAX", c.versionMax);
    text += QStringLiteral("AFFECTEDPKGS=PKG1\n");
    text += QStringLiteral("[PKG1]\nPACKAGENAME=Main.msi\nPRODUCTCODE=%1\nUPGRADECODE=%2\nVERSION=2.0\n")
                .arg(guid("P1"), guid("U1"));
    if (c.otherVersion) {
        const QString upgrade = c.otherUpgradeLowerCase ? guid("UD").toLower() : guid("UD");
        // extraOther follows PKG2's lines, so its keys belong to Other.msi. It is dropped when no
        // Other.msi is written.
        text += QStringLiteral("[PKG2]\nPACKAGENAME=Other.msi\nUPGRADECODE=%1\nVERSION=%2\n")
                    .arg(upgrade, QLatin1String(c.otherVersion)) +
                extraOther;
    }
    return text;
}

} // namespace

class PrerequisiteChecksTest : public InstalledStateTest
{
protected:
    // Loads the case and installs what it says; the main package is tested.
    std::unique_ptr<CInstallationSettings> prepare(const char* segment, const dependencyCase_t& c,
                                                   const QString& extraOther = QString())
    {
        // Rows share one fixture, so the products installed by the previous row are removed first.
        uninstallAll();
        auto settings = settingsFromText(configuration(segment, c, extraOther));
        if (c.otherVersion)
            packageNamed(*settings, QStringLiteral("Other.msi"))->selected = c.otherSelected;
        if (c.installed)
            install(guid("PD"), guid("UD"), QLatin1String(c.installed), QStringLiteral("Dependency"));
        return settings;
    }
};

TEST_F(PrerequisiteChecksTest, AdministratorRightsFromTheShell)
{
    // The shell profile starts as administrator; switching "System/Administrator" off makes the
    // check report false.
    EXPECT_TRUE(m_handler.IsAdministrator());
    setProfile(QStringLiteral("System/Administrator"), false);
    EXPECT_FALSE(m_handler.IsAdministrator());
}

// An installed blocking product always blocks, with 2 when its single
// bound is crossed; a selected package of the run blocks only through a
// bound it reaches (or with both bounds given). The bounds mean different
// things for the two, and the selected package's upgrade code is compared
// with case.
TEST_F(PrerequisiteChecksTest, BlockingProducts)
{
    // Each row holds the case, the return code expected from CheckForBlockingProducts, and the
    // name and version it fills in. Both strings are empty when nothing blocks.
    const struct {
        dependencyCase_t c;
        int result;
        const char* name;
        const char* version;
    } rows[] = {
        {{"installed, no bounds", "1.0", nullptr, nullptr, nullptr, true, false}, 1, "Dependency", "1.0"},
        {{"installed below the minimum", "1.0", "2.0", nullptr, nullptr, true, false}, 2, "Dependency", "1.0"},
        {{"installed at the minimum", "2.0", "2.0", nullptr, nullptr, true, false}, 1, "Dependency", "2.0"},
        {{"installed above the maximum", "3.0", nullptr, "2.0", nullptr, true, false}, 2, "Dependency", "3.0"},
        {{"installed at the maximum", "2.0", nullptr, "2.0", nullptr, true, false}, 1, "Dependency", "2.0"},
        {{"installed, both bounds crossed", "9.0", "2.0", "3.0", nullptr, true, false}, 1, "Dependency", "9.0"},
        {{"installed wins over the payload", "1.0", nullptr, nullptr, "5.0", true, false}, 1, "Dependency", "1.0"},
        {{"nothing installed or selected", nullptr, "1.0", nullptr, nullptr, true, false}, 0, "", ""},
        {{"selected, no bounds", nullptr, nullptr, nullptr, "2.0", true, false}, 0, "", ""},
        {{"selected, both bounds", nullptr, "8.0", "9.0", "2.0", true, false}, 1, "Other.msi", "2.0"},
        {{"selected reaches the minimum", nullptr, "2.0", nullptr, "2.0", true, false}, 2, "Other.msi", "2.0"},
        {{"selected below the minimum", nullptr, "2.1", nullptr, "2.0", true, false}, 0, "", ""},
        {{"selected reaches the maximum", nullptr, nullptr, "2.0", "2.0", true, false}, 2, "Other.msi", "2.0"},
        {{"selected above the maximum", nullptr, nullptr, "1.9", "2.0", true, false}, 0, "", ""},
        {{"not selected", nullptr, "1.0", nullptr, "2.0", false, false}, 0, "", ""},
        {{"upgrade code in other case", nullptr, "1.0", nullptr, "2.0", true, true}, 0, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.c.what);
        auto settings = prepare("BLOCKINGPRODUCT1", row.c);
        // Fresh strings for each row, so a previous row's name or version cannot carry over.
        QString name;
        QString version;
        EXPECT_EQ(m_handler.CheckForBlockingProducts(packageNamed(*settings, QStringLiteral("Main.msi")),
                                                     settings.get(), name, version),
                  row.result);
        EXPECT_EQ(name, QLatin1String(row.name));
        EXPECT_EQ(version, QLatin1String(row.version));
    }
}

TEST_F(PrerequisiteChecksTest, BlockingEntryWithoutUpgradeCodeNeverBlocks)
{
    // The installed product and the main package both have upgrade code UD, but the blocking entry
    // names no upgrade code.
    install(guid("PD"), guid("UD"), QStringLiteral("1.0"));
    auto settings = settingsFromText(QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG1\n"
                                                    "[BLOCKINGPRODUCT1]\nVERSIONMIN=1.0\n"
                                                    "[PKG1]\nPACKAGENAME=Main.msi\nUPGRADECODE=%1\nVERSION=2.0\n")
                                         .arg(guid("UD")));
    QString name;
    QString version;
    pkgInfo_t* main = packageNamed(*settings, QStringLiteral("Main.msi"));
    // The entry is still loaded, so the 0 below comes from the check and not from a dropped entry.
    ASSERT_EQ(main->blockingProducts.size(), 1);
    EXPECT_EQ(m_handler.CheckForBlockingProducts(main, settings.get(), name, version), 0);
    // A null package also yields 0.
    EXPECT_EQ(m_handler.CheckForBlockingProducts(nullptr, settings.get(), name, version), 0);
}

// A required product must be installed in its bounds, or else be brought by
// a selected package of the run (upgrade codes compared without case), whose
// backwards-compatible version may stand in for a version above the maximum.
TEST_F(PrerequisiteChecksTest, RequiredProducts)
{
    // Each row adds an optional BACKWARDCOMPATIBLETOVERSION for Other.msi and the expected result.
    // For example, Other.msi 4.0 is above the maximum 3.0, yet a compatible 2.5 lies within and
    // satisfies, while 3.5 does not.
    const struct {
        dependencyCase_t c;
        const char* backwardCompatible;
        bool satisfied;
    } rows[] = {
        {{"installed within the bounds", "2.0", "1.0", "3.0", nullptr, true, false}, nullptr, true},
        {{"installed without bounds", "0.1", nullptr, nullptr, nullptr, true, false}, nullptr, true},
        {{"installed below the minimum", "0.5", "1.0", nullptr, nullptr, true, false}, nullptr, false},
        {{"installed above the maximum", "4.0", nullptr, "3.0", nullptr, true, false}, nullptr, false},
        {{"installed too new, payload fits", "4.0", nullptr, "3.0", "2.5", true, false}, nullptr, true},
        {{"nothing installed or selected", nullptr, nullptr, nullptr, nullptr, true, false}, nullptr, false},
        {{"selected", nullptr, nullptr, nullptr, "2.0", true, false}, nullptr, true},
        {{"selected, upgrade code in other case", nullptr, "1.0", nullptr, "2.0", true, true}, nullptr, true},
        {{"selected below the minimum", nullptr, "1.0", nullptr, "0.5", true, false}, nullptr, false},
        {{"selected above the maximum", nullptr, nullptr, "3.0", "4.0", true, false}, nullptr, false},
        {{"selected above, compatible within", nullptr, nullptr, "3.0", "4.0", true, false}, "2.5", true},
        {{"selected above, compatible above too", nullptr, nullptr, "3.0", "4.0", true, false}, "3.5", false},
        {{"ordinary package not held back", nullptr, nullptr, nullptr, "2.0", false, false}, nullptr, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.c.what);
        // The key goes into Other.msi's section through configuration's extraOther.
        const QString extra = row.backwardCompatible
                                  ? QStringLiteral("BACKWARDCOMPATIBLETOVERSION=%1\n")
                                        .arg(QLatin1String(row.backwardCompatible))
                                  : QString();
        auto settings = prepare("REQUIREDPRODUCT1", row.c, extra);
        EXPECT_EQ(m_handler.CheckForRequiredProducts(packageNamed(*settings, QStringLiteral("Main.msi")),
                                                     settings.get()),
                  row.satisfied);
    }
}

// Only for the main package does an unselected ordinary package count,
// and only while nothing holds it back.
TEST_F(PrerequisiteChecksTest, UnselectedOrdinaryPackageCountsOnlyForTheMainPackage)
{
    const dependencyCase_t c{"unselected", nullptr, nullptr, nullptr, "2.0", false, false};
    auto settings = prepare("REQUIREDPRODUCT1", c);
    pkgInfo_t* main = packageNamed(*settings, QStringLiteral("Main.msi"));
    pkgInfo_t* other = packageNamed(*settings, QStringLiteral("Other.msi"));
    // With no bounds, the unselected Other.msi 2.0 still counts for the main package.
    EXPECT_TRUE(m_handler.CheckForRequiredProducts(main, settings.get()));
    // Status 3 holds Other.msi back, so the requirement is no longer met.
    other->packageStatus = 3;
    EXPECT_FALSE(m_handler.CheckForRequiredProducts(main, settings.get()));
    // The status goes back to 0, so only the type change decides the next result.
    other->packageStatus = 0;
    main->type = PKG_TYPE_ADDON;
    EXPECT_FALSE(m_handler.CheckForRequiredProducts(main, settings.get()));
}

TEST_F(PrerequisiteChecksTest, NothingRequiredPasses)
{
    // Without any REQUIREDPRODUCT section, both a real package and a null one pass.
    auto settings = settingsFromText(
        QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG1\n[PKG1]\nPACKAGENAME=Main.msi\nVERSION=2.0\n"));
    EXPECT_TRUE(m_handler.CheckForRequiredProducts(packageNamed(*settings, QStringLiteral("Main.msi")),
                                                   settings.get()));
    EXPECT_TRUE(m_handler.CheckForRequiredProducts(nullptr, settings.get()));
}

TEST_F(PrerequisiteChecksTest, HiddenDependenciesOfTheMainPackage)
{
    // No dependency sections at all: any hidden dependency comes only from the other package's
    // status.
    auto settings = settingsFromText(QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG1\n"
                                                    "[PKG1]\nPACKAGENAME=Main.msi\n"
                                                    "[PKG2]\nPACKAGENAME=Other.msi\n"));
    pkgInfo_t* main = packageNamed(*settings, QStringLiteral("Main.msi"));
    pkgInfo_t* other = packageNamed(*settings, QStringLiteral("Other.msi"));
    const struct {
        int status;
        bool ignored;
        bool hidden;
    } rows[] = {{0, false, false}, {3, false, false}, {1, false, true}, {2, false, true}, {2, true, false}};
    for (const auto& row : rows) {
        other->packageStatus = row.status;
        other->failedInstallationIgnored = row.ignored;
        EXPECT_EQ(m_handler.CheckHiddenPackageDependencies(main, settings.get()), row.hidden)
            << row.status << (row.ignored ? " ignored" : "");
        // Other.msi is not the main package and never has one, whatever its status.
        EXPECT_FALSE(m_handler.CheckHiddenPackageDependencies(other, settings.get()));
    }
}

TEST_F(PrerequisiteChecksTest, ValidatePackageStatusMarksWhatCannotBeInstalled)
{
    // PKG2 requires product UR, which is never installed. PKG4 is an add-on installed in its own
    // version 1.0, and PKG3 has no dependencies.
    auto settings = settingsFromText(
        QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG1\nADDONPACKAGES=PKG4\n"
                       "[PKG1]\nPACKAGENAME=Main.msi\nPRODUCTCODE=%1\nUPGRADECODE=%2\nVERSION=2.0\n"
                       "[REQUIREDPRODUCT1]\nUPGRADECODE=%3\nAFFECTEDPKGS=PKG2\n"
                       "[PKG2]\nPACKAGENAME=NeedsSomething.msi\nPRODUCTCODE=%4\nVERSION=1.0\n"
                       "[PKG3]\nPACKAGENAME=Fresh.msi\nPRODUCTCODE=%5\nUPGRADECODE=%6\nVERSION=1.0\n"
                       "[PKG4]\nPACKAGENAME=Addon.msi\nPRODUCTCODE=%7\nUPGRADECODE=%8\nVERSION=1.0\n")
            .arg(guid("P1"), guid("U1"), guid("UR"), guid("P2"), guid("P3"), guid("U3"), guid("P4"), guid("U4")));
    install(guid("P4"), guid("U4"), QStringLiteral("1.0"));
    pkgInfo_t* main = packageNamed(*settings, QStringLiteral("Main.msi"));
    pkgInfo_t* needs = packageNamed(*settings, QStringLiteral("NeedsSomething.msi"));
    pkgInfo_t* fresh = packageNamed(*settings, QStringLiteral("Fresh.msi"));
    pkgInfo_t* addon = packageNamed(*settings, QStringLiteral("Addon.msi"));
    // Fresh starts at 2 to show that validation sets it back to 0 when nothing holds it back.
    fresh->packageStatus = 2;

    // Returns true because statuses changed.
    EXPECT_TRUE(m_handler.ValidatePackageStatus(main, settings.get()));
    // NeedsSomething gets status 1 because its required product is missing.
    EXPECT_EQ(needs->packageStatus, 1);
    EXPECT_EQ(fresh->packageStatus, 0);
    EXPECT_EQ(addon->packageStatus, 3) << "installed in the same version";
    EXPECT_EQ(main->packageStatus, 0) << "the target itself is not examined";

    // Now the main package is held back by its hidden dependency.
    EXPECT_TRUE(m_handler.ValidatePackageStatus(nullptr, settings.get()));
    // This pass examines the main package too: NeedsSomething at status 1 is a hidden dependency,
    // as in HiddenDependenciesOfTheMainPackage.
    EXPECT_EQ(main->packageStatus, 2);
    // Nothing changes any more.
    EXPECT_FALSE(m_handler.ValidatePackageStatus(nullptr, settings.get()));
}
