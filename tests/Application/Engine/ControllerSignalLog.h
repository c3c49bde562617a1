/*
 * Records a fixed set of controller signals as formatted text lines, so a test can compare the
 * whole sequence against an expected list. The constructor wires each signal to a lambda that
 * formats its arguments and calls add; lines, clear, waitFor and withoutFolders only read or reset
 * that list. The connections are direct, so add runs on whichever thread emits, and a mutex guards
 * the list against the test thread reading it at the same moment. Each connection uses the log as
 * its context object, so Qt drops it when the log is destroyed.
 */
#pragma once
// Every signal of the controller's start-up, written down in the order it
// arrives as one line of text: "initError(20123)", "operationTypeDetected(3,0)".

#include "Application/Engine/CInstallationController.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

class ControllerSignalLog : public QObject
{
public:
    explicit ControllerSignalLog(CInstallationController& c)
    {
        using C = CInstallationController;
        // Booleans are written as 1 or 0; for example, type 3 with launcher true becomes
        // operationTypeDetected(3,1).
        connect(&c, &C::operationTypeDetected, this, [this](C::operationType type, bool launcher) {
            add(QStringLiteral("operationTypeDetected(%1,%2)").arg(int(type)).arg(launcher ? 1 : 0));
        }, Qt::DirectConnection);
        connect(&c, &C::graphicFolderDetected, this,
                [this](QString folder) { add(QStringLiteral("graphicFolderDetected(%1)").arg(folder)); },
                Qt::DirectConnection);
        // qOverload selects each initError overload. The two produce differently shaped lines, so
        // a test can tell which one fired.
        connect(&c, qOverload<uint>(&C::initError), this,
                [this](uint code) { add(QStringLiteral("initError(%1)").arg(code)); }, Qt::DirectConnection);
        connect(&c, qOverload<uint, QString>(&C::initError), this,
                [this](uint code, QString text) { add(QStringLiteral("initError(%1,%2)").arg(code).arg(text)); },
                Qt::DirectConnection);
        connect(&c, &C::languageDetected, this,
                [this](uint id) { add(QStringLiteral("languageDetected(%1)").arg(int(id))); }, Qt::DirectConnection);
        connect(&c, &C::filecopyFinished, this,
                [this](bool ok) { add(QStringLiteral("filecopyFinished(%1)").arg(ok ? 1 : 0)); },
                Qt::DirectConnection);
        connect(&c, &C::forcedUnpackFinished, this, [this] { add(QStringLiteral("forcedUnpackFinished()")); },
                Qt::DirectConnection);
        connect(&c, &C::newerVersionInstalled, this, [this] { add(QStringLiteral("newerVersionInstalled()")); },
                Qt::DirectConnection);
        connect(&c, &C::unknownStartupMode, this, [this] { add(QStringLiteral("unknownStartupMode()")); },
                Qt::DirectConnection);
        connect(&c, &C::wuCheckFailed, this,
                [this](int result) { add(QStringLiteral("wuCheckFailed(%1)").arg(result)); }, Qt::DirectConnection);
        connect(&c, &C::wuFound, this,
                [this](bool found, bool flag, QString first, QString version, QString size) {
                    // The three-string arg fills %3 to %5 in one pass, so a percent sign inside
                    // first is not substituted again.
                    add(QStringLiteral("wuFound(%1,%2,%3,%4,%5)")
                            .arg(found ? 1 : 0)
                            .arg(flag ? 1 : 0)
                            .arg(first, version, size));
                },
                Qt::DirectConnection);
    }

    QStringList lines() const
    {
        // A copy is returned under the lock, so callers can iterate over it while signals keep
        // arriving.
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }

    // Processes events until a line starts with prefix; true when one did.
    bool waitFor(const QString& prefix, int timeoutMs = 20000) const
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            for (const QString& line : lines()) {
                if (line.startsWith(prefix))
                    return true;
            }
            // qWait processes events between polls, which lets queued work advance. The list is
            // copied afresh on each poll.
            QTest::qWait(10);
        }
        return false;
    }

    // The lines without the folder of graphicFolderDetected, which tests
    // compare on their own.
    QStringList withoutFolders() const
    {
        QStringList result;
        for (const QString& line : lines())
            result << (line.startsWith(QLatin1String("graphicFolderDetected(")) ? QStringLiteral("graphicFolderDetected")
                                                                                   : line);
        return result;
    }

private:
    void add(const QString& line)
    {
        QMutexLocker lock(&m_mutex);
        m_lines << line;
    }

    // The mutex is mutable so that the const readers can lock it.
    mutable QMutex m_mutex;
    QStringList m_lines;
};
