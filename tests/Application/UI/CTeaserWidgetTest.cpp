/*
 * Exercises CTeaserWidget by calling its slots directly (start, onFrameChange, onFadeout, stop)
 * rather than waiting on real timers, then inspecting child widgets by object name and the
 * widget's own accessors. The file-scope helpers build a test picture with a known darker patch,
 * read the header and body labels, and force a FaderWidget's QTimeLine to its end. Timers are told
 * apart by kind: the active repeating child timer is taken as the frame timer and the single-shot
 * one as the fade-out timer. Several tests save screenshots of the states they reach.
 */
#include "Application/UI/FaderWidget.h"
#include "Application/UI/CTeaserWidget.h"
#include "tests/Application/UI/PageTestStyle.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include "UI-WidgetLibrary/Application/IxoOverlappingLabel.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTimeLine>

#include <memory>

namespace {

using TeaserWidgetTest = PageTest;

// Builds a 130x120 picture in the given colour with a 60x40 patch at (20,30) in
// colour.darker(160), so a test can sample a point inside the patch and expect that exact darker
// colour.
QPixmap teaserPicture(const QColor& colour)
{
    QPixmap picture(130, 120);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.fillRect(20, 30, 60, 40, colour.darker(160));
    return picture;
}

// Expects a CIxoOverlappingLabel child named teaserHeader to exist; the result of findChild is
// used without a null check.
QString headerOf(CTeaserWidget& panel)
{
    return panel.findChild<CIxoOverlappingLabel*>(QStringLiteral("teaserHeader"))->text();
}

// Same precondition as headerOf, for the QLabel named teaserText that holds the body.
QString textOf(CTeaserWidget& panel)
{
    return panel.findChild<QLabel*>(QStringLiteral("teaserText"))->text();
}

// Being a void helper, a failed ASSERT_NE here only returns from this function, so the calling
// test carries on after it.
void finishFade(FaderWidget* fader)
{
    QTimeLine* timeLine = fader->findChild<QTimeLine*>();
    ASSERT_NE(timeLine, nullptr);
    // Setting the time line to its duration moves the fade to its final value at once instead of
    // waiting out the real time.
    timeLine->setCurrentTime(timeLine->duration());
    fader->grab(); // paints the last frame

}

// A shown panel with one teaser, started with the given period.
void startOneTeaser(CTeaserWidget& panel, const QString& text, int period = 10)
{
    // The period is in seconds: ThePeriodSetsTheFrameTimer shows a period of 10 giving a 10000 ms
    // frame timer.
    panel.setPeriod(period);
    panel.addPicture(teaserPicture(Qt::blue));
    panel.addText({{1033u, text}});
    panel.show();
    panel.start();
}

} // namespace

// The index moves before a frame is shown, so start already leaves the first teaser behind, and
// with several teasers teaser 0 is reached only on the wrap.
TEST_F(TeaserWidgetTest, FramesAdvanceBeforeShowingAndWrapToTheFirst)
{
    struct Case {
        int pictures;
        QList<int> indexes; // after start, then after each further frame change
    };
    // Worked through for three pictures: start moves 0 to 1, then each onFrameChange gives 2, then
    // wraps to 0, then 1; with no pictures the index still counts up but rotation does not run.
    const Case cases[] = {
        {0, {1, 2}},        // nothing to show: the index still moves
        {1, {0, 0, 0}},     // one teaser stays on itself
        {2, {1, 0, 1}},
        {3, {1, 2, 0, 1}},  // teaser 0 comes last in a cycle
    };
    for (const Case& c : cases) {
        CTeaserWidget panel;
        panel.setPeriod(10);
        for (int i = 0; i < c.pictures; ++i) {
            panel.addPicture(teaserPicture(Qt::blue));
            panel.addText({{1033u, QStringLiteral("Head %1;Body %1").arg(i)}});
        }
        // Each case uses a fresh panel, so the index starts from the same point in every row of
        // the table.
        panel.start();
        EXPECT_EQ(panel.frameIndex(), c.indexes.first()) << c.pictures << " pictures";
        // Rotation runs only when there is at least one picture.
        EXPECT_EQ(panel.isRotating(), c.pictures > 0) << c.pictures << " pictures";
        for (int step = 1; step < c.indexes.size(); ++step) {
            // Calling the slot directly stands in for the frame timer firing.
            panel.onFrameChange();
            EXPECT_EQ(panel.frameIndex(), c.indexes.at(step)) << c.pictures << " pictures, step " << step;
        }
        // stop ends rotation in every case, the empty one included.
        panel.stop();
        EXPECT_FALSE(panel.isRotating());
    }
}

TEST_F(TeaserWidgetTest, ThePeriodSetsTheFrameTimer)
{
    CTeaserWidget panel;
    panel.setPeriod(10);
    panel.addPicture(teaserPicture(Qt::red));
    panel.start();
    QTimer* timer = nullptr;
    // The loop keeps the last active repeating timer; the single-shot fade-out timer is skipped by
    // the isSingleShot test.
    for (QTimer* candidate : panel.findChildren<QTimer*>())
        if (candidate->isActive() && !candidate->isSingleShot())
            timer = candidate;
    ASSERT_NE(timer, nullptr);
    // A period of 10 becomes an interval of 10 * 1000 ms.
    EXPECT_EQ(timer->interval(), 10000);
}

TEST_F(TeaserWidgetTest, TextOfTheLanguageSplitIntoHeaderAndBody)
{
    struct Case {
        const char* name;
        QMap<uint, QString> texts;
        uint language;
        QString header;
        QString body;
    };
    // The table fixes the choice of text: the panel's own language id first, then 2057 (named
    // English (UK) in the case), then the smallest id in the map; the text splits at ';' into a
    // trimmed header and body, with every further "header;" occurrence dropped from the body.
    const Case cases[] = {
        {"own language", {{1031u, "Kopf;Rumpf"}, {1033u, " Sync ; Keep your phone in step. "}, {2057u, "UK;uk"}},
         1033u, "Sync", "Keep your phone in step."},
        {"English (UK) when the language is missing", {{1031u, "Kopf;Rumpf"}, {2057u, "Backup;Keep copies."}},
         1036u, "Backup", "Keep copies."},
        {"smallest id without either", {{1049u, "B;b"}, {1031u, "Kopf;Rumpf"}}, 1036u, "Kopf", "Rumpf"},
        {"no separator shows the text twice", {{1033u, "All in one"}}, 1033u, "All in one", "All in one"},
        {"every header;-pair goes", {{1033u, "Hi;there Hi;you"}}, 1033u, "Hi", "there you"},
        {"empty header shows the body as header", {{1033u, " ;Only body"}}, 1033u, "Only body", ""},
        {"empty map shows nothing", {}, 1033u, "", ""},
    };
    // In the "smallest id" row neither 1036 nor 2057 is present, and QMap keeps its keys sorted,
    // so 1031 is the smallest and gives "Kopf" and "Rumpf".
    for (const Case& c : cases) {
        CTeaserWidget panel;
        panel.setPeriod(10);
        panel.setLanguageId(c.language);
        panel.addPicture(teaserPicture(Qt::green));
        panel.addText(c.texts);
        panel.start(); // one teaser: index 0
        EXPECT_EQ(headerOf(panel), c.header) << c.name;
        EXPECT_EQ(textOf(panel), c.body) << c.name;
    }
}

TEST_F(TeaserWidgetTest, TheComposedPictureIsACutOfTheTeaserOverTheShadow)
{
    CTeaserWidget panel;
    // Each source pixel carries its own position, red = x and green = y (both below 256 for
    // 130x120), so any shown pixel tells which source pixel was copied there.
    QImage source(130, 120, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x, y, 200));
    panel.addPicture(QPixmap::fromImage(source));
    panel.addText({{1033u, "A;b"}});
    panel.start();

    const QPixmap shown = panel.findChild<QLabel*>(QStringLiteral("teaserPicture"))->pixmap(Qt::ReturnByValue);
    // The composed picture is 128x105 whatever the source size.
    ASSERT_EQ(shown.size(), QSize(128, 105));
    const QImage image = shown.toImage();
    // Shown (11,0) reads (0,6), so a shown pixel (x,y) comes from source (x-11, y+6): the cut
    // drops the source's top six rows and sits eleven pixels in from the left.
    EXPECT_EQ(image.pixel(11, 0), qRgb(0, 6, 200));
    // The same rule gives (116,99) from source (105,105), the far corner of a 106-pixel-wide cut;
    // this is why the sample pictures below may be at most 106 wide and high.
    EXPECT_EQ(image.pixel(116, 99), qRgb(105, 105, 200));
    EXPECT_EQ(qAlpha(image.pixel(5, 10)), 0);     // left of the cut stays clear
    EXPECT_GT(qAlpha(image.pixel(64, 102)), 0);   // the shadow under it
}

// The sample's teasers, in both directions, lose nothing to the cut: each
// names a picture for each direction, no larger than the part the panel
// shows, with nothing above the rows it leaves out.
TEST_F(TeaserWidgetTest, TheSampleTeaserPicturesFitTheCutInBothDirections)
{
    // Configuration files are read as INI-like text: a section whose name starts with "[TEASER"
    // opens a teaser, and its PICTUREFILE= and PICTUREFILERTL= keys name the two pictures.
    const QString folder = QStringLiteral(BRELT_SAMPLE_TEASERS_DIR);
    QList<QPair<QString, QString>> pictures;  // picture and right-to-left picture per teaser
    // Teasers from both files are collected into one list in file order, the shared configuration
    // first.
    for (const QString& configuration : {folder + QStringLiteral("../Configuration.icf"),
                                         folder + QStringLiteral("Teasers.icf")}) {
        QFile file(configuration);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << configuration.toStdString();
        bool inTeaser = false;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString entry = line.trimmed();
            if (entry.startsWith(QLatin1Char('['))) {
                // Any other section header closes the teaser, so keys that follow it are not taken
                // as teaser pictures.
                inTeaser = entry.startsWith(QLatin1String("[TEASER"));
                if (inTeaser)
                    pictures.append(QPair<QString, QString>());
            } else if (inTeaser && entry.startsWith(QLatin1String("PICTUREFILE="))) {
                // Taking everything after the first '=' keeps any further '=' in the file name;
                // "PICTUREFILERTL=" cannot match here because its eleventh character is not '='.
                pictures.last().first = entry.section(QLatin1Char('='), 1);
            } else if (inTeaser && entry.startsWith(QLatin1String("PICTUREFILERTL="))) {
                pictures.last().second = entry.section(QLatin1Char('='), 1);
            }
        }
    }
    // The sample set holds exactly three teasers across both files.
    ASSERT_EQ(pictures.size(), 3);
    for (const auto& teaser : pictures) {
        SCOPED_TRACE(teaser.first.toStdString());
        ASSERT_FALSE(teaser.second.isEmpty()) << "no right-to-left picture: the page leaves the teaser out";
        QImage images[2];
        for (int direction = 0; direction < 2; ++direction) {
            const QString name = direction == 0 ? teaser.first : teaser.second;
            QImage& image = images[direction];
            ASSERT_TRUE(image.load(folder + name)) << name.toStdString();
            EXPECT_LE(image.width(), 106) << name.toStdString();
            EXPECT_LE(image.height(), 106) << name.toStdString();
            image = image.convertToFormat(QImage::Format_ARGB32);
            // Rows 0 to 5 fall outside the cut, so anything drawn there would be lost; the height
            // check keeps short pictures from reading past their last row.
            for (int y = 0; y < 6 && y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << name.toStdString() << " is cut at " << x << "," << y;
            CTeaserWidget panel;
            panel.addPicture(QPixmap::fromImage(image));
            panel.addText({{1033u, QStringLiteral("Teaser;") + name}});
            panel.start();
            // The screenshot name is the picture's name with its last four characters dropped.
            saveScreenshot(panel.findChild<QLabel*>(QStringLiteral("teaserPicture")),
                           QStringLiteral("sample-") + name.chopped(4));
        }
        // Loaded images compare by content, so an RTL file that only copies the other picture also
        // fails this check.
        EXPECT_NE(images[0], images[1]) << "the right-to-left picture is a picture of its own";
    }
}

// Starting a panel shows its first frame without a fader, so it does not open on the panel colour,
// and it arms the single-shot fade-out for that frame.
TEST_F(TeaserWidgetTest, TheFirstFrameShowsAtOnceWithItsFadeOutDue)
{
    CTeaserWidget panel;
    startOneTeaser(panel, "A;b");
    // Faded in, the panel would open empty: its first frame is there at once.
    EXPECT_EQ(panel.currentFader(), nullptr);
    EXPECT_FALSE(panel.isFading());
    EXPECT_EQ(headerOf(panel), "A");
    const QImage shown = panel.grab().toImage();
    auto* picture = panel.findChild<QLabel*>(QStringLiteral("teaserPicture"));
    // By the cut rule above, label point (40,30) reads source (29,36), which lies inside the
    // darker 60x40 patch at (20,30).
    EXPECT_EQ(shown.pixel(picture->mapTo(&panel, QPoint(40, 30))), QColor(Qt::blue).darker(160).rgb());
    QTimer* fadeOut = nullptr;
    for (QTimer* candidate : panel.findChildren<QTimer*>())
        if (candidate->isSingleShot())
            fadeOut = candidate;
    ASSERT_NE(fadeOut, nullptr);
    EXPECT_TRUE(fadeOut->isActive());
    saveScreenshot(&panel, QStringLiteral("first-frame"));
}

TEST_F(TeaserWidgetTest, ANewFrameFadesInFromThePanelColourOverTheTimeLine)
{
    CTeaserWidget panel;
    startOneTeaser(panel, "A;b");
    // A frame change after the first one fades the new frame in by covering it with a fader that
    // thins out.
    panel.onFrameChange(); // the next frame, a period later

    FaderWidget* fader = panel.currentFader();
    ASSERT_NE(fader, nullptr);
    EXPECT_FALSE(panel.isFading()); // the panel itself stays as it is under a fade-in
    EXPECT_EQ(fader->size(), panel.size());
    // The fader paints with the panel's window colour, so the new frame appears out of the panel
    // background.
    EXPECT_EQ(fader->fadeBrush().color(), panel.palette().color(QPalette::Window));
    QTimeLine* timeLine = fader->findChild<QTimeLine*>();
    ASSERT_NE(timeLine, nullptr);
    // The fade-in lasts 1000 ms, starting fully opaque and about half opaque at 500 ms.
    EXPECT_EQ(timeLine->duration(), 1000);
    EXPECT_DOUBLE_EQ(fader->currentOpacity(), 1.0);
    timeLine->setCurrentTime(500);
    EXPECT_NEAR(fader->currentOpacity(), 0.5, 0.01);
    saveScreenshot(&panel, QStringLiteral("fading-in-half-way"));

    QSignalSpy done(fader, &FaderWidget::fadingDone);
    finishFade(fader);
    EXPECT_EQ(done.count(), 1);
    // The fader removes itself with deleteLater, so deferred deletes are flushed before checking
    // that the panel no longer reports it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel.currentFader(), nullptr); // the fader deleted itself
    saveScreenshot(&panel, QStringLiteral("frame-shown"));
}

TEST_F(TeaserWidgetTest, TheFadeOutShowsASnapshotOverWhiteUntilItEnds)
{
    CTeaserWidget panel;
    startOneTeaser(panel, "Header;Body text");
    const QImage before = panel.grab().toImage();

    // A fade-out covers the panel with a snapshot of its current frame, taken as a texture brush
    // the size of the panel, and sets isFading.
    panel.onFadeout();
    FaderWidget* fader = panel.currentFader();
    ASSERT_NE(fader, nullptr);
    EXPECT_TRUE(panel.isFading());
    EXPECT_EQ(fader->fadeBrush().style(), Qt::TexturePattern); // the snapshot
    EXPECT_EQ(fader->fadeBrush().texture().size(), panel.size());
    // Under the snapshot the panel is plain white: no text, no picture.
    fader->hide();
    // With the fader hidden, every third pixel in both directions is checked to be white: the
    // panel's own content is cleared while the snapshot stands in for it.
    const QImage under = panel.grab().toImage();
    for (int y = 0; y < under.height(); y += 3)
        for (int x = 0; x < under.width(); x += 3)
            ASSERT_EQ(under.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    fader->show();
    // The frame really fades: at the start it is the frame, then it pales.
    QTimeLine* timeLine = fader->findChild<QTimeLine*>();
    // At time 0 the snapshot matches the frame exactly; by 700 ms the sampled point has gained
    // more than 60 levels of grey.
    timeLine->setCurrentTime(0);
    auto* picture = panel.findChild<QLabel*>(QStringLiteral("teaserPicture"));
    const QPoint inPicture = picture->mapTo(&panel, QPoint(40, 30));
    EXPECT_EQ(panel.grab().toImage().pixel(inPicture), before.pixel(inPicture));
    timeLine->setCurrentTime(700);
    const QImage pale = panel.grab().toImage();
    EXPECT_GT(qGray(pale.pixel(inPicture)), qGray(before.pixel(inPicture)) + 60) << "the picture pales towards white";
    saveScreenshot(&panel, QStringLiteral("fading-out"));

    finishFade(fader);
    // Only the end of the fade clears isFading.
    EXPECT_FALSE(panel.isFading());
    // The next frame brings its content back.
    panel.onFrameChange();
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(headerOf(panel), "Header");
}

TEST_F(TeaserWidgetTest, ANewFadeReplacesTheRunningOneWithoutItsEnd)
{
    CTeaserWidget panel;
    startOneTeaser(panel, "A;b");
    panel.onFrameChange();
    // QPointer turns null when the fader is destroyed, which lets the test see that the running
    // fade was deleted.
    QPointer<FaderWidget> first = panel.currentFader();
    QSignalSpy firstDone(first.data(), &FaderWidget::fadingDone);

    // Starting a fade-out while a fade-in runs deletes the running fader without emitting its
    // fadingDone, so isFading stays true until the new fade ends.
    panel.onFadeout();
    EXPECT_TRUE(panel.isFading());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(firstDone.count(), 0);
    ASSERT_NE(panel.currentFader(), nullptr);
    EXPECT_TRUE(panel.isFading()); // only the new fade's end clears it
}

TEST_F(TeaserWidgetTest, TheFadeOutIsDueOneSecondBeforeThePeriodEnds)
{
    CTeaserWidget panel;
    // A period of 2 seconds puts the fade-out at 1000 ms, one second before the frame timer fires.
    startOneTeaser(panel, "A;b", 2);
    QTimer* fadeOut = nullptr;
    for (QTimer* candidate : panel.findChildren<QTimer*>())
        if (candidate->isSingleShot())
            fadeOut = candidate;
    ASSERT_NE(fadeOut, nullptr);
    EXPECT_TRUE(fadeOut->isActive());
    EXPECT_EQ(fadeOut->interval(), 1000);
    // stop also stops the single-shot fade-out timer.
    panel.stop(); // a stopped panel no longer fades out its last frame
    EXPECT_FALSE(fadeOut->isActive());
}
