// The page sets of each operation type, their titles and the checks that may
// stop an installation before its wizard is shown.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/CCompletePage.h"
#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLanguagePage.h"
#include "Application/UI/CLicensePage.h"
#include "Application/UI/CMaintenancePage.h"
#include "Application/UI/CProgressPage.h"
#include "Application/UI/CRestartPage.h"
#include "Application/UI/CSelectionPage.h"
#include "Application/UI/InstallerFacts.h"
#include "Application/UI/InstallerText.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Application/Utilities/SignalConnection.h"
#include "CommonWidgets/Application/CommonLocalizedStrings.h"
#include "Application/UI/UserNotice.h"
#include "CommonWidgets/Application/IxoMessageBox.h"

#include <QCoreApplication>

namespace {

using C = CInstallationController;
using W = CInstallerMainWindow;

// The age limit for the installer file; at or above it, the web is checked for a newer installer.
const qint64 kOneDaySeconds = 86400;

using SignalConnection::require;

// Every page gets side margins of 25. Only the bottom margin differs: progress pages use 15, and
// the selection and licence pages use 0.
void registerPage(CInstallerWizard* wizard, int id, CInstallerWizardPage* page, int bottomMargin)
{
    wizard->setPage(id, page);
    page->setContentsMargins(25, 0, 25, bottomMargin);
}

} // namespace

// Example: "Install Brelt Dorod now" becomes the key "Install %1 now", and the translated name is
// filled into the %1 marker. This works only if the catalogue holds the %1 form of the text. A
// text with no product name, or with a % marker of its own, is translated as it stands.
QString CInstallerMainWindow::translateWithProductName(const char* source) const
{
    // The source names the product in English; a translation may name it
    // otherwise, so the name is looked for untranslated and put back
    // translated.
    const QString sourceName = QStringLiteral("Brelt Dorod");
    QString key = QString::fromUtf8(source);
    // A text with markers of its own would get the name at the wrong one.
    if (key.contains(QLatin1Char('%')) || !key.contains(sourceName))
        return tr(source);
    key.replace(sourceName, QStringLiteral("%1"));
    const QByteArray keyBytes = key.toUtf8();
    return tr(keyBytes.constData()).arg(InstallerText::name(tr("Brelt Dorod")));
}

// The version is cut to three parts in place. A patch update shows no version at all. Build types
// 0, 1 and 3 have fixed forms; any other type gives the name followed by the version.
QString CInstallerMainWindow::productTitle() const
{
    const QString product = InstallerText::name(tr("Brelt Dorod"));
    const bool withVersion = m_operType != C::OPERATION_TYPE_PATCH_UPDATE;
    QString version = m_mainPackageVersion;
    CInstallerUtils::GetThreePartVersion(version);
    switch (m_buildType) {
    case 0:
        return withVersion ? QStringLiteral("Company Confidential - Brelt Dorod %1 Alpha").arg(version)
                           : QStringLiteral("Company Confidential - Brelt Dorod Alpha");
    case 1:
        return withVersion ? QStringLiteral("Brelt Dorod %1 Beta").arg(version) : QStringLiteral("Brelt Dorod Beta");
    case 3:
        return withVersion ? CommonStrings::getString(static_cast<CommonStrings::ECommonLocalizedString>(453))
                                 .arg(QStringLiteral("%1 %2").arg(product, version))
                           : QStringLiteral("Brelt Dorod for operators");
    default:
        return withVersion ? QStringLiteral("%1 %2").arg(product, version) : product;
    }
}

// An empty result means "no title here", and applyPageTitle then keeps the page's current one. For
// installation-like types every page gets the same product title. A maintenance run titles only
// its choice page. An add-on chosen from maintenance ends up in the installation case, because
// chooseMaintenance sets m_operType to an installation.
QString CInstallerMainWindow::getPageTitle(int pageId) const
{
    const QString product = InstallerText::name(tr("Brelt Dorod"));
    switch (m_operType) {
    case C::OPERATION_TYPE_MAINTENANCE:
        return pageId == WizardPageIds::PAGE_MAINTENANCE ? tr("Maintenance") : QString();
    case C::OPERATION_TYPE_INSTALL:
    case C::OPERATION_TYPE_MINOR_UPGRADE:
    case C::OPERATION_TYPE_PATCH_UPDATE:
        return productTitle();
    case C::OPERATION_TYPE_UNINSTALL:
        if (pageId == WizardPageIds::PAGE_MAINTENANCE)
            return tr("Start uninstallation");
        if (pageId == WizardPageIds::PAGE_PROGRESS)
            return tr("Uninstall %1", "%1 = Name of the product").arg(product);
        if (pageId == WizardPageIds::PAGE_FINISHED)
            return tr("Complete uninstallation", "Complete as a verb");
        return QString();
    case C::OPERATION_TYPE_REPAIR:
    case C::OPERATION_TYPE_ADDON_INSTALL:
        if (pageId == WizardPageIds::PAGE_MAINTENANCE)
            return tr("Maintenance");
        if (pageId == WizardPageIds::PAGE_PROGRESS)
            return tr("Repair %1", "%1 = Name of the product").arg(product);
        if (pageId == WizardPageIds::PAGE_FINISHED)
            return tr("Complete uninstallation", "Complete as a verb");
        return QString();
    case C::OPERATION_TYPE_WEB_INSTALLATION:
        return product;
    default:
        return QString();
    }
}

// No box is shown when there is no controller or when the edition is supported. Yes is the
// default; No, or closing the box, declines.
bool CInstallerMainWindow::confirmSupportedEdition()
{
    if (!m_pController || m_pController->isSupportedOsEdition())
        return true;
    const QString product = InstallerText::richName(tr("Brelt Dorod"));
    UserNotice::box_t box;
    box.title = tr("This version of Windows is not supported", "Warning messabox title");
    box.text = tr("%1 doesn't support the version of Windows installed on your computer. This means that some "
                  "of the features in %1 may not work perfectly. You can still go ahead with the installation "
                  "and try the program out. Do you want to continue?")
                   .arg(product);
    box.buttons = CIxoMessageBox::Yes | CIxoMessageBox::No;
    box.defaultButton = CIxoMessageBox::Yes;
    return runBox(box, this) == CIxoMessageBox::Yes;
}

// True from the controller means there is enough space, and then drive, size and unit are not
// used. Otherwise the size is shown in GB or MB according to the flag.
bool CInstallerMainWindow::confirmDiskSpace()
{
    if (!m_pController)
        return true;
    QString drive;
    QString size;
    bool inGigabytes = false;
    if (m_pController->checkInstallationDiskSpace(drive, size, inGigabytes))
        return true;
    const QString text =
        inGigabytes ? tr("Your computer's space is running low. Having at least %1 GB of free space on your computer's %2 "
                         "drive makes sure you don't run out of room right away.",
                         "%1 = required disk space in GB's, %2 = drive letter where the required space is needed")
                    : tr("Your computer's space is running low. Having at least %1 MB of free space on your computer's %2 "
                         "drive makes sure you don't run out of room right away.",
                         "%1 = required disk space in MB's, %2 = drive letter where the required space is needed");
    UserNotice::box_t box;
    box.title = tr("The computer's low on space");
    box.text = text.arg(InstallerText::rich(size), InstallerText::richName(drive));
    box.buttons = CIxoMessageBox::Ignore | CIxoMessageBox::Cancel;
    box.defaultButton = CIxoMessageBox::Ignore;
    // Ignore is relabelled Continue. Only that button returns true, so Cancel, or closing the box,
    // stops the installation.
    box.captions.insert(CIxoMessageBox::Ignore, tr("Continue", "button text"));
    return runBox(box, this) == CIxoMessageBox::Ignore;
}

// Each progress page needs its own connection; a second call for the same page would deliver the
// cancel twice.
void CInstallerMainWindow::watchCancelling(CProgressPage* page)
{
    require(connect(this, &W::cancelOngoingOperation, page, &CProgressPage::cancelClicked),
            "InstallerMainWindow: cancelOngoingOperation");
}

// The title is taken from the operation type at the time the page is added;
// addMaintenanceChoicePages replaces it later with the chosen operation's title.
CProgressPage* CInstallerMainWindow::addProgressPage(bool showTeasers, int number, bool skipped)
{
    auto* page = new CProgressPage(showTeasers, m_pWizard, true, number, skipped);
    registerPage(m_pWizard, WizardPageIds::PAGE_PROGRESS, page, 15);
    page->setTitle(getPageTitle(WizardPageIds::PAGE_PROGRESS));
    watchCancelling(page);
    if (m_pController) {
        require(connect(m_pController, &C::currentProductNameChanged, page, &CProgressPage::setProductName,
                        Qt::QueuedConnection),
                "InstallerMainWindow: currentProductNameChanged -> progress page");
    }
    return page;
}

// The page is built hidden unless the silent flags ask for the language and download pages.
void CInstallerMainWindow::addLanguagePage(const QMap<uint, QString>& languages, int languageId)
{
    auto* page = new CLanguagePage(m_pWizard, false, -1, !m_silentMode.flags[SILENT_SHOW_LANGUAGE_AND_DOWNLOAD]);
    page->setLanguages(languages, static_cast<uint>(languageId));
    require(connect(page, &CLanguagePage::languageChanged, this, &W::setLanguage),
            "InstallerMainWindow: languageChanged");
    registerPage(m_pWizard, WizardPageIds::PAGE_LANGUAGE_SELECTION, page, 25);
}

// Returns false only when the user declines a warning. With no controller, or in a fully silent
// run, it returns true and builds no pages after that point. The pages are added in this order:
// language or checking page, download, selection, licence, progress, results.
bool CInstallerMainWindow::buildInstallationPages(CInstallationController::operationType type, bool launcherConnected)
{
    if (!m_pController)
        return true;
    // Only an add-on configuration loads the product list here. For other installations
    // m_productInfos stays as it was, and the selection page below needs more than one item.
    if (type == C::OPERATION_TYPE_ADDON_CONFIGURATION)
        m_pController->getProductSelectionInfos(m_productInfos);
    m_mainPackageVersion = m_pController->getMainPackageVersion();

    QMap<uint, QString> languages;
    int defaultId = -1;
    int forcedId = -1;
    m_pController->getLanguageInfo(languages, defaultId, forcedId);
    // A forced language takes precedence over the default.
    if (forcedId != -1)
        defaultId = forcedId;
    const bool showLanguage = m_silentMode.flags[SILENT_SHOW_LANGUAGE_AND_DOWNLOAD];
    bool languagePage = false;
    // Example: with one language, or with the language page turned off, the default is applied and
    // no language page is added. Both branches apply the default; only the second can add a page.
    if (!showLanguage || languages.size() <= 1) {
        if (defaultId != -1)
            setLanguage(static_cast<uint>(defaultId));
    } else {
        if (defaultId != -1)
            setLanguage(static_cast<uint>(defaultId));
        // Started by the launcher, or a copy kept for a day or more: a newer
        // installer may exist, so the first page asks the web.
        if (launcherConnected || InstallerFacts::installerFileAgeSeconds() >= kOneDaySeconds) {
            addCheckingLanguagePage(languages, static_cast<uint>(defaultId), !showLanguage,
                                    type != C::OPERATION_TYPE_MINOR_UPGRADE);
            checkWebUpdate();
            languagePage = true;
        } else if (type != C::OPERATION_TYPE_MINOR_UPGRADE) {
            addLanguagePage(languages, defaultId);
            languagePage = true;
        }
    }

    // A fully silent installation starts here, before the edition and disk warnings, and no
    // further pages are built.
    if (m_silentMode.flags[SILENT_FULLY]) {
        m_pController->StartOperation(C::OPERATION_TYPE_INSTALL);
        return true;
    }
    // Both warnings appear before the download and later pages are added; declining either one
    // ends the run in buildWizard.
    if (!confirmSupportedEdition() || !confirmDiskSpace())
        return false;
    // A download page is added only where a language or checking page was added.
    if (languagePage)
        addDownloadPage();

    if (m_productInfos.size() > 1) {
        auto* page = new CSelectionPage(m_pWizard, true, 0, !m_silentMode.flags[SILENT_SHOW_SELECTION]);
        page->setSelectionItems(m_productInfos);
        registerPage(m_pWizard, WizardPageIds::PAGE_SELECTION, page, 0);
        require(connect(m_pWizard, &CInstallerWizard::selectionInfo, m_pController, &C::setSelectionInfo),
                "InstallerMainWindow: selectionInfo");
        require(connect(m_pController, &C::prouctUpdateInfos, page, &CSelectionPage::setProductUpdateInfos,
                        Qt::QueuedConnection),
                "InstallerMainWindow: prouctUpdateInfos");
    }

    QString eulaFolder;
    QString eulaPrefix;
    QString eulaFormat;
    m_pController->getEulaInfo(&eulaFolder, &eulaPrefix, &eulaFormat);
    // The licence page is always registered, but hidden when the flag is off. The page number is 1
    // when the licence is shown and 0 otherwise, and the progress and result pages are given that
    // number.
    const bool showLicence = m_silentMode.flags[SILENT_SHOW_LICENCE];
    registerPage(m_pWizard, WizardPageIds::PAGE_LICENSE,
                 new CLicensePage(m_pWizard, true, 0, !showLicence, eulaFolder, eulaPrefix, eulaFormat), 0);
    if (showLicence)
        m_stepTexts << QStringLiteral("Accept agreement");
    const int number = showLicence ? 1 : 0;

    const bool showProgress = m_silentMode.flags[SILENT_SHOW_PROGRESS];
    auto* progress = new CProgressPage(true, m_pWizard, true, number, !showProgress);
    registerPage(m_pWizard, WizardPageIds::PAGE_PROGRESS, progress, 15);
    // Unseen, the page still holds the bar whose Cancel a confirmed cancel
    // turns off.
    watchCancelling(progress);
    // Teasers already available are set now, and later ones arrive through teasersReady. A hidden
    // progress page gets neither teasers nor product names.
    if (showProgress) {
        QVector<teaserUiInfo_t> teasers;
        if (m_pController->loadTeasers(teasers))
            progress->setTeaserInfo(teasers);
        require(connect(m_pController, &C::teasersReady, progress, &CProgressPage::setTeaserInfo, Qt::QueuedConnection),
                "InstallerMainWindow: teasersReady");
        require(connect(m_pController, &C::currentProductNameChanged, progress, &CProgressPage::setProductName,
                        Qt::QueuedConnection),
                "InstallerMainWindow: currentProductNameChanged");
    }
    addResultPages(number);
    return true;
}

// On a 64-bit Vista system PAGE_FINISHED holds a CCompletePage with no "Finish" step, so finishRun
// finds no CFinishPage whose choices it could apply. The restart page is always added and shares
// the finish page's visibility.
void CInstallerMainWindow::addResultPages(int number)
{
    const bool showFinish = m_silentMode.flags[SILENT_SHOW_FINISH];
    if (CInstallerUtils::IsVista64()) {
        registerPage(m_pWizard, WizardPageIds::PAGE_FINISHED, new CCompletePage(m_pWizard, true, number, !showFinish),
                     25);
    } else {
        const bool checkMode = m_pController && m_pController->isCheckWuMode();
        registerPage(m_pWizard, WizardPageIds::PAGE_FINISHED,
                     new CFinishPage(m_pWizard, true, number, !showFinish, checkMode), 25);
        if (showFinish)
            m_stepTexts << QStringLiteral("Finish");
    }
    registerPage(m_pWizard, WizardPageIds::PAGE_RESTART, new CRestartPage(m_pWizard, true, number, !showFinish), 25);
}

// Repair and uninstall choices are connected here. The add-on choice is connected only through
// connectAddons.
CMaintenancePage* CInstallerMainWindow::addMaintenancePage(int choices)
{
    auto* page = new CMaintenancePage(choices, m_pWizard, true, 0, false);
    registerPage(m_pWizard, WizardPageIds::PAGE_MAINTENANCE, page, 25);
    page->setTitle(getPageTitle(WizardPageIds::PAGE_MAINTENANCE));
    require(connect(page, &CMaintenancePage::repairSelected, this, &W::initRepair),
            "InstallerMainWindow: repairSelected");
    require(connect(page, &CMaintenancePage::uninstallSelected, this, &W::initUninstall),
            "InstallerMainWindow: uninstallSelected");
    return page;
}

void CInstallerMainWindow::connectAddons(CMaintenancePage* page)
{
    if (m_pController)
        m_pController->getAddonSelectionInfos(m_addonInfos);
    page->setAddons(m_addonInfos);
    require(connect(page, &CMaintenancePage::installAddonSelected, this, &W::initAddonInstall),
            "InstallerMainWindow: installAddonSelected");
}

// The add-on list is read into a local vector only to decide which choices to offer. Add-ons count
// only when the call succeeds and the list is not empty. The three step texts are kept in
// m_stepTexts.
void CInstallerMainWindow::buildMaintenancePages()
{
    QVector<selectionItemInfo_t> addons;
    const bool withAddons = m_pController && m_pController->getAddonSelectionInfos(addons) && !addons.isEmpty();
    m_stepTexts = QStringList{QStringLiteral("Get started"),
                              withAddons ? QStringLiteral("Repair/Uninstall/Install") : QStringLiteral("Repair/Uninstall"),
                              QStringLiteral("Finish")};
    const int choices = CMaintenancePage::ChoiceUninstall | CMaintenancePage::ChoiceRepair |
                        (withAddons ? CMaintenancePage::ChoiceAddon : 0);
    CMaintenancePage* page = addMaintenancePage(choices);
    page->setStepTexts(m_stepTexts);
    if (withAddons)
        connectAddons(page);
}

// A repair leaves m_stepTexts as they were. The progress page is step 1 and the complete page step
// 2; the complete page is always built visible.
void CInstallerMainWindow::buildUninstallOrRepairPages(bool uninstall)
{
    if (uninstall) {
        m_stepTexts = QStringList{QStringLiteral("Start uninstallation"), QStringLiteral("Uninstall %1"),
                                  QStringLiteral("Complete uninstallation")};
    }
    addMaintenancePage(uninstall ? CMaintenancePage::ChoiceUninstall : CMaintenancePage::ChoiceRepair);
    addProgressPage(false, 1, !m_silentMode.flags[SILENT_SHOW_PROGRESS]);
    auto* complete = new CCompletePage(m_pWizard, true, 2, false);
    registerPage(m_pWizard, WizardPageIds::PAGE_COMPLETED, complete, 25);
    complete->setTitle(getPageTitle(WizardPageIds::PAGE_COMPLETED));
}

// No result page is added here. addMaintenanceChoicePages adds it once the add-on choice is made.
void CInstallerMainWindow::buildAddonPages()
{
    CMaintenancePage* page = addMaintenancePage(CMaintenancePage::ChoiceAddon);
    addProgressPage(false, 1, !m_silentMode.flags[SILENT_SHOW_PROGRESS]);
    connectAddons(page);
}

// A patch update has no language, licence or selection page. Its progress page is step 0 and its
// results step 1.
void CInstallerMainWindow::buildPatchUpdatePages()
{
    const bool showProgress = m_silentMode.flags[SILENT_SHOW_PROGRESS];
    auto* progress = new CProgressPage(true, m_pWizard, true, 0, !showProgress);
    registerPage(m_pWizard, WizardPageIds::PAGE_PROGRESS, progress, 15);
    progress->setTitle(getPageTitle(WizardPageIds::PAGE_PROGRESS));
    watchCancelling(progress);
    if (showProgress && m_pController) {
        require(connect(m_pController, &C::currentProductNameChanged, progress, &CProgressPage::setProductName,
                        Qt::QueuedConnection),
                "InstallerMainWindow: currentProductNameChanged");
    }
    addResultPages(1);
}

// Only missing pages are added, so choosing again after going back never registers a page twice. A
// progress page added here is always visible.
void CInstallerMainWindow::addMaintenanceChoicePages(CInstallationController::operationType chosen)
{
    if (!m_pWizard->page(WizardPageIds::PAGE_PROGRESS))
        addProgressPage(false, 1, false);
    const bool addon = chosen == C::OPERATION_TYPE_INSTALL;
    const int resultId = addon ? WizardPageIds::PAGE_FINISHED : WizardPageIds::PAGE_COMPLETED;
    if (!m_pWizard->page(resultId)) {
        CInstallerWizardPage* result = addon ? static_cast<CInstallerWizardPage*>(new CFinishPage(m_pWizard, true, 2, false, false))
                                             : new CCompletePage(m_pWizard, true, 2, false);
        registerPage(m_pWizard, resultId, result, 25);
    }
    // The add-on's finish page leads on to the restart choice when one is
    // needed, as an installation's does.
    if (addon && !m_pWizard->page(WizardPageIds::PAGE_RESTART))
        registerPage(m_pWizard, WizardPageIds::PAGE_RESTART, new CRestartPage(m_pWizard, true, 2, false), 25);
    const QString product = InstallerText::name(tr("Brelt Dorod"));
    QString title;
    // The product the chosen operation works on; empty for the suite.
    QString worked;
    // Example: a repair gets the title "Repair Brelt Dorod" and an empty product name on the
    // progress page. An add-on whose first entry is named X gets "Install X", and X on the
    // progress page.
    if (chosen == C::OPERATION_TYPE_REPAIR) {
        title = tr("Repair %1", "%1 = Name of the product").arg(product);
    } else if (chosen == C::OPERATION_TYPE_UNINSTALL) {
        title = tr("Uninstall %1", "%1 = Name of the product").arg(product);
    } else {
        // The add-on list may still be empty if connectAddons never ran, so it is read again here.
        if (m_addonInfos.isEmpty() && m_pController)
            m_pController->getAddonSelectionInfos(m_addonInfos);
        if (!m_addonInfos.isEmpty())
            worked = m_addonInfos.first().name;
        title = tr("Install %1", "%1 = Name of the product").arg(worked.isEmpty() ? product : InstallerText::name(worked));
    }
    if (auto* progress = qobject_cast<CProgressPage*>(m_pWizard->page(WizardPageIds::PAGE_PROGRESS)))
        progress->setProductName(worked);
    // The progress page exists by this point, because it is added above when missing. The progress
    // and result pages share the same title.
    m_pWizard->page(WizardPageIds::PAGE_PROGRESS)->setTitle(title);
    m_pWizard->page(resultId)->setTitle(title);
}
