#pragma once
// Drives windows on an X server as a person would: through the server's
// keyboard and mouse, with xdotool. The one way the tests press keys and
// buttons on a real server.
//
// A person's separate presses are never quicker than a few hundred
// milliseconds; the installer drops a second Return within half the
// double-click time of the last, and its buttons a second click, as a
// double press. So every key and click sent here waits until kPersonsPaceMs
// have passed since the last one this tool sent, each key of a sequence
// included. Tests that press quickly on purpose say so:
// keysInQuickSuccession(), holdKey().

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

class XdoTool
{
public:
    // More than half Qt's default double-click time (400 ms).
    static constexpr int kPersonsPaceMs = 300;

    explicit XdoTool(const QProcessEnvironment& display) : m_environment(display) {}
    // A tool for the display named so (":3"): this process's environment
    // with DISPLAY set to it.
    static XdoTool onDisplay(const QString& display);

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
    // after the other at a person's pace: "Return", "shift+Tab shift+Tab
    // space".
    bool key(const QString& keys) const;
    // The same keys struck as quickly as a script can: for tests of what
    // the program does with presses no person makes.
    bool keysInQuickSuccession(const QString& keys) const;
    // Text into the focused field, at a typist's pace.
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
    // The first visible window xdotool's search finds, asked again until
    // the time is up; empty when none came.
    QString waitForFirstFound(const QStringList& search, int timeoutMs) const;
    // Waits until a person could press again.
    void waitForPersonsPace() const;
    // One key or click at a person's pace; the pace counts from its end.
    bool input(const QStringList& arguments) const;

    QProcessEnvironment m_environment;
    mutable QString m_error;
    // Since the last key or click this tool sent; invalid before the first.
    mutable QElapsedTimer m_sinceInput;
};
