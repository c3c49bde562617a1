// The validator's checks of finished segments and of a whole configuration.

#include "Application/Settings/CValidator.h"

#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/ConfigValue.h"

#include <QSet>

namespace {

QList<const pkgInfo_t*> packagesOf(const CInstallationSettings& settings)
{
    QList<const pkgInfo_t*> packages;
    pkgInfo_t* package = nullptr;
    // GetPackage is asked for index 0, 1, 2 and so on until it answers false, so the list keeps
    // the settings' order.
    for (unsigned i = 0; settings.GetPackage(i, package); ++i)
        packages.append(package);
    return packages;
}

QString platformText(int platform)
{
    // Any platform except PLATFORM_64BIT, PLATFORM_ANY included, is shown as "32".
    return platform == PLATFORM_64BIT ? QStringLiteral("64") : QStringLiteral("32");
}

} // namespace

bool CValidator::CheckGeneral(const CInstallationSettings& settings)
{
    const QString segment = QStringLiteral("GENERAL");
    // Combining with &= keeps going after a failure, so every missing value of the segment is
    // logged in one pass, not only the first.
    bool passed = true;
    QString text;
    settings.GetConfigFileVersion(text);
    passed &= RequireValue(text, QStringLiteral("CONFIGFILEVERSION"), segment);
    bool fromCommandLine = false;
    settings.GetTargetFolder(text, fromCommandLine);
    passed &= RequireValue(text, QStringLiteral("TARGETFOLDER"), segment);
    settings.GetManufacturer(text);
    passed &= RequireValue(text, QStringLiteral("MANUFACTURER"), segment);
    installerSilentMode_t silent;
    settings.GetSilentMode(silent);
    // The EULA prefix and format are required only when the silent mode shows the licence.
    if (silent.flags[SILENT_SHOW_LICENCE]) {
        passed &= RequireValue(settings.GetEulaFilePrefix(), QStringLiteral("EULAFILEPREFIX"), segment);
        passed &= RequireValue(settings.GetEulaFileFormat(), QStringLiteral("EULAFILEFORMAT"), segment);
    }
    // A main package number of 0 and a count of zero languages have no text to test, so an empty
    // string is passed to raise the missing-value finding.
    if (settings.GetMainPackageNumber() == 0)
        passed &= RequireValue(QString(), QStringLiteral("MAINPACKAGE"), segment);
    if (settings.GetNumberOfLanguages() == 0)
        passed &= RequireValue(QString(), QStringLiteral("LANGUAGES"), segment);
    return passed;
}

bool CValidator::CheckWebUpdateValues(const CInstallationSettings& settings)
{
    const QString segment = QStringLiteral("WEBUPDATE");
    QString enabled;
    QString timeout;
    QString address;
    settings.GetWebUpdateSettings(enabled, timeout, address);
    bool passed = RequireValue(enabled, QStringLiteral("ENABLED"), segment);
    // The timeout and address are required only when ENABLED is exactly "1"; any other non-empty
    // value needs nothing more.
    if (enabled == QLatin1String("1")) {
        passed &= RequireValue(timeout, QStringLiteral("CONNECTIONTIMEOUTINSECONDS"), segment);
        passed &= RequireValue(address, QStringLiteral("INSTALLERCONFIGURL"), segment);
    }
    return passed;
}

bool CValidator::CheckBlockingProduct(const productDependencyInfo_t* product)
{
    // A null record answers false without writing anything to the log.
    if (!product)
        return false;
    return RequireValue(product->upgradeCode, QStringLiteral("UPGRADECODE"), QStringLiteral("BLOCKINGPRODUCT"));
}

bool CValidator::CheckRequiredProduct(const productDependencyInfo_t* product)
{
    if (!product)
        return false;
    const QString segment = QStringLiteral("REQUIREDPRODUCT");
    bool passed = RequireValue(product->upgradeCode, QStringLiteral("UPGRADECODE"), segment);
    passed &= RequireValue(product->versionMax, QStringLiteral("VERSIONMAX"), segment);
    return passed;
}

bool CValidator::CheckAutostart(const autostartInfo_t* autostart)
{
    if (!autostart)
        return false;
    const QString segment = QStringLiteral("AUTOSTART");
    bool passed = RequireValue(autostart->componentCode, QStringLiteral("COMPONENTCODE"), segment);
    passed &= RequireValue(autostart->productCode, QStringLiteral("PRODUCTCODE"), segment);
    return passed;
}

bool CValidator::CheckOsSupport(const osSupportInfo_t* osSupport)
{
    if (!osSupport)
        return false;
    const QString segment = QStringLiteral("OSSUPPORT");
    bool passed = true;
    // TARGET_OS_UNKNOWN and PLATFORM_ANY are reported as missing TARGETOS and PLATFORM values.
    if (osSupport->targetOs == TARGET_OS_UNKNOWN)
        passed &= RequireValue(QString(), QStringLiteral("TARGETOS"), segment);
    if (osSupport->platform == PLATFORM_ANY)
        passed &= RequireValue(QString(), QStringLiteral("PLATFORM"), segment);
    return passed;
}

bool CValidator::CheckPackage(const pkgInfo_t* package, int number)
{
    if (!package)
        return false;
    // Number 3 gives the segment name "PKG3" in the messages.
    const QString segment = QStringLiteral("PKG") + QString::number(number);
    bool passed = RequireValue(package->packageName, QStringLiteral("PACKAGENAME"), segment);
    passed &= RequireValue(package->packageDirectory, QStringLiteral("PACKAGEDIRECTORY"), segment);
    passed &= RequireValue(package->version, QStringLiteral("VERSION"), segment);
    // UNINSTALLMODE is checked through the uninstallModeGiven flag rather than a text, so an empty
    // string forces the finding.
    if (!package->uninstallModeGiven)
        passed &= RequireValue(QString(), QStringLiteral("UNINSTALLMODE"), segment);
    passed &= RequireValue(package->upgradeCode, QStringLiteral("UPGRADECODE"), segment);
    passed &= RequireValue(package->productCode, QStringLiteral("PRODUCTCODE"), segment);
    return passed;
}

bool CValidator::CheckConfiguration(const CInstallationSettings& settings)
{
    bool passed = true;
    const QList<const pkgInfo_t*> packages = packagesOf(settings);

    bool hasMain = false;
    // The main package is found by package type, not by the configured main number, which appears
    // only in the message.
    for (const pkgInfo_t* package : packages)
        hasMain = hasMain || package->type == PKG_TYPE_MAIN;
    if (!hasMain) {
        // From here on a finding sets passed to Raise's false and nothing sets it back to true, so
        // any single finding makes the whole check fail.
        passed = Raise(VALIDATOR_ERROR, MSG_NO_MAIN_PACKAGE, QStringLiteral("MAINPACKAGE"),
                       QString::number(settings.GetMainPackageNumber()));
    }
    if (!settings.IsLanguageSupported(settings.GetDefaultLanguage())) {
        passed = Raise(VALIDATOR_ERROR, MSG_DEFAULT_LANGUAGE_MISSING, QStringLiteral("DEFAULTLANGUAGE"),
                       QString::number(settings.GetDefaultLanguage()));
    }

    // Systems and platforms: each pair once.
    QSet<QPair<int, int>> supported;
    QSet<int> supportedSystems;
    osSupportInfo_t entry;
    // The set of pairs catches a repeated system and platform; three entries for the same 64-bit
    // system raise twice, once on each repeat.
    for (unsigned i = 0; settings.GetOsSupport(i, entry); ++i) {
        const QPair<int, int> pair(entry.targetOs, entry.platform);
        if (supported.contains(pair)) {
            passed = Raise(VALIDATOR_ERROR, MSG_DUPLICATE_OS_SUPPORT, ConfigValue::targetOsName(entry.targetOs),
                           platformText(entry.platform));
        }
        supported.insert(pair);
        supportedSystems.insert(entry.targetOs);
    }

    QSet<QString> productCodes;
    QSet<QString> linkedProducts;
    for (const pkgInfo_t* package : packages) {
        // With no OSSUPPORT entries at all, no package's systems are checked.
        if (!supportedSystems.isEmpty()) {
            for (const int system : package->targetOSs) {
                if (!supportedSystems.contains(system)) {
                    passed = Raise(VALIDATOR_WARNING, MSG_UNSUPPORTED_PACKAGE_OS, package->packageName,
                                   ConfigValue::targetOsName(system));
                }
            }
        }
        // An empty product code is never reported as a duplicate, although it is added to the set.
        if (!package->productCode.isEmpty() && productCodes.contains(package->productCode)) {
            passed = Raise(VALIDATOR_WARNING, MSG_DUPLICATE_PRODUCTCODE, package->packageName, package->productCode);
        }
        productCodes.insert(package->productCode);
        // The upgrade codes named in any package's required and blocking lists are collected, so
        // the product segments below can be tested for a link.
        for (const productDependencyInfo_t* product : package->requiredProducts + package->blockingProducts)
            linkedProducts.insert(product->upgradeCode);
    }

    QString upgradeCode;
    QString versionMin;
    QString versionMax;
    for (unsigned i = 0; settings.GetBlockingProduct(i, upgradeCode, versionMin, versionMax); ++i) {
        // A payload that carries a product blocking itself can never install.
        for (const pkgInfo_t* package : packages) {
            // The comparison ignores case, and an empty blocking code matches no package.
            if (!upgradeCode.isEmpty() && package->upgradeCode.compare(upgradeCode, Qt::CaseInsensitive) == 0)
                passed = Raise(VALIDATOR_ERROR, MSG_PAYLOAD_BLOCKS_ITSELF, upgradeCode, package->packageName);
        }
        // The set lookup compares exactly, case included, unlike the upgrade-code comparison just
        // above.
        if (!linkedProducts.contains(upgradeCode))
            passed = Raise(VALIDATOR_WARNING, MSG_UNLINKED_PRODUCT, upgradeCode);
    }
    // Required products are checked only for a link to some package, not against the payload's own
    // codes.
    for (unsigned i = 0; settings.GetRequiredProduct(i, upgradeCode, versionMin, versionMax); ++i) {
        if (!linkedProducts.contains(upgradeCode))
            passed = Raise(VALIDATOR_WARNING, MSG_UNLINKED_PRODUCT, upgradeCode);
    }
    return passed;
}
