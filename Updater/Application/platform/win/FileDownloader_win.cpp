/*
 * Downloads one file at a time through the Windows Background Intelligent Transfer Service (BITS).
 * init creates the COM manager; downloadUsingBitsApi removes stale jobs of the shared display
 * name, creates and configures a new job, adds the file, resumes it and starts the timers. A 100
 * ms poll timer drives checkBitsDownloadStatus, which reads the job state and turns it into the
 * base class's progress, finished, failed or too-large reports, resuming transient errors after
 * growing pauses. mJobMutex guards the held job pointer and is unlocked before each report,
 * because a report can call discardDownload, which takes it again.
 */
#include "Updater/Application/platform/win/FileDownloader_win.h"

#include "Shared/InstallerTrace.h"
#include "Platform/WinCom.h"
#include "Platform/WinNetwork.h"

#include <QDate>
#include <QMutexLocker>
#include <QTimer>

#include <limits>

using namespace WinBits;

// Shared by every job this class creates, so removeHangingBitsJobs can find jobs left by earlier
// runs by name alone.
const QString CWinFileDownloaderPrivate::kJobName = QStringLiteral("CBitsFileDownloader");

namespace {

// Base 16 without a prefix; the trace texts add the "0x" themselves.
QString hex(HRESULT hr)
{
    return QString::number(qint64(hr), 16);
}

} // namespace

CWinFileDownloaderPrivate::CWinFileDownloaderPrivate(CFileDownloader* owner)
    : CFileDownloaderPrivate(owner)
{
}

CWinFileDownloaderPrivate::~CWinFileDownloaderPrivate()
{
    // Releases without cancelling, so a job still running stays in the service; a later start's
    // removeHangingBitsJobs may cancel it.
    QMutexLocker lock(&mJobMutex);
    releaseJobLocked();
    if (mpManager) {
        mpManager->Release();
        mpManager = nullptr;
    }
}

// Caller must hold mJobMutex; after this mpJob is null, which later cancel, discard and poll calls
// treat as nothing to do.
void CWinFileDownloaderPrivate::releaseJobLocked()
{
    if (mpJob) {
        mpJob->Release();
        mpJob = nullptr;
    }
}

bool CWinFileDownloaderPrivate::init()
{
    const QString method = QStringLiteral("CWinFileDownloaderPrivate::init()");
    InstallerTrace::start(method);
    // S_FALSE means COM was already initialized on this thread in the same apartment model, which
    // is accepted below as success.
    HRESULT hr = WinCom::CoInitializeEx(nullptr, WinCom::COINIT_APARTMENTTHREADED);
    // A second init drops the earlier manager before making a new one, so only one reference is
    // held.
    if (mpManager) {
        mpManager->Release();
        mpManager = nullptr;
    }
    if (hr == S_OK || hr == S_FALSE) {
        WinCom::IUnknown* object = nullptr;
        // The manager runs in the service's own process, hence the local-server context.
        hr = WinCom::CoCreateInstance(CLSID_BackgroundCopyManager, nullptr, WinCom::CLSCTX_LOCAL_SERVER,
                                      IID_IBackgroundCopyManager, &object);
        mpManager = static_cast<IBackgroundCopyManager*>(object);
        if (hr < 0)
            InstallerTrace::detail(
                QStringLiteral("CFileDownloader::init() IBackgroundCopyManager creation failed, hr: 0x%1"), hex(hr));
        else
            InstallerTrace::write(QStringLiteral("CFileDownloader::init() IBackgroundCopyManager created successfulyl\n"));
    }
    // Success needs both a non-failing HRESULT and a manager pointer; a failed CoInitializeEx
    // leaves mpManager null and returns false.
    const bool ok = hr >= 0 && mpManager;
    InstallerTrace::end(method, ok ? 1 : 0);
    return ok;
}

ConnectionState CWinFileDownloaderPrivate::checkInternetConnectionState()
{
    DWORD flags = 0;
    ConnectionState state = CONNECTION_NONE;
    if (WinNetwork::IsNetworkAlive(&flags)) {
        const bool lan = flags & WinNetwork::NETWORK_ALIVE_LAN;
        const bool wan = flags & WinNetwork::NETWORK_ALIVE_WAN;
        // Example: flags with both the LAN and WAN bits give CONNECTION_LAN_AND_WAN, only the WAN
        // bit gives CONNECTION_WAN; a failed IsNetworkAlive call leaves CONNECTION_NONE.
        state = lan && wan ? CONNECTION_LAN_AND_WAN : lan ? CONNECTION_LAN : wan ? CONNECTION_WAN : CONNECTION_NONE;
    }
    InstallerTrace::detail(QStringLiteral("CWinFileDownloaderPrivate::checkInternetConnectionState() connState: %1"),
                           int(state));
    return state;
}

bool CWinFileDownloaderPrivate::downloadFile(const QUrl& downloadUrl, const QString& targetFile,
                                             bool sendProgressInfo, int timeoutInSeconds)
{
    InstallerTrace::detail(QStringLiteral("CWinFileDownloaderPrivate::downloadFile(DownloadURL: %1)"),
                           downloadUrl.toString());
    // The base class's shared download steps run with BITS's failure text as the trace prefix; the
    // job itself is made in startDownload.
    return beginDownload(downloadUrl, targetFile, sendProgressInfo, timeoutInSeconds, -1,
                         QStringLiteral("Downloading file with BITS failed: "));
}

bool CWinFileDownloaderPrivate::startDownload(const QUrl& url, const QString& target, bool sendProgressInfo)
{
    // The override the base class reaches through its download steps.
    return downloadUsingBitsApi(url, target, sendProgressInfo);
}

HRESULT CWinFileDownloaderPrivate::removeHangingBitsJobs(IBackgroundCopyManager* manager, const QString& jobName)
{
    IEnumBackgroundCopyJobs* jobs = nullptr;
    // Flags 0 list the jobs of the current user; a failed enumeration returns its HRESULT without
    // touching any job.
    HRESULT hr = manager->EnumJobs(0, &jobs);
    if (hr < 0 || !jobs)
        return hr;
    ULONG count = 0;
    jobs->GetCount(&count);
    InstallerTrace::detail(QStringLiteral("CWinFileDownloaderPrivate::removeHangingBitsJobs() Num of BITS jobs in queue %1"),
                           count);
    // Example: on the 10th this is the 5th, so a suspended job created on the 4th is cancelled and
    // one created on the 5th is kept.
    const QDate oldest = QDate::currentDate().addDays(-5);
    for (ULONG i = 0; i < count; ++i) {
        IBackgroundCopyJob* job = nullptr;
        hr = jobs->Next(1, &job, nullptr);
        // Stops early when the enumerator yields fewer jobs than its count said.
        if (hr != S_OK || !job)
            break;
        QString name;
        if (job->GetDisplayName(&name) >= 0) {
            BG_JOB_STATE state = BG_JOB_STATE_QUEUED;
            const bool known = job->GetState(&state) >= 0;
            // Only this downloader's jobs are touched; jobs in queued, transferring,
            // transient-error or other states are left running.
            if (known && name == jobName) {
                if (state == BG_JOB_STATE_ERROR || state == BG_JOB_STATE_TRANSFERRED) {
                    hr = job->Cancel();
                } else if (state == BG_JOB_STATE_SUSPENDED) {
                    BG_JOB_TIMES times;
                    // The creation time is compared as a UTC date, so the five-day age is counted
                    // in whole days.
                    if (job->GetTimes(&times) >= 0 && times.CreationTime.toUTC().date() < oldest)
                        hr = job->Cancel();
                }
            }
        }
        job->Release();
    }
    jobs->Release();
    // Holds whichever call ran last (Next or a Cancel); the only caller in this file ignores it.
    return hr;
}

bool CWinFileDownloaderPrivate::downloadUsingBitsApi(const QUrl& url, const QString& target, bool sendProgressInfo)
{
    // Read by the poll to decide whether transfer progress is reported.
    mSendProgressInfo = sendProgressInfo;
    const QString remoteName = url.toString();
    QString localName = target;
    // The path handed to the service uses backslashes.
    localName.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (!mpManager) {
        InstallerTrace::write(QStringLiteral("FileDownloader::downloadUsingBitsApi(): Invalid mpManager!"));
        return false;
    }
    // Runs before the lock is taken, since it touches only service-side jobs, not mpJob.
    removeHangingBitsJobs(mpManager, kJobName);
    // The service's transfer needs the host's roots when the machine has
    // roots of its own: reading them must not eat into the no-progress time
    // that starts with the job.
    WinNetwork::AwaitHostTlsRoots();

    QMutexLocker lock(&mJobMutex);
    // One download at a time: a job still held is ended first.
    if (mpJob) {
        mpJob->Cancel();
        releaseJobLocked();
    }
    GUID jobId;
    // The job is created suspended; nothing transfers until Resume below, after all settings and
    // the file are in place.
    HRESULT hr = mpManager->CreateJob(kJobName, BG_JOB_TYPE_DOWNLOAD, &jobId, &mpJob);
    bool ok = hr >= 0 && mpJob;
    if (!ok)
        InstallerTrace::detail(QStringLiteral("FileDownloader::downloadUsingBitsApi(): CreateJob() failed! Error: 0x%1"),
                               hex(hr));
    if (ok) {
        InstallerTrace::write(
            QStringLiteral("CFileDownloader::downloadUsingBitsApi() CreateJob ok try to get IBackgroundCopyJob4 Interface\n"));
        IBackgroundCopyJob4* job4 = nullptr;
        if (mpJob->QueryInterface(IID_IBackgroundCopyJob4, reinterpret_cast<void**>(&job4)) >= 0 && job4) {
            InstallerTrace::write(QStringLiteral("CFileDownloader::downloadUsingBitsApi() IBackgroundCopyJob4 ok\n"));
            // Disables peer and branch caching, so the bytes come from the server itself; a
            // failure is only traced and the download goes on.
            const HRESULT cacheHr = job4->SetPeerCachingFlags(BG_JOB_DISABLE_BRANCH_CACHE);
            if (cacheHr >= 0)
                InstallerTrace::write(QStringLiteral("CFileDownloader::downloadUsingBitsApi() SetPeerCachingFlags(4) ok\n"));
            else
                InstallerTrace::detail(
                    QStringLiteral("CFileDownloader::downloadUsingBitsApi() SetPeerCachingFlags(4) failed, hr: %1\n"),
                    cacheHr);
            job4->Release();
        }
        // Where the service offers it, the bound stops its transfer; the
        // poll checks it either way.
        IBackgroundCopyJob5* job5 = nullptr;
        // No bound is set when mMaxBytes is zero or negative, and jobs without the newer interface
        // get none either; the poll's bytesBeyondBound still applies.
        if (mMaxBytes > 0 && mpJob->QueryInterface(IID_IBackgroundCopyJob5, reinterpret_cast<void**>(&job5)) >= 0
            && job5) {
            BITS_JOB_PROPERTY_VALUE bound;
            bound.Uint64 = quint64(mMaxBytes);
            const HRESULT boundHr = job5->SetProperty(BITS_JOB_PROPERTY_MAX_DOWNLOAD_SIZE, bound);
            InstallerTrace::detail(
                QStringLiteral("CFileDownloader::downloadUsingBitsApi() SetProperty(MAX_DOWNLOAD_SIZE, %1), hr: %2\n"),
                mMaxBytes, boundHr);
            job5->Release();
        }
        // A negative mTimeoutInSeconds is clamped to 0 before the cast to the unsigned timeout.
        hr = mpJob->SetNoProgressTimeout(ULONG(qMax<qint64>(0, mTimeoutInSeconds)));
        if (hr >= 0)
            InstallerTrace::detail(QStringLiteral("CFileDownloader::downloadUsingBitsApi() SetNoProgressTimeout(%1) ok\n"),
                                   mTimeoutInSeconds);
        else
            InstallerTrace::detail(
                QStringLiteral("CFileDownloader::downloadUsingBitsApi() SetNoProgressTimeout(%1) failed, hr: %2\n"),
                mTimeoutInSeconds, hr);
        // The proxy result is kept apart from hr so that the priority call below cannot hide its
        // failure.
        const HRESULT proxyHr = setProxySettings(mpJob);
        if (proxyHr >= 0)
            InstallerTrace::write(QStringLiteral("CFileDownloader::downloadUsingBitsApi() setProxySettings() ok\n"));
        else
            InstallerTrace::detail(
                QStringLiteral("CFileDownloader::downloadUsingBitsApi() setProxySettings() failed, hr: %1\n"), proxyHr);
        // Foreground priority asks the service to transfer at once instead of using idle
        // bandwidth; a failure here is only traced.
        hr = mpJob->SetPriority(BG_JOB_PRIORITY_FOREGROUND);
        if (hr >= 0)
            InstallerTrace::detail(QStringLiteral("CFileDownloader::downloadUsingBitsApi() SetPriority(%1) ok\n"), 0);
        else
            InstallerTrace::detail(
                QStringLiteral("CFileDownloader::downloadUsingBitsApi() SetPriority(%1) failed, hr: %2\n"), 0, hr);
        // Of all the settings, only a proxy failure stops the download.
        if (proxyHr < 0) {
            InstallerTrace::detail(
                QStringLiteral("FileDownloader::downloadUsingBitsApi(): SetProxySettings() failed! Error: 0x%1"),
                hex(proxyHr));
            ok = false;
        }
    }
    if (ok) {
        // Created before AddFile and Resume so the poll timer exists when it is started below.
        createTimers();
        hr = mpJob->AddFile(remoteName, localName);
        if (hr < 0) {
            InstallerTrace::detail(QStringLiteral("FileDownloader::downloadUsingBitsApi(): AddFile() failed! Error: 0x%1"),
                                   hex(hr));
            ok = false;
        }
    }
    if (ok) {
        hr = mpJob->Resume();
        if (hr < 0) {
            InstallerTrace::detail(QStringLiteral("FileDownloader::downloadUsingBitsApi(): Resume() failed! Error: 0x%1"),
                                   hex(hr));
            ok = false;
        }
    }
    if (ok) {
        // Clears any pending transient-error resume; example: a no-progress interval of 30000 ms
        // gives a first pause of 1500 ms, and 10 ms gives the floor of 1.
        mResumeDueMs = -1;
        mResumePauseMs = qMax(1, mNoProgressIntervalMs / 20);
        mpPollTimer->start();
        if (mSendProgressInfo && mpProgressTimer)
            mpProgressTimer->start();
        mDownloadTime.start();
        mpNoProgressTimer->start();
        return true;
    }
    // discardDownload takes mJobMutex itself, so the lock is dropped first; it then cancels the
    // half-configured job so nothing is left in the service.
    lock.unlock();
    if (mpJob) {
        InstallerTrace::write(QStringLiteral("FileDownloader::downloadUsingBitsApi(): Something went wrong after job "
                                             "creating. The hanging job is cancelled."));
        discardDownload();
    }
    return false;
}

HRESULT CWinFileDownloaderPrivate::setProxySettings(IBackgroundCopyJob* job)
{
    // Without a configured proxy the job uses the system's preconfigured proxy settings.
    if (!mIsProxyInitialized)
        return job->SetProxySettings(BG_JOB_PROXY_USAGE_PRECONFIG, QString(), QString());
    traceProxySettings(mProxy);
    IBackgroundCopyJob2* job2 = nullptr;
    HRESULT hr = job->QueryInterface(IID_IBackgroundCopyJob2, reinterpret_cast<void**>(&job2));
    // Credentials are set only when a user is named; otherwise hr still holds the QueryInterface
    // result, so the override below also depends on that query having succeeded.
    if (!mProxy.user().isEmpty() && hr >= 0 && job2) {
        BG_AUTH_CREDENTIALS credentials;
        credentials.Target = BG_AUTH_TARGET_PROXY;
        credentials.Scheme = BG_AUTH_SCHEME_BASIC;
        // The text "NULL" in any letter case stands for an empty user name or password.
        const auto valueOf = [](const QString& text) {
            return text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0 ? QString() : text;
        };
        credentials.UserName = valueOf(mProxy.user());
        credentials.Password = valueOf(mProxy.password());
        hr = job2->SetCredentials(&credentials);
    }
    if (job2)
        job2->Release();
    if (hr >= 0) {
        hr = job->SetProxySettings(BG_JOB_PROXY_USAGE_OVERRIDE,
                                   QStringLiteral("http=http://%1:%2").arg(mProxy.hostName()).arg(mProxy.port()),
                                   QString());
    }
    return hr;
}

void CWinFileDownloaderPrivate::createTimers()
{
    CFileDownloaderPrivate::createTimers();
    // Made once and parented to this object, so later downloads reuse the same timer and it is
    // deleted with the object.
    if (!mpPollTimer) {
        mpPollTimer = new QTimer(this);
        mpPollTimer->setInterval(100);
        mpPollTimer->setSingleShot(false);
        const bool bOk = connect(mpPollTimer, &QTimer::timeout, this, &CWinFileDownloaderPrivate::checkBitsDownloadStatus);
        Q_ASSERT_X(bOk, "CWinFileDownloaderPrivate::createTimers()", "bOk");
        Q_UNUSED(bOk)
    }
}

void CWinFileDownloaderPrivate::stopTimers()
{
    CFileDownloaderPrivate::stopTimers();
    // The poll stops along with the base class's timers, so no status check runs after a stop.
    if (mpPollTimer)
        mpPollTimer->stop();
}

void CWinFileDownloaderPrivate::checkBitsDownloadStatus()
{
    // Serialises the state read against cancel and discard; a null job (cancelled, discarded or
    // completed) makes a late poll do nothing.
    QMutexLocker lock(&mJobMutex);
    if (!mpJob)
        return;
    BG_JOB_STATE state = BG_JOB_STATE_QUEUED;
    const HRESULT hr = mpJob->GetState(&state);
    if (hr < 0) {
        InstallerTrace::detail(QStringLiteral("CFileDownloader::checkBitsDownloadStatus: GetState() Error:%1"), hr);
        // Each report below runs with the lock released, since the reports can reach
        // discardDownload.
        lock.unlock();
        onDownloadFailed();
        return;
    }
    switch (state) {
    case BG_JOB_STATE_TRANSFERRED: {
        BG_JOB_PROGRESS progress;
        mpJob->GetProgress(&progress);
        const qint64 beyond = bytesBeyondBound(progress);
        if (beyond >= 0) {
            // Never taken: the report's discard cancels the job, and its
            // file goes with it.
            lock.unlock();
            failTooLarge(beyond);
            return;
        }
        // Complete makes the transferred file available under its target name; until then the
        // service keeps it in a temporary file.
        const HRESULT completed = mpJob->Complete();
        // The job is done with either way; holding it would let a later
        // cancel report a finished download as cancelled.
        releaseJobLocked();
        lock.unlock();
        if (completed < 0) {
            InstallerTrace::detail(QStringLiteral("CFileDownloader::checkBitsDownloadStatus: Complete() Error:%1"),
                                   completed);
            onDownloadFailed();
            return;
        }
        // A final progress report lets listeners see the full byte count before the finished
        // report.
        if (mSendProgressInfo)
            onDownloadProgress(qint64(progress.BytesTransferred), qint64(progress.BytesTotal));
        InstallerTrace::write(QStringLiteral("Downloading file with BITS succeeded:") + mDownloadUrl.toString());
        onDownloadFinished(mDownloadUrl, mTargetFile);
        return;
    }
    case BG_JOB_STATE_ERROR: {
        InstallerTrace::write(QStringLiteral("CFileDownloader::checkBitsDownloadStatus: BG_JOB_STATE_ERROR -> canceling the job"));
        HRESULT error = 0;
        // The error code is needed to recognise the service's own size-limit stop.
        mpJob->GetErrorCode(&error);
        BG_JOB_PROGRESS progress;
        mpJob->GetProgress(&progress);
        qint64 beyond = bytesBeyondBound(progress);
        // When the service stopped the job at its size limit, the progress may not exceed the
        // bound yet; mMaxBytes + 1 still routes it to the too-large report.
        if (beyond < 0 && error == BG_E_MAX_DOWNLOAD_SIZE_LIMIT_REACHED)
            beyond = mMaxBytes + 1;
        lock.unlock();
        if (beyond >= 0)
            failTooLarge(beyond);
        else
            onDownloadFailed();
        return;
    }
    case BG_JOB_STATE_TRANSIENT_ERROR: {
        // A failing server is asked again after growing pauses (a twentieth
        // of the no-progress time, then twice the one before): a handful of
        // times before that time ends the download, not at every poll.
        const qint64 now = mDownloadTime.elapsed();
        // Example with a 3000 ms pause: the first transient poll at 1000 ms sets the resume for
        // 4000 ms, the poll at or after 4000 ms resumes and doubles the pause to 6000, and the
        // next transient poll sets a new due time.
        if (mResumeDueMs < 0) {
            mResumeDueMs = now + mResumePauseMs;
        } else if (now >= mResumeDueMs) {
            mpJob->Resume();
            mResumePauseMs *= 2;
            mResumeDueMs = -1;
        }
        return;
    }
    case BG_JOB_STATE_TRANSFERRING: {
        BG_JOB_PROGRESS progress;
        mpJob->GetProgress(&progress);
        const qint64 beyond = bytesBeyondBound(progress);
        if (beyond >= 0) {
            // Stopped now; the report's discard removes what arrived.
            lock.unlock();
            failTooLarge(beyond);
            return;
        }
        // Progress is read on every poll to check the bound, but reported only when progress
        // reports were asked for.
        if (mSendProgressInfo) {
            lock.unlock();
            onDownloadProgress(qint64(progress.BytesTransferred), qint64(progress.BytesTotal));
        }
        return;
    }
    // Queued, connecting, suspended and other states need nothing from the poll.
    default:
        return;
    }
}

qint64 CWinFileDownloaderPrivate::bytesBeyondBound(const BG_JOB_PROGRESS& progress) const
{
    // A negative mMaxBytes means no bound; zero is a bound, so any byte beyond it counts.
    if (mMaxBytes < 0)
        return -1;
    const quint64 bound = quint64(mMaxBytes);
    // Returns the whole announced or received size, not the excess, clamped to the qint64 range;
    // example: bound 1000, total 1500 gives 1500. The announced total is checked first, so an
    // oversize file is stopped before it arrives.
    if (progress.BytesTotal != BG_SIZE_UNKNOWN && progress.BytesTotal > bound)
        return qint64(qMin<quint64>(progress.BytesTotal, quint64(std::numeric_limits<qint64>::max())));
    if (progress.BytesTransferred > bound)
        return qint64(qMin<quint64>(progress.BytesTransferred, quint64(std::numeric_limits<qint64>::max())));
    return -1;
}

void CWinFileDownloaderPrivate::cancelDownload()
{
    // When called from another thread the call is forwarded to this object's own thread and this
    // call ends.
    if (runOnOwnThread(&CFileDownloaderPrivate::cancelDownload))
        return;
    // Timers stop before the job is touched, so no poll can report on the job being cancelled.
    stopTimers();
    QMutexLocker lock(&mJobMutex);
    // With no job held (never started, already discarded or already completed) no cancelled report
    // is sent.
    if (!mpJob)
        return;
    mpJob->Cancel();
    releaseJobLocked();
    // The report discards again, which takes the lock.
    lock.unlock();
    onDownloadError(IU_DOWNLOAD_CANCELLED);
}

void CWinFileDownloaderPrivate::discardDownload()
{
    // Cancelling makes the service drop the partly transferred file; calling it again with no job
    // held does nothing.
    QMutexLocker lock(&mJobMutex);
    if (mpJob) {
        mpJob->Cancel();
        releaseJobLocked();
    }
}
