// Teaser frames of the progress page: pictures and texts of the teasers
// that the settings list, from the teaser folder of the product cache.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CResourceHandler.h"
#include "Application/Engine/TeaserFiles.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Shared/PlainName.h"

#include <QMutexLocker>

namespace {

const char kTeaserFolder[] = "Installer/Teasers/";

} // namespace

QString CInstallationController::teaserFolder()
{
    // Without a product cache the names would be taken relative to
    // wherever the program was started.
    const QString productCache = getProductCachePath();
    return productCache.isEmpty() ? QString() : productCache + QLatin1String(kTeaserFolder);
}

void CInstallationController::buildTeaserFrames()
{
    m_teasers.clear();
    const QString folder = teaserFolder();
    QMutexLocker lock(&m_mutex);
    if (!m_pSettings || folder.isEmpty())
        return;
    teaserInfo_t teaser;
    for (unsigned index = 0; m_pSettings->GetTeaser(index, teaser); ++index) {
        teaserUiInfo_t frame;
        // Names from a teaser configuration stay inside the teaser folder;
        // the files are bounded in size, pictures read at most at the size
        // the page can show.
        if (PlainName::isPlain(teaser.textFile))
            frame.texts = TeaserFiles::readTexts(folder + teaser.textFile);
        if (PlainName::isPlain(teaser.pictureFile))
            frame.picture = TeaserFiles::readPicture(folder + teaser.pictureFile);
        if (PlainName::isPlain(teaser.pictureFileRtl))
            frame.pictureRtl = TeaserFiles::readPicture(folder + teaser.pictureFileRtl);
        m_teasers.append(frame);
    }
}

bool CInstallationController::loadTeasers(QVector<teaserUiInfo_t>& teasers)
{
    const QString folder = teaserFolder();
    {
        QMutexLocker lock(&m_mutex);
        if (m_pSettings && !folder.isEmpty())
            m_webUpdateCore.readLocalTeasers(m_pSettings, folder + QStringLiteral("Teasers.icf"));
    }
    buildTeaserFrames();
    teasers = m_teasers;
    return !m_teasers.isEmpty();
}

bool CInstallationController::updateTeasers()
{
    if (!m_webUpdateCore.IsInitialized()) {
        // The core would read its teaser file relative to the working folder.
        const QString productCache = getProductCachePath();
        if (productCache.isEmpty())
            return false;
        QMutexLocker lock(&m_mutex);
        const uint languageId = m_languageId > 0 ? uint(m_languageId) : 0u;
        m_webUpdateCore.Init(m_installerUtils.GetLanguageCode(languageId), languageId, m_pSettings, m_pPkgHandler,
                             productCache);
    }
    return m_webUpdateCore.UpdateTeaserInfo();
}

void CInstallationController::downloadTeasers(bool ok)
{
    if (!ok || !m_teasers.isEmpty())
        return;
    buildTeaserFrames();
    emit teasersReady(m_teasers);
}

bool CInstallationController::getTeasers(QVector<teaserUiInfo_t>& teasers)
{
    teasers = m_teasers;
    return !teasers.isEmpty();
}

void CInstallationController::loadTeaserPixmaps(QList<QPixmap>& pixmaps)
{
    const QString productCache = getProductCachePath();
    if (!productCache.isEmpty())
        CResourceHandler::LoadTeaserPixmaps(productCache, pixmaps);
}

bool CInstallationController::getTeaserSvgFile(QString& file)
{
    const QString productCache = getProductCachePath();
    return !productCache.isEmpty() && CResourceHandler::GetTeaserSvgFile(productCache, file);
}
