/*
 * Checks the copy-files splash on its own and as the main window uses it: its fixed size, window
 * flags and spinner placement, that progress calls leave it unchanged, and how controller signals
 * end it. The wired-window tests queue a step with whileSplashRuns and then call detect, so the
 * step runs while detect is under way and emits the controller signals that end the copy. The
 * checks after detect then look at what is left standing. visibleSplash finds the dialog by
 * scanning the top-level widgets, so no test needs to hold a pointer to it.
 */
#include "Application/UI/CCopyFilesDlg.h"
#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CInstallerStyle.h"
#include "Application/UI/CInstallerWizard.h"
#include "UI-WidgetLibrary/Application/IxoSpinnerWidget.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using CopyFilesSplashTest = MainWindowFixture;

// Returns the first visible top-level CCopyFilesDlg, or null when none is shown; a splash that was
// hidden counts as gone.
CCopyFilesDlg* visibleSplash()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<CCopyFilesDlg*>(widget))
            if (splash->isVisible())
                return splash;
    return nullptr;
}

// Runs the step from inside the splash's own loop; a splash still up after
// five seconds is closed so that a fault fails instead of hanging.
void whileSplashRuns(const std::function<void()>& step)
{
    // The step is only queued here, so it cannot fire until an event loop spins, which happens
    // once the caller has entered detect.
    QTimer::singleShot(50, step);
    // The watchdog is armed on every call, even with an empty step, so any test that leaves a
    // splash up gets a failure and a hidden splash instead of blocking.
    QTimer::singleShot(5000, []() {
        if (CCopyFilesDlg* splash = visibleSplash()) {
            ADD_FAILURE() << "the splash outlived the end of the copy";
            splash->hide();
        }
    });
}

} // namespace

TEST_F(CopyFilesSplashTest, ASplashOfThePictureSizeWithTheSpinnerInItsCorner)
{
    // The installer style is set before the dialog is built, so the size and spinner position
    // below are measured with that style in place.
    QApplication::setStyle(new CInstallerStyle(QStringLiteral(":/InstallerStyle/Resources/")));
    CCopyFilesDlg splash(true);
    EXPECT_EQ(splash.size(), QSize(191, 149));
    // Equal minimum and maximum sizes mean the splash cannot be resized away from 191x149.
    EXPECT_EQ(splash.minimumSize(), splash.maximumSize());
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::SplashScreen));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.testAttribute(Qt::WA_TranslucentBackground));
    const QRect spinner = splash.spinner()->geometry();
    EXPECT_EQ(spinner.topLeft(), QPoint(153, 108));
    EXPECT_EQ(spinner.size(), QSize(24, 24));
    // Worked: left 153 and width 24 give right() = 176, so the right margin is 191 - 176 - 1 = 14;
    // top 108 and height 24 give bottom() = 131, so the bottom margin is 149 - 131 - 1 = 17.
    EXPECT_EQ(191 - spinner.right() - 1, 14);
    EXPECT_EQ(149 - spinner.bottom() - 1, 17);
}

TEST_F(CopyFilesSplashTest, ProgressChangesNothingAndAFailedCopyHidesAtOnce)
{
    QApplication::setStyle(new CInstallerStyle(QStringLiteral(":/InstallerStyle/Resources/")));
    CCopyFilesDlg splash(true);
    splash.show();
    // Lets the show take effect, so that the spinner is checked while the splash is actually on
    // screen.
    QApplication::processEvents();
    EXPECT_TRUE(splash.spinner()->isRunning());
    // Only the size of this grab is compared below, so progress must not resize the splash.
    const QImage before = splash.grab().toImage();
    splash.start(40);
    // Feeds every index from 0 to 39 of the 40 announced, yet the splash must stay up with its
    // spinner running.
    for (uint i = 0; i < 40; ++i)
        splash.progress(i);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.spinner()->isRunning());
    EXPECT_EQ(splash.size(), before.size());
    saveScreenshot(&splash, QStringLiteral("splash"));

    // A false result hides the splash at once, with no event loop needed.
    splash.filecopyDone(false);
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(CopyFilesSplashTest, TheEnginesSignalEndsTheSplash)
{
    makeWiredWindow();
    bool seen = false;
    whileSplashRuns([&]() {
        CCopyFilesDlg* splash = visibleSplash();
        seen = splash != nullptr;
        if (splash)
            saveScreenshot(splash, QStringLiteral("splash-during-copy"));
        emit m_controller->filecopyProgress(3);
        emit m_controller->filecopyFinished(true);
    });
    // The queued step can only see the splash while detect runs, which is what the seen flag
    // proves.
    detect(CInstallationController::OPERATION_TYPE_FILE_COPY);
    EXPECT_TRUE(seen) << "the splash stands while the engine copies";
    EXPECT_EQ(visibleSplash(), nullptr);
    // Once a successful file-copy operation ends, the main window stays hidden.
    EXPECT_FALSE(m_window->isVisible());
}

TEST_F(CopyFilesSplashTest, TheWizardsTypeArrivingUnderTheSplashDoesNotEndIt)
{
    makeWiredWindow();
    bool upAfterType = false;
    whileSplashRuns([&]() {
        emit m_controller->operationTypeDetected(CInstallationController::OPERATION_TYPE_INSTALL, false);
        // The inner 50 ms delay gives the window time to build the wizard for the install type
        // before the check, and only then is the copy ended.
        QTimer::singleShot(50, [&]() {
            upAfterType = visibleSplash() != nullptr && m_window->wizard() != nullptr;
            emit m_controller->filecopyFinished(true);
        });
    });
    detect(CInstallationController::OPERATION_TYPE_FILE_COPY);
    EXPECT_TRUE(upAfterType) << "the wizard is built while the splash still stands";
    EXPECT_EQ(visibleSplash(), nullptr);
    ASSERT_NE(m_window->wizard(), nullptr);
    // The wizard built under the splash is shown once the copy ends.
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(CopyFilesSplashTest, AnEndReportedBeforeTheSplashOpensIsNotLost)
{
    makeWiredWindow();
    // The step is empty, so this call only arms the watchdog.
    whileSplashRuns([]() {});
    // The engine may finish the copy before the window has handled the type.
    emit m_controller->operationTypeDetected(CInstallationController::OPERATION_TYPE_FILE_COPY, false);
    emit m_controller->filecopyFinished(false);
    // Both signals are handled before any splash would open, so the early end must be kept and the
    // splash must not be left standing.
    deliver();
    EXPECT_EQ(visibleSplash(), nullptr);
}

// The splash stands where the window will stand: centred on the primary
// screen by the same reckoning, whatever the window system does with it.
TEST_F(CopyFilesSplashTest, TheSplashIsCentredAsTheMainWindowIs)
{
    makeWiredWindow();
    QPoint splashCentre;
    whileSplashRuns([&]() {
        if (CCopyFilesDlg* splash = visibleSplash())
            splashCentre = splash->geometry().center();
        emit m_controller->filecopyFinished(true);
    });
    detect(CInstallationController::OPERATION_TYPE_FILE_COPY);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The same integer midpoint as QRect::center; for example, a 1920x1080 screen at the origin
    // gives (959, 539).
    const QPoint screenCentre((screen.left() + screen.right()) / 2, (screen.top() + screen.bottom()) / 2);
    EXPECT_EQ(splashCentre, screenCentre);
}
