#pragma once
// Drawing tests of the installer's style: the library's real widgets give
// their roles and options, the real style draws them into images, and the
// images are compared with the style's own pictures placed as the drawing
// must place them.

#include "tests/UI-WidgetLibrary-Style/Application/StyleTest.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class StyleDrawingTest : public StyleTest
{
protected:
    void SetUp() override
    {
        StyleTest::SetUp();
        m_style = std::make_unique<CIxoWindowsStyle>(installerRoot());
    }
    void TearDown() override
    {
        m_widgets.clear();
        m_style.reset();
        StyleTest::TearDown();
    }

    CIxoWindowsStyle* style() const { return m_style.get(); }

    // A new style, as after a change of language; the test's widgets go with the old one.
    void remakeStyle()
    {
        m_widgets.clear();
        m_style = std::make_unique<CIxoWindowsStyle>(installerRoot());
    }

    // A widget of the test, drawn by the installer's style; it lives until the test ends.
    template <typename W, typename... Args>
    W* make(Args&&... args)
    {
        auto* widget = new W(std::forward<Args>(args)...);
        widget->setStyle(m_style.get());
        m_widgets.emplace_back(widget);
        return widget;
    }

    static QImage canvas(const QSize& size)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }

    static QImage paint(const QSize& size, const std::function<void(QPainter*)>& draw)
    {
        QImage image = canvas(size);
        QPainter painter(&image);
        draw(&painter);
        painter.end();
        return image;
    }

    // The picture as the nine-slice drawing places it, at an opacity.
    static QImage nineSlice(const QSize& size, const QRect& target, const QPixmap& pixmap, const QMargins& margins,
                            qreal opacity = 1.0)
    {
        return paint(size, [&](QPainter* painter) {
            painter->setOpacity(opacity);
            drawNineSlicePixmap(painter, pixmap, target, margins);
        });
    }

    static QImage placed(const QSize& size, const QPoint& at, const QPixmap& pixmap, qreal opacity = 1.0)
    {
        return paint(size, [&](QPainter* painter) {
            painter->setOpacity(opacity);
            painter->drawPixmap(at, pixmap);
        });
    }

    static bool isBlank(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    return false;
        return true;
    }

    // Pixels of exactly this colour, fully opaque.
    static int countColour(const QImage& image, const QColor& colour, const QRect& area = QRect())
    {
        const QRect region = area.isNull() ? image.rect() : area.intersected(image.rect());
        int count = 0;
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x)
                if (image.pixel(x, y) == colour.rgba())
                    ++count;
        return count;
    }

    // Columns of one row in which the two images differ.
    static QList<int> differingColumns(const QImage& a, const QImage& b, int row)
    {
        QList<int> columns;
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, row) != b.pixel(x, row))
                columns.append(x);
        return columns;
    }

    // Saves the picture of a state when screenshots are asked for.
    static void savePicture(const QImage& image, const QString& state)
    {
        const QString folder = screenshotFolder();
        if (folder.isEmpty())
            return;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString name = QStringLiteral("%1.%2-%3.png")
                                 .arg(QLatin1String(info->test_suite_name()), QLatin1String(info->name()), state);
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(QDir(folder).filePath(name))) << name.toStdString();
    }

private:
    std::unique_ptr<CIxoWindowsStyle> m_style;
    std::vector<std::unique_ptr<QWidget>> m_widgets;
};
