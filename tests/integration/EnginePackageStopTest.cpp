// A package whose Windows Installer call ends with 1602 ("user exit") while
// nobody cancelled: the engine reports a failure with that code. The
// person's own stop (an answer to one of the package's questions) stays a
// cancellation.

#include "tests/integration/EngineOperationsTest.h"

#include <ostream>

namespace {

struct packageStop_t {
    const char* name;
    bool suiteInstalledFirst;
    // The stand-in's msi/result line; empty for none.
    const char* resultLine;
    // Properties of the main package's rebuilt copy; none: the sample as it is.
    QMap<QString, QString> dorodProperties;
    // The person's answer to every question of the engine; empty: none asked.
    const char* answer;
    const char* start;
    const char* endReason;
    int fatalCode;  // -1: no fatalError
    bool dorodInstalledAfter;
};

void PrintTo(const packageStop_t& row, std::ostream* out)
{
    *out << row.name;
}

// An OK/Cancel and a Yes/No question of the main package, with the exclamation icon.
const char kOkCancelWarning[] = "0x31|Brelt Dorod is running.";
const char kYesNoWarning[] = "0x34|Brelt Dorod is running. Go on?";

} // namespace

class EnginePackageStopTest : public EngineOperationsTest, public ::testing::WithParamInterface<packageStop_t>
{
};

TEST_P(EnginePackageStopTest, OnlyThePersonsStopIsACancel)
{
    const packageStop_t& row = GetParam();
    if (row.suiteInstalledFirst) {
        ASSERT_EQ(run({QStringLiteral("--start")}).endReason, QStringLiteral("installEnd"));
    }
    QString installer;
    if (!row.dorodProperties.isEmpty())
        installer = sampleWith(QStringLiteral("stopping"), QStringLiteral("DorodSuite"), QStringLiteral("BreltDorod"),
                               row.dorodProperties);
    if (*row.resultLine) {
        ASSERT_TRUE(setInstallerResult(QString::fromLatin1(row.resultLine)));
    }
    QStringList options{QString::fromLatin1(row.start)};
    if (*row.answer) {
        const QString script = workPath(QStringLiteral("answers.txt"));
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(row.answer) + " any\n");
        file.close();
        options << QStringLiteral("--errors=") + script;
    }

    const operationRun_t result = run(options, installer);
    EXPECT_EQ(result.endReason, QString::fromLatin1(row.endReason)) << result.sequence().join(QLatin1Char(' ')).toStdString();
    if (row.fatalCode >= 0) {
        EXPECT_EQ(result.argumentsOf(QStringLiteral("fatalError")), json(QStringLiteral("[%1]").arg(row.fatalCode).toUtf8().constData()));
        EXPECT_EQ(result.count(QStringLiteral("installCanceled")), 0);
    } else {
        EXPECT_EQ(result.count(QStringLiteral("fatalError")), 0);
    }
    EXPECT_EQ(result.count(QStringLiteral("installEnd")), 0);
    EXPECT_EQ(installed().contains(kDorod), row.dorodInstalledAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, EnginePackageStopTest,
    ::testing::Values(
        // Every installing call answers 1602: the first package stops the
        // installation, and nothing is installed.
        packageStop_t{"InstallNobodyCancels", false, "INSTALL 1602", {}, "", "--start", "fatalError", 1602, false},
        // The person was asked and went on; then the package stopped.
        packageStop_t{"InstallAnsweredOkThenThePackageStops", false, "",
                      {{"STANDIN_INSTALL_WARNING", kOkCancelWarning}, {"STANDIN_INSTALL_RESULT", "1602"}}, "IDOK",
                      "--start", "fatalError", 1602, false},
        // The person's own stop, answered to the package's question.
        packageStop_t{"InstallAnsweredCancel", false, "", {{"STANDIN_INSTALL_WARNING", kOkCancelWarning}}, "IDCANCEL",
                      "--start", "installCanceled", -1, false},
        packageStop_t{"InstallAnsweredNoAndThePackageStops", false, "",
                      {{"STANDIN_INSTALL_WARNING", kYesNoWarning}, {"STANDIN_INSTALL_RESULT", "1602"}}, "IDNO",
                      "--start", "installCanceled", -1, false},
        packageStop_t{"RepairNobodyCancels", true, "REPAIR 1602", {}, "", "--start=7", "fatalError", 1602, true},
        // Maintenance offers the removal.
        packageStop_t{"RemovalNobodyCancels", true, "REMOVE 1602", {}, "", "--start", "fatalError", 1602, true}),
    [](const ::testing::TestParamInfo<packageStop_t>& info) { return std::string(info.param.name); });
