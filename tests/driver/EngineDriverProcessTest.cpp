// The engine driver as the integration tests and the demo run it: a child
// process, its JSON lines on stdout and its exit code.

#include "tests/driver/DriverTestSupport.h"
#include "tests/driver/program/DriverOptions.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Every run here gets 60 seconds to end. If it takes longer, runEngineDriver kills the child and
// fails the test.
driverProcess_t runDriver(const QStringList& arguments)
{
    return runEngineDriver(arguments, 60000);
}

} // namespace

class EngineDriverProcessTest : public MachineRootTest
{
};

TEST_F(EngineDriverProcessTest, HelpDocumentsOptionsOutputAndExitCodes)
{
    const driverProcess_t run = runDriver({QStringLiteral("--help")});
    // Help goes to stdout and ends with the ordinary end code, not the usage code.
    EXPECT_EQ(run.exitCode, DRIVER_EXIT_END);
    for (const char* topic : {"--start", "--language", "--select", "--errors", "--timeout", "--answer-wait",
                              "--quit-wait", "--progress-every", "\"kind\"", "Exit codes:", "operationOffered"})
        EXPECT_TRUE(run.out.contains(topic)) << topic;
}

TEST_F(EngineDriverProcessTest, UsageFaultsEndBeforeAnyRun)
{
    QFile badScript(workPath(QStringLiteral("bad.txt")));
    ASSERT_TRUE(badScript.open(QIODevice::WriteOnly));
    badScript.write("IDOK sometimes\n");
    badScript.close();
    const QString installer = QStringLiteral(SAMPLE_INSTALLER);
    // Each case must be refused before the engine runs: no arguments, an unknown option, a zero
    // timeout, an installer file that does not exist, an error script that does not exist, and a
    // script whose only line is rejected.
    const QStringList cases[] = {
        {},
        {"--bogus", installer},
        {"--timeout=0", installer},
        {workPath(QStringLiteral("missing.exe"))},
        {"--errors=" + workPath(QStringLiteral("missing.txt")), installer},
        {"--errors=" + badScript.fileName(), installer},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const driverProcess_t run = runDriver(arguments);
        // A usage fault prints no JSON line at all on stdout. The reason goes to stderr behind the
        // engine_driver: prefix.
        EXPECT_EQ(run.exitCode, DRIVER_EXIT_USAGE);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains("engine_driver: ")) << run.err.toStdString();
    }
}

// Whatever the engine makes of the sample installer, the driver passes the
// installer's command line on as the installer would see it, prints only
// JSON lines, and ends with an end line and a matching exit code.
TEST_F(EngineDriverProcessTest, RunOnTheSampleInstaller)
{
    const QString installer = QFileInfo(QStringLiteral(SAMPLE_INSTALLER)).absoluteFilePath();
    // The -- keeps the driver from reading the installer's own options. The start line checked
    // below is expected without the -platform offscreen pair but with -notQt.
    const driverProcess_t run = runDriver({"--timeout=3000", "--", installer, "/L=1031", "-platform", "offscreen",
                                       "/S=LRMTPFE", "-notQt"});
    const QList<QJsonObject> lines = parseLines(run.out);
    // At least three lines: the start line, the StartController call and the end line.
    ASSERT_GE(lines.size(), 3) << run.out.toStdString();
    EXPECT_EQ(lines.first(), json(QStringLiteral(R"({"kind":"start","file":"%1",
                                                    "arguments":["%1","/L=1031","/S=LRMTPFE","-notQt"]})")
                                      .arg(installer)
                                      .toUtf8()
                                      .constData())
                                 .toObject());
    EXPECT_EQ(lines.at(1), json(R"({"kind":"call","name":"StartController"})").toObject());
    for (const QJsonObject& line : lines) {
        EXPECT_TRUE(QStringList({"start", "signal", "call", "answer", "end"}).contains(kindOf(line)))
            << kindOf(line).toStdString();
    }
    const QJsonObject last = lines.last();
    ASSERT_EQ(kindOf(last), QStringLiteral("end"));
    // The sample installer may or may not finish within 3 seconds, so the expected exit code
    // follows the end line's reason instead of being fixed.
    const bool timedOut = last.value(QStringLiteral("reason")).toString() == QLatin1String("timeout");
    EXPECT_EQ(run.exitCode, timedOut ? DRIVER_EXIT_TIMEOUT : DRIVER_EXIT_END) << run.err.toStdString();
}

TEST_F(EngineDriverProcessTest, AMachineThatTrustsNoSignerIsNamedWithTheWayToADemoMachine)
{
    const QString installer = QFileInfo(QStringLiteral(SAMPLE_INSTALLER)).absoluteFilePath();
    const QByteArray previous = qgetenv("BRELT_MACHINE_ROOT");
    const struct {
        const char* what;
        QString root;
        const char* says;
    } cases[] = {
        {"no trust roots", machineRoot(), "has no trusted roots (trust/roots/*.pem)"},
        {"missing", workPath(QStringLiteral("no-such-machine")), "does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The machine root is swapped for this one run and restored before the checks, so a
        // failing expectation cannot leave it set for the next case or test.
        qputenv("BRELT_MACHINE_ROOT", QFile::encodeName(c.root));
        const driverProcess_t run = runDriver({"--timeout=60000", "--", installer});
        qputenv("BRELT_MACHINE_ROOT", previous);
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("./scripts/run-demo.sh")) << run.err.toStdString();
        // QList::value gives an empty QJsonObject when no line was parsed, so the reason check
        // then fails instead of reading out of range.
        const QJsonObject last = parseLines(run.out).value(parseLines(run.out).size() - 1);
        EXPECT_EQ(last.value(QStringLiteral("reason")).toString(), QStringLiteral("initError"));
        // An empty machine root and a missing one end the same way: an initError end line with
        // code 20131.
        EXPECT_EQ(last.value(QStringLiteral("code")).toInt(), 20131);
    }
}
