// The sample started again on a machine where it is installed: the
// maintenance page and each of its choices to its result page.

#include "tests/gallery/GalleryTest.h"

#include "Application/UI/CCompletePage.h"
#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CMaintenancePage.h"
#include "Application/UI/CProgressPage.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "tests/support/ui/IsolatedName.h"

#include <QCoreApplication>

#include <ostream>

using namespace WizardPageIds;

namespace {

// One maintenance choice. button picks the page button to click, operation is the expected
// StartOperation argument, product and progressTitle make up the expected progress title, and
// resultPage is the page the run ends on.
struct choice_t {
    const char* flow;
    // A pointer to a const member function of the page, called on the page to get the button.
    CIxoGradientButton* (CMaintenancePage::*button)() const;
    int operation;
    const char* product;  // the one the engine works on
    const char* progressTitle;
    int resultPage;
};

// Names the case in test listings.
void PrintTo(const choice_t& choice, std::ostream* out)
{
    *out << choice.flow;
}

// Parameterised over choice_t; the fixture adds nothing to GalleryTest.
class MaintenanceGallery : public GalleryTest, public ::testing::WithParamInterface<choice_t>
{
};

} // namespace

TEST_P(MaintenanceGallery, EachChoiceToItsResult)
{
    const choice_t& choice = GetParam();
    startFlow(QLatin1String(choice.flow));
    newRun();
    detect(C::OPERATION_TYPE_MAINTENANCE);
    ASSERT_EQ(currentPage(), PAGE_MAINTENANCE);
    auto* maintenance = qobject_cast<CMaintenancePage*>(wizard()->currentPage());
    ASSERT_NE(maintenance, nullptr);
    // Repair, removal and the add-on are all offered.
    for (CIxoGradientButton* offered : {maintenance->repairButton(), maintenance->uninstallButton(),
                                        maintenance->addonButton()}) {
        ASSERT_NE(offered, nullptr);
        // Each button must be visible inside the window, not merely exist.
        EXPECT_TRUE(offered->isVisibleTo(m_window.get()));
    }
    picture(QStringLiteral("maintenance"));

    (maintenance->*choice.button)()->click();
    deliver();
    ASSERT_EQ(currentPage(), PAGE_PROGRESS);
    EXPECT_EQ(FakeController::callsNamed(QStringLiteral("StartOperation")),
              QStringList({QStringLiteral("StartOperation(%1)").arg(choice.operation)}));
    auto* progress = qobject_cast<CProgressPage*>(wizard()->currentPage());
    ASSERT_NE(progress, nullptr);
    emit m_controller->installProgressReset(0, 10000);
    // The name is translated in the engine's context, as the engine would send it.
    emit m_controller->currentProductNameChanged(QCoreApplication::translate("CInstallationController", choice.product));
    emit m_controller->installProgress(6000);
    deliver();
    // For example, "Repairing" and the suite's name give "Repairing " followed by that name; the
    // page's title goes through readable() first.
    EXPECT_EQ(readable(progress->titleText()), QStringLiteral("%1 %2").arg(QLatin1String(choice.progressTitle),
                                                                  QLatin1String(choice.product)));
    picture(QStringLiteral("progress"));

    // Only the add-on case ends on the finish page, which shows the results, so only that case
    // sets them.
    if (choice.resultPage == PAGE_FINISHED)
        SampleAnswers::installed(FakeController::script(), {SampleAnswers::playerName()});
    emit m_controller->installProgress(10000);
    emit m_controller->installEnd(true);
    deliver();
    ASSERT_EQ(currentPage(), choice.resultPage);
    // Only one of these two casts succeeds, depending on the page the choice ends on.
    if (auto* complete = qobject_cast<CCompletePage*>(wizard()->currentPage())) {
        EXPECT_EQ(complete->result(), CCompletePage::Succeeded);
    }
    // The add-on alone: named with its own version; it has no program that
    // Finish would start.
    if (auto* finish = qobject_cast<CFinishPage*>(wizard()->currentPage())) {
        // 1.3.0 is the version installed() reports when the add-on came alone.
        EXPECT_EQ(readable(finish->titleText()), QStringLiteral("Brelt Ixo Player 1.3.0 successfully installed"));
        EXPECT_EQ(finish->bodyText(), QString());
        EXPECT_EQ(wizard()->button(CIxoWizardButtons::Exit)->text(), QStringLiteral("Exit"));
    }
    picture(QStringLiteral("result"));

    press(CIxoWizardButtons::Exit);
    EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({0}));
}

INSTANTIATE_TEST_SUITE_P(Choices, MaintenanceGallery, ::testing::Values(
    choice_t{"maintenance-repair", &CMaintenancePage::repairButton, 7, "Brelt Dorod", "Repairing", PAGE_COMPLETED},
    choice_t{"maintenance-removal", &CMaintenancePage::uninstallButton, 6, "Brelt Dorod", "Uninstalling", PAGE_COMPLETED},
    choice_t{"maintenance-addon", &CMaintenancePage::addonButton, 3, "Brelt Ixo Player", "Installing", PAGE_FINISHED}),
    [](const ::testing::TestParamInfo<choice_t>& info) {
        // The test name is the part of flow after the first '-', so "maintenance-repair" gives
        // "repair"; with no '-', find returns npos, npos + 1 wraps to 0, and nothing is erased.
        std::string name = info.param.flow;
        name.erase(0, name.find('-') + 1);
        return name;
    });
