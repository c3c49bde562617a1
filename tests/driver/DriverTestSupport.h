#pragma once
// Reading what the engine driver printed: one JSON object per line.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

#include <gtest/gtest.h>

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
