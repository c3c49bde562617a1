// The installer service in a whole run of the engine driver on the signed
// sample installer: the service that the sample carries is created, serves
// its pipe, and is gone with its process when the run ends.

#include "tests/integration/SampleInstallerTest.h"

#include "Platform/testing/ServicesTestControl.h"
#include "tests/driver/DriverTestSupport.h"

class InstallerServiceRunTest : public SampleInstallerTest
{
protected:
    void SetUp() override
    {
        SampleInstallerTest::SetUp();
        useDemoMachine();
    }
};

TEST_F(InstallerServiceRunTest, AnInstallationRunCreatesTheServiceAndRemovesItAtTheEnd)
{
    const driverProcess_t run = runEngineDriver(
        {QStringLiteral("--timeout=60000"), QStringLiteral("--"), sampleInstaller(), QStringLiteral("/TEST")}, 120000);
    const QString traces = QString::fromUtf8(run.err);
    EXPECT_TRUE(traces.contains(
        QStringLiteral("CInstallationController::createInstallerService() Service pipe opened successfully")))
        << run.err.toStdString();
    EXPECT_TRUE(
        traces.contains(QStringLiteral("CInstallationController::removeInstallerService() Service stopped successfully")));
    EXPECT_FALSE(traces.contains(QStringLiteral("connection refused")));
    EXPECT_TRUE(ServicesTestControl::services().isEmpty());
}
