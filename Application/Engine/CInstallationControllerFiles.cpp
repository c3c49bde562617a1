// The payload files of each configured language: the translation of the
// user interface and the licence text, as payload paths to unpack and as
// the cache folders the user interface loads them from.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CUnpacker.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Shared/InstallerTrace.h"

#include <QDir>
#include <QMutexLocker>

namespace {

// The user interface gets this prefix plus the language code with no ".qm" (getLanguageFileInfo),
// while translationPath adds the folder and ".qm". Both take it from this one constant, so the
// name the interface loads matches the name that was unpacked.
const QLatin1String kTranslationPrefix("installer_2_5_");

// For a code "de" this yields "Installer\Language\installer_2_5_de.qm", with the separators turned
// into the platform's native ones.
QString translationPath(const QString& code)
{
    return QDir::toNativeSeparators(QStringLiteral("Installer\\Language\\") + kTranslationPrefix + code +
                                    QStringLiteral(".qm"));
}

// The licence text's extension as the payload lists need it.
QString licenceFormat(const QString& configured)
{
    // An unset format falls back to ".htm". A format without its dot gains one, so "txt" gives
    // ".txt", and ".rtf" is kept as it is.
    if (configured.isEmpty())
        return QStringLiteral(".htm");
    return configured.startsWith(QLatin1Char('.')) ? configured : QLatin1Char('.') + configured;
}

// A language's licence as the payload names it.
QString licenceEntry(const QString& prefix, const QString& code, const QString& format)
{
    // The entry keeps its backslashes here. getLanguageAndLicenceFiles converts it to native
    // separators, and findUnavailableLanguages looks it up in the payload in this form.
    return QStringLiteral("Installer\\Eula\\") + prefix + code + format;
}

} // namespace

void CInstallationController::getLanguageFileInfo(QString* folder, QString* fileName)
{
    // m_languageId is also written under this mutex in prepareMaintenance, so the code and the
    // settings are read as one consistent pair.
    QMutexLocker lock(&m_mutex);
    // Either out-pointer may be null to skip that value. The folder uses forward slashes and ends
    // with one, ready for the bare file name to be appended.
    if (folder)
        *folder = getProductCachePath() + QStringLiteral("Installer/Language/");
    if (fileName)
        *fileName = kTranslationPrefix + m_installerUtils.GetLanguageCode(quint32(m_languageId));
}

void CInstallationController::getEulaInfo(QString* folder, QString* prefix, QString* format)
{
    QMutexLocker lock(&m_mutex);
    // Without loaded settings every output is left untouched. The format is the configured value
    // as it stands, not normalised by licenceFormat, so it may lack its dot or be empty.
    if (!m_pSettings)
        return;
    if (prefix)
        *prefix = m_pSettings->GetEulaFilePrefix();
    if (format)
        *format = m_pSettings->GetEulaFileFormat();
    if (folder)
        *folder = getProductCachePath() + QStringLiteral("Installer/Eula/");
}

// Appends to the list without clearing it: two entries per configured language, its translation
// first and then its licence, in the order GetNextLanguage yields them.
void CInstallationController::getLanguageAndLicenceFiles(QStringList& list)
{
    QMutexLocker lock(&m_mutex);
    if (!m_pSettings)
        return;
    const QString prefix = m_pSettings->GetEulaFilePrefix();
    const QString format = licenceFormat(m_pSettings->GetEulaFileFormat());
    unsigned index = 0;
    int language = 0;
    // GetNextLanguage is given the running index and the language slot, and returning false ends
    // the walk, so no languages means nothing is appended.
    while (m_pSettings->GetNextLanguage(index, language)) {
        const QString code = m_installerUtils.GetLanguageCode(quint32(language));
        list << translationPath(code);
        list << QDir::toNativeSeparators(licenceEntry(prefix, code, format));
    }
}

void CInstallationController::findUnavailableLanguages()
{
    // Caller holds m_mutex. Without a payload the files lie beside the
    // program, which is not asked.
    m_unavailableLanguages.clear();
    // The set stays empty here, so every language the settings support is offered.
    if (!m_pSettings || !m_pUnpacker || !m_pUnpacker->IsPacked())
        return;
    const QString prefix = m_pSettings->GetEulaFilePrefix();
    const QString format = licenceFormat(m_pSettings->GetEulaFileFormat());
    unsigned index = 0;
    int language = 0;
    while (m_pSettings->GetNextLanguage(index, language)) {
        const QString code = m_installerUtils.GetLanguageCode(quint32(language));
        const QString licence = licenceEntry(prefix, code, format);
        // A language stays offered only when both its translation and its licence are in the
        // payload. Lacking either one puts it into the set.
        if (m_pUnpacker->HasPayloadFile(translationPath(code)) && m_pUnpacker->HasPayloadFile(licence))
            continue;
        InstallerTrace::detail(
            QStringLiteral("CInstallationController: language %1 has no translation or licence in the payload, left out"),
            language);
        m_unavailableLanguages.insert(language);
    }
}

bool CInstallationController::isLanguageOffered(int languageId) const
{
    // A language the settings support is offered unless findUnavailableLanguages found its files
    // missing. Without settings nothing is offered.
    return m_pSettings && m_pSettings->IsLanguageSupported(languageId) && !m_unavailableLanguages.contains(languageId);
}

// Same walk as getLanguageAndLicenceFiles, but it adds the translations only. The web installation
// unpacks this list.
void CInstallationController::getLanguageFiles(QStringList& list)
{
    QMutexLocker lock(&m_mutex);
    if (!m_pSettings)
        return;
    unsigned index = 0;
    int language = 0;
    while (m_pSettings->GetNextLanguage(index, language))
        list << translationPath(m_installerUtils.GetLanguageCode(quint32(language)));
}
