// The suite's firewall rules through the machine's cmd and netsh stand-ins:
// the rules they leave on 32- and 64-bit machines, and every way a command
// can fail.

#include "Application/Engine/CInstallationController.h"
#include "Shared/InstallerTrace.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SystemPrograms.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QProcess>

using Access = CInstallationControllerTestAccess;

namespace {

// The live processes whose program is the given file.
int processesOf(const QString& program)
{
    // Both sides go through canonicalFilePath, so each /proc/<pid>/exe link is compared by the
    // file it points to rather than by its own path.
    const QString wanted = QFileInfo(program).canonicalFilePath();
    int count = 0;
    // Entries of /proc that are not processes have no exe link and never match, so only running
    // processes of the given file are counted.
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() == wanted)
            ++count;
    }
    return count;
}

} // namespace

// Each test runs against the machine root with installer logging on, a fresh message capture, and
// the machine's cmd.exe and netsh.exe installed, which keep the firewall rules the tests read
// back.
class FirewallRulesTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        // The flag is set before any controller runs, so its trace lines ("execution succeeded",
        // "execution failed error: ...") reach m_capture. TearDown clears it again after the
        // capture is released.
        installerLoggingEnabled = true;
        m_capture = std::make_unique<QtMessageCapture>();
        // ASSERT in SetUp skips the test body when the programs cannot be installed, instead of
        // letting every command fail.
        ASSERT_TRUE(SystemPrograms::install());
    }
    void TearDown() override
    {
        m_capture.reset();
        installerLoggingEnabled = false;
        MachineRootTest::TearDown();
    }

    // Rule name to program.
    QMap<QString, QString> rules() const
    {
        QMap<QString, QString> byName;
        // Every stored rule must be inbound, allowing, enabled, for any profile, with its
        // description equal to its name. Rules with the same name collapse into one map entry, so
        // this shows which names are present, not how many rules there are.
        for (const auto& rule : SystemPrograms::firewallRules()) {
            EXPECT_EQ(rule.value(QStringLiteral("dir")), QStringLiteral("in"));
            EXPECT_EQ(rule.value(QStringLiteral("action")), QStringLiteral("allow"));
            EXPECT_EQ(rule.value(QStringLiteral("enable")), QStringLiteral("yes"));
            EXPECT_EQ(rule.value(QStringLiteral("profile")), QStringLiteral("any"));
            EXPECT_EQ(rule.value(QStringLiteral("description")), rule.value(QStringLiteral("name")));
            byName.insert(rule.value(QStringLiteral("name")), rule.value(QStringLiteral("program")));
        }
        return byName;
    }

    // Each failed command leaves one such line, so the count is the number of commands that failed
    // since the capture was last replaced.
    int failures() const { return m_capture->lines().filter(QStringLiteral("execution failed error: ")).size(); }

    std::unique_ptr<QtMessageCapture> m_capture;
};

TEST_F(FirewallRulesTest, TheSuiteAndItsHostProcessAreLetInAndOutAgain)
{
    struct machineCase_t {
        bool is64Bit;
        const char* programs;
        const char* common;
    };
    // On a 64-bit machine both programs live under the "(x86)" folders; on a 32-bit machine they
    // live under the plain ones.
    const machineCase_t cases[] = {
        {true, "Program Files (x86)", "Program Files (x86)/Common Files"},
        {false, "Program Files", "Program Files/Common Files"},
    };
    for (const machineCase_t& machine : cases) {
        SCOPED_TRACE(machine.programs);
        setProfile(QStringLiteral("System/Is64Bit"), machine.is64Bit);
        CInstallationController controller(shortControllerWaits(20000));
        ASSERT_TRUE(Access::addFirewallRules(controller));
        const QMap<QString, QString> expected{
            {QStringLiteral("Brelt Dorod"),
             machinePath(QLatin1String(machine.programs)) + QStringLiteral("\\brelt\\brelt vezur\\breltsuite.exe")},
            {QStringLiteral("Brelt Service Layer Host Process"),
             machinePath(QLatin1String(machine.common)) +
                 QStringLiteral("\\brelt\\service layer\\a\\kvd_host_process.exe")},
        };
        EXPECT_EQ(rules(), expected);
        // Adding runs two commands, one per program, and each one exits with 0.
        EXPECT_EQ(m_capture->lines().filter(QStringLiteral("execution succeeded 0")).size(), 2);

        // Deleting runs three commands: the two rules added above, and the older suite's rule.
        ASSERT_TRUE(Access::deleteFirewallRules(controller));
        EXPECT_TRUE(rules().isEmpty());
        // The older suite's rule was not there: its command alone failed.
        EXPECT_EQ(failures(), 1);
        // A new capture makes the next machine case count its failures from zero.
        m_capture = std::make_unique<QtMessageCapture>();
    }
}

TEST_F(FirewallRulesTest, TheOlderSuitesRuleGoesToo)
{
    CInstallationController controller(shortControllerWaits(20000));
    ASSERT_TRUE(Access::addFirewallRules(controller));
    // A second add stores the same two rules again, so the suite's names are each present twice.
    ASSERT_TRUE(Access::addFirewallRules(controller));
    {
        // Another rule of the older suite, and one of someone else.
        QProcess netsh;
        // These rules are added through netsh directly, without the controller: one more rule with
        // an older suite's name, and one with a name the suite does not own.
        for (const char* name : {"Brelt Ixo Dorod 2", "Other Program"}) {
            netsh.start(machinePath(QStringLiteral("Windows/System32/netsh.exe")),
                        {QStringLiteral("advfirewall"), QStringLiteral("firewall"), QStringLiteral("add"),
                         QStringLiteral("rule"), QStringLiteral("name=") + QLatin1String(name),
                         QStringLiteral("dir=in"), QStringLiteral("action=allow"),
                         QStringLiteral("description=") + QLatin1String(name), QStringLiteral("enable=yes"),
                         QStringLiteral("profile=any")});
            ASSERT_TRUE(netsh.waitForFinished(10000));
        }
    }
    // 6 = 2 rules from each of the two adds, plus the 2 added here.
    EXPECT_EQ(SystemPrograms::firewallRules().size(), 6);
    EXPECT_TRUE(Access::deleteFirewallRules(controller));
    EXPECT_EQ(rules().keys(), QStringList{QStringLiteral("Other Program")});
    // The older suite's rule now exists, so none of the delete commands fails.
    EXPECT_EQ(failures(), 0);
}

TEST_F(FirewallRulesTest, FailingCommandsAreTracedAndTheLastOneDecides)
{
    CInstallationController controller(shortControllerWaits(20000));
    // Nothing to delete: every command fails.
    EXPECT_FALSE(Access::deleteFirewallRules(controller));
    // None of the three rules exists, so all three delete commands fail, and the result is false.
    EXPECT_EQ(failures(), 3);
    EXPECT_TRUE(m_capture->contains(QStringLiteral("execution failed error: 5, exit status: 0")));

    // Without cmd nothing runs at all, and no program of the host stands in.
    QFile::remove(machinePath(QStringLiteral("Windows/System32/cmd.exe")));
    // A new capture, so only the two failures of the add below are counted.
    m_capture = std::make_unique<QtMessageCapture>();
    EXPECT_FALSE(Access::addFirewallRules(controller));
    EXPECT_EQ(failures(), 2);
    EXPECT_TRUE(m_capture->contains(QStringLiteral("execution failed error: 0, exit status: 0")));
    EXPECT_TRUE(SystemPrograms::firewallRules().isEmpty());
}

TEST_F(FirewallRulesTest, ACommandThatHangsCountsAsFailed)
{
    controllerWaits_t waits = shortControllerWaits(20000);
    // A 200 ms wait against cmd's 60 s delay: each command runs out its wait long before cmd would
    // end.
    waits.firewallCommandMs = 200;
    CInstallationController controller(waits);
    setProfile(QStringLiteral("Cmd/DelayMs"), 60000);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(Access::addFirewallRules(controller));
    // Two waits of 200 ms each finish far under 30 s, which shows the controller gives up on a
    // hung command instead of sitting out the delay.
    EXPECT_LT(timer.elapsed(), 30000);
    // Both add commands time out, and each timeout is also traced as a failure.
    EXPECT_EQ(m_capture->lines().filter(QStringLiteral("execution did not end within 200 ms")).size(), 2);
    EXPECT_EQ(failures(), 2);
    EXPECT_TRUE(SystemPrograms::firewallRules().isEmpty());
}

TEST_F(FirewallRulesTest, AHangingNetshEndsWithTheCmdThatRunsIt)
{
    controllerWaits_t waits = shortControllerWaits(20000);
    waits.firewallCommandMs = 300;
    CInstallationController controller(waits);
    // Here cmd starts normally, but the netsh it runs hangs for 20 s, well past the 300 ms wait.
    setProfile(QStringLiteral("Netsh/DelayMs"), 20000);
    EXPECT_FALSE(Access::addFirewallRules(controller));
    EXPECT_EQ(m_capture->lines().filter(QStringLiteral("execution did not end within 300 ms")).size(), 2);
    const QString netsh = machinePath(QStringLiteral("Windows/System32/netsh.exe"));
    // Processes that are ended take a moment to leave /proc, so this polls up to 100 times at 20
    // ms (about 2 s) before requiring that no netsh is left.
    int left = processesOf(netsh);
    for (int i = 0; i < 100 && left > 0; ++i) {
        QThread::msleep(20);
        left = processesOf(netsh);
    }
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(SystemPrograms::firewallRules().isEmpty());
}
