#pragma once
// The web-update core's download record and its worker's context.

#include "Shared/DownloadTimeLimit.h"
#include "Platform/WinInet.h"
#include "Platform/WinSync.h"
#include "Platform/WinTypes.h"

#include <QMutex>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

class CInstallationSettings;
class CInstallationPackageHandler;
class CWebUpdateCore;

// One thing to download, found by a check.
struct webUpdateItem_t {
    QString upgradeCode;
    QString productCode;
    int packageNumber = 0;
    QString url;
    QString packageDirectory;
    QString fileName;
    bool transformsRequired = false;
    bool patch = false;
    bool packageItem = false;
    QString targetPath;
};

// What the worker works with. It is shared by the core and its worker, so
// that a worker that outlives the core touches nothing freed.
struct webUpdateContext_t {
    webUpdateContext_t() = default;
    webUpdateContext_t(const webUpdateContext_t&) = delete;
    webUpdateContext_t& operator=(const webUpdateContext_t&) = delete;
    ~webUpdateContext_t()
    {
        for (HANDLE event : events) {
            if (event)
                WinSync::CloseHandle(event);
        }
        if (internet)
            WinInet::InternetCloseHandle(internet);
    }

    // In wait order: check, download update, terminate, download teasers,
    // teaser information.
    HANDLE events[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    // Closed with the last holder, so that a worker left to finish never
    // works on a closed handle.
    WinInet::HINTERNET internet = nullptr;
    // The run's, not owned: the core lets go of both when it goes, while a
    // worker left to finish may still run. The worker reaches them only
    // through withSettings and never keeps a pointer into them.
    CInstallationSettings* settings = nullptr;
    CInstallationPackageHandler* packageHandler = nullptr;
    QMutex settingsMutex;

    // Runs work with the settings while the core still holds them; false
    // (nothing run) once it let them go.
    bool withSettings(const std::function<void(CInstallationSettings&)>& work)
    {
        QMutexLocker lock(&settingsMutex);
        if (!settings)
            return false;
        work(*settings);
        return true;
    }
    bool hasSettings()
    {
        QMutexLocker lock(&settingsMutex);
        return settings != nullptr;
    }
    // Called by the core as it goes: waits for a use under way to end.
    void releaseSettings()
    {
        QMutexLocker lock(&settingsMutex);
        settings = nullptr;
        packageHandler = nullptr;
    }
    QString root;
    QString configurationPath;
    QString languageSuffix;
    unsigned languageId = 0;
    int connectTimeoutMs = 0;
    // The time a remote text may take from its open to its last byte.
    std::atomic<int> textTimeLimitMs{DownloadTimeLimit::kMs};
    QVector<webUpdateItem_t> items;
    std::atomic<bool> cancel{false};

    // Guards owner: the core clears it when it goes; signals are sent only
    // while it is set.
    QMutex ownerMutex;
    CWebUpdateCore* owner = nullptr;
};

// The download counters, once per process: written by the worker, read by
// the download timer on the core's thread.
struct downloadCounters_t {
    std::atomic<quint64> totalBytes{0};
    std::atomic<quint64> bytesWritten{0};
    std::atomic<quint64> bytesSinceTick{0};
    std::atomic<quint64> secondsLeft{0};
};

// What InternetOpenURLThread opens; it writes the URL handle.
struct openUrlRequest_t {
    WinInet::HINTERNET internet = nullptr;
    QString url;
    WinInet::HINTERNET urlHandle = nullptr;
    DWORD delayMs = 10000;
};
