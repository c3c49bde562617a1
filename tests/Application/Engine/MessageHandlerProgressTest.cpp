// The progress state machine of the external UI handler, pinned by scripted
// message streams handed to the registered handler as Windows Installer
// would hand them.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Shared/InstallerTrace.h"
#include "PackageHandlerRecorder.h"
#include "Platform/WinMsi.h"
#include "Platform/testing/MsiTestControl.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtMessageCapture.h"

using namespace WinMsi;

namespace {

// One scripted message: a message type and its text, handed by play to
// MsiTestControl::deliverMessage in table order.
struct streamStep_t {
    UINT type;
    const char* text;
};

// One expected or recorded signal. forward is the signal's flag, but play sets it to true for
// every progressReset whatever that signal's flag is.
struct expected_t {
    const char* name; // "progressReset" or "progress"
    uint value;
    bool forward;
};

// One scripted case. Its title tags every failure message, and expected is compared with what play
// returns both in count and in order.
struct streamCase_t {
    const char* title;
    std::vector<streamStep_t> stream;
    std::vector<expected_t> expected;
};

// Short aliases that keep the case tables readable.
constexpr UINT P = INSTALLMESSAGE_PROGRESS;
constexpr UINT A = INSTALLMESSAGE_ACTIONSTART;

} // namespace

class MessageHandlerProgressTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        // The test control is reset before the handler is built, so the handler starts against a
        // fresh control.
        MsiTestControl::reset();
        m_handler = std::make_unique<CInstallationPackageHandler>(nullptr, true);
        // The recorder is built over the handler and collects the signals that play reads back.
        m_recorder = std::make_unique<PackageHandlerRecorder>(m_handler.get());
    }
    void TearDown() override
    {
        m_handler.reset();
        m_recorder.reset();
        // The control is reset again once handler and recorder are gone, before the base teardown.
        MsiTestControl::reset();
        MachineRootTest::TearDown();
    }

    std::vector<expected_t> play(const std::vector<streamStep_t>& stream)
    {
        // Clearing first means signals from anything delivered before the call are not returned,
        // such as the INITIALIZE that each case sends.
        m_recorder->clear();
        for (const streamStep_t& step : stream)
            MsiTestControl::deliverMessage(step.type, QString::fromLatin1(step.text));
        std::vector<expected_t> emitted;
        // Only the two progress signal names are kept and every other recorded signal is dropped.
        // Because a progressReset always counts as forward, the tables need no separate flag for
        // it.
        for (const handlerSignal_t& s : m_recorder->all())
            if (s.name == QLatin1String("progressReset") || s.name == QLatin1String("progress"))
                emitted.push_back({s.name == QLatin1String("progress") ? "progress" : "progressReset",
                                   static_cast<uint>(s.value), s.flag || s.name == QLatin1String("progressReset")});
        return emitted;
    }

    std::unique_ptr<CInstallationPackageHandler> m_handler;
    std::unique_ptr<PackageHandlerRecorder> m_recorder;
};

TEST_F(MessageHandlerProgressTest, ScriptedStreamsGiveTheseSignals)
{
    // In the first case a script range of 100 ticks gives a reset of 1000. The script fills 0 to
    // 100, execution 100 to 950 and clean-up 950 to 1000, so 250 of 500 execution ticks give 100 +
    // 250 / 500 * 850 = 525. In the upgrade cases the second script ends at 200, the first
    // execution runs from 200 to 550, its clean-up to 600, and the second execution to 950.
    const std::vector<streamCase_t> cases = {
        {"install: script tenth, execution, clean-up",
         {{INSTALLMESSAGE_INITIALIZE, ""}, {P, "1: 0 2: 100 3: 0 4: 1"}, {P, "1: 2 2: 30"}, {P, "1: 0 2: 500 3: 0 4: 0"},
          {P, "1: 2 2: 250"}, {P, "1: 2 2: 250"}, {P, "1: 0 2: 20 3: 0 4: 0"}, {P, "1: 2 2: 20"}},
         {{"progressReset", 1000, true}, {"progress", 30, true}, {"progress", 100, true}, {"progress", 525, true},
          {"progress", 950, true}, {"progress", 1000, true}}},
        {"major upgrade: two scripts, four execution phases",
         {{P, "1: 0 2: 100 3: 0 4: 1"}, {P, "1: 0 2: 50 3: 0 4: 1"}, {P, "1: 0 2: 400 3: 0 4: 0"}, {P, "1: 2 2: 400"},
          {P, "1: 0 2: 10 3: 0 4: 0"}, {P, "1: 2 2: 10"}, {P, "1: 0 2: 300 3: 0 4: 0"}, {P, "1: 2 2: 300"},
          {P, "1: 0 2: 10 3: 0 4: 0"}, {P, "1: 2 2: 10"}},
         {{"progressReset", 1000, true}, {"progress", 100, true}, {"progress", 200, true}, {"progress", 550, true},
          {"progress", 600, true}, {"progress", 950, true}, {"progress", 1000, true}}},
        {"major upgrade: a step past its phase's end is dropped",
         {{P, "1: 0 2: 100 3: 0 4: 1"}, {P, "1: 0 2: 50 3: 0 4: 1"}, {P, "1: 0 2: 400 3: 0 4: 0"}, {P, "1: 2 2: 500"},
          {P, "1: 2 2: 200"}, {P, "1: 2 2: 300"}},
         {{"progressReset", 1000, true}, {"progress", 100, true}, {"progress", 200, true}, {"progress", 375, true}}},
        {"action ticks move at each action start",
         {{P, "1: 0 2: 10 3: 0 4: 1"}, {P, "1: 0 2: 1000 3: 0 4: 0"}, {P, "1: 1 2: 100 3: 1"}, {A, "Action 1"},
          {A, "Action 2"}, {P, "1: 1 2: 100 3: 0"}, {A, "Action 3"}},
         {{"progressReset", 100, true}, {"progress", 10, true}, {"progress", 18, true}, {"progress", 26, true}}},
        {"nothing moves before a range exists",
         {{P, "1: 2 2: 50"}, {P, "1: 1 2: 10 3: 1"}, {A, "Action"}},
         {}},
        {"a report while the total is 0 is skipped; action ticks stay 0",
         {{P, "1: 0 2: 10 3: 0 4: 1"}, {P, "1: 0 2: 0 3: 0 4: 0"}, {P, "1: 2 2: 5"}, {P, "1: 1 2: 5 3: 1"}, {A, "Action"}},
         {{"progressReset", 100, true}, {"progress", 10, true}, {"progress", 10, true}}},
        {"positions outside the range are sent clamped",
         {{P, "1: 0 2: 1 3: 0 4: 1"}, {P, "1: 2 2: 50"}, {P, "1: 0 2: 10 3: 1 4: 0"}, {P, "1: 2 2: 10"}},
         {{"progressReset", 10, true}, {"progress", 10, true}, {"progress", 1, false}, {"progress", 0, false}}},
        {"unparsable texts change nothing",
         {{P, "1: 0 2: 10 3: 0 4: 1"}, {P, "garbage"}, {P, "1: 22 2: 5"}, {P, "1: 0 2: 7"}, {P, "1: 2"}, {P, "5: 2 2: 1"}},
         {{"progressReset", 100, true}}},
        {"reports of type 3 and of no ticks move nothing",
         {{P, "1: 0 2: 10 3: 0 4: 1"}, {P, "1: 3 2: 5"}, {P, "1: 2 2: 0"}, {P, "1: 2 2: -4"}},
         {{"progressReset", 100, true}}},
        {"TERMINATE starts afresh",
         {{P, "1: 0 2: 10 3: 0 4: 1"}, {INSTALLMESSAGE_TERMINATE, ""}, {P, "1: 0 2: 20 3: 0 4: 1"}},
         {{"progressReset", 100, true}, {"progressReset", 200, true}}},
    };
    // With 100 ticks per action against a 1000-tick execution, each action start adds 8 (8.5
    // truncated), giving 18 and then 26. The 500-tick step past a 400-tick phase is dropped, and
    // so is the 300 that would pass its end, leaving 375. In the clamp case a 1-tick script gives
    // a reset of 10 and a step of 50 is sent as 10. The backward range then reports 1 and 0 with a
    // false flag.
    for (const streamCase_t& c : cases) {
        // Each case begins with an INITIALIZE delivered outside play, so whatever that message
        // emits is cleared before the case's stream is counted.
        MsiTestControl::deliverMessage(INSTALLMESSAGE_INITIALIZE, QString());
        const std::vector<expected_t> emitted = play(c.stream);
        // ASSERT ends the test on a count mismatch, before the loop below can index past either
        // vector.
        ASSERT_EQ(c.expected.size(), emitted.size()) << c.title;
        for (size_t i = 0; i < emitted.size(); ++i) {
            EXPECT_STREQ(c.expected[i].name, emitted[i].name) << c.title << " #" << i;
            EXPECT_EQ(c.expected[i].value, emitted[i].value) << c.title << " #" << i;
            EXPECT_EQ(c.expected[i].forward, emitted[i].forward) << c.title << " #" << i;
        }
    }
}

TEST_F(MessageHandlerProgressTest, CancelAnswersProgressAndTheBackwardResetRollsBack)
{
    // Logging is on so the cancel trace reaches the capture.
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    MsiTestControl::deliverMessage(INSTALLMESSAGE_INITIALIZE, QString());
    // The 10-tick script gives a reset of 100 and the execution range sets the position to 10.
    // Then 50 of 100 ticks add 42 (85 * 50 / 100 truncated), so the position is 52. The 10-tick
    // report answered IDCANCEL still adds 8, which gives the 60 named below.
    play({{P, "1: 0 2: 10 3: 0 4: 1"}, {P, "1: 0 2: 100 3: 0 4: 0"}, {P, "1: 2 2: 50"}});
    // After CancelOperation the next progress message is answered IDCANCEL.
    m_handler->CancelOperation();
    EXPECT_EQ(IDCANCEL, MsiTestControl::deliverMessage(P, QStringLiteral("1: 2 2: 10")));
    EXPECT_TRUE(capture.contains(QStringLiteral("Cancel discovered.")));
    // The backward range of 50 ticks takes 60 down to 0, so each 25-tick step subtracts 30. The
    // backward reset itself adds no signal, because only two signals are recorded.
    const auto emitted = play({{P, "1: 0 2: 50 3: 1 4: 0"}, {P, "1: 2 2: 25"}, {P, "1: 2 2: 25"}});
    ASSERT_EQ(2u, emitted.size());
    // Rollback runs the position (60 after the last report) back to 0.
    EXPECT_EQ(30u, emitted[0].value);
    // Signals of a backward phase carry a false flag.
    EXPECT_FALSE(emitted[0].forward);
    EXPECT_EQ(0u, emitted[1].value);
    // TERMINATE clears the cancel: the next progress is answered IDOK.
    MsiTestControl::deliverMessage(INSTALLMESSAGE_TERMINATE, QString());
    EXPECT_FALSE(m_handler->IsCancelled());
    EXPECT_EQ(IDOK, MsiTestControl::deliverMessage(P, QStringLiteral("1: 2 2: 1")));
    // After TERMINATE, even a text that does not parse as progress is answered IDOK.
    EXPECT_EQ(IDOK, MsiTestControl::deliverMessage(P, QStringLiteral("not progress")));
    installerLoggingEnabled = false;
}

TEST_F(MessageHandlerProgressTest, HalvingOfAPatchIsClearedByInitialize)
{
    // A patch request sets the halving; its call fails at once here.
    ASSERT_TRUE(m_handler->UpdatePackage(workPath("missing.msp"), QString()));
    // Waits for the failed patch call to report its outcome before the stream is played.
    ASSERT_TRUE(m_recorder->waitForOutcome());
    // A 10-tick script (reset 100), a 100-tick execution range, then one step of all 100 ticks.
    const std::vector<streamStep_t> stream = {{P, "1: 0 2: 10 3: 0 4: 1"}, {P, "1: 0 2: 100 3: 0 4: 0"}, {P, "1: 2 2: 100"}};
    auto emitted = play(stream);
    // The three signals are the reset, the script end at 10 and the step.
    ASSERT_EQ(3u, emitted.size());
    EXPECT_EQ(52u, emitted[2].value); // 10 + 50 / 100 * 0.85 * 100
    MsiTestControl::deliverMessage(INSTALLMESSAGE_INITIALIZE, QString());
    emitted = play(stream);
    ASSERT_EQ(3u, emitted.size());
    // Without the halving, the full execution step reaches 10 + 85 = 95.
    EXPECT_EQ(95u, emitted[2].value);
}

TEST_F(MessageHandlerProgressTest, UpgradeAndPhaseTracesAndTheFilter)
{
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    play({{INSTALLMESSAGE_INITIALIZE, ""}, {P, "1: 0 2: 100 3: 0 4: 1"}, {P, "1: 0 2: 50 3: 0 4: 1"},
          {P, "1: 0 2: 400 3: 0 4: 0"}, {P, "1: 0 2: 10 3: 0 4: 0"}});
    installerLoggingEnabled = false;
    // With 100 and 50 script ticks the first script ends at 100 and both scripts end at 200. The
    // 400-tick execution range is followed by a clean-up range, and the trace shows that the first
    // clean-up ends at 550.
    for (const char* line : {"Setting progress range: 0 to 1000", "Upgrade case notified.",
                             "Updating to first script end: 100", "Updating to scripts end: 200",
                             "Updating to first operation clean up end: 550"})
        EXPECT_TRUE(capture.contains(QLatin1String(line))) << line;
    // The filter mask and the internal UI level are read back from the test control, and the mask
    // is compared as one whole value.
    EXPECT_EQ(0x020075EFu, MsiTestControl::externalUiFilter());
    EXPECT_EQ(INSTALLUILEVEL_NONE, MsiTestControl::internalUiLevel());
}
