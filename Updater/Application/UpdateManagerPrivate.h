#pragma once
// The state of an update manager.

#include "Updater/Application/UpdateManager.h"

#include <QString>
#include <QStringList>

class CUpdateManagerPrivate
{
public:
    bool mIsInitialized = false;
    QString mInstallationId;
    QString mConfigUrl;
    QString mCurrentVersion;
    uint mLanguageId = 0;
    QStringList mUsedRmCodes;
    // Nothing is queued until the update file is read.
    int mQueuedDownloads = 0;
};
