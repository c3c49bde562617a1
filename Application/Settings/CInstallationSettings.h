#pragma once
// The settings of one installation run: what "Configuration.icf" and the
// command line say, kept in plain members and record lists and answered by
// small queries. No Qt object and no lock: it is filled on the controller
// thread and read afterwards.

#include "Application/Settings/CAddonSettingsMap.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "Application/Settings/ConfigSegment.h"
#include "Application/Settings/InstallerSilentMode.h"
#include "Application/Settings/MsiLoggingInfo.h"
#include "Application/Settings/SegmentRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CValidator;

class CInstallationSettings
{
public:
    CInstallationSettings();
    virtual ~CInstallationSettings();
    CInstallationSettings(const CInstallationSettings&) = delete;
    CInstallationSettings& operator=(const CInstallationSettings&) = delete;

    // Kept for the table's layout; nothing in the installer asks them.
    virtual bool ReservedQuery() const;
    virtual bool GetReservedText(QString& out) const;

    // --- Reading "Configuration.icf" ---------------------------------------

    // The run's configuration: reads it and answers false in every case.
    bool LoadSettings(CUtf16LineBuffer& reader);
    // An add-on's or an old cached configuration: answers true.
    bool LoadConfiguration(CUtf16LineBuffer& reader);
    // Reads the whole text from its first line and dispatches its segments.
    bool ExtractConfigurationFile(CUtf16LineBuffer& reader);

    static bool IsSegment(const QString& line, segmentHeader_t& out);
    static bool IsComment(const QString& line);
    // Splits "KEY=VALUE" at the first "="; false when there is none or the
    // line ends with it. key and value are untouched on false.
    static bool SplitKeyValue(const QString& line, QString& key, QString& value);
    // Appends the numbers of a comma list whose parts begin with prefix.
    static bool ParseNumberList(const QString& value, QList<int>& out, const QString& prefix);
    // The msiexec logging option ("/L*v+") as log-mode bits and append flag;
    // answers whether the text began with "/".
    static bool ParseLoggingString(const QString& value, msiLoggingInfo_t& out);

    // --- Flags and numbers -------------------------------------------------

    bool GetExecuteWMFCheck() const { return m_bExecuteWMFCheck; }
    bool IsWebInstallation() const { return m_bWebInstallation; }
    int GetMainPackageNumber() const { return m_nMainPackageNumber; }
    int GetDefaultLanguage() const { return m_nDefaultLanguage; }
    int GetTeaserRecurringPeriod() const { return m_nTeaserRecurringPeriod; }
    bool GetShowSplash() const { return m_bShowSplash; }
    bool GetDefaultMemCardFileRemovalState() const { return m_bDefaultMemCardFileRemovalState; }
    bool CleanCacheBeforeInstallation() const { return m_bCleanCacheBeforeInstallation; }
    bool CleanCacheAfterInstallation() const { return m_bCleanCacheAfterInstallation; }
    bool CleanCacheBeforeUninstallation() const { return m_bCleanCacheBeforeUninstallation; }
    bool CleanCacheAfterUninstallation() const { return m_bCleanCacheAfterUninstallation; }
    bool IsAutorunDisabled() const { return m_bAutorunDisabled; }
    bool IsLogOff() const { return m_bLogOff; }
    bool IsMaintenanceMode() const { return m_bMaintenance; }
    bool IsCheckWebUpdate() const { return m_bCheckWebUpdate; }
    bool IsPatchUpdate() const { return m_bPatchUpdate; }
    bool IsUpdaterToolMode() const { return m_bUpdaterToolMode; }
    int GetMinDiskSpaceInMB() const { return m_nMinDiskSpaceInMB; }
    msiLoggingInfo_t GetMsiLogging() const { return m_msiLogging; }
    int GetBuildType() const { return m_nBuildType; }

    // --- Texts ---------------------------------------------------------------

    void GetConfigFileVersion(QString& out) const { out = m_strConfigFileVersion; }
    void GetTargetFolder(QString& out, bool& fromCommandLine) const;
    void GetManufacturer(QString& out) const { out = m_strManufacturer; }
    void GetDefaultAutostartInstallation(QString& out) const { out = m_strDefaultAutostartInstallation; }
    bool GetWebUpdateSettings(QString& enabled, QString& timeoutSeconds, QString& address) const;
    QString GetMainPackageVersion() const { return m_strMainVersion; }
    QString GetInstallationId() const { return m_strInstallationId; }
    QString GetMMCPath() const { return m_strMMCPath; }
    QString GetEulaFilePrefix() const { return m_strEulaFilePrefix; }
    QString GetEulaFileFormat() const { return m_strEulaFileFormat; }
    QString GetCommonCustomOptions() const { return m_strCommonCustomOptions; }
    QString GetMainProductCode() const { return m_strMainProductCode; }
    QString GetMainUpgradeCode() const { return m_strMainUpgradeCode; }
    QString GetTeaserConfigUrl() const { return m_strTeaserConfigUrl; }
    QString GetHelpUrl() const { return m_strHelpUrl; }
    QString GetHelpLinkFaq() const { return m_strHelpLinkFaq; }
    QString GetHelpLinkUserGuide() const { return m_strHelpLinkUserGuide; }
    QString GetReinstallMode() const { return m_strReinstallMode; }
    // [GENERAL] values that are kept as written.
    QString GetLoggingString() const { return m_strLoggingString; }
    QString GetSilentModeText() const { return m_strSilentModeText; }
    QString GetFontName() const { return m_strFont; }
    QString GetFontFile() const { return m_strFontFile; }

    // --- Queries with a result flag -----------------------------------------

    bool GetCmdLineLanguage(int& lcid) const;
    bool GetUnpackPath(QString& path) const;
    bool GetXOption(int& value) const;
    void GetSilentMode(installerSilentMode_t& out) const { out = m_silentMode; }

    // --- Counts and indexed copies ------------------------------------------
    // A copy answers false and leaves its output alone when the index is not
    // below the count.

    unsigned GetNumberOfLanguages() const;
    // Writes the LCID at index and moves index on.
    bool GetNextLanguage(unsigned& index, int& lcid) const;
    bool IsLanguageSupported(int lcid) const;

    unsigned GetNumberOfAutostarts() const;
    bool GetAutostart(unsigned index, autostartInfo_t& out) const;
    unsigned GetNumberOfOsSupportEntries() const;
    bool GetOsSupport(unsigned index, osSupportInfo_t& out) const;
    unsigned GetNumberOfTeasers() const;
    bool GetTeaser(unsigned index, teaserInfo_t& out) const;
    unsigned GetNumberOfBlockingProducts() const;
    bool GetBlockingProduct(unsigned index, QString& upgradeCode, QString& versionMin, QString& versionMax) const;
    unsigned GetNumberOfRequiredProducts() const;
    bool GetRequiredProduct(unsigned index, QString& upgradeCode, QString& versionMin, QString& versionMax) const;
    unsigned GetNumberOfMaintenanceValues() const;
    bool GetMaintenanceValue(unsigned index, QString& out) const;
    unsigned GetNumberOfFonts() const;
    bool GetFontInfo(unsigned index, fontInfo_t& out) const;
    // How often langId stands in the languages of the fonts.
    int GetNumberOfSupportedFonts(int langId) const;

    // --- Add-on configurations ------------------------------------------------

    // Takes ownership of addon in every case: keeps it under its installation
    // id when it has a main package record, else frees it.
    void AddAddonSettings(int packageIndex, CInstallationSettings* addon);
    bool GetAddonSettings(const QString& id, CInstallationSettings*& out) const;
    bool GetAddonIds(QStringList& out) const;

    // The validator is not owned.
    void SetValidator(CValidator* validator) { m_pValidator = validator; }

private:
    // Segment parsers; each leaves the reader on the header that ended its
    // segment.
    void ExtractGeneralSettings(CUtf16LineBuffer& reader);
    void ExtractAutostartSettings(CUtf16LineBuffer& reader);
    void ExtractTeaserSettings(CUtf16LineBuffer& reader);
    void ExtractPkgSettings(CUtf16LineBuffer& reader, int number, bool toPackageList);
    void ExtractProductSettings(CUtf16LineBuffer& reader, const segmentHeader_t& header);
    void ExtractWebUpdateSettings(CUtf16LineBuffer& reader);
    void ExtractInternalSettings(CUtf16LineBuffer& reader);
    void ExtractCleanCacheSettings(CUtf16LineBuffer& reader);
    void ExtractFontSettings(CUtf16LineBuffer& reader, int number);
    void ExtractOssupportSettings(CUtf16LineBuffer& reader);
    void ExtractCustomActionSettings(CUtf16LineBuffer& reader);
    void UpdatePkgDataStructure();

    // The next key line of the current segment; false at the segment's end,
    // with the reader stepped back onto the header that ended it.
    static bool NextKeyValue(CUtf16LineBuffer& reader, QString& key, QString& value);
    // Reads over a segment whose keys are not kept.
    static void SkipSegment(CUtf16LineBuffer& reader);

    bool HasMainPackageRecord() const;

    // [GENERAL] texts and the values the command line fills.
    QString m_strAuxiliary;
    QString m_strConfigFileVersion;
    QString m_strInstallationId;
    QString m_strTargetFolder;
    QString m_strManufacturer;
    QString m_strLoggingString;
    QString m_strHelpUrl;
    QString m_strUnpackPath;
    QString m_strEulaFilePrefix;
    QString m_strEulaFileFormat;
    QString m_strCommonCustomOptions;
    QString m_strReinstallMode;
    QString m_strHelpLinkFaq;
    QString m_strHelpLinkUserGuide;
    QString m_strSilentModeText;
    QString m_strDefaultAutostartInstallation;
    QStringList m_argumentList;
    QString m_strMainProductCode;
    QString m_strMainVersion;
    QString m_strMainUpgradeCode;
    int m_nXValue = 0;
    int m_nMainPackageNumber = -1;
    QList<int> m_addonPackageNumbers;
    QList<int> m_thirdPartyPackageNumbers;
    int m_nDefaultLanguage = 0;
    int m_nTeaserRecurringPeriod = 0;
    int m_nCmdLineLanguage = -1;
    bool m_bShowSplash = false;
    bool m_bAutorunDisabled = false;
    bool m_bLogOff = false;
    bool m_bUnpackGiven = false;
    bool m_bXGiven = false;
    bool m_bMaintenance = false;
    bool m_bTargetFromCommandLine = false;
    bool m_bCleanCacheBeforeInstallation = false;
    bool m_bCleanCacheAfterInstallation = false;
    bool m_bCleanCacheBeforeUninstallation = false;
    bool m_bCleanCacheAfterUninstallation = false;
    bool m_bCheckWebUpdate = false;
    bool m_bUpdaterToolMode = false;
    bool m_bExecuteWMFCheck = false;
    bool m_bDefaultMemCardFileRemovalState = false;
    bool m_bPatchUpdate = false;
    QString m_strWebUpdateEnabled;
    QString m_strWebUpdateTimeout;
    QString m_strWebUpdateConfigUrl;
    QString m_strTeaserConfigUrl;
    QString m_strMMCPath;
    QList<int> m_languages;
    msiLoggingInfo_t m_msiLogging;
    QString m_strFont;
    QString m_strFontFile;
    int m_nMinDiskSpaceInMB = 2048;

    // The package lists and the custom-action phases join here with their
    // records.

    installerSilentMode_t m_silentMode;
    std::vector<std::unique_ptr<fontInfo_t>> m_fonts;
    QList<teaserInfo_t> m_teasers;
    std::vector<std::unique_ptr<autostartInfo_t>> m_autostarts;
    std::vector<std::unique_ptr<productDependencyInfo_t>> m_blockingProducts;
    std::vector<std::unique_ptr<productDependencyInfo_t>> m_requiredProducts;
    QList<productLink_t> m_requiredProductLinks;
    QList<productLink_t> m_blockingProductLinks;
    CAddonSettingsMap m_addonSettings;
    QStringList m_maintenanceValues;
    int m_nBuildType = BUILD_TYPE_ALPHA;
    bool m_bWebInstallation = false;
    std::vector<std::unique_ptr<osSupportInfo_t>> m_osSupportEntries;
    CValidator* m_pValidator = nullptr;
};
