/*
 * Tests how the logger reads and rewrites debug_conf.txt in the application folder, and how it
 * reads the FileLogLevel value in the registry through the WinRegistry wrapper. Registration
 * writes the file back in a fixed shape: the first row holds the module masks, rows 2 to 4 hold
 * the three switches, and help text follows. The tests compare those rows after each kind of
 * setup. ConfigurationSources and MaskLines each run many cases, calling restart before every case
 * so that the shared logger, the folders and the captured output start empty.
 */
#include "tests/CommonUtilities/Application/LoggerTestFixture.h"

#include "Platform/WinRegistry.h"
#include "tests/support/QtMessageCapture.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// Registry key under HKEY_CURRENT_USER where setLevel stores the FileLogLevel value.
const QString kLevelKey = QStringLiteral("Software\\Brelt\\Logging\\Brelt Skelv Platform");

// Creates the key if needed and stores FileLogLevel with the given registry type and raw bytes, so
// cases can store a DWORD or a string. A failing ASSERT only leaves this helper.
void setLevel(DWORD type, const QByteArray& data)
{
    WinRegistry::HKEY key = nullptr;
    ASSERT_EQ(0, WinRegistry::RegCreateKeyEx(WinRegistry::HKEY_CURRENT_USER, kLevelKey, WinRegistry::KEY_ALL_ACCESS,
                                             &key));
    ASSERT_EQ(0, WinRegistry::RegSetValueEx(key, QStringLiteral("FileLogLevel"), type, data));
    WinRegistry::RegCloseKey(key);
}

} // namespace

TEST_F(LoggerTest, WithoutAFileTheConfigurationIsWritten)
{
    QtMessageCapture qtMessages;
    // With no configuration file, registration turns debug logging on and writes a default file.
    commonUtilitiesRegisterLogger();
    EXPECT_TRUE(CDebugInfo::DebugLoggingEnabled());

    QFile file(configurationPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each LF belongs to a CR LF pair, so the file has no bare line ends.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    // The file ends with the last help line followed by one empty line.
    EXPECT_TRUE(bytes.endsWith("0x07 = All levels are printed\r\n\r\n"));

    const QStringList lines = configurationLines();
    // Guards the slices taken below: the tail slice mid(size - 10) needs at least ten rows.
    ASSERT_GE(lines.size(), 20);
    // Rows 1 to 4 are the registered module's mask and the three switches at their defaults. Three
    // empty rows and a rule of 70 asterisks between // marks then open the help text.
    EXPECT_EQ(QStringList({QStringLiteral("CommonUtilities=0x7"), QStringLiteral("FILELOG=TRUE"),
                           QStringLiteral("MSGONLYOUT=TRUE"), QStringLiteral("MSGONLYFILE=FALSE"), QString(),
                           QString(), QString(),
                           QStringLiteral("//") + QString(70, QLatin1Char('*')) + QStringLiteral("//"),
                           QStringLiteral("How to use:"), QString(),
                           QStringLiteral("NOTE THAT THE DEBUGINFO INTERFACE ONLY READS FIRST ROWS OF THIS FILE!")}),
              lines.mid(0, 11));
    // The last ten rows list the eight mask values 0x00 to 0x07. The final empty row comes from
    // the file's closing pair of CR LF, because crLfLines drops only one trailing empty piece.
    EXPECT_EQ(QStringList({QStringLiteral("These are the alternatives:"),
                           QStringLiteral("0x00 = All debug info is ignored"),
                           QStringLiteral("0x01 = Info level is printed"),
                           QStringLiteral("0x02 = Warning level is printed"),
                           QStringLiteral("0x03 = Warning and Info levels are printed"),
                           QStringLiteral("0x04 = Error level is printed"),
                           QStringLiteral("0x05 = Info and Error levels are printed"),
                           QStringLiteral("0x06 = Warning and Error levels are printed"),
                           QStringLiteral("0x07 = All levels are printed"), QString()}),
              lines.mid(lines.size() - 10));
    // The first module registered gets id 0, and the logger reports it as a Qt message.
    EXPECT_TRUE(qtMessages.contains(
        QStringLiteral("CDebugInfo::RegisterPluginToLogger(): Plugin name is CommonUtilities (ID = 0)")));

    // What was written reads back to the same state.
    restart();
    // Writing back the rows just read and registering again must give the same file. Probe,
    // registered afterwards, is appended to the first row with the default mask 0x7.
    writeConfiguration(lines);
    commonUtilitiesRegisterLogger();
    CDebugInfo::registerPluginToLogger("Probe");
    EXPECT_EQ(QStringLiteral("CommonUtilities=0x7;Probe=0x7"), configurationLines().value(0));
    EXPECT_EQ(lines.mid(1), configurationLines().mid(1));
}

TEST_F(LoggerTest, ConfigurationSources)
{
    using WinRegistry::dwordData;
    using WinRegistry::stringData;
    // settings holds the expected rows 2 to 4. An empty list marks the one case where the
    // configuration path is a folder, so there is nothing to compare.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QStringList settings; // rows 2 to 4 of the file after registration
    };
    const QStringList defaults{QStringLiteral("FILELOG=TRUE"), QStringLiteral("MSGONLYOUT=TRUE"),
                               QStringLiteral("MSGONLYFILE=FALSE")};
    // Both factories return closures that run only when a case is prepared, after restart has
    // cleared the previous case's files.
    auto file = [this](const QStringList& rows) { return [this, rows] { writeConfiguration(rows); }; };
    auto level = [](DWORD type, const QByteArray& data) { return [=] { setLevel(type, data); }; };
    // From the expectations: a row reading FILELOG=TRUE in any letter case keeps logging on, and
    // any other row naming FILELOG turns it off, spaces, a second '=' or a missing value included.
    // Rows the reader does not know, and empty rows before the first setting, are skipped. An
    // empty row after a setting ends reading. A registry level alone, in any form, leaves the
    // switches at their defaults.
    const Case cases[] = {
        {"nothing", [] {}, defaults},
        {"registry level 0", level(WinRegistry::REG_DWORD, dwordData(0)), defaults},
        {"registry level 3", level(WinRegistry::REG_DWORD, dwordData(3)), defaults},
        {"registry level as text", level(WinRegistry::REG_SZ, stringData(QStringLiteral("2"), true)), defaults},
        {"registry level not a number", level(WinRegistry::REG_SZ, stringData(QStringLiteral("high"), true)),
         defaults},
        {"FILELOG=true", file({QStringLiteral("FILELOG=true")}), defaults},
        {"filelog=TRUE", file({QStringLiteral("filelog=TRUE")}), defaults},
        {"FILELOG = TRUE", file({QStringLiteral("FILELOG = TRUE")}),
         {QStringLiteral("FILELOG=FALSE"), defaults.at(1), defaults.at(2)}},
        {"FILELOG=FALSE", file({QStringLiteral("FILELOG=FALSE")}),
         {QStringLiteral("FILELOG=FALSE"), defaults.at(1), defaults.at(2)}},
        {"FILELOG=TRUE=1", file({QStringLiteral("FILELOG=TRUE=1")}),
         {QStringLiteral("FILELOG=FALSE"), defaults.at(1), defaults.at(2)}},
        {"FILELOG alone", file({QStringLiteral("FILELOG")}),
         {QStringLiteral("FILELOG=FALSE"), defaults.at(1), defaults.at(2)}},
        {"all three", file({QStringLiteral("FILELOG=FALSE"), QStringLiteral("MSGONLYOUT=FALSE"),
                            QStringLiteral("MSGONLYFILE=TRUE")}),
         {QStringLiteral("FILELOG=FALSE"), QStringLiteral("MSGONLYOUT=FALSE"), QStringLiteral("MSGONLYFILE=TRUE")}},
        {"empty lines before the settings", file({QString(), QString(), QStringLiteral("MSGONLYOUT=FALSE")}),
         {defaults.at(0), QStringLiteral("MSGONLYOUT=FALSE"), defaults.at(2)}},
        {"reading ends at an empty line",
         file({QStringLiteral("MSGONLYFILE=TRUE"), QString(), QStringLiteral("FILELOG=FALSE")}),
         {defaults.at(0), defaults.at(1), QStringLiteral("MSGONLYFILE=TRUE")}},
        {"other lines are skipped", file({QStringLiteral("hello"), QStringLiteral("MSGONLYOUT=FALSE")}),
         {defaults.at(0), QStringLiteral("MSGONLYOUT=FALSE"), defaults.at(2)}},
        {"a file that cannot be read changes nothing",
         [this] {
             // The registry level 0 is set as well, yet the check below still expects logging to
             // be enabled.
             setLevel(WinRegistry::REG_DWORD, dwordData(0));
             QDir().mkpath(configurationPath());
         },
         {}},
        {"the file wins over the registry",
         [this] {
             // The registry asks for level 5, but the file's FILELOG=FALSE decides the outcome.
             setLevel(WinRegistry::REG_DWORD, dwordData(5));
             writeConfiguration({QStringLiteral("FILELOG=FALSE")});
         },
         {QStringLiteral("FILELOG=FALSE"), defaults.at(1), defaults.at(2)}},
    };
    // Every case starts from restart, so no file or logger state carries over. The cleanup at the
    // end of the loop also deletes the registry folder under the machine root, which restart does
    // not touch.
    for (const Case& c : cases) {
        restart();
        QtMessageCapture qtMessages;
        c.prepare();
        commonUtilitiesRegisterLogger();
        CDebugInfo::registerPluginToLogger("Probe");
        // In the unwritable-file case the path is still a folder, and the failed write is reported
        // as a Qt message.
        if (c.settings.isEmpty()) {
            EXPECT_TRUE(CDebugInfo::DebugLoggingEnabled()) << c.name;
            EXPECT_TRUE(QFileInfo(configurationPath()).isDir()) << c.name;
            EXPECT_TRUE(qtMessages.contains(
                QStringLiteral("write_configuration_info: Could not write to the configuration file!")))
                << c.name;
        } else {
            EXPECT_EQ(c.settings, configurationLines().mid(1, 3)) << c.name;
            // Logging is enabled exactly when the rewritten FILELOG row reads TRUE.
            EXPECT_EQ(c.settings.at(0) == QLatin1String("FILELOG=TRUE"), CDebugInfo::DebugLoggingEnabled())
                << c.name;
        }
        QDir(configurationPath()).removeRecursively();
        QDir(machinePath(QStringLiteral("registry"))).removeRecursively();
    }
}

TEST_F(LoggerTest, MaskLines)
{
    struct Case {
        const char* name;
        QStringList rows;
        QString masks; // the first row once "Probe" has registered
    };
    // From the expectations: mask values are read as hex and written back in lower case with 0x,
    // and a value that does not parse becomes 0x7. A first row with no 0x anywhere is not a mask
    // row, but once one entry has the prefix the others may omit it. Empty entries, entries with
    // no '=' and entries with two are dropped, while an empty name and names with spaces are kept.
    // The first of several equal names wins. Only the first row is read.
    const Case cases[] = {
        {"masks and a bad number", {QStringLiteral("A=0x1F;B=0xZZ")},
         QStringLiteral("A=0x1f;B=0x7;CommonUtilities=0x7;Probe=0x7")},
        {"without 0x no mask line", {QStringLiteral("A=07")}, QStringLiteral("CommonUtilities=0x7;Probe=0x7")},
        {"prefix optional once the line has one", {QStringLiteral("A=1F;B=0x0")},
         QStringLiteral("A=0x1f;B=0x0;CommonUtilities=0x7;Probe=0x7")},
        {"odd entries skipped, names kept as written", {QStringLiteral(" Spaced =0x2;;C=0x3=4;D;=0x5")},
         QStringLiteral(" Spaced =0x2;=0x5;CommonUtilities=0x7;Probe=0x7")},
        {"names are case-sensitive", {QStringLiteral("a=0x1;A=0x2;a=0x4")},
         QStringLiteral("a=0x1;A=0x2;CommonUtilities=0x7;Probe=0x7")},
        {"the file may set CommonUtilities", {QStringLiteral("CommonUtilities=0x3")},
         QStringLiteral("CommonUtilities=0x3;Probe=0x7")},
        {"help text is never read",
         {QStringLiteral("A=0x1"), QStringLiteral("FILELOG=TRUE"), QStringLiteral("MSGONLYOUT=TRUE"),
          QStringLiteral("MSGONLYFILE=FALSE"), QStringLiteral("//****//"), QStringLiteral("How to use:"), QString(),
          QStringLiteral("FILELOG=FALSE, see ContactPlugin=0x07;MessagesPlugin=0x02")},
         QStringLiteral("A=0x1;CommonUtilities=0x7;Probe=0x7")},
    };
    for (const Case& c : cases) {
        restart();
        QtMessageCapture qtMessages;
        writeConfiguration(c.rows);
        commonUtilitiesRegisterLogger();
        CDebugInfo::registerPluginToLogger("Probe");
        // Modules registered in code, CommonUtilities and then Probe, are appended after the
        // file's entries unless the file already names them.
        EXPECT_EQ(c.masks, configurationLines().value(0)) << c.name;
        EXPECT_TRUE(CDebugInfo::DebugLoggingEnabled()) << c.name;
    }
}

TEST_F(LoggerTest, ModulesRegisteredEarlierKeepTheirMask)
{
    QtMessageCapture qtMessages;
    // Early registers before any configuration is read, so it keeps 0x7 even though the file later
    // gives it 0x1. Late gets id 1, its place in the first row, even though it registers last.
    EXPECT_EQ(0, CDebugInfo::registerPluginToLogger("Early"));
    writeConfiguration({QStringLiteral("Early=0x1;Late=0x2")});
    commonUtilitiesRegisterLogger();
    CDebugInfo::registerPluginToLogger("Probe");
    EXPECT_EQ(QStringLiteral("Early=0x7;Late=0x2;CommonUtilities=0x7;Probe=0x7"), configurationLines().value(0));
    EXPECT_EQ(1, CDebugInfo::registerPluginToLogger("Late"));
}
