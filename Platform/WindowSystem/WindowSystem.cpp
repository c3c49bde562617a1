/*
 * Answers the window system in force: a fake a test has installed, else one Qt-based instance made
 * on first call, with install and uninstall switching between them.
 */
#include "Platform/WindowSystem/WindowSystem.h"

#include "Platform/WindowSystem/QtWindowSystem.h"
#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"

namespace {

CWindowSystem* g_installed = nullptr;

} // namespace

CWindowSystem::~CWindowSystem() = default;

CWindowSystem& WindowSystem::current()
{
    static CQtWindowSystem qtWindowSystem;
    // The Qt instance is kept even while a fake is installed, so uninstall returns to the same
    // one.
    return g_installed ? *g_installed : qtWindowSystem;
}

void WindowSystemTestControl::install(CWindowSystem* system)
{
    g_installed = system;
}

void WindowSystemTestControl::uninstall()
{
    g_installed = nullptr;
}
