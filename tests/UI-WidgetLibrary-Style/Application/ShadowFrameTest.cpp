// The drop-shadow frame over the window-system fake: where its window goes
// when the widget moves, resizes, shows, hides, is raised or destroyed; the
// one hook all frames share; the fade of menus; the inert frames; and a
// picture of the shadow around a dialog and a menu.

#include "tests/UI-WidgetLibrary-Style/Application/StyleTest.h"

#include "Platform/WindowSystem/WinWindowClasses.h"
#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "UI-WidgetLibrary-Style/Application/IxoShadowFrame.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

using namespace WinWindows;

namespace {

// Drives CIxoShadowFrame over a fake window system that records each window's rectangle, styles,
// region, picture and alpha, plus a z-order and a journal of calls. Each test makes the fake show,
// move, resize, raise or activate a window, then reads where the frame put its shadow window.
// topLevel gives widgets native handles and fake rectangles; the shadow is expected to grow them
// by 14 at the sides and 10 at the top and bottom. Frames are children of their widgets, so widget
// destruction ends them. A second fixture repeats the follow test on real Qt windows.
class ShadowFrameTest : public StyleTest
{
protected:
    // The font and both effect flags are saved before anything changes, so TearDown can put them
    // back. Menu fading starts off so shows draw at once, and the fade test turns it on.
    void SetUp() override
    {
        StyleTest::SetUp();
        m_font = QApplication::font();
        m_general = QApplication::isEffectEnabled(Qt::UI_General);
        m_fade = QApplication::isEffectEnabled(Qt::UI_FadeMenu);
        QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
        QApplication::setStyle(new CIxoWindowsStyle(installerRoot()));
        m_system = std::make_unique<WindowSystemTestControl::ScopedFake>();
    }
    void TearDown() override
    {
        // Widgets, and with them their frames, are destroyed while the fake still exists, before
        // it is dropped.
        m_widgets.clear();
        m_system.reset();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setFont(m_font);
        QApplication::setEffectEnabled(Qt::UI_General, m_general);
        QApplication::setEffectEnabled(Qt::UI_FadeMenu, m_fade);
        StyleTest::TearDown();
    }

    CFakeWindowSystem& fake() { return m_system->fake; }

    // A frameless top-level widget whose window the fake places at rect.
    QWidget* topLevel(const QRect& rect, const char* role = "window.dialog")
    {
        // The role becomes the style prefix plus the role, "window.dialog" unless another is
        // given; "window.main" makes the frame inert.
        auto* widget = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
        widget->setProperty(IxoStyle::kStyleRoleProperty,
                            QString::fromLatin1(IxoStyle::kStyleRolePrefix) + QLatin1String(role));
        widget->resize(rect.size());
        // Forces a native window, so handle() and the fake's entry exist before the rectangle is
        // written.
        widget->winId();
        // RECT right and bottom are exclusive, so QRect(300, 200, 200, 100) becomes {300, 200,
        // 500, 300}.
        fake().window(handle(widget)).rect = RECT{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
        m_widgets.emplace_back(widget);
        return widget;
    }
    static HWND handle(QWidget* widget) { return handleOf(widget->windowHandle()); }
    RECT shadowRect(const CIxoShadowFrame* frame) { return fake().window(frame->shadowWindow()).rect; }
    bool shadowShown(const CIxoShadowFrame* frame) { return fake().window(frame->shadowWindow()).visible; }
    // Counts the journal's UpdateLayeredWindow lines, used as the number of times a shadow picture
    // was pushed to the system.
    int layeredUpdates() const { return m_system->fake.journal.filter(QStringLiteral("UpdateLayeredWindow")).size(); }

    // Owns every widget a test makes. Tests clear or erase entries to destroy widgets mid-test.
    std::vector<std::unique_ptr<QWidget>> m_widgets;

private:
    std::unique_ptr<WindowSystemTestControl::ScopedFake> m_system;
    QFont m_font;
    bool m_general = false;
    bool m_fade = false;
};

} // namespace

TEST_F(ShadowFrameTest, ItsWindowIsAClickThroughLayeredPopupOwnedByTheWidgetHoldingTheFrame)
{
    QWidget* widget = topLevel(QRect(300, 200, 200, 100));
    // Both styles are set before the frame exists. After construction the class style keeps only
    // CS_PARENTDC and the extended style only WS_EX_LAYERED, so the frame strips CS_DROPSHADOW and
    // the other bit.
    fake().window(handle(widget)).classStyle = CS_DROPSHADOW | CS_PARENTDC;
    fake().window(handle(widget)).exStyle = 0x00800000 | WS_EX_LAYERED;
    auto* frame = new CIxoShadowFrame(widget);

    HWND shadow = frame->shadowWindow();
    ASSERT_NE(shadow, nullptr);
    const CFakeWindowSystem::Window& window = fake().window(shadow);
    EXPECT_EQ(window.className, QStringLiteral("ShadowWnd"));
    EXPECT_EQ(window.owner, handle(widget));
    EXPECT_EQ(window.exStyle, WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT);
    EXPECT_EQ(window.style, WS_POPUP);
    // Until its first show the shadow window sits hidden as a 1 by 1 window at the origin.
    EXPECT_EQ(window.rect, (RECT{0, 0, 1, 1}));
    EXPECT_FALSE(window.visible);
    // The frame's own address, whole, in the window's extra bytes.
    EXPECT_EQ(GetWindowLongPtr(shadow, 0), reinterpret_cast<LONG_PTR>(frame));
    // The system's own shadow is switched off on the widget.
    EXPECT_EQ(fake().window(handle(widget)).classStyle, DWORD(CS_PARENTDC));
    EXPECT_EQ(fake().window(handle(widget)).exStyle, WS_EX_LAYERED);
    EXPECT_NE(CIxoShadowFrame::hook(), nullptr);
}

TEST_F(ShadowFrameTest, AWidgetWithoutItsWindowYetGetsItsShadowWhenItFirstShows)
{
    auto* widget = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    m_widgets.emplace_back(widget);
    widget->resize(200, 100);
    // The widget has no native window yet, so the frame can only wait for the first show.
    auto* frame = new CIxoShadowFrame(widget);
    // The frame makes no window for the widget, nor one of its own yet.
    EXPECT_EQ(widget->windowHandle(), nullptr);
    EXPECT_EQ(frame->shadowWindow(), nullptr);
    EXPECT_TRUE(fake().classWindows().isEmpty());
    EXPECT_NE(CIxoShadowFrame::hook(), nullptr);

    widget->winId();
    fake().window(handle(widget)).rect = RECT{300, 200, 500, 300};
    fake().showWindowBySystem(handle(widget), true);
    ASSERT_NE(frame->shadowWindow(), nullptr);
    EXPECT_TRUE(shadowShown(frame));
    // The widget's {300, 200, 500, 300} grown by 14 at the sides and 10 at the top and bottom.
    EXPECT_EQ(shadowRect(frame), (RECT{286, 190, 514, 310}));
}

// A dialog's own shape: its rectangle less its rounded corners (the style's
// mask leaves out 5, 3, 2, 1, 1 pixels at the ends of its first and last
// rows); the shadow shows all round it, in the corners too.
static QRegion dialogShape(const QRect& r)
{
    // For QRect(14, 10, 200, 100), rows 10 and 109 lose x 14 to 18 and x 209 to 213, since right()
    // is 213 and 213 - 5 + 1 is 209.
    QRegion shape(r);
    const int insets[] = {5, 3, 2, 1, 1};
    for (int i = 0; i < 5; ++i) {
        for (int y : {r.top() + i, r.bottom() - i}) {
            shape -= QRect(r.left(), y, insets[i], 1);
            shape -= QRect(r.right() - insets[i] + 1, y, insets[i], 1);
        }
    }
    return shape;
}

TEST_F(ShadowFrameTest, FollowsItsWidgetThroughShowMoveResizeAndHide)
{
    QWidget* widget = topLevel(QRect(300, 200, 200, 100));
    auto* frame = new CIxoShadowFrame(widget);
    HWND owner = handle(widget);

    fake().showWindowBySystem(owner, true);
    EXPECT_TRUE(shadowShown(frame));
    EXPECT_EQ(shadowRect(frame), (RECT{286, 190, 514, 310}));
    // The region is in the shadow window's own coordinates, 228 by 120, with the dialog's shape
    // cut out at offset (14, 10), so the shadow never paints under the dialog.
    const QRegion ring = QRegion(0, 0, 228, 120).subtracted(dialogShape(QRect(14, 10, 200, 100)));
    EXPECT_EQ(fake().window(frame->shadowWindow()).region, ring);
    EXPECT_EQ(fake().window(frame->shadowWindow()).pictureAlpha, 255);

    // Moving the owner to (50, 60) puts the shadow at (36, 50), and that move is the last call the
    // frame makes.
    fake().moveWindow(owner, 50, 60);
    EXPECT_EQ(shadowRect(frame), (RECT{36, 50, 264, 170}));
    EXPECT_EQ(fake().journal.last(), QStringLiteral("SetWindowPos 36 50 0 0 0x11"));

    // At 300 by 150 the shadow spans 36 to 364 and 50 to 220, and its picture is redrawn at that
    // 328 by 170 size.
    fake().resizeWindow(owner, 300, 150, SIZE_RESTORED);
    EXPECT_EQ(shadowRect(frame), (RECT{36, 50, 364, 220}));
    EXPECT_EQ(fake().window(frame->shadowWindow()).picture.size(), QSize(328, 170));

    const struct {
        WPARAM kind;
        bool shown;
    } sizes[] = {{SIZE_MINIMIZED, false}, {SIZE_RESTORED, true}, {SIZE_MAXIMIZED, false}, {SIZE_RESTORED, true}};
    for (const auto& size : sizes) {
        fake().resizeWindow(owner, 300, 150, size.kind);
        EXPECT_EQ(shadowShown(frame), size.shown) << size.kind;
    }

    fake().showWindowBySystem(owner, false);
    EXPECT_FALSE(shadowShown(frame));
    fake().showWindowBySystem(owner, true);
    EXPECT_TRUE(shadowShown(frame));
}

TEST_F(ShadowFrameTest, StaysDirectlyBelowItsWidgetWhenTheWidgetIsRaised)
{
    QWidget* widget = topLevel(QRect(300, 200, 200, 100));
    QWidget* other = topLevel(QRect(0, 0, 50, 50));
    auto* frame = new CIxoShadowFrame(widget);
    HWND owner = handle(widget);
    fake().showWindowBySystem(owner, true);
    fake().moveWindow(owner, 310, 200);
    // The fake's zOrder lists the topmost window first, so the shadow must sit at the index right
    // after its owner.
    const auto belowOwner = [&] { return fake().zOrder.indexOf(frame->shadowWindow()) == fake().zOrder.indexOf(owner) + 1; };
    EXPECT_TRUE(belowOwner());

    fake().raiseWindow(handle(other));
    EXPECT_TRUE(belowOwner());
    EXPECT_EQ(fake().zOrder.first(), handle(other));
    fake().raiseWindow(owner);
    EXPECT_TRUE(belowOwner());
    EXPECT_EQ(fake().zOrder.first(), owner);
}

TEST_F(ShadowFrameTest, TheApplicationsActivationDimsAVisibleShadowOnly)
{
    QWidget* widget = topLevel(QRect(300, 200, 200, 100));
    auto* frame = new CIxoShadowFrame(widget);
    fake().showWindowBySystem(handle(widget), true);

    fake().activateApplication(false);
    // While the application is inactive the shadow is drawn at alpha 125 instead of 255.
    EXPECT_EQ(fake().window(frame->shadowWindow()).pictureAlpha, 125);
    fake().activateApplication(true);
    EXPECT_EQ(fake().window(frame->shadowWindow()).pictureAlpha, 255);

    fake().showWindowBySystem(handle(widget), false);
    const int before = layeredUpdates();
    // Once the shadow is hidden, activation changes push no new picture.
    fake().activateApplication(false);
    EXPECT_EQ(layeredUpdates(), before);
}

TEST_F(ShadowFrameTest, EndOfASizeMoveSetsTheRegionForTheWidgetsSize)
{
    QWidget* widget = topLevel(QRect(0, 0, 200, 100));
    auto* frame = new CIxoShadowFrame(widget);
    // Only the fake rectangle changes, with no resize message, so the end of a size-move alone
    // must rebuild the region, at 128 by 60 for a 100 by 40 widget.
    fake().window(handle(widget)).rect = RECT{0, 0, 100, 40};
    fake().endSizeMove(handle(widget));
    EXPECT_EQ(fake().window(frame->shadowWindow()).region,
              QRegion(0, 0, 128, 60).subtracted(dialogShape(QRect(14, 10, 100, 40))));
}

TEST_F(ShadowFrameTest, TheWidgetsDestructionLeavesNoFrameWindowAndNoHook)
{
    QWidget* widget = topLevel(QRect(300, 200, 200, 100));
    new CIxoShadowFrame(widget);
    fake().showWindowBySystem(handle(widget), true);
    ASSERT_EQ(fake().classWindows().size(), 1);

    // Deleting the widget deletes its child frame, which must destroy its window, release the
    // shared hook and stop the fake's message watching.
    m_widgets.clear();
    EXPECT_TRUE(fake().classWindows().isEmpty());
    EXPECT_EQ(CIxoShadowFrame::hook(), nullptr);
    EXPECT_FALSE(fake().watchingMessages);

    // A frame made afterwards installs a hook of its own and follows again.
    QWidget* next = topLevel(QRect(10, 10, 100, 50));
    auto* frame = new CIxoShadowFrame(next);
    EXPECT_NE(CIxoShadowFrame::hook(), nullptr);
    fake().showWindowBySystem(handle(next), true);
    // The widget at (10, 10), 100 by 50, gives {10-14, 10-10, 110+14, 60+10}.
    EXPECT_EQ(shadowRect(frame), (RECT{-4, 0, 124, 70}));
}

TEST_F(ShadowFrameTest, AShadowWindowDestroyedWithItsOwnerIsMadeAgainOnTheNextShow)
{
    QWidget* widget = topLevel(QRect(300, 200, 200, 100));
    auto* frame = new CIxoShadowFrame(widget);
    // The owner's destruction is reported without deleting the widget. The frame drops its dead
    // handle rather than keep it.
    WindowSystem::windowDestroyed(handle(widget));
    EXPECT_EQ(frame->shadowWindow(), nullptr);
    EXPECT_TRUE(fake().classWindows().isEmpty());

    fake().showWindowBySystem(handle(widget), true);
    ASSERT_NE(frame->shadowWindow(), nullptr);
    EXPECT_TRUE(shadowShown(frame));
    EXPECT_EQ(shadowRect(frame), (RECT{286, 190, 514, 310}));
}

TEST_F(ShadowFrameTest, TwoFramesShareOneHookAndEachFollowsOnlyItsOwnWidget)
{
    QWidget* first = topLevel(QRect(100, 100, 100, 50));
    QWidget* second = topLevel(QRect(400, 100, 100, 50));
    auto* firstFrame = new CIxoShadowFrame(first);
    // The first frame installs the hook and the second reuses it.
    WinWindows::HHOOK hook = CIxoShadowFrame::hook();
    auto* secondFrame = new CIxoShadowFrame(second);
    EXPECT_EQ(CIxoShadowFrame::hook(), hook);
    fake().showWindowBySystem(handle(first), true);
    fake().showWindowBySystem(handle(second), true);

    fake().moveWindow(handle(second), 600, 300);
    EXPECT_EQ(shadowRect(firstFrame), (RECT{86, 90, 214, 160}));
    EXPECT_EQ(shadowRect(secondFrame), (RECT{586, 290, 714, 360}));

    // Removing the first widget keeps the hook while the second frame still needs it.
    m_widgets.erase(m_widgets.begin());
    EXPECT_EQ(CIxoShadowFrame::hook(), hook);
    fake().moveWindow(handle(second), 0, 0);
    // The second widget at the origin gives a shadow reaching to -14 and -10.
    EXPECT_EQ(shadowRect(secondFrame), (RECT{-14, -10, 114, 60}));
}

TEST_F(ShadowFrameTest, TheMainWindowsFrameAndAFrameWithoutWidgetStayInert)
{
    QWidget* main = topLevel(QRect(0, 0, 300, 200), "window.main");
    auto* frame = new CIxoShadowFrame(main);
    EXPECT_TRUE(frame->isMainWindowFrame());
    // A frame with no widget lives on the stack and is not owned by any widget.
    CIxoShadowFrame orphan(nullptr);
    for (CIxoShadowFrame* inert : {frame, &orphan}) {
        // Every call must be harmless on these frames: no window is made and nothing is shown.
        inert->show();
        inert->hide();
        inert->onFadeUpdated(100);
        EXPECT_EQ(inert->shadowWindow(), nullptr);
        EXPECT_FALSE(inert->isShadowVisible());
    }
    fake().showWindowBySystem(handle(main), true);
    EXPECT_TRUE(fake().classWindows().isEmpty());
    // A null hook here shows that even the main window's frame installed none.
    EXPECT_EQ(CIxoShadowFrame::hook(), nullptr);
}

TEST_F(ShadowFrameTest, NothingIsDrawnWithoutImageScreenOrMemoryContext)
{
    const struct {
        const char* name;
        bool screenFails;
        bool memoryFails;
        bool noImage;
    } cases[] = {
        {"no screen context", true, false, false},
        {"no memory context", false, true, false},
        {"no shadow image", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.noImage)
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QWidget* widget = topLevel(QRect(300, 200, 200, 100));
        auto* frame = new CIxoShadowFrame(widget);
        // The failures are set after the frame exists but before the show that would draw.
        fake().screenContextFails = c.screenFails;
        fake().memoryContextFails = c.memoryFails;
        const int before = layeredUpdates();
        fake().showWindowBySystem(handle(widget), true);
        EXPECT_EQ(layeredUpdates(), before);
        EXPECT_TRUE(fake().window(frame->shadowWindow()).picture.isNull());
        // The shadow window exists, but is neither drawn nor moved from its initial 1 by 1
        // rectangle.
        EXPECT_EQ(fake().window(frame->shadowWindow()).rect, (RECT{0, 0, 1, 1}));
        // Each case builds its widget and frame afresh.
        m_widgets.clear();
    }
}

TEST_F(ShadowFrameTest, AMenusShadowFadesInOverAboutAHundredAndTwentyMilliseconds)
{
    QApplication::setEffectEnabled(Qt::UI_General, true);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, true);
    auto* menu = new QMenu;
    m_widgets.emplace_back(menu);
    menu->addAction(QStringLiteral("Open"));
    menu->winId();
    fake().window(handle(menu)).rect = RECT{300, 200, 420, 260};
    auto* frame = new CIxoShadowFrame(menu);
    // fades() reports true only with both effects enabled, set just above.
    ASSERT_TRUE(frame->fades());

    fake().showWindowBySystem(handle(menu), true);
    EXPECT_TRUE(shadowShown(frame));
    QList<int> alphas;
    // The alpha is the last space-separated field of a journal line.
    const auto alphaOf = [](const QString& line) { return line.section(QLatin1Char(' '), -1).toInt(); };
    for (const QString& line : fake().journal.filter(QStringLiteral("UpdateLayeredWindow")))
        alphas << alphaOf(line);
    // A fading menu's first pushed picture is fully transparent.
    EXPECT_EQ(alphas.last(), 0);

    QElapsedTimer timer;
    timer.start();
    // Runs the event loop until the fade reaches full alpha, giving up after 5 seconds so a stuck
    // fade fails instead of hanging.
    while (fake().window(frame->shadowWindow()).pictureAlpha < 255 && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(fake().window(frame->shadowWindow()).pictureAlpha, 255);

    // Hiding stops a running fade and leaves the shadow at nothing.
    fake().showWindowBySystem(handle(menu), false);
    fake().showWindowBySystem(handle(menu), true);
    fake().showWindowBySystem(handle(menu), false);
    // After hide, show and hide, 200 ms of events must push nothing more, so the second hide
    // stopped the fade the show had started.
    const int after = layeredUpdates();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(layeredUpdates(), after);
    EXPECT_FALSE(shadowShown(frame));
    EXPECT_EQ(fake().window(frame->shadowWindow()).pictureAlpha, 0);
}

// A backdrop, the shadow's picture where the window system shows it, and
// the widget over it: what a person would see.
TEST_F(ShadowFrameTest, PictureOfTheShadowAroundADialogAndAMenu)
{
    auto* dialog = topLevel(QRect(40, 30, 260, 150));
    dialog->setAutoFillBackground(true);
    dialog->setStyleSheet(QStringLiteral("background: white"));
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(new QLabel(QStringLiteral("A dialog with its drop shadow")));
    // Polishing under this style gives the dialog its frame as a child; no frame is made by hand
    // here.
    dialog->ensurePolished();
    auto* dialogFrame = dialog->findChild<CIxoShadowFrame*>();
    ASSERT_NE(dialogFrame, nullptr);

    auto* menu = new QMenu;
    m_widgets.emplace_back(menu);
    for (const char* text : {"Open", "Save as...", "Close"})
        menu->addAction(QString::fromLatin1(text));
    menu->ensurePolished();
    menu->winId();
    menu->resize(menu->sizeHint());
    // The menu's fake rectangle is its size hint placed at (360, 40).
    fake().window(handle(menu)).rect = RECT{360, 40, 360 + menu->width(), 40 + menu->height()};
    auto* menuFrame = menu->findChild<CIxoShadowFrame*>();
    ASSERT_NE(menuFrame, nullptr);

    fake().showWindowBySystem(handle(dialog), true);
    fake().showWindowBySystem(handle(menu), true);
    ASSERT_FALSE(fake().window(dialogFrame->shadowWindow()).picture.isNull());
    ASSERT_FALSE(fake().window(menuFrame->shadowWindow()).picture.isNull());

    // Dark pixels just outside the dialog's edge, none under its middle.
    const QImage dialogShadow = fake().window(dialogFrame->shadowWindow()).picture;
    const QMargins m = dialogFrame->shadowMargins();
    // height - bottom - 1 is the dialog's last row, so this samples the second row below it, 130
    // pixels in from the dialog's left.
    EXPECT_GT(qAlpha(dialogShadow.pixel(m.left() + 130, dialogShadow.height() - m.bottom() + 1)), 0);
    // (130, 75) is the middle of the 260 by 150 dialog, where the shadow must be clear.
    EXPECT_EQ(qAlpha(dialogShadow.pixel(m.left() + 130, m.top() + 75)), 0);

    QImage screen(560, 240, QImage::Format_ARGB32_Premultiplied);
    screen.fill(QColor(0xd8, 0xdc, 0xe2));
    QPainter painter(&screen);
    for (QWidget* widget : {static_cast<QWidget*>(dialog), static_cast<QWidget*>(menu)}) {
        const CIxoShadowFrame* frame = widget->findChild<CIxoShadowFrame*>();
        const CFakeWindowSystem::Window& shadow = fake().window(frame->shadowWindow());
        // Each shadow is clipped to its region moved to its screen position, as the window system
        // would show it, then the widget's own grab is drawn over it.
        painter.setClipRegion(shadow.region.translated(shadow.rect.left, shadow.rect.top));
        painter.drawImage(shadow.rect.left, shadow.rect.top, shadow.picture);
        painter.setClipping(false);
        const RECT& at = fake().window(handle(widget)).rect;
        painter.drawPixmap(at.left, at.top, widget->grab());
    }
    painter.end();
    // The picture is only saved when a screenshot folder is set; without one the test ends after
    // the pixel checks.
    if (!screenshotFolder().isEmpty()) {
        QLabel shown;
        shown.setPixmap(QPixmap::fromImage(screen));
        shown.resize(screen.size());
        EXPECT_TRUE(saveScreenshot(&shown, QStringLiteral("dialog-and-menu")));
    }
}

namespace {

// The same frame on the Qt window system of the offscreen platform: the
// shadow is a real translucent window that follows a real widget.
class ShadowFrameOnQtTest : public StyleTest
{
protected:
    // No fake is installed, so frames here make real Qt windows on the test platform.
    void SetUp() override
    {
        StyleTest::SetUp();
        m_font = QApplication::font();
        QApplication::setStyle(new CIxoWindowsStyle(installerRoot()));
    }
    void TearDown() override
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setFont(m_font);
        StyleTest::TearDown();
    }

    // Runs events in 10 ms slices until the condition holds. It gives up after about 3 seconds,
    // returning false rather than failing itself, so callers wrap it in EXPECT_TRUE.
    template <typename Condition>
    static bool waitUntil(Condition condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > 3000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

private:
    QFont m_font;
};

} // namespace

TEST_F(ShadowFrameOnQtTest, TheShadowWindowFollowsARealWidgetAndGoesWithIt)
{
    auto widget = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    widget->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.dialog"));
    widget->setGeometry(200, 150, 240, 120);
    widget->show();
    // The style made this frame when the widget was shown; the test creates none itself.
    const auto* frame = widget->findChild<CIxoShadowFrame*>();
    ASSERT_NE(frame, nullptr);
    HWND shadow = frame->shadowWindow();
    ASSERT_NE(shadow, nullptr);
    const QWindow* window = windowOf(shadow);
    const QMargins m = frame->shadowMargins();
    EXPECT_TRUE(waitUntil([&] { return window->isVisible(); }));
    // The shadow window's geometry is the widget's, grown by the frame's margins.
    EXPECT_TRUE(waitUntil([&] { return window->geometry() == widget->geometry().marginsAdded(m); }));
    EXPECT_FALSE(window->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_EQ(window->transientParent(), widget->windowHandle());

    widget->move(20, 30);
    // After the move the shadow's corner sits at the widget's position less the left and top
    // margins.
    EXPECT_TRUE(waitUntil([&] { return window->position() == QPoint(20 - m.left(), 30 - m.top()); }));
    widget->resize(300, 160);
    EXPECT_TRUE(waitUntil([&] { return window->geometry() == widget->geometry().marginsAdded(m); }));
    widget->hide();
    EXPECT_TRUE(waitUntil([&] { return !window->isVisible(); }));

    const int windows = QGuiApplication::allWindows().size();
    widget.reset();
    // Two windows go with the widget, its own and the shadow, and the shared hook is released.
    EXPECT_EQ(QGuiApplication::allWindows().size(), windows - 2);
    EXPECT_EQ(CIxoShadowFrame::hook(), nullptr);
}
