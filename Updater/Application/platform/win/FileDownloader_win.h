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

    QTimer* mpPollTimer = nullptr;
    QMutex mJobMutex;
    WinBits::IBackgroundCopyJob* mpJob = nullptr;
    WinBits::IBackgroundCopyManager* mpManager = nullptr;
};
