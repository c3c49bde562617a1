/*
 * Writes PNG pictures of widget states into the folder that BRELT_SCREENSHOT_DIR names. Each
 * public function returns true at once when the variable is empty, so tests run without it do no
 * drawing or file work. File names come from the running gtest test and the given state. Failures
 * to create the folder or write the file become non-fatal test failures and a false result.
 * saveScreenScene composes every visible top-level widget at its global position into one image
 * before saving it.
 */
#include "tests/support/widgets/WidgetScreenshot.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

QString screenshotFolder()
{
    return qEnvironmentVariable("BRELT_SCREENSHOT_DIR");
}

namespace {

// Inside a test the name is "<suite>.<test>-<state>", prefixed "RealStyle." in the real-style run
// so both runs keep separate files; outside a test it is the state alone. Every character other
// than letters, digits, dot, underscore and hyphen becomes "_", so "hover left" gives
// "hover_left".
QString pictureName(const QString& state)
{
    QString name = state;
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
        name = QString::fromLatin1("%1%2.%3-%4")
                   .arg(QLatin1String(WidgetTest::underRealStyle() ? "RealStyle." : ""),
                        QLatin1String(test->test_suite_name()), QLatin1String(test->name()), state);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return name;
}

bool isPopup(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Popup || type == Qt::ToolTip;
}

} // namespace

bool savePicture(const QImage& picture, const QString& state)
{
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        return true;
    if (!QDir().mkpath(folder)) {
        ADD_FAILURE() << "cannot create the picture folder " << folder.toStdString();
        return false;
    }
    const QString path = QDir(folder).filePath(pictureName(state) + QStringLiteral(".png"));
    if (!picture.save(path, "PNG")) {
        ADD_FAILURE() << "cannot write the picture " << path.toStdString();
        return false;
    }
    return true;
}

bool saveScreenshot(QWidget* widget, const QString& state)
{
    if (screenshotFolder().isEmpty())
        return true;
    // The folder is checked first, so a null widget fails only when pictures are wanted.
    if (!widget) {
        ADD_FAILURE() << "no widget for the picture " << state.toStdString();
        return false;
    }
    return savePicture(widget->grab().toImage(), state);
}

bool saveScreenScene(const QString& state, const QList<QRect>& earlier)
{
    if (screenshotFolder().isEmpty())
        return true;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, an 800x600 plane at the origin is assumed.
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    QList<QWidget*> windows;
    QList<QWidget*> popups;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !top->isMinimized())
            (isPopup(top) ? popups : windows).append(top);
    }
    // A window dragged off the screen still shows, on a darker margin.
    QRect area = screenRect;
    for (QWidget* top : windows + popups)
        area |= top->geometry();
    for (const QRect& rect : earlier)
        area |= rect;
    area.adjust(-8, -8, 8, 8);

    QImage scene(area.size(), QImage::Format_ARGB32_Premultiplied);
    scene.fill(QColor(40, 48, 58));
    QPainter painter(&scene);
    // Translating by the area's top-left lets global geometry be used directly: a window at x
    // -100, in an area starting at -108, lands at x 8.
    painter.translate(-area.topLeft());
    painter.fillRect(screenRect, QColor(70, 110, 150));
    for (QWidget* top : windows + popups) {
        painter.save();
        const QRect placed = top->geometry();
        // A widget's mask is in its own coordinates, so it is moved to the widget's global
        // position before clipping.
        if (!top->mask().isEmpty())
            painter.setClipRegion(top->mask().translated(placed.topLeft()));
        painter.drawPixmap(placed.topLeft(), top->grab());
        painter.restore();
    }
    painter.setPen(QPen(QColor(255, 220, 60), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    for (const QRect& rect : earlier)
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.end();
    return savePicture(scene, state);
}
