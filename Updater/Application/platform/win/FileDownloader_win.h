#pragma once
// The downloader's back end over the background transfer service: one job
// per file, polled every 100 ms and completed when the file has arrived.
// Jobs of earlier runs left in the service are removed at each start.

#include "Platform/WinBits.h"
#include "Updater/Application/FileDownloaderPrivate.h"

#include <QMutex>

class QTimer;

class CWinFileDownloaderPrivate : public CFileDownloaderPrivate
{
    Q_OBJECT

public:
    explicit CWinFileDownloaderPrivate(CFileDownloader* owner);
    ~CWinFileDownloaderPrivate() override;

    bool init() override;
    void cancelDownload() override;
    bool startDownload(const QUrl& url, const QString& target, bool sendProgressInfo) override;
    void discardDownload() override;
    void createTimers() override;
    void stopTimers() override;

    // The same steps as the base's, with the transfer service's traces.
    virtual bool downloadFile(const QUrl& downloadUrl, const QString& targetFile, bool sendProgressInfo,
                              int timeoutInSeconds);

    bool downloadUsingBitsApi(const QUrl& url, const QString& target, bool sendProgressInfo);
    HRESULT setProxySettings(WinBits::IBackgroundCopyJob* job);
    HRESULT removeHangingBitsJobs(WinBits::IBackgroundCopyManager* manager, const QString& jobName);

    static ConnectionState checkInternetConnectionState();

    // The display name of every job of the downloader.
    static const QString kJobName;

public slots:
    void checkBitsDownloadStatus();

private:
    // Lets go of the held job without cancelling it.
    void releaseJobLocked();

    // The bytes of the job's answer beyond the download's bound (the size
    // announced or what arrived), or -1 while it keeps within it.
    qint64 bytesBeyondBound(const WinBits::BG_JOB_PROGRESS& progress) const;

    QTimer* mpPollTimer = nullptr;
    // When a job in the transient-error state is resumed next (ms of the
    // download's time; -1 until the poll finds it so), and the pause before.
    qint64 mResumeDueMs = -1;
    qint64 mResumePauseMs = 0;
    QMutex mJobMutex;
    WinBits::IBackgroundCopyJob* mpJob = nullptr;
    WinBits::IBackgroundCopyManager* mpManager = nullptr;
};
