// Arbitrary bytes as a "Configuration.icf": the reader, every segment parser
// with a validator attached, the queries over what they filled, the custom
// actions matched to systems, and the same bytes as a downloaded package
// configuration and a teaser configuration, with tracing switched on.

#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/CValidator.h"
#include "Shared/InstallerTrace.h"
#include "Platform/testing/ResourcesTestControl.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <sstream>

namespace {

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
}

void askEverything(const CInstallationSettings& settings)
{
    unsigned index = 0;
    int lcid = 0;
    // The loop never increments index itself; it depends on GetNextLanguage to advance index and
    // to return false at the end.
    while (settings.GetNextLanguage(index, lcid)) {
        settings.IsLanguageSupported(lcid);
        settings.GetNumberOfSupportedFonts(lcid);
    }
    autostartInfo_t autostart;
    for (unsigned i = 0; settings.GetAutostart(i, autostart); ++i) {
    }
    teaserInfo_t teaser;
    for (unsigned i = 0; settings.GetTeaser(i, teaser); ++i) {
    }
    osSupportInfo_t osSupport;
    for (unsigned i = 0; settings.GetOsSupport(i, osSupport); ++i) {
    }
    fontInfo_t font;
    for (unsigned i = 0; settings.GetFontInfo(i, font); ++i) {
    }
    QString upgradeCode;
    QString versionMin;
    QString versionMax;
    for (unsigned i = 0; settings.GetBlockingProduct(i, upgradeCode, versionMin, versionMax); ++i) {
    }
    for (unsigned i = 0; settings.GetRequiredProduct(i, upgradeCode, versionMin, versionMax); ++i) {
    }
    settings.GetMsiLogging();

    pkgInfo_t* package = nullptr;
    for (unsigned i = 0; settings.GetPackage(i, package); ++i) {
        pkgInfo_t* found = nullptr;
        // Each lookup uses the package's own name and codes, so lookups run with keys that are in
        // the list.
        settings.FindPackage(package->packageName, found);
        settings.FindPackageByCodes(package->productCode, package->upgradeCode, package->packageDirectory, found);
        // The required and blocking lists are joined, and every pointer in both is dereferenced.
        for (const productDependencyInfo_t* product : package->requiredProducts + package->blockingProducts)
            (void)product->upgradeCode.size();
    }
    QList<int> indices;
    settings.GetAddonPackageIndices(indices);
    settings.GetMainAndOtherPackageIndices(indices);
}

// Narrows and widens the package list the way the engine does, with removals
// of every kind, so that the records' lifetimes are exercised.
void narrowAndWiden(CInstallationSettings& settings)
{
    // The loop bound is read again after each removal because the list shrinks. With five
    // packages, index 0 is removed (true), then index 2 of the four left (false), and the loop
    // ends at index 4 with three left.
    settings.BackupPackageList();
    for (unsigned i = 0; i < settings.GetNumberOfPackages(); i += 2)
        settings.RemovePackage(i, i % 4 == 0);
    pkgInfo_t* package = nullptr;
    if (settings.GetPackage(0, package))
        settings.RemovePackageRecord(package, false);
    settings.RestorePackageList();

    settings.BackupPackageList();
    // A second backup is taken after this removal and before the restore below.
    settings.RemovePackage(static_cast<unsigned>(settings.GetMainPackageIndex()), false);
    settings.BackupPackageList();
    settings.GetPackage(static_cast<unsigned>(-1), package);
    settings.RestorePackageList();

    if (settings.GetPackage(0, package))
        settings.ExcludePackage(package->productCode, false);
    settings.SetOtherPackagesSelection(false, true);
    // Empties the list; the probe at the largest index then runs on an empty list.
    while (settings.GetNumberOfPackages() > 0)
        settings.RemovePackage(0, false);
    if (settings.GetPackage(static_cast<unsigned>(-1), package))
        (void)package->packageName.size();
}

void matchCustomActions(CInstallationSettings& settings)
{
    // Two systems and both flag values are applied in turn before the custom actions are read.
    settings.RemoveCAsNotForThisOS(TARGET_OS_WINXP, false);
    settings.RemoveCAsNotForThisOS(TARGET_OS_WIN7, true);
    // Every phase up to CA_PHASE_COUNT is read until GetCA returns false.
    for (int phase = 0; phase < CA_PHASE_COUNT; ++phase) {
        customActionInfo_t action;
        for (unsigned i = 0; settings.GetCA(static_cast<caPhase_t>(phase), i, action); ++i)
            (void)action.affectedProductCode.size();
    }
}

void readFromMemory(CInstallationSettings& settings, const QByteArray& bytes)
{
    int count = 0;
    // The same bytes are read as a downloaded package configuration.
    settings.LoadPkgSettings(bytes.constData(), static_cast<unsigned>(bytes.size()), count);
    pkgInfo_t* package = nullptr;
    for (unsigned i = 0; settings.GetWebUpdatePackage(i, package); ++i) {
        pkgInfo_t* found = nullptr;
        settings.FindWebUpdatePackage(package->packageUrl, found);
    }
    // Index 0 is removed even when no web update package was loaded.
    settings.RemoveWebUpdatePackage(0);
    settings.LoadTeaserSettings(bytes.constData(), static_cast<unsigned>(bytes.size()));
}

// Rewrites some lines in place, as the update path does.
void rewriteLines(const QByteArray& bytes)
{
    CUtf16LineBuffer reader(bytes);
    reader.seek(1);
    QString line;
    for (int count = 0; count < 64 && reader.readLine(line); ++count) {
        if (count % 3 == 0)
            reader.replaceLine(line + QLatin1Char('='));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Runs once per process; each listed message id gets a text with five placeholders and a
    // percent sign before a sixth, so the validator's messages have places to fill.
    static const bool prepared = [] {
        qInstallMessageHandler(dropMessage);
        installerLoggingEnabled = true;
        // Message texts for the validator, placeholders and all.
        for (const int id : {2030, 2031, 2032, 2039, 2045, 2046, 2049, 2051, 2052, 2054, 2055, 2056, 2061, 2062,
                             2068, 2089})
            ResourcesTestControl::setString(static_cast<UINT>(id), QStringLiteral("%1 %2 %3 %4 %5 %%1"));
        return true;
    }();
    (void)prepared;

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));

    std::wostringstream findings;
    CValidator validator{CEventLog(&findings)};
    CInstallationSettings settings;
    // The validator is attached before LoadSettings so that the segment parsers can report to it
    // while reading.
    settings.SetValidator(&validator);
    CUtf16LineBuffer reader(bytes);
    settings.LoadSettings(reader);
    validator.CheckConfiguration(settings);
    askEverything(settings);
    matchCustomActions(settings);
    readFromMemory(settings, bytes);
    // Runs after the readers above because it removes every package.
    narrowAndWiden(settings);

    // Not deleted here; the pointer is handed to settings as addon 0.
    auto* addon = new CInstallationSettings;
    CUtf16LineBuffer addonReader(bytes);
    addon->LoadConfiguration(addonReader);
    settings.AddAddonSettings(0, addon);

    rewriteLines(bytes);
    return 0;
}
