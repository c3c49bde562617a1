/*
 * Finds the machine root and serves the machine profile from a cache. The root is the test
 * control's override if set, else BRELT_MACHINE_ROOT, else a folder under the generic data
 * location. profileValue stats the profile file on each query and rereads every key through
 * QSettings only when the path, the stat results or the generation counter differ from the last
 * read. Keys the file lacks fall back to built-in defaults. The test control functions change the
 * override or write the file, then bump the generation, so the next query rereads.
 */
#include "Platform/MachineRoot.h"
#include "Platform/testing/MachineTestControl.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

// Guards only g_rootOverride; the profile cache has its own mutex.
QMutex g_rootMutex;
QString g_rootOverride;
// Part of the cache key: a test-control write bumps it, so the next query rereads even if the
// file's stat results happen to look unchanged.
QAtomicInteger<quint64> g_profileGeneration{1};

const QString kProfileName = QStringLiteral("machine.ini");

// Defaults: Windows 7 SP1, 64-bit, US English, administrator, online.
const QHash<QString, QVariant>& profileDefaults()
{
    // Consulted only for keys absent from the file. An empty QString entry reads as empty text, so
    // profileInt gives 0 and profileFlag gives false for it.
    static const QHash<QString, QVariant> defaults = {
        {QStringLiteral("Version/Major"), 6},
        {QStringLiteral("Version/Minor"), 1},
        {QStringLiteral("Version/Build"), 7601},
        {QStringLiteral("Version/PlatformId"), 2},
        {QStringLiteral("Version/ServicePackMajor"), 1},
        {QStringLiteral("Version/ServicePackMinor"), 0},
        {QStringLiteral("Version/CSDVersion"), QStringLiteral("Service Pack 1")},
        {QStringLiteral("Version/ProductType"), 1},
        {QStringLiteral("Version/SuiteMask"), 0x100},
        {QStringLiteral("Version/Edition"), 1},
        {QStringLiteral("System/Is64Bit"), true},
        {QStringLiteral("System/SystemLocale"), 1033},
        {QStringLiteral("System/LocaleLanguageText"), QString()},
        {QStringLiteral("System/UserUILanguage"), 1033},
        {QStringLiteral("System/SystemUILanguage"), 1033},
        {QStringLiteral("System/Administrator"), true},
        {QStringLiteral("System/MediaComponents"), true},
        {QStringLiteral("System/Starter"), false},
        {QStringLiteral("System/MediaCenter"), false},
        {QStringLiteral("System/ScreenDpi"), 96},
        {QStringLiteral("System/ScreenDpiX"), QString()},
        {QStringLiteral("System/ScreenDpiY"), QString()},
        {QStringLiteral("Failures/GetDC"), false},
        {QStringLiteral("System/DesktopComposition"), true},
        {QStringLiteral("Functions/DwmIsCompositionEnabled"), true},
        {QStringLiteral("System/NetworkAlive"), true},
        {QStringLiteral("System/NetworkConnection"), QStringLiteral("LAN")},
        {QStringLiteral("System/AnsiCodePage"), 1252},
        {QStringLiteral("Services/TransferService"), true},
        {QStringLiteral("Services/TransferJobProperties"), true},
        {QStringLiteral("System/Processors"), 2},
        {QStringLiteral("Functions/Kernel32"), true},
        {QStringLiteral("Functions/GetLocaleInfoEx"), true},
        {QStringLiteral("Functions/IsWow64Process"), true},
        {QStringLiteral("Functions/GetProductInfo"), true},
        {QStringLiteral("Functions/GetNativeSystemInfo"), true},
        {QStringLiteral("Functions/CreateProcessWithTokenW"), true},
        {QStringLiteral("Failures/GetVersionEx"), false},
        {QStringLiteral("Failures/IsWow64Process"), false},
        {QStringLiteral("Disk/FreeBytes"), QString()},
        {QStringLiteral("Failures/GetDiskFreeSpaceEx"), false},
        {QStringLiteral("Processes/Shell"), true},
        {QStringLiteral("Processes/ShellWindow"), true},
        {QStringLiteral("Processes/ShellProcessId"), 1888},
        {QStringLiteral("Processes/ShellName"), QStringLiteral("explorer.exe")},
        {QStringLiteral("Processes/ShellSession"), 1},
        {QStringLiteral("Processes/ShellIntegrity"), QStringLiteral("0x2000")},
        {QStringLiteral("Processes/ShellOpenable"), true},
        {QStringLiteral("Processes/ShellTokenOpenable"), true},
        {QStringLiteral("Processes/SelfIntegrity"), QStringLiteral("0x3000")},
        {QStringLiteral("Processes/SelfSession"), 1},
        {QStringLiteral("Processes/Sessions"), QStringLiteral("0:4 1:0")},
        {QStringLiteral("Processes/Others"), QStringLiteral("System:0:4 winlogon.exe:1:520")},
    };
    return defaults;
}

QString defaultRoot()
{
    // writableLocation can return an empty string; the home folder is used then.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base.isEmpty() ? QDir::homePath() : base).filePath(QStringLiteral("brelt-machine"));
}

// The root as named now, made or not.
QString namedRoot()
{
    QString root;
    {
        QMutexLocker lock(&g_rootMutex);
        root = g_rootOverride;
    }
    if (root.isEmpty())
        root = QString::fromLocal8Bit(qgetenv("BRELT_MACHINE_ROOT"));
    if (root.isEmpty())
        root = defaultRoot();
    // A relative override or variable is resolved against the current directory at call time;
    // cleanPath drops any trailing "/".
    return QDir::cleanPath(QDir(root).absolutePath());
}

// Reading the profile needs no folder: a missing root has the defaults.
QString profilePath()
{
    return QDir(namedRoot()).filePath(kProfileName);
}

// The profile is asked for on every metric the style draws with: its values
// are kept as read until the file, the root or the test control changes.
// Opening the settings file each time re-stats it through local time
// conversions, which cost more than the whole query.
struct profileFile_t
{
    QString path;
    quint64 generation = 0;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;

    bool operator==(const profileFile_t& other) const
    {
        return path == other.path && generation == other.generation && exists == other.exists
               && device == other.device && inode == other.inode && size == other.size
               && modifiedNs == other.modifiedNs && changedNs == other.changedNs;
    }
};

// The stat fields stay zero and exists stays false when stat fails, so the file appearing later
// still changes the key.
profileFile_t profileFileNow()
{
    profileFile_t file;
    file.path = profilePath();
    file.generation = g_profileGeneration.loadAcquire();
    struct stat status;
    if (::stat(QFile::encodeName(file.path).constData(), &status) == 0) {
        file.exists = true;
        file.device = status.st_dev;
        file.inode = status.st_ino;
        file.size = status.st_size;
        // Seconds and nanoseconds combined into one number: tv_sec 2 and tv_nsec 5 give
        // 2000000005.
        file.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
        file.changedNs = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    }
    return file;
}

// The mutex guards the three values below; g_profileRead separates "never read" from a read of a
// missing file, whose key is all zeros.
QMutex g_profileMutex;
bool g_profileRead = false;
profileFile_t g_profileReadFrom;
QHash<QString, QVariant> g_profileValues;

} // namespace

namespace Machine {

QString rootPath()
{
    const QString root = namedRoot();
    // Creates the folder on every call; the profile readers use namedRoot instead and create
    // nothing.
    QDir().mkpath(root);
    return root;
}

QString filePath(const QString& relative)
{
    return QDir(rootPath()).filePath(relative);
}

QVariant profileValue(const QString& key)
{
    // Stated before reading: a change while it is read is seen next time.
    const profileFile_t now = profileFileNow();
    QMutexLocker lock(&g_profileMutex);
    // Rereads on the first call and on any difference in path, generation or stat data; otherwise
    // the cached values serve.
    if (!g_profileRead || !(now == g_profileReadFrom)) {
        g_profileValues.clear();
        // A missing file yields no keys, so every query then gets the defaults.
        QSettings profile(now.path, QSettings::IniFormat);
        const QStringList keys = profile.allKeys();
        for (const QString& name : keys)
            g_profileValues.insert(name, profile.value(name));
        g_profileReadFrom = now;
        g_profileRead = true;
    }
    const auto found = g_profileValues.constFind(key);
    // A file value wins over the default. A key found in neither gives an invalid QVariant, which
    // profileFlag reads as false and profileInt as 0.
    return found != g_profileValues.constEnd() ? found.value() : profileDefaults().value(key);
}

bool profileFlag(const QString& key)
{
    const QVariant value = profileValue(key);
    // Case and surrounding blanks are ignored: " Yes" and a bool true (text "true") give true,
    // while "0", "no" and empty give false.
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("1") || text == QLatin1String("true") || text == QLatin1String("yes");
}

quint64 profileGeneration()
{
    return g_profileGeneration.loadAcquire();
}

int profileInt(const QString& key)
{
    const QString text = profileValue(key).toString().trimmed();
    bool ok = false;
    // Base 0 follows C prefixes: "0x2000" gives 8192, "1033" gives 1033 and "010" gives 8;
    // unparsable text gives 0.
    const int value = text.toInt(&ok, 0);
    return ok ? value : 0;
}

} // namespace Machine

namespace MachineTestControl {

void setRootOverride(const QString& path)
{
    QMutexLocker lock(&g_rootMutex);
    g_rootOverride = path;
    // Bumping the generation makes the cached profile stale even when the file itself did not
    // change.
    g_profileGeneration.fetchAndAddOrdered(1);
}

void setProfileValue(const QString& key, const QVariant& value)
{
    // Machine::filePath creates the root first, so the file can be written into a new root.
    QSettings profile(Machine::filePath(kProfileName), QSettings::IniFormat);
    profile.setValue(key, value);
    // sync runs before the bump, so a reread started by the bump finds the new value on disk.
    profile.sync();
    g_profileGeneration.fetchAndAddOrdered(1);
}

void clearProfileValue(const QString& key)
{
    QSettings profile(Machine::filePath(kProfileName), QSettings::IniFormat);
    // Removing the key brings back its default on the next read.
    profile.remove(key);
    profile.sync();
    g_profileGeneration.fetchAndAddOrdered(1);
}

} // namespace MachineTestControl
