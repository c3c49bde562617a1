/*
 * Shows a frameless, translucent splash with a turning spinner while the installation controller
 * copies files, and closes it when the copy ends. watchController must run first: it hangs a named
 * watch object under the owner, and that watch records the controller's queued end-of-copy signal
 * even while no splash exists. runWhileCopying later finds the watch by name and delivers any end
 * already posted. It returns at once if the copy is over; otherwise it builds the splash on the
 * stack, registers it with the watch, and blocks in exec() until filecopyDone hides it.
 */
#include "Application/UI/CCopyFilesDlg.h"

#include "Application/Engine/CInstallationController.h"
#include "Application/UI/ScreenPlacement.h"
#include "Application/Utilities/SignalConnection.h"
#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary/Application/IxoEffects.h"
#include "UI-WidgetLibrary/Application/IxoSpinnerWidget.h"
#include "UI-WidgetLibrary/Application/WindowClosing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>
#include <QShowEvent>
#include <QStyleOption>

namespace {

const char kSplashFile[] = ":/InstallerStyle/Resources/InstallerImages/splash_without_version.png";
const char kLoaderFile[] = ":/InstallerStyle/Resources/InstallerImages/Loader_sequence_00000.png";
const int kFadeMilliseconds = 300;
const QMargins kSplashSlices(40, 46, 40, 46);

// The object name is the only handle by which watchOf finds the watch again, so no other direct
// child of an owner may carry it.
const char kWatchName[] = "CCopyFilesDlg::fileCopyWatch";

// Remembers the end of the copy and passes it to the splash on screen.
class CFileCopyWatch : public QObject
{
public:
    explicit CFileCopyWatch(QObject* owner) : QObject(owner) { setObjectName(QLatin1String(kWatchName)); }

    // Runs queued from the controller's signal. The flag is set first, so runWhileCopying still
    // sees the end when no splash was registered yet.
    void finished(bool success)
    {
        m_bFinished = true;
        if (m_pSplash)
            m_pSplash->filecopyDone(success);
    }

    bool m_bFinished = false;
    QPointer<CCopyFilesDlg> m_pSplash;
};

CFileCopyWatch* watchOf(QObject* owner)
{
    // Found by name: the watch has no meta-object of its own.
    QObject* found =
        owner ? owner->findChild<QObject*>(QLatin1String(kWatchName), Qt::FindDirectChildrenOnly) : nullptr;
    // Null when the owner is null or has no watch yet; the cast relies on only CFileCopyWatch
    // being given this object name.
    return static_cast<CFileCopyWatch*>(found);
}

} // namespace

CCopyFilesDlg::CCopyFilesDlg(bool payloadNotEmpty, QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_pSpinner(nullptr)
    , m_pFadeEffect(nullptr)
    , m_pImg(nullptr)
{
    Q_UNUSED(payloadNotEmpty)
    setAttribute(Qt::WA_TranslucentBackground);
    m_pFadeEffect = new CWindowFadeEffect(this);
    m_pImg = new QPixmap(QString::fromLatin1(kSplashFile));
    Q_ASSERT_X(!m_pImg->isNull(), "CCopyFilesDlg", "!m_pImg->isNull()");
    setFixedSize(m_pImg->size());

    // The loader picture only measures where the spinner sits.
    const QPixmap loader(QString::fromLatin1(kLoaderFile));
    m_pSpinner = new CIxoSpinnerWidget(this);
    m_pSpinner->setSpinnerSize(1);
    m_pSpinner->resize(m_pSpinner->sizeHint());
    // Places the spinner so that a box the size of the loader picture, set there, ends 16 px from
    // the right edge and 19 px from the bottom.
    m_pSpinner->move(width() - loader.width() - 16, height() - loader.height() - 19);
    // Where the wizard will stand, also with no window manager to place it.
    ScreenPlacement::centreOnPrimaryScreen(this);
}

CCopyFilesDlg::~CCopyFilesDlg()
{
    delete m_pFadeEffect;
    delete m_pSpinner;
    delete m_pImg;
}

void CCopyFilesDlg::watchController(CInstallationController* controller, QObject* owner)
{
    // A second call for the same owner does nothing, so the end-of-copy signal is connected at
    // most once per owner.
    if (!controller || !owner || watchOf(owner))
        return;
    auto* watch = new CFileCopyWatch(owner);
    // The watch is the connection's context, so the connection goes away with the watch.
    SignalConnection::require(
        connect(controller, &CInstallationController::filecopyFinished, watch,
                [watch](bool success) { watch->finished(success); }, Qt::QueuedConnection),
        "CopyFilesDlg: filecopyFinished");
}

void CCopyFilesDlg::runWhileCopying(CInstallationController* controller, QObject* owner)
{
    CFileCopyWatch* watch = watchOf(owner);
    if (!controller || !watch)
        return;
    // An end posted before this call sits behind the event now being
    // handled, and a loop opened from here would not reach it.
    QCoreApplication::sendPostedEvents(watch);
    if (watch->m_bFinished)
        return;
    // The splash has no parent and lives only as long as the exec() below.
    CCopyFilesDlg splash(!controller->isEmptyInstaller(), nullptr);
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    SignalConnection::require(
        connect(controller, &CInstallationController::filecopyStart, &splash, &CCopyFilesDlg::start, queued),
        "CopyFilesDlg: filecopyStart");
    SignalConnection::require(
        connect(controller, &CInstallationController::filecopyProgress, &splash, &CCopyFilesDlg::progress, queued),
        "CopyFilesDlg: filecopyProgress");
    watch->m_pSplash = &splash;
    // Blocks until filecopyDone hides the splash, which ends the modal loop.
    splash.exec();
    watch->m_pSplash = nullptr;
}

void CCopyFilesDlg::start(uint entries)
{
    Q_UNUSED(entries)
}

void CCopyFilesDlg::progress(uint entries)
{
    Q_UNUSED(entries)
}

void CCopyFilesDlg::filecopyDone(bool success)
{
    // A copy that ends as the splash opens closes it once it is on screen.
    WindowClosing::whenOnScreen(this, [this, success]() {
        // Only a successful copy fades out, in the direction opposite to showEvent's fade-in and
        // over the same 300 ms; a failed copy makes the splash disappear at once.
        if (success && m_pFadeEffect) {
            m_pFadeEffect->setDirection(1);
            m_pFadeEffect->startFade(kFadeMilliseconds);
        }
        hide();
    });
}

void CCopyFilesDlg::showEvent(QShowEvent* event)
{
    m_pFadeEffect->setDirection(0);
    m_pFadeEffect->startFade(kFadeMilliseconds);
    m_pSpinner->start();
    event->accept();
}

void CCopyFilesDlg::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // Source mode writes the pixmap's pixels, alpha included, over the translucent window instead
    // of blending them with what was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QStyleOption option;
    option.initFrom(this);
    drawNineSlicePixmap(&painter, *m_pImg, option.rect, kSplashSlices);
}
