#include "Platform/tools/installer-service/ServiceRequests.h"

#include "Platform/MachineRoot.h"
#include "Platform/ProgramFile.h"
#include "Platform/WinProcess.h"
#include "Platform/WinRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace {

// Decodes the bytes as UTF-16 and cuts at the first null, so a request sent with its terminating
// null compares equal to the bare text; an odd last byte is dropped by the division by 2.
QString textOf(const QByteArray& bytes)
{
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    const int nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

// The reverse of textOf: the text's UTF-16 code units followed by two zero bytes, which make the
// terminating null.
QByteArray bytesOf(const QString& text)
{
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    bytes.append(2, '\0');
    return bytes;
}

// Creates the state folder on first use. A journal that cannot be opened is skipped silently, so
// logging never makes a request fail.
void appendLine(const QString& file, const QByteArray& line)
{
    QDir().mkpath(ServiceRequests::stateFolder());
    QFile journal(QDir(ServiceRequests::stateFolder()).filePath(file));
    if (journal.open(QIODevice::Append))
        journal.write(line + '\n');
}

// Fields are "program;arguments": only the first ';' splits them, and any later ones stay in the
// arguments. A placeholder program name is put in front and dropped by mid(1), so the whole
// arguments text is split as arguments. For example, "/opt/app/run;-q x" runs /opt/app/run in
// /opt/app with -q and x.
QString launch(const QString& fields)
{
    const QString program = fields.section(QLatin1Char(';'), 0, 0);
    const QString arguments = fields.section(QLatin1Char(';'), 1);
    QProcess process;
    process.setProgram(program);
    process.setArguments(WinProcess::CommandLineToArgv(QStringLiteral("x ") + arguments).mid(1));
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    qint64 pid = 0;
    // The process is detached and never waited for. The log line holds its pid, or 0 when it did
    // not start, tab-separated from the program and the arguments.
    const bool started = ProgramFile::makeRunnable(program) && process.startDetached(&pid);
    appendLine(QStringLiteral("launched.log"),
               (QString::number(started ? pid : 0) + QLatin1Char('\t') + program + QLatin1Char('\t') + arguments)
                   .toUtf8());
    return started ? QStringLiteral("launch ok") : QStringLiteral("launch failed");
}

// Fields are "key;name;value", and the value keeps any further ';'. The key is created under
// HKEY_CURRENT_USER when it is missing, and the value is stored as REG_SZ. The error code of
// whichever call failed is put into the reply.
QString registrySet(const QString& fields)
{
    const QString key = fields.section(QLatin1Char(';'), 0, 0);
    const QString name = fields.section(QLatin1Char(';'), 1, 1);
    const QString value = fields.section(QLatin1Char(';'), 2);
    WinRegistry::HKEY handle = nullptr;
    LONG result = WinRegistry::RegCreateKeyEx(WinRegistry::HKEY_CURRENT_USER, key, WinRegistry::KEY_WRITE, &handle);
    if (result == 0) {
        result = WinRegistry::RegSetValueEx(handle, name, WinRegistry::REG_SZ, WinRegistry::stringData(value, true));
        WinRegistry::RegCloseKey(handle);
    }
    return result == 0 ? QStringLiteral("registry set ok") : QStringLiteral("registry set failed: %1").arg(result);
}

// The value's text; empty when it cannot be read.
QString registryGet(const QString& fields)
{
    const QString key = fields.section(QLatin1Char(';'), 0, 0);
    const QString name = fields.section(QLatin1Char(';'), 1);
    WinRegistry::HKEY handle = nullptr;
    if (WinRegistry::RegOpenKeyEx(WinRegistry::HKEY_CURRENT_USER, key, WinRegistry::KEY_READ, &handle) != 0)
        return QString();
    DWORD type = 0;
    DWORD size = 0;
    QByteArray data;
    // The first query passes no buffer and only learns the size; the second fills data. Only
    // REG_SZ and REG_EXPAND_SZ count, so any other type reads as empty.
    LONG result = WinRegistry::RegQueryValueEx(handle, name, &type, nullptr, &size);
    if (result == 0)
        result = WinRegistry::RegQueryValueEx(handle, name, &type, &data, &size);
    WinRegistry::RegCloseKey(handle);
    if (result != 0 || (type != WinRegistry::REG_SZ && type != WinRegistry::REG_EXPAND_SZ))
        return QString();
    return WinRegistry::stringFromData(data);
}

QString pinsFile()
{
    return QDir(ServiceRequests::stateFolder()).filePath(QStringLiteral("pins.ini"));
}

// Lists the pins that were set, then clears both. A second unpin therefore answers "unpinned: "
// with nothing after it.
QString unpin()
{
    QSettings pins(pinsFile(), QSettings::IniFormat);
    QString removed;
    if (pins.value(QStringLiteral("Pins/Taskbar")).toBool())
        removed += QStringLiteral("taskbarpinned ");
    if (pins.value(QStringLiteral("Pins/StartMenu")).toBool())
        removed += QStringLiteral("startmenupinned ");
    pins.setValue(QStringLiteral("Pins/Taskbar"), false);
    pins.setValue(QStringLiteral("Pins/StartMenu"), false);
    return QStringLiteral("unpinned: ") + removed;
}

// Only sets the pins the words name; a pin that is not named keeps its state, so pin never removes
// one.
QString pin(const QString& words)
{
    QSettings pins(pinsFile(), QSettings::IniFormat);
    if (words.contains(QLatin1String("taskbarpinned")))
        pins.setValue(QStringLiteral("Pins/Taskbar"), true);
    if (words.contains(QLatin1String("startmenupinned")))
        pins.setValue(QStringLiteral("Pins/StartMenu"), true);
    return QStringLiteral("pinned");
}

// Routes by a case-sensitive prefix and passes on the rest of the text: "registry get:
// Software\X;Path" calls registryGet with "Software\X;Path". "unpin: " takes no fields and must
// match whole, so "unpin: x" answers "unknown request".
QString answer(const QString& request)
{
    struct route_t {
        const char* prefix;
        QString (*run)(const QString&);
    };
    static const route_t routes[] = {
        {"launch: ", launch},
        {"registry set: ", registrySet},
        {"registry get: ", registryGet},
        {"pin: ", pin},
    };
    if (request == QLatin1String("unpin: "))
        return unpin();
    for (const route_t& route : routes) {
        const QLatin1String prefix(route.prefix);
        if (request.startsWith(prefix))
            return route.run(request.mid(prefix.size()));
    }
    return QStringLiteral("unknown request");
}

} // namespace

namespace ServiceRequests {

QString stateFolder()
{
    return Machine::filePath(QStringLiteral("InstallerService"));
}

bool handle(const QByteArray& request, QByteArray* reply)
{
    // The request is logged before the profile is read, so even requests left unanswered show in
    // requests.log.
    appendLine(QStringLiteral("requests.log"), request.toHex());
    const QString scripted = QStringLiteral("InstallerService/Reply");
    QSettings profile(Machine::filePath(QStringLiteral("machine.ini")), QSettings::IniFormat);
    if (Machine::profileFlag(QStringLiteral("InstallerService/NoReply")))
        return false;
    // A scripted InstallerService/Reply replaces the answer, and the request is then not carried
    // out at all: no launch, registry change or pin happens.
    const QString text = profile.contains(scripted) ? profile.value(scripted).toString() : answer(textOf(request));
    *reply = bytesOf(text);
    return true;
}

} // namespace ServiceRequests
