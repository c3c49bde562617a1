#pragma once
// One package of the configuration, a [PKG<n>] segment, together with the
// state the engine adds to it while it works.

#include "Application/Settings/SegmentRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

enum pkgType_t : int {
    PKG_TYPE_MAIN = 1,
    PKG_TYPE_ADDON = 2,
    PKG_TYPE_OTHER = 3,
    // Listed in [GENERAL] THIRDPARTYPACKAGES.
    PKG_TYPE_THIRDPARTY = 4,
};

enum uninstallMode_t : int {
    UNINSTALL_MODE_NO = 0,
    UNINSTALL_MODE_IF_SAME_VERSION = 1,
    UNINSTALL_MODE_ALWAYS = 2,
};

// Milliseconds an EXE package may run when the segment names no time-out.
constexpr int kDefaultExeTimeoutMs = 600000;

// A package's values for some languages and systems. Nothing in this
// system fills such records; the package handler's lookups consult them.
struct pkgDetailInfo_t {
    // Empty: every language, every system.
    QList<int> languages;
    targetOsSet_t targetOSs;
    int requiredDiskSpace = -1;
    bool transformsRequired = false;
    int exeTimeout = kDefaultExeTimeoutMs;
    int reservedCount = 0;
};

// The values are those of a segment that names no key. The product records
// the two dependency lists point to belong to the settings object.
struct pkgInfo_t {
    QString packageConfigUrl;
    QString packageUrl;
    // The file name of the package's .msi.
    QString packageName;
    int reservedCount = 0;
    // The package's folder under the payload's and the cache's package folders.
    QString packageDirectory;
    QString version;
    QString patchVersion;
    QString useFullUpgrade;
    QString backwardCompatibleToVersion;
    QString upgradeCode;
    QString productCode;
    QString langFilePrefix;
    QString iconFile;
    QList<int> pkgLanguages;
    int uninstallMode = UNINSTALL_MODE_ALWAYS;
    bool uninstallModeGiven = false;
    int requiredDiskSpace = -1;
    int platform = PLATFORM_ANY;
    // Empty: every system.
    targetOsSet_t targetOSs;
    // Property assignments for this package's MSI call.
    QString customOptions;
    bool transformsRequired = false;
    bool repair = true;
    bool failedInstallationIgnored = false;
    int exeTimeout = kDefaultExeTimeoutMs;
    QString waitForWindow;
    bool requireReboot = false;
    // The number of the segment header, 0 without one.
    int number = 0;
    bool removeCacheFiles = false;
    // The product id of a product the user may choose.
    QString installationId;
    QString spareText;
    // A package with an installation id is offered for selection, and
    // everything is installed unless the user deselects it.
    bool selectable = true;
    bool defaultSelection = true;
    // Seconds.
    int estimatedDuration = 0;
    int type = PKG_TYPE_OTHER;
    QList<productDependencyInfo_t*> blockingProducts;
    QList<productDependencyInfo_t*> requiredProducts;
    // From the command line (PATCH).
    QStringList patchFiles;
    QList<pkgDetailInfo_t> details;

    // Set by the engine.
    bool selected = true;
    int installState = 0;
    int packageStatus = 0;
    int engineValue = 0;
    // The package's files are in its package cache folder.
    bool unpacked = false;
};
