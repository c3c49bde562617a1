#include "Application/WebUpdate/CWebUpdateCore.h"

CWebUpdateCore::CWebUpdateCore() = default;

// Step for the web-update work: the worker thread is ended here.
CWebUpdateCore::~CWebUpdateCore() = default;

bool CWebUpdateCore::Init(const QString& languageCode, unsigned languageId, CInstallationSettings* settings,
                          CInstallationPackageHandler* packageHandler, const QString& root)
{
    m_languageCode = languageCode;
    m_languageId = languageId;
    m_pSettings = settings;
    m_pPackageHandler = packageHandler;
    m_root = root;
    // Step for the web-update work: the internet handle and the worker
    // thread are created here.
    return false;
}

bool CWebUpdateCore::IsInitialized() const
{
    return m_pSettings != nullptr;
}

bool CWebUpdateCore::UpdateTeaserInfo()
{
    // Step for the web-update work: sets the worker's teaser-information
    // request. Without a worker no request can be set.
    return false;
}

void CWebUpdateCore::Cancel()
{
    m_bCancel.store(true);
}

void CWebUpdateCore::readLocalTeasers(CInstallationSettings* /*settings*/, const QString& /*filePath*/)
{
    // Step for the teaser work: reads the file and hands its text to the
    // settings' teaser reader.
}
