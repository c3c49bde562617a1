/*
 * Exercises the wizard button bar through its public methods and, for layout checks, through its
 * inner horizontal row, which is found by object name. Two helpers turn that row into a list of
 * codes and find the one default button. Most tests then compare the row with an expected code
 * list, or compare button geometry after the window is shown. The tests cover layout codes,
 * default and look assignment, buttons created on demand, replacing buttons, hiding that keeps its
 * room, the click guard timed from the double-click interval, and focus. Geometry is only read
 * after show() and processEvents(), because the row is laid out only then.
 */
#include "CommonWidgets/Application/IxoWizardButtons.h"

#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "tests/CommonWidgets/Application/CapturedLog.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using WizardButtonsTest = WidgetTest;
using B = CIxoWizardButtons;

namespace {

// The lookup depends on this exact object name. Every helper and test that reads the row goes
// through here.
QHBoxLayout* rowOf(CIxoWizardButtons& bar)
{
    return bar.findChild<QHBoxLayout*>(QStringLiteral("CIxoWizardButtons::mpButtonLayout"));
}

// The row as codes: a button's id, "S<n>" for a fixed spacing of n pixels,
// "stretch" for a stretch.
QStringList rowCodes(CIxoWizardButtons& bar)
{
    QStringList codes;
    QHBoxLayout* row = rowOf(bar);
    for (int i = 0; i < row->count(); ++i) {
        QLayoutItem* item = row->itemAt(i);
        if (QWidget* widget = item->widget()) {
            QString code = QStringLiteral("?");
            // Each slot's button is compared with the widget. A widget in the row that belongs to
            // no slot keeps the code "?".
            for (int id = 0; id < B::kButtonSlots; ++id) {
                if (bar.button(static_cast<B::WizardButton>(id)) == widget)
                    code = QString::number(id);
            }
            codes << code;
        } else if (QSpacerItem* spacer = item->spacerItem()) {
            // A fixed horizontal policy marks a gap or a kept room, for example "S80" for a hidden
            // 80 px button. Any other policy reads as a stretch.
            if (spacer->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed)
                codes << QStringLiteral("S%1").arg(spacer->sizeHint().width());
            else
                codes << QStringLiteral("stretch");
        }
    }
    return codes;
}

// Returns null when no button is default. If two are default, the test fails and the later one is
// returned.
QPushButton* defaultButtonOf(CIxoWizardButtons& bar)
{
    QPushButton* found = nullptr;
    for (int id = 0; id < B::kButtonSlots; ++id) {
        // button() makes a slot's button the first time it is asked for, so this scan also creates
        // every slot below kButtonSlots.
        QPushButton* candidate = bar.button(static_cast<B::WizardButton>(id));
        if (candidate->isDefault()) {
            EXPECT_EQ(found, nullptr) << "two default buttons";
            found = candidate;
        }
    }
    return found;
}


} // namespace

// A fresh bar is pinned to 495x51 by equal minimum and maximum sizes. Its row is empty apart from
// a 10 px bottom margin, and no button shows even after the parent is visible.
TEST_F(WizardButtonsTest, NewBarHasFixedSizeAndNoButtonInTheRow)
{
    QWidget window;
    CIxoWizardButtons bar(&window);
    EXPECT_EQ(bar.size(), QSize(495, 51));
    EXPECT_EQ(bar.minimumSize(), QSize(495, 51));
    EXPECT_EQ(bar.maximumSize(), QSize(495, 51));
    EXPECT_TRUE(rowCodes(bar).isEmpty());
    const QMargins margins = rowOf(bar)->contentsMargins();
    EXPECT_EQ(margins, QMargins(0, 0, 0, 10));
    window.show();
    // Ids Cancel through Help are 0 to 4, which are the named buttons. Asking for them also
    // creates them.
    for (int id = B::Cancel; id <= B::Help; ++id)
        EXPECT_FALSE(bar.button(static_cast<B::WizardButton>(id))->isVisible()) << id;
}

TEST_F(WizardButtonsTest, LayoutCodesBuildTheRow)
{
    struct LayoutCase
    {
        QList<B::WizardButton> layout;
        QStringList codes;
    };
    // Stretch and Spacing add layout items, not buttons. NoButton is skipped, an in-range id such
    // as 7 becomes a button, and an out-of-range id such as 12 is dropped. An empty list clears
    // the row, so the first case yields Back, stretch, Next, an 18 px gap and Cancel.
    const LayoutCase cases[] = {
        {{B::Back, B::Stretch, B::Next, B::Spacing, B::Cancel}, {"1", "stretch", "2", "S18", "0"}},
        {{B::NoButton, B::Help, B::Stretch, B::Exit}, {"4", "stretch", "3"}},
        {{B::Stretch, static_cast<B::WizardButton>(7), B::Spacing, B::Spacing}, {"stretch", "7", "S18", "S18"}},
        {{static_cast<B::WizardButton>(12), B::Cancel}, {"0"}},
        {{}, {}},
    };
    QWidget window;
    CIxoWizardButtons bar(&window);
    window.show();
    for (const LayoutCase& c : cases) {
        // Every call rebuilds the row, so the codes show nothing left over from the previous case.
        bar.setButtonLayout(c.layout);
        EXPECT_EQ(rowCodes(bar), c.codes);
        // A button is visible exactly when its id is in the row. Buttons left out of a layout are
        // hidden, not only taken out of the row.
        for (int id = 0; id < B::kButtonSlots; ++id) {
            QPushButton* b = bar.button(static_cast<B::WizardButton>(id));
            EXPECT_EQ(b->isVisible(), c.codes.contains(QString::number(id))) << "button " << id;
        }
    }
}

TEST_F(WizardButtonsTest, LayoutPlacesBackLeftAndNextCancelRightWithDefaultTexts)
{
    QWidget window;
    window.resize(495, 51);
    CIxoWizardButtons bar(&window);
    bar.setButtonText(B::Next, QStringLiteral("Install"));
    bar.setButtonLayout({B::Back, B::Stretch, B::Next, B::Spacing, B::Cancel});
    window.show();
    // Processing events lets the shown window lay out the row, so the geometries read below are
    // final.
    QApplication::processEvents();
    saveScreenshot(&window, "back-next-cancel");

    QPushButton* back = bar.button(B::Back);
    QPushButton* next = bar.button(B::Next);
    QPushButton* cancel = bar.button(B::Cancel);
    EXPECT_EQ(back->text(), QStringLiteral("Back"));
    EXPECT_EQ(next->text(), QStringLiteral("Next")); // the layout gives the default text back
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    // Back starts at the left edge of the contents rect, and Cancel ends at its right edge.
    EXPECT_EQ(back->geometry().left(), bar.contentsRect().left());
    EXPECT_EQ(cancel->geometry().right(), bar.contentsRect().right());
    // QRect::right() is left plus width minus one, hence the -1. The pixel gap between Next and
    // Cancel must equal the layout spacing plus the fixed gap.
    EXPECT_EQ(cancel->geometry().left() - next->geometry().right() - 1, B::kLayoutSpacing + B::kFixedGap);
    // The stretch must leave more than 100 px between Back and Next.
    EXPECT_LT(back->geometry().right(), next->geometry().left() - 100);
    // Exit ends as the default button although it is not shown.
    EXPECT_EQ(defaultButtonOf(bar), bar.button(B::Exit));
    EXPECT_FALSE(bar.button(B::Exit)->isVisible());
    // Tab order follows the row.
    EXPECT_EQ(back->nextInFocusChain(), next);
    EXPECT_EQ(next->nextInFocusChain(), cancel);
}

// The default flag moves to any in-range id, even one missing from the layout. An out-of-range id
// leaves the previous default in place.
TEST_F(WizardButtonsTest, DefaultButtonMovesToTheNamedButtonOnly)
{
    QWidget window;
    CIxoWizardButtons bar(&window);
    bar.setButtonLayout({B::Back, B::Stretch, B::Next, B::Cancel});
    bar.setDefaultButton(B::Next);
    EXPECT_EQ(defaultButtonOf(bar), bar.button(B::Next));
    bar.setDefaultButton(static_cast<B::WizardButton>(6));
    EXPECT_EQ(defaultButtonOf(bar), bar.button(static_cast<B::WizardButton>(6)));
    bar.setDefaultButton(static_cast<B::WizardButton>(12)); // ignored
    EXPECT_EQ(defaultButtonOf(bar), bar.button(static_cast<B::WizardButton>(6)));
}

TEST_F(WizardButtonsTest, LayoutGivesNextAndExitThePositiveLookAndTheRestTheNegative)
{
    using G = CIxoGradientButton;
    QWidget window;
    CIxoWizardButtons bar(&window);
    // A plain caller-made button goes into slot 8 to check that the layout does not restyle it.
    auto* own = new QPushButton(QStringLiteral("Own"));
    bar.setButton(static_cast<B::WizardButton>(8), own);
    // Asking for slot 6 creates it before the layout, so the layout gives it a look as well.
    bar.button(static_cast<B::WizardButton>(6));
    // Back is made default before the layout, yet the table below expects it negative, because the
    // layout assigns looks by id.
    bar.setDefaultButton(B::Back);
    bar.setButtonLayout({B::Back, B::Stretch, B::Next, B::Cancel});

    struct LookCase
    {
        int id;
        G::ButtonType look;
    };
    // After the layout only Next and Exit are positive. Cancel, Back, Help and the created slot 6
    // are negative.
    const LookCase looks[] = {
        {B::Cancel, G::Negative}, {B::Back, G::Negative}, {B::Next, G::Positive}, {B::Exit, G::Positive},
        {B::Help, G::Negative},   {6, G::Negative},
    };
    for (const LookCase& c : looks) {
        auto* gradient = qobject_cast<G*>(bar.button(static_cast<B::WizardButton>(c.id)));
        ASSERT_NE(gradient, nullptr) << c.id;
        EXPECT_EQ(gradient->buttonType(), c.look) << c.id;
        EXPECT_FALSE(gradient->nativeStyle()) << c.id;
        // The style role string ends in Positive or Negative, to match the button type.
        EXPECT_EQ(gradient->property("com_brelt_qstyleRole").toString(),
                  QStringLiteral("ixo.commonuilibrary.button.gradient.") +
                      (c.look == G::Positive ? "Positive" : "Negative"))
            << c.id;
    }
    // The caller's own button keeps whatever it is.
    EXPECT_EQ(bar.button(static_cast<B::WizardButton>(8)), own);

    // A new default button turns positive; the others keep their look.
    bar.setDefaultButton(B::Cancel);
    EXPECT_EQ(qobject_cast<G*>(bar.button(B::Cancel))->buttonType(), G::Positive);
    EXPECT_EQ(qobject_cast<G*>(bar.button(B::Back))->buttonType(), G::Negative);
    // Next stays positive from the layout although it is no longer the default.
    EXPECT_EQ(qobject_cast<G*>(bar.button(B::Next))->buttonType(), G::Positive);
    EXPECT_EQ(defaultButtonOf(bar), bar.button(B::Cancel));
}

// Return on the focused, non-default Back emits buttonClicked once, and the signal carries Back.
TEST_F(WizardButtonsTest, ReturnOnAFocusedButtonThatIsNotTheDefaultReportsIt)
{
    QWidget window;
    CIxoWizardButtons bar(&window);
    bar.setButtonLayout({B::Back, B::Stretch, B::Next});
    window.show();
    // Focus and key delivery need an active window.
    QApplication::setActiveWindow(&window);
    QSignalSpy clicks(&bar, &CIxoWizardButtons::buttonClicked);
    bar.setFocusToButton(B::Back);
    QTest::keyClick(bar.button(B::Back), Qt::Key_Return);
    ASSERT_EQ(clicks.count(), 1);
    // The signal argument is the WizardButton id, read back through QVariant.
    EXPECT_EQ(clicks.at(0).at(0).value<B::WizardButton>(), B::Back);
}

// A slot below the slot count gets an empty-text button on first request, and the same pointer on
// later requests. Id 12 and NoButton give null, the text for 12 is empty, and the named ids have
// default texts.
TEST_F(WizardButtonsTest, ButtonsByIdAreCreatedOnDemandWithinTheTenSlots)
{
    QWidget window;
    CIxoWizardButtons bar(&window);
    QPushButton* seven = bar.button(static_cast<B::WizardButton>(7));
    ASSERT_NE(seven, nullptr);
    EXPECT_TRUE(seven->text().isEmpty());
    EXPECT_EQ(bar.button(static_cast<B::WizardButton>(7)), seven);
    EXPECT_EQ(bar.button(static_cast<B::WizardButton>(12)), nullptr);
    EXPECT_EQ(bar.button(B::NoButton), nullptr);
    EXPECT_TRUE(bar.buttonText(static_cast<B::WizardButton>(12)).isEmpty());
    EXPECT_EQ(bar.buttonText(B::Help), QStringLiteral("Help"));
    EXPECT_EQ(bar.buttonText(B::Exit), QStringLiteral("Exit"));
}

TEST_F(WizardButtonsTest, SetButtonIgnoresNullAndOutOfRangeAndReplacesOtherwise)
{
    QWidget window;
    CIxoWizardButtons bar(&window);
    QPushButton* five = bar.button(static_cast<B::WizardButton>(5));
    // A null replacement is ignored, so slot 5 keeps its button.
    bar.setButton(static_cast<B::WizardButton>(5), nullptr);
    EXPECT_EQ(bar.button(static_cast<B::WizardButton>(5)), five);

    auto* stray = new QPushButton(QStringLiteral("Stray"), &window);
    // The bar does not take an out-of-range button, so its parent stays the window.
    bar.setButton(static_cast<B::WizardButton>(12), stray);
    EXPECT_EQ(stray->parentWidget(), &window);

    // The QPointer turns null once the old Help button is deleted, which shows that setButton
    // destroys the button it replaces.
    QPointer<QPushButton> old = bar.button(B::Help);
    auto* own = new QPushButton(QStringLiteral("Guide"));
    bar.setButton(B::Help, own);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(bar.button(B::Help), own);
    EXPECT_EQ(own->parentWidget(), &bar);
    window.show();
    // A replacement button stays hidden until a layout names it.
    EXPECT_FALSE(own->isVisible());
    bar.setButtonLayout({B::Help});
    EXPECT_TRUE(own->isVisible());
}

TEST_F(WizardButtonsTest, HideButtonKeepsItsRoom)
{
    QWidget window;
    window.resize(495, 51);
    CIxoWizardButtons bar(&window);
    bar.setButtonLayout({B::Back, B::Stretch, B::Next, B::Spacing, B::Cancel});
    window.show();
    QApplication::processEvents();
    const QRect next = bar.button(B::Next)->geometry();
    const QRect cancel = bar.button(B::Cancel)->geometry();
    const int backWidth = bar.button(B::Back)->width();

    // Hiding puts a fixed spacer as wide as the button in its place, so Next and Cancel keep their
    // exact geometry.
    bar.hideButton(B::Back);
    // activate() recomputes the layout now instead of waiting for a later event.
    rowOf(bar)->activate();
    QApplication::processEvents();
    saveScreenshot(&window, "back-hidden");
    EXPECT_FALSE(bar.button(B::Back)->isVisible());
    EXPECT_EQ(bar.button(B::Next)->geometry(), next);
    EXPECT_EQ(bar.button(B::Cancel)->geometry(), cancel);
    EXPECT_EQ(rowCodes(bar).first(), QStringLiteral("S%1").arg(backWidth));

    // The last button gets a trailing gap so that the room stays at the edge.
    bar.hideButton(B::Cancel);
    rowOf(bar)->activate();
    QApplication::processEvents();
    EXPECT_EQ(bar.button(B::Next)->geometry(), next);

    // Hiding a hidden button again keeps one room, not two.
    const QStringList once = rowCodes(bar);
    // Hiding a button that is already hidden must not add a second spacer, so the codes must match
    // the earlier snapshot.
    bar.hideButton(B::Back);
    bar.hideButton(B::Cancel);
    rowOf(bar)->activate();
    QApplication::processEvents();
    EXPECT_EQ(rowCodes(bar), once);
    EXPECT_EQ(bar.button(B::Next)->geometry(), next);
    saveScreenshot(&window, "hidden-twice");
}

// Hiding before the first show must reserve the width that Back will take. An identical bar laid
// out normally gives the reference sizes.
TEST_F(WizardButtonsTest, HideButtonOnABarNotYetShownKeepsTheRoomTheButtonWillTake)
{
    QWidget window;
    window.resize(495, 51);
    CIxoWizardButtons bar(&window);
    bar.setButtonLayout({B::Back, B::Stretch, B::Next, B::Spacing, B::Cancel});
    bar.hideButton(B::Back);

    // The same bar laid out first shows how wide Back is.
    QWidget reference;
    reference.resize(495, 51);
    CIxoWizardButtons shown(&reference);
    shown.setButtonLayout({B::Back, B::Stretch, B::Next, B::Spacing, B::Cancel});
    reference.show();
    QApplication::processEvents();

    window.show();
    QApplication::processEvents();
    EXPECT_EQ(rowCodes(bar).first(), QStringLiteral("S%1").arg(shown.button(B::Back)->width()));
    EXPECT_EQ(bar.button(B::Next)->geometry(), shown.button(B::Next)->geometry());
    EXPECT_EQ(bar.button(B::Cancel)->geometry(), shown.button(B::Cancel)->geometry());
    saveScreenshot(&window, "hidden-before-shown");
}

// With a 500 ms double-click interval the guard lasts 250 ms, and the first click starts it as a
// single-shot timer that is a child of the bar.
TEST_F(WizardButtonsTest, SecondClickWithinHalfTheDoubleClickTimeIsDroppedAndLogged)
{
    CapturedLog log;
    const int savedInterval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(500);
    {
        QWidget window;
        CIxoWizardButtons bar(&window);
        bar.setButtonLayout({B::Back, B::Next});
        window.show();
        QSignalSpy clicks(&bar, &CIxoWizardButtons::buttonClicked);

        bar.button(B::Next)->click();
        QTimer* guard = bar.findChild<QTimer*>();
        ASSERT_NE(guard, nullptr);
        EXPECT_EQ(guard->interval(), 250);
        EXPECT_TRUE(guard->isSingleShot());
        // At 100 ms the guard is still running, so the next clicks on Next and on Back are both
        // dropped.
        QTest::qWait(100);
        bar.button(B::Next)->click();
        bar.button(B::Back)->click(); // one guard serves every button
        ASSERT_EQ(clicks.count(), 1);
        EXPECT_EQ(clicks.at(0).at(0).value<B::WizardButton>(), B::Next);
        // Each dropped click writes one log line, so two are expected. The captured lines are
        // printed if the count is wrong.
        EXPECT_EQ(log.count(QStringLiteral("Button click skipped - double click")), 2) << log.lines().join('\n').toStdString();

        // Dropped clicks do not restart the guard: it ends 250 ms after the first.
        EXPECT_TRUE(QTest::qWaitFor([guard] { return !guard->isActive(); }, 5000));
        bar.button(B::Back)->click();
        ASSERT_EQ(clicks.count(), 2);
        EXPECT_EQ(clicks.at(1).at(0).value<B::WizardButton>(), B::Back);
    }
    // The interval is restored after the window is gone, so later tests see the previous value.
    QApplication::setDoubleClickInterval(savedInterval);
}

// The guard is half the double-click interval, using integer division, so 251 / 2 = 125.5 becomes
// 125.
TEST_F(WizardButtonsTest, GuardIntervalRoundsTowardZero)
{
    const int savedInterval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(251);
    QWidget window;
    CIxoWizardButtons bar(&window);
    // Clicking Cancel starts the guard although Cancel is in no layout and is not shown.
    bar.button(B::Cancel)->click();
    ASSERT_NE(bar.findChild<QTimer*>(), nullptr);
    EXPECT_EQ(bar.findChild<QTimer*>()->interval(), 125);
    QApplication::setDoubleClickInterval(savedInterval);
}

// A disabled button does not take focus, NoButton is accepted without error, and an enabled Back
// then gets focus.
TEST_F(WizardButtonsTest, FocusGoesOnlyToEnabledButtons)
{
    QWidget window;
    CIxoWizardButtons bar(&window);
    bar.setButtonLayout({B::Back, B::Next});
    window.show();
    QApplication::setActiveWindow(&window);
    bar.setButtonEnabled(B::Next, false);
    bar.setFocusToButton(B::Next);
    EXPECT_FALSE(bar.button(B::Next)->hasFocus());
    bar.setFocusToButton(B::NoButton);
    bar.setFocusToButton(B::Back);
    EXPECT_TRUE(bar.button(B::Back)->hasFocus());
}
