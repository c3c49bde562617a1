// Operation results: the products recorded at the end of each item, the
// restart flag of packages and custom actions, and what the result page
// asks for.

#include "Application/Engine/CInstallationController.h"
#include "tests/Application/Engine/ControllerRunTest.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

// kMainId is the GENERAL installation id of the main settings. kPlayerId is both PKG2's
// INSTALLATIONID there and the GENERAL id of the add-on settings that useSettings adds, which ties
// the two descriptions of the add-on together.
const QString kMainId = QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}");
const QString kPlayerId = QStringLiteral("{B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}");
// These are the product names that the succeeded and pending lists are compared against as plain
// strings, so order and spelling must match exactly.
const QString kDorod = QStringLiteral("Brelt Dorod");
const QString kPlayer = QStringLiteral("Brelt Ixo Player");

// The case table treats an estimatedDuration of 0 as untimed and any positive value as timed. That
// decides whether the item fills a progress share and whether 1641 sets the restart flag.
operationItem_t actionItem(int estimatedDuration)
{
    operationItem_t item;
    item.type = OPERATION_CUSTOM_ACTION;
    item.customAction.fileName = QStringLiteral("Action.exe");
    item.customAction.estimatedDuration = estimatedDuration;
    return item;
}

// What the result page asks for, read into these fields.
struct operationResults_t
{
    // The fields follow the order of getOperationResults' out-parameters. Their defaults are empty
    // or false, so a field keeps its default when nothing is written to it.
    QStringList succeeded;
    QStringList pending;
    QString autostart;
    bool removeDefault = false;
    bool folderExists = false;
    QString version;

    // Reading into the same object again keeps whatever getOperationResults leaves untouched.
    // ResultPageValues reads twice to see folderExists follow the card path.
    void readFrom(Controller& controller)
    {
        controller.getOperationResults(succeeded, pending, autostart, removeDefault, folderExists, version);
    }
};

} // namespace

class ControllerResultsTest : public ControllerRunTest
{
protected:
    // Main package Dorod; the player add-on, a program with an estimated
    // duration in its own configuration.
    CInstallationSettings& useSettings(const QString& general = QString(), const QString& addonMore = QString(),
                                       int playerDuration = 30)
    {
        // PKG1 is the main package at 2.5.14 and PKG2 the add-on program at 1.3. general is
        // concatenated between the two arg calls, so it lands at the end of GENERAL, may open
        // further sections such as AUTOSTART1, and gets no placeholders filled.
        auto settings = settingsFromText(
            QStringLiteral("[GENERAL]\nINSTALLATIONID=%1\nMANUFACTURER=Brelt\nMAINPACKAGE=PKG1\nADDONPACKAGES=PKG2\n")
                .arg(kMainId) +
            general +
            QStringLiteral("[PKG1]\nPACKAGENAME=Dorod.msi\nPACKAGEDIRECTORY=Dorod\nPRODUCTCODE=%1\nUPGRADECODE=%2\n"
                           "VERSION=2.5.14\n[PKG2]\nPACKAGENAME=Player.exe\nPACKAGEDIRECTORY=Player\nPRODUCTCODE=%3\n"
                           "UPGRADECODE=%4\nVERSION=1.3\nINSTALLATIONID=%5\n")
                .arg(guid("Dorod"), guid("DorodU"), guid("Player"), guid("PlayerU"), kPlayerId));
        // The first arg fills %1 to %3 and the second fills %4 with playerDuration, so 0 gives an
        // untimed add-on. addonMore follows the PKG1 section, and release hands the raw pointer to
        // AddAddonSettings under index 1.
        settings->AddAddonSettings(
            1, settingsFromText(QStringLiteral("[GENERAL]\nINSTALLATIONID=%1\nMAINPACKAGE=PKG1\n[PKG1]\n"
                                               "PACKAGENAME=Player.exe\nPACKAGEDIRECTORY=Player\nPRODUCTCODE=%2\n"
                                               "UPGRADECODE=%3\nVERSION=1.3\nESTIMATEDDURATION=%4\n")
                                        .arg(kPlayerId, guid("Player"), guid("PlayerU"))
                                        .arg(playerDuration) +
                                    addonMore)
                   .release());
        // m_settings is replaced, which destroys the previous settings, so a reference returned by
        // an earlier useSettings call must not be used afterwards.
        return useRunSettings(std::move(settings));
    }
};

// A custom action never fails the operation; an add-on program, timed or
// not, counts as a product and fills its share of the bar; only a timed
// item or a program package takes 1641 as a restart.
TEST_F(ControllerResultsTest, EndOfACustomActionItem)
{
    // finishedShares is the expected progressItemsFinished count and playerDuration the add-on's
    // ESTIMATEDDURATION. succeeded lists the product names recorded once the single item ends.
    const struct {
        const char* title;
        operationItem_t item;
        uint exitCode;
        bool reboot;
        QStringList succeeded;
        int playerDuration;
        int finishedShares;
    } cases[] = {
        {"untimed action, 0", actionItem(0), 0, false, {}, 30, 0},
        {"untimed action, 1641", actionItem(0), 1641, false, {}, 30, 0},
        {"untimed action, 3010", actionItem(0), 3010, true, {}, 30, 0},
        {"untimed action, failure", actionItem(0), 5, false, {}, 30, 0},
        {"timed action, 1641", actionItem(5), 1641, true, {}, 30, 1},
        {"timed add-on program, 0", packageItem(QString(), kPlayerId), 0, false, {kPlayer}, 30, 1},
        {"timed add-on program, 1641", packageItem(QString(), kPlayerId), 1641, true, {kPlayer}, 30, 1},
        {"timed add-on program, 3010", packageItem(QString(), kPlayerId), 3010, true, {kPlayer}, 30, 1},
        {"timed add-on program, failure", packageItem(QString(), kPlayerId), 1603, false, {}, 30, 1},
        {"untimed add-on program, 0", packageItem(QString(), kPlayerId), 0, false, {kPlayer}, 0, 1},
        {"untimed add-on program, 1641", packageItem(QString(), kPlayerId), 1641, true, {kPlayer}, 0, 1},
        {"untimed add-on program, failure", packageItem(QString(), kPlayerId), 1603, false, {}, 0, 1},
    };
    // Each case gets a new controller and new settings, so a restart flag or recorded product
    // cannot leak between rows. For example, "timed action, 1641" must end with isRebootRequired
    // true and one finished share, while "untimed action, 1641" ends with neither.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        m_controller = std::make_unique<Controller>(shortControllerWaits(2000));
        useSettings(QString(), QString(), c.playerDuration);
        Access::setOperationType(*m_controller, Controller::OPERATION_TYPE_INSTALL);
        // The item under test is queued first and a Dorod package second. After caComplete the
        // index must be 1 and the operation still ongoing, which shows the controller moved on
        // instead of stopping, even after exit code 5.
        Access::addOperation(*m_controller, c.item);
        Access::addOperation(*m_controller, packageItem(guid("Dorod")));
        // Both names start out pending. The player name must leave the pending list exactly in the
        // rows where it is recorded as succeeded, and stay on a failure such as 1603.
        Access::setPendingProducts(*m_controller, {kPlayer, kDorod});
        // No run was started, so the ongoing flag is set by hand to give caComplete the state a
        // finishing item would find.
        Access::setOperationOngoing(*m_controller, true);
        m_controller->caComplete(c.exitCode);
        EXPECT_EQ(m_controller->isRebootRequired(), c.reboot);
        EXPECT_EQ(Access::succeededProducts(*m_controller), c.succeeded);
        EXPECT_EQ(Access::pendingProducts(*m_controller).contains(kPlayer), c.succeeded.isEmpty());
        EXPECT_EQ(Access::currentOperation(*m_controller), 1);
        EXPECT_EQ(Access::progressItemsFinished(*m_controller), c.finishedShares);
        // The operation goes on with its next item.
        EXPECT_TRUE(Access::operationOngoingFlag(*m_controller));
        Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
    }
}

TEST_F(ControllerResultsTest, EndOfAPackageItemRecordsItsProduct)
{
    // rebootNeeded goes to the first finish call only, and reboot is the flag expected after both
    // calls.
    const struct {
        const char* title;
        int operationType;
        bool rebootNeeded;
        bool reboot;
    } cases[] = {
        {"install", Controller::OPERATION_TYPE_INSTALL, false, false},
        {"install, restart asked", Controller::OPERATION_TYPE_INSTALL, true, true},
        {"repair, restart asked", Controller::OPERATION_TYPE_REPAIR, true, true},
        {"minor upgrade, restart asked", Controller::OPERATION_TYPE_MINOR_UPGRADE, true, true},
        {"removal, restart asked", Controller::OPERATION_TYPE_UNINSTALL, true, true},
        {"patch update, restart asked", Controller::OPERATION_TYPE_PATCH_UPDATE, true, true},
        {"removal", Controller::OPERATION_TYPE_UNINSTALL, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        m_controller = std::make_unique<Controller>(shortControllerWaits(2000));
        CInstallationSettings& settings = useSettings();
        // Clearing the stored language first means the 1036 checked below can only have been
        // written by finish.
        settings.RemoveInstalledLanguage(guid("Dorod"));
        Access::setLanguageId(*m_controller, 1036);
        Access::setOperationType(*m_controller, c.operationType);
        Access::addOperation(*m_controller, packageItem(guid("Dorod")));
        // The add-on package is queued second with its installation id, so the second finish
        // records kPlayer after kDorod.
        Access::addOperation(*m_controller, packageItem(guid("Player"), kPlayerId));
        Access::setPendingProducts(*m_controller, {kDorod, kPlayer});
        m_controller->finish(c.rebootNeeded);
        // Because the second call passes false, the expected flag shows that a restart asked for
        // by the first package survives a later finish. Every operation type, removal included,
        // records both products.
        m_controller->finish(false);
        EXPECT_EQ(Access::succeededProducts(*m_controller), (QStringList{kDorod, kPlayer}));
        EXPECT_TRUE(Access::pendingProducts(*m_controller).isEmpty());
        EXPECT_EQ(m_controller->isRebootRequired(), c.reboot);
        EXPECT_EQ(Access::currentOperation(*m_controller), 2);
        // The main product's language is kept for later runs.
        int language = -1;
        EXPECT_EQ(settings.GetInstalledLanguage(guid("Dorod"), language), 1036);
        Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
    }
}

TEST_F(ControllerResultsTest, ResultsWithoutSettingsChangeNothing)
{
    // No run settings were given here, so presetting every out-parameter shows that
    // getOperationResults then writes none of them.
    QStringList succeeded{QStringLiteral("a")};
    QStringList pending{QStringLiteral("b")};
    QString autostart = QStringLiteral("c");
    bool removeDefault = true;
    bool folderExists = true;
    QString version = QStringLiteral("d");
    m_controller->getOperationResults(succeeded, pending, autostart, removeDefault, folderExists, version);
    EXPECT_EQ(succeeded, QStringList{QStringLiteral("a")});
    EXPECT_EQ(pending, QStringList{QStringLiteral("b")});
    EXPECT_EQ(autostart, QStringLiteral("c"));
    EXPECT_TRUE(removeDefault);
    EXPECT_TRUE(folderExists);
    EXPECT_EQ(version, QStringLiteral("d"));
}

TEST_F(ControllerResultsTest, ResultPageValues)
{
    // This key, appended to GENERAL, is expected to come back as removeDefault true.
    useSettings(QStringLiteral("DEFAULTMEMCARDFILEREMOVALSTATE=1\n"));
    Access::setOperationType(*m_controller, Controller::OPERATION_TYPE_INSTALL);
    // Only the Dorod item is queued and finished, so Dorod moves to succeeded while the player
    // stays pending.
    Access::addOperation(*m_controller, packageItem(guid("Dorod")));
    Access::setPendingProducts(*m_controller, {kDorod, kPlayer});
    m_controller->finish(false);
    // The card folder is created before its path is set, so folderExists reads true. The later
    // "no-card" path is never created and reads false.
    const QString mmc = workPath(QStringLiteral("card"));
    QDir().mkpath(mmc);
    Access::setMmcPath(*m_controller, mmc);

    operationResults_t results;
    // Presetting autostart shows that the read clears it when no succeeded product has a program
    // to start, instead of leaving the old value.
    results.autostart = QStringLiteral("stale");
    results.readFrom(*m_controller);
    EXPECT_EQ(results.succeeded, QStringList{kDorod});
    EXPECT_EQ(results.pending, QStringList{kPlayer});
    // Nothing of it is installed locally: no program to start.
    EXPECT_TRUE(results.autostart.isEmpty());
    EXPECT_EQ(Access::autostartSettings(*m_controller), nullptr);
    EXPECT_TRUE(results.removeDefault);
    EXPECT_TRUE(results.folderExists);
    EXPECT_EQ(results.version, QStringLiteral("2.5.14"));

    Access::setMmcPath(*m_controller, workPath(QStringLiteral("no-card")));
    results.readFrom(*m_controller);
    EXPECT_FALSE(results.folderExists);
}

// A patch update reports the version Windows Installer knows now.
TEST_F(ControllerResultsTest, PatchUpdateReportsTheInstalledVersion)
{
    useSettings();
    Access::setOperationType(*m_controller, Controller::OPERATION_TYPE_PATCH_UPDATE);
    const auto versionNow = [&] {
        operationResults_t results;
        results.readFrom(*m_controller);
        return results.version;
    };
    // With nothing recorded as installed, the patch update reports the package's 2.5.14.
    EXPECT_EQ(versionNow(), QStringLiteral("2.5.14"));
    // Once the product code is recorded as installed at 2.5.15, the same operation reports that
    // version instead.
    install(guid("Dorod"), guid("DorodU"), QStringLiteral("2.5.15"));
    EXPECT_EQ(versionNow(), QStringLiteral("2.5.15"));
    // Another operation reports the package's version.
    Access::setOperationType(*m_controller, Controller::OPERATION_TYPE_REPAIR);
    EXPECT_EQ(versionNow(), QStringLiteral("2.5.14"));
}

// The program to start after the installation: the default product's when
// it succeeded and its program is installed, else the first succeeded
// product that has one.
TEST_F(ControllerResultsTest, AutostartProductIsFoundAmongTheSucceeded)
{
    // An empty file stands for the player's program. Its presence is what sets it apart from
    // Dorod's missing one below.
    const QString program = workPath(QStringLiteral("IxoPlayer.exe"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    msiProduct_t player = installedProductRecord(guid("Player"), guid("PlayerU"), QStringLiteral("1.3"), kPlayer);
    player.components.insert(guid("PlayerC"), program);
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(player));
    msiProduct_t dorod = installedProductRecord(guid("Dorod"), guid("DorodU"), QStringLiteral("2.5.14"), kDorod);
    dorod.components.insert(guid("DorodC"), workPath(QStringLiteral("Dorod.exe"))); // no such file
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(dorod));

    // The first text goes into the main settings and the second into the add-on's, so each product
    // gets an AUTOSTART1 section naming its component and product code.
    useSettings(QStringLiteral("[AUTOSTART1]\nCOMPONENTCODE=%1\nPRODUCTCODE=%2\n").arg(guid("DorodC"), guid("Dorod")),
                QStringLiteral("[AUTOSTART1]\nCOMPONENTCODE=%1\nPRODUCTCODE=%2\n").arg(guid("PlayerC"), guid("Player")));
    CInstallationSettings* playerSettings = nullptr;
    // The add-on settings object is fetched by installation id so that the chosen autostart
    // settings can be compared by address.
    ASSERT_TRUE(m_settings->GetAddonSettings(kPlayerId, playerSettings));
    Access::setOperationType(*m_controller, Controller::OPERATION_TYPE_INSTALL);
    Access::addOperation(*m_controller, packageItem(guid("Dorod")));
    Access::addOperation(*m_controller, packageItem(guid("Player"), kPlayerId));
    m_controller->finish(false);
    m_controller->finish(false);

    operationResults_t results;
    results.readFrom(*m_controller);
    EXPECT_EQ(results.succeeded, (QStringList{kDorod, kPlayer}));
    // Dorod is the default product and succeeded, but its program file is missing. So the player,
    // the next succeeded product with a program, is chosen.
    EXPECT_EQ(results.autostart, kPlayer);
    EXPECT_EQ(Access::autostartSettings(*m_controller), playerSettings);

    // The main product's program in place: the default product wins.
    QFile dorodProgram(workPath(QStringLiteral("Dorod.exe")));
    // Creating Dorod.exe, with nothing else changed, makes the next read pick Dorod and the main
    // settings. The choice is made afresh on each read.
    ASSERT_TRUE(dorodProgram.open(QIODevice::WriteOnly));
    dorodProgram.close();
    results.readFrom(*m_controller);
    EXPECT_EQ(results.autostart, kDorod);
    EXPECT_EQ(Access::autostartSettings(*m_controller), m_settings.get());
}

// Whether the operation installed the main product: once its package ended
// successfully, and not for an add-on alone.
TEST_F(ControllerResultsTest, TheMainProductCountsOnceItsPackageSucceeded)
{
    EXPECT_FALSE(m_controller->hasInstalledMainProduct()) << "without settings";
    const struct {
        const char* title;
        QStringList finishedIds;  // the installation ids whose packages end successfully, in order
        bool installed;
    } cases[] = {
        {"nothing ended", {}, false},
        {"the add-on alone", {kPlayerId}, false},
        {"the main product", {kMainId}, true},
        {"the main product, then the add-on", {kMainId, kPlayerId}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        m_controller = std::make_unique<Controller>(shortControllerWaits(2000));
        useSettings();
        Access::setOperationType(*m_controller, Controller::OPERATION_TYPE_INSTALL);
        // Only the listed ids are queued, the main one as the Dorod package and any other as the
        // player package, in list order.
        for (const QString& id : c.finishedIds)
            Access::addOperation(*m_controller, id == kMainId ? packageItem(guid("Dorod"))
                                                              : packageItem(guid("Player"), kPlayerId));
        Access::setPendingProducts(*m_controller, {kDorod, kPlayer});
        // There is one finish per queued item, each ending the next one in order. With an empty
        // list nothing ends.
        for (int i = 0; i < c.finishedIds.size(); ++i)
            m_controller->finish(false);
        // The add-on alone leaves this false. The main package ending makes it true, and an add-on
        // ending after it does not undo that.
        EXPECT_EQ(m_controller->hasInstalledMainProduct(), c.installed);
        Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
    }
}
