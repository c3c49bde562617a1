#pragma once
// The web-update core as the installation engine uses it: a member of the
// controller that serves the teaser information of the progress page and
// reports through five signals that the controller connects.
//
// This is the core's first step: it keeps what Init hands it and answers
// its requests as a core without a worker. The worker thread, the teaser
// information and the remote checks are added by the web-update work,
// behind this same interface.

#include <QObject>
#include <QString>

#include <atomic>

class CInstallationSettings;
class CInstallationPackageHandler;

class CWebUpdateCore : public QObject
{
    Q_OBJECT

public:
    CWebUpdateCore();
    ~CWebUpdateCore() override;

    // Stores the language, the run's settings and package handler (neither
    // owned) and the product-cache folder; called once.
    bool Init(const QString& languageCode, unsigned languageId, CInstallationSettings* settings,
              CInstallationPackageHandler* packageHandler, const QString& root);
    bool IsInitialized() const;
    // Asks the worker for the teaser information; false when the request
    // could not be set.
    bool UpdateTeaserInfo();
    void Cancel();
    // Hands the text of a "Teasers.icf" file to the settings' teaser list.
    void readLocalTeasers(CInstallationSettings* settings, const QString& filePath);

signals:
    void checkUpdateFinished(int updateItems, bool ok);
    void downloadProgress(int percent);
    void downloadStatus(int status, QString path);
    void downloadTimer(int hours, int minutes, int seconds);
    void downloadTeasers(bool ok);

private:
    QString m_languageCode;
    unsigned m_languageId = 0;
    CInstallationSettings* m_pSettings = nullptr;
    CInstallationPackageHandler* m_pPackageHandler = nullptr;
    QString m_root;
    std::atomic<bool> m_bCancel{false};
};
