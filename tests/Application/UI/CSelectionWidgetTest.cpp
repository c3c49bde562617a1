/*
 * Checks a single product row on its own. Its install box starts from the constructor's read-only
 * and checked flags, and its text is rich text with the title above the description. An update
 * record picks a display state, a detail page, the text of one status label or of the update box,
 * and whether the animation runs. The selection is read back through
 * getInstallAndUpdateSelectionState, which writes both flags through references.
 */
#include "Application/UI/CSelectionWidget.h"
#include "tests/Application/UI/PageTestStyle.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include "UI-WidgetLibrary/Application/IxoAnimationWidget.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"

#include <QLabel>
#include <QPainter>

namespace {

using SelectionWidgetTest = PageTest;

// Every record uses the same fixed id. available goes to firstFlag, mandatory to secondFlag,
// megabytes to secondNumber and minutes to thirdNumber, each 0 when not given.
productUpdateInfo_t updateInfo(int state, bool available, bool mandatory, int megabytes = 0, int minutes = 0)
{
    productUpdateInfo_t info;
    info.productName = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
    info.firstFlag = available;
    info.secondFlag = mandatory;
    info.state = state;
    info.secondNumber = megabytes;
    info.thirdNumber = minutes;
    return info;
}

QIcon productIcon()
{
    QPixmap pixmap(48, 48);
    pixmap.fill(QColor(0x2f, 0x80, 0xc8));
    return QIcon(pixmap);
}

// Finds a label by object name anywhere under the row; the named label must exist.
QString labelText(CSelectionWidget& row, const char* name)
{
    return row.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

} // namespace

TEST_F(SelectionWidgetTest, TheRowStartsAsTheProductRecordSays)
{
    const struct {
        bool readOnly;
        bool checked;
    } cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    for (const auto& c : cases) {
        CSelectionWidget row(c.readOnly, c.checked);
        // install starts opposite to the expected value, so the check proves the call overwrote
        // it; update starts false for the same reason.
        bool install = !c.checked;
        bool update = false;
        row.getInstallAndUpdateSelectionState(install, update);
        EXPECT_EQ(install, c.checked);
        EXPECT_TRUE(update); // the hidden update box starts ticked
        EXPECT_EQ(row.installCheckBox()->readOnly(), c.readOnly);
        // Without update information the detail page is -1.
        EXPECT_EQ(row.detailPage(), -1);
    }
}

TEST_F(SelectionWidgetTest, AReadOnlyBoxKeepsItsStateWhenClicked)
{
    CSelectionWidget row(true, true);
    row.resize(480, 80);
    row.show();
    row.installCheckBox()->click();
    EXPECT_TRUE(row.installCheckBox()->isChecked());

    CSelectionWidget changeable(false, true);
    changeable.installCheckBox()->click();
    EXPECT_FALSE(changeable.installCheckBox()->isChecked());
}

TEST_F(SelectionWidgetTest, TheTextsAreTheTitleOverTheDescriptionInTheirRoles)
{
    CSelectionWidget row(false, true);
    row.setTexts(QStringLiteral("Brelt Dorod"), QStringLiteral("Manage your phone"));
    const QString text = row.installCheckBox()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<html><body>"))) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("Brelt Dorod")), text.indexOf(QStringLiteral("<br>")));
    EXPECT_GT(text.indexOf(QStringLiteral("Manage your phone")), text.indexOf(QStringLiteral("<br>")));
}

TEST_F(SelectionWidgetTest, UpdateStatesChooseTheDetailAndItsText)
{
    struct Case {
        const char* name;
        productUpdateInfo_t info;
        int displayState;
        int detailPage;
        const char* label;  // the label that carries the text, or the update box
        QString expected;   // part of that text
        bool animating;
    };
    // Worked row: "downloading" has state 2 with 10 MB and 3 minutes. It expects display state 3,
    // detail page 2, statusLabelA reading "about 3 minutes left" and a running animation. States 3
    // and 5 both give display state 4.
    const Case cases[] = {
        {"no update", updateInfo(0, false, false), 0, -1, nullptr, QString(), false},
        {"offer", updateInfo(0, true, false, 42), 1, 1, "updateCheckBox", "Total download size 42MB", false},
        {"required", updateInfo(0, true, true, 7), 2, 3, "statusLabelB",
         "Mandatory updates must be downloaded before continuing with the installation.\nTotal download size 7MB",
         false},
        {"waiting", updateInfo(1, true, false), 5, 3, "statusLabelB", "Updates waiting to be downloaded.", false},
        {"downloading", updateInfo(2, true, false, 10, 3), 3, 2, "statusLabelA",
         "Downloading updates, about 3 minutes left.", true},
        {"complete", updateInfo(3, true, false), 4, 2, "statusLabelA", "Download complete.", false},
        {"complete (5)", updateInfo(5, true, false), 4, 2, "statusLabelA", "Download complete.", false},
    };
    for (const Case& c : cases) {
        CSelectionWidget row(false, true);
        row.setTexts(QStringLiteral("Brelt Dorod"), QStringLiteral("Manage your phone"));
        row.setIcon(productIcon());
        row.setProductUpdateInfo(c.info);
        EXPECT_EQ(row.displayState(), c.displayState) << c.name;
        EXPECT_EQ(row.detailPage(), c.detailPage) << c.name;
        // A null label means there is no status text to check. The update box is compared with
        // contains because its text wraps markup around the size.
        if (c.label && QByteArray(c.label) == "updateCheckBox") {
            EXPECT_TRUE(row.updateCheckBox()->text().contains(c.expected)) << c.name;
            // Two lines of markup: a cut would show the raw markup.
            EXPECT_TRUE(row.updateCheckBox()->wordWrap()) << c.name;
        } else if (c.label) {
            EXPECT_EQ(labelText(row, c.label), c.expected) << c.name;
        }
        EXPECT_EQ(row.findChild<CIxoAnimationWidget*>()->isRunning(), c.animating) << c.name;
        row.resize(480, row.sizeHint().height());
        // Spaces in the case name become hyphens in the file name, so "complete (5)" is saved as
        // complete-(5).
        saveScreenshot(&row, QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')));
    }
}

TEST_F(SelectionWidgetTest, AnUnknownDownloadStateKeepsTheShownState)
{
    CSelectionWidget row(false, true);
    row.setProductUpdateInfo(updateInfo(2, true, false, 10, 3));
    // State 9 matches no known state, so display state 3 from the earlier download stays. The
    // minutes still refresh, and the label reads 1 minutes.
    row.setProductUpdateInfo(updateInfo(9, true, false, 10, 1));
    EXPECT_EQ(row.displayState(), 3);
    EXPECT_EQ(labelText(row, "statusLabelA"), QStringLiteral("Downloading updates, about 1 minutes left."));
}

TEST_F(SelectionWidgetTest, AnUntickedUpdateOfferReachesTheSelection)
{
    CSelectionWidget row(false, true);
    row.setProductUpdateInfo(updateInfo(0, true, false, 42));
    // Unticking the offered update clears the update flag while install keeps the row's tick. Both
    // flags start opposite to their expected values, so the read proves both were written.
    row.updateCheckBox()->click();
    bool install = false;
    bool update = true;
    row.getInstallAndUpdateSelectionState(install, update);
    EXPECT_TRUE(install);
    EXPECT_FALSE(update);
}

TEST_F(SelectionWidgetTest, ARowWithoutIconStaysUsable)
{
    CSelectionWidget row(false, true);
    row.setTexts(QStringLiteral("Service"), QStringLiteral("No icon configured"));
    // A null QIcon must not stop the row from laying out, showing or toggling.
    row.setIcon(QIcon());
    row.resize(480, row.sizeHint().height());
    row.show();
    row.installCheckBox()->click();
    EXPECT_FALSE(row.installCheckBox()->isChecked());
    saveScreenshot(&row, QStringLiteral("without-icon"));
}
