// Shows what the installer's utilities read from the stand-in machine and,
// given a file, whether this machine trusts its signature.

#include "Application/Utilities/CInstallerUtils.h"
#include "Platform/MachineRoot.h"
#include "Platform/WinSystem.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    WinSystem::OSVERSIONINFOEX version;
    // The size field is set before the call because the Windows version API uses it to tell which
    // structure layout it may fill; here it is the extended layout, which includes the service
    // pack numbers.
    version.dwOSVersionInfoSize = WinSystem::OSVERSIONINFOEX_SIZE;
    WinSystem::GetVersionEx(&version);

    CInstallerUtils utils;
    // One language id yields both a display name and the code used in file names, so it is read
    // once and cast to the unsigned type both lookups take.
    const int language = CInstallerUtils::GetSystemLanguageId();
    out << "machine root:     " << Machine::rootPath() << '\n'
        << "Windows version:  " << version.dwMajorVersion << '.' << version.dwMinorVersion << '.'
        << version.dwBuildNumber << " SP" << version.wServicePackMajor << '\n'
        << "64-bit Windows:   " << (CInstallerUtils::Is64BitWindows() ? "yes" : "no") << '\n'
        << "system language:  " << language << " (" << CInstallerUtils::GetLanguageName(static_cast<quint32>(language))
        << ", files \"" << utils.GetLanguageCode(static_cast<quint32>(language)) << "\")\n";

    const QStringList arguments = QCoreApplication::arguments();
    // Only the first argument after the program name is checked; status receives the raw result
    // code, printed in hex whether or not the file is trusted.
    if (arguments.size() > 1) {
        LONG status = 0;
        const bool trusted = utils.IsFileTrusted(arguments.at(1), nullptr, &status);
        out << "signature of " << arguments.at(1) << ": " << (trusted ? "trusted" : "not trusted") << " (0x"
            << QString::number(static_cast<quint32>(status), 16) << ")\n";
    }
    return 0;
}
