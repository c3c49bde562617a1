// The package handler's prerequisite checks.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "tests/support/MachineRootTest.h"

class PrerequisiteChecksTest : public MachineRootTest
{
protected:
    CInstallationPackageHandler m_handler{nullptr, false};
};

TEST_F(PrerequisiteChecksTest, AdministratorRightsFromTheShell)
{
    EXPECT_TRUE(m_handler.IsAdministrator());
    setProfile(QStringLiteral("System/Administrator"), false);
    EXPECT_FALSE(m_handler.IsAdministrator());
}
