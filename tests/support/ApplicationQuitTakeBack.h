#pragma once
// The engine ends the application once a downloaded installer runs. A test
// program goes on after that: the end is taken back here, so that later
// event loops (modal boxes, signal waits) run instead of returning at once.

#include <QCoreApplication>
#include <QTimer>

inline void takeBackApplicationQuit()
{
    // The application's own loop runs whatever end is still queued, and
    // leaves the "quit now" state cleared when it returns.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}
