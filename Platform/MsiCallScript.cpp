#include "Platform/MsiCallScript.h"
#include "Platform/MachineRoot.h"
#include "Platform/WinMsi.h"

#include <QFile>
#include <QRegularExpression>

#include <QList>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Guards g_queue only.
QMutex g_mutex;
QList<MsiTestControl::callScript_t> g_queue;

// "style|text", or the text alone; the style is decimal or 0x-hex.
MsiTestControl::injectedMessage_t parseMessage(UINT type, const QString& value)
{
    MsiTestControl::injectedMessage_t message;
    message.type = type;
    message.text = value;
    const int bar = value.indexOf(QLatin1Char('|'));
    if (bar > 0) {
        bool ok = false;
        const uint style = value.left(bar).trimmed().toUInt(&ok, 0);
        if (ok) {
            message.style = style;
            message.text = value.mid(bar + 1);
        }
    }
    return message;
}

} // namespace

namespace MsiCallScript {

void queue(const MsiTestControl::callScript_t& script)
{
    QMutexLocker lock(&g_mutex);
    g_queue.append(script);
}

// First in, first out. On an empty queue it returns false and leaves *script untouched.
bool takeQueued(MsiTestControl::callScript_t* script)
{
    QMutexLocker lock(&g_mutex);
    if (g_queue.isEmpty())
        return false;
    *script = g_queue.takeFirst();
    return true;
}

void clearQueue()
{
    QMutexLocker lock(&g_mutex);
    g_queue.clear();
}

MsiTestControl::callScript_t fromProperties(const QMap<QString, QString>& properties, const QString& kind)
{
    // Kind "INSTALL" and name "RESULT" look up "STANDIN_INSTALL_RESULT" first, then
    // "STANDIN_RESULT", then give empty. A scoped key that is present but empty still wins, and so
    // hides the plain one.
    const auto property = [&](const char* name) {
        const QString scoped = QStringLiteral("STANDIN_%1_%2").arg(kind, QLatin1String(name));
        return properties.value(scoped, properties.value(QStringLiteral("STANDIN_") + QLatin1String(name)));
    };
    MsiTestControl::callScript_t script;
    bool ok = false;
    const int result = property("RESULT").toInt(&ok);
    // An absent or non-numeric result becomes -1.
    script.result = ok ? result : -1;
    script.failAction = property("FAILACTION");
    script.pauseAction = property("PAUSE");
    const QString messageAction = property("MESSAGEACTION");
    // The table order fixes the order of the messages in the script. Only the first four kinds are
    // tied to the MESSAGEACTION action.
    const struct {
        const char* name;
        UINT type;
        bool atMessageAction;
    } kinds[] = {
        {"FATALEXIT", WinMsi::INSTALLMESSAGE_FATALEXIT, true},
        {"ERROR", WinMsi::INSTALLMESSAGE_ERROR, true},
        {"WARNING", WinMsi::INSTALLMESSAGE_WARNING, true},
        {"USER", WinMsi::INSTALLMESSAGE_USER, true},
        {"OUTOFDISKSPACE", WinMsi::INSTALLMESSAGE_OUTOFDISKSPACE, false},
        {"FILESINUSE", WinMsi::INSTALLMESSAGE_FILESINUSE, false},
        {"RMFILESINUSE", WinMsi::INSTALLMESSAGE_RMFILESINUSE, false},
    };
    for (const auto& k : kinds) {
        const QString value = property(k.name);
        if (value.isEmpty())
            continue;
        MsiTestControl::injectedMessage_t message = parseMessage(k.type, value);
        if (k.atMessageAction)
            message.action = messageAction;
        script.messages.append(message);
    }
    return script;
}

QString machinePauseAction(QString* refused)
{
    QFile file(Machine::filePath(QStringLiteral("msi/pause-at")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The name becomes part of the pause marker's path: an identifier only.
    const QString text = QString::fromUtf8(file.read(256));
    const QString action = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]{0,71}$"));
    if (identifier.match(action).hasMatch())
        return action;
    // refused is left untouched when the file is missing or the name is accepted.
    if (refused)
        *refused = QStringLiteral("msi/pause-at names no action: \"%1\"").arg(action.left(80));
    return QString();
}

int machineResult(const QString& kind)
{
    QFile file(Machine::filePath(QStringLiteral("msi/result")));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Only the first 4096 bytes are read. The first line that matches with a non-negative code
    // wins: with "REMOVE 1603" then "* 0", kind "install" gets 0 and "remove" gets 1603.
    const QStringList lines = QString::fromUtf8(file.read(4096)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // simplified collapses blanks, so " INSTALL\t1602 " splits into two words. An empty line
        // gives one word and is skipped.
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        if (words.size() != 2 || (words.at(0) != QLatin1String("*") && words.at(0).compare(kind, Qt::CaseInsensitive) != 0))
            continue;
        bool ok = false;
        const int result = words.at(1).toInt(&ok);
        if (ok && result >= 0)
            return result;
    }
    return -1;
}

bool endsEarly(int result)
{
    switch (result) {
    case ERROR_INVALID_PARAMETER:
    case ERROR_UNKNOWN_PRODUCT:
    case ERROR_INSTALL_SOURCE_ABSENT:
    case ERROR_INSTALL_ALREADY_RUNNING:
    case ERROR_INSTALL_PACKAGE_OPEN_FAILED:
    case ERROR_INSTALL_PACKAGE_INVALID:
    case ERROR_PATCH_PACKAGE_OPEN_FAILED:
    case ERROR_PATCH_PACKAGE_INVALID:
    case ERROR_PRODUCT_VERSION:
    case ERROR_INVALID_COMMAND_LINE:
    case ERROR_PATCH_TARGET_NOT_FOUND:
        return true;
    default:
        return false;
    }
}

// Exactly these three codes count as completed; every other result does not.
bool completes(int result)
{
    return result == static_cast<int>(ERROR_SUCCESS) || result == static_cast<int>(ERROR_SUCCESS_REBOOT_REQUIRED)
        || result == static_cast<int>(ERROR_SUCCESS_REBOOT_INITIATED);
}

} // namespace MsiCallScript
