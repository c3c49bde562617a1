/*
 * Implements apartment joining and object creation: CoInitializeEx records per thread which
 * apartment kind it joined, and CoCreateInstance checks that record and the machine profile before
 * handing out either the transfer service's manager or a minimal reference-counted
 * media-components object. Each CStandInObject alive is counted so tests can see, through
 * ComTestControl::liveObjects, whether every reference was released.
 */
#include "Platform/WinCom.h"

#include "Platform/ComRefCounted.h"
#include "Platform/MachineRoot.h"
#include "Platform/TransferService.h"
#include "Platform/WinBits.h"
#include "Platform/testing/ComTestControl.h"

#include <atomic>

namespace WinCom {

const GUID kMediaComponentsClass = {0x0AF10CEC, 0x2ECD, 0x4B92, {0x95, 0x81, 0x34, 0xF6, 0xAE, 0x06, 0x37, 0xF3}};
const GUID kMediaComponentsInterface = {0xA1567595, 0x4C2F, 0x4574, {0xA6, 0xFA, 0xEC, 0xEF, 0x91, 0x7B, 0x9A, 0x40}};

namespace {

std::atomic<int> g_liveObjects{0};

// -1: no apartment yet, else the COINIT value the thread joined with.
thread_local int t_apartment = -1;

class CStandInObject : public CRefCounted<IUnknown>
{
public:
    // Counted from construction until the destructor run by the last Release.
    CStandInObject() { ++g_liveObjects; }

protected:
    ~CStandInObject() override { --g_liveObjects; }
};

} // namespace

HRESULT CoInitializeEx(void* /*reserved*/, DWORD coInit)
{
    // Any value carrying the apartment-threaded bit counts as that kind and all others as
    // multithreaded, so extra flag bits never change the kind.
    const int wanted = (coInit & COINIT_APARTMENTTHREADED) ? int(COINIT_APARTMENTTHREADED) : int(COINIT_MULTITHREADED);
    if (t_apartment < 0) {
        t_apartment = wanted;
        return S_OK;
    }
    return t_apartment == wanted ? S_FALSE : RPC_E_CHANGED_MODE;
}

HRESULT CoCreateInstance(const GUID& classId, IUnknown* outer, DWORD context, const GUID& interfaceId,
                         IUnknown** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    // The checks run in this order, so a thread without apartment gets CO_E_NOTINITIALIZED even
    // when the service is disabled.
    if (classId == WinBits::CLSID_BackgroundCopyManager && (context & CLSCTX_LOCAL_SERVER) != 0) {
        if (t_apartment < 0)
            return CO_E_NOTINITIALIZED;
        if (!Machine::profileFlag(QStringLiteral("Services/TransferService")))
            return WinBits::HRESULT_SERVICE_DISABLED;
        if (interfaceId != WinBits::IID_IBackgroundCopyManager)
            return E_NOINTERFACE;
        *object = TransferService::createManager();
        return *object ? S_OK : E_FAIL;
    }
    // The media components are an in-process server.
    const bool registered = classId == kMediaComponentsClass && (context & CLSCTX_INPROC_SERVER) != 0 &&
                            Machine::profileFlag(QStringLiteral("System/MediaComponents"));
    if (!registered)
        return REGDB_E_CLASSNOTREG;
    if (interfaceId != kMediaComponentsInterface)
        return E_NOINTERFACE;
    *object = new CStandInObject();
    return S_OK;
}

} // namespace WinCom

namespace ComTestControl {

int liveObjects()
{
    return WinCom::g_liveObjects.load();
}

} // namespace ComTestControl
