/*
 * Tests UpdateFileReader, which parses an update file into lists of releases and patches plus the
 * forced-update fields. The same expectations run on a formatted fixture and on a minified one.
 * Other cases check that ForcedWarning is true only for the exact text "1", that each failed read
 * traces the file path and the parser's reason, and that data read before an error stays in the
 * reader. A last case checks that copying a ReleaseInfo out of a reader keeps its child objects
 * after the reader is destroyed.
 */
#include "Updater/Application/UpdateFileReader.h"

#include "tests/Updater/Application/UpdateTestSupport.h"
#include "tests/support/HostileUpdateAnswers.h"
#include "tests/support/QtMessageCapture.h"

#include <gtest/gtest.h>

#include <atomic>

// FailuresTraceTheReason sets this flag before reading so the traces reach the capture, and clears
// it when it ends.
extern std::atomic<bool> installerLoggingEnabled;

namespace {

// The parameter is a fixture file name, given to updaterFixture.
class UpdateFileReaderTest : public ::testing::TestWithParam<const char*>
{
};

// A fatal ASSERT in this void helper returns only from the helper, so a wrong count stops the
// checks that would index past the end of a list.
void expectFixtureContent(const UpdateFileReader& reader)
{
    ASSERT_EQ(reader.mReleases.size(), 2);
    const ReleaseInfo* full = reader.mReleases.at(0);
    EXPECT_EQ(full->value(), "r1");
    EXPECT_EQ(full->name(), "Brelt Dorod");
    EXPECT_EQ(full->version(), "2.1.0.5");
    EXPECT_EQ(full->manufacturer(), "Brelt");
    EXPECT_EQ(full->date(), "2026-11-02");
    EXPECT_EQ(full->size(), "20480");
    EXPECT_EQ(full->type(), "full");
    EXPECT_EQ(full->customData(), "64_full_ixo_vezur_update forced");
    ASSERT_EQ(full->languages().size(), 2);
    EXPECT_EQ(full->languages().at(0)->code(), "de");
    EXPECT_EQ(full->languages().at(0)->description(), "Deutsch");
    EXPECT_EQ(full->languages().at(0)->fileName(), "Setup_de.exe");
    EXPECT_EQ(full->languages().at(1)->code(), "Default");
    EXPECT_EQ(full->languages().at(1)->fileName(), "Setup.exe");
    ASSERT_EQ(full->requiredInstallations().size(), 2);
    EXPECT_EQ(full->requiredInstallations().at(0)->value(), "{UPGRADE-A}");
    EXPECT_EQ(full->requiredInstallations().at(0)->versionMin(), "1.2");
    // TargetOSs is read as a list of ints, and the second installation, which has none, gives an
    // empty list rather than an error.
    EXPECT_EQ(full->requiredInstallations().at(0)->targetOSs(), (QList<int>{2, 4, 5}));
    EXPECT_EQ(full->requiredInstallations().at(1)->value(), "{UPGRADE-B}");
    EXPECT_TRUE(full->requiredInstallations().at(1)->targetOSs().isEmpty());

    const ReleaseInfo* light = reader.mReleases.at(1);
    // A release without a value reads as an empty string.
    EXPECT_EQ(light->value(), "");
    EXPECT_EQ(light->version(), "2.1.0.6");

    ASSERT_EQ(reader.mPatches.size(), 2);
    EXPECT_EQ(reader.mPatches.at(0)->version(), "2.0.1");
    EXPECT_EQ(reader.mPatches.at(0)->upgradeCode(), "{UPGRADE-A}");
    EXPECT_EQ(reader.mPatches.at(0)->productCode(), "{PRODUCT-A}");
    EXPECT_EQ(reader.mPatches.at(0)->fileName(), "patch.exe");
    EXPECT_EQ(reader.mPatches.at(0)->size(), "1024");
    EXPECT_EQ(reader.mPatches.at(1)->version(), "2.0.2");

    EXPECT_EQ(reader.mLatestForceUpdateVersion, "1.5");
    EXPECT_EQ(reader.mForcedReleases, (QStringList{"1.0", "1.1"}));
    EXPECT_EQ(reader.mForcedRMCodes, (QStringList{"RM1", "RM2"}));
    EXPECT_TRUE(reader.mForcedWarning);
    EXPECT_TRUE(reader.mFwForceVersion.isEmpty());
}

} // namespace

TEST_P(UpdateFileReaderTest, ReadsEveryElementFormattedOrMinified)
{
    UpdateFileReader reader;
    // If the read fails, the ASSERT ends the test before the content is checked.
    ASSERT_TRUE(reader.read(updaterFixture(QString::fromLatin1(GetParam()))));
    expectFixtureContent(reader);
}

INSTANTIATE_TEST_SUITE_P(Layouts, UpdateFileReaderTest,
                         ::testing::Values("update-formatted.xml", "update-minified.xml"));

TEST(UpdateFileReaderCases, ForcedWarningIsTrueOnlyForExactlyOne)
{
    QTemporaryDir folder;
    const struct {
        const char* text;
        // Only the exact text "1" counts as true: a leading space, a leading zero, "true" and an
        // empty element are all false, and every one of them still reads without error.
        bool expected;
    } cases[] = {{"1", true}, {"true", false}, {" 1", false}, {"01", false}, {"", false}};
    for (const auto& c : cases) {
        const QString path = writeText(folder.path(), "w.xml",
                                       QByteArray("<TRUXWebUpdate><ForcedWarning>") + c.text
                                           + "</ForcedWarning></TRUXWebUpdate>");
        // A fresh reader for each case, so no value carries over from the case before.
        UpdateFileReader reader;
        ASSERT_TRUE(reader.read(path)) << c.text;
        EXPECT_EQ(reader.mForcedWarning, c.expected) << c.text;
    }
}

TEST(UpdateFileReaderCases, FailuresTraceTheReason)
{
    QTemporaryDir folder;
    installerLoggingEnabled = true;
    struct case_t {
        QByteArray text;
        const char* traceStart;
        const char* reason;
    };
    // Each case gives the text the trace starts with (the file path follows it) and the reason: a
    // wrong root element, a child element inside a text-only element, and a document cut short.
    const case_t cases[] = {
        {"<Other><Release/></Other>", "Failed to parse file ", "Not TRUX update file in line 1"},
        {"<TRUXWebUpdate><Release><Name>a<b/></Name></Release></TRUXWebUpdate>", "Failed to parse file ",
         "Expected character data."},
        {"<TRUXWebUpdate><Release>", "Failed to parse file ", "Premature end of document."},
    };
    QList<case_t> all(std::begin(cases), std::end(cases));
    // Every hostile answer whose expected trace is a parse failure is added as a case, and only "
    // in line " is required of its reason.
    for (const HostileUpdateAnswers::answer_t& answer : HostileUpdateAnswers::answers()) {
        // The refused name is the choice's to find; the file itself reads.
        if (QByteArray(answer.traced).startsWith("Failed to parse file "))
            all.append({answer.body, "Failed to parse file ", " in line "});
    }
    for (const auto& c : all) {
        QtMessageCapture capture;
        const QString path = writeText(folder.path(), "bad.xml", c.text);
        UpdateFileReader reader;
        // Only the first 200 bytes of the text go into the failure message, because the added
        // answers can be large.
        EXPECT_FALSE(reader.read(path)) << c.text.left(200).toStdString();
        const QString trace = capture.lines().join(QLatin1Char('\n'));
        EXPECT_TRUE(trace.contains(QLatin1String(c.traceStart) + path)) << trace.toStdString();
        EXPECT_TRUE(trace.contains(QLatin1String(c.reason))) << trace.toStdString();
    }
    QtMessageCapture capture;
    UpdateFileReader reader;
    // A file that does not exist fails before any parsing and traces a different message.
    EXPECT_FALSE(reader.read(QDir(folder.path()).filePath("missing.xml")));
    EXPECT_TRUE(capture.lines().join(' ').contains("Can not read file "));
    installerLoggingEnabled = false;
}

TEST(UpdateFileReaderCases, WhatWasReadBeforeAnErrorStays)
{
    QTemporaryDir folder;
    const QString path = writeText(folder.path(), "partial.xml",
                                   "<TRUXWebUpdate><ForcedRMCodes>A</ForcedRMCodes><Patch><Version>1</Version>"
                                   "</Patch><Release><Name><x/></Name></Release></TRUXWebUpdate>");
    UpdateFileReader reader;
    // The read fails on the element inside Name, but the codes and the patch read before it are
    // not rolled back.
    EXPECT_FALSE(reader.read(path));
    EXPECT_EQ(reader.mForcedRMCodes, QStringList{"A"});
    EXPECT_EQ(reader.mPatches.size(), 1);
}

TEST(UpdateFileReaderCases, ReleaseAssignmentKeepsLanguagesAfterTheReaderGoes)
{
    ReleaseInfo kept;
    {
        UpdateFileReader reader;
        ASSERT_TRUE(reader.read(updaterFixture("update-minified.xml")));
        kept = *reader.mReleases.first();
    }
    ASSERT_EQ(kept.languages().size(), 2);
    EXPECT_EQ(kept.languages().at(1)->fileName(), "Setup.exe");
    // The copy's languages have the copy as their parent, so they do not depend on objects the
    // reader deleted when it went out of scope.
    EXPECT_EQ(kept.languages().at(0)->parent(), &kept);
    EXPECT_EQ(kept.requiredInstallations().size(), 2);
    EXPECT_EQ(kept.version(), "2.1.0.5");
}
