/*
 * Tests how the main window builds the wizard for the operation the controller reports. Each case
 * scripts FakeController (silent mode, languages, products) and CUiFacts (installer age), sets the
 * vista64 switch, and builds the wired window. It then emits operationTypeDetected and calls
 * deliver(). Finally it compares the registered pages, the window's visibility, the StartOperation
 * calls and the number of web update checks.
 */
#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CCompletePage.h"
#include "Application/UI/CDownloadPage.h"
#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLanguagePage.h"
#include "Application/UI/CLanguagePage2.h"
#include "Application/UI/CLicensePage.h"
#include "Application/UI/CMaintenancePage.h"
#include "Application/UI/CProgressPage.h"
#include "Application/UI/CRestartPage.h"
#include "Application/UI/CSelectionPage.h"
#include "tests/support/ui/UiFacts.h"
#include "tests/support/widgets/WidgetScreenshot.h"
#include "UI-WidgetLibrary/Application/IxoComboBox.h"
#include "tests/support/ui/IsolatedName.h"

using C = CInstallationController;

namespace {

// One page as registered: its id, class and whether it is passed through;
// a web-checking language page without the language choice is "Check".
QString describePage(CInstallerWizard* wizard, int id)
{
    // CLanguagePage is tested before CLanguagePage2. A CLanguagePage2 is "WebLanguage" only when
    // its combo box is visible within the page, otherwise "Check". Any other class is "?".
    CInstallerWizardPage* page = wizard->page(id);
    QString kind = QStringLiteral("?");
    if (qobject_cast<CLanguagePage*>(page))
        kind = QStringLiteral("Language");
    else if (auto* checking = qobject_cast<CLanguagePage2*>(page))
        kind = checking->comboBox()->isVisibleTo(checking) ? QStringLiteral("WebLanguage") : QStringLiteral("Check");
    else if (qobject_cast<CDownloadPage*>(page))
        kind = QStringLiteral("Download");
    else if (qobject_cast<CSelectionPage*>(page))
        kind = QStringLiteral("Selection");
    else if (qobject_cast<CLicensePage*>(page))
        kind = QStringLiteral("Licence");
    else if (qobject_cast<CMaintenancePage*>(page))
        kind = QStringLiteral("Maintenance");
    else if (qobject_cast<CProgressPage*>(page))
        kind = QStringLiteral("Progress");
    else if (qobject_cast<CFinishPage*>(page))
        kind = QStringLiteral("Finish");
    else if (qobject_cast<CCompletePage*>(page))
        kind = QStringLiteral("Complete");
    else if (qobject_cast<CRestartPage*>(page))
        kind = QStringLiteral("Restart");
    // For example, a skipped licence page with id 4 gives "4:Licence-".
    return QStringLiteral("%1:%2%3").arg(id).arg(kind, page->isSkipped() ? QStringLiteral("-") : QString());
}

QStringList describePages(CInstallerWizard* wizard)
{
    QStringList pages;
    // A window with no wizard, as in the fully silent runs, gives an empty list.
    if (!wizard)
        return pages;
    for (int id : wizard->pageIds())
        pages << describePage(wizard, id);
    return pages;
}

struct assemblyCase_t {
    const char* name;
    C::operationType type;
    QString silentLetters;  // "1" fully silent, "*" no option, else the letters present
    int languages;
    bool launcherConnected;
    qint64 fileAge;
    bool vista64;
    int products;
    QStringList pages;
    bool shown;
    QStringList started;
    int webChecks;
};

// Builds the scripted silent mode from a case's letters. "*" returns the default mode unchanged.
// Otherwise every flag is cleared and flag 11 is set. Then "1" adds SILENT_FULLY alone, while any
// other string sets the flag at each letter's position in order. For example, "WLPF" sets flags 3,
// 4, 7, 8 and 11.
installerSilentMode_t silentFrom(const QString& letters)
{
    installerSilentMode_t mode;
    if (letters == QLatin1String("*"))
        return mode;
    for (bool& flag : mode.flags)
        flag = false;
    mode.flags[11] = true;
    if (letters == QLatin1String("1")) {
        mode.flags[SILENT_FULLY] = true;
        return mode;
    }
    // The leading space puts the letters at indexes 1 to 11, so no letter maps to index 0.
    const QString order = QStringLiteral(" GEWLRMPFITC");
    for (QChar letter : letters)
        mode.flags[order.indexOf(letter)] = true;
    return mode;
}

// A product that can be chosen and starts out chosen, with its name also used as its id.
selectionItemInfo_t product(const QString& name)
{
    selectionItemInfo_t item;
    item.installationId = name;
    item.name = name;
    item.selectable = true;
    item.selected = true;
    return item;
}

} // namespace

class MainWindowAssemblyTest : public MainWindowFixture, public ::testing::WithParamInterface<assemblyCase_t> {
};

TEST_P(MainWindowAssemblyTest, BuildsThePagesOfTheOperation)
{
    const assemblyCase_t& c = GetParam();
    CUiFacts facts;
    facts.setInstallerFileAge(c.fileAge);
    useVista64(c.vista64);
    FakeController::script().silentMode = silentFrom(c.silentLetters);
    FakeController::script().languages.clear();
    // Languages get consecutive ids from 1031, with empty names. For example, three languages are
    // 1031, 1032 and 1033.
    for (int i = 0; i < c.languages; ++i)
        FakeController::script().languages.insert(1031u + uint(i), QString());
    for (int i = 0; i < c.products; ++i)
        FakeController::script().products << product(QStringLiteral("P%1").arg(i));
    // Every case scripts one add-on, whatever its number of products.
    FakeController::script().addons << product(QStringLiteral("Extra maps"));
    makeWiredWindow();
    // The second argument is whether the launcher is connected.
    emit m_controller->operationTypeDetected(c.type, c.launcherConnected);
    deliver();

    EXPECT_EQ(describePages(m_window->wizard()).join(QLatin1Char(' ')), c.pages.join(QLatin1Char(' ')));
    EXPECT_EQ(m_window->isVisible(), c.shown);
    EXPECT_EQ(FakeController::callsNamed(QStringLiteral("StartOperation")), c.started);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CheckWebUpdate")), c.webChecks);
    // Screenshots are saved only for shown windows, named after the case.
    if (c.shown)
        saveScreenshot(m_window.get(), QStringLiteral("assembly-%1").arg(QString::fromLatin1(c.name)));
}

// clang-format off
const qint64 kFresh = 100;
// kOneDay is the installer age at which a web check begins. The cases at kOneDay - 1 and kOneDay
// differ only in "Language" versus "WebLanguage" and zero versus one check.
const qint64 kOneDay = 86400;

// Install cases, row by row: one language, or letters without G, drop pages 0 and 2. A connected
// launcher or an installer a day old turns page 0 into a web check. vista64 puts Complete in place
// of Finish. "P" passes pages through and starts the operation at once. A selection page needs at
// least two products. Every "1" case keeps the window hidden and calls StartOperation.
INSTANTIATE_TEST_SUITE_P(Types, MainWindowAssemblyTest, ::testing::Values(
    assemblyCase_t{"install", C::OPERATION_TYPE_INSTALL, "*", 3, false, kFresh, false, 0,
        {"0:Language", "2:Download", "4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 0},
    assemblyCase_t{"install_a_second_short_of_a_day", C::OPERATION_TYPE_INSTALL, "*", 3, false, kOneDay - 1, false, 0,
        {"0:Language", "2:Download", "4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 0},
    assemblyCase_t{"install_a_day_old", C::OPERATION_TYPE_INSTALL, "*", 3, false, kOneDay, false, 0,
        {"0:WebLanguage", "2:Download", "4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 1},
    assemblyCase_t{"install_two_days_old", C::OPERATION_TYPE_INSTALL, "*", 3, false, 2 * kOneDay, false, 0,
        {"0:WebLanguage", "2:Download", "4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 1},
    assemblyCase_t{"install_launcher", C::OPERATION_TYPE_INSTALL, "*", 3, true, kFresh, false, 0,
        {"0:WebLanguage", "2:Download", "4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 1},
    assemblyCase_t{"install_launcher_one_language", C::OPERATION_TYPE_INSTALL, "*", 1, true, 2 * kOneDay, false, 0,
        {"4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 0},
    assemblyCase_t{"install_launcher_without_G", C::OPERATION_TYPE_INSTALL, "WLPF", 3, true, 2 * kOneDay, false, 0,
        {"4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 0},
    assemblyCase_t{"install_launcher_fully_silent", C::OPERATION_TYPE_INSTALL, "1", 3, true, 2 * kOneDay, false, 0,
        {}, false, {"StartOperation(3)"}, 0},
    assemblyCase_t{"install_one_language", C::OPERATION_TYPE_INSTALL, "*", 1, false, kFresh, false, 0,
        {"4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 0},
    assemblyCase_t{"install_letters_P", C::OPERATION_TYPE_INSTALL, "P", 3, false, kFresh, false, 0,
        {"4:Licence-", "8:Progress", "9:Finish-", "10:Restart-"}, true, {"StartOperation(3)"}, 0},
    assemblyCase_t{"install_fully_silent", C::OPERATION_TYPE_INSTALL, "1", 3, false, kFresh, false, 0,
        {}, false, {"StartOperation(3)"}, 0},
    assemblyCase_t{"install_vista64", C::OPERATION_TYPE_INSTALL, "*", 3, false, kFresh, true, 0,
        {"0:Language", "2:Download", "4:Licence", "8:Progress", "9:Complete", "10:Restart"}, true, {}, 0},
    assemblyCase_t{"install_vista64_letters_P", C::OPERATION_TYPE_INSTALL, "P", 3, false, kFresh, true, 0,
        {"4:Licence-", "8:Progress", "9:Complete-", "10:Restart-"}, true, {"StartOperation(3)"}, 0},
    assemblyCase_t{"selection", C::OPERATION_TYPE_ADDON_CONFIGURATION, "*", 2, false, kFresh, false, 2,
        {"0:Language", "2:Download", "3:Selection", "4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 0},
    assemblyCase_t{"selection_launcher", C::OPERATION_TYPE_ADDON_CONFIGURATION, "*", 2, true, kFresh, false, 2,
        {"0:WebLanguage", "2:Download", "3:Selection", "4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 1},
    assemblyCase_t{"selection_single_product", C::OPERATION_TYPE_ADDON_CONFIGURATION, "*", 2, false, kFresh, false, 1,
        {"0:Language", "2:Download", "4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 0},
    assemblyCase_t{"minor_upgrade_fresh", C::OPERATION_TYPE_MINOR_UPGRADE, "*", 3, false, kFresh, false, 0,
        {"4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 0},
    assemblyCase_t{"minor_upgrade_two_days_old", C::OPERATION_TYPE_MINOR_UPGRADE, "*", 3, false, 2 * kOneDay, false, 0,
        {"0:Check", "2:Download", "4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 1},
    assemblyCase_t{"minor_upgrade_launcher", C::OPERATION_TYPE_MINOR_UPGRADE, "*", 3, true, kFresh, false, 0,
        {"0:Check", "2:Download", "4:Licence", "8:Progress", "9:Finish", "10:Restart"}, true, {}, 1},
    assemblyCase_t{"maintenance", C::OPERATION_TYPE_MAINTENANCE, "*", 2, true, 2 * kOneDay, false, 0,
        {"5:Maintenance"}, true, {}, 0},
    assemblyCase_t{"maintenance_silent", C::OPERATION_TYPE_MAINTENANCE, "1", 2, false, kFresh, false, 0,
        {}, false, {"StartOperation(6)"}, 0},
    assemblyCase_t{"uninstall", C::OPERATION_TYPE_UNINSTALL, "*", 2, false, kFresh, false, 0,
        {"5:Maintenance", "8:Progress", "11:Complete"}, true, {}, 0},
    assemblyCase_t{"repair", C::OPERATION_TYPE_REPAIR, "*", 2, false, kFresh, true, 0,
        {"5:Maintenance", "8:Progress", "11:Complete"}, true, {}, 0},
    assemblyCase_t{"addon", C::OPERATION_TYPE_ADDON_INSTALL, "*", 2, true, 2 * kOneDay, false, 0,
        {"5:Maintenance", "8:Progress"}, true, {}, 0},
    assemblyCase_t{"addon_silent", C::OPERATION_TYPE_ADDON_INSTALL, "1", 2, false, kFresh, false, 0,
        {}, false, {"StartOperation(3)"}, 0},
    assemblyCase_t{"patch", C::OPERATION_TYPE_PATCH_UPDATE, "*", 2, true, 2 * kOneDay, false, 0,
        {"8:Progress", "9:Finish", "10:Restart"}, true, {"StartOperation(10)"}, 0},
    assemblyCase_t{"patch_vista64", C::OPERATION_TYPE_PATCH_UPDATE, "*", 2, false, kFresh, true, 0,
        {"8:Progress", "9:Complete", "10:Restart"}, true, {"StartOperation(10)"}, 0},
    assemblyCase_t{"patch_silent", C::OPERATION_TYPE_PATCH_UPDATE, "1", 2, false, kFresh, false, 0,
        {"8:Progress-", "9:Finish-", "10:Restart-"}, false, {"StartOperation(10)"}, 0}),
    [](const ::testing::TestParamInfo<assemblyCase_t>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(MainWindowFixture, AFullySilentWebInstallationReleasesTheControllerAndEnds)
{
    FakeController::script().silentMode.flags[SILENT_FULLY] = true;
    makeWiredWindow();
    detect(C::OPERATION_TYPE_WEB_INSTALLATION);
    EXPECT_FALSE(m_window->isVisible());
    const QStringList calls = FakeController::calls();
    ASSERT_GE(calls.size(), 2);
    // Only the final two calls are compared, so the calls made before them may vary.
    EXPECT_EQ(calls.mid(calls.size() - 2), QStringList({"ReleaseController()", "ApplicationExit(0)"}));
}

struct precheckCase_t {
    bool supported;
    bool diskEnough;
    bool gigabytes;
    const char* answer;
    const char* expectedText;
    bool wizardShown;
};

class MainWindowPrecheckTest : public MainWindowFixture, public ::testing::WithParamInterface<precheckCase_t> {
};

TEST_P(MainWindowPrecheckTest, ADeclinedPrecheckEndsTheRunWithoutAWizard)
{
    const precheckCase_t& c = GetParam();
    FakeController::script().supportedOsEdition = c.supported;
    FakeController::script().diskSpaceEnough = c.diskEnough;
    FakeController::script().diskInGigabytes = c.gigabytes;
    // The disk text reaches the message with its unit: with diskInGigabytes, "2" gives "2 GB",
    // otherwise "750" gives "750 MB".
    FakeController::script().diskSizeText = c.gigabytes ? QStringLiteral("2") : QStringLiteral("750");
    // The scripted answer is given to the next box shown.
    m_boxes->answerNext(QString::fromLatin1(c.answer));
    makeWiredWindow();
    detect(C::OPERATION_TYPE_INSTALL);
    // Each case shows exactly one box: the unsupported-edition box or the disk-space box.
    ASSERT_EQ(m_boxes->seen().size(), 1);
    EXPECT_TRUE(readable(m_boxes->seen().first().text).contains(QString::fromLatin1(c.expectedText)))
        << qPrintable(m_boxes->seen().first().text);
    EXPECT_EQ(m_window->isVisible(), c.wizardShown);
    // "No" and "Cancel" end the run through ReleaseController. "Yes" and "Continue" keep the run
    // going and show the wizard.
    const bool ended = FakeController::countOf(QStringLiteral("ReleaseController")) == 1;
    EXPECT_EQ(ended, !c.wizardShown);
}

INSTANTIATE_TEST_SUITE_P(Boxes, MainWindowPrecheckTest, ::testing::Values(
    precheckCase_t{false, true, true, "No", "doesn't support the version of Windows", false},
    precheckCase_t{false, true, true, "Yes", "doesn't support the version of Windows", true},
    precheckCase_t{true, false, true, "Cancel", "at least 2 GB of free space on your computer's C: drive", false},
    precheckCase_t{true, false, false, "Continue", "at least 750 MB of free space on your computer's C: drive", true}));

TEST_F(MainWindowFixture, InstallationPagesCarryTheProductTitleByBuildType)
{
    FakeController::script().buildType = 1;
    FakeController::script().mainPackageVersion = QStringLiteral("2.5.13.7");
    makeWiredWindow();
    detect(C::OPERATION_TYPE_INSTALL);
    ASSERT_NE(m_window->wizard(), nullptr);
    EXPECT_EQ(m_window->wizard()->page(4)->title(), QStringLiteral("Brelt Dorod 2.5.13 Beta"));
    EXPECT_EQ(m_window->getPageTitle(8), QStringLiteral("Brelt Dorod 2.5.13 Beta"));
}

TEST_F(MainWindowFixture, AMaintenanceChoiceAddsItsProgressAndResultPages)
{
    makeWiredWindow();
    detect(C::OPERATION_TYPE_MAINTENANCE);
    ASSERT_NE(m_window->wizard(), nullptr);
    // initRepair turns the maintenance wizard into a repair. It adds the progress and complete
    // pages, moves to page 8, and calls StartOperation with the repair type, which the log shows
    // as 7.
    m_window->initRepair();
    CInstallerWizard* wizard = m_window->wizard();
    EXPECT_EQ(describePages(wizard).join(QLatin1Char(' ')),
              QStringLiteral("5:Maintenance 8:Progress 11:Complete"));
    EXPECT_EQ(wizard->operationType(), CInstallationController::OPERATION_TYPE_REPAIR);
    EXPECT_EQ(wizard->currentId(), 8);
    EXPECT_EQ(readable(wizard->page(8)->title()), QStringLiteral("Repair Brelt Dorod"));
    EXPECT_EQ(FakeController::callsNamed(QStringLiteral("StartOperation")), QStringList({"StartOperation(7)"}));
    saveScreenshot(m_window.get(), QStringLiteral("assembly-maintenance-repair-progress"));
}
