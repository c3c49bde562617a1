#include "tests/e2e/support/XvfbDisplay.h"

#include <QDeadlineTimer>
#include <QProcess>

namespace {

constexpr int kStartTimeoutMs = 15000;

} // namespace

XvfbDisplay::XvfbDisplay(QSize screen)
{
    // Tests run side by side: the server takes a free display number itself,
    // under its lock file, and writes it once it accepts clients. A number
    // chosen here could be taken by another test's server in between, and
    // that server would then answer for ours.
    auto* server = new QProcess;
    // Not the test's own stderr: a server left behind by a test that died
    // would hold the test runner's output open, and the runner would wait
    // for it for good.
    server->setStandardErrorFile(QProcess::nullDevice());
    server->start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server->waitForStarted(5000)) {
        m_error = QStringLiteral("Xvfb does not start: %1 (scripts/install-deps.sh installs it)").arg(server->errorString());
        delete server;
        return;
    }
    QByteArray written;
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!written.contains('\n') && !deadline.hasExpired() && server->state() == QProcess::Running) {
        server->waitForReadyRead(100);
        written += server->readAllStandardOutput();
    }
    bool ok = false;
    const int number = written.trimmed().toInt(&ok);
    if (!ok || number < 0) {
        m_error = QStringLiteral("Xvfb named no display within %1 ms").arg(kStartTimeoutMs);
        server->kill();
        server->waitForFinished(5000);
        delete server;
        return;
    }
    m_server = server;
    m_name = QStringLiteral(":%1").arg(number);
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
