#include "Platform/WinDwm.h"
#include "Platform/MachineRoot.h"

#include <QMutex>
#include <QMutexLocker>

namespace WinDwm {

namespace {

// The profile's answer for one machine root and profile generation: every
// style the program builds asks, and reading the profile means several
// file-system checks.
bool compositionOfProfile()
{
    static QMutex mutex;
    static quint64 generation = 0;
    static QByteArray root;
    static bool enabled = false;
    const quint64 currentGeneration = Machine::profileGeneration();
    const QByteArray currentRoot = qgetenv("BRELT_MACHINE_ROOT");
    QMutexLocker lock(&mutex);
    if (generation != currentGeneration || root != currentRoot) {
        enabled = Machine::profileFlag(QStringLiteral("System/DesktopComposition"));
        generation = currentGeneration;
        root = currentRoot;
    }
    return enabled;
}

} // namespace

HRESULT DwmIsCompositionEnabled(BOOL* enabled)
{
    if (!enabled)
        return E_INVALIDARG;
    *enabled = compositionOfProfile() ? TRUE : FALSE;
    return S_OK;
}

} // namespace WinDwm
