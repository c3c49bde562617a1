/*
 * Runs one installer against a private copy of the demo machine and reads what the run leaves
 * behind. The constructor copies the machine into a temporary folder. start() points the installer
 * at that copy through environment variables and gives each start its own picture folder, which
 * waitForPage() polls for numbered page pictures. The waiting methods call pump(), which collects
 * the merged program output into m_output. The other methods read or write plain files under the
 * copy: the product database, the package cache, the Program Files folders, the result and pause
 * control files under msi, and the machine.ini profile.
 */
#include "tests/e2e/support/InstallerRun.h"

#include <QSettings>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

InstallerRun::InstallerRun()
{
    // Without a temporary folder m_machine stays empty, so machineReady() reports false.
    if (!m_folder.isValid())
        return;
    const QString machine = m_folder.filePath(QStringLiteral("machine"));
    QProcess copy;
    // Because the target "machine" does not exist yet, cp makes it the copy of the root itself
    // rather than a subfolder; -a keeps modes, links and times.
    copy.start(QStringLiteral("cp"), {QStringLiteral("-a"), QStringLiteral(DEMO_MACHINE_ROOT), machine});
    // m_machine is set only after a clean exit within a minute, so a copy that failed or is still
    // unfinished never counts as ready.
    if (copy.waitForFinished(60000) && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0)
        m_machine = machine;
}

InstallerRun::~InstallerRun()
{
    // Any hold is lifted first, so no installing call is left waiting on the pause files.
    if (!m_heldAction.isEmpty())
        releaseHeldCalls();
    // Killing and waiting up to 10 s keeps the QProcess from being destroyed while its program
    // still runs.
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
    // Each start gets its own folder (pages-1, pages-2, ...), and resetting the count makes
    // waitForPage() look for "01-" again.
    m_pictures = m_folder.filePath(QStringLiteral("pages-%1").arg(++m_starts));
    m_pagesSeen = 0;
    environment.insert(QStringLiteral("BRELT_PAGE_PICTURES"), m_pictures);
    // Services the installer starts end with this test.
    environment.insert(QStringLiteral("BRELT_MACHINE_OWNER_PID"), QString::number(QCoreApplication::applicationPid()));
    m_process.setProcessEnvironment(environment);
    // Merged channels let pump() and waitForEnd() collect stdout and stderr into m_output in one
    // stream.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(installerFile.isEmpty() ? QStringLiteral(SAMPLE_INSTALLER) : installerFile, arguments);
    return m_process.waitForStarted(30000);
}

bool InstallerRun::waitForEnd(int timeoutMs)
{
    const bool ended = m_process.waitForFinished(timeoutMs);
    // Reads what is still buffered after the end or the timeout, so output() also holds the last
    // lines.
    m_output += QString::fromLocal8Bit(m_process.readAll());
    return ended;
}

QString InstallerRun::waitForPage(int timeoutMs)
{
    // The next page number is padded to two digits. With m_pagesSeen at 2 the prefix is "03-", so
    // "03-CLanguagePage.png" yields "CLanguagePage" once the prefix and the 4 characters of ".png"
    // are cut.
    const QString prefix = QStringLiteral("%1-").arg(m_pagesSeen + 1, 2, 10, QLatin1Char('0'));
    const QDeadlineTimer deadline(timeoutMs);
    do {
        const QStringList found = QDir(m_pictures).entryList({prefix + QStringLiteral("*.png")}, QDir::Files);
        if (!found.isEmpty()) {
            ++m_pagesSeen;
            return found.constFirst().mid(prefix.size()).chopped(4);
        }
        // This is checked after the folder, so a picture saved just before the program ended is
        // still returned.
        if (m_process.state() == QProcess::NotRunning)
            return QString();
        pump(100);
    } while (!deadline.hasExpired());
    return QString();
}

void InstallerRun::pump(int ms)
{
    // The program's output is read while the test waits, so that a full
    // pipe never holds the program.
    QElapsedTimer timer;
    timer.start();
    // Returns as soon as output arrives; the sleep below then fills the rest. For example, with ms
    // 100 and output after 30 ms, it reads and then sleeps 70 ms.
    m_process.waitForReadyRead(ms);
    m_output += QString::fromLocal8Bit(m_process.readAll());
    const qint64 left = ms - timer.elapsed();
    if (left > 0)
        QThread::msleep(static_cast<unsigned long>(left));
}

QStringList InstallerRun::installedProducts() const
{
    QFile file(m_machine + QStringLiteral("/msi/products.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList names;
    // A missing or malformed JSON document gives an empty array and so an empty list; the names
    // are sorted so tests can compare them in a fixed order.
    const QJsonArray products = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("products")).toArray();
    for (const QJsonValue& product : products)
        names << product.toObject().value(QStringLiteral("Info")).toObject().value(QStringLiteral("InstalledProductName")).toString();
    names.sort();
    return names;
}

int InstallerRun::cachedFileCount() const
{
    int count = 0;
    // A missing cache folder counts 0.
    QDirIterator files(m_machine + QStringLiteral("/ProgramData/BreltInstallerCache/PackageCache"), QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        ++count;
    }
    return count;
}

QStringList InstallerRun::productsWithoutCachedPackage() const
{
    QFile file(m_machine + QStringLiteral("/msi/products.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString cache = m_machine + QStringLiteral("/ProgramData/BreltInstallerCache/PackageCache/");
    QStringList missing;
    const QJsonArray products = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("products")).toArray();
    for (const QJsonValue& value : products) {
        const QJsonObject product = value.toObject();
        const QJsonObject info = product.value(QStringLiteral("Info")).toObject();
        // For example, code X and package Y give
        // <machine>/ProgramData/BreltInstallerCache/PackageCache/X/Setup/Y.
        const QString package = cache + product.value(QStringLiteral("ProductCode")).toString() + QStringLiteral("/Setup/")
            + info.value(QStringLiteral("PackageName")).toString();
        if (!QFileInfo(package).isFile())
            missing << QStringLiteral("%1 (no %2)").arg(info.value(QStringLiteral("InstalledProductName")).toString(), package);
    }
    return missing;
}

int InstallerRun::programFileCount() const
{
    int count = 0;
    // A missing folder adds nothing to the count.
    for (const QString& folder : {QStringLiteral("/Program Files"), QStringLiteral("/Program Files (x86)")}) {
        QDirIterator files(m_machine + folder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            files.next();
            ++count;
        }
    }
    return count;
}

bool InstallerRun::holdInstallingCallsAt(const QString& action)
{
    // The msi folder may not exist yet in a fresh copy.
    QDir().mkpath(m_machine + QStringLiteral("/msi"));
    QFile file(m_machine + QStringLiteral("/msi/pause-at"));
    // Truncating leaves exactly one action name in the file, followed by a newline.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(action.toUtf8() + '\n') < 0)
        return false;
    // Remembered so the destructor can lift the hold.
    m_heldAction = action;
    return true;
}

bool InstallerRun::waitForHeldCall(const QString& action, int timeoutMs)
{
    // The marker is named after the lower-cased action: "InstallFiles" is looked for as
    // msi/pause/installfiles.
    const QString marker = m_machine + QStringLiteral("/msi/pause/") + action.toLower();
    const QDeadlineTimer deadline(timeoutMs);
    while (!QFileInfo::exists(marker)) {
        // Stops waiting once the installer process has ended as well as on timeout.
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        pump(50);
    }
    return true;
}

void InstallerRun::releaseHeldCalls()
{
    // The file first: a call that starts meanwhile (a rollback's) must not wait.
    QFile::remove(m_machine + QStringLiteral("/msi/pause-at"));
    // Removing the markers afterwards lets the call that is waiting go on.
    QDir(m_machine + QStringLiteral("/msi/pause")).removeRecursively();
    m_heldAction.clear();
}

bool InstallerRun::setInstallerResult(const QString& kind, int code)
{
    QDir().mkpath(m_machine + QStringLiteral("/msi"));
    QFile file(m_machine + QStringLiteral("/msi/result"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The line holds the kind and the code, for example "INSTALL 3010\n"; it counts as written
    // only if some bytes went out.
    return file.write(QStringLiteral("%1 %2\n").arg(kind).arg(code).toUtf8()) > 0;
}

bool InstallerRun::makeVista64()
{
    // Only these keys change and the rest of machine.ini stays; sync() writes them before the
    // installer reads the file, and status() reports a failed write.
    QSettings profile(m_machine + QStringLiteral("/machine.ini"), QSettings::IniFormat);
    profile.setValue(QStringLiteral("Version/Major"), 6);
    profile.setValue(QStringLiteral("Version/Minor"), 0);
    profile.setValue(QStringLiteral("Version/Build"), 6002);
    profile.setValue(QStringLiteral("Version/ServicePackMajor"), 2);
    profile.setValue(QStringLiteral("System/Is64Bit"), true);
    profile.sync();
    return profile.status() == QSettings::NoError;
}

bool InstallerRun::setUiLanguage(int languageId)
{
    QSettings profile(m_machine + QStringLiteral("/machine.ini"), QSettings::IniFormat);
    profile.setValue(QStringLiteral("System/UserUILanguage"), languageId);
    profile.setValue(QStringLiteral("System/SystemUILanguage"), languageId);
    profile.sync();
    return profile.status() == QSettings::NoError;
}

void InstallerRun::releaseHeldCall()
{
    // pause-at and m_heldAction stay in place, so the next installing call is held again.
    QDir(m_machine + QStringLiteral("/msi/pause")).removeRecursively();
}

bool InstallerRun::restartRequested() const
{
    return QFileInfo::exists(m_machine + QStringLiteral("/restart/requests.log"));
}

bool InstallerRun::programsLaunched() const
{
    // A missing file has size 0, so a missing log and an empty log both mean no launch.
    return QFileInfo(m_machine + QStringLiteral("/InstallerService/launched.log")).size() > 0;
}
