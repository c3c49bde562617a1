// The installer service, the pins and the firewall rules in whole runs of the
// engine driver on the signed sample installer: an installation and the
// removal after it, on 32- and 64-bit machines and on a system that gets
// neither pins nor firewall rules. After every run the machine holds no
// service and no service process.

#include "tests/integration/EngineOperationsTest.h"

#include "Platform/testing/ServicesTestControl.h"
#include "tests/support/SystemPrograms.h"

#include <QSettings>

namespace {

using rule_t = QMap<QString, QString>;

// The line of the first (last) trace that holds text, -1 without one.
int firstTrace(const QStringList& traces, const QString& text)
{
    for (int i = 0; i < traces.size(); ++i)
        if (traces.at(i).contains(text))
            return i;
    return -1;
}

int lastTrace(const QStringList& traces, const QString& text)
{
    for (int i = traces.size() - 1; i >= 0; --i)
        if (traces.at(i).contains(text))
            return i;
    return -1;
}

// A request as the installer writes it: UTF-16LE with its terminating null.
QByteArray requestBytes(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2) + QByteArray(2, '\0');
}

rule_t rule(const QString& name, const QString& program)
{
    return rule_t{{QStringLiteral("name"), name},
                  {QStringLiteral("dir"), QStringLiteral("in")},
                  {QStringLiteral("action"), QStringLiteral("allow")},
                  {QStringLiteral("program"), program},
                  {QStringLiteral("description"), name},
                  {QStringLiteral("enable"), QStringLiteral("yes")},
                  {QStringLiteral("profile"), QStringLiteral("any")}};
}

} // namespace

class ServiceAndFirewallRunTest : public EngineOperationsTest
{
protected:
    // A run that starts what the sample offers, with the installer's traces.
    operationRun_t runWithTraces()
    {
        const operationRun_t result = run({QStringLiteral("--start")}, QString(), {QStringLiteral("/TEST")});
        m_traces = QString::fromUtf8(m_lastErr).split(QLatin1Char('\n'));
        return result;
    }

    // The requests the service received, in order, as their bytes.
    QList<QByteArray> serviceRequests() const
    {
        QList<QByteArray> requests;
        for (const QByteArray& line : readFile(machinePath(QStringLiteral("InstallerService/requests.log"))).split('\n'))
            if (!line.isEmpty())
                requests.append(QByteArray::fromHex(line));
        return requests;
    }

    // The service is deleted and neither it nor anything it started runs.
    static void expectNoServiceLeft()
    {
        EXPECT_TRUE(ServicesTestControl::services().isEmpty());
        EXPECT_TRUE(ServicesTestControl::serviceProcesses().isEmpty());
    }

    QStringList m_traces;
};

// The service is created before the operation, the product's pins are taken
// away before the first package and given back after the last one, and the
// service goes at the end of the run.
TEST_F(ServiceAndFirewallRunTest, AnInstallationUnpinsPinsAgainAndRemovesTheService)
{
    {
        QSettings pins(machinePath(QStringLiteral("InstallerService/pins.ini")), QSettings::IniFormat);
        pins.setValue(QStringLiteral("Pins/Taskbar"), true);
        pins.setValue(QStringLiteral("Pins/StartMenu"), false);
    }
    ASSERT_EQ(runWithTraces().endReason, QStringLiteral("installEnd"));
    EXPECT_EQ(serviceRequests(),
              (QList<QByteArray>{requestBytes(QStringLiteral("unpin: ")),
                                 requestBytes(QStringLiteral("pin: taskbarpinned "))}));

    const int opened = firstTrace(m_traces, QStringLiteral("createInstallerService() Service pipe opened successfully"));
    const int unpinned = firstTrace(m_traces, QStringLiteral("CInstallationController::unpin() END, retCode = 1"));
    const int firstPackage = firstTrace(m_traces, QStringLiteral("execCurrentOperation() PKG"));
    const int lastPackage = lastTrace(m_traces, QStringLiteral("execCurrentOperation() PKG"));
    const int pinned = firstTrace(m_traces, QStringLiteral("CInstallationController::pin() END, retCode = 1"));
    const int removed = firstTrace(m_traces, QStringLiteral("removeInstallerService() Service stopped successfully"));
    ASSERT_GE(opened, 0) << m_lastErr.toStdString();
    EXPECT_LT(opened, unpinned);
    EXPECT_LT(unpinned, firstPackage);
    EXPECT_LT(lastPackage, pinned);
    EXPECT_LT(pinned, removed);

    // The service put the pin back where it was.
    QSettings pins(machinePath(QStringLiteral("InstallerService/pins.ini")), QSettings::IniFormat);
    EXPECT_TRUE(pins.value(QStringLiteral("Pins/Taskbar")).toBool());
    EXPECT_FALSE(pins.value(QStringLiteral("Pins/StartMenu")).toBool());
    expectNoServiceLeft();
}

struct firewallMachine_t {
    const char* name;
    bool is64Bit;
    int minorVersion; // of Windows 6: 0 Vista, 1 Windows 7, 2 Windows 8
    int servicePack;
    // Folders under the machine root; null where no rules are made.
    const char* programs;
    const char* commonFiles;
};

void PrintTo(const firewallMachine_t& machine, std::ostream* out)
{
    *out << machine.name;
}

class FirewallRunTest : public ServiceAndFirewallRunTest, public ::testing::WithParamInterface<firewallMachine_t>
{
protected:
    void SetUp() override
    {
        ServiceAndFirewallRunTest::SetUp();
        const firewallMachine_t& machine = GetParam();
        setProfile(QStringLiteral("System/Is64Bit"), machine.is64Bit);
        setProfile(QStringLiteral("Version/Minor"), machine.minorVersion);
        setProfile(QStringLiteral("Version/ServicePackMajor"), machine.servicePack);
    }
};

// The rules netsh keeps after the installation are exactly the suite's two,
// with the program folders of the machine's kind; the removal deletes them.
// Without pins to restore the installation and the removal only unpin.
TEST_P(FirewallRunTest, RulesAfterAnInstallationAndARemoval)
{
    const firewallMachine_t& machine = GetParam();
    const bool makesRules = machine.programs != nullptr;
    ASSERT_EQ(runWithTraces().endReason, QStringLiteral("installEnd"));
    QList<rule_t> expected;
    if (makesRules)
        expected = {rule(QStringLiteral("Brelt Dorod"), machinePath(QLatin1String(machine.programs)) +
                                                            QStringLiteral("\\brelt\\brelt vezur\\breltsuite.exe")),
                    rule(QStringLiteral("Brelt Service Layer Host Process"),
                         machinePath(QLatin1String(machine.commonFiles)) +
                             QStringLiteral("\\brelt\\service layer\\a\\kvd_host_process.exe"))};
    EXPECT_EQ(SystemPrograms::firewallRules(), expected);
    expectNoServiceLeft();

    const operationRun_t removal = runWithTraces();
    EXPECT_EQ(removal.call(QStringLiteral("StartOperation")).value(QStringLiteral("args")), json("[6]"));
    ASSERT_EQ(removal.endReason, QStringLiteral("installEnd"));
    EXPECT_TRUE(SystemPrograms::firewallRules().isEmpty());
    const QList<QByteArray> unpins = makesRules ? QList<QByteArray>{requestBytes(QStringLiteral("unpin: ")),
                                                                    requestBytes(QStringLiteral("unpin: "))}
                                                : QList<QByteArray>{};
    EXPECT_EQ(serviceRequests(), unpins);
    expectNoServiceLeft();
}

INSTANTIATE_TEST_SUITE_P(
    Machines, FirewallRunTest,
    ::testing::Values(
        firewallMachine_t{"Windows7_64bit", true, 1, 1, "Program Files (x86)", "Program Files (x86)/Common Files"},
        firewallMachine_t{"Windows7_32bit", false, 1, 1, "Program Files", "Program Files/Common Files"},
        firewallMachine_t{"Windows8_64bit", true, 2, 0, "Program Files (x86)", "Program Files (x86)/Common Files"},
        firewallMachine_t{"Vista_32bit", false, 0, 2, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<firewallMachine_t>& info) { return std::string(info.param.name); });
