#pragma once
// Drives windows on an X server as a person would: through the server's
// keyboard and mouse, with xdotool.

#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

class XdoTool
{
public:
    explicit XdoTool(const QProcessEnvironment& display) : m_environment(display) {}

    // The first visible window whose title matches the pattern, waited
    // for; an empty text when none came in time.
    QString waitForWindow(const QString& titlePattern, int timeoutMs = 30000) const;
    // The first visible window of the process, waited for (for windows
    // without a title); an empty text when none came in time.
    QString waitForWindowOf(qint64 processId, int timeoutMs = 30000) const;
    // A visible window of the process other than the one given (a box
    // without a title over the wizard), waited for; empty when none came.
    QString waitForOtherWindowOf(qint64 processId, const QString& notThis, int timeoutMs = 30000) const;
    // True while a visible window of that title exists.
    bool windowExists(const QString& titlePattern) const;
    QRect geometry(const QString& window) const;

    // Keyboard focus to the window (there is no window manager to ask).
    bool focus(const QString& window) const;
    // Key names as xdotool knows them, separated by blanks and pressed one
    // after the other: "Return", "shift+Tab shift+Tab space".
    bool key(const QString& keys) const;
    bool type(const QString& text) const;
    // One key held down for the time, as a person leaning on it: the server
    // repeats it meanwhile.
    bool holdKey(const QString& key, int ms) const;
    // A left click at a point relative to the window.
    bool click(const QString& window, int x, int y) const;
    // The pointer to a point of the screen.
    bool moveMouse(int x, int y) const;

    // The last call's complaint.
    QString error() const { return m_error; }

private:
    bool run(const QStringList& arguments, QString* output = nullptr, int timeoutMs = 10000) const;

    QProcessEnvironment m_environment;
    mutable QString m_error;
};
