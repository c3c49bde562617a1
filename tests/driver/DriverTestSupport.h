#pragma once
// Running the engine driver as a child process (ENGINE_DRIVER, defined by
// the test target) and reading what it printed: one JSON object per line.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

struct driverProcess_t {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the driver with these arguments to its end; one that does not end
// within waitMs, or crashes, fails the test. whileRunning, when given, is
// called once the driver started, for what a test does beside the run.
inline driverProcess_t runEngineDriver(const QStringList& arguments, int waitMs,
                                       const std::function<void()>& whileRunning = nullptr)
{
    QProcess process;
    process.start(QStringLiteral(ENGINE_DRIVER), arguments);
    if (whileRunning && process.waitForStarted())
        whileRunning();
    const bool ended = process.waitForFinished(waitMs);
    EXPECT_TRUE(ended) << "the driver did not end";
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    driverProcess_t run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline QList<QJsonObject> parseLines(const QByteArray& output)
{
    QList<QJsonObject> objects;
    const QList<QByteArray> lines = output.split('\n');
    for (int index = 0; index < lines.size(); ++index) {
        if (lines.at(index).isEmpty() && index == lines.size() - 1)
            break;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(lines.at(index), &error);
        EXPECT_TRUE(document.isObject()) << "line " << index + 1 << ": " << lines.at(index).toStdString();
        objects.append(document.object());
    }
    return objects;
}

// A JSON text written in a test, as a value.
inline QJsonValue json(const char* text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + text + "]");
    EXPECT_TRUE(document.isArray()) << text;
    return document.array().at(0);
}

inline QString kindOf(const QJsonObject& line)
{
    return line.value(QStringLiteral("kind")).toString();
}

inline void PrintTo(const QJsonObject& object, std::ostream* out)
{
    *out << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}
