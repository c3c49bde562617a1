// The overall progress: the mapping of item positions onto one bar of
// 0 to 10000, the custom-action and dummy ticks (driven by hand here), and
// the mapping reached from two threads at once.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/OverallProgress.h"
#include "Shared/InstallerTrace.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/Application/Engine/InstalledStateTestSupport.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtMessageCapture.h"

#include <QMutex>
#include <QMutexLocker>

#include <functional>
#include <iterator>
#include <thread>
#include <vector>

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

// An unpack item bears no progress share: it is listed and traced, but not counted among the
// progress items.
operationItem_t unpackItem(const QString& productCode, const QString& installationId = QString())
{
    operationItem_t item = packageItem(productCode, installationId);
    item.type = OPERATION_UNPACK_PKG;
    return item;
}

// An estimate of 0 leaves the action out of the progress items, while a positive estimate gives it
// a share. The folder and command line are fixed so that the trace lines can be compared word for
// word.
operationItem_t customActionItem(int estimatedDuration, const QString& fileName = QStringLiteral("Setup.exe"))
{
    operationItem_t item;
    item.type = OPERATION_CUSTOM_ACTION;
    // The estimate is in seconds: each custom-action tick below moves the bar by one fifth of the
    // share of an action estimated at 5.
    item.customAction.estimatedDuration = estimatedDuration;
    item.customAction.fileName = fileName;
    item.customAction.programFolder = QStringLiteral("C:/Cache/CustomActions/");
    item.customAction.commandLine = QStringLiteral("/quiet");
    return item;
}

// What the controller sent to the user interface, in the order it was sent.
class ProgressLog
{
public:
    // The lambdas are connected without a context object, so Qt runs them directly in whichever
    // thread emits. The dummy ticker thread and a test thread can therefore both append, and so
    // the mutex guards both vectors.
    explicit ProgressLog(Controller& c)
    {
        QObject::connect(&c, &Controller::installProgress, [this](uint value) {
            QMutexLocker lock(&m_mutex);
            m_values.push_back(value);
        });
        QObject::connect(&c, &Controller::installProgressReset, [this](uint minimum, uint maximum) {
            QMutexLocker lock(&m_mutex);
            m_resets.push_back({minimum, maximum});
        });
    }

    // The values sent since the last call.
    std::vector<uint> take()
    {
        QMutexLocker lock(&m_mutex);
        std::vector<uint> values;
        // Swapping empties m_values, so each call returns only what was sent since the previous
        // call.
        values.swap(m_values);
        return values;
    }
    // Returns a copy, and resets are never cleared, so counts of resets add up over the
    // controller's whole life.
    std::vector<std::pair<uint, uint> > resets() const
    {
        QMutexLocker lock(&m_mutex);
        return m_resets;
    }

private:
    // Mutable so that the const resets() can lock it.
    mutable QMutex m_mutex;
    std::vector<uint> m_values;
    std::vector<std::pair<uint, uint> > m_resets;
};

using Values = std::vector<uint>;

// No real tick comes: the tests tick by hand.
controllerWaits_t handTickedWaits()
{
    controllerWaits_t waits = shortControllerWaits(2000);
    // At an interval of an hour no real tick arrives during a test, so every tick comes from the
    // test calling the event handler itself.
    waits.tickerIntervalSeconds = 3600;
    return waits;
}

} // namespace

class ControllerProgressTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        // Traces are asserted in several tests, so logging is switched on; the earlier setting is
        // kept and restored in TearDown.
        m_previousLogging = installerLoggingEnabled.exchange(true);
        m_controller = std::make_unique<Controller>(handTickedWaits());
        m_log = std::make_unique<ProgressLog>(*m_controller);
    }
    void TearDown() override
    {
        // The log goes first, then the controller, and logging is restored only after both are
        // gone.
        m_log.reset();
        m_controller.reset();
        installerLoggingEnabled.store(m_previousLogging);
        MachineRootTest::TearDown();
    }

    Controller& controller() { return *m_controller; }

    // Every item is added before the total is initialised, because initialiseTotalProgress counts
    // and traces the list as it stands at that moment.
    void setOperations(const std::vector<operationItem_t>& items)
    {
        for (const operationItem_t& item : items)
            Access::addOperation(controller(), item);
        Access::initialiseTotalProgress(controller());
    }

    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<ProgressLog> m_log;

private:
    bool m_previousLogging = false;
};

TEST(OverallProgressTest, PositionsMapIntoTheItemsShareOfTheScale)
{
    // The expected values follow one scheme: each item gets a share of 10000 / items, truncated,
    // and the value is finished × share + share × position / range, capped at 10000. With 3 items
    // the share is 3333, so 1 finished and 500 of 1000 give 3333 + 1666 = 4999. With 2 items, 1
    // finished and 150 of 100 give 5000 + 7500, which is capped to 10000. A range of 0 or no items
    // gives 0.
    const struct {
        uint items, finished, position, range, expected;
    } cases[] = {
        {3, 0, 0, 1000, 0},
        {3, 0, 1000, 1000, 3333},
        {3, 1, 0, 1000, 3333},
        {3, 1, 500, 1000, 4999},
        {3, 2, 1000, 1000, 9999}, // the rest of the division is never reached
        {1, 0, 1, 3, 3333},
        // Windows Installer's totals: 10000 times them does not fit 32 bits.
        {1, 0, 2000000000u, 4000000000u, 5000},
        {1, 0, 4294967295u, 4294967295u, 10000},
        {2, 1, 4000000000u, 4000000000u, 10000},
        // Beyond the item's range: beyond its share, but never past the end.
        {2, 0, 150, 100, 7500},
        {2, 1, 150, 100, 10000},
        {1, 0, 4294967295u, 1, 10000},
        {3, 5, 0, 100, 10000},
        // Nothing to map onto.
        {3, 0, 10, 0, 0},
        {0, 0, 10, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items, " << c.finished << " finished, " << c.position
                                        << " of " << c.range);
        // The 4000000000 cases need the product 10000 × position computed in 64 bits.
        EXPECT_EQ(OverallProgress::value(c.items, c.finished, c.position, c.range), c.expected);
    }
}

TEST_F(ControllerProgressTest, CountsPackagesAndTimedCustomActionsAndTracesEachItem)
{
    QtMessageCapture capture;
    // Only the package items and the action estimated at 5 seconds count, so 3 of the 5 items do.
    // Every item is still traced, with its position in the list.
    setOperations({unpackItem(QStringLiteral("{A}")), customActionItem(0, QStringLiteral("Before.exe")),
                   packageItem(QStringLiteral("{A}")), customActionItem(5, QStringLiteral("After.exe")),
                   packageItem(QString(), QStringLiteral("Addon"))});
    EXPECT_EQ(Access::numOfOperations(controller()), 3u);
    const QStringList expected = {
        "CInstallationController::initialiseTotalProgress() total num of operations: 5",
        "CInstallationController::initialiseTotalProgress() operation 0:  UNPACK_PKG pkgId = {A}, installationId = ",
        "CInstallationController::initialiseTotalProgress() operation 1:  CUSTOM_ACTION caInfo.strPath = "
        "C:/Cache/CustomActions/, caInfo.strExeName = Before.exe, caInfo.strCommandLine = /quiet",
        "CInstallationController::initialiseTotalProgress() operation 2:  PKG pkgId = {A}, installationId = ",
        "CInstallationController::initialiseTotalProgress() operation 3:  CUSTOM_ACTION caInfo.strPath = "
        "C:/Cache/CustomActions/, caInfo.strExeName = After.exe, caInfo.strCommandLine = /quiet",
        "CInstallationController::initialiseTotalProgress() operation 4:  PKG pkgId = , installationId = Addon",
    };
    EXPECT_EQ(capture.lines(), expected);

    // Counted afresh each time.
    Access::initialiseTotalProgress(controller());
    // A second call gives 3 again, not 6: the count is rebuilt, not added to.
    EXPECT_EQ(Access::numOfOperations(controller()), 3u);
}

// One operation of three progress-bearing items, step by step: what each
// call sends to the user interface.
TEST_F(ControllerProgressTest, MapsEachItemIntoItsShareUnderTheMonotonicRule)
{
    // The progress items are package {A}, the 5-second action and package {B}, so each share is
    // 3333. The unpack item and the action estimated at 0 count for nothing.
    setOperations({packageItem(QStringLiteral("{A}")), unpackItem(QStringLiteral("{B}")),
                   customActionItem(5), customActionItem(0), packageItem(QStringLiteral("{B}"))});
    Controller& c = controller();
    // After each act, `sent` lists exactly the values emitted by that act alone.
    const struct {
        const char* step;
        std::function<void()> act;
        Values sent;
    } steps[] = {
        {"before the first range", [&] { c.progress(10, true); }, {}},
        {"first range", [&] { c.progressReset(1000); }, {}},
        {"start of the first item", [&] { c.progress(0, true); }, {}},
        {"half of the first item", [&] { c.progress(500, true); }, {1666}},
        {"equal value dropped", [&] { c.progress(500, true); }, {}},
        {"smaller value dropped", [&] { c.progress(400, true); }, {}},
        {"end of the first item", [&] { c.progress(1000, true); }, {3333}},
        {"smaller value without the rule", [&] { c.progress(400, false); }, {1333}},
        {"equal value without the rule", [&] { c.progress(400, false); }, {1333}},
        {"second item starts at its share",
         [&] {
             // Counting the first item as finished moves the base to 3333. Position 0 of range 5
             // then maps to the base itself, and 3333 is above the last value sent.
             Access::countFinishedProgressItem(c);
             c.progressReset(5);
             c.progress(0, true);
         },
         {3333}},
        {"second item full", [&] { c.progress(5, true); }, {6666}},
        {"third item full",
         [&] {
             // The base is 2 × 3333, and a full range adds 3333, giving 9999; the remainder of
             // 10000 / 3 is never reached.
             Access::countFinishedProgressItem(c);
             c.progressReset(40000);
             c.progress(40000, true);
         },
         {9999}},
        {"beyond the third item's range", [&] { c.progress(80000, true); }, {10000}},
        {"far beyond it", [&] { c.progress(4000000000u, true); }, {}},
        {"range 0", [&] {
             // With a range of 0 nothing is sent, even with the monotonic rule off.
             c.progressReset(0);
             c.progress(10, false);
         },
         {}},
    };
    // take() after each act keeps each step's expectation to that step's own values.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(m_log->take(), step.sent);
    }
    // One reset for the whole operation.
    EXPECT_EQ(m_log->resets(), (std::vector<std::pair<uint, uint> >{{0, 10000}}));
}

TEST_F(ControllerProgressTest, RangeZeroSendsNothingAndSaysWhy)
{
    // No progressReset has been called, so the current range is 0; the call logs why and sends
    // nothing.
    setOperations({packageItem(QStringLiteral("{A}"))});
    QtMessageCapture capture;
    controller().progress(10, false);
    EXPECT_TRUE(m_log->take().empty());
    EXPECT_TRUE(capture.contains(QStringLiteral(
        "InstallationController::progress() progress calculation not possible as currentPkgTotalProgress == 0!")));

    // A range, but no progress-bearing item.
    Controller other(handTickedWaits());
    ProgressLog otherLog(other);
    // The only item is an unpack item, so there are no progress items, and a valid range still
    // yields nothing.
    Access::addOperation(other, unpackItem(QStringLiteral("{A}")));
    Access::initialiseTotalProgress(other);
    other.progressReset(100);
    other.progress(50, false);
    EXPECT_TRUE(otherLog.take().empty());
}

TEST_F(ControllerProgressTest, EachOperationSendsOneReset)
{
    setOperations({packageItem(QStringLiteral("{A}")), packageItem(QStringLiteral("{B}"))});
    // Two ranges within one operation give a single reset signal, so the bar is not restarted for
    // each package.
    controller().progressReset(100);
    controller().progressReset(1000);
    controller().progress(1000, true);
    EXPECT_EQ(m_log->resets().size(), 1u);

    // The next operation starts the bar from 0 again.
    Access::resetOverallProgress(controller());
    // The 5000 sent by progress(1000, true) above is still in the log and is taken just below,
    // together with the second reset.
    controller().progressReset(100);
    EXPECT_EQ(m_log->resets().size(), 2u);
    EXPECT_EQ(m_log->take(), (Values{5000}));
    // 10 of 100 of the first share gives 500. It is sent although it is below 5000, because
    // resetOverallProgress started the monotonic rule over.
    controller().progress(10, true);
    EXPECT_EQ(m_log->take(), (Values{500}));
}

// A custom action estimated at 5 s that runs 8 s.
TEST_F(ControllerProgressTest, CustomActionTicksAlongItsEstimateThenHoldsItsShare)
{
    setOperations({packageItem(QStringLiteral("{A}")), customActionItem(5)});
    // The action is the second item: with the package counted as finished, its share runs from
    // 5000 to 10000.
    Access::setCurrentOperation(controller(), 1);
    Access::countFinishedProgressItem(controller());
    QtMessageCapture capture;
    // The capture starts here, so the trace lines checked below come from the ticks alone.
    Access::startTimedProgress(controller(), 5);
    CCAWatch* ticker = Access::caWatch(controller());
    ASSERT_TRUE(ticker->isRunning());

    for (int tick = 1; tick <= 4; ++tick)
        controller().caProgressEvent();
    // Each tick adds elapsed / estimate of the share: 5000 + 1 × 1000, up to 5000 + 4 × 1000.
    EXPECT_EQ(m_log->take(), (Values{6000, 7000, 8000, 9000}));
    EXPECT_TRUE(ticker->isRunning());

    // The fifth second uses the estimate up: the share is full and the
    // ticker ends.
    controller().caProgressEvent();
    EXPECT_EQ(m_log->take(), (Values{10000}));
    EXPECT_TRUE(ticker->wait(5000));
    EXPECT_TRUE(capture.contains(
        QStringLiteral("CInstallationController::caProgressEvent() estimated duration exceeded!")));
    for (int tick = 1; tick <= 5; ++tick)
        EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationController::caProgressEvent() %1").arg(tick)));

    // Ticks still queued when it stopped count for nothing.
    for (int tick = 6; tick <= 8; ++tick)
        controller().caProgressEvent();
    // Elapsed time stops at the estimate, so the queued ticks neither move the bar nor lengthen
    // the count.
    EXPECT_EQ(Access::caElapsedSeconds(controller()), 5u);

    // The end of the action fills the share again: dropped.
    Access::completeTimedProgress(controller());
    EXPECT_TRUE(m_log->take().empty());
}

TEST_F(ControllerProgressTest, CustomActionTickIsDroppedWhileItsEndIsHandled)
{
    setOperations({customActionItem(10)});
    // The single action owns the whole scale, so one of its 10 seconds is 1000.
    Access::startTimedProgress(controller(), 10);
    controller().caProgressEvent();
    EXPECT_EQ(m_log->take(), (Values{1000}));
    {
        // While the test thread holds the progress mutex, the tick must give up rather than wait;
        // if it waited, this non-recursive lock would hang the test.
        QMutexLocker end(&Access::progressMutex(controller()));
        controller().caProgressEvent();
    }
    EXPECT_TRUE(m_log->take().empty());
    // The dropped tick was not counted either.
    EXPECT_EQ(Access::caElapsedSeconds(controller()), 1u);
    // The end of the action: its ticker stops, its share is full.
    Access::completeTimedProgress(controller());
    EXPECT_EQ(m_log->take(), (Values{10000}));
    EXPECT_FALSE(Access::caWatch(controller())->isRunning());
}

TEST_F(ControllerProgressTest, SilentPackageGetsFortyDummyStepsThenNothing)
{
    // Two packages, so the share is 5000, and each dummy step is a hundredth of it: 50.
    setOperations({packageItem(QStringLiteral("{A}")), packageItem(QStringLiteral("{B}"))});
    Access::startDummyProgress(controller());
    CCAWatch* ticker = Access::dummyWatch(controller());
    ASSERT_TRUE(ticker->isRunning());
    for (int tick = 0; tick < 45; ++tick)
        controller().pkgDummyProgressEvent();
    Values expected;
    // Forty steps at most, 40 × 50 = 2000, so a silent package fills at most 40% of its share.
    for (uint step = 1; step <= 40; ++step)
        expected.push_back(step * 50);
    EXPECT_EQ(m_log->take(), expected);
    EXPECT_EQ(Access::dummyProgressCount(controller()), 40u);
    // The 41st tick asked the ticker to end.
    EXPECT_TRUE(ticker->wait(5000));

    // Started again for the next package, it gives steps again.
    Access::countFinishedProgressItem(controller());
    Access::setCurrentOperation(controller(), 1);
    Access::startDummyProgress(controller());
    controller().pkgDummyProgressEvent();
    // The base of the second share, 5000, plus one step of 50; the step count restarted with the
    // new package.
    EXPECT_EQ(m_log->take(), (Values{5050}));
}

TEST_F(ControllerProgressTest, NoDummyStepsWhereTheyDoNotBelong)
{
    const struct {
        const char* title;
        std::function<void(Controller&)> before;
    } cases[] = {
        {"after real progress", [](Controller& c) { c.pkgHandlerProgress(3, true); }},
        {"cancelled", [](Controller&) {}},
        {"current item is a custom action", [](Controller&) {}},
        {"past the end of the list", [](Controller&) {}},
    };
    // Cases 1 to 3 are set up by their index below, so the order of the cases and those index
    // checks must change together.
    for (size_t index = 0; index < std::size(cases); ++index) {
        SCOPED_TRACE(cases[index].title);
        Controller c(handTickedWaits());
        ProgressLog log(c);
        Access::addOperation(c, packageItem(QStringLiteral("{A}")));
        Access::addOperation(c, customActionItem(5));
        Access::initialiseTotalProgress(c);
        Access::startDummyProgress(c);
        cases[index].before(c);
        // With two operations in the list, 1 is the custom action and 2 is past its end.
        if (index == 1)
            Access::setCancelled(c, true);
        if (index == 2)
            Access::setCurrentOperation(c, 1);
        if (index == 3)
            Access::setCurrentOperation(c, 2);
        // Whatever `before` sent is discarded, so only the tick's own output is checked.
        log.take();
        c.pkgDummyProgressEvent();
        EXPECT_TRUE(log.take().empty());
        EXPECT_EQ(Access::dummyProgressCount(c), 0u);
        // In every case the tick also asked the dummy ticker to stop, so waiting on it ends.
        EXPECT_TRUE(Access::dummyWatch(c)->wait(5000));
    }
}

TEST_F(ControllerProgressTest, RealProgressEndsDummyStepsForTheWholeOperation)
{
    setOperations({packageItem(QStringLiteral("{A}")), packageItem(QStringLiteral("{B}"))});
    Access::startDummyProgress(controller());
    // Two package items give a share of 5000, and so steps of 50.
    controller().pkgDummyProgressEvent();
    controller().pkgDummyProgressEvent();
    EXPECT_EQ(m_log->take(), (Values{50, 100}));

    // A position of 0 is no real progress.
    controller().pkgHandlerProgress(0, true);
    controller().pkgDummyProgressEvent();
    EXPECT_EQ(m_log->take(), (Values{150}));

    // Windows Installer's first value (on its own range) ends them.
    controller().progressReset(1000);
    // 400 of 1000 of the first share is 2000. The dummy tick after it sends nothing, which is why
    // the log holds 2000 alone.
    controller().pkgHandlerProgress(400, true);
    controller().pkgDummyProgressEvent();
    EXPECT_EQ(m_log->take(), (Values{2000}));
    // Its backward values are sent as they come.
    controller().pkgHandlerProgress(100, false);
    // 100 of 1000 is 500, sent below 2000 because the rule is off for this call.
    EXPECT_EQ(m_log->take(), (Values{500}));

    // The next silent package of the same operation gets none.
    Access::countFinishedProgressItem(controller());
    Access::setCurrentOperation(controller(), 1);
    Access::startDummyProgress(controller());
    // Real progress was seen in this operation, so the dummy steps stay off, even for a new
    // package.
    controller().pkgDummyProgressEvent();
    EXPECT_TRUE(m_log->take().empty());

    // The next operation does.
    Access::resetOverallProgress(controller());
    Access::startDummyProgress(controller());
    controller().pkgDummyProgressEvent();
    // The finished first item gives 5000, and one dummy step adds 50.
    EXPECT_EQ(m_log->take(), (Values{5050}));
}

// The dummy ticker's thread and the GUI thread both reach the mapping: the
// values sent under the monotonic rule never go back.
TEST_F(ControllerProgressTest, DummyTicksAndPackageProgressFromTwoThreadsStayIncreasing)
{
    setOperations({packageItem(QStringLiteral("{A}"))});
    // Logging is off for the 300 rounds; TearDown restores the setting saved in SetUp.
    installerLoggingEnabled.store(false);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // Each round restarts the bar and the dummy steps, and the take() below drops whatever
        // that restart sent.
        Access::resetOverallProgress(controller());
        Access::startDummyProgress(controller());
        m_log->take();
        std::atomic<bool> go{false};
        // Both threads spin on `go` so that they start as close together as possible, which gives
        // their calls the most chance to interleave.
        std::thread ticker([&] {
            while (!go.load()) {
            }
            for (int tick = 0; tick < 40; ++tick)
                controller().pkgDummyProgressEvent();
        });
        std::thread package([&] {
            while (!go.load()) {
            }
            for (uint position = 1; position <= 40; ++position)
                controller().pkgHandlerProgress(position, true);
        });
        go.store(true);
        ticker.join();
        package.join();
        // Any order the two threads took must still give strictly rising values.
        const Values sent = m_log->take();
        ASSERT_FALSE(sent.empty());
        for (size_t index = 1; index < sent.size(); ++index)
            ASSERT_GT(sent[index], sent[index - 1]) << "value " << index;
        EXPECT_EQ(sent.back(), 4000u);
    }
}

// A ticker left running by an operation that failed stops before the next
// operation replaces the list it reads.
TEST_F(ControllerProgressTest, StartingAnOperationStopsTheTickers)
{
    setOperations({packageItem(QStringLiteral("{A}")), customActionItem(5)});
    Access::startDummyProgress(controller());
    Access::startTimedProgress(controller(), 5);
    ASSERT_TRUE(Access::dummyWatch(controller())->isRunning());
    ASSERT_TRUE(Access::caWatch(controller())->isRunning());
    // Both tickers read the operation list; starting a new operation stops them first and leaves
    // the list empty here.
    controller().StartOperation(Controller::OPERATION_TYPE_INSTALL);
    EXPECT_FALSE(Access::dummyWatch(controller())->isRunning());
    EXPECT_FALSE(Access::caWatch(controller())->isRunning());
    EXPECT_EQ(Access::operationCount(controller()), 0);
}

// An add-on whose package is a timed program: once its program is asked
// for, the custom-action ticker alone moves the bar, inside the item's
// share; the dummy ticker of the package stops.
TEST_F(ControllerProgressTest, TimedProgramPackageIsDrivenByTheCustomActionTickerAlone)
{
    const QString addonId = QStringLiteral("{B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}");
    auto settings = settingsFromText(QStringLiteral("[GENERAL]\nINSTALLATIONID={44B351A1-2043-4F57-A017-AF32D4856A85}\n"
                                                    "MAINPACKAGE=PKG1\nADDONPACKAGES=PKG2\n[PKG1]\nPACKAGENAME=App.msi\n"
                                                    "PRODUCTCODE=%1\nUPGRADECODE=%2\n[PKG2]\nINSTALLATIONID=%3\n")
                                         .arg(guid("App"), guid("AppU"), addonId));
    // The add-on's only package is a program with an estimate of 5 seconds, so it is driven as a
    // timed action.
    auto addon = settingsFromText(QStringLiteral("[GENERAL]\nINSTALLATIONID=%1\nMAINPACKAGE=PKG1\n[PKG1]\n"
                                                 "PACKAGENAME=Player.exe\nPACKAGEDIRECTORY=Player\nPRODUCTCODE=%2\n"
                                                 "UPGRADECODE=%3\nESTIMATEDDURATION=5\n")
                                      .arg(addonId, guid("Player"), guid("PlayerU")));
    CInstallationSettings* addonSettings = addon.get();
    settings->AddAddonSettings(1, addon.release());
    CInstallationPackageHandler handler(nullptr, false);
    // The settings and handler are locals of this test; they are detached at the end, before they
    // go out of scope.
    Access::setRunObjects(controller(), settings.get(), &handler, nullptr);
    Access::setOperationType(controller(), Controller::OPERATION_TYPE_INSTALL);
    setOperations({packageItem(QString(), addonId), packageItem(guid("App"))});

    Access::startDummyProgress(controller());
    ASSERT_TRUE(Access::dummyWatch(controller())->isRunning());
    // Installing the add-on's program swaps the tickers: the dummy one stops and the custom-action
    // one starts.
    Access::installPkg(controller(), packageNamed(*addonSettings, QStringLiteral("Player.exe")), addonSettings);
    EXPECT_FALSE(Access::dummyWatch(controller())->isRunning());
    EXPECT_TRUE(Access::caWatch(controller())->isRunning());
    for (int tick = 1; tick <= 7; ++tick)
        controller().caProgressEvent();
    // The add-on is the first of two items, so its share is 0 to 5000, at 1000 for each of its 5
    // seconds; ticks 6 and 7 send nothing.
    EXPECT_EQ(m_log->take(), (Values{1000, 2000, 3000, 4000, 5000}));
    // Detached here because `settings`, `addon` and `handler` are destroyed when the test returns,
    // while the controller lives on until TearDown.
    Access::setRunObjects(controller(), nullptr, nullptr, nullptr);
}
