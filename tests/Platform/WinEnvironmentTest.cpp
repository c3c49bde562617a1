/*
 * Tests how WinEnvironment expands %NAME% references and sets variables, checked against the
 * process environment as Qt reads it. Before each test the fixture sets four variables: one in
 * mixed case, one empty and one whose value itself holds a reference. TearDown removes these and
 * BRELT_ENV_NEW, and resets the injected SetEnvironmentVariable failure, so one test's changes
 * never reach the next.
 */
#include "Platform/WinEnvironment.h"
#include "Platform/WinSystem.h"
#include "Platform/testing/EnvironmentTestControl.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class WinEnvironmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("BRELT_ENV_A", "alpha");
        qputenv("Brelt_Env_Mixed", "mixed");
        qputenv("BRELT_ENV_EMPTY", "");
        qputenv("BRELT_ENV_PERCENT", "%BRELT_ENV_A%");
    }
    void TearDown() override
    {
        EnvironmentTestControl::setSetVariableFailure(ERROR_SUCCESS);
        for (const char* name : {"BRELT_ENV_A", "Brelt_Env_Mixed", "BRELT_ENV_EMPTY", "BRELT_ENV_NEW", "BRELT_ENV_PERCENT"})
            qunsetenv(name);
    }
};

} // namespace

TEST_F(WinEnvironmentTest, ExpandEnvironmentStrings)
{
    struct expandCase_t {
        const char* text;
        const char* expanded;
    };
    // Names match without regard to case, and an empty value expands to nothing. An unknown name
    // is kept with its % signs, and scanning goes on after it, as the ;alpha tail shows. A
    // trailing or doubled % stays as written.
    const expandCase_t cases[] = {
        {"", ""},
        {"no references", "no references"},
        {"%BRELT_ENV_A%", "alpha"},
        {"x%brelt_env_a%y%BRELT_ENV_MIXED%z", "xalphaymixedz"},
        {"%BRELT_ENV_EMPTY%-", "-"},
        {"%BRELT_ENV_NONE%;%BRELT_ENV_A%", "%BRELT_ENV_NONE%;alpha"},
        {"100%", "100%"},
        {"%%BRELT_ENV_A%", "%%BRELT_ENV_A%"},
        {"%BRELT_ENV_A%%BRELT_ENV_A%", "alphaalpha"},
        // A value is not expanded again.
        {"%BRELT_ENV_PERCENT%", "%BRELT_ENV_A%"},
    };
    for (const expandCase_t& entry : cases) {
        const QString expanded = WinEnvironment::ExpandEnvironmentStrings(QLatin1String(entry.text));
        EXPECT_EQ(QLatin1String(entry.expanded), expanded) << entry.text;
        // Even an empty input must give an empty, non-null QString.
        EXPECT_FALSE(expanded.isNull());
    }
}

TEST_F(WinEnvironmentTest, SetEnvironmentVariableIgnoresTheCaseOfNames)
{
    // A lower-case name updates the existing mixed-case variable in place instead of adding a
    // second one.
    EXPECT_EQ(TRUE, WinEnvironment::SetEnvironmentVariable(QStringLiteral("brelt_env_mixed"), QStringLiteral("new")));
    EXPECT_EQ(QByteArray("new"), qgetenv("Brelt_Env_Mixed"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("brelt_env_mixed"));

    // A null value for a name that does not exist still succeeds. An empty value then creates the
    // variable as set but empty, which differs from null.
    EXPECT_EQ(TRUE, WinEnvironment::SetEnvironmentVariable(QStringLiteral("BRELT_ENV_NEW"), QString()));
    EXPECT_EQ(TRUE, WinEnvironment::SetEnvironmentVariable(QStringLiteral("BRELT_ENV_NEW"), QStringLiteral("")));
    EXPECT_TRUE(qEnvironmentVariableIsSet("BRELT_ENV_NEW"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("BRELT_ENV_NEW"));
    // A null value removes the variable.
    EXPECT_EQ(TRUE, WinEnvironment::SetEnvironmentVariable(QStringLiteral("Brelt_Env_A"), QString()));
    EXPECT_FALSE(qEnvironmentVariableIsSet("BRELT_ENV_A"));
}

TEST_F(WinEnvironmentTest, SetEnvironmentVariableFailures)
{
    // The last error is cleared first, so the codes checked below come from these calls.
    WinSystem::SetLastError(0);
    EXPECT_EQ(FALSE, WinEnvironment::SetEnvironmentVariable(QString(), QStringLiteral("x")));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, WinSystem::GetLastError());
    // A name holding = is refused with the same code as a null name.
    EXPECT_EQ(FALSE, WinEnvironment::SetEnvironmentVariable(QStringLiteral("A=B"), QStringLiteral("x")));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, WinSystem::GetLastError());

    // With ERROR_NOT_ENOUGH_MEMORY injected, the call fails, reports that code and leaves the old
    // value alpha in place.
    EnvironmentTestControl::setSetVariableFailure(ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(FALSE, WinEnvironment::SetEnvironmentVariable(QStringLiteral("BRELT_ENV_A"), QStringLiteral("beta")));
    EXPECT_EQ(ERROR_NOT_ENOUGH_MEMORY, WinSystem::GetLastError());
    EXPECT_EQ(QByteArray("alpha"), qgetenv("BRELT_ENV_A"));
}
