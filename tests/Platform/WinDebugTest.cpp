#include "Platform/WinDebug.h"
#include "Platform/testing/DebugTestControl.h"

#include <gtest/gtest.h>

TEST(WinDebugTest, CaptureKeepsTextsInOrderOnlyWhileOn)
{
    WinDebug::OutputDebugString(QStringLiteral("before"));
    DebugTestControl::startCapture();
    WinDebug::OutputDebugString(QStringLiteral("first %1 line"));
    WinDebug::OutputDebugString(QString::fromUtf8("zweite Zeile \xC3\xBC"));
    EXPECT_EQ(QStringList({QStringLiteral("first %1 line"), QString::fromUtf8("zweite Zeile \xC3\xBC")}),
              DebugTestControl::captured());
    DebugTestControl::stopCapture();
    WinDebug::OutputDebugString(QStringLiteral("after"));
    EXPECT_TRUE(DebugTestControl::captured().isEmpty());
}
