#include "Platform/WinDwm.h"
#include "Platform/MachineRoot.h"

namespace WinDwm {

HRESULT DwmIsCompositionEnabled(BOOL* enabled)
{
    if (!enabled)
        return E_INVALIDARG;
    *enabled = Machine::profileFlag(QStringLiteral("System/DesktopComposition")) ? TRUE : FALSE;
    return S_OK;
}

} // namespace WinDwm
