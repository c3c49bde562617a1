#pragma once
// The signed sample installer started as a user starts it, on a fresh copy
// of the demo machine, on the test's X server.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QCoreApplication>

class InstallerRun
{
public:
    // Copies the demo machine; machineReady() says whether that worked.
    InstallerRun();
    ~InstallerRun();
    InstallerRun(const InstallerRun&) = delete;
    InstallerRun& operator=(const InstallerRun&) = delete;

    bool machineReady() const { return !m_machine.isEmpty(); }
    QString machineRoot() const { return m_machine; }

    // Starts the installer file (the sample unless another is given) with
    // the command line. Each start saves its page pictures in a folder of
    // its own, so that a second run on the machine counts from 01 again.
    bool start(const QProcessEnvironment& display, const QStringList& arguments = {},
               const QString& installerFile = QString());
    // The next page or box the program shows, as the name its picture
    // carries ("CLanguagePage", "IxoMessageBox"), waited for; an empty text
    // when none came in time or the program ended first. The program saves
    // the picture once the page is on the screen and takes keys.
    QString waitForPage(int timeoutMs);
    // True once the program ended by itself within the time.
    bool waitForEnd(int timeoutMs);
    int exitCode() const { return m_process.exitCode(); }
    qint64 processId() const { return m_process.processId(); }
    bool crashed() const { return m_process.exitStatus() != QProcess::NormalExit; }
    QString output() const { return m_output; }

    // The names of the products the stand-in's product database holds.
    QStringList installedProducts() const;
    // Files below the package cache.
    int cachedFileCount() const;
    // The installed products whose package is not in the package cache
    // (PackageCache/<product code>/Setup/<package>), with the reason.
    QStringList productsWithoutCachedPackage() const;
    // Files below the machine's Program Files folders.
    int programFileCount() const;

    // Every installing call of this kind ("INSTALL", "REPAIR", ...) ends with
    // the code (the stand-in's msi/result file): 3010 asks for a restart,
    // 1603 fails.
    bool setInstallerResult(const QString& kind, int code);
    // The machine becomes 64-bit Windows Vista SP2.
    bool makeVista64();
    // The machine's user-interface language (a language code).
    bool setUiLanguage(int languageId);

    // Holds every installing call of the machine's Windows Installer before
    // the action (the stand-in's msi/pause-at file), until released.
    bool holdInstallingCallsAt(const QString& action);
    bool waitForHeldCall(const QString& action, int timeoutMs);
    // Stops holding further calls, then lets the waiting one go on.
    void releaseHeldCalls();
    // Lets the waiting call go on; the next one is held again.
    void releaseHeldCall();
    // Whether the machine was asked to restart (the stand-in's record).
    bool restartRequested() const;
    // Whether the installer service started a program as the desktop user
    // (the service's record).
    bool programsLaunched() const;

private:
    // Waits about that long, reading what the program writes meanwhile.
    void pump(int ms);

    QTemporaryDir m_folder;
    QString m_machine;
    QProcess m_process;
    QString m_output;
    QString m_pictures;
    int m_starts = 0;
    int m_pagesSeen = 0;
    QString m_heldAction;
};
