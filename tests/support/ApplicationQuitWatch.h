#pragma once
// Whether something asked the application to end its event loop. The main
// window alone ends a run; the engine tells it and never quits by itself.

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

// True when a quit or an exit reached the application or waits in its
// event queue. One that came is taken back, so that later event loops
// (modal boxes, signal waits) run instead of returning at once.
inline bool applicationAskedToQuit()
{
    const int notAsked = 4242;
    QEventLoop loop;
    // Comes after whatever was queued before it.
    QTimer::singleShot(50, &loop, [&loop, notAsked] { loop.exit(notAsked); });
    const bool asked = loop.exec() != notAsked;
    if (asked) {
        // The application's own loop clears the "quit now" state it leaves.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    return asked;
}
