/*
 * Runs the installer's single top-level window. The constructor hides it and wires and starts the
 * controller when one is given. It then makes the style, fixes the size at kWidth by kHeight and
 * centres the window. setController connects each controller signal with a queued connection,
 * registering the queued argument types first, and starts the controller only after all
 * connections exist. The window manager's close is routed by the wizard's current page. Title
 * changes are swallowed, and a language change retranslates the window.
 */
#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/CCopyFilesDlg.h"
#include "Application/UI/CInstallerStyle.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/ScreenPlacement.h"
#include "Application/Utilities/SignalConnection.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoToolTip.h"
#include "UI-WidgetLibrary/Application/KeysAfterClosing.h"

#include <QApplication>
#include <QCloseEvent>

namespace {

// Resource paths starting with ":" name files built into the program, not files on disk.
const char kResourceRoot[] = ":/InstallerStyle/Resources/";

using SignalConnection::require;

} // namespace

// Delegates with a null controller, so the window stays unwired until setController is called.
CInstallerMainWindow::CInstallerMainWindow(QWidget* parent)
    : CInstallerMainWindow(nullptr, parent)
{
}

CInstallerMainWindow::CInstallerMainWindow(CInstallationController* controller, QWidget* parent)
    : CIxoStandardWindow(parent, Qt::Window | Qt::WindowMinimizeButtonHint)
{
    // Nothing may appear before the wizard exists.
    hide();
    // The engine's start-up needs nothing of the window: it runs while the
    // style and fonts are made. Its signals are queued, so the window sees
    // them, in their order, only once it is whole and the event loop runs.
    if (controller)
        setController(controller);
    applyStyle();
    // Every window the run opens over the wizard gives it the keys back.
    KeysAfterClosing::install();
    // Equal minimum and maximum make the window 553 by 382 and not resizable; the resize applies
    // that size at once.
    setMinimumSize(kWidth, kHeight);
    setMaximumSize(kWidth, kHeight);
    resize(kWidth, kHeight);
    centreOnPrimaryScreen();
}

CInstallerMainWindow::~CInstallerMainWindow() = default;

QString CInstallerMainWindow::operationName(mainWindowOperation_t operation)
{
    // Indexed by the enum's value, so the order here must match Idle = 0 through Uninstalling = 6.
    static const char* const names[] = {"Idle",       "WuChecking", "TeaserUpdating", "WuDownloading",
                                        "Installing", "Repairing",  "Uninstalling"};
    const int index = static_cast<int>(operation);
    // A value outside 0 to 6, say 7 or -1, gives an empty string instead of reading past the
    // array.
    return index >= 0 && index <= Uninstalling ? QString::fromLatin1(names[index]) : QString();
}

void CInstallerMainWindow::applyStyle()
{
    // A new style on every call; QApplication::setStyle takes ownership of it and deletes the one
    // it replaces.
    CInstallerStyle* style = new CInstallerStyle(QString::fromLatin1(kResourceRoot));
    QApplication::setStyle(style);
    const QIcon icon = style->standardIcon(IxoStyle::SP_ApplicationIcon);
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
    // One tool-tip filter serves every style: a language switch applies the
    // style again and must not stack filters on the application.
    if (qApp && !qApp->findChild<CIxoToolTip*>(QString(), Qt::FindDirectChildrenOnly))
        new CIxoToolTip(qApp);
}

void CInstallerMainWindow::centreOnPrimaryScreen()
{
    ScreenPlacement::centreOnPrimaryScreen(this);
}

void CInstallerMainWindow::setController(CInstallationController* controller)
{
    // Stored before the null check, so a null controller also clears the pointer.
    m_pController = controller;
    if (!controller)
        return;
    // Queued arguments are copied through the meta-type system, so each type must be registered
    // before a signal carrying it is delivered.
    qRegisterMetaType<CInstallationController::operationType>("CInstallationController::operationType");
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    using C = CInstallationController;
    using W = CInstallerMainWindow;
    require(connect(controller, &C::operationTypeDetected, this, &W::setOperationType, queued),
            "InstallerMainWindow: operationTypeDetected");
    // Only the pointer is queued; the object it points to must still exist when the slot runs.
    qRegisterMetaType<errorInfo_t*>("errorInfo_t*");
    require(connect(controller, &C::installerError, this, &W::installerError, queued),
            "InstallerMainWindow: installerError");
    require(connect(controller, &C::installerErrorTimeout, this, &W::installerErrorTimeout, queued),
            "InstallerMainWindow: installerErrorTimeout");
    require(connect(controller, &C::customActionFailed, this, &W::customActionFailed, queued),
            "InstallerMainWindow: customActionFailed");
    require(connect(controller, &C::newerVersionInstalled, this, &W::newerVersionInstalled, queued),
            "InstallerMainWindow: newerVersionInstalled");
    require(connect(controller, &C::unknownStartupMode, this, &W::unknownStartupMode, queued),
            "InstallerMainWindow: unknownStartupMode");
    require(connect(controller, &C::graphicFolderDetected, this, &W::setGraphics, queued),
            "InstallerMainWindow: graphicFolderDetected");
    require(connect(controller, &C::fatalError, this, &W::operationFailed, queued),
            "InstallerMainWindow: fatalError");
    // QOverload selects each initError signal and pairs it with the showInitError of the same
    // arguments.
    require(connect(controller, QOverload<uint>::of(&C::initError), this, QOverload<uint>::of(&W::showInitError),
                    queued),
            "InstallerMainWindow: initError(uint)");
    require(connect(controller, QOverload<uint, QString>::of(&C::initError), this,
                    QOverload<uint, QString>::of(&W::showInitError), queued),
            "InstallerMainWindow: initError(uint, QString)");
    require(connect(controller, &C::languageDetected, this, &W::setLanguage, queued),
            "InstallerMainWindow: languageDetected");
    require(connect(controller, &C::forcedUnpackFinished, this, &W::closeApp, queued),
            "InstallerMainWindow: forcedUnpackFinished");
    CCopyFilesDlg::watchController(controller, this);
    // Started last, so that no signal can be emitted before its connection exists.
    controller->StartController();
}

void CInstallerMainWindow::setGraphics(QString folder)
{
    m_graphicsFolder = folder;
}

bool CInstallerMainWindow::event(QEvent* event)
{
    // The frame never shows a title.
    if (event->type() == QEvent::WindowTitleChange)
        return true;
    return CIxoStandardWindow::event(event);
}

void CInstallerMainWindow::showEvent(QShowEvent* event)
{
    Q_UNUSED(event)
}

void CInstallerMainWindow::changeEvent(QEvent* event)
{
    // A language change retranslates the window and is not passed on to the base class.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        return;
    }
    CIxoStandardWindow::changeEvent(event);
}

void CInstallerMainWindow::closeEvent(QCloseEvent* event)
{
    // The window manager's close is the caption's close button: it never
    // closes the window by itself, the run ends the way the page says.
    event->ignore();
    // Before the wizard exists, closing goes through the same path as Cancel.
    if (!m_pWizard) {
        cancelClicked();
        return;
    }
    // The event stays ignored, so the window remains open while the restart choice is shown.
    if (isClosingIgnored())
        return;
    // Result pages close through closeResultPage; every other page goes through the wizard's own
    // cancel.
    switch (m_pWizard->currentId()) {
    case WizardPageIds::PAGE_FINISHED:
    case WizardPageIds::PAGE_COMPLETED:
        closeResultPage();
        return;
    default:
        // Follows Cancel's latch past the point of no return.
        m_pWizard->cancelClicked();
        return;
    }
}

bool CInstallerMainWindow::isClosingIgnored() const
{
    // Only Finish carries the restart choice on the screen.
    return m_pWizard
           && (m_pWizard->currentId() == WizardPageIds::PAGE_RESTART || m_pWizard->isRestartChoiceShown());
}

void CInstallerMainWindow::keepTextsForTranslation()
{
    // QT_TR_NOOP only marks the texts for extraction into the catalogue; it leaves them
    // untranslated.
    static const char* const texts[] = {
        QT_TR_NOOP("Add &watch folders..."), QT_TR_NOOP("&Window"), QT_TR_NOOP("Brelt Dorod"),
        QT_TR_NOOP("Need more help?"), QT_TR_NOOP("OK"), QT_TR_NOOP("Cancel"), QT_TR_NOOP("Yes"),
        QT_TR_NOOP("Yes to all"), QT_TR_NOOP("No"), QT_TR_NOOP("No to all"), QT_TR_NOOP("Open"),
        QT_TR_NOOP("Save"), QT_TR_NOOP("Save all"), QT_TR_NOOP("Close"), QT_TR_NOOP("Discard"),
        QT_TR_NOOP("Apply"), QT_TR_NOOP("Reset"), QT_TR_NOOP("Restore default settings"), QT_TR_NOOP("Help"),
        QT_TR_NOOP("Abort"), QT_TR_NOOP("Retry"), QT_TR_NOOP("Ignore"), QT_TR_NOOP("Restart"),
        QT_TR_NOOP("Later"), QT_TR_NOOP("Setup Sync"),
    };
    // Each tr result is discarded; the calls only tie the texts to this class's context.
    for (const char* text : texts)
        (void)tr(text);
}
