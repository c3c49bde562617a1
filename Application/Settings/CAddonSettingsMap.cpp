/*
 * Keeps add-on settings objects in a std::map by id, each owned by a unique_ptr, so an object is
 * freed when its entry is replaced or the map goes away. Because insert moves an object rather
 * than duplicating it, each object inserted here sits under at most one id.
 */
#include "Application/Settings/CAddonSettingsMap.h"

#include "Application/Settings/CInstallationSettings.h"

CAddonSettingsMap::CAddonSettingsMap() = default;
CAddonSettingsMap::~CAddonSettingsMap() = default;

void CAddonSettingsMap::insert(const QString& id, CInstallationSettings* addon)
{
    if (!addon)
        return;
    auto same = m_entries.find(id);
    // Inserting the same object under its own id again does nothing, because resetting a
    // unique_ptr to its own pointer would free the object.
    if (same != m_entries.end() && same->second.get() == addon)
        return;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->second.get() == addon) {
            (void)it->second.release();
            m_entries.erase(it);
            break;
        }
    }
    m_entries[id].reset(addon);
}

void CAddonSettingsMap::discard(CInstallationSettings* addon)
{
    // A held object belongs to the map; deleting it here would leave a dangling entry.
    if (addon && !holds(addon))
        delete addon;
}

CInstallationSettings* CAddonSettingsMap::value(const QString& id) const
{
    const auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : it->second.get();
}

QStringList CAddonSettingsMap::ids() const
{
    QStringList keys;
    for (const auto& entry : m_entries)
        keys.append(entry.first);
    return keys;
}

bool CAddonSettingsMap::holds(const CInstallationSettings* addon) const
{
    for (const auto& entry : m_entries) {
        if (entry.second.get() == addon)
            return true;
    }
    return false;
}
