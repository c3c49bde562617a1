/*
 * Checks that CIxoDialog behaves the same however it is built. Whatever window flags are asked
 * for, it ends up with one fixed flag set and a style role. Frames named contentFrame or
 * bottomFrame get their roles and margins when they join the dialog. The title-bar colour passes
 * through to a CIxoDialogTitleBar, and the always-on-top toggle keeps a modal exec running. The
 * style's corner cut reshapes the mask on every resize, and wide header labels widen the dialog. A
 * shown dialog centres on its parent, on the main frame, on an inactive window or on a work area.
 * Tests that show windows first create a WindowSystemTestControl::ScopedFake, so screens and
 * native window calls come from a controlled fake.
 */
#include "UI-WidgetLibrary/Application/IxoDialog.h"
#include "UI-WidgetLibrary/Application/IxoOverlappingLabel.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextLabel.h"

#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <QVBoxLayout>

#include <memory>

using namespace ControlTest;

// The installer's main window is recognised by its class name.
class CMainFrame : public QWidget {
    Q_OBJECT
};

namespace {

using IxoDialogTest = WidgetTest;

// Both header tests give this font role 14-point bold in the test style and set it on the header
// widget, so the header's width is measured in a known font.
const char kHeaderRole[] = "common.dialog.header.label";

// A dialog laid out as the system's dialogs are: title bar, content frame
// with a body text, bottom frame with a button.
class CSampleDialog : public CIxoDialog {
public:
    // Zero margins and spacing stack the bar, content and bottom frames with no gaps. The fixed
    // width of 300 and the minimum height of 150 give the mask and placement checks a known size,
    // and tests that need growth lift the width limits again.
    explicit CSampleDialog(QWidget* parent = nullptr)
        : CIxoDialog(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        bar = new CIxoDialogTitleBar(this);
        layout->addWidget(bar);
        auto* content = new QFrame;
        content->setObjectName(QStringLiteral("contentFrame"));
        layout->addWidget(content); // named before it joins: gets its role and margins
        // The layout is kept so header tests can insert a label at index 0, above the body text.
        contentLayout = new QVBoxLayout(content);
        body = new QLabel(QStringLiteral("The body text of a sample dialog."), content);
        body->setWordWrap(true);
        contentLayout->addWidget(body);
        auto* bottom = new QFrame;
        bottom->setObjectName(QStringLiteral("bottomFrame"));
        layout->addWidget(bottom);
        bottom->setFixedHeight(40);
        // setFixedWidth sets both the minimum and the maximum to 300, so the header tests reset
        // both before they expect the dialog to grow.
        setFixedWidth(300);
        setMinimumHeight(150);
    }
    // Kept so tests can check that titleBar() finds this bar and that colour changes reach it.
    CIxoDialogTitleBar* bar = nullptr;
    QVBoxLayout* contentLayout = nullptr;
    QLabel* body = nullptr;
};


// Builds a header of a known length, for example words(3) gives "Header Header Header". A count of
// zero gives an empty string.
QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("Header");
    return list.join(QLatin1Char(' '));
}

} // namespace

// Four differing requests, including no flags and Qt::Tool, must each give the same integer flag
// value; the streamed int(flags) names the case that failed. No system background and no auto-fill
// leave painting the background to the dialog, which a later test checks by pixel.
TEST_F(IxoDialogTest, EveryDialogEndsUpFramelessWhateverItsFlags)
{
    const Qt::WindowFlags asked[] = {Qt::WindowFlags(), Qt::Tool, Qt::Window | Qt::WindowTitleHint,
                                     Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint};
    for (Qt::WindowFlags flags : asked) {
        CIxoDialog dialog(nullptr, flags);
        EXPECT_EQ(int(dialog.windowFlags()), 0x2000803) << int(flags);
        EXPECT_EQ(dialog.property(IxoStyle::kStyleRoleProperty).toString(),
                  QStringLiteral("ixo.commonuilibrary.window.dialog"));
        EXPECT_TRUE(dialog.testAttribute(Qt::WA_NoSystemBackground));
        EXPECT_FALSE(dialog.autoFillBackground());
    }
}

// The first dialog checks frames that were named before setParent: the content frame gets 40
// pixels of margin left and right and the bottom frame gets none. The second dialog shows that a
// frame named once it is already a grandchild is still found by the lookup, but it gets no role
// and keeps zero margins.
TEST_F(IxoDialogTest, FramesNamedWhenTheyJoinGetTheirRolesAndLaterNamesOnlyTheLookup)
{
    CIxoDialog dialog;
    auto* content = new QFrame;
    content->setObjectName(QStringLiteral("contentFrame"));
    content->setParent(&dialog);
    auto* bottom = new QFrame;
    bottom->setObjectName(QStringLiteral("bottomFrame"));
    bottom->setParent(&dialog);
    EXPECT_EQ(dialog.contentFrame(), content);
    EXPECT_EQ(dialog.bottomFrame(), bottom);
    EXPECT_EQ(content->property(IxoStyle::kStyleRoleProperty).toString(),
              QStringLiteral("ixo.commonuilibrary.window.dialog.contentFrame"));
    EXPECT_EQ(content->contentsMargins(), QMargins(40, 0, 40, 0));
    EXPECT_EQ(bottom->property(IxoStyle::kStyleRoleProperty).toString(),
              QStringLiteral("ixo.commonuilibrary.window.dialog.bottomFrame"));
    EXPECT_EQ(bottom->contentsMargins(), QMargins(0, 0, 0, 0));

    CIxoDialog late;
    EXPECT_EQ(late.contentFrame(), nullptr);
    auto* inner = new QWidget(&late);
    auto* named = new QFrame(inner);
    named->setObjectName(QStringLiteral("contentFrame"));
    EXPECT_EQ(late.contentFrame(), named); // found among all descendants
    EXPECT_FALSE(named->property(IxoStyle::kStyleRoleProperty).isValid());
    EXPECT_EQ(named->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(late.bottomFrame(), nullptr);
}

// Without a title bar the colour reads as Blue and a set is ignored. With a bar, the bar's own
// starting Purple shows through, and setting Yellow changes the bar's enum value.
TEST_F(IxoDialogTest, TitleBarColourGoesThroughTheDialogAndIsBlueWithoutABar)
{
    CIxoDialog bare;
    EXPECT_EQ(bare.titleBar(), nullptr);
    EXPECT_EQ(bare.titleBarColor(), CIxoDialog::Blue);
    bare.setTitleBarColor(CIxoDialog::Green); // nothing to colour
    EXPECT_EQ(bare.titleBarColor(), CIxoDialog::Blue);

    CSampleDialog dialog;
    EXPECT_EQ(dialog.titleBar(), dialog.bar);
    EXPECT_EQ(dialog.titleBarColor(), CIxoDialog::Purple);
    dialog.setTitleBarColor(CIxoDialog::Yellow);
    EXPECT_EQ(dialog.bar->color(), CIxoDialogTitleBar::Yellow);
    EXPECT_EQ(dialog.titleBarColor(), CIxoDialog::Yellow);
}

// Turning the setting on adds one bit to the dialog's base flags, and turning it off gives back
// exactly the base value.
TEST_F(IxoDialogTest, AlwaysOnTopIsAWindowFlag)
{
    CIxoDialog dialog;
    EXPECT_FALSE(dialog.isAlwaysOnTop());
    dialog.setAlwaysOnTop(true);
    EXPECT_TRUE(dialog.isAlwaysOnTop());
    EXPECT_EQ(int(dialog.windowFlags()), 0x2000803 | 0x40000);
    dialog.setAlwaysOnTop(false);
    EXPECT_EQ(int(dialog.windowFlags()), 0x2000803);
}

TEST_F(IxoDialogTest, AShownDialogStaysShownAndRunningWhenItGoesOnTopAndBack)
{
    WindowSystemTestControl::ScopedFake system;
    CSampleDialog dialog;
    bool stayedShown = false;
    // A zero-delay single shot runs only once exec's event loop is running, so both flag changes
    // happen while the dialog is shown modally. processEvents lets the native window take up the
    // new flags before they are read.
    QTimer::singleShot(0, &dialog, [&]() {
        dialog.setAlwaysOnTop(true);
        QCoreApplication::processEvents();
        const bool onTop = dialog.isVisible() && dialog.isAlwaysOnTop() &&
                           dialog.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        saveScreenshot(&dialog, "on-top");
        dialog.setAlwaysOnTop(false);
        QCoreApplication::processEvents();
        stayedShown = onTop && dialog.isVisible() && !dialog.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        dialog.done(7);
    });
    // Returning the 7 passed to done proves that exec kept running through both flag changes.
    EXPECT_EQ(dialog.exec(), 7);
    EXPECT_TRUE(stayedShown);
    EXPECT_EQ(int(dialog.windowFlags()), 0x2000803);
}

TEST_F(IxoDialogTest, TheStyleShapesTheDialogOnEveryResizeAndItPaintsItsBackground)
{
    WindowSystemTestControl::ScopedFake system;
    // With a cut of 6, pixel (0, 0) and the bottom-right pixel fall outside the mask, while (10,
    // 10) falls inside.
    testStyle()->setWindowCornerCut(6);
    CSampleDialog dialog;
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, QColor(0x20, 0x80, 0x40));
    dialog.setPalette(palette);
    ASSERT_TRUE(showAndWait(&dialog));
    EXPECT_FALSE(dialog.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(dialog.mask().contains(QPoint(10, 10)));
    EXPECT_FALSE(dialog.mask().contains(QPoint(dialog.width() - 1, dialog.height() - 1)));
    dialog.setMinimumHeight(220);
    dialog.resize(dialog.width(), 220);
    // The point (10, 200) lies below the first height of 150, so it is inside only if the mask was
    // rebuilt for the new height of 220.
    EXPECT_TRUE(dialog.mask().contains(QPoint(10, 200)));
    EXPECT_FALSE(dialog.mask().contains(QPoint(dialog.width() - 1, 219)));
    const QImage picture = dialog.grab().toImage();
    // The pixel near the bottom-left edge must carry the palette's window colour, which shows that
    // the dialog paints its own background inside the mask.
    EXPECT_EQ(picture.pixelColor(5, dialog.height() - 20), QColor(0x20, 0x80, 0x40));
    saveScreenshot(&dialog, "shown");

    // A style that gives no shape leaves the dialog rectangular.
    testStyle()->setWindowCornerCut(0);
    // The next resize after the cut is set to 0 must drop the shape, so the corner pixel is inside
    // again.
    dialog.resize(dialog.width(), 230);
    EXPECT_TRUE(dialog.mask().contains(QPoint(0, 0)));
}

// One header scenario: which widget class shows the header, whether it wraps, how many words it
// has, and whether the dialog must grow to the header's one-line width plus 100.
struct HeaderCase {
    const char* name;
    int kind; // 0 text label, 1 overlapping label, 2 QLabel
    bool wordWrap;
    int repeat; // words of the header
    bool widened; // the dialog grows to the one-line text + 100
};

TEST_F(IxoDialogTest, HeaderLabelsWidenTheDialogToFitTheirText)
{
    WindowSystemTestControl::ScopedFake system;
    testStyle()->setFontRole(QLatin1String(kHeaderRole), {QString(), 14, QFont::Bold, Qt::black, 0});
    const HeaderCase cases[] = {
        {"text label", 0, false, 6, true},
        {"overlapping label", 1, false, 6, true},
        {"plain label", 2, false, 6, true},
        {"wrapped, short", 2, true, 6, false},
        {"wrapped, long", 1, true, 14, false},
    };
    for (const HeaderCase& c : cases) {
        CSampleDialog dialog;
        // Raising the maximum to 2000 undoes the fixed 300, so a header is free to widen the
        // dialog.
        dialog.setMinimumWidth(200);
        dialog.setMaximumWidth(2000);
        const QString text = words(c.repeat);
        QWidget* header = nullptr;
        if (c.kind == 0) {
            auto* label = new CIxoTextLabel;
            label->setText(text);
            header = label;
        } else if (c.kind == 1) {
            auto* label = new CIxoOverlappingLabel;
            label->setText(text);
            // The overlapping label takes wrapping through its alignment flags instead of
            // setWordWrap.
            label->setAlignment(c.wordWrap ? Qt::Alignment(QFlag(Qt::AlignLeft | Qt::TextWordWrap)) : Qt::AlignLeft);
            header = label;
        } else {
            auto* label = new QLabel(text);
            label->setWordWrap(c.wordWrap);
            header = label;
        }
        header->setProperty(IxoStyle::kFontRoleProperty, QLatin1String(kHeaderRole));
        dialog.contentLayout->insertWidget(0, header);
        ASSERT_TRUE(showAndWait(&dialog)) << c.name;
        // Measured after showing, once the role's font is in place, so the width matches what the
        // dialog used.
        const int oneLine = header->fontMetrics().boundingRect(text).width();
        EXPECT_EQ(header->font().pointSize(), 14) << c.name; // polished by its role first
        if (c.widened) {
            // For example, if the text measures 520 pixels in one line, the dialog's minimum and
            // actual widths must both be at least 620.
            EXPECT_GE(dialog.minimumWidth(), oneLine + 100) << c.name;
            EXPECT_GE(dialog.width(), oneLine + 100) << c.name;
            EXPECT_GE(header->minimumWidth(), oneLine) << c.name;
        } else {
            EXPECT_LT(dialog.width(), oneLine + 100) << c.name;
        }
        // Turns a case name into a file name, for example "wrapped, short" becomes "wrapped-short"
        // and "text label" becomes "text-label".
        saveScreenshot(&dialog, QString::fromLatin1(c.name).replace(QLatin1String(", "), QLatin1String("-"))
                                    .replace(QLatin1Char(' '), QLatin1Char('-')));
    }
}

// Twenty words at 14-point bold measure more than 500 pixels (asserted), and the width is pinned
// at 420, so the label must wrap. Its minimum height must exceed one line, and its minimum width
// must be at most 340, which is 420 less the content frame's 40-pixel margins on both sides.
TEST_F(IxoDialogTest, AWrappedHeaderWiderThan500TakesItsWrappedSize)
{
    WindowSystemTestControl::ScopedFake system;
    testStyle()->setFontRole(QLatin1String(kHeaderRole), {QString(), 14, QFont::Bold, Qt::black, 0});
    CSampleDialog dialog;
    dialog.setFixedWidth(420);
    auto* header = new QLabel(words(20));
    header->setWordWrap(true);
    header->setProperty(IxoStyle::kFontRoleProperty, QLatin1String(kHeaderRole));
    dialog.contentLayout->insertWidget(0, header);
    ASSERT_TRUE(showAndWait(&dialog));
    ASSERT_GT(header->fontMetrics().boundingRect(header->text()).width(), 500);
    EXPECT_GT(header->minimumHeight(), header->fontMetrics().height()); // more than one line
    EXPECT_LE(header->minimumWidth(), 420 - 80);
    saveScreenshot(&dialog, "wrapped-header");
}

// One placement scenario: the parent's geometry, whether that parent stays hidden, and where the
// dialog's centre must land.
struct PlacementCase {
    const char* name;
    QRect parent; // empty: no parent
    bool parentHidden;
    QPoint expectedCentre;
};

TEST_F(IxoDialogTest, ShownDialogCentresOnItsParentOrOnTheWorkArea)
{
    // Primary 1920 x 1080 with a 40-pixel task bar at the bottom; a second
    // screen to the right.
    const PlacementCase cases[] = {
        {"on its parent", QRect(100, 100, 800, 600), false, QRect(100, 100, 800, 600).center()},
        {"on its parent on the second screen", QRect(2200, 200, 900, 700), false,
         QRect(2200, 200, 900, 700).center()},
        {"parent at the edge: on that screen's work area", QRect(1700, 950, 200, 120), false,
         QRect(0, 0, 1920, 1040).center()},
        {"parent at the second screen's edge", QRect(3600, 900, 200, 150), false,
         QRect(1920, 0, 1920, 1080).center()},
        {"hidden parent: on its frame", QRect(2200, 200, 900, 700), true, QRect(2200, 200, 900, 700).center()},
        {"no parent: primary work area", QRect(), false, QRect(0, 0, 1920, 1040).center()},
    };
    // Each case builds a new fake and adds a second screen to the right of the primary, so no
    // window state carries over between cases.
    for (const PlacementCase& c : cases) {
        WindowSystemTestControl::ScopedFake system;
        system.fake.addScreen({1920, 0, 3840, 1080});
        std::unique_ptr<QWidget> parent;
        // In the edge case the parent centres at (1800, 1010). A dialog centred there would cross
        // the task bar and the screen edge, so it is expected at the primary work area's centre,
        // (959, 519) by QRect::center.
        if (!c.parent.isEmpty()) {
            parent = std::make_unique<QWidget>();
            parent->setGeometry(c.parent);
            if (!c.parentHidden) {
                ASSERT_TRUE(showAndWait(parent.get())) << c.name;
            }
        }
        CSampleDialog dialog(parent.get());
        ASSERT_TRUE(showAndWait(&dialog)) << c.name;
        EXPECT_EQ(dialog.geometry().center(), c.expectedCentre) << c.name;
        // Placement must only move the dialog: its size stays the size hint, kept within the
        // minimum and maximum sizes.
        EXPECT_EQ(dialog.size(), dialog.sizeHint().expandedTo(dialog.minimumSize()).boundedTo(dialog.maximumSize()))
            << c.name;
    }
}

// Although another window was shown first, a dialog with no parent centres on the visible window
// of class CMainFrame.
TEST_F(IxoDialogTest, AParentlessDialogPrefersTheMainFrameThenAnInactiveWindow)
{
    WindowSystemTestControl::ScopedFake system;
    QWidget other;
    other.setGeometry(100, 100, 500, 400);
    ASSERT_TRUE(showAndWait(&other));
    CMainFrame mainFrame;
    mainFrame.setGeometry(700, 300, 700, 500);
    ASSERT_TRUE(showAndWait(&mainFrame));
    {
        CSampleDialog dialog;
        ASSERT_TRUE(showAndWait(&dialog));
        EXPECT_EQ(dialog.geometry().center(), mainFrame.geometry().center());
    }
    mainFrame.hide();
    QWidget third;
    third.setGeometry(900, 200, 600, 500);
    ASSERT_TRUE(showAndWait(&third));
    // Of two other windows, whatever their order, the inactive one.
    for (QWidget* active : {&third, &other}) {
        QApplication::setActiveWindow(active);
        ASSERT_EQ(QApplication::activeWindow(), active);
        CSampleDialog dialog;
        ASSERT_TRUE(showAndWait(&dialog));
        const QWidget* expected = active == &third ? &other : &third;
        EXPECT_EQ(dialog.geometry().center(), expected->geometry().center());
    }
}

#include "IxoDialogTest.moc"
