/*
 * Checks the style plugin three ways: Qt's style factory lists its key and builds a
 * CIxoWindowsStyle from it, the plugin's own create accepts the key in any letter case and nothing
 * else, and the exported entry points return one shared instance and a fixed verification text.
 */
#include "tests/UI-WidgetLibrary-Style/Application/StyleTest.h"

#include "UI-WidgetLibrary-Style/Application/StylePlugin.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include <QStyleFactory>
#include <QtPlugin>

#include <memory>

// Links the plugin in statically, which is how QStyleFactory can find it inside this test binary
// without loading it from a plugin directory.
Q_IMPORT_PLUGIN(CIxoCommonStylePlugin)

namespace {

class StylePluginTest : public StyleTest
{
};

TEST_F(StylePluginTest, QtsStyleFactoryFindsTheStyleByItsKey)
{
    EXPECT_TRUE(QStyleFactory::keys().contains(QStringLiteral("IxoCommonStyle")));
    // The factory lists the key in mixed case but is asked in lower case, so this also shows that
    // the factory matches keys without regard to case.
    std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("ixocommonstyle")));
    auto* windowsStyle = qobject_cast<CIxoWindowsStyle*>(style.get());
    ASSERT_NE(windowsStyle, nullptr);
    // Its root holds no files: images load as nothing.
    EXPECT_EQ(windowsStyle->resourceRoot(), QStringLiteral(":/IxoCommonStyle/"));
    EXPECT_TRUE(windowsStyle->windowsImage(WindowsImage::DialogShadow).isNull());
}

TEST_F(StylePluginTest, CreateAnswersTheKeyInAnyLetterCaseOnly)
{
    // A trailing space, another style's key and an empty key must each give nullptr; only
    // differences of letter case are forgiven, so the key is neither trimmed nor matched by
    // prefix.
    const struct {
        const char* key;
        bool style;
    } cases[] = {
        {"IxoCommonStyle", true}, {"ixocommonstyle", true}, {"IXOCOMMONSTYLE", true},
        {"ixocommonstyle ", false}, {"windows", false}, {"", false},
    };
    CIxoCommonStylePlugin plugin;
    EXPECT_EQ(plugin.keys(), QStringList{QStringLiteral("IxoCommonStyle")});
    for (const auto& c : cases) {
        std::unique_ptr<QStyle> style(plugin.create(QLatin1String(c.key)));
        EXPECT_EQ(style != nullptr, c.style) << '"' << c.key << '"';
    }
}

TEST_F(StylePluginTest, EntryPointsGiveOneInstanceAndTheBuildDescription)
{
    // Called twice, it must return the same object, so the plugin is created once and kept for the
    // process.
    QObject* first = qt_plugin_instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(qt_plugin_instance(), first);
    EXPECT_NE(qobject_cast<CIxoCommonStylePlugin*>(first), nullptr);
    // Compared character for character with the text the plugin exports, so any change to one of
    // its fields fails here.
    EXPECT_STREQ(qt_plugin_query_verification_data(),
                 "pattern=QT_PLUGIN_VERIFICATION_DATA\nversion=4.7.4\ndebug=true\nbuildkey=Windows msvc debug full-config");
}

} // namespace
