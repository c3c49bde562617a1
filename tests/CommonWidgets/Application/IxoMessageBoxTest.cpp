/*
 * Widget tests of the message box. They cover button order and looks, exec results for mouse and
 * keys, the help link, header, text and icon visibility, size limits, check-box answers stored in
 * QSettings, link handling, the progress row, placement on screens, the free helper functions,
 * queued boxes, translation and Tab order. MessageBoxTest points QSettings at a scratch folder
 * under test organisation and application names and installs a fake window system. whenShown
 * drives modal exec calls by acting on the box from a timer once it is visible. Many tests save
 * screenshots through snapshot once pending events have settled.
 */
#include "CommonWidgets/Application/IxoMessageBox.h"

#include "CommonUtilities/Application/MessageBoxSettingsKeys.h"
#include "CommonWidgets/Application/testing/ExternalLinkTestControl.h"
#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "UI-WidgetLibrary/Application/IxoAnimationWidget.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoDialogTitleBar.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "tests/CommonWidgets/Application/CapturedLog.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtMath>
#include <QMouseEvent>

#include <functional>
#include <memory>

using Box = CIxoMessageBox;

namespace {

// Settings of the test application in a scratch folder.
class MessageBoxTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // The organisation and application names decide where QSettings keeps its values; saving
        // the old names lets TearDown put them back for later tests.
        m_savedOrganisation = QCoreApplication::organizationName();
        m_savedApplication = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName(QStringLiteral("BreltTests"));
        QCoreApplication::setApplicationName(QStringLiteral("MessageBoxTest"));
        // From here on, every QSettings object in the process uses the scratch folder for native
        // user-scope settings.
        useSettingsFolder(m_settings.path());
    }
    void TearDown() override
    {
        QCoreApplication::setOrganizationName(m_savedOrganisation);
        QCoreApplication::setApplicationName(m_savedApplication);
        WidgetTest::TearDown();
    }
    static void useSettingsFolder(const QString& folder)
    {
        // The path applies to the whole process. AnAnswerThatCannotBeStoredIsNotShownAsKept points
        // it at a plain file so that storing fails.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }

    // The scratch settings folder, removed when the fixture object is destroyed after TearDown.
    QTemporaryDir m_settings;
    // Keeps the fake window system installed for the whole test; tests add screens or switch off
    // the system move through m_system.fake.
    WindowSystemTestControl::ScopedFake m_system;

private:
    QString m_savedOrganisation;
    QString m_savedApplication;
};

// Runs act on the next message box as soon as it is shown modally.
void whenShown(const std::function<void(Box*)>& act)
{
    // The timer lives on the heap because exec blocks the caller: the timer fires inside exec's
    // own loop every 10 ms. Once the active modal widget is a visible box, it stops, schedules its
    // own deletion and runs act exactly once. If no box ever shows, it keeps polling.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act]() {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(box);
    });
    poll->start();
}

// Shows the box and lets its layout settle (the text view fits its height
// to its document once it knows its width).
void showSettled(QWidget* box)
{
    box->show();
    // A failing ASSERT here only returns from this helper. The three event passes let deferred
    // layout updates take effect.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A picture once the layout has followed the last change.
void snapshot(QWidget* box, const QString& state)
{
    // Three passes, because one layout change can post more, such as the text view fitting its
    // height to its document.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    saveScreenshot(box, state);
}

// The bottom frame's layout is expected to be a QHBoxLayout; the cast gives null otherwise.
QHBoxLayout* buttonRowOf(Box& box) { return qobject_cast<QHBoxLayout*>(box.bottomFrame()->layout()); }

// The button row as texts: "|" for a spacer, "+" before a positive button.
QStringList rowOf(Box& box)
{
    // The row has a left group, a spacer, the Help group, a spacer and the right group, so Ok,
    // Cancel and Help give "| Help | +OK Cancel". Widgets that are neither buttons nor spacers add
    // nothing.
    QStringList row;
    QHBoxLayout* layout = buttonRowOf(box);
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // Gradient buttons are tested first because they are buttons too, and only they carry a
        // positive look.
        if (auto* gradient = qobject_cast<CIxoGradientButton*>(item->widget()))
            row << (gradient->buttonType() == CIxoGradientButton::Positive ? QStringLiteral("+") : QString())
                       + gradient->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(item->widget()))
            row << button->text();
        else if (item->spacerItem())
            row << QStringLiteral("|");
    }
    return row;
}

// The main text view is found by its object name "text"; the progress row adds a second
// QTextBrowser.
QTextBrowser* textViewOf(Box& box) { return box.findChild<QTextBrowser*>(QStringLiteral("text")); }

QString settingsValue(const QString& key)
{
    // A new QSettings on each call reads what the box stored, through the scratch path and the
    // test names set in SetUp.
    QSettings settings;
    settings.beginGroup(MessageBoxSettingsKeys::kGroup);
    return settings.value(key).toString();
}

// Clicks the link whose text is anchorText in the box's text view.
void clickLink(Box& box, const QString& anchorText)
{
    QTextBrowser* view = textViewOf(box);
    // find selects the anchor text. Moving the cursor one character into it and clicking the
    // centre of that spot lands on the link, not on its edge.
    QTextCursor cursor = view->document()->find(anchorText);
    ASSERT_FALSE(cursor.isNull()) << anchorText.toStdString();
    cursor.setPosition(cursor.selectionStart() + 1);
    const QPoint at = view->cursorRect(cursor).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

struct LayoutCase {
    const char* name;
    Box::StandardButtons buttons;
    const char* row;
};

TEST_F(MessageBoxTest, ButtonsStandInTheirFixedOrderWithTheirLooks)
{
    // Buttons appear in one fixed order whatever order the flags are written in. In the small
    // layouts one button is positive: OK, Yes, Restart, Save, Apply or Retry. The full row shows
    // which other buttons take the positive look.
    const LayoutCase cases[] = {
        {"ok", Box::Ok, "| | +OK"},
        {"ok-cancel", Box::Ok | Box::Cancel, "| | +OK Cancel"},
        {"yes-no", Box::No | Box::Yes, "| | +Yes No"},
        {"yes-no-cancel", Box::Cancel | Box::No | Box::Yes, "| | +Yes No Cancel"},
        {"restart-later", Box::Later | Box::Restart, "| | +Restart Later"},
        {"ok-cancel-help", Box::Help | Box::Cancel | Box::Ok, "| Help | +OK Cancel"},
        {"abort-retry-ignore", Box::Ignore | Box::Retry | Box::Abort, "| | Abort +Retry Ignore"},
        {"save-discard-cancel", Box::Cancel | Box::Discard | Box::Save, "| | +Save Discard Cancel"},
        {"left-group", Box::RestoreDefaults | Box::Reset | Box::Help | Box::Apply,
         "| Help Reset Restore default settings | +Apply"},
        {"all-right", Box::Ok | Box::Yes | Box::YesToAll | Box::Open | Box::Save | Box::SaveAll | Box::No |
                          Box::NoToAll | Box::Discard | Box::Cancel | Box::Close | Box::Apply | Box::Abort |
                          Box::Retry | Box::Ignore | Box::Restart | Box::Later,
         "| | +OK +Yes Yes to all +Open +Save Save all No No to all Discard Cancel Close +Apply Abort +Retry Ignore "
         "+Restart Later"},
        {"none", Box::NoButton, "|"},
    };
    for (const LayoutCase& c : cases) {
        Box box(QStringLiteral("A header"), QStringLiteral("Some text of the box."), c.buttons);
        EXPECT_EQ(rowOf(box).join(QLatin1Char(' ')), QLatin1String(c.row)) << c.name;
        EXPECT_EQ(box.standardButtons(), c.buttons) << c.name;
        // At construction each standard button's tool tip equals its text.
        for (QAbstractButton* button : box.buttons())
            EXPECT_EQ(button->toolTip(), button->text()) << c.name;
        // Screenshots are taken only for boxes with buttons and rows of fewer than eight entries,
        // so the long all-right row and the empty box are not pictured.
        if (c.buttons != Box::NoButton && rowOf(box).size() < 8) {
            showSettled(&box);
            snapshot(&box, QLatin1String(c.name));
        }
    }
}

TEST_F(MessageBoxTest, ButtonsAreListedAndFoundByTheirFlags)
{
    Box box(QStringLiteral("Header"), QString(), Box::Later | Box::Ok | Box::Help);
    // buttons() lists the standard buttons by flag value, not in row order or in the order the
    // flags were written.
    const QList<QAbstractButton*> buttons = box.buttons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(box.standardButton(buttons.at(0)), Box::Ok); // ascending flags
    EXPECT_EQ(box.standardButton(buttons.at(1)), Box::Help);
    EXPECT_EQ(box.standardButton(buttons.at(2)), Box::Later);
    // button gives null for a flag the box was not built with, and standardButton gives NoButton
    // for a button the box does not own.
    EXPECT_EQ(box.button(Box::Cancel), nullptr);
    QPushButton stranger;
    EXPECT_EQ(box.standardButton(&stranger), Box::NoButton);
}

TEST_F(MessageBoxTest, ButtonTextChangesOnlyOnExistingButtonsAndTheToolTipStays)
{
    Box box(QStringLiteral("Header"), QString(), Box::Ok | Box::Cancel);
    // setButtonText reports whether the button exists, and the tool tip keeps the original text.
    EXPECT_TRUE(box.setButtonText(Box::Cancel, QStringLiteral("Stop")));
    EXPECT_EQ(box.buttonText(Box::Cancel), QStringLiteral("Stop"));
    EXPECT_EQ(box.button(Box::Cancel)->toolTip(), QStringLiteral("Cancel"));

    Box without(QStringLiteral("Header"), QString(), Box::Ok);
    // For a button the box lacks, it returns false, buttonText gives an empty string and no button
    // is added to the row.
    EXPECT_FALSE(without.setButtonText(Box::Cancel, QStringLiteral("Stop")));
    EXPECT_EQ(without.buttonText(Box::Cancel), QString());
    EXPECT_EQ(rowOf(without).join(QLatin1Char(' ')), QStringLiteral("| | +OK"));
}

TEST_F(MessageBoxTest, TheDefaultButtonTurnsPositiveAndItsNeighboursNegative)
{
    Box box(QStringLiteral("Header"), QString(), Box::Ok | Box::Cancel);
    // setDefault moves both the default state and the look: the new default becomes positive and
    // the other button becomes negative.
    box.setDefault(Box::Cancel);
    auto* ok = qobject_cast<CIxoGradientButton*>(box.button(Box::Ok));
    auto* cancel = qobject_cast<CIxoGradientButton*>(box.button(Box::Cancel));
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_FALSE(ok->isDefault());
    EXPECT_EQ(cancel->buttonType(), CIxoGradientButton::Positive);
    EXPECT_EQ(ok->buttonType(), CIxoGradientButton::Negative);
    box.setDefault(Box::Retry); // no such button: nothing changes
    EXPECT_TRUE(cancel->isDefault());
    // setButtonPositive sets one button's look directly, in either direction.
    box.setButtonPositive(Box::Ok, true);
    EXPECT_EQ(ok->buttonType(), CIxoGradientButton::Positive);
    box.setButtonPositive(Box::Ok, false);
    EXPECT_EQ(ok->buttonType(), CIxoGradientButton::Negative);
}

struct AnswerCase {
    const char* name;
    Box::StandardButtons buttons;
    Box::StandardButton defaultButton;
    std::function<void(Box*)> answer;
    // Compared with exec's result: a standard button's flag, or 0 when the box closed without one.
    int expected;
};

TEST_F(MessageBoxTest, ExecAnswersTheButtonThatClosedTheBox)
{
    // click and key build actions for whenShown. key sends to the focused widget when there is
    // one, so Return reaches the focused button.
    const auto click = [](Box::StandardButton which) {
        return [which](Box* box) { QTest::mouseClick(box->button(which), Qt::LeftButton); };
    };
    const auto key = [](Qt::Key k) { return [k](Box* box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, k); }; };
    // Escape and the title bar's close button both end exec with 0. Without setDefault, Return
    // answers the button drawn as positive in that layout.
    const AnswerCase cases[] = {
        {"restart by mouse", Box::Restart | Box::Later, Box::NoButton, click(Box::Restart), 0x10000000},
        {"later by mouse", Box::Restart | Box::Later, Box::NoButton, click(Box::Later), 0x40000000},
        {"return takes the default", Box::Ok | Box::Cancel, Box::Cancel, key(Qt::Key_Return), Box::Cancel},
        {"enter takes the default", Box::Yes | Box::No, Box::Yes, key(Qt::Key_Enter), Box::Yes},
        {"escape closes without a button", Box::Ok | Box::Cancel, Box::Ok, key(Qt::Key_Escape), 0},
        {"the caption's close button", Box::Ok, Box::Ok,
         [](Box* box) { QTest::mouseClick(box->titleBar()->closeButton(), Qt::LeftButton); }, 0},
        // Without a default Return answers the button drawn as the default,
        // in every layout.
        {"no default: ok", Box::Ok, Box::NoButton, key(Qt::Key_Return), Box::Ok},
        {"no default: ok-cancel", Box::Ok | Box::Cancel, Box::NoButton, key(Qt::Key_Return), Box::Ok},
        {"no default: yes-no", Box::Yes | Box::No, Box::NoButton, key(Qt::Key_Return), Box::Yes},
        {"no default: yes-no-cancel", Box::Yes | Box::No | Box::Cancel, Box::NoButton, key(Qt::Key_Return), Box::Yes},
        {"no default: restart-later", Box::Restart | Box::Later, Box::NoButton, key(Qt::Key_Return), Box::Restart},
        {"no default: ok-cancel-help", Box::Ok | Box::Cancel | Box::Help, Box::NoButton, key(Qt::Key_Return), Box::Ok},
        {"no default: abort-retry-ignore", Box::Abort | Box::Retry | Box::Ignore, Box::NoButton, key(Qt::Key_Return),
         Box::Retry},
        {"no default: save-discard-cancel", Box::Save | Box::Discard | Box::Cancel, Box::NoButton, key(Qt::Key_Return),
         Box::Save},
        {"no default: left-group", Box::RestoreDefaults | Box::Reset | Box::Help | Box::Apply, Box::NoButton,
         key(Qt::Key_Enter), Box::Apply},
    };
    // Each case uses a fresh box. whenShown is armed before exec so that the poll timer runs
    // inside exec's modal loop.
    for (const AnswerCase& c : cases) {
        Box box(QStringLiteral("Restart now?"), QStringLiteral("The installation needs a restart."), c.buttons);
        // NoButton in a case means no default is set.
        if (c.defaultButton != Box::NoButton)
            box.setDefault(c.defaultButton);
        whenShown(c.answer);
        EXPECT_EQ(box.exec(), c.expected) << c.name;
    }
}

TEST_F(MessageBoxTest, HelpLeavesTheBoxOpenAndCustomButtonsAnswerTheirRole)
{
    Box box(QStringLiteral("Header"), QStringLiteral("Text"), Box::Ok | Box::Help);
    auto* left = new QPushButton(QStringLiteral("Left"));
    auto* right = new QPushButton(QStringLiteral("Right"));
    // With Qt::AlignLeft a custom button goes before the left spacer; otherwise it goes after the
    // right group. Each one's number becomes exec's result when it is clicked, and buttons() does
    // not list it.
    box.addButton(left, 77, Qt::AlignLeft);
    box.addButton(right, 78);
    EXPECT_EQ(rowOf(box).join(QLatin1Char(' ')), QStringLiteral("Left | Help | +OK Right"));
    EXPECT_EQ(box.button(Box::Help) != nullptr, true);
    EXPECT_EQ(box.buttons().size(), 2); // custom buttons are not standard ones

    QSignalSpy finished(&box, &QDialog::finished);
    QSignalSpy help(&box, &Box::helpLinkClicked);
    bool stillOpen = false;
    // Clicking Help must neither close the box nor emit helpLinkClicked. The right button then
    // ends exec with 78.
    whenShown([&](Box* shown) {
        QTest::mouseClick(shown->button(Box::Help), Qt::LeftButton);
        stillOpen = shown->isVisible() && finished.isEmpty();
        QTest::mouseClick(right, Qt::LeftButton);
    });
    EXPECT_EQ(box.exec(), 78);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(help.isEmpty());

    // The same box can be run again; the left button answers 77.
    whenShown([&](Box*) { QTest::mouseClick(left, Qt::LeftButton); });
    EXPECT_EQ(box.exec(), 77);
}

TEST_F(MessageBoxTest, HelpLinkShowsOnRequestAndSendsItsId)
{
    // Without the last constructor argument the help link stays hidden even after show.
    Box plain(QStringLiteral("Header"), QStringLiteral("Text"), Box::Ok);
    auto* plainLink = plain.findChild<CIxoSecondaryButton*>(QStringLiteral("helpLink"));
    plain.show();
    EXPECT_FALSE(plainLink->isVisible());

    // The trailing true shows the help link, with its fixed text.
    Box box(QStringLiteral("Header"), QStringLiteral("Text"), Box::Ok, Box::NoCheckBox, nullptr, true);
    auto* link = box.findChild<CIxoSecondaryButton*>(QStringLiteral("helpLink"));
    showSettled(&box);
    EXPECT_TRUE(link->isVisible());
    EXPECT_EQ(link->text(), QStringLiteral("Need more help?"));
    snapshot(&box, "help-link");
    QSignalSpy clicked(&box, &Box::helpLinkClicked);
    QSignalSpy withId(&box, &Box::helpLinkClickedId);
    // helpLinkClicked carries nothing, while helpLinkClickedId carries the id set beforehand.
    box.setHelpLinkId(42);
    link->click();
    EXPECT_EQ(clicked.size(), 1);
    ASSERT_EQ(withId.size(), 1);
    EXPECT_EQ(withId.at(0).at(0).toInt(), 42);
}

TEST_F(MessageBoxTest, EmptyHeaderOrTextHideTheirWidgetsAndTheIconStaysOutUntilAPixmap)
{
    // Built with the Critical icon and an empty header and text: none of the header, the text view
    // or the icon holder shows, and pixmap stays null.
    Box box(Box::Critical, QString(), QString(), Box::Ok);
    auto* header = box.findChild<QWidget*>(QStringLiteral("header"));
    auto* iconHolder = box.findChild<QWidget*>(QStringLiteral("iconHolder"));
    showSettled(&box);
    EXPECT_FALSE(header->isVisible());
    EXPECT_FALSE(textViewOf(box)->isVisible());
    EXPECT_FALSE(iconHolder->isVisible()); // the icon argument is not shown
    EXPECT_TRUE(box.pixmap().isNull());

    // Setting the text or header later shows the matching widget. text() returns the plain text,
    // without the markup.
    box.setText(QStringLiteral("Now with <b>rich</b> text."));
    box.setHeader(QStringLiteral("A header"));
    EXPECT_TRUE(textViewOf(box)->isVisible());
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(box.text(), QStringLiteral("Now with rich text."));
    EXPECT_EQ(box.header(), QStringLiteral("A header"));
    EXPECT_EQ(box.windowTitle(), QString()); // the title is the header given at construction

    const QPixmap picture = QApplication::style()->standardPixmap(QStyle::SP_MessageBoxWarning);
    // Only setPixmap makes the icon holder visible, and pixmap returns the same picture.
    box.setPixmap(picture);
    EXPECT_TRUE(iconHolder->isVisible());
    EXPECT_EQ(box.pixmap().toImage(), picture.toImage());
    snapshot(&box, "with-icon");

    // Clearing the text hides the view again.
    box.setText(QString());
    EXPECT_FALSE(textViewOf(box)->isVisible());
}

TEST_F(MessageBoxTest, TheTextViewGrowsWithItsText)
{
    Box box(QStringLiteral("Header"), QStringLiteral("One line."), Box::Ok);
    showSettled(&box);
    const int oneLine = textViewOf(box)->height();
    const int boxHeight = box.height();
    // Forty repetitions force many wrapped lines. The view must grow past three single-line
    // heights and the box must grow taller, while its width stays at most 350.
    box.setText(QStringLiteral("Many words ").repeated(40));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_GT(textViewOf(box)->height(), oneLine * 3);
    EXPECT_GT(box.height(), boxHeight);
    EXPECT_LE(box.width(), 350);
    snapshot(&box, "long-text");
}

struct RoleCase {
    Box::CheckBoxRole role;
    const char* key;
};

TEST_F(MessageBoxTest, TheCheckBoxRemembersItsAnswerUnderItsRolesKey)
{
    // Each role has its own key in the kGroup group. The keys are compared as exact strings, so
    // their spelling must stay as written.
    const RoleCase cases[] = {
        {Box::DeleteItem, "DeleteItemDialogSuppressed"},
        {Box::DeleteItemGroup, "DeleteItemGroupDialogSuppressed"},
        {Box::CopyingFromDeviceToPC, "CopyingFromDeviceToPCDialogSuppressed"},
        {Box::RemoveItemFromGroup, "RemoveItemFromGroupDialogSupressed"},
        {Box::DeleteSelectedMaps, "DeleteSelectedMapsDialogSupressed"},
    };
    for (const RoleCase& c : cases) {
        // Each key starts unset because every test gets a new scratch settings folder.
        EXPECT_FALSE(isDialogSuppressed(c.role)) << c.key;
        Box box(QStringLiteral("Delete?"), QStringLiteral("The item is deleted."), Box::Yes | Box::No, c.role);
        box.setCheckBoxText(QStringLiteral("Do not ask again"));
        EXPECT_EQ(box.checkBoxText(), QStringLiteral("Do not ask again"));
        box.show();
        EXPECT_TRUE(box.isCheckable());
        auto* check = box.findChild<CIxoCheckBox*>(QStringLiteral("checkBox"));
        // The click lands 5 pixels from the check box's left edge, on its indicator, at half its
        // height.
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(5, check->height() / 2));
        EXPECT_TRUE(box.isChecked()) << c.key;
        // The click alone stores the answer at once, as the string "true", and a separate settings
        // object reads it back.
        EXPECT_EQ(settingsValue(QLatin1String(c.key)), QStringLiteral("true")) << c.key;
        EXPECT_TRUE(isDialogSuppressed(c.role)) << c.key; // a new settings object reads it
        // Unchecking writes "false" straight away.
        box.setChecked(false);
        EXPECT_EQ(settingsValue(QLatin1String(c.key)), QStringLiteral("false")) << c.key;
        EXPECT_FALSE(isDialogSuppressed(c.role)) << c.key;
        // Checked again, so every key's last stored value is true.
        box.setChecked(true);
        if (c.role == Box::DeleteItem)
            snapshot(&box, "check-box");
    }
    // Each answer stayed with its own key; the file holds them for the next run.
    QSettings file;
    // A separate QSettings finds the value under its full path, and Common is the only top-level
    // group.
    EXPECT_EQ(file.value(QStringLiteral("Common/CommonMessageBox/DeleteItemDialogSuppressed")).toBool(), true);
    EXPECT_EQ(file.childGroups(), QStringList{QStringLiteral("Common")});
}

TEST_F(MessageBoxTest, WithoutARoleNothingIsReadOrWritten)
{
    Box box(QStringLiteral("Header"), QStringLiteral("Text"), Box::Ok);
    box.setCheckable(true);
    EXPECT_FALSE(box.isCheckable()); // not before the box is shown
    box.setCheckable(false);
    box.show();
    EXPECT_FALSE(box.isCheckable());
    // Without a role the box is never checkable, and setChecked stores nothing: the native
    // settings file is not even created.
    box.setChecked(true);
    EXPECT_FALSE(isDialogSuppressed(Box::NoCheckBox));
    QSettings file;
    EXPECT_TRUE(file.allKeys().isEmpty());
    EXPECT_FALSE(QFile::exists(file.fileName()));
}

TEST_F(MessageBoxTest, AnAnswerThatCannotBeStoredIsNotShownAsKept)
{
    // The settings folder cannot be made: a file stands where it would go.
    QFile blocker(m_settings.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Settings now point beneath a plain file, so storing the answer fails. CapturedLog collects
    // the single line the box logs about it.
    useSettingsFolder(blocker.fileName());
    CapturedLog log;

    Box box(QStringLiteral("Delete?"), QStringLiteral("Text"), Box::Yes | Box::No, Box::DeleteItem);
    box.show();
    box.setChecked(true);
    // When storing fails, the box unchecks itself, so the suppression is not kept.
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(isDialogSuppressed(Box::DeleteItem));
    EXPECT_EQ(log.count(QStringLiteral("The answer of DeleteItemDialogSuppressed could not be stored")), 1)
        << log.lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MessageBoxTest, LinksLeaveTheProgramOnlyForWebAndMail)
{
    ExternalLinkTestControl::startRecording();
    CapturedLog log;
    Box box(QStringLiteral("Links"),
            QStringLiteral("<p><a href=\"https://example.com/help\">web</a> "
                           "<a href=\"mailto:help@example.com\">mail</a> "
                           "<a href=\"file:///etc/passwd\">file</a> "
                           "<a href=\"C:/Windows/system32/cmd.exe\">program</a></p>"),
            Box::Ok);
    showSettled(&box);
    snapshot(&box, "links");
    QSignalSpy activated(&box, &Box::linkInTextActived);
    const QString before = box.text();
    // Every click emits linkInTextActived, but only the https and mailto links are opened. The
    // file and program links each log a line containing "is not allowed".
    for (const char* anchor : {"web", "mail", "file", "program"})
        clickLink(box, QLatin1String(anchor));

    ASSERT_EQ(activated.size(), 4);
    EXPECT_EQ(activated.at(2).at(0).toUrl(), QUrl(QStringLiteral("file:///etc/passwd")));
    EXPECT_EQ(ExternalLinkTestControl::opened(),
              (QList<QUrl>{QUrl(QStringLiteral("https://example.com/help")),
                           QUrl(QStringLiteral("mailto:help@example.com"))}));
    EXPECT_EQ(log.count(QStringLiteral("is not allowed")), 2) << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(box.text(), before); // the view never followed a link

    // With external opening off, a click still emits the signal but opens nothing.
    box.setOpenExternalLinks(false);
    EXPECT_FALSE(box.openExternalLinks());
    clickLink(box, QStringLiteral("web"));
    EXPECT_EQ(ExternalLinkTestControl::opened().size(), 2);
    EXPECT_EQ(activated.size(), 5);
    // Turning external opening back on is not enough while setTextOpenLinks is false.
    box.setOpenExternalLinks(true);
    box.setTextOpenLinks(false); // links only tell the caller
    clickLink(box, QStringLiteral("web"));
    EXPECT_EQ(ExternalLinkTestControl::opened().size(), 2);
    EXPECT_EQ(activated.size(), 6);
    ExternalLinkTestControl::stopRecording();
}

TEST_F(MessageBoxTest, TheProgressRowRunsAndCompletes)
{
    Box box(QStringLiteral("Copying"), QStringLiteral("Please wait"), Box::Cancel);
    auto* animation = box.findChild<CIxoAnimationWidget*>(QStringLiteral("animationWidget"));
    showSettled(&box);
    EXPECT_FALSE(animation->isVisible());

    // addWaitAnimation shows and starts the animation and moves the box text into a second text
    // view beside it, leaving text() empty.
    box.addWaitAnimation();
    EXPECT_TRUE(animation->isVisible());
    EXPECT_TRUE(animation->isRunning());
    EXPECT_EQ(box.text(), QString()); // the word moved beside the animation
    QTextBrowser* progressText = nullptr;
    // The progress view is whichever QTextBrowser is not the main view found by name.
    for (QTextBrowser* view : box.findChildren<QTextBrowser*>()) {
        if (view != textViewOf(box))
            progressText = view;
    }
    ASSERT_NE(progressText, nullptr);
    EXPECT_TRUE(progressText->isVisible());
    EXPECT_EQ(progressText->toPlainText(), QStringLiteral("Please wait"));
    QCoreApplication::processEvents();
    EXPECT_EQ(progressText->document()->lineCount(), 1); // on one line beside the animation
    EXPECT_LE(box.width(), 350);
    snapshot(&box, "waiting");

    // addProgressBar returns the bar it adds to the progress row.
    CIxoProgressBar* bar = box.addProgressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    bar->setValue(40);
    snapshot(&box, "progress");

    // Nothing of the row is cut off: the box makes room for it.
    QCoreApplication::processEvents();
    // After the bar is added, the progress text must still end inside the content frame and stay
    // on one line.
    EXPECT_LE(progressText->geometry().right(), box.contentFrame()->contentsRect().right());
    EXPECT_EQ(progressText->document()->lineCount(), 1);
    // setCompleted fills the bar to 100, hides the animation and shows a completion mark.
    box.setCompleted();
    EXPECT_EQ(bar->value(), 100);
    EXPECT_FALSE(animation->isVisible());
    // The completion mark shows a picture, beside the bar and inside the box.
    QLabel* mark = nullptr;
    // The mark is taken as the visible label in the content frame other than the one named "icon";
    // if several match, the last one found is kept.
    for (QLabel* label : box.contentFrame()->findChildren<QLabel*>()) {
        if (label->isVisible() && label->objectName() != QLatin1String("icon"))
            mark = label;
    }
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->pixmap(Qt::ReturnByValue).isNull());
    // The mark is the style's picture, scaled to a line of the row's text.
    const QImage answer = box.style()->standardPixmap(IxoStyle::SP_CompletionMark, nullptr, &box).toImage();
    ASSERT_FALSE(answer.isNull());
    const QImage shown = mark->pixmap(Qt::ReturnByValue).toImage();
    // Comparing the centre pixels checks which picture is shown without depending on the size it
    // was scaled to.
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2),
              answer.pixel(answer.width() / 2, answer.height() / 2));
    QCoreApplication::processEvents();
    EXPECT_GT(mark->width(), 0);
    // The mark must have a real width and lie wholly inside the content frame.
    EXPECT_TRUE(box.contentFrame()->contentsRect().contains(mark->geometry()));
    snapshot(&box, "completed");
}

struct PlaceCase {
    const char* name;
    QRect parent; // empty: none
    bool parentShown;
    QPoint centre;
};

TEST_F(MessageBoxTest, ANewBoxIsPlacedOnItsParentOrOnAWorkArea)
{
    // Primary 1920 x 1080 with its task bar at the bottom (work area 1040
    // high); a second screen to the right.
    m_system.fake.addScreen({1920, 0, 3840, 1080});
    // Expected centres: the centre of a shown parent when the box fits there; otherwise the centre
    // of the work area of the parent's screen. On the second screen that is ((1920+3840)/2,
    // 1080/2) = (2880, 540). On the primary it is (960, 520), because the task bar leaves a work
    // area 1040 high. A hidden parent still selects its screen.
    const PlaceCase cases[] = {
        {"parent shown on the primary", QRect(200, 100, 1000, 800), true, QRect(200, 100, 1000, 800).center()},
        {"parent shown on the second screen", QRect(2200, 100, 1000, 800), true, QRect(2200, 100, 1000, 800).center()},
        // Centred on the parent the box would stick out of the screen.
        {"parent shown partly off the second screen: that work area", QRect(3000, 600, 1000, 800), true,
         QPoint(2880, 540)},
        {"parent shown partly off the primary: its work area", QRect(-400, 100, 1000, 800), true, QPoint(960, 520)},
        {"parent hidden on the second screen: that work area", QRect(2200, 100, 1000, 800), false,
         QPoint(2880, 540)},
        {"no parent: primary work area", QRect(), false, QPoint(960, 520)},
    };
    for (const PlaceCase& c : cases) {
        // A null parent when the case's rectangle is empty. The box is checked straight after
        // construction, without show, so its place is set when it is built.
        std::unique_ptr<QWidget> parent;
        if (!c.parent.isEmpty()) {
            parent = std::make_unique<QWidget>();
            parent->setGeometry(c.parent);
            if (c.parentShown) {
                parent->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(parent.get())) << c.name;
            }
        }
        Box box(QStringLiteral("Placed"), QStringLiteral("Text"), Box::Ok, Box::NoCheckBox, parent.get());
        // The centre comes from pos plus QRect(0, 0, size).center(), which rounds down: a width of
        // 300 gives pos.x + 149.
        EXPECT_EQ(box.pos() + QRect(QPoint(0, 0), box.size()).center(), c.centre) << c.name;
    }
}

TEST_F(MessageBoxTest, CenterBoxPutsTheBoxCentreOnThePoint)
{
    Box box;
    // A box built with no arguments; centerBox moves it so that the same centre falls on the
    // point.
    box.centerBox(QPoint(500, 400));
    EXPECT_EQ(box.pos() + QRect(QPoint(0, 0), box.size()).center(), QPoint(500, 400));
}

TEST_F(MessageBoxTest, FreeFunctionsRunAModalBoxAndAnswerTheClickedButton)
{
    using Runner = std::function<Box::StandardButton(QWidget*, const QString&, const QString&,
                                                     const Box::StandardButtons&, Box::StandardButton)>;
    // Each lambda adapts one helper to a common signature so that the loop can run them all alike.
    const Runner runners[] = {
        [](QWidget* p, const QString& h, const QString& t, const Box::StandardButtons& b,
           Box::StandardButton d) { return criticalMsgBox(p, h, t, b, d); },
        [](QWidget* p, const QString& h, const QString& t, const Box::StandardButtons& b,
           Box::StandardButton d) { return warningMsgBox(p, h, t, b, d); },
        [](QWidget* p, const QString& h, const QString& t, const Box::StandardButtons& b,
           Box::StandardButton d) { return questionMsgBox(p, h, t, b, d); },
        [](QWidget* p, const QString& h, const QString& t, const Box::StandardButtons& b,
           Box::StandardButton d) { return informationMsgBox(p, h, t, b, d); },
        [](QWidget* p, const QString& h, const QString& t, const Box::StandardButtons& b,
           Box::StandardButton d) {
            return showMessageBox(p, h, t, b, d, QApplication::style()->standardPixmap(QStyle::SP_MessageBoxQuestion));
        },
    };
    // Only the last one is given a picture: the four built with an icon
    // show none.
    for (const Runner& run : runners) {
        // The fifth runner is recognised by its address in the array.
        const bool withPicture = &run == &runners[4];
        bool focused = false;
        bool drawnAsDefault = false;
        bool iconShown = false;
        // Inside the modal loop: record whether No, passed as the default, has the focus and the
        // positive look while Yes is negative, and whether an icon shows. Then press Return on the
        // focused widget so that the helper returns No.
        whenShown([&](Box* box) {
            focused = box->focusWidget() == box->button(Box::No);
            // The button Return answers is the one that looks like it.
            drawnAsDefault = qobject_cast<CIxoGradientButton*>(box->button(Box::No))->buttonType() ==
                                 CIxoGradientButton::Positive &&
                             qobject_cast<CIxoGradientButton*>(box->button(Box::Yes))->buttonType() ==
                                 CIxoGradientButton::Negative;
            iconShown = !box->pixmap().isNull() && box->findChild<QWidget*>(QStringLiteral("iconHolder"))->isVisible();
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        });
        // A null parent makes the helper place the box by the work-area rules.
        EXPECT_EQ(run(nullptr, QStringLiteral("Question"), QStringLiteral("Go on?"), Box::Yes | Box::No, Box::No),
                  Box::No);
        EXPECT_TRUE(focused);
        EXPECT_TRUE(drawnAsDefault);
        EXPECT_EQ(iconShown, withPicture);
    }
}

TEST_F(MessageBoxTest, AQueuedBoxShowsOnceTheEventLoopRunsAndDeletesItselfWhenClosed)
{
    QWidget parent;
    parent.setGeometry(300, 200, 800, 600);
    parent.show();
    // showMessageQueued returns before the box is shown. The box already exists as a hidden child
    // of the parent, with the given title-bar colour.
    showMessageQueued(&parent, QStringLiteral("Later"), QStringLiteral("Shown by the event loop."),
                      Box::Ok | Box::Cancel, Box::Cancel, QPixmap(), CIxoDialog::Green);
    auto* box = parent.findChild<Box*>();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    // The QPointer turns null when the box is deleted, which is how the test sees that it deletes
    // itself after the Ok click.
    QPointer<Box> watched(box);
    EXPECT_EQ(box->titleBarColor(), CIxoDialog::Green);

    // The zero-delay timer runs only once qWaitFor processes events. By then the box must be
    // visible, with Cancel, the given default, holding the focus.
    QTimer::singleShot(0, [&]() {
        EXPECT_TRUE(watched && watched->isVisible());
        EXPECT_EQ(watched->focusWidget(), watched->button(Box::Cancel));
        snapshot(watched, "queued");
        QTest::mouseClick(watched->button(Box::Ok), Qt::LeftButton);
    });
    // Waits up to 5000 ms for the box to delete itself.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return watched.isNull(); }, 5000));
}

TEST_F(MessageBoxTest, ABoxBuiltAfterALanguageChangeShowsTheNewTexts)
{
    QTranslator finnish;
    ASSERT_TRUE(finnish.load(QStringLiteral(BRELT_COMMON_TEXTS_SAMPLE_QM)));
    // Texts are fetched when a box is built. A box built with the catalogue installed shows
    // translated labels and tool tips, and one built after it is removed shows the source texts.
    QCoreApplication::installTranslator(&finnish);
    {
        Box box(QStringLiteral("Header"), QString(), Box::Ok | Box::Cancel);
        EXPECT_EQ(rowOf(box).join(QLatin1Char(' ')), QStringLiteral("| | +Selvä Peruuta"));
        EXPECT_EQ(box.button(Box::Cancel)->toolTip(), QStringLiteral("Peruuta"));
    }
    QCoreApplication::removeTranslator(&finnish);
    Box box(QStringLiteral("Header"), QString(), Box::Ok | Box::Cancel);
    EXPECT_EQ(rowOf(box).join(QLatin1Char(' ')), QStringLiteral("| | +OK Cancel"));
}

// The next widgets of the set that Tab reaches from start, in order.
QList<QWidget*> tabWalk(QWidget* start, const QList<QWidget*>& set, int steps)
{
    QList<QWidget*> walk;
    QWidget* at = start;
    // Follows nextInFocusChain and keeps only widgets in set until steps are found. The guard of
    // 1000 moves ends the walk with fewer entries if the chain never reaches them.
    for (int guard = 0; walk.size() < steps && guard < 1000; ++guard) {
        at = at->nextInFocusChain();
        if (set.contains(at))
            walk.append(at);
    }
    return walk;
}

TEST_F(MessageBoxTest, TabGoesThroughTheButtonsAndTheCheckBoxInARing)
{
    Box box(QStringLiteral("Delete?"), QStringLiteral("Text"), Box::Yes | Box::No | Box::Cancel, Box::DeleteItem);
    QWidget* check = box.findChild<CIxoCheckBox*>(QStringLiteral("checkBox"));
    QWidget* yes = box.button(Box::Yes);
    QWidget* no = box.button(Box::No);
    QWidget* cancel = box.button(Box::Cancel);
    // From Yes, Tab visits No, Cancel and the check box, then Yes again: the buttons in row order,
    // then the check box, in a ring.
    EXPECT_EQ(tabWalk(yes, {yes, no, cancel, check}, 4), (QList<QWidget*>{no, cancel, check, yes}));

    Box single(QStringLiteral("Done"), QStringLiteral("Text"), Box::Ok, Box::DeleteItem);
    QWidget* singleCheck = single.findChild<CIxoCheckBox*>(QStringLiteral("checkBox"));
    QWidget* ok = single.button(Box::Ok);
    // With one button the ring is just the button and the check box.
    EXPECT_EQ(tabWalk(ok, {ok, singleCheck}, 2), (QList<QWidget*>{singleCheck, ok}));
}

TEST_F(MessageBoxTest, TheButtonDrawnAsDefaultHasTheFocusAndTabKeepsTheRing)
{
    struct Case {
        const char* name;
        Box::StandardButtons buttons;
        QList<Box::StandardButton> row; // in the row's order
        Box::StandardButton drawnDefault;
    };
    // drawnDefault is the button expected to be default, positive and focused when no default was
    // set; in abort-retry-ignore that is the middle button, Retry.
    const Case cases[] = {
        {"yes-no-cancel", Box::Yes | Box::No | Box::Cancel, {Box::Yes, Box::No, Box::Cancel}, Box::Yes},
        {"abort-retry-ignore", Box::Abort | Box::Retry | Box::Ignore, {Box::Abort, Box::Retry, Box::Ignore},
         Box::Retry},
        {"restart-later", Box::Restart | Box::Later, {Box::Restart, Box::Later}, Box::Restart},
    };
    for (const Case& c : cases) {
        Box box(QStringLiteral("Go on?"), QStringLiteral("Text"), c.buttons, Box::DeleteItem);
        QWidget* check = box.findChild<CIxoCheckBox*>(QStringLiteral("checkBox"));
        showSettled(&box);
        QWidget* drawn = nullptr;
        // Exactly one button must report isDefault, the expected one. The last positive button
        // found is taken as the drawn one.
        for (QAbstractButton* button : box.buttons()) {
            auto* gradient = qobject_cast<CIxoGradientButton*>(button);
            if (gradient->buttonType() == CIxoGradientButton::Positive)
                drawn = gradient;
            EXPECT_EQ(qobject_cast<QPushButton*>(button)->isDefault(), box.standardButton(button) == c.drawnDefault)
                << c.name << " " << button->text().toStdString();
        }
        EXPECT_EQ(drawn, box.button(c.drawnDefault)) << c.name;
        EXPECT_EQ(box.focusWidget(), drawn) << c.name;
        snapshot(&box, QLatin1String(c.name));

        // The ring: the row in its order, then the check box; Tab starts
        // from the focused button.
        QList<QWidget*> ring;
        for (Box::StandardButton which : c.row)
            ring << box.button(which);
        ring << check;
        // expected goes once round the ring starting after the focused button. For yes-no-cancel
        // the ring is Yes, No, Cancel, check box; start is 0, so the result is No, Cancel, check
        // box, Yes.
        const int start = ring.indexOf(drawn);
        QList<QWidget*> expected;
        for (int i = 1; i <= ring.size(); ++i)
            expected << ring.at((start + i) % ring.size());
        QList<QWidget*> walked;
        for (int i = 0; i < expected.size(); ++i) {
            QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Tab);
            walked << box.focusWidget();
            // The dark button is the one Return answers: the focused one,
            // or the default while the check box has the focus.
            QAbstractButton* answers = box.button(c.drawnDefault);
            QList<QWidget*> dark;
            for (QAbstractButton* button : box.buttons()) {
                if (qobject_cast<QPushButton*>(button)->isDefault())
                    answers = button;
                if (qobject_cast<CIxoGradientButton*>(button)->buttonType() == CIxoGradientButton::Positive)
                    dark << button;
            }
            // While a button has the focus it is the default; while the check box has it, the
            // drawn default stays the default. In both cases that button must be the only positive
            // one.
            if (box.buttons().contains(qobject_cast<QAbstractButton*>(box.focusWidget())))
                EXPECT_EQ(answers, box.focusWidget()) << c.name << " " << i;
            else
                EXPECT_EQ(answers, box.button(c.drawnDefault)) << c.name << " " << i;
            EXPECT_EQ(dark, QList<QWidget*>{answers}) << c.name << " " << i;
            snapshot(&box, QStringLiteral("%1-tab-%2").arg(QLatin1String(c.name)).arg(i + 1));
        }
        EXPECT_EQ(walked, expected) << c.name;
    }
}

TEST_F(MessageBoxTest, TheBoxIsDraggedByItsTitleBarWhereTheSystemCannotMoveIt)
{
    // With the system move off in the fake, the title bar has to move the box itself from the
    // mouse events.
    m_system.fake.systemMoveWorks = false;
    Box box(QStringLiteral("Header"), QStringLiteral("Text"), Box::Ok);
    showSettled(&box);
    const QPoint before = box.pos();
    CIxoDialogTitleBar* bar = box.titleBar();
    ASSERT_NE(bar, nullptr);
    const QPoint start = bar->mapToGlobal(QPoint(30, 10));
    // Press at (30, 10) in the bar, move by (60, 40) with the left button held, then release: the
    // box must end up moved by exactly (60, 40).
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 10), start, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(90, 50), start + QPoint(60, 40), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(90, 50), start + QPoint(60, 40), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    EXPECT_EQ(box.pos(), before + QPoint(60, 40));
    // The fake's journal also records the SystemMove request.
    EXPECT_TRUE(m_system.fake.journal.contains(QStringLiteral("SystemMove")));
}

TEST_F(MessageBoxTest, TheBoxKeepsBetween290And350PixelsWhateverItHolds)
{
    // Outside the real style the test style gets a large header font, so long headers have to
    // wrap.
    if (!underRealStyle())
        testStyle()->setFontRole(QStringLiteral("common.dialog.header.label"), {QString(), 28, QFont::Normal, Qt::black, 0});
    struct Case {
        const char* state;
        QString header;
        QString text;
        Box::StandardButtons buttons;
    };
    // The cases include a single word too long for one line, a long header, five buttons and a
    // short box. Each must keep the width between 290 and 350.
    const Case cases[] = {
        {"error", QStringLiteral("Something's gone wrong"),
         QStringLiteral("Installation operation failed with error code: 4243."), Box::Ok},
        {"long-word", QStringLiteral("Installationsvoraussetzungsprüfung"),
         QStringLiteral("Die Installation kann nicht fortgesetzt werden."), Box::Ok | Box::Cancel},
        {"long-header", QStringLiteral("A header longer than the box can hold on one line"), QStringLiteral("Text"),
         Box::Ok},
        {"five-buttons", QStringLiteral("Replace?"), QStringLiteral("The file exists already."),
         Box::Yes | Box::YesToAll | Box::No | Box::NoToAll | Box::Cancel},
        {"short", QStringLiteral("Done"), QStringLiteral("Ready."), Box::Ok},
    };
    for (const Case& c : cases) {
        Box box(c.header, c.text, c.buttons);
        showSettled(&box);
        EXPECT_GE(box.width(), 290) << c.state;
        EXPECT_LE(box.width(), 350) << c.state;
        // The header wraps inside the box, a word too long for a line
        // included, and shows whole.
        auto* header = box.findChild<QWidget*>(QStringLiteral("header"));
        const QRect headerInBox(header->mapTo(&box, QPoint(0, 0)), header->size());
        EXPECT_TRUE(box.rect().contains(headerInBox)) << c.state;
        // The header's size hint must fit its width, and its height must cover what heightForWidth
        // needs, so no line is clipped.
        EXPECT_LE(header->sizeHint().width(), header->width()) << c.state << ": the header runs out of its room";
        EXPECT_GE(header->height(), header->heightForWidth(header->width())) << c.state << ": the header is cut";
        QTextBrowser* view = textViewOf(box);
        // The +1 lets the viewport be one pixel shorter than the document height rounded up.
        EXPECT_GE(view->viewport()->height() + 1, qCeil(view->document()->size().height())) << c.state;
        // Every button stands inside the bottom frame.
        for (QAbstractButton* button : box.buttons())
            EXPECT_TRUE(box.bottomFrame()->rect().contains(button->geometry()))
                << c.state << " " << button->text().toStdString();
        snapshot(&box, QLatin1String(c.state));
    }
}

TEST_F(MessageBoxTest, AWrappingHeaderKeepsTheBoxWidthAndEverythingShowsWhole)
{
    // Under the real style the header is the style's large title font;
    // the stand-in style gets a large one too.
    if (!underRealStyle())
        testStyle()->setFontRole(QStringLiteral("common.dialog.header.label"), {QString(), 28, QFont::Normal, Qt::black, 0});
    struct Case {
        const char* state;
        QString header;
        QString text;
    };
    const Case cases[] = {
        {"restart", QStringLiteral("Restart needed"),
         QStringLiteral("It is highly recommended that you restart your computer now.\n\nConnecting your device to "
                        "your computer before restarting may cause problems.")},
        {"already-installed", QStringLiteral("Already installed"),
         QStringLiteral("The current version of Brelt Dorod is newer than the one being installed. Installation will "
                        "not continue.")},
        {"files-in-use", QStringLiteral("Some files are in use by other programs"),
         QStringLiteral("The installer needs to close the programs that use these files before it can go on.")},
        // Wider on one line than the box may grow: it wraps at the box's width.
        {"not-supported", QStringLiteral("This version of Windows is not supported"),
         QStringLiteral("Brelt Dorod doesn't support the version of Windows installed on your computer. Do you want "
                        "to continue?")},
    };
    for (const Case& c : cases) {
        // The width the box takes for the same text under a one-word header.
        Box reference(QStringLiteral("Note"), c.text, Box::Ok | Box::Cancel);
        showSettled(&reference);
        const int usual = reference.width();

        Box box(c.header, c.text, Box::Ok | Box::Cancel);
        showSettled(&box);
        auto* header = box.findChild<QWidget*>(QStringLiteral("header"));
        ASSERT_NE(header, nullptr);
        // A wrapping header must not make the box narrower than the reference box with the
        // one-word header.
        EXPECT_GE(box.width(), usual) << c.state << ": the box shrank";
        EXPECT_GE(header->height(), header->heightForWidth(header->width())) << c.state << ": the header is cut";
        // The header may be taller than heightForWidth by at most half a line, so no empty line is
        // reserved.
        EXPECT_LE(header->height(), header->heightForWidth(header->width()) + header->fontMetrics().height() / 2)
            << c.state << ": the header keeps room for lines it does not have";
        QTextBrowser* view = textViewOf(box);
        EXPECT_GE(view->viewport()->height() + 1, qCeil(view->document()->size().height()))
            << c.state << ": the text is cut";
        for (QWidget* part : {header, static_cast<QWidget*>(view)}) {
            const QRect inBox(part->mapTo(&box, QPoint(0, 0)), part->size());
            EXPECT_TRUE(box.rect().contains(inBox)) << c.state << " " << part->objectName().toStdString();
        }
        // The header's bottom edge must not lie below the top of the text view.
        EXPECT_LE(header->mapTo(&box, QPoint(0, header->height())).y(), view->mapTo(&box, QPoint(0, 0)).y())
            << c.state << ": the text covers the header";
        snapshot(&box, c.state);
    }
}
