#include "tests/support/widgets/WidgetTest.h"

#include <QApplication>
#include <QStyleFactory>

void WidgetTest::SetUp()
{
    m_pStyle = new CRecordingTestStyle;
    QApplication::setStyle(m_pStyle);
}

void WidgetTest::TearDown()
{
    // The application deletes the test style when it takes the next one.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    m_pStyle = nullptr;
}
