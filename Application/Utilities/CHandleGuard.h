#pragma once
// Owns a handle of the platform and closes it on every way out, when it
// was ever filled. Close is the platform's closing call for that kind of
// handle, e.g. CHandleGuard<WinRegistry::HKEY, WinRegistry::RegCloseKey>.

template <typename Handle, auto Close>
class CHandleGuard
{
public:
    CHandleGuard() = default;
    ~CHandleGuard()
    {
        if (m_handle)
            Close(m_handle);
    }
    CHandleGuard(const CHandleGuard&) = delete;
    CHandleGuard& operator=(const CHandleGuard&) = delete;

    // For the call that fills it.
    Handle* receive() { return &m_handle; }
    Handle get() const { return m_handle; }

private:
    Handle m_handle{};
};
