#include "tests/e2e/support/InstallerRun.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

InstallerRun::InstallerRun()
{
    if (!m_folder.isValid())
        return;
    const QString machine = m_folder.filePath(QStringLiteral("machine"));
    QProcess copy;
    copy.start(QStringLiteral("cp"), {QStringLiteral("-a"), QStringLiteral(DEMO_MACHINE_ROOT), machine});
    if (copy.waitForFinished(60000) && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0)
        m_machine = machine;
}

InstallerRun::~InstallerRun()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

bool InstallerRun::start(const QProcessEnvironment& display, const QStringList& arguments,
                         const QString& installerFile)
{
    QProcessEnvironment environment = display;
    environment.insert(QStringLiteral("BRELT_MACHINE_ROOT"), m_machine);
    // Services the installer starts end with this test.
    environment.insert(QStringLiteral("BRELT_MACHINE_OWNER_PID"), QString::number(QCoreApplication::applicationPid()));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(installerFile.isEmpty() ? QStringLiteral(SAMPLE_INSTALLER) : installerFile, arguments);
    return m_process.waitForStarted(30000);
}

bool InstallerRun::waitForEnd(int timeoutMs)
{
    const bool ended = m_process.waitForFinished(timeoutMs);
    m_output += QString::fromLocal8Bit(m_process.readAll());
    return ended;
}

QStringList InstallerRun::installedProducts() const
{
    QFile file(m_machine + QStringLiteral("/msi/products.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    const QJsonArray products = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("products")).toArray();
    for (const QJsonValue& product : products)
        names << product.toObject().value(QStringLiteral("Info")).toObject().value(QStringLiteral("InstalledProductName")).toString();
    names.sort();
    return names;
}

int InstallerRun::cachedFileCount() const
{
    int count = 0;
    QDirIterator files(m_machine + QStringLiteral("/ProgramData/BreltInstallerCache/PackageCache"), QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        ++count;
    }
    return count;
}
