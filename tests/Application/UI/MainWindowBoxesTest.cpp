#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CInstallerWizard.h"
#include "UI-WidgetLibrary/Application/IxoDialog.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ui/IsolatedName.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <functional>

namespace {

using C = CInstallationController;

struct windowBoxCase_t {
    const char* name;
    // Sets the script up before the window is made.
    std::function<void()> script;
    // Brings the box up once the window is wired.
    std::function<void(CInstallerMainWindow*, CInstallationController*)> raise;
    const char* title;
    const char* button;  // one the box offers; never pressed
};

} // namespace

using MainWindowBoxesTest = MainWindowFixture;

// Every box the window opens has the blue title bar and closes when the
// window says the situation changed, whatever it asks or tells. Its window
// title, which a task bar shows, carries no direction marks around names.
TEST_F(MainWindowBoxesTest, EveryBoxIsBlueAndClosesWhenTheWindowSaysSo)
{
    const windowBoxCase_t cases[] = {
        {"cancel-question", [] {},
         [](CInstallerMainWindow* window, CInstallationController*) {
             window->setOperationType(C::OPERATION_TYPE_INSTALL, false);
             window->cancelClicked();
         },
         "Cancel installation?", "No"},
        {"restart-question", [] {},
         [](CInstallerMainWindow* window, CInstallationController*) {
             window->setOperationType(C::OPERATION_TYPE_REPAIR, false);
             window->wizardFinished(true, false);
         },
         "Restart needed", "Later"},
        {"newer-version-notice", [] {},
         [](CInstallerMainWindow* window, CInstallationController*) { window->newerVersionInstalled(); },
         "Already installed", "Close"},
        {"unsupported-edition-question", [] { FakeController::script().supportedOsEdition = false; },
         [](CInstallerMainWindow* window, CInstallationController*) {
             window->setOperationType(C::OPERATION_TYPE_INSTALL, false);
         },
         "This version of Windows is not supported", "Yes"},
        {"low-space-question", [] { FakeController::script().diskSpaceEnough = false; },
         [](CInstallerMainWindow* window, CInstallationController*) {
             window->setOperationType(C::OPERATION_TYPE_INSTALL, false);
         },
         "The computer's low on space", "Continue"},
        {"product-in-title", [] {},
         [](CInstallerMainWindow* window, CInstallationController*) {
             window->showInitError(20185, QStringLiteral("Brelt Old Tool"));
         },
         "Cannot install Brelt Dorod", "OK"},
        {"details-box", [] {},
         [](CInstallerMainWindow* window, CInstallationController*) {
             window->showInitError(1620, QStringLiteral("1603"));
         },
         "Problem with the installation file", "OK"},
    };
    for (const windowBoxCase_t& c : cases) {
        TearDown();
        SetUp();
        c.script();
        makeWiredWindow();
        bool closedByWindow = false;
        CInstallerMainWindow* window = m_window.get();
        const QString name = QString::fromLatin1(c.name);
        m_boxes->setBoxWatcher([&closedByWindow, window, name](QWidget* box) {
            EXPECT_TRUE(saveScreenshot(box, name));
            emit window->closeMessageBox();
            closedByWindow = !box->isVisible();
        });
        m_boxes->answerNext(QString::fromLatin1(c.button));
        c.raise(m_window.get(), m_controller.get());
        deliver();
        ASSERT_EQ(m_boxes->seen().size(), 1) << c.name;
        const modalBoxSeen_t& seen = m_boxes->seen().first();
        EXPECT_EQ(readable(seen.title), QString::fromLatin1(c.title)) << c.name;
        // The title as read, nothing around the names.
        EXPECT_EQ(seen.windowTitle, QString::fromLatin1(c.title)) << c.name;
        EXPECT_EQ(seen.titleBarColour, int(CIxoDialog::Blue)) << c.name;
        EXPECT_TRUE(closedByWindow) << c.name;
    }
}
