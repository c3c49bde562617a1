// The engine driver in this process: the controller's signals are emitted
// by the test (Qt signals are public), so the printing, the answers and the
// end conditions are checked without a full run.

#include "tests/driver/DriverTestSupport.h"
#include "tests/driver/program/CEngineDriver.h"

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/CUnpacker.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Platform/WinSync.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtPrinters.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSignalSpy>

#include <atomic>
#include <functional>
#include <thread>

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

// What the driver asks, as the user interface building its wizard, when an
// operation is offered.
const QStringList kWizardQuestions{"isEmptyInstaller",     "getSilentMode", "getBuildType",
                                   "isSupportedOsEdition", "getEulaInfo",   "getLanguageFileInfo"};

} // namespace

class EngineDriverTest : public MachineRootTest
{
protected:
    // The driver is destroyed first, while the base fixture's state is still in place. The buffer
    // and the recorder are declared before it and so are destroyed after it.
    void TearDown() override
    {
        m_driver.reset();
        MachineRootTest::TearDown();
    }

    CEngineDriver& makeDriver(const driverOptions_t& options = driverOptions_t(), const QString& script = QString())
    {
        // An empty script parses to no rules. A script that fails to parse is reported, but the
        // test goes on and builds the driver anyway.
        CErrorScript errors;
        QString error;
        EXPECT_TRUE(errors.parse(script, error)) << error.toStdString();
        // A fresh driver and output for each driver a test makes.
        m_driver.reset();
        // The old driver is destroyed before the buffer is closed and cleared, so nothing it
        // writes while going away can reach a closed buffer or the next driver's lines.
        m_output.close();
        m_bytes.clear();
        m_output.setBuffer(&m_bytes);
        m_output.open(QIODevice::WriteOnly);
        // The driver writes its JSON lines into m_output, so lines() sees exactly what this driver
        // printed.
        m_driver = std::make_unique<CEngineDriver>(options, errors, &m_output);
        return *m_driver;
    }

    // Usable only while the driver still holds a controller; the tests of ended runs expect the
    // driver's controller() to be null.
    Controller& controller() { return *m_driver->controller(); }

    // -1 leaves the choice of operation to the driver, as the table in
    // OfferedOperationIsStartedAsTheUserInterfaceStartsIt shows.
    static driverOptions_t startOptions(int startType = -1)
    {
        driverOptions_t options;
        options.start = true;
        options.startType = startType;
        return options;
    }

    // The controller offers an operation, and the driver hears it.
    void offer(int type)
    {
        // The tests always pass false as the second argument of an offer.
        emit controller().operationTypeDetected(Controller::operationType(type), false);
        deliver();
    }

    // Delivers the queued signals to the driver.
    static void deliver()
    {
        // Three rounds, so that events posted while earlier ones are handled are handled too.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    bool waitFinished()
    {
        // A spy made after finished was emitted would never see it, so a driver that has already
        // finished answers true at once.
        if (m_driver->isFinished())
            return true;
        QSignalSpy finished(m_driver.get(), &CEngineDriver::finished);
        // Gives up after 10 seconds and answers false.
        return finished.wait(10000);
    }

    // Parsed again at each call from everything the current driver has written so far.
    QList<QJsonObject> lines() const { return parseLines(m_bytes); }

    QList<QJsonObject> linesOf(const QString& kind) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject& line : lines()) {
            if (kindOf(line) == kind)
                found.append(line);
        }
        return found;
    }

    QStringList callNames() const
    {
        QStringList names;
        for (const QJsonObject& line : linesOf(QStringLiteral("call")))
            names.append(line.value(QStringLiteral("name")).toString());
        return names;
    }

    // Filled by the driver through m_output; makeDriver clears it for each new driver.
    QByteArray m_bytes;
    QBuffer m_output;
    // Sees the controller thread's commands; it outlives the driver.
    CommandRecorder m_recorder;
    std::unique_ptr<CEngineDriver> m_driver;
};

TEST_F(EngineDriverTest, EachSignalIsOneLineWithItsArguments)
{
    const auto pixmap = [](int width, int height) {
        QPixmap picture(width, height);
        picture.fill(Qt::white);
        return picture;
    };
    // Each case pairs a signal with the JSON expected as its args. The largest unsigned code stays
    // 4294967295 instead of turning negative, a pixmap is reduced to its width and height, a null
    // pointer prints null, and a signal without arguments prints an empty array.
    const struct {
        const char* name;
        std::function<void(Controller&)> emitSignal;
        const char* args;
    } cases[] = {
        {"operationTypeDetected",
         [](Controller& c) { emit c.operationTypeDetected(Controller::OPERATION_TYPE_FILE_COPY, false); },
         "[1,false]"},
        {"graphicFolderDetected",
         [](Controller& c) { emit c.graphicFolderDetected(QStringLiteral("C:/Cache/Graphic/")); },
         R"(["C:/Cache/Graphic/"])"},
        {"initError",
         [](Controller& c) { emit c.initError(20185u, QString::fromUtf8(u8"Old \"Dorod\" Suite \u00fc")); },
         R"([20185,"Old \"Dorod\" Suite )" "\xc3\xbc" R"("])"},
        {"initError", [](Controller& c) { emit c.initError(4294967295u); }, "[4294967295]"},
        {"wuFound",
         [](Controller& c) {
             emit c.wuFound(true, false, QStringLiteral("Dorod"), QStringLiteral("2.6.0"), QStringLiteral("1"));
         },
         R"([true,false,"Dorod","2.6.0","1"])"},
        {"installProgressReset", [](Controller& c) { emit c.installProgressReset(0, 10000); }, "[0,10000]"},
        {"silentModeDetected",
         [](Controller& c) {
             installerSilentMode_t mode;
             for (bool& flag : mode.flags)
                 flag = false;
             // Only the first and the last of the twelve flags are set, so the expected array
             // shows both the order of the flags and their number.
             mode.flags[0] = mode.flags[11] = true;
             emit c.silentModeDetected(mode);
         },
         "[[true,false,false,false,false,false,false,false,false,false,false,true]]"},
        {"teasersReady",
         [&](Controller& c) {
             teaserUiInfo_t teaser;
             teaser.picture = pixmap(4, 3);
             teaser.texts.insert(1033, QStringLiteral("Hello"));
             // The texts are keyed by language number. QJsonObject equality does not depend on key
             // order, so the expected object can list them in any order.
             teaser.texts.insert(1031, QStringLiteral("Hallo"));
             emit c.teasersReady({teaser});
         },
         R"([[{"picture":{"width":4,"height":3},"pictureRtl":null,"texts":{"1031":"Hallo","1033":"Hello"}}]])"},
        {"prouctUpdateInfos",
         [](Controller& c) {
             productUpdateInfo_t info;
             info.productName = QStringLiteral("Brelt Dorod");
             info.firstFlag = true;
             // Every field gets a distinct value, one of them negative, so a field printed under
             // the wrong name or with the wrong sign would not match.
             info.state = 2;
             info.secondNumber = 3;
             info.thirdNumber = -4;
             emit c.prouctUpdateInfos({info});
         },
         R"([[{"productName":"Brelt Dorod","firstFlag":true,"secondFlag":false,
               "state":2,"secondNumber":3,"thirdNumber":-4}]])"},
        {"installerError", [](Controller& c) { emit c.installerError(nullptr); }, "[null]"},
        {"forcedUnpackFinished", [](Controller& c) { emit c.forcedUnpackFinished(); }, "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        makeDriver();
        c.emitSignal(controller());
        deliver();
        const QList<QJsonObject> signalLines = linesOf(QStringLiteral("signal"));
        // Each case must print exactly one signal line; the ASSERT ends the test at the first case
        // that prints none or more than one.
        ASSERT_EQ(signalLines.size(), 1);
        EXPECT_EQ(signalLines.at(0).value(QStringLiteral("name")).toString(), QLatin1String(c.name));
        EXPECT_EQ(signalLines.at(0).value(QStringLiteral("args")), json(c.args));
    }
}

// Every signal the controller declares reaches the output, each argument
// with an encoding of its own: a signal added later cannot be missed, and
// an argument type that cannot cross threads would show here.
TEST_F(EngineDriverTest, EveryDeclaredSignalIsPrintedWithEncodedArguments)
{
    makeDriver();
    const QMetaObject& meta = Controller::staticMetaObject;
    QStringList declared;
    // Starting at methodOffset skips the signals inherited from QObject, so only the controller's
    // own signals are emitted.
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
        const QMetaMethod method = meta.method(index);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        declared.append(QString::fromLatin1(method.methodSignature()));
        // Default values, zero for numbers and pointers.
        QVector<QVariant> values;
        for (int parameter = 0; parameter < method.parameterCount(); ++parameter)
            values.append(QVariant(method.parameterType(parameter), nullptr));
        // The first slot of the argument array is for a return value, which signals do not use.
        QVector<void*> arguments{nullptr};
        for (QVariant& value : values)
            arguments.append(value.data());
        // moc numbers a class's signals before its other methods, so index minus methodOffset is
        // the local signal index that activate expects.
        QMetaObject::activate(&controller(), &meta, index - meta.methodOffset(), arguments.data());
    }
    ASSERT_TRUE(waitFinished()); // initError among them ends the run

    QStringList printed;
    for (const QJsonObject& line : linesOf(QStringLiteral("signal"))) {
        const QJsonArray arguments = line.value(QStringLiteral("args")).toArray();
        for (const QJsonValue& argument : arguments) {
            // No argument may be printed as an object that carries a type key.
            EXPECT_FALSE(argument.isObject() && argument.toObject().contains(QStringLiteral("type")))
                << line.value(QStringLiteral("name")).toString().toStdString();
        }
        printed.append(line.value(QStringLiteral("name")).toString());
    }
    // The names and their order must match: each declared signal is printed once, in declaration
    // order, including those emitted after initError already ended the run.
    ASSERT_EQ(printed.size(), declared.size());
    for (int index = 0; index < declared.size(); ++index)
        EXPECT_TRUE(declared.at(index).startsWith(printed.at(index) + QLatin1Char('(')))
            << declared.at(index).toStdString();
    // The end line comes after every signal line.
    EXPECT_EQ(kindOf(lines().last()), QStringLiteral("end"));
}

TEST_F(EngineDriverTest, RunEndsWhenTheUserInterfaceWouldQuit)
{
    using Emit = std::function<void(Controller&)>;
    const auto type = [](int t) {
        return Emit([t](Controller& c) { emit c.operationTypeDetected(Controller::operationType(t), false); });
    };
    // Each case gives a start option, the signals to emit, and either the expected end reason with
    // the installer exit code or nullptr when the run must go on. Without --start an offer ends
    // the run as operationOffered. With --start, type 0 ends it as noOperation and type 11 is
    // still only offered. wuFound ends the run only after a type 8 offer, and a found update gives
    // installer exit code 1.
    const struct {
        const char* title;
        bool start;
        QList<Emit> emitted;
        const char* reason; // nullptr: the run goes on
        int installerExitCode;
    } cases[] = {
        {"init error", false, {type(1), [](Controller& c) { emit c.initError(20131u); }}, "initError", 0},
        {"init error with text", false, {[](Controller& c) { emit c.initError(20127u, QStringLiteral("1")); }},
         "initError", 0},
        {"fatal error", false, {[](Controller& c) { emit c.fatalError(1603u); }}, "fatalError", 0},
        {"newer version", false, {[](Controller& c) { emit c.newerVersionInstalled(); }}, "newerVersionInstalled", 0},
        {"unknown mode", false, {[](Controller& c) { emit c.unknownStartupMode(); }}, "unknownStartupMode", 0},
        {"forced unpack", false, {[](Controller& c) { emit c.forcedUnpackFinished(); }}, "forcedUnpackFinished", 0},
        {"nothing to do", true, {type(0)}, "noOperation", 0},
        {"offered, not started", false, {type(1), type(3)}, "operationOffered", 0},
        {"maintenance offered", false, {type(2)}, "operationOffered", 0},
        {"web installation is not started", true, {type(11)}, "operationOffered", 0},
        {"silent check without update", false,
         {type(8), [](Controller& c) { emit c.wuFound(false, false, QStringLiteral("2.5.14"), QString(), QString()); }},
         "webUpdateChecked", 0},
        {"silent check with update", false,
         {type(8),
          [](Controller& c) { emit c.wuFound(true, false, QString(), QStringLiteral("2.6"), QStringLiteral("9")); }},
         "webUpdateChecked", 1},
        {"started, then ended", true, {type(3), [](Controller& c) { emit c.installEnd(true); }}, "installEnd", 0},
        {"started, then cancelled", true, {type(6), [](Controller& c) { emit c.installCanceled(); }},
         "installCanceled", 0},
        {"started, then failed", true, {type(10), [](Controller& c) { emit c.fatalError(0u); }}, "fatalError", 0},
        {"file copy only", false, {type(1), [](Controller& c) { emit c.filecopyFinished(true); }}, nullptr, 0},
        {"started and running", true, {type(3), [](Controller& c) { emit c.installProgress(500); }}, nullptr, 0},
        {"end of an operation it did not start", false, {[](Controller& c) { emit c.installEnd(true); }}, nullptr, 0},
        {"update result outside a silent check", false,
         {[](Controller& c) { emit c.wuFound(true, false, QString(), QString(), QString()); }}, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Chooses between the default options and options that ask the driver to start what is
        // offered.
        makeDriver(c.start ? startOptions() : driverOptions_t());
        for (const Emit& emitSignal : c.emitted)
            emitSignal(controller());
        deliver();
        if (!c.reason) {
            // A run that goes on has not released the controller either.
            EXPECT_FALSE(m_driver->isFinished());
            EXPECT_FALSE(callNames().contains(QStringLiteral("ReleaseController")));
            continue;
        }
        ASSERT_TRUE(waitFinished());
        EXPECT_EQ(m_driver->exitCode(), DRIVER_EXIT_END);
        // Ending releases the controller exactly once and drops the driver's pointer to it.
        EXPECT_EQ(m_driver->controller(), nullptr);
        EXPECT_EQ(callNames().count(QStringLiteral("ReleaseController")), 1);
        // Copied, because the take calls below remove the varying fields before the exact
        // comparison.
        QJsonObject end = lines().last();
        // Ends at an offer and at an error also say what their number means.
        const QString reason = QLatin1String(c.reason);
        // An offer end also names the operation type, and an error end names its code; both carry
        // a meaning text. The text field is removed whether the end line has it or not.
        if (reason == QLatin1String("noOperation") || reason == QLatin1String("operationOffered")) {
            EXPECT_FALSE(end.take(QStringLiteral("meaning")).toString().isEmpty());
            EXPECT_TRUE(end.take(QStringLiteral("operationType")).isDouble());
        } else if (reason == QLatin1String("fatalError") || reason == QLatin1String("initError")) {
            EXPECT_TRUE(end.take(QStringLiteral("code")).isDouble());
            EXPECT_FALSE(end.take(QStringLiteral("meaning")).toString().isEmpty());
            end.remove(QStringLiteral("text"));
        }
        // What remains must be exactly kind, reason and exitCode, for example
        // {"kind":"end","reason":"webUpdateChecked","exitCode":1} for the silent check that found
        // an update.
        EXPECT_EQ(end, json(QStringLiteral(R"({"kind":"end","reason":"%1","exitCode":%2})")
                                .arg(reason)
                                .arg(c.installerExitCode)
                                .toUtf8()
                                .constData())
                           .toObject());
    }
}

// Long runs send thousands of progress values: the option thins them out,
// and every other signal is still printed.
TEST_F(EngineDriverTest, ProgressLinesAreThinnedOutOnRequest)
{
    // With seven values, every=3 prints the 3rd and the 6th. Eight is more than seven, so every=8
    // prints none, and every=0 prints none at all.
    const struct {
        int every;
        QList<int> printed;
    } cases[] = {
        {1, {1, 2, 3, 4, 5, 6, 7}},
        {3, {3, 6}},
        {8, {}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.every);
        driverOptions_t options;
        options.progressEvery = c.every;
        makeDriver(options);
        // The reset and the seven filecopyProgress signals make the 8 other lines expected,
        // whatever the option.
        emit controller().installProgressReset(0, 10000);
        for (uint value = 1; value <= 7; ++value) {
            emit controller().installProgress(value);
            // filecopyProgress is emitted beside each installProgress to show that only
            // installProgress is thinned out.
            emit controller().filecopyProgress(value);
        }
        deliver();
        QList<int> printed;
        int others = 0;
        for (const QJsonObject& line : linesOf(QStringLiteral("signal"))) {
            if (line.value(QStringLiteral("name")).toString() == QLatin1String("installProgress"))
                printed.append(line.value(QStringLiteral("args")).toArray().at(0).toInt());
            else
                ++others;
        }
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(others, 8);
    }
}

TEST_F(EngineDriverTest, SilentCheckAsksForTheWebUpdate)
{
    makeDriver();
    // Type 8 is the silent web update check. The driver asks for it without --start.
    offer(Controller::OPERATION_TYPE_CHECK_WU);
    // Without a configuration there is no web update: the check answers at
    // once with the no-update answer, which ends the silent check.
    EXPECT_EQ(callNames(), (QStringList{QStringLiteral("CheckWebUpdate"), QStringLiteral("ReleaseController")}));
    // The end came within the event rounds of offer, so no waitFinished is needed.
    EXPECT_TRUE(m_driver->isFinished());
}

// What the controller still says while its thread stops comes before the
// end line; nothing after it decides anything.
TEST_F(EngineDriverTest, SignalsAfterTheEndConditionArePrintedBeforeTheEndLine)
{
    // With --start, the uninstall offer runs the wizard questions and StartOperation before
    // initError arrives.
    makeDriver(startOptions());
    emit controller().operationTypeDetected(Controller::OPERATION_TYPE_UNINSTALL, false);
    // initError is the first end condition. The later languageDetected and fatalError are printed
    // but act on nothing, so neither setLanguage nor a second end follows.
    emit controller().initError(1605u);
    emit controller().languageDetected(1031);
    emit controller().fatalError(1603u);
    ASSERT_TRUE(waitFinished());
    QStringList sequence;
    for (const QJsonObject& line : lines())
        sequence.append(kindOf(line) + QLatin1Char(':') + line.value(QStringLiteral("name")).toString() +
                        line.value(QStringLiteral("reason")).toString());
    // An operation was started, so getOperationResults and isRebootRequired come between initError
    // and ReleaseController. The end line closes the output with the reason of the first
    // condition.
    EXPECT_EQ(sequence,
              (QStringList{"signal:operationTypeDetected", "call:isEmptyInstaller", "call:getSilentMode",
                           "call:getBuildType", "call:isSupportedOsEdition", "call:getEulaInfo",
                           "call:getLanguageFileInfo", "call:StartOperation", "signal:initError",
                           "call:getOperationResults", "call:isRebootRequired", "call:ReleaseController",
                           "signal:languageDetected", "signal:fatalError", "end:initError"}));
}

TEST_F(EngineDriverTest, OfferedOperationIsStartedAsTheUserInterfaceStartsIt)
{
    // Without a start type, offers 2 and 6 start type 6, offers 3, 5 and 9 start type 3, and
    // offers 4 and 10 start themselves. A given start type replaces the driver's choice, so offer
    // 2 with 7 starts 7.
    const struct {
        int offered;
        int startOption; // -1: the driver's own choice
        int started;
    } cases[] = {
        {2, -1, 6}, {3, -1, 3}, {4, -1, 4}, {5, -1, 3}, {6, -1, 6}, {9, -1, 3}, {10, -1, 10}, {2, 7, 7}, {3, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered);
        makeDriver(startOptions(c.startOption));
        offer(c.offered);
        // A second offer starts nothing more.
        offer(c.offered);
        // The last call must be StartOperation with the chosen type, and it appears only once.
        const QList<QJsonObject> calls = linesOf(QStringLiteral("call"));
        ASSERT_FALSE(calls.isEmpty());
        EXPECT_EQ(calls.last(), json(QStringLiteral(R"({"kind":"call","name":"StartOperation","args":[%1]})")
                                         .arg(c.started)
                                         .toUtf8()
                                         .constData())
                                    .toObject());
        EXPECT_EQ(callNames().count(QStringLiteral("StartOperation")), 1);
        // The controller's own record of the operation type agrees with what was printed.
        EXPECT_EQ(Access::operationType(controller()), c.started);
        // Starting does not end the run: the driver waits for the operation's end.
        EXPECT_FALSE(m_driver->isFinished());
    }
}

TEST_F(EngineDriverTest, LanguageAndSelectionAreSetBeforeTheStart)
{
    driverOptions_t options = startOptions();
    // With a language given, the driver does not ask getLanguageInfo. The five calls after the
    // wizard questions are therefore the selection page, the disk check, setLanguage,
    // setSelectionInfo and StartOperation.
    options.languageId = 1031;
    // Selection keys pass through unchanged, braces included, and each pair is printed as a
    // two-element array.
    options.selection.insert(QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}"), qMakePair(true, false));
    options.selection.insert(QStringLiteral("IxoPlayer"), qMakePair(false, true));
    makeDriver(options);
    offer(Controller::OPERATION_TYPE_ADDON_CONFIGURATION);
    QList<QJsonObject> calls = linesOf(QStringLiteral("call"));
    // The add-on configuration shows the selection page; an installation
    // checks the disk space first.
    EXPECT_EQ(callNames().mid(kWizardQuestions.size(), 2),
              (QStringList{"getProductSelectionInfos", "checkInstallationDiskSpace"}));
    ASSERT_EQ(calls.size(), kWizardQuestions.size() + 5);
    // Skips the wizard questions, getProductSelectionInfos and checkInstallationDiskSpace.
    calls = calls.mid(kWizardQuestions.size() + 2);
    EXPECT_EQ(calls.at(0), json(R"({"kind":"call","name":"setLanguage","args":[1031]})").toObject());
    EXPECT_EQ(calls.at(1), json(R"({"kind":"call","name":"setSelectionInfo","args":[
                                      {"{44B351A1-2043-4F57-A017-AF32D4856A85}":[true,false],
                                       "IxoPlayer":[false,true]}]})")
                               .toObject());
    EXPECT_EQ(calls.at(2), json(R"({"kind":"call","name":"StartOperation","args":[3]})").toObject());
    uint language = 0;
    QString code;
    // Reads back from the controller that setLanguage took effect; the code string is not checked.
    controller().getCurrentLanguage(language, code);
    EXPECT_EQ(language, 1031u);
}

// Without a language option an installation takes the language the
// controller offers; other operations keep the installed one.
TEST_F(EngineDriverTest, InstallationAsksForTheOfferedLanguages)
{
    // Offers 3 and 4 check the disk space and ask for the offered languages before starting;
    // offers 6 and 10 start at once.
    const struct {
        int offered;
        QStringList calls;
    } cases[] = {
        {3, {"checkInstallationDiskSpace", "getLanguageInfo", "StartOperation"}},
        {4, {"checkInstallationDiskSpace", "getLanguageInfo", "StartOperation"}},
        {6, {"StartOperation"}},
        {10, {"StartOperation"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered);
        makeDriver(startOptions());
        offer(c.offered);
        // QStringList's + appends, so the whole call list is compared in order.
        EXPECT_EQ(callNames(), kWizardQuestions + c.calls);
    }
    // No run: the controller has no settings and offers nothing.
    makeDriver(startOptions());
    offer(Controller::OPERATION_TYPE_INSTALL);
    // Index questions + 1 skips checkInstallationDiskSpace. The failed language query still prints
    // its out values: an empty list and -1 for both ids.
    EXPECT_EQ(linesOf(QStringLiteral("call")).at(kWizardQuestions.size() + 1),
              json(R"({"kind":"call","name":"getLanguageInfo","result":false,
                       "out":{"languages":[],"defaultLanguageId":-1,"cmdLineLanguageId":-1}})")
                  .toObject());
}

TEST_F(EngineDriverTest, ErrorQuestionsAreAnsweredByTheScript)
{
    const QString script = QStringLiteral("# answers\n"
                                          "IDRETRY id 25015\n"
                                          "6 id 25019\n"
                                          "timeout text ^ Disk .*full\n"
                                          "IDIGNORE text (?i)warning\n");
    // IDRETRY is printed as 4 and IDIGNORE as 5, the message box codes; 6 is written as a number,
    // and timeout is printed as a string. The pattern after text keeps the space after ^, so it
    // matches " Disk C: is full" with its leading space, and (?i) lets warning match WARNING.
    const struct {
        qint32 msgId;
        const char* text;
        const char* result; // as printed
        int rule;
    } cases[] = {
        {25015, " Retry?", "4", 2},
        {25019, "", "6", 3},
        {-1, " Disk C: is full", "\"timeout\"", 4},
        {1603, "A WARNING here", "5", 5},
        {25000, "anything else", "0", 0},
    };
    // One driver serves all cases, so the answer lines add up and asked counts them.
    makeDriver(driverOptions_t(), script);
    int asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        errorInfo_t record;
        record.msgId = c.msgId;
        record.msgText = QString::fromLatin1(c.text);
        record.style = 0x21;
        // -99 is a marker that shows whether the driver wrote a result.
        record.result = -99;
        // The driver signals this event when it answers; it is polled below with a zero wait.
        record.hEvent = WinSync::CreateEvent(FALSE, FALSE);
        emit controller().installerError(&record);
        deliver();
        const QList<QJsonObject> answers = linesOf(QStringLiteral("answer"));
        ASSERT_EQ(answers.size(), ++asked);
        EXPECT_EQ(answers.last(), json(QStringLiteral(R"({"kind":"answer","msgId":%1,"result":%2,"rule":%3})")
                                          .arg(c.msgId)
                                          .arg(QLatin1String(c.result))
                                          .arg(c.rule)
                                          .toUtf8()
                                          .constData())
                                     .toObject());
        // A timeout answer neither signals the event nor touches the result, so a waiting worker
        // would keep waiting and -99 stays.
        const bool answered = QByteArray(c.result) != "\"timeout\"";
        EXPECT_EQ(WinSync::WaitForSingleObject(record.hEvent, 0), answered ? WAIT_OBJECT_0 : WAIT_TIMEOUT);
        EXPECT_EQ(record.result, answered ? QByteArray(c.result).toInt() : -99);
        WinSync::CloseHandle(record.hEvent);
    }
}

// The whole way of a question: from the package handler's worker through
// the controller to the driver, whose answer wakes the worker.
TEST_F(EngineDriverTest, AnswerReachesTheWaitingWorker)
{
    // The any rule answers IDNO, printed as 7, to every question. It is rule 1 because it is the
    // script's first line.
    CEngineDriver& driver = makeDriver(driverOptions_t(), QStringLiteral("IDNO any\n"));
    CommandRecorder& recorder = m_recorder;
    recorder.attach(controller());
    // Holding the init command keeps the controller thread parked, so the package handler exists
    // and the run neither moves on nor ends while the question goes round.
    recorder.holdCommand(Controller::COMMAND_INIT);
    driver.start();
    ASSERT_TRUE(recorder.waitUntilHeld());
    CInstallationPackageHandler* handler = Access::packageHandler(controller());
    ASSERT_NE(handler, nullptr);

    errorInfo_t record;
    record.msgId = 25000;
    record.hEvent = WinSync::CreateEvent(FALSE, FALSE);
    std::atomic<DWORD> waited{WAIT_FAILED};
    std::atomic<bool> done{false};
    // The worker plays the handler's thread: it emits userError and blocks on the event for up to
    // 10 seconds.
    std::thread worker([&] {
        emit handler->userError(&record);
        waited = WinSync::WaitForSingleObject(record.hEvent, 10000);
        done = true;
    });
    QElapsedTimer timer;
    timer.start();
    // The driver only sees the queued signal while the main thread processes events. The 15 s
    // limit is longer than the worker's 10 s wait, so the join below cannot hang.
    while (!done && timer.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    worker.join();
    EXPECT_EQ(waited.load(), WAIT_OBJECT_0);
    // The IDNO chosen by the script reached the record that the worker owns.
    EXPECT_EQ(record.result, IDNO);
    WinSync::CloseHandle(record.hEvent);
    // Lets the held init command go, so the controller thread can stop when the driver is
    // destroyed.
    recorder.release();

    const QList<QJsonObject> all = lines();
    ASSERT_GE(all.size(), 4);
    EXPECT_EQ(kindOf(all.at(0)), QStringLiteral("start"));
    EXPECT_EQ(all.at(1), json(R"({"kind":"call","name":"StartController"})").toObject());
    EXPECT_EQ(all.at(2).value(QStringLiteral("name")).toString(), QStringLiteral("installerError"));
    EXPECT_EQ(all.at(3), json(R"({"kind":"answer","msgId":25000,"result":7,"rule":1})").toObject());
}

TEST_F(EngineDriverTest, GuardTimeEndsARunThatNeverEnds)
{
    driverOptions_t options;
    // A 50 ms guard. The file copy offer is neither started nor an end condition, so only the
    // guard can end this run.
    options.guardMs = 50;
    CEngineDriver& driver = makeDriver(options);
    driver.armGuard();
    emit controller().operationTypeDetected(Controller::OPERATION_TYPE_FILE_COPY, false);
    ASSERT_TRUE(waitFinished());
    EXPECT_EQ(driver.exitCode(), DRIVER_EXIT_TIMEOUT);
    // The guard releases the controller with no earlier call, since a file copy offer asks no
    // wizard questions.
    EXPECT_EQ(callNames(), QStringList{QStringLiteral("ReleaseController")});
    // The timeout end line carries the guard time as afterMs and has no exitCode.
    EXPECT_EQ(lines().last(), json(R"({"kind":"end","reason":"timeout","afterMs":50})").toObject());
}

TEST_F(EngineDriverTest, GuardIsOffOnceTheRunEnded)
{
    driverOptions_t options;
    // unknownStartupMode ends the run at once, long before the 100 ms guard.
    options.guardMs = 100;
    CEngineDriver& driver = makeDriver(options);
    driver.armGuard();
    emit controller().unknownStartupMode();
    ASSERT_TRUE(waitFinished());
    QSignalSpy finished(&driver, &CEngineDriver::finished);
    // A 300 ms wait, three times the guard, sees no second finished signal, so the exit code and
    // the single end line stay as they were.
    EXPECT_FALSE(finished.wait(300));
    EXPECT_EQ(driver.exitCode(), DRIVER_EXIT_END);
    EXPECT_EQ(linesOf(QStringLiteral("end")).size(), 1);
}

TEST_F(EngineDriverTest, ControllerThreadThatDoesNotStopIsADriverFailure)
{
    driverOptions_t options;
    // The controller thread gets 100 ms to stop; held in its init command, it cannot.
    options.quitWaitMs = 100;
    CEngineDriver& driver = makeDriver(options);
    CommandRecorder& recorder = m_recorder;
    recorder.attach(controller());
    recorder.holdCommand(Controller::COMMAND_INIT);
    driver.start();
    ASSERT_TRUE(recorder.waitUntilHeld());
    emit controller().initError(20123u);
    ASSERT_TRUE(waitFinished());
    // A thread that does not stop turns the exit code into a failure even though the end condition
    // was an ordinary initError. An error line, not an end line, closes the output.
    EXPECT_EQ(driver.exitCode(), DRIVER_EXIT_FAILURE);
    EXPECT_TRUE(driver.isControllerStuck());
    EXPECT_EQ(lines().last(),
              json(R"({"kind":"error","message":"the controller thread did not stop within 100 ms"})").toObject());
    // Let the thread go, so that the driver can be destroyed.
    recorder.release();
}

// As the user interface: a detected language becomes the run's and its
// translation is named.
TEST_F(EngineDriverTest, DetectedLanguageIsSetAndItsTranslationNamed)
{
    // Without --start, a detected language is still acted on at once.
    makeDriver();
    emit controller().languageDetected(1036);
    deliver();
    const QList<QJsonObject> calls = linesOf(QStringLiteral("call"));
    // Exactly two calls: setLanguage with the detected number, then the query for the translation
    // file.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls.at(0), json(R"({"kind":"call","name":"setLanguage","args":[1036]})").toObject());
    EXPECT_EQ(calls.at(1).value(QStringLiteral("name")).toString(), QStringLiteral("getLanguageFileInfo"));
    EXPECT_EQ(calls.at(1).value(QStringLiteral("out")).toObject().value(QStringLiteral("fileName")).toString(),
              QStringLiteral("installer_2_5_fre"));
    // The controller now holds the detected language.
    EXPECT_EQ(Access::languageId(controller()), 1036);
}

TEST_F(EngineDriverTest, StartedOperationIsCancelledWhereAsked)
{
    using Emit = std::function<void(Controller&)>;
    // A named signal cancels only when that very signal arrives. A progress value cancels once the
    // progress passes 5000; 4999 alone does not.
    const struct {
        const char* title;
        const char* signal;
        int progress;
        QList<Emit> emitted;
        bool cancelled;
    } cases[] = {
        {"at a signal", "currentProductNameChanged", -1,
         {[](Controller& c) { emit c.currentProductNameChanged(QStringLiteral("Brelt Dorod")); }}, true},
        {"not at another signal", "installerErrorTimeout", -1,
         {[](Controller& c) { emit c.currentProductNameChanged(QString()); }}, false},
        {"at a progress value", "", 5000,
         {[](Controller& c) { emit c.installProgress(4999); }, [](Controller& c) { emit c.installProgress(5001); }},
         true},
        {"below the progress value", "", 5000, {[](Controller& c) { emit c.installProgress(4999); }}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        driverOptions_t options = startOptions();
        // An empty signal name sets no signal cancel point, and -1 sets no progress point.
        options.cancelOnSignal = QString::fromLatin1(c.signal);
        options.cancelAtProgress = c.progress;
        makeDriver(options);
        // With --start, the uninstall offer is started, so there is an operation to cancel.
        offer(Controller::OPERATION_TYPE_UNINSTALL);
        // As once the started operation ended: a cancel is answered at once
        // (while it runs, at its next step).
        Access::setOperationOngoing(controller(), false);
        QSignalSpy cancelled(&controller(), &Controller::installCanceled);
        for (const Emit& emitSignal : c.emitted)
            emitSignal(controller());
        deliver();
        // The cancel is printed as a call and also reaches the controller, which emits
        // installCanceled because it is not marked as ongoing.
        EXPECT_EQ(callNames().count(QStringLiteral("CancelOperation")), c.cancelled ? 1 : 0);
        EXPECT_EQ(cancelled.count(), c.cancelled ? 1 : 0);
    }
}

// A cancel option does nothing before an operation was started.
TEST_F(EngineDriverTest, NothingIsCancelledBeforeTheStart)
{
    // No start option, so the language signal arrives while nothing has been started.
    driverOptions_t options;
    options.cancelOnSignal = QStringLiteral("languageDetected");
    makeDriver(options);
    emit controller().languageDetected(1033);
    deliver();
    EXPECT_FALSE(callNames().contains(QStringLiteral("CancelOperation")));
}

TEST_F(EngineDriverTest, TooLittleDiskSpaceStopsTheStart)
{
    // The machine profile reports 1024 free bytes, too few for the installation here.
    setProfile(QStringLiteral("Disk/FreeBytes"), 1024);
    auto settings = std::make_unique<CInstallationSettings>();
    CUnpacker unpacker;
    makeDriver(startOptions());
    // Lends the controller settings and an unpacker owned by this test; the second run object is
    // left null.
    Access::setRunObjects(controller(), settings.get(), nullptr, &unpacker);
    offer(Controller::OPERATION_TYPE_INSTALL);
    // The run ends there; the controller goes without touching the
    // objects it was lent.
    ASSERT_TRUE(waitFinished());
    const QList<QJsonObject> calls = linesOf(QStringLiteral("call"));
    ASSERT_GT(calls.size(), kWizardQuestions.size());
    // The first call after the wizard questions is the disk check. It fails and names a required
    // size in its out values.
    const QJsonObject check = calls.at(kWizardQuestions.size());
    EXPECT_EQ(check.value(QStringLiteral("name")).toString(), QStringLiteral("checkInstallationDiskSpace"));
    EXPECT_EQ(check.value(QStringLiteral("result")), QJsonValue(false));
    EXPECT_EQ(check.value(QStringLiteral("out")).toObject().value(QStringLiteral("size")).toString(),
              QStringLiteral("2"));
    // A failed disk check ends the run with exitCode 0 instead of starting the operation.
    EXPECT_FALSE(callNames().contains(QStringLiteral("StartOperation")));
    EXPECT_EQ(lines().last(), json(R"({"kind":"end","reason":"notEnoughDiskSpace","exitCode":0})").toObject());
}

// The result page: what the controller recorded, asked for before the
// controller is released.
TEST_F(EngineDriverTest, ResultsArePrintedWhenAStartedOperationEnds)
{
    makeDriver(startOptions());
    // With --start, the uninstall offer is started, so the driver asks for the results when the
    // operation ends.
    offer(Controller::OPERATION_TYPE_UNINSTALL);
    // A package asked for a restart.
    controller().rebootRequested();
    emit controller().installEnd(true);
    ASSERT_TRUE(waitFinished());
    const QStringList names = callNames();
    ASSERT_GE(names.size(), 3);
    // The last three calls must be the results, the restart question and the release, in that
    // order.
    EXPECT_EQ(names.mid(names.size() - 3),
              (QStringList{"getOperationResults", "isRebootRequired", "ReleaseController"}));
    const QList<QJsonObject> calls = linesOf(QStringLiteral("call"));
    // Without settings the outputs stay as the driver made them.
    EXPECT_EQ(calls.at(calls.size() - 3),
              json(R"({"kind":"call","name":"getOperationResults","out":{"succeeded":[],"pending":[],
                       "autostartProduct":"","removeMemCardFilesDefault":false,
                       "removableMediaFolderExists":false,"version":""}})")
                  .toObject());
    EXPECT_EQ(calls.at(calls.size() - 2), json(R"({"kind":"call","name":"isRebootRequired","result":true})").toObject());
}

TEST_F(EngineDriverTest, TheEndOfAnErrorSaysWhatItsCodeMeans)
{
    // A code without a text gets only a meaning. A code with a text also gets the text explained:
    // -2146762496 read as a signed 32-bit value is 0x800B0100, the number shown in its expected
    // meaning, while 2 gets a different explanation.
    const struct {
        uint code;
        QString text;
        const char* meaning;
        const char* textMeaning;
    } cases[] = {
        {20131u, QString(), "could not be checked", nullptr},
        {20123u, QString(), "not an administrator", nullptr},
        {1620u, QStringLiteral("-2146762496"), "cannot be opened", "0x800B0100: the file carries no signature"},
        {1620u, QStringLiteral("2"), "cannot be opened", "the payload cannot be opened"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        makeDriver(driverOptions_t());
        // A null text emits the one-argument initError, so no text reaches the driver at all.
        if (c.text.isNull())
            emit controller().initError(c.code);
        else
            emit controller().initError(c.code, c.text);
        deliver();
        ASSERT_TRUE(waitFinished());
        const QJsonObject end = lines().last();
        EXPECT_EQ(end.value(QStringLiteral("code")).toInt(), int(c.code));
        EXPECT_TRUE(end.value(QStringLiteral("meaning")).toString().contains(QLatin1String(c.meaning)))
            << end.value(QStringLiteral("meaning")).toString().toStdString();
        // Without a text, or without an explanation for it, textMeaning must be absent or empty.
        EXPECT_EQ(end.value(QStringLiteral("textMeaning")).toString(),
                  c.textMeaning ? QString::fromUtf8(c.textMeaning) : QString());
    }
}
