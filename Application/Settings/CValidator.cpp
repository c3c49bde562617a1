/*
 * Turns single parse events and key values into findings. Each check sets a severity, a
 * string-table id and up to four arguments, and Raise hands them to Report, which loads the
 * pattern, fills %1 to %4 and writes the text to the event log. Raise always answers false, so a
 * check can return its result directly. CheckKeyValue picks its test by key name, and
 * CheckNumericKeyValue puts a digits-only test in front of it.
 */
#include "Application/Settings/CValidator.h"

#include "Application/Settings/ConfigValue.h"
#include "Shared/TextFill.h"
#include "Platform/WinResources.h"

namespace {

// The buffer the message text is loaded into.
const int kMessageBufferLength = 260;

// The UNINSTALLMODE words the validator accepts, exactly as written.
const QLatin1String kUninstallModeWords[] = {
    QLatin1String("ALWAYS"), QLatin1String("IF_SAME_VERSION"), QLatin1String("NO"),
};

// Product and upgrade codes are GUIDs in braces.
const int kGuidTextLength = 38;

// An empty value passes because the loop finds nothing to reject; only ASCII 0 to 9 count, so
// signs and spaces fail.
bool isDecimalText(const QString& value)
{
    for (const QChar c : value) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// "PKG" in any case followed by at least one digit and nothing else.
bool isPackageReference(const QString& value)
{
    const QLatin1String prefix("PKG");
    // The size test demands at least one digit after the prefix: "PKG" fails, "pkg12" passes and
    // "PKG1a" fails.
    return value.startsWith(prefix, Qt::CaseInsensitive) && value.size() > prefix.size()
           && isDecimalText(value.mid(prefix.size()));
}

} // namespace

CValidator::CValidator(const CEventLog& log)
    : m_eventLog(log)
{
}

CValidator::~CValidator() = default;

void CValidator::SetBasePath(const QString& path)
{
    m_strBasePath = path;
    // The backslash is appended only when it is missing, so an empty path becomes a single
    // backslash.
    if (!m_strBasePath.endsWith(QLatin1Char('\\')))
        m_strBasePath += QLatin1Char('\\');
}

void CValidator::Report(const validatorFinding_t& finding)
{
    QString pattern;
    // A zero length means the id has no text, and the finding is dropped without any log entry.
    if (WinResources::LoadString(nullptr, static_cast<UINT>(finding.messageId), pattern, kMessageBufferLength) == 0)
        return;
    const QString text = TextFill::fill(pattern, finding.args[0], finding.args[1], finding.args[2], finding.args[3]);
    // reserved is passed through unchanged; findings built by Raise leave it at 0.
    m_eventLog.Write(finding.severity, finding.reserved, text);
}

bool CValidator::Raise(int severity, int messageId, const QString& a1, const QString& a2, const QString& a3,
                       const QString& a4)
{
    validatorFinding_t finding;
    finding.severity = severity;
    finding.messageId = messageId;
    finding.args[0] = a1;
    finding.args[1] = a2;
    finding.args[2] = a3;
    finding.args[3] = a4;
    Report(finding);
    return false;
}

bool CValidator::CheckKeyValue(const QString& key, const QString& value, int line, int /*segmentType*/,
                               const QString& packageName, int /*packageNumber*/, const pkgInfo_t* package)
{
    using ConfigValue::keyIs;
    const QString lineText = QString::number(line);
    // Only the branch of the first matching key runs, and a key that is not listed here passes
    // unchecked.
    if (keyIs(key, QLatin1String("MAINPACKAGE"))) {
        if (!isPackageReference(value))
            return Raise(VALIDATOR_ERROR_MAINPACKAGE, MSG_BAD_MAINPACKAGE, key, lineText, value);
    } else if (keyIs(key, QLatin1String("TEASERRECURRINGPERIOD"))) {
        // A period whose value converts to 0 is rejected as a bad value.
        if (ConfigValue::decimal(value) == 0)
            return Raise(VALIDATOR_ERROR, MSG_BAD_VALUE, key, lineText, value);
    } else if (keyIs(key, QLatin1String("UNINSTALLMODE"))) {
        bool accepted = false;
        // The comparison is exact and case-sensitive, so "always" or "No" is rejected.
        for (const QLatin1String word : kUninstallModeWords)
            accepted = accepted || value == word;
        if (!accepted) {
            return Raise(VALIDATOR_ERROR, MSG_BAD_UNINSTALLMODE, QStringLiteral("UNINSTALLMODE"), lineText, value,
                         QStringLiteral("ALWAYS, IF_SAME_VERSION, NO"));
        }
    } else if (keyIs(key, QLatin1String("UPGRADECODE"))) {
        // Only the length is checked: 38 is 32 hex digits, 4 hyphens and 2 braces, and the
        // characters themselves are never looked at.
        if (value.size() != kGuidTextLength)
            return Raise(VALIDATOR_WARNING, MSG_BAD_UPGRADECODE, packageName, lineText);
    } else if (keyIs(key, QLatin1String("PRODUCTCODE"))) {
        if (value.size() != kGuidTextLength)
            return Raise(VALIDATOR_WARNING, MSG_BAD_PRODUCTCODE, packageName, lineText);
    } else if (keyIs(key, QLatin1String("REPAIR"))) {
        // REPAIR is warned about only inside a package segment; the same key with a null package
        // passes.
        if (package)
            return Raise(VALIDATOR_WARNING, MSG_REPAIR_KEY, packageName, lineText);
    }
    return true;
}

bool CValidator::CheckNumericKeyValue(const QString& key, const QString& value, int line, int segmentType,
                                      const QString& packageName, int packageNumber, const pkgInfo_t* package)
{
    // A value that is not all digits is logged as a bad line and the per-key check is skipped; an
    // empty value goes on to CheckKeyValue.
    if (!isDecimalText(value))
        return Raise(VALIDATOR_WARNING, MSG_BAD_LINE, value, QString::number(line));
    return CheckKeyValue(key, value, line, segmentType, packageName, packageNumber, package);
}

bool CValidator::UnknownKey(const QString& key, const QString& segmentName, int line)
{
    return Raise(VALIDATOR_WARNING, MSG_UNKNOWN_KEY, key, QString::number(line), segmentName);
}

bool CValidator::BadLine(const QString& lineText, int line)
{
    return Raise(VALIDATOR_WARNING, MSG_BAD_LINE, lineText, QString::number(line));
}

bool CValidator::BadValue(const QString& key, int line, const QString& value)
{
    return Raise(VALIDATOR_ERROR, MSG_BAD_VALUE, key, QString::number(line), value);
}

bool CValidator::RepeatedKey(const QString& key, const QString& segmentName, int line)
{
    return Raise(VALIDATOR_WARNING, MSG_REPEATED_KEY, key, QString::number(line), segmentName);
}

bool CValidator::RepeatedSegment(const QString& segmentName, int line)
{
    return Raise(VALIDATOR_WARNING, MSG_REPEATED_SEGMENT, segmentName, QString::number(line));
}

bool CValidator::RequireValue(const QString& value, const QString& key, const QString& segmentName)
{
    // Only emptiness counts, so a value made of blanks passes.
    if (!value.isEmpty())
        return true;
    return Raise(VALIDATOR_ERROR, MSG_MANDATORY_VALUE_MISSING, key, segmentName);
}

void CValidator::SegmentDisplayName(QString& out, int segmentType, int n, int m)
{
    static const QLatin1String names[] = {
        QLatin1String("GENERAL"),         QLatin1String("AUTOSTART"),        QLatin1String("TEASER"),
        QLatin1String("PKG"),             QLatin1String("VARIANT"),          QLatin1String("BLOCKED_PRODUCT"),
        QLatin1String("REQUIRED_PRODUCT"), QLatin1String("WU"),              QLatin1String("INTERNAL"),
    };
    const int count = int(sizeof(names) / sizeof(names[0]));
    // There are 9 names. A type outside 1 to 9 appends no name but still appends the numbers; for
    // example, type 4 with n 2 and m 3 gives "PKG2-3", and n 0 with m 3 gives just "PKG".
    if (segmentType >= 1 && segmentType <= count)
        out += names[segmentType - 1];
    if (n != 0) {
        out += QString::number(n);
        if (m != 0)
            out += QLatin1Char('-') + QString::number(m);
    }
}
