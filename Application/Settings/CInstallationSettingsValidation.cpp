// What the parsers hand to an attached configuration validator.

#include "Application/Settings/CInstallationSettings.h"

#include "Application/Settings/CValidator.h"
#include "Shared/InstallerTrace.h"

bool CInstallationSettings::ValidateKey(const QString& key, const QString& value, int line, int segmentType,
                                        const pkgInfo_t* package) const
{
    // Without an attached validator every value counts as accepted, so parsing goes on with no
    // checks and nothing is logged.
    if (!m_pValidator)
        return true;
    // A null package sends an empty name and number 0, and the null pointer itself goes along too;
    // CheckKeyValue uses it to warn about REPAIR only inside a package segment.
    return m_pValidator->CheckKeyValue(key, value, line, segmentType, package ? package->packageName : QString(),
                                       package ? package->number : 0, package);
}

bool CInstallationSettings::ValidateNumericKey(const QString& key, const QString& value, int line, int segmentType,
                                               const pkgInfo_t* package) const
{
    if (!m_pValidator)
        return true;
    // The validator first requires decimal digits only, then runs the same per-key checks as
    // ValidateKey.
    return m_pValidator->CheckNumericKeyValue(key, value, line, segmentType,
                                              package ? package->packageName : QString(),
                                              package ? package->number : 0, package);
}

void CInstallationSettings::ReportUnknownKey(const QString& key, const QString& segmentName, int line) const
{
    if (m_pValidator)
        m_pValidator->UnknownKey(key, segmentName, line);
}

void CInstallationSettings::ReportBadValue(const QString& key, int line, const QString& value) const
{
    // The report methods return nothing, so a finding never changes what the parser does with the
    // value.
    if (m_pValidator)
        m_pValidator->BadValue(key, line, value);
}

void CInstallationSettings::ReportRepeatedKey(const QString& key, int line) const
{
    // The trace is written whether or not a validator is attached, and the segment name comes from
    // m_strSegmentName, the segment being parsed, not from a parameter.
    InstallerTrace::detail(QStringLiteral("CInstallationSettings: key %1 repeated in [%2], line %3; the last one wins"),
                           key, m_strSegmentName, line);
    if (m_pValidator)
        m_pValidator->RepeatedKey(key, m_strSegmentName, line);
}

void CInstallationSettings::ReportRepeatedSegment(const QString& segmentName, int line) const
{
    // As with repeated keys, the trace is written even when no validator is attached.
    InstallerTrace::detail(QStringLiteral("CInstallationSettings: segment [%1] repeated, line %2"), segmentName, line);
    if (m_pValidator)
        m_pValidator->RepeatedSegment(segmentName, line);
}
