#pragma once
// COM area of the stand-in: creating an object of a registered class. The
// only class this machine knows is that of the Windows media components,
// registered when the machine profile says they are present
// ("System/MediaComponents").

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

// The base of every interface: the object goes with its last Release.
class IUnknown
{
public:
    virtual DWORD AddRef() = 0;
    virtual DWORD Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

// S_OK with *object holding one reference; REGDB_E_CLASSNOTREG for a class
// the machine does not have (or a context that does not include the
// in-process server), E_NOINTERFACE for an interface the class does not
// offer, CLASS_E_NOAGGREGATION with an outer object, E_POINTER without
// object. *object is null on failure.
HRESULT CoCreateInstance(const GUID& classId, IUnknown* outer, DWORD context, const GUID& interfaceId,
                         IUnknown** object);

} // namespace WinCom
