// Qt's own widgets take their sizes and parts from the style.

#include "tests/UI-WidgetLibrary-Style/Application/StyleLayersTest.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

namespace {

using StyleOnWidgetsTest = StyleLayersTest;

TEST_F(StyleOnWidgetsTest, ScrollBarSizeAndClicksFollowTheStyle)
{
    QScrollBar bar(Qt::Vertical);
    bar.setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.scrollbar"));
    bar.setStyle(m_windows.get());
    bar.setRange(0, 100);
    bar.setPageStep(10);
    EXPECT_EQ(bar.sizeHint().width(), 15);
    bar.resize(15, 200);
    bar.show();
    // Below the slider (15..34) and above the add-line button: one page down.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(7, 100));
    EXPECT_EQ(bar.value(), 10);
    // The add-line button at the bottom: one step.
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(7, 195));
    EXPECT_EQ(bar.value(), 11);
}

TEST_F(StyleOnWidgetsTest, ComboAndSpinBoxesTakeTheImageSizes)
{
    QComboBox combo;
    combo.setStyle(m_windows.get());
    combo.addItem(QStringLiteral("English"));
    EXPECT_EQ(combo.sizeHint().height(), 24);
    QSpinBox spin;
    spin.setStyle(m_windows.get());
    EXPECT_EQ(spin.sizeHint().height(), 27);
}

} // namespace
