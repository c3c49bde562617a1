#pragma once
// Both style layers over the compiled-in images, and widgets that carry a
// style role, for tests that ask the two layers the same questions.

#include "tests/UI-WidgetLibrary-Style/Application/StyleTest.h"

#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QStyleFactory>
#include <QWidget>

#include <memory>

class StyleLayersTest : public StyleTest
{
protected:
    void SetUp() override
    {
        StyleTest::SetUp();
        makeStyles();
    }
    void TearDown() override
    {
        m_windows.reset();
        m_common.reset();
        m_qt.reset();
        StyleTest::TearDown();
    }

    // Builds the layers again, for example after the language changed.
    void makeStyles()
    {
        m_windows = std::make_unique<CIxoWindowsStyle>(installerRoot());
        m_common = std::make_unique<CIxoCommonStyle>(installerRoot());
        m_qt.reset(QStyleFactory::create(QStringLiteral("Windows")));
    }

    // A widget with the role; an empty role leaves the property unset.
    QWidget* roled(const QString& role)
    {
        auto* widget = new QWidget;
        if (!role.isEmpty())
            widget->setProperty(IxoStyle::kStyleRoleProperty, QLatin1String(IxoStyle::kStyleRolePrefix) + role);
        m_widgets.emplace_back(widget);
        return widget;
    }

    template <typename W>
    W* roledAs(const QString& role)
    {
        auto* widget = new W;
        widget->setProperty(IxoStyle::kStyleRoleProperty, QLatin1String(IxoStyle::kStyleRolePrefix) + role);
        m_widgets.emplace_back(widget);
        return widget;
    }

    static QStyle::PixelMetric customMetric(int n) { return QStyle::PixelMetric(QStyle::PM_CustomBase + n); }

    std::unique_ptr<CIxoWindowsStyle> m_windows;
    std::unique_ptr<CIxoCommonStyle> m_common;
    std::unique_ptr<QStyle> m_qt; // Qt's own Windows style, for "what Qt answers"

private:
    std::vector<std::unique_ptr<QWidget>> m_widgets;
};
