// Outside content through the library's widgets: list data, tool tips and
// the rich-text view. Every hostile text of the table is shown as written,
// nothing it names is read or opened, and no case holds the window.

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include "UI-WidgetLibrary/Application/GraphicsItemListScene.h"
#include "UI-WidgetLibrary/Application/IxoContent.h"
#include "UI-WidgetLibrary/Application/IxoGraphicsListItems.h"
#include "UI-WidgetLibrary/Application/IxoGraphicsListView.h"
#include "UI-WidgetLibrary/Application/IxoItemList.h"
#include "UI-WidgetLibrary/Application/IxoItemListView.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"
#include "UI-WidgetLibrary/Application/IxoTextLabel.h"
#include "UI-WidgetLibrary/Application/IxoToolTipLabel.h"
#include "tests/support/HostileText.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImageWriter>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

#include <memory>

using namespace ControlTest;

namespace {

using ContentAsDataTest = WidgetTest;

// A freeze, not a speed: the sanitizer build on a busy machine is slow.
constexpr qint64 kCaseMs = 20000;

// What a person reads in a label-like view: rich text as the view shows it.
QString readableFromView(const QString& text)
{
    // Plain text is returned untouched. Only text that Qt's heuristic takes for rich text goes
    // through a QTextDocument. The comparison then sees the characters a reader would see on
    // screen, not the markup that produced them.
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString toolTipLabelText()
{
    // Reads as empty when the library's tool tip label does not exist or is hidden. A probe that
    // raised no tip therefore compares as an empty string, never as text left over from another
    // widget.
    return CIxoToolTipLabel::instance && CIxoToolTipLabel::instance->isVisible() ? CIxoToolTipLabel::instance->text()
                                                                                 : QString();
}

void sendToolTip(QWidget* receiver, const QPoint& pos)
{
    // The event carries both the local and the global position and is sent synchronously. The
    // receiver answers before the caller reads the tip, with no hover delay involved.
    QHelpEvent help(QEvent::ToolTip, pos, receiver->mapToGlobal(pos));
    QApplication::sendEvent(receiver, &help);
}

// Left-click at the middle of the first link of the browser's document.
void clickFirstLink(CIxoTextBrowser& browser)
{
    QTextCursor cursor(browser.document());
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor()) {
                // Position + 1 places the cursor after the anchor's first character rather than at
                // its leading edge. The centre of cursorRect then falls on the link text itself
                // instead of the border with the text before it.
                cursor.setPosition(it.fragment().position() + 1);
                const QPoint at = browser.cursorRect(cursor).center();
                QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, at);
                // Only the first anchor found in document order is clicked. A document without any
                // anchor gets no click at all.
                return;
            }
        }
    }
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes into the local array. The writer's result is not checked, so a failed
    // encode hands back whatever bytes were written, possibly none.
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

} // namespace

// Each hostile case runs through four widget paths in turn, each in its own scope, so the widget
// is destroyed before the next path starts. The FIFO and time checks after the paths cover all
// four together.
TEST_F(ContentAsDataTest, EveryHostileTextIsShownAsWrittenThroughEveryWidgetPath)
{
    HostileText::Traps traps;
    ASSERT_TRUE(traps.ready());
    for (const HostileText::case_t& c : HostileText::cases(traps)) {
        SCOPED_TRACE(c.name);
        // Resetting the traps per case makes fifoOpened report only what this case's four paths
        // did.
        traps.reset();
        QElapsedTimer clock;
        clock.start();
        const QString state = QString::fromLatin1(c.name);

        // List data: the graphics-view list's items.
        {
            // The hostile text is row 0, the one inspected below, and an ordinary row follows it.
            QStringListModel model({c.text, QStringLiteral("Plain row")});
            CIxoGraphicsListView view;
            view.resize(320, 120);
            view.setModel(&model);
            ASSERT_TRUE(showAndWait(&view));
            view.grab();
            // qobject_cast yields null when the scene's item for row 0 is not a CIxoStandardItem.
            // The ASSERT then stops the case instead of dereferencing it.
            auto* item = qobject_cast<CIxoStandardItem*>(view.listScene()->itemFromIndex(model.index(0, 0)));
            ASSERT_NE(item, nullptr);
            ASSERT_NE(item->textItem(), nullptr);
            EXPECT_TRUE(HostileText::showsAsWritten(item->textItem()->toPlainText(), c.text))
                << "list item shows: " << item->textItem()->toPlainText().left(200).toStdString();
            saveScreenshot(&view, QStringLiteral("graphics-list-") + state);
        }

        // Tool tips of the item list: an information entry's detail and a
        // text too long for its cell.
        {
            CIxoItemList list;
            list.resize(220, 160);
            auto* detailed = new IxoListItem;
            detailed->text = QStringLiteral("Details");
            detailed->kind = 2;
            detailed->detail = c.text;
            list.addItem(detailed);
            auto* cut = new IxoListItem;
            cut->text = c.text + QStringLiteral(" and more words than fit");
            cut->kind = 0;
            list.addItem(cut);
            ASSERT_TRUE(showAndWait(&list));
            for (int row = 0; row < 2; ++row) {
                // Removes any label left by the previous probe before asking again.
                delete CIxoToolTipLabel::instance;
                // Row 0 is probed at column 3 and must show the detail text. Row 1 is probed at
                // column 1 and must show the whole text that was too long for its cell.
                const int column = row == 0 ? 3 : 1;
                const QRect cell = list.view()->visualRect(list.model()->index(row, column));
                sendToolTip(list.view()->viewport(), cell.center());
                const QString tip = toolTipLabelText();
                EXPECT_TRUE(HostileText::showsAsWritten(readableFromView(tip), row == 0 ? c.text : cut->text))
                    << "row " << row << " tip: " << tip.left(200).toStdString();
                // A screenshot is taken only for the detail tip, and only when a label actually
                // appeared.
                if (row == 0 && CIxoToolTipLabel::instance)
                    saveScreenshot(CIxoToolTipLabel::instance, QStringLiteral("item-list-tip-") + state);
            }
            delete CIxoToolTipLabel::instance;
        }

        // The text label's own tip of a text wider than the label.
        {
            CIxoTextLabel label;
            label.setText(c.text + QStringLiteral(" that goes on past the edge"));
            label.setFadeTextToolTip(true);
            // At 60 pixels wide the text, with its appended words, runs past the label's edge,
            // which is the case whose tip is under test.
            label.resize(60, 20);
            ASSERT_TRUE(showAndWait(&label));
            sendToolTip(&label, QPoint(10, 10));
            EXPECT_TRUE(HostileText::showsAsWritten(readableFromView(QToolTip::text()), label.text()))
                << "label tip: " << QToolTip::text().left(200).toStdString();
            // Hides the shared QToolTip so the next case's label probe cannot read this case's
            // text.
            QToolTip::hideText();
        }

        // Data in a rich-text view, as the library's rule hands it over.
        {
            CIxoTextBrowser browser;
            browser.resize(300, 120);
            // The data enters through richFromPlain and the check compares toPlainText with the
            // original. Any markup in the case must therefore survive as literal characters.
            browser.setHtml(IxoContent::richFromPlain(c.text));
            ASSERT_TRUE(showAndWait(&browser));
            EXPECT_TRUE(HostileText::showsAsWritten(browser.toPlainText(), c.text));
            saveScreenshot(&browser, QStringLiteral("text-browser-data-") + state);
        }

        // The FIFO check comes after all four paths, so a single open by any of them fails the
        // case.
        EXPECT_FALSE(traps.fifoOpened()) << "a view opened the FIFO its text names";
        // The limit covers the whole case, all four widgets included, and catches a hang rather
        // than slowness.
        EXPECT_LT(clock.elapsed(), kCaseMs);
    }
}

TEST_F(ContentAsDataTest, TheTextBrowserLoadsNothingFromOutsideItsFolderAndFollowsNoLink)
{
    HostileText::Traps traps;
    ASSERT_TRUE(traps.ready());
    const QUrl localPicture = QUrl::fromLocalFile(traps.picturePath());
    for (const HostileText::case_t& c : HostileText::cases(traps)) {
        SCOPED_TRACE(c.name);
        traps.reset();
        QElapsedTimer clock;
        clock.start();
        // Markup the view reads as rich text, at its defaults.
        CIxoTextBrowser browser;
        browser.resize(300, 160);
        // The spy is attached before any content is set, so every anchorClicked of this case is
        // counted.
        QSignalSpy clicked(&browser, &QTextBrowser::anchorClicked);
        // The case text is followed by an <img> naming the trap picture by its file URL, with no
        // resource root set on the view.
        browser.setHtml(c.text + QStringLiteral(" <img src=\"%1\">").arg(localPicture.toString()));
        ASSERT_TRUE(showAndWait(&browser));
        browser.grab();
        EXPECT_FALSE(traps.fifoOpened()) << "the view opened the FIFO of an <img>";
        // resource() asks for the URL if the document does not hold it yet. This therefore checks
        // a direct request as well as what layout and painting loaded.
        EXPECT_FALSE(HostileText::isPicture(browser.document()->resource(QTextDocument::ImageResource, localPicture)))
            << "the view read a local picture";
        const QString before = browser.toPlainText();
        clickFirstLink(browser);
        QApplication::processEvents();
        // A click on a link must neither navigate nor replace the content, and source() stays
        // empty.
        EXPECT_EQ(browser.toPlainText(), before) << "a link changed the view";
        EXPECT_FALSE(browser.toPlainText().contains(QStringLiteral("LOCAL FILE READ")));
        EXPECT_TRUE(browser.source().isEmpty());
        // Only cases whose name ends in "Link" expect exactly one click notice. The others do not
        // check the count.
        if (QByteArray(c.name).endsWith("Link")) {
            EXPECT_EQ(clicked.count(), 1) << "the owner hears of the click";
        }
        EXPECT_LT(clock.elapsed(), kCaseMs);
    }
}

TEST_F(ContentAsDataTest, TheTextBrowserReadsOnlyRegularFilesBelowItsRoot)
{
    HostileText::Traps traps;
    ASSERT_TRUE(traps.ready());
    // The root is the folder that holds the trap picture and the page. A symbolic link inside it
    // points to a picture in a separate temporary folder.
    const QString root = QFileInfo(traps.picturePath()).absolutePath();
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(outside.filePath(QStringLiteral("outside.png"))));
    ASSERT_TRUE(QFile::link(outside.filePath(QStringLiteral("outside.png")), root + QStringLiteral("/link.png")));

    // Each row names an image source and whether it must load. Only regular files under the root
    // load, whether named relative to the page or by full file URL. A FIFO, a way out by "..", a
    // link leading outside, and a file outside are all refused.
    const struct {
        const char* name;
        QString source;
        bool loaded;
    } cases[] = {
        {"beside the page", QStringLiteral("local.png"), true},
        {"by its full name", QUrl::fromLocalFile(traps.picturePath()).toString(), true},
        {"a FIFO below the root", QStringLiteral("fifo.png"), false},
        {"out of the root by ..", QStringLiteral("../") + QFileInfo(outside.path()).fileName() + QStringLiteral("/outside.png"),
         false},
        {"a link below the root to a file outside", QStringLiteral("link.png"), false},
        {"a file outside", QUrl::fromLocalFile(outside.filePath(QStringLiteral("outside.png"))).toString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        traps.reset();
        CIxoTextBrowser browser;
        // The root is set before setSource so the page's images are judged against it.
        browser.setResourceRoot(root);
        QFile page(traps.pagePath());
        // Truncate rewrites the page for each row, so no earlier row's <img> remains in it.
        ASSERT_TRUE(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
        page.write(QStringLiteral("<p>Licence</p><img src=\"%1\">").arg(c.source).toUtf8());
        page.close();
        browser.setSource(QUrl::fromLocalFile(traps.pagePath()));
        EXPECT_TRUE(browser.toPlainText().startsWith(QStringLiteral("Licence"))) << "the page itself is read";
        const QUrl name(c.source);
        // A relative name is resolved against the page URL, which is the key the document stores
        // the image under. An absolute file URL is used as it stands.
        const QUrl resolved = name.isRelative() ? browser.source().resolved(name) : name;
        EXPECT_EQ(HostileText::isPicture(browser.document()->resource(QTextDocument::ImageResource, resolved)),
                  c.loaded);
        EXPECT_FALSE(traps.fifoOpened());
    }
}

TEST_F(ContentAsDataTest, PicturesAreReadAtTheSizeShownOrNotAtAll)
{
    // A picture far larger than any view shows costs its whole size when
    // decoded: only its size is read. JPEG decodes scaled.
    QImage huge(6000, 200, QImage::Format_RGB32);
    // Example: 6000 × 200 JPEG decodes with its width cut to 2048. The height keeps the ratio, 200
    // × 2048 / 6000 ≈ 68.27, which gives the expected 68.
    huge.fill(Qt::blue);
    const struct {
        const char* name;
        QByteArray bytes;
        QSize expected;  // invalid: refused
    } cases[] = {
        {"small PNG", encoded(QImage(40, 30, QImage::Format_RGB32), "PNG"), QSize(40, 30)},
        {"huge PNG", encoded(huge, "PNG"), QSize()},
        {"huge JPEG", encoded(huge, "JPEG"), QSize(2048, 68)},
        {"not a picture", QByteArray("<html>"), QSize()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = IxoContent::readPicture(c.bytes);
        // QSize() is invalid, so those rows expect a null image rather than a size.
        if (!c.expected.isValid())
            EXPECT_TRUE(picture.isNull());
        else
            EXPECT_EQ(picture.size(), c.expected);
    }
}
