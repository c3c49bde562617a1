#pragma once
// The Windows part of the update manager: reads the update file, chooses
// the release or patch that fits this Windows and the installed products,
// applies the forced-update rules and queues one download; and the local
// paths, disk space, language code and trust check the manager needs.

#include "Updater/Application/UpdateManagerPrivate.h"

class ReleaseInfo;
class PatchInfo;

class CWinUpdateManagerPrivate : public CUpdateManagerPrivate
{
    Q_OBJECT

public:
    explicit CWinUpdateManagerPrivate(CUpdateManager* owner);

    iuReturnValue_t parseSettingsFile(const QString& path, bool* forced, QString* text, bool* warning) override;
    QString localPathFor(const QString& fileName) override;
    iuReturnValue_t checkDiskSpace(qint64* requiredMB, qint64* freeMB) override;
    QString languageCode(uint languageId) override;
    bool isFileTrusted(const QString& path) override;

    // False when no release was chosen; *unreadable then tells whether the
    // file itself could not be read or parsed.
    bool parseInfos(const QString& path, ReleaseInfo* release, PatchInfo* patch, QString* latestForceUpdateVersion,
                    QStringList* forcedReleases, QStringList* forcedRMCodes, bool* forcedWarning,
                    QString* fwForceVersion, bool* unreadable = nullptr);
    bool patchApplies(PatchInfo* patch);
    QString fileNameForRelease(ReleaseInfo* release);
    // The installer's cache root, with a closing "/".
    static QString cacheFolder();
};
