#pragma once
// The update library's entry point. The engine creates one manager,
// connects its three signals, hands it the installation's identity with
// checkUpdates and starts the check with init: the manager downloads the
// XML update file, chooses a full release or a patch and reports it with
// checkUpdatesResult. When the user accepts, downloadUpdates fetches it and
// reports with downloadUpdatesResult. Downloads run on the manager's worker
// thread; the thread that creates the manager must run an event loop.

#include "Updater/Application/UpdateTypes.h"

#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class CUpdateManagerPrivate;
class QThread;

class CUpdateManager : public QObject, public IDebugModuleIdentify
{
    Q_OBJECT

public:
    // Whether a downloaded file carries the installer's own trusted signature.
    using trustCheck_t = std::function<bool(const QString& path)>;

    explicit CUpdateManager(QObject* parent = nullptr);
    // Cancels a running download, ends the worker thread and frees what
    // the manager owns.
    ~CUpdateManager() override;

    // Stores the check's arguments: 18 when the server address or the
    // current version is empty, 4 when already initialised (the first
    // call's values stay), 9 without a connection, else 0.
    iuReturnValue_t checkUpdates(const QString& installationId, uint languageId, const QString& configUrl,
                                 const QString& currentVersion, const QStringList& usedRmCodes,
                                 CJYTracer* tracer = nullptr);
    // Starts the check: 0, 3 (not initialised; the check still starts and
    // fails with 13) or 9; the outcome arrives as checkUpdatesResult.
    iuReturnValue_t init();
    // Starts the download of what the check queued: 0, 3, 5, 9 or 12; the
    // outcome arrives as downloadUpdatesResult.
    iuReturnValue_t downloadUpdates();
    // The running download ends with code 2.
    bool cancel();
    void setProxy(const QNetworkProxy& proxy);
    // The signature check a downloaded patch must pass; the program gives
    // its own before the first download. Without one nothing is trusted.
    void setTrustCheck(trustCheck_t check);
    bool isFileTrusted(const QString& path);
    // Whether path is a file this manager downloaded into its own folder
    // (a full release or the update file); a patch's reported path, the
    // cached installer it applies to, never is.
    bool isOwnDownload(const QString& path) const;
    QUrl baseUrl() const;

    int registerToTracer() override;
    CJYTracer* tracer() override;

    // Registers iuReturnValue_t for queued connections; the constructor
    // does it too.
    static void registerMetaTypes();

signals:
    void checkUpdatesResult(iuReturnValue_t code, QString currentVersion, QString newVersion, QString size,
                            bool forced, bool fwForced);
    void downloadUpdatesResult(iuReturnValue_t code, QString path, QString text);
    void downloadProgress(unsigned int percent, unsigned int secondsLeft);

private:
    friend class CUpdateManagerPrivate;

    QThread* mpWorkerThread = nullptr;
    CUpdateManagerPrivate* d = nullptr;
};
