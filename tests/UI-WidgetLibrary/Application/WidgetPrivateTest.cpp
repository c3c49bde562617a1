#include "UI-WidgetLibrary/Application/IxoWindowPrivate.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QStringList g_destroyed;

class CBaseProbePrivate : public CIxoWidgetPrivate {
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;
    ~CBaseProbePrivate() override { g_destroyed << QStringLiteral("base"); }
};

class CDerivedProbePrivate : public CBaseProbePrivate {
public:
    using CBaseProbePrivate::CBaseProbePrivate;
    ~CDerivedProbePrivate() override { g_destroyed << QStringLiteral("derived"); }
};

// A public widget as the library writes them.
class CProbeWidget : public QWidget {
public:
    CProbeWidget() : d(new CDerivedProbePrivate(this)) {}
    ~CProbeWidget() override
    {
        delete d;
        d = nullptr;
    }
    CIxoWidgetPrivate* d;
};

} // namespace

TEST(WidgetPrivate, DeletedOnceThroughTheBaseWithTheDerivedPartFirst)
{
    g_destroyed.clear();
    {
        CProbeWidget widget;
        EXPECT_EQ(widget.d->owner(), &widget);
    }
    EXPECT_EQ(g_destroyed, QStringList({QStringLiteral("derived"), QStringLiteral("base")}));
}

TEST(WidgetPrivate, WindowPrivateStartsWithoutComposition)
{
    QWidget window;
    CIxoWindowPrivate d(&window);
    EXPECT_EQ(d.owner(), &window);
    EXPECT_FALSE(d.isCompositionEnabled());
}
