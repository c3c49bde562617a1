#pragma once
// A controller without its thread, on settings and a package handler of
// the test's own, on a fresh machine root.

#include "Application/Engine/CInstallationController.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/Application/Engine/InstalledStateTestSupport.h"

#include <memory>

class ControllerRunTest : public InstalledStateTest
{
protected:
    void SetUp() override
    {
        InstalledStateTest::SetUp();
        m_controller = std::make_unique<CInstallationController>(shortControllerWaits(2000));
    }
    void TearDown() override
    {
        CInstallationControllerTestAccess::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
        m_controller.reset();
        m_settings.reset();
        InstalledStateTest::TearDown();
    }

    // These settings become the run's, with the test's package handler.
    CInstallationSettings& useRunSettings(std::unique_ptr<CInstallationSettings> settings)
    {
        CInstallationControllerTestAccess::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
        m_settings = std::move(settings);
        CInstallationControllerTestAccess::setRunObjects(*m_controller, m_settings.get(), &m_handler, nullptr);
        return *m_settings;
    }

    std::unique_ptr<CInstallationController> m_controller;
    std::unique_ptr<CInstallationSettings> m_settings;
};
