/*
 * Tests the validator and its event log. The event log writes each line to a wide string stream,
 * puts a prefix on it that depends on its severity, and counts errors and warnings. The validator
 * looks up a message text by id in the test string table. It fills the text's placeholders from
 * the finding's arguments and reports the result through its own log. The fixture gives every id a
 * text made of the id and its four arguments, so each expected line reads as
 * "id|arg1|arg2|arg3|arg4". The tests cover single values, finished records, whole settings
 * objects, the parser's hand-over of keys through SetValidator, repeated keys and segments,
 * downloaded packages, cross-checks and segment display names.
 */
#include "Application/Settings/CValidator.h"
#include "Platform/testing/ResourcesTestControl.h"
#include "tests/Application/Settings/ConfigurationTestSupport.h"
#include "tests/support/QtMessageCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>

// The repeated-keys test turns this on only around the load whose trace it captures, and turns it
// off again afterwards.
extern std::atomic<bool> installerLoggingEnabled;

namespace {

// Only these ids get a text in SetUp. A report whose id has no text writes nothing and counts
// nothing.
const int kMessageIds[] = {2030, 2031, 2032, 2033, 2034, 2039, 2045, 2046, 2049, 2051, 2052, 2054, 2055, 2056, 2061, 2062, 2068, 2089};

// SkipEmptyParts drops the empty piece after the final newline, so five written entries give
// exactly five lines.
QStringList linesOf(const std::wostringstream& stream)
{
    return QString::fromStdWString(stream.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Each message text shows its id and its four arguments.
void fillStringTable()
{
    // For example, id 2032 gets "2032|%1|%2|%3|%4". A finding with the arguments KEY, 7 and PKG1
    // and an empty fourth one then prints "2032|KEY|7|PKG1|".
    for (const int id : kMessageIds)
        ResourcesTestControl::setString(static_cast<UINT>(id), QString::number(id) + QStringLiteral("|%1|%2|%3|%4"));
}

// Builds on ConfigurationFileTest, which provides m_settings and load(). SetUp runs the base
// first, then fills the table, then builds the validator. TearDown clears the table before the
// base tears down, so no texts carry over into other tests.
class ValidatorTest : public ConfigurationFileTest
{
protected:
    void SetUp() override
    {
        ConfigurationFileTest::SetUp();
        fillStringTable();
        // The log holds a pointer to m_output. m_output is declared before m_validator, so it is
        // destroyed after it and outlives every write.
        m_validator = std::make_unique<CValidator>(CEventLog(&m_output));
    }
    void TearDown() override
    {
        ResourcesTestControl::reset();
        ConfigurationFileTest::TearDown();
    }

    // Returns everything the validator has written since SetUp, in order.
    QStringList lines() const { return linesOf(m_output); }
    // The counts come from the validator's own log, not from the stream, so lines written but not
    // counted would show up as a mismatch.
    int errors() const { return m_validator->GetEventLog().GetErrorCount(); }
    int warnings() const { return m_validator->GetEventLog().GetWarningCount(); }

    std::wostringstream m_output;
    std::unique_ptr<CValidator> m_validator;
};

} // namespace

// Severity alone decides the prefix and the count. A warning gets "WARNING: ", and both error
// kinds get "ERROR: " and count as errors. The severities 0 and 4 write the text bare and count
// nothing.
TEST(EventLogTest, SeverityGivesPrefixAndCount)
{
    std::wostringstream output;
    CEventLog log(&output);
    log.Write(VALIDATOR_WARNING, 0, QStringLiteral("one"));
    log.Write(VALIDATOR_ERROR, 0, QStringLiteral("two"));
    log.Write(VALIDATOR_ERROR_MAINPACKAGE, 0, QStringLiteral("three"));
    log.Write(0, 0, QStringLiteral("four"));
    // The u-umlaut checks that text beyond ASCII survives the wide stream unchanged.
    log.Write(4, 0, QString::fromUtf8("f\xC3\xBCnf"));
    EXPECT_EQ((QStringList{QStringLiteral("WARNING: one"), QStringLiteral("ERROR: two"), QStringLiteral("ERROR: three"),
                           QStringLiteral("four"), QString::fromUtf8("f\xC3\xBCnf")}),
              linesOf(output));
    EXPECT_EQ(2, log.GetErrorCount());
    EXPECT_EQ(1, log.GetWarningCount());

    // A copy carries over both counters.
    const CEventLog copy(log);
    EXPECT_EQ(2, copy.GetErrorCount());
    EXPECT_EQ(1, copy.GetWarningCount());
}

// Report fills the text once: the argument "KEY%2" holds a placeholder of its own, but it is not
// expanded again, so it stays "KEY%2" instead of becoming "KEY7". The empty fourth argument leaves
// the trailing "|".
TEST_F(ValidatorTest, ReportFillsTheTextOfItsIdOnce)
{
    validatorFinding_t finding;
    finding.severity = VALIDATOR_WARNING;
    finding.messageId = 2032;
    finding.args[0] = QStringLiteral("KEY%2");
    finding.args[1] = QStringLiteral("7");
    finding.args[2] = QStringLiteral("PKG1");
    m_validator->Report(finding);
    EXPECT_EQ(QStringList{QStringLiteral("WARNING: 2032|KEY%2|7|PKG1|")}, lines());

    // The texts may skip and repeat placeholders.
    ResourcesTestControl::setString(2032, QStringLiteral("line %2: %1 (%2)"));
    m_validator->Report(finding);
    EXPECT_EQ(QStringLiteral("WARNING: line 7: KEY%2 (7)"), lines().last());

    // A text is cut to the 259 characters of its buffer.
    ResourcesTestControl::setString(2032, QString(300, QLatin1Char('x')));
    // The 300 x's come out as 259. The "WARNING: " prefix lies outside that limit, and a cut text
    // still counts as a warning, which makes three.
    m_validator->Report(finding);
    EXPECT_EQ(QStringLiteral("WARNING: ") + QString(259, QLatin1Char('x')), lines().last());
    EXPECT_EQ(3, warnings());
}

TEST_F(ValidatorTest, AnIdWithoutTextWritesAndCountsNothing)
{
    // Clears the table that SetUp filled, so no id has a text. Both checks still return false, yet
    // nothing is written and both counts stay at zero, so a finding is counted only where it is
    // written.
    ResourcesTestControl::reset();
    EXPECT_FALSE(m_validator->UnknownKey(QStringLiteral("KEY"), QStringLiteral("PKG1"), 3));
    EXPECT_FALSE(m_validator->CheckGeneral(CInstallationSettings()));
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(0, errors());
    EXPECT_EQ(0, warnings());
}

TEST_F(ValidatorTest, ValueChecksOfSingleKeys)
{
    pkgInfo_t package;
    package.packageName = QStringLiteral("One.msi");
    const QString guid = QStringLiteral("{3D46BC8A-9896-4EE8-BE90-15D69D56AA2B}");
    // withPackage decides whether the package name and a pointer to the record are passed, or an
    // empty name and null.
    const struct {
        const char* key;
        QString value;
        bool withPackage;
        const char* finding; // null: passes
    } cases[] = {
        {"MAINPACKAGE", QStringLiteral("PKG12"), false, nullptr},
        {"MainPackage", QStringLiteral("pkg3"), false, nullptr},
        {"MAINPACKAGE", QStringLiteral("PKG"), false, "ERROR: 2031|MAINPACKAGE|9|PKG|"},
        {"MAINPACKAGE", QStringLiteral("PKG1a"), false, "ERROR: 2031|MAINPACKAGE|9|PKG1a|"},
        {"MAINPACKAGE", QStringLiteral("12"), false, "ERROR: 2031|MAINPACKAGE|9|12|"},
        {"TEASERRECURRINGPERIOD", QStringLiteral("8"), false, nullptr},
        {"TEASERRECURRINGPERIOD", QStringLiteral("never"), false, "ERROR: 2045|TEASERRECURRINGPERIOD|9|never|"},
        {"UNINSTALLMODE", QStringLiteral("IF_SAME_VERSION"), false, nullptr},
        {"UNINSTALLMODE", QStringLiteral("always"), false,
         "ERROR: 2054|UNINSTALLMODE|9|always|ALWAYS, IF_SAME_VERSION, NO"},
        {"UPGRADECODE", guid, true, nullptr},
        {"UpgradeCode", guid.mid(1, 36), true, "WARNING: 2061|One.msi|9||"},
        {"PRODUCTCODE", guid.mid(1, 36), false, "WARNING: 2062||9||"},
        {"PRODUCTGUID", guid.mid(1, 36), true, nullptr},
        {"REPAIR", QStringLiteral("1"), true, "WARNING: 2068|One.msi|9||"},
        {"REPAIR", QStringLiteral("1"), false, nullptr},
        {"CONFIGFILEVERSION", QString(), false, nullptr},
        {"TARGETFOLDER", QStringLiteral("%1"), false, nullptr},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.key);
        // The snapshot taken before the call isolates the lines this case adds from those of
        // earlier cases.
        const QStringList before = lines();
        // The arguments are the key, the value, the line number, the segment type, the package
        // name, the segment number and the record.
        const bool passed = m_validator->CheckKeyValue(QLatin1String(entry.key), entry.value, 9, SEGMENT_PKG,
                                                       entry.withPackage ? package.packageName : QString(), 1,
                                                       entry.withPackage ? &package : nullptr);
        EXPECT_EQ(entry.finding == nullptr, passed);
        const QStringList added = lines().mid(before.size());
        EXPECT_EQ(entry.finding ? QStringList{QLatin1String(entry.finding)} : QStringList(), added);
    }
    // The errors are the three 2031s, 2045 and 2054, which make five. The warnings are 2061, 2062
    // and 2068, which make three.
    EXPECT_EQ(5, errors());
    EXPECT_EQ(3, warnings());
}

// A value of digits passes, leading zero included. "-1" fails the digit check with warning 2039,
// which carries the value and the line. TEASERRECURRINGPERIOD also refuses "0", and that is error
// 2045 with the key.
TEST_F(ValidatorTest, NumericValuesAreDigitsOnly)
{
    EXPECT_TRUE(m_validator->CheckNumericKeyValue(QStringLiteral("MINDISKSPACEINMB"), QStringLiteral("0750"), 4, 1,
                                                  QString(), 0, nullptr));
    EXPECT_FALSE(m_validator->CheckNumericKeyValue(QStringLiteral("MINDISKSPACEINMB"), QStringLiteral("-1"), 4, 1,
                                                   QString(), 0, nullptr));
    EXPECT_FALSE(m_validator->CheckNumericKeyValue(QStringLiteral("TEASERRECURRINGPERIOD"), QStringLiteral("0"), 5, 1,
                                                   QString(), 0, nullptr));
    // The digit check comes first and stops there.
    EXPECT_FALSE(m_validator->CheckNumericKeyValue(QStringLiteral("TEASERRECURRINGPERIOD"), QStringLiteral("x"), 6, 1,
                                                   QString(), 0, nullptr));
    // "x" yields only the 2039 warning, with no 2045 after it.
    EXPECT_EQ((QStringList{QStringLiteral("WARNING: 2039|-1|4||"), QStringLiteral("ERROR: 2045|TEASERRECURRINGPERIOD|5|0|"),
                           QStringLiteral("WARNING: 2039|x|6||")}),
              lines());
}

TEST_F(ValidatorTest, MandatoryValuesOfFinishedRecords)
{
    // A null record makes every check return false without writing anything.
    EXPECT_FALSE(m_validator->CheckPackage(nullptr, 1));
    EXPECT_FALSE(m_validator->CheckOsSupport(nullptr));
    EXPECT_FALSE(m_validator->CheckAutostart(nullptr));
    EXPECT_FALSE(m_validator->CheckBlockingProduct(nullptr));
    EXPECT_FALSE(m_validator->CheckRequiredProduct(nullptr));
    EXPECT_TRUE(lines().isEmpty());

    pkgInfo_t package;
    package.packageName = QStringLiteral("One.msi");
    package.version = QStringLiteral("1.0");
    // 12 is the package's number and appears as PKG12 in the findings. The first call lacks
    // PACKAGEDIRECTORY, UNINSTALLMODE (tracked by the uninstallModeGiven flag), UPGRADECODE and
    // PRODUCTCODE, so it writes four errors. VERSION is set and is not reported.
    EXPECT_FALSE(m_validator->CheckPackage(&package, 12));
    package.packageDirectory = QStringLiteral("One");
    package.uninstallModeGiven = true;
    package.upgradeCode = QStringLiteral("{U}");
    package.productCode = QStringLiteral("{P}");
    EXPECT_TRUE(m_validator->CheckPackage(&package, 12));

    productDependencyInfo_t product;
    // An empty product misses UPGRADECODE for both checks. The required product also misses
    // VERSIONMAX, so that error appears once for each CheckRequiredProduct call.
    EXPECT_FALSE(m_validator->CheckBlockingProduct(&product));
    EXPECT_FALSE(m_validator->CheckRequiredProduct(&product));
    product.upgradeCode = QStringLiteral("{U}");
    EXPECT_TRUE(m_validator->CheckBlockingProduct(&product));
    EXPECT_FALSE(m_validator->CheckRequiredProduct(&product));

    autostartInfo_t autostart;
    autostart.productCode = QStringLiteral("{P}");
    EXPECT_FALSE(m_validator->CheckAutostart(&autostart));
    osSupportInfo_t osSupport;
    osSupport.platform = PLATFORM_64BIT;
    // Setting PLATFORM alone still leaves TARGETOS missing.
    EXPECT_FALSE(m_validator->CheckOsSupport(&osSupport));

    EXPECT_EQ((QStringList{
                  QStringLiteral("ERROR: 2030|PACKAGEDIRECTORY|PKG12||"),
                  QStringLiteral("ERROR: 2030|UNINSTALLMODE|PKG12||"),
                  QStringLiteral("ERROR: 2030|UPGRADECODE|PKG12||"),
                  QStringLiteral("ERROR: 2030|PRODUCTCODE|PKG12||"),
                  QStringLiteral("ERROR: 2030|UPGRADECODE|BLOCKINGPRODUCT||"),
                  QStringLiteral("ERROR: 2030|UPGRADECODE|REQUIREDPRODUCT||"),
                  QStringLiteral("ERROR: 2030|VERSIONMAX|REQUIREDPRODUCT||"),
                  QStringLiteral("ERROR: 2030|VERSIONMAX|REQUIREDPRODUCT||"),
                  QStringLiteral("ERROR: 2030|COMPONENTCODE|AUTOSTART||"),
                  QStringLiteral("ERROR: 2030|TARGETOS|OSSUPPORT||"),
              }),
              lines());
    // The errors add up as 4 for the package, 1 blocking, 2 plus 1 required, 1 autostart and 1 OS
    // support, which makes 10.
    EXPECT_EQ(10, errors());
}

// A default settings object misses six GENERAL keys, reported in the order shown, and WEBUPDATE
// misses ENABLED.
TEST_F(ValidatorTest, GeneralAndWebUpdateValuesOfASettingsObject)
{
    CInstallationSettings settings;
    EXPECT_FALSE(m_validator->CheckGeneral(settings));
    EXPECT_FALSE(m_validator->CheckWebUpdateValues(settings));
    EXPECT_EQ((QStringList{
                  QStringLiteral("ERROR: 2030|CONFIGFILEVERSION|GENERAL||"),
                  QStringLiteral("ERROR: 2030|TARGETFOLDER|GENERAL||"),
                  QStringLiteral("ERROR: 2030|MANUFACTURER|GENERAL||"),
                  QStringLiteral("ERROR: 2030|EULAFILEPREFIX|GENERAL||"),
                  QStringLiteral("ERROR: 2030|EULAFILEFORMAT|GENERAL||"),
                  QStringLiteral("ERROR: 2030|LANGUAGES|GENERAL||"),
                  QStringLiteral("ERROR: 2030|ENABLED|WEBUPDATE||"),
              }),
              lines());

    // Without the licence page the licence files are not needed.
    CInstallationSettings complete;
    // ENABLED=0 asks for no other WEBUPDATE key. The parser test below sets ENABLED=1 and then
    // gets CONNECTIONTIMEOUTINSECONDS and INSTALLERCONFIGURL reported.
    load(complete, QStringLiteral("[GENERAL]\nCONFIGFILEVERSION=1\nTARGETFOLDER=B\nMANUFACTURER=B\nLANGUAGES=1033\n"
                                  "[WEBUPDATE]\nENABLED=0\n"));
    // The silent mode is parsed after the load. With it, CheckGeneral no longer asks for
    // EULAFILEPREFIX or EULAFILEFORMAT, which this text leaves out.
    complete.ParseSilentMode(QStringLiteral("GW"));
    EXPECT_TRUE(m_validator->CheckGeneral(complete));
    EXPECT_TRUE(m_validator->CheckWebUpdateValues(complete));
}

// With a validator attached before the load, the parser hands each key its line number (counted
// from 1), its segment and its record. Each segment's missing-value errors follow its own key
// findings, before the next segment's findings. A line without "=" is warned as a whole with 2039.
// A value that is refused, such as WIN95, is not stored, so the record check then reports TARGETOS
// as missing too. REQUIREDPRODUCT1 and TEASER1 add nothing.
TEST_F(ValidatorTest, ParsersHandTheirKeysLinesAndRecordsOver)
{
    const QString text = QStringLiteral("[GENERAL]\n"                            // 1
                                        "CONFIGFILEVERSION=1.0\n"                // 2
                                        "TARGETFOLDER=Brelt\n"                   // 3
                                        "MANUFACTURER=Brelt\n"                   // 4
                                        "TEASERRECURRINGPERIOD=0\n"              // 5
                                        "MINDISKSPACEINMB=12x\n"                 // 6
                                        "MAINPACKAGE=PKG\n"                      // 7
                                        "LANGUAGES=1033\n"                       // 8
                                        "EULAFILEPREFIX=Eula_\n"                 // 9
                                        "EULAFILEFORMAT=htm\n"                   // 10
                                        "[WEBUPDATE]\n"                          // 11
                                        "ENABLED=1\n"                            // 12
                                        "[CLEANCACHE]\n"                         // 13
                                        "SOMETHING=1\n"                          // 14
                                        "just text\n"                            // 15
                                        "[OSSUPPORT]\n"                          // 16
                                        "TARGETOS=WIN95\n"                       // 17
                                        "PLATFORM=32\n"                          // 18
                                        "[AUTOSTART1]\n"                         // 19
                                        "PRODUCTCODE={short}\n"                  // 20
                                        "[BLOCKINGPRODUCT1]\n"                   // 21
                                        "VERSIONMAX=1\n"                         // 22
                                        "[REQUIREDPRODUCT1]\n"                   // 23
                                        "UPGRADECODE={9F00700D-D963-4C48-B543-BD9A8D601272}\n" // 24
                                        "VERSIONMAX=2\n"                         // 25
                                        "[PKG1]\n"                               // 26
                                        "PACKAGENAME=One.msi\n"                  // 27
                                        "PRODUCTCODE=3D46BC8A-9896-4EE8-BE90-15D69D56AA2B\n" // 28
                                        "UNINSTALLMODE=always\n"                 // 29
                                        "REPAIR=1\n"                             // 30
                                        "EXETIMEOUT=ten\n"                       // 31
                                        "FOO=bar\n"                              // 32
                                        "[CUSTOMACTION]\n"                       // 33
                                        "EXECUTE=BeforeInstall\n"                // 34
                                        "ESTIMATEDDURATION=5s\n"                 // 35
                                        "[FONT1]\n"                              // 36
                                        "TYPEFACENAME=Face\n"                    // 37
                                        "SIZETEXT=-1\n"                          // 38
                                        "[TEASER1]\n"                            // 39
                                        "NOPICTURE=x\n");                        // 40
    // The validator must be attached before load(), or the parse reports nothing.
    m_settings.SetValidator(m_validator.get());
    load(text);
    EXPECT_EQ((QStringList{
                  QStringLiteral("ERROR: 2045|TEASERRECURRINGPERIOD|5|0|"),
                  QStringLiteral("WARNING: 2039|12x|6||"),
                  QStringLiteral("ERROR: 2030|MAINPACKAGE|GENERAL||"),
                  QStringLiteral("ERROR: 2030|CONNECTIONTIMEOUTINSECONDS|WEBUPDATE||"),
                  QStringLiteral("ERROR: 2030|INSTALLERCONFIGURL|WEBUPDATE||"),
                  QStringLiteral("WARNING: 2032|SOMETHING|14|CLEANCACHE|"),
                  QStringLiteral("WARNING: 2039|just text|15||"),
                  QStringLiteral("ERROR: 2045|TARGETOS|17|WIN95|"),
                  QStringLiteral("ERROR: 2030|TARGETOS|OSSUPPORT||"),
                  QStringLiteral("WARNING: 2062||20||"),
                  QStringLiteral("ERROR: 2030|COMPONENTCODE|AUTOSTART||"),
                  QStringLiteral("ERROR: 2030|UPGRADECODE|BLOCKINGPRODUCT||"),
                  QStringLiteral("WARNING: 2062|One.msi|28||"),
                  QStringLiteral("ERROR: 2054|UNINSTALLMODE|29|always|ALWAYS, IF_SAME_VERSION, NO"),
                  QStringLiteral("WARNING: 2039|ten|31||"),
                  QStringLiteral("WARNING: 2032|FOO|32|PKG1|"),
                  QStringLiteral("ERROR: 2030|PACKAGEDIRECTORY|PKG1||"),
                  QStringLiteral("ERROR: 2030|VERSION|PKG1||"),
                  QStringLiteral("ERROR: 2030|UPGRADECODE|PKG1||"),
                  QStringLiteral("WARNING: 2039|5s|35||"),
                  QStringLiteral("WARNING: 2039|-1|38||"),
              }),
              lines());
    // The twelve errors are the 2045s, the 2054 and the 2030s. The nine warnings are the 2039s,
    // the 2032s and the 2062s.
    EXPECT_EQ(12, errors());
    EXPECT_EQ(9, warnings());

    // Without a validator the same text reads the same way.
    CInstallationSettings plain;
    // The plain object has no validator, so the counts and values read must match while nothing
    // more is written to m_output.
    load(plain, text);
    EXPECT_EQ(plain.GetNumberOfPackages(), m_settings.GetNumberOfPackages());
    EXPECT_EQ(plain.GetNumberOfOsSupportEntries(), m_settings.GetNumberOfOsSupportEntries());
    EXPECT_EQ(plain.GetNumberOfAutostarts(), m_settings.GetNumberOfAutostarts());
    EXPECT_EQ(plain.GetNumberOfFonts(), m_settings.GetNumberOfFonts());
    EXPECT_EQ(plain.GetNumberOfTeasers(), m_settings.GetNumberOfTeasers());
    EXPECT_EQ(plain.GetNumberOfBeforeInstallCAs(), m_settings.GetNumberOfBeforeInstallCAs());
    EXPECT_EQ(plain.GetMinDiskSpaceInMB(), m_settings.GetMinDiskSpaceInMB());
    EXPECT_EQ(plain.GetMainProductCode(), m_settings.GetMainProductCode());
    // This is still 12 errors plus 9 warnings, which proves the plain load added no line.
    EXPECT_EQ(21, lines().size());
}

// A key or segment given twice still ends with the last one (stored files
// may count on it), but the trace says so, with the key and the segment,
// whether or not a validator is attached.
TEST_F(ValidatorTest, RepeatedKeysAndSegmentsAreTracedAndTheLastOneWins)
{
    // Key names are compared without regard to case but traced as written. Key repeats are found
    // within one occurrence of a segment: VERSION at 8 and VERSION at 12 are not a repeat, but the
    // one at 13 is. [PKG2] and [OSSUPPORT] are not traced, though [OSSUPPORT] appears twice.
    const QString text = QStringLiteral("[GENERAL]\n"          // 1
                                        "MAINPACKAGE=PKG1\n"   // 2
                                        "MAINPACKAGE=PKG2\n"   // 3
                                        "mainpackage=PKG6\n"   // 4
                                        "LANGUAGES=1033\n"     // 5
                                        "[PKG6]\n"             // 6
                                        "PACKAGENAME=Six.msi\n" // 7
                                        "VERSION=1.0\n"        // 8
                                        "[PKG2]\n"             // 9
                                        "VERSION=2.0\n"        // 10
                                        "[PKG6]\n"             // 11
                                        "VERSION=6.0\n"        // 12
                                        "VERSION=6.1\n"        // 13
                                        "[OSSUPPORT]\n"        // 14
                                        "TARGETOS=WIN7\n"      // 15
                                        "[OSSUPPORT]\n"        // 16
                                        "TARGETOS=WIN8\n"      // 17
                                        "[GENERAL]\n"          // 18
                                        "DEFAULTLANGUAGE=1033\n");
    const QStringList traced = {
        QStringLiteral("CInstallationSettings: key MAINPACKAGE repeated in [GENERAL], line 3; the last one wins"),
        QStringLiteral("CInstallationSettings: key mainpackage repeated in [GENERAL], line 4; the last one wins"),
        QStringLiteral("CInstallationSettings: segment [PKG6] repeated, line 11"),
        QStringLiteral("CInstallationSettings: key VERSION repeated in [PKG6], line 13; the last one wins"),
        QStringLiteral("CInstallationSettings: segment [GENERAL] repeated, line 18"),
    };
    // Logging stays on only for the block, so the capture ends before it is turned off again.
    installerLoggingEnabled = true;
    {
        QtMessageCapture capture;
        CInstallationSettings plain;
        load(plain, text);
        QStringList repeated;
        // Only the lines about repeats are compared, so other trace output does not matter.
        for (const QString& line : capture.lines()) {
            if (line.contains(QStringLiteral(" repeated")))
                repeated << line;
        }
        EXPECT_EQ(traced, repeated);
        // The main package is the last one named, read from its first
        // segment; the second [PKG6] is read as a package of its own.
        EXPECT_EQ(QStringLiteral("1.0"), plain.GetMainPackageVersion());
        // The three packages are the first PKG6, PKG2 and the second PKG6.
        EXPECT_EQ(3u, plain.GetNumberOfPackages());
    }
    installerLoggingEnabled = false;

    // With a validator the same five repeats come as warnings: 2033 carries the key, line and
    // segment, and 2034 carries the segment name and line. The filter leaves out the text's other
    // findings.
    m_settings.SetValidator(m_validator.get());
    load(text);
    QStringList warnings;
    for (const QString& line : lines()) {
        if (line.startsWith(QStringLiteral("WARNING: 2033|")) || line.startsWith(QStringLiteral("WARNING: 2034|")))
            warnings << line;
    }
    EXPECT_EQ((QStringList{
                  QStringLiteral("WARNING: 2033|MAINPACKAGE|3|GENERAL|"),
                  QStringLiteral("WARNING: 2033|mainpackage|4|GENERAL|"),
                  QStringLiteral("WARNING: 2034|PKG6|11||"),
                  QStringLiteral("WARNING: 2033|VERSION|13|PKG6|"),
                  QStringLiteral("WARNING: 2034|GENERAL|18||"),
              }),
              warnings);
}

TEST_F(ValidatorTest, DownloadedPackagesAreCheckedToo)
{
    m_settings.SetValidator(m_validator.get());
    // The text is in UTF-16 with a byte order mark and CRLF line ends. Its segment [PKG] has no
    // number and is therefore shown as PKG0.
    const QByteArray bytes = utf16WithByteOrderMark(QStringLiteral("[PKG]\r\nPACKAGENAME=New.msi\r\nVERSION=2\r\n"));
    int count = 0;
    // count is an output parameter that is not checked here. The four missing values show that
    // downloaded records get the same record check as loaded ones.
    ASSERT_TRUE(m_settings.LoadPkgSettings(bytes.constData(), static_cast<unsigned>(bytes.size()), count));
    EXPECT_EQ((QStringList{
                  QStringLiteral("ERROR: 2030|PACKAGEDIRECTORY|PKG0||"),
                  QStringLiteral("ERROR: 2030|UNINSTALLMODE|PKG0||"),
                  QStringLiteral("ERROR: 2030|UPGRADECODE|PKG0||"),
                  QStringLiteral("ERROR: 2030|PRODUCTCODE|PKG0||"),
              }),
              lines());
}

// m_settings has no validator attached, so all seven lines come from CheckConfiguration. PKG9
// names no package (2046). 1031 is not among LANGUAGES (2049). The two OSSUPPORT entries are
// identical (2051). WINXP matches no OSSUPPORT entry (2052). Two.msi reuses {P1} (2089). {U1}
// blocks One.msi's own upgrade code (2055). {R1} affects PKG7, which the text does not have
// (2056).
TEST_F(ValidatorTest, WholeConfigurationCrossChecks)
{
    load(QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG9\nDEFAULTLANGUAGE=1031\nLANGUAGES=1033\n"
                        "[OSSUPPORT]\nTARGETOS=WIN7\nPLATFORM=64\n"
                        "[OSSUPPORT]\nTARGETOS=WIN7\nPLATFORM=64\n"
                        "[BLOCKINGPRODUCT1]\nUPGRADECODE={U1}\nAFFECTEDPKGS=PKG1\n"
                        "[REQUIREDPRODUCT1]\nUPGRADECODE={R1}\nAFFECTEDPKGS=PKG7\n"
                        "[PKG1]\nPACKAGENAME=One.msi\nUPGRADECODE={U1}\nPRODUCTCODE={P1}\nTARGETOSS=WINXP\n"
                        "[PKG2]\nPACKAGENAME=Two.msi\nPRODUCTCODE={P1}\n"));
    EXPECT_FALSE(m_validator->CheckConfiguration(m_settings));
    EXPECT_EQ((QStringList{
                  QStringLiteral("ERROR: 2046|MAINPACKAGE|9||"),
                  QStringLiteral("ERROR: 2049|DEFAULTLANGUAGE|1031||"),
                  QStringLiteral("ERROR: 2051|WIN7|64||"),
                  QStringLiteral("WARNING: 2052|One.msi|WINXP||"),
                  QStringLiteral("WARNING: 2089|Two.msi|{P1}||"),
                  QStringLiteral("ERROR: 2055|{U1}|One.msi||"),
                  QStringLiteral("WARNING: 2056|{R1}|||"),
              }),
              lines());

    // A validator with its own stream. The sound text changes what was wrong above: 1031 is
    // listed, the two OSSUPPORT platforms differ, TARGETOSS matches, and nothing is blocked. It
    // must pass and write nothing.
    std::wostringstream quiet;
    CValidator second{CEventLog(&quiet)};
    CInstallationSettings sound;
    load(sound, QStringLiteral("[GENERAL]\nMAINPACKAGE=PKG1\nDEFAULTLANGUAGE=1033\nLANGUAGES=1033,1031\n"
                               "[OSSUPPORT]\nTARGETOS=WIN7\nPLATFORM=64\n[OSSUPPORT]\nTARGETOS=WIN7\nPLATFORM=32\n"
                               "[REQUIREDPRODUCT1]\nUPGRADECODE={R1}\n"
                               "[PKG1]\nPACKAGENAME=One.msi\nPRODUCTCODE={P1}\nTARGETOSS=WIN7\n"));
    EXPECT_TRUE(second.CheckConfiguration(sound));
    EXPECT_TRUE(linesOf(quiet).isEmpty());
}

// SegmentDisplayName is static and appends to the string it is given, so the leading ">" stays. A
// package with n=0 gives the bare "PKG" even when m is set. CLEANCACHE gives only its number, and
// type 0 appends nothing.
TEST(ValidatorNamesTest, SegmentDisplayNamesAndBasePath)
{
    const struct {
        int type;
        int n;
        int m;
        const char* name;
    } cases[] = {
        {SEGMENT_GENERAL, 0, 0, "GENERAL"},  {SEGMENT_PKG, 3, 0, "PKG3"},
        {SEGMENT_PKG, 3, 4, "PKG3-4"},       {SEGMENT_PKG, 0, 4, "PKG"},
        {SEGMENT_BLOCKINGPRODUCT, 2, 0, "BLOCKED_PRODUCT2"},
        {SEGMENT_REQUIREDPRODUCT, 0, 0, "REQUIRED_PRODUCT"},
        {SEGMENT_WEBUPDATE, 0, 0, "WU"},     {SEGMENT_INTERNAL, 0, 0, "INTERNAL"},
        {SEGMENT_CLEANCACHE, 5, 0, "5"},     {0, 0, 0, ""},
    };
    for (const auto& entry : cases) {
        QString name = QStringLiteral(">");
        CValidator::SegmentDisplayName(name, entry.type, entry.n, entry.m);
        EXPECT_EQ(QStringLiteral(">") + QLatin1String(entry.name), name);
    }

    // SetBasePath adds a trailing backslash only when one is missing, so both calls end with the
    // same path.
    CValidator validator{CEventLog()};
    validator.SetBasePath(QStringLiteral("C:\\Build"));
    EXPECT_EQ(QStringLiteral("C:\\Build\\"), validator.GetBasePath());
    validator.SetBasePath(QStringLiteral("C:\\Build\\"));
    EXPECT_EQ(QStringLiteral("C:\\Build\\"), validator.GetBasePath());
}
