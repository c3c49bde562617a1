#pragma once
// Collects what goes to Qt's debug output while it lives (the installer's
// trace lines among it). One capture at a time.

#include <QStringList>

class QtMessageCapture
{
public:
    QtMessageCapture();
    ~QtMessageCapture();
    QtMessageCapture(const QtMessageCapture&) = delete;
    QtMessageCapture& operator=(const QtMessageCapture&) = delete;

    QStringList lines() const;
    bool contains(const QString& line) const;
    // The category of the first message with this text; empty when none came.
    QString categoryOf(const QString& line) const;
};
