// The composite line edit, the second line edit and the validating line
// edit, with the shared context menu.

#include "UI-WidgetLibrary/Application/IxoEditContextMenu.h"
#include "UI-WidgetLibrary/Application/IxoLineEdit.h"
#include "UI-WidgetLibrary/Application/IxoLineEditV2.h"
#include "UI-WidgetLibrary/Application/IxoMenu.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextEdit.h"
#include "UI-WidgetLibrary/Application/IxoValidatingLineEdit.h"

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <functional>

using namespace ControlTest;

namespace {

using LineEditTest = WidgetTest;

// A palette like the real style's for text fields: the base shows through and
// the guide text is grey.
void giveFieldLook(QWidget* widget)
{
    QPalette palette = widget->palette();
    // Light is the colour the guide text uses, per the palette described above.
    palette.setColor(QPalette::Light, QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Base, Qt::transparent);
    widget->setPalette(palette);
}

// A German catalogue for the toolkit's edit menu, the shortcut names and the
// clear button: none of its texts holds the English word.
class GermanTranslator : public QTranslator
{
public:
    // Looks up "context|source", for example "QLineEdit|&Copy". Unknown pairs answer an empty
    // string, which Qt treats as untranslated, so those texts stay in English.
    QString translate(const char* context, const char* source, const char* /*disambiguation*/ = nullptr,
                      int /*n*/ = -1) const override
    {
        static const QHash<QString, QString> texts = {
            {QStringLiteral("QLineEdit|&Undo"), QStringLiteral("&Rückgängig")},
            {QStringLiteral("QLineEdit|&Redo"), QStringLiteral("&Wiederherstellen")},
            {QStringLiteral("QLineEdit|Cu&t"), QStringLiteral("&Ausschneiden")},
            {QStringLiteral("QLineEdit|&Copy"), QStringLiteral("&Kopieren")},
            {QStringLiteral("QLineEdit|&Paste"), QStringLiteral("&Einfügen")},
            {QStringLiteral("QLineEdit|Delete"), QStringLiteral("Löschen")},
            {QStringLiteral("QLineEdit|Select All"), QStringLiteral("Alles auswählen")},
            {QStringLiteral("QShortcut|Ctrl"), QStringLiteral("Strg")},
            {QStringLiteral("Button tooltip|Clear"), QStringLiteral("Leeren")},
        };
        return texts.value(QLatin1String(context) + QLatin1Char('|') + QLatin1String(source));
    }
    // Without a loaded file the base class reports itself empty. Returning false makes the
    // application count it as a catalogue and send the language change the widgets react to.
    bool isEmpty() const override { return false; }
};

// The visible entries of the next popup menu, which is then closed.
QStringList menuEntriesOf(QWidget* target, const QString& screenshotState = QString())
{
    QStringList entries;
    // A zero timer fires inside the menu's own event loop once sendEvent has opened the popup.
    // That is the only point where the open menu can be inspected.
    QTimer::singleShot(0, [&entries, screenshotState] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        // The popup must be the library's menu, with shortcut texts hidden.
        EXPECT_NE(qobject_cast<CIxoMenu*>(popup), nullptr);
        EXPECT_FALSE(popup->property("shortcutsVisible").toBool());
        for (QAction* action : popup->actions()) {
            if (action->isVisible() && !action->isSeparator())
                entries << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
        if (!screenshotState.isEmpty())
            saveScreenshot(popup, screenshotState);
        // Closing ends the menu's loop, so the sendEvent below returns and the collected entries
        // can be given back.
        popup->close();
    });
    // A keyboard request at (5, 5), with the global point mapped from the same local point.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
    return entries;
}

} // namespace

TEST_F(LineEditTest, CompositeEditHasItsRolesPartsAndForwardedProperties)
{
    CIxoLineEdit edit;
    EXPECT_EQ(CRecordingTestStyle::styleRoleOf(&edit), QStringLiteral("lineedit.iconized"));
    EXPECT_EQ(CRecordingTestStyle::styleRoleOf(edit.lineEdit()), QStringLiteral("lineedit.textfield"));
    // The font role is set on the composite widget itself, not on its inner editor.
    EXPECT_EQ(edit.property(IxoStyle::kFontRoleProperty).toString(), QStringLiteral("widgetlibrary.lineedit.textfield.text"));
    EXPECT_EQ(edit.focusProxy(), edit.lineEdit());
    EXPECT_FALSE(edit.lineEdit()->hasFrame());
    // The frameless inner editor is capped at one line of its font. The composite's 7 by 4 margins
    // supply the padding instead.
    EXPECT_EQ(edit.lineEdit()->maximumHeight(), edit.lineEdit()->fontMetrics().height());
    EXPECT_EQ(edit.iconButton()->toolTip(), QStringLiteral("Clear"));
    EXPECT_TRUE(edit.iconButton()->autoDefault());
    EXPECT_EQ(edit.layout()->contentsMargins(), QMargins(7, 4, 7, 4));

    // Properties set on the composite are forwarded to its inner editor, as the reads below check.
    edit.setProperty("inputMask", QStringLiteral("999"));
    edit.setProperty("readOnly", true);
    edit.setProperty("alignment", int(Qt::AlignRight));
    EXPECT_EQ(edit.lineEdit()->inputMask(), QStringLiteral("999"));
    EXPECT_TRUE(edit.lineEdit()->isReadOnly());
    // Only the horizontal bits are compared, because the editor may add vertical alignment.
    EXPECT_EQ(edit.lineEdit()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    EXPECT_EQ(edit.iconAlignment(), Qt::AlignRight);
    // Only the horizontal part of the icon alignment is kept: AlignLeft with AlignVCenter reads
    // back as AlignLeft.
    edit.setIconAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(edit.iconAlignment(), Qt::AlignLeft);
    edit.setIconAlignment(Qt::AlignRight);
    EXPECT_EQ(edit.iconAlignment(), Qt::AlignRight);
}

TEST_F(LineEditTest, CompositeEditIconAutoHideFollowsTheText)
{
    struct AutoHideCase
    {
        const char* name;
        bool bIcon;
        bool bAutoHide;
        bool bVisibleEmpty;
        bool bVisibleWithText;
    };
    // Auto-hide shows the icon only while there is text. Without an icon, nothing shows in either
    // state.
    const AutoHideCase cases[] = {
        {"icon, auto-hide", true, true, false, true},
        {"icon, no auto-hide", true, false, true, true},
        {"no icon, auto-hide", false, true, false, false},
    };
    for (const AutoHideCase& c : cases) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new CIxoLineEdit(&window);
        layout->addWidget(edit);
        edit->setIconAutoHide(c.bAutoHide);
        if (c.bIcon)
            edit->setIcon(QIcon(solidSquare(12, Qt::darkGray)));
        ASSERT_TRUE(showAndWait(&window));
        EXPECT_EQ(edit->iconButton()->isVisible(), c.bVisibleEmpty) << c.name;
        // One letter and one backspace return the field to empty, so the third check repeats the
        // first.
        QTest::keyClick(edit->lineEdit(), Qt::Key_A);
        EXPECT_EQ(edit->iconButton()->isVisible(), c.bVisibleWithText) << c.name;
        QTest::keyClick(edit->lineEdit(), Qt::Key_Backspace);
        EXPECT_EQ(edit->iconButton()->isVisible(), c.bVisibleEmpty) << c.name;
    }
}

TEST_F(LineEditTest, CompositeEditGuideTextAndItsShowOnceRule)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* plain = new CIxoLineEdit(&window);
    auto* once = new CIxoLineEdit(&window);
    for (CIxoLineEdit* edit : {plain, once}) {
        giveFieldLook(edit);
        edit->setGuideText(QStringLiteral("Search the phone book"));
        layout->addWidget(edit);
    }
    once->setShowGuideTextOnce(true);
    window.resize(260, 80);
    ASSERT_TRUE(showAndWait(&window));
    // Key clicks need the window to be active to reach the focused editor.
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(plain->isGuideTextShown());
    EXPECT_TRUE(once->isGuideTextShown());
    saveScreenshot(&window, "guide-texts");

    for (CIxoLineEdit* edit : {plain, once}) {
        // "ab" followed by two backspaces leaves each field empty again.
        QTest::keyClicks(edit->lineEdit(), QStringLiteral("ab"));
        EXPECT_FALSE(edit->isGuideTextShown());
        QTest::keyClick(edit->lineEdit(), Qt::Key_Backspace);
        QTest::keyClick(edit->lineEdit(), Qt::Key_Backspace);
    }
    EXPECT_TRUE(plain->isGuideTextShown());
    EXPECT_FALSE(once->isGuideTextShown()) << "gone for good after the first input";
    saveScreenshot(&window, "after-typing-and-deleting");

    // An input method's pre-edit text hides it and is announced with the text.
    QSignalSpy inputs(plain, &CIxoLineEdit::inputTextChanged);
    QSignalSpy ownChanges(plain, &CIxoLineEdit::textChanged);
    // A pre-edit string with no attributes, as an input method sends it while the user is still
    // composing.
    QInputMethodEvent composing(QStringLiteral("ka"), {});
    QApplication::sendEvent(plain->lineEdit(), &composing);
    EXPECT_FALSE(plain->isGuideTextShown());
    ASSERT_EQ(inputs.count(), 1);
    EXPECT_EQ(inputs.at(0).at(0).toString(), QStringLiteral("ka"));
    // Keys go to the inner editor. Any textChanged the spy saw would have to come from the
    // composite itself.
    QTest::keyClicks(plain->lineEdit(), QStringLiteral("xyz"));
    EXPECT_EQ(ownChanges.count(), 0) << "the composite widget never emits textChanged itself";
}

TEST_F(LineEditTest, CompositeEditClearingTheTextFocusesTheEditorAndLongTextsShowTheirStart)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // A second field that can take focus away from the composite.
    auto* other = new QLineEdit(&window);
    auto* edit = new CIxoLineEdit(&window);
    layout->addWidget(other);
    layout->addWidget(edit);
    window.resize(200, 80);
    ASSERT_TRUE(showAndWait(&window));
    QApplication::setActiveWindow(&window);

    edit->setText(QStringLiteral("A very long text that does not fit into the field at all, not nearly"));
    // After setText the cursor sits at 0, so a text too long for the field shows its start rather
    // than its end.
    EXPECT_EQ(edit->lineEdit()->cursorPosition(), 0);
    saveScreenshot(&window, "long-text-start");
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    // Clearing pulls focus into the inner editor even though another widget had it.
    edit->setText(QString());
    EXPECT_TRUE(edit->lineEdit()->hasFocus());
}

TEST_F(LineEditTest, CompositeEditFilterLook)
{
    const int b = CRecordingTestStyle::kLineEditFilterMargin;
    struct LookCase
    {
        Qt::LayoutDirection direction;
        QMargins margins;
    };
    // Left to right, the left margin grows by 14 to make room for the filter icon and the right
    // margin shrinks by 4. Right to left mirrors both.
    for (const LookCase& c : {LookCase{Qt::LeftToRight, QMargins(b + 14, b + 2, b - 4, b + 4)},
                              LookCase{Qt::RightToLeft, QMargins(b - 4, b + 2, b + 14, b + 4)}}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new CIxoLineEdit(&window);
        edit->setLayoutDirection(c.direction);
        edit->filterIcon()->setPixmap(solidSquare(12, QColor(0x30, 0x80, 0xd0)));
        layout->addWidget(edit);
        ASSERT_TRUE(showAndWait(&window));
        const int plainHeight = edit->height();
        edit->setFilterLook(true);
        // Processing events lets the layout apply the new margins before the height is compared.
        QApplication::processEvents();
        // The layout's min-and-max constraint sizes the field by its content.
        EXPECT_GT(edit->height(), plainHeight);
        EXPECT_TRUE(edit->filterIcon()->isVisible());
        EXPECT_EQ(edit->layout()->contentsMargins(), c.margins);
        if (c.direction == Qt::LeftToRight)
            saveScreenshot(&window, "filter-look");
        edit->setFilterLook(false);
        // Turning the look off restores the plain 7 by 4 margins.
        EXPECT_EQ(edit->layout()->contentsMargins(), QMargins(7, 4, 7, 4));
        EXPECT_FALSE(edit->filterIcon()->isVisible());
    }
}

TEST_F(LineEditTest, PasswordMenusOfferNeitherCopyNorCutInATranslatedLanguage)
{
    GermanTranslator german;
    // Installing the catalogue sends a language change, and both clear buttons set their tips
    // again from it.
    QApplication::installTranslator(&german);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* composite = new CIxoLineEdit(&window);
    auto* second = new CIxoLineEditV2(&window);
    layout->addWidget(composite);
    layout->addWidget(second);
    ASSERT_TRUE(showAndWait(&window));
    EXPECT_EQ(composite->iconButton()->toolTip(), QStringLiteral("Leeren")) << "set again on a language change";
    EXPECT_EQ(second->clearButton()->toolTip(), QStringLiteral("Leeren"));

    // The composite's inner editor and the second edit itself get the same menu checks.
    for (QLineEdit* editor : {composite->lineEdit(), static_cast<QLineEdit*>(second)}) {
        editor->setText(QStringLiteral("secret"));
        editor->selectAll();
        // In normal echo mode, the menu offers copying and cutting of the selected text.
        editor->setEchoMode(QLineEdit::Normal);
        const QStringList normal = menuEntriesOf(editor, QStringLiteral("normal-menu"));
        EXPECT_TRUE(normal.contains(QStringLiteral("Kopieren"))) << normal.join('|').toStdString();
        EXPECT_TRUE(normal.contains(QStringLiteral("Ausschneiden")));

        // In password mode, copy and cut disappear while paste and select all stay, all recognised
        // in German.
        editor->setEchoMode(QLineEdit::Password);
        editor->selectAll();
        const QStringList password = menuEntriesOf(editor, QStringLiteral("password-menu"));
        EXPECT_FALSE(password.contains(QStringLiteral("Kopieren"))) << password.join('|').toStdString();
        EXPECT_FALSE(password.contains(QStringLiteral("Ausschneiden")));
        EXPECT_TRUE(password.contains(QStringLiteral("Einfügen")));
        EXPECT_TRUE(password.contains(QStringLiteral("Alles auswählen")));
    }
    // Processing events delivers the language change from removing the translator, and the tip
    // goes back to English.
    QApplication::removeTranslator(&german);
    QCoreApplication::processEvents();
    EXPECT_EQ(composite->iconButton()->toolTip(), QStringLiteral("Clear"));
}

TEST_F(LineEditTest, AFieldWhoseOwnerGoesWhileItsMenuIsOpenTakesTheMenuWithIt)
{
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget* owner)> makeField; // answers the widget that gets the menu request
    };
    const Case cases[] = {
        {"composite", [](QWidget* owner) { return static_cast<QWidget*>((new CIxoLineEdit(owner))->lineEdit()); }},
        {"second", [](QWidget* owner) { return static_cast<QWidget*>(new CIxoLineEditV2(owner)); }},
        {"validating", [](QWidget* owner) { return static_cast<QWidget*>(new CIxoValidatingLineEdit(owner)); }},
        {"text edit", [](QWidget* owner) { return static_cast<QWidget*>(new CIxoTextEdit(owner)); }},
    };
    for (const Case& c : cases) {
        auto* owner = new QWidget;
        auto* layout = new QVBoxLayout(owner);
        QWidget* field = c.makeField(owner);
        // The composite's factory returns its inner editor, whose parent is the composite. So the
        // layout gets that parent rather than the editor.
        layout->addWidget(field->parentWidget() == owner ? field : field->parentWidget());
        ASSERT_TRUE(showAndWait(owner)) << c.name;
        // Becomes null once the field is destroyed together with its owner.
        QPointer<QWidget> watchedField(field);
        QPointer<QMenu> menu;
        bool opened = false;
        // Fires inside the menu's loop, records whether the menu opened, then deletes the owner
        // while the menu is still open.
        QTimer::singleShot(0, [&menu, &opened, owner]() {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            opened = !menu.isNull();
            delete owner; // the owner goes while the menu is open
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        // Returns only once the menu is gone. The checks below then show that the menu was
        // destroyed with its field and that no popup is left open.
        QApplication::sendEvent(field, &event);
        EXPECT_TRUE(opened) << c.name;
        EXPECT_TRUE(watchedField.isNull()) << c.name;
        EXPECT_TRUE(menu.isNull()) << c.name << ": the menu outlived its field";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.name;
        // Runs any deferred deletions before the next case builds its owner.
        QCoreApplication::processEvents();
    }
}

TEST_F(LineEditTest, CopyAndCutAreKnownByTheirRole)
{
    struct RoleCase
    {
        QString objectName;
        QString text;
        bool bCopyOrCut;
    };
    // An action counts as copy or cut by its object name (edit-copy, edit-cut) or by its text once
    // mnemonics and shortcuts are stripped. "Copy link" and an empty action do not count.
    const RoleCase cases[] = {
        {QString(), QStringLiteral("&Copy\tCtrl+C"), true},
        {QString(), QStringLiteral("Cu&t"), true},
        {QStringLiteral("edit-copy"), QStringLiteral("Kopieren"), true},
        {QStringLiteral("edit-cut"), QString(), true},
        {QString(), QStringLiteral("&Paste\tCtrl+V"), false},
        {QString(), QStringLiteral("Copy link"), false},
        {QString(), QString(), false},
    };
    for (const RoleCase& c : cases) {
        QAction action(c.text);
        action.setObjectName(c.objectName);
        EXPECT_EQ(IxoEditContextMenu::isCopyOrCut(&action), c.bCopyOrCut) << c.text.toStdString();
    }
}

TEST_F(LineEditTest, SecondEditClearButtonAutoHidesAndClears)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new CIxoLineEditV2(&window);
    giveFieldLook(edit);
    edit->setGuideText(QStringLiteral("Name of the phone"));
    // The icon size sets the clear button's size inside the frame.
    edit->setIconSize(QSize(12, 12));
    layout->addWidget(edit);
    window.resize(240, 60);
    ASSERT_TRUE(showAndWait(&window));
    EXPECT_EQ(CRecordingTestStyle::styleRoleOf(edit), QStringLiteral("lineeditor"));
    EXPECT_EQ(CRecordingTestStyle::styleRoleOf(edit->clearButton()), QStringLiteral("toolbutton.icononly"));
    EXPECT_EQ(edit->clearButton()->objectName(), QStringLiteral("CIxoLineEditV2::clearButton"));
    EXPECT_FALSE(edit->icon().isNull()) << "the style's clear icon";
    // The button starts hidden in an empty field, even though it has the style's icon.
    EXPECT_FALSE(edit->clearButton()->isVisible());
    EXPECT_TRUE(edit->isGuideTextShown());
    saveScreenshot(&window, "empty-with-guide");

    edit->setIconAutoHide(true);
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_H);
    EXPECT_TRUE(edit->clearButton()->isVisible());
    QTest::keyClicks(edit, QStringLiteral("ello"));
    saveScreenshot(&window, "text-with-clear-button");
    // The clear button empties the field and, with auto-hide on, hides itself again.
    QTest::mouseClick(edit->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(edit->clearButton()->isVisible());

    // Off again: the button keeps what it shows; a null icon keeps it hidden.
    edit->setIconAutoHide(false);
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_FALSE(edit->clearButton()->isVisible());
    edit->setIconAutoHide(true);
    // With a null icon, the button stays hidden even with auto-hide on and text present.
    edit->setIcon(QIcon());
    QTest::keyClick(edit, Qt::Key_Y);
    EXPECT_FALSE(edit->clearButton()->isVisible());
}

TEST_F(LineEditTest, SecondEditPlacesItsButtonAndFilterPixmapInsideTheFrame)
{
    const int c = CRecordingTestStyle::kLineEditFilterMargin;
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        CIxoLineEditV2 edit;
        giveFieldLook(&edit);
        edit.setLayoutDirection(direction);
        edit.setIconSize(QSize(12, 12));
        edit.setFilterPixmap(solidSquare(16, QColor(0x30, 0x80, 0xd0)));
        edit.setIcon(QIcon(solidSquare(12, Qt::darkGray)));
        edit.resize(200, 30);
        ASSERT_TRUE(showAndWait(&edit));
        // The button's right edge sits 1 plus the filter margin in from the 200-pixel width,
        // centred on half the height 30. The filter pixmap starts one margin in from the left,
        // also centred.
        QRect button(200 - 1 - c - 12, 15 - 6, 12, 12);
        QRect filter(c, 15 - 8, 16, 16);
        if (direction == Qt::RightToLeft) {
            // Right to left mirrors both rectangles across the edit's width.
            button = QStyle::visualRect(direction, edit.rect(), button);
            filter = QStyle::visualRect(direction, edit.rect(), filter);
        }
        EXPECT_EQ(edit.clearButton()->geometry(), button) << direction;
        EXPECT_EQ(edit.filterLabel()->geometry(), filter) << direction;
        if (direction == Qt::RightToLeft) {
            EXPECT_LT(edit.clearButton()->x(), 50);
            EXPECT_GT(edit.filterLabel()->x(), 150);
        }
        saveScreenshot(&edit, direction == Qt::LeftToRight ? "filter-and-button" : "filter-and-button-mirrored");

        // The hint makes room for both and the filter margin all round.
        QLineEdit bare;
        bare.setFrame(false);
        // Measured in the font the style's polish gave the edit.
        bare.setFont(edit.font());
        const QSize base = bare.sizeHint();
        // The hint widens a frameless line edit by the 12-pixel button, the 16-pixel filter and a
        // margin on each side. Its height takes the taller of text and filter, plus a margin above
        // and below.
        EXPECT_EQ(edit.sizeHint(), QSize(base.width() + 12 + 16 + 2 * c, qMax(base.height(), 16) + 2 * c));
    }
}

TEST_F(LineEditTest, SecondEditShowsTheIBeamOnlyOverItsText)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new CIxoLineEditV2(&window);
    edit->setIconSize(QSize(12, 12));
    edit->setIcon(QIcon(solidSquare(12, Qt::darkGray)));
    edit->setFilterPixmap(solidSquare(16, QColor(0x30, 0x80, 0xd0)));
    edit->setFilterLook(true);
    layout->addWidget(edit);
    window.resize(220, 50);
    ASSERT_TRUE(showAndWait(&window));
    // Until the mouse is over the text, the cursor is the arrow.
    EXPECT_EQ(edit->cursor().shape(), Qt::ArrowCursor) << "no I-beam until the mouse is over the text";
    QTest::mouseMove(edit, edit->textRect().center());
    EXPECT_EQ(edit->cursor().shape(), Qt::IBeamCursor);
    // The button would inherit the field's I-beam: entering it, or leaving
    // the field, gives the arrow back.
    QTest::mouseMove(edit, edit->textRect().center());
    QEvent enter(QEvent::Enter);
    // A synthetic Enter on the button stands for the mouse moving onto it.
    QApplication::sendEvent(edit->clearButton(), &enter);
    EXPECT_EQ(edit->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(edit, edit->textRect().center());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(edit, &leave);
    EXPECT_EQ(edit->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(LineEditTest, ValidatingEditSpinsWhileValidatingAndDrawsItsErrorFrame)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new CIxoValidatingLineEdit(&window);
    giveFieldLook(edit);
    edit->setIconSize(QSize(16, 16));
    edit->setText(QStringLiteral("user@example.org"));
    layout->addWidget(edit);
    window.resize(240, 60);
    ASSERT_TRUE(showAndWait(&window));
    // The spinner has as many frames as the test style's wait animation.
    EXPECT_EQ(edit->frameCount(), CRecordingTestStyle::kWaitAnimationFrames);
    EXPECT_FALSE(edit->clearButton()->isVisible());

    // Its button clears nothing.
    edit->clearButton()->click();
    EXPECT_EQ(edit->text(), QStringLiteral("user@example.org"));

    // Off without a run changes nothing, the button's visibility included.
    edit->clearButton()->show();
    edit->setValidationOngoing(false);
    EXPECT_TRUE(edit->clearButton()->isVisible());
    edit->clearButton()->hide();

    // A second start while already running must not start a second timer, which the frame check
    // after stopping shows.
    edit->setValidationOngoing(true);
    edit->setValidationOngoing(true);
    // While validation runs, the button is shown.
    EXPECT_TRUE(edit->clearButton()->isVisible());
    // Waiting for frame 7 and then for frame 0 shows the animation advancing and wrapping around.
    ASSERT_SOON(edit->currentFrame() == 7);
    saveScreenshot(&window, "validating");
    ASSERT_SOON(edit->currentFrame() == 0);
    edit->setValidationOngoing(false);
    EXPECT_FALSE(edit->clearButton()->isVisible());
    // After stopping, the frame holds for 300 ms, so no timer is left running.
    const int stopped = edit->currentFrame();
    QTest::qWait(300);
    EXPECT_EQ(edit->currentFrame(), stopped) << "a second start made no second timer";

    for (bool bError : {true, false}) {
        edit->setErrorState(bError);
        paintNow(testStyle(), edit);
        // The test style records each primitive it draws. The validating frame's last record
        // carries the option used to draw it.
        const QList<Record> frames = drawnBy(testStyle(), Kind::Primitive, IxoStyle::PE_ValidatingLineEditFrame, edit);
        ASSERT_FALSE(frames.isEmpty());
        const auto* option = qstyleoption_cast<const QStyleOptionFrame*>(frames.last().option.get());
        ASSERT_NE(option, nullptr);
        // The error state travels as the frame option's features: 1 with an error, 0 without.
        EXPECT_EQ(int(option->features), bError ? 1 : 0);
        // At most one toolkit panel is drawn under the text besides the validating frame.
        EXPECT_TRUE(drawnBy(testStyle(), Kind::Primitive, QStyle::PE_PanelLineEdit, edit).size() <= 1)
            << "only the toolkit's own panel under the text";
        if (bError)
            saveScreenshot(&window, "error");
    }
}
