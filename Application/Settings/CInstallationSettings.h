#pragma once
// The settings of one installation run: what "Configuration.icf" and the
// command line say, kept in plain members and record lists and answered by
// small queries. No Qt object and no lock: it is filled on the controller
// thread and read afterwards.

#include "Application/Settings/CAddonSettingsMap.h"
#include "Application/Settings/CPackageRecordStore.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "Application/Settings/ConfigSegment.h"
#include "Application/Settings/CustomActionRecord.h"
#include "Application/Settings/InstallerSilentMode.h"
#include "Application/Settings/MsiLoggingInfo.h"
#include "Application/Settings/PackageRecord.h"
#include "Application/Settings/SegmentRecords.h"

#include <QList>
#include <QSet>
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

    // The virtual operations, in the order of the object's table. The two
    // reserved ones keep the table's layout; nothing in the installer asks
    // them.
    virtual bool ReservedQuery() const;
    // Saves the package list (after dropping an older backup), so that
    // packages removed with retain stay alive and can be put back.
    virtual void BackupPackageList();
    // Puts the saved packages back in their old order; nothing changes
    // without a backup. The backup is empty afterwards.
    virtual void RestorePackageList();
    virtual bool GetReservedText(QString& out) const;
    // Empties the backup and frees the records only it still held.
    virtual void ClearPackageBackup();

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

    // --- Configurations from memory -------------------------------------------

    // A downloaded package configuration (UTF-16LE with its byte-order
    // mark): appends its packages to the web-update list and adds the
    // number of "[PKG]" lines to count. It is read into a settings object of
    // its own, so that it never changes this run's main product values.
    bool LoadPkgSettings(const char* data, unsigned length, int& count);
    // A teaser configuration ("Teasers.icf"): appends its teasers.
    bool LoadTeaserSettings(const char* data, unsigned length);

    // --- The command line ------------------------------------------------------

    // The arguments the next LoadSettingsFromCmdLine reads, the program path
    // first; without them it reads the application's.
    void SetCommandLineArguments(const QStringList& arguments) { m_argumentList = arguments; }
    // Applies every argument; answers how many were recognised.
    int LoadSettingsFromCmdLine();
    // Applies one option; false for an unknown key, and for an option that
    // takes a value but was given none or an unusable one.
    bool StoreCmdLineSetting(const QString& key, const QStringList& values);
    // The flags of a SILENT value: "1" is fully silent, otherwise each of
    // the letters G E W L R M P F I T C lets its page through; false (and no
    // change) for an empty value.
    bool ParseSilentMode(const QString& value);
    // Splits "/KEY=v1;v2": the first character is the switch, the key runs
    // to the first "=", the values are split at ";" without empty parts.
    static void SplitCmdLineArgument(const QString& argument, QString& key, QStringList& values);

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

    // --- Custom actions ---------------------------------------------------------
    // One list per phase, in file order; a copy answers false and leaves its
    // output alone when the index is not below the count.

    unsigned GetNumberOfCAs(caPhase_t phase) const;
    bool GetCA(caPhase_t phase, unsigned index, customActionInfo_t& out) const;
    unsigned GetNumberOfBeforeInstallCAs() const { return GetNumberOfCAs(CA_PHASE_BEFORE_INSTALL); }
    unsigned GetNumberOfAfterInstallCAs() const { return GetNumberOfCAs(CA_PHASE_AFTER_INSTALL); }
    unsigned GetNumberOfBeforeRepairCAs() const { return GetNumberOfCAs(CA_PHASE_BEFORE_REPAIR); }
    unsigned GetNumberOfAfterRepairCAs() const { return GetNumberOfCAs(CA_PHASE_AFTER_REPAIR); }
    unsigned GetNumberOfBeforeUninstallCAs() const { return GetNumberOfCAs(CA_PHASE_BEFORE_UNINSTALL); }
    unsigned GetNumberOfAfterUninstallCAs() const { return GetNumberOfCAs(CA_PHASE_AFTER_UNINSTALL); }
    bool GetBeforeInstallCA(unsigned index, customActionInfo_t& out) const
    {
        return GetCA(CA_PHASE_BEFORE_INSTALL, index, out);
    }
    bool GetAfterInstallCA(unsigned index, customActionInfo_t& out) const
    {
        return GetCA(CA_PHASE_AFTER_INSTALL, index, out);
    }
    bool GetBeforeRepairCA(unsigned index, customActionInfo_t& out) const
    {
        return GetCA(CA_PHASE_BEFORE_REPAIR, index, out);
    }
    bool GetAfterRepairCA(unsigned index, customActionInfo_t& out) const
    {
        return GetCA(CA_PHASE_AFTER_REPAIR, index, out);
    }
    bool GetBeforeUninstallCA(unsigned index, customActionInfo_t& out) const
    {
        return GetCA(CA_PHASE_BEFORE_UNINSTALL, index, out);
    }
    bool GetAfterUninstallCA(unsigned index, customActionInfo_t& out) const
    {
        return GetCA(CA_PHASE_AFTER_UNINSTALL, index, out);
    }
    // Drops the actions whose systems or platform do not fit the running
    // Windows (a target-OS value and its bitness), and gives the others the
    // product code of the package at their AFFECTEDPKG position.
    void RemoveCAsNotForThisOS(int targetOs, bool b64bitSystem);

    // --- The package list ----------------------------------------------------
    // Packages in working order: main and ordinary packages, then add-ons,
    // then outside packages, each in file order. Text comparisons are exact.

    unsigned GetNumberOfPackages() const;
    // Index -1 (all bits set) answers the kept main package once the main
    // package has been removed from the list.
    bool GetPackage(unsigned index, pkgInfo_t*& out) const;
    // The first main package; 0 when the list has none.
    int GetMainPackageIndex() const;
    // The first package whose PACKAGENAME, else PRODUCTCODE, else
    // INSTALLATIONID is name.
    bool FindPackage(const QString& name, pkgInfo_t*& out) const;
    // The main package is kept aside (GetPackage(-1)), never freed; another
    // package is freed unless retain asks to keep it, or the backup still
    // holds it.
    bool RemovePackage(unsigned index, bool retain);
    // Removes the first package whose PACKAGENAME or PRODUCTCODE is name,
    // unless it is at the main package's index (then true, nothing removed).
    bool ExcludePackage(const QString& name, bool retain);
    // Removes the package itself from the list, freeing it unless retain
    // asks to keep it or the backup still holds it.
    bool RemovePackageRecord(pkgInfo_t* package, bool retain);

    int GetNumberOfPackagesOfType(int type, int type2) const;
    int GetNumberOfAddonPackages() const { return GetNumberOfPackagesOfType(PKG_TYPE_ADDON, 0); }
    int GetNumberOfMainAndOtherPackages() const { return GetNumberOfPackagesOfType(PKG_TYPE_MAIN, PKG_TYPE_OTHER); }
    // Replaces out with the indexes of the packages of type, or of type2
    // when it is not 0.
    void GetPackageIndicesOfType(QList<int>& out, int type, int type2) const;
    void GetAddonPackageIndices(QList<int>& out) const { GetPackageIndicesOfType(out, PKG_TYPE_ADDON, 0); }
    void GetMainAndOtherPackageIndices(QList<int>& out) const
    {
        GetPackageIndicesOfType(out, PKG_TYPE_MAIN, PKG_TYPE_OTHER);
    }
    // The first package whose PRODUCTCODE, else UPGRADECODE, else
    // PACKAGEDIRECTORY equals the matching non-empty argument.
    bool FindPackageByCodes(const QString& productCode, const QString& upgradeCode, const QString& directory,
                            pkgInfo_t*& out) const;
    // Selects or deselects every ordinary package; with select false and
    // byState true only those not installed stay selected.
    void SetOtherPackagesSelection(bool select, bool byState);
    // Appends the numbers of from that into lacks, and drops each of them
    // from removeFrom.
    static bool MergePackageNumbers(const QList<int>& from, QList<int>& into, QList<int>& removeFrom);

    // The packages of a downloaded package configuration.
    unsigned GetNumberOfWebUpdatePackages() const;
    bool GetWebUpdatePackage(unsigned index, pkgInfo_t*& out) const;
    // The first package whose UPGRADECODE, else PRODUCTCODE, else PACKAGEURL
    // is name.
    bool FindWebUpdatePackage(const QString& name, pkgInfo_t*& out) const;
    bool RemoveWebUpdatePackage(unsigned index);

    // --- The installer's registry values --------------------------------------
    // Under HKEY_LOCAL_MACHINE through the 32-bit view that a 32-bit program
    // gets on 64-bit Windows, the RunOnce entry under HKEY_CURRENT_USER.
    // Failures become trace lines and a false answer.

    // "LangID" under SOFTWARE\<manufacturer>\Installer\<product code>.
    bool SetInstalledLanguage(const QString& productCode, int lcid);
    // Answers and writes the stored LCID; the caller's lcid when there is
    // none or it is not a 4-byte REG_DWORD.
    int GetInstalledLanguage(const QString& productCode, int& lcid);
    bool RemoveInstalledLanguage(const QString& productCode);
    // "installedFromRemovableMedia", "true" or "false".
    bool SetMMCInstallationFlag(bool fromRemovableMedia);
    bool RemoveMMCInstallationFlag();
    // A RunOnce value named after the program's file: the path, and the
    // arguments after a blank.
    bool AddRunOnceAutostart(const QString& programPath, const QString& arguments);
    // Gives this process the machine's current Path.
    void UpdatePathEnvironment();
    // Never finds a version.
    bool ReadBackwardsCompatibilityVersion(const QString& upgradeCode, QString& version);
    bool RemoveRegistryEntriesOnUninstall(const QString& productCode);

    // --- Add-on configurations ------------------------------------------------

    // Takes ownership of addon in every case: keeps it under its installation
    // id when it has a main package record, else frees it.
    void AddAddonSettings(int packageIndex, CInstallationSettings* addon);
    bool GetAddonSettings(const QString& id, CInstallationSettings*& out) const;
    bool GetAddonIds(QStringList& out) const;

    // The validator is not owned; the parsers hand it what they read.
    void SetValidator(CValidator* validator) { m_pValidator = validator; }

protected:
    // Reads one [PKG] segment into a record at the end of the package list,
    // or of the web-update list when toPackageList is false.
    void ExtractPkgSettings(CUtf16LineBuffer& reader, int number, bool toPackageList);

private:
    // Segment parsers; each leaves the reader on the header that ended its
    // segment.
    void ExtractGeneralSettings(CUtf16LineBuffer& reader);
    void ExtractAutostartSettings(CUtf16LineBuffer& reader);
    void ExtractTeaserSettings(CUtf16LineBuffer& reader);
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
    // With reportBadLines, the lines in between that are no key lines go to
    // the validator.
    bool NextKeyValue(CUtf16LineBuffer& reader, QString& key, QString& value, bool reportBadLines = false) const;
    // Names the segment a header starts, for the traces of repetitions, and
    // traces a segment that names one already read.
    void noteSegment(const segmentHeader_t& header, int line);

    // Drops the actions of one phase list that do not fit the system.
    void removeCA(std::vector<std::unique_ptr<customActionInfo_t>>& list, int targetOs, bool b64bitSystem);

    // Hand-overs to the validator; each passes while none is attached.
    bool ValidateKey(const QString& key, const QString& value, int line, int segmentType,
                     const pkgInfo_t* package = nullptr) const;
    bool ValidateNumericKey(const QString& key, const QString& value, int line, int segmentType,
                            const pkgInfo_t* package = nullptr) const;
    void ReportUnknownKey(const QString& key, const QString& segmentName, int line) const;
    void ReportBadValue(const QString& key, int line, const QString& value) const;
    // A key or a segment read a second time: traced in any case (the last
    // one still wins, as stored files may expect), and handed over.
    void ReportRepeatedKey(const QString& key, int line) const;
    void ReportRepeatedSegment(const QString& segmentName, int line) const;

    bool HasMainPackageRecord() const;

    // The product records that the links made so far give a package.
    void LinkProductDependencies(pkgInfo_t& package) const;
    // "32" and "64"; any other value is 0, with a trace line.
    static int PlatformFromValue(const QString& value);
    // Frees a record that left the package list, unless the backup still
    // holds it; the kept main package is forgotten with it.
    void DestroyPackage(pkgInfo_t* package);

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
    // The main package after RemovePackage took it out of the list.
    pkgInfo_t* m_pKeptMainPackage = nullptr;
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

    std::vector<std::unique_ptr<customActionInfo_t>> m_customActions[CA_PHASE_COUNT];

    // Every package record; the lists below only point into it.
    CPackageRecordStore m_packageRecords;
    QList<pkgInfo_t*> m_pkgBuffer;
    QList<pkgInfo_t*> m_wuPkgBuffer;
    installerSilentMode_t m_silentMode;
    std::vector<std::unique_ptr<fontInfo_t>> m_fonts;
    // Shares the records of m_pkgBuffer.
    QList<pkgInfo_t*> m_pkgBackup;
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
    // The segment being read ("GENERAL", "PKG6", ...), its keys so far in
    // upper case, and the headers of single segments read before.
    QString m_strSegmentName;
    mutable QSet<QString> m_segmentKeys;
    QSet<QString> m_segmentHeaders;
};
