/*
 * Runs the installer wizard against the real engine in a test, building it the way the main window
 * does for whichever operation the engine offers. The constructor connects the controller's
 * signals with queued connections, so their slots run only while this thread processes events, and
 * waitFor does that processing. startAndWaitForOffer starts the engine and waits for onOffer to
 * build the window with either the installation or the maintenance pages. The wizard's
 * startOperation signal starts the chosen operation. installEnd or fatalError then reach onEnd,
 * which records the outcome once and fills the closing page. release stops the engine thread and
 * drops the window.
 */
#include "tests/wizard-flow/WizardRun.h"

#include "Application/UI/CCompletePage.h"
#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLanguagePage.h"
#include "Application/UI/CLicensePage.h"
#include "Application/UI/CMaintenancePage.h"
#include "Application/UI/CProgressPage.h"
#include "Application/UI/CSelectionPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {
using C = CInstallationController;
} // namespace

WizardRun::WizardRun()
    : m_controller(std::make_unique<CInstallationController>())
{
    // The bool of the offer signal is ignored; only the operation type decides which pages are
    // built.
    connect(m_controller.get(), &C::operationTypeDetected, this,
            [this](C::operationType type, bool) { onOffer(type); }, Qt::QueuedConnection);
    connect(m_controller.get(), &C::installEnd, this, &WizardRun::onEnd, Qt::QueuedConnection);
    // A fatal error ends the run as a failure, and its code is dropped.
    connect(m_controller.get(), &C::fatalError, this, [this](uint) { onEnd(false); }, Qt::QueuedConnection);
}

WizardRun::~WizardRun()
{
    release();
}

// The condition is checked before each round, so a condition that already holds returns true even
// with a zero timeout. The time is checked only after a failed check, so the wait can run over by
// about one round of up to 50 ms of events plus the 5 ms sleep.
bool WizardRun::waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return true;
}

bool WizardRun::startAndWaitForOffer(int timeoutMs)
{
    m_controller->StartController();
    // m_pWizard is set only in onOffer, so this keeps pumping through file-copy offers, which
    // build nothing.
    return waitFor([this] { return m_pWizard != nullptr; }, timeoutMs);
}

// A second call finds no controller and returns true, so the destructor's call after an explicit
// release does nothing.
bool WizardRun::release()
{
    if (!m_controller)
        return true;
    m_controller->ReleaseController();
    const bool stopped = m_controller->wait(60000);
    // Queued signals already posted by the engine are delivered here, before the controller is
    // destroyed.
    QApplication::processEvents();
    m_controller.reset();
    m_window.reset();
    return stopped;
}

void WizardRun::press(int button)
{
    // The bar takes a second click within half a double-click as part of
    // the first: a person pauses between pages.
    waitFor([] { return false; }, QApplication::doubleClickInterval());
    // A hidden or disabled button is not clicked, and nothing reports the missed press. m_pWizard
    // must already exist, that is, the offer must have arrived.
    QPushButton* pushButton = m_pWizard->button(button);
    if (pushButton && pushButton->isVisible() && pushButton->isEnabled())
        pushButton->click();
    QApplication::processEvents();
}

void WizardRun::onOffer(C::operationType type)
{
    // Only the first offer that is not a file copy builds a window; later offers are ignored.
    if (type == C::OPERATION_TYPE_FILE_COPY || m_pWizard)
        return;
    m_offeredType = type;
    m_window = std::make_unique<QWidget>();
    m_window->setFixedSize(553, 382);
    m_pWizard = new CInstallerWizard(m_window.get());
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pWizard);
    m_pWizard->setupUi(QString(), m_controller->getBuildType());

    uint languageId = 0;
    QString languageCode;
    m_controller->getCurrentLanguage(languageId, languageCode);
    m_pWizard->setLanguage(languageId, languageCode);

    // The type is read when the signal fires, so the type set by a maintenance choice decides what
    // starts.
    connect(m_pWizard, &CInstallerWizard::startOperation, this, [this] { startChosen(m_pWizard->operationType()); });
    connect(m_controller.get(), &C::installProgressReset, m_pWizard, &CInstallerWizard::operationProgressReset,
            Qt::QueuedConnection);
    connect(m_controller.get(), &C::installProgress, m_pWizard, &CInstallerWizard::operationProgress,
            Qt::QueuedConnection);

    if (type == C::OPERATION_TYPE_MAINTENANCE)
        buildMaintenance();
    else
        buildInstallation();
    // Both build paths create m_pProgressPage, so this connect has to follow them.
    connect(m_controller.get(), &C::currentProductNameChanged, m_pProgressPage, &CProgressPage::setProductName,
            Qt::QueuedConnection);
    m_window->show();
}

void WizardRun::buildInstallation()
{
    m_pWizard->setOperationType(C::OPERATION_TYPE_INSTALL);

    QMap<uint, QString> languages;
    int defaultId = -1;
    int forcedId = -1;
    m_controller->getLanguageInfo(languages, defaultId, forcedId);
    m_pLanguagePage = new CLanguagePage(m_pWizard, false, -1, false);
    // A forced language wins over the default; for example, forced -1 with default 2 preselects 2.
    m_pLanguagePage->setLanguages(languages, uint(forcedId >= 0 ? forcedId : defaultId));
    m_pLanguagePage->setContentsMargins(25, 0, 25, 25);
    m_pWizard->setPage(0, m_pLanguagePage);
    // The wizard takes the language the controller reports back, not the id that was picked.
    connect(m_pLanguagePage, &CLanguagePage::languageChanged, this, [this](uint id) {
        m_controller->setLanguage(id);
        uint languageId = 0;
        QString code;
        m_controller->getCurrentLanguage(languageId, code);
        m_pWizard->setLanguage(languageId, code);
    });

    QVector<selectionItemInfo_t> products;
    m_controller->getProductSelectionInfos(products);
    // The selection page (id 3) exists only with two or more products, so an installation with one
    // product has no page 3.
    if (products.size() > 1) {
        m_pSelectionPage = new CSelectionPage(m_pWizard, true, 0, false);
        m_pSelectionPage->setSelectionItems(products);
        m_pSelectionPage->setContentsMargins(25, 0, 25, 0);
        m_pWizard->setPage(3, m_pSelectionPage);
        connect(m_pWizard, &CInstallerWizard::selectionInfo, m_controller.get(), &C::setSelectionInfo);
    }

    QString folder;
    QString prefix;
    QString format;
    m_controller->getEulaInfo(&folder, &prefix, &format);
    m_pLicensePage = new CLicensePage(m_pWizard, true, 0, false, folder, prefix, format);
    m_pLicensePage->setContentsMargins(25, 0, 25, 0);
    m_pWizard->setPage(4, m_pLicensePage);

    // m_bSkipProgress is read only here, so skipProgressPage must be called before the offer
    // arrives.
    m_pProgressPage = new CProgressPage(true, m_pWizard, false, 0, m_bSkipProgress);
    QVector<teaserUiInfo_t> teasers;
    if (m_controller->loadTeasers(teasers))
        m_pProgressPage->setTeaserInfo(teasers);
    m_pWizard->setPage(8, m_pProgressPage);
    m_pFinishPage = new CFinishPage(m_pWizard, true, 0, false);
    m_pFinishPage->setContentsMargins(25, 0, 25, 25);
    m_pWizard->setPage(9, m_pFinishPage);
}

void WizardRun::buildMaintenance()
{
    m_pWizard->setOperationType(C::OPERATION_TYPE_MAINTENANCE);
    m_pMaintenancePage = new CMaintenancePage(CMaintenancePage::ChoiceRepair | CMaintenancePage::ChoiceUninstall,
                                              m_pWizard, false, 0, false);
    m_pMaintenancePage->setContentsMargins(25, 0, 25, 0);
    m_pWizard->setPage(5, m_pMaintenancePage);
    // Maintenance starts on page 5, since there is no page 0 in this flow.
    m_pWizard->setStartId(5);
    m_pProgressPage = new CProgressPage(false, m_pWizard, false, 0, false);
    m_pWizard->setPage(8, m_pProgressPage);
    m_pCompletePage = new CCompletePage(m_pWizard, false, 0, false);
    m_pCompletePage->setContentsMargins(25, 0, 25, 0);
    m_pWizard->setPage(11, m_pCompletePage);

    // Picking repair or uninstall sets the wizard's type and jumps straight to the progress page
    // (8).
    auto choose = [this](int operType) {
        m_pWizard->setOperationType(OperationType(operType));
        m_pWizard->switchToPage(8);
    };
    connect(m_pMaintenancePage, &CMaintenancePage::repairSelected, this, [choose] { choose(C::OPERATION_TYPE_REPAIR); });
    connect(m_pMaintenancePage, &CMaintenancePage::uninstallSelected, this,
            [choose] { choose(C::OPERATION_TYPE_UNINSTALL); });
}

void WizardRun::startChosen(int operType)
{
    m_controller->StartOperation(C::operationType(operType));
}

void WizardRun::onEnd(bool success)
{
    // installEnd and fatalError can both arrive, and only the first one counts.
    if (m_bEnded)
        return;
    m_bEnded = true;
    m_bSucceeded = success;
    m_pWizard->setRebootRequired(m_controller->isRebootRequired());
    // Only the installation flow has a finish page, and only maintenance has a complete page, so
    // one of these two blocks runs for each flow.
    if (m_pFinishPage) {
        QStringList installed;
        QStringList failed;
        QString application;
        bool removeChecked = false;
        bool removeOffered = false;
        QString version;
        m_controller->getOperationResults(installed, failed, application, removeChecked, removeOffered, version);
        // When the results carry no version, the main package's version is shown instead.
        if (version.isEmpty())
            version = m_controller->getMainPackageVersion();
        m_pFinishPage->setResults(application, installed, failed, removeChecked, removeOffered,
                                  m_controller->isRebootRequired(), false, version);
    }
    if (m_pCompletePage)
        m_pCompletePage->setResult(success ? CCompletePage::Succeeded : CCompletePage::Failed);
    // This is called last, after the pages have their results.
    m_pWizard->operationFinished();
}
