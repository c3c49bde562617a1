#pragma once
// The recording test style with stand-ins for the installer's own pictures
// (at their real sizes) and the installer's font roles, so that page
// pictures show what a user would see.

#include "tests/support/widgets/RecordingTestStyle.h"

#include <gtest/gtest.h>

class CPageTestStyle : public CRecordingTestStyle {
    Q_OBJECT
public:
    CPageTestStyle();

    QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;
};

// Fixture of page tests: a fresh page test style for each test.
class PageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    CPageTestStyle* testStyle() const { return m_pStyle; }

private:
    CPageTestStyle* m_pStyle = nullptr;
};
