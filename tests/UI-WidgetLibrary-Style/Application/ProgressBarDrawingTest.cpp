// The installer's glass progress bar and the music bar as the style draws them.

#include "tests/UI-WidgetLibrary-Style/Application/StyleDrawingTest.h"

#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QProgressBar>

namespace {

class ProgressBarDrawingTest : public StyleDrawingTest
{
protected:
    void SetUp() override
    {
        StyleDrawingTest::SetUp();
        m_bar = make<CIxoProgressBar>();
        m_bar->resize(300, 20);
    }

    CProgressBarStyleOption option(int minimum, int maximum, int value, bool glow = false, float phase = 0.0f) const
    {
        CProgressBarStyleOption option;
        option.initFrom(m_bar);
        option.minimum = minimum;
        option.maximum = maximum;
        option.progress = value;
        option.busy = glow;
        option.busyPosition = phase;
        return option;
    }

    QImage draw(const QStyleOptionProgressBar& option, const QWidget* widget = nullptr) const
    {
        return paint(QSize(300, 20), [&](QPainter* painter) {
            style()->drawControl(QStyle::CE_ProgressBar, &option, painter, widget ? widget : m_bar);
        });
    }

    QRect contents(const QStyleOptionProgressBar& option) const
    {
        return style()->subElementRect(QStyle::SE_ProgressBarContents, &option, m_bar);
    }

    CIxoProgressBar* m_bar = nullptr;
};

struct FillCase {
    const char* name;
    int value;
    Qt::LayoutDirection direction;
    double share;
};

TEST_F(ProgressBarDrawingTest, FillCoversTheShareOfTheRangeFromTheStartSide)
{
    const FillCase cases[] = {
        {"half", 50, Qt::LeftToRight, 0.5},
        {"quarter", 25, Qt::LeftToRight, 0.25},
        {"right-to-left-30", 30, Qt::RightToLeft, 0.3},
    };
    const int row = 10;
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        CProgressBarStyleOption empty = option(0, 100, 0);
        CProgressBarStyleOption filled = option(0, 100, c.value);
        empty.direction = filled.direction = c.direction;
        const QRect r = contents(filled);
        const int width = int(c.share * r.width());
        const QList<int> changed = differingColumns(draw(empty), draw(filled), row);
        ASSERT_FALSE(changed.isEmpty());
        const int cap = style()->windowsImage(WindowsImage::ProgressBarV2FillCap).width();
        if (c.direction == Qt::LeftToRight) {
            // From the bar's rounded start to the cap after the fill.
            EXPECT_LE(changed.first(), r.left() + 7);
            EXPECT_GE(changed.last(), r.left() + width - 1);
            EXPECT_LE(changed.last(), r.left() + width + cap - 1);
        } else {
            EXPECT_GE(changed.last(), r.right() - 7);
            EXPECT_LE(changed.first(), r.right() - width + 1);
            EXPECT_GE(changed.first(), r.right() - width - cap + 1);
        }
        savePicture(draw(filled), QLatin1String(c.name));
    }
}

TEST_F(ProgressBarDrawingTest, FullBarFillsTheWholeGrooveInsideItsRoundedEnds)
{
    const QImage full = draw(option(0, 100, 100));
    const QImage empty = draw(option(0, 100, 0));
    const QRect r = contents(option(0, 100, 100));
    const QList<int> changed = differingColumns(empty, full, 10);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_LE(changed.first(), r.left() + 7);
    EXPECT_GE(changed.last(), r.right() - 7);
    EXPECT_LE(changed.last(), r.right());
    savePicture(full, QStringLiteral("full"));
    savePicture(empty, QStringLiteral("empty"));
}

// The fill, its highlight and its cap stay inside the groove's rounded
// ends: wherever the groove's own picture leaves the bar's rectangle clear
// (outside its outline, smoothing aside), the bar at any value shows just
// what the groove alone shows.
TEST_F(ProgressBarDrawingTest, FillStaysInsideTheGroovesRoundedShape)
{
    const QPixmap groove = style()->windowsImage(WindowsImage::ProgressBarV2Background);
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (int value : {0, 30, 100}) {
            SCOPED_TRACE(::testing::Message() << value << " % " << (direction == Qt::RightToLeft ? "right to left" : ""));
            CProgressBarStyleOption bar = option(0, 100, value);
            bar.direction = direction;
            const QRect r = contents(bar);
            const QImage alone = nineSlice(QSize(300, 20), r, groove, QMargins(6, 0, 6, 0));
            const QImage drawn = draw(bar);
            QStringList outside;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (qAlpha(alone.pixel(x, y)) < 128 && drawn.pixel(x, y) != alone.pixel(x, y))
                        outside << QStringLiteral("(%1, %2)").arg(x).arg(y);
            EXPECT_TRUE(outside.isEmpty()) << qPrintable(outside.join(QLatin1Char(' ')));
            // The four corners of the bar's rectangle in particular.
            for (const QPoint& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                EXPECT_EQ(drawn.pixel(corner), alone.pixel(corner)) << corner.x() << "," << corner.y();
            savePicture(drawn, QStringLiteral("%1-%2").arg(value).arg(direction == Qt::RightToLeft ? "rtl" : "ltr"));
        }
    }
}

// The moving glow lights the bar right up to its rounded ends, on the
// middle row and on the rows near the top and the bottom alike: no stepped
// wedge stays unlit at an end.
TEST_F(ProgressBarDrawingTest, GlowReachesBothRoundedEnds)
{
    const int glowWidth = style()->windowsImage(WindowsImage::ProgressBarV2Glow).width();
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        CProgressBarStyleOption still = option(0, 100, 100);
        still.direction = direction;
        const QRect r = contents(still);
        const QImage plain = draw(still);
        for (int x : {r.left() + 4, r.right() - 4}) {
            SCOPED_TRACE(::testing::Message() << "column " << x << (direction == Qt::RightToLeft ? " right to left" : ""));
            // Left to right the glow is the bar's width, its middle put over
            // the column where it can be; right to left it is tiled from the
            // offset, a tile's middle over the column.
            int offset = direction == Qt::LeftToRight
                             ? qMax(0, x - r.left() + glowWidth - r.width() / 2)
                             : ((glowWidth / 2 - (x - r.left())) % glowWidth + glowWidth) % glowWidth;
            CProgressBarStyleOption lit = still;
            lit.busy = true;
            lit.busyPosition = float((offset + 0.5) / (2.0 * r.width()));
            const QImage glowing = draw(lit);
            for (int y : {r.top() + 3, r.center().y(), r.bottom() - 3}) {
                const QPoint probe(x, y);
                EXPECT_GT(QColor(glowing.pixel(probe)).lightness(), QColor(plain.pixel(probe)).lightness()) << "row " << y;
            }
            savePicture(glowing, QStringLiteral("glow-%1-%2").arg(x).arg(direction == Qt::RightToLeft ? "rtl" : "ltr"));
        }
    }
}

TEST_F(ProgressBarDrawingTest, EmptyRangeDrawsTheGrooveWithoutFill)
{
    // Minimum equal to maximum once divided by zero.
    EXPECT_EQ(draw(option(5, 5, 5)), draw(option(0, 100, 0)));
    EXPECT_EQ(draw(option(5, 5, 9)), draw(option(0, 100, 0)));
    EXPECT_FALSE(isBlank(draw(option(5, 5, 5))));
    // The glow still moves over the groove.
    EXPECT_NE(draw(option(5, 5, 5, true, 0.4f)), draw(option(5, 5, 5)));
}

TEST_F(ProgressBarDrawingTest, ValuesOutsideTheRangeStayInsideTheBar)
{
    EXPECT_EQ(draw(option(0, 100, 250)), draw(option(0, 100, 100)));
    EXPECT_EQ(draw(option(0, 100, -20)), draw(option(0, 100, 0)));
}

TEST_F(ProgressBarDrawingTest, GlowIsReadOnlyFromTheLibrarysOption)
{
    const QImage withGlow = draw(option(0, 100, 40, true, 0.3f));
    EXPECT_NE(withGlow, draw(option(0, 100, 40)));
    // Qt's plain option carries no glow.
    QStyleOptionProgressBar plain;
    plain.initFrom(m_bar);
    plain.minimum = 0;
    plain.maximum = 100;
    plain.progress = 40;
    EXPECT_EQ(draw(plain), draw(option(0, 100, 40)));
    savePicture(withGlow, QStringLiteral("glow"));
}

TEST_F(ProgressBarDrawingTest, DisabledBarIsHalfTransparent)
{
    CProgressBarStyleOption disabled = option(0, 100, 50);
    disabled.state &= ~QStyle::State_Enabled;
    const QImage faded = draw(disabled);
    const QImage solid = draw(option(0, 100, 50));
    const QRect r = contents(disabled);
    // Past the fill only the groove lies there, drawn once.
    const QPoint probe(r.left() + r.width() * 3 / 4, r.center().y());
    ASSERT_GT(qAlpha(solid.pixel(probe)), 200);
    EXPECT_NEAR(qAlpha(faded.pixel(probe)), qAlpha(solid.pixel(probe)) / 2, 3);
    savePicture(faded, QStringLiteral("disabled"));
}

TEST_F(ProgressBarDrawingTest, TheWidgetPaintsThroughTheStyle)
{
    m_bar->setRange(0, 100);
    m_bar->setValue(60);
    const QImage grabbed = m_bar->grab().toImage();
    EXPECT_FALSE(isBlank(grabbed));
    savePicture(grabbed, QStringLiteral("widget-60"));
}

TEST_F(ProgressBarDrawingTest, MusicBarWithAnEmptyRangeShowsOnlyItsGroove)
{
    auto* music = make<QProgressBar>();
    music->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.progressbar.music.player"));
    music->resize(300, 20);
    const auto musicOption = [&](int minimum, int maximum, int value) {
        QStyleOptionProgressBar option;
        option.initFrom(music);
        option.minimum = minimum;
        option.maximum = maximum;
        option.progress = value;
        return option;
    };
    const QImage groove = draw(musicOption(0, 100, 0), music);
    EXPECT_FALSE(isBlank(groove));
    EXPECT_EQ(draw(musicOption(3, 3, 3), music), groove);
    EXPECT_NE(draw(musicOption(0, 100, 50), music), groove);
}

TEST_F(ProgressBarDrawingTest, OtherRolesGoToTheLayerBelow)
{
    // The phased bar is the common layer's: the Windows images never show.
    auto* phased = make<QProgressBar>();
    phased->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.progressbar.phased"));
    phased->resize(300, 20);
    QStyleOptionProgressBar phases;
    phases.initFrom(phased);
    phases.minimum = 0;
    phases.maximum = 4;
    phases.progress = 2;
    CIxoCommonStyle common(installerRoot());
    const QImage byCommon = paint(QSize(300, 20), [&](QPainter* painter) {
        common.drawControl(QStyle::CE_ProgressBar, &phases, painter, phased);
    });
    EXPECT_EQ(draw(phases, phased), byCommon);
    EXPECT_NE(byCommon, draw(option(0, 4, 2)));
}

} // namespace
