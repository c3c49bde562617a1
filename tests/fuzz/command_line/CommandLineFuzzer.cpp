// Arbitrary bytes as a command line: one argument per line (UTF-8), applied
// to a run's settings that hold a configuration with packages, and to a
// fresh settings object as the start of every run does, with tracing on.

#include "Application/Settings/CInstallationSettings.h"
#include "Shared/InstallerTrace.h"
#include "tests/support/Utf16Text.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

// Installed as the Qt message handler; it discards every message.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
}

QByteArray configurationBytes()
{
    // PKG1 is named as the main package and PKG3 as an addon; PKG2 is listed but is neither.
    return utf16WithByteOrderMark(
        QStringLiteral("[GENERAL]\r\nTARGETFOLDER=Brelt\\Dorod\r\nMAINPACKAGE=PKG1\r\nADDONPACKAGES=PKG3\r\n"
                       "[WEBUPDATE]\r\nENABLED=1\r\n"
                       "[PKG1]\r\nPACKAGENAME=Main.msi\r\nPRODUCTCODE={1}\r\n"
                       "[PKG2]\r\nPACKAGENAME=Second.msi\r\nPRODUCTCODE={2}\r\n"
                       "[PKG3]\r\nPACKAGENAME=Addon.msi\r\nINSTALLATIONID=addon\r\n"));
}

// Calls the getters over what the command line can set and discards their results; each list is
// read until its getter returns false.
void askEverything(const CInstallationSettings& settings)
{
    installerSilentMode_t silent;
    settings.GetSilentMode(silent);
    QString text;
    bool flag = false;
    settings.GetTargetFolder(text, flag);
    int number = 0;
    settings.GetCmdLineLanguage(number);
    settings.GetXOption(number);
    settings.GetUnpackPath(text);
    for (unsigned i = 0; settings.GetMaintenanceValue(i, text); ++i) {
    }
    pkgInfo_t* package = nullptr;
    for (unsigned i = 0; settings.GetPackage(i, package); ++i)
        (void)(package->customOptions.size() + package->patchFiles.size());
    // Casting -1 gives the largest unsigned index, a lookup past the end of the list.
    settings.GetPackage(static_cast<unsigned>(-1), package);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The lambda runs once per process; later inputs reuse the same configuration bytes.
    static const QByteArray configuration = [] {
        qInstallMessageHandler(dropMessage);
        return configurationBytes();
    }();
    installerLoggingEnabled = true;

    // Qt keeps empty parts, so empty input gives one empty argument, and "a\nb\n" gives "a", "b"
    // and "" before the program path is prepended.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QStringList arguments = text.split(QLatin1Char('\n'));
    arguments.prepend(QStringLiteral("C:\\Installer\\Setup.exe"));

    CInstallationSettings settings;
    CUtf16LineBuffer reader(configuration);
    settings.LoadSettings(reader);
    settings.SetCommandLineArguments(arguments);
    settings.LoadSettingsFromCmdLine();
    askEverything(settings);
    // Once more: the options apply again over what they set.
    settings.LoadSettingsFromCmdLine();
    askEverything(settings);

    // No configuration is loaded here, so the options meet default settings.
    CInstallationSettings startup;
    startup.SetCommandLineArguments(arguments);
    startup.LoadSettingsFromCmdLine();
    askEverything(startup);

    for (const QString& argument : qAsConst(arguments)) {
        QString key;
        QStringList values;
        CInstallationSettings::SplitCmdLineArgument(argument, key, values);
        // values.value(0) is an empty string when the argument has no values, so every argument
        // reaches ParseSilentMode.
        startup.ParseSilentMode(values.value(0));
    }
    return 0;
}
