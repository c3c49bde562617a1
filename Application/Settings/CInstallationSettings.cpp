/*
 * Answers the settings queries: plain copies of members, lookups that return a found flag, and
 * indexed copies out of the record lists. The indexed copies all go through copyEntry or
 * copyProduct, which check the index against the list size and then copy into the caller's object.
 * Add-on settings objects handed over here pass into m_addonSettings, which owns them from then
 * on.
 */
#include "Application/Settings/CInstallationSettings.h"

#include "Shared/InstallerTrace.h"

namespace {

// For lists of owned records, this assigns the pointed-to record into out, so the caller holds a
// copy of its own.
template <typename Record>
bool copyEntry(const std::vector<std::unique_ptr<Record>>& list, unsigned index, Record& out)
{
    if (index >= list.size())
        return false;
    out = *list[index];
    return true;
}

template <typename Entry>
bool copyEntry(const QList<Entry>& list, unsigned index, Entry& out)
{
    // The comparison is unsigned, so an index like -1 passed as unsigned is huge and refused, and
    // the int cast below stays in range.
    if (index >= static_cast<unsigned>(list.size()))
        return false;
    out = list.at(static_cast<int>(index));
    return true;
}

// Copies only the three text fields of a product record.
bool copyProduct(const std::vector<std::unique_ptr<productDependencyInfo_t>>& list, unsigned index,
                 QString& upgradeCode, QString& versionMin, QString& versionMax)
{
    if (index >= list.size())
        return false;
    const productDependencyInfo_t& product = *list[index];
    upgradeCode = product.upgradeCode;
    versionMin = product.versionMin;
    versionMax = product.versionMax;
    return true;
}

} // namespace

CInstallationSettings::CInstallationSettings() = default;
CInstallationSettings::~CInstallationSettings() = default;

bool CInstallationSettings::ReservedQuery() const
{
    return false;
}

bool CInstallationSettings::GetReservedText(QString& out) const
{
    out = m_strAuxiliary;
    // An empty auxiliary text reads as absent.
    return !out.isEmpty();
}

void CInstallationSettings::GetTargetFolder(QString& out, bool& fromCommandLine) const
{
    out = m_strTargetFolder;
    fromCommandLine = m_bTargetFromCommandLine;
}

bool CInstallationSettings::GetWebUpdateSettings(QString& enabled, QString& timeoutSeconds, QString& address) const
{
    enabled = m_strWebUpdateEnabled;
    timeoutSeconds = m_strWebUpdateTimeout;
    address = m_strWebUpdateConfigUrl;
    // Answers true even when all three strings are empty.
    return true;
}

bool CInstallationSettings::GetCmdLineLanguage(int& lcid) const
{
    // -1 is the member's initial value and means no language was stored.
    if (m_nCmdLineLanguage == -1)
        return false;
    lcid = m_nCmdLineLanguage;
    return true;
}

bool CInstallationSettings::GetUnpackPath(QString& path) const
{
    // path is left alone when no unpack path was given.
    if (m_bUnpackGiven)
        path = m_strUnpackPath;
    return m_bUnpackGiven;
}

bool CInstallationSettings::GetXOption(int& value) const
{
    // Unlike GetUnpackPath, value is written even when the option was not given.
    value = m_nXValue;
    return m_bXGiven;
}

unsigned CInstallationSettings::GetNumberOfLanguages() const
{
    return static_cast<unsigned>(m_languages.size());
}

bool CInstallationSettings::GetNextLanguage(unsigned& index, int& lcid) const
{
    if (!copyEntry(m_languages, index, lcid))
        return false;
    // Moving index on lets a caller loop until false, as IsLanguageSupported does.
    ++index;
    return true;
}

bool CInstallationSettings::IsLanguageSupported(int lcid) const
{
    unsigned index = 0;
    int language = 0;
    // Linear scan: with languages 1031 and 1033 and lcid 1033, the second call matches.
    while (GetNextLanguage(index, language)) {
        if (language == lcid)
            return true;
    }
    return false;
}

unsigned CInstallationSettings::GetNumberOfAutostarts() const
{
    return static_cast<unsigned>(m_autostarts.size());
}

bool CInstallationSettings::GetAutostart(unsigned index, autostartInfo_t& out) const
{
    return copyEntry(m_autostarts, index, out);
}

unsigned CInstallationSettings::GetNumberOfOsSupportEntries() const
{
    return static_cast<unsigned>(m_osSupportEntries.size());
}

bool CInstallationSettings::GetOsSupport(unsigned index, osSupportInfo_t& out) const
{
    return copyEntry(m_osSupportEntries, index, out);
}

unsigned CInstallationSettings::GetNumberOfTeasers() const
{
    return static_cast<unsigned>(m_teasers.size());
}

bool CInstallationSettings::GetTeaser(unsigned index, teaserInfo_t& out) const
{
    return copyEntry(m_teasers, index, out);
}

unsigned CInstallationSettings::GetNumberOfBlockingProducts() const
{
    return static_cast<unsigned>(m_blockingProducts.size());
}

bool CInstallationSettings::GetBlockingProduct(unsigned index, QString& upgradeCode, QString& versionMin,
                                               QString& versionMax) const
{
    return copyProduct(m_blockingProducts, index, upgradeCode, versionMin, versionMax);
}

unsigned CInstallationSettings::GetNumberOfRequiredProducts() const
{
    return static_cast<unsigned>(m_requiredProducts.size());
}

bool CInstallationSettings::GetRequiredProduct(unsigned index, QString& upgradeCode, QString& versionMin,
                                               QString& versionMax) const
{
    return copyProduct(m_requiredProducts, index, upgradeCode, versionMin, versionMax);
}

unsigned CInstallationSettings::GetNumberOfMaintenanceValues() const
{
    return static_cast<unsigned>(m_maintenanceValues.size());
}

bool CInstallationSettings::GetMaintenanceValue(unsigned index, QString& out) const
{
    return copyEntry(m_maintenanceValues, index, out);
}

unsigned CInstallationSettings::GetNumberOfFonts() const
{
    return static_cast<unsigned>(m_fonts.size());
}

bool CInstallationSettings::GetFontInfo(unsigned index, fontInfo_t& out) const
{
    return copyEntry(m_fonts, index, out);
}

int CInstallationSettings::GetNumberOfSupportedFonts(int langId) const
{
    InstallerTrace::write(QStringLiteral("CInstallationSettings::GetNumberOfSupportedFonts() for langId: ")
                          + QString::number(langId));
    int count = 0;
    for (std::size_t i = 0; i < m_fonts.size(); ++i) {
        // Every matching entry counts, so a font listing langId twice adds 2; the traced number is
        // the font's 1-based position.
        for (const int language : m_fonts[i]->languages) {
            if (language != langId)
                continue;
            ++count;
            InstallerTrace::write(
                QStringLiteral("CInstallationSettings::GetNumberOfSupportedFonts() Supperted font found")
                + QString::number(i + 1));
        }
    }
    return count;
}

void CInstallationSettings::AddAddonSettings(int /*packageIndex*/, CInstallationSettings* addon)
{
    // An object cannot hold itself: that would free it twice.
    if (!addon || addon == this)
        return;
    // discard frees an add-on without a main package record, unless the map already holds it, in
    // which case it stays where it is.
    if (!addon->HasMainPackageRecord()) {
        m_addonSettings.discard(addon);
        return;
    }
    // Keyed by the add-on's own installation id, so a later add-on with the same id frees the
    // earlier one, and an object already held under another id moves here.
    m_addonSettings.insert(addon->GetInstallationId(), addon);
}

bool CInstallationSettings::GetAddonSettings(const QString& id, CInstallationSettings*& out) const
{
    out = m_addonSettings.value(id);
    // A null from value() doubles as the not-found answer.
    return out != nullptr;
}

bool CInstallationSettings::GetAddonIds(QStringList& out) const
{
    out = m_addonSettings.ids();
    // An empty map answers false and leaves out empty.
    return !out.isEmpty();
}
