/*
 * Keeps a registry in one JSON file per root key under the machine root and answers the Reg* calls
 * on it. A handle is a heap RegistryKey holding the hive, the stored path and the access asked
 * for; the four roots are static entries of g_roots. Each call takes g_mutex, checks the handle
 * with checkedKey and runs one lambda through withHive. withHive takes a file lock, loads the
 * whole hive fresh and saves it only when the lambda flagged a change. Keys lie flat in a map by
 * lower-case full path, so nesting exists only in the path text.
 */
#include "Platform/WinRegistry.h"
#include "Platform/MachineRoot.h"
#include "Platform/testing/RegistryTestControl.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <functional>

namespace WinRegistry {

// The target of a handle. hive indexes g_roots and the hive file. path already has the 32-bit view
// applied. access is only what was asked for at open time, and each later call checks it.
struct RegistryKey {
    int hive;
    QString path; // stored path, as created, "" for the root
    REGSAM access;
};

namespace {

// g_roots and kHiveNames are both indexed by these values, and HiveCount sizes them, so the three
// must stay in the same order.
enum Hive { ClassesRoot, CurrentUser, LocalMachine, Users, HiveCount };

// The predefined root handles, never deleted. Their KEY_ALL_ACCESS lacks KEY_WOW64_64KEY, so a key
// opened under HKEY_LOCAL_MACHINE gets the 32-bit view unless the caller's own access asks for the
// 64-bit one.
RegistryKey g_roots[HiveCount] = {
    {ClassesRoot, QString(), KEY_ALL_ACCESS},
    {CurrentUser, QString(), KEY_ALL_ACCESS},
    {LocalMachine, QString(), KEY_ALL_ACCESS},
    {Users, QString(), KEY_ALL_ACCESS},
};

// Also names the hive files: HKEY_USERS is kept in registry/HKEY_USERS.json.
const char* const kHiveNames[HiveCount] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                           "HKEY_USERS"};

struct ValueData {
    QString name;
    DWORD type = REG_NONE;
    QByteArray data;
};

// readOnly is set only through RegistryTestControl::setKeyWritable. Writes, creates and deletes on
// such a key, and creating sub-keys under it, answer ERROR_ACCESS_DENIED.
struct KeyData {
    QString name; // full path as created
    bool readOnly = false;
    QMap<QString, ValueData> values; // by lower-case name
};

// Keys by lower-case full path; the root "" always exists.
using HiveData = QMap<QString, KeyData>;

QMutex g_mutex; // guards the open handles and serialises hive access in-process
// Every handle from newHandle until RegCloseKey deletes it. checkedKey rejects any pointer that is
// neither here nor in g_roots, so a closed handle answers ERROR_INVALID_HANDLE.
QSet<RegistryKey*> g_openKeys;

// The rights that count as writing. Opening an existing read-only key with any of them is refused,
// while an open with KEY_READ alone is allowed.
constexpr REGSAM kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | DELETE;

QString hiveFile(int hive)
{
    return Machine::filePath(QStringLiteral("registry/%1.json").arg(QLatin1String(kHiveNames[hive])));
}

QStringList splitPath(const QString& path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// Normalises as it joins. Parent "Software" with child "" gives "Software", and parent "" with
// child "A\B\" gives "A\B".
QString joinPath(const QString& parent, const QString& child)
{
    const QStringList parts = splitPath(parent) + splitPath(child);
    return parts.join(QLatin1Char('\\'));
}

// False for a hive file that exists but cannot be read as a hive: it is
// corrupt, and the caller must neither use nor overwrite it.
bool load(int hive, HiveData* loaded)
{
    HiveData& data = *loaded;
    data.clear();
    // The root entry goes in before reading, so it exists even for a missing file or one whose
    // keys omit it. A stored entry with an empty path replaces it.
    data.insert(QString(), KeyData());
    QFile file(hiveFile(hive));
    // A missing file is an empty hive, not an error; the first change creates the file.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Only the outer shape is checked. Inside, missing fields fall back to Qt's defaults: empty
    // path, readOnly false, type 0, empty data.
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        !document.object().value(QStringLiteral("keys")).isArray())
        return false;
    const QJsonArray keys = document.object().value(QStringLiteral("keys")).toArray();
    for (const QJsonValue& keyValue : keys) {
        const QJsonObject keyObject = keyValue.toObject();
        KeyData key;
        key.name = keyObject.value(QStringLiteral("path")).toString();
        key.readOnly = keyObject.value(QStringLiteral("readOnly")).toBool();
        for (const QJsonValue& valueValue : keyObject.value(QStringLiteral("values")).toArray()) {
            const QJsonObject valueObject = valueValue.toObject();
            ValueData value;
            value.name = valueObject.value(QStringLiteral("name")).toString();
            value.type = static_cast<DWORD>(valueObject.value(QStringLiteral("type")).toDouble());
            value.data = QByteArray::fromBase64(valueObject.value(QStringLiteral("data")).toString().toLatin1());
            key.values.insert(value.name.toLower(), value);
        }
        // Two stored paths that differ only in case collapse into one entry, and the later one
        // wins.
        data.insert(key.name.toLower(), key);
    }
    return true;
}

// Writes every key, the root included. readOnly is written only when true, since load reads a
// missing flag as false. QSaveFile replaces the hive only on commit, so a failed write leaves the
// old file in place.
bool save(int hive, const HiveData& data)
{
    QJsonArray keys;
    for (const KeyData& key : data) {
        QJsonArray values;
        for (const ValueData& value : key.values) {
            values.append(QJsonObject{{QStringLiteral("name"), value.name},
                                      {QStringLiteral("type"), static_cast<double>(value.type)},
                                      {QStringLiteral("data"), QString::fromLatin1(value.data.toBase64())}});
        }
        QJsonObject keyObject{{QStringLiteral("path"), key.name}, {QStringLiteral("values"), values}};
        if (key.readOnly)
            keyObject.insert(QStringLiteral("readOnly"), true);
        keys.append(keyObject);
    }
    QSaveFile file(hiveFile(hive));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("keys"), keys}}).toJson());
    return file.commit();
}

// Runs one operation on a hive under the in-process and the cross-process
// lock; a changed hive is written back atomically.
LONG withHive(int hive, const std::function<LONG(HiveData&, bool&)>& operation)
{
    // The directory must exist before QLockFile can create its lock file beside the hive.
    QDir().mkpath(Machine::filePath(QStringLiteral("registry")));
    QLockFile fileLock(hiveFile(hive) + QStringLiteral(".lock"));
    // lock() waits while this or another process holds the lock; false means the lock could not be
    // taken at all.
    if (!fileLock.lock())
        return static_cast<LONG>(ERROR_ACCESS_DENIED);
    HiveData data;
    // Nothing is cached between calls, so each operation sees whatever another process last wrote.
    // A corrupt file stops here, before save, and is never overwritten.
    if (!load(hive, &data))
        return static_cast<LONG>(ERROR_BADDB);
    bool changed = false;
    // The operation sets changed when it altered data, and only then is the hive saved, so reads
    // never write the file. Saving depends only on changed, so a change made before the operation
    // returns an error is still written.
    const LONG result = operation(data, changed);
    // A failed save replaces the operation's own result with ERROR_WRITE_FAULT, and the change is
    // lost with the local data.
    if (changed && !save(hive, data))
        return static_cast<LONG>(ERROR_WRITE_FAULT);
    return result;
}

// Caller holds g_mutex.
RegistryKey* checkedKey(HKEY key)
{
    // Root handles are recognised by address because they never enter g_openKeys.
    for (RegistryKey& root : g_roots)
        if (&root == key)
            return key;
    return g_openKeys.contains(key) ? key : nullptr;
}

// The 32-bit view: HKEY_LOCAL_MACHINE\SOFTWARE\X is stored as
// SOFTWARE\WOW6432Node\X on a 64-bit machine.
QString viewPath(int hive, const QString& path, REGSAM access)
{
    // Example on a 64-bit profile: HKEY_LOCAL_MACHINE with "Software\Foo" becomes
    // "Software\WOW6432Node\Foo". Any other hive, access with KEY_WOW64_64KEY, "SOFTWARE" alone,
    // or a path already under WOW6432Node comes back unchanged; KEY_WOW64_32KEY changes nothing
    // here. Handles keep the rewritten path, so a child joined to one never gets the node twice.
    if (hive != LocalMachine || (access & KEY_WOW64_64KEY) || !Machine::profileFlag(QStringLiteral("System/Is64Bit")))
        return path;
    QStringList parts = splitPath(path);
    if (parts.size() < 2 || parts.at(0).compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) != 0
        || parts.at(1).compare(QLatin1String("WOW6432Node"), Qt::CaseInsensitive) == 0)
        return path;
    parts.insert(1, QStringLiteral("WOW6432Node"));
    return parts.join(QLatin1Char('\\'));
}

HKEY newHandle(int hive, const QString& path, REGSAM access)
{
    // Each open allocates a new handle, even for a key that already has one open.
    auto* handle = new RegistryKey{hive, path, access};
    g_openKeys.insert(handle);
    return handle;
}

LONG code(DWORD error)
{
    return static_cast<LONG>(error);
}

// Changes the values of the key behind an open handle, which needs
// KEY_SET_VALUE on a writable key; the hive is written back when change
// succeeds.
LONG changeValues(HKEY key, const std::function<LONG(QMap<QString, ValueData>&)>& change)
{
    QMutexLocker lock(&g_mutex);
    RegistryKey* handle = checkedKey(key);
    if (!handle)
        return code(ERROR_INVALID_HANDLE);
    // The right is checked against the access given at open time. The read-only flag is checked
    // below against the current hive, so a key made read-only after it was opened is refused as
    // well.
    if (!(handle->access & KEY_SET_VALUE))
        return code(ERROR_ACCESS_DENIED);
    return withHive(handle->hive, [&](HiveData& hive, bool& changed) -> LONG {
        // The key is looked up again by path, because another handle or process may have deleted
        // it since this handle was opened.
        auto keyData = hive.find(handle->path.toLower());
        if (keyData == hive.end())
            return ERROR_KEY_DELETED;
        if (keyData->readOnly)
            return code(ERROR_ACCESS_DENIED);
        const LONG result = change(keyData->values);
        // Only a successful change marks the hive for saving, so deleting a missing value leaves
        // the file untouched.
        changed = result == code(ERROR_SUCCESS);
        return result;
    });
}

// Creating and opening a key: checks the handles, runs the step on the
// key's path in its view and, when the step succeeds, hands out a handle on
// the path as the hive stores it.
LONG openKey(HKEY key, const QString& subKey, REGSAM access, HKEY* result,
             const std::function<LONG(HiveData&, bool&, const QString& path, QString* storedPath)>& step)
{
    QMutexLocker lock(&g_mutex);
    RegistryKey* parent = checkedKey(key);
    // A bad parent handle takes precedence: ERROR_INVALID_HANDLE comes before
    // ERROR_INVALID_PARAMETER for a null result.
    if (!parent || !result)
        return code(parent ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    // The parent's access is OR-ed in, so children of a parent opened with KEY_WOW64_64KEY stay in
    // the 64-bit view.
    const QString path = viewPath(parent->hive, joinPath(parent->path, subKey), access | parent->access);
    QString storedPath;
    const LONG status = withHive(parent->hive, [&](HiveData& data, bool& changed) -> LONG {
        return step(data, changed, path, &storedPath);
    });
    if (status == code(ERROR_SUCCESS))
        *result = newHandle(parent->hive, storedPath, access);
    return status;
}

} // namespace

const HKEY HKEY_CLASSES_ROOT = &g_roots[ClassesRoot];
const HKEY HKEY_CURRENT_USER = &g_roots[CurrentUser];
const HKEY HKEY_LOCAL_MACHINE = &g_roots[LocalMachine];
const HKEY HKEY_USERS = &g_roots[Users];

LONG RegCreateKeyEx(HKEY key, const QString& subKey, REGSAM access, HKEY* result, DWORD* disposition)
{
    // Walks the path one part at a time from the root. An existing part continues from its stored
    // name, so creating "SOFTWARE\foo\Bar" under a stored "Software\Foo" gives "Software\Foo\Bar".
    // A missing part is inserted only when its parent is writable. Parts created before a refused
    // one stay and are saved, because changed is already set.
    const auto createPath = [&](HiveData& data, bool& changed, const QString& path, QString* storedPath) -> LONG {
        const QStringList parts = splitPath(path);
        QString current;
        bool created = false;
        for (const QString& part : parts) {
            const QString next = current.isEmpty() ? part : current + QLatin1Char('\\') + part;
            auto existing = data.find(next.toLower());
            if (existing == data.end()) {
                if (data.value(current.toLower()).readOnly)
                    return code(ERROR_ACCESS_DENIED);
                KeyData fresh;
                fresh.name = next;
                data.insert(next.toLower(), fresh);
                changed = created = true;
                current = next;
            } else {
                current = existing->name;
            }
        }
        // A key created by this call is never read-only, so only an existing one is checked, and
        // only when write rights are asked for. An empty path ends on the root itself.
        if (!created && (access & kWriteRights) && data.value(current.toLower()).readOnly)
            return code(ERROR_ACCESS_DENIED);
        *storedPath = current;
        // disposition is written inside the step, so it is set only when the call succeeds.
        if (disposition)
            *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
        return code(ERROR_SUCCESS);
    };
    return openKey(key, subKey, access, result, createPath);
}

LONG RegOpenKeyEx(HKEY key, const QString& subKey, REGSAM access, HKEY* result)
{
    // Needs an exact match on the whole lower-case path; unlike RegCreateKeyEx it creates nothing
    // and does not walk the parts.
    const auto findKey = [&](HiveData& data, bool&, const QString& path, QString* storedPath) -> LONG {
        auto existing = data.constFind(path.toLower());
        if (existing == data.constEnd())
            return code(ERROR_FILE_NOT_FOUND);
        if ((access & kWriteRights) && existing->readOnly)
            return code(ERROR_ACCESS_DENIED);
        *storedPath = existing->name;
        return code(ERROR_SUCCESS);
    };
    return openKey(key, subKey, access, result, findKey);
}

LONG RegCloseKey(HKEY key)
{
    QMutexLocker lock(&g_mutex);
    // Root handles are not in g_openKeys, so closing one succeeds and frees nothing. A second
    // close of the same handle finds nothing and answers ERROR_INVALID_HANDLE.
    if (!g_openKeys.remove(key)) {
        for (RegistryKey& root : g_roots)
            if (&root == key)
                return code(ERROR_SUCCESS);
        return code(ERROR_INVALID_HANDLE);
    }
    delete key;
    return code(ERROR_SUCCESS);
}

LONG RegQueryValueEx(HKEY key, const QString& valueName, DWORD* type, QByteArray* data, DWORD* size)
{
    QMutexLocker lock(&g_mutex);
    RegistryKey* handle = checkedKey(key);
    if (!handle)
        return code(ERROR_INVALID_HANDLE);
    // Data without a size gives no way to learn how much room the caller offers.
    if (data && !size)
        return code(ERROR_INVALID_PARAMETER);
    if (!(handle->access & KEY_QUERY_VALUE))
        return code(ERROR_ACCESS_DENIED);
    return withHive(handle->hive, [&](HiveData& hive, bool&) -> LONG {
        auto keyData = hive.constFind(handle->path.toLower());
        if (keyData == hive.constEnd())
            return ERROR_KEY_DELETED;
        auto value = keyData->values.constFind(valueName.toLower());
        if (value == keyData->values.constEnd())
            return code(ERROR_FILE_NOT_FOUND);
        if (type)
            *type = value->type;
        // Example: a 10-byte value with *size 8 sets *size to 10, answers ERROR_MORE_DATA and
        // leaves *data alone, though *type is already filled. With *size 16, *data gets the bytes
        // and *size becomes 10.
        const DWORD needed = static_cast<DWORD>(value->data.size());
        if (data && *size < needed) {
            *size = needed;
            return code(ERROR_MORE_DATA);
        }
        if (data)
            *data = value->data;
        if (size)
            *size = needed;
        return code(ERROR_SUCCESS);
    });
}

LONG RegSetValueEx(HKEY key, const QString& valueName, DWORD type, const QByteArray& bytes)
{
    return changeValues(key, [&](QMap<QString, ValueData>& values) -> LONG {
        // operator[] inserts an empty ValueData for a new name, and the name is filled only then.
        // Setting "PATH" after "Path" keeps "Path" while the type and bytes are replaced.
        ValueData& value = values[valueName.toLower()];
        if (value.name.isEmpty())
            value.name = valueName;
        value.type = type;
        value.data = bytes;
        return code(ERROR_SUCCESS);
    });
}

LONG RegDeleteValue(HKEY key, const QString& valueName)
{
    return changeValues(key, [&](QMap<QString, ValueData>& values) -> LONG {
        // remove answers the number of values removed. 0 means no such value, and that failure
        // causes no write.
        return values.remove(valueName.toLower()) ? code(ERROR_SUCCESS) : code(ERROR_FILE_NOT_FOUND);
    });
}

LONG RegEnumKeyEx(HKEY key, DWORD index, QString* name)
{
    QMutexLocker lock(&g_mutex);
    RegistryKey* handle = checkedKey(key);
    if (!handle || !name)
        return code(handle ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    if (!(handle->access & KEY_ENUMERATE_SUB_KEYS))
        return code(ERROR_ACCESS_DENIED);
    return withHive(handle->hive, [&](HiveData& hive, bool&) -> LONG {
        // Children are keys that start with this key's path plus a backslash and hold no further
        // backslash. For the root the prefix is empty, and the root entry itself is skipped.
        const QString prefix = handle->path.isEmpty() ? QString() : handle->path.toLower() + QLatin1Char('\\');
        if (!hive.contains(handle->path.toLower()))
            return ERROR_KEY_DELETED;
        DWORD found = 0;
        // The map is ordered by lower-case path, which gives the case-insensitive order, and each
        // call rescans from the start. Example: with software\a, software\a\b and software\b under
        // a handle on "Software", index 0 gives a, index 1 gives b and index 2 gives
        // ERROR_NO_MORE_ITEMS.
        for (auto it = hive.constBegin(); it != hive.constEnd(); ++it) {
            if (it.key().isEmpty() || !it.key().startsWith(prefix) || it.key().indexOf(QLatin1Char('\\'), prefix.size()) >= 0)
                continue;
            if (found++ == index) {
                *name = it->name.mid(prefix.size());
                return code(ERROR_SUCCESS);
            }
        }
        return code(ERROR_NO_MORE_ITEMS);
    });
}

LONG RegDeleteKey(HKEY key, const QString& subKey)
{
    QMutexLocker lock(&g_mutex);
    RegistryKey* parent = checkedKey(key);
    if (!parent)
        return code(ERROR_INVALID_HANDLE);
    // Only the parent's own access decides the view. An empty path means the root, which is never
    // deleted.
    const QString path = viewPath(parent->hive, joinPath(parent->path, subKey), parent->access).toLower();
    if (path.isEmpty())
        return code(ERROR_ACCESS_DENIED);
    return withHive(parent->hive, [&](HiveData& hive, bool& changed) -> LONG {
        auto target = hive.find(path);
        if (target == hive.end())
            return code(ERROR_FILE_NOT_FOUND);
        // A key with sub-keys is refused, so a tree has to be deleted from the bottom up.
        const QString prefix = path + QLatin1Char('\\');
        for (auto it = hive.constBegin(); it != hive.constEnd(); ++it)
            if (it.key().startsWith(prefix))
                return code(ERROR_ACCESS_DENIED);
        // The parent is the path up to the last backslash, or the root for a top-level key. If
        // either the target or its parent is read-only, the delete is refused.
        const int cut = path.lastIndexOf(QLatin1Char('\\'));
        if (target->readOnly || hive.value(cut < 0 ? QString() : path.left(cut)).readOnly)
            return code(ERROR_ACCESS_DENIED);
        hive.erase(target);
        changed = true;
        return code(ERROR_SUCCESS);
    });
}

// Writes UTF-16 little-endian, two bytes per unit: "Hi" with the null gives 48 00 69 00 00 00, six
// bytes. reserve counts the terminator either way.
QByteArray stringData(const QString& text, bool withTerminatingNull)
{
    QByteArray bytes;
    bytes.reserve((text.size() + 1) * 2);
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    if (withTerminatingNull)
        bytes.append(2, '\0');
    return bytes;
}

// Little-endian: 0x01020304 gives 04 03 02 01.
QByteArray dwordData(DWORD value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// Reads little-endian 16-bit units and stops at the first zero unit. A trailing odd byte is
// ignored, so 41 00 42 gives "A".
QString stringFromData(const QByteArray& data)
{
    QString text;
    for (int i = 0; i + 1 < data.size(); i += 2) {
        const ushort unit = static_cast<uchar>(data[i]) | (static_cast<ushort>(static_cast<uchar>(data[i + 1])) << 8);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

} // namespace WinRegistry

namespace RegistryTestControl {

using namespace WinRegistry;

// Creates any missing keys on the path without checking read-only flags, sets the flag on the last
// key, and always saves. The path is used raw with no 32-bit view, so tests name the stored path,
// WOW6432Node included. An empty path marks the root.
bool setKeyWritable(HKEY root, const QString& path, bool writable)
{
    QMutexLocker lock(&g_mutex);
    RegistryKey* handle = checkedKey(root);
    if (!handle)
        return false;
    const QString full = joinPath(handle->path, path);
    const LONG status = withHive(handle->hive, [&](HiveData& hive, bool& changed) -> LONG {
        QString current;
        for (const QString& part : splitPath(full)) {
            current = current.isEmpty() ? part : current + QLatin1Char('\\') + part;
            if (!hive.contains(current.toLower())) {
                KeyData fresh;
                fresh.name = current;
                hive.insert(current.toLower(), fresh);
            }
        }
        hive[full.toLower()].readOnly = !writable;
        changed = true;
        return code(ERROR_SUCCESS);
    });
    return status == code(ERROR_SUCCESS);
}

// Bypasses handle rights and the view and uses the raw path. hive.value returns an empty copy for
// a missing key, and the contains check then rejects it.
bool readRawValue(HKEY root, const QString& path, const QString& valueName, DWORD* type, QByteArray* data)
{
    QMutexLocker lock(&g_mutex);
    RegistryKey* handle = checkedKey(root);
    if (!handle)
        return false;
    const QString full = joinPath(handle->path, path).toLower();
    const LONG status = withHive(handle->hive, [&](HiveData& hive, bool&) -> LONG {
        const KeyData key = hive.value(full);
        auto value = key.values.constFind(valueName.toLower());
        if (!hive.contains(full) || value == key.values.constEnd())
            return code(ERROR_FILE_NOT_FOUND);
        if (type)
            *type = value->type;
        if (data)
            *data = value->data;
        return code(ERROR_SUCCESS);
    });
    return status == code(ERROR_SUCCESS);
}

// Uses the same raw path as readRawValue. It also answers false when the hive cannot be locked or
// is corrupt.
bool keyExists(HKEY root, const QString& path)
{
    QMutexLocker lock(&g_mutex);
    RegistryKey* handle = checkedKey(root);
    if (!handle)
        return false;
    const QString full = joinPath(handle->path, path).toLower();
    return withHive(handle->hive, [&](HiveData& hive, bool&) -> LONG {
               return hive.contains(full) ? code(ERROR_SUCCESS) : code(ERROR_FILE_NOT_FOUND);
           })
        == code(ERROR_SUCCESS);
}

} // namespace RegistryTestControl
