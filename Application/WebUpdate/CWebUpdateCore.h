#pragma once
// The web-update core: a member of the controller that runs its work on one
// worker thread, woken by five auto-reset events (check, download update,
// terminate, download teasers, teaser information; the lowest signalled
// one first), and reports through five signals that the controller
// connects. It serves the teaser information of the progress page; it also
// carries the rewrite of the cached configuration from downloaded package
// descriptions.

#include "Application/WebUpdate/WebUpdateTypes.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class CInstallationSettings;
class CInstallationPackageHandler;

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
    // owned) and the product-cache folder, and starts the worker. False
    // without settings or package handler (nothing is stored).
    bool Init(const QString& languageCode, unsigned languageId, CInstallationSettings* settings,
              CInstallationPackageHandler* packageHandler, const QString& root);
    bool IsInitialized() const;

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

    // What the core keeps; for tests and the engine's reports.
    QString languageSuffix() const;
    QString configurationPath() const;
    QVector<webUpdateItem_t>& updateItems();
    void setStopWaitMs(DWORD milliseconds) { m_stopWaitMs = milliseconds; }

signals:
    void checkUpdateFinished(int updateItems, bool ok);
    void downloadProgress(int percent);
    void downloadStatus(int status, QString path);
    void downloadTimer(int hours, int minutes, int seconds);
    void downloadTeasers(bool ok);

private:
    static DWORD WebUpdateThread(std::shared_ptr<webUpdateContext_t> context);
    static void _UpdateTeaserInfo(const std::shared_ptr<webUpdateContext_t>& context);
    // Reads a whole file; false when it cannot.
    static bool readFileBytes(const QString& path, QByteArray* bytes);
    // Hands teaser bytes to the settings on the core's own thread and
    // then reports; nothing when the core is gone.
    static void handOverTeasers(const std::shared_ptr<webUpdateContext_t>& context, const QByteArray& bytes);
    static void reportTeasers(const std::shared_ptr<webUpdateContext_t>& context, bool ok);
    bool request(const QString& traceName, int eventIndex, bool needsWorker);

    std::shared_ptr<webUpdateContext_t> m_context;
    HANDLE m_hWorker = nullptr;
    DWORD m_stopWaitMs = 4000;
};
