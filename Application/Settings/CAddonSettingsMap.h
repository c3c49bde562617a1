#pragma once
// The add-on configurations of a run, by installation id. The map owns them:
// nobody else keeps a reference once they are handed over.

#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class CInstallationSettings;

class CAddonSettingsMap
{
public:
    CAddonSettingsMap();
    ~CAddonSettingsMap();
    CAddonSettingsMap(const CAddonSettingsMap&) = delete;
    CAddonSettingsMap& operator=(const CAddonSettingsMap&) = delete;

    // Takes the add-on; the entry it replaces is freed unless it is the same
    // object. An add-on already held under another id moves to this one.
    void insert(const QString& id, CInstallationSettings* addon);
    // Frees an add-on that was handed over but is not kept, unless the map
    // already holds it.
    void discard(CInstallationSettings* addon);

    CInstallationSettings* value(const QString& id) const;
    // Ascending by UTF-16 code units.
    QStringList ids() const;
    bool holds(const CInstallationSettings* addon) const;

private:
    std::map<QString, std::unique_ptr<CInstallationSettings>> m_entries;
};
