#include "Platform/MachineRoot.h"
#include "Platform/testing/MachineTestControl.h"

#include <QAtomicInteger>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

namespace {

QMutex g_rootMutex;
QString g_rootOverride;
QAtomicInteger<quint64> g_profileGeneration{1};

const QString kProfileName = QStringLiteral("machine.ini");

// Defaults: Windows 7 SP1, 64-bit, US English, administrator, online.
const QHash<QString, QVariant>& profileDefaults()
{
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
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base.isEmpty() ? QDir::homePath() : base).filePath(QStringLiteral("brelt-machine"));
}

QString profilePath()
{
    return Machine::filePath(kProfileName);
}

} // namespace

namespace Machine {

QString rootPath()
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
    root = QDir::cleanPath(QDir(root).absolutePath());
    QDir().mkpath(root);
    return root;
}

QString filePath(const QString& relative)
{
    return QDir(rootPath()).filePath(relative);
}

QVariant profileValue(const QString& key)
{
    const QVariant fallback = profileDefaults().value(key);
    QSettings profile(profilePath(), QSettings::IniFormat);
    return profile.value(key, fallback);
}

bool profileFlag(const QString& key)
{
    const QVariant value = profileValue(key);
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
    const int value = text.toInt(&ok, 0);
    return ok ? value : 0;
}

} // namespace Machine

namespace MachineTestControl {

void setRootOverride(const QString& path)
{
    QMutexLocker lock(&g_rootMutex);
    g_rootOverride = path;
    g_profileGeneration.fetchAndAddOrdered(1);
}

void setProfileValue(const QString& key, const QVariant& value)
{
    QSettings profile(profilePath(), QSettings::IniFormat);
    profile.setValue(key, value);
    profile.sync();
    g_profileGeneration.fetchAndAddOrdered(1);
}

void clearProfileValue(const QString& key)
{
    QSettings profile(profilePath(), QSettings::IniFormat);
    profile.remove(key);
    profile.sync();
    g_profileGeneration.fetchAndAddOrdered(1);
}

} // namespace MachineTestControl
