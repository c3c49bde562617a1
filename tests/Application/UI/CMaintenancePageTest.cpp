/*
 * Tests for the maintenance page, which offers repair, uninstall and add-on install rows according
 * to a bit mask and the add-ons it is given. The mask values in the table read 1 as uninstall, 2
 * as repair and 4 as the add-on row, and an add-on row also needs at least one add-on. Each row's
 * button only emits its own signal; the page does not move the wizard, and Cancel is the only
 * wizard button shown.
 */
#include "Application/UI/CMaintenancePage.h"
#include "tests/Application/UI/PageFixture.h"

#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "tests/support/ui/IsolatedName.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

using MaintenancePageTest = PageFixture;

// One add-on whose name appears in the add-on row's label as "Install " followed by the name.
selectionItemInfo_t addon()
{
    selectionItemInfo_t info;
    info.installationId = "{A0000000-0000-0000-0000-000000000009}";
    info.name = "Brelt Ixo Player";
    return info;
}

} // namespace

TEST_F(MaintenancePageTest, TheMaskChoosesTheRowsInTheirOrder)
{
    struct Case {
        const char* state;
        int mask;
        bool withAddon;
        bool repair;
        bool uninstall;
        bool addonRow;
        // The intro must describe only the rows that are shown, so mask 4 without add-ons still
        // reads as the add-on intro.
        const char* intro;  // says only what the rows offer
    };
    const char* const both = "Here, you can repair Brelt Dorod or uninstall the application.";
    const Case cases[] = {
        {"repair-and-uninstall", 3, false, true, true, false, both},
        {"all-three", 7, true, true, true, true, both},
        {"uninstall-only", 1, false, false, true, false, "Here, you can uninstall Brelt Dorod from your computer."},
        {"repair-only", 2, false, true, false, false, "Here, you can repair your Brelt Dorod installation."},
        {"addon-only", 4, true, false, false, true, "Here, you can install an add-on for Brelt Dorod."},
        {"addon-without-addons", 4, false, false, false, false, "Here, you can install an add-on for Brelt Dorod."},
    };
    for (const Case& c : cases) {
        // The wizard's operation type follows the mask: 6 when only uninstall is offered, 7 when
        // only repair is, 2 otherwise.
        makeWizard(c.mask == 1 ? 6 : (c.mask == 2 ? 7 : 2));
        auto* page = new CMaintenancePage(c.mask, m_pWizard, false, 0, false);
        if (c.withAddon)
            page->setAddons({addon()});
        page->setContentsMargins(25, 0, 25, 0);
        enter(5, page);
        EXPECT_EQ(readable(page->introLabel()->text()), c.intro) << c.state;
        EXPECT_EQ(page->repairButton()->isVisible(), c.repair) << c.state;
        EXPECT_EQ(page->repairLabel()->isVisible(), c.repair) << c.state;
        EXPECT_EQ(page->uninstallButton()->isVisible(), c.uninstall) << c.state;
        EXPECT_EQ(page->addonButton()->isVisible(), c.addonRow) << c.state;
        EXPECT_EQ(page->addonLabel()->isVisible(), c.addonRow) << c.state;
        if (c.repair && c.uninstall) {
            // When both rows show, repair sits above uninstall and the two buttons have the same
            // width.
            EXPECT_LT(page->repairButton()->y(), page->uninstallButton()->y()) << c.state;
            EXPECT_EQ(page->repairButton()->width(), page->uninstallButton()->width()) << c.state;
        }
        if (c.addonRow) {
            EXPECT_EQ(readable(page->addonLabel()->text()), "Install Brelt Ixo Player") << c.state;
        }
        // In every case the wizard row shows Cancel alone.
        EXPECT_EQ(visibleButtons(), QList<int>({CIxoWizardButtons::Cancel})) << c.state;
        picture(c.state);
    }
}

TEST_F(MaintenancePageTest, EachButtonAsksForItsOperationEveryTime)
{
    makeWizard(2);
    auto* page = new CMaintenancePage(7, m_pWizard, false, 0, false);
    page->setAddons({addon()});
    enter(5, page);
    EXPECT_EQ(readable(page->repairLabel()->text()), "Repair your Brelt Dorod installation");
    EXPECT_EQ(readable(page->uninstallLabel()->text()), "Uninstall Brelt Dorod from your computer");
    EXPECT_EQ(page->repairButton()->text(), "Repair");
    EXPECT_EQ(page->uninstallButton()->text(), "Uninstall");
    EXPECT_EQ(page->addonButton()->text(), "Install");

    QSignalSpy repair(page, &CMaintenancePage::repairSelected);
    QSignalSpy uninstall(page, &CMaintenancePage::uninstallSelected);
    QSignalSpy addonChosen(page, &CMaintenancePage::installAddonSelected);
    page->repairButton()->click();
    // Two clicks give two signals: a click is not swallowed after the first one.
    page->repairButton()->click();
    page->uninstallButton()->click();
    page->addonButton()->click();
    EXPECT_EQ(repair.count(), 2);
    EXPECT_EQ(uninstall.count(), 1);
    EXPECT_EQ(addonChosen.count(), 1);
    // The page itself neither disables its buttons nor moves the wizard.
    EXPECT_TRUE(page->repairButton()->isEnabled());
    EXPECT_EQ(m_pWizard->currentId(), 5);
}

TEST_F(MaintenancePageTest, TheLayoutIsBuiltOnceAndTheLabelsLineUp)
{
    makeWizard(2);
    auto* page = new CMaintenancePage(3, m_pWizard, false, 0, false);
    enter(5, page);
    const int labelWidth = page->repairLabel()->width();
    // The label takes what is left of 485 pixels after the button and 80 more; a 100-pixel button
    // would leave 305.
    EXPECT_EQ(labelWidth, 485 - page->repairButton()->width() - 80);
    EXPECT_EQ(page->repairButton()->x(), page->uninstallButton()->x());
    // Leaving and entering again must not rebuild the rows, so widths and the label count stay the
    // same.
    m_pWizard->jumpToPage(8);
    m_pWizard->jumpToPage(5);
    EXPECT_EQ(page->repairLabel()->width(), labelWidth);
    // With mask 3 there are two rows; a second build would at least double this count.
    EXPECT_EQ(page->findChildren<QLabel*>().size(), 4 + 2); // texts and one icon per row, not more
}
