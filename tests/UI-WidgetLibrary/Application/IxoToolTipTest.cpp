/*
 * Tests for CIxoToolTip and the single CIxoToolTipLabel it shows, reached through the static
 * instance pointer. The event filter and showText create or reuse that label, place it beside the
 * cursor within a screen, wrap text that is too wide, run its expiry timer and hide it on input. A
 * hidden label schedules its own deletion, so tests flush DeferredDelete events before checking
 * that a QPointer went null. The fixture fakes the window system so each test sets its own screens
 * and task bar, turns tooltip fading off except where a test turns it on, and deletes any label
 * left at teardown.
 */
#include "UI-WidgetLibrary/Application/IxoToolTip.h"
#include "UI-WidgetLibrary/Application/IxoToolTipLabel.h"

#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QWheelEvent>

using namespace WinWindows;

namespace {

class IxoToolTipTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // Saves both effect flags so TearDown can restore them. Fading is turned off so showing
        // and hiding take effect at once, with no animation in between.
        m_bGeneral = QApplication::isEffectEnabled(Qt::UI_General);
        m_bFading = QApplication::isEffectEnabled(Qt::UI_FadeTooltip);
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    }
    void TearDown() override
    {
        // Deletes a label still alive from the test, then flushes deferred deletions, so no label
        // from this test reaches the next one.
        delete CIxoToolTipLabel::instance;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setEffectEnabled(Qt::UI_General, m_bGeneral);
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, m_bFading);
        WidgetTest::TearDown();
    }

    static CIxoToolTipLabel* label() { return CIxoToolTipLabel::instance; }

    // Flushing posted DeferredDelete events removes the labels that asked for their deletion when
    // they were hidden.
    static void deleteHiddenLabels() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Fakes the window system for the test's lifetime; tests set screens and task bars through
    // m_system.fake.
    WindowSystemTestControl::ScopedFake m_system;
    bool m_bGeneral = false;
    bool m_bFading = false;
};

// One placement case: the test name, the task bar's edge on the primary screen, whether a second
// screen is added to its right, the owner's layout direction and the global cursor point.
struct Placement {
    const char* name;
    UINT taskBarEdge;
    bool secondScreen;
    bool rightToLeft;
    QPoint cursor;
    // Expected top-left from the label's width w and height h.
    std::function<QPoint(int w, int h)> expected;
};

class IxoToolTipPlacement : public IxoToolTipTest, public ::testing::WithParamInterface<Placement> {};

} // namespace

TEST_F(IxoToolTipTest, TheFilterShowsAWidgetsTipAndConsumesTheEvent)
{
    // Installed on the application object, so ToolTip events for every widget pass through the
    // filter.
    CIxoToolTip filter(qApp);
    QWidget withTip;
    withTip.setToolTip(QStringLiteral("Installs the selected products"));
    QWidget withoutTip;

    // A widget with no tool tip makes no label.
    QHelpEvent none(QEvent::ToolTip, QPoint(1, 1), QPoint(300, 200));
    QApplication::sendEvent(&withoutTip, &none);
    EXPECT_EQ(label(), nullptr);

    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(300, 200));
    // sendEvent returns true because the filter consumes the event.
    EXPECT_TRUE(QApplication::sendEvent(&withTip, &help));
    ASSERT_NE(label(), nullptr);
    EXPECT_EQ(label()->text(), withTip.toolTip());
    EXPECT_TRUE(label()->isVisible());
    // From the global point (300, 200) the tip sits two pixels right of and 21 pixels below the
    // cursor, the same offsets the placement cases use, e.g. cursor (500, 500) gives (502, 521).
    EXPECT_EQ(label()->pos(), QPoint(302, 221));
    EXPECT_EQ(label()->tipWidget(), &withTip);
    EXPECT_EQ(label()->property(IxoStyle::kStyleRoleProperty).toString(),
              QStringLiteral("ixo.commonuilibrary.tooltip"));
    // The margin is the style's tooltip frame width plus one.
    EXPECT_EQ(label()->margin(), CRecordingTestStyle::kToolTipFrameWidth + 1);
    saveScreenshot(label(), QStringLiteral("shown"));
    // The style draws the background by the label's role.
    label()->grab();
    // grab paints the label, so the recording style holds a tooltip background record; the last
    // one belongs to this paint.
    const auto backgrounds = testStyle()->recordsOf(CRecordingTestStyle::Kind::Primitive, IxoStyle::PE_ToolTipBackground);
    ASSERT_FALSE(backgrounds.isEmpty());
    EXPECT_EQ(backgrounds.last().role, QStringLiteral("tooltip"));
    EXPECT_EQ(backgrounds.last().rect, label()->rect());
}

TEST_P(IxoToolTipPlacement, StaysBesideTheCursorWithinTheScreen)
{
    const Placement& p = GetParam();
    // A 1920x1080 primary screen with a 40 pixel task bar on the case's edge; the optional second
    // screen is 1280x1024, right of it.
    m_system.fake.setSingleScreen(RECT{0, 0, 1920, 1080}, p.taskBarEdge, 40);
    if (p.secondScreen)
        m_system.fake.addScreen(RECT{1920, 0, 3200, 1024});
    QWidget owner;
    owner.setLayoutDirection(p.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    CIxoToolTip::showText(p.cursor, QStringLiteral("A tip of some width"), &owner);
    ASSERT_NE(label(), nullptr);
    const int w = label()->width();
    const int h = label()->height();
    ASSERT_GT(w, 40);
    ASSERT_GT(h, 10);
    // Worked cases: at cursor x 1915 the tip would pass the right edge, so its right edge goes to
    // 1913, two pixels left of the cursor; at y 1075 its bottom goes to 1072. A cursor at (-50,
    // -30) clamps the tip to (0, 0). "OverBottomTaskBar" puts the tip at y 1041, inside the
    // 1040–1080 task bar band. Right to left puts the tip's right edge two pixels left of the
    // cursor, clamped to 0 at the left edge. Below the second screen the primary screen is used,
    // so the tip is clamped to x 1920 - w.
    EXPECT_EQ(label()->pos(), p.expected(w, h)) << "size " << w << "x" << h;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Screens, IxoToolTipPlacement, ::testing::Values(
    Placement{"Middle", ABE_BOTTOM, false, false, {500, 500}, [](int, int) { return QPoint(502, 521); }},
    Placement{"RightEdge", ABE_BOTTOM, false, false, {1915, 500}, [](int w, int) { return QPoint(1913 - w, 521); }},
    Placement{"BottomEdge", ABE_BOTTOM, false, false, {500, 1075}, [](int, int h) { return QPoint(502, 1072 - h); }},
    Placement{"BottomRightCorner", ABE_BOTTOM, false, false, {1915, 1075}, [](int w, int h) { return QPoint(1913 - w, 1072 - h); }},
    Placement{"LeftOfTheScreen", ABE_BOTTOM, false, false, {-50, -30}, [](int, int) { return QPoint(0, 0); }},
    // The task bar does not count: the tip may lie over it.
    Placement{"OverBottomTaskBar", ABE_BOTTOM, false, false, {500, 1020}, [](int, int) { return QPoint(502, 1041); }},
    Placement{"OverTopTaskBar", ABE_TOP, false, false, {500, 5}, [](int, int) { return QPoint(502, 26); }},
    Placement{"OverLeftTaskBar", ABE_LEFT, false, false, {5, 500}, [](int, int) { return QPoint(7, 521); }},
    Placement{"OverRightTaskBar", ABE_RIGHT, false, false, {1900, 500}, [](int w, int) { return QPoint(1898 - w, 521); }},
    Placement{"SecondScreenRightEdge", ABE_BOTTOM, true, false, {3190, 100}, [](int w, int) { return QPoint(3188 - w, 121); }},
    Placement{"SecondScreenLeftEdge", ABE_BOTTOM, true, false, {1921, 100}, [](int, int) { return QPoint(1923, 121); }},
    // Below the shorter second screen no screen holds the cursor: the
    // widget's (the primary) screen keeps the tip.
    Placement{"BelowTheSecondScreen", ABE_BOTTOM, true, false, {1925, 1060}, [](int w, int h) { return QPoint(1920 - w, 1057 - h); }},
    Placement{"RightToLeft", ABE_BOTTOM, false, true, {500, 500}, [](int w, int) { return QPoint(498 - w, 521); }},
    Placement{"RightToLeftAtTheLeftEdge", ABE_BOTTOM, false, true, {10, 500}, [](int, int) { return QPoint(0, 521); }}
), [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(IxoToolTipTest, APlainTipWiderThanItsScreenWrapsAndStaysOnIt)
{
    // A 1280 pixel wide screen; the text of 40 path segments is asserted wider than it.
    m_system.fake.setSingleScreen(RECT{0, 0, 1280, 1024}, ABE_BOTTOM, 40);
    QWidget owner;
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("C:/Program Files/Brelt/Dorod/part%1 ").arg(i);
    ASSERT_GT(owner.fontMetrics().horizontalAdvance(text), 1280);

    CIxoToolTip::showText(QPoint(600, 400), text, &owner);
    ASSERT_NE(label(), nullptr);
    // The tip wraps instead of spilling: its width and horizontal extent stay within the screen.
    EXPECT_TRUE(label()->wordWrap());
    EXPECT_LE(label()->width(), 1280);
    EXPECT_GE(label()->x(), 0);
    EXPECT_LE(label()->x() + label()->width(), 1280);
    // The wrapped text is whole: the label is as high as its lines.
    EXPECT_GE(label()->height(), label()->heightForWidth(label()->width()));
    saveScreenshot(label(), QStringLiteral("wrapped"));

    // A reused label wraps a new text that is too wide too.
    CIxoToolTip::showText(QPoint(600, 400), QStringLiteral("Short"), &owner);
    // Showing "Short" first makes the label be reused, so this too-wide text goes through the
    // reuse path rather than through creating a label.
    CIxoToolTip::showText(QPoint(600, 400), text + QStringLiteral("again"), &owner);
    ASSERT_NE(label(), nullptr);
    EXPECT_LE(label()->width(), 1280);
}

TEST_F(IxoToolTipTest, ExpiryTimeGrowsWithLongTexts)
{
    // Up to 100 characters the tip expires after 10000 ms. Beyond that each extra character adds
    // 40 ms: 101 gives 10040, and 150 gives 10000 + 50 × 40 = 12000.
    const struct {
        int length;
        int interval;
    } cases[] = {{20, 10000}, {100, 10000}, {101, 10040}, {150, 12000}};
    for (const auto& c : cases) {
        CIxoToolTip::showText(QPoint(100, 100), QString(c.length, QLatin1Char('x')));
        ASSERT_NE(label(), nullptr);
        EXPECT_EQ(label()->expiryInterval(), c.interval) << c.length << " characters";
        // A non-zero id means the expiry timer is running.
        EXPECT_NE(label()->expiryTimerId(), 0);
    }

    // When the expiry timer fires the tip goes; other timers change nothing.
    QPointer<CIxoToolTipLabel> shown = label();
    // A timer event with another id leaves the tip shown; only the expiry timer's own id hides it.
    QTimerEvent other(shown->expiryTimerId() + 1000);
    QApplication::sendEvent(shown, &other);
    EXPECT_TRUE(shown->isVisible());
    QTimerEvent expiry(shown->expiryTimerId());
    QApplication::sendEvent(shown, &expiry);
    EXPECT_TRUE(shown->isHidden());
    // The hidden label is deleted once deferred deletions are flushed.
    deleteHiddenLabels();
    EXPECT_TRUE(shown.isNull());
}

TEST_F(IxoToolTipTest, TheSameTipAgainChangesNothing)
{
    QWidget owner;
    CIxoToolTip::showText(QPoint(200, 200), QStringLiteral("Same"), &owner);
    QPointer<CIxoToolTipLabel> first = label();
    const int timer = first->expiryTimerId();
    const QPoint place = first->pos();

    // The same text and owner at another point keep the label, its timer and its place.
    CIxoToolTip::showText(QPoint(260, 240), QStringLiteral("Same"), &owner);
    EXPECT_EQ(label(), first.data());
    EXPECT_EQ(first->expiryTimerId(), timer);
    EXPECT_EQ(first->pos(), place);

    // A changed text reuses the label, keeps its word wrap and moves it.
    CIxoToolTip::showText(QPoint(200, 200), QStringLiteral("<b>Rich</b> first"), &owner);
    EXPECT_EQ(label(), first.data());
    // After the rich text replaces "Same", word wrap stays as it was set for the plain first text.
    EXPECT_TRUE(first->wordWrap() == Qt::mightBeRichText(QStringLiteral("Same")));
    CIxoToolTip::showText(QPoint(300, 300), QStringLiteral("Other"), &owner);
    EXPECT_EQ(label(), first.data());
    EXPECT_EQ(first->text(), QStringLiteral("Other"));
    // The reused label moves to the new cursor (300, 300) plus the offsets (2, 21).
    EXPECT_EQ(first->pos(), QPoint(302, 321));
}

TEST_F(IxoToolTipTest, AnyClickFocusWheelLeaveOrActivationHidesTheTip)
{
    QWidget elsewhere;
    // Each factory makes a fresh heap event, so every case sends a new event owned by a
    // unique_ptr.
    const auto press = [] { return new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier); };
    const auto release = [] { return new QMouseEvent(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier); };
    const auto doubleClick = [] { return new QMouseEvent(QEvent::MouseButtonDblClick, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier); };
    const auto wheel = [] { return new QWheelEvent(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false); };
    const struct {
        const char* name;
        std::function<QEvent*()> make;
        bool hides;
    } cases[] = {
        {"press", press, true},
        {"release", release, true},
        {"double click", doubleClick, true},
        {"focus in", [] { return new QFocusEvent(QEvent::FocusIn); }, true},
        {"focus out", [] { return new QFocusEvent(QEvent::FocusOut); }, true},
        {"leave", [] { return new QEvent(QEvent::Leave); }, true},
        {"activate", [] { return new QEvent(QEvent::WindowActivate); }, true},
        {"deactivate", [] { return new QEvent(QEvent::WindowDeactivate); }, true},
        {"wheel", wheel, true},
        {"key", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); }, false},
        {"move elsewhere", [] { return new QMouseEvent(QEvent::MouseMove, QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier); }, false},
    };
    // Each case shows a fresh tip at (100, 100) and sends the event to an unrelated widget, so the
    // label must react to events meant for other widgets.
    for (const auto& c : cases) {
        CIxoToolTip::showText(QPoint(100, 100), QStringLiteral("Tip"));
        QPointer<CIxoToolTipLabel> shown = label();
        ASSERT_TRUE(shown && shown->isVisible()) << c.name;
        std::unique_ptr<QEvent> event(c.make());
        QApplication::sendEvent(&elsewhere, event.get());
        // Only a key press and a plain mouse move leave the tip shown.
        EXPECT_EQ(shown->isHidden(), c.hides) << c.name;
        deleteHiddenLabels();
        // Hiding also schedules deletion, while a tip still shown survives the flush.
        EXPECT_EQ(shown.isNull(), c.hides) << c.name;
    }
}

TEST_F(IxoToolTipTest, ATipRectKeepsTheTipOnlyWhileTheMouseIsInside)
{
    QWidget owner;
    owner.resize(200, 100);
    // The tip rect (0, 0, 50, 50) is in owner coordinates.
    CIxoToolTip::showText(QPoint(20, 20), QStringLiteral("Area"), &owner, QRect(0, 0, 50, 50));
    QPointer<CIxoToolTipLabel> shown = label();
    ASSERT_TRUE(shown);
    // (49, 49) is the last pixel inside the rect, so the tip stays.
    QMouseEvent inside(QEvent::MouseMove, QPointF(49, 49), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&owner, &inside);
    EXPECT_TRUE(shown->isVisible());
    // The same text at a point outside the rect counts as a new tip.
    EXPECT_TRUE(shown->tipChanged(QPoint(60, 10), QStringLiteral("Area"), &owner));
    EXPECT_FALSE(shown->tipChanged(QPoint(49, 49), QStringLiteral("Area"), &owner));
    QMouseEvent outside(QEvent::MouseMove, QPointF(60, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // A move outside the rect hides the tip.
    QApplication::sendEvent(&owner, &outside);
    EXPECT_TRUE(shown->isHidden());

    // A null widget is refused while a rect is held.
    CIxoToolTip::showText(QPoint(20, 20), QStringLiteral("Area"), &owner, QRect(0, 0, 50, 50));
    // Captures Qt messages so the warning from the refused call can be checked.
    QtMessageCapture messages;
    label()->setTipRect(nullptr, QRect(1, 1, 5, 5));
    EXPECT_TRUE(messages.contains(QStringLiteral("CIxoToolTipLabel::setTipRect: Cannot pass null widget if rect is set")))
        << messages.lines().join(QLatin1Char('|')).toStdString();
    // The refused call leaves the rect and widget as they were.
    EXPECT_EQ(label()->tipRect(), QRect(0, 0, 50, 50));
    EXPECT_EQ(label()->tipWidget(), &owner);
}

// A hidden label has already asked for its deletion: a tip shown in the
// same turn of the event loop gets a label of its own, which stays.
TEST_F(IxoToolTipTest, ATipRightAfterAHideIsNotLost)
{
    CIxoToolTip::showText(QPoint(100, 100), QStringLiteral("First"));
    QPointer<CIxoToolTipLabel> first = label();
    CIxoToolTip::hideText();
    ASSERT_TRUE(first->isHidden());
    // With fading off, hiding schedules the label's deletion at once.
    EXPECT_TRUE(first->isDeletePending());

    // A new label is made rather than reviving the one pending deletion; after the flush only the
    // new one remains.
    CIxoToolTip::showText(QPoint(100, 100), QStringLiteral("Second"));
    deleteHiddenLabels();
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(label(), nullptr);
    EXPECT_EQ(label()->text(), QStringLiteral("Second"));
    EXPECT_TRUE(label()->isVisible());

    // An empty text makes no label.
    CIxoToolTip::hideText();
    deleteHiddenLabels();
    // An empty text makes no label.
    CIxoToolTip::showText(QPoint(1, 1), QString());
    EXPECT_EQ(label(), nullptr);
}

TEST_F(IxoToolTipTest, ATimedTipIsCentredAndGoesAfterItsTime)
{
    // A timed tip has no owner widget and is centred on the given point; the one pixel tolerance
    // allows odd sizes. It is expected to be gone within 3 seconds, though its expiry interval
    // reads 10000 ms.
    CIxoToolTip::showTimedTip(QStringLiteral("Settings saved"), QPoint(960, 540), 150, false, true);
    QPointer<CIxoToolTipLabel> timed = label();
    ASSERT_TRUE(timed);
    EXPECT_TRUE(timed->isVisible());
    EXPECT_EQ(timed->tipWidget(), nullptr);
    EXPECT_EQ(timed->expiryInterval(), 10000);
    const QRect geometry = timed->geometry();
    EXPECT_LE(qAbs(geometry.center().x() - 960), 1);
    EXPECT_LE(qAbs(geometry.center().y() - 540), 1);
    saveScreenshot(timed, QStringLiteral("timed"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return timed.isNull(); }, 3000));
}

TEST_F(IxoToolTipTest, WithFadingTheTipFadesInAndOut)
{
    // Qt reports the tooltip fade effect enabled only while UI_General is also enabled, so both
    // are set.
    QApplication::setEffectEnabled(Qt::UI_General, true);
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, true);
    ASSERT_TRUE(QApplication::isEffectEnabled(Qt::UI_FadeTooltip));
    CIxoToolTip::showText(QPoint(100, 100), QStringLiteral("Fading"));
    QPointer<CIxoToolTipLabel> fading = label();
    ASSERT_TRUE(fading);
    EXPECT_TRUE(fading->isVisible());
    EXPECT_TRUE(fading->isFadingIn());
    EXPECT_LT(fading->windowOpacity(), 1.0);
    // Opacity reaches 1 only once fading in has finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fading->isFadingIn(); }, 3000));
    EXPECT_DOUBLE_EQ(fading->windowOpacity(), 1.0);

    CIxoToolTip::hideText();
    // A label fading out is still visible until its fade ends.
    EXPECT_TRUE(fading->isFadingOut());
    EXPECT_TRUE(fading->isVisible());
    // A tip while the old one fades out gets a new label.
    CIxoToolTip::showText(QPoint(100, 100), QStringLiteral("Next"));
    // The fading label is gone at once, without any deferred deletion flushed.
    EXPECT_TRUE(fading.isNull());
    QPointer<CIxoToolTipLabel> next = label();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isFadingIn());
    CIxoToolTip::hideText();
    // The second label fades out and is deleted within 3 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return next.isNull(); }, 3000));
}
