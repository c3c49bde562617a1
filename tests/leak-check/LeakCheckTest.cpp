#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct LeakCase
{
    const char* place;
    // The function of ours the report names; none for a clean run.
    const char* leakingFunction;
};

void PrintTo(const LeakCase& leakCase, std::ostream* out)
{
    *out << leakCase.place;
}

class LeakCheckTest : public ::testing::TestWithParam<LeakCase>
{
};

} // namespace

// A leak our code makes while Qt's frames are on the stack fails the run;
// the same run without it passes, so what Qt keeps to exit stays out of the
// report.
TEST_P(LeakCheckTest, TheCheckReportsOurLeakAndOnlyIt)
{
#if !defined(BRELT_LEAK_CHECK_BUILT)
    GTEST_SKIP() << "built without the sanitizers";
#else
    const LeakCase leakCase = GetParam();
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(LEAK_ON_PURPOSE), {QString::fromLatin1(leakCase.place)});
    ASSERT_TRUE(program.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(program.readAll());
    ASSERT_EQ(QProcess::NormalExit, program.exitStatus()) << output.toStdString();
    if (leakCase.leakingFunction) {
        EXPECT_NE(0, program.exitCode()) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("detected memory leaks"))) << output.toStdString();
        EXPECT_TRUE(output.contains(QString::fromLatin1(leakCase.leakingFunction))) << output.toStdString();
    } else {
        EXPECT_EQ(0, program.exitCode()) << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("detected memory leaks"))) << output.toStdString();
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(Places, LeakCheckTest,
                         ::testing::Values(LeakCase{"slot", "leakInSlot"}, LeakCase{"paint", "paintEvent"},
                                           LeakCase{"show", "showEvent"}, LeakCase{"none", nullptr}),
                         [](const ::testing::TestParamInfo<LeakCase>& info) {
                             return std::string(info.param.place);
                         });
