/*
 * Tests for CIxoListView's permanent-row stripes. The fixture gives the view a palette with a
 * separate Base and AlternateBase colour for each colour group, no frame, no focus, a two-entry
 * model and a size of 200×100. stripesAt shows the view, runs the pending events so it paints, and
 * samples pixels at x=150 for the given y values. The tests check the defaults and the property
 * system, the stripe edges at the row height, the disabled colours, and that stripes are left out
 * when a scroll bar shows or the height is zero.
 */
#include "UI-WidgetLibrary/Application/IxoListView.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "tests/UI-WidgetLibrary/Application/WindowTestHelpers.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QScrollBar>
#include <QStringListModel>

using WindowTest::colourAt;

namespace {

// Each palette slot gets its own colour, so a sampled pixel tells which slot painted it.
const QColor kBase(255, 255, 255);
const QColor kAlternate(210, 225, 245);
const QColor kDisabledBase(240, 240, 240);
const QColor kDisabledAlternate(200, 200, 200);

class ListViewTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        QPalette colours = view.palette();
        // Active and Inactive share colours, so the result does not depend on whether the test
        // window gets activated.
        colours.setColor(QPalette::Active, QPalette::Base, kBase);
        colours.setColor(QPalette::Inactive, QPalette::Base, kBase);
        colours.setColor(QPalette::Active, QPalette::AlternateBase, kAlternate);
        colours.setColor(QPalette::Inactive, QPalette::AlternateBase, kAlternate);
        colours.setColor(QPalette::Disabled, QPalette::Base, kDisabledBase);
        colours.setColor(QPalette::Disabled, QPalette::AlternateBase, kDisabledAlternate);
        view.setPalette(colours);
        // Without a frame, row 0 of the view is already stripe area, which the y=0 sample relies
        // on.
        view.setFrameShape(QFrame::NoFrame);
        // No current item with its focus frame over the stripes.
        view.setFocusPolicy(Qt::NoFocus);
        view.setModel(&model);
        // With the default row height of 40, the 100 pixels split into bands 0–39, 40–79 and
        // 80–99.
        view.resize(200, 100);
    }

    // Stripe colours down the view, right of the item texts and left of
    // where a scroll bar comes.
    QList<QRgb> stripesAt(std::initializer_list<int> ys)
    {
        view.show();
        // The paint has to happen before colourAt reads the pixels.
        QApplication::processEvents();
        QList<QRgb> found;
        for (int y : ys)
            found << colourAt(&view, QPoint(150, y)).rgb();
        return found;
    }

    QStringListModel model{QStringList{QStringLiteral("English"), QStringLiteral("Deutsch")}};
    CIxoListView view;
};

} // namespace

TEST_F(ListViewTest, StartsWithoutStripesAndKeepsItsSettings)
{
    EXPECT_EQ(view.property(IxoStyle::kStyleRoleProperty).toString(), QStringLiteral("ixo.commonuilibrary.listview"));
    EXPECT_FALSE(view.property("permanentRowsEnabled").toBool());
    // The property name is spelled as the class declares it, and the default height is 40.
    EXPECT_EQ(view.property("permanentRowHeigth").toUInt(), 40u);
    // setProperty returns true only for a declared property, so this proves the height is a
    // Q_PROPERTY.
    EXPECT_TRUE(view.setProperty("permanentRowHeigth", 25u));
    EXPECT_EQ(view.permanentRowHeigth(), 25u);
    // Stripes are off by default, so y=50 shows Base even though it falls in the second band.
    EXPECT_EQ(stripesAt({10, 50, 90}), (QList<QRgb>{kBase.rgb(), kBase.rgb(), kBase.rgb()}));
}

TEST_F(ListViewTest, PaintsAlternatingStripesOverTheWholeHeight)
{
    view.setPermanentRowsEnabled(true);
    // The band is y/40, so 0 and 39 are band 0 (Base), 40 and 79 are band 1 (Alternate), and 80
    // and 99 are band 2 (Base). The stripes run past the two real rows down to the bottom.
    EXPECT_EQ(stripesAt({0, 39, 40, 79, 80, 99}),
              (QList<QRgb>{kBase.rgb(), kBase.rgb(), kAlternate.rgb(), kAlternate.rgb(), kBase.rgb(), kBase.rgb()}));
    saveScreenshot(&view, "stripes");

    view.setPermanentRowHeigth(30);
    // With a height of 30, y=29 falls in band 0, 30 in band 1, 60 in band 2 and 90 in band 3, so
    // the colours alternate starting from Base.
    EXPECT_EQ(stripesAt({29, 30, 60, 90}), (QList<QRgb>{kBase.rgb(), kAlternate.rgb(), kBase.rgb(), kAlternate.rgb()}));
}

TEST_F(ListViewTest, ADisabledViewTakesTheDisabledColours)
{
    view.setPermanentRowsEnabled(true);
    view.setEnabled(false);
    // y=10 is band 0 and y=50 is band 1, both drawn from the Disabled group.
    EXPECT_EQ(stripesAt({10, 50}), (QList<QRgb>{kDisabledBase.rgb(), kDisabledAlternate.rgb()}));
    saveScreenshot(&view, "disabled");
}

TEST_F(ListViewTest, NoStripesWithAVisibleScrollBarOrAZeroHeight)
{
    view.setPermanentRowsEnabled(true);
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("Language %1").arg(i);
    // Forty entries overflow the 100-pixel viewport, so the vertical scroll bar appears.
    model.setStringList(many);
    // The sample at y=50 would be Alternate if stripes were drawn, so Base there means they are
    // off.
    EXPECT_EQ(stripesAt({10, 50}).last(), kBase.rgb());
    EXPECT_TRUE(view.verticalScrollBar()->isVisible());

    model.setStringList({QStringLiteral("English")});
    // A zero height is accepted, kept as set, and draws no stripes.
    view.setPermanentRowHeigth(0);
    EXPECT_EQ(stripesAt({10, 50}), (QList<QRgb>{kBase.rgb(), kBase.rgb()}));
    EXPECT_EQ(view.permanentRowHeigth(), 0u);
}
