#pragma once
// The base of the downloader's back ends: the current download's fields,
// the no-progress and progress timers, the progress arithmetic and the
// one report that ends each download.

#include "Shared/DownloadTimeLimit.h"
#include "Updater/Application/FileDownloader.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QUrl>

class QTimer;

class CFileDownloaderPrivate : public QObject
{
    Q_OBJECT

public:
    explicit CFileDownloaderPrivate(CFileDownloader* owner);
    ~CFileDownloaderPrivate() override;

    // maxBytes: the most the answer may hold; -1 for no bound.
    bool downloadFile(const QUrl& downloadUrl, const QString& targetFile, bool sendProgressInfo, int timeoutInSeconds,
                      qint64 maxBytes = -1);
    void setProxy(const QNetworkProxy& proxy);

    virtual bool init();
    virtual void cancelDownload();
    virtual bool startDownload(const QUrl& url, const QString& target, bool sendProgressInfo);
    virtual void discardDownload();
    virtual void createTimers();
    virtual void stopTimers();

    // Percent done and seconds left from the byte counts and the elapsed
    // time; 0 where a count or the time is not known yet.
    static void progressFigures(qint64 received, qint64 total, qint64 elapsedMs, unsigned int* percentDone,
                                unsigned int* secondsLeft);

    CFileDownloader* mpOwner = nullptr;
    bool mIsProxyInitialized = false;
    QNetworkProxy mProxy;
    QString mTargetFile;
    QUrl mDownloadUrl;
    bool mSendProgressInfo = false;
    qint64 mTimeoutInSeconds = 0;
    qint64 mBytesReceived = 0;
    qint64 mBytesTotal = 0;
    QTimer* mpNoProgressTimer = nullptr;
    QTimer* mpProgressTimer = nullptr;
    QElapsedTimer mDownloadTime;
    // The time limit: of the whole download when it reports no progress,
    // else of each wait for new bytes.
    int mNoProgressIntervalMs = DownloadTimeLimit::kMs;
    // The most the current download may hold; -1 for no bound.
    qint64 mMaxBytes = -1;
    // A download runs from a successful start to its one final report.
    bool mTransferActive = false;

public slots:
    void onDownloadFailed();
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void onDownloadFinished(const QUrl& url, const QString& target);
    void onDownloadError(iuReturnValue_t errorCode);
    void sendProgressStatus();

protected:
    // Whether an answer of this many bytes is more than the download may hold.
    bool exceedsBound(qint64 bytes) const { return mMaxBytes >= 0 && bytes > mMaxBytes; }
    // Ends the download as one whose answer is larger than its bound.
    void failTooLarge(qint64 bytes);
    // Runs the call on the back end's own thread: its timers and transfer
    // objects belong there.
    bool runOnOwnThread(void (CFileDownloaderPrivate::*call)());
    bool prepareTarget(const QString& pathFailedTrace);
    // The steps of every back end's downloadFile after its first trace:
    // keep the request, place the target, check the URL and start.
    bool beginDownload(const QUrl& downloadUrl, const QString& targetFile, bool sendProgressInfo,
                       int timeoutInSeconds, qint64 maxBytes, const QString& startFailedTrace);
};
