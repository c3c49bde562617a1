/*
 * Tests the answers of a CInstallationSettings that has loaded nothing, and how it and
 * CAddonSettingsMap handle ownership of add-on configurations. Lookups that return false are
 * checked for whether they leave or overwrite their output. CCountedSettings counts destructions
 * through a referenced int, so the tests can see exactly when an object is freed. The map is
 * expected to own what it holds, to free a replaced entry, and to sort ids by code unit.
 */
#include "Application/Settings/CAddonSettingsMap.h"
#include "tests/Application/Settings/ConfigurationTestSupport.h"
#include "tests/Application/Settings/SettingsDefaults.h"

#include <gtest/gtest.h>

TEST(SettingsModelTest, AFreshObjectAnswersTheDefaults)
{
    CInstallationSettings settings;
    expectDefaults(settings);
}

// The result flag alone does not settle the output: GetCmdLineLanguage and GetUnpackPath leave
// theirs as it was, while GetXOption writes 0 even when it answers false.
TEST(SettingsModelTest, QueriesWithAResultFlagLeaveOrWriteTheirOutput)
{
    CInstallationSettings settings;
    int lcid = 1234;
    EXPECT_FALSE(settings.GetCmdLineLanguage(lcid));
    EXPECT_EQ(1234, lcid);

    QString path = QStringLiteral("unchanged");
    EXPECT_FALSE(settings.GetUnpackPath(path));
    EXPECT_EQ(QStringLiteral("unchanged"), path);

    int x = 99;
    EXPECT_FALSE(settings.GetXOption(x));
    EXPECT_EQ(0, x);
}

// With nothing loaded every count is 0, so index 0 is one past the end. Each lookup must answer
// false and keep the caller's preset value.
TEST(SettingsModelTest, AnIndexEqualToTheCountLeavesTheOutputAsItWas)
{
    CInstallationSettings settings;
    autostartInfo_t autostart;
    autostart.commandLine = QStringLiteral("mine");
    EXPECT_FALSE(settings.GetAutostart(0, autostart));
    EXPECT_EQ(QStringLiteral("mine"), autostart.commandLine);

    teaserInfo_t teaser;
    teaser.pictureFile = QStringLiteral("mine");
    EXPECT_FALSE(settings.GetTeaser(0, teaser));
    EXPECT_EQ(QStringLiteral("mine"), teaser.pictureFile);

    osSupportInfo_t osSupport;
    osSupport.targetOs = 4;
    EXPECT_FALSE(settings.GetOsSupport(0, osSupport));
    EXPECT_EQ(4, osSupport.targetOs);

    QString value = QStringLiteral("mine");
    EXPECT_FALSE(settings.GetMaintenanceValue(0, value));
    EXPECT_EQ(QStringLiteral("mine"), value);
    // One variable is passed for all three outputs; it keeps "mine" only if none of them is
    // written.
    EXPECT_FALSE(settings.GetBlockingProduct(0, value, value, value));
    EXPECT_EQ(QStringLiteral("mine"), value);
}

TEST(SettingsModelTest, ReservedSlotsAnswerFalse)
{
    CInstallationSettings settings;
    QString text = QStringLiteral("x");
    EXPECT_FALSE(settings.ReservedQuery());
    EXPECT_FALSE(settings.GetReservedText(text));
    // GetReservedText answers false yet still empties its output.
    EXPECT_TRUE(text.isEmpty());
}

namespace {

// Counts how many add-on configurations were freed.
class CCountedSettings : public CInstallationSettings
{
public:
    // Holds a reference, so the counter must outlive every object built with it.
    explicit CCountedSettings(int& destroyed)
        : m_destroyed(destroyed)
    {
    }
    ~CCountedSettings() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

} // namespace

TEST(SettingsModelTest, AddAddonSettingsFreesAConfigurationItDoesNotKeep)
{
    int destroyed = 0;
    CInstallationSettings settings;
    // A null configuration is expected to be ignored.
    settings.AddAddonSettings(0, nullptr);
    // Without a main package record the configuration is not kept.
    settings.AddAddonSettings(3, new CCountedSettings(destroyed));
    EXPECT_EQ(1, destroyed);
    // Passing the settings object itself must not free it, since it lives on the stack.
    settings.AddAddonSettings(0, &settings);

    QStringList ids{QStringLiteral("left over")};
    // GetAddonIds clears the list it is given before answering false, and GetAddonSettings sets
    // its output to null when it finds nothing.
    EXPECT_FALSE(settings.GetAddonIds(ids));
    EXPECT_TRUE(ids.isEmpty());
    CInstallationSettings* addon = &settings;
    EXPECT_FALSE(settings.GetAddonSettings(QString(), addon));
    EXPECT_EQ(nullptr, addon);
}

TEST(AddonSettingsMapTest, OwnsItsEntriesAndFreesWhatItReplaces)
{
    int destroyed = 0;
    {
        CAddonSettingsMap map;
        auto* first = new CCountedSettings(destroyed);
        auto* second = new CCountedSettings(destroyed);
        map.insert(QStringLiteral("Sync"), first);
        // Replacing an entry under the same id frees the old object at once, so destroyed becomes
        // 1.
        map.insert(QStringLiteral("Sync"), second);
        EXPECT_EQ(1, destroyed);
        EXPECT_EQ(second, map.value(QStringLiteral("Sync")));

        // The same object again is kept, not freed.
        map.insert(QStringLiteral("Sync"), second);
        EXPECT_EQ(1, destroyed);
        EXPECT_EQ(second, map.value(QStringLiteral("Sync")));

        // Under a new id it moves: one object, one entry.
        map.insert(QStringLiteral("Backup"), second);
        EXPECT_EQ(QStringList({QStringLiteral("Backup")}), map.ids());

        // Discarding an object the map holds frees nothing here, while discarding one it does not
        // hold frees it (destroyed goes to 2). The map's destruction at the end of the block frees
        // the one object it still holds, bringing the count to 3.
        map.discard(second);
        EXPECT_EQ(1, destroyed);
        map.discard(new CCountedSettings(destroyed));
        EXPECT_EQ(2, destroyed);
        // A null entry can be stored, and looking it up gives null.
        map.insert(QStringLiteral("none"), nullptr);
        EXPECT_EQ(nullptr, map.value(QStringLiteral("none")));
    }
    EXPECT_EQ(3, destroyed);
}

TEST(AddonSettingsMapTest, IdsAscendByCodeUnitsAndLookupIsExact)
{
    CAddonSettingsMap map;
    const QStringList ids{QStringLiteral("sync"), QStringLiteral("Backup"), QStringLiteral("Zeta"),
                          QStringLiteral("\u00C4ndern")};
    for (const QString& id : ids)
        map.insert(id, new CInstallationSettings);
    // Ids sort by UTF-16 code unit: uppercase ASCII comes before lowercase, and "Ä" (U+00C4) comes
    // after all ASCII letters.
    EXPECT_EQ(QStringList({QStringLiteral("Backup"), QStringLiteral("Zeta"), QStringLiteral("sync"),
                           QStringLiteral("\u00C4ndern")}),
              map.ids());
    EXPECT_NE(nullptr, map.value(QStringLiteral("sync")));
    // Lookup matches case exactly, so "Sync" does not find "sync".
    EXPECT_EQ(nullptr, map.value(QStringLiteral("Sync")));
}
