// The word-wrapping check box and radio buttons, driven by mouse and keys.

#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoCheckBoxSpecial.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace ControlTest;

namespace {

class CheckBoxTest : public WidgetTest
{
protected:
    // The button's text is drawn by a child QLabel; findChild returns the first one found, which
    // the tests take as that text label.
    QLabel* labelOf(QWidget* button) { return button->findChild<QLabel*>(); }
};

// The link comes first, so a click a few pixels into the label lands on it, and the plain words
// after it give a spot that is not a link.
const QString kLinkText = QStringLiteral("<a href=\"eula\">licence</a> and the rest of it");

} // namespace

TEST_F(CheckBoxTest, LinkClickReportsTheLinkAndDoesNotToggleWhilePlainTextAndIndicatorDo)
{
    struct Case
    {
        const char* name;
        bool onLabel;
        int x; // label or button coordinates
        bool toggles;
        bool activatesLink;
    };
    QWidget window;
    window.resize(420, 60);
    CIxoCheckBox box(&window);
    box.setWordWrap(true);
    box.setText(kLinkText);
    box.setGeometry(0, 0, 400, 40);
    ASSERT_TRUE(showAndWait(&window));
    QLabel* label = labelOf(&box);
    ASSERT_NE(label, nullptr);
    const QFontMetrics fm = label->fontMetrics();
    // The advance of the words before "rest" plus 2 pixels lands inside "rest", which is plain
    // text past the link, taking the text as starting at the label's left edge.
    const int plainX = fm.horizontalAdvance(QStringLiteral("licence and the ")) + 2;
    // Forty pixels past the end of the whole line: still inside the label of a 400-wide box, but
    // clear of any text.
    const int beyondText = fm.horizontalAdvance(QStringLiteral("licence and the rest of it")) + 40;

    // A click on the link reports "eula" and leaves the box unchecked. Plain text toggles just as
    // the indicator does. Empty label space to the right of the text neither toggles nor reports.
    const Case cases[] = {
        {"link", true, 5, false, true},
        {"plain text", true, plainX, true, false},
        {"right of the text", true, beyondText, false, false},
        {"indicator", false, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts unchecked with fresh spies, so the counts belong to this click alone.
        box.setChecked(false);
        QSignalSpy toggled(&box, &QAbstractButton::toggled);
        QSignalSpy link(&box, &CIxoAbstractWrapButton::linkActivated);
        // The cast gives both arms one type. Label cases click in label coordinates, and the
        // indicator case clicks in the box's.
        QWidget* target = c.onLabel ? static_cast<QWidget*>(label) : &box;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(c.x, target->height() / 2));
        EXPECT_EQ(box.isChecked(), c.toggles);
        EXPECT_EQ(toggled.count(), c.toggles ? 1 : 0);
        ASSERT_EQ(link.count(), c.activatesLink ? 1 : 0);
        if (c.activatesLink) {
            EXPECT_EQ(link.at(0).at(0).toString(), QStringLiteral("eula"));
        }
        // A click that went to the link leaves the button not pressed.
        EXPECT_FALSE(box.isDown());
    }
    saveScreenshot(&window, QStringLiteral("link-text"));
}

TEST_F(CheckBoxTest, SpaceTogglesAndEverySourceOfChangeReportsToggledThenState)
{
    CIxoCheckBox box;
    box.setText(QStringLiteral("Start the product"));
    ASSERT_TRUE(showAndWait(&box));
    box.setFocus();

    QList<bool> toggles;
    QList<int> states;
    QObject::connect(&box, &QAbstractButton::toggled, [&](bool on) { toggles << on; });
    // stateChanged carries the int value of Qt::CheckState: 2 for checked, 0 for unchecked.
    QObject::connect(&box, &CIxoCheckBox::stateChanged, [&](int state) { states << state; });

    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.checkState(), Qt::Checked);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
    box.setChecked(true);
    box.setCheckState(Qt::Unchecked);
    box.setCheckState(Qt::Checked);
    // A partial state is no state of this box: it leaves it unchecked.
    box.setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
    // Trace: two Spaces give true, then false; setChecked(true) gives true; Unchecked gives false;
    // Checked gives true; PartiallyChecked, taken as unchecked, gives false. Each change also
    // sends one state.
    EXPECT_EQ(toggles, (QList<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(states, (QList<int>{2, 0, 2, 0, 2, 0}));
    // Setting the state it has changes nothing.
    box.setCheckState(Qt::Unchecked);
    // Still six entries, so no seventh state was sent.
    EXPECT_EQ(states.size(), 6);
}

TEST_F(CheckBoxTest, EachStateIsAskedOfTheStyleAndPictured)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    CIxoCheckBox box;
    box.setText(QStringLiteral("Send anonymous usage statistics"));
    layout->addWidget(&box);
    window.resize(320, 60);
    ASSERT_TRUE(showAndWait(&window));

    // Paints at once, then takes the box's last recorded check-box indicator call, or an empty
    // record when none was drawn.
    auto indicator = [&]() {
        paintNow(testStyle(), &box);
        const QList<Record> drawn = drawnBy(testStyle(), Kind::Primitive, QStyle::PE_IndicatorCheckBox, &box);
        return drawn.isEmpty() ? Record() : drawn.last();
    };

    EXPECT_TRUE(indicator().state & QStyle::State_Off);
    EXPECT_TRUE(indicator().state & QStyle::State_Enabled);
    saveScreenshot(&window, QStringLiteral("normal"));

    hoverOver(&box, QPoint(5, box.height() / 2));
    // Waits until the widget itself sees the pointer, so the hover state is in place before
    // painting.
    ASSERT_SOON(box.underMouse());
    EXPECT_TRUE(indicator().state & QStyle::State_MouseOver);
    saveScreenshot(&window, QStringLiteral("hover"));

    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box.height() / 2));
    // While the press is held the indicator is drawn sunken; the release at the same point then
    // checks the box.
    EXPECT_TRUE(indicator().state & QStyle::State_Sunken);
    saveScreenshot(&window, QStringLiteral("pressed"));
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box.height() / 2));
    EXPECT_TRUE(indicator().state & QStyle::State_On);
    saveScreenshot(&window, QStringLiteral("checked"));

    // Marks the window as having seen a keyboard focus change before focusing by Tab, the
    // condition under which the focus frame is expected here.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    box.setFocus(Qt::TabFocusReason);
    ASSERT_SOON(box.hasFocus());
    paintNow(testStyle(), &box);
    const QList<Record> focus = drawnBy(testStyle(), Kind::Primitive, QStyle::PE_FrameFocusRect, &box);
    ASSERT_EQ(focus.size(), 1);
    // Around the text, grown by the focus margins.
    const QStyle* style = box.style();
    const QLabel* label = labelOf(&box);
    // The text's bounding rectangle inside the label's contents, in label coordinates, placed by
    // the label's own alignment.
    const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), int(label->alignment()), label->text());
    // The frame's left edge is one focus margin left of the text: label x + text left −
    // PM_FocusFrameHMargin. For example, label at 20, text at 0 and a margin of 2 give 18.
    EXPECT_EQ(focus.at(0).rect.left(), label->x() + text.left() - style->pixelMetric(QStyle::PM_FocusFrameHMargin));
    saveScreenshot(&window, QStringLiteral("focused"));

    box.setEnabled(false);
    // A disabled box drops State_Enabled from its indicator.
    EXPECT_FALSE(indicator().state & QStyle::State_Enabled);
    saveScreenshot(&window, QStringLiteral("disabled"));
}

TEST_F(CheckBoxTest, ReadOnlyBoxIgnoresMouseAndKeysLooksEnabledAndPassesWheelTurnsOn)
{
    QWidget parent;
    parent.resize(300, 60);
    CIxoCheckBox box(&parent);
    box.setText(QStringLiteral("Create a desktop shortcut"));
    box.setGeometry(0, 0, 280, 30);
    // Read before going read-only, to compare against after the round trips below.
    const QColor activeText = box.palette().color(QPalette::Active, QPalette::ButtonText);
    ASSERT_TRUE(showAndWait(&parent));

    box.setReadOnly(true);
    EXPECT_TRUE(box.readOnly());
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 15));
    QTest::keyClick(&box, Qt::Key_Space);
    // Neither the click nor Space changed a read-only box.
    EXPECT_FALSE(box.isChecked());

    paintNow(testStyle(), &box);
    const QList<Record> drawn = drawnBy(testStyle(), Kind::Primitive, QStyle::PE_IndicatorCheckBox, &box);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(drawn.last().state & QStyle::State_Enabled);
    // Painted with the Enabled state and the Active colour group, so a read-only box does not look
    // disabled.
    EXPECT_EQ(drawn.last().option->palette.currentColorGroup(), QPalette::Active);
    saveScreenshot(&parent, QStringLiteral("read-only"));

    // Left unaccepted, a turn of the wheel goes on to the parent.
    QWheelEvent wheel(QPointF(5, 15), QPointF(box.mapToGlobal(QPoint(5, 15))), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    EXPECT_FALSE(wheel.isAccepted());

    // Back to editable: the box looks as before, however often it went round.
    box.setReadOnly(false);
    box.setReadOnly(true);
    box.setReadOnly(false);
    // After three switches the box is still enabled and its ButtonText colour is the one captured
    // at the start, so read-only leaves no palette change behind.
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(box.palette().color(QPalette::Active, QPalette::ButtonText), activeText);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 15));
    // Editable again: a click checks it.
    EXPECT_TRUE(box.isChecked());
}

TEST_F(CheckBoxTest, LongTextIsElidedWithItsToolTipAndComesBackWhenWide)
{
    QWidget window;
    window.resize(600, 40);
    CIxoCheckBox box(&window);
    const QString text = QStringLiteral("Install the connectivity cable driver for older phones");
    box.setText(text);
    // At 140 wide the sentence cannot fit on one line, so it is elided.
    box.setGeometry(0, 0, 140, 30);
    ASSERT_TRUE(showAndWait(&window));
    QLabel* label = labelOf(&box);
    // The label's text is read after a synchronous repaint.
    box.repaint();
    EXPECT_NE(label->text(), text);
    // With the default mode, the ellipsis (U+2026) ends the text, and the tool tip carries the
    // full text.
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(label->toolTip(), text);
    saveScreenshot(&window, QStringLiteral("elided"));

    // The label repainting itself must not shorten the text further.
    const QString elided = label->text();
    label->repaint();
    box.repaint();
    // Repainting again shows the same shortened text, not an even shorter one.
    EXPECT_EQ(label->text(), elided);

    // The elide mode shows at the next change of width, not before.
    box.setElideMode(Qt::ElideLeft);
    box.repaint();
    // Setting the mode alone leaves the right-elided text in place.
    EXPECT_EQ(label->text(), elided);
    box.resize(150, 30);
    box.repaint();
    // Going from 140 to 150 applies ElideLeft: the ellipsis now comes first.
    EXPECT_TRUE(label->text().startsWith(QChar(0x2026)));

    box.resize(590, 30);
    box.repaint();
    // At 590 the whole text fits, so the full text returns and the tool tip is cleared.
    EXPECT_EQ(label->text(), text);
    EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST_F(CheckBoxTest, EmptyTextMeasuresTheIndicatorAndDrawsNoFocusFrame)
{
    CIxoCheckBox box;
    ASSERT_TRUE(showAndWait(&box));
    // With no text the box asks for exactly the indicator's size.
    EXPECT_EQ(box.sizeHint(), box.indicatorSize());
    box.setFocus();
    ASSERT_SOON(box.hasFocus());
    paintNow(testStyle(), &box);
    // Even with focus there is no text to frame, so no focus frame is drawn, while the indicator
    // is drawn once.
    EXPECT_TRUE(drawnBy(testStyle(), Kind::Primitive, QStyle::PE_FrameFocusRect, &box).isEmpty());
    EXPECT_EQ(drawnBy(testStyle(), Kind::Primitive, QStyle::PE_IndicatorCheckBox, &box).size(), 1);
    EXPECT_TRUE(labelOf(&box)->text().isEmpty());

    box.setText(QStringLiteral("Agree"));
    const QSize label = labelOf(&box)->sizeHint();
    const QStyle* style = box.style();
    // With text: label width + labelIndent + twice the horizontal focus margin, by label height +
    // twice the vertical margin. For example, a 40×16 label, an indent of 20 and margins of 2 and
    // 1 give 64×18.
    EXPECT_EQ(box.sizeHint(), QSize(label.width() + box.labelIndent() + 2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin),
                                    label.height() + 2 * style->pixelMetric(QStyle::PM_FocusFrameVMargin)));
}

TEST_F(CheckBoxTest, AnIndicatorSitsOnTheFirstLineAlsoAfterTheTextGrewAtTheSameWidth)
{
    const QString longText = QStringLiteral("A long explanation that certainly wraps onto several lines in a narrow box, "
                                            "so that the indicator belongs beside its first line only");
    auto indicatorTop = [&](CIxoCheckBox& box) {
        paintNow(testStyle(), &box);
        const QList<Record> drawn = drawnBy(testStyle(), Kind::Primitive, QStyle::PE_IndicatorCheckBox, &box);
        // -1 stands for "no indicator drawn", so a missing draw cannot pass as a match.
        return drawn.isEmpty() ? -1 : drawn.last().rect.top();
    };
    QWidget window;
    CIxoCheckBox grown(&window);
    grown.setWordWrap(true);
    grown.setText(QStringLiteral("Short"));
    CIxoCheckBox fresh(&window);
    fresh.setWordWrap(true);
    fresh.setText(longText);
    // Both boxes get the height the long text needs at width 160, so they end up with identical
    // geometry.
    const int height = fresh.heightForWidth(160);
    grown.setGeometry(0, 0, 160, height);
    fresh.setGeometry(180, 0, 160, height);
    window.resize(360, height + 10);
    ASSERT_TRUE(showAndWait(&window));
    // Painting once with the short text means the later paint comes after a text change at an
    // unchanged width.
    indicatorTop(grown);
    grown.setText(longText);
    // The box whose text grew places its indicator exactly where a box made with the long text
    // does.
    EXPECT_EQ(indicatorTop(grown), indicatorTop(fresh));
    // The indicator's middle lies on the first line of the centred text.
    const QLabel* label = labelOf(&fresh);
    const int textTop = label->y() + (label->height() - label->heightForWidth(label->width())) / 2;
    const int middle = indicatorTop(fresh) + fresh.indicatorSize().height() / 2;
    EXPECT_GE(middle, textTop);
    // The indicator's middle falls between the first line's top and its top plus one line height.
    EXPECT_LE(middle, textTop + label->fontMetrics().height());
    saveScreenshot(&window, QStringLiteral("wrapped"));
}

TEST_F(CheckBoxTest, RightToLeftPutsTheIndicatorRightAndAlignsTheLabelRight)
{
    // The direction is applied app-wide before the box is made. The inner scope destroys the box
    // before the direction is set back below.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    {
        CIxoCheckBox box;
        box.setText(QStringLiteral("Right to left"));
        box.resize(200, 30);
        ASSERT_TRUE(showAndWait(&box));
        // AlignAbsolute makes AlignRight mean the physical right, whatever the direction.
        EXPECT_EQ(labelOf(&box)->alignment(), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        paintNow(testStyle(), &box);
        const QList<Record> drawn = drawnBy(testStyle(), Kind::Primitive, QStyle::PE_IndicatorCheckBox, &box);
        ASSERT_FALSE(drawn.isEmpty());
        // The indicator sits flush with the box's right edge, and the whole label lies to its
        // left.
        EXPECT_EQ(drawn.last().rect.right(), box.width() - 1);
        EXPECT_LT(labelOf(&box)->geometry().right(), drawn.last().rect.left());
        saveScreenshot(&box, QStringLiteral("right-to-left"));
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(CheckBoxTest, TheLabelFollowsEveryChangeOfLayoutDirection)
{
    struct Case {
        const char* name;
        Qt::LayoutDirection madeIn;
    };
    const Case cases[] = {{"made-right-to-left", Qt::RightToLeft}, {"made-left-to-right", Qt::LeftToRight}};
    for (const Case& c : cases) {
        // Each case makes the box under its own direction, then switches direction several times.
        QApplication::setLayoutDirection(c.madeIn);
        {
            QWidget window;
            window.resize(320, 40);
            CIxoCheckBox box(&window);
            box.setText(QStringLiteral("Brelt Ixo Player"));
            box.setGeometry(0, 0, 320, 30);
            ASSERT_TRUE(showAndWait(&window)) << c.name;
            // The text stands next to the indicator, whichever side that is.
            const auto textBesideIndicator = [&]() {
                QLabel* label = labelOf(&box);
                const QRect text = label->fontMetrics().boundingRect(
                    label->contentsRect(), int(QStyle::visualAlignment(label->layoutDirection(), label->alignment())),
                    label->text());
                // Distance of the text from the indicator's side. In right-to-left it is measured
                // from the right: a label 300 wide with text ending at 289 gives 10.
                const int fromIndicator = box.layoutDirection() == Qt::LeftToRight
                                              ? text.left() : label->width() - 1 - text.right();
                // Less than one average character width counts as standing beside the indicator.
                return fromIndicator < label->fontMetrics().averageCharWidth();
            };
            EXPECT_TRUE(textBesideIndicator()) << c.name << ": as made";
            // Each direction is applied app-wide and the events are processed, so the box has
            // reacted before the check.
            for (Qt::LayoutDirection next : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
                QApplication::setLayoutDirection(next);
                QCoreApplication::processEvents();
                EXPECT_TRUE(textBesideIndicator()) << c.name << " then " << int(next);
            }
            QApplication::setLayoutDirection(Qt::RightToLeft);
            QCoreApplication::processEvents();
            saveScreenshot(&window, QLatin1String(c.name) + QLatin1String("-now-right-to-left"));
            QApplication::setLayoutDirection(Qt::LeftToRight);
            QCoreApplication::processEvents();
            saveScreenshot(&window, QLatin1String(c.name) + QLatin1String("-now-left-to-right"));
        }
    }
    // The layout direction is app-wide, so it is put back for the tests that follow.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(CheckBoxTest, RichTextThatDoesNotWrapIsElidedAsItReads)
{
    QWidget window;
    window.resize(900, 40);
    CIxoCheckBox box(&window);
    const QString text = QStringLiteral("I accept the <a href=\"https://example.com/licence\">licence agreement</a> "
                                        "and the privacy statement of the program");
    // The text as a reader sees it, without markup; the tool tip must equal this.
    const QString reads = QStringLiteral("I accept the licence agreement and the privacy statement of the program");
    box.setText(text);
    box.setGeometry(0, 0, 220, 30);
    ASSERT_TRUE(showAndWait(&window));
    box.repaint();
    QLabel* label = labelOf(&box);
    // The label's text is converted from HTML to plain text to see what actually shows.
    const QString shown = QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    // The elided text still parses as markup: no piece of a tag appears as visible text.
    EXPECT_FALSE(shown.contains(QLatin1String("href"))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(QLatin1String("I accept the licence"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // The elided label asks at most 2 pixels more than its width.
    EXPECT_LE(label->sizeHint().width(), label->width() + 2) << "the elided text fits its room";
    EXPECT_EQ(label->toolTip(), reads);
    saveScreenshot(&window, QStringLiteral("elided"));

    QSignalSpy links(&box, &CIxoAbstractWrapButton::linkActivated);
    // The advance of the words up to "lic", taken from the left of the contents, lands on the
    // link's words.
    const int onLink = label->fontMetrics().horizontalAdvance(QStringLiteral("I accept the lic"));
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier,
                      QPoint(label->contentsRect().left() + onLink, label->height() / 2));
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.at(0).at(0).toString(), QStringLiteral("https://example.com/licence"));
    // A click on the link reports it and leaves the box unchecked.
    EXPECT_FALSE(box.isChecked());

    box.resize(890, 30);
    box.repaint();
    EXPECT_EQ(label->text(), text);
    // Once wide enough, the label shows the original markup and the tool tip is cleared.
    EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST_F(CheckBoxTest, TheFocusFrameKeepsClearOfTheText)
{
    struct Case {
        const char* name;
        Qt::LayoutDirection direction;
        bool wrap;
        QString text;
        bool tight; // exactly as large as the box asks, as on a page
    };
    const QString product = QStringLiteral("<b>Brelt Ixo Player</b><br>Discover and download new music on Ixo, play "
                                           "it and transfer it to your device. If you've got a device, activate your "
                                           "membership.");
    const Case cases[] = {
        {"one-line", Qt::LeftToRight, false, QStringLiteral("Send anonymous usage statistics"), false},
        {"wrapped", Qt::LeftToRight, true,
         QStringLiteral("Send anonymous usage statistics that help us to make the installer better"), false},
        {"right-to-left", Qt::RightToLeft, false, QStringLiteral("Send anonymous usage statistics"), false},
        {"rich-one-line", Qt::LeftToRight, false, QStringLiteral("<b>BRELT IXO PLAYER WWW</b> and <b>MMM</b>"), false},
        // A product of the selection page: a name in bold over its description.
        {"rich-wrapped", Qt::LeftToRight, true, product, false},
        {"rich-wrapped-tight", Qt::LeftToRight, true, product, true},
        {"one-line-tight", Qt::LeftToRight, false, QStringLiteral("Send anonymous usage statistics"), true},
        // Elided to the box's width: the ellipsis comes up to the text's room.
        {"elided-tight", Qt::LeftToRight, false,
         QStringLiteral("Send anonymous usage statistics that help us to make the installer better"), true},
    };
    // Each case builds its own window, so no case inherits another's focus or size.
    for (const Case& c : cases) {
        QWidget window;
        window.setLayoutDirection(c.direction);
        CIxoCheckBox box;
        box.setWordWrap(c.wrap);
        box.setText(c.text);
        if (c.tight) {
            box.setParent(&window);
            box.ensurePolished(); // sized in the font its role gives it
            // Wrapped tight boxes take 230 pixels and their height for that width. One-line boxes
            // take their own width capped at 180, which cuts the long "elided-tight" text so that
            // it elides.
            const int width = c.wrap ? 230 : qMin(box.sizeHint().width(), 180);
            box.setGeometry(3, 3, width, c.wrap ? box.heightForWidth(width) : box.sizeHint().height());
        } else {
            // The boxes that are not tight are sized by a layout.
            auto* layout = new QVBoxLayout(&window);
            layout->addWidget(&box);
        }
        window.resize(260, 200);
        ASSERT_TRUE(showAndWait(&window)) << c.name;
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        box.setFocus(Qt::TabFocusReason);
        ASSERT_SOON(box.hasFocus());
        paintNow(testStyle(), &box);
        const QList<Record> focus = drawnBy(testStyle(), Kind::Primitive, QStyle::PE_FrameFocusRect, &box);
        ASSERT_EQ(focus.size(), 1) << c.name;
        const QRect frame = focus.at(0).rect;
        // The text's ink as the label draws it, all of it.
        QLabel* label = labelOf(&box);
        if (c.wrap) {
            // A wrapped label must be at least as tall as its text needs, or the ink check below
            // could pass on text that is cut off.
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << c.name << ": the text is cut";
        }
        QImage ink(label->size(), QImage::Format_ARGB32);
        ink.fill(Qt::white);
        label->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
        QRect text;
        // Every pixel darker than grey 200 on the white render counts as ink, and their union is
        // the bounds of the text as drawn.
        for (int y = 0; y < ink.height(); ++y) {
            for (int x = 0; x < ink.width(); ++x) {
                if (qGray(ink.pixel(x, y)) < 200)
                    text |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_FALSE(text.isEmpty()) << c.name;
        // Moved from label to box coordinates, which are the frame's coordinates.
        text.translate(label->pos());
        // A pixel of room between the frame's lines and the text, all round.
        EXPECT_LT(frame.left(), text.left() - 1) << c.name;
        EXPECT_GT(frame.right(), text.right() + 1) << c.name;
        EXPECT_LT(frame.top(), text.top() - 1) << c.name;
        EXPECT_GT(frame.bottom(), text.bottom() + 1) << c.name;
        EXPECT_TRUE(box.rect().contains(frame)) << c.name << ": the frame is cut";
        const QList<Record> indicator = drawnBy(testStyle(), Kind::Primitive, QStyle::PE_IndicatorCheckBox, &box);
        ASSERT_FALSE(indicator.isEmpty());
        // The frame must also stay clear of the indicator.
        EXPECT_FALSE(frame.intersects(indicator.last().rect)) << c.name;
        saveScreenshot(&window, QLatin1String(c.name));
    }
}

// The ink of a label's text, in its button.
QRect inkOf(QLabel* label)
{
    // The same ink scan as above: pixels darker than grey 200 on a white render, joined into one
    // rectangle.
    QImage ink(label->size(), QImage::Format_ARGB32);
    ink.fill(Qt::white);
    label->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect found;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (qGray(ink.pixel(x, y)) < 200)
                found |= QRect(x, y, 1, 1);
        }
    }
    // Returned in the button's coordinates, ready to compare with the focus frame.
    return found.translated(label->pos());
}

TEST_F(CheckBoxTest, AProductRowsFocusFrameKeepsClearOfItsTextAtEveryWidth)
{
    // As on the selection page: an icon, a bold name over a description in
    // fonts of their own, wrapped, the box exactly as high as it asks.
    QWidget window;
    window.resize(500, 200);
    CIxoCheckBox box(&window);
    box.setIcon(QIcon(solidSquare(16, Qt::darkRed)));
    box.setIconSize(QSize(16, 16));
    box.setWordWrap(true);
    box.setText(QStringLiteral("<html><body><span style=\"font-size:10pt; font-weight:bold\">Brelt Ixo Player</span><br>"
                               "<span style=\"font-size:9pt\">Discover and download new music on Ixo, play it and "
                               "transfer it to your device. If you've got a device, activate your "
                               "membership.</span></body></html>"));
    ASSERT_TRUE(showAndWait(&window));
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    box.setFocus(Qt::TabFocusReason);
    ASSERT_SOON(box.hasFocus());
    // 66 widths, from 200 to 460 in steps of 4, each with the box exactly as tall as it asks.
    for (int width = 200; width <= 460; width += 4) {
        box.setGeometry(3, 3, width, box.heightForWidth(width));
        // Lets the layout that follows the geometry change settle before painting.
        QCoreApplication::processEvents();
        paintNow(testStyle(), &box);
        const QList<Record> focus = drawnBy(testStyle(), Kind::Primitive, QStyle::PE_FrameFocusRect, &box);
        ASSERT_EQ(focus.size(), 1) << width;
        const QRect frame = focus.at(0).rect;
        const QRect text = inkOf(labelOf(&box));
        ASSERT_FALSE(text.isEmpty()) << width;
        EXPECT_LT(frame.left(), text.left() - 1) << width;
        EXPECT_GT(frame.right(), text.right() + 1) << width;
        EXPECT_LT(frame.top(), text.top() - 1) << width;
        EXPECT_GT(frame.bottom(), text.bottom() + 1) << width;
        EXPECT_TRUE(box.rect().contains(frame)) << width;
        // Only one width is saved as a picture.
        if (width == 400)
            saveScreenshot(&window, QStringLiteral("product-row"));
    }
}

TEST_F(CheckBoxTest, EachButtonCarriesItsRolesAndIndicator)
{
    struct Case
    {
        const char* name;
        QWidget* button;
        const char* styleRole;
        const char* fontRole; // null: none
    };
    CIxoCheckBox standard;
    // The second constructor argument selects the ".user" style role, as the table below expects.
    CIxoCheckBox user(nullptr, 1);
    CIxoRadioButton radio;
    CIxoRadioButton radioWithText(QStringLiteral("Typical"));
    CIxoConflictRadioButton conflict;
    CIxoCheckBoxSpecial special;
    const Case cases[] = {
        {"check box", &standard, "ixo.commonuilibrary.checkbox", "widgetlibrary.checkbox.normal.label"},
        {"user check box", &user, "ixo.commonuilibrary.checkbox.user", "widgetlibrary.checkbox.normal.label"},
        {"radio", &radio, "ixo.commonuilibrary.radiobutton", "widgetlibrary.button.radio.label"},
        {"radio with text", &radioWithText, "ixo.commonuilibrary.radiobutton", "widgetlibrary.button.radio.label"},
        {"conflict radio", &conflict, "ixo.commonuilibrary.radiobutton.conflict", "widgetlibrary.button.radio.label"},
        {"special check box", &special, "ixo.commonuilibrary.checkbox.special", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.button->property("com_brelt_qstyleRole").toString(), QLatin1String(c.styleRole));
        // A missing property reads as an empty string, which compares equal to the null fontRole
        // of the special check box.
        EXPECT_EQ(c.button->property("com_brelt_fontRole").toString(), QLatin1String(c.fontRole));
    }
    EXPECT_EQ(radioWithText.text(), QStringLiteral("Typical"));
    EXPECT_TRUE(radio.autoFillBackground());
    // A plain radio button fills its background; the conflict variant does not.
    EXPECT_FALSE(conflict.autoFillBackground());
    EXPECT_EQ(radio.indicatorElement(), QStyle::PE_IndicatorRadioButton);
    EXPECT_EQ(conflict.indicatorElement(), QStyle::PE_IndicatorRadioButton);
    EXPECT_EQ(standard.indicatorElement(), QStyle::PE_IndicatorCheckBox);
    // The check box's height depends on its width, which the wrapping tests rely on.
    EXPECT_TRUE(standard.sizePolicy().hasHeightForWidth());
    EXPECT_EQ(radio.sizePolicy().controlType(), QSizePolicy::RadioButton);
}

TEST_F(CheckBoxTest, RadioButtonsUnderOneParentExcludeEachOtherByMouseAndArrowKeys)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* typical = new CIxoRadioButton(QStringLiteral("Typical installation"));
    auto* custom = new CIxoRadioButton(QStringLiteral("Custom installation"));
    auto* conflict = new CIxoConflictRadioButton;
    conflict->setText(QStringLiteral("Keep the newer version already installed"));
    layout->addWidget(typical);
    layout->addWidget(custom);
    layout->addWidget(conflict);
    window.resize(320, 110);
    ASSERT_TRUE(showAndWait(&window));

    QTest::mouseClick(typical, Qt::LeftButton, Qt::NoModifier, QPoint(4, typical->height() / 2));
    EXPECT_TRUE(typical->isChecked());
    // Checking a sibling unchecks the previous choice, with no explicit button group.
    QTest::mouseClick(custom, Qt::LeftButton, Qt::NoModifier, QPoint(4, custom->height() / 2));
    EXPECT_TRUE(custom->isChecked());
    EXPECT_FALSE(typical->isChecked());
    // A second click on a checked radio button keeps it checked.
    QTest::mouseClick(custom, Qt::LeftButton, Qt::NoModifier, QPoint(4, custom->height() / 2));
    EXPECT_TRUE(custom->isChecked());
    saveScreenshot(&window, QStringLiteral("custom-checked"));

    custom->setFocus();
    ASSERT_SOON(custom->hasFocus());
    // Down moves both focus and the check to the next sibling, even though that sibling is a
    // different class.
    QTest::keyClick(custom, Qt::Key_Down);
    EXPECT_TRUE(conflict->hasFocus());
    EXPECT_TRUE(conflict->isChecked());
    EXPECT_FALSE(custom->isChecked());
    QTest::keyClick(conflict, Qt::Key_Up);
    EXPECT_TRUE(custom->isChecked());
    paintNow(testStyle(), conflict);
    // The conflict variant still draws a radio indicator.
    EXPECT_FALSE(drawnBy(testStyle(), Kind::Primitive, QStyle::PE_IndicatorRadioButton, conflict).isEmpty());
    saveScreenshot(&window, QStringLiteral("keyboard"));
}

// Tab and Shift+Tab enter a group of radio buttons on its selected choice,
// wherever it stands in the group, as the program selects it.
TEST_F(CheckBoxTest, TabEntersARadioGroupOnItsSelectedChoice)
{
    for (int selected = 0; selected < 3; ++selected) {
        SCOPED_TRACE(selected);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QPushButton(QStringLiteral("Back"));
        layout->addWidget(before);
        QList<CIxoRadioButton*> choices;
        for (const char* text : {"Restart now", "Restart later", "Ask me again"}) {
            choices << new CIxoRadioButton(QLatin1String(text));
            layout->addWidget(choices.last());
        }
        auto* after = new QPushButton(QStringLiteral("Finish"));
        layout->addWidget(after);
        window.resize(320, 160);
        // The choice is checked before the window is shown; Tab and Shift+Tab must enter the group
        // on it.
        choices.at(selected)->setChecked(true);
        ASSERT_TRUE(showAndWait(&window));
        // Made active so that key presses move focus inside this window.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        after->setFocus(Qt::OtherFocusReason);
        ASSERT_SOON(after->hasFocus());
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        // Shift+Tab from Finish enters the group on the selected choice, not on the last button.
        EXPECT_EQ(QApplication::focusWidget(), choices.at(selected)) << "Shift+Tab";
        saveScreenshot(&window, QStringLiteral("back-to-choice-%1").arg(selected));

        before->setFocus(Qt::OtherFocusReason);
        ASSERT_SOON(before->hasFocus());
        QTest::keyClick(before, Qt::Key_Tab);
        // Tab from Back enters on the selected choice, not on the first button.
        EXPECT_EQ(QApplication::focusWidget(), choices.at(selected)) << "Tab";
        // Past the group in one step.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // One more Tab skips the rest of the group.
        EXPECT_EQ(QApplication::focusWidget(), after) << "Tab out of the group";
    }
}

// Buttons exclude each other among siblings only: a choice made in one group
// leaves the Tab stop of a group inside a frame below it alone.
TEST_F(CheckBoxTest, AChoiceMovesTheTabStopOfItsOwnGroupOnly)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* now = new CIxoRadioButton(QStringLiteral("Restart now"));
    auto* later = new CIxoRadioButton(QStringLiteral("Restart later"));
    layout->addWidget(now);
    layout->addWidget(later);
    // The inner pair has its own parent, so its buttons are siblings only of each other.
    auto* frame = new QWidget;
    auto* inner = new QVBoxLayout(frame);
    auto* keep = new CIxoRadioButton(QStringLiteral("Keep the files"));
    auto* remove = new CIxoRadioButton(QStringLiteral("Remove the files"));
    inner->addWidget(keep);
    inner->addWidget(remove);
    layout->addWidget(frame);
    keep->setChecked(true);

    now->setChecked(true);
    later->setChecked(true);
    // Checking in the outer group leaves the inner group's checked choice as a Tab stop. The
    // window is never shown, so this holds without showing.
    EXPECT_TRUE(keep->focusPolicy() & Qt::TabFocus) << "the inner group's choice";
    EXPECT_TRUE(later->focusPolicy() & Qt::TabFocus);
    // In the outer group only the checked button keeps Tab focus; the one checked before it loses
    // it.
    EXPECT_FALSE(now->focusPolicy() & Qt::TabFocus);
}
