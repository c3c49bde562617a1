#pragma once
// A private X server for one test: Xvfb on a free display number that the
// server takes itself, stopped with the object.

#include <QProcessEnvironment>
#include <QSize>
#include <QString>

class QProcess;

class XvfbDisplay
{
public:
    explicit XvfbDisplay(QSize screen = QSize(1280, 1024));
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // True once the server answers; otherwise error() says why.
    bool isRunning() const;
    QString error() const { return m_error; }
    // ":<number>"
    QString name() const { return m_name; }
    // The caller's environment with DISPLAY on this server and Qt on X11.
    QProcessEnvironment environment() const;

private:
    QProcess* m_server = nullptr;
    QString m_name;
    QString m_error;
};
