/*
 * Tests WinDebug::OutputDebugString against its two sinks. The first is a capture list that keeps
 * texts, unchanged and in call order, only between startCapture and stopCapture. The second is
 * stderr, which gets the text and a newline when BRELT_DEBUG_OUTPUT is "1" or "stderr", and
 * nothing when the variable is unset, empty or "0".
 */
#include "Platform/WinDebug.h"
#include "Platform/testing/DebugTestControl.h"

#include <gtest/gtest.h>

TEST(WinDebugTest, CaptureKeepsTextsInOrderOnlyWhileOn)
{
    WinDebug::OutputDebugString(QStringLiteral("before"));
    DebugTestControl::startCapture();
    // The %1 comes back as written, so the text is not treated as a format. The second text checks
    // that non-ASCII characters survive.
    WinDebug::OutputDebugString(QStringLiteral("first %1 line"));
    WinDebug::OutputDebugString(QString::fromUtf8("zweite Zeile \xC3\xBC"));
    EXPECT_EQ(QStringList({QStringLiteral("first %1 line"), QString::fromUtf8("zweite Zeile \xC3\xBC")}),
              DebugTestControl::captured());
    DebugTestControl::stopCapture();
    WinDebug::OutputDebugString(QStringLiteral("after"));
    // After stopCapture the list reads empty, so neither the earlier texts nor "after" remain.
    EXPECT_TRUE(DebugTestControl::captured().isEmpty());
}

TEST(WinDebugTest, StderrGetsTheTextOnlyWhileADebuggerListens)
{
    struct Case {
        const char* value; // null: unset
        bool written;
    };
    const Case cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"1", true}, {"stderr", true}};
    // Whether the variable was set is saved separately, because qgetenv alone gives an empty value
    // both for unset and for empty.
    const QByteArray saved = qgetenv("BRELT_DEBUG_OUTPUT");
    const bool wasSet = qEnvironmentVariableIsSet("BRELT_DEBUG_OUTPUT");
    for (const Case& c : cases) {
        if (c.value)
            qputenv("BRELT_DEBUG_OUTPUT", c.value);
        else
            qunsetenv("BRELT_DEBUG_OUTPUT");
        testing::internal::CaptureStderr();
        WinDebug::OutputDebugString(QStringLiteral("debugger line"));
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.written ? std::string("debugger line\n") : std::string(), written)
            << "BRELT_DEBUG_OUTPUT=" << (c.value ? c.value : "(unset)");
    }
    if (wasSet)
        qputenv("BRELT_DEBUG_OUTPUT", saved);
    else
        qunsetenv("BRELT_DEBUG_OUTPUT");
}
