#pragma once
// Fixture of widget tests: the recording test style is the application's
// style for the test, and a fresh one for each test.
//
// Each widget test program runs twice under CTest: once over Qt's Fusion
// style, and once (tests named "RealStyle.*", BRELT_WIDGET_TEST_STYLE=real)
// over the library's real style: the real style polishes the widgets (roles,
// fonts, palettes, margins, shadows), answers Qt's own metrics and hints and
// draws Qt's own elements, while the recording layer keeps recording and
// keeps its documented answers to the library's custom ids.

#include "tests/support/widgets/RecordingTestStyle.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <gtest/gtest.h>

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The application's style while the test runs (owned by the application).
    CRecordingTestStyle* testStyle() const { return m_pStyle; }

public:
    // Whether this run stands on the real style.
    static bool underRealStyle();

private:
    CRecordingTestStyle* m_pStyle = nullptr;
};
