/*
 * Ends a run through a replaceable handler kept in a function-local static, and falls back to the
 * Qt event loop's exit while none is set.
 */
#include "Application/UI/ApplicationExit.h"

#include <QCoreApplication>

namespace {

ApplicationExit::handler_t& handler()
{
    static ApplicationExit::handler_t instance;
    return instance;
}

} // namespace

void ApplicationExit::exit(int exitCode)
{
    if (handler())
        handler()(exitCode);
    else
        QCoreApplication::exit(exitCode);
}

void ApplicationExit::setHandler(handler_t replacement)
{
    handler() = std::move(replacement);
}
