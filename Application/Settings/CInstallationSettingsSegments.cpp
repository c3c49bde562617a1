// The autostart, teaser, product, web-update, internal, cache-cleaning, font
// and system segments.

#include "Application/Settings/CInstallationSettings.h"

#include "Application/Settings/CValidator.h"
#include "Application/Settings/ConfigValue.h"
#include "Shared/InstallerTrace.h"

using ConfigValue::keyIs;

namespace {

// A typeface name has to fit the system's font-name field.
const int kMaxTypefaceNameLength = 32;

using productTextKey_t = ConfigValue::memberKey_t<productDependencyInfo_t, QString>;

// Parses the remaining segment kinds, each into its own record or into fields of
// CInstallationSettings, through member-pointer key tables looked up with ConfigValue::findKey.
// Each parser loops on NextKeyValue until the next header and stores the values it knows. Most
// pass their result to m_pValidator when one is set, and some keep their record only when it
// passes a test of their own. Product segments also store a productLink_t with their package
// numbers, which ExtractPkgSettings reads for each later PKG segment, so product segments must
// come before the packages they affect. This table holds the text keys shared by blocking and
// required products.
const productTextKey_t kProductTextKeys[] = {
    {QLatin1String("UPGRADECODE"), &productDependencyInfo_t::upgradeCode},
    {QLatin1String("VERSIONMIN"), &productDependencyInfo_t::versionMin},
    {QLatin1String("VERSIONMAX"), &productDependencyInfo_t::versionMax},
};

} // namespace

// Builds one autostart record per [AUTOSTART] segment. The record is kept whatever the validator
// finds, and unknown keys are reported with the segment name AUTOSTART.
void CInstallationSettings::ExtractAutostartSettings(CUtf16LineBuffer& reader)
{
    using textKey_t = ConfigValue::memberKey_t<autostartInfo_t, QString>;
    static const textKey_t textKeys[] = {
        {QLatin1String("COMPONENTCODE"), &autostartInfo_t::componentCode},
        {QLatin1String("PRODUCTCODE"), &autostartInfo_t::productCode},
        {QLatin1String("COMMANDLINE"), &autostartInfo_t::commandLine},
    };
    auto record = std::make_unique<autostartInfo_t>();
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value, true)) {
        if (const textKey_t* text = ConfigValue::findKey(textKeys, key)) {
            ValidateKey(key, value, reader.lineNumber(), SEGMENT_AUTOSTART);
            // record.get() is needed because std::unique_ptr does not provide ->* for member
            // pointers.
            record.get()->*text->member = value;
        } else if (keyIs(key, QLatin1String("INCLUDEINREBOOT"))) {
            record->includeInReboot = ConfigValue::oneIsTrue(value);
        } else if (keyIs(key, QLatin1String("INCLUDEINNOREBOOT"))) {
            record->includeInNoReboot = ConfigValue::oneIsTrue(value);
        } else {
            ReportUnknownKey(key, QStringLiteral("AUTOSTART"), reader.lineNumber());
        }
    }
    if (m_pValidator)
        m_pValidator->CheckAutostart(record.get());
    m_autostarts.push_back(std::move(record));
}

// Teaser records are kept by value in m_teasers. Unknown keys are only traced, and no validator
// check runs.
void CInstallationSettings::ExtractTeaserSettings(CUtf16LineBuffer& reader)
{
    using textKey_t = ConfigValue::memberKey_t<teaserInfo_t, QString>;
    static const textKey_t textKeys[] = {
        {QLatin1String("PICTUREFILE"), &teaserInfo_t::pictureFile},
        {QLatin1String("PICTUREFILERTL"), &teaserInfo_t::pictureFileRtl},
        {QLatin1String("TEXTFILE"), &teaserInfo_t::textFile},
        {QLatin1String("FONTFILE"), &teaserInfo_t::fontFile},
        {QLatin1String("FONTSIZE"), &teaserInfo_t::fontSize},
    };
    teaserInfo_t record;
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value)) {
        if (const textKey_t* text = ConfigValue::findKey(textKeys, key)) {
            ValidateKey(key, value, reader.lineNumber(), SEGMENT_TEASER);
            record.*text->member = value;
        } else {
            InstallerTrace::write(QStringLiteral("Unknown teaser setting: ") + key);
        }
    }
    // A teaser without PICTUREFILE is dropped, even when its other keys were set.
    if (!record.pictureFile.isEmpty())
        m_teasers.append(record);
}

// Reads a [BLOCKINGPRODUCT] or [REQUIREDPRODUCT] segment; header.type picks the list and is also
// passed to ValidateKey. Keys other than the three text keys and AFFECTEDPKGS are ignored without
// a trace.
void CInstallationSettings::ExtractProductSettings(CUtf16LineBuffer& reader, const segmentHeader_t& header)
{
    auto record = std::make_unique<productDependencyInfo_t>();
    QList<int> packageNumbers;
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value, true)) {
        if (const productTextKey_t* text = ConfigValue::findKey(kProductTextKeys, key)) {
            ValidateKey(key, value, reader.lineNumber(), header.type);
            record.get()->*text->member = value;
        } else if (keyIs(key, QLatin1String("AFFECTEDPKGS"))) {
            // Only parts starting with PKG count: "PKG1,PKG4" gives 1 and 4, while "1,4" gives
            // nothing, and so links the product to any package.
            ParseNumberList(value, packageNumbers, QStringLiteral("PKG"));
        }
    }
    // LinkProductDependencies treats -1 as a match for any package number, so such a product is
    // linked to each PKG segment read after this one.
    if (packageNumbers.isEmpty())
        packageNumbers.append(-1);

    // The raw pointer stays valid after the move below, because moving the unique_ptr into the
    // owning list does not move the record itself.
    const productLink_t link{record.get(), packageNumbers};
    if (header.type == SEGMENT_BLOCKINGPRODUCT) {
        if (m_pValidator)
            m_pValidator->CheckBlockingProduct(record.get());
        m_blockingProductLinks.append(link);
        m_blockingProducts.push_back(std::move(record));
    } else {
        if (m_pValidator)
            m_pValidator->CheckRequiredProduct(record.get());
        m_requiredProductLinks.append(link);
        m_requiredProducts.push_back(std::move(record));
    }
}

// Stores the values as text straight into this object's members; unknown keys are ignored. The
// validator checks the whole settings object once the segment ends.
void CInstallationSettings::ExtractWebUpdateSettings(CUtf16LineBuffer& reader)
{
    QString key;
    QString value;
    using textKey_t = ConfigValue::memberKey_t<CInstallationSettings, QString>;
    static const textKey_t textKeys[] = {
        {QLatin1String("ENABLED"), &CInstallationSettings::m_strWebUpdateEnabled},
        {QLatin1String("CONNECTIONTIMEOUTINSECONDS"), &CInstallationSettings::m_strWebUpdateTimeout},
        {QLatin1String("INSTALLERCONFIGURL"), &CInstallationSettings::m_strWebUpdateConfigUrl},
    };
    while (NextKeyValue(reader, key, value)) {
        if (const textKey_t* text = ConfigValue::findKey(textKeys, key)) {
            ValidateKey(key, value, reader.lineNumber(), SEGMENT_WEBUPDATE);
            this->*text->member = value;
        }
    }
    if (m_pValidator)
        m_pValidator->CheckWebUpdateValues(*this);
}

void CInstallationSettings::ExtractInternalSettings(CUtf16LineBuffer& reader)
{
    QString key;
    QString value;
    // The lines are read only to move past them, so the outer loop resumes at the next header.
    while (NextKeyValue(reader, key, value)) {
        // _INSTALLSOURCE is known, and its value is not needed.
        if (!keyIs(key, QLatin1String("_INSTALLSOURCE")))
            InstallerTrace::write(QStringLiteral("Unknown Internal setting: ") + key);
    }
}

// Sets the four cache-cleaning flags. Flags that are not named keep their previous values, so a
// later [CLEANCACHE] segment changes only the keys it names.
void CInstallationSettings::ExtractCleanCacheSettings(CUtf16LineBuffer& reader)
{
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value, true)) {
        if (keyIs(key, QLatin1String("BEFOREINSTALLATION")))
            m_bCleanCacheBeforeInstallation = ConfigValue::oneIsTrue(value);
        else if (keyIs(key, QLatin1String("AFTERINSTALLATION")))
            m_bCleanCacheAfterInstallation = ConfigValue::oneIsTrue(value);
        else if (keyIs(key, QLatin1String("BEFOREUNINSTALLATION")))
            m_bCleanCacheBeforeUninstallation = ConfigValue::oneIsTrue(value);
        else if (keyIs(key, QLatin1String("AFTERUNINSTALLATION")))
            m_bCleanCacheAfterUninstallation = ConfigValue::oneIsTrue(value);
        else {
            InstallerTrace::write(QStringLiteral("Unknown CLEANCACHE setting: ") + key);
            ReportUnknownKey(key, QStringLiteral("CLEANCACHE"), reader.lineNumber());
        }
    }
}

// The segment number is not used. The record is kept only when TYPEFACENAME has 1 to 32
// characters.
void CInstallationSettings::ExtractFontSettings(CUtf16LineBuffer& reader, int /*number*/)
{
    using textKey_t = ConfigValue::memberKey_t<fontInfo_t, QString>;
    static const textKey_t textKeys[] = {
        {QLatin1String("TYPEFACENAME"), &fontInfo_t::typefaceName},
        {QLatin1String("FILE"), &fontInfo_t::file},
    };
    using numberKey_t = ConfigValue::memberKey_t<fontInfo_t, int>;
    static const numberKey_t numberKeys[] = {
        {QLatin1String("SIZECAPTION"), &fontInfo_t::sizeCaption},
        {QLatin1String("SIZEHEADING"), &fontInfo_t::sizeHeading},
        {QLatin1String("SIZETEXT"), &fontInfo_t::sizeText},
        {QLatin1String("SIZESMALLTEXT"), &fontInfo_t::sizeSmallText},
        {QLatin1String("SIZETEASERTEXT"), &fontInfo_t::sizeTeaserText},
    };
    auto record = std::make_unique<fontInfo_t>();
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value)) {
        const int line = reader.lineNumber();
        if (const textKey_t* text = ConfigValue::findKey(textKeys, key)) {
            ValidateKey(key, value, line, SEGMENT_FONT);
            record.get()->*text->member = value;
        } else if (const numberKey_t* number = ConfigValue::findKey(numberKeys, key)) {
            ValidateNumericKey(key, value, line, SEGMENT_FONT);
            record.get()->*number->member = ConfigValue::decimal(value);
        } else if (keyIs(key, QLatin1String("LANGUAGES"))) {
            // Language numbers are appended, so a repeated LANGUAGES line adds to the list.
            ParseNumberList(value, record->languages, QString());
        } else {
            InstallerTrace::write(QStringLiteral("Unknown FONT setting: ") + key);
        }
    }
    const int nameLength = record->typefaceName.size();
    // A missing typeface name (length 0) or one of 33 or more characters drops the whole segment,
    // sizes and languages included.
    if (nameLength >= 1 && nameLength <= kMaxTypefaceNameLength)
        m_fonts.push_back(std::move(record));
    else
        InstallerTrace::write(
            QStringLiteral("CInstallationSettings::ExtractFontSettings() Ignoring invalid font segment!"));
}

// Reads one [OSSUPPORT] segment into a record holding the REQUIREDSPLEVEL number, the target
// system and the platform.
void CInstallationSettings::ExtractOssupportSettings(CUtf16LineBuffer& reader)
{
    auto record = std::make_unique<osSupportInfo_t>();
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value, true)) {
        const int line = reader.lineNumber();
        if (keyIs(key, QLatin1String("REQUIREDSPLEVEL"))) {
            ValidateNumericKey(key, value, line, SEGMENT_OSSUPPORT);
            record->requiredSpLevel = ConfigValue::decimal(value);
        } else if (keyIs(key, QLatin1String("TARGETOS"))) {
            ValidateKey(key, value, line, SEGMENT_OSSUPPORT);
            const int targetOs = ConfigValue::targetOsFromName(value);
            // An unknown TARGETOS leaves targetOs unchanged and is reported as a bad value as well
            // as traced.
            if (targetOs != TARGET_OS_UNKNOWN) {
                record->targetOs = targetOs;
            } else {
                InstallerTrace::write(QStringLiteral("Unknown target os: ") + value);
                ReportBadValue(key, line, value);
            }
        } else if (keyIs(key, QLatin1String("PLATFORM"))) {
            ValidateKey(key, value, line, SEGMENT_OSSUPPORT);
            record->platform = ConfigValue::platformFromText(value);
            // Unlike TARGETOS, an unknown PLATFORM is stored as PLATFORM_ANY and only traced, not
            // reported.
            if (record->platform == PLATFORM_ANY)
                InstallerTrace::write(QStringLiteral("Unknown target system: ") + value);
        } else {
            InstallerTrace::write(QStringLiteral("Unknown OSSUPPORT setting: ") + key);
            ReportUnknownKey(key, QStringLiteral("OSSUPPORT"), line);
        }
    }
    // The validator runs before the keep test below, so it also sees segments that are then
    // dropped.
    if (m_pValidator)
        m_pValidator->CheckOsSupport(record.get());
    // The record is kept only when a recognised target system and a platform other than
    // PLATFORM_ANY are both set.
    if (record->targetOs != TARGET_OS_UNKNOWN && record->platform != PLATFORM_ANY)
        m_osSupportEntries.push_back(std::move(record));
    else
        InstallerTrace::write(
            QStringLiteral("CInstallationSettings::ExtractOssupportSettings() Ignoring invalid ossupport segment!"));
}
