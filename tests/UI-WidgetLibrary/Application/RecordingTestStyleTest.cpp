/*
 * Checks three things about the recording test style that the WidgetTest fixture installs. It
 * keeps a record of each primitive and control a widget asks it to draw, with the widget's own
 * option record. It answers a font-role hint only for roles it was given. saveScreenshot writes a
 * picture only when BRELT_SCREENSHOT_DIR names a folder. CRecordProbe paints one tooltip
 * background and one progress bar on every paint; each test grabs it to force a paint, then looks
 * the records up by kind and element through testStyle().
 */
#include "tests/support/widgets/WidgetTest.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

namespace {

// Paints the two kinds of records a widget hands the style.
class CRecordProbe : public QWidget {
public:
    CRecordProbe()
    {
        setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.tooltip.textfield"));
        resize(160, 60);
    }

protected:
    // Both records are drawn on every paint, so one grab gives exactly one record of each kind.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        CIxoStyleOptionArrowToolTip arrow;
        arrow.initFrom(this);
        arrow.orientation = Qt::Vertical;
        // Orientation and offset are fields of the derived record, not of QStyleOption; reading
        // them back through optionAs shows the style kept the whole record.
        arrow.offset = -12;
        // The custom element value lies outside Qt's enum, hence the cast.
        style()->drawPrimitive(static_cast<QStyle::PrimitiveElement>(IxoStyle::PE_ToolTipBackground), &arrow,
                               &painter, this);
        CProgressBarStyleOption bar;
        bar.initFrom(this);
        bar.rect = QRect(10, 30, 140, 20);
        bar.maximum = 100;
        bar.progress = 40;
        bar.busyPosition = 0.25f;
        style()->drawControl(QStyle::CE_ProgressBar, &bar, &painter, this);
    }
};

} // namespace

using RecordingTestStyleTest = WidgetTest;

TEST_F(RecordingTestStyleTest, RecordsWhatAWidgetAsksToDrawWithItsOptions)
{
    CRecordProbe probe;
    // grab() renders the widget without showing it, which runs paintEvent once.
    probe.grab();

    const auto tips = testStyle()->recordsOf(CRecordingTestStyle::Kind::Primitive, IxoStyle::PE_ToolTipBackground);
    // ASSERT stops the test before tips[0] is read when the count is not exactly one.
    ASSERT_EQ(tips.size(), 1);
    EXPECT_EQ(tips[0].role, QStringLiteral("tooltip.textfield"));
    EXPECT_EQ(tips[0].widget, &probe);
    EXPECT_EQ(tips[0].rect, probe.rect());
    const auto* arrow = tips[0].optionAs<CIxoStyleOptionArrowToolTip>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->orientation, int(Qt::Vertical));
    EXPECT_EQ(arrow->offset, -12);

    const auto bars = testStyle()->recordsOf(CRecordingTestStyle::Kind::Control, QStyle::CE_ProgressBar);
    ASSERT_EQ(bars.size(), 1);
    const auto* bar = bars[0].optionAs<CProgressBarStyleOption>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->progress, 40);
    EXPECT_FLOAT_EQ(bar->busyPosition, 0.25f);
    // A busy-bar record is not taken as the phased variant, though both keep Qt's progress bar
    // type.
    EXPECT_EQ(bars[0].optionAs<CPhasedProgressBarStyleOption>(), nullptr);
    // saveScreenshot reports success even with no folder set, as the third test shows, so this
    // also passes in plain runs.
    EXPECT_TRUE(saveScreenshot(&probe, QStringLiteral("balloon-and-busy-bar")));
}

TEST_F(RecordingTestStyleTest, AnswersKnownFontRolesAndLeavesOthersAlone)
{
    // The five values are family, point size, weight, window-text colour and line spacing, read
    // back in that order below.
    testStyle()->setFontRole(QStringLiteral("widgetlibrary.test.normal.label"),
                             {QStringLiteral("DejaVu Serif"), 14, 63, QColor(10, 20, 30), 3});
    CFontRoleHintReturn known;
    known.fontRole = QStringLiteral("widgetlibrary.test.normal.label");
    // A result of 1 means the role was known and the return record was filled.
    EXPECT_EQ(testStyle()->styleHint(static_cast<QStyle::StyleHint>(IxoStyle::SH_FontRole), nullptr, nullptr, &known),
              1);
    EXPECT_EQ(known.font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(known.font.pointSize(), 14);
    EXPECT_EQ(known.font.weight(), 63);
    EXPECT_EQ(known.palette.color(QPalette::WindowText), QColor(10, 20, 30));
    EXPECT_EQ(known.lineSpacing, 3);

    CFontRoleHintReturn unknown;
    unknown.fontRole = QStringLiteral("widgetlibrary.nothing.normal.label");
    // Set beforehand so the unknown role can show that the record is left untouched when the hint
    // returns 0.
    unknown.font.setPointSize(21);
    EXPECT_EQ(testStyle()->styleHint(static_cast<QStyle::StyleHint>(IxoStyle::SH_FontRole), nullptr, nullptr,
                                     &unknown),
              0);
    EXPECT_EQ(unknown.font.pointSize(), 21);
}

TEST_F(RecordingTestStyleTest, SavesAPictureOnlyWhenAFolderIsNamed)
{
    // Kept to restore at the end; a null array means the variable was unset, which differs from
    // set but empty.
    const QByteArray before = qgetenv("BRELT_SCREENSHOT_DIR");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CRecordProbe probe;

    // With the variable unset, nothing may land in the temporary folder.
    qunsetenv("BRELT_SCREENSHOT_DIR");
    EXPECT_TRUE(saveScreenshot(&probe, QStringLiteral("probe")));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    const QString pictures = folder.filePath(QStringLiteral("pictures"));
    qputenv("BRELT_SCREENSHOT_DIR", pictures.toLocal8Bit());
    EXPECT_TRUE(saveScreenshot(&probe, QStringLiteral("probe state")));
    // The name is an optional "RealStyle." prefix under the real style, then suite and test name,
    // a dash, and the state with spaces made underscores: "probe state" becomes "probe_state".
    const QString expected = pictures + QLatin1Char('/') + QLatin1String(WidgetTest::underRealStyle() ? "RealStyle." : "")
        + QStringLiteral("RecordingTestStyleTest.SavesAPictureOnlyWhenAFolderIsNamed-probe_state.png");
    EXPECT_TRUE(QFileInfo::exists(expected)) << expected.toStdString();
    // The picture has the widget's size, 160 x 60.
    EXPECT_EQ(QImage(expected).size(), probe.size());

    if (before.isNull())
        qunsetenv("BRELT_SCREENSHOT_DIR");
    else
        qputenv("BRELT_SCREENSHOT_DIR", before);
}
