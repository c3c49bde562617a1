#pragma once
// COM area of the stand-in: apartments and creating an object of a
// registered class. This machine knows two classes: that of the Windows
// media components, registered when the machine profile says they are
// present ("System/MediaComponents"), and the transfer service's copy
// manager (WinBits.h), a local server that needs an apartment on the
// calling thread and runs unless the profile disables the service
// ("Services/TransferService").

#include "Platform/WinTypes.h"

namespace WinCom {

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;

constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);

// {0AF10CEC-2ECD-4B92-9581-34F6AE0637F3} and the interface it is asked for,
// {A1567595-4C2F-4574-A6FA-ECEF917B9A40}.
extern const GUID kMediaComponentsClass;
extern const GUID kMediaComponentsInterface;

constexpr DWORD COINIT_MULTITHREADED = 0x0;
constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;
constexpr HRESULT RPC_E_CHANGED_MODE = static_cast<HRESULT>(0x80010106u);
constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0u);

// Joins the calling thread to an apartment: S_OK the first time, S_FALSE
// when it is in that kind already, RPC_E_CHANGED_MODE when it joined the
// other kind. The stand-in keeps no count; there is no CoUninitialize.
HRESULT CoInitializeEx(void* reserved, DWORD coInit);

// The base of every interface: the object goes with its last Release.
class IUnknown
{
public:
    virtual DWORD AddRef() = 0;
    virtual DWORD Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

// S_OK with *object holding one reference; CO_E_NOTINITIALIZED for the copy
// manager on a thread without apartment, HRESULT_FROM_WIN32(1058) while the
// transfer service is disabled; REGDB_E_CLASSNOTREG for a class
// the machine does not have (or a context that does not include the
// in-process server), E_NOINTERFACE for an interface the class does not
// offer, CLASS_E_NOAGGREGATION with an outer object, E_POINTER without
// object. *object is null on failure.
HRESULT CoCreateInstance(const GUID& classId, IUnknown* outer, DWORD context, const GUID& interfaceId,
                         IUnknown** object);

} // namespace WinCom
