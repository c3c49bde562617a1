// Whole runs of the wizard's pages on the real engine and the signed
// sample installer: the first installation through every page, then a
// repair and a removal through the maintenance page. Afterwards the product
// database and the package cache are what the engine's own runs leave.

#include "tests/integration/SampleInstallerTest.h"
#include "tests/wizard-flow/WizardRun.h"
#include "tests/Application/UI/PageTestStyle.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include "Application/UI/CCompletePage.h"
#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLicensePage.h"
#include "Application/UI/CMaintenancePage.h"
#include "Application/UI/CProgressPage.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "Application/UI/CSelectionPage.h"
#include "Application/UI/CSelectionWidget.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "Platform/testing/MsiTestControl.h"
#include "Platform/testing/ProcessTestControl.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "tests/support/ui/IsolatedName.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStyleFactory>
#include <QTextBrowser>

namespace {

// Each of these is compared with the productCode of the products MsiTestControl reports as
// installed. kMainId is only checked as the first row of the selection page and never as an
// installed product.
const QString kMainId = QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}");
const QString kDorod = QStringLiteral("{3D46BC8A-9896-4EE8-BE90-15D69D56AA2B}");
const QString kPlayer = QStringLiteral("{1BA67701-BC52-4221-9210-D21C4EBA3C5B}");
const QString kRuntimeX86 = QStringLiteral("{F223FC67-37EE-42B6-8CCC-3E763FD5FB57}");
const QString kRuntimeX64 = QStringLiteral("{13270412-DC9A-4B5F-90F4-2C75795E1EB1}");
const QString kCableX64 = QStringLiteral("{7BE30A09-3E4A-4A93-9A7A-7FEBF0A13F0C}");
const QString kConnectivity = QStringLiteral("{ABCE42AC-764D-43AC-9736-DA4E96BC0F61}");
// What the default machine (64-bit Windows 7) gets of the sample.
const QStringList kSuite{kRuntimeX86, kRuntimeX64, kCableX64, kConnectivity, kDorod};

// kOfferMs bounds the wait for the engine to offer an operation. kOperationMs bounds a whole
// installation, repair or removal, which runs the packages and so gets the longer wait.
constexpr int kOfferMs = 120000;
constexpr int kOperationMs = 300000;

// Each test starts on the demo machine, with the sample installer as the module the process
// reports and the page test style applied.
class WizardFlowTest : public SampleInstallerTest
{
protected:
    void SetUp() override
    {
        SampleInstallerTest::SetUp();
        useDemoMachine();
        // This is set once in SetUp, so it holds for every WizardRun a test builds, including the
        // later repair and removal runs.
        ProcessTestControl::setModuleFileName(sampleInstaller());
        // QApplication::setStyle takes ownership of the style, so m_pStyle is never deleted by the
        // fixture itself.
        m_pStyle = new CPageTestStyle;
        QApplication::setStyle(m_pStyle);
        // Root of the engine's cache under the demo machine. cachedPackage and the removal checks
        // append to it, so it must keep its trailing slash.
        m_cache = machinePath(QStringLiteral("ProgramData/BreltInstallerCache/"));
    }
    void TearDown() override
    {
        // Replacing the style makes Qt delete the page test style that SetUp installed, so
        // m_pStyle is not used after this.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        SampleInstallerTest::TearDown();
    }

    // The codes are sorted so comparisons do not depend on the order MsiTestControl reports them
    // in. The tests sort their expected lists to match.
    static QStringList installed()
    {
        QStringList codes;
        for (const msiProduct_t& product : MsiTestControl::installedProducts())
            codes << product.productCode;
        codes.sort();
        return codes;
    }
    // For example, kPlayer with "BreltIxoPlayer.msi" gives m_cache + "PackageCache/" + kPlayer +
    // "/Setup/BreltIxoPlayer.msi".
    QString cachedPackage(const QString& productCode, const QString& name) const
    {
        return m_cache + QStringLiteral("PackageCache/") + productCode + QStringLiteral("/Setup/") + name;
    }

    // The first installation, page by page, with every product offered.
    void installThroughEveryPage(bool pictures, const std::function<void(CSelectionPage*)>& choose = nullptr)
    {
        // A failed ASSERT here returns from this helper only. The calling test then goes on to its
        // own checks, which fail on what was not installed.
        WizardRun run;
        ASSERT_TRUE(run.startAndWaitForOffer(kOfferMs)) << "no operation offered";
        // Once the offer arrives the wizard is expected on page id 0. The run then steps through
        // ids 0, 3, 4, 8 and 9, and each press is checked by the id that follows it.
        ASSERT_TRUE(WizardRun::waitFor([&] { return run.wizard()->currentId() == 0; }, 5000));
        if (pictures)
            saveScreenshot(run.window(), "language");
        run.press(CIxoWizardButtons::Next);
        ASSERT_EQ(run.wizard()->currentId(), 3);
        ASSERT_NE(run.selectionPage(), nullptr);
        EXPECT_EQ(run.selectionPage()->rowOrder().first(), kMainId); // the main product on top
        // The callback runs before Next, so the engine receives the selection exactly as the
        // callback leaves it.
        if (choose)
            choose(run.selectionPage());
        if (pictures)
            saveScreenshot(run.window(), "selection");
        run.press(CIxoWizardButtons::Next);
        ASSERT_EQ(run.wizard()->currentId(), 4);
        EXPECT_FALSE(run.licensePage()->agreementView()->toPlainText().isEmpty());
        if (pictures)
            saveScreenshot(run.window(), "licence");
        // Next on the licence page is the acceptance, and the wizard goes straight on to id 8.
        run.press(CIxoWizardButtons::Next); // "I accept"
        ASSERT_EQ(run.wizard()->currentId(), 8);
        if (pictures) {
            // The engine's progress reaches the page while the packages run.
            const bool moving = WizardRun::waitFor(
                [&] { return run.progressPage()->progressBar()->value() > 0 || run.ended(); }, kOperationMs);
            EXPECT_TRUE(moving);
            EXPECT_TRUE(run.progressPage()->titleText().startsWith("Installing ") || run.ended());
            saveScreenshot(run.window(), "progress");
        }
        // Id 9 is where the finish page's title is read. kOperationMs covers the whole time the
        // packages take to install.
        ASSERT_TRUE(WizardRun::waitFor([&] { return run.wizard()->currentId() == 9; }, kOperationMs))
            << "the installation did not end";
        EXPECT_TRUE(run.succeeded());
        EXPECT_TRUE(run.finishPage()->titleText().endsWith("successfully installed"))
            << run.finishPage()->titleText().toStdString();
        if (pictures)
            saveScreenshot(run.window(), "finish");
        // release() is checked because RepairAndRemovalThroughTheMaintenancePage starts further
        // runs on the same machine after this one.
        EXPECT_TRUE(run.release());
    }

    CPageTestStyle* m_pStyle = nullptr;
    QString m_cache;
};

} // namespace

TEST_F(WizardFlowTest, FirstInstallationThroughEveryPage)
{
    // The default selection installs the suite plus the add-on kPlayer, and both packages are left
    // in the package cache.
    installThroughEveryPage(true);
    QStringList expected = kSuite + QStringList{kPlayer};
    expected.sort();
    EXPECT_EQ(installed(), expected);
    EXPECT_TRUE(QFile::exists(cachedPackage(kDorod, QStringLiteral("BreltDorod.msi"))));
    EXPECT_TRUE(QFile::exists(cachedPackage(kPlayer, QStringLiteral("BreltIxoPlayer.msi"))));
}

// A run without the progress page (no P among the silent letters): after
// "I accept" the wizard waits, unseen, for the engine; the finish page
// comes with the engine's result, never before it.
TEST_F(WizardFlowTest, WithoutTheProgressPageTheFinishPageWaitsForTheEngine)
{
    WizardRun run;
    // This is called before the start, so the run has no progress page from its first page on.
    run.skipProgressPage();
    ASSERT_TRUE(run.startAndWaitForOffer(kOfferMs)) << "no operation offered";
    ASSERT_TRUE(WizardRun::waitFor([&] { return run.wizard()->currentId() == 0; }, 5000));
    run.press(CIxoWizardButtons::Next);
    // Two presses with the default choice: from id 0 to the selection at id 3, then from there to
    // the licence at id 4.
    run.press(CIxoWizardButtons::Next);
    ASSERT_EQ(run.wizard()->currentId(), 4);
    run.press(CIxoWizardButtons::Next); // "I accept"
    ASSERT_EQ(run.wizard()->currentId(), 8);
    // At id 8 neither page nor Next is shown, so the user cannot move the wizard while the engine
    // works.
    EXPECT_FALSE(run.progressPage()->isVisible());
    EXPECT_FALSE(run.finishPage()->isVisible());
    EXPECT_FALSE(run.wizard()->button(CIxoWizardButtons::Next)->isVisible());
    saveScreenshot(run.window(), "waiting");

    // Until the engine ends, nothing moves the wizard on.
    ASSERT_TRUE(WizardRun::waitFor([&] { return run.ended() || run.wizard()->currentId() != 8; }, kOperationMs))
        << "the installation did not end";
    ASSERT_TRUE(WizardRun::waitFor([&] { return run.wizard()->currentId() == 9; }, 5000));
    EXPECT_TRUE(run.ended());
    EXPECT_TRUE(run.succeeded());
    EXPECT_TRUE(run.finishPage()->isVisible());
    EXPECT_TRUE(run.finishPage()->titleText().endsWith("successfully installed"))
        << run.finishPage()->titleText().toStdString();
    saveScreenshot(run.window(), "finish");
    EXPECT_TRUE(run.release());
    QStringList expected = kSuite + QStringList{kPlayer};
    expected.sort();
    EXPECT_EQ(installed(), expected);
}

// The user's choice on the selection page reaches the engine: the add-on
// left unticked is not installed, the suite is.
TEST_F(WizardFlowTest, AnUntickedAddOnIsLeftOut)
{
    // The add-on's row is found by its install checkbox text containing "Player". If no row
    // matches, ASSERT_NE returns from this lambda only, and the install goes on with every product
    // ticked, so the final list check fails as well.
    installThroughEveryPage(false, [](CSelectionPage* page) {
        CSelectionWidget* player = nullptr;
        for (const QString& id : page->rowOrder()) {
            if (page->row(id)->installCheckBox()->text().contains(QStringLiteral("Player")))
                player = page->row(id);
        }
        ASSERT_NE(player, nullptr);
        // The click toggles the box. The EXPECT confirms the row ended up unticked, which the
        // engine must then respect.
        player->installCheckBox()->click();
        EXPECT_FALSE(player->installCheckBox()->isChecked());
    });
    QStringList expected = kSuite;
    expected.sort();
    EXPECT_EQ(installed(), expected);
}

TEST_F(WizardFlowTest, RepairAndRemovalThroughTheMaintenancePage)
{
    installThroughEveryPage(false);
    // The installed set after the first run is the baseline that the repair must leave unchanged.
    QStringList suite = installed();
    ASSERT_FALSE(suite.isEmpty());

    {
        WizardRun repair;
        ASSERT_TRUE(repair.startAndWaitForOffer(kOfferMs));
        // A start after the installation is offered maintenance and opens on page id 5, where the
        // maintenance page's buttons are.
        ASSERT_EQ(repair.offeredType(), int(CInstallationController::OPERATION_TYPE_MAINTENANCE));
        ASSERT_TRUE(WizardRun::waitFor([&] { return repair.wizard()->currentId() == 5; }, 5000));
        saveScreenshot(repair.window(), "maintenance");
        repair.maintenancePage()->repairButton()->click();
        // Id 11 is where the complete page's title is read, for the repair and for the removal
        // alike.
        ASSERT_TRUE(WizardRun::waitFor([&] { return repair.wizard()->currentId() == 11; }, kOperationMs))
            << "the repair did not end";
        EXPECT_EQ(readable(repair.completePage()->titleText()), "Brelt Dorod repaired");
        saveScreenshot(repair.window(), "repaired");
        EXPECT_TRUE(repair.release());
    }
    EXPECT_EQ(installed(), suite);

    {
        WizardRun removal;
        ASSERT_TRUE(removal.startAndWaitForOffer(kOfferMs));
        ASSERT_TRUE(WizardRun::waitFor([&] { return removal.wizard()->currentId() == 5; }, 5000));
        removal.maintenancePage()->uninstallButton()->click();
        ASSERT_TRUE(WizardRun::waitFor([&] { return removal.wizard()->currentId() == 11; }, kOperationMs))
            << "the removal did not end";
        EXPECT_EQ(readable(removal.completePage()->titleText()), "Brelt Dorod uninstalled");
        saveScreenshot(removal.window(), "uninstalled");
        EXPECT_TRUE(removal.release());
    }
    // As the engine's own removal: the suite's products go, the shared
    // run-times and the add-on stay, and so do their cached packages.
    const QStringList left = installed();
    for (const QString& code : {kDorod, kCableX64, kConnectivity}) {
        EXPECT_FALSE(left.contains(code)) << code.toStdString();
        // The whole per-product folder under PackageCache must be gone, not just its package file.
        EXPECT_FALSE(QFileInfo::exists(m_cache + QStringLiteral("PackageCache/") + code)) << code.toStdString();
    }
    for (const QString& code : {kRuntimeX86, kRuntimeX64, kPlayer})
        EXPECT_TRUE(left.contains(code)) << code.toStdString();
    // isFile is used rather than mere existence, so the add-on's cached package must still be a
    // regular file.
    EXPECT_TRUE(QFileInfo(cachedPackage(kPlayer, QStringLiteral("BreltIxoPlayer.msi"))).isFile());
}
