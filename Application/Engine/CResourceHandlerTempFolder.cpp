// The repair of a missing or unwritable temporary folder through the
// user's TMP and TEMP, and its undoing. Nothing calls them yet.

#include "Application/Engine/CResourceHandler.h"
#include "Platform/WinEnvironment.h"
#include "Platform/WinFolders.h"
#include "Platform/WinMessages.h"
#include "Platform/WinRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace WinRegistry;

namespace {

const QLatin1String kRepairedTemp("%USERPROFILE%\\Local Settings\\Temp");
const QLatin1String kEnvironmentKey("Environment");
constexpr UINT kBroadcastTimeoutMs = 5000;

class CEnvironmentKey
{
public:
    CEnvironmentKey() { m_opened = RegOpenKeyEx(HKEY_CURRENT_USER, kEnvironmentKey, KEY_ALL_ACCESS, &m_key) == ERROR_SUCCESS; }
    ~CEnvironmentKey()
    {
        if (m_opened)
            RegCloseKey(m_key);
    }
    CEnvironmentKey(const CEnvironmentKey&) = delete;
    CEnvironmentKey& operator=(const CEnvironmentKey&) = delete;
    bool opened() const { return m_opened; }
    HKEY get() const { return m_key; }

    // The whole value, whatever its length.
    bool read(const QString& name, DWORD* type, QByteArray* data) const
    {
        DWORD size = 0;
        if (RegQueryValueEx(m_key, name, type, nullptr, &size) != ERROR_SUCCESS)
            return false;
        return RegQueryValueEx(m_key, name, type, data, &size) == ERROR_SUCCESS;
    }

private:
    HKEY m_key = nullptr;
    bool m_opened = false;
};

// Other programs learn of the changed environment; the blocking form with
// a time-out, since the text must reach them.
void broadcastEnvironmentChange()
{
    quintptr result = 0;
    WinMessages::SendMessageTimeout(WinMessages::HWND_BROADCAST, WinMessages::WM_SETTINGCHANGE, 0, kEnvironmentKey,
                                    WinMessages::SMTO_ABORTIFHUNG, kBroadcastTimeoutMs, &result);
}

// A file can be created in the folder. The test file has a name of its
// own and is created exclusively: a link planted in the folder is never
// written through.
bool isWritableFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("i_XXXXXX.tmp")));
    return probe.open();
}

} // namespace

void CResourceHandler::EnsureTempFolder()
{
    m_tempState = 0;
    QString temp = WinFolders::GetTempPath();
    if (!isWritableFolder(temp)) {
        CEnvironmentKey key;
        if (key.opened()) {
            DWORD type = 0;
            QByteArray previous;
            if (key.read(QStringLiteral("TMP"), &type, &previous)) {
                m_savedTmpType = type;
                m_savedTmp = std::make_unique<QByteArray>(previous);
                m_tempState = 2;
            } else {
                m_tempState = 1;
            }
            const QByteArray repaired = stringData(kRepairedTemp, true);
            RegSetValueEx(key.get(), QStringLiteral("TMP"), REG_EXPAND_SZ, repaired);
            RegSetValueEx(key.get(), QStringLiteral("TEMP"), REG_EXPAND_SZ, repaired);
            broadcastEnvironmentChange();
        }
        WinEnvironment::SetEnvironmentVariable(QStringLiteral("TMP"),
                                               WinEnvironment::ExpandEnvironmentStrings(kRepairedTemp));
        temp = WinFolders::GetTempPath();
    }
    EnsureFolderExists(temp);
}

void CResourceHandler::RestoreTempFolder()
{
    if (m_tempState == 0)
        return;
    {
        CEnvironmentKey key;
        DWORD type = 0;
        QByteArray current;
        // Only what the repair wrote is undone: a value changed since stays.
        if (key.opened() && key.read(QStringLiteral("TMP"), &type, &current) &&
            stringFromData(current) == kRepairedTemp) {
            if (m_tempState == 1)
                RegDeleteValue(key.get(), QStringLiteral("TMP"));
            else if (m_savedTmp)
                RegSetValueEx(key.get(), QStringLiteral("TMP"), m_savedTmpType, *m_savedTmp);
            broadcastEnvironmentChange();
        }
    }
    m_savedTmp.reset();
    m_tempState = 0;
}
