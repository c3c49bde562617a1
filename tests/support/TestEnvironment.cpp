#include "tests/support/TestEnvironment.h"

#include <QByteArray>
#include <QtGlobal>

void prepareTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    if (qEnvironmentVariableIsEmpty("BRELT_SOURCE_DIR"))
        qputenv("BRELT_SOURCE_DIR", QByteArray(BRELT_SOURCE_DIR));
    if (qEnvironmentVariableIsEmpty("BRELT_BINARY_DIR"))
        qputenv("BRELT_BINARY_DIR", QByteArray(BRELT_BINARY_DIR));
}

// Sanitizer defaults, asked for by the runtimes at start-up; they live in
// this file so that every program that prepares its environment gets them.
extern "C" {

// Qt's platform plugins and font machinery keep a few objects until exit.
// Only Qt and the libraries it loads are named here, never our code.
const char* __lsan_default_suppressions()
{
    return "leak:libQt5Gui.so\n"
           "leak:libQt5Widgets.so\n"
           "leak:libQt5XcbQpa.so\n"
           "leak:libqoffscreen.so\n"
           "leak:libfontconfig.so\n"
           "leak:libfreetype.so\n"
           "leak:libdbus-1.so\n";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
