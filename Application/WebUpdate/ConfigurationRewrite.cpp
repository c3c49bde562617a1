/*
 * Replaces one value line of a package segment with text built from a pkgInfo_t and the settings'
 * languages. rewrittenLine picks the field by key words found in the line's name, tried in a fixed
 * order, and the helpers turn numeric fields and sets into the text written back. A line that
 * matches no key gives false and is left to the caller unchanged.
 */
#include "Application/WebUpdate/ConfigurationRewrite.h"

#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/PackageRecord.h"
#include "Application/Settings/SegmentRecords.h"

#include <QStringList>

namespace ConfigurationRewrite {

namespace {

// The extension is replaced from its dot, so Setup.cab becomes Setup.msi, or Setup.msp for a
// patch. A name without a dot is returned unchanged.
QString packageName(const QString& name, bool patch)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name;
    QString result = name;
    result.replace(dot, 4, patch ? QStringLiteral(".msp") : QStringLiteral(".msi"));
    return result;
}

// The language ids of the settings, joined by commas: 1031 and 1033 give 1031,1033, and no
// languages give an empty value.
QString languages(const CInstallationSettings& settings)
{
    QStringList ids;
    unsigned index = 0;
    int lcid = 0;
    while (index < settings.GetNumberOfLanguages() && settings.GetNextLanguage(index, lcid))
        ids << QString::number(lcid);
    return ids.join(QLatin1Char(','));
}

// An unknown mode gives an empty value, which is written as UninstallMode= with nothing after it.
QString uninstallMode(int mode)
{
    switch (mode) {
    case UNINSTALL_MODE_NO:
        return QStringLiteral("NO");
    case UNINSTALL_MODE_IF_SAME_VERSION:
        return QStringLiteral("IF_SAME_VERSION");
    case UNINSTALL_MODE_ALWAYS:
        return QStringLiteral("ALWAYS");
    default:
        return QString();
    }
}

QString platform(int value)
{
    return value == PLATFORM_32BIT ? QStringLiteral("32") : value == PLATFORM_64BIT ? QStringLiteral("64") : QString();
}

// Values 1 to 5 take the name at that position in the table. Any other value leaves an empty entry
// between the commas.
QString targetSystems(const targetOsSet_t& systems)
{
    static const char* const names[] = {"win2000", "winXP", "winVista", "win7", "win8"};
    QStringList entries;
    for (const int system : systems)
        entries << (system >= 1 && system <= 5 ? QString::fromLatin1(names[system - 1]) : QString());
    return entries.join(QLatin1Char(','));
}

} // namespace

bool rewrittenLine(const QString& line, const pkgInfo_t& package, bool patch, const CInstallationSettings& settings,
                   QString* newLine)
{
    // A value may hold a key word: only the name decides.
    const QString name = line.left(line.indexOf(QLatin1Char('=')));
    // Keys are tried in this order and the first one contained in the name wins. PatchVersion
    // contains VERSION, but the Version branch also needs the line to start with Version=, so such
    // a line reaches PATCHVERSION. A line without = is judged by its whole text.
    const auto has = [&name](const char* key) { return name.contains(QLatin1String(key), Qt::CaseInsensitive); };
    if (has("PACKAGECONFIGURL"))
        *newLine = QStringLiteral("PackageConfigUrl=") + package.packageConfigUrl;
    else if (has("PACKAGENAME"))
        *newLine = QStringLiteral("PackageName=") + packageName(package.packageName, patch);
    else if (has("PACKAGEDIRECTORY"))
        *newLine = QStringLiteral("PackageDirectory=") + package.packageDirectory;
    else if (has("VERSION") && line.startsWith(QLatin1String("Version=")))
        *newLine = QStringLiteral("Version=") + package.version;
    else if (has("UPGRADECODE"))
        *newLine = QStringLiteral("UpgradeCode=") + package.upgradeCode;
    else if (has("PRODUCTCODE"))
        *newLine = QStringLiteral("ProductCode=") + package.productCode;
    else if (has("LANGFILEPREFIX"))
        *newLine = QStringLiteral("LangFilePrefix=") + package.langFilePrefix;
    else if (has("PKGLANGUAGES"))
        *newLine = QStringLiteral("PkgLanguages=") + languages(settings);
    else if (has("UNINSTALLMODE"))
        *newLine = QStringLiteral("UninstallMode=") + uninstallMode(package.uninstallMode);
    else if (has("PLATFORM"))
        *newLine = QStringLiteral("Platform=") + platform(package.platform);
    else if (has("TARGETOSS"))
        *newLine = QStringLiteral("TargetOSs=") + targetSystems(package.targetOSs);
    else if (has("CUSTOMOPTIONS"))
        *newLine = QStringLiteral("CustomOptions=") + package.customOptions;
    else if (has("TRANSFORMSREQUIRED"))
        *newLine = QStringLiteral("TransformsRequired=") + (package.transformsRequired ? QLatin1Char('1') : QLatin1Char('0'));
    else if (has("REQUIREREBOOT"))
        *newLine = package.requireReboot ? QStringLiteral("RequireReboot=1") : QStringLiteral("RequireReboot=0");
    else if (has("REPAIR"))
        *newLine = package.repair ? QStringLiteral("Repair=1") : QStringLiteral("Repair=0");
    else if (has("PATCHVERSION"))
        *newLine = QStringLiteral("PatchVersion=") + package.patchVersion;
    else
        return false;
    return true;
}

} // namespace ConfigurationRewrite
