/*
 * Table-driven tests of the static parsing helpers of CInstallationSettings: headers, comments,
 * key lines, number lists and logging strings. Each case fills the outputs with sentinel values
 * first, so a test shows which fields a call writes on success and on failure, as well as the
 * return value. The header tests also capture the trace line written for a bracketed but unknown
 * name.
 */
#include "Application/Settings/CInstallationSettings.h"
#include "Shared/InstallerTrace.h"
#include "tests/support/QtMessageCapture.h"

#include <gtest/gtest.h>

namespace {

// One header case: the line, whether it is recognised, and the segment type and two numbers
// IsSegment must leave behind.
struct headerCase_t {
    const char* line;
    bool recognised;
    configSegmentType_t type;
    int firstNumber;
    int secondNumber;
};

} // namespace

TEST(ConfigurationSyntaxTest, SegmentHeaders)
{
    // Digits after the name become the first number, and a dash separates an optional second
    // number. Spaces inside the brackets are ignored, and an overlong number gives 0. An
    // unrecognised bracketed name sets the type to SEGMENT_NONE but still yields its number, as
    // with pkg9 and 123. Lines that are not exactly one bracketed header, including one with a
    // trailing comment, reset both numbers to 0.
    const headerCase_t cases[] = {
        {"[GENERAL]", true, SEGMENT_GENERAL, 0, 0},
        {"[PKG9]", true, SEGMENT_PKG, 9, 0},
        {"[ PKG 9 ]", true, SEGMENT_PKG, 9, 0},
        {"[PKG-9]", true, SEGMENT_PKG, 9, 0},
        {"[PKG]", true, SEGMENT_PKG, 0, 0},
        {"[PKG2-5]", true, SEGMENT_PKG, 2, 5},
        {"[PKG 2 - 5]", true, SEGMENT_PKG, 2, 5},
        {"[PKG2-]", true, SEGMENT_PKG, 2, 0},
        {"[PKG99999999999]", true, SEGMENT_PKG, 0, 0},
        {"  [AUTOSTART1]  ", true, SEGMENT_AUTOSTART, 1, 0},
        {"[TEASER3]", true, SEGMENT_TEASER, 3, 0},
        {"[VARIANT]", true, SEGMENT_VARIANT, 0, 0},
        {"[BLOCKINGPRODUCT1]", true, SEGMENT_BLOCKINGPRODUCT, 1, 0},
        {"[REQUIREDPRODUCT2]", true, SEGMENT_REQUIREDPRODUCT, 2, 0},
        {"[WEBUPDATE]", true, SEGMENT_WEBUPDATE, 0, 0},
        {"[_INTERNAL]", true, SEGMENT_INTERNAL, 0, 0},
        {"[CLEANCACHE]", true, SEGMENT_CLEANCACHE, 0, 0},
        {"[FONT1]", true, SEGMENT_FONT, 1, 0},
        {"[OSSUPPORT]", true, SEGMENT_OSSUPPORT, 0, 0},
        {"[CUSTOMACTION]", true, SEGMENT_CUSTOMACTION, 0, 0},
        {"[GEN[ERAL]]", true, SEGMENT_GENERAL, 0, 0},
        {"[pkg9]", false, SEGMENT_NONE, 9, 0},
        {"[General]", false, SEGMENT_NONE, 0, 0},
        {"[123]", false, SEGMENT_NONE, 123, 0},
        {"[GENERAL] // main values", false, SEGMENT_NONE, 0, 0},
        {"GENERAL]", false, SEGMENT_NONE, 0, 0},
        {"[GENERAL", false, SEGMENT_NONE, 0, 0},
        {"KEY=[GENERAL]", false, SEGMENT_NONE, 0, 0},
        {"", false, SEGMENT_NONE, 0, 0},
    };
    for (const headerCase_t& c : cases) {
        SCOPED_TRACE(c.line);
        segmentHeader_t header;
        // The sentinels differ from every expected value, so each case proves that IsSegment
        // writes all three fields.
        header.type = SEGMENT_FONT;
        header.firstNumber = header.secondNumber = 77;
        EXPECT_EQ(c.recognised, CInstallationSettings::IsSegment(QString::fromLatin1(c.line), header));
        EXPECT_EQ(c.type, header.type);
        EXPECT_EQ(c.firstNumber, header.firstNumber);
        EXPECT_EQ(c.secondNumber, header.secondNumber);
    }
}

TEST(ConfigurationSyntaxTest, AnUnrecognisedHeaderWritesItsTraceLine)
{
    QtMessageCapture capture;
    installerLoggingEnabled = true;
    segmentHeader_t header;
    // Only the bracketed but unknown names write a trace line. The digits are stripped, so [123]
    // is logged with an empty name. The recognised header and the key line write nothing.
    CInstallationSettings::IsSegment(QStringLiteral("[pkg9]"), header);
    CInstallationSettings::IsSegment(QStringLiteral("[123]"), header);
    CInstallationSettings::IsSegment(QStringLiteral("[GENERAL]"), header);
    CInstallationSettings::IsSegment(QStringLiteral("KEY=1"), header);
    // Logging is switched off again so later tests do not write trace lines.
    installerLoggingEnabled = false;
    EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::IsSegment(): unknown segment: pkg"),
                           QStringLiteral("CInstallationSettings::IsSegment(): unknown segment: ")}),
              capture.lines());
}

TEST(ConfigurationSyntaxTest, Comments)
{
    // A line is a comment only if it begins with two slashes. A trailing comment does not turn a
    // key line into one.
    EXPECT_TRUE(CInstallationSettings::IsComment(QStringLiteral("// note")));
    EXPECT_TRUE(CInstallationSettings::IsComment(QStringLiteral("//KEY=1")));
    EXPECT_FALSE(CInstallationSettings::IsComment(QStringLiteral("/ / note")));
    EXPECT_FALSE(CInstallationSettings::IsComment(QStringLiteral("KEY=1 // note")));
}

namespace {
struct splitCase_t {
    const char* line;
    bool isKeyLine;
    const char* key;
    const char* value;
};
} // namespace

TEST(ConfigurationSyntaxTest, KeyLines)
{
    // The line is split at its first '=', and key and value are trimmed. An empty key is accepted,
    // but an empty or blank value makes the call return false and leave both outputs untouched.
    const splitCase_t cases[] = {
        {"KEY=VALUE", true, "KEY", "VALUE"},
        {"  Key \t=  some value  ", true, "Key", "some value"},
        {"COMMONCUSTOMOPTIONS=ALLUSERS=1 REBOOT=ReallySuppress", true, "COMMONCUSTOMOPTIONS",
         "ALLUSERS=1 REBOOT=ReallySuppress"},
        {"=VALUE", true, "", "VALUE"},
        {"KEY==", true, "KEY", "="},
        {"KEY   =", false, "untouched", "untouched"},
        {"KEY= ", false, "untouched", "untouched"},
        {"no key here", false, "untouched", "untouched"},
        {"   ", false, "untouched", "untouched"},
    };
    for (const splitCase_t& c : cases) {
        SCOPED_TRACE(c.line);
        QString key = QStringLiteral("untouched");
        QString value = QStringLiteral("untouched");
        EXPECT_EQ(c.isKeyLine, CInstallationSettings::SplitKeyValue(QString::fromLatin1(c.line), key, value));
        EXPECT_EQ(QString::fromLatin1(c.key), key);
        EXPECT_EQ(QString::fromLatin1(c.value), value);
    }
}

namespace {
struct numberListCase_t {
    const char* value;
    const char* prefix;
    bool appended;
    QList<int> numbers;
};
} // namespace

TEST(ConfigurationSyntaxTest, NumberLists)
{
    // Each comma-separated item appends one number to the list that already holds 7. An item that
    // does not parse, an empty item, a negative number or one above the int range gives 0, and an
    // empty string appends a single 0. With a prefix, a first item lacking it returns false and
    // appends nothing. A later item with a leading space ends the list early while the call still
    // returns true.
    const numberListCase_t cases[] = {
        {"PKG3,PKG4", "PKG", true, {7, 3, 4}},
        {"PKG3, PKG4", "PKG", true, {7, 3}},
        {"PKGx,PKG12", "PKG", true, {7, 0, 12}},
        {"1,3", "PKG", false, {7}},
        {"pkg1", "PKG", false, {7}},
        {"1031,,1033", "", true, {7, 1031, 0, 1033}},
        {"1031,1033,", "", true, {7, 1031, 1033, 0}},
        {" 1031 ,abc,-5", "", true, {7, 1031, 0, 0}},
        {"4294967295,2147483647", "", true, {7, 0, 2147483647}},
        {"", "", true, {7, 0}},
    };
    for (const numberListCase_t& c : cases) {
        SCOPED_TRACE(c.value);
        QList<int> numbers{7};
        EXPECT_EQ(c.appended, CInstallationSettings::ParseNumberList(QString::fromLatin1(c.value), numbers,
                                                                     QString::fromLatin1(c.prefix)));
        EXPECT_EQ(c.numbers, numbers);
    }
}

namespace {
struct loggingCase_t {
    const char* value;
    bool slash;
    bool append;
    quint32 mode;
};
} // namespace

TEST(ConfigurationSyntaxTest, LoggingStrings)
{
    // The call returns whether the trimmed value starts with '/'. A trailing '+' sets append, and
    // letters after L are accepted in either case. Repeated letters add nothing: /Liiii gives
    // 0x10, just as i alone does in /Lie. A path after the flags adds a bit: 0x1FDF becomes
    // 0x3FDF.
    const loggingCase_t cases[] = {
        {"/L*v", true, false, 0x1FDF},
        {"/l*v+", true, true, 0x1FDF},
        {"/LOGx", true, false, 0x2000},
        {"/Lie", true, false, 0x12},
        {"/L*v C:\\log.txt", true, false, 0x3FDF},
        {"  /Lcp  ", true, false, 0xC40},
        {"/Liiii", true, false, 0x10},
        {"/L", true, false, 0},
        {"/Lwarmup", true, false, 0x70D},
        {"L*v", false, false, 0},
        {"", false, false, 0},
    };
    for (const loggingCase_t& c : cases) {
        SCOPED_TRACE(c.value);
        msiLoggingInfo_t logging;
        // The sentinels show that every call, even one that returns false, resets append to false
        // and mode to 0 before parsing.
        logging.append = true;
        logging.mode = 0xFFFF;
        EXPECT_EQ(c.slash, CInstallationSettings::ParseLoggingString(QString::fromLatin1(c.value), logging));
        EXPECT_EQ(c.append, logging.append);
        EXPECT_EQ(c.mode, logging.mode);
    }
}
