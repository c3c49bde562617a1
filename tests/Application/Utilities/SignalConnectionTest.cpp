/*
 * Checks that SignalConnection::require ends the program with the caller's text and "connect()
 * failed" when a connection was not made, and returns quietly for a made one.
 */
#include "Application/Utilities/SignalConnection.h"

#include <QObject>

#include <gtest/gtest.h>

TEST(SignalConnectionDeathTest, FailedConnectionEndsTheProgram)
{
    // The threadsafe style re-executes the test binary for the death child rather than forking the
    // current process; the previous style is restored at the end.
    const std::string style = ::testing::FLAGS_gtest_death_test_style;
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    QObject sender;
    // A signal the object does not have.
    const QMetaObject::Connection failed = QObject::connect(&sender, SIGNAL(nothing()), &sender, SLOT(deleteLater()));
    EXPECT_DEATH(SignalConnection::require(failed, "Owner::method() nothing"),
                 "Owner::method\\(\\) nothing: connect\\(\\) failed");
    ::testing::FLAGS_gtest_death_test_style = style;
}

TEST(SignalConnectionTest, MadeConnectionPasses)
{
    QObject sender;
    SignalConnection::require(QObject::connect(&sender, &QObject::objectNameChanged, &sender, &QObject::deleteLater),
                              "SignalConnectionTest");
    SUCCEED();
}
