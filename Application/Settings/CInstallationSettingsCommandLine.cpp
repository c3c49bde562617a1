// The command line: "/KEY=value;value" options and the silent-mode flags.

#include "Application/Settings/CInstallationSettings.h"

#include "Application/Settings/ConfigValue.h"
#include "Shared/InstallerTrace.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// One letter of a /SILENT value and the index in m_silentMode.flags that the letter turns on.
struct silentLetter_t {
    char letter;
    int flag;
};

// ParseSilentMode tests each letter with a case-sensitive contains, so letters may come in any
// order, and "pf" turns nothing on while "PF" turns on P and F.
const silentLetter_t kSilentLetters[] = {
    {'G', SILENT_SHOW_LANGUAGE_AND_DOWNLOAD},
    {'W', SILENT_SHOW_SELECTION},
    {'L', SILENT_SHOW_LICENCE},
    {'R', SILENT_FLAG_R},
    {'M', SILENT_FLAG_M},
    {'T', SILENT_FLAG_T},
    {'P', SILENT_SHOW_PROGRESS},
    {'F', SILENT_SHOW_FINISH},
    {'I', SILENT_FLAG_I},
    {'E', SILENT_SHOW_ERRORS},
    {'C', SILENT_FLAG_C},
};

} // namespace

// Everything after the first '=' is split on ';' and empty parts are dropped. "/PATCH=Main;a.msp"
// gives key "PATCH" with values ("Main", "a.msp"), while "/X" and "/X=" both give key "X" with no
// values.
void CInstallationSettings::SplitCmdLineArgument(const QString& argument, QString& key, QStringList& values)
{
    // The first character is the switch, whatever it is.
    const QString option = argument.trimmed().mid(1);
    const int equals = option.indexOf(QLatin1Char('='));
    key = equals < 0 ? option : option.left(equals);
    values = equals < 0 ? QStringList() : option.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Returns how many arguments StoreCmdLineSetting accepts. A list set beforehand is used instead of
// the process arguments, and the list is filled once, so later calls read the same list. The
// program path in the first entry is parsed like any other argument.
int CInstallationSettings::LoadSettingsFromCmdLine()
{
    if (m_argumentList.isEmpty())
        m_argumentList = QCoreApplication::arguments();
    const QStringList arguments = m_argumentList;
    InstallerTrace::detail(QStringLiteral("CInstallationSettings::LoadSettingsFromCmdLine() total args: %1"),
                           arguments.size());
    int recognised = 0;
    for (int i = 0; i < arguments.size(); ++i) {
        InstallerTrace::detail(QStringLiteral("CInstallationSettings::LoadSettingsFromCmdLine() arg(%1): %2"), i,
                               arguments.at(i));
        QString key;
        QStringList values;
        SplitCmdLineArgument(arguments.at(i), key, values);
        if (StoreCmdLineSetting(key, values))
            ++recognised;
    }
    return recognised;
}

// Returns true for a known key it accepts. An empty key (from "/" or "/=x"), an unknown key, or a
// value-taking option given no value returns false. Several options return true even when their
// values change nothing.
bool CInstallationSettings::StoreCmdLineSetting(const QString& key, const QStringList& values)
{
    InstallerTrace::write(QStringLiteral("CInstallationSettings::StoreCmdLineSetting() setting: ") + key);
    if (!values.isEmpty())
        InstallerTrace::write(QStringLiteral("CInstallationSettings::StoreCmdLineSetting() values(0): ")
                              + values.first());
    if (key.isEmpty())
        return false;

    // Keys compare exactly: "/target" is no option.
    const auto keyIs = [&key](const char* longName, const char* shortName) {
        return key == QLatin1String(longName) || (shortName && key == QLatin1String(shortName));
    };
    // The options that take their first value change nothing without one.
    const bool hasValue = !values.isEmpty();
    // value(0) gives an empty string when there are no values, so first can be read on every path.
    const QString first = values.value(0);

    if (keyIs("TARGET", "T")) {
        if (!hasValue)
            return false;
        m_strTargetFolder = first;
        m_bTargetFromCommandLine = true;
        return true;
    }
    if (keyIs("SILENT", "S"))
        return hasValue && ParseSilentMode(first);
    if (keyIs("LANG", "L")) {
        if (!hasValue)
            return false;
        m_nCmdLineLanguage = ConfigValue::unsignedDecimal(first);
        return true;
    }
    // With no value, m_nXValue becomes 0; with exactly one value "ALL", it becomes 1. Any other
    // values keep the earlier m_nXValue but still mark the option as given.
    if (keyIs("X", nullptr)) {
        m_bXGiven = true;
        if (!hasValue)
            m_nXValue = 0;
        else if (values.size() == 1 && first == QLatin1String("ALL"))
            m_nXValue = 1;
        return true;
    }
    // The match is exact and case-sensitive; with no value, first is empty, so the option is
    // refused.
    if (keyIs("LOG", nullptr)) {
        if (first == QLatin1String("OFF"))
            m_bLogOff = true;
        else if (first == QLatin1String("ON"))
            m_bLogOff = false;
        else
            return false;
        return true;
    }
    // The bare switch turns maintenance on; with values it turns maintenance off and stores the
    // values instead.
    if (keyIs("MAINTENANCE", "M")) {
        m_bMaintenance = !hasValue;
        if (hasValue)
            m_maintenanceValues = values;
        return true;
    }
    // ExcludePackage matches package name or product code and leaves the main package in place;
    // unknown names are skipped and the option is still accepted.
    if (keyIs("EXCLUDE", "E")) {
        for (const QString& name : values)
            ExcludePackage(name, false);
        return true;
    }
    if (keyIs("UNPACK", "U")) {
        if (!hasValue)
            return false;
        m_bUnpackGiven = true;
        m_strUnpackPath = first;
        return true;
    }
    if (keyIs("DISABLE", "D")) {
        if (values.contains(QStringLiteral("AUTORUN")))
            m_bAutorunDisabled = true;
        if (values.contains(QStringLiteral("WEBUPDATE")))
            m_strWebUpdateEnabled = QStringLiteral("0");
        return true;
    }
    // One value sets the options for every package; two values set them on the package FindPackage
    // finds by the first value. Any other count, or an unknown package, changes nothing but is
    // still accepted.
    if (keyIs("MSI_CUSTOM_OPTIONS", "O")) {
        pkgInfo_t* package = nullptr;
        if (values.size() == 1)
            m_strCommonCustomOptions = first;
        else if (values.size() == 2 && FindPackage(first, package))
            package->customOptions = values.at(1);
        return true;
    }
    if (keyIs("REINSTALLMODE", "RM")) {
        if (!hasValue)
            return false;
        m_strReinstallMode = first;
        return true;
    }
    // With one value the package at GetMainPackageIndex is patched; with two, the first value
    // names the package. The file is appended only if it exists right now, and only packages
    // already in the list can receive it.
    if (keyIs("PATCH", "P")) {
        pkgInfo_t* package = nullptr;
        bool found = false;
        QString file;
        if (values.size() == 1) {
            found = GetPackage(static_cast<unsigned>(GetMainPackageIndex()), package);
            file = first;
        } else if (values.size() == 2) {
            found = FindPackage(first, package);
            file = values.at(1);
        }
        if (found && QFile::exists(file))
            package->patchFiles.append(file);
        return true;
    }
    if (keyIs("TEST", nullptr)) {
        installerLoggingEnabled = true;
        return true;
    }
    if (keyIs("CHECK_WU", nullptr)) {
        m_bCheckWebUpdate = true;
        return true;
    }
    if (keyIs("JQW", nullptr)) {
        m_bUpdaterToolMode = true;
        return true;
    }
    if (keyIs("MMC_PATH", nullptr)) {
        if (!hasValue)
            return false;
        m_strMMCPath = first;
        return true;
    }
    if (keyIs("PATCH_UPDATE", nullptr)) {
        m_bPatchUpdate = true;
        return true;
    }
    InstallerTrace::write(QStringLiteral("Unknown setting: ") + key);
    return false;
}

// A non-empty value clears every flag from SILENT_SHOW_LANGUAGE_AND_DOWNLOAD through SILENT_FLAG_T
// by enum position and sets SILENT_FLAG_C. Exactly "1" means fully silent and reads no letters.
// Otherwise SILENT_FULLY is cleared and each kSilentLetters letter found sets its flag, so "PF"
// turns on P and F besides SILENT_FLAG_C, and "1P" is read as letters.
bool CInstallationSettings::ParseSilentMode(const QString& value)
{
    if (value.isEmpty())
        return false;
    bool* flags = m_silentMode.flags;
    for (int i = SILENT_SHOW_LANGUAGE_AND_DOWNLOAD; i <= SILENT_FLAG_T; ++i)
        flags[i] = false;
    flags[SILENT_FLAG_C] = true;
    if (value == QLatin1String("1")) {
        flags[SILENT_FULLY] = true;
        return true;
    }
    flags[SILENT_FULLY] = false;
    for (const silentLetter_t& entry : kSilentLetters) {
        if (value.contains(QLatin1Char(entry.letter)))
            flags[entry.flag] = true;
    }
    return true;
}
