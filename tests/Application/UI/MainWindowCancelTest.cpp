// Cancel pressed on the page of a running operation: the window asks the
// question of that operation, No lets it run on, Yes asks the controller to
// cancel once and shows that the request was taken.

#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CCompletePage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLanguagePage2.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "Application/UI/CProgressPage.h"
#include "UI-WidgetLibrary/Application/IxoDialog.h"
#include "tests/support/widgets/WidgetScreenshot.h"
#include "tests/support/ui/IsolatedName.h"

#include <QApplication>
#include <QPushButton>

using C = CInstallationController;
using W = CInstallerMainWindow;

namespace {

// How the test brings the wizard to the page where Cancel is pressed.
enum class road_t {
    ProgressPage,      // the wizard moves on to the progress page
    RepairChosen,      // the maintenance page's repair choice
    UninstallChosen,   // the maintenance page's uninstall choice
    WebDownload,       // the web installer's offer, then Next
    UpdateDownload,    // an installation's web-update download page
};

struct cancelCase_t {
    const char* name;
    C::operationType type;
    road_t road;
    int page;                     // where Cancel is pressed
    int startedType;              // StartOperation's argument; -1: none
    W::mainWindowOperation_t busy;
    const char* title;            // of the question; null: none is asked
    const char* text;
    bool showsCancelling;         // Yes: the progress page says "Cancelling..."
    bool runEnds;                 // Yes: the window hides and the run ends
    int cancelledPage;            // shown when the engine reports the cancel; -1: the run ends
};

QPushButton* cancelButton(W* window)
{
    return window->wizard() ? window->wizard()->button(CIxoWizardButtons::Cancel) : nullptr;
}

QString joinedCalls()
{
    return FakeController::calls().join(QLatin1Char(' '));
}

} // namespace

class CancelOnTheRunningPageTest : public MainWindowFixture, public ::testing::WithParamInterface<cancelCase_t> {
protected:
    // The button bar drops a click that follows the last one within half
    // the double-click interval; the user's second press comes later.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        m_doubleClickInterval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(0);
    }

    void TearDown() override
    {
        QApplication::setDoubleClickInterval(m_doubleClickInterval);
        MainWindowFixture::TearDown();
    }

    void reachThePage(const cancelCase_t& c)
    {
        makeWiredWindow();
        if (c.road == road_t::UpdateDownload) {
            // Started by the launcher: the first page checks the web.
            emit m_controller->operationTypeDetected(c.type, true);
            deliver();
        } else {
            detect(c.type);
        }
        CInstallerWizard* wizard = m_window->wizard();
        ASSERT_NE(wizard, nullptr);
        switch (c.road) {
        case road_t::ProgressPage:
            wizard->switchToPage(WizardPageIds::PAGE_PROGRESS);
            break;
        case road_t::RepairChosen:
            m_window->initRepair();
            break;
        case road_t::UninstallChosen:
            m_window->initUninstall();
            break;
        case road_t::WebDownload:
            emit m_controller->wuFound(true, false, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"),
                                       QStringLiteral("85"));
            deliver();
            wizard->handleButtonClicked(CIxoWizardButtons::Next);
            break;
        case road_t::UpdateDownload: {
            emit m_controller->wuFound(true, false, QStringLiteral("1.0.0"), QStringLiteral("1.1.0"),
                                       QStringLiteral("40"));
            deliver();
            auto* first = qobject_cast<CLanguagePage2*>(wizard->page(WizardPageIds::PAGE_LANGUAGE_SELECTION));
            ASSERT_NE(first, nullptr);
            ASSERT_EQ(first->state(), CLanguagePage2::NewerOffered);
            first->downloadChoice()->click();
            wizard->handleButtonClicked(CIxoWizardButtons::Next);
            break;
        }
        }
        deliver();
        ASSERT_EQ(wizard->currentId(), c.page);
        ASSERT_EQ(m_window->operation(), c.busy);
        if (c.startedType >= 0) {
            ASSERT_EQ(FakeController::callsNamed(QStringLiteral("StartOperation")),
                      QStringList({QStringLiteral("StartOperation(%1)").arg(c.startedType)}));
        }
    }

    // Presses the wizard's Cancel button as the user does; the box driver
    // answers the question.
    void pressCancel()
    {
        QPushButton* cancel = cancelButton(m_window.get());
        ASSERT_NE(cancel, nullptr);
        ASSERT_TRUE(cancel->isVisible());
        ASSERT_TRUE(cancel->isEnabled());
        cancel->click();
        deliver();
    }

    CProgressPage* progressPage() const
    {
        return qobject_cast<CProgressPage*>(m_window->wizard()->page(WizardPageIds::PAGE_PROGRESS));
    }

private:
    int m_doubleClickInterval = 0;
};

TEST_P(CancelOnTheRunningPageTest, NoRunsOnAndYesCancelsOnce)
{
    const cancelCase_t& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(reachThePage(c));
    saveScreenshot(m_window.get(), QStringLiteral("running"));
    const QString cancelling = QStringLiteral("Cancelling...");

    if (!c.title) {
        // An installation's update download stops without a question.
        ASSERT_NO_FATAL_FAILURE(pressCancel());
        EXPECT_TRUE(m_boxes->seen().isEmpty());
        EXPECT_EQ(FakeController::countOf(QStringLiteral("CancelOperation")), 1) << qPrintable(joinedCalls());
        EXPECT_FALSE(m_runEnd->ended());
        EXPECT_TRUE(m_window->isVisible());
        return;
    }

    // No: the operation runs on as before.
    m_boxes->answerNext(QStringLiteral("No"));
    ASSERT_NO_FATAL_FAILURE(pressCancel());
    ASSERT_EQ(m_boxes->seen().size(), 1);
    const modalBoxSeen_t& asked = m_boxes->seen().at(0);
    EXPECT_EQ(asked.title, QString::fromUtf8(c.title));
    EXPECT_EQ(readable(asked.text), QString::fromUtf8(c.text));
    EXPECT_EQ(asked.buttons, QStringList({"Yes", "No"}));
    EXPECT_EQ(asked.pressed, QStringLiteral("No"));
    EXPECT_EQ(asked.titleBarColour, static_cast<int>(CIxoDialog::Blue));
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CancelOperation")), 0) << qPrintable(joinedCalls());
    EXPECT_EQ(m_window->wizard()->currentId(), c.page);
    EXPECT_EQ(m_window->operation(), c.busy);
    EXPECT_TRUE(cancelButton(m_window.get())->isEnabled());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_FALSE(m_runEnd->ended());
    if (c.page == WizardPageIds::PAGE_PROGRESS) {
        ASSERT_NE(progressPage(), nullptr);
        EXPECT_NE(progressPage()->titleText(), cancelling);
    }
    saveScreenshot(m_window.get(), QStringLiteral("after-no"));

    // Yes: the controller is asked once to cancel.
    m_boxes->answerNext(QStringLiteral("Yes"));
    ASSERT_NO_FATAL_FAILURE(pressCancel());
    ASSERT_EQ(m_boxes->seen().size(), 2);
    EXPECT_EQ(m_boxes->seen().at(1).title, QString::fromUtf8(c.title));
    EXPECT_EQ(m_boxes->seen().at(1).pressed, QStringLiteral("Yes"));
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CancelOperation")), 1) << qPrintable(joinedCalls());

    if (c.runEnds) {
        EXPECT_FALSE(m_window->isVisible());
        const QStringList calls = FakeController::calls();
        ASSERT_GE(calls.size(), 3);
        EXPECT_EQ(calls.mid(calls.size() - 3),
                  QStringList({"CancelOperation()", "ReleaseController()", "ApplicationExit(0)"}))
            << qPrintable(joinedCalls());
        EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({0}));
        return;
    }

    // The engine still has to report the end: the run goes on, but Cancel
    // cannot be pressed again, also after the bar is refreshed.
    EXPECT_FALSE(m_runEnd->ended());
    EXPECT_EQ(FakeController::countOf(QStringLiteral("ReleaseController")), 0);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_window->wizard()->currentId(), c.page);
    EXPECT_FALSE(cancelButton(m_window.get())->isEnabled());
    m_window->wizard()->updatePage();
    EXPECT_FALSE(cancelButton(m_window.get())->isEnabled()) << "a refresh of the bar let Cancel be pressed again";
    ASSERT_NE(progressPage(), nullptr);
    EXPECT_EQ(progressPage()->isCancelling(), c.showsCancelling);
    if (c.showsCancelling)
        EXPECT_EQ(progressPage()->titleText(), cancelling);
    else
        EXPECT_NE(progressPage()->titleText(), cancelling);
    saveScreenshot(m_window.get(), QStringLiteral("after-yes"));

    // The engine confirms: an installation ends the run, a repair or an
    // uninstallation shows its result page as cancelled.
    emit m_controller->installCanceled();
    deliver();
    if (c.cancelledPage < 0) {
        EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({0}));
        const QStringList calls = FakeController::calls();
        EXPECT_EQ(calls.mid(calls.size() - 2), QStringList({"ReleaseController()", "ApplicationExit(0)"}))
            << qPrintable(joinedCalls());
        return;
    }
    EXPECT_FALSE(m_runEnd->ended());
    EXPECT_EQ(m_window->wizard()->currentId(), c.cancelledPage);
    auto* result = qobject_cast<CCompletePage*>(m_window->wizard()->page(c.cancelledPage));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->result(), CCompletePage::Cancelled);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CancelOperation")), 1);
    saveScreenshot(m_window.get(), QStringLiteral("cancelled"));

    // Back to the maintenance choice and the same operation again: the new
    // run can be cancelled like the first.
    m_window->wizard()->handleButtonClicked(CIxoWizardButtons::Back);
    deliver();
    ASSERT_EQ(m_window->wizard()->currentId(), WizardPageIds::PAGE_MAINTENANCE);
    m_window->wizard()->handleButtonClicked(CIxoWizardButtons::Next);
    deliver();
    ASSERT_EQ(m_window->wizard()->currentId(), WizardPageIds::PAGE_PROGRESS);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("StartOperation")), 2);
    EXPECT_EQ(m_window->operation(), c.busy);
    EXPECT_TRUE(cancelButton(m_window.get())->isEnabled());
    saveScreenshot(m_window.get(), QStringLiteral("running-again"));
}

INSTANTIATE_TEST_SUITE_P(Operations, CancelOnTheRunningPageTest, ::testing::Values(
    cancelCase_t{"installation", C::OPERATION_TYPE_INSTALL, road_t::ProgressPage, WizardPageIds::PAGE_PROGRESS, 3,
                 W::Installing, "Cancel installation?", "Are you sure you want to cancel the Brelt Dorod installation?",
                 true, false, -1},
    cancelCase_t{"repair", C::OPERATION_TYPE_MAINTENANCE, road_t::RepairChosen, WizardPageIds::PAGE_PROGRESS,
                 7, W::Repairing, "Cancel repair?", "Are you sure you want to cancel the Brelt Dorod repair?", false,
                 false, WizardPageIds::PAGE_COMPLETED},
    cancelCase_t{"uninstallation", C::OPERATION_TYPE_MAINTENANCE, road_t::UninstallChosen,
                 WizardPageIds::PAGE_PROGRESS, 6, W::Uninstalling, "Cancel uninstallation?",
                 "Are you sure you want to cancel the uninstallation of Brelt Dorod?", false, false,
                 WizardPageIds::PAGE_COMPLETED},
    cancelCase_t{"download", C::OPERATION_TYPE_WEB_INSTALLATION, road_t::WebDownload, WizardPageIds::PAGE_DOWNLOAD,
                 -1, W::WuDownloading, "Cancel downloading?", "Are you sure you want to cancel downloading Brelt Dorod?",
                 false, true, -1},
    cancelCase_t{"update_download", C::OPERATION_TYPE_INSTALL, road_t::UpdateDownload, WizardPageIds::PAGE_DOWNLOAD,
                 -1, W::WuDownloading, nullptr, nullptr, false, false, -1}),
    [](const ::testing::TestParamInfo<cancelCase_t>& info) { return std::string(info.param.name); });
