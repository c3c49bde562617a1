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
    // the command line.
    bool start(const QProcessEnvironment& display, const QStringList& arguments = {},
               const QString& installerFile = QString());
    // True once the program ended by itself within the time.
    bool waitForEnd(int timeoutMs);
    int exitCode() const { return m_process.exitCode(); }
    bool crashed() const { return m_process.exitStatus() != QProcess::NormalExit; }
    QString output() const { return m_output; }

    // The names of the products the stand-in's product database holds.
    QStringList installedProducts() const;
    // Files below the package cache.
    int cachedFileCount() const;

private:
    QTemporaryDir m_folder;
    QString m_machine;
    QProcess m_process;
    QString m_output;
};
