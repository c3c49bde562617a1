#include "tests/support/TestEnvironment.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

const char kSanitizerSymbolizeOption[] = "symbolize=0";

} // namespace

void prepareTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    if (qEnvironmentVariableIsEmpty("BRELT_SOURCE_DIR"))
        qputenv("BRELT_SOURCE_DIR", QByteArray(BRELT_SOURCE_DIR));
    if (qEnvironmentVariableIsEmpty("BRELT_BINARY_DIR"))
        qputenv("BRELT_BINARY_DIR", QByteArray(BRELT_BINARY_DIR));
    // The programs a test starts (the installer, the engine driver, the
    // stand-ins) skip the symbolizer too; see __asan_default_options.
    if (!qEnvironmentVariableIsSet("ASAN_OPTIONS"))
        qputenv("ASAN_OPTIONS", QByteArray(kSanitizerSymbolizeOption));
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

// The symbolizer reads the debug information of every module loaded, and
// at every exit LeakSanitizer asks it about the stacks it matches against
// the suppressions above, which name modules only: half the time of a
// small test. Reports then name modules and offsets; ASAN_OPTIONS=symbolize=1
// gives function names and lines. Weak: a program with options of its own
// (the fuzz targets) keeps them.
__attribute__((weak)) const char* __asan_default_options()
{
    return kSanitizerSymbolizeOption;
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
