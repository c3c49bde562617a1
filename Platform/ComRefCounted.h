#pragma once
// The reference count every object of the COM stand-in keeps: it deletes
// itself when the last reference is released.

#include "Platform/WinTypes.h"

#include <atomic>

template <typename Interface>
class CRefCounted : public Interface
{
public:
    DWORD AddRef() override { return ++m_references; }
    DWORD Release() override
    {
        const DWORD left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    std::atomic<DWORD> m_references{1};
};
