/*
 * Exercises the WinRegistry wrappers, which keep keys and values under the test machine root, with
 * HKEY_CURRENT_USER stored as its own JSON file, and return the same numbers Windows does. Each
 * test builds keys through the fixture's create helper and then reopens or queries them. The tests
 * cover exact value bytes, case-insensitive lookup, raw error codes and write protection set
 * through RegistryTestControl. They also cover the 32-bit view of the local machine's SOFTWARE
 * key, sub-key enumeration order, leaf-only deletion and the refusal of a hive file that does not
 * parse.
 */
#include "Platform/WinRegistry.h"
#include "Platform/testing/RegistryTestControl.h"
#include "tests/support/MachineRootTest.h"

#include <QFile>

using namespace WinRegistry;

class WinRegistryTest : public MachineRootTest
{
protected:
    // EXPECT_EQ is used rather than ASSERT_EQ because gtest's ASSERT macros can only be used in
    // functions returning void. A failed create is recorded, and the handle is returned either
    // way.
    HKEY create(HKEY root, const QString& path, REGSAM access = KEY_ALL_ACCESS)
    {
        HKEY key = nullptr;
        EXPECT_EQ(0, RegCreateKeyEx(root, path, access, &key));
        return key;
    }
};

TEST_F(WinRegistryTest, ValuesPersistInTheMachineRootWithTheirExactBytes)
{
    HKEY key = create(HKEY_CURRENT_USER, QStringLiteral("Software\\Brelt\\Test"));
    // The same four characters are stored without and then with a terminating null. The sizes 8
    // and 10 checked below show two bytes per character (4 × 2 = 8), plus 2 bytes when the null is
    // kept.
    ASSERT_EQ(0, RegSetValueEx(key, QStringLiteral("NoNull"), REG_SZ, stringData(QStringLiteral("true"), false)));
    ASSERT_EQ(0, RegSetValueEx(key, QStringLiteral("WithNull"), REG_SZ, stringData(QStringLiteral("true"), true)));
    ASSERT_EQ(0, RegSetValueEx(key, QStringLiteral("Number"), REG_DWORD, dwordData(1031)));
    RegCloseKey(key);
    // The values are already on disk in the HKEY_CURRENT_USER hive file by the time the key is
    // closed.
    EXPECT_TRUE(QFile::exists(machinePath(QStringLiteral("registry/HKEY_CURRENT_USER.json"))));

    HKEY again = nullptr;
    // The path, and below it the value names, are reopened in other letter case (SOFTWARE, brelt,
    // nonull, WITHNULL) to show that lookups ignore case.
    ASSERT_EQ(0, RegOpenKeyEx(HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\brelt\\TEST"), KEY_QUERY_VALUE, &again));
    struct Case {
        const char* name;
        DWORD type;
        DWORD size;
    };
    for (const Case& c : {Case{"nonull", REG_SZ, 8}, Case{"WITHNULL", REG_SZ, 10}, Case{"number", REG_DWORD, 4}}) {
        DWORD type = 0;
        // size starts at 64, larger than any value here, so each query succeeds, size is set to
        // the stored byte count, and data gets exactly that many bytes.
        DWORD size = 64;
        QByteArray data;
        ASSERT_EQ(0, RegQueryValueEx(again, QString::fromLatin1(c.name), &type, &data, &size)) << c.name;
        EXPECT_EQ(c.type, type) << c.name;
        EXPECT_EQ(c.size, size) << c.name;
        EXPECT_EQ(static_cast<int>(c.size), data.size()) << c.name;
    }
    DWORD size = 64;
    QByteArray data;
    // The type pointer may be nullptr when only the data is wanted. stringFromData turns the bytes
    // back into the stored text.
    RegQueryValueEx(again, QStringLiteral("NoNull"), nullptr, &data, &size);
    EXPECT_EQ(QStringLiteral("true"), stringFromData(data));
    RegCloseKey(again);
}

TEST_F(WinRegistryTest, ErrorCodesAsWindowsGivesThem)
{
    HKEY key = nullptr;
    // The codes are compared as raw numbers. This test shows 2 for a missing key or value, 5 for a
    // refused change, 234 when the buffer is too small and 259 when enumeration runs past the last
    // sub-key.
    EXPECT_EQ(2, RegOpenKeyEx(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Missing"), KEY_READ, &key));

    key = create(HKEY_CURRENT_USER, QStringLiteral("Software\\Codes"));
    RegSetValueEx(key, QStringLiteral("Long"), REG_BINARY, QByteArray(16, 'x'));
    // The buffer is 4 bytes for a 16-byte value. The query answers 234, writes the needed 16 into
    // size, and leaves data empty.
    DWORD size = 4;
    QByteArray data;
    EXPECT_EQ(234, RegQueryValueEx(key, QStringLiteral("Long"), nullptr, &data, &size));
    EXPECT_EQ(16u, size);
    EXPECT_TRUE(data.isEmpty());
    size = 0;
    // With data nullptr the call only asks for the size, so it succeeds whatever size was passed
    // in.
    EXPECT_EQ(0, RegQueryValueEx(key, QStringLiteral("Long"), nullptr, nullptr, &size));
    EXPECT_EQ(16u, size);
    EXPECT_EQ(2, RegQueryValueEx(key, QStringLiteral("Absent"), nullptr, nullptr, &size));
    EXPECT_EQ(2, RegDeleteValue(key, QStringLiteral("Absent")));
    // Value names match without regard to case, so LONG deletes Long.
    EXPECT_EQ(0, RegDeleteValue(key, QStringLiteral("LONG")));

    QString name;
    // The key has no sub-keys, so index 0 is already past the end.
    EXPECT_EQ(259, RegEnumKeyEx(key, 0, &name));
    RegCloseKey(key);

    HKEY readOnly = nullptr;
    ASSERT_EQ(0, RegOpenKeyEx(HKEY_CURRENT_USER, QStringLiteral("Software\\Codes"), KEY_QUERY_VALUE, &readOnly));
    // A handle opened with only KEY_QUERY_VALUE cannot set values, even though the key itself is
    // writable.
    EXPECT_EQ(5, RegSetValueEx(readOnly, QStringLiteral("x"), REG_DWORD, dwordData(1)));
    RegCloseKey(readOnly);
    // A closed handle stays invalid, and closing it again reports ERROR_INVALID_HANDLE.
    EXPECT_EQ(static_cast<LONG>(ERROR_INVALID_HANDLE), RegCloseKey(readOnly));
}

TEST_F(WinRegistryTest, UnwritableKeyRefusesChangesAndKeepsWhatItHolds)
{
    HKEY key = create(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Locked"));
    RegSetValueEx(key, QStringLiteral("Kept"), REG_DWORD, dwordData(7));
    RegCloseKey(key);
    // Protection is set on the WOW6432Node path, where the next test shows this key of
    // HKEY_LOCAL_MACHINE is actually stored.
    ASSERT_TRUE(RegistryTestControl::setKeyWritable(HKEY_LOCAL_MACHINE,
                                                    QStringLiteral("SOFTWARE\\WOW6432Node\\Brelt\\Locked"), false));

    HKEY denied = nullptr;
    // Every request that needs write access is refused with 5. That covers creating the key,
    // opening it with KEY_ALL_ACCESS, and creating a child below it even when the child is asked
    // for with KEY_READ.
    EXPECT_EQ(5, RegCreateKeyEx(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Locked"), KEY_ALL_ACCESS, &denied));
    EXPECT_EQ(5, RegOpenKeyEx(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Locked"), KEY_ALL_ACCESS, &denied));
    EXPECT_EQ(5, RegCreateKeyEx(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Locked\\Child"), KEY_READ, &denied));

    HKEY reader = nullptr;
    // Reading is still allowed: KEY_READ opens the key and the value stored before locking comes
    // back unchanged.
    ASSERT_EQ(0, RegOpenKeyEx(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Locked"), KEY_READ, &reader));
    DWORD size = 4;
    QByteArray data;
    EXPECT_EQ(0, RegQueryValueEx(reader, QStringLiteral("Kept"), nullptr, &data, &size));
    EXPECT_EQ(dwordData(7), data);
    RegCloseKey(reader);

    // Once the lock is lifted, the same path accepts new values again.
    ASSERT_TRUE(RegistryTestControl::setKeyWritable(HKEY_LOCAL_MACHINE,
                                                    QStringLiteral("SOFTWARE\\WOW6432Node\\Brelt\\Locked"), true));
    key = create(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Locked"));
    EXPECT_EQ(0, RegSetValueEx(key, QStringLiteral("New"), REG_DWORD, dwordData(1)));
    RegCloseKey(key);
}

TEST_F(WinRegistryTest, SoftwareOfTheLocalMachineIsSeenThroughTheThirtyTwoBitView)
{
    // Written through the plain SOFTWARE path, the value is found under SOFTWARE\WOW6432Node. The
    // 64-bit view asked for with KEY_WOW64_64KEY does not see it and answers 2.
    HKEY key = create(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Brelt Dorod"));
    RegSetValueEx(key, QStringLiteral("v"), REG_DWORD, dwordData(1));
    RegCloseKey(key);
    EXPECT_TRUE(RegistryTestControl::readRawValue(HKEY_LOCAL_MACHINE,
                                                  QStringLiteral("SOFTWARE\\WOW6432Node\\Brelt\\Brelt Dorod"),
                                                  QStringLiteral("v"), nullptr, nullptr));
    HKEY native = nullptr;
    EXPECT_EQ(2, RegOpenKeyEx(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Brelt Dorod"),
                              KEY_READ | KEY_WOW64_64KEY, &native));

    // A 32-bit machine has one view only; the current user's keys are never redirected.
    setProfile(QStringLiteral("System/Is64Bit"), false);
    // With System/Is64Bit off, the key is stored at the path exactly as written.
    key = create(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Other"));
    RegCloseKey(key);
    EXPECT_TRUE(RegistryTestControl::keyExists(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Other")));
    // The profile is set back to 64 bits before the current-user check, so that check runs where
    // redirection would apply.
    setProfile(QStringLiteral("System/Is64Bit"), true);
    key = create(HKEY_CURRENT_USER, QStringLiteral("Software\\Brelt"));
    RegCloseKey(key);
    EXPECT_TRUE(RegistryTestControl::keyExists(HKEY_CURRENT_USER, QStringLiteral("Software\\Brelt")));
}

TEST_F(WinRegistryTest, SubKeysAreEnumeratedAndOnlyLeafKeysDeleted)
{
    HKEY parent = create(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt\\Installer"));
    // The children are made in mixed case and out of order. Creating {C-3}\Deeper also creates
    // {C-3} as an intermediate key.
    for (const char* child : {"{B-2}", "{a-1}", "{C-3}\\Deeper"}) {
        HKEY key = create(parent, QString::fromLatin1(child));
        RegCloseKey(key);
    }
    QStringList names;
    QString name;
    // Enumeration stops at the first non-zero answer. Only direct children come back, sorted
    // without regard to case: {a-1}, {B-2}, {C-3}.
    for (DWORD i = 0; RegEnumKeyEx(parent, i, &name) == 0; ++i)
        names << name;
    EXPECT_EQ(QStringList({QStringLiteral("{a-1}"), QStringLiteral("{B-2}"), QStringLiteral("{C-3}")}), names);

    // {C-3} still has a sub-key, so deleting it is refused with 5. Deleting the leaf first, by a
    // nested path in other case, lets {C-3} go. A third delete then finds nothing and answers 2.
    EXPECT_EQ(5, RegDeleteKey(parent, QStringLiteral("{c-3}")));
    EXPECT_EQ(0, RegDeleteKey(parent, QStringLiteral("{C-3}\\deeper")));
    EXPECT_EQ(0, RegDeleteKey(parent, QStringLiteral("{c-3}")));
    EXPECT_EQ(2, RegDeleteKey(parent, QStringLiteral("{c-3}")));
    // Two children remain, so index 1 is the last valid one and index 2 is past the end.
    EXPECT_EQ(0, RegEnumKeyEx(parent, 1, &name));
    EXPECT_EQ(259, RegEnumKeyEx(parent, 2, &name));
    RegCloseKey(parent);
}

TEST_F(WinRegistryTest, CreatingAnExistingKeyOpensItAndKeepsTheCaseItWasMadeWith)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    // disposition tells a new key from an existing one. The second call differs only in case, so
    // it opens the key made by the first.
    ASSERT_EQ(0, RegCreateKeyEx(HKEY_CURRENT_USER, QStringLiteral("Software\\MiXed"), KEY_ALL_ACCESS, &key, &disposition));
    EXPECT_EQ(REG_CREATED_NEW_KEY, disposition);
    RegCloseKey(key);
    ASSERT_EQ(0, RegCreateKeyEx(HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\mixed"), KEY_ALL_ACCESS, &key, &disposition));
    EXPECT_EQ(REG_OPENED_EXISTING_KEY, disposition);
    RegCloseKey(key);
    HKEY software = nullptr;
    RegOpenKeyEx(HKEY_CURRENT_USER, QStringLiteral("software"), KEY_READ, &software);
    QString name;
    // The test relies on Software holding only this one sub-key, so index 0 is it. Its name keeps
    // the MiXed spelling of the first creation.
    ASSERT_EQ(0, RegEnumKeyEx(software, 0, &name));
    EXPECT_EQ(QStringLiteral("MiXed"), name);
    RegCloseKey(software);
}

TEST_F(WinRegistryTest, AHiveThatDoesNotParseIsCorruptAndNeverOverwritten)
{
    HKEY key = create(HKEY_CURRENT_USER, QStringLiteral("Software\\Brelt\\Kept"));
    ASSERT_EQ(0, RegSetValueEx(key, QStringLiteral("Value"), REG_DWORD, dwordData(7)));
    const QString hive = machinePath(QStringLiteral("registry/HKEY_CURRENT_USER.json"));
    QFile file(hive);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // Three damaged contents are tried: the hive cut in half, valid JSON of the wrong shape, and
    // an empty file.
    const QList<QByteArray> broken = {whole.left(whole.size() / 2), QByteArray("[1, 2]"), QByteArray()};
    for (const QByteArray& bytes : broken) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        HKEY other = nullptr;
        // Every call that reaches the damaged hive answers ERROR_BADDB. That includes setting a
        // value through the handle opened before the damage.
        EXPECT_EQ(LONG(ERROR_BADDB), RegCreateKeyEx(HKEY_CURRENT_USER, QStringLiteral("Software\\New"), KEY_ALL_ACCESS, &other));
        EXPECT_EQ(LONG(ERROR_BADDB), RegSetValueEx(key, QStringLiteral("Value"), REG_DWORD, dwordData(8)));
        EXPECT_EQ(LONG(ERROR_BADDB), RegOpenKeyEx(HKEY_CURRENT_USER, QStringLiteral("Software\\Brelt\\Kept"), KEY_READ, &other));
        // Reading the file back shows the failed calls did not rewrite the damaged bytes.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(bytes, file.readAll());
        file.close();
    }
    // Another hive is not touched by it.
    RegCloseKey(create(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Brelt")));
    RegCloseKey(key);
}
