// The products the selection page offers: the main suite and the music
// player add-on, known by their fixed installation ids, with their names,
// descriptions and icons; the user's choice; and the configuration that
// belongs to a product name.

#include "Application/Engine/CInstallationController.h"
#include "Application/Settings/CInstallationSettings.h"

#include <QIcon>
#include <QMutexLocker>
#include <QPixmap>

#include <mutex>

// Outside any namespace: the resource's initialiser is a global function.
static void initStyleResources()
{
    Q_INIT_RESOURCE(InstallerStyle);
}

namespace {

void loadStyleResources()
{
    // The images live in a static library: its resources register only
    // when asked for by name.
    static std::once_flag once;
    std::call_once(once, initStyleResources);
}

QIcon iconFrom(const QString& resource)
{
    loadStyleResources();
    QIcon icon;
    icon.addPixmap(QPixmap(resource), QIcon::Normal, QIcon::Off);
    return icon;
}

} // namespace

const QString CInstallationController::kMainProductId = QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}");
const QString CInstallationController::kPlayerProductId = QStringLiteral("{B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}");

bool CInstallationController::getProductInfo(const QString& installationId, QString* name, QString* description,
                                             QIcon* icon)
{
    // A pixmap may only be made on the GUI thread: callers on other threads
    // ask without an icon.
    if (installationId == kMainProductId) {
        const QString productName = tr("Brelt Dorod");
        // The name goes into the description in first-strong isolates: its
        // direction marks end with it.
        if (name)
            *name = productName;
        if (description)
            *description = tr("%1 is an essential part of the Brelt Services, and therefore it cannot be "
                              "unselected.",
                              "%1 Brelt Dorod product name")
                               .arg(QChar(0x2068) + productName + QChar(0x2069));
        if (icon)
            *icon = iconFrom(QStringLiteral(":/InstallerStyle/Resources/Images/installer-IxoIcon.png"));
        return true;
    }
    if (installationId == kPlayerProductId) {
        if (name)
            *name = tr("Brelt Ixo Player");
        if (description)
            *description = tr("Discover and download new music on Ixo, play it and transfer it to your device. "
                              "If you’ve got a Velmora device, activate your membership.");
        if (icon)
            *icon = iconFrom(QStringLiteral(":/InstallerStyle/Resources/Images/installer-IxoPlayerIcon.png"));
        return true;
    }
    return false;
}

bool CInstallationController::getProductName(const QString& installationId, QString& name)
{
    QString description;
    return getProductInfo(installationId, &name, &description, nullptr);
}

CInstallationSettings* CInstallationController::getSettingsForProductName(const QString& name)
{
    if (!m_pSettings)
        return nullptr;
    QString productName;
    if (getProductName(m_pSettings->GetInstallationId(), productName) && productName == name)
        return m_pSettings;
    QStringList ids;
    m_pSettings->GetAddonIds(ids);
    for (const QString& id : qAsConst(ids)) {
        CInstallationSettings* addon = nullptr;
        if (!m_pSettings->GetAddonSettings(id, addon) || !addon)
            continue;
        productName.clear();
        if (getProductName(addon->GetInstallationId(), productName) && productName == name)
            return addon;
    }
    return nullptr;
}

void CInstallationController::setSelectionInfo(QMap<QString, QPair<bool, bool> > selection)
{
    QMutexLocker lock(&m_mutex);
    if (!m_pSettings)
        return;
    for (auto entry = selection.cbegin(); entry != selection.cend(); ++entry) {
        pkgInfo_t* package = nullptr;
        if (entry.key() == m_pSettings->GetInstallationId()) {
            m_pSettings->GetPackage(unsigned(m_pSettings->GetMainPackageIndex()), package);
        } else {
            for (unsigned i = 0; i < m_pSettings->GetNumberOfPackages(); ++i) {
                pkgInfo_t* candidate = nullptr;
                if (m_pSettings->GetPackage(i, candidate) && candidate &&
                    candidate->installationId == entry.key()) {
                    package = candidate;
                    break;
                }
            }
        }
        if (package)
            package->selected = entry.value().first;
    }
}
