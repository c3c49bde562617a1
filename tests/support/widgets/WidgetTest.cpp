/*
 * Installs a new recording style for each test, over CIxoWindowsStyle when BRELT_WIDGET_TEST_STYLE
 * is exactly "real" and over Fusion otherwise; TearDown installs Fusion, so the application
 * deletes the test style.
 */
#include "tests/support/widgets/WidgetTest.h"

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include <QApplication>
#include <QStyleFactory>

bool WidgetTest::underRealStyle()
{
    return qEnvironmentVariable("BRELT_WIDGET_TEST_STYLE") == QLatin1String("real");
}

void WidgetTest::SetUp()
{
    m_pStyle = underRealStyle()
        ? new CRecordingTestStyle(new CIxoWindowsStyle(QStringLiteral(":/InstallerStyle/Resources/")))
        : new CRecordingTestStyle;
    QApplication::setStyle(m_pStyle);
}

void WidgetTest::TearDown()
{
    // The application deletes the test style when it takes the next one.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_pStyle = nullptr;
}
