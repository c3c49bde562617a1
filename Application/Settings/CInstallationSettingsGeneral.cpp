// The [GENERAL] segment and the MSI logging string.

#include "Application/Settings/CInstallationSettings.h"

#include "Application/Settings/CValidator.h"
#include "Application/Settings/ConfigValue.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinMsi.h"

using ConfigValue::keyIs;
using namespace WinMsi;

namespace {

// Pairs a letter of the msiexec logging option with the install log mode bits it adds.
struct logLetter_t {
    QChar letter;
    quint32 bits;
};

// The letters of the msiexec logging option.
const logLetter_t kLogLetters[] = {
    {QLatin1Char('I'), INSTALLLOGMODE_INFO},
    {QLatin1Char('W'), INSTALLLOGMODE_WARNING},
    {QLatin1Char('E'), INSTALLLOGMODE_ERROR},
    {QLatin1Char('A'), INSTALLLOGMODE_ACTIONSTART},
    {QLatin1Char('R'), INSTALLLOGMODE_ACTIONDATA},
    {QLatin1Char('U'), INSTALLLOGMODE_USER},
    {QLatin1Char('C'), INSTALLLOGMODE_COMMONDATA | INSTALLLOGMODE_RESOLVESOURCE},
    {QLatin1Char('M'), INSTALLLOGMODE_FATALEXIT},
    {QLatin1Char('O'), INSTALLLOGMODE_OUTOFDISKSPACE},
    {QLatin1Char('P'), INSTALLLOGMODE_PROPERTYDUMP},
    {QLatin1Char('V'), INSTALLLOGMODE_VERBOSE},
    {QLatin1Char('X'), INSTALLLOGMODE_EXTRADEBUG},
    // Every letter from I to P.
    {QLatin1Char('*'), INSTALLLOGMODE_INFO | INSTALLLOGMODE_WARNING | INSTALLLOGMODE_ERROR
                           | INSTALLLOGMODE_ACTIONSTART | INSTALLLOGMODE_ACTIONDATA | INSTALLLOGMODE_USER
                           | INSTALLLOGMODE_COMMONDATA | INSTALLLOGMODE_RESOLVESOURCE
                           | INSTALLLOGMODE_FATALEXIT | INSTALLLOGMODE_OUTOFDISKSPACE
                           | INSTALLLOGMODE_PROPERTYDUMP},
};

// Indexed directly by the build type values in ExtractGeneralSettings, so the order must follow
// the enum from BUILD_TYPE_ALPHA to BUILD_TYPE_OPERATOR.
const QLatin1String kBuildTypeWords[] = {
    QLatin1String("Alpha"), QLatin1String("Beta"), QLatin1String("Release"), QLatin1String("Operator"),
};

} // namespace

// Uppercases the text, requires a leading '/', strips the switch, then ORs in the bits of every
// table character found anywhere in what remains; a '+' sets append. For example, "/l*v+" becomes
// "*V+", giving the '*' bits plus VERBOSE, with append true.
bool CInstallationSettings::ParseLoggingString(const QString& value, msiLoggingInfo_t& out)
{
    // Reset first, so a string without the leading '/' returns false and leaves the default mode
    // and append.
    out = msiLoggingInfo_t();
    QString text = value.trimmed().toUpper();
    if (!text.startsWith(QLatin1Char('/')))
        return false;
    // "/LOG" is removed before "/L"; in the other order "OG" would remain and turn on the 'O'
    // bits.
    text.remove(QLatin1String("/LOG"));
    text.remove(QLatin1String("/L"));
    for (const logLetter_t& entry : kLogLetters) {
        if (text.contains(entry.letter))
            out.mode |= entry.bits;
    }
    if (text.contains(QLatin1Char('+')))
        out.append = true;
    return true;
}

// Reads key/value pairs until NextKeyValue stops. Each key is matched against the text, number and
// flag tables in that order, then against the special keys. Unrecognised keys are skipped without
// a trace.
void CInstallationSettings::ExtractGeneralSettings(CUtf16LineBuffer& reader)
{
    using textKey_t = ConfigValue::memberKey_t<CInstallationSettings, QString>;
    static const textKey_t textKeys[] = {
        {QLatin1String("CONFIGFILEVERSION"), &CInstallationSettings::m_strConfigFileVersion},
        {QLatin1String("INSTALLATIONID"), &CInstallationSettings::m_strInstallationId},
        {QLatin1String("TARGETFOLDER"), &CInstallationSettings::m_strTargetFolder},
        {QLatin1String("MANUFACTURER"), &CInstallationSettings::m_strManufacturer},
        {QLatin1String("SILENTMODE"), &CInstallationSettings::m_strSilentModeText},
        {QLatin1String("HELPURL"), &CInstallationSettings::m_strHelpUrl},
        {QLatin1String("EULAFILEPREFIX"), &CInstallationSettings::m_strEulaFilePrefix},
        {QLatin1String("COMMONCUSTOMOPTIONS"), &CInstallationSettings::m_strCommonCustomOptions},
        {QLatin1String("REINSTALLMODE"), &CInstallationSettings::m_strReinstallMode},
        {QLatin1String("HELPLINKFAQ"), &CInstallationSettings::m_strHelpLinkFaq},
        {QLatin1String("HELPLINKUSERGUIDE"), &CInstallationSettings::m_strHelpLinkUserGuide},
        {QLatin1String("FONT"), &CInstallationSettings::m_strFont},
        {QLatin1String("FONTFILE"), &CInstallationSettings::m_strFontFile},
        {QLatin1String("DEFAULTAUTOSTARTINSTALLATION"), &CInstallationSettings::m_strDefaultAutostartInstallation},
        {QLatin1String("TEASERCONFIGURL"), &CInstallationSettings::m_strTeaserConfigUrl},
    };
    using numberKey_t = ConfigValue::memberKey_t<CInstallationSettings, int>;
    static const numberKey_t numberKeys[] = {
        {QLatin1String("DEFAULTLANGUAGE"), &CInstallationSettings::m_nDefaultLanguage},
        {QLatin1String("TEASERRECURRINGPERIOD"), &CInstallationSettings::m_nTeaserRecurringPeriod},
        {QLatin1String("MINDISKSPACEINMB"), &CInstallationSettings::m_nMinDiskSpaceInMB},
    };
    // Each flag names its own conversion: SHOWSPLASH and DEFAULTMEMCARDFILEREMOVALSTATE use
    // zeroIsFalse, while EXECUTEWMFCHECK and WEBINSTALLATION use oneIsTrue.
    struct flagKey_t {
        QLatin1String key;
        bool CInstallationSettings::*member;
        bool (*rule)(const QString&);
    };
    static const flagKey_t flagKeys[] = {
        {QLatin1String("SHOWSPLASH"), &CInstallationSettings::m_bShowSplash, ConfigValue::zeroIsFalse},
        {QLatin1String("DEFAULTMEMCARDFILEREMOVALSTATE"), &CInstallationSettings::m_bDefaultMemCardFileRemovalState,
         ConfigValue::zeroIsFalse},
        {QLatin1String("EXECUTEWMFCHECK"), &CInstallationSettings::m_bExecuteWMFCheck, ConfigValue::oneIsTrue},
        {QLatin1String("WEBINSTALLATION"), &CInstallationSettings::m_bWebInstallation, ConfigValue::oneIsTrue},
    };

    QString key;
    QString value;
    while (NextKeyValue(reader, key, value)) {
        const int line = reader.lineNumber();
        if (const textKey_t* text = ConfigValue::findKey(textKeys, key)) {
            ValidateKey(key, value, line, SEGMENT_GENERAL);
            // The pointer-to-member assignment writes whichever field the table row names, so a
            // new text key needs only a new row.
            this->*text->member = value;
        } else if (const numberKey_t* number = ConfigValue::findKey(numberKeys, key)) {
            ValidateNumericKey(key, value, line, SEGMENT_GENERAL);
            this->*number->member = ConfigValue::decimal(value);
        } else if (const flagKey_t* flag = ConfigValue::findKey(flagKeys, key)) {
            this->*flag->member = flag->rule(value);
        } else if (keyIs(key, QLatin1String("LOGGINGAPPEND"))) {
            // A later LOGGINGSTRING resets the whole logging info, so this flag survives only if
            // LOGGINGAPPEND comes after it in the segment.
            m_msiLogging.append = ConfigValue::zeroIsFalse(value);
        } else if (keyIs(key, QLatin1String("MAINPACKAGE"))) {
            // Only a case-sensitive "PKG" prefix is read: "PKG3" stores 3, and any other value
            // keeps the earlier number.
            if (value.startsWith(QLatin1String("PKG")))
                m_nMainPackageNumber = ConfigValue::unsignedDecimal(QString(value).remove(QLatin1String("PKG")));
        } else if (keyIs(key, QLatin1String("EULAFILEFORMAT"))) {
            ValidateKey(key, value, line, SEGMENT_GENERAL);
            // "rtf" is stored as ".rtf", ".rtf" is kept as it is, and an empty value becomes ".".
            m_strEulaFileFormat = value.startsWith(QLatin1Char('.')) ? value : QLatin1Char('.') + value;
        } else if (keyIs(key, QLatin1String("LOGGINGSTRING"))) {
            m_strLoggingString = value;
            // The result is ignored, so a string without '/' still resets m_msiLogging to its
            // defaults.
            ParseLoggingString(value, m_msiLogging);
        } else if (keyIs(key, QLatin1String("ADDONPACKAGES"))) {
            ParseNumberList(value, m_addonPackageNumbers, QStringLiteral("PKG"));
        } else if (keyIs(key, QLatin1String("THIRDPARTYPACKAGES"))) {
            ParseNumberList(value, m_thirdPartyPackageNumbers, QStringLiteral("PKG"));
        } else if (keyIs(key, QLatin1String("LANGUAGES"))) {
            // No prefix, because language numbers are listed bare.
            ParseNumberList(value, m_languages, QString());
        } else if (keyIs(key, QLatin1String("BUILDTYPE"))) {
            bool known = false;
            // Every word is tried. A match sets m_nBuildType; a value matching none keeps the
            // earlier build type and is only traced.
            for (int type = BUILD_TYPE_ALPHA; type <= BUILD_TYPE_OPERATOR; ++type) {
                if (keyIs(value, kBuildTypeWords[type])) {
                    m_nBuildType = type;
                    known = true;
                }
            }
            if (!known)
                InstallerTrace::detail(
                    QStringLiteral("CInstallationSettings::ExtractGeneralSettings() Unknown build type value: %1"),
                    value);
        }
    }
    // Called after the loop, so the check sees the whole segment.
    if (m_pValidator)
        m_pValidator->CheckGeneral(*this);
}
