#pragma once
// Fixture of the end-to-end tests: each test gets its own X server, the
// keyboard and mouse on it, and a picture of the screen when it fails.

#include "tests/e2e/support/XvfbDisplay.h"
#include "tests/support/XdoTool.h"

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QString>

#include <memory>

class X11Test : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // DISPLAY on the test's server, Qt on X11, and leak reports of the X
    // libraries left out for programs built with the sanitizers.
    QProcessEnvironment environment() const;
    const XdoTool& xdo() const { return *m_xdo; }
    // The window manager's close (WM_DELETE_WINDOW) for the window, as its
    // caption's close button or Alt+F4 ask for it.
    bool closeWindow(const QString& window) const;
    // The whole screen as a PNG file.
    bool grabScreen(const QString& path) const;
    // Where this test's pictures go: $BRELT_E2E_PICTURES or
    // <build>/e2e-pictures, made when missing.
    static QString pictureFolder();
    QString picturePath(const QString& state) const;

private:
    std::unique_ptr<XvfbDisplay> m_display;
    std::unique_ptr<XdoTool> m_xdo;
};
