/*
 * Saves PNG pictures of the installer as it runs. A zero-interval single-shot timer delays each
 * page picture from the wizard's page change to the next pass of the event loop, and an
 * application-wide event filter delays each modal window's picture the same way. Both paths end in
 * save, which numbers all files in one shared sequence and writes each through QSaveFile.
 */
#include "Application/UI/PagePictures.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CInstallerWizardPage.h"
#include "Application/Utilities/SignalConnection.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

namespace {

// Object names may hold "::" or blanks; file names keep letters, digits,
// '_' and '-'.
QString fileStem(const QObject* object)
{
    // An unnamed object falls back to its class name; "CInstallerWindowBase::centralWidget"
    // becomes "CInstallerWindowBase__centralWidget", and any non-ASCII letter becomes '_' as well.
    QString stem = object->objectName();
    if (stem.isEmpty())
        stem = QString::fromLatin1(object->metaObject()->className());
    for (QChar& c : stem) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    return stem;
}

} // namespace

const char* const CPagePictures::kEnvironmentVariable = "BRELT_PAGE_PICTURES";

CPagePictures* CPagePictures::installFromEnvironment(QWidget* window, CInstallerWizard* wizard)
{
    const QString folder = qEnvironmentVariable(kEnvironmentVariable);
    // An unset or empty variable and a missing window or wizard all give null.
    if (folder.isEmpty() || !window || !wizard)
        return nullptr;
    return new CPagePictures(window, wizard, folder);
}

CPagePictures::CPagePictures(QWidget* window, CInstallerWizard* wizard, const QString& folder)
    : QObject(window)
    , m_pWindow(window)
    , m_pWizard(wizard)
    , m_folder(folder)
{
    setObjectName(QStringLiteral("pagePictures"));
    // If the folder cannot be made, every later save returns false without writing.
    m_bFolderReady = QDir().mkpath(m_folder);
    if (!m_bFolderReady)
        qWarning("Page pictures: the folder %s cannot be made; no pictures are saved", qUtf8Printable(m_folder));
    // A page is entered before the window shows and skipped pages pass on
    // at once: the picture waits until the event loop is back.
    m_pageTimer.setSingleShot(true);
    m_pageTimer.setInterval(0);
    SignalConnection::require(connect(&m_pageTimer, &QTimer::timeout, this, &CPagePictures::takePagePicture),
                              "PagePictures: timer");
    SignalConnection::require(connect(wizard, &CInstallerWizard::currentIdChanged, this, &CPagePictures::pageChanged),
                              "PagePictures: currentIdChanged");
    if (qApp)
        qApp->installEventFilter(this);
}

CPagePictures::~CPagePictures()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void CPagePictures::pageChanged()
{
    // Restarting a pending timer merges several quick page changes into one picture of the last
    // page reached.
    m_pageTimer.start();
}

void CPagePictures::takePagePicture()
{
    if (!m_pWindow || !m_pWizard || !m_pWindow->isVisible())
        return;
    CInstallerWizardPage* page = m_pWizard->currentPage();
    if (!page || page->isSkipped())
        return;
    save(m_pWindow, page);
}

bool CPagePictures::eventFilter(QObject* watched, QEvent* event)
{
    // A modal box settles its size once it is shown: the picture waits
    // until the box's event loop runs.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal() && widget != m_pWindow) {
            // The guarded pointer lets the delayed call notice a box that was destroyed before the
            // event loop came back.
            QPointer<QWidget> box(widget);
            QTimer::singleShot(0, this, [this, box]() {
                if (box && box->isVisible())
                    save(box, box);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

bool CPagePictures::save(QWidget* widget, const QObject* named)
{
    if (!m_bFolderReady)
        return false;
    // The number grows before the write, so a failed save leaves a gap in the sequence. Numbers
    // below 10 get a leading zero ("07"), and from 100 on they take three digits.
    ++m_nNumber;
    const QString name = QStringLiteral("%1-%2.png").arg(m_nNumber, 2, 10, QLatin1Char('0')).arg(fileStem(named));
    const QString path = QDir(m_folder).filePath(name);
    const QImage picture = widget->grab().toImage();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) {
        qWarning("Page pictures: %s not saved: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        // Discards the temporary file so that no partial PNG is committed.
        file.cancelWriting();
        return false;
    }
    ++m_nSaved;
    return true;
}
