#pragma once
// Fetches one file from a URL into a local path and reports progress,
// completion or failure. The work is done by a back end made when the
// downloader is constructed: the transfer service's, or Qt's network
// access when the transfer service cannot be had. The back end lives on
// the constructing thread, whose event loop must run.

#include "Updater/Application/UpdateTypes.h"

#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QUrl>

class CFileDownloaderPrivate;

class CFileDownloader : public QObject
{
    Q_OBJECT

public:
    explicit CFileDownloader(QObject* parent = nullptr);
    ~CFileDownloader() override;

    // The time limit of a download (30 s unless set); for tests. One that
    // reports progress fails when it goes that long without new bytes, at
    // its start or later; one without progress reports (a text the caller
    // waits for) fails when it has not arrived whole within that time.
    void setNoProgressInterval(int milliseconds);
    // True when the transfer-service back end does the work.
    bool usesTransferService() const;

signals:
    void downloadProgress(QUrl url, unsigned int percentDone, unsigned int secondsLeft);
    void downloadFinished(QUrl url, const QString& target);
    void downloadFailed(QUrl url, iuReturnValue_t errorCode);

public slots:
    ConnectionState checkInternetConnectionState();
    bool downloadFile(const QUrl& downloadUrl, const QString& targetFile, bool sendProgressInfo, int timeoutInSeconds);
    bool downloadFile(const QUrl& downloadUrl, const QString& targetFile, bool sendProgressInfo);
    // The same, for a file the caller takes whole into memory: an answer of
    // more than maxBytes fails with IU_UNUSABLE_UPDATE_FILE, and no more
    // than maxBytes of it are ever kept on disk.
    bool downloadFile(const QUrl& downloadUrl, const QString& targetFile, bool sendProgressInfo, int timeoutInSeconds,
                      qint64 maxBytes);
    void cancelDownload();
    void setProxy(const QNetworkProxy& proxy);

private:
    CFileDownloaderPrivate* d = nullptr;
};

// The back-end factory: the transfer service's when it initialises, else
// Qt's.
CFileDownloaderPrivate* createFileDownloaderPrivate(CFileDownloader* owner);

// Traces the proxy's host, user and port; of the password only its length.
void traceProxySettings(const QNetworkProxy& proxy);
