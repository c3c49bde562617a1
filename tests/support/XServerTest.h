#pragma once
// Shared pieces of the tests that run real windows on an X server (their
// test command starts Xvfb): reading what the server's tools print, and a
// main() on the xcb platform with a machine root of its own, whose windows
// must not bring the OpenGL stack.

#include "tests/support/OpenGlStack.h"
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

// Once every test has shown its windows: none of them brought the OpenGL
// stack into the program. Checked on the cause, the mapped files, since the
// leak some drivers make shows only on some processors.
class NoOpenGlStackAfterTheTests : public ::testing::Environment
{
public:
    void TearDown() override
    {
        const QStringList mapped = openGlStackMappedBy(QCoreApplication::applicationPid());
        EXPECT_TRUE(mapped.isEmpty()) << "the test windows brought the OpenGL stack: "
                                      << mapped.join(QLatin1Char(' ')).toStdString();
    }
};

// withApplication, when given, runs once the application exists (to set a
// style, say).
inline int runTestsOnXServer(int argc, char** argv, void (*withApplication)() = nullptr)
{
    qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
    prepareTestEnvironment();
    QTemporaryDir machine;
    qputenv("BRELT_MACHINE_ROOT", machine.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    if (withApplication)
        withApplication();
    // GoogleTest owns and deletes it.
    ::testing::AddGlobalTestEnvironment(new NoOpenGlStackAfterTheTests);
    return RUN_ALL_TESTS();
}
