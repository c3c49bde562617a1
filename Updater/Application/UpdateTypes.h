#pragma once
// Result codes and records shared by the update library and its users.

#include <QMetaType>
#include <QString>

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
    // The server answered, but with an update file that cannot be used: it
    // is larger than the bound of texts read whole, it does not parse, or
    // the release it names cannot be fetched safely. A failed check, never
    // "nothing newer".
    IU_UNUSABLE_UPDATE_FILE = 22,
};
Q_DECLARE_METATYPE(iuReturnValue_t)

// The connection state from IsNetworkAlive; 0 and 1 both mean none.
enum ConnectionState : int {
    CONNECTION_NONE = 1,
    CONNECTION_WAN = 2,
    CONNECTION_LAN = 4,
    CONNECTION_LAN_AND_WAN = 5,
};

// One queued download of the update manager.
struct downloadItem_t {
    int type = 0; // 0 full release, 1 patch
    QString fileName;
    QString targetPath;
    QString currentVersion;
    QString newVersion;
    QString size; // kilobytes, as in the update file
    QString date;
    bool forced = false;
    bool fwForced = false;

    bool operator==(const downloadItem_t& other) const
    {
        return type == other.type && fileName == other.fileName && targetPath == other.targetPath
               && currentVersion == other.currentVersion && newVersion == other.newVersion && size == other.size
               && date == other.date && forced == other.forced && fwForced == other.fwForced;
    }
};

// A tracer that the update manager can register its module with.
class CJYTracer
{
public:
    virtual ~CJYTracer() = default;
    // Answers the module's id.
    virtual int registerModule(const QString& moduleName) = 0;
};

class IDebugModuleIdentify
{
public:
    virtual ~IDebugModuleIdentify() = default;
    virtual int registerToTracer() = 0;
    virtual CJYTracer* tracer() = 0;
};
