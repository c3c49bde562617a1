// The installation's folder below Program Files after a run that installed
// nothing into it: what the run made and left empty is gone; what was there
// before, or holds anything, stays as it was.

#include "tests/integration/EngineOperationsTest.h"

#include <ostream>

namespace {

// Both paths are relative and go through machinePath before any file call; kDorodFolder lies
// inside kBrelt, so the test can tell the parent's fate from the child's.
const QString kBrelt = QStringLiteral("Program Files (x86)/Brelt");
const QString kDorodFolder = QStringLiteral("Program Files (x86)/Brelt/Dorod");

// What the row lays down before the run, as the switch below sets it up: no folder at all, an
// empty Dorod folder, or notes.txt in either folder.
enum class before_t { Nothing, EmptyDorodFolder, BreltFolderWithAFile, DorodFolderWithAFile };

// One parameter row: name becomes the test's suffix, endReason is compared with the run's
// endReason, and breltAfter and dorodAfter are the expected isDir results for the two folders
// after the run.
struct targetCase_t {
    const char* name;
    const char* resultLine;  // the stand-in's msi/result; empty: none
    before_t before;
    const char* endReason;
    bool breltAfter;
    bool dorodAfter;
};

// True only if the file opened and every byte was written; Truncate makes a file that already
// exists hold just these bytes.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// googletest calls this to print a parameter in failure messages, so a failing row is shown by its
// name alone.
void PrintTo(const targetCase_t& row, std::ostream* out)
{
    *out << row.name;
}

} // namespace

class EngineTargetFolderTest : public EngineOperationsTest, public ::testing::WithParamInterface<targetCase_t>
{
};

TEST_P(EngineTargetFolderTest, AFailedInstallationLeavesNoFolderItMade)
{
    const targetCase_t& row = GetParam();
    switch (row.before) {
    case before_t::Nothing:
        break;
    case before_t::EmptyDorodFolder:
        ASSERT_TRUE(QDir().mkpath(machinePath(kDorodFolder)));
        break;
    case before_t::BreltFolderWithAFile:
        ASSERT_TRUE(QDir().mkpath(machinePath(kBrelt)));
        ASSERT_TRUE(writeFile(machinePath(kBrelt + QStringLiteral("/notes.txt")), "kept\n"));
        break;
    case before_t::DorodFolderWithAFile:
        ASSERT_TRUE(QDir().mkpath(machinePath(kDorodFolder)));
        ASSERT_TRUE(writeFile(machinePath(kDorodFolder + QStringLiteral("/notes.txt")), "kept\n"));
        break;
    }
    // Only the first character is tested: an empty resultLine skips setInstallerResult, and the
    // run then ends in installEnd.
    if (*row.resultLine) {
        ASSERT_TRUE(setInstallerResult(QString::fromLatin1(row.resultLine)));
    }

    const operationRun_t result = run({QStringLiteral("--start")});
    // On a mismatch the run's whole sequence, joined by spaces, is printed beside the two reasons.
    EXPECT_EQ(result.endReason, QString::fromLatin1(row.endReason)) << result.sequence().join(QLatin1Char(' ')).toStdString();
    // Example: in AFolderWithAFileStays, Brelt held notes.txt before the run, so it stays (true),
    // while the Dorod folder that the run made is gone (false).
    EXPECT_EQ(QFileInfo(machinePath(kBrelt)).isDir(), row.breltAfter);
    EXPECT_EQ(QFileInfo(machinePath(kDorodFolder)).isDir(), row.dorodAfter);
    // A folder that stays must keep its file byte for byte, not just exist.
    if (row.before == before_t::BreltFolderWithAFile) {
        EXPECT_EQ(readFile(machinePath(kBrelt + QStringLiteral("/notes.txt"))), QByteArray("kept\n"));
    }
    if (row.before == before_t::DorodFolderWithAFile) {
        EXPECT_EQ(readFile(machinePath(kDorodFolder + QStringLiteral("/notes.txt"))), QByteArray("kept\n"));
    }
    // Only the row with no result line checks that the run left Dorod.exe in the target folder.
    if (!*row.resultLine) {
        EXPECT_TRUE(QFileInfo::exists(machinePath(kDorodFolder + QStringLiteral("/Dorod.exe"))));
    }
}

// The name lambda turns each row's name into the test's suffix, so every name must be unique and a
// valid googletest name.
INSTANTIATE_TEST_SUITE_P(
    Runs, EngineTargetFolderTest,
    ::testing::Values(
        targetCase_t{"FailedInstallation", "INSTALL 1603", before_t::Nothing, "fatalError", false, false},
        targetCase_t{"StoppedByThePackage", "INSTALL 1602", before_t::Nothing, "fatalError", false, false},
        targetCase_t{"AnEmptyFolderFromBeforeStays", "INSTALL 1603", before_t::EmptyDorodFolder, "fatalError", true,
                     true},
        targetCase_t{"AFolderWithAFileStays", "INSTALL 1603", before_t::BreltFolderWithAFile, "fatalError", true,
                     false},
        targetCase_t{"ATargetWithAFileStays", "INSTALL 1603", before_t::DorodFolderWithAFile, "fatalError", true,
                     true},
        targetCase_t{"AnInstallationKeepsItsFolder", "", before_t::Nothing, "installEnd", true, true}),
    [](const ::testing::TestParamInfo<targetCase_t>& info) { return std::string(info.param.name); });
