/*
 * Turns the driver's command line into a driverOptions_t and supplies the help text.
 * parseDriverArguments reads the arguments in order and fills the options from each recognised
 * "--name[=value]". It stops at the first argument that is not an option, or just after "--". The
 * next argument is the installer file and the rest are the installer's own arguments. readNumber
 * and readSelection check option values; loadSelectionFile also uses readSelection, so a --select
 * value and a selection-file line follow one syntax and fill the same kind of product-id map. Any
 * failure stops at once and leaves a message for the user in error.
 */
#include "tests/driver/program/DriverOptions.h"
#include "tests/driver/program/CodeMeanings.h"

#include <QFile>

namespace {

// A whole number from min up; false for anything else.
bool readNumber(const QString& text, int min, int& value)
{
    bool ok = false;
    // QString::toInt fails on non-digits, on an empty string (an option given without "=") and on
    // numbers outside int, so "abc", "" or "99999999999" all return false; value is written only
    // on success, so a failed read leaves the caller's default in place, e.g. startType stays -1.
    const int number = text.toInt(&ok);
    if (!ok || number < min)
        return false;
    value = number;
    return true;
}

// "<product id>:<install>:<update>", the flags 0 or 1; the id may itself
// hold colons.
bool readSelection(const QString& text, QMap<QString, QPair<bool, bool> >& selection)
{
    // Searches from the end so that colons inside the id survive: for "a:b:1:0" second is 5 and
    // first 3, giving the id "a:b", install "1" and update "0".
    const int second = text.lastIndexOf(QLatin1Char(':'));
    // With no colon at all, or only one at position 0, there cannot be an earlier colon, so first
    // is -1.
    const int first = second > 0 ? text.lastIndexOf(QLatin1Char(':'), second - 1) : -1;
    // Refuses text with fewer than two colons and also an empty id: ":1:0" has first 0.
    if (first <= 0)
        return false;
    const QString install = text.mid(first + 1, second - first - 1);
    const QString update = text.mid(second + 1);
    const auto isFlag = [](const QString& flag) {
        return flag == QLatin1String("0") || flag == QLatin1String("1");
    };
    // Only the exact strings "0" and "1" pass, so "x:2:0", "x::1" or "x: 1:0" are refused and
    // nothing is inserted.
    if (!isFlag(install) || !isFlag(update))
        return false;
    // QMap::insert replaces an entry with the same id, so the last --select or file line for an id
    // wins.
    selection.insert(text.left(first),
                     qMakePair(install == QLatin1String("1"), update == QLatin1String("1")));
    return true;
}

} // namespace

bool parseDriverArguments(const QStringList& arguments, driverOptions_t& options, QString& error)
{
    // index outlives the loop: it ends at the first argument that is not the driver's, and that
    // argument becomes the installer file.
    int index = 0;
    for (; index < arguments.size(); ++index) {
        const QString& argument = arguments.at(index);
        // A bare "--" is consumed and ends the options, so the next argument is taken as the file
        // even if it starts with "--".
        if (argument == QLatin1String("--")) {
            ++index;
            break;
        }
        // Anything that is neither "--..." nor "-h" ends the options without being consumed; a
        // single-dash word such as "-x" is therefore taken as the installer file.
        if (!argument.startsWith(QLatin1String("--")) && argument != QLatin1String("-h"))
            break;
        // Splits at the first '=', so "--select=id=1:1:0" has the name "--select" and the value
        // "id=1:1:0"; without '=' the value is an empty string.
        const int equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        const QString value = equals < 0 ? QString() : argument.mid(equals + 1);
        bool ok = true;
        // A value after a flag option such as "--help=x" or "--check-update=0" is ignored, not
        // refused.
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            options.help = true;
        } else if (name == QLatin1String("--start")) {
            options.start = true;
            // A valid number that isStartable refuses gets its own message naming the allowed
            // types; a value that is not a number skips this test and is caught just below
            // instead.
            if (equals >= 0 && readNumber(value, 0, options.startType) &&
                !CodeMeanings::isStartable(options.startType)) {
                error = QStringLiteral("--start=%1: the engine starts only the operation types 3, 4, 6, 7 and 10 "
                                       "(--help lists them)")
                            .arg(options.startType);
                return false;
            }
            // Parses the value a second time: without '=' startType keeps -1, and "--start=",
            // "--start=x" or "--start=-1" make ok false and give the generic bad-value error.
            ok = equals < 0 || readNumber(value, 0, options.startType);
        } else if (name == QLatin1String("--finish")) {
            options.finish = true;
            // consent starts at 1, so "--finish" alone means consent given; "--finish=0" gives
            // false, and "--finish=2" passes readNumber but fails the test for at most 1.
            int consent = 1;
            ok = equals < 0 || (readNumber(value, 0, consent) && consent <= 1);
            options.consent = consent == 1;
        } else if (name == QLatin1String("--check-update")) {
            options.checkUpdate = true;
        } else if (name == QLatin1String("--download-update")) {
            // Each later web-update step implies the earlier ones: --download-update turns on the
            // check, and --start-update turns on both the check and the download.
            options.checkUpdate = options.downloadUpdate = true;
        } else if (name == QLatin1String("--start-update")) {
            options.checkUpdate = options.downloadUpdate = options.startUpdate = true;
        } else if (name == QLatin1String("--cancel-update")) {
            // Implies the check and the download but not the start, and needs a value: without '='
            // the empty value fails readNumber.
            options.checkUpdate = options.downloadUpdate = true;
            ok = readNumber(value, 0, options.cancelUpdateMs);
        } else if (name == QLatin1String("--language")) {
            // Any whole number from 0 up is accepted; whether it names a language is not checked
            // here.
            ok = readNumber(value, 0, options.languageId);
        } else if (name == QLatin1String("--select")) {
            ok = readSelection(value, options.selection);
        } else if (name == QLatin1String("--selection")) {
            // Only the path is stored; main() reads the file later, so a missing file is reported
            // only then.
            options.selectionFile = value;
            ok = !value.isEmpty();
        } else if (name == QLatin1String("--cancel-on")) {
            options.cancelOnSignal = value;
            ok = !value.isEmpty();
        } else if (name == QLatin1String("--cancel-at-progress")) {
            // Accepted from 0 up with no upper limit here.
            ok = readNumber(value, 0, options.cancelAtProgress);
        } else if (name == QLatin1String("--errors")) {
            options.errorScript = value;
            ok = !value.isEmpty();
        } else if (name == QLatin1String("--timeout")) {
            // The minimum is 1, so "--timeout=0" is refused, while the waits below accept 0.
            ok = readNumber(value, 1, options.guardMs);
        } else if (name == QLatin1String("--answer-wait")) {
            ok = readNumber(value, 0, options.answerWaitMs);
        } else if (name == QLatin1String("--quit-wait")) {
            ok = readNumber(value, 0, options.quitWaitMs);
        } else if (name == QLatin1String("--progress-every")) {
            ok = readNumber(value, 0, options.progressEvery);
        } else {
            // Any other name, a misspelt one included, ends the parse, and the message quotes the
            // name without its value.
            error = QStringLiteral("unknown option %1").arg(name);
            return false;
        }
        if (!ok) {
            // The message quotes the whole argument with its value, e.g. "bad value in
            // --timeout=0".
            error = QStringLiteral("bad value in %1").arg(argument);
            return false;
        }
    }
    // Help needs no installer file, so "--help" alone succeeds even though nothing follows it.
    if (options.help)
        return true;
    // Reached when the arguments run out while options are still being read, or right after "--".
    if (index >= arguments.size()) {
        error = QStringLiteral("the installer file is missing");
        return false;
    }
    // Stored as written; main() checks that it is a file and turns it into an absolute path.
    options.installerFile = arguments.at(index);
    // Everything after the file goes to the installer unchanged, including arguments that look
    // like driver options, such as "--start".
    options.installerArguments = arguments.mid(index + 1);
    return true;
}

bool loadSelectionFile(const QString& path, QMap<QString, QPair<bool, bool> >& selection, QString& error)
{
    // Adds to the map it is given and does not clear it; main() passes an empty map and lays the
    // --select entries over it afterwards, so --select wins for the same id.
    QFile file(path);
    // Text mode turns "\r\n" into "\n" before the split below.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read the selection file %1").arg(path);
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int index = 0; index < lines.size(); ++index) {
        // Trimming accepts indented lines, and a line of only spaces counts as blank; the empty
        // piece after a final newline is skipped too.
        const QString line = lines.at(index).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Stops at the first bad line; the entries of earlier lines are already in the map by
        // then.
        if (!readSelection(line, selection)) {
            // index + 1 is the line number counted from 1, as an editor shows it, e.g. "sel.txt:3:
            // ..." for the third line.
            error = QStringLiteral("%1:%2: not a selection line (ID:I:U)").arg(path).arg(index + 1);
            return false;
        }
    }
    return true;
}

QString driverHelpText()
{
    // The raw string holds one %1, which arg fills with the operation-type legend under "Operation
    // types".
    return QStringLiteral(R"(Usage: engine_driver [options] [--] <installer-file> [installer-options...]

Plays the user interface's part for the installation engine, without any
window: runs the controller on <installer-file> as the installer's own file
(its signature and payload), prints every signal of the controller as one
line of JSON on stdout, answers the engine's error questions, and exits when
the controller has nothing more to say. Trace lines (installer option /TEST)
go to stderr, and so does the engine's debugger output when
BRELT_DEBUG_OUTPUT=1 is set.

Everything after <installer-file> is the installer's command line, handed
on unchanged: the controller reads QCoreApplication::arguments() as
[<installer-file> (absolute), installer-options...]. As in the installer,
Qt takes its own options (-platform, -style, ...) out first.

What the driver asks and tells, as the user interface does (each a "call"
line):
  - languageDetected: setLanguage with that language, then
    getLanguageFileInfo (the translation the page loads);
  - an offered operation (types other than 0, 1 and 8): isEmptyInstaller,
    getSilentMode, getBuildType, isSupportedOsEdition, getEulaInfo,
    getLanguageFileInfo, and for 5 and 9 getProductSelectionInfos (the
    selection page's rows);
  - with --start, for the installation types 3, 4, 5 and 9 the disk-space
    pre-check checkInstallationDiskSpace: false ends the run
    ("notEnoughDiskSpace") without a start, as the user interface stops;
    then the language, the selection and StartOperation;
  - when a started operation ends (installEnd, installCanceled, fatalError,
    initError): getOperationResults and isRebootRequired, the result page,
    before ReleaseController;
  - with --finish, right after StartOperation the progress page's
    loadTeasers (its frames in "out"), and after the result page the finish
    page's requests: isCDCAccepted (the preset), setCDC with the consent,
    setMMCInstallationFlag, then with a restart needed StoreAutostart and
    Reboot (recorded in the machine root, never done), without one
    OpenAutolaunchApplications.

Options (before <installer-file>):
  --help, -h            This text.
  --check-update        When an operation is offered, ask for a web-update
                        check (CheckWebUpdate) instead; the run ends with
                        its answer (webUpdateChecked).
  --download-update     Also download what the check found (downloadUpdates);
                        the run ends with the download's outcome.
  --start-update        Also start the downloaded installer
                        (startToExecuteDownload); the run ends when it runs.
  --cancel-update=MS    Download, and cancel the download (CancelOperation)
                        MS milliseconds after it started.
  --start[=TYPE]        Start the operation that the controller offers.
                        Without TYPE as the user interface starts it:
                        offered 3, 4, 6 and 10 as they are, 5 and 9 as 3,
                        2 (maintenance) as 6 (uninstall); 11 (web
                        installation) is not started. With TYPE that type
                        is handed to StartOperation: 3, 4, 6, 7 or 10;
                        any other TYPE is refused at once (exit 2).
  --finish[=CONSENT]    With --start: play the progress and finish pages
                        too (above); CONSENT 1 (default) or 0 is the
                        statistics consent the user gives.
  --language=ID         Before the start: setLanguage(ID). Without it, for
                        the offered types 3, 4 and 5 the language that
                        getLanguageInfo gives (the command-line language,
                        else the default) is set, as the user interface does.
  --select=ID:I:U       Before the start: product ID selected to install
                        (I) and to update (U), each 0 or 1; repeatable; the
                        map goes to setSelectionInfo.
  --selection=FILE      The same from a file: one ID:I:U per line, blank
                        lines and lines starting with # skipped; --select
                        options win for the same ID.
  --cancel-on=SIGNAL    CancelOperation when the controller sends SIGNAL
                        (a signal name, e.g. installerError) after the
                        start; before an error question of that signal is
                        answered.
  --cancel-at-progress=N
                        CancelOperation when installProgress reaches N
                        (0 to 10000) after the start.
  --errors=FILE         Answers to the engine's error questions (below).
                        Without it every question is answered 0.
  --timeout=MS          Guard time of the whole run (default 300000).
  --answer-wait=MS      How long the engine waits for an answer before it
                        goes on by itself (default 300000, the installer's).
  --quit-wait=MS        How long the controller thread may take to stop
                        after ReleaseController (default 30000).
  --progress-every=N    Print only every N-th installProgress signal (the
                        N-th, the 2N-th, ...); 0 prints none. Default 1:
                        every one, like every other signal.
  --                    Ends the options; the next argument is the file.

Error script: one rule per line, the first rule that matches answers;
blank lines and lines starting with # are skipped.
  <answer> id <number>   the message id (-1: a text without id)
  <answer> text <regex>  a match anywhere in the message text (the rest of
                         the line, QRegularExpression, case-sensitive)
  <answer> any           every message
<answer> is IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, a
number, or timeout (never answered: the engine goes on after its wait).
A message that no rule matches is answered 0.

Output: one JSON object per line; "kind" names the line:
  {"kind":"start","file":F,"arguments":[...]}
        first line: the installer file and the arguments the controller reads
  {"kind":"signal","name":N,"args":[...]}
        a controller signal, its arguments in declaration order
  {"kind":"call","name":N,"args":[...],"result":R,"out":{...}}
        a request of the driver to the controller; "args", "result" and
        "out" only where the request has them
  {"kind":"answer","msgId":ID,"result":R,"rule":L}
        an error question answered; R the number written, or "timeout";
        L the script line of the rule, 0 when no rule matched
  {"kind":"end","reason":R,"exitCode":C}
        last line of a run that reached an end condition; C is the exit
        code the installer would have (1 only after a silent web-update
        check that found an update)
  {"kind":"end","reason":"timeout","afterMs":MS}
        last line when the guard time ran out
  {"kind":"error","message":M}
        last line when the driver failed
  An end line of initError or fatalError also carries "code" and its
  "meaning" (and for initError with a text: "text", and "textMeaning" for
  the trust status or the unpacker's answer of 1620); an end line at an
  offer (operationOffered, noOperation) carries "operationType" and its
  "meaning".
Keys of an object may come in any order.

Operation types (operationTypeDetected, StartOperation):
%1
Argument encodings: numbers (operation types and other enumerations as
their number), true/false, strings; errorInfo_t* as {"msgId","msgText",
"style"} (null for a null record); installerSilentMode_t as an array of its
twelve flags; teaserUiInfo_t as {"picture","pictureRtl","texts"} with each
picture {"width","height"} or null and texts {"<language id>":text};
productUpdateInfo_t as {"productName","firstFlag","secondFlag","state",
"secondNumber","thirdNumber"}; vectors as arrays; any other type as
{"type":<type name>}.

End reasons, each after the signals the controller still sent before its
thread stopped:
  initError, fatalError, newerVersionInstalled, unknownStartupMode,
  forcedUnpackFinished   that signal arrived
  noOperation            operationTypeDetected with type 0
  operationOffered       operationTypeDetected with a type other than 0, 1
                         and 8, and no operation to start (no --start, or
                         type 11)
  notEnoughDiskSpace     checkInstallationDiskSpace answered false before
                         the start
  webUpdateChecked       the first wuFound after type 8 (the driver asks
                         CheckWebUpdate when type 8 arrives)
  installEnd, installCanceled
                         that signal arrived after the driver started an
                         operation (fatalError ends any time)
Then ReleaseController, the controller thread stops, the controller is
destroyed, and the end line follows.

Exit codes:
  0  the run reached an end condition (whatever the engine reported)
  2  bad options, installer file missing, or a bad error script (message
     on stderr, no JSON)
  3  the driver failed: the controller thread did not stop within
     --quit-wait ("error" line)
  4  the guard time ran out
)").arg(CodeMeanings::operationTypeLegend());
}
