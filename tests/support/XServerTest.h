#pragma once
// Shared pieces of the tests that run real windows on an X server (their
// test command starts Xvfb): reading what the server's tools print, and a
// main() on the xcb platform with a machine root of its own.

#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// What an X tool (xwininfo, xprop, ...) printed; empty when it did not end
// within ten seconds.
inline QString xToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

inline int runTestsOnXServer(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
    prepareTestEnvironment();
    QTemporaryDir machine;
    qputenv("BRELT_MACHINE_ROOT", machine.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
