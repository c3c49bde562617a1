/*
 * Chooses the release and patch from a downloaded update file that fit this Windows machine, and
 * queues one download item for it. parseInfos sorts the file's releases into light, full and
 * generic ones by their CustomData text and the system's bitness, preferring a light release whose
 * required installations are present. parseSettingsFile then compares versions, checks the
 * installer name, prefers a patch when patchApplies finds the installed product and its cached
 * installer, and marks the item forced by several rules before queuing it without duplicates.
 * checkDiskSpace sums the queue's sizes against the free space of the temporary folder.
 */
#include "Updater/Application/platform/win/UpdateManager_win.h"

#include "Shared/CachePath.h"
#include "Shared/InstalledProducts.h"
#include "Shared/TargetOs.h"
#include "Shared/Version.h"
#include "Shared/InstallerTrace.h"
#include "Shared/LanguageTable.h"
#include "Shared/PlainName.h"
#include "Platform/WinFiles.h"
#include "Updater/Application/UpdateFileReader.h"

#include <QDir>
#include <QFileInfo>

CUpdateManagerPrivate* createUpdateManagerPrivate(CUpdateManager* owner)
{
    // The caller owns the returned object.
    return new CWinUpdateManagerPrivate(owner);
}

namespace {

enum releaseKind_t { KindNone, KindLight, KindFull, KindGeneric };

// The first kind text that CustomData contains decides; a release of the
// other platform is not taken.
releaseKind_t releaseKind(const QString& customData, bool is64Bit)
{
    // The table is searched in order, and the generic text is part of every other text, so it must
    // stay last to match only when no platform text does.
    struct kindText_t {
        const char* text;
        releaseKind_t kind;
        int platform; // 32, 64, or 0 for both
    };
    static const kindText_t kinds[] = {
        {"32_light_ixo_vezur_update", KindLight, 32}, {"32_full_ixo_vezur_update", KindFull, 32},
        {"64_light_ixo_vezur_update", KindLight, 64}, {"64_full_ixo_vezur_update", KindFull, 64},
        {"ixo_vezur_update", KindGeneric, 0},
    };
    for (const kindText_t& entry : kinds) {
        if (!customData.contains(QLatin1String(entry.text), Qt::CaseInsensitive))
            continue;
        // Example: "64_full_ixo_vezur_update" on 32-bit Windows matches its own entry first and
        // gives KindNone; it does not fall through to the generic entry.
        if (entry.platform != 0 && entry.platform != (is64Bit ? 64 : 32))
            return KindNone;
        return entry.kind;
    }
    return KindNone;
}

bool lightReleaseApplies(ReleaseInfo* light)
{
    if (!light)
        return false;
    const int currentOs = TargetOs::running().targetOs;
    // A release with no required installations applies.
    bool applies = true;
    for (InstallationInfo* installation : light->requiredInstallations()) {
        // A null requirement counts as unmet, so the light release is not chosen.
        if (!installation) {
            applies = false;
            continue;
        }
        const QList<int> targets = installation->targetOSs();
        // Requirements limited to other systems are skipped, not counted as failed; an empty
        // target list applies on every system.
        if (!targets.isEmpty() && !targets.contains(currentOs)) {
            InstallerTrace::write(QStringLiteral("UpdateManager::parseInfos() skipping a reguired installation check as "
                                                 "current os not in the list"));
            continue;
        }
        QVector<installedProductInfo_t> products;
        // The installation's value is what is looked up among installed products; no match leaves
        // the requirement unmet.
        bool satisfied = InstalledProducts::query(installation->value(), products) && !products.isEmpty();
        if (satisfied && !installation->versionMin().isEmpty()) {
            satisfied = false;
            for (const installedProductInfo_t& product : products) {
                // One installed product for which Version::compare(versionMin, its version) is 0
                // or more is enough.
                if (Version::compare(installation->versionMin(), product.version) >= 0)
                    satisfied = true;
            }
        }
        if (!satisfied)
            applies = false;
    }
    return applies;
}

} // namespace

CWinUpdateManagerPrivate::CWinUpdateManagerPrivate(CUpdateManager* owner)
    : CUpdateManagerPrivate(owner)
{
    // Registered so iuReturnValue_t values can travel through queued signal connections.
    qRegisterMetaType<iuReturnValue_t>("iuReturnValue_t");
}

bool CWinUpdateManagerPrivate::parseInfos(const QString& path, ReleaseInfo* release, PatchInfo* patch,
                                          QString* latestForceUpdateVersion, QStringList* forcedReleases,
                                          QStringList* forcedRMCodes, bool* forcedWarning, QString* fwForceVersion,
                                          bool* unreadable)
{
    InstallerTrace::write(QStringLiteral("CWinUpdateManagerPrivate::parseInfos()") + QStringLiteral(" START"));
    UpdateFileReader reader;
    const bool read = reader.read(path);
    // Lets the caller tell an unreadable file apart from a readable one without a fitting release.
    if (unreadable)
        *unreadable = !read;
    if (!read) {
        InstallerTrace::write(QStringLiteral("CUpdateManager::parseInfos() unable to read settings file!")
                              + QStringLiteral(" END, retCode = ") + QString::number(0));
        return false;
    }
    const bool is64Bit = TargetOs::is64BitWindows();
    ReleaseInfo* light = nullptr;
    ReleaseInfo* full = nullptr;
    ReleaseInfo* generic = nullptr;
    // A later release of the same kind replaces an earlier one, so the last of each kind counts.
    for (ReleaseInfo* candidate : reader.mReleases) {
        switch (releaseKind(candidate->customData(), is64Bit)) {
        case KindLight:
            light = candidate;
            break;
        case KindFull:
            full = candidate;
            break;
        case KindGeneric:
            generic = candidate;
            break;
        case KindNone:
            break;
        }
    }
    // A light release is taken only when its requirements are met; otherwise full, then generic;
    // null when none was found.
    ReleaseInfo* chosen = lightReleaseApplies(light) ? light : (full ? full : generic);
    if (chosen && release)
        *release = *chosen;
    // Only the file's first patch is used.
    if (!reader.mPatches.isEmpty() && patch)
        *patch = *reader.mPatches.first();
    if (forcedRMCodes)
        *forcedRMCodes = reader.mForcedRMCodes;
    if (forcedReleases)
        *forcedReleases = reader.mForcedReleases;
    if (forcedWarning)
        *forcedWarning = reader.mForcedWarning;
    if (latestForceUpdateVersion)
        *latestForceUpdateVersion = reader.mLatestForceUpdateVersion;
    if (fwForceVersion)
        *fwForceVersion = reader.mFwForceVersion;
    // The outputs other than release are filled even when no release fits, as long as the file was
    // read.
    return chosen != nullptr;
}

iuReturnValue_t CWinUpdateManagerPrivate::parseSettingsFile(const QString& path, bool* forced, QString* /*text*/,
                                                            bool* warning)
{
    const QString method = QStringLiteral("CUpdateManager::parseSettingsFile()");
    InstallerTrace::start(method);
    iuReturnValue_t code = IU_NOTHING_NEWER;
    // Reset first, so every early return leaves them false.
    if (forced)
        *forced = false;
    if (warning)
        *warning = false;

    ReleaseInfo release;
    PatchInfo patch;
    QString latestForceVersion;
    QStringList forcedReleases;
    QStringList forcedRmCodes;
    bool forcedWarning = false;
    QString fwForceVersion;
    bool unreadable = false;
    if (!parseInfos(path, &release, &patch, &latestForceVersion, &forcedReleases, &forcedRmCodes, &forcedWarning,
                    &fwForceVersion, &unreadable)) {
        InstallerTrace::write(QStringLiteral("CWinUpdateManagerPrivate::parseSettingsFile() parseInfos failed!"));
        // An answer that does not parse says nothing about newer releases:
        // the check failed (the reader traced why).
        if (unreadable) {
            code = IU_UNUSABLE_UPDATE_FILE;
            InstallerTrace::write(QStringLiteral("CWinUpdateManagerPrivate::parseSettingsFile() the update file "
                                                 "cannot be parsed, the check failed"));
        }
        InstallerTrace::end(method, code);
        return code;
    }
    InstallerTrace::detail(
        QStringLiteral("CWinUpdateManagerPrivate::parseSettingsFile() parseInfos -> release: %1, patch: %2, force: %3"),
        release.version(), patch.version(), latestForceVersion);
    InstallerTrace::detail(QStringLiteral("CWinUpdateManagerPrivate::parseSettingsFile() current version: %1"),
                           mCurrentVersion);
    // A Version::compare result of 0 or less for the current version against the release's means
    // nothing newer is offered.
    if (Version::compare(mCurrentVersion, release.version()) <= 0) {
        InstallerTrace::end(method, code);
        return code;
    }
    // The name becomes part of a local path and of the download address. A
    // release without an installer for this language is none for us; one
    // whose name is refused cannot be fetched safely: the check failed.
    const QString releaseFileName = fileNameForRelease(&release);
    // An empty name (no language entry and no default) is reported as nothing newer; only a
    // non-empty refused name fails the check.
    if (!PlainName::isPlain(releaseFileName)) {
        if (!releaseFileName.isEmpty()) {
            code = IU_UNUSABLE_UPDATE_FILE;
            InstallerTrace::detail(QStringLiteral("CWinUpdateManagerPrivate::parseSettingsFile() refusing the "
                                                  "release's file name: \"%1\", the check failed"),
                                   releaseFileName);
        } else {
            InstallerTrace::write(QStringLiteral("CWinUpdateManagerPrivate::parseSettingsFile() the release names "
                                                 "no installer for this language"));
        }
        InstallerTrace::end(method, code);
        return code;
    }
    code = IU_FULL_RELEASE_FOUND;
    // A patch is preferred only when its own file name is plain and patchApplies finds its local
    // installer, which also records mLocalInstallerPath.
    if (PlainName::isPlain(patch.fileName()) && patchApplies(&patch))
        code = IU_PATCH_FOUND;

    // Owned by mDownloadQueue once appended; deleted below when an equal item is already queued.
    auto* item = new downloadItem_t;
    item->currentVersion = mCurrentVersion;
    const bool isPatch = code == IU_PATCH_FOUND;
    if (isPatch) {
        item->type = 1;
        item->fileName = patch.fileName();
        // Only a patch gets a target path here, a fixed name in the cache folder; cacheFolder's
        // result is joined without a separator.
        item->targetPath = cacheFolder() + QStringLiteral("vhk_patch.exe");
        item->newVersion = patch.version();
        item->size = patch.size();
        item->date = patch.date();
    } else {
        item->type = 0;
        item->fileName = releaseFileName;
        item->newVersion = release.version();
        item->size = release.size();
        item->date = release.date();
    }

    // The "forced" CustomData text counts only for a full release; the latest-force version rule
    // applies to both kinds.
    if ((!isPatch && release.customData().contains(QLatin1String("forced"), Qt::CaseInsensitive))
        || (!latestForceVersion.isEmpty()
            && Version::compare(mCurrentVersion, latestForceVersion) > 0)) {
        InstallerTrace::write(QStringLiteral("CUpdateManager::parseSettingsFile() found forced version (latest force version)."));
        item->forced = true;
    }
    if (!item->forced) {
        // Exact string match: the current version must be listed as written.
        for (const QString& version : forcedReleases) {
            if (version == mCurrentVersion) {
                InstallerTrace::detail(
                    QStringLiteral("CUpdateManager::parseSettingsFile() found forced version (force release version: %1)."),
                    mCurrentVersion);
                item->forced = true;
            }
        }
    }
    auto firmwareRule = [&] {
        // For a full release this runs even with an empty fwForceVersion, and the result then
        // depends on how Version::compare treats an empty version.
        if (Version::compare(mCurrentVersion, fwForceVersion) > 0) {
            InstallerTrace::detail(QStringLiteral("CUpdateManager::parseSettingsFile() found forced for FW update "
                                                  "version (current: %1, FW force: %2)."),
                                   mCurrentVersion, fwForceVersion);
            item->fwForced = true;
        }
    };
    auto rmCodeRule = [&] {
        // Skipped once forced, since it can only set the same flag.
        if (item->forced)
            return;
        for (const QString& forcedCode : forcedRmCodes) {
            // Any used RM code that equals any forced code forces the update.
            for (const QString& usedCode : mUsedRmCodes) {
                if (forcedCode == usedCode) {
                    InstallerTrace::detail(
                        QStringLiteral("CUpdateManager::parseSettingsFile() found forced version (used RM code: %1)."),
                        usedCode);
                    item->forced = true;
                }
            }
        }
    };
    if (!isPatch) {
        firmwareRule();
        rmCodeRule();
    } else {
        rmCodeRule();
        if (!fwForceVersion.isEmpty())
            firmwareRule();
    }

    if (forced)
        *forced = item->forced;
    // The warning is passed on only for an update that is not forced.
    if (!item->forced && warning)
        *warning = forcedWarning;

    bool queued = false;
    for (const downloadItem_t* existing : mDownloadQueue) {
        // Compared by value with operator==, so the same answer checked twice queues one item; the
        // return code is the same either way.
        if (existing && *existing == *item)
            queued = true;
    }
    if (queued)
        delete item;
    else
        mDownloadQueue.append(item);
    InstallerTrace::end(method, code);
    return code;
}

bool CWinUpdateManagerPrivate::patchApplies(PatchInfo* patch)
{
    const QString method = QStringLiteral("CWinUpdateManagerPrivate::patchApplies()");
    InstallerTrace::start(method);
    bool result = false;
    if (!patch) {
        InstallerTrace::end(method, 0);
        return false;
    }
    InstallerTrace::detail(QStringLiteral("CWinUpdateManagerPrivate::patchApplies() patch ug: %1, pg: %2. version: %3"),
                           patch->upgradeCode(), patch->productCode(), patch->version());
    QVector<installedProductInfo_t> products;
    // Only the first installed product with the patch's upgrade code is examined.
    if (InstalledProducts::query(patch->upgradeCode(), products) && !products.isEmpty()) {
        InstallerTrace::write(QStringLiteral("CWinUpdateManagerPrivate::patchApplies() matching upgradeCode found."));
        const installedProductInfo_t& installed = products.first();
        // Product codes are compared regardless of letter case.
        if (installed.productCode.compare(patch->productCode(), Qt::CaseInsensitive) != 0) {
            InstallerTrace::detail(
                QStringLiteral("CWinUpdateManagerPrivate::patchApplies() productCode doesn't match: %1 (version: %2)."),
                installed.productCode, installed.version);
        } else {
            InstallerTrace::write(QStringLiteral("CWinUpdateManagerPrivate::patchApplies() matching productCode found."));
            // When Version::compare(installed, patch) is 0 or less the patch does not apply.
            if (Version::compare(installed.version, patch->version()) <= 0) {
                InstallerTrace::detail(QStringLiteral("CWinUpdateManagerPrivate::patchApplies installed version: %1, "
                                                      "patch version: %2 -> patchApplies: false"),
                                       installed.version, patch->version());
            } else if (!PlainName::isPlain(mInstallationId) || !PlainName::isPlain(patch->productCode())) {
                InstallerTrace::detail(QStringLiteral("CWinUpdateManagerPrivate::patchApplies local installer (%1) not "
                                                      "found -> patchApplies: false"),
                                       patch->productCode());
            } else {
                // Example: id "A1" and product code "P1" give cacheFolder() +
                // "ProductCache/A1/P1/Installer.exe".
                const QString path = cacheFolder() + QStringLiteral("ProductCache/") + mInstallationId
                                     + QLatin1Char('/') + patch->productCode() + QStringLiteral("/Installer.exe");
                result = QFileInfo(path).isFile();
                if (result) {
                    // Side effect kept for later use of the installer found.
                    mLocalInstallerPath = path;
                    InstallerTrace::detail(QStringLiteral("CWinUpdateManagerPrivate::patchApplies available patch "
                                                          "applies (PG: %1, Version: %2)"),
                                           patch->productCode(), patch->version());
                } else {
                    InstallerTrace::detail(QStringLiteral("CWinUpdateManagerPrivate::patchApplies local installer (%1) "
                                                          "not found -> patchApplies: false"),
                                           path);
                }
            }
        }
    }
    InstallerTrace::end(method, result ? 1 : 0);
    return result;
}

QString CWinUpdateManagerPrivate::fileNameForRelease(ReleaseInfo* release)
{
    QString match;
    QString fallback;
    if (!release)
        return QString();
    // A later entry with the same code overwrites an earlier one.
    for (LanguageInfo* language : release->languages()) {
        if (!language)
            continue;
        // Codes are compared regardless of letter case; the exact language wins over "Default"
        // whichever comes first.
        if (language->code().compare(mLanguageCode, Qt::CaseInsensitive) == 0)
            match = language->fileName();
        if (language->code().compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
            fallback = language->fileName();
    }
    // Empty when the release lists neither the language nor a default.
    return !match.isEmpty() ? match : fallback;
}

QString CWinUpdateManagerPrivate::cacheFolder()
{
    return CachePath::root();
}

QString CWinUpdateManagerPrivate::localPathFor(const QString& fileName)
{
    // Both become parts of the path; the folder named after the
    // installation id lies in the manager's own private folder.
    if (!PlainName::isPlain(fileName) || (!mInstallationId.isEmpty() && !PlainName::isPlain(mInstallationId))) {
        InstallerTrace::detail(QStringLiteral("CWinUpdateManagerPrivate::localPathFor() refusing %1 / %2"),
                               mInstallationId, fileName);
        return QString();
    }
    const QString folder = downloadFolder();
    if (folder.isEmpty())
        return QString();
    // Example: folder "C:/D", id "" and name "a.exe" give "C:/D//a.exe", which cleanPath turns
    // into "C:/D/a.exe".
    return QDir::cleanPath(folder + QLatin1Char('/') + mInstallationId + QLatin1Char('/') + fileName);
}

iuReturnValue_t CWinUpdateManagerPrivate::checkDiskSpace(qint64* requiredMB, qint64* freeMB)
{
    quint64 freeBytes = 0;
    // A failed query leaves nothing free, so that a queued download is refused.
    if (!WinFiles::GetDiskFreeSpaceEx(QDir::tempPath(), &freeBytes, nullptr, nullptr))
        freeBytes = 0;
    // Free bytes shifted right by 20 give whole mebibytes, rounded down.
    const qint64 free = qint64(freeBytes >> 20);
    qint64 required = 0;
    for (const downloadItem_t* item : mDownloadQueue) {
        bool ok = false;
        // An item whose size text does not parse, or a null item, adds nothing.
        const qint64 kilobytes = item ? item->size.toLongLong(&ok) : 0;
        if (ok)
            required += kilobytes / 1024;
    }
    if (requiredMB)
        *requiredMB = required;
    if (freeMB)
        *freeMB = free;
    // Equal free and required space passes.
    if (free < required) {
        InstallerTrace::detail(QStringLiteral("CUpdateManager::init() not enough diskspace (required: %1, free: %2)!"),
                               required, free);
        return IU_NOT_ENOUGH_DISK_SPACE;
    }
    return IU_SUCCESS;
}

QString CWinUpdateManagerPrivate::languageCode(uint languageId)
{
    // The mapping lives in languageCodeOf; this only exposes it to the base class.
    return languageCodeOf(languageId);
}

bool CWinUpdateManagerPrivate::isFileTrusted(const QString& path)
{
    // No check given: nothing downloaded is trusted.
    return mTrustCheck && mTrustCheck(path);
}
