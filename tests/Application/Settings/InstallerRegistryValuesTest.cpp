/*
 * Checks the registry and environment work of CInstallationSettings against the test registry and
 * environment controls. Values are written through the settings object and read back raw, with
 * type and bytes, through RegistryTestControl, and a second settings object loaded from the same
 * text acts as a later run on the same machine. Unless a test sets System/Is64Bit to false, stored
 * keys land under WOW6432Node. Failures are caused by storing values of other types, marking keys
 * unwritable or making SetEnvironmentVariable fail, and the traced messages are compared line by
 * line.
 */
#include "Shared/InstallerTrace.h"
#include "Platform/WinRegistry.h"
#include "Platform/testing/EnvironmentTestControl.h"
#include "Platform/testing/RegistryTestControl.h"
#include "tests/Application/Settings/ConfigurationTestSupport.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace WinRegistry;

namespace {

// kProduct is the code that gets written; kOtherProduct is used where no product key exists.
const QString kProduct = QStringLiteral("{3D1F4A2B-7C8E-4F90-A1B2-C3D4E5F60718}");
const QString kOtherProduct = QStringLiteral("{C2D3E4F5-A6B7-4890-BCDE-F01234567890}");
// Where a 32-bit program's HKEY_LOCAL_MACHINE\SOFTWARE lands on 64-bit Windows.
const QString kStoredInstallerKey = QStringLiteral("SOFTWARE\\WOW6432Node\\Brelt\\Installer");
// Key of the removable-media flag, under the same redirected view.
const QString kStoredMediaKey = QStringLiteral("SOFTWARE\\WOW6432Node\\Brelt\\Brelt Dorod");
// RunOnce entries are read under HKEY_CURRENT_USER in these tests.
const QString kRunOnceKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce");
// Machine environment key, from whose Path value UpdatePathEnvironment reads.
const QString kEnvironmentKey = QStringLiteral("System\\CurrentControlSet\\Control\\Session Manager\\Environment");

// KEY_WOW64_64KEY keeps the path from being redirected, which is why tests pass the WOW6432Node
// path directly; returns false when the key cannot be created or the value not set.
bool writeValue(HKEY root, const QString& path, const QString& name, DWORD type, const QByteArray& data)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(root, path, KEY_ALL_ACCESS | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return false;
    const bool written = RegSetValueEx(key, name, type, data) == ERROR_SUCCESS;
    RegCloseKey(key);
    return written;
}

// What readRawValue reports: whether the value exists, its registry type and its bytes.
struct rawValue_t {
    bool found = false;
    DWORD type = REG_NONE;
    QByteArray data;
};

rawValue_t rawValue(HKEY root, const QString& path, const QString& name)
{
    rawValue_t value;
    value.found = RegistryTestControl::readRawValue(root, path, name, &value.type, &value.data);
    return value;
}

class InstallerRegistryValuesTest : public ConfigurationFileTest
{
protected:
    void SetUp() override
    {
        ConfigurationFileTest::SetUp();
        // Every test starts with m_settings loaded from a minimal configuration; nextRun loads the
        // same text into a new object.
        load(QStringLiteral("[GENERAL]\nMANUFACTURER=Brelt\n"));
    }

    // Another run on the same machine.
    std::unique_ptr<CInstallationSettings> nextRun()
    {
        // A separate object, used to read back what m_settings stored in the registry.
        auto settings = std::make_unique<CInstallationSettings>();
        load(*settings, QStringLiteral("[GENERAL]\nMANUFACTURER=Brelt\n"));
        return settings;
    }

    QStringList traced(const std::function<void()>& operation)
    {
        // The capture is created and tracing turned on just around the operation, so only its
        // messages are returned; tracing is off again afterwards.
        QtMessageCapture capture;
        installerLoggingEnabled = true;
        operation();
        installerLoggingEnabled = false;
        return capture.lines();
    }
};

} // namespace

TEST_F(InstallerRegistryValuesTest, TheInstalledLanguageIsReadByTheNextRun)
{
    const QStringList lines = traced([&] { EXPECT_TRUE(m_settings.SetInstalledLanguage(kProduct, 1031)); });
    EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::SetInstalledLanguage() START"),
                           QStringLiteral("Setting installed language to: 1031"),
                           QStringLiteral("CInstallationSettings::SetInstalledLanguage() END, retCode = 1")}),
              lines);
    // The language is stored in the redirected view as a DWORD, whose bytes dwordData gives.
    const rawValue_t stored = rawValue(HKEY_LOCAL_MACHINE, kStoredInstallerKey + QLatin1Char('\\') + kProduct,
                                       QStringLiteral("LangID"));
    ASSERT_TRUE(stored.found);
    EXPECT_EQ(REG_DWORD, stored.type);
    EXPECT_EQ(dwordData(1031), stored.data);

    auto next = nextRun();
    // The caller's 1033 is overwritten with the stored 1031, and the same number is returned.
    int lcid = 1033;
    int answer = 0;
    const QStringList readLines = traced([&] { answer = next->GetInstalledLanguage(kProduct, lcid); });
    EXPECT_EQ(1031, answer);
    EXPECT_EQ(1031, lcid);
    EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::GetInstalledLanguage() START"),
                           QStringLiteral("CInstallationSettings::GetInstalledLanguage() END, retCode = 1031")}),
              readLines);
}

TEST_F(InstallerRegistryValuesTest, OnA32BitMachineThereIsOneView)
{
    // With the profile set to 32-bit, both values land directly under SOFTWARE and no WOW6432Node
    // key is created at all.
    setProfile(QStringLiteral("System/Is64Bit"), false);
    EXPECT_TRUE(m_settings.SetInstalledLanguage(kProduct, 1036));
    EXPECT_TRUE(m_settings.SetMMCInstallationFlag(true));
    EXPECT_TRUE(rawValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Installer\\") + kProduct,
                         QStringLiteral("LangID"))
                    .found);
    EXPECT_TRUE(rawValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Brelt Dorod"),
                         QStringLiteral("installedFromRemovableMedia"))
                    .found);
    EXPECT_FALSE(RegistryTestControl::keyExists(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\WOW6432Node")));
}

TEST_F(InstallerRegistryValuesTest, AnInstalledLanguageThatCannotBeReadKeepsTheCallersValue)
{
    const QString key = kStoredInstallerKey + QLatin1Char('\\') + kProduct;
    struct storedCase_t {
        const char* what;
        DWORD type;
        QByteArray data;
    };
    // Each case overwrites the same LangID value with a type or size other than a four-byte DWORD,
    // and each read is treated as a failed query.
    const storedCase_t cases[] = {
        {"a text", REG_SZ, stringData(QStringLiteral("1031"), true)},
        {"binary of four bytes", REG_BINARY, dwordData(1031)},
        {"a short DWORD", REG_DWORD, QByteArray("\x07\x04", 2)},
        {"a long DWORD", REG_DWORD, QByteArray("\x07\x04\0\0\0\0\0\0", 8)},
        {"a QWORD", REG_QWORD, QByteArray("\x07\x04\0\0\0\0\0\0", 8)},
    };
    for (const storedCase_t& entry : cases) {
        ASSERT_TRUE(writeValue(HKEY_LOCAL_MACHINE, key, QStringLiteral("LangID"), entry.type, entry.data));
        int lcid = 1040;
        int answer = 0;
        const QStringList lines = traced([&] { answer = m_settings.GetInstalledLanguage(kProduct, lcid); });
        // On a failed read both the return value and lcid equal the caller's 1040.
        EXPECT_EQ(1040, answer) << entry.what;
        EXPECT_EQ(1040, lcid) << entry.what;
        EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::GetInstalledLanguage() START"),
                               QStringLiteral("RegQueryValueEx(LangID) failed!"),
                               QStringLiteral("CInstallationSettings::GetInstalledLanguage() END, retCode = 1040")}),
                  lines)
            << entry.what;
    }

    int lcid = 3082;
    // For a product without a key the read fails at opening; the trace shows the path without
    // WOW6432Node.
    const QStringList lines = traced([&] { EXPECT_EQ(3082, m_settings.GetInstalledLanguage(kOtherProduct, lcid)); });
    EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::GetInstalledLanguage() START"),
                           QStringLiteral("RegOpenKeyEx(SOFTWARE\\Brelt\\Installer\\") + kOtherProduct
                               + QStringLiteral(") failed!"),
                           QStringLiteral("CInstallationSettings::GetInstalledLanguage() END, retCode = 3082")}),
              lines);
}

TEST_F(InstallerRegistryValuesTest, RemoveInstalledLanguageKeepsTheKey)
{
    ASSERT_TRUE(m_settings.SetInstalledLanguage(kProduct, 1031));
    EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::RemoveInstalledLanguage() START"),
                           QStringLiteral("Removed installed language setting for: ") + kProduct,
                           QStringLiteral("CInstallationSettings::RemoveInstalledLanguage() END, retCode = 1")}),
              traced([&] { EXPECT_TRUE(m_settings.RemoveInstalledLanguage(kProduct)); }));
    // Removal deletes the LangID value but keeps the product key, so a later read falls back to
    // the caller's 7.
    EXPECT_TRUE(RegistryTestControl::keyExists(HKEY_LOCAL_MACHINE, kStoredInstallerKey + QLatin1Char('\\') + kProduct));
    int lcid = 7;
    EXPECT_EQ(7, m_settings.GetInstalledLanguage(kProduct, lcid));

    // Removing again fails at the value, while for a product with no key it fails at opening, each
    // with its own trace.
    const QStringList again = traced([&] { EXPECT_FALSE(m_settings.RemoveInstalledLanguage(kProduct)); });
    EXPECT_TRUE(again.contains(QStringLiteral("Removed installed language setting failed for: ") + kProduct));
    const QStringList missing = traced([&] { EXPECT_FALSE(m_settings.RemoveInstalledLanguage(kOtherProduct)); });
    EXPECT_TRUE(missing.contains(QStringLiteral("RegOpenKeyEx() failed for key: SOFTWARE\\Brelt\\Installer\\")
                                 + kOtherProduct));
}

TEST_F(InstallerRegistryValuesTest, AnUnwritableKeyFailsAndLosesNothingElse)
{
    ASSERT_TRUE(m_settings.SetInstalledLanguage(kProduct, 1031));
    ASSERT_TRUE(m_settings.SetMMCInstallationFlag(true));
    // Only the installer key becomes unwritable, so creating a product key under it fails with
    // error code 5 while the media key stays writable.
    ASSERT_TRUE(RegistryTestControl::setKeyWritable(HKEY_LOCAL_MACHINE, kStoredInstallerKey, false));

    const QStringList lines = traced([&] { EXPECT_FALSE(m_settings.SetInstalledLanguage(kOtherProduct, 1036)); });
    EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::SetInstalledLanguage() START"),
                           QStringLiteral("RegCreateKeyEx() failed for SOFTWARE\\Brelt\\Installer\\") + kOtherProduct
                               + QStringLiteral(" failed with ec: 5"),
                           QStringLiteral("CInstallationSettings::SetInstalledLanguage() END, retCode = 0")}),
              lines);

    auto next = nextRun();
    int lcid = 0;
    // Values written before the key was locked are still readable by a later run, and the product
    // that failed reads back as the caller's 0.
    EXPECT_EQ(1031, next->GetInstalledLanguage(kProduct, lcid));
    lcid = 0;
    EXPECT_EQ(0, next->GetInstalledLanguage(kOtherProduct, lcid));
    EXPECT_TRUE(rawValue(HKEY_LOCAL_MACHINE, kStoredMediaKey, QStringLiteral("installedFromRemovableMedia")).found);
    // Other keys can still be written.
    EXPECT_TRUE(next->SetMMCInstallationFlag(false));

    // Once the media key is unwritable too, both setting and removing the flag fail, so the stored
    // text stays the "false" written just before.
    ASSERT_TRUE(RegistryTestControl::setKeyWritable(HKEY_LOCAL_MACHINE, kStoredMediaKey, false));
    const QStringList mediaLines = traced([&] { EXPECT_FALSE(next->SetMMCInstallationFlag(true)); });
    EXPECT_TRUE(mediaLines.contains(
        QStringLiteral("RegCreateKeyEx() failed for SOFTWARE\\Brelt\\Brelt Dorod failed with ec: 5")));
    EXPECT_TRUE(traced([&] { EXPECT_FALSE(next->RemoveMMCInstallationFlag()); })
                    .contains(QStringLiteral("CInstallationSettings::RemoveMMCInstallationFlag() RegOpenKeyEx() failed "
                                             "for key: SOFTWARE\\Brelt\\Brelt Dorod")));
    // stringData's second argument says whether a terminating null is included; here it is not.
    EXPECT_EQ(stringData(QStringLiteral("false"), false),
              rawValue(HKEY_LOCAL_MACHINE, kStoredMediaKey, QStringLiteral("installedFromRemovableMedia")).data);
}

TEST_F(InstallerRegistryValuesTest, TheRemovableMediaFlagIsATextWithoutTerminatingNull)
{
    const QStringList lines = traced([&] { EXPECT_TRUE(m_settings.SetMMCInstallationFlag(true)); });
    EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::SetMMCInstallationFlag() START"),
                           QStringLiteral("CInstallationSettings::SetMMCInstallationFlag() setting MMC/CD "
                                          "installation to: true"),
                           QStringLiteral("CInstallationSettings::SetMMCInstallationFlag() END, retCode = 1")}),
              lines);
    rawValue_t stored = rawValue(HKEY_LOCAL_MACHINE, kStoredMediaKey, QStringLiteral("installedFromRemovableMedia"));
    EXPECT_EQ(REG_SZ, stored.type);
    // "true" is stored as four UTF-16 code units, 8 bytes, with no trailing null.
    EXPECT_EQ(QByteArray("t\0r\0u\0e\0", 8), stored.data);

    EXPECT_TRUE(m_settings.SetMMCInstallationFlag(false));
    stored = rawValue(HKEY_LOCAL_MACHINE, kStoredMediaKey, QStringLiteral("installedFromRemovableMedia"));
    // "false" is five code units, so 10 bytes, and it replaces the earlier value.
    EXPECT_EQ(10, stored.data.size());

    EXPECT_TRUE(traced([&] { EXPECT_TRUE(m_settings.RemoveMMCInstallationFlag()); })
                    .contains(QStringLiteral("Removed MMC installetion value")));
    EXPECT_FALSE(rawValue(HKEY_LOCAL_MACHINE, kStoredMediaKey, QStringLiteral("installedFromRemovableMedia")).found);
    // After the value is gone, a second removal fails with its own trace.
    EXPECT_TRUE(traced([&] { EXPECT_FALSE(m_settings.RemoveMMCInstallationFlag()); })
                    .contains(QStringLiteral("Removed MMC installetion value failed")));
}

TEST_F(InstallerRegistryValuesTest, RunOnceEntries)
{
    const QString longArguments = QStringLiteral("/data=") + QString(600, QLatin1Char('x'));
    struct runOnceCase_t {
        QString path;
        QString arguments;
        QString name;
        QString data;
    };
    // The value name is the file name after the last backslash or slash; the data is the path,
    // plus a space and the arguments when there are any.
    const runOnceCase_t cases[] = {
        {QStringLiteral("C:\\Program Files\\Brelt\\Dorod.exe"), QString(), QStringLiteral("Dorod.exe"),
         QStringLiteral("C:\\Program Files\\Brelt\\Dorod.exe")},
        {QStringLiteral("C:\\Program Files\\Brelt\\Launcher.exe"), QStringLiteral("/minimized /a=\"b c\""),
         QStringLiteral("Launcher.exe"), QStringLiteral("C:\\Program Files\\Brelt\\Launcher.exe /minimized /a=\"b c\"")},
        {QStringLiteral("Sync.exe"), QStringLiteral("-q"), QStringLiteral("Sync.exe"), QStringLiteral("Sync.exe -q")},
        {QStringLiteral("C:/Program Files/Brelt/Player.exe"), QString(), QStringLiteral("Player.exe"),
         QStringLiteral("C:/Program Files/Brelt/Player.exe")},
        // Longer than 519 characters: written whole.
        {QStringLiteral("C:\\Brelt\\Long.exe"), longArguments, QStringLiteral("Long.exe"),
         QStringLiteral("C:\\Brelt\\Long.exe ") + longArguments},
    };
    for (const runOnceCase_t& entry : cases) {
        const QStringList lines = traced([&] { EXPECT_TRUE(m_settings.AddRunOnceAutostart(entry.path, entry.arguments)); });
        EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::AddRunOnceAutostart() START"),
                               QStringLiteral("RegSetValueEx() returned 0"),
                               QStringLiteral("CInstallationSettings::AddRunOnceAutostart() END, retCode = 1")}),
                  lines);
        const rawValue_t stored = rawValue(HKEY_CURRENT_USER, kRunOnceKey, entry.name);
        ASSERT_TRUE(stored.found) << qPrintable(entry.name);
        EXPECT_EQ(REG_SZ, stored.type);
        EXPECT_EQ(stringData(entry.data, true), stored.data) << qPrintable(entry.name);
        // UTF-16 text plus a two-byte null, e.g. "Sync.exe -q" is 11 units, so 24 bytes.
        EXPECT_EQ(entry.data.size() * 2 + 2, stored.data.size());
    }
}

TEST_F(InstallerRegistryValuesTest, RunOnceFailures)
{
    // An empty path fails before touching the registry: not even the RunOnce key is created.
    EXPECT_FALSE(m_settings.AddRunOnceAutostart(QString(), QStringLiteral("/x")));
    EXPECT_FALSE(RegistryTestControl::keyExists(HKEY_CURRENT_USER, kRunOnceKey));

    ASSERT_TRUE(RegistryTestControl::setKeyWritable(HKEY_CURRENT_USER, kRunOnceKey, false));
    // With the RunOnce key unwritable, creating it fails and the trace gives the error code.
    const QStringList lines =
        traced([&] { EXPECT_FALSE(m_settings.AddRunOnceAutostart(QStringLiteral("C:\\a\\b.exe"), QString())); });
    EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::AddRunOnceAutostart() START"),
                           QStringLiteral("RegCreateKeyEx() failed, ec = 5"),
                           QStringLiteral("CInstallationSettings::AddRunOnceAutostart() END, retCode = 0")}),
              lines);
}

TEST_F(InstallerRegistryValuesTest, OperationsWithoutEffect)
{
    QString version = QStringLiteral("unchanged");
    const QStringList lines = traced([&] {
        // Both calls return false after only their START trace, with no END line, and the version
        // output keeps its value.
        EXPECT_FALSE(m_settings.ReadBackwardsCompatibilityVersion(QStringLiteral("{U}"), version));
        EXPECT_FALSE(m_settings.RemoveRegistryEntriesOnUninstall(kProduct));
    });
    EXPECT_EQ(QStringLiteral("unchanged"), version);
    EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::ReadBackwardsCompatibilityVersion(LPTSTR "
                                          "strUpgradeCode, LPTSTR strVersion) START"),
                           QStringLiteral("CInstallationSettings::RemoveRegistryEntriesOnUninstall() START")}),
              lines);
}

namespace {

// Keeps the process's PATH across a test that replaces it.
class UpdatePathEnvironmentTest : public InstallerRegistryValuesTest
{
protected:
    void SetUp() override
    {
        InstallerRegistryValuesTest::SetUp();
        m_previousPath = qgetenv("PATH");
        // Saves PATH for TearDown and points the tools variable at a work folder, which the
        // machine path refers to.
        qputenv("BRELT_TEST_TOOLS", workPath(QStringLiteral("tools")).toLocal8Bit());
    }
    void TearDown() override
    {
        // Clears the injected failure first so later tests can set variables again, then restores
        // PATH and removes the tools variable.
        EnvironmentTestControl::setSetVariableFailure(ERROR_SUCCESS);
        qputenv("PATH", m_previousPath);
        qunsetenv("BRELT_TEST_TOOLS");
        InstallerRegistryValuesTest::TearDown();
    }

    const QString method = QStringLiteral("CInstallationSettings::UpdatePathEnvironment()");
    QByteArray m_previousPath;
};

} // namespace

TEST_F(UpdatePathEnvironmentTest, TheProcessTakesTheMachinesPath)
{
    // The machine path names the tools variable in lower case and a variable that does not exist,
    // and 3000 extra characters make it long.
    const QString machinePath = QStringLiteral("%brelt_test_tools%/bin:") + QString::fromLocal8Bit(m_previousPath)
                                + QStringLiteral(":%NO_SUCH_VARIABLE%") + QString(3000, QLatin1Char('p'));
    ASSERT_TRUE(writeValue(HKEY_LOCAL_MACHINE, kEnvironmentKey, QStringLiteral("Path"), REG_EXPAND_SZ,
                           stringData(machinePath, true)));
    // The lower-case reference expands, so names match regardless of case; the unknown reference
    // stays literal and the long text is kept whole.
    const QString expected = workPath(QStringLiteral("tools")) + QStringLiteral("/bin:")
                             + QString::fromLocal8Bit(m_previousPath) + QStringLiteral(":%NO_SUCH_VARIABLE%")
                             + QString(3000, QLatin1Char('p'));

    const QStringList lines = traced([&] { m_settings.UpdatePathEnvironment(); });
    EXPECT_EQ(expected, QString::fromLocal8Bit(qgetenv("PATH")));
    EXPECT_EQ(QStringList({method + QStringLiteral(" START"),
                           QStringLiteral("Path environment updated succesfully to: %s") + expected,
                           method + QStringLiteral(" END")}),
              lines);
}

TEST_F(UpdatePathEnvironmentTest, FailuresLeaveThePathAlone)
{
    // At first the environment key does not exist, so opening it fails.
    EXPECT_EQ(QStringList({method + QStringLiteral(" START"), QStringLiteral("RegOpenKeyEx failed, ec = 2"),
                           method + QStringLiteral(" END")}),
              traced([&] { m_settings.UpdatePathEnvironment(); }));

    // Writing another value creates the key but still no Path, so the query fails.
    ASSERT_TRUE(writeValue(HKEY_LOCAL_MACHINE, kEnvironmentKey, QStringLiteral("TEMP"), REG_EXPAND_SZ,
                           stringData(QStringLiteral("%SystemRoot%\\TEMP"), true)));
    EXPECT_EQ(QStringList({method + QStringLiteral(" START"), QStringLiteral("RegQueryValueEx failed, ec = 2"),
                           method + QStringLiteral(" END")}),
              traced([&] { m_settings.UpdatePathEnvironment(); }));

    ASSERT_TRUE(writeValue(HKEY_LOCAL_MACHINE, kEnvironmentKey, QStringLiteral("Path"), REG_EXPAND_SZ,
                           stringData(QStringLiteral("/nowhere"), true)));
    // With Path present, an injected SetEnvironmentVariable failure is traced and PATH keeps its
    // saved value.
    EnvironmentTestControl::setSetVariableFailure(ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(QStringList({method + QStringLiteral(" START"), QStringLiteral("SetEnvironmentVariable failed, ec = 8"),
                           method + QStringLiteral(" END")}),
              traced([&] { m_settings.UpdatePathEnvironment(); }));
    EXPECT_EQ(m_previousPath, qgetenv("PATH"));

    // A machine key that may not be written is not opened at all.
    EnvironmentTestControl::setSetVariableFailure(ERROR_SUCCESS);
    ASSERT_TRUE(RegistryTestControl::setKeyWritable(HKEY_LOCAL_MACHINE, kEnvironmentKey, false));
    EXPECT_EQ(QStringList({method + QStringLiteral(" START"), QStringLiteral("RegOpenKeyEx failed, ec = 5"),
                           method + QStringLiteral(" END")}),
              traced([&] { m_settings.UpdatePathEnvironment(); }));
    // Each failure still ends with the END trace and leaves the process PATH unchanged.
    EXPECT_EQ(m_previousPath, qgetenv("PATH"));
}
