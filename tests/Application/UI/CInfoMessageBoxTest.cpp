/*
 * Checks CInfoMessageBox, the installer's message dialog, which has a title, a text shown in a
 * text browser and details folded behind a toggle button. The tests cover folding and unfolding
 * with its effect on height, OK as the only accepting button, links leaving only through
 * ExternalLinkTestControl, and the window title stripped of direction isolates. Key tests run in
 * sample languages of both directions under CInstallerStyle, checking that Return presses the
 * button drawn as the default as Tab moves the focus. A last test checks that the package line of
 * the details reads in the language's direction.
 */
#include "Application/UI/CInfoMessageBox.h"
#include "Application/UI/CInstallerStyle.h"
#include "CommonWidgets/Application/testing/ExternalLinkTestControl.h"
#include "tests/support/QtPrinters.h"
#include "tests/Application/UI/PageTestStyle.h"
#include "tests/Application/UI/SampleTranslation.h"
#include "tests/support/ui/IsolatedName.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "tests/support/widgets/ReadingOrder.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using InfoMessageBoxTest = PageTest;

namespace {

// One fold scenario. toggleTexts and detailsShown are indexed by the number of toggle clicks made
// so far, 0 to 2.
struct foldCase_t {
    const char* name;
    const char* text;
    const char* details;
    bool textShown;
    bool toggleShown;
    // After 0, 1 and 2 clicks on the toggle (when it is shown).
    const char* toggleTexts[3];
    bool detailsShown[3];
};

// Lets the layouts follow a change (each level posts its own request).
void settle()
{
    // Three rounds, one for each level that posts its own layout request. Sizes are read only
    // after this.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace

TEST_F(InfoMessageBoxTest, TheToggleFoldsAndUnfoldsTheDetails)
{
    // "no-text" hides both the browser and the toggle even though it has details. "no-details"
    // shows a working toggle whose caption flips, but no details ever unfold.
    const foldCase_t cases[] = {
        {"details", "The installation file is damaged.", "Error code: 0x643<br><br>Fatal error.<br>", true, true,
         {"Show details", "Hide details", "Show details"}, {false, true, false}},
        {"no-text", "", "Error code: 4242", false, false, {"Show details", "", ""}, {false, false, false}},
        {"no-details", "The installation file is damaged.", "", true, true,
         {"Show details", "Hide details", "Show details"}, {false, false, false}},
    };
    for (const foldCase_t& c : cases) {
        SCOPED_TRACE(c.name);
        CInfoMessageBox box;
        box.setTitle(QStringLiteral("Problem with the installation file"));
        box.setText(QString::fromLatin1(c.text), QString::fromLatin1(c.details));
        box.show();
        settle();
        EXPECT_EQ(box.findChild<QTextBrowser*>(QStringLiteral("textBrowser"))->isVisible(), c.textShown);
        EXPECT_EQ(box.extensionButton()->isVisible(), c.toggleShown);
        EXPECT_EQ(box.details(), QString::fromLatin1(c.details));
        const QSize folded = box.size();
        // The folded box is between 290 and 336 pixels wide.
        EXPECT_GE(folded.width(), 290);
        EXPECT_LE(folded.width(), 336);
        for (int clicks = 0; clicks < 3; ++clicks) {
            // Round 0 checks the box as opened, and each later round clicks the toggle once before
            // checking.
            if (clicks > 0 && c.toggleShown)
                box.extensionButton()->click();
            settle();
            EXPECT_EQ(box.extensionButton()->text(), QString::fromLatin1(c.toggleTexts[clicks])) << clicks;
            EXPECT_EQ(box.areDetailsShown(), c.detailsShown[clicks]) << clicks;
            if (c.detailsShown[clicks]) {
                // Unfolded details make the box taller than when folded.
                EXPECT_GT(box.height(), folded.height()) << "the box grows by the details";
            } else {
                // Folded again, the box returns to exactly its folded height.
                EXPECT_EQ(box.height(), folded.height()) << clicks;
            }
            saveScreenshot(&box, QStringLiteral("%1-%2").arg(QLatin1String(c.name)).arg(clicks));
            // Without a toggle only the opened state, round 0, is checked.
            if (!c.toggleShown)
                break;
        }
    }
}

TEST_F(InfoMessageBoxTest, OkAcceptsAndIsTheOnlyButtonOfTheRow)
{
    CInfoMessageBox box;
    box.setText(QStringLiteral("Text"), QStringLiteral("Details"));
    box.show();
    QApplication::processEvents();
    // OK is the default button and Cancel stays hidden. Clicking OK below accepts the dialog and
    // hides it.
    EXPECT_TRUE(qobject_cast<QPushButton*>(box.okButton())->isDefault());
    EXPECT_FALSE(box.cancelButton()->isVisible());
    EXPECT_EQ(box.titleBarColor(), CIxoDialog::Blue);
    box.okButton()->click();
    EXPECT_EQ(box.result(), int(QDialog::Accepted));
    EXPECT_FALSE(box.isVisible());
}

TEST_F(InfoMessageBoxTest, LinksLeaveOnlyThroughTheCheckedWay)
{
    ExternalLinkTestControl::startRecording();
    {
        CInfoMessageBox box;
        box.setText(QStringLiteral("Download it from <a href=\"https://www.brelt.com/download\">here</a>."),
                    QString());
        auto* browser = box.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
        ASSERT_NE(browser, nullptr);
        // Both anchors are emitted directly. Only the https link shows up in opened(), so the file
        // URL is refused.
        emit browser->anchorClicked(QUrl(QStringLiteral("https://www.brelt.com/download")));
        emit browser->anchorClicked(QUrl(QStringLiteral("file:///C:/Windows/System32/calc.exe")));
        // The view itself follows nothing: the text stays.
        EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("Download it from")));
    }
    // Read after the box was destroyed at the end of the block, together with its browser.
    EXPECT_EQ(ExternalLinkTestControl::opened(), QList<QUrl>({QUrl(QStringLiteral("https://www.brelt.com/download"))}));
    ExternalLinkTestControl::stopRecording();
}

// The title names the window as well, as the library's message box does:
// the box is the program's only window when an error ends the start. The
// window's title, which a task bar shows, has no direction marks around a
// name; the title inside the box keeps them.
TEST_F(InfoMessageBoxTest, TheTitleNamesTheWindow)
{
    const struct {
        QString title;
        QString windowTitle;
    } cases[] = {
        {QStringLiteral("Problem with the installation file"), QStringLiteral("Problem with the installation file")},
        {QStringLiteral("Cannot install ") + isolated(QStringLiteral("Brelt Dorod")),
         QStringLiteral("Cannot install Brelt Dorod")},
        {QChar(0x2067) + QStringLiteral("a") + QChar(0x2069) + QChar(0x2066) + QStringLiteral("b") + QChar(0x2069),
         QStringLiteral("ab")},
    };
    for (const auto& c : cases) {
        CInfoMessageBox box;
        box.setTitle(c.title);
        box.setText(QStringLiteral("There seems to be a problem with this installation file."),
                    QStringLiteral("Error code: 0x2"));
        EXPECT_EQ(box.title(), c.title);
        EXPECT_EQ(box.windowTitle(), c.windowTitle);
    }
}


namespace {

// A sample language's file code and the layout direction the test sets for it.
struct language_t {
    const char* code;
    Qt::LayoutDirection direction;
};

// Lets gtest print the language code when it shows a parameter in failure output.
void PrintTo(const language_t& language, std::ostream* out)
{
    *out << language.code;
}

// What Return does at a stop of the box.
enum class onReturn_t { Accepts, TogglesTheDetails };

struct returnCase_t {
    const char* name;
    // Tab presses after the box opens. A negative count means that many Shift+Tab presses, for
    // example -2 means two Shift+Tab.
    int tabs;  // Tab presses from the box's first focus (negative: Shift+Tab)
    const char* focused;
    // Whether OK is drawn as a Positive gradient button and is the dialog's default. The two are
    // checked together.
    bool okDark;
    onReturn_t onReturn;
};

// The box as a failed installation shows it, in a sample language under the
// installer's own look.
class InfoMessageBoxKeysTest : public PageTest, public ::testing::WithParamInterface<language_t> {
protected:
    // The base setup runs first. The translation, the layout direction and the installer style are
    // then applied before any box is built.
    void SetUp() override
    {
        PageTest::SetUp();
        m_translation = std::make_unique<SampleTranslation>(GetParam().code);
        QApplication::setLayoutDirection(GetParam().direction);
        QApplication::setStyle(new CInstallerStyle(QStringLiteral(":/InstallerStyle/Resources/")));
    }
    // Drops the translation and restores left-to-right, which the right-to-left parameters changed
    // for the whole application.
    void TearDown() override
    {
        m_translation.reset();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        PageTest::TearDown();
    }

    std::unique_ptr<SampleTranslation> m_translation;
};

bool isDark(QAbstractButton* button)
{
    // "Dark" means the gradient button's type is Positive.
    return qobject_cast<CIxoGradientButton*>(button)->buttonType() == CIxoGradientButton::Positive;
}

} // namespace

// Return presses the button drawn as the one it presses: the focused push
// button ("Show details" shows only its focus, OK is light), or OK, dark,
// while the focus is off the push buttons.
TEST_P(InfoMessageBoxKeysTest, ReturnPressesTheButtonDrawnAsTheDefault)
{
    ASSERT_TRUE(m_translation->isLoaded());
    const char* context = "CInstallerMainWindow";
    const QString product = QCoreApplication::translate(context, "Brelt Dorod");
    // The focus starts in the text browser. One Tab reaches the toggle, two reach OK, and three
    // wrap back to the text. Shift+Tab walks the same ring backwards.
    const returnCase_t cases[] = {
        {"opened", 0, "textBrowser", true, onReturn_t::Accepts},
        {"tab_to_show_details", 1, "m_buttonExtension", false, onReturn_t::TogglesTheDetails},
        {"tab_to_ok", 2, "m_pBtnOk", true, onReturn_t::Accepts},
        {"tab_back_to_the_text", 3, "textBrowser", true, onReturn_t::Accepts},
        {"shift_tab_to_ok", -1, "m_pBtnOk", true, onReturn_t::Accepts},
        {"shift_tab_to_show_details", -2, "m_buttonExtension", false, onReturn_t::TogglesTheDetails},
    };
    for (const returnCase_t& c : cases) {
        SCOPED_TRACE(c.name);
        CInfoMessageBox box;
        // The title is HTML-escaped, and so is the product name before it goes into the text.
        box.setTitle(QCoreApplication::translate(context, "Something's gone wrong").toHtmlEscaped());
        box.setText(QCoreApplication::translate(context,
                                                "There's a problem with installing %1, because (some of) the "
                                                "installation files cannot be found. To try installing %1 again, "
                                                "please use the original installation files.")
                        .arg(product.toHtmlEscaped()),
                    QCoreApplication::translate(context, "Installation operation failed with error code: %1.",
                                                "%1 = Errorcode in numeric format.")
                        .arg(1603));
        box.show();
        QApplication::setActiveWindow(&box);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        // Each Tab goes to the widget that holds the focus at that moment, so focus moves step by
        // step.
        for (int i = 0; i < qAbs(c.tabs); ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &box, Qt::Key_Tab,
                            c.tabs < 0 ? Qt::ShiftModifier : Qt::NoModifier);
        }
        settle();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focused));
        EXPECT_EQ(isDark(box.okButton()), c.okDark);
        // The button drawn dark is also the one Qt treats as the default, and is dark only while
        // the toggle lacks focus.
        EXPECT_EQ(qobject_cast<QPushButton*>(box.okButton())->isDefault(), c.okDark);
        saveScreenshot(&box, QLatin1String(c.name));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        // Accepting closes the box, so the case ends here.
        if (c.onReturn == onReturn_t::Accepts) {
            EXPECT_FALSE(box.isVisible());
            EXPECT_EQ(box.result(), int(QDialog::Accepted));
            continue;
        }
        // The details unfold; the focus, and with it Return, stays on the
        // toggle, and OK stays light.
        EXPECT_TRUE(box.isVisible());
        EXPECT_TRUE(box.areDetailsShown());
        EXPECT_EQ(QApplication::focusWidget(), box.extensionButton());
        EXPECT_FALSE(isDark(box.okButton()));
        saveScreenshot(&box, QStringLiteral("%1-details-shown").arg(QLatin1String(c.name)));
        // On to OK (from the toggle onwards, or back): OK is dark again.
        QTest::keyClick(box.extensionButton(), Qt::Key_Tab, Qt::NoModifier);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), box.okButton());
        EXPECT_TRUE(isDark(box.okButton()));
        saveScreenshot(&box, QStringLiteral("%1-details-shown-ok").arg(QLatin1String(c.name)));
        QTest::keyClick(box.okButton(), Qt::Key_Return);
        settle();
        EXPECT_EQ(box.result(), int(QDialog::Accepted));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InfoMessageBoxKeysTest,
                         ::testing::Values(language_t{"eng-us", Qt::LeftToRight}, language_t{"ger", Qt::LeftToRight},
                                           language_t{"ara", Qt::RightToLeft}, language_t{"heb", Qt::RightToLeft}),
                         [](const ::testing::TestParamInfo<language_t>& info) {
                             std::string name = info.param.code;
                             return name == "eng-us" ? std::string("eng_us") : name;
                         });

namespace {

// The box's details as a failed installation fills them, read in a sample
// language.
class InfoMessageBoxDetailsTest : public InfoMessageBoxKeysTest {};

} // namespace

// The details begin with the code, written the same in every language, and
// go on with the package: in a right-to-left language that line still reads
// from the right, the package's name after the word that introduces it.
TEST_P(InfoMessageBoxDetailsTest, ThePackageLineReadsInTheLanguagesDirection)
{
    ASSERT_TRUE(m_translation->isLoaded());
    // The package's name is wrapped by isolated() before it is put into the translated line.
    const QString package = QCoreApplication::translate(
        "CInstallerMainWindow", "Package: %1", "%1 = file name of the package that failed")
                                .arg(isolated(QStringLiteral("BreltDorod.msi")));
    CInfoMessageBox box;
    box.setTitle(QCoreApplication::translate("CInstallerMainWindow", "Something's gone wrong").toHtmlEscaped());
    box.setText(QCoreApplication::translate("CInstallerMainWindow", "Installation operation failed with error code: %1.",
                                            "%1 = Errorcode in numeric format.")
                    .arg(1603),
                QStringLiteral("Error code: 1603<br>") + package.toHtmlEscaped());
    box.show();
    // Unfolds the details directly, without the toggle.
    box.ExtendWidget(true);
    settle();
    // The details end with the package line exactly as it was passed in.
    EXPECT_TRUE(box.details().endsWith(package.toHtmlEscaped()));
    saveScreenshot(&box, QStringLiteral("details-shown"));

    auto* label = box.findChild<QLabel*>(QStringLiteral("CSyncConfirmationDlg::pInfoLabel"));
    ASSERT_NE(label, nullptr);
    // Splits the package line as the label draws it. It must yield two words: the word that
    // introduces the name, and the isolated name.
    const QVector<ReadingOrder::word_t> words = ReadingOrder::wordsAsDrawn(label, package);
    ASSERT_EQ(words.size(), 2) << readable(package).toStdString();
    EXPECT_TRUE(words.last().isolated);
    // In the language's direction, the introducing word is read before the name.
    EXPECT_TRUE(ReadingOrder::readBefore(words.first(), words.last(), GetParam().direction))
        << "the name is read before " << words.first().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, InfoMessageBoxDetailsTest,
                         ::testing::Values(language_t{"eng-us", Qt::LeftToRight}, language_t{"ara", Qt::RightToLeft},
                                           language_t{"heb", Qt::RightToLeft}),
                         [](const ::testing::TestParamInfo<language_t>& info) {
                             std::string name = info.param.code;
                             return name == "eng-us" ? std::string("eng_us") : name;
                         });
