#include "Application/UI/CInfoMessageBox.h"
#include "CommonWidgets/Application/testing/ExternalLinkTestControl.h"
#include "tests/support/QtPrinters.h"
#include "tests/Application/UI/PageTestStyle.h"
#include "tests/support/ui/IsolatedName.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTextBrowser>

using InfoMessageBoxTest = PageTest;

namespace {

struct foldCase_t {
    const char* name;
    const char* text;
    const char* details;
    bool textShown;
    bool toggleShown;
    // After 0, 1 and 2 clicks on the toggle (when it is shown).
    const char* toggleTexts[3];
    bool detailsShown[3];
};

// Lets the layouts follow a change (each level posts its own request).
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace

TEST_F(InfoMessageBoxTest, TheToggleFoldsAndUnfoldsTheDetails)
{
    const foldCase_t cases[] = {
        {"details", "The installation file is damaged.", "Error code: 0x643<br><br>Fatal error.<br>", true, true,
         {"Show details", "Hide details", "Show details"}, {false, true, false}},
        {"no-text", "", "Error code: 4242", false, false, {"Show details", "", ""}, {false, false, false}},
        {"no-details", "The installation file is damaged.", "", true, true,
         {"Show details", "Hide details", "Show details"}, {false, false, false}},
    };
    for (const foldCase_t& c : cases) {
        SCOPED_TRACE(c.name);
        CInfoMessageBox box;
        box.setTitle(QStringLiteral("Problem with the installation file"));
        box.setText(QString::fromLatin1(c.text), QString::fromLatin1(c.details));
        box.show();
        settle();
        EXPECT_EQ(box.findChild<QTextBrowser*>(QStringLiteral("textBrowser"))->isVisible(), c.textShown);
        EXPECT_EQ(box.extensionButton()->isVisible(), c.toggleShown);
        EXPECT_EQ(box.details(), QString::fromLatin1(c.details));
        const QSize folded = box.size();
        EXPECT_GE(folded.width(), 290);
        EXPECT_LE(folded.width(), 336);
        for (int clicks = 0; clicks < 3; ++clicks) {
            if (clicks > 0 && c.toggleShown)
                box.extensionButton()->click();
            settle();
            EXPECT_EQ(box.extensionButton()->text(), QString::fromLatin1(c.toggleTexts[clicks])) << clicks;
            EXPECT_EQ(box.areDetailsShown(), c.detailsShown[clicks]) << clicks;
            if (c.detailsShown[clicks]) {
                EXPECT_GT(box.height(), folded.height()) << "the box grows by the details";
            } else {
                EXPECT_EQ(box.height(), folded.height()) << clicks;
            }
            saveScreenshot(&box, QStringLiteral("%1-%2").arg(QLatin1String(c.name)).arg(clicks));
            if (!c.toggleShown)
                break;
        }
    }
}

TEST_F(InfoMessageBoxTest, OkAcceptsAndIsTheOnlyButtonOfTheRow)
{
    CInfoMessageBox box;
    box.setText(QStringLiteral("Text"), QStringLiteral("Details"));
    box.show();
    QApplication::processEvents();
    EXPECT_TRUE(qobject_cast<QPushButton*>(box.okButton())->isDefault());
    EXPECT_FALSE(box.cancelButton()->isVisible());
    EXPECT_EQ(box.titleBarColor(), CIxoDialog::Blue);
    box.okButton()->click();
    EXPECT_EQ(box.result(), int(QDialog::Accepted));
    EXPECT_FALSE(box.isVisible());
}

TEST_F(InfoMessageBoxTest, LinksLeaveOnlyThroughTheCheckedWay)
{
    ExternalLinkTestControl::startRecording();
    {
        CInfoMessageBox box;
        box.setText(QStringLiteral("Download it from <a href=\"https://www.brelt.com/download\">here</a>."),
                    QString());
        auto* browser = box.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
        ASSERT_NE(browser, nullptr);
        emit browser->anchorClicked(QUrl(QStringLiteral("https://www.brelt.com/download")));
        emit browser->anchorClicked(QUrl(QStringLiteral("file:///C:/Windows/System32/calc.exe")));
        // The view itself follows nothing: the text stays.
        EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("Download it from")));
    }
    EXPECT_EQ(ExternalLinkTestControl::opened(), QList<QUrl>({QUrl(QStringLiteral("https://www.brelt.com/download"))}));
    ExternalLinkTestControl::stopRecording();
}

// The title names the window as well, as the library's message box does:
// the box is the program's only window when an error ends the start. The
// window's title, which a task bar shows, has no direction marks around a
// name; the title inside the box keeps them.
TEST_F(InfoMessageBoxTest, TheTitleNamesTheWindow)
{
    const struct {
        QString title;
        QString windowTitle;
    } cases[] = {
        {QStringLiteral("Problem with the installation file"), QStringLiteral("Problem with the installation file")},
        {QStringLiteral("Cannot install ") + isolated(QStringLiteral("Brelt Dorod")),
         QStringLiteral("Cannot install Brelt Dorod")},
        {QChar(0x2067) + QStringLiteral("a") + QChar(0x2069) + QChar(0x2066) + QStringLiteral("b") + QChar(0x2069),
         QStringLiteral("ab")},
    };
    for (const auto& c : cases) {
        CInfoMessageBox box;
        box.setTitle(c.title);
        box.setText(QStringLiteral("There seems to be a problem with this installation file."),
                    QStringLiteral("Error code: 0x2"));
        EXPECT_EQ(box.title(), c.title);
        EXPECT_EQ(box.windowTitle(), c.windowTitle);
    }
}
