// The words the window shows name what is really going on: the operation
// the user chose, the product it works on, and the box's own title.

#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CProgressPage.h"
#include "Application/UI/WizardPageIds.h"
#include "tests/support/ui/IsolatedName.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QApplication>
#include <QPushButton>

using C = CInstallationController;

namespace {

selectionItemInfo_t playerAddon()
{
    selectionItemInfo_t addon;
    addon.installationId = QStringLiteral("IXOPLAYER");
    addon.name = QStringLiteral("Brelt Ixo Player");
    addon.selectable = true;
    addon.selected = true;
    return addon;
}

class WordsTest : public MainWindowFixture
{
protected:
    // A maintenance run on its first page.
    CInstallerWizard* maintenance()
    {
        FakeController::script().addons = {playerAddon()};
        makeWiredWindow();
        detect(C::OPERATION_TYPE_MAINTENANCE);
        CInstallerWizard* wizard = m_window->wizard();
        EXPECT_NE(wizard, nullptr);
        if (wizard) {
            EXPECT_EQ(wizard->currentId(), WizardPageIds::PAGE_MAINTENANCE);
        }
        return wizard;
    }

    CProgressPage* progressPage() const
    {
        return qobject_cast<CProgressPage*>(m_window->wizard()->page(WizardPageIds::PAGE_PROGRESS));
    }
};

} // namespace

// Nothing runs on the maintenance page: its Cancel asks about leaving the
// maintenance, not about an installation.
TEST_F(WordsTest, CancelOnTheMaintenancePageAsksAboutTheMaintenance)
{
    CInstallerWizard* wizard = maintenance();
    ASSERT_NE(wizard, nullptr);
    m_boxes->answerNext(QStringLiteral("No"));
    wizard->button(CIxoWizardButtons::Cancel)->click();
    deliver();
    ASSERT_EQ(m_boxes->seen().size(), 1);
    EXPECT_EQ(m_boxes->seen().at(0).title, QStringLiteral("Cancel maintenance?"));
    EXPECT_EQ(readable(m_boxes->seen().at(0).text), QStringLiteral("Are you sure you want to cancel the Brelt Dorod maintenance?"));
    EXPECT_FALSE(m_runEnd->ended());
}

// Another installation that keeps a repair or a removal from running is
// told in the words of what the user chose.
TEST_F(WordsTest, AnotherInstallationOngoingNamesTheChosenOperation)
{
    const struct {
        const char* name;
        bool repair;
        const char* text;
    } cases[] = {
        {"repair", true,
         "There's a problem with repairing Brelt Dorod, because there's another installation ongoing on your "
         "computer. Please wait for this installation to complete, and then start repairing Brelt Dorod again."},
        {"uninstallation", false,
         "There's a problem with uninstalling Brelt Dorod, because there's another installation ongoing on your "
         "computer. Please wait for this installation to complete, and then start uninstalling Brelt Dorod again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_NE(maintenance(), nullptr);
        if (c.repair)
            m_window->initRepair();
        else
            m_window->initUninstall();
        deliver();
        m_boxes->answerNext(QStringLiteral("OK"));
        emit m_controller->fatalError(1618);
        deliver();
        ASSERT_EQ(m_boxes->seen().size(), 1);
        EXPECT_EQ(m_boxes->seen().at(0).title, QStringLiteral("Another installation is ongoing"));
        EXPECT_EQ(readable(m_boxes->seen().at(0).text), QLatin1String(c.text));
    }
}

// An add-on installed from the maintenance page is named above and on the
// progress page, also after the page retranslated; a repair after it names
// the suite again.
TEST_F(WordsTest, TheProgressPageNamesTheAddonBeingInstalled)
{
    CInstallerWizard* wizard = maintenance();
    ASSERT_NE(wizard, nullptr);
    m_window->initAddonInstall();
    deliver();
    ASSERT_EQ(wizard->currentId(), WizardPageIds::PAGE_PROGRESS);
    ASSERT_NE(progressPage(), nullptr);
    EXPECT_EQ(readable(wizard->headerTitle()), QStringLiteral("Install Brelt Ixo Player"));
    EXPECT_EQ(readable(progressPage()->titleText()), QStringLiteral("Installing Brelt Ixo Player"));
    // The engine names the package it installs; a language change retranslates.
    emit m_controller->currentProductNameChanged(QStringLiteral("Brelt Ixo Player"));
    deliver();
    progressPage()->retranslateStrings();
    EXPECT_EQ(readable(progressPage()->titleText()), QStringLiteral("Installing Brelt Ixo Player"));
    saveScreenshot(m_window.get(), QStringLiteral("addon-progress"));

    // The add-on failed; back to the maintenance page and a repair.
    emit m_controller->fatalError(0);
    deliver();
    wizard->jumpToPage(WizardPageIds::PAGE_MAINTENANCE);
    m_window->initRepair();
    deliver();
    ASSERT_EQ(wizard->currentId(), WizardPageIds::PAGE_PROGRESS);
    EXPECT_EQ(readable(progressPage()->titleText()), QStringLiteral("Repairing Brelt Dorod"));
}
