#include "tests/e2e/support/XvfbDisplay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {

constexpr int kFirstDisplay = 90;
constexpr int kDisplaysTried = 60;
constexpr int kStartTimeoutMs = 15000;

} // namespace

XvfbDisplay::XvfbDisplay(QSize screen)
{
    // Tests run side by side: start where this process's number points and
    // take the first number no other server holds.
    const int offset = int(QCoreApplication::applicationPid() % kDisplaysTried);
    for (int i = 0; i < kDisplaysTried; ++i) {
        const int number = kFirstDisplay + (offset + i) % kDisplaysTried;
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            || QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            continue;
        if (startOn(number, screen))
            return;
    }
    if (m_error.isEmpty())
        m_error = QStringLiteral("no free X display between :%1 and :%2").arg(kFirstDisplay).arg(kFirstDisplay + kDisplaysTried - 1);
}

XvfbDisplay::~XvfbDisplay()
{
    if (!m_server)
        return;
    m_server->terminate();
    if (!m_server->waitForFinished(5000)) {
        m_server->kill();
        m_server->waitForFinished(5000);
    }
    delete m_server;
}

bool XvfbDisplay::startOn(int number, QSize screen)
{
    auto* server = new QProcess;
    server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server->setStandardOutputFile(QProcess::nullDevice());
    const QString name = QStringLiteral(":%1").arg(number);
    server->start(QStringLiteral("Xvfb"),
                  {name, QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server->waitForStarted(5000)) {
        m_error = QStringLiteral("Xvfb does not start: %1 (scripts/install-deps.sh installs it)").arg(server->errorString());
        delete server;
        return false;
    }
    m_server = server;
    m_name = name;
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        if (server->state() == QProcess::NotRunning)
            break; // the number was taken after all
        if (answers())
            return true;
        QThread::msleep(50);
    }
    server->kill();
    server->waitForFinished(5000);
    delete server;
    m_server = nullptr;
    m_name.clear();
    m_error = QStringLiteral("Xvfb on %1 did not answer").arg(name);
    return false;
}

bool XvfbDisplay::answers() const
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral("xdpyinfo"), {QStringLiteral("-display"), m_name});
    return probe.waitForFinished(5000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

bool XvfbDisplay::isRunning() const
{
    return m_server && m_server->state() == QProcess::Running;
}

QProcessEnvironment XvfbDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_name);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}
