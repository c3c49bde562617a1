#pragma once
// Checks the values of a configuration while the settings' parsers read it,
// and writes what it finds to its event log as numbered messages whose texts
// come from the program's string table (an id without a text is passed over
// silently). The settings hand their keys and finished records to it once
// one is attached with SetValidator; nothing it finds stops the reading.

#include "Application/Settings/CEventLog.h"

#include <QString>

class CInstallationSettings;
struct autostartInfo_t;
struct osSupportInfo_t;
struct pkgInfo_t;
struct productDependencyInfo_t;

// Message ids of the string table.
enum validatorMessage_t : int {
    MSG_MANDATORY_VALUE_MISSING = 2030, // key, segment
    MSG_BAD_MAINPACKAGE = 2031,         // key, line, value
    MSG_UNKNOWN_KEY = 2032,             // key, line, segment
    MSG_REPEATED_KEY = 2033,            // key, line, segment
    MSG_REPEATED_SEGMENT = 2034,        // segment, line
    MSG_BAD_LINE = 2039,                // line text or value, line
    MSG_BAD_VALUE = 2045,               // key, line, value
    MSG_NO_MAIN_PACKAGE = 2046,         // "MAINPACKAGE", main package number
    MSG_DEFAULT_LANGUAGE_MISSING = 2049, // "DEFAULTLANGUAGE", LCID
    MSG_DUPLICATE_OS_SUPPORT = 2051,    // system name, platform
    MSG_UNSUPPORTED_PACKAGE_OS = 2052,  // package name, system name
    MSG_BAD_UNINSTALLMODE = 2054,       // "UNINSTALLMODE", line, value, accepted words
    MSG_PAYLOAD_BLOCKS_ITSELF = 2055,   // upgrade code, package name
    MSG_UNLINKED_PRODUCT = 2056,        // upgrade code
    MSG_BAD_UPGRADECODE = 2061,         // package name, line
    MSG_BAD_PRODUCTCODE = 2062,         // package name, line
    MSG_REPAIR_KEY = 2068,              // package name, line
    MSG_DUPLICATE_PRODUCTCODE = 2089,   // package name, product code
};

struct validatorFinding_t {
    int severity = VALIDATOR_WARNING;
    int reserved = 0;
    int messageId = 0;
    // "%1" to "%4" of the message text.
    QString args[4];
};

class CValidator
{
public:
    explicit CValidator(const CEventLog& log);
    virtual ~CValidator();
    CValidator(const CValidator&) = delete;
    CValidator& operator=(const CValidator&) = delete;

    // Ends the path with a backslash.
    void SetBasePath(const QString& path);
    QString GetBasePath() const { return m_strBasePath; }
    const CEventLog& GetEventLog() const { return m_eventLog; }

    // Fills the message text of the finding's id and writes it to the log.
    void Report(const validatorFinding_t& finding);

    // The checks of single values; key names compare without regard to
    // case. True when nothing was found. package may be null.
    bool CheckKeyValue(const QString& key, const QString& value, int line, int segmentType,
                       const QString& packageName, int packageNumber, const pkgInfo_t* package);
    // The value must be decimal digits only; then as CheckKeyValue.
    bool CheckNumericKeyValue(const QString& key, const QString& value, int line, int segmentType,
                              const QString& packageName, int packageNumber, const pkgInfo_t* package);
    bool UnknownKey(const QString& key, const QString& segmentName, int line);
    bool BadLine(const QString& lineText, int line);
    bool BadValue(const QString& key, int line, const QString& value);
    // A key read again in its segment, a segment read again: warnings (the
    // last one wins).
    bool RepeatedKey(const QString& key, const QString& segmentName, int line);
    bool RepeatedSegment(const QString& segmentName, int line);

    // Mandatory values of finished segments and records: one finding per
    // missing value; false when there was one, or for a null record.
    bool CheckGeneral(const CInstallationSettings& settings);
    bool CheckWebUpdateValues(const CInstallationSettings& settings);
    bool CheckBlockingProduct(const productDependencyInfo_t* product);
    bool CheckRequiredProduct(const productDependencyInfo_t* product);
    bool CheckAutostart(const autostartInfo_t* autostart);
    bool CheckOsSupport(const osSupportInfo_t* osSupport);
    bool CheckPackage(const pkgInfo_t* package, int number);

    // Cross-checks of a whole configuration once it is read: the main
    // package, the default language, duplicate systems and product codes,
    // packages for systems the payload does not support, and product
    // segments that block the payload's own packages or concern none.
    bool CheckConfiguration(const CInstallationSettings& settings);

    // Appends the name of a segment kind (1 to 9), then n when it is not 0,
    // then "-" and m when both are not 0.
    static void SegmentDisplayName(QString& out, int segmentType, int n, int m);

private:
    // Reports one finding and answers false, so that checks can return it.
    bool Raise(int severity, int messageId, const QString& a1 = QString(), const QString& a2 = QString(),
               const QString& a3 = QString(), const QString& a4 = QString());
    // One finding when value is empty.
    bool RequireValue(const QString& value, const QString& key, const QString& segmentName);

    CEventLog m_eventLog;
    QString m_strBasePath;
};
