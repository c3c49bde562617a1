/*
 * Implements the core's lifetime, its requests, the worker loop, and the teaser and configuration
 * work that does not use the network. Everything the worker touches lives in a webUpdateContext_t
 * held through a shared_ptr, so the worker can outlive the core. The destructor clears owner under
 * ownerMutex, releases the run's settings, sets cancel and the terminate event, and then waits a
 * bounded time. Requests set one auto-reset event, and WebUpdateThread sends each wake-up to a
 * step function. Results go back as signals, either under the owner lock (withOwner) or as a call
 * queued onto the core's thread (handOverTeasers).
 */
#include "Application/WebUpdate/CWebUpdateCore.h"

#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "Application/Settings/PackageRecord.h"
#include "Application/WebUpdate/ConfigurationRewrite.h"
#include "Application/WebUpdate/CoreFiles.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinInet.h"
#include "Platform/WinSync.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <cstdio>

using CoreFiles::localPath;
using CoreFiles::withBackslash;

namespace {

// EVENT_TERMINATE matches no case in WebUpdateThread's switch and so ends the loop through
// default. At index 2 it ranks above the two teaser events but below a pending check or update
// download.
enum eventIndex_t { EVENT_CHECK = 0, EVENT_DOWNLOAD_UPDATE = 1, EVENT_TERMINATE = 2, EVENT_DOWNLOAD_TEASERS = 3,
                    EVENT_TEASER_INFO = 4 };

// Wait results: an object's index plus kWaitObject0, or kWaitTimeout when the wait ran out.
constexpr DWORD kWaitObject0 = 0;
constexpr DWORD kWaitTimeout = 258;
// An hour: longer than any server should take to answer.
constexpr qlonglong kMaxConnectTimeoutSeconds = 3600;
} // namespace

// Holds the most recently constructed core; a destructor clears it only while it still points to
// that core.
std::atomic<CWebUpdateCore*> CWebUpdateCore::s_instance{nullptr};

CWebUpdateCore::CWebUpdateCore()
    : m_context(std::make_shared<webUpdateContext_t>())
{
    for (HANDLE& event : m_context->events) {
        event = WinSync::CreateEvent(FALSE, FALSE);
        // The explicit reset leaves each event unsignalled before the worker first waits.
        WinSync::ResetEvent(event);
    }
    m_context->owner = this;
    s_instance = this;
    m_downloadTimer.setInterval(3000);
    // The lambda captures nothing because DownloadTimer is static.
    connect(&m_downloadTimer, &QTimer::timeout, this, [] { DownloadTimer(); });
}

CWebUpdateCore::~CWebUpdateCore()
{
    m_downloadTimer.stop();
    CWebUpdateCore* self = this;
    // The compare-exchange leaves s_instance alone when a newer core has already replaced this
    // one.
    s_instance.compare_exchange_strong(self, nullptr);
    {
        // From now on the worker reports nothing.
        QMutexLocker lock(&m_context->ownerMutex);
        m_context->owner = nullptr;
    }
    // The settings and the package handler belong to the run, which may
    // free them as soon as we are gone: a worker still busy uses them no
    // more.
    m_context->releaseSettings();
    // cancel is raised for a step that is already running; the terminate event then wakes a
    // waiting worker, whose switch ends the loop through default.
    m_context->cancel = true;
    WinSync::SetEvent(m_context->events[EVENT_TERMINATE]);
    // Without a worker there is no wait: 0xFFFFFFFF is not kWaitTimeout, so the success line is
    // traced.
    const DWORD waited = m_hWorker ? WinSync::WaitForSingleObject(m_hWorker, m_stopWaitMs) : DWORD(0xFFFFFFFF);
    if (waited == kWaitTimeout) {
        // It is left to finish alone; the context it works on stays with it.
        InstallerTrace::write(QStringLiteral("CWebUpdateCore::~CWebUpdateCore(): WU thread didn't repsponse to "
                                             "termination, killing it..."));
    } else {
        InstallerTrace::write(QStringLiteral("CWebUpdateCore::~CWebUpdateCore(): WU thread closed successfully"));
    }
    // Closing the handle does not stop the thread; a worker that timed out keeps running on its
    // own reference to the context.
    if (m_hWorker)
        WinSync::CloseHandle(m_hWorker);
    // The events go with the last holder of the context: the worker may
    // still wait on them.
}

bool CWebUpdateCore::Init(const QString& languageCode, unsigned languageId, CInstallationSettings* settings,
                          CInstallationPackageHandler* packageHandler, const QString& root)
{
    const QString method = QStringLiteral("CWebUpdateCore::Init()");
    InstallerTrace::start(method);
    bool result = false;
    // A second Init while a worker exists, or one with a missing argument, changes nothing and
    // returns false.
    if (settings && packageHandler && !root.isEmpty() && !m_hWorker) {
        webUpdateContext_t& context = *m_context;
        context.cancel = false;
        context.root = root;
        context.configurationPath = root + QStringLiteral("Installer\\Configuration.icf");
        context.settings = settings;
        context.packageHandler = packageHandler;
        QString code = languageCode;
        // Only the last dash becomes an underscore: "de-DE" gives the suffix "_de_DE", and a code
        // without a dash such as "en" gives "_en".
        const int dash = code.lastIndexOf(QLatin1Char('-'));
        if (dash >= 0)
            code[dash] = QLatin1Char('_');
        context.languageSuffix = QLatin1Char('_') + code;
        context.languageId = languageId;
        QString enabled;
        QString timeout;
        QString address;
        settings->GetWebUpdateSettings(enabled, timeout, address);
        // 0 keeps the internet handle's default. A value below 1 would wait
        // about fifty days as an unsigned number of milliseconds, a large
        // one overflow: both are bounded.
        bool numeric = false;
        // For example "90" gives 90000 ms, "7200" is capped to 3600000 ms, and "abc", "0" or "-5"
        // give 0.
        const qlonglong seconds = timeout.toLongLong(&numeric);
        context.connectTimeoutMs =
            numeric && seconds > 0 ? int(qMin<qlonglong>(seconds, kMaxConnectTimeoutSeconds) * 1000) : 0;
        // The internet handle is kept across Init calls, so a retry after a failed time-out option
        // or thread start reuses it.
        if (!context.internet) {
            context.internet = WinInet::InternetOpenW(QStringLiteral("Installer"),
                                                      WinInet::INTERNET_OPEN_TYPE_PRECONFIG, QString(), QString(), 0);
        }
        if (context.internet) {
            // The option takes an unsigned value, and connectTimeoutMs is 0 or positive here, so
            // the cast changes nothing.
            const DWORD timeoutMs = DWORD(context.connectTimeoutMs);
            if (WinInet::InternetSetOptionW(context.internet, WinInet::INTERNET_OPTION_CONNECT_TIMEOUT, &timeoutMs,
                                            sizeof(timeoutMs))) {
                // The thread holds its own reference, which keeps the events, the internet handle
                // and the items alive after the core is destroyed.
                std::shared_ptr<webUpdateContext_t> shared = m_context;
                m_hWorker = WinSync::CreateThread([shared] { return WebUpdateThread(shared); });
            }
        }
        // A failed option or thread start still leaves the settings and package handler stored, so
        // IsInitialized can be true while this returns false.
        result = context.internet && m_hWorker;
    }
    InstallerTrace::end(method, result ? 1 : 0);
    return result;
}

bool CWebUpdateCore::IsInitialized() const
{
    // Checks only the stored settings, not whether the worker was started.
    return m_context->settings != nullptr;
}

void CWebUpdateCore::ReleaseRunObjects()
{
    m_context->releaseSettings();
}

QString CWebUpdateCore::languageSuffix() const
{
    return m_context->languageSuffix;
}

QString CWebUpdateCore::configurationPath() const
{
    return m_context->configurationPath;
}

QVector<webUpdateItem_t>& CWebUpdateCore::updateItems()
{
    // Returns the list itself, which the worker clears and appends to during a check without any
    // lock.
    return m_context->items;
}

int CWebUpdateCore::connectTimeoutMs() const
{
    return m_context->connectTimeoutMs;
}

void CWebUpdateCore::withOwner(const std::shared_ptr<webUpdateContext_t>& context,
                               const std::function<void(CWebUpdateCore*)>& work)
{
    // The lock is held while work runs, so the destructor cannot clear owner, and therefore cannot
    // finish, in the middle of an emit.
    QMutexLocker lock(&context->ownerMutex);
    if (context->owner)
        work(context->owner);
}

bool CWebUpdateCore::request(const QString& traceName, int eventIndex, bool needsWorker)
{
    InstallerTrace::start(traceName);
    BOOL set = FALSE;
    // Settings are always required. DownloadTeasers and UpdateTeaserInfo do not need a worker, so
    // without one their event is set with nothing waiting on it.
    if (m_context->settings && (!needsWorker || m_hWorker)) {
        // Clearing cancel here means a Cancel affects only work that runs before the next request.
        m_context->cancel = false;
        set = WinSync::SetEvent(m_context->events[eventIndex]);
    }
    InstallerTrace::end(traceName, set);
    return set != FALSE;
}

bool CWebUpdateCore::CheckForUpdate()
{
    return request(QStringLiteral("CWebUpdateCore::CheckForUpdate()"), EVENT_CHECK, true);
}

bool CWebUpdateCore::DownloadTeasers()
{
    return request(QStringLiteral("CWebUpdateCore::DownloadTeasers()"), EVENT_DOWNLOAD_TEASERS, false);
}

bool CWebUpdateCore::UpdateTeaserInfo()
{
    return request(QStringLiteral("CWebUpdateCore::DownloadTeasers()"), EVENT_TEASER_INFO, false);
}

void CWebUpdateCore::Cancel()
{
    const QString method = QStringLiteral("CWebUpdateCore::Cancel()");
    InstallerTrace::start(method);
    m_context->cancel = true;
    InstallerTrace::write(method + QStringLiteral(" END"));
}

DWORD CWebUpdateCore::WebUpdateThread(std::shared_ptr<webUpdateContext_t> context)
{
    const QString method = QStringLiteral("CWebUpdateCore::WebUpdateThread()");
    InstallerTrace::start(method);
    bool running = true;
    // The loop also ends once the settings are gone; this is checked after each step.
    while (context->hasSettings() && running) {
        // Waits with no time limit on all five events; the result minus kWaitObject0 is the index
        // of the lowest event that was set. A failed wait gives a value outside 0..4 and ends the
        // loop the same way terminate does.
        const DWORD waited = WinSync::WaitForMultipleObjects(5, context->events, FALSE, 0xFFFFFFFF);
        qDebug().noquote() << QStringLiteral("CWebUpdateCore::WebUpdateThread() signaled.");
        switch (waited - kWaitObject0) {
        case EVENT_CHECK:
            _CheckForUpdate(context);
            break;
        case EVENT_DOWNLOAD_UPDATE:
            _DownloadUpdate(context);
            break;
        case EVENT_DOWNLOAD_TEASERS:
            _DownloadTeasers(context);
            break;
        case EVENT_TEASER_INFO:
            _UpdateTeaserInfo(context);
            break;
        default:
            running = false;
            break;
        }
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
    return 0;
}

void CWebUpdateCore::_UpdateTeaserInfo(const std::shared_ptr<webUpdateContext_t>& context)
{
    const QString method = QStringLiteral("CWebUpdateCore::_UpdateTeaserInfo()");
    InstallerTrace::start(method);
    // Reads only the local Teasers.icf in the teaser folder; this step downloads nothing.
    const QString path = withBackslash(CoreFiles::teaserFolder(context->root)) + QStringLiteral("Teasers.icf");
    QByteArray bytes;
    if (readFileBytes(localPath(path), &bytes)) {
        handOverTeasers(context, bytes);
    } else {
        qDebug().noquote() << QStringLiteral("CWebUpdateCore::readLocalTeasers() Error reading local teaser file!");
        reportTeasers(context, false);
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}

bool CWebUpdateCore::readFileBytes(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    // readAll reports no failure itself, so the device error is what tells a failed read from an
    // empty file.
    return file.error() == QFileDevice::NoError;
}

void CWebUpdateCore::handOverTeasers(const std::shared_ptr<webUpdateContext_t>& context, const QByteArray& bytes)
{
    QMutexLocker lock(&context->ownerMutex);
    CWebUpdateCore* owner = context->owner;
    if (!owner)
        return;
    // The settings' teaser list is read on the owner's thread: it is
    // filled there too.
    QMetaObject::invokeMethod(
        owner,
        [owner, bytes] {
            // The run may have freed its settings since the worker read the file.
            const bool loaded = owner->m_context->withSettings([&bytes](CInstallationSettings& settings) {
                settings.LoadTeaserSettings(bytes.constData(), unsigned(bytes.size()));
            });
            // loaded is false when the settings were released in the meantime; the signal is sent
            // either way.
            emit owner->downloadTeasers(loaded);
        },
        Qt::QueuedConnection);
}

void CWebUpdateCore::reportTeasers(const std::shared_ptr<webUpdateContext_t>& context, bool ok)
{
    // Emitted on the worker thread under the owner lock; receivers on another thread that use the
    // default connection type get it queued.
    withOwner(context, [ok](CWebUpdateCore* core) { emit core->downloadTeasers(ok); });
}

bool CWebUpdateCore::readLocalTeasers(CInstallationSettings* settings, const QString& filePath)
{
    QByteArray bytes;
    // Runs on the caller's thread without the settings lock; a null settings pointer is reported
    // the same way as an unreadable file.
    if (!settings || !readFileBytes(localPath(filePath), &bytes)) {
        qDebug().noquote() << QStringLiteral("CWebUpdateCore::readLocalTeasers() Error reading local teaser file!");
        return false;
    }
    settings->LoadTeaserSettings(bytes.constData(), unsigned(bytes.size()));
    return true;
}

bool CWebUpdateCore::UpdateConfigurationFile()
{
    return updateConfigurationFile(*m_context);
}

bool CWebUpdateCore::updateConfigurationFile(webUpdateContext_t& context)
{
    // The settings are used throughout; the core may let go of them meanwhile.
    QMutexLocker settingsLock(&context.settingsMutex);
    const QString path = localPath(context.configurationPath);
    QByteArray bytes;
    // ERROR_FILE_NOT_FOUND is traced both for missing settings and for any read failure.
    if (!context.settings || !readFileBytes(path, &bytes)) {
        qDebug().noquote() << QStringLiteral("CreateFile() failed, error code: %1").arg(ERROR_FILE_NOT_FOUND);
        return false;
    }
    CUtf16LineBuffer buffer(bytes);
    // The text is UTF-16, so half the byte count is its length in units; this moves to the end of
    // the text and appends a newline, so the text always ends with a line break. The scans below
    // start at position 1.
    buffer.seek(bytes.size() / 2 + 1);
    buffer.insertText(QStringLiteral("\n"));
    // Only items with packageItem set are rewritten. AddPackageUpdate sets it for package items;
    // the installer item and the transform items leave it at its default.
    for (const webUpdateItem_t& item : qAsConst(context.items)) {
        if (!item.packageItem)
            continue;
        // For example, packageNumber 3 gives the header "[PKG3]", which must match a whole line.
        const QString header = QStringLiteral("[PKG%1]").arg(item.packageNumber);
        // Each item scans again from position 1, so the items may come in any order.
        buffer.seek(1);
        QString line;
        while (buffer.position() + 1 < buffer.data().size() && buffer.readLine(line)) {
            if (line.startsWith(QLatin1String("//")) || line != header)
                continue;
            pkgInfo_t* downloaded = nullptr;
            // If the product has no downloaded description, the section is left unchanged and the
            // scan goes on looking for another line equal to the header.
            if (!context.settings->FindWebUpdatePackage(item.productCode, downloaded) || !downloaded)
                continue;
            // Every line up to the next section header goes to rewrittenLine; only the lines it
            // changes are replaced, at the read position.
            while (buffer.readLine(line)) {
                if (line.startsWith(QLatin1Char('[')))
                    break;
                QString replacement;
                if (ConfigurationRewrite::rewrittenLine(line, *downloaded, item.patch, *context.settings, &replacement))
                    buffer.replaceLine(replacement);
            }
            // At most one matching section is rewritten for each item.
            break;
        }
    }

    // Written whole beside the file, then put in its place in one step.
    QString stage;
    DWORD error = 0;
    // On failure, stage and error name the call that failed and its code for the trace line.
    if (!CoreFiles::replaceWhole(context.configurationPath, buffer.data(), CoreFiles::temp_t::FreshOnly, &stage,
                                 &error)) {
        qDebug().noquote() << QStringLiteral("%1() failed, error code: %2").arg(stage).arg(error);
        return false;
    }
    return true;
}
