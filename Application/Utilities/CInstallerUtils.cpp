/*
 * Answers questions about the system and languages through the platform layer's Windows calls,
 * tracing what those calls return. The object holds only the expected signer digest, taken from
 * the build at construction; the trust check reads it, and SetExpectedSignerDigest can replace it.
 * The path helpers build on GetProgramFilePath, so a failure there gives an empty folder and a
 * false IsProgramFile.
 */
#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/InstallerTrace.h"
#include "Shared/LanguageTable.h"
#include "Shared/TargetOs.h"

#include "Platform/WinProcess.h"
#include "Platform/WinSystem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

// Starts from the built-in digest, which may be empty, in which case no signer matches until
// SetExpectedSignerDigest sets one.
CInstallerUtils::CInstallerUtils()
    : QObject(nullptr)
    , m_expectedSignerDigest(BuiltInSignerDigest())
{
}

CInstallerUtils::~CInstallerUtils() = default;

QString CInstallerUtils::GetLanguageCode(quint32 languageId)
{
    return languageCodeOf(languageId);
}

QString CInstallerUtils::GetLanguageName(quint32 languageId)
{
    // Row 0 is the fallback for an unknown id, so the search starts at row 1.
    const char* englishName = kLanguageRows[0].englishName;
    for (int i = 1; i < kLanguageRowCount; ++i) {
        if (kLanguageRows[i].id == languageId) {
            englishName = kLanguageRows[i].englishName;
            break;
        }
    }
    // The English name is the translation key, so it comes back unchanged when no translation is
    // loaded.
    return QCoreApplication::translate("CInstallerUtils", englishName);
}

int CInstallerUtils::GetSystemLanguageId()
{
    int languageId = 0;
    // Kernel32 is loaded by name so that the absence of GetLocaleInfoEx can be detected at run
    // time.
    WinSystem::HMODULE kernel = WinSystem::LoadLibrary(QStringLiteral("Kernel32.dll"));
    if (kernel) {
        auto getLocaleInfoEx = reinterpret_cast<WinSystem::PFN_GetLocaleInfoEx>(
            WinSystem::GetProcAddress(kernel, "GetLocaleInfoEx"));
        if (getLocaleInfoEx) {
            QString answer;
            getLocaleInfoEx(WinSystem::LOCALE_NAME_SYSTEM_DEFAULT, WinSystem::LOCALE_ILANGUAGE, &answer);
            bool ok = false;
            // The answer is a hexadecimal string, so "0409" reads as 1033; text that does not
            // parse becomes 0.
            languageId = answer.toInt(&ok, 16);
            if (!ok)
                languageId = 0;
            InstallerTrace::detail(
                QStringLiteral("::GetLocaleInfoEx(LOCALE_NAME_SYSTEM_DEFAULT, LOCALE_ILANGUAGE) returns %1"),
                languageId);
        } else {
            InstallerTrace::write(QStringLiteral("GetLocaleInfoEx not supported"));
            // The low 16 bits of a locale id are its language id.
            languageId = static_cast<int>(WinSystem::GetSystemDefaultLCID() & 0xFFFFu);
            InstallerTrace::detail(QStringLiteral("::GetSystemDefaultLCID() returns %1"), languageId);
        }
        WinSystem::FreeLibrary(kernel);
        // A zero id, from a failed parse or lookup, falls through to the user's interface
        // language.
        if (languageId != 0)
            return languageId;
    }
    languageId = WinSystem::GetUserDefaultUILanguage();
    InstallerTrace::detail(QStringLiteral("::GetSystemDefaultUILanguage returns %1"), languageId);
    return languageId;
}

bool CInstallerUtils::Is64BitWindows()
{
    return TargetOs::is64BitWindows();
}

bool CInstallerUtils::IsVista64()
{
    const DWORD version = WinSystem::GetVersion();
    // GetVersion keeps the major version in the lowest byte and the minor version in the next
    // byte, so only 6.0 matches.
    const DWORD major = version & 0xFFu;
    const DWORD minor = (version >> 8) & 0xFFu;
    const bool vista64 = Is64BitWindows() && major == 6 && minor == 0;
    InstallerTrace::end(QStringLiteral(" CInstallerUtils::IsVista64() "), vista64 ? 1 : 0);
    return vista64;
}

QString& CInstallerUtils::GetThreePartVersion(QString& version)
{
    QStringList parts = version.split(QLatin1Char('.'), Qt::SkipEmptyParts, Qt::CaseSensitive);
    while (parts.size() < 3)
        parts.append(QStringLiteral("0"));
    version = QStringLiteral("%1.%2.%3").arg(parts.at(0), parts.at(1), parts.at(2));
    return version;
}

QString CInstallerUtils::GetProgramFilePath()
{
    QString path;
    // A null module asks for the running executable; a returned length of 0 means failure.
    if (WinProcess::GetModuleFileName(nullptr, &path) == 0) {
        InstallerTrace::detail(QStringLiteral("CInstallerUtils::GetProgramFilePath() GetModuleFileName failed, ec: %1"),
                               WinSystem::GetLastError());
        return QString();
    }
    return path;
}

QString CInstallerUtils::GetProgramFolder()
{
    const QString path = GetProgramFilePath();
    if (path.isEmpty())
        return QString();
    QString folder = QFileInfo(path).absolutePath();
    // absolutePath() ends in "/" only at a root such as "C:/", so the check avoids a doubled slash
    // there; "C:/x/setup.exe" gives "C:/x/".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool CInstallerUtils::IsProgramFile(const QString& path)
{
    const QString program = QFileInfo(GetProgramFilePath()).canonicalFilePath();
    // canonicalFilePath() is empty for a missing file, so the empty check stops a missing path
    // from matching an unnamed program.
    return !program.isEmpty() && QFileInfo(path).canonicalFilePath() == program;
}

QString CInstallerUtils::AppendLeftToRightMark(const QString& text)
{
    // The mark keeps trailing neutral characters, such as punctuation, on the text's side in
    // mixed-direction layout.
    return QStringLiteral("%1%2").arg(text, QString(QChar(0x200E)));
}

QString CInstallerUtils::AppendRightToLeftMark(const QString& text)
{
    return QStringLiteral("%1%2").arg(text, QString(QChar(0x200F)));
}
