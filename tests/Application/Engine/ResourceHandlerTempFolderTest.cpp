// The temporary-folder repair through the user's TMP and TEMP, and its undoing.

#include "Application/Engine/CResourceHandler.h"
#include "Application/Engine/CUnpacker.h"
#include "Platform/WinEnvironment.h"
#include "Platform/WinFolders.h"
#include "Platform/WinRegistry.h"
#include "Platform/testing/MessagesTestControl.h"
#include "tests/support/MachineRootTest.h"

#include <QDir>
#include <QFileInfo>

using namespace WinRegistry;

namespace {

// Expected unexpanded in both TMP and TEMP after a repair, stored as REG_EXPAND_SZ.
const QString kRepaired = QStringLiteral("%USERPROFILE%\\Local Settings\\Temp");

// A process variable set for one test.
class ScopedVariable
{
public:
    ScopedVariable(const QString& name, const QString& value)
        : m_name(name)
    {
        // A non-zero return marks the variable as present; its value is kept for the destructor.
        m_had = WinEnvironment::GetEnvironmentVariable(name, &m_previous) != 0;
        WinEnvironment::SetEnvironmentVariable(name, value);
    }
    // Puts back the previous value, or passes an empty string when the variable had none.
    ~ScopedVariable() { WinEnvironment::SetEnvironmentVariable(m_name, m_had ? m_previous : QString()); }
    // Not copyable, so each set variable is restored once.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    QString m_name;
    QString m_previous;
    bool m_had = false;
};

} // namespace

class ResourceHandlerTempFolderTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        // USERPROFILE points into the work folder so the repaired path lands there. TMP points at
        // a folder that does not exist, so by default the handler finds it unusable.
        m_profile = std::make_unique<ScopedVariable>(QStringLiteral("USERPROFILE"), workPath(QStringLiteral("profile")));
        m_tmp = std::make_unique<ScopedVariable>(QStringLiteral("TMP"), workPath(QStringLiteral("missing-temp")));
        // Makes sure HKCU\Environment exists for setValue and value.
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyEx(HKEY_CURRENT_USER, QStringLiteral("Environment"), KEY_ALL_ACCESS, &key));
        RegCloseKey(key);
    }
    void TearDown() override
    {
        // Restored in reverse order of SetUp, before the base teardown.
        m_tmp.reset();
        m_profile.reset();
        MachineRootTest::TearDown();
    }

    static void setValue(const QString& name, DWORD type, const QByteArray& data)
    {
        HKEY key = nullptr;
        // A fatal assertion here returns only from this helper, not from the calling test.
        ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, QStringLiteral("Environment"), KEY_ALL_ACCESS, &key));
        RegSetValueEx(key, name, type, data);
        RegCloseKey(key);
    }
    // The value's type and bytes; type 0 when there is none.
    static QByteArray value(const QString& name, DWORD* type)
    {
        HKEY key = nullptr;
        QByteArray data;
        *type = 0;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, QStringLiteral("Environment"), KEY_READ, &key) != ERROR_SUCCESS)
            return data;
        DWORD size = 0;
        // The first query gets the size and type; the data is read only if the value exists,
        // otherwise type stays 0.
        if (RegQueryValueEx(key, name, type, nullptr, &size) == ERROR_SUCCESS)
            RegQueryValueEx(key, name, type, &data, &size);
        RegCloseKey(key);
        return data;
    }

    CUnpacker m_unpacker;
    std::unique_ptr<ScopedVariable> m_profile;
    std::unique_ptr<ScopedVariable> m_tmp;
};

TEST_F(ResourceHandlerTempFolderTest, AWritableTemporaryFolderChangesNothing)
{
    // Overrides the fixture's missing TMP with a folder that exists, for this test only.
    ScopedVariable tmp(QStringLiteral("TMP"), workPath(QStringLiteral("temp")));
    QDir().mkpath(workPath(QStringLiteral("temp")));
    CResourceHandler handler(&m_unpacker);
    handler.EnsureTempFolder();
    DWORD type = 0;
    // Type 0 shows that no TMP value was written to the registry.
    value(QStringLiteral("TMP"), &type);
    EXPECT_EQ(0u, type);
    EXPECT_TRUE(MessagesTestControl::broadcasts().isEmpty());
    // The temp path comes back with a closing slash.
    EXPECT_EQ(workPath(QStringLiteral("temp/")), WinFolders::GetTempPath());
    EXPECT_TRUE(QDir(workPath(QStringLiteral("temp"))).isEmpty()); // the test file went
    handler.RestoreTempFolder();
    EXPECT_TRUE(MessagesTestControl::broadcasts().isEmpty());
}

TEST_F(ResourceHandlerTempFolderTest, AMissingFolderIsRepairedAndALongPreviousValueRestored)
{
    // Longer than any fixed buffer: it must come back whole.
    const QString previous = QStringLiteral("%SystemDrive%\\") + QString(3000, QLatin1Char('t'));
    // A registry TMP exists before the repair, so restoring must bring it back with its type.
    setValue(QStringLiteral("TMP"), REG_SZ, stringData(previous, true));
    CResourceHandler handler(&m_unpacker);
    handler.EnsureTempFolder();

    DWORD type = 0;
    EXPECT_EQ(kRepaired, stringFromData(value(QStringLiteral("TMP"), &type)));
    EXPECT_EQ(REG_EXPAND_SZ, type);
    EXPECT_EQ(kRepaired, stringFromData(value(QStringLiteral("TEMP"), &type)));
    const QString repaired = workPath(QStringLiteral("profile")) + QStringLiteral("/Local Settings/Temp/");
    EXPECT_EQ(repaired, WinFolders::GetTempPath());
    EXPECT_TRUE(QFileInfo(repaired).isDir());
    // Exactly one broadcast, naming "Environment", follows the repair.
    EXPECT_EQ(QStringList{QStringLiteral("message=0x001a wParam=0 flags=0x2 timeout=5000 lParam=Environment")},
              MessagesTestControl::broadcasts());

    handler.RestoreTempFolder();
    // TMP comes back byte for byte as REG_SZ, while TEMP keeps the repaired value.
    EXPECT_EQ(stringData(previous, true), value(QStringLiteral("TMP"), &type));
    EXPECT_EQ(REG_SZ, type);
    EXPECT_EQ(kRepaired, stringFromData(value(QStringLiteral("TEMP"), &type)));
    // Restoring adds a second broadcast.
    EXPECT_EQ(2, MessagesTestControl::broadcasts().size());
    // A second restoration finds nothing to undo.
    setValue(QStringLiteral("TMP"), REG_EXPAND_SZ, stringData(kRepaired, true));
    handler.RestoreTempFolder();
    EXPECT_EQ(kRepaired, stringFromData(value(QStringLiteral("TMP"), &type)));
    EXPECT_EQ(2, MessagesTestControl::broadcasts().size());
}

TEST_F(ResourceHandlerTempFolderTest, ACreatedValueIsDeletedUnlessChangedSince)
{
    {
        CResourceHandler handler(&m_unpacker);
        handler.EnsureTempFolder();
        handler.RestoreTempFolder();
        DWORD type = 0;
        value(QStringLiteral("TMP"), &type);
        EXPECT_EQ(0u, type);
    }
    CResourceHandler handler(&m_unpacker);
    // The process TMP points at another folder that does not exist, so this handler repairs again.
    ScopedVariable tmp(QStringLiteral("TMP"), workPath(QStringLiteral("still-missing")));
    handler.EnsureTempFolder();
    // A change made after the repair survives restoration.
    setValue(QStringLiteral("TMP"), REG_SZ, stringData(QStringLiteral("C:\\Mine"), true));
    handler.RestoreTempFolder();
    DWORD type = 0;
    EXPECT_EQ(QStringLiteral("C:\\Mine"), stringFromData(value(QStringLiteral("TMP"), &type)));
}
