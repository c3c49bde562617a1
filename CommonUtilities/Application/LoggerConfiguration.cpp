#include "CommonUtilities/Application/CDebugInfo.h"
#include "CommonUtilities/Application/LoggerInternal.h"
#include "CommonUtilities/Application/LoggerState.h"

#include "Platform/WinRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTextStream>
#include <QtEndian>

namespace {

// A program that never sets the logger up fails this write on every new
// module; the warning helps whoever looks into the program, not its user,
// so programs may hold the category back (the installer does, unless TEST).
Q_LOGGING_CATEGORY(loggerDiagnostics, "brelt.diagnostics")

const char kConfigurationName[] = "debug_conf.txt";

// The registry value: what QSettings("Brelt", "Logging") keeps in the user
// scope, group "Brelt Skelv Platform", key "FileLogLevel".
const char kLevelKey[] = "Software\\Brelt\\Logging\\Brelt Skelv Platform";
const char kLevelValue[] = "FileLogLevel";

// Follows the settings in the file; "#" stands for a line break.
const char kHelpText[] =
    "###"
    "//**********************************************************************//#"
    "How to use:#"
    "#"
    "NOTE THAT THE DEBUGINFO INTERFACE ONLY READS FIRST ROWS OF THIS FILE!#"
    "#"
    "By default all debug information is printed. The debug levels that are printed to the "
    "debugger's output window can be changed per plug-in on the first row. A log file of all "
    "debug output can be made by editing the second row, which reads FILELOG=FALSE: with "
    "FILELOG=TRUE the log file (debug_log_<timestamp>.txt) is created in the %TEMP% folder.#"
    "#"
    "Example: ContactPlugin=0x07;MessagesPlugin=0x02 prints every level of ContactPlugin and "
    "only the Warning level of MessagesPlugin. Remember to separate the plug-ins with a "
    "semicolon.#"
    "#"
    "#"
    "These are the alternatives:#"
    "0x00 = All debug info is ignored#"
    "0x01 = Info level is printed#"
    "0x02 = Warning level is printed#"
    "0x03 = Warning and Info levels are printed#"
    "0x04 = Error level is printed#"
    "0x05 = Info and Error levels are printed#"
    "0x06 = Warning and Error levels are printed#"
    "0x07 = All levels are printed#";

QMutex g_configurationMutex; // around every write of the file and its path
QString g_configurationPath;

QString settingLine(const char* name, bool on)
{
    return QStringLiteral("%1=%2").arg(QLatin1String(name), on ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

// A setting line switches the setting off, and on again only for exactly
// "NAME=TRUE" (any case, no blanks around the value).
bool settingIsOn(const QString& line)
{
    const QStringList pieces = line.split(QLatin1Char('='));
    return pieces.size() == 2 && pieces.at(1).compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

void readMaskLine(const QString& line)
{
    const QStringList entries = line.split(QLatin1Char(';'));
    for (const QString& entry : entries) {
        const QStringList pieces = entry.split(QLatin1Char('='));
        if (pieces.size() != 2)
            continue;
        bool ok = false;
        quint32 mask = pieces.at(1).toUInt(&ok, 16);
        if (!ok)
            mask = LoggerState::kDefaultMask;
        // A module registered before keeps its mask.
        LoggerState::findOrAppendModule(pieces.at(0), mask, nullptr);
    }
}

// Only the first rows count: reading ends at the first empty line after a
// recognised one, before the help text.
void readConfigurationFile(QFile* file)
{
    QTextStream in(file);
    bool recognised = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty()) {
            if (recognised)
                break;
            continue;
        }
        if (line.contains(QLatin1String("0x"), Qt::CaseSensitive)) {
            readMaskLine(line);
        } else if (line.contains(QLatin1String("FILELOG"), Qt::CaseInsensitive)) {
            LoggerState::fileLog = settingIsOn(line);
        } else if (line.contains(QLatin1String("MSGONLYOUT"), Qt::CaseInsensitive)) {
            LoggerState::messageOnlyOut = settingIsOn(line);
        } else if (line.contains(QLatin1String("MSGONLYFILE"), Qt::CaseInsensitive)) {
            LoggerState::messageOnlyFile = settingIsOn(line);
        } else {
            continue;
        }
        recognised = true;
    }
}

// The level as QSettings on Windows stores an integer (REG_DWORD), or as a
// text holding a number. 0 when there is no usable value.
int registryFileLogLevel()
{
    using namespace WinRegistry;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, QString::fromLatin1(kLevelKey), KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return 0;
    DWORD type = REG_NONE;
    DWORD size = 0;
    QByteArray data;
    int level = 0;
    if (RegQueryValueEx(key, QString::fromLatin1(kLevelValue), &type, nullptr, &size) == ERROR_SUCCESS
        && RegQueryValueEx(key, QString::fromLatin1(kLevelValue), &type, &data, &size) == ERROR_SUCCESS) {
        if (type == REG_DWORD && data.size() == 4) {
            level = qFromLittleEndian<qint32>(data.constData());
        } else if (type == REG_SZ || type == REG_EXPAND_SZ) {
            level = stringFromData(data).trimmed().toInt();
        }
    }
    RegCloseKey(key);
    return level;
}

} // namespace

void commonUtilitiesRegisterLogger()
{
    LoggerState::registered = true;
    LoggerState::fileLog = true;
    LoggerConfiguration::setConfigurationPath(QDir::fromNativeSeparators(
        QStringLiteral("%1%2%3").arg(LoggerState::applicationDirPath(), QDir::separator(),
                                     QLatin1String(kConfigurationName))));
    read_configuration_info();
    prepare_log_file();
    // The first line stands in the log file without the usual prefix.
    write_log_line(QStringLiteral("Log started at %1").arg(QDateTime::currentDateTime().toString(Qt::ISODate)));
    CDebugInfo::commonUtilitiesPluginId();
}

void read_configuration_info()
{
    QFile file(LoggerConfiguration::configurationPath());
    if (file.exists()) {
        // A file that cannot be opened changes nothing.
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            readConfigurationFile(&file);
        return;
    }
    if (registryFileLogLevel() > 0)
        LoggerState::fileLog = true;
    update_configuration_info();
}

void update_configuration_info()
{
    QStringList masks;
    for (const auto& module : LoggerState::modules())
        masks.append(QStringLiteral("%1=0x%2").arg(module.first, QString::number(module.second, 16)));
    write_configuration_info(masks.join(QLatin1Char(';'))
                             + QStringLiteral("#%1#%2#%3#").arg(settingLine("FILELOG", LoggerState::fileLog),
                                                                settingLine("MSGONLYOUT", LoggerState::messageOnlyOut),
                                                                settingLine("MSGONLYFILE", LoggerState::messageOnlyFile)));
}

void write_configuration_info(const QString& firstLines)
{
    QMutexLocker lock(&g_configurationMutex);
    QFile file(g_configurationPath);
    // Binary: CR LF line ends as the file has on every system.
    if (g_configurationPath.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(loggerDiagnostics, "write_configuration_info: Could not write to the configuration file!");
        return;
    }
    const QStringList lines = (firstLines + QLatin1String(kHelpText)).split(QLatin1Char('#'));
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLocal8Bit() + "\r\n";
    file.write(bytes);
}

namespace LoggerConfiguration {

void setConfigurationPath(const QString& path)
{
    QMutexLocker lock(&g_configurationMutex);
    g_configurationPath = path;
}

QString configurationPath()
{
    QMutexLocker lock(&g_configurationMutex);
    return g_configurationPath;
}

void reset()
{
    setConfigurationPath(QString());
}

} // namespace LoggerConfiguration
