// Numbered errors that come with details (an error code and the system's
// words for it) reach the user in the information box, folded under the
// text, in a left-to-right and a right-to-left language.

#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CInfoMessageBox.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/WizardPageIds.h"
#include "UI-WidgetLibrary/Application/IxoDialog.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ui/UiFacts.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <ostream>

using C = CInstallationController;

namespace {

// Drives the installer's main window through failed initialisations and failed operations, and
// checks the information box each one raises: its title, text, details, buttons, size and what the
// run does afterwards. Most tests build a wired window on the fixture, set the language and any
// system messages, and queue button presses with answerNext. They then emit initError or call
// operationFailed and read the boxes recorded in seen() in order. One test instead catches the
// live box from a zero timer that runs inside the box's own loop. FakeController's call log shows
// whether the run ended and with which exit code.
struct language_t {
    uint id;
    const char* code;
    Qt::LayoutDirection direction;
};

// True when the last entries of calls equal tail, in order; for calls {A, B, C} and tail {B, C},
// mid(1) gives {B, C}. The size check keeps mid from being asked for more entries than exist, and
// an empty tail always matches.
bool endsWith(const QStringList& calls, const QStringList& tail)
{
    return calls.size() >= tail.size() && calls.mid(calls.size() - tail.size()) == tail;
}

// Every box shown in a test must keep its width within these bounds, whether its details are
// folded or shown and whichever the layout direction.
void expectWidthInRange(const modalBoxSeen_t& seen)
{
    EXPECT_GE(seen.size.width(), 290);
    EXPECT_LE(seen.size.width(), 336);
}

// Runs each of its tests once per language_t value in the Languages instantiation below.
class ErrorDetailsTest : public MainWindowFixture, public ::testing::WithParamInterface<language_t>
{
};

} // namespace

TEST_P(ErrorDetailsTest, AnInitialisationErrorFoldsItsDetailsUntilAskedThenOkEndsTheRun)
{
    const language_t& language = GetParam();
    CUiFacts facts;
    facts.setSystemMessage(1603, QStringLiteral("Fatal error during installation."));
    // Loads the sample translation for this language before the window exists, so the strings
    // translated below come from that language.
    speakSample(language.id, language.code);
    makeWiredWindow();
    // deliver() processes the queued events, so the language switch is applied before the layout
    // direction is checked.
    emit m_controller->languageDetected(language.id);
    deliver();
    ASSERT_EQ(QApplication::layoutDirection(), language.direction);

    // The button texts are translated in the running language, because answerNext must match the
    // labels the box actually shows.
    const QString show = QCoreApplication::translate("CInfoMessageBox", "Show details");
    const QString hide = QCoreApplication::translate("CInfoMessageBox", "Hide details");
    const QString ok = QCoreApplication::translate("CInfoMessageBoxDlgClass", "OK");
    // Three presses are queued in order: unfold, fold again, then OK. seen() records the box at
    // each press, so three entries are expected.
    m_boxes->answerNext(show);
    m_boxes->answerNext(hide);
    m_boxes->answerNext(ok);
    // The first argument, 1620, becomes the exit code; the string carries the numeric code for the
    // details.
    emit m_controller->initError(1620u, QStringLiteral("1603"));
    deliver();

    ASSERT_EQ(m_boxes->seen().size(), 3);
    const modalBoxSeen_t& folded = m_boxes->seen().at(0);
    const modalBoxSeen_t& unfolded = m_boxes->seen().at(1);
    const modalBoxSeen_t& foldedAgain = m_boxes->seen().at(2);
    EXPECT_EQ(folded.title, QCoreApplication::translate("CInstallerMainWindow", "Problem with the installation file",
                                                        "Error messabox title"));
    EXPECT_FALSE(folded.text.contains(QStringLiteral("0x643"))) << "the details are not part of the text";
    // 1603 is shown in hex: 6·256 + 4·16 + 3 = 1603, so 0x643. The system's words set above follow
    // it, and each line ends with <br>.
    EXPECT_EQ(folded.details, QStringLiteral("Error code: 0x643<br><br>Fatal error during installation.<br>"));
    EXPECT_EQ(folded.titleBarColour, int(CIxoDialog::Blue));
    EXPECT_EQ(folded.buttons, QStringList({show, ok}));
    EXPECT_EQ(folded.defaultButton, ok);
    EXPECT_FALSE(folded.detailsShown);
    EXPECT_TRUE(unfolded.detailsShown);
    EXPECT_EQ(unfolded.buttons, QStringList({hide, ok}));
    // Showing the details must make the box taller, and folding them must bring it back to exactly
    // its first size.
    EXPECT_GT(unfolded.size.height(), folded.size.height());
    EXPECT_FALSE(foldedAgain.detailsShown);
    EXPECT_EQ(foldedAgain.size, folded.size);
    EXPECT_EQ(foldedAgain.pressed, ok);
    for (const modalBoxSeen_t& seen : m_boxes->seen())
        expectWidthInRange(seen);

    // OK on an initialisation error ends the run itself: the controller is released and then the
    // application exits with 1620.
    EXPECT_TRUE(m_runEnd->ended());
    EXPECT_TRUE(endsWith(FakeController::calls(), {"ReleaseController()", "ApplicationExit(1620)"}))
        << qPrintable(FakeController::calls().join(QLatin1Char(' ')));
}

// The program's own signature fails before anything was installed: the
// details give the code once and say that the signature check failed, not
// that an installation did.
TEST_P(ErrorDetailsTest, AFailedSignatureCheckSaysSoOnceInItsDetails)
{
    const language_t& language = GetParam();
    speakSample(language.id, language.code);
    makeWiredWindow();
    emit m_controller->languageDetected(language.id);
    deliver();

    const QString sentence =
        QCoreApplication::translate("CInstallerMainWindow", "The signature check of this installation file failed.");
    // For English the translation equals the source text, so only the other languages can prove
    // that a translation was loaded.
    if (language.id != 1033) {
        EXPECT_NE(sentence, QStringLiteral("The signature check of this installation file failed."));
    }
    m_boxes->answerNext(QCoreApplication::translate("CInfoMessageBox", "Show details"));
    m_boxes->answerNext(QCoreApplication::translate("CInfoMessageBoxDlgClass", "OK"));
    // TRUST_E_BAD_DIGEST, as the engine hands the verdict over.
    emit m_controller->initError(1620u, QStringLiteral("-2146869232"));
    deliver();

    ASSERT_EQ(m_boxes->seen().size(), 2);
    const modalBoxSeen_t& unfolded = m_boxes->seen().at(1);
    EXPECT_TRUE(unfolded.detailsShown);
    EXPECT_EQ(unfolded.details, QStringLiteral("Error code: 0x80096010<br><br>") + sentence + QStringLiteral("<br>"));
    // The unsigned decimal form must not leak into the text either.
    EXPECT_FALSE(unfolded.text.contains(QStringLiteral("2148098064"))) << qPrintable(unfolded.text);
    const QString installationLine = QCoreApplication::translate(
        "CInstallerMainWindow", "Installation operation failed with error code: %1.", "%1 = Errorcode in numeric format.");
    // Only the part before %1 is searched, because the code number itself differs from case to
    // case.
    EXPECT_FALSE(unfolded.text.contains(installationLine.section(QLatin1String("%1"), 0, 0))) << qPrintable(unfolded.text);
    expectWidthInRange(unfolded);
    EXPECT_TRUE(endsWith(FakeController::calls(), {"ReleaseController()", "ApplicationExit(1620)"}))
        << qPrintable(FakeController::calls().join(QLatin1Char(' ')));
}

// The signed program's payload cannot be opened: the details say so, not
// what the system says of the engine's code 2 (a file not found, although
// it is there).
TEST_P(ErrorDetailsTest, APayloadThatCannotBeReadSaysSoInItsDetails)
{
    const language_t& language = GetParam();
    CUiFacts facts;
    facts.setSystemMessage(2, QStringLiteral("The system cannot find the file specified."));
    // The language is loaded through the controller's script, using the test language folder and
    // the file named for this language code.
    FakeController::script_t& script = FakeController::script();
    script.languageFolder = QStringLiteral(BRELT_TEST_LANGUAGE_DIR);
    script.languageFile = QStringLiteral("installer_2_5_") + QLatin1String(language.code);
    script.currentLanguageId = language.id;
    script.currentLanguageCode = QLatin1String(language.code);
    makeWiredWindow();
    emit m_controller->languageDetected(language.id);
    deliver();

    const QString english = QStringLiteral("The contents of this installation file could not be read.");
    const QString sentence = QCoreApplication::translate("CInstallerMainWindow", qPrintable(english));
    if (language.id != 1033) {
        EXPECT_NE(sentence, english);
    }
    m_boxes->answerNext(QCoreApplication::translate("CInfoMessageBox", "Show details"));
    m_boxes->answerNext(QCoreApplication::translate("CInfoMessageBoxDlgClass", "OK"));
    // As the engine hands it over.
    emit m_controller->initError(1620u, QString::number(C::kPayloadNotOpened));
    deliver();

    ASSERT_EQ(m_boxes->seen().size(), 2);
    const modalBoxSeen_t& unfolded = m_boxes->seen().at(1);
    EXPECT_TRUE(unfolded.detailsShown);
    // The details expect 0x2 for the payload code, followed by the translated sentence instead of
    // the system's words.
    EXPECT_EQ(unfolded.details, QStringLiteral("Error code: 0x2<br><br>") + sentence + QStringLiteral("<br>"));
    EXPECT_FALSE(unfolded.details.contains(QStringLiteral("cannot find the file")));
    expectWidthInRange(unfolded);
    EXPECT_TRUE(endsWith(FakeController::calls(), {"ReleaseController()", "ApplicationExit(1620)"}))
        << qPrintable(FakeController::calls().join(QLatin1Char(' ')));
}

// The name lambda gives each case a short suffix (en, he, de), because GoogleTest names must be
// alphanumeric or underscores and "eng-us" has a hyphen.
INSTANTIATE_TEST_SUITE_P(Languages, ErrorDetailsTest,
                         ::testing::Values(language_t{1033, "eng-us", Qt::LeftToRight},
                                           language_t{1037, "heb", Qt::RightToLeft},
                                           language_t{1031, "ger", Qt::LeftToRight}),
                         [](const ::testing::TestParamInfo<language_t>& info) {
                             const std::string code = info.param.code;
                             return std::string(code == "heb" ? "he" : (code == "ger" ? "de" : "en"));
                         });

TEST_F(MainWindowFixture, AFailedOperationShowsItsDetailsInAParentlessBoxThatTheWindowCanClose)
{
    makeWiredWindow();
    detect(C::OPERATION_TYPE_INSTALL);
    bool shown = false;
    bool closedByWindow = false;
    QWidget* parent = m_window.get();
    QString details;
    // Runs inside the box's own loop.
    QTimer::singleShot(0, m_window.get(), [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<CInfoMessageBox*>(modal);
        if (!box) {
            if (auto* other = qobject_cast<QDialog*>(modal))
                other->reject();
            return;
        }
        shown = true;
        parent = box->parentWidget();
        details = box->details();
        // The window's closeMessageBox signal must close the box even though the box has no
        // parent.
        emit m_window->closeMessageBox();
        // A box closes once it is on the screen.
        for (int waited = 0; waited < 3000 && box->isVisible(); waited += 10)
            QTest::qWait(10);
        closedByWindow = !box->isVisible();
        // Rejecting here lets operationFailed return so the test can fail its expectation instead
        // of blocking.
        if (!closedByWindow)
            box->reject();
    });
    // The 4242 given here is the code the details must show, without any system message after it.
    m_window->operationFailed(4242);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(closedByWindow);
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(details, QStringLiteral("Error code: 4242"));
    // A failed operation does not end the run; it moves to the finished page, and the user leaves
    // from there.
    EXPECT_FALSE(m_runEnd->ended()) << "the user leaves through the result page";
    EXPECT_EQ(m_window->wizard()->currentId(), WizardPageIds::PAGE_FINISHED);
}

// A failed repair says it was the repair that failed, and its details name
// the package whose repair failed.
TEST_F(MainWindowFixture, AFailedRepairNamesTheRepairAndThePackage)
{
    // The script names the package that failed, and the details must name it too.
    FakeController::script().failedPackage = QStringLiteral("BreltDorod.msi");
    makeWiredWindow();
    detect(C::OPERATION_TYPE_MAINTENANCE);
    // initRepair picks the repair after maintenance was detected, so the failure is reported as a
    // repair.
    m_window->initRepair();
    deliver();
    m_boxes->answerNext(QCoreApplication::translate("CInfoMessageBox", "Show details"));
    m_boxes->answerNext(QCoreApplication::translate("CInfoMessageBoxDlgClass", "OK"));
    m_window->operationFailed(1603);
    deliver();
    ASSERT_EQ(m_boxes->seen().size(), 2);
    const modalBoxSeen_t& seen = m_boxes->seen().at(1);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("Repair operation failed with error code: 1603."))) << qPrintable(seen.text);
    EXPECT_FALSE(seen.text.contains(QStringLiteral("Installation operation"))) << qPrintable(seen.text);
    EXPECT_TRUE(seen.details.startsWith(QStringLiteral("Error code: 1603"))) << qPrintable(seen.details);
    EXPECT_TRUE(seen.details.contains(QStringLiteral("BreltDorod.msi"))) << qPrintable(seen.details);
    EXPECT_TRUE(seen.detailsShown);
    // After a maintenance operation the result page is PAGE_COMPLETED, not the PAGE_FINISHED that
    // an install reaches.
    EXPECT_EQ(m_window->wizard()->currentId(), WizardPageIds::PAGE_COMPLETED);
}

namespace {

// One row of the package-stop table: the operation detected, any maintenance choice, the language,
// the sentence the box must contain and the result page expected.
struct packageStopCase_t {
    const char* name;
    C::operationType type;
    // After maintenance was offered: "repair" or "uninstall"; empty for none.
    const char* choice;
    language_t language;
    const char* sentence;  // the source text the box must say
    int resultPage;
};

// GoogleTest uses this overload to print a failing case, so only the case's name is shown instead
// of the struct's bytes.
void PrintTo(const packageStopCase_t& c, std::ostream* out)
{
    *out << c.name;
}

class PackageStopTextTest : public MainWindowFixture, public ::testing::WithParamInterface<packageStopCase_t>
{
};

} // namespace

// A package that ended its own call with 1602 ("user exit") while nobody
// cancelled: the box says the installation package stopped the operation,
// never the system's words for the code ("User cancelled installation."),
// and the details keep the code and name the package; the result page
// follows and the run ends with the code.
TEST_P(PackageStopTextTest, TheBoxSaysThePackageStoppedTheOperation)
{
    const packageStopCase_t& c = GetParam();
    CUiFacts facts;
    facts.setSystemMessage(1602, QStringLiteral("User cancelled installation."));
    FakeController::script_t& script = FakeController::script();
    script.failedPackage = QStringLiteral("BreltRuntime_x86.msi");
    speakSample(c.language.id, c.language.code);
    makeWiredWindow();
    emit m_controller->languageDetected(c.language.id);
    deliver();
    ASSERT_EQ(QApplication::layoutDirection(), c.language.direction);
    detect(c.type);
    // An empty choice matches neither string, so the test goes straight to the progress page, as
    // for an install or a patch update.
    if (qstrcmp(c.choice, "repair") == 0)
        m_window->initRepair();
    else if (qstrcmp(c.choice, "uninstall") == 0)
        m_window->initUninstall();
    else
        m_window->wizard()->switchToPage(WizardPageIds::PAGE_PROGRESS);
    deliver();

    m_boxes->answerNext(QCoreApplication::translate("CInfoMessageBox", "Show details"));
    m_boxes->answerNext(QCoreApplication::translate("CInfoMessageBoxDlgClass", "OK"));
    m_window->operationFailed(1602);
    deliver();
    ASSERT_EQ(m_boxes->seen().size(), 2);
    const modalBoxSeen_t& seen = m_boxes->seen().at(1);
    // The table holds the English source text, which is translated here in the running language
    // before it is searched for.
    const QString sentence = QCoreApplication::translate("CInstallerMainWindow", c.sentence);
    EXPECT_TRUE(seen.text.contains(sentence)) << qPrintable(seen.text);
    EXPECT_FALSE(seen.text.contains(QStringLiteral("User cancelled"))) << qPrintable(seen.text);
    EXPECT_TRUE(seen.details.startsWith(QStringLiteral("Error code: 1602"))) << qPrintable(seen.details);
    EXPECT_TRUE(seen.details.contains(QStringLiteral("BreltRuntime_x86.msi"))) << qPrintable(seen.details);
    expectWidthInRange(seen);

    EXPECT_FALSE(m_runEnd->ended()) << "the user leaves through the result page";
    // Unlike an initialisation error, the run has not ended yet; it ends only after Finish on the
    // result page.
    EXPECT_EQ(m_window->wizard()->currentId(), c.resultPage);
    saveScreenshot(m_window.get(), QStringLiteral("result-page"));
    // Pressing Finish ends the run: the controller is released and the application exits with the
    // package's 1602.
    m_window->wizard()->finishClicked();
    deliver();
    EXPECT_TRUE(endsWith(FakeController::calls(), {"ReleaseController()", "ApplicationExit(1602)"}))
        << qPrintable(FakeController::calls().join(QLatin1Char(' ')));
}

namespace {

const language_t kEnglish{1033, "eng-us", Qt::LeftToRight};
const language_t kGerman{1031, "ger", Qt::LeftToRight};
const char kInstallationStopped[] = "The installation package stopped the installation before it was complete.";
const char kRepairStopped[] = "The installation package stopped the repair before it was complete.";
const char kUninstallationStopped[] = "The installation package stopped the uninstallation before it was complete.";

} // namespace

// Six cases named by their name field. A patch update expects the installation sentence and
// PAGE_FINISHED, just as an install does.
INSTANTIATE_TEST_SUITE_P(
    Operations, PackageStopTextTest,
    ::testing::Values(
        packageStopCase_t{"Install", C::OPERATION_TYPE_INSTALL, "", kEnglish, kInstallationStopped,
                          WizardPageIds::PAGE_FINISHED},
        packageStopCase_t{"Repair", C::OPERATION_TYPE_MAINTENANCE, "repair", kEnglish, kRepairStopped,
                          WizardPageIds::PAGE_COMPLETED},
        packageStopCase_t{"Uninstall", C::OPERATION_TYPE_MAINTENANCE, "uninstall", kEnglish, kUninstallationStopped,
                          WizardPageIds::PAGE_COMPLETED},
        packageStopCase_t{"PatchUpdate", C::OPERATION_TYPE_PATCH_UPDATE, "", kEnglish, kInstallationStopped,
                          WizardPageIds::PAGE_FINISHED},
        packageStopCase_t{"InstallGerman", C::OPERATION_TYPE_INSTALL, "", kGerman, kInstallationStopped,
                          WizardPageIds::PAGE_FINISHED},
        packageStopCase_t{"RepairGerman", C::OPERATION_TYPE_MAINTENANCE, "repair", kGerman, kRepairStopped,
                          WizardPageIds::PAGE_COMPLETED}),
    [](const ::testing::TestParamInfo<packageStopCase_t>& info) { return std::string(info.param.name); });
