#include "UI-WidgetLibrary/Application/IxoWindowPrivate.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

// The library's own private bases: every widget deletes its private object
// through the base, so the base's destructor must reach the derived parts;
// a private object belongs to one widget and is never copied.
static_assert(std::has_virtual_destructor<CIxoWidgetPrivate>::value, "deleted through the base");
static_assert(std::is_base_of<CIxoWidgetPrivate, CIxoWindowPrivate>::value, "windows' private objects are widgets'");
static_assert(!std::is_copy_constructible<CIxoWidgetPrivate>::value, "one owner, never copied");
static_assert(!std::is_copy_assignable<CIxoWidgetPrivate>::value, "one owner, never copied");

TEST(WidgetPrivate, AWindowsPrivateObjectDeletedThroughTheWidgetBaseKnowsItsOwner)
{
    QWidget window;
    // Deleted through the base as the widgets do: the sanitizer build sees a
    // destructor that does not reach the derived part.
    std::unique_ptr<CIxoWidgetPrivate> d(new CIxoWindowPrivate(&window));
    EXPECT_EQ(d->owner(), &window);
    auto* windowPrivate = dynamic_cast<CIxoWindowPrivate*>(d.get());
    ASSERT_NE(windowPrivate, nullptr);
    EXPECT_EQ(windowPrivate->owner(), &window);
}

TEST(WidgetPrivate, AWindowsPrivateObjectStartsWithoutCompositionAndKeepsWhatItIsTold)
{
    QWidget window;
    CIxoWindowPrivate d(&window);
    EXPECT_EQ(d.owner(), &window);
    EXPECT_FALSE(d.isCompositionEnabled());
    d.setCompositionEnabled(true);
    EXPECT_TRUE(d.isCompositionEnabled());
    d.setCompositionEnabled(false);
    EXPECT_FALSE(d.isCompositionEnabled());
}
