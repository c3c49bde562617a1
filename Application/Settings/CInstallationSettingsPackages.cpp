// The [PKG<n>] segments: one package record each, typed by the [GENERAL]
// values read before it, and the working order of the package list.

#include "Application/Settings/CInstallationSettings.h"

#include "Application/Settings/CValidator.h"
#include "Application/Settings/ConfigValue.h"
#include "Shared/InstallerTrace.h"

#include <limits>

using ConfigValue::keyIs;

namespace {

using pkgTextKey_t = ConfigValue::memberKey_t<pkgInfo_t, QString>;

// Builds one package record from each [PKG<n>] segment and, after the whole file is read, puts the
// package list into its working order. ExtractPkgSettings types the record by comparing its number
// with the main, add-on and third-party numbers gathered earlier. It fills fields through these
// key tables, where each entry pairs a key word with the text, flag or number member it fills
// through a member pointer. It then links the product segments already read and appends the record
// to one of two lists. UpdatePkgDataStructure runs once reading ends: it clears the per-read
// number and link lists and regroups the packages by type.
const pkgTextKey_t kPkgTextKeys[] = {
    {QLatin1String("PACKAGECONFIGURL"), &pkgInfo_t::packageConfigUrl},
    {QLatin1String("PACKAGEURL"), &pkgInfo_t::packageUrl},
    {QLatin1String("PACKAGENAME"), &pkgInfo_t::packageName},
    {QLatin1String("VERSION"), &pkgInfo_t::version},
    {QLatin1String("PATCHVERSION"), &pkgInfo_t::patchVersion},
    {QLatin1String("USEFULLUPGRADE"), &pkgInfo_t::useFullUpgrade},
    {QLatin1String("BACKWARDCOMPATIBLETOVERSION"), &pkgInfo_t::backwardCompatibleToVersion},
    {QLatin1String("PACKAGEDIRECTORY"), &pkgInfo_t::packageDirectory},
    {QLatin1String("LANGFILEPREFIX"), &pkgInfo_t::langFilePrefix},
    {QLatin1String("CUSTOMOPTIONS"), &pkgInfo_t::customOptions},
    {QLatin1String("WAITFORWINDOW"), &pkgInfo_t::waitForWindow},
    {QLatin1String("ICONFILE"), &pkgInfo_t::iconFile},
    {QLatin1String("INSTALLATIONID"), &pkgInfo_t::installationId},
    {QLatin1String("UPGRADECODE"), &pkgInfo_t::upgradeCode},
    // Two names of the product code: the later line wins.
    {QLatin1String("PRODUCTCODE"), &pkgInfo_t::productCode},
    {QLatin1String("PRODUCTGUID"), &pkgInfo_t::productCode},
};

using pkgFlagKey_t = ConfigValue::memberKey_t<pkgInfo_t, bool>;

// Flag values go through ConfigValue::oneIsTrue and are never passed to a validator, unlike text
// and number keys.
const pkgFlagKey_t kPkgFlagKeys[] = {
    {QLatin1String("TRANSFORMSREQUIRED"), &pkgInfo_t::transformsRequired},
    {QLatin1String("FAILEDINSTALLATIONIGNORED"), &pkgInfo_t::failedInstallationIgnored},
    {QLatin1String("REPAIR"), &pkgInfo_t::repair},
    {QLatin1String("REQUIREREBOOT"), &pkgInfo_t::requireReboot},
    {QLatin1String("SELECTABLE"), &pkgInfo_t::selectable},
    {QLatin1String("DEFAULTSELECTION"), &pkgInfo_t::defaultSelection},
    {QLatin1String("REMOVECACHEFILES"), &pkgInfo_t::removeCacheFiles},
};

using pkgNumberKey_t = ConfigValue::memberKey_t<pkgInfo_t, int>;

// Values here are checked with ValidateNumericKey and then converted with ConfigValue::decimal.
const pkgNumberKey_t kPkgNumberKeys[] = {
    {QLatin1String("REQUIREDDISKSPACE"), &pkgInfo_t::requiredDiskSpace},
    {QLatin1String("ESTIMATEDDURATION"), &pkgInfo_t::estimatedDuration},
};

// Pairs an UNINSTALLMODE word with its mode constant so ConfigValue::findKey can look it up.
struct uninstallModeWord_t {
    QLatin1String key;
    int mode;
};

const uninstallModeWord_t kUninstallModeWords[] = {
    {QLatin1String("ALWAYS"), UNINSTALL_MODE_ALWAYS},
    {QLatin1String("IF_SAME_VERSION"), UNINSTALL_MODE_IF_SAME_VERSION},
    {QLatin1String("NO"), UNINSTALL_MODE_NO},
};

// A time-out beyond what an int holds in milliseconds is the longest one.
int secondsToMilliseconds(int seconds)
{
    // Widening to qint64 before multiplying keeps the product exact: 5 gives 5000, while 3000000
    // gives 3000000000, which is above INT_MAX (2147483647), so the next test returns INT_MAX
    // instead of a wrapped value.
    const qint64 milliseconds = qint64(seconds) * 1000;
    if (milliseconds > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    // Large negative inputs are clamped the same way at the low end.
    if (milliseconds < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(milliseconds);
}

int uninstallModeFromValue(const QString& value)
{
    if (const uninstallModeWord_t* word = ConfigValue::findKey(kUninstallModeWords, value))
        return word->mode;
    // An unrecognised word still yields a defined mode: it is traced and UNINSTALL_MODE_NO is
    // returned.
    InstallerTrace::write(QStringLiteral("Unknown uinstall mode: ") + value);
    InstallerTrace::write(QStringLiteral("Uninstall mode set to: UNINSTALL_MODE_NO"));
    return UNINSTALL_MODE_NO;
}

} // namespace

// ConfigValue::platformFromText returns PLATFORM_ANY for text it did not recognise; that case is
// traced here but still returned, so the package gets PLATFORM_ANY.
int CInstallationSettings::PlatformFromValue(const QString& value)
{
    const int platform = ConfigValue::platformFromText(value);
    if (platform == PLATFORM_ANY)
        InstallerTrace::write(QStringLiteral("Unknown platform: ") + value);
    return platform;
}

// Reads the key lines of one [PKG<number>] segment into a new record; number is 0 for a header
// without a number. The main, add-on and third-party numbers are consulted as they stand now, so
// only values read earlier in the file affect the type. toPackageList picks m_pkgBuffer or
// m_wuPkgBuffer as the list that receives the record.
void CInstallationSettings::ExtractPkgSettings(CUtf16LineBuffer& reader, int number, bool toPackageList)
{
    pkgInfo_t* package = m_packageRecords.create();
    package->number = number;
    if (number == m_nMainPackageNumber) {
        package->type = PKG_TYPE_MAIN;
        // So that a later package without a number is a main package too.
        m_nMainPackageNumber = 0;
    } else if (m_addonPackageNumbers.contains(number)) {
        package->type = PKG_TYPE_ADDON;
    } else if (m_thirdPartyPackageNumbers.contains(number)) {
        package->type = PKG_TYPE_THIRDPARTY;
    } else {
        package->type = PKG_TYPE_OTHER;
    }

    QString key;
    QString value;
    // Passing true has NextKeyValue report lines that are not key=value pairs to the validator.
    // The loop ends at the next segment header or at the end of input.
    while (NextKeyValue(reader, key, value, true)) {
        const int line = reader.lineNumber();
        if (const pkgTextKey_t* text = ConfigValue::findKey(kPkgTextKeys, key)) {
            ValidateKey(key, value, line, SEGMENT_PKG, package);
            package->*text->member = value;
        } else if (const pkgFlagKey_t* flag = ConfigValue::findKey(kPkgFlagKeys, key)) {
            package->*flag->member = ConfigValue::oneIsTrue(value);
        } else if (const pkgNumberKey_t* numberKey = ConfigValue::findKey(kPkgNumberKeys, key)) {
            ValidateNumericKey(key, value, line, SEGMENT_PKG, package);
            package->*numberKey->member = ConfigValue::decimal(value);
        } else if (keyIs(key, QLatin1String("EXETIMEOUT"))) {
            // EXETIMEOUT is given in seconds and stored in milliseconds, clamped to the int range:
            // EXETIMEOUT=30 stores 30000.
            ValidateNumericKey(key, value, line, SEGMENT_PKG, package);
            package->exeTimeout = secondsToMilliseconds(ConfigValue::decimal(value));
        } else if (keyIs(key, QLatin1String("UNINSTALLMODE"))) {
            // uninstallModeGiven is set even when the word is unknown and the mode falls back to
            // UNINSTALL_MODE_NO.
            ValidateKey(key, value, line, SEGMENT_PKG, package);
            package->uninstallMode = uninstallModeFromValue(value);
            package->uninstallModeGiven = true;
        } else if (keyIs(key, QLatin1String("PLATFORM"))) {
            ValidateKey(key, value, line, SEGMENT_PKG, package);
            package->platform = PlatformFromValue(value);
        } else if (keyIs(key, QLatin1String("TARGETOSS"))) {
            ValidateKey(key, value, line, SEGMENT_PKG, package);
            package->targetOSs = ConfigValue::targetOsSet(value);
        } else if (keyIs(key, QLatin1String("PKGLANGUAGES"))) {
            // Numbers are appended to pkgLanguages, so a repeated PKGLANGUAGES line adds to the
            // list instead of replacing it. No prefix is required on the parts.
            ParseNumberList(value, package->pkgLanguages, QString());
        } else {
            InstallerTrace::write(QStringLiteral("Unknown PKG setting: ") + key);
            // The report names the segment as PKG plus its number, for example PKG3, or PKG0 for
            // an unnumbered header.
            ReportUnknownKey(key, QStringLiteral("PKG") + QString::number(number), line);
        }
    }
    // The validator sees the finished record before it is linked and stored.
    if (m_pValidator)
        m_pValidator->CheckPackage(package, number);

    // Only product segments already read are linked, because their link lists are cleared once
    // reading ends.
    LinkProductDependencies(*package);
    if (package->type == PKG_TYPE_MAIN) {
        // The main package's codes and version are copied to the settings object; a later main
        // package overwrites them.
        m_strMainProductCode = package->productCode;
        m_strMainVersion = package->version;
        m_strMainUpgradeCode = package->upgradeCode;
    }
    (toPackageList ? m_pkgBuffer : m_wuPkgBuffer).append(package);
}

// Appends to the package's required and blocking lists each product whose link names this
// package's number or -1. ExtractProductSettings gives -1 to a product with no AFFECTEDPKGS, which
// links it to any package.
void CInstallationSettings::LinkProductDependencies(pkgInfo_t& package) const
{
    // A link that names the package n times is taken n times.
    const auto linkInto = [&package](const QList<productLink_t>& links, QList<productDependencyInfo_t*>& products) {
        for (const productLink_t& link : links) {
            for (const int linked : link.packageNumbers) {
                if (linked == package.number || linked == -1)
                    products.append(link.product);
            }
        }
    };
    linkInto(m_requiredProductLinks, package.requiredProducts);
    linkInto(m_blockingProductLinks, package.blockingProducts);
}

// Regroups m_pkgBuffer into main and other packages first, then add-ons, then third-party ones,
// each group keeping file order. For example, main1, addon2, other3, tp4, addon5 becomes main1,
// other3, addon2, addon5, tp4.
void CInstallationSettings::UpdatePkgDataStructure()
{
    // These lists only decide the packages' types and links while the text
    // is read.
    m_addonPackageNumbers.clear();
    m_thirdPartyPackageNumbers.clear();
    // Clearing the links leaves the product records in m_requiredProducts and m_blockingProducts,
    // and packages keep the pointers they already received.
    m_requiredProductLinks.clear();
    m_blockingProductLinks.clear();

    QList<pkgInfo_t*> mainAndOther;
    QList<pkgInfo_t*> addons;
    QList<pkgInfo_t*> thirdParty;
    // A copy is iterated so that m_pkgBuffer can be emptied and rebuilt from the groups.
    const QList<pkgInfo_t*> packages = m_pkgBuffer;
    m_pkgBuffer.clear();
    for (pkgInfo_t* package : packages) {
        // Null entries are left out of the rebuilt list.
        if (!package)
            continue;
        switch (package->type) {
        case PKG_TYPE_MAIN:
        case PKG_TYPE_OTHER:
            mainAndOther.append(package);
            break;
        case PKG_TYPE_ADDON:
            addons.append(package);
            break;
        case PKG_TYPE_THIRDPARTY:
            thirdParty.append(package);
            break;
        default:
            InstallerTrace::write(QStringLiteral("CInstallationSettings::UpdatePkgDataStructure(): Undefined or "
                                                 "unknown pkg type, pkg will be removed!!")
                                  + package->packageName);
            // A record of any other type is destroyed and left out of the list.
            DestroyPackage(package);
            break;
        }
    }
    m_pkgBuffer = mainAndOther + addons + thirdParty;
}
