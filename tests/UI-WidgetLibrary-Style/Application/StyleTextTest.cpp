// Item text and fading text of both layers, drawn into pictures.

#include "tests/UI-WidgetLibrary-Style/Application/StyleLayersTest.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include "UI-WidgetLibrary/Application/IxoTextLabel.h"

#include <QApplication>
#include <QPainter>

namespace {

const QString kLong = QStringLiteral("Installing the phone connectivity package");
const QString kShort = QStringLiteral("Done");

// One line of text drawn by a style into a white strip.
struct TextLine {
    QString text;
    int width = 160;
    bool fade = true;
    bool shadow = false;
    bool enabled = true;
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    QPalette::ColorRole role = QPalette::NoRole;
};

// A strip of lines, each 30 pixels high with the text 10 pixels in.
class TextSample : public QWidget
{
public:
    TextSample(const CIxoCommonStyle* style, const QPalette& palette) : m_style(style), m_palette(palette)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        setFont(font);
    }
    void add(const TextLine& line)
    {
        m_lines.append(line);
        resize(220, 30 * m_lines.size());
    }
    QRect lineRect(int index) const { return QRect(10, 30 * index + 4, m_lines.at(index).width, 22); }
    QImage picture()
    {
        return grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setFont(font());
        for (int i = 0; i < m_lines.size(); ++i) {
            const TextLine& line = m_lines.at(i);
            painter.setPen(Qt::black);
            m_style->drawFadingText(&painter, lineRect(i), line.flags, m_palette, line.enabled, line.text, line.fade,
                                    line.shadow, line.role);
        }
    }

private:
    const CIxoCommonStyle* m_style;
    QPalette m_palette;
    QVector<TextLine> m_lines;
};

// How much ink a column of the rectangle holds: 0 white .. 255 per pixel, summed.
int columnInk(const QImage& image, const QRect& rect, int x)
{
    int ink = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        ink += 255 - qGray(image.pixel(x, y));
    return ink;
}

int inkBetween(const QImage& image, const QRect& rect, int from, int to)
{
    int ink = 0;
    for (int x = from; x <= to; ++x)
        ink += columnInk(image, rect, x);
    return ink;
}

// Rows of the rectangle that hold a pixel close to the colour.
QList<int> rowsWith(const QImage& image, const QRect& rect, const QColor& colour)
{
    QList<int> rows;
    for (int y = rect.top(); y <= rect.bottom() + 2; ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel(image.pixel(x, y));
            if (qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                && qAbs(pixel.blue() - colour.blue()) < 40) {
                rows.append(y);
                break;
            }
        }
    }
    return rows;
}

class StyleTextTest : public StyleLayersTest
{
protected:
    void SetUp() override
    {
        StyleLayersTest::SetUp();
        m_palette.setColor(QPalette::WindowText, Qt::black);
        m_palette.setColor(QPalette::Shadow, QColor(220, 0, 0));
    }
    void TearDown() override
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        StyleLayersTest::TearDown();
    }
    QPalette m_palette;
};

TEST_F(StyleTextTest, FadeStopFollowsTheOverflow)
{
    const struct {
        int overflow, width;
        qreal stop;
    } cases[] = {
        {3, 100, 0.95},  // shortest band 5
        {7, 100, 0.93},
        {40, 100, 0.90}, // longest band 10
        {0, 100, 1.0},
        {-20, 100, 1.0},
        {8, 4, 0.0},     // narrower than the band: clamped
        {8, 0, 1.0},     // no width: drawn plainly
        {8, -5, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CIxoCommonStyle::fadeStop(c.overflow, c.width), c.stop, 1e-9) << c.overflow << " " << c.width;
}

TEST_F(StyleTextTest, LongTextFadesAtItsEndShortTextStaysSolid)
{
    TextSample sample(m_windows.get(), m_palette);
    sample.add({kLong, 160, false});
    sample.add({kLong, 160, true});
    sample.add({kShort, 160, true});
    sample.add({kShort, 160, false});
    const QImage picture = sample.picture();
    EXPECT_TRUE(saveScreenshot(&sample, QStringLiteral("cut-faded-short")));

    const QRect cut = sample.lineRect(0);
    const QRect faded = sample.lineRect(1);
    // The last 3 columns keep little ink when faded; cut, they are full.
    const int cutEnd = inkBetween(picture, cut, cut.right() - 2, cut.right());
    const int fadedEnd = inkBetween(picture, faded, faded.right() - 2, faded.right());
    EXPECT_GT(cutEnd, 0);
    EXPECT_LT(fadedEnd * 4, cutEnd);
    // Before the band the two lines are the same.
    EXPECT_EQ(inkBetween(picture, cut, cut.left(), cut.right() - 12),
              inkBetween(picture, faded, faded.left(), faded.right() - 12));
    // Nothing is drawn past the rectangle.
    EXPECT_EQ(inkBetween(picture, faded, faded.right() + 1, faded.right() + 8), 0);
    // A text that fits is drawn as without the fade.
    EXPECT_EQ(picture.copy(sample.lineRect(2)), picture.copy(sample.lineRect(3)));
}

TEST_F(StyleTextTest, RightToLeftLayoutFadesAtTheLeftEdge)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    TextSample sample(m_windows.get(), m_palette);
    // Leading alignment: the text starts at the right and overflows at the left.
    TextLine line{kLong, 160, true};
    sample.add(line);
    line.fade = false;
    sample.add(line);
    const QImage picture = sample.picture();
    EXPECT_TRUE(saveScreenshot(&sample, QStringLiteral("right-to-left")));
    const QRect faded = sample.lineRect(0);
    const QRect cut = sample.lineRect(1);
    EXPECT_LT(inkBetween(picture, faded, faded.left(), faded.left() + 2) * 4,
              inkBetween(picture, cut, cut.left(), cut.left() + 2));
    EXPECT_EQ(inkBetween(picture, faded, faded.right() - 40, faded.right()),
              inkBetween(picture, cut, cut.right() - 40, cut.right()));
}

TEST_F(StyleTextTest, ShadowLiesOnePixelLowerAndFadesWithTheText)
{
    // White text shows only the red shadow that the text does not cover.
    QPalette whiteText = m_palette;
    whiteText.setColor(QPalette::WindowText, Qt::white);
    TextSample shadowOnly(m_windows.get(), whiteText);
    shadowOnly.add({kShort, 160, true, true});
    shadowOnly.add({kLong, 160, true, true});
    const QImage shadows = shadowOnly.picture();

    TextSample plain(m_windows.get(), m_palette);
    plain.add({kShort, 160, true, false});
    plain.add({kShort, 160, true, true});
    plain.add({kLong, 160, true, true});
    const QImage text = plain.picture();
    EXPECT_TRUE(saveScreenshot(&plain, QStringLiteral("shadow")));

    const QList<int> textRows = rowsWith(text, plain.lineRect(0), Qt::black);
    const QList<int> shadowRows = rowsWith(shadows, shadowOnly.lineRect(0), QColor(220, 0, 0));
    ASSERT_FALSE(textRows.isEmpty());
    ASSERT_FALSE(shadowRows.isEmpty());
    EXPECT_EQ(shadowRows.last(), textRows.last() + 1);

    // A fitting text's shadow is solid to its end; a long one's fades.
    const QRect longShadow = shadowOnly.lineRect(1);
    int redAtEnd = 0, redBefore = 0;
    for (int y = longShadow.top(); y <= longShadow.bottom() + 1; ++y) {
        for (int x = longShadow.right() - 2; x <= longShadow.right(); ++x)
            redAtEnd += 255 - QColor(shadows.pixel(x, y)).green();
        for (int x = longShadow.right() - 41; x <= longShadow.right() - 12; ++x)
            redBefore += 255 - QColor(shadows.pixel(x, y)).green();
    }
    // Per column: 3 at the end against 30 before the band.
    EXPECT_GT(redBefore, 0);
    EXPECT_LT(redAtEnd * 10 * 4, redBefore);
}

TEST_F(StyleTextTest, DisabledTextTakesTheLibrarysColours)
{
    QPalette palette = m_palette;
    palette.setCurrentColorGroup(QPalette::Active);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 0, 200));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(0, 160, 0));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(200, 0, 200));
    const struct {
        const CIxoCommonStyle* style;
        QPalette::ColorRole role;
        QColor expected;
    } cases[] = {
        // No role: the pen the layer set stays.
        {m_windows.get(), QPalette::NoRole, QColor(0, 0, 200)},
        {m_common.get(), QPalette::NoRole, QColor(0, 0, 200)},
        // A role: Qt draws with the role's brush of the current group.
        {m_windows.get(), QPalette::ButtonText, QColor(0, 160, 0)},
    };
    for (const auto& c : cases) {
        TextSample sample(c.style, palette);
        TextLine line{QStringLiteral("MMMM"), 160, false};
        line.enabled = false;
        line.role = c.role;
        sample.add(line);
        const QImage picture = sample.picture();
        EXPECT_FALSE(rowsWith(picture, sample.lineRect(0), c.expected).isEmpty()) << c.role;
        EXPECT_TRUE(rowsWith(picture, sample.lineRect(0), Qt::black).isEmpty()) << c.role;
    }
    // The painter's pen is given back.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(QColor(1, 2, 3));
    m_windows->drawItemText(&painter, QRect(0, 0, 10, 10), 0, palette, false, QStringLiteral("x"), QPalette::NoRole);
    EXPECT_EQ(painter.pen().color(), QColor(1, 2, 3));
}

TEST_F(StyleTextTest, RectanglesWithoutRoomDrawNothingAndDoNotFail)
{
    TextSample sample(m_windows.get(), m_palette);
    sample.add({kLong, 0, true, true});
    sample.add({kLong, 3, true, true});
    sample.add({kLong, -10, true, false});
    const QImage picture = sample.picture();
    EXPECT_EQ(inkBetween(picture, QRect(0, 0, 220, 22), 14, 219), 0);
}

// The library's text label, painted by the style's caption drawing.
TEST_F(StyleTextTest, ControlCaptionsFadeAndCastTheirShadowThroughTheStyle)
{
    struct Label {
        bool fade, shadow;
        QColor text;
    };
    const Label labels[] = {{true, false, Qt::black}, {true, true, Qt::white}};
    QWidget page;
    page.setStyle(m_windows.get());
    page.resize(220, 30 * 2);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    QList<CIxoTextLabel*> widgets;
    for (int i = 0; i < 2; ++i) {
        auto* label = new CIxoTextLabel(&page);
        label->setStyle(m_windows.get());
        label->setFont(font);
        label->setText(kLong);
        label->setFade(labels[i].fade);
        label->setShadow(labels[i].shadow);
        QPalette palette = m_palette;
        palette.setColor(QPalette::WindowText, labels[i].text);
        palette.setColor(QPalette::Window, Qt::white);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
        label->setGeometry(10, 30 * i + 4, 160, 22);
        widgets.append(label);
    }
    const QImage picture = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(saveScreenshot(&page, QStringLiteral("faded-shadowed")));

    // The same line cut at the rectangle, for comparison.
    TextSample sample(m_windows.get(), m_palette);
    sample.add({kLong, 160, false});
    const QImage reference = sample.picture();
    const QRect cut = sample.lineRect(0);
    const int cutEnd = inkBetween(reference, cut, cut.right() - 2, cut.right());
    ASSERT_GT(cutEnd, 0);

    const QRect faded = widgets.at(0)->geometry();
    EXPECT_LT(inkBetween(picture, faded, faded.right() - 2, faded.right()) * 4, cutEnd);
    EXPECT_GT(inkBetween(picture, faded, faded.left(), faded.right() - 12), 0);
    // White text over its red shadow: the shadow shows one pixel lower.
    const QRect shadowed = widgets.at(1)->geometry();
    const QList<int> shadowRows = rowsWith(picture, shadowed, QColor(220, 0, 0));
    const QList<int> textRows = rowsWith(picture, faded, Qt::black);
    ASSERT_FALSE(shadowRows.isEmpty());
    ASSERT_FALSE(textRows.isEmpty());
    EXPECT_EQ(shadowRows.last() - shadowed.top(), textRows.last() - faded.top() + 1);
}

} // namespace
