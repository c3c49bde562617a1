#pragma once
// The downloader's back end over Qt's network access: one HTTP GET per
// download, the body streamed into a new file beside the target (never
// through a link), judged when the reply finishes and only then renamed
// into place. Used when the transfer service cannot be had.

#include "Updater/Application/FileDownloaderPrivate.h"

#include <QMutex>
#include <QNetworkReply>
#include <QPointer>

#include <memory>

namespace SafeWrite {
class CSafeFile;
}

class QNetworkAccessManager;

class CQtFileDownloaderPrivate : public CFileDownloaderPrivate
{
    Q_OBJECT

public:
    explicit CQtFileDownloaderPrivate(CFileDownloader* owner);
    ~CQtFileDownloaderPrivate() override;

    void cancelDownload() override;
    bool startDownload(const QUrl& url, const QString& target, bool sendProgressInfo) override;
    void discardDownload() override;

    bool downloadUsingQt(const QUrl& url, const QString& target, bool sendProgressInfo);
    void setProxySettings(QNetworkAccessManager* manager);

public slots:
    void onError(QNetworkReply::NetworkError code);
    void onFinished(QNetworkReply* reply);
    void onReadyRead();

private:
    // Drops the current reply and its manager: no signal of theirs reaches
    // us any more, a running reply is aborted.
    void releaseReply();

    // Whatever of the body was not committed goes with the file object.
    void dropFile();

    // Writes the bytes to the file, unless they would take it beyond the
    // download's bound; false when the download ended for either reason.
    bool writeBody(const QByteArray& data);

    QMutex mReplyMutex;
    std::unique_ptr<SafeWrite::CSafeFile> mpFile;
    qint64 mBytesWritten = 0;
    QPointer<QNetworkAccessManager> mpDownloadManager;
    QPointer<QNetworkReply> mpReply;
};
