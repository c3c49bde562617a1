// What the installed style does to the application and its widgets: fonts,
// palette, default roles, sizes and margins by role, shadow frames, font
// roles and the Alt-key state.

#include "tests/UI-WidgetLibrary-Style/Application/StyleTest.h"

#include "UI-WidgetLibrary-Style/Application/IxoShadowFrame.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTest>

#include <memory>

namespace {

// Fixture that saves the application font before a test and builds a fresh style on the installer
// root; TearDown destroys the style first and only then restores the font, so a test that changes
// the application font by polishing qApp does not leak it into the next test.
class StylePolishTest : public StyleTest
{
protected:
    void SetUp() override
    {
        StyleTest::SetUp();
        m_font = QApplication::font();
        m_style = std::make_unique<CIxoWindowsStyle>(installerRoot());
    }
    void TearDown() override
    {
        m_style.reset();
        QApplication::setFont(m_font);
        StyleTest::TearDown();
    }

    // Valid only between SetUp and TearDown, because m_style is empty outside them.
    CIxoWindowsStyle& style() { return *m_style; }

    static void setRole(QWidget* widget, const char* role)
    {
        // Stores the full property, prefix included; roleOf strips the prefix again, as
        // RoleIsThePropertyAfterItsPrefix checks.
        widget->setProperty(IxoStyle::kStyleRoleProperty, QString::fromLatin1(role));
    }
    static QString roleOf(const QWidget* widget) { return CIxoCommonStyle::styleRoleOf(widget); }
    static QList<CIxoShadowFrame*> shadowsOf(const QWidget* widget)
    {
        // Only direct children count, so a shadow frame owned by a child widget, such as a
        // dialog's under its main window, is not taken for this widget's own.
        return widget->findChildren<CIxoShadowFrame*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // Polishing several times stands for Qt polishing the same widget again; tests use it to show
    // that a later polish adds nothing, such as a second shadow frame.
    void polishTimes(QWidget* widget, int times)
    {
        for (int i = 0; i < times; ++i)
            style().polish(widget);
    }

private:
    QFont m_font;
    std::unique_ptr<CIxoWindowsStyle> m_style;
};

TEST_F(StylePolishTest, RoleIsThePropertyAfterItsPrefix)
{
    // An empty property, the bare prefix, no prefix and a prefix differing only in the case of its
    // first letter all give an empty role; only the exact prefix is cut off, so
    // "ixo.commonuilibrary.window.main" gives "window.main".
    const struct {
        const char* property; // nullptr: not set
        const char* role;
    } cases[] = {
        {nullptr, ""},
        {"", ""},
        {"ixo.commonuilibrary.", ""},
        {"window.main", ""},
        {"Ixo.commonuilibrary.window.main", ""},
        {"ixo.commonuilibrary.window.main", "window.main"},
        {"ixo.commonuilibrary.listpopup.view.frame", "listpopup.view.frame"},
    };
    for (const auto& c : cases) {
        QWidget widget;
        if (c.property)
            setRole(&widget, c.property);
        EXPECT_EQ(roleOf(&widget), QLatin1String(c.role)) << (c.property ? c.property : "(none)");
    }
    // A null widget gives a null string rather than being dereferenced.
    EXPECT_EQ(roleOf(nullptr), QString());
}

TEST_F(StylePolishTest, PlainQtWidgetsGetDefaultRoles)
{
    QScrollBar scrollBar;
    QTabBar tabBar;
    QListWidget listWidget;
    QMenuBar menuBar;
    QMenu menu;
    // Widgets without a role of their own get one when polished; only the menu bar and the menu
    // also get the menu item font role.
    const struct {
        QWidget* widget;
        const char* role;
        const char* fontRole;
    } cases[] = {
        {&scrollBar, "scrollbar", ""},
        {&tabBar, "default", ""},
        {&listWidget, "listwidget", ""},
        {&menuBar, "menubar", "widgetlibrary.menu.item.text"},
        {&menu, "menu", "widgetlibrary.menu.item.text"},
    };
    for (const auto& c : cases) {
        // Polished twice, so the checks also show that a second polish keeps the roles the first
        // one gave.
        polishTimes(c.widget, 2);
        EXPECT_EQ(roleOf(c.widget), QLatin1String(c.role));
        EXPECT_EQ(c.widget->property(IxoStyle::kFontRoleProperty).toString(), QLatin1String(c.fontRole)) << c.role;
    }
    // Menu bar and menu share one light grey for the active window and the disabled base, and an
    // 8-point font.
    for (QWidget* widget : {static_cast<QWidget*>(&menuBar), static_cast<QWidget*>(&menu)}) {
        EXPECT_EQ(widget->palette().color(QPalette::Active, QPalette::Window), QColor(238, 238, 238));
        EXPECT_EQ(widget->palette().color(QPalette::Disabled, QPalette::Base), QColor(238, 238, 238));
        EXPECT_EQ(widget->font().pointSize(), 8);
    }
    EXPECT_TRUE(menu.testAttribute(Qt::WA_MouseTracking));
    // The menu bar is registered to be repainted when the Alt state changes, which
    // AltKeyStateFollowsTheKeyboard relies on.
    EXPECT_TRUE(style().isInAltRepaintSet(&menuBar));
}

TEST_F(StylePolishTest, HoverIsTrackedOnButtonsSlidersAndViewports)
{
    QPushButton button;
    QScrollBar slider;
    QListView view;
    QLabel label;
    for (QWidget* widget : {static_cast<QWidget*>(&button), static_cast<QWidget*>(&slider),
                            static_cast<QWidget*>(&view), static_cast<QWidget*>(&label)})
        style().polish(widget);
    EXPECT_TRUE(button.testAttribute(Qt::WA_Hover));
    EXPECT_TRUE(slider.testAttribute(Qt::WA_Hover));
    // For an item view the hover attribute goes on its viewport, the widget that receives the
    // mouse events, rather than on the view itself.
    EXPECT_TRUE(view.viewport()->testAttribute(Qt::WA_Hover));
    EXPECT_FALSE(label.testAttribute(Qt::WA_Hover));
}

TEST_F(StylePolishTest, AMenuHasOneShadowFrameWhateverTheNumberOfPolishes)
{
    QMenu menu;
    // Three polishes must still leave exactly one frame, so polish has to find an existing shadow
    // before adding another.
    polishTimes(&menu, 3);
    const QList<CIxoShadowFrame*> shadows = shadowsOf(&menu);
    ASSERT_EQ(shadows.size(), 1);
    // Image and shadow margins differ at the bottom only, 32 against 30.
    EXPECT_EQ(shadows.first()->imageMargins(), QMargins(18, 10, 18, 32));
    EXPECT_EQ(shadows.first()->shadowMargins(), QMargins(18, 10, 18, 30));
    style().unpolish(&menu);
    EXPECT_TRUE(shadowsOf(&menu).isEmpty());
}

// Every change of language builds a new style: a menu the old style
// polished (and so gave its role) keeps its shadow under the new one.
TEST_F(StylePolishTest, AMenuKeepsItsShadowThroughAChangeOfStyle)
{
    QMenu menu;
    style().polish(&menu);
    ASSERT_EQ(roleOf(&menu), QStringLiteral("menu"));
    style().unpolish(&menu); // as Qt does before it polishes with the next style
    // A second style on the same root; it finds the menu by the role the first style stored on it
    // and gives it the same shadow as before.
    CIxoWindowsStyle next(installerRoot());
    next.polish(&menu);
    const QList<CIxoShadowFrame*> shadows = shadowsOf(&menu);
    ASSERT_EQ(shadows.size(), 1);
    EXPECT_EQ(shadows.first()->imageMargins(), QMargins(18, 10, 18, 32));
    EXPECT_EQ(shadows.first()->shadowMargins(), QMargins(18, 10, 18, 30));
    next.unpolish(&menu);
}

TEST_F(StylePolishTest, WindowsGetTheShadowOfTheirRole)
{
    // Each role is tried as a top-level window and as a child: a main window takes its margins
    // from the style's table, dialogs and secondary windows get 18 on every side, a size grip gets
    // none although its role begins with window.main, and a combo box menu gets a shadow even as a
    // child.
    const struct {
        const char* role;
        bool window;
        bool shadow;
        QMargins margins;
    } cases[] = {
        {"ixo.commonuilibrary.window.main", true, true, style().tableMargins(StyleMargins::MainWindowShadow)},
        {"ixo.commonuilibrary.window.main", false, false, {}},
        {"ixo.commonuilibrary.window.dialog", true, true, QMargins(18, 18, 18, 18)},
        {"ixo.commonuilibrary.window.secondary", true, true, QMargins(18, 18, 18, 18)},
        {"ixo.commonuilibrary.window.main.sizeGrip", true, false, {}},
        {"ixo.commonuilibrary.menu.combobox", false, true, QMargins(7, 6, 7, 11)},
        // The frame keeps its own defaults.
        {"ixo.commonuilibrary.itemlist", true, true, QMargins(14, 10, 14, 10)},
        {"ixo.commonuilibrary.itemlist", false, false, {}},
    };
    for (const auto& c : cases) {
        QWidget parent;
        // A window has no parent and is owned by the unique_ptr; a child is owned by the stack
        // parent, which deletes it at the end of each pass.
        auto* widget = new QWidget(c.window ? nullptr : &parent);
        std::unique_ptr<QWidget> owner(c.window ? widget : nullptr);
        setRole(widget, c.role);
        polishTimes(widget, 2);
        const QList<CIxoShadowFrame*> shadows = shadowsOf(widget);
        // The message names the role and the window flag, because the same role appears twice with
        // different results.
        ASSERT_EQ(shadows.size(), c.shadow ? 1 : 0) << c.role << " window " << c.window;
        if (c.shadow) {
            EXPECT_EQ(shadows.first()->imageMargins(), c.margins) << c.role;
            // In these cases image and shadow margins are equal, unlike a menu's.
            EXPECT_EQ(shadows.first()->shadowMargins(), c.margins) << c.role;
        }
    }
}

TEST_F(StylePolishTest, UnpolishDeletesOnlyTheWidgetsOwnShadow)
{
    QWidget main;
    setRole(&main, "ixo.commonuilibrary.window.main");
    // A child of main in the object tree but a window of its own, so each widget's shadow frame
    // hangs directly under that widget.
    auto* dialog = new QWidget(&main, Qt::Dialog);
    setRole(dialog, "ixo.commonuilibrary.window.dialog");
    style().polish(dialog);
    // Unpolishing main, which was never polished, must not reach into its children and delete the
    // dialog's frame.
    style().unpolish(&main);
    EXPECT_EQ(shadowsOf(dialog).size(), 1);
}

TEST_F(StylePolishTest, FramesGetTheirSizesAndMarginsByRole)
{
    QFrame horizontal;
    horizontal.setFrameShape(QFrame::HLine);
    QFrame vertical;
    vertical.setFrameShape(QFrame::VLine);
    style().polish(&horizontal);
    style().polish(&vertical);
    EXPECT_EQ(roleOf(&horizontal), QLatin1String("line"));
    // A horizontal line becomes exactly 5 high and is turned into a StyledPanel; a vertical one is
    // capped at 1 wide and 5 high.
    EXPECT_EQ(horizontal.minimumHeight(), 5);
    EXPECT_EQ(horizontal.maximumHeight(), 5);
    EXPECT_EQ(horizontal.frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(vertical.maximumWidth(), 1);
    EXPECT_EQ(vertical.maximumHeight(), 5);

    // The dialog's frames are children of the dialog, not windows.
    QWidget dialog;
    QFrame bottom(&dialog);
    // Made before polishing, because the checks below read the margins and alignment that polish
    // puts on this layout.
    auto* bottomLayout = new QHBoxLayout(&bottom);
    setRole(&bottom, "ixo.commonuilibrary.window.dialog.bottomFrame");
    QFrame content(&dialog);
    setRole(&content, "ixo.commonuilibrary.window.dialog.contentFrame");
    QFrame popupFrame;
    // Given a raised box first, so the test shows that polish replaces it with no frame, a line
    // width of 0 and a shadow with the combo box menu's image margins.
    popupFrame.setFrameStyle(QFrame::Box | QFrame::Raised);
    setRole(&popupFrame, "ixo.commonuilibrary.listpopup.view.frame");
    QFrame button;
    // The role has an arbitrary part before button.gradient, and polish still caps its height at
    // 25.
    setRole(&button, "ixo.commonuilibrary.x.button.gradient");
    for (QWidget* widget : {static_cast<QWidget*>(&bottom), static_cast<QWidget*>(&content),
                            static_cast<QWidget*>(&popupFrame), static_cast<QWidget*>(&button)})
        polishTimes(widget, 2);
    EXPECT_EQ(bottom.maximumHeight(), 65);
    EXPECT_EQ(bottomLayout->contentsMargins(), QMargins(40, 0, 40, 0));
    EXPECT_EQ(bottomLayout->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(content.contentsMargins(), QMargins(40, 0, 40, 0));
    EXPECT_EQ(popupFrame.frameStyle(), int(QFrame::NoFrame | QFrame::Plain));
    EXPECT_EQ(popupFrame.lineWidth(), 0);
    ASSERT_EQ(shadowsOf(&popupFrame).size(), 1);
    EXPECT_EQ(shadowsOf(&popupFrame).first()->imageMargins(), QMargins(7, 6, 7, 11));
    EXPECT_EQ(button.maximumHeight(), 25);
}

TEST_F(StylePolishTest, ToolTipsGetTheirMargins)
{
    QWidget tip;
    setRole(&tip, "ixo.commonuilibrary.tooltip");
    QWidget field;
    auto* fieldLayout = new QHBoxLayout(&field);
    setRole(&field, "ixo.commonuilibrary.tooltip.textfield");
    QWidget restore;
    auto* restoreLayout = new QHBoxLayout(&restore);
    restore.setLayoutDirection(Qt::RightToLeft);
    setRole(&restore, "ixo.commonuilibrary.tooltip.restore");
    for (QWidget* widget : {&tip, &field, &restore})
        style().polish(widget);
    EXPECT_EQ(tip.contentsMargins(), QMargins(6, 3, 6, 9));
    EXPECT_EQ(fieldLayout->contentsMargins(), QMargins(28, 27, 28, 29));
    EXPECT_EQ(restoreLayout->contentsMargins(), QMargins(20, 12, 35, 16));
    // The height comes from the restore arrow picture; the next check keeps a missing picture,
    // where both sides would be 0, from passing.
    EXPECT_EQ(restore.maximumHeight(), style().windowsImage(WindowsImage::RestoreArrow).height());
    EXPECT_GT(restore.maximumHeight(), 0);
}

TEST_F(StylePolishTest, FontRoleSetsFontPaletteAndExistingLineSpacing)
{
    QLabel header;
    header.setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("common.dialog.header.label"));
    // Only header has lineSpacing before polish; it ends as the role's -10 while plain still has
    // none, so polish changes the property only where it already exists.
    header.setProperty("lineSpacing", 4);
    QLabel plain;
    plain.setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("common.dialog.header.label"));
    QLabel noRole;
    // Taken before polishing, to show that a label without a font role keeps its font exactly.
    const QFont before = noRole.font();
    for (QLabel* label : {&header, &plain, &noRole})
        polishTimes(label, 2);
    EXPECT_EQ(header.property("lineSpacing").toInt(), -10);
    EXPECT_FALSE(plain.property("lineSpacing").isValid());
    EXPECT_EQ(header.font().pointSize(), 28);
    EXPECT_EQ(header.font().family(), QStringLiteral("Segoe UI"));
    EXPECT_EQ(header.palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 102, 170));
    EXPECT_EQ(noRole.font(), before);

    // Both tables act: the common one makes radio labels bold, the Windows one normal.
    QLabel radio;
    radio.setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("widgetlibrary.button.radio.label"));
    style().polish(&radio);
    // Normal weight shows that the Windows table's answer is the one left on the font; the style
    // strategy flags are applied as well.
    EXPECT_EQ(radio.font().weight(), QFont::Normal);
    EXPECT_EQ(radio.font().styleStrategy(),
              QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferQuality | QFont::PreferDevice));
}

TEST_F(StylePolishTest, ToolbarButtonsGetTheirFontRoles)
{
    // Toolbar button roles map to font roles; syncall_wrench shares syncall's font role, and an
    // unknown button role gets an empty one.
    const struct {
        const char* role;
        const char* fontRole;
    } cases[] = {
        {"ixo.commonuilibrary.button.dashboard", "common.dashboard.button.label"},
        {"ixo.commonuilibrary.button.syncall", "common.mainframe.button.syncall"},
        {"ixo.commonuilibrary.button.syncall_wrench", "common.mainframe.button.syncall"},
        {"ixo.commonuilibrary.button.downloadmap", "maps.pane.content.downloadbutton"},
        {"ixo.commonuilibrary.button.other", ""},
    };
    for (const auto& c : cases) {
        QPushButton button;
        setRole(&button, c.role);
        style().polish(&button);
        EXPECT_EQ(button.property(IxoStyle::kFontRoleProperty).toString(), QLatin1String(c.fontRole)) << c.role;
    }
}

TEST_F(StylePolishTest, ApplicationGetsFontsFontAndPalette)
{
    const struct {
        const char* language;
        int pointSize;
        const char* family; // nullptr: unchanged
    } cases[] = {
        {"", 10, nullptr},
        {"ara", 12, "Tahoma"},
        {"hin", 10, "Mangal"},
    };
    for (const auto& c : cases) {
        // Reset on each pass, so an unchanged family shows up as exactly this one.
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        setCurrentLanguageSetting(QLatin1String(c.language));
        // Built after the language is set, as each language change in the application builds a new
        // style.
        CIxoWindowsStyle languageStyle(installerRoot());
        // Twice, as when the style is installed again.
        for (int i = 0; i < 2; ++i) {
            languageStyle.polish(qApp);
            languageStyle.unpolish(qApp);
        }
        languageStyle.polish(qApp);
        // The default language gives 10 points and keeps the family set above; the other two
        // languages change both size and family.
        EXPECT_EQ(QApplication::font().pointSize(), c.pointSize) << c.language;
        EXPECT_EQ(QApplication::font().family(), QLatin1String(c.family ? c.family : "DejaVu Sans")) << c.language;
        EXPECT_EQ(QApplication::font().styleStrategy(),
                  QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferQuality | QFont::PreferDevice));
        languageStyle.unpolish(qApp);
    }
    // Counts application font ids in use among the first 64; after all the polishes above the
    // count must still be 10.
    int registered = 0;
    for (int id = 0; id < 64; ++id)
        registered += QFontDatabase::applicationFontFamilies(id).isEmpty() ? 0 : 1;
    EXPECT_EQ(registered, 10);
    EXPECT_TRUE(QFontDatabase().families().contains(QStringLiteral("Open Sans")));
    // Polishing the application turns off the menu animation effect.
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));

    QPalette palette;
    // Polishing a palette sets colours per group, so the active, inactive and disabled groups are
    // checked separately.
    style().polish(palette);
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight), QColor(76, 183, 207));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Highlight), QColor(0, 153, 187));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(204, 204, 204));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text), QColor(51, 51, 51));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Link), QColor(221, 221, 221));
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::AlternateBase), QColor(247, 247, 247));
}

// Counts paint events on the object it is installed on; it returns false so that every event still
// reaches its target.
struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

TEST_F(StylePolishTest, AltKeyStateFollowsTheKeyboard)
{
    // The application is polished first, so that events sent to target, a widget the style never
    // polished and never shown, still change the style's Alt state.
    style().polish(qApp);
    QWidget target;
    QMenuBar menuBar;
    style().polish(&menuBar);
    menuBar.addMenu(QStringLiteral("&File"));
    menuBar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menuBar));
    PaintCounter paints;
    menuBar.installEventFilter(&paints);
    QCoreApplication::processEvents();
    // Pending paints from showing the bar are handled before the count is reset, so only repaints
    // caused by Alt are counted.
    paints.count = 0;

    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(&target, &altDown);
    EXPECT_TRUE(style().isAltDown());
    // Pressing Alt must repaint the menu bar that polish put in the repaint set.
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count >= 1; }, 2000));
    const int afterPress = paints.count;
    // A popup opened while Alt is down shows its mnemonics.
    QFocusEvent popupFocus(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(&target, &popupFocus);
    EXPECT_TRUE(style().hasPopupMnemonics());
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(&target, &altUp);
    EXPECT_FALSE(style().isAltDown());
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.count > afterPress; }, 2000));
    // With Alt released, the same popup focus event leaves mnemonics off.
    QApplication::sendEvent(&target, &popupFocus);
    EXPECT_FALSE(style().hasPopupMnemonics());

    QMenu menu;
    // Local position (3, 4), global (30, 40); the style records the global one.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 4), QPointF(30, 40), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&menu, &move);
    EXPECT_EQ(style().lastMenuMousePosition(), QPoint(30, 40));
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // Any other key press resets the recorded menu position to (0, 0).
    QApplication::sendEvent(&target, &letter);
    EXPECT_EQ(style().lastMenuMousePosition(), QPoint(0, 0));
    // The application is unpolished here so the style's event handling ends before the next part.
    style().unpolish(qApp);

    // A destroyed menu bar leaves the repaint set.
    auto* gone = new QMenuBar;
    style().polish(gone);
    EXPECT_TRUE(style().isInAltRepaintSet(gone));
    delete gone;
    // The pointer is only compared after delete; the set must have dropped it when the menu bar
    // was destroyed.
    EXPECT_FALSE(style().isInAltRepaintSet(gone));
}

} // namespace

namespace {

TEST_F(StylePolishTest, FontRoleHintAnswersFromTheWindowsTableAlone)
{
    // The role goes in with the record, and the font and line spacing come back changed in place.
    CFontRoleHintReturn record;
    record.fontRole = QStringLiteral("widgetlibrary.button.radio.label");
    record.font = QFont(QStringLiteral("DejaVu Sans"), 10);
    record.lineSpacing = 3;
    // The Windows table gives normal weight and its own family; the common layer, applied next to
    // the same record, makes the role bold.
    EXPECT_TRUE(style().answerFontRoleHint(&record));
    EXPECT_EQ(record.font.weight(), QFont::Normal);
    EXPECT_EQ(record.font.family(), QStringLiteral("Segoe UI"));
    // The common layer alone makes the same role bold.
    EXPECT_TRUE(style().answerCommonFontRoleHint(&record));
    EXPECT_EQ(record.font.weight(), QFont::Bold);

    record.fontRole = QStringLiteral("common.dialog.header.label");
    EXPECT_TRUE(style().answerFontRoleHint(&record));
    // The header role replaces the record's line spacing of 3 with -10.
    EXPECT_EQ(record.lineSpacing, -10);
    record.fontRole.clear();
    // With an empty role no table answers and the record is left to the caller.
    EXPECT_FALSE(style().answerFontRoleHint(&record));

    // Another record type is not read.
    CPixmapSizeHintReturn other(3);
    // A record of another type and a null pointer both give false, so the call reads only font
    // role records.
    EXPECT_FALSE(style().answerFontRoleHint(&other));
    EXPECT_FALSE(style().answerFontRoleHint(nullptr));
}

} // namespace
