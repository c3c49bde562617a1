// Outside content in the message box: data shown as written, and markup of
// its rich text that reads nothing and opens nothing.

#include "CommonWidgets/Application/IxoMessageBox.h"

#include "CommonWidgets/Application/testing/ExternalLinkTestControl.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"
#include "tests/support/HostileText.h"
#include "tests/support/widgets/LinkClicks.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using Box = CIxoMessageBox;

namespace {

using MessageBoxContentTest = WidgetTest;

// A freeze, not a speed: the sanitizer build on a busy machine is slow.
constexpr qint64 kCaseMs = 20000;

// The main text view is the browser with object name "text". The progress view is told apart from
// it further down.
QTextBrowser* mainTextOf(Box& box)
{
    return box.findChild<QTextBrowser*>(QStringLiteral("text"));
}

// Showing, processing events and grabbing forces a full paint, so any loading the markup could
// cause has already happened before the checks run.
void settle(Box& box)
{
    box.show();
    QApplication::processEvents();
    box.grab();
}

} // namespace

TEST_F(MessageBoxContentTest, DataInAPlainTextBoxIsShownAsWritten)
{
    // The traps are set up once. Each case resets them, so an open or read in one case cannot show
    // up in the next.
    HostileText::Traps traps;
    ASSERT_TRUE(traps.ready());
    for (const HostileText::case_t& c : HostileText::cases(traps)) {
        SCOPED_TRACE(c.name);
        traps.reset();
        QElapsedTimer clock;
        clock.start();
        // Each case builds a fresh box, so text left from an earlier case cannot hide a wrong
        // result.
        Box box(QStringLiteral("Something's gone wrong"), QString(), Box::Ok);
        box.setTextFormat(Qt::PlainText);
        box.setText(c.text);
        settle(box);
        // Only the first 200 characters are printed on failure, to keep the output short.
        EXPECT_TRUE(HostileText::showsAsWritten(box.text(), c.text)) << box.text().left(200).toStdString();
        EXPECT_FALSE(traps.fifoOpened());
        saveScreenshot(&box, QStringLiteral("plain-") + QString::fromLatin1(c.name));
        EXPECT_LT(clock.elapsed(), kCaseMs);
    }
}

TEST_F(MessageBoxContentTest, MarkupInTheTextAndTheProgressTextReadsAndFollowsNothing)
{
    HostileText::Traps traps;
    ASSERT_TRUE(traps.ready());
    const QUrl localPicture = QUrl::fromLocalFile(traps.picturePath());
    // Recording starts before any box is built, so open requests from every case are collected.
    ExternalLinkTestControl::startRecording();
    for (const HostileText::case_t& c : HostileText::cases(traps)) {
        SCOPED_TRACE(c.name);
        traps.reset();
        QElapsedTimer clock;
        clock.start();
        // Each case's text is wrapped in a paragraph next to an image that points at the trap
        // picture, by a local file URL.
        const QString markup = QStringLiteral("<p>%1 <img src=\"%2\"></p>").arg(c.text, localPicture.toString());
        Box box(QStringLiteral("Markup"), markup, Box::Ok);
        settle(box);
        QTextBrowser* text = mainTextOf(box);
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(HostileText::isPicture(text->document()->resource(QTextDocument::ImageResource, localPicture)))
            << "the box read a local picture";
        const QString before = box.text();
        clickEveryLink(text);
        EXPECT_EQ(box.text(), before) << "a link changed the text";

        // The same text beside the wait animation, in the progress text.
        box.addWaitAnimation();
        QTextBrowser* progress = nullptr;
        // The progress browser is whichever browser is not the main text view.
        for (QTextBrowser* view : box.findChildren<QTextBrowser*>())
            if (view != text)
                progress = view;
        ASSERT_NE(progress, nullptr);
        // A second grab paints the newly added progress view before it is read.
        box.grab();
        const QString progressBefore = progress->toPlainText();
        clickEveryLink(progress);
        EXPECT_EQ(progress->toPlainText(), progressBefore) << "a link changed the progress text";
        EXPECT_FALSE(progress->toPlainText().contains(QStringLiteral("LOCAL FILE READ")));
        EXPECT_FALSE(traps.fifoOpened());
        EXPECT_LT(clock.elapsed(), kCaseMs);
    }
    // Neither the file nor the script link left the program.
    EXPECT_EQ(ExternalLinkTestControl::opened(), QList<QUrl>());
    ExternalLinkTestControl::stopRecording();
}

TEST_F(MessageBoxContentTest, TheTextFormatDecidesHowTheTextIsRead)
{
    const QString text = QStringLiteral("Service &quot;Brelt Connectivity&quot; failed to start.");
    Box box(QStringLiteral("Format"), text, Box::Ok);
    // A new box uses AutoText.
    EXPECT_EQ(box.textFormat(), Qt::AutoText);
    // Without a tag the toolkit takes it for plain text: the entities show.
    EXPECT_EQ(box.text(), text);
    // Under RichText, text() returns the entities decoded into quotes.
    box.setTextFormat(Qt::RichText);
    EXPECT_EQ(box.text(), QStringLiteral("Service \"Brelt Connectivity\" failed to start."));
    box.setTextFormat(Qt::PlainText);
    // Under PlainText, tags stay literal.
    box.setText(QStringLiteral("<b>Beta</b>"));
    EXPECT_EQ(box.text(), QStringLiteral("<b>Beta</b>"));
}
