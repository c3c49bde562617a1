#include "tests/support/widgets/WidgetScreenshot.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

#include <gtest/gtest.h>

QString screenshotFolder()
{
    return qEnvironmentVariable("BRELT_SCREENSHOT_DIR");
}

bool saveScreenshot(QWidget* widget, const QString& state)
{
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        return true;
    if (!widget) {
        ADD_FAILURE() << "no widget for the picture " << state.toStdString();
        return false;
    }
    QString name = state;
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
        name = QString::fromLatin1("%1%2.%3-%4")
                   .arg(QLatin1String(WidgetTest::underRealStyle() ? "RealStyle." : ""),
                        QLatin1String(test->test_suite_name()), QLatin1String(test->name()), state);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    if (!QDir().mkpath(folder)) {
        ADD_FAILURE() << "cannot create the picture folder " << folder.toStdString();
        return false;
    }
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!widget->grab().save(path, "PNG")) {
        ADD_FAILURE() << "cannot write the picture " << path.toStdString();
        return false;
    }
    return true;
}
