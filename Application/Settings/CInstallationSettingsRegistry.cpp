// The installer's own registry values: the installed language, the
// removable-media flag, the RunOnce autostart and the process's Path.

#include "Application/Settings/CInstallationSettings.h"

#include "Application/Utilities/CHandleGuard.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinEnvironment.h"
#include "Platform/WinRegistry.h"
#include "Platform/WinSystem.h"

#include <QtEndian>

using namespace WinRegistry;

namespace {

// Reads and writes the installer's own registry values through the WinRegistry wrappers, tracing
// most calls from start to end. The installed language is a DWORD under a HKEY_LOCAL_MACHINE key
// built from m_strManufacturer and the product code on each call. The removable-media flag is a
// text value under a fixed machine key, and the RunOnce entry goes under the current user.
// UpdatePathEnvironment copies the machine Path, with its variables expanded, into this process's
// environment. Key handles are held in a CRegistryKeyGuard, a CHandleGuard tied to RegCloseKey.
const QLatin1String kLanguageValue("LangID");
const QLatin1String kRemovableMediaKey("SOFTWARE\\Brelt\\Brelt Dorod");
const QLatin1String kRemovableMediaValue("installedFromRemovableMedia");
const QLatin1String kRunOnceKey("Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce");
const QLatin1String kEnvironmentKey("System\\CurrentControlSet\\Control\\Session Manager\\Environment");
const QLatin1String kPathValue("Path");

using CRegistryKeyGuard = CHandleGuard<HKEY, RegCloseKey>;

// Traces a failed RegCreateKeyEx with the key path and its error code.
void traceCreateFailure(const QString& keyPath, LONG errorCode)
{
    InstallerTrace::detail(QStringLiteral("RegCreateKeyEx() failed for %1 failed with ec: %2"), keyPath, errorCode);
}

// The program's file name: what follows the last folder separator.
QString programFileName(const QString& programPath)
{
    // Takes the later of the last backslash and the last slash. With neither, lastIndexOf gives -1
    // and the whole path is returned; "C:\x\setup.exe" gives "setup.exe".
    const int separator = qMax(programPath.lastIndexOf(QLatin1Char('\\')), programPath.lastIndexOf(QLatin1Char('/')));
    return programPath.mid(separator + 1);
}

// Deletes a value of a HKEY_LOCAL_MACHINE key (the key stays) and traces the
// outcome: the key path after openFailed, or one of the two other lines.
bool deleteMachineValue(const QString& keyPath, const QString& valueName, const QString& openFailed,
                        const QString& removedLine, const QString& notRemovedLine)
{
    CRegistryKeyGuard key;
    // The key is opened with KEY_ALL_ACCESS. A failure to open is traced and returns false without
    // trying the delete.
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, keyPath, KEY_ALL_ACCESS, key.receive()) != ERROR_SUCCESS) {
        InstallerTrace::write(openFailed + keyPath);
        return false;
    }
    const bool removed = RegDeleteValue(key.get(), valueName) == ERROR_SUCCESS;
    InstallerTrace::write(removed ? removedLine : notRemovedLine);
    return removed;
}

QString installedLanguageKey(const QString& manufacturer, const QString& productCode)
{
    // For manufacturer M and product code P, this gives SOFTWARE\M\Installer\P.
    return TextFill::fill(QStringLiteral("%1%2\\%3\\%4"), QStringLiteral("SOFTWARE\\"), manufacturer,
                          QStringLiteral("Installer"), productCode);
}

} // namespace

// Creates the key when needed and writes lcid as a REG_DWORD; a negative lcid wraps in the DWORD
// cast. Returns true only when the value was written.
bool CInstallationSettings::SetInstalledLanguage(const QString& productCode, int lcid)
{
    const QString method = QStringLiteral("CInstallationSettings::SetInstalledLanguage()");
    InstallerTrace::start(method);
    const QString keyPath = installedLanguageKey(m_strManufacturer, productCode);
    CRegistryKeyGuard key;
    const LONG created = RegCreateKeyEx(HKEY_LOCAL_MACHINE, keyPath, KEY_ALL_ACCESS, key.receive());
    bool stored = false;
    if (created != ERROR_SUCCESS) {
        traceCreateFailure(keyPath, created);
    } else if (RegSetValueEx(key.get(), kLanguageValue, REG_DWORD, dwordData(static_cast<DWORD>(lcid)))
               == ERROR_SUCCESS) {
        InstallerTrace::write(QStringLiteral("Setting installed language to: ") + QString::number(lcid));
        stored = true;
    }
    InstallerTrace::end(method, stored);
    return stored;
}

// Leaves lcid as the caller passed it when the key or a valid DWORD value cannot be read, and
// returns that same value, so a preset lcid doubles as the not-found result.
int CInstallationSettings::GetInstalledLanguage(const QString& productCode, int& lcid)
{
    const QString method = QStringLiteral("CInstallationSettings::GetInstalledLanguage()");
    InstallerTrace::start(method);
    const QString keyPath = installedLanguageKey(m_strManufacturer, productCode);
    CRegistryKeyGuard key;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, keyPath, KEY_QUERY_VALUE, key.receive()) != ERROR_SUCCESS) {
        InstallerTrace::detail(QStringLiteral("RegOpenKeyEx(%1) failed!"), keyPath);
    } else {
        DWORD type = REG_NONE;
        QByteArray data;
        // size tells the query to expect four bytes. The value is accepted only when exactly four
        // REG_DWORD bytes came back, and they are read as little-endian, the byte order in which
        // Windows stores a DWORD.
        DWORD size = sizeof(DWORD);
        // Anything but a DWORD would be read as a language that was never set.
        if (RegQueryValueEx(key.get(), kLanguageValue, &type, &data, &size) == ERROR_SUCCESS && type == REG_DWORD
            && size == sizeof(DWORD) && data.size() == int(sizeof(DWORD)))
            lcid = static_cast<int>(qFromLittleEndian<quint32>(data.constData()));
        else
            InstallerTrace::detail(QStringLiteral("RegQueryValueEx(%1) failed!"), kLanguageValue);
    }
    InstallerTrace::end(method, lcid);
    return lcid;
}

// Deletes only the LangID value; the product's key stays.
bool CInstallationSettings::RemoveInstalledLanguage(const QString& productCode)
{
    const QString method = QStringLiteral("CInstallationSettings::RemoveInstalledLanguage()");
    InstallerTrace::start(method);
    const bool removed = deleteMachineValue(installedLanguageKey(m_strManufacturer, productCode), kLanguageValue,
                                            QStringLiteral("RegOpenKeyEx() failed for key: "),
                                            QStringLiteral("Removed installed language setting for: ") + productCode,
                                            QStringLiteral("Removed installed language setting failed for: ")
                                                + productCode);
    InstallerTrace::end(method, removed);
    return removed;
}

// Writes "true" or "false" as REG_SZ text, creating the key when it is missing.
bool CInstallationSettings::SetMMCInstallationFlag(bool fromRemovableMedia)
{
    const QString method = QStringLiteral("CInstallationSettings::SetMMCInstallationFlag()");
    InstallerTrace::start(method);
    CRegistryKeyGuard key;
    const LONG created = RegCreateKeyEx(HKEY_LOCAL_MACHINE, kRemovableMediaKey, KEY_ALL_ACCESS, key.receive());
    bool stored = false;
    if (created != ERROR_SUCCESS) {
        traceCreateFailure(kRemovableMediaKey, created);
    } else {
        const QString text = fromRemovableMedia ? QStringLiteral("true") : QStringLiteral("false");
        // Readers expect the text without its terminating null.
        stored = RegSetValueEx(key.get(), kRemovableMediaValue, REG_SZ, stringData(text, false)) == ERROR_SUCCESS;
        if (stored)
            InstallerTrace::write(
                QStringLiteral("CInstallationSettings::SetMMCInstallationFlag() setting MMC/CD installation to: ")
                + text);
    }
    InstallerTrace::end(method, stored);
    return stored;
}

bool CInstallationSettings::RemoveMMCInstallationFlag()
{
    const QString method = QStringLiteral("CInstallationSettings::RemoveMMCInstallationFlag()");
    InstallerTrace::start(method);
    const bool removed = deleteMachineValue(
        kRemovableMediaKey, kRemovableMediaValue,
        QStringLiteral("CInstallationSettings::RemoveMMCInstallationFlag() RegOpenKeyEx() failed for key: "),
        QStringLiteral("Removed MMC installetion value"), QStringLiteral("Removed MMC installetion value failed"));
    InstallerTrace::end(method, removed);
    return removed;
}

// Registers programPath plus arguments to run once for the current user. An empty programPath
// writes nothing and returns false.
bool CInstallationSettings::AddRunOnceAutostart(const QString& programPath, const QString& arguments)
{
    const QString method = QStringLiteral("CInstallationSettings::AddRunOnceAutostart()");
    InstallerTrace::start(method);
    bool stored = false;
    if (!programPath.isEmpty()) {
        // Arguments are joined with one space: a path with arguments "/r" gives "<path> /r".
        const QString command = arguments.isEmpty() ? programPath : programPath + QLatin1Char(' ') + arguments;
        CRegistryKeyGuard key;
        const LONG created = RegCreateKeyEx(HKEY_CURRENT_USER, kRunOnceKey, KEY_ALL_ACCESS, key.receive());
        if (created != ERROR_SUCCESS) {
            InstallerTrace::write(QStringLiteral("RegCreateKeyEx() failed, ec = ") + QString::number(created));
        } else {
            // The whole command, however long: a cut one would start something else.
            const LONG result =
                RegSetValueEx(key.get(), programFileName(programPath), REG_SZ, stringData(command, true));
            InstallerTrace::write(QStringLiteral("RegSetValueEx() returned ") + QString::number(result));
            stored = result == ERROR_SUCCESS;
        }
    }
    InstallerTrace::end(method, stored);
    return stored;
}

void CInstallationSettings::UpdatePathEnvironment()
{
    const QString method = QStringLiteral("CInstallationSettings::UpdatePathEnvironment()");
    InstallerTrace::start(method);
    CRegistryKeyGuard key;
    const LONG opened = RegOpenKeyEx(HKEY_LOCAL_MACHINE, kEnvironmentKey, KEY_ALL_ACCESS, key.receive());
    if (opened != ERROR_SUCCESS) {
        InstallerTrace::write(QStringLiteral("RegOpenKeyEx failed, ec = ") + QString::number(opened));
    } else {
        // Asks for the size first, so that a Path of any length is read whole.
        DWORD size = 0;
        QByteArray data;
        LONG queried = RegQueryValueEx(key.get(), kPathValue, nullptr, nullptr, &size);
        if (queried == ERROR_SUCCESS)
            queried = RegQueryValueEx(key.get(), kPathValue, nullptr, &data, &size);
        // A failure of either query skips the environment update and traces the error code.
        if (queried != ERROR_SUCCESS) {
            InstallerTrace::write(QStringLiteral("RegQueryValueEx failed, ec = ") + QString::number(queried));
        } else {
            // Variables written as %NAME% in the stored Path are expanded before the process's
            // Path is replaced, so processes started from here later inherit the expanded value.
            const QString path = WinEnvironment::ExpandEnvironmentStrings(stringFromData(data));
            if (WinEnvironment::SetEnvironmentVariable(kPathValue, path))
                InstallerTrace::write(QStringLiteral("Path environment updated succesfully to: %s") + path);
            else
                InstallerTrace::write(QStringLiteral("SetEnvironmentVariable failed, ec = ")
                                      + QString::number(WinSystem::GetLastError()));
        }
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}

bool CInstallationSettings::ReadBackwardsCompatibilityVersion(const QString& /*upgradeCode*/, QString& /*version*/)
{
    InstallerTrace::start(
        QStringLiteral("CInstallationSettings::ReadBackwardsCompatibilityVersion(LPTSTR strUpgradeCode, LPTSTR "
                       "strVersion)"));
    return false;
}

bool CInstallationSettings::RemoveRegistryEntriesOnUninstall(const QString& /*productCode*/)
{
    InstallerTrace::start(QStringLiteral("CInstallationSettings::RemoveRegistryEntriesOnUninstall()"));
    return false;
}
