// The program's own file, the one COM class the machine knows, and the
// program-files variable every Windows process has.

#include "Platform/WinCom.h"
#include "Platform/WinEnvironment.h"
#include "Platform/WinProcess.h"
#include "Platform/testing/ComTestControl.h"
#include "Platform/testing/ProcessTestControl.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>

using WinCom::IUnknown;

// Tests the emulated process, COM and environment calls. It covers the module file name and its
// test override, command-line splitting and the round trip of test arguments through
// GetCommandLine, creation of the single media components COM class, and the derived PROGRAMFILES
// value. ProcessTestControl and setProfile change what these calls report within a test. The
// fixture's TearDown checks that no COM object is left alive, so each test must release every
// reference it takes.
class WinProcessAndComTest : public MachineRootTest
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(0, ComTestControl::liveObjects());
        MachineRootTest::TearDown();
    }
};

TEST_F(WinProcessAndComTest, TheProgramsOwnFileCanBeNamedByTests)
{
    QString file;
    // With a null module the call names the running test program and returns that name's length.
    EXPECT_EQ(DWORD(QCoreApplication::applicationFilePath().size()), WinProcess::GetModuleFileName(nullptr, &file));
    EXPECT_EQ(QCoreApplication::applicationFilePath(), file);

    // An override replaces the name and is normalised: "x/../Setup.exe" comes back as Setup.exe in
    // the work folder.
    ProcessTestControl::setModuleFileName(workPath(QStringLiteral("x/../Setup.exe")));
    WinProcess::GetModuleFileName(nullptr, &file);
    EXPECT_EQ(workPath(QStringLiteral("Setup.exe")), file);

    // Any non-null module, here the address of a local int, is unknown: 0 and ERROR_MOD_NOT_FOUND.
    int other = 0;
    EXPECT_EQ(0u, WinProcess::GetModuleFileName(&other, &file));
    EXPECT_EQ(ERROR_MOD_NOT_FOUND, WinSystem::GetLastError());

    // An empty override restores the real program file.
    ProcessTestControl::setModuleFileName(QString());
    WinProcess::GetModuleFileName(nullptr, &file);
    EXPECT_EQ(QCoreApplication::applicationFilePath(), file);
}

TEST_F(WinProcessAndComTest, CommandLinesSplitByWindowsRules)
{
    // Blanks and tabs separate arguments and quotes group them. Backslashes matter only before a
    // quote: two of them give one backslash and a real quote, as in "p a\\\"b c\" d" giving a\b c.
    // One gives a literal quote, and "" gives an empty argument.
    const struct {
        const char* line;
        QStringList arguments;
    } rows[] = {
        {"\"C:\\Program Files\\Setup.exe\" /S=1  /L=1031",
         {QStringLiteral("C:\\Program Files\\Setup.exe"), QStringLiteral("/S=1"), QStringLiteral("/L=1031")}},
        // A backslash before the closing quote escapes it.
        {"Setup.exe \"/T=C:\\My Dir\\\" /X", {QStringLiteral("Setup.exe"), QStringLiteral("/T=C:\\My Dir\" /X")}},
        {"Setup.exe \"/T=C:\\My Dir\\\\\" /X",
         {QStringLiteral("Setup.exe"), QStringLiteral("/T=C:\\My Dir\\"), QStringLiteral("/X")}},
        {"a\\b\\ c", {QStringLiteral("a\\b\\"), QStringLiteral("c")}},
        {"p a\\\\\"b c\" d", {QStringLiteral("p"), QStringLiteral("a\\b c"), QStringLiteral("d")}},
        {"p a\\\"b", {QStringLiteral("p"), QStringLiteral("a\"b")}},
        {"p \"\"", {QStringLiteral("p"), QString()}},
        {"p\t\tx\t", {QStringLiteral("p"), QStringLiteral("x")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(row.arguments, WinProcess::CommandLineToArgv(QString::fromLatin1(row.line)));
    }

    // What tests give comes back unchanged, however it has to be quoted.
    const QStringList arguments = {QStringLiteral("/T=C:\\My Dir\\"), QStringLiteral("plain"), QString(),
                                   QStringLiteral("say \"hi\""), QStringLiteral("back\\\\"), QStringLiteral("tab\there")};
    // The program path contains a blank, so GetCommandLine must quote it for it to split back into
    // one argument.
    ProcessTestControl::setModuleFileName(workPath(QStringLiteral("Set up.exe")));
    // Each test argument, empty, with a trailing backslash, with quotes or with a tab, must be
    // quoted or escaped so splitting returns it unchanged.
    ProcessTestControl::setArguments(arguments);
    EXPECT_EQ(QStringList{workPath(QStringLiteral("Set up.exe"))} + arguments,
              WinProcess::CommandLineToArgv(WinProcess::GetCommandLine()));
    // With no arguments set, only the program name remains.
    ProcessTestControl::setArguments({});
    EXPECT_EQ(QStringList{workPath(QStringLiteral("Set up.exe"))},
              WinProcess::CommandLineToArgv(WinProcess::GetCommandLine()));
}

TEST_F(WinProcessAndComTest, OnlyThePresentMediaComponentsCanBeCreated)
{
    // All four contexts are passed, so the in-process one the class needs is included.
    const DWORD all = WinCom::CLSCTX_INPROC_SERVER | WinCom::CLSCTX_INPROC_HANDLER | WinCom::CLSCTX_LOCAL_SERVER |
                      WinCom::CLSCTX_REMOTE_SERVER;
    IUnknown* object = nullptr;
    ASSERT_EQ(S_OK, WinCom::CoCreateInstance(WinCom::kMediaComponentsClass, nullptr, all,
                                             WinCom::kMediaComponentsInterface, &object));
    ASSERT_NE(nullptr, object);
    // Creation counts one live object; AddRef and Release return the new count, and the final
    // Release brings the live count back to 0, as TearDown requires.
    EXPECT_EQ(1, ComTestControl::liveObjects());
    EXPECT_EQ(2u, object->AddRef());
    EXPECT_EQ(1u, object->Release());
    EXPECT_EQ(0u, object->Release());

    // One GUID serves as both an unknown class and an unknown interface.
    const GUID otherClass = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    const struct {
        const char* what;
        GUID classId;
        GUID interfaceId;
        DWORD context;
        bool withOuter;
        HRESULT result;
    } rows[] = {
        {"another class", otherClass, WinCom::kMediaComponentsInterface, all, false, WinCom::REGDB_E_CLASSNOTREG},
        {"another interface", WinCom::kMediaComponentsClass, otherClass, all, false, WinCom::E_NOINTERFACE},
        {"out of process only", WinCom::kMediaComponentsClass, WinCom::kMediaComponentsInterface,
         WinCom::CLSCTX_LOCAL_SERVER, false, WinCom::REGDB_E_CLASSNOTREG},
        {"aggregated", WinCom::kMediaComponentsClass, WinCom::kMediaComponentsInterface, all, true,
         WinCom::CLASS_E_NOAGGREGATION},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // created starts non-null, so the check below shows each failing call resets the output to
        // null; the same value is passed as the outer object for the aggregated row.
        IUnknown* created = reinterpret_cast<IUnknown*>(&object);
        EXPECT_EQ(row.result, WinCom::CoCreateInstance(row.classId, row.withOuter ? created : nullptr, row.context,
                                                       row.interfaceId, &created));
        EXPECT_EQ(nullptr, created);
    }

    // With media components off in the profile, the class counts as not registered and the output
    // is set to null.
    setProfile(QStringLiteral("System/MediaComponents"), false);
    EXPECT_EQ(WinCom::REGDB_E_CLASSNOTREG, WinCom::CoCreateInstance(WinCom::kMediaComponentsClass, nullptr, all,
                                                                    WinCom::kMediaComponentsInterface, &object));
    EXPECT_EQ(nullptr, object);
}

TEST_F(WinProcessAndComTest, ProgramFilesIsAlwaysSet)
{
    // With both spellings unset, the value is derived: Program Files (x86) under the machine root
    // by default, and Program Files once System/Is64Bit is off; the lookup ignores case.
    qunsetenv("ProgramFiles");
    qunsetenv("PROGRAMFILES");
    QString value;
    EXPECT_GT(WinEnvironment::GetEnvironmentVariable(QStringLiteral("PROGRAMFILES"), &value), 0u);
    EXPECT_EQ(machinePath(QStringLiteral("Program Files (x86)")), value);
    setProfile(QStringLiteral("System/Is64Bit"), false);
    WinEnvironment::GetEnvironmentVariable(QStringLiteral("ProgramFiles"), &value);
    EXPECT_EQ(machinePath(QStringLiteral("Program Files")), value);

    qputenv("ProgramFiles", "/host/programs");
    // A host variable wins, and the return is its length: "/host/programs" has 14 characters.
    EXPECT_EQ(14u, WinEnvironment::GetEnvironmentVariable(QStringLiteral("PROGRAMFILES"), &value));
    EXPECT_EQ(QStringLiteral("/host/programs"), value);
    qunsetenv("ProgramFiles");

    // An unknown name gives 0 and ERROR_ENVVAR_NOT_FOUND.
    EXPECT_EQ(0u, WinEnvironment::GetEnvironmentVariable(QStringLiteral("BRELT_NO_SUCH_VARIABLE"), &value));
    EXPECT_EQ(WinEnvironment::ERROR_ENVVAR_NOT_FOUND, WinSystem::GetLastError());
}
