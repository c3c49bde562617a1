#pragma once
// Fixture of widget tests: the recording test style is the application's
// style for the test, and a fresh one for each test.

#include "tests/support/widgets/RecordingTestStyle.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <gtest/gtest.h>

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The application's style while the test runs (owned by the application).
    CRecordingTestStyle* testStyle() const { return m_pStyle; }

private:
    CRecordingTestStyle* m_pStyle = nullptr;
};
