#include "tests/support/TestEnvironment.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
#define BRELT_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRELT_LEAK_CHECK 1
#endif
#endif

#if defined(BRELT_LEAK_CHECK)
#include <sanitizer/lsan_interface.h>
#endif

void prepareTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    if (qEnvironmentVariableIsEmpty("BRELT_SOURCE_DIR"))
        qputenv("BRELT_SOURCE_DIR", QByteArray(BRELT_SOURCE_DIR));
    if (qEnvironmentVariableIsEmpty("BRELT_BINARY_DIR"))
        qputenv("BRELT_BINARY_DIR", QByteArray(BRELT_BINARY_DIR));
    // Tests never talk to a desktop's session bus. Qt's X11 platform asks
    // for one at start-up; with no address at all, the bus library tries to
    // start one for the display, and leaks its read buffer when that fails.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=/nonexistent/brelt-tests-have-no-session-bus"));
    // Windows draw without OpenGL, as the installer's do. Otherwise the X11
    // platform loads its OpenGL integration with the first window, and with
    // it a driver; Mesa's software driver keeps a block it never frees on
    // some processors, which the leak check rightly reports.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

namespace {

// The offscreen platform never deletes its screens: a screen and the
// platform's half of it point at each other, so at exit the pair and all
// they hold are one unreachable cycle, made in the platform plug-in whose
// functions have no names to suppress by. The screens are Qt's, so they
// are taken out of the check by object, at start-up, before any code of ours
// runs.
void keepPlatformScreens()
{
#if defined(BRELT_LEAK_CHECK)
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens)
        __lsan_ignore_object(screen);
#endif
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(keepPlatformScreens)

// No leak suppressions. LeakSanitizer matches a pattern against every frame
// of a leak's stack, so a pattern naming a library would hide every leak our
// code makes inside a slot, an event or a paint; and as Qt's libraries have
// no frame pointers, the stack it records for what Qt makes ends at the
// first function in Qt, short of the one that keeps the object. What Qt
// keeps to exit is taken out at its source instead: the screens above, and
// the session bus that the tests do not have.

// Sanitizer defaults, asked for by the runtimes at start-up; they live in
// this file so that every program that prepares its environment gets them.
extern "C" {

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
