/*
 * Maps folder ids to folders below the machine root and finds the temporary folder.
 * SHGetFolderPath clears the create flag, looks up a relative folder and creates it under the
 * machine root before answering. GetTempPath reads the environment and ends its answer with "/".
 */
#include "Platform/WinFolders.h"
#include "Platform/WinEnvironment.h"
#include "Platform/MachineRoot.h"

#include <QDir>

namespace WinFolders {

namespace {

// An unknown id gives an empty string, which SHGetFolderPath answers with E_INVALIDARG.
QString relativeFolder(int csidl, bool is64Bit)
{
    const QString programFiles = is64Bit ? QStringLiteral("Program Files (x86)") : QStringLiteral("Program Files");
    switch (csidl) {
    case CSIDL_WINDOWS:
        return QStringLiteral("Windows");
    case CSIDL_SYSTEM:
        return QStringLiteral("Windows/System32");
    case CSIDL_PROGRAM_FILES:
    case CSIDL_PROGRAM_FILESX86:
        return programFiles;
    case CSIDL_PROGRAM_FILES_COMMON:
    case CSIDL_PROGRAM_FILES_COMMONX86:
        return programFiles + QStringLiteral("/Common Files");
    case CSIDL_COMMON_APPDATA:
        return QStringLiteral("ProgramData");
    case CSIDL_APPDATA:
        return QStringLiteral("Users/User/AppData/Roaming");
    case CSIDL_LOCAL_APPDATA:
        return QStringLiteral("Users/User/AppData/Local");
    default:
        return QString();
    }
}

} // namespace

HRESULT SHGetFolderPath(int csidl, QString* path)
{
    // 0x801a (CSIDL_APPDATA with CSIDL_FLAG_CREATE) is masked to 0x1a, which gives
    // Users/User/AppData/Roaming.
    const QString relative =
        relativeFolder(csidl & ~CSIDL_FLAG_CREATE, Machine::profileFlag(QStringLiteral("System/Is64Bit")));
    if (relative.isEmpty() || !path)
        return E_INVALIDARG;
    const QString folder = Machine::filePath(relative);
    // The folder is created on each call; if that fails the answer is E_FAIL and *path is left
    // unchanged.
    if (!QDir().mkpath(folder))
        return E_FAIL;
    *path = folder;
    return S_OK;
}

QString GetTempPath()
{
    // As Windows: TMP, else TEMP, else the host's temporary folder.
    QString temp;
    if (WinEnvironment::GetEnvironmentVariable(QStringLiteral("TMP"), &temp) == 0 &&
        WinEnvironment::GetEnvironmentVariable(QStringLiteral("TEMP"), &temp) == 0)
        temp = QDir::tempPath();
    // A variable holding C:\Temp comes back as C:/Temp/.
    temp.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!temp.endsWith(QLatin1Char('/')))
        temp += QLatin1Char('/');
    return temp;
}

} // namespace WinFolders
