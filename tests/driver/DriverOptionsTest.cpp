/*
 * Checks parseDriverArguments, loadSelectionFile and driverHelpText as plain functions, without
 * starting a driver process. Each test hands a string list to the parser and reads back the
 * driverOptions_t it fills, or expects false together with a non-empty error text. Driver options
 * must come before the installer file, and that file and everything after it belong to the
 * installer. Selection entries come either inline through --select or from a file loaded
 * separately, and each maps an ID to two flags.
 */
#include "tests/driver/program/DriverOptions.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(DriverOptionsTest, DriverOptionsComeBeforeTheFileAndEverythingAfterItIsTheInstallers)
{
    driverOptions_t options;
    QString error;
    // The installer file Setup.exe ends the driver's options, so the --start, -platform and --
    // after it are not parsed: they are kept as installer arguments, unchanged and in order.
    ASSERT_TRUE(parseDriverArguments({"--start=7", "--language=1031", "--select={44B3}:1:0", "--select=a:b:0:1",
                                      "--errors=answers.txt", "--timeout=500", "--answer-wait=0", "--quit-wait=200",
                                      "--progress-every=0", "Setup.exe", "/S=1", "--start", "-platform", "--"},
                                     options, error))
        << error.toStdString();
    EXPECT_FALSE(options.help);
    EXPECT_TRUE(options.start);
    EXPECT_EQ(options.startType, 7);
    EXPECT_EQ(options.languageId, 1031);
    // A --select value splits at its last two colons: the final two fields are the flags (1 true,
    // 0 false) and everything before them is the ID, so a:b:0:1 gives the ID a:b with the pair
    // (false, true).
    EXPECT_EQ(options.selection.value(QStringLiteral("{44B3}")), qMakePair(true, false));
    EXPECT_EQ(options.selection.value(QStringLiteral("a:b")), qMakePair(false, true));
    EXPECT_EQ(options.selection.size(), 2);
    EXPECT_EQ(options.errorScript, QStringLiteral("answers.txt"));
    EXPECT_EQ(options.guardMs, 500);
    EXPECT_EQ(options.answerWaitMs, 0);
    EXPECT_EQ(options.quitWaitMs, 200);
    // Zero is accepted for --progress-every and --answer-wait, while --timeout=0 is a fault in the
    // next test.
    EXPECT_EQ(options.progressEvery, 0);
    EXPECT_EQ(options.installerFile, QStringLiteral("Setup.exe"));
    EXPECT_EQ(options.installerArguments, (QStringList{"/S=1", "--start", "-platform", "--"}));
}

TEST(DriverOptionsTest, DefaultsAndTheEndOfOptions)
{
    driverOptions_t options;
    QString error;
    // The lone -- ends the options, so --Setup.exe is taken as the installer file even though it
    // starts with two dashes.
    ASSERT_TRUE(parseDriverArguments({"--start", "--", "--Setup.exe"}, options, error));
    EXPECT_TRUE(options.start);
    // Options left unset keep their defaults: -1 for the start type and the language, 300000 ms
    // for the guard and the answer wait, and every progress value printed.
    EXPECT_EQ(options.startType, -1);
    EXPECT_EQ(options.languageId, -1);
    EXPECT_TRUE(options.selection.isEmpty());
    EXPECT_EQ(options.guardMs, 300000);
    EXPECT_EQ(options.answerWaitMs, 300000);
    EXPECT_EQ(options.progressEvery, 1);
    EXPECT_EQ(options.installerFile, QStringLiteral("--Setup.exe"));
    EXPECT_TRUE(options.installerArguments.isEmpty());

    driverOptions_t help;
    // --help needs no installer file, whereas a bare --start without one is a fault in the next
    // test.
    ASSERT_TRUE(parseDriverArguments({"--help"}, help, error));
    EXPECT_TRUE(help.help);
}

TEST(DriverOptionsTest, FaultsAreReported)
{
    // Each list must make the parser return false with a message: an empty list, no installer
    // file, an unknown option, an empty or non-numeric value, 1e3 as a timeout, a negative number,
    // a --select with fewer than three fields, an empty ID or a flag other than 0 or 1.
    const QStringList cases[] = {
        {},
        {"--start"},
        {"--bogus", "Setup.exe"},
        {"--start=", "Setup.exe"},
        {"--start=-1", "Setup.exe"},
        {"--language=German", "Setup.exe"},
        {"--select=id", "Setup.exe"},
        {"--select=id:1", "Setup.exe"},
        {"--select=:1:0", "Setup.exe"},
        {"--select=id:2:0", "Setup.exe"},
        {"--errors=", "Setup.exe"},
        {"--timeout=0", "Setup.exe"},
        {"--timeout=1e3", "Setup.exe"},
        {"--quit-wait=-5", "Setup.exe"},
        {"--progress-every=-1", "Setup.exe"},
        {"--progress-every=", "Setup.exe"},
        {"--progress-every=all", "Setup.exe"},
        {"--selection=", "Setup.exe"},
        {"--cancel-on=", "Setup.exe"},
        {"--cancel-at-progress=-1", "Setup.exe"},
        // Types the engine would not start: the run would only wait.
        {"--start=99", "Setup.exe"},
        {"--start=5", "Setup.exe"},
        {"--start=2", "Setup.exe"},
        {"--finish=2", "Setup.exe"},
    };
    for (const QStringList& arguments : cases) {
        // All cases share one loop, so this names the failing argument list in the test output.
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        driverOptions_t options;
        QString error;
        EXPECT_FALSE(parseDriverArguments(arguments, options, error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(DriverOptionsTest, CancelPointsAndTheSelectionFile)
{
    driverOptions_t options;
    QString error;
    ASSERT_TRUE(parseDriverArguments({"--cancel-on=installerError", "--cancel-at-progress=2500",
                                      "--selection=choice.txt", "Setup.exe"},
                                     options, error));
    EXPECT_EQ(options.cancelOnSignal, QStringLiteral("installerError"));
    EXPECT_EQ(options.cancelAtProgress, 2500);
    EXPECT_EQ(options.selectionFile, QStringLiteral("choice.txt"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("choice.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file mixes a # comment, an empty line and an entry with spaces around it. Only the two
    // entries are expected, trimmed, and they use the same ID:I:U form as --select.
    file.write("# the player stays out\n{B4F3}:0:0\n\n  {44B3}:1:1  \n");
    file.close();
    QMap<QString, QPair<bool, bool> > selection;
    ASSERT_TRUE(loadSelectionFile(path, selection, error)) << error.toStdString();
    EXPECT_EQ(selection.size(), 2);
    EXPECT_EQ(selection.value(QStringLiteral("{B4F3}")), qMakePair(false, false));
    EXPECT_EQ(selection.value(QStringLiteral("{44B3}")), qMakePair(true, true));

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{B4F3}:0:0\n{44B3}:yes:1\n");
    file.close();
    EXPECT_FALSE(loadSelectionFile(path, selection, error));
    // One bad flag field fails the whole load. The message ends with the file name, the 1-based
    // line number 2 and the expected form.
    EXPECT_TRUE(error.endsWith(QStringLiteral("choice.txt:2: not a selection line (ID:I:U)"))) << error.toStdString();
    // A file that does not exist is a failure as well, not an empty selection.
    EXPECT_FALSE(loadSelectionFile(folder.filePath(QStringLiteral("missing.txt")), selection, error));
}

TEST(DriverOptionsTest, ARefusedStartTypeSaysWhichTypesStartAndTheHelpListsThem)
{
    driverOptions_t options;
    QString error;
    EXPECT_FALSE(parseDriverArguments({"--start=99", "Setup.exe"}, options, error));
    // The refusal lists the start types the parser accepts, so the choices show without opening
    // the help.
    EXPECT_TRUE(error.contains(QStringLiteral("3, 4, 6, 7 and 10"))) << error.toStdString();
    // The help text describes types 5 and 0 even though --start refuses both.
    for (const char* line : {"   5  installation of a configuration with add-ons", "  10  patch update",
                             "   0  nothing can be done"})
        EXPECT_TRUE(driverHelpText().contains(QLatin1String(line))) << line;
    // --finish accepts both no value and 0, while --finish=2 was refused above.
    for (const char* accepted : {"--start=3", "--start=10", "--finish", "--finish=0"}) {
        driverOptions_t started;
        EXPECT_TRUE(parseDriverArguments({QLatin1String(accepted), "Setup.exe"}, started, error)) << accepted;
    }
}
