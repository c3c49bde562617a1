#pragma once
// The real main window on the fake controller, with the end of the run
// recorded and modal boxes answered by the driver.

#include "Application/UI/CInstallerMainWindow.h"
#include "tests/support/ui/FakeController.h"
#include "tests/support/ui/ModalBoxDriver.h"
#include "tests/support/ui/RunEndRecorder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

class MainWindowFixture : public ::testing::Test {
public:
    // Lets queued signals of the controller arrive.
    static void deliver();
    // The calls since the first `from` that change something or end the
    // run (getters left out), in order.
    static QStringList actionsSince(int from);

protected:
    void SetUp() override;
    void TearDown() override;

    // A window wired to the controller (which it starts).
    void makeWiredWindow();
    // The controller tells the window the operation type and the window
    // builds its wizard.
    void detect(CInstallationController::operationType type);
    // A machine of the test's own: 64-bit Windows Vista, or 64-bit
    // Windows 7.
    void useVista64(bool vista64);
    // The controller answers in one of the sample's languages (its id and
    // file code, "ger"), loaded from the test's translations.
    static void speakSample(uint id, const char* code);

    std::unique_ptr<CInstallationController> m_controller;
    std::unique_ptr<CInstallerMainWindow> m_window;
    std::unique_ptr<CRunEndRecorder> m_runEnd;
    std::unique_ptr<CModalBoxDriver> m_boxes;
    std::unique_ptr<QTemporaryDir> m_machine;
};
