#pragma once
// The state of an update manager and the operations that depend on the
// platform (overridden by CWinUpdateManagerPrivate, the only private part
// ever made).

#include "Updater/Application/UpdateManager.h"

#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

class CFileDownloader;

class CUpdateManagerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit CUpdateManagerPrivate(CUpdateManager* owner);
    // Frees the downloader and the items of both queues and removes the
    // download folder; the owner ends the worker thread first.
    ~CUpdateManagerPrivate() override;

    iuReturnValue_t init(const QString& installationId, uint languageId, const QString& configUrl,
                         const QString& currentVersion, const QStringList& usedRmCodes);
    void setProxy(const QNetworkProxy& proxy);
    int registerToJYTracer();

    // The settings file's address: the folder address followed by the id
    // without braces and ".xml", or the address itself when it names a file.
    static QString settingsFileUrl(const QString& address, const QString& installationId);

    void startCheck();
    bool downloadSettingsFile();
    void downloadNext();
    bool startNextDownload();
    void clearQueue();

    // The folder of this manager's downloads: made new in the temporary
    // folder on first use, open to the installer's user only, so that no
    // one else can place a file or a link in it. Empty when it cannot be
    // made.
    QString downloadFolder();
    // Whether path lies in that folder.
    bool isOwnDownload(const QString& path) const;

    virtual iuReturnValue_t parseSettingsFile(const QString& path, bool* forced, QString* text, bool* warning);
    virtual QString localPathFor(const QString& fileName);
    virtual ConnectionState checkInternetConnectionState();
    virtual iuReturnValue_t checkDiskSpace(qint64* requiredMB, qint64* freeMB);
    virtual QString languageCode(uint languageId);
    virtual bool isFileTrusted(const QString& path);

    CUpdateManager* mpOwner = nullptr;
    bool mIsInitialized = false;
    int mDownloadPhase = 0; // 0 idle, 1 settings file, 2 update file
    QString mInstallationId;
    QString mConfigUrl;
    QString mCurrentVersion;
    QString mLanguageCode;
    CUpdateManager::trustCheck_t mTrustCheck;
    QStringList mUsedRmCodes;
    QString mSettingsFileUrl;
    QString mBaseUrl;
    CFileDownloader* mpFileDownloader = nullptr;
    QNetworkProxy mProxy;
    bool mHasProxy = false;
    QVector<downloadItem_t*> mDownloadQueue;
    QVector<downloadItem_t*> mDownloadedItems;
    QString mLocalInstallerPath;
    CJYTracer* mpTracer = nullptr;
    QString mDownloadFolder;

public slots:
    void onDownloadProgress(const QUrl& url, unsigned int percentDone, unsigned int secondsLeft);
    void onDownloadFinished(const QUrl& url, const QString& rTarget);
    void onDownloadFailed(const QUrl& url, iuReturnValue_t errorCode);

private:
    void createFileDownloader();
};

// Makes the platform's private part for the manager.
CUpdateManagerPrivate* createUpdateManagerPrivate(CUpdateManager* owner);
