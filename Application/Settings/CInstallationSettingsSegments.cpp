// The autostart, teaser, product, web-update, internal, cache-cleaning, font
// and system segments.

#include "Application/Settings/CInstallationSettings.h"

#include "Application/Settings/ConfigValue.h"
#include "Application/Utilities/InstallerTrace.h"

using ConfigValue::keyIs;

namespace {
// A typeface name has to fit the system's font-name field.
const int kMaxTypefaceNameLength = 32;
} // namespace

void CInstallationSettings::ExtractAutostartSettings(CUtf16LineBuffer& reader)
{
    auto record = std::make_unique<autostartInfo_t>();
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value)) {
        if (keyIs(key, QLatin1String("COMPONENTCODE")))
            record->componentCode = value;
        else if (keyIs(key, QLatin1String("PRODUCTCODE")))
            record->productCode = value;
        else if (keyIs(key, QLatin1String("COMMANDLINE")))
            record->commandLine = value;
        else if (keyIs(key, QLatin1String("INCLUDEINREBOOT")))
            record->includeInReboot = ConfigValue::oneIsTrue(value);
        else if (keyIs(key, QLatin1String("INCLUDEINNOREBOOT")))
            record->includeInNoReboot = ConfigValue::oneIsTrue(value);
    }
    m_autostarts.push_back(std::move(record));
}

void CInstallationSettings::ExtractTeaserSettings(CUtf16LineBuffer& reader)
{
    teaserInfo_t record;
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value)) {
        if (keyIs(key, QLatin1String("PICTUREFILE")))
            record.pictureFile = value;
        else if (keyIs(key, QLatin1String("PICTUREFILERTL")))
            record.pictureFileRtl = value;
        else if (keyIs(key, QLatin1String("TEXTFILE")))
            record.textFile = value;
        else if (keyIs(key, QLatin1String("FONTFILE")))
            record.fontFile = value;
        else if (keyIs(key, QLatin1String("FONTSIZE")))
            record.fontSize = value;
        else
            InstallerTrace::write(QStringLiteral("Unknown teaser setting: ") + key);
    }
    if (!record.pictureFile.isEmpty())
        m_teasers.append(record);
}

void CInstallationSettings::ExtractProductSettings(CUtf16LineBuffer& reader, const segmentHeader_t& header)
{
    auto record = std::make_unique<productDependencyInfo_t>();
    QList<int> packageNumbers;
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value)) {
        if (keyIs(key, QLatin1String("UPGRADECODE")))
            record->upgradeCode = value;
        else if (keyIs(key, QLatin1String("VERSIONMIN")))
            record->versionMin = value;
        else if (keyIs(key, QLatin1String("VERSIONMAX")))
            record->versionMax = value;
        else if (keyIs(key, QLatin1String("AFFECTEDPKGS")))
            ParseNumberList(value, packageNumbers, QStringLiteral("PKG"));
    }
    if (packageNumbers.isEmpty())
        packageNumbers.append(-1);

    const productLink_t link{record.get(), packageNumbers};
    if (header.type == SEGMENT_BLOCKINGPRODUCT) {
        m_blockingProductLinks.append(link);
        m_blockingProducts.push_back(std::move(record));
    } else {
        m_requiredProductLinks.append(link);
        m_requiredProducts.push_back(std::move(record));
    }
}

void CInstallationSettings::ExtractWebUpdateSettings(CUtf16LineBuffer& reader)
{
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value)) {
        if (keyIs(key, QLatin1String("ENABLED")))
            m_strWebUpdateEnabled = value;
        else if (keyIs(key, QLatin1String("CONNECTIONTIMEOUTINSECONDS")))
            m_strWebUpdateTimeout = value;
        else if (keyIs(key, QLatin1String("INSTALLERCONFIGURL")))
            m_strWebUpdateConfigUrl = value;
    }
}

void CInstallationSettings::ExtractInternalSettings(CUtf16LineBuffer& reader)
{
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value)) {
        // _INSTALLSOURCE is known, and its value is not needed.
        if (!keyIs(key, QLatin1String("_INSTALLSOURCE")))
            InstallerTrace::write(QStringLiteral("Unknown Internal setting: ") + key);
    }
}

void CInstallationSettings::ExtractCleanCacheSettings(CUtf16LineBuffer& reader)
{
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value)) {
        if (keyIs(key, QLatin1String("BEFOREINSTALLATION")))
            m_bCleanCacheBeforeInstallation = ConfigValue::oneIsTrue(value);
        else if (keyIs(key, QLatin1String("AFTERINSTALLATION")))
            m_bCleanCacheAfterInstallation = ConfigValue::oneIsTrue(value);
        else if (keyIs(key, QLatin1String("BEFOREUNINSTALLATION")))
            m_bCleanCacheBeforeUninstallation = ConfigValue::oneIsTrue(value);
        else if (keyIs(key, QLatin1String("AFTERUNINSTALLATION")))
            m_bCleanCacheAfterUninstallation = ConfigValue::oneIsTrue(value);
        else
            InstallerTrace::write(QStringLiteral("Unknown CLEANCACHE setting: ") + key);
    }
}

void CInstallationSettings::ExtractFontSettings(CUtf16LineBuffer& reader, int /*number*/)
{
    auto record = std::make_unique<fontInfo_t>();
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value)) {
        if (keyIs(key, QLatin1String("TYPEFACENAME")))
            record->typefaceName = value;
        else if (keyIs(key, QLatin1String("FILE")))
            record->file = value;
        else if (keyIs(key, QLatin1String("SIZECAPTION")))
            record->sizeCaption = ConfigValue::decimal(value);
        else if (keyIs(key, QLatin1String("SIZEHEADING")))
            record->sizeHeading = ConfigValue::decimal(value);
        else if (keyIs(key, QLatin1String("SIZETEXT")))
            record->sizeText = ConfigValue::decimal(value);
        else if (keyIs(key, QLatin1String("SIZESMALLTEXT")))
            record->sizeSmallText = ConfigValue::decimal(value);
        else if (keyIs(key, QLatin1String("SIZETEASERTEXT")))
            record->sizeTeaserText = ConfigValue::decimal(value);
        else if (keyIs(key, QLatin1String("LANGUAGES")))
            ParseNumberList(value, record->languages, QString());
        else
            InstallerTrace::write(QStringLiteral("Unknown FONT setting: ") + key);
    }
    const int nameLength = record->typefaceName.size();
    if (nameLength >= 1 && nameLength <= kMaxTypefaceNameLength)
        m_fonts.push_back(std::move(record));
    else
        InstallerTrace::write(
            QStringLiteral("CInstallationSettings::ExtractFontSettings() Ignoring invalid font segment!"));
}

void CInstallationSettings::ExtractOssupportSettings(CUtf16LineBuffer& reader)
{
    auto record = std::make_unique<osSupportInfo_t>();
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value)) {
        if (keyIs(key, QLatin1String("REQUIREDSPLEVEL"))) {
            record->requiredSpLevel = ConfigValue::decimal(value);
        } else if (keyIs(key, QLatin1String("TARGETOS"))) {
            const int targetOs = ConfigValue::targetOsFromName(value);
            if (targetOs != TARGET_OS_UNKNOWN)
                record->targetOs = targetOs;
            else
                InstallerTrace::write(QStringLiteral("Unknown target os: ") + value);
        } else if (keyIs(key, QLatin1String("PLATFORM"))) {
            record->platform = ConfigValue::platformFromText(value);
            if (record->platform == PLATFORM_ANY)
                InstallerTrace::write(QStringLiteral("Unknown target system: ") + value);
        } else {
            InstallerTrace::write(QStringLiteral("Unknown OSSUPPORT setting: ") + key);
        }
    }
    if (record->targetOs != TARGET_OS_UNKNOWN && record->platform != PLATFORM_ANY)
        m_osSupportEntries.push_back(std::move(record));
    else
        InstallerTrace::write(
            QStringLiteral("CInstallationSettings::ExtractOssupportSettings() Ignoring invalid ossupport segment!"));
}
