#pragma once
// Test control of the transfer-service stand-in. Only tests include this.

#include "Platform/WinBits.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace TransferTestControl {

struct jobInfo_t {
    QString id;
    QString displayName;
    WinBits::BG_JOB_STATE state = WinBits::BG_JOB_STATE_QUEUED;
    QDateTime creationTime; // UTC
    QString remoteUrl;
    QString localName;
};

// Stores a job in the machine root as an earlier run would have left it
// (no file, no transfer); answers its id.
QString addLeftoverJob(const QString& displayName, WinBits::BG_JOB_STATE state, const QDateTime& creationUtc);

// The jobs the service holds for the current machine root, oldest first.
QList<jobInfo_t> jobs();

// Time scale of the service, so that tests reach its waits at once: the
// delay before a job in the transient-error state is tried again (default
// 600 s), the length of one second of a job's no-progress time-out (default
// 1000 ms) and how long a connection may stay silent (default 60 s).
void setRetryDelayMs(int ms);
void setSecondMs(int ms);
void setConnectionTimeoutMs(int ms);

// Stops every transfer, forgets the loaded jobs (the file stays) and gives
// the time scale its defaults.
void reset();

} // namespace TransferTestControl
