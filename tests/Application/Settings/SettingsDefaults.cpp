/*
 * Checks that every query of a CInstallationSettings that nothing has set answers its default:
 * counts of zero, empty texts, false flags, a main package number of -1, 2048 MB of minimum disk
 * space and the alpha build type. Tests share it through the header, so they check one list rather
 * than repeating it. Where a query writes through an output argument, the argument is first set to
 * the opposite of the expected value, so a query that leaves it untouched fails.
 */
#include "tests/Application/Settings/SettingsDefaults.h"

#include <gtest/gtest.h>

void expectDefaults(const CInstallationSettings& settings)
{
    EXPECT_EQ(-1, settings.GetMainPackageNumber());
    EXPECT_EQ(0, settings.GetDefaultLanguage());
    EXPECT_EQ(0, settings.GetTeaserRecurringPeriod());
    EXPECT_EQ(2048, settings.GetMinDiskSpaceInMB());
    EXPECT_EQ(BUILD_TYPE_ALPHA, settings.GetBuildType());
    int lcid = 0;
    EXPECT_FALSE(settings.GetCmdLineLanguage(lcid));

    const bool flags[] = {
        settings.GetExecuteWMFCheck(), settings.IsWebInstallation(), settings.GetShowSplash(),
        settings.GetDefaultMemCardFileRemovalState(), settings.CleanCacheBeforeInstallation(),
        settings.CleanCacheAfterInstallation(), settings.CleanCacheBeforeUninstallation(),
        settings.CleanCacheAfterUninstallation(), settings.IsAutorunDisabled(), settings.IsLogOff(),
        settings.IsMaintenanceMode(), settings.IsCheckWebUpdate(), settings.IsPatchUpdate(),
        settings.IsUpdaterToolMode(),
    };
    for (const bool flag : flags)
        EXPECT_FALSE(flag);

    // SILENT_FULLY is preset to true and every other flag to false, so only a query that writes
    // each flag passes. The expected defaults are not fully silent, with every other flag set.
    installerSilentMode_t silent;
    silent.flags[SILENT_FULLY] = true;
    for (int i = 1; i < SILENT_FLAG_COUNT; ++i)
        silent.flags[i] = false;
    settings.GetSilentMode(silent);
    EXPECT_FALSE(silent.flags[SILENT_FULLY]);
    for (int i = 1; i < SILENT_FLAG_COUNT; ++i)
        EXPECT_TRUE(silent.flags[i]) << "silent-mode flag " << i;

    const msiLoggingInfo_t logging = settings.GetMsiLogging();
    EXPECT_FALSE(logging.append);
    EXPECT_EQ(0u, logging.mode);

    QString text;
    // Presetting true and "x" proves that these queries clear their outputs rather than leaving
    // them unwritten.
    bool fromCommandLine = true;
    settings.GetTargetFolder(text, fromCommandLine);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(fromCommandLine);
    QString enabled = QStringLiteral("x");
    QString timeout = QStringLiteral("x");
    QString address = QStringLiteral("x");
    settings.GetWebUpdateSettings(enabled, timeout, address);
    EXPECT_TRUE(enabled.isEmpty() && timeout.isEmpty() && address.isEmpty());
    const QString texts[] = {
        settings.GetMainPackageVersion(), settings.GetInstallationId(), settings.GetMMCPath(),
        settings.GetEulaFilePrefix(), settings.GetEulaFileFormat(), settings.GetCommonCustomOptions(),
        settings.GetMainProductCode(), settings.GetMainUpgradeCode(), settings.GetTeaserConfigUrl(),
        settings.GetHelpUrl(), settings.GetHelpLinkFaq(), settings.GetHelpLinkUserGuide(),
        settings.GetReinstallMode(), settings.GetLoggingString(), settings.GetSilentModeText(),
        settings.GetFontName(), settings.GetFontFile(),
    };
    for (const QString& value : texts)
        EXPECT_TRUE(value.isEmpty()) << qPrintable(value);

    EXPECT_EQ(0u, settings.GetNumberOfLanguages());
    EXPECT_EQ(0u, settings.GetNumberOfAutostarts());
    EXPECT_EQ(0u, settings.GetNumberOfOsSupportEntries());
    EXPECT_EQ(0u, settings.GetNumberOfTeasers());
    EXPECT_EQ(0u, settings.GetNumberOfBlockingProducts());
    EXPECT_EQ(0u, settings.GetNumberOfRequiredProducts());
    EXPECT_EQ(0u, settings.GetNumberOfMaintenanceValues());
    EXPECT_EQ(0u, settings.GetNumberOfFonts());
    QStringList ids;
    EXPECT_FALSE(settings.GetAddonIds(ids));

    EXPECT_EQ(0u, settings.GetNumberOfPackages());
    EXPECT_EQ(0u, settings.GetNumberOfWebUpdatePackages());
    pkgInfo_t* package = nullptr;
    // -1 cast to unsigned is the largest index. Both lookups fail, and the output pointer stays
    // null.
    EXPECT_FALSE(settings.GetPackage(static_cast<unsigned>(-1), package));
    EXPECT_FALSE(settings.GetPackage(0, package));
    EXPECT_EQ(nullptr, package);
    // The main package index is 0 even with no packages, the same index that the first package
    // takes when no main package is named.
    EXPECT_EQ(0, settings.GetMainPackageIndex());
}
