/*
 * Checks CQtMessageGate, which sits in front of the Qt message handler that was installed before
 * it and decides for each message whether to pass it on. Without tracing only warnings and worse
 * pass, except warnings in the diagnostics category; with tracing every message passes. The
 * tracing flag is read for each message, and the earlier handler is back once the gate is
 * destroyed. The last test checks the static passes rule on its own.
 */
#include "Shared/InstallerTrace.h"
#include "Application/Utilities/QtMessageGate.h"
#include "tests/support/QtMessageCapture.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

namespace {

// Uses the gate's own category name, so these messages fall under its diagnostics rule.
Q_LOGGING_CATEGORY(diagnostics, CQtMessageGate::kDiagnosticsCategory)
Q_LOGGING_CATEGORY(otherCategory, "brelt.other")

void emitOneOfEach()
{
    // Emits one message of each type, two in the diagnostics category, one in another category and
    // one trace line.
    qDebug("debug line");
    qInfo("info line");
    qWarning("warning line");
    qCritical("critical line");
    qCWarning(diagnostics, "diagnostics warning");
    qCDebug(diagnostics, "diagnostics debug");
    qCWarning(otherCategory, "other warning");
    InstallerTrace::write(QStringLiteral("CFoo::Bar() START"));
}

} // namespace

class QtMessageGateTest : public ::testing::Test
{
protected:
    void TearDown() override { installerLoggingEnabled = false; }
};

TEST_F(QtMessageGateTest, WithoutTracingOnlyWarningsAndErrorsPass)
{
    // Created before the gate, so it is the handler the gate hands messages on to.
    QtMessageCapture underneath;
    {
        CQtMessageGate gate;
        emitOneOfEach();
    }
    EXPECT_EQ(underneath.lines(), QStringList({QStringLiteral("warning line"), QStringLiteral("critical line"),
                                               QStringLiteral("other warning")}));
}

TEST_F(QtMessageGateTest, WithTracingEverythingPasses)
{
    QtMessageCapture underneath;
    installerLoggingEnabled = true;
    {
        CQtMessageGate gate;
        emitOneOfEach();
    }
    EXPECT_EQ(underneath.lines(),
              QStringList({QStringLiteral("debug line"), QStringLiteral("info line"), QStringLiteral("warning line"),
                           QStringLiteral("critical line"), QStringLiteral("diagnostics warning"),
                           QStringLiteral("diagnostics debug"), QStringLiteral("other warning"),
                           QStringLiteral("CFoo::Bar() START")}));
}

TEST_F(QtMessageGateTest, TracingSwitchedOnDuringTheRunCountsFromThen)
{
    QtMessageCapture underneath;
    CQtMessageGate gate;
    // Dropped, because tracing is still off when it is emitted.
    qDebug("before");
    installerLoggingEnabled = true;
    qDebug("after");
    EXPECT_EQ(underneath.lines(), QStringList({QStringLiteral("after")}));
}

TEST_F(QtMessageGateTest, TheHandlerUnderneathIsBackWhenTheGateGoes)
{
    QtMessageCapture underneath;
    {
        CQtMessageGate gate;
        qDebug("held back");
    }
    // Once the gate is destroyed, debug messages reach the capture directly.
    qDebug("through");
    EXPECT_EQ(underneath.lines(), QStringList({QStringLiteral("through")}));
}

TEST(QtMessageGateRules, TypeAndCategoryDecide)
{
    // Critical messages pass even in the diagnostics category. A warning there is held back, but a
    // warning in brelt.diagnostics.more passes. A null category behaves like the default one.
    const struct {
        QtMsgType type;
        const char* category;
        bool tracing;
        bool passes;
    } cases[] = {
        {QtDebugMsg, "default", false, false},
        {QtInfoMsg, "default", false, false},
        {QtWarningMsg, "default", false, true},
        {QtCriticalMsg, "default", false, true},
        {QtFatalMsg, "default", false, true},
        {QtWarningMsg, CQtMessageGate::kDiagnosticsCategory, false, false},
        {QtCriticalMsg, CQtMessageGate::kDiagnosticsCategory, false, true},
        {QtWarningMsg, "brelt.diagnostics.more", false, true},
        {QtWarningMsg, nullptr, false, true},
        {QtDebugMsg, nullptr, false, false},
        {QtDebugMsg, "default", true, true},
        {QtWarningMsg, CQtMessageGate::kDiagnosticsCategory, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << (c.category ? c.category : "(null)") << " " << c.tracing);
        EXPECT_EQ(CQtMessageGate::passes(c.type, c.category, c.tracing), c.passes);
    }
}
