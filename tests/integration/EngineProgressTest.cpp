// The overall progress of whole operations as the engine driver hears it:
// one reset per operation, values that never go back while the run is
// clean, every item's share crossed in turn, the tickers of silent items,
// and the driver's options that thin the progress lines out.

#include "tests/integration/EngineOperationsTest.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

namespace {

// Every value the controller sent, from its trace lines (installer option
// /TEST), whatever the driver printed of them.
QList<uint> tracedProgress(const QByteArray& trace)
{
    static const QRegularExpression sent(QStringLiteral("sending progress: (\\d+)"));
    QList<uint> values;
    QRegularExpressionMatchIterator it = sent.globalMatch(QString::fromUtf8(trace));
    while (it.hasNext())
        values << it.next().captured(1).toUInt();
    return values;
}

} // namespace

class EngineProgressTest : public EngineOperationsTest
{
protected:
    operationRun_t runTraced(const QStringList& driverOptions)
    {
        return run(driverOptions, QString(), {QStringLiteral("/TEST")});
    }

    // Every item moves the bar inside its own share, in list order, and
    // the last one ends in the last share (10000 / items each, so the bar
    // may end a little below 10000).
    static void expectEveryShareCrossed(const operationRun_t& run, uint items)
    {
        const uint share = 10000 / items;
        const QList<uint> values = run.progressValues();
        for (uint item = 1; item <= items; ++item) {
            const bool inShare = std::any_of(values.cbegin(), values.cend(), [&](uint value) {
                return value > (item - 1) * share && value <= item * share;
            });
            EXPECT_TRUE(inShare) << "no progress in the share of item " << item;
        }
        ASSERT_FALSE(values.isEmpty());
        EXPECT_GT(values.last(), (items - 1) * share);
        EXPECT_LE(values.last(), items * share);
    }
};

// The sample's installation on the default machine has nine items that
// bear progress (six packages, three custom actions with an estimated
// duration): 1111 each. The last is a custom action, whose end fills its
// share: the bar ends at 9999. The driver prints every value sent.
TEST_F(EngineProgressTest, AnInstallationClimbsFromTheResetToItsEnd)
{
    const operationRun_t install = runTraced({QStringLiteral("--start")});
    ASSERT_EQ(install.endReason, QStringLiteral("installEnd"));
    expectOneClimb(install);
    expectEveryShareCrossed(install, 9);
    EXPECT_EQ(install.progressValues().last(), 9999u);
    EXPECT_EQ(install.progressValues(), tracedProgress(m_lastErr));
}

// Every maintenance operation of a later run is an operation of its own:
// one reset each, and its values climb through the share of each item
// (repair: five packages and two timed custom actions; removal: three
// packages and two).
TEST_F(EngineProgressTest, RepairAndRemovalEachResetOnceAndClimb)
{
    ASSERT_EQ(run({QStringLiteral("--start")}).endReason, QStringLiteral("installEnd"));
    const struct {
        const char* option;
        int started;
        uint items;
    } operations[] = {{"--start=7", 7, 7}, {"--start", 6, 5}};
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.option);
        const operationRun_t maintenance = run({QString::fromLatin1(operation.option)});
        EXPECT_EQ(maintenance.call(QStringLiteral("StartOperation")).value(QStringLiteral("args")),
                  QJsonValue(QJsonArray{operation.started}));
        ASSERT_EQ(maintenance.endReason, QStringLiteral("installEnd"));
        expectOneClimb(maintenance);
        expectEveryShareCrossed(maintenance, operation.items);
    }
}

// --progress-every=N prints the N-th, 2N-th, ... of the values sent;
// 0 prints none, while the run goes on and the reset is still printed.
TEST_F(EngineProgressTest, TheDriverPrintsEveryNthProgressValueOrNone)
{
    for (const int every : {7, 0}) {
        SCOPED_TRACE(every);
        if (every == 0) {
            for (const QString& code : installed())
                MsiTestControl::removeInstalledProduct(code);
            QDir(m_cache).removeRecursively();
        }
        const operationRun_t install = runTraced({QStringLiteral("--start"), QStringLiteral("--progress-every=%1").arg(every)});
        EXPECT_EQ(install.endReason, QStringLiteral("installEnd"));
        EXPECT_EQ(install.count(QStringLiteral("installProgressReset")), 1);
        const QList<uint> sent = tracedProgress(m_lastErr);
        ASSERT_GT(sent.size(), 20);
        QList<uint> expected;
        for (int i = every - 1; every > 0 && i < sent.size(); i += every)
            expected << sent.at(i);
        EXPECT_EQ(install.progressValues(), expected);
    }
}

// The cancel point still sees every value when none is printed: the run
// is cancelled while the packages after the runtime are still to come.
TEST_F(EngineProgressTest, CancellingAtAProgressValueWorksWithoutProgressLines)
{
    const operationRun_t cancelled = runTraced({QStringLiteral("--start"), QStringLiteral("--progress-every=0"),
                                                QStringLiteral("--cancel-at-progress=6000")});
    EXPECT_EQ(cancelled.endReason, QStringLiteral("installCanceled"));
    EXPECT_TRUE(cancelled.progressValues().isEmpty());
    EXPECT_EQ(cancelled.count(QStringLiteral("installProgressReset")), 1);
    EXPECT_TRUE(cancelled.call(QStringLiteral("CancelOperation")).contains(QStringLiteral("name")));
    const QList<uint> sent = tracedProgress(m_lastErr);
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_GE(*std::max_element(sent.cbegin(), sent.cend()), 6000u);
    const QStringList products = installed();
    EXPECT_TRUE(products.contains(kRuntimeX64));
    EXPECT_FALSE(products.contains(kDorod));
    EXPECT_FALSE(products.contains(kPlayer));
}

// The flows start the tickers where items are silent. The first custom
// action (estimate 5 s) runs 8 s: ticks 1 to 4 send its positions, tick 5
// fills its share and stops the ticker, its end sends nothing more. The
// first package then waits before its first action: one dummy step a
// second (1 % of its share) until the Windows Installer reports progress.
TEST_F(EngineProgressTest, TheTickersMoveTheBarWhileItemsAreSilent)
{
    QMap<QString, QByteArray> replaced;
    replaced.insert(QStringLiteral("Installer/CommonCustomActions/CloseDorod.exe"), "#!/bin/sh\nsleep 8\n");
    replaced.insert(QStringLiteral("Packages/Runtime_x86/Setup/BreltRuntime_x86.msi"),
                    packageWith(QStringLiteral("Runtime_x86"), QStringLiteral("BreltRuntime_x86"),
                                {{QStringLiteral("STANDIN_PAUSE"), QStringLiteral("InstallValidate")}}));
    const QString installer = variant(QStringLiteral("silent-items"), nullptr, true, true, replaced);
    const QString pause = machinePath(QStringLiteral("msi/pause/installvalidate"));
    const operationRun_t install = run({QStringLiteral("--start")}, installer, {}, [&] {
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(pause) && waited.elapsed() < 60000)
            QThread::msleep(20);
        EXPECT_TRUE(QFileInfo::exists(pause)) << "the package never paused";
        QThread::msleep(3500);
        QFile::remove(pause);
    });
    ASSERT_EQ(install.endReason, QStringLiteral("installEnd"));
    expectOneClimb(install);
    const QList<uint> values = install.progressValues();
    ASSERT_GE(values.size(), 8);
    EXPECT_EQ(values.mid(0, 5), (QList<uint>{222, 444, 666, 888, 1111}));
    int steps = 0;
    while (5 + steps < values.size() && values.at(5 + steps) == 1111 + 1111 * uint(steps + 1) / 100)
        ++steps;
    EXPECT_GE(steps, 3) << "dummy steps of the paused package";
    EXPECT_LE(steps, 40);
}
