// The run's packages against the installed products: start-up mode,
// install states and the packages that are not for the running Windows.

#include "tests/Application/Engine/InstalledStateTestSupport.h"

namespace {

// The main product's configuration: %1 is its product code, %2 its upgrade code, and its version
// is 2.0.0.0.
const QString kMainConfiguration = QStringLiteral(
    "[GENERAL]\n"
    "MAINPACKAGE=PKG1\n"
    "MANUFACTURER=Brelt\n"
    "INSTALLATIONID={11111111-0000-0000-0000-000000000000}\n"
    "[PKG1]\n"
    "PACKAGENAME=Main.msi\n"
    "PRODUCTCODE=%1\n"
    "UPGRADECODE=%2\n"
    "VERSION=2.0.0.0\n");

// Appended to the main configuration, this declares PKG2 as an add-on package whose installation
// id matches kAddonConfiguration.
const QString kAddonPackage = QStringLiteral(
    "[GENERAL]\n"
    "ADDONPACKAGES=PKG2\n"
    "[PKG2]\n"
    "PACKAGENAME=Addon.msi\n"
    "PRODUCTCODE=%1\n"
    "UPGRADECODE=%2\n"
    "VERSION=1.0\n"
    "INSTALLATIONID={22222222-0000-0000-0000-000000000000}\n");

// The add-on's own configuration, loaded separately and attached to the main settings with
// AddAddonSettings.
const QString kAddonConfiguration = QStringLiteral(
    "[GENERAL]\n"
    "MAINPACKAGE=PKG1\n"
    "MANUFACTURER=Brelt\n"
    "INSTALLATIONID={22222222-0000-0000-0000-000000000000}\n"
    "[PKG1]\n"
    "PACKAGENAME=Addon.msi\n"
    "PRODUCTCODE=%1\n"
    "UPGRADECODE=%2\n"
    "VERSION=1.0\n");

struct installed_t {
    const char* product; // name for guid(); a leading "~" stores the code in lower case
    const char* version;
    int language; // stored as installed language when not -1
};

QString productCode(const char* name)
{
    // "~P1" gives guid("P1") in lower case. The main product's code stored that way counts as
    // another product (see the row "product codes compare with case").
    return name[0] == '~' ? guid(name + 1).toLower() : guid(name);
}

} // namespace

class StartUpModeTest : public InstalledStateTest
{
protected:
    // With an add-on, the main configuration also lists PKG2, and the add-on's own settings are
    // attached under index 1. release() stops the unique_ptr from deleting the add-on settings,
    // and the main settings keep the pointer.
    std::unique_ptr<CInstallationSettings> mainSettings(bool withAddon)
    {
        QString text = kMainConfiguration.arg(guid("P1"), guid("U1"));
        if (withAddon)
            text += kAddonPackage.arg(guid("PA"), guid("UA"));
        auto settings = settingsFromText(text);
        if (withAddon) {
            auto addon = settingsFromText(kAddonConfiguration.arg(guid("PA"), guid("UA")));
            settings->AddAddonSettings(1, addon.release());
        }
        return settings;
    }
};

TEST_F(StartUpModeTest, ModeFromTheInstalledMainProduct)
{
    // language is -1 unless the row reports one. "same product, older" returns the main product's
    // stored 1031, while "other product, newer" stores 1031 and still returns -1. With two related
    // products the last one decides the mode. 0x40 is added only in the maintenance and newer
    // rows, and only while the add-on is not installed.
    const struct {
        const char* what;
        QList<installed_t> installed;
        bool withAddon;
        int mode;
        int language;
    } rows[] = {
        {"nothing installed", {}, false, 2, -1},
        {"same product, same version", {{"P1", "2.0", -1}}, false, 12, -1},
        {"same product, newer", {{"P1", "3.0", -1}}, false, 12, -1},
        {"same product, older", {{"P1", "1.0", 1031}}, false, 0x200, 1031},
        {"other product, newer", {{"PX", "3.0", 1031}}, false, 1, -1},
        {"other product, same version", {{"PX", "2.0.0.0", -1}}, false, 4, -1},
        {"other product, older", {{"PX", "1.9.9.9", 1036}}, false, 2, 1036},
        {"product codes compare with case", {{"~P1", "2.0", -1}}, false, 4, -1},
        {"last related product decides: older", {{"PM", "3.0", -1}, {"PN", "1.0", 1040}}, false, 2, 1040},
        {"last related product decides: newer", {{"PM", "1.0", 1040}, {"PN", "3.0", -1}}, false, 1, 1040},
        {"maintenance with an add-on to install", {{"P1", "2.0", -1}}, true, 12 | 0x40, -1},
        {"newer with an add-on to install", {{"PX", "3.0", -1}}, true, 1 | 0x40, -1},
        {"maintenance, add-on installed", {{"P1", "2.0", -1}, {"PA", "1.0", -1}}, true, 12, -1},
        {"same version elsewhere ignores add-ons", {{"PX", "2.0", -1}}, true, 4, -1},
        {"first installation ignores add-ons", {}, true, 2, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from an empty machine, so an earlier row's products cannot change its
        // mode.
        uninstallAll();
        auto settings = mainSettings(row.withAddon);
        for (const installed_t& product : row.installed) {
            // Only "PA" is the add-on under its own upgrade code; every other product is related
            // to the main product through U1.
            const QString upgrade = QByteArray(product.product) == "PA" ? guid("UA") : guid("U1");
            install(productCode(product.product), upgrade, QLatin1String(product.version));
            if (product.language != -1)
                settings->SetInstalledLanguage(productCode(product.product), product.language);
        }
        // Preset to 7 to show that GetStartUpMode writes language on every path, with -1 when
        // there is nothing to report.
        int language = 7;
        EXPECT_EQ(m_handler.GetStartUpMode(settings.get(), language), row.mode);
        EXPECT_EQ(language, row.language);
        // Languages stay in the registry; the next row starts without them.
        for (const installed_t& product : row.installed)
            settings->RemoveInstalledLanguage(productCode(product.product));
    }
}

TEST_F(StartUpModeTest, NoSettingsOrNoMainPackage)
{
    int language = 7;
    // Null settings give mode 0, and language is still set to -1.
    EXPECT_EQ(m_handler.GetStartUpMode(nullptr, language), 0);
    EXPECT_EQ(language, -1);

    // Settings without a MAINPACKAGE give the same result as null settings.
    auto empty = settingsFromText(QStringLiteral("[GENERAL]\nMANUFACTURER=Brelt\n"));
    language = 7;
    EXPECT_EQ(m_handler.GetStartUpMode(empty.get(), language), 0);
    EXPECT_EQ(language, -1);
}

class PackageStateTest : public InstalledStateTest
{
};

TEST_F(PackageStateTest, PackageAgainstTheFirstInstalledProduct)
{
    auto settings = settingsFromText(kMainConfiguration.arg(guid("P1"), guid("U1")));
    pkgInfo_t* main = packageNamed(*settings, QStringLiteral("Main.msi"));
    // State 0 means not installed; 1, 2 and 3 mean the installed product is older than, the same
    // as, or newer than the package's 2.0.0.0. "2.0.0" counts as the same. In the last row PA's
    // older 1.0 decides, and PB's 3.0 is not looked at.
    const struct {
        const char* what;
        QList<installed_t> installed;
        int state;
    } rows[] = {
        {"not installed", {}, 0},
        {"installed older", {{"PX", "1.0", -1}}, 1},
        {"installed same", {{"PX", "2.0.0", -1}}, 2},
        {"installed newer", {{"PX", "2.0.0.1", -1}}, 3},
        {"only the first product counts", {{"PA", "1.0", -1}, {"PB", "3.0", -1}}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        uninstallAll();
        for (const installed_t& product : row.installed)
            install(guid(product.product), guid("U1"), QLatin1String(product.version));
        EXPECT_EQ(m_handler.CompareToInstalledVersion(main), row.state);
    }
    // A null package gives 0, the same as not installed.
    EXPECT_EQ(m_handler.CompareToInstalledVersion(nullptr), 0);
}

TEST_F(PackageStateTest, InstalledPackagesAreDeselectedAndAddonsComparedInTheirConfiguration)
{
    auto settings = settingsFromText(kMainConfiguration.arg(guid("P1"), guid("U1")) +
                                     QStringLiteral("[PKG3]\nPACKAGENAME=Driver.msi\nPRODUCTCODE=%1\n"
                                                    "UPGRADECODE=%2\nVERSION=5.0\n")
                                         .arg(guid("PD"), guid("UD")) +
                                     kAddonPackage.arg(guid("PA"), guid("UA")));
    auto addonOwned = settingsFromText(kAddonConfiguration.arg(guid("PA"), guid("UA")));
    CInstallationSettings* addon = addonOwned.get();
    // Index 2 here, against 1 in mainSettings. Only the add-on's own configuration is compared,
    // not the PKG2 entry in the main one.
    settings->AddAddonSettings(2, addonOwned.release());
    install(guid("P1"), guid("U1"), QStringLiteral("2.0"));
    install(guid("PA"), guid("UA"), QStringLiteral("1.5"));

    pkgInfo_t* main = packageNamed(*settings, QStringLiteral("Main.msi"));
    pkgInfo_t* driver = packageNamed(*settings, QStringLiteral("Driver.msi"));
    pkgInfo_t* addonInMain = packageNamed(*settings, QStringLiteral("Addon.msi"));
    pkgInfo_t* addonMain = packageNamed(*addon, QStringLiteral("Addon.msi"));
    // Preset so the two calls below show that packageStatus is cleared only when the second
    // argument is true.
    driver->packageStatus = 1;

    // The installed main package (same version) and the installed add-on (1.5 against 1.0, so
    // newer) both end up with state 2 or 3, packageStatus 3 and deselected. The driver, which is
    // not installed, stays selected.
    m_handler.ComparePackagesToInstalledVersions(settings.get(), false);
    EXPECT_EQ(main->installState, 2);
    EXPECT_EQ(main->packageStatus, 3);
    EXPECT_FALSE(main->selected);
    EXPECT_EQ(driver->installState, 0);
    EXPECT_EQ(driver->packageStatus, 1) << "kept without the reset";
    EXPECT_TRUE(driver->selected);
    EXPECT_EQ(addonInMain->installState, 0) << "an add-on is compared in its own configuration";
    EXPECT_TRUE(addonInMain->selected);
    EXPECT_EQ(addonMain->installState, 3);
    EXPECT_EQ(addonMain->packageStatus, 3);
    EXPECT_FALSE(addonMain->selected);

    m_handler.ComparePackagesToInstalledVersions(settings.get(), true);
    EXPECT_EQ(driver->packageStatus, 0);
}

class SystemVersionTest : public InstalledStateTest
{
protected:
    // Packages limited by platform and by system. Main.msi is limited to 32-bit XP, but as the
    // main package it is never removed.
    std::unique_ptr<CInstallationSettings> packagesForSystems()
    {
        return settingsFromText(QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG1\n"
                                               "[PKG1]\nPACKAGENAME=Main.msi\nPLATFORM=32\nTARGETOSS=WINXP\n"
                                               "[PKG2]\nPACKAGENAME=Any.msi\n"
                                               "[PKG3]\nPACKAGENAME=Only32.msi\nPLATFORM=32\n"
                                               "[PKG4]\nPACKAGENAME=Only64.msi\nPLATFORM=64\n"
                                               "[PKG5]\nPACKAGENAME=Win7.msi\nTARGETOSS=WIN7,WIN8\n"
                                               "[PKG6]\nPACKAGENAME=WinXP.msi\nTARGETOSS=WINXP\n"));
    }
    QStringList names(CInstallationSettings& settings)
    {
        QStringList result;
        // Collects the names of the packages that remain, in index order, up to
        // GetNumberOfPackages().
        for (unsigned i = 0; i < settings.GetNumberOfPackages(); ++i) {
            pkgInfo_t* package = nullptr;
            if (settings.GetPackage(i, package))
                result << package->packageName;
        }
        return result;
    }
};

TEST_F(SystemVersionTest, PackagesNotForThisWindowsGoButNeverTheMainPackage)
{
    // Any.msi has no limits and stays in every row. On 64-bit 6.1, Only32.msi and WinXP.msi go, so
    // 2 are removed. On the unknown 6.3, Win7.msi also goes, so 3 are removed.
    const struct {
        const char* what;
        int major, minor;
        bool is64;
        int removed;
        QStringList kept;
    } rows[] = {
        {"64-bit Windows 7", 6, 1, true, 2, {"Main.msi", "Any.msi", "Only64.msi", "Win7.msi"}},
        {"32-bit Windows 8", 6, 2, false, 2, {"Main.msi", "Any.msi", "Only32.msi", "Win7.msi"}},
        {"32-bit Windows XP", 5, 1, false, 2, {"Main.msi", "Any.msi", "Only32.msi", "WinXP.msi"}},
        {"unknown Windows", 6, 3, true, 3, {"Main.msi", "Any.msi", "Only64.msi"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        setProfile(QStringLiteral("Version/Major"), row.major);
        setProfile(QStringLiteral("Version/Minor"), row.minor);
        setProfile(QStringLiteral("System/Is64Bit"), row.is64);
        auto settings = packagesForSystems();
        EXPECT_EQ(m_handler.UpdateToSystemVersion(settings.get()), row.removed);
        EXPECT_EQ(names(*settings), row.kept);
    }
    // Null settings remove nothing and return 0.
    EXPECT_EQ(m_handler.UpdateToSystemVersion(nullptr), 0);
}

TEST_F(SystemVersionTest, CustomActionsNotForThisWindowsGoToo)
{
    setProfile(QStringLiteral("Version/Major"), 6);
    setProfile(QStringLiteral("Version/Minor"), 1);
    setProfile(QStringLiteral("System/Is64Bit"), true);
    // On 64-bit 6.1, the XP-only action and the 32-bit-only action are removed. The Win7 action
    // stays, and its AFFECTEDPKG=PKG1 becomes PKG1's product code "{M}".
    auto settings = settingsFromText(QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG1\n"
                                                    "[PKG1]\nPACKAGENAME=Main.msi\nPRODUCTCODE={M}\n"
                                                    "[CUSTOMACTION]\nEXECUTE=BeforeInstall\nFILENAME=Xp.exe\nTARGETOSS=WINXP\n"
                                                    "[CUSTOMACTION]\nEXECUTE=BeforeInstall\nFILENAME=x86.exe\nPLATFORM=32\n"
                                                    "[CUSTOMACTION]\nEXECUTE=BeforeInstall\nFILENAME=Win7.exe\nTARGETOSS=WIN7\n"
                                                    "AFFECTEDPKG=PKG1\n"));
    m_handler.UpdateToSystemVersion(settings.get());
    ASSERT_EQ(settings->GetNumberOfBeforeInstallCAs(), 1u);
    customActionInfo_t action;
    ASSERT_TRUE(settings->GetBeforeInstallCA(0, action));
    EXPECT_EQ(action.fileName, QStringLiteral("Win7.exe"));
    EXPECT_EQ(action.affectedProductCode, QStringLiteral("{M}"));
}
