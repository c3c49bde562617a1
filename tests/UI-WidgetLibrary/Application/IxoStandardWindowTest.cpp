/*
 * Tests CIxoStandardWindow against a fake window system whose journal records the native calls the
 * window makes, so tests can check moves, glass frame extensions and system-move requests as well
 * as geometry, flags, masks and pixels. The fixture installs a caption test style and clears the
 * cached DWM functions before and after each test. It starts with composition off. Tests change
 * the fake's version, composition or systemMoveWorks before they construct a window. Helpers give
 * a window content at a known size and place, show it, trigger caption commands through their
 * actions and drag the caption with the left button.
 */
#include "UI-WidgetLibrary/Application/IxoStandardWindow.h"

#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "UI-WidgetLibrary/Application/IxoCaptionMenuBar.h"
#include "UI-WidgetLibrary/Application/IxoDwmFunctions.h"
#include "UI-WidgetLibrary/Application/IxoNativeWindow.h"
#include "UI-WidgetLibrary/Application/IxoResizeFrame.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "tests/UI-WidgetLibrary/Application/WindowTestHelpers.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSizeGrip>

using namespace WindowTest;
using Command = CIxoCaptionMenuBar::Command;

namespace {

// Without the maximise hint the window is fixed-size: the first test expects no resize frame and
// no size grip for these flags.
const Qt::WindowFlags kMinimiseOnly = Qt::Window | Qt::WindowMinimizeButtonHint;
// Adding the maximise hint is what the tests tie to one resize frame, one size grip and a Maximise
// caption button.
const Qt::WindowFlags kResizable = Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// The fake's journal line of a SetWindowPos to the rectangle without a
// z-order change.
QString moveWithoutZOrder(const QRect& r)
{
    // The journal line carries the rectangle as x, y, width and height, so a rect (100, 100, 553,
    // 382) gives "SetWindowPos 100 100 553 382 0x4".
    return QStringLiteral("SetWindowPos %1 %2 %3 %4 0x4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Counts each canClose call in asked and answers with mayClose, so a test can see that the close
// command consults the window before it hides it.
class CClosableWindow : public CIxoStandardWindow {
public:
    using CIxoStandardWindow::CIxoStandardWindow;
    bool mayClose = true;
    int asked = 0;

protected:
    bool canClose() override
    {
        ++asked;
        return mayClose;
    }
};

class StandardWindowTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        style = installCaptionStyle();
        // Clears the DWM cache so nothing queried from an earlier test's fake settings carries
        // into this one.
        CIxoDwmFunctions::instance().forget();
        // Composition is off by default; a test that needs it sets it to true before it constructs
        // its window.
        windows.fake.composition = false;
    }

    void TearDown() override
    {
        // Clears the cache again so this test's fake answers do not outlive it.
        CIxoDwmFunctions::instance().forget();
        WidgetTest::TearDown();
    }

    // A window with some content, shown at the installer's size.
    void fill(CIxoStandardWindow& window)
    {
        window.setWindowTitle(QStringLiteral("Brelt Dorod Installer"));
        auto* text = new QLabel(QStringLiteral("Welcome to the installation of Brelt Dorod."));
        text->setContentsMargins(20, 20, 20, 20);
        window.addContentWidget(text);
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(new QLabel(QStringLiteral("Next >")));
        row->setContentsMargins(20, 0, 20, 40);
        window.addContentLayout(row);
        // A fixed starting rect makes screenshots comparable and gives the restore tests a known
        // normal geometry.
        window.resize(553, 382);
        window.move(100, 100);
    }

    void show(CIxoStandardWindow& window)
    {
        window.show();
        // Lets the queued show, layout and shaping work run before the test inspects the window.
        QApplication::processEvents();
    }

    void click(CIxoStandardWindow& window, int id)
    {
        // Triggers the caption's action directly, which is the same path a button click takes,
        // then processes events so state changes that are posted as events have landed.
        window.captionMenuBar()->commandAction(id)->trigger();
        QApplication::processEvents();
    }

    // Drags the caption's title area by the distance with the left button.
    void dragCaption(CIxoStandardWindow& window, const QPoint& distance)
    {
        CIxoCaptionMenuBar* caption = window.captionMenuBar();
        // The caption-local point (40, 10) is where the drag grabs. With a distance of (60, 30),
        // the release comes 60 px right of the press and 30 px below it, in global coordinates.
        const QPoint grab(40, 10);
        const QPoint start = caption->mapToGlobal(grab);
        press(caption, grab);
        dragToGlobal(caption, start + distance);
        sendMouseAt(caption, QEvent::MouseButtonRelease, start + distance, Qt::LeftButton, Qt::NoButton);
    }

    // Holds the fake window system for the fixture's lifetime; tests read and set fake.version,
    // fake.composition, fake.systemMoveWorks and fake.journal through it.
    WindowSystemTestControl::ScopedFake windows;
    CCaptionTestStyle* style = nullptr;
};

} // namespace

TEST_F(StandardWindowTest, OnlyAResizableWindowHasAResizeRingAndSizeGrip)
{
    CIxoStandardWindow fixed(nullptr, kMinimiseOnly);
    EXPECT_TRUE(fixed.findChildren<CIxoResizeFrame*>().isEmpty());
    EXPECT_TRUE(fixed.findChildren<QSizeGrip*>().isEmpty());

    CIxoStandardWindow resizable(nullptr, kResizable);
    EXPECT_EQ(resizable.findChildren<CIxoResizeFrame*>().size(), 1);
    const QList<QSizeGrip*> grips = resizable.findChildren<QSizeGrip*>();
    ASSERT_EQ(grips.size(), 1);
    EXPECT_EQ(grips.first()->property(IxoStyle::kStyleRoleProperty).toString(),
              QStringLiteral("ixo.commonuilibrary.window.main.sizeGrip"));
    resizable.resize(500, 400);
    show(resizable);
    const int grip = style->pixelMetric(QStyle::PM_SizeGripSize);
    // The grip sits one pixel in from the bottom-right corner. For a 500 by 400 window and a grip
    // size of 16, it is at (483, 383) and 16 px square.
    EXPECT_EQ(grips.first()->geometry(), QRect(500 - grip - 1, 400 - grip - 1, grip, grip));
}

TEST_F(StandardWindowTest, FlagsGlassAndShapeFollowTheSystemAndComposition)
{
    // Each case sets the fake's system version, DWM presence and composition, and whether the
    // window is translucent. It then gives the expected composition state, the glass extension and
    // whether a mask is set.
    struct Case {
        const char* name;
        int version;
        bool dwm;
        bool composition;
        bool compositionOn;
        bool glass;
        bool translucent;
        bool masked;
    };
    // Glass shows only through a translucent window; an opaque one keeps
    // the style's rounded shape, or its square corners would show.
    const Case cases[] = {
        {"xp", WinWindows::WV_XP, false, false, false, false, false, true},
        {"vista without composition", WinWindows::WV_VISTA, true, false, false, false, false, true},
        {"windows 7 with composition", WinWindows::WV_WINDOWS7, true, true, true, true, false, true},
        {"windows 7 with composition, translucent", WinWindows::WV_WINDOWS7, true, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgotten inside the loop, so each case's window queries the fake again instead of
        // reusing the previous case's answers.
        CIxoDwmFunctions::instance().forget();
        windows.fake.version = c.version;
        windows.fake.desktopWindowManager = c.dwm;
        windows.fake.composition = c.composition;
        windows.fake.journal.clear();
        CIxoStandardWindow window(nullptr, kMinimiseOnly);
        window.setAttribute(Qt::WA_TranslucentBackground, c.translucent);
        window.resize(300, 200);
        window.show(); // shown, the window shapes itself for what it now is

        EXPECT_EQ(window.isCompositionEnabled(), c.compositionOn);
        // Margins of -1 on every side are the full-window glass extension; the table expects it
        // only when composition is on.
        EXPECT_EQ(windows.fake.journal.contains(QStringLiteral("DwmExtendFrameIntoClientArea -1 -1 -1 -1")), c.glass);
        // In the table, only the translucent window with composition is left unmasked.
        EXPECT_EQ(!window.mask().isEmpty(), c.masked);
        EXPECT_EQ(window.property(IxoStyle::kStyleRoleProperty).toString(), QStringLiteral("ixo.commonuilibrary.window.main"));
        const Qt::WindowFlags flags = window.windowFlags();
        // On XP the window is frameless with no native title or buttons; without composition only
        // Window and Customize remain, and with composition the window keeps a native,
        // non-frameless frame.
        if (c.version == WinWindows::WV_XP) {
            EXPECT_TRUE(flags & Qt::FramelessWindowHint);
            EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
            EXPECT_FALSE(flags & (Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                  | Qt::WindowCloseButtonHint));
        } else if (!c.compositionOn) {
            EXPECT_EQ(flags, Qt::Window | Qt::CustomizeWindowHint);
        } else {
            EXPECT_TRUE(flags & Qt::Window);
            EXPECT_FALSE(flags & Qt::FramelessWindowHint);
        }
    }
}

TEST_F(StandardWindowTest, TheCaptionShowsTheTitleAndTheButtonsOfTheFlags)
{
    CIxoStandardWindow window(nullptr, kMinimiseOnly);
    fill(window);
    show(window);
    CIxoCaptionMenuBar* caption = window.captionMenuBar();
    ASSERT_TRUE(caption);
    // The caption is installed as the main window's menu widget, which is how captionMenuBar finds
    // it.
    EXPECT_EQ(window.menuWidget(), caption);
    EXPECT_EQ(caption->title(), QStringLiteral("Brelt Dorod Installer"));
    // The caption's hints are the flags the window was constructed with.
    EXPECT_EQ(caption->windowHints(), kMinimiseOnly);
    EXPECT_FALSE(caption->buttonRect(Command::Close).isNull());
    EXPECT_FALSE(caption->buttonRect(Command::Minimise).isNull());
    // kMinimiseOnly lacks the maximise hint, so there is no Maximise button and its rect is null.
    EXPECT_TRUE(caption->buttonRect(Command::Maximise).isNull());
    saveScreenshot(&window, "normal");

    // The content area is painted in the window colour, the side lines in the
    // mid colour.
    const QPoint inContent(window.width() / 2, caption->geometry().bottom() + 5);
    // A point near the bottom right, inside the content area, must be in the palette's Window
    // colour.
    EXPECT_EQ(colourAt(&window, QPoint(window.width() - 30, window.height() - 60)).rgb(),
              window.palette().color(QPalette::Window).rgb());
    // Column 0 at a content row is the side line, in the palette's Mid colour.
    EXPECT_EQ(colourAt(&window, QPoint(0, inContent.y())).rgb(), window.palette().color(QPalette::Mid).rgb());

    // Another menu bar is no caption.
    window.setMenuBar(new QMenuBar);
    // Once a plain menu bar replaces the caption as the menu widget, captionMenuBar answers null.
    EXPECT_EQ(window.captionMenuBar(), nullptr);
    window.setCaptionButtonEnabled(Qt::WindowCloseButtonHint, false);
}

// The strip under the content is the picture the style answers, whatever
// style the program installs.
TEST_F(StandardWindowTest, TheBottomStripIsTheStylesPicture)
{
    CIxoStandardWindow window(nullptr, kMinimiseOnly);
    fill(window);
    show(window);
    // The style's picture for the bottom strip; its top-middle pixel is the reference colour for
    // the check below.
    const QImage answer = style->standardPixmap(IxoStyle::SP_StandardWindowBottom, nullptr, &window).toImage();
    ASSERT_FALSE(answer.isNull());
    const QRgb picture = answer.pixel(answer.width() / 2, 0);
    // The reference must differ from the Window colour, or a plain background would pass the pixel
    // checks.
    ASSERT_NE(picture, window.palette().color(QPalette::Window).rgb());
    const QImage drawn = window.grab().toImage();
    saveScreenshot(&window, "bottom strip");
    // It starts on the content's last row, which the content leaves unpainted.
    const int y0 = window.centralWidget()->geometry().bottom();
    ASSERT_LT(y0, drawn.height());
    // Checks 2 px from the left edge, the centre, and 3 px from the right edge of that row.
    for (int x : {2, window.width() / 2, window.width() - 3})
        EXPECT_EQ(drawn.pixel(x, y0), picture) << x;
}

TEST_F(StandardWindowTest, CaptionButtonHintsMapToCommands)
{
    struct Case {
        Qt::WindowType hint;
        int id;
    };
    // Each hint, when disabled, must disable its command's action; the context-help hint is
    // expected to act on Restore.
    const Case cases[] = {
        {Qt::WindowCloseButtonHint, Command::Close},
        {Qt::WindowMinimizeButtonHint, Command::Minimise},
        {Qt::WindowMaximizeButtonHint, Command::Maximise},
        {Qt::WindowContextHelpButtonHint, Command::Restore},
    };
    CIxoStandardWindow window(nullptr, kResizable);
    // Maximised, so that Restore is one of the commands that can be enabled.
    window.setWindowState(Qt::WindowMaximized);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Refreshes the buttons for the maximised state, so each case starts from the actions a
        // maximised window has.
        window.captionMenuBar()->updateButtons(Qt::WindowMaximized, false);
        window.setCaptionButtonEnabled(c.hint, false);
        EXPECT_FALSE(window.captionMenuBar()->commandAction(c.id)->isEnabled());
        window.setCaptionButtonEnabled(c.hint, true);
    }
}

TEST_F(StandardWindowTest, AModalDialogDimsTheContentAndDisablesTheCaption)
{
    CIxoStandardWindow window(nullptr, kResizable);
    fill(window);
    show(window);
    EXPECT_FALSE(window.isBlocked());

    QDialog dialog(&window);
    dialog.setModal(true);
    dialog.resize(200, 100);
    dialog.show();
    QApplication::processEvents();
    ASSERT_TRUE(window.isBlocked());
    CIxoCaptionMenuBar* caption = window.captionMenuBar();
    // Command ids 1 to 6 each have an action, and each must be disabled while the dialog blocks
    // the window.
    for (int id = 1; id <= 6; ++id)
        EXPECT_FALSE(caption->commandAction(id)->isEnabled()) << id;
    const QRect c = caption->geometry();
    QWidget* layer = nullptr;
    // The dim layer is found as a visible direct child that starts just under the caption and
    // spans the full width; if several match, the last one wins.
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->geometry().top() == c.bottom() + 1 && child->width() == window.width())
            layer = child;
    }
    ASSERT_TRUE(layer);
    // The layer covers everything below the caption: it is the window's full width and the
    // window's height minus the caption's.
    EXPECT_EQ(layer->geometry(), QRect(c.left(), c.bottom() + 1, window.width(), window.height() - c.height()));
    saveScreenshot(&window, "dimmed");

    // The layer follows a resize while it shows.
    window.resize(600, 420);
    QApplication::processEvents();
    // After a resize to 600 by 420 with a caption 30 px high, the layer must be 600 by 390.
    EXPECT_EQ(layer->size(), QSize(600, 420 - c.height()));

    dialog.close();
    QApplication::processEvents();
    EXPECT_FALSE(window.isBlocked());
    // Close and Maximise come back once the dialog closes; the window is not maximised, so
    // Maximise is enabled.
    EXPECT_TRUE(caption->commandAction(Command::Close)->isEnabled());
    EXPECT_TRUE(caption->commandAction(Command::Maximise)->isEnabled());
}

TEST_F(StandardWindowTest, TheCloseButtonClosesOnlyWhenTheWindowAgrees)
{
    CClosableWindow window(nullptr, kMinimiseOnly);
    show(window);
    window.mayClose = false;
    // With mayClose false, the window is asked once and stays visible.
    click(window, Command::Close);
    EXPECT_EQ(window.asked, 1);
    EXPECT_TRUE(window.isVisible());

    window.mayClose = true;
    // With consent the same command hides the window.
    click(window, Command::Close);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StandardWindowTest, MinimiseMaximiseAndRestoreWithoutComposition)
{
    CIxoStandardWindow window(nullptr, kResizable);
    fill(window);
    show(window);
    const QRect normal = window.geometry();

    click(window, Command::Maximise);
    EXPECT_TRUE(window.isMaximized());
    // While maximised, Restore is offered and Maximise is not.
    EXPECT_TRUE(window.captionMenuBar()->commandAction(Command::Restore)->isEnabled());
    EXPECT_FALSE(window.captionMenuBar()->commandAction(Command::Maximise)->isEnabled());
    saveScreenshot(&window, "maximised");

    click(window, Command::Restore);
    EXPECT_FALSE(window.isMaximized());
    // Restore brings back exactly the geometry from before the maximise.
    EXPECT_EQ(window.geometry(), normal);

    click(window, Command::Minimise);
    EXPECT_TRUE(window.isMinimized());
}

TEST_F(StandardWindowTest, RestoreWithCompositionMovesTheWindowBackToWhereItWas)
{
    windows.fake.composition = true;
    CIxoStandardWindow window(nullptr, kResizable);
    fill(window);
    show(window);
    const QRect normal = window.geometry();
    click(window, Command::Maximise);
    ASSERT_TRUE(window.isMaximized());
    windows.fake.journal.clear();

    click(window, Command::Restore);
    EXPECT_FALSE(window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    // With composition, Restore issues exactly one native move, to the saved normal rect and
    // without a z-order change.
    EXPECT_EQ(windows.fake.journal.filter(QStringLiteral("SetWindowPos")),
              QStringList{moveWithoutZOrder(normal)});

    // The saved geometry is used once.
    window.showMaximized();
    QApplication::processEvents();
    windows.fake.journal.clear();
    click(window, Command::Restore);
    EXPECT_TRUE(windows.fake.journal.filter(QStringLiteral("SetWindowPos")).isEmpty());
}

TEST_F(StandardWindowTest, RestoreAfterACaptionDragOffScreenUsesTheDraggedFromGeometry)
{
    windows.fake.composition = true;
    CIxoStandardWindow window(nullptr, kResizable);
    // Kept off screen so the caption drag moves the widget without a real window under it.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    fill(window);
    show(window);
    const QRect before = window.geometry();
    const QPoint beforePos = window.pos();
    dragCaption(window, QPoint(60, 30));
    // The drag moves the window by exactly the drag distance.
    EXPECT_EQ(window.pos(), beforePos + QPoint(60, 30));
    saveScreenScene(QStringLiteral("dragged"), {before});

    window.showMaximized();
    QApplication::processEvents();
    windows.fake.journal.clear();
    click(window, Command::Restore);
    // Restore goes back to the rect from before the drag, not to one offset by (60, 30).
    EXPECT_EQ(windows.fake.journal.filter(QStringLiteral("SetWindowPos")),
              QStringList{moveWithoutZOrder(before)});
}

TEST_F(StandardWindowTest, MoveAndSizeCommandsGoToTheWindowSystemUnlessMaximised)
{
    CIxoStandardWindow window(nullptr, kResizable);
    show(window);
    windows.fake.journal.clear();
    click(window, Command::Move);
    // A Move command releases the mouse capture and then asks the window system to move, in that
    // order and with nothing else.
    EXPECT_EQ(windows.fake.journal, (QStringList{QStringLiteral("ReleaseCapture"), QStringLiteral("SystemMove")}));

    windows.fake.journal.clear();
    click(window, Command::Size);
    EXPECT_EQ(windows.fake.journal.first(), QStringLiteral("ReleaseCapture"));

    window.showMaximized();
    QApplication::processEvents();
    windows.fake.journal.clear();
    // Enabled by hand so that the trigger reaches the window; the empty journal then shows the
    // maximised window ignores Move.
    window.captionMenuBar()->commandAction(Command::Move)->setEnabled(true);
    click(window, Command::Move);
    EXPECT_TRUE(windows.fake.journal.isEmpty());
}

TEST_F(StandardWindowTest, WhereTheWindowSystemCannotTheWindowMenuMovesAndSizesTheWindowItself)
{
    struct Case {
        const char* name;
        int command;
        QPoint firstStep;
        int arrowKey;
        QRect (*expected)(const QRect& start);
    };
    // With the pointer step (30, 20) and one arrow key of 8 px, Move shifts a window at (100, 100)
    // to (138, 120), and Size grows a window 553 by 382 to 583 by 410.
    const Case cases[] = {
        {"move", Command::Move, QPoint(30, 20), Qt::Key_Right,
         [](const QRect& r) { return r.translated(30 + 8, 20); }},
        {"size", Command::Size, QPoint(30, 20), Qt::Key_Down,
         [](const QRect& r) { return QRect(r.topLeft(), r.size() + QSize(30, 20 + 8)); }},
    };
    // The fake reports that the system move fails, so the window has to run the move or size mode
    // itself.
    windows.fake.systemMoveWorks = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CIxoStandardWindow window(nullptr, kResizable);
        fill(window);
        show(window);
        const QRect start = window.geometry();
        const QPoint pointer = QCursor::pos();

        click(window, c.command);
        // The pointer step is relative to where the cursor stood when the command started.
        sendMouseAt(&window, QEvent::MouseMove, pointer + c.firstStep, Qt::NoButton, Qt::NoButton);
        QKeyEvent arrow(QEvent::KeyPress, c.arrowKey, Qt::NoModifier);
        QApplication::sendEvent(&window, &arrow);
        EXPECT_EQ(window.geometry(), c.expected(start));
        saveScreenScene(QLatin1String(c.name), {start});

        // A click ends it; later moves leave the window alone.
        sendMouseAt(&window, QEvent::MouseButtonPress, pointer + c.firstStep, Qt::LeftButton, Qt::LeftButton);
        // After the click, a move of (200, 200) must leave the geometry where the click left it.
        sendMouseAt(&window, QEvent::MouseMove, pointer + QPoint(200, 200), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(window.geometry(), c.expected(start));

        // Escape puts the window back.
        click(window, c.command);
        sendMouseAt(&window, QEvent::MouseMove, pointer + QPoint(50, 50), Qt::NoButton, Qt::NoButton);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&window, &escape);
        EXPECT_EQ(window.geometry(), c.expected(start));
    }
}

TEST_F(StandardWindowTest, DraggingTheCaptionMovesTheWindow)
{
    struct Case {
        const char* name;
        bool systemMoveWorks;
        QPoint moved;
    };
    const Case cases[] = {
        {"by the window system", true, QPoint(0, 0)},
        {"by itself where the window system cannot", false, QPoint(60, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In both cases the window first asks the window system to move; the fake only moves
        // nothing itself.
        windows.fake.systemMoveWorks = c.systemMoveWorks;
        windows.fake.journal.clear();
        CIxoStandardWindow window(nullptr, kMinimiseOnly);
        fill(window);
        show(window);
        const QPoint before = window.pos();
        dragCaption(window, QPoint(60, 30));
        EXPECT_TRUE(windows.fake.journal.contains(QStringLiteral("SystemMove")));
        // If the system move works, the fake leaves the position unchanged; if it fails, the
        // window follows the drag of (60, 30) itself.
        EXPECT_EQ(window.pos(), before + c.moved);
        saveScreenScene(QLatin1String(c.name), {QRect(before, window.size())});
    }
}
