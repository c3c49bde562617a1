// How whole runs of the engine driver on variants of the signed sample end:
// a cancel during a slow custom action, the pins of a minor upgrade, an
// add-on that is a program, a removal that asks for a restart, and a
// configuration whose installation id is a plain name.

#include "tests/integration/EngineOperationsTest.h"

#include "tests/support/Utf16Text.h"

#include <QSettings>

#include <signal.h>

namespace {

bool processAlive(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

} // namespace

class EngineRunEndsTest : public EngineOperationsTest
{
protected:
    QList<QByteArray> serviceRequests() const
    {
        QList<QByteArray> requests;
        for (const QByteArray& line : readFile(machinePath(QStringLiteral("InstallerService/requests.log"))).split('\n'))
            if (!line.isEmpty())
                requests.append(QByteArray::fromHex(line));
        return requests;
    }
};

// The user cancels while the first custom action, a slow program, runs:
// the run ends cancelled once, after the program ended, with no process of
// it left and no progress after the end.
TEST_F(EngineRunEndsTest, CancelDuringASlowCustomActionEndsOnceAfterIt)
{
    const QByteArray script = "#!/bin/sh\n"
                              "echo $$ > \"$BRELT_MACHINE_ROOT/close-dorod.pid\"\n"
                              "sleep 3\n"
                              "echo done > \"$BRELT_MACHINE_ROOT/close-dorod.done\"\n";
    const QString installer =
        variant(QStringLiteral("slow-action"), nullptr, true, true,
                {{QStringLiteral("Installer/CommonCustomActions/CloseDorod.exe"), script}});
    const operationRun_t cancelled =
        run({QStringLiteral("--start"), QStringLiteral("--cancel-on=installProgressReset")}, installer);
    EXPECT_EQ(cancelled.endReason, QStringLiteral("installCanceled"));
    EXPECT_EQ(cancelled.count(QStringLiteral("installCanceled")), 1);
    EXPECT_FALSE(cancelled.signalNames().contains(QStringLiteral("installEnd")));
    EXPECT_LT(cancelled.lastIndexOf(QStringLiteral("signal"), QStringLiteral("installProgress")),
              cancelled.firstIndexOf(QStringLiteral("signal"), QStringLiteral("installCanceled")));
    // The program ran to its end before the run ended.
    EXPECT_TRUE(QFileInfo::exists(machinePath(QStringLiteral("close-dorod.done"))));
    const qint64 pid = readFile(machinePath(QStringLiteral("close-dorod.pid"))).trimmed().toLongLong();
    EXPECT_GT(pid, 0);
    EXPECT_FALSE(processAlive(pid));
    EXPECT_TRUE(installed().isEmpty());
}

// A minor upgrade takes the product's pins away for its packages and gives
// them back at its end.
TEST_F(EngineRunEndsTest, MinorUpgradeKeepsTheUsersPins)
{
    ASSERT_NO_FATAL_FAILURE(installOlderDorod());
    {
        QSettings pins(machinePath(QStringLiteral("InstallerService/pins.ini")), QSettings::IniFormat);
        pins.setValue(QStringLiteral("Pins/Taskbar"), true);
        pins.setValue(QStringLiteral("Pins/StartMenu"), true);
    }

    const operationRun_t upgrade = run({QStringLiteral("--start")}, plainSample());
    EXPECT_EQ(upgrade.call(QStringLiteral("StartOperation")).value(QStringLiteral("args")), json("[4]"));
    EXPECT_EQ(upgrade.endReason, QStringLiteral("installEnd"));
    const QList<QByteArray> requests = serviceRequests();
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_EQ(requests.first(), utf16LittleEndian(QStringLiteral("unpin: ")) + QByteArray(2, '\0'));
    EXPECT_EQ(requests.last(),
              utf16LittleEndian(QStringLiteral("pin: taskbarpinned startmenupinned ")) + QByteArray(2, '\0'));
    QSettings pins(machinePath(QStringLiteral("InstallerService/pins.ini")), QSettings::IniFormat);
    EXPECT_TRUE(pins.value(QStringLiteral("Pins/Taskbar")).toBool());
    EXPECT_TRUE(pins.value(QStringLiteral("Pins/StartMenu")).toBool());
}

// The add-on is a program without an estimated duration: it runs with its
// placeholders filled, is listed as succeeded, and the bar reaches its end.
TEST_F(EngineRunEndsTest, AnUntimedAddOnProgramSucceedsAndFillsTheBar)
{
    const QString addonConfiguration =
        QStringLiteral("[GENERAL]\r\nCONFIGFILEVERSION=1.3.0.0\r\nINSTALLATIONID=%1\r\nTARGETFOLDER=Brelt\\Ixo Player\r\n"
                       "MANUFACTURER=Brelt\r\nEULAFILEPREFIX=Eula_\r\nEULAFILEFORMAT=htm\r\nDEFAULTLANGUAGE=1033\r\n"
                       "MAINPACKAGE=PKG1\r\nLANGUAGES=1033,1031,1036,1040,1034\r\n\r\n[PKG1]\r\n"
                       "PACKAGENAME=IxoPlayerSetup.exe\r\nPACKAGEDIRECTORY=IxoPlayer\r\nVERSION=1.3.0\r\nPRODUCTCODE=%2\r\n"
                       "UPGRADECODE={EB7298F6-8293-4DA1-B0DA-A15CD063CA96}\r\nCUSTOMOPTIONS=/lang=[LANG_ID]\r\n")
            .arg(kPlayerId, kPlayer);
    const QByteArray program = "#!/bin/sh\necho \"$@\" > \"$BRELT_MACHINE_ROOT/player-setup.txt\"\nexit 0\n";
    const QString installer = variant(
        QStringLiteral("addon-program"),
        [](QString text) {
            return text.replace(QStringLiteral("PACKAGENAME=BreltIxoPlayer.msi\r\n"),
                                QStringLiteral("PACKAGENAME=IxoPlayerSetup.exe\r\n"))
                .replace(QStringLiteral("PRODUCTCODE=%1\r\nUPGRADECODE={EB7298F6-8293-4DA1-B0DA-A15CD063CA96}\r\n")
                             .arg(kPlayer),
                         QString());
        },
        true, true,
        {{QStringLiteral("Packages/IxoPlayer/Configuration.icf"), utf16WithByteOrderMark(addonConfiguration)},
         {QStringLiteral("Packages/IxoPlayer/Setup/IxoPlayerSetup.exe"), program}});
    const operationRun_t result = run({QStringLiteral("--start")}, installer);
    EXPECT_EQ(result.endReason, QStringLiteral("installEnd")) << result.sequence().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(readFile(machinePath(QStringLiteral("player-setup.txt"))), QByteArray("/lang=1033\n"));
    EXPECT_TRUE(result.succeeded().contains(QStringLiteral("Brelt Ixo Player")));
    EXPECT_TRUE(result.results().value(QStringLiteral("pending")).toArray().isEmpty());
    const QList<uint> values = result.progressValues();
    ASSERT_FALSE(values.isEmpty());
    // Within the rest of the division by the number of shares.
    EXPECT_GT(values.last(), 9990u);
    expectOneClimb(result);
}

// A package whose removal asks for a restart (3010): the removal ends
// successfully and reports the restart state.
TEST_F(EngineRunEndsTest, ARemovalAskingForARestartReportsIt)
{
    const QString installer = sampleWith(QStringLiteral("restart-removal"), QStringLiteral("Connectivity"),
                                         QStringLiteral("BreltConnectivity"), {{"STANDIN_REMOVE_RESULT", "3010"}});
    const operationRun_t installation = run({QStringLiteral("--start")}, installer);
    ASSERT_EQ(installation.endReason, QStringLiteral("installEnd"));
    EXPECT_FALSE(installation.rebootRequired());
    const operationRun_t removal = run({QStringLiteral("--start")}, installer);
    EXPECT_EQ(removal.call(QStringLiteral("StartOperation")).value(QStringLiteral("args")), json("[6]"));
    EXPECT_EQ(removal.endReason, QStringLiteral("installEnd"));
    EXPECT_FALSE(installed().contains(kConnectivity));
    EXPECT_TRUE(removal.rebootRequired());
}

// An installation id that is a plain name: the run reaches its offer with
// its product cache named by it.
TEST_F(EngineRunEndsTest, APlainNameInstallationIdReachesItsOffer)
{
    const QString installer = variant(QStringLiteral("plain-id"), [](QString text) {
        return text.replace(kMainId, QStringLiteral("Brelt.Dorod-2"));
    });
    const operationRun_t offer = run({}, installer);
    EXPECT_EQ(offer.endReason, QStringLiteral("operationOffered"));
    EXPECT_EQ(offer.offeredType(), 5);
    EXPECT_FALSE(offer.signalNames().contains(QStringLiteral("initError")));
    const QString cache = m_cache + QStringLiteral("ProductCache/Brelt.Dorod-2/") + kDorod + QLatin1Char('/');
    EXPECT_TRUE(QFileInfo(cache + QStringLiteral("Installer/Configuration.icf")).isFile());
}
