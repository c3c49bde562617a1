#pragma once
// The custom-action stub (Platform/tools/CustomActionStub.cpp) placed where
// a test wants a program, with its orders, and the starts it recorded.
// Test programs that include this define BRELT_CA_STUB as the stub's path.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

struct stubOrders_t {
    quint32 exitCode = 0;
    unsigned sleepMs = 0;
};

// Copies the stub to path (its folder created) with its orders.
inline void placeStub(const QString& path, const stubOrders_t& orders = stubOrders_t())
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(QStringLiteral(BRELT_CA_STUB), path)) << path.toStdString();
    QFile control(path + QStringLiteral(".stub"));
    ASSERT_TRUE(control.open(QIODevice::WriteOnly));
    control.write(QStringLiteral("EXITCODE=%1\nSLEEPMS=%2\n").arg(orders.exitCode).arg(orders.sleepMs).toUtf8());
}

// The arguments of each start of the stub at path, oldest first.
inline QList<QStringList> stubRuns(const QString& path)
{
    QList<QStringList> runs;
    QFile file(path + QStringLiteral(".runs"));
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QStringList arguments;
        for (const QJsonValue& value : QJsonDocument::fromJson(line).object().value(QStringLiteral("arguments")).toArray())
            arguments << value.toString();
        runs << arguments;
    }
    return runs;
}
