#pragma once
// The transfer service's thread: runs the jobs' HTTP(S) transfers into
// their partial files and moves each job through its states.

#include "Platform/TransferJobStore.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QThread;

namespace TransferService {

class CTransferWorker : public QObject
{
    Q_OBJECT

public:
    // The service's worker, its thread started on first use; stopped when
    // the application ends.
    static CTransferWorker* instance();
    // Stops every transfer and ends the thread (idempotent).
    static void shutdown();

public slots:
    void startJob(const QString& id);
    // Stops the job's transfer, if any; its partial file stays to the caller.
    void stopJob(const QString& id);
    void stopAll();

private:
    struct transfer_t {
        JobPtr job;
        int generation = 0;
        QPointer<QNetworkAccessManager> manager;
        QPointer<QNetworkReply> reply;
        QFile* file = nullptr;
        bool sized = false;
    };

    void onData(const QString& id);
    void onFinished(const QString& id);
    void release(const QString& id);
    // Both called with the store's lock held.
    void failLocked(const JobPtr& job, HRESULT error);
    void transientLocked(const JobPtr& job, HRESULT error);
    void scheduleRetry(const JobPtr& job, int generation, int delayMs);

    QHash<QString, transfer_t> m_transfers;
};

} // namespace TransferService
