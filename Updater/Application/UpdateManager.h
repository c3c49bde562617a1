#pragma once
// The update library's entry point as the installation engine uses it: the
// engine creates one manager, connects its three signals, hands it the
// installation's identity with checkUpdates, starts the check with init and,
// when the user accepts an offered update, asks for the download.
//
// This is the library's first step: the manager keeps the arguments of the
// check and answers like a manager whose downloader cannot start anything
// (result 13). The update file, the choice of update and the downloader are
// added by the web-update work, behind this same interface.

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// Result codes of the update library, passed as ints in queued signals.
enum iuReturnValue_t : int {
    IU_SUCCESS = 0,
    IU_FULL_RELEASE_FOUND = 1,
    IU_DOWNLOAD_CANCELLED = 2,
    IU_NOT_INITIALIZED = 3,
    IU_ALREADY_INITIALIZED = 4,
    IU_NOTHING_NEWER = 5,
    IU_NO_CONNECTION = 9,
    IU_DOWNLOAD_FAILED = 11,
    IU_NOT_ENOUGH_DISK_SPACE = 12,
    IU_DOWNLOAD_NOT_STARTED = 13,
    IU_PROXY_ERROR = 16,
    IU_NO_UPDATE_FILE_READER = 17,
    IU_EMPTY_ARGUMENT = 18,
    IU_PATCH_FOUND = 19,
    IU_PATCH_NOT_TRUSTED = 20,
    // The engine's own code for a manager that failed to initialise.
    IU_INITIALISATION_FAILED = 21,
};
Q_DECLARE_METATYPE(iuReturnValue_t)

class CUpdateManagerPrivate;

class CUpdateManager : public QObject
{
    Q_OBJECT

public:
    explicit CUpdateManager(QObject* parent = nullptr);
    ~CUpdateManager() override;

    // Stores the check's arguments: 18 when the server address or the
    // current version is empty, 4 when already initialised (the first
    // call's values stay), else 0.
    iuReturnValue_t checkUpdates(const QString& installationId, uint languageId, const QString& configUrl,
                                 const QString& currentVersion, const QStringList& usedRmCodes);
    // Starts the check: 0, or 3 when checkUpdates did not initialise the
    // manager; the outcome arrives as checkUpdatesResult.
    iuReturnValue_t init();
    // Starts the download of what the check queued: 0, 3 or 5 (nothing
    // queued); the outcome arrives as downloadUpdatesResult.
    iuReturnValue_t downloadUpdates();
    bool cancel();

    // Registers iuReturnValue_t for queued connections; the constructor
    // does it too.
    static void registerMetaTypes();

signals:
    void checkUpdatesResult(iuReturnValue_t code, QString currentVersion, QString newVersion, QString size,
                            bool forced, bool fwForced);
    void downloadProgress(unsigned int percent, unsigned int secondsLeft);
    void downloadUpdatesResult(iuReturnValue_t code, QString path, QString text);

private:
    std::unique_ptr<CUpdateManagerPrivate> d;
};
