// The text browser that follows its document and the text edit with guide
// text, highlights, wheel rule and the library's context menu.

#include "UI-WidgetLibrary/Application/IxoEditContextMenu.h"
#include "UI-WidgetLibrary/Application/IxoMenu.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"
#include "UI-WidgetLibrary/Application/IxoTextEdit.h"

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

// Stands for the toolkit's own submenu of Unicode control characters, which
// the menus find by this class name.
class QUnicodeControlCharacterMenu : public QMenu
{
    Q_OBJECT
};

using namespace ControlTest;

namespace {

using TextEditTest = WidgetTest;

// Asks the widget's own style for its frame width, with an option carrying the frame's line
// widths; the auto-resize checks add it once for the top and once for the bottom.
int frameWidthOf(QFrame* frame)
{
    QStyleOptionFrame option;
    option.initFrom(frame);
    option.lineWidth = frame->lineWidth();
    option.midLineWidth = frame->midLineWidth();
    return frame->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, frame);
}

QString lines(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("Line %1").arg(i + 1);
    return list.join(QLatin1Char('\n'));
}

// Sends one wheel notch down (an angle delta of -120) to the viewport centre and returns whether
// the widget accepted it, meaning it kept the event from its parent.
bool sendWheel(QAbstractScrollArea* area)
{
    const QPoint pos = area->viewport()->rect().center();
    QWheelEvent wheel(pos, area->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &wheel);
    return wheel.isAccepted();
}

// What a running popup menu shows, then closes it.
struct MenuSnapshot
{
    QStringList texts;
    // The defaults are the opposite of what the context-menu test expects, so if no popup was
    // caught, both checks fail.
    bool bLibraryMenu = false;
    bool bShortcutsVisible = true;
};

// The zero-time timer fires once the popup's own event loop runs, so it must be armed before the
// event that opens the menu. If no popup is active, the snapshot keeps its defaults.
void snapshotNextPopup(MenuSnapshot* snapshot, const QString& screenshotState = QString())
{
    QTimer::singleShot(0, [snapshot, screenshotState] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        snapshot->bLibraryMenu = qobject_cast<CIxoMenu*>(popup) != nullptr;
        snapshot->bShortcutsVisible = popup->property("shortcutsVisible").toBool();
        for (QAction* action : popup->actions()) {
            if (action->isVisible() && !action->isSeparator())
                snapshot->texts << action->text();
        }
        if (!screenshotState.isEmpty())
            saveScreenshot(popup, screenshotState);
        popup->close();
    });
}

} // namespace

TEST_F(TextEditTest, RolesOfTheTextFields)
{
    CIxoTextBrowser browser;
    CIxoTextEdit edit;
    // Both the browser and the edit carry the text-edit style role and font role, and neither
    // viewport fills its own background.
    for (QAbstractScrollArea* area : {static_cast<QAbstractScrollArea*>(&browser), static_cast<QAbstractScrollArea*>(&edit)}) {
        EXPECT_EQ(CRecordingTestStyle::styleRoleOf(area), QStringLiteral("textedit"));
        EXPECT_EQ(area->property(IxoStyle::kFontRoleProperty).toString(),
                  QStringLiteral("widgetlibrary.textedit.textfield.text"));
        EXPECT_FALSE(area->viewport()->autoFillBackground());
    }
    EXPECT_EQ(edit.document()->defaultTextOption().alignment(), Qt::AlignLeft);
    EXPECT_EQ(edit.document()->defaultTextOption().textDirection(), Qt::LeftToRight);

    // A visible background lets what lies behind the text area show through.
    EXPECT_TRUE(edit.backgroundVisible());
    // Visible background means a transparent Base in the Active, Inactive and Disabled groups;
    // switching it off brings back the application's Base.
    edit.setBackgroundVisible(true);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(edit.palette().color(group, QPalette::Base), QColor(Qt::transparent)) << group;
    edit.setBackgroundVisible(false);
    EXPECT_FALSE(edit.backgroundVisible());
    EXPECT_EQ(edit.palette().color(QPalette::Active, QPalette::Base),
              QApplication::palette().color(QPalette::Active, QPalette::Base));
}

TEST_F(TextEditTest, BrowserWithAutoResizeFollowsItsDocumentHeight)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* browser = new CIxoTextBrowser(&window);
    layout->addWidget(browser);
    layout->addStretch();
    window.resize(300, 400);
    ASSERT_TRUE(showAndWait(&window));
    const int frame = frameWidthOf(browser);
    // Switched on, it takes the present document's height at once.
    browser->setPlainText(lines(1));
    browser->setAutoResize(true);
    browser->setAutoResize(true); // once connected is enough
    // The browser's maximum height is the document's height plus the frame on both sides, for
    // example 18 + 2 * 1 = 20.
    EXPECT_EQ(browser->maximumHeight(),
              int(browser->document()->documentLayout()->documentSize().height()) + 2 * frame);

    int previous = 0;
    // The counts 6, 2 and 1 make the height grow and then shrink twice, each time to a value
    // different from the one before.
    for (int count : {6, 2, 1}) {
        browser->setPlainText(lines(count));
        const int expected = int(browser->document()->documentLayout()->documentSize().height()) + 2 * frame;
        // Waited for, because the height follows the document after the text changes rather than
        // at once.
        ASSERT_SOON(browser->maximumHeight() == expected);
        EXPECT_EQ(browser->minimumHeight(), expected) << count;
        EXPECT_NE(expected, previous) << "grows and shrinks with the document";
        previous = expected;
    }
    QApplication::processEvents();
    saveScreenshot(&window, "last-of-one-line");

    browser->setAutoResize(false);
    const int fixed = browser->maximumHeight();
    browser->setPlainText(lines(9));
    // Switched off, the browser keeps its last height even when the text grows to nine lines.
    EXPECT_EQ(browser->maximumHeight(), fixed);
}

TEST_F(TextEditTest, EditWithAutoResizeHasNoScrollBarAndFollowsItsDocument)
{
    CIxoTextEdit edit;
    edit.resize(240, 100);
    ASSERT_TRUE(showAndWait(&edit));
    edit.setAutoResize(true);
    edit.setPlainText(lines(4));
    // Auto-resize turns the vertical scroll bar off.
    EXPECT_EQ(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const int expected = int(edit.document()->documentLayout()->documentSize().height());
    // Four lines must give more than 40 px, so the check cannot pass on an empty or one-line
    // height.
    EXPECT_GT(expected, 40);
    ASSERT_SOON(edit.maximumHeight() == expected);
    edit.setAutoResize(false);
    EXPECT_EQ(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << "the bar does not come back";
}

TEST_F(TextEditTest, GuideTextOnlyWhileEmptyAndNotComposing)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new CIxoTextEdit(&window);
    QPalette grey = edit->palette();
    grey.setColor(QPalette::Light, QColor(0x90, 0x90, 0x90));
    edit->setPalette(grey);
    edit->setGuideText(QStringLiteral("Describe the problem"));
    layout->addWidget(edit);
    window.resize(300, 120);
    ASSERT_TRUE(showAndWait(&window));
    EXPECT_TRUE(edit->isGuideTextShown());
    saveScreenshot(&window, "guide-text");

    QInputMethodEvent composing(QStringLiteral("ka"), {});
    QApplication::sendEvent(edit, &composing);
    EXPECT_FALSE(edit->isGuideTextShown()) << "hidden while a pre-edit text is under way";
    QInputMethodEvent ended;
    QApplication::sendEvent(edit, &ended);
    EXPECT_TRUE(edit->isGuideTextShown());

    edit->setPlainText(QStringLiteral("x"));
    EXPECT_FALSE(edit->isGuideTextShown());
    saveScreenshot(&window, "one-character");
    edit->clear();
    EXPECT_TRUE(edit->isGuideTextShown());
}

TEST_F(TextEditTest, HighlightsCoverEachVisibleMatchFromStartToEnd)
{
    CIxoTextEdit edit;
    edit.resize(300, 120);
    edit.setPlainText(QStringLiteral("ab cd ab ef"));
    ASSERT_TRUE(showAndWait(&edit));
    edit.setHighlightText(QStringLiteral("ab"));
    ASSERT_SOON(edit.highlightRects().size() == 2);

    const QList<QRect> rects = edit.highlightRects();
    for (int i = 0; i < 2; ++i) {
        // In "ab cd ab ef", the two matches start at positions 0 and 6.
        const int start = i == 0 ? 0 : 6;
        QTextCursor from(edit.document());
        from.setPosition(start);
        QTextCursor to(edit.document());
        to.setPosition(start + 2);
        // Each rect runs from the cursor x at the start of the match to the cursor x at its end,
        // and takes its top and bottom from the end cursor.
        EXPECT_EQ(rects.at(i).left(), edit.cursorRect(from).x()) << i;
        EXPECT_EQ(rects.at(i).right(), edit.cursorRect(to).x()) << i;
        EXPECT_EQ(rects.at(i).top(), edit.cursorRect(to).top()) << i;
        EXPECT_EQ(rects.at(i).bottom(), edit.cursorRect(to).bottom()) << i;
    }
    paintNow(testStyle(), edit.viewport());
    QList<QRect> drawn;
    // Duplicates are dropped, since a paint may draw the same highlight more than once.
    for (const Record& r : testStyle()->recordsOf(Kind::Primitive, IxoStyle::PE_TextEditHighlight)) {
        if (!drawn.contains(r.rect))
            drawn << r.rect;
    }
    EXPECT_EQ(drawn, rects);
    saveScreenshot(&edit, "two-matches");

    edit.setHighlightText(QString());
    ASSERT_SOON(edit.highlightRects().isEmpty());
}

TEST_F(TextEditTest, HighlightSearchFollowsCaseAndWholeWordFlags)
{
    struct FlagCase
    {
        QTextDocument::FindFlags flags;
        int matches;
    };
    // In "Ab ab abc": no flags match all three words; case-sensitive matches "ab" and "abc"; whole
    // words matches "Ab" and "ab"; both flags match only "ab".
    const FlagCase cases[] = {
        {{}, 3},
        {QTextDocument::FindCaseSensitively, 2},
        {QTextDocument::FindWholeWords, 2},
        {QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords, 1},
    };
    CIxoTextEdit edit;
    edit.resize(300, 120);
    edit.setPlainText(QStringLiteral("Ab ab abc"));
    ASSERT_TRUE(showAndWait(&edit));
    for (const FlagCase& c : cases) {
        // From no match at all, so that a count left by the case before
        // cannot pass for this one.
        edit.setHighlightText(QStringLiteral("zz"));
        ASSERT_SOON(edit.highlightRects().isEmpty());
        edit.setHighlightText(QStringLiteral("ab"), c.flags);
        ASSERT_SOON(edit.highlightRects().size() == c.matches) << int(c.flags);
        // After a short wait the count must still hold, so a search still running cannot pass the
        // check early.
        QTest::qWait(50);
        EXPECT_EQ(edit.highlightRects().size(), c.matches) << int(c.flags);
    }
}

TEST_F(TextEditTest, MatchesBelowTheVisibleAreaAreHighlightedAfterAScroll)
{
    CIxoTextEdit edit;
    edit.resize(200, 80);
    edit.setPlainText(QStringLiteral("needle\n") + lines(40) + QStringLiteral("\nneedle"));
    ASSERT_TRUE(showAndWait(&edit));
    edit.setHighlightText(QStringLiteral("needle"));
    // Gives the search time to settle before the count is checked; only the first needle is in
    // view at the top.
    QTest::qWait(600);
    ASSERT_SOON(edit.highlightRects().size() == 1);
    EXPECT_LT(edit.highlightRects().first().top(), 40);

    edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
    // Scrolled to the end, the one highlighted match is the last needle, far below 200 px in
    // document coordinates.
    ASSERT_SOON(edit.highlightRects().size() == 1 && edit.highlightRects().first().top() > 200);
    // Stored in document coordinates, painted where the match now stands.
    paintNow(testStyle(), edit.viewport());
    const QList<Record> drawn = testStyle()->recordsOf(Kind::Primitive, IxoStyle::PE_TextEditHighlight);
    ASSERT_FALSE(drawn.isEmpty());
    // The last highlight drawn is at the stored rect of the match.
    EXPECT_EQ(drawn.last().rect, edit.highlightRects().first());
}

TEST_F(TextEditTest, OneLineEditKeepsTheWheelFromItsParent)
{
    // An accepted wheel event goes no further up to the parent.
    struct WheelCase
    {
        const char* name;
        bool bLibraryEdit;
        QString text;
        bool bAccepted;
    };
    // A one-line toolkit edit lets the wheel pass up, a one-line library edit keeps it, and a
    // library edit with two short lines lets it pass again.
    const WheelCase cases[] = {
        {"toolkit edit, one line", false, QStringLiteral("one line"), false},
        {"library edit, one line", true, QStringLiteral("one line"), true},
        {"library edit, two short lines", true, QStringLiteral("one\ntwo"), false},
    };
    for (const WheelCase& c : cases) {
        QWidget parent;
        auto* layout = new QVBoxLayout(&parent);
        QTextEdit* edit = c.bLibraryEdit ? new CIxoTextEdit(&parent) : new QTextEdit(&parent);
        edit->setPlainText(c.text);
        layout->addWidget(edit);
        parent.resize(300, 200);
        ASSERT_TRUE(showAndWait(&parent));
        EXPECT_EQ(sendWheel(edit), c.bAccepted) << c.name;
    }
}

TEST_F(TextEditTest, StandardActionsStopAtTheUnicodeControlSubmenu)
{
    QMenu standard;
    QAction* undo = standard.addAction(QStringLiteral("Undo"));
    QAction* copy = standard.addAction(QStringLiteral("Copy"));
    auto* unicode = new QUnicodeControlCharacterMenu;
    unicode->setTitle(QStringLiteral("Insert Unicode control character"));
    QPointer<QAction> unicodeAction = standard.addMenu(unicode);
    standard.addAction(QStringLiteral("After the submenu"));
    CIxoMenu menu(nullptr, false);
    // Takes the actions that come before the Unicode control submenu.
    IxoEditContextMenu::takeStandardActions(&standard, &menu);
    // The library menu gets Undo and Copy in their order; the submenu's action is deleted, and the
    // standard menu keeps its other three actions.
    EXPECT_EQ(menu.actions(), (QList<QAction*>{undo, copy}));
    EXPECT_TRUE(unicodeAction.isNull());
    EXPECT_EQ(standard.actions().size(), 3);
    // Adding the submenu to a menu does not make the menu own it, so the test deletes it itself.
    delete unicode;
}

TEST_F(TextEditTest, ContextMenuIsTheLibraryMenuWithoutShortcutTexts)
{
    CIxoTextEdit edit;
    edit.setPlainText(QStringLiteral("some text"));
    edit.selectAll();
    edit.resize(240, 100);
    ASSERT_TRUE(showAndWait(&edit));
    MenuSnapshot snapshot;
    // Armed before the event, because the context menu runs inside sendEvent.
    snapshotNextPopup(&snapshot, QStringLiteral("context-menu"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), edit.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(edit.viewport(), &event);
    EXPECT_TRUE(snapshot.bLibraryMenu);
    EXPECT_FALSE(snapshot.bShortcutsVisible);
    EXPECT_FALSE(snapshot.texts.isEmpty());
    // Copy must appear exactly once among the visible items.
    EXPECT_TRUE(snapshot.texts.filter(QStringLiteral("Copy")).size() == 1) << snapshot.texts.join('|').toStdString();
}

#include "IxoTextEditTest.moc"
