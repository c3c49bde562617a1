/*
 * Every operation starts xdotool as a child process aimed at one X server through DISPLAY and
 * reads its standard output. Window lookups poll xdotool's search every 100 ms until a deadline,
 * and geometry parses its shell-style output. Keys and clicks pass through input(), which spaces
 * them kPersonsPaceMs apart using m_sinceInput, restarted after each send. m_error is written only
 * on failure, so after a success it still holds an older complaint.
 */
#include "tests/support/XdoTool.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

XdoTool XdoTool::onDisplay(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    return XdoTool(environment);
}

bool XdoTool::run(const QStringList& arguments, QString* output, int timeoutMs) const
{
    QProcess tool;
    tool.setProcessEnvironment(m_environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    // Five seconds to start, then timeoutMs to finish; after that the tool is killed and given
    // five more seconds to end.
    if (!tool.waitForStarted(5000)) {
        m_error = QStringLiteral("xdotool does not start: %1 (scripts/install-deps.sh installs it)").arg(tool.errorString());
        return false;
    }
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(5000);
        m_error = QStringLiteral("xdotool %1: no answer").arg(arguments.join(QLatin1Char(' ')));
        return false;
    }
    // Standard output is handed back even when the exit code then reports failure; standard error
    // is read only for m_error.
    const QString out = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    if (output)
        *output = out;
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        m_error = QStringLiteral("xdotool %1: %2").arg(arguments.join(QLatin1Char(' ')),
                                                       QString::fromLocal8Bit(tool.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

QString XdoTool::waitForFirstFound(const QStringList& search, int timeoutMs) const
{
    // The do-while makes at least one search even with timeoutMs 0; a negative timeout never
    // expires in QDeadlineTimer.
    const QDeadlineTimer deadline(timeoutMs);
    do {
        QString found;
        // Output lists one window id per line and the first is taken, so "62914563\n62914570"
        // gives "62914563".
        if (run(QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")} + search, &found)
            && !found.isEmpty())
            return found.split(QLatin1Char('\n')).constFirst().trimmed();
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return QString();
}

QString XdoTool::waitForWindow(const QString& titlePattern, int timeoutMs) const
{
    const QString window = waitForFirstFound({QStringLiteral("--name"), titlePattern}, timeoutMs);
    if (window.isEmpty())
        m_error = QStringLiteral("no window titled like \"%1\" within %2 ms").arg(titlePattern).arg(timeoutMs);
    return window;
}

QString XdoTool::waitForWindowOf(qint64 processId, int timeoutMs) const
{
    const QString window = waitForFirstFound({QStringLiteral("--pid"), QString::number(processId)}, timeoutMs);
    if (window.isEmpty())
        m_error = QStringLiteral("no window of process %1 within %2 ms").arg(processId).arg(timeoutMs);
    return window;
}

// Every listed window is checked: with notThis "100" and output "100\n205", "205" is returned.
QString XdoTool::waitForOtherWindowOf(qint64 processId, const QString& notThis, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        QString found;
        if (run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(processId)},
                &found)) {
            for (const QString& line : found.split(QLatin1Char('\n'))) {
                const QString window = line.trimmed();
                if (!window.isEmpty() && window != notThis)
                    return window;
            }
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    m_error = QStringLiteral("no other window of process %1 within %2 ms").arg(processId).arg(timeoutMs);
    return QString();
}

bool XdoTool::windowExists(const QString& titlePattern) const
{
    // A search that meets a window going away ends with an X error, which
    // says nothing of the window looked for: it is asked again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        QString found;
        if (run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titlePattern},
                &found))
            return !found.isEmpty();
        QThread::msleep(50);
    }
    // If all five runs failed, the answer is false, the same as no window.
    return false;
}

// --shell prints KEY=value lines, so "X=10 Y=20 WIDTH=300 HEIGHT=200" gives QRect(10, 20, 300,
// 200). Other keys are ignored, missing ones stay 0, and a failed run gives a null QRect.
QRect XdoTool::geometry(const QString& window) const
{
    QString out;
    if (!run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, &out))
        return QRect();
    int x = 0, y = 0, w = 0, h = 0;
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const QString key = line.section(QLatin1Char('='), 0, 0);
        const int value = line.section(QLatin1Char('='), 1).toInt();
        if (key == QLatin1String("X"))
            x = value;
        else if (key == QLatin1String("Y"))
            y = value;
        else if (key == QLatin1String("WIDTH"))
            w = value;
        else if (key == QLatin1String("HEIGHT"))
            h = value;
    }
    return QRect(x, y, w, h);
}

bool XdoTool::focus(const QString& window) const
{
    return run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

void XdoTool::waitForPersonsPace() const
{
    // Sleeps only the remainder: 120 ms after the last input it sleeps 180 ms; before any input
    // there is no wait.
    if (m_sinceInput.isValid() && m_sinceInput.elapsed() < kPersonsPaceMs)
        QThread::msleep(static_cast<unsigned long>(kPersonsPaceMs - m_sinceInput.elapsed()));
}

// The pace is counted from when xdotool has ended: its events have then
// reached the server (it syncs as it closes the display).
bool XdoTool::input(const QStringList& arguments) const
{
    waitForPersonsPace();
    const bool sent = run(arguments);
    // Restarted whether or not the send worked, so a failed key still spaces the next one.
    m_sinceInput.start();
    return sent;
}

bool XdoTool::key(const QString& keys) const
{
    // Each key a press of its own.
    for (const QString& key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Each key is its own xdotool run, so input() paces them: "shift+Tab shift+Tab space"
        // makes three runs at least 300 ms apart. An empty text sends nothing and returns true.
        if (!input({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"), key}))
            return false;
    }
    return true;
}

bool XdoTool::keysInQuickSuccession(const QString& keys) const
{
    // One argument per key, in order, 60 ms apart.
    return input(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")}
                 + keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

bool XdoTool::holdKey(const QString& key, int ms) const
{
    waitForPersonsPace();
    const bool held = run({QStringLiteral("keydown"), key});
    if (held)
        QThread::msleep(static_cast<unsigned long>(ms));
    const bool released = held && run({QStringLiteral("keyup"), key});
    m_sinceInput.start();
    return released;
}

bool XdoTool::type(const QString& text) const
{
    // 40 ms between characters; the whole text counts as one input for the pace.
    return input({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

bool XdoTool::click(const QString& window, int x, int y) const
{
    // The pointer move is not paced; only the click is. Coordinates are relative to the window.
    return run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), window,
                QString::number(x), QString::number(y)})
           && input({QStringLiteral("click"), QStringLiteral("1")});
}

bool XdoTool::moveMouse(int x, int y) const
{
    // Not paced and does not restart the pace timer; coordinates are on the screen.
    return run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(x), QString::number(y)});
}
