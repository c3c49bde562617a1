#pragma once
// The web-update core: a member of the controller that runs its work on one
// worker thread, woken by five auto-reset events (check, download update,
// terminate, download teasers, teaser information; the lowest signalled
// one first), and reports through five signals that the controller
// connects. It serves the teaser information of the progress page; it also
// carries a second update path over the internet calls: the check of the
// remote installer and package configurations, the download of what the
// check found and of the teasers, and the rewrite of the cached
// configuration from downloaded package descriptions.

#include "Application/WebUpdate/WebUpdateTypes.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

class CInstallationSettings;
class CInstallationPackageHandler;
struct pkgInfo_t;

class CWebUpdateCore : public QObject
{
    Q_OBJECT

public:
    CWebUpdateCore();
    // Ends the worker cooperatively: it is asked to stop and waited for at
    // most the stop wait (4000 ms); a worker that takes longer finishes
    // alone and reports nothing more.
    ~CWebUpdateCore() override;

    // Stores the language, the run's settings and package handler (neither
    // owned) and the product-cache folder, opens the internet handle with
    // the configured connect time-out and starts the worker. False without
    // settings or package handler (nothing is stored), or when the handle,
    // its time-out or the worker cannot be had.
    bool Init(const QString& languageCode, unsigned languageId, CInstallationSettings* settings,
              CInstallationPackageHandler* packageHandler, const QString& root);
    bool IsInitialized() const;
    // The run frees its settings and package handler: from now on neither
    // the worker nor a report still queued for the owner's thread uses them.
    void ReleaseRunObjects();

    // Requests: true when the worker's event was set.
    bool CheckForUpdate();
    bool DownloadTeasers();
    bool UpdateTeaserInfo();
    void Cancel();

    // Hands the text of a "Teasers.icf" file to the settings' teaser list;
    // false when the file cannot be read. For the caller's own thread.
    bool readLocalTeasers(CInstallationSettings* settings, const QString& filePath);

    // Rewrites the cached "Configuration.icf" from the downloaded package
    // descriptions of the recorded package items; true when it was
    // written back whole.
    bool UpdateConfigurationFile();

    // Appends the item of an updated package and, when the package needs
    // one, its language transform. False when the package's directory or
    // file name is not a plain name (nothing is appended).
    static bool AddPackageUpdate(webUpdateContext_t* context, const pkgInfo_t* localPackage,
                                 const pkgInfo_t* downloadedPackage, bool patch);
    // The download timer's work, every 3000 ms while a download runs: the
    // estimate of the time left from the download counters.
    static void DownloadTimer();
    static downloadCounters_t& downloadCounters();
    // Opens the request's URL after its delay; for a thread of its own.
    static DWORD InternetOpenURLThread(openUrlRequest_t* request);
    // Downloads one teaser file through "<localPath>.temp", put in place in
    // one step. With teaserText the downloaded text is also handed back.
    static bool DownloadTeaserFile(const QString& url, const QString& localPath, webUpdateContext_t* context,
                                   QByteArray* teaserText);

    // What the core keeps; for tests and the engine's reports.
    QString languageSuffix() const;
    QString configurationPath() const;
    QVector<webUpdateItem_t>& updateItems();
    std::shared_ptr<webUpdateContext_t> workerContext() const { return m_context; }
    int connectTimeoutMs() const;
    void setStopWaitMs(DWORD milliseconds) { m_stopWaitMs = milliseconds; }
    // How long a remote text may take in all (30 s unless set); for tests.
    void setTextTimeLimitMs(int milliseconds) { m_context->textTimeLimitMs = milliseconds; }

signals:
    void checkUpdateFinished(int updateItems, bool ok);
    void downloadProgress(int percent);
    void downloadStatus(int status, QString path);
    void downloadTimer(int hours, int minutes, int seconds);
    void downloadTeasers(bool ok);

private:
    static DWORD WebUpdateThread(std::shared_ptr<webUpdateContext_t> context);
    static void _UpdateTeaserInfo(const std::shared_ptr<webUpdateContext_t>& context);
    static void _CheckForUpdate(const std::shared_ptr<webUpdateContext_t>& context);
    static void _DownloadUpdate(const std::shared_ptr<webUpdateContext_t>& context);
    static void _DownloadTeasers(const std::shared_ptr<webUpdateContext_t>& context);
    static bool updateConfigurationFile(webUpdateContext_t& context);
    // Runs work with the core while it exists (under the owner lock).
    static void withOwner(const std::shared_ptr<webUpdateContext_t>& context,
                          const std::function<void(CWebUpdateCore*)>& work);
    // Starts or stops the download timer on the core's own thread.
    static void setDownloadTimer(const std::shared_ptr<webUpdateContext_t>& context, bool running);
    // Reads a whole file; false when it cannot.
    static bool readFileBytes(const QString& path, QByteArray* bytes);
    // Hands teaser bytes to the settings on the core's own thread and
    // then reports; nothing when the core is gone.
    static void handOverTeasers(const std::shared_ptr<webUpdateContext_t>& context, const QByteArray& bytes);
    static void reportTeasers(const std::shared_ptr<webUpdateContext_t>& context, bool ok);
    bool request(const QString& traceName, int eventIndex, bool needsWorker);

    std::shared_ptr<webUpdateContext_t> m_context;
    // The core the download timer reports through.
    static std::atomic<CWebUpdateCore*> s_instance;

    HANDLE m_hWorker = nullptr;
    DWORD m_stopWaitMs = 4000;
    QTimer m_downloadTimer;
};
