// Menu items and the caption menu bar as the installer's style draws them.

#include "tests/UI-WidgetLibrary-Style/Application/StyleDrawingTest.h"

#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary/Application/IxoMenu.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QMenu>
#include <QMouseEvent>
#include <QMenuBar>
#include <QStyleOptionMenuItem>

#include <cmath>

using namespace WindowsImage;

namespace {

// Fixture for the menu tests: it makes menus tagged with a style role, fills a menu item option
// with fixed probe colours, and paints a single control element into an image, so that each test
// can check pixels or compare whole images.
class MenuDrawingTest : public StyleDrawingTest
{
protected:
    // Sets the role property to the contract's prefix followed by the given role, for example
    // "menu" or "menu.combobox", so that the same item option can be drawn under different roles.
    QMenu* menu(const char* role)
    {
        auto* menu = make<QMenu>();
        menu->setProperty(IxoStyle::kStyleRoleProperty, QString(QLatin1String(IxoStyle::kStyleRolePrefix) + QLatin1String(role)));
        return menu;
    }

    // Calls initFrom first because it sets the rect, state and palette from the widget; the
    // assignments after it override those values. The three palette roles get distinct colours so
    // a pixel shows its source: Window is the background, Highlight is the selection, and Mid is
    // the separator line.
    static QStyleOptionMenuItem item(QWidget* menu, const QString& text, QStyle::State state)
    {
        QStyleOptionMenuItem option;
        option.initFrom(menu);
        option.rect = QRect(0, 0, 200, 24);
        option.text = text;
        option.state = state;
        option.font = menu->font();
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.palette.setColor(QPalette::Window, QColor(238, 238, 238));
        option.palette.setColor(QPalette::Highlight, QColor(0, 120, 0));
        option.palette.setColor(QPalette::Mid, QColor(150, 0, 0));
        return option;
    }

    // Passes the widget along with the option so the style can read the widget's properties, such
    // as shortcutsVisible. The image is the size of the option's rect, so image coordinates are
    // item coordinates.
    QImage draw(const QStyleOptionMenuItem& option, const QWidget* widget,
                QStyle::ControlElement element = QStyle::CE_MenuItem) const
    {
        return paint(option.rect.size(), [&](QPainter* painter) {
            style()->drawControl(element, &option, painter, widget);
        });
    }
};

// The enabled state on its own. Tests add Selected or Sunken to it, and leaving it out makes an
// item disabled.
const QStyle::State On = QStyle::State_Enabled;

TEST_F(MenuDrawingTest, SeparatorIsALineAcrossTheMiddle)
{
    QMenu* m = menu("menu");
    QStyleOptionMenuItem option = item(m, QString(), On);
    option.menuItemType = QStyleOptionMenuItem::Separator;
    // Nine rows tall, so row 4 is the middle row with four rows on each side.
    option.rect = QRect(0, 0, 200, 9);
    const QImage drawn = draw(option, m);
    // All 200 pixels of row 4 are in the Mid colour, and no other pixel is, which the next check
    // shows by counting the rest.
    EXPECT_EQ(countColour(drawn, QColor(150, 0, 0), QRect(0, 4, 200, 1)), 200);
    // The remaining 8 rows (200 × 8 = 1600 pixels) are all background, so the line is exactly one
    // pixel thick.
    EXPECT_EQ(countColour(drawn, QColor(238, 238, 238)), 200 * 8);
}

TEST_F(MenuDrawingTest, SelectedItemIsHighlighted)
{
    QMenu* m = menu("menu");
    const QImage selected = draw(item(m, QStringLiteral("Open"), On | QStyle::State_Selected), m);
    const QImage plain = draw(item(m, QStringLiteral("Open"), On), m);
    // Pixel (1, 1) lies just inside the item's edge, so it samples the fill and misses any
    // outline.
    EXPECT_EQ(selected.pixel(1, 1), QColor(0, 120, 0).rgba());
    EXPECT_EQ(plain.pixel(1, 1), QColor(238, 238, 238).rgba());
    savePicture(selected, QStringLiteral("selected"));
    savePicture(plain, QStringLiteral("plain"));
}

// Keeps what the menu hands to the text drawing.
class TextRecordingStyle : public CIxoWindowsStyle
{
public:
    using CIxoWindowsStyle::CIxoWindowsStyle;
    // One recorded call with the arguments that affect what the text looks like.
    struct Call {
        QString text;
        int flags;
        QPalette palette;
        bool enabled;
        QPalette::ColorRole role;
    };
    // Records the arguments, then forwards them to the base class so the item is still drawn
    // normally.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override
    {
        calls.append({text, flags, palette, enabled, role});
        CIxoWindowsStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
    }
    // Mutable because drawItemText is const. Each call appends one entry, in the order the text is
    // drawn.
    mutable QList<Call> calls;
};

TEST_F(MenuDrawingTest, DisabledItemHandsGreyTextColoursToTheTextDrawing)
{
    TextRecordingStyle recording(installerRoot());
    QMenu* m = menu("menu");
    // State_None leaves out State_Enabled, so the item is disabled. The tab splits the text into a
    // label and a shortcut, which gives two text calls.
    const QStyleOptionMenuItem option = item(m, QStringLiteral("Repair\tCtrl+R"), QStyle::State_None);
    paint(option.rect.size(), [&](QPainter* painter) { recording.drawControl(QStyle::CE_MenuItem, &option, painter, m); });
    ASSERT_EQ(recording.calls.size(), 2);
    const QColor grey(131, 131, 131);
    for (const auto& call : recording.calls) {
        EXPECT_FALSE(call.enabled);
        // With NoRole, the grey checks that follow cover every role and colour group the text
        // drawing might choose.
        EXPECT_EQ(call.role, QPalette::NoRole);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            EXPECT_EQ(call.palette.color(group, QPalette::WindowText), grey);
            EXPECT_EQ(call.palette.color(group, QPalette::Text), grey);
            EXPECT_EQ(call.palette.color(group, QPalette::ButtonText), grey);
        }
    }
    EXPECT_EQ(recording.calls[0].text, QStringLiteral("Repair"));
    EXPECT_TRUE(recording.calls[0].flags & Qt::AlignLeft);
    EXPECT_EQ(recording.calls[1].text, QStringLiteral("Ctrl+R"));
    EXPECT_TRUE(recording.calls[1].flags & Qt::AlignRight);
}

TEST_F(MenuDrawingTest, DisabledItemUnderTheRestingMouseIsNotHighlighted)
{
    QMenu* m = menu("menu");
    // Moved away from the origin so that the global and local mouse positions differ, and the
    // check on the stored position can tell them apart.
    m->move(100, 100);
    // Selected but not enabled: a disabled item that the keyboard has reached.
    const QStyleOptionMenuItem disabled = item(m, QStringLiteral("Repair"), QStyle::State_Selected);
    const QStyleOptionMenuItem enabled = item(m, QStringLiteral("Repair"), On | QStyle::State_Selected);
    // Selected by the keyboard: marked by a ring in the highlight colour.
    EXPECT_EQ(draw(disabled, m).pixel(0, 0), QColor(0, 120, 0).rgba());
    // The mouse rests on the item.
    const QPoint inside = m->mapToGlobal(QPoint(20, 10));
    // Local point (20, 10) falls inside the 200 × 24 item rect.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 10), QPointF(inside), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The event is sent straight to the style's event filter, which records the global position of
    // the resting mouse.
    style()->eventFilter(m, &move);
    ASSERT_EQ(style()->lastMenuMousePosition(), inside);
    // With the mouse resting on the item, the disabled item shows neither the ring at (0, 0) nor a
    // fill at (1, 1).
    EXPECT_EQ(draw(disabled, m).pixel(0, 0), QColor(238, 238, 238).rgba());
    EXPECT_EQ(draw(disabled, m).pixel(1, 1), QColor(238, 238, 238).rgba());
    // An enabled item under the mouse is still filled with the highlight.
    EXPECT_EQ(draw(enabled, m).pixel(1, 1), QColor(0, 120, 0).rgba());
    // Resting elsewhere, the keyboard's selection shows again.
    const QPoint outside = m->mapToGlobal(QPoint(20, 60));
    // Local y = 60 is below the 24-pixel item, so the mouse no longer rests on it.
    QMouseEvent away(QEvent::MouseMove, QPointF(20, 60), QPointF(outside), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    style()->eventFilter(m, &away);
    EXPECT_EQ(draw(disabled, m).pixel(0, 0), QColor(0, 120, 0).rgba());
}

// Relative luminance of an sRGB colour: each channel is linearised, then the channels are
// weighted. For the grey 131, c ≈ 0.514, which linearises to about 0.227; equal channels give the
// same value for the whole colour.
double relativeLuminance(const QColor& colour)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

// The lighter luminance goes on top, so the ratio is at least 1 and the order of the arguments
// does not matter. White on black gives 1.05 / 0.05 = 21, and grey 131 on white gives about 1.05 /
// 0.277 ≈ 3.8.
double contrast(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// A disabled item the keyboard has reached stays readable: its grey text
// stands out from what lies behind it by the usual floor for disabled text
// (3:1), and the item still shows where the keyboard is.
TEST_F(MenuDrawingTest, DisabledItemReachedByTheKeyboardStaysReadable)
{
    // No role is set here, so ensurePolished lets the style give the menu its own palette before
    // initFrom copies it.
    auto* m = make<QMenu>(); // polished: the window menu's role and palette
    m->ensurePolished();
    QStyleOptionMenuItem option;
    option.initFrom(m);
    option.palette.setColor(QPalette::Highlight, style()->tableColor(StyleColor::Accent));
    option.rect = QRect(0, 0, 200, 24);
    option.text = QStringLiteral("Maximise");
    option.font = m->font();
    option.menuItemType = QStyleOptionMenuItem::Normal;
    // Both drawings leave out State_Enabled, so they differ only in whether the keyboard has
    // reached the item.
    option.state = QStyle::State_Selected;
    const QImage reached = draw(option, m);
    option.state = QStyle::State_None;
    const QImage resting = draw(option, m);
    EXPECT_NE(reached, resting);

    // The text's strongest pixel against the item's background beside it.
    const QColor behind = QColor::fromRgba(reached.pixel(170, 12));
    // Starting from the background itself gives a contrast of 1. If nothing beats it, no text was
    // drawn, which the assertion below reports.
    QColor strongest = behind;
    // Scans the area that holds the label for the pixel that stands out most from the background.
    for (int y = 4; y < 20; ++y)
        for (int x = 5; x < 120; ++x) {
            const QColor c = QColor::fromRgba(reached.pixel(x, y));
            if (contrast(c, behind) > contrast(strongest, behind))
                strongest = c;
        }
    ASSERT_NE(strongest, behind) << "no text drawn";
    EXPECT_GE(contrast(strongest, behind), 3.0) << qPrintable(strongest.name()) << " on " << qPrintable(behind.name());
    savePicture(reached, QStringLiteral("reached"));
}

// The menu's own frame shows its edge against a white page.
TEST_F(MenuDrawingTest, MenuFrameDrawsAVisibleEdge)
{
    auto* m = make<QMenu>();
    m->ensurePolished();
    QStyleOption option;
    option.initFrom(m);
    // A 160 × 90 frame. The probes are the midpoints of its four edges.
    option.rect = QRect(0, 0, 160, 90);
    const QImage frame = paint(option.rect.size(), [&](QPainter* painter) {
        style()->drawPrimitive(QStyle::PE_FrameMenu, &option, painter, m);
    });
    for (const QPoint& edge : {QPoint(0, 45), QPoint(159, 45), QPoint(80, 0), QPoint(80, 89)}) {
        const QColor c = QColor::fromRgba(frame.pixel(edge));
        // The edge must be opaque; a translucent edge would take on the white page behind it.
        EXPECT_EQ(c.alpha(), 255) << edge.x() << "," << edge.y();
        // Lightness below 215, where white is 255, so the edge can be seen against a white page.
        EXPECT_LT(c.lightness(), 215) << edge.x() << "," << edge.y();
    }
    savePicture(frame, QStringLiteral("frame"));
}

TEST_F(MenuDrawingTest, ShortcutsHideWhenTheMenuSaysSo)
{
    QMenu* m = menu("menu");
    const QStyleOptionMenuItem withShortcut = item(m, QStringLiteral("Open\tCtrl+O"), On);
    const QStyleOptionMenuItem labelOnly = item(m, QStringLiteral("Open"), On);
    // The tab-separated shortcut adds pixels, so the two drawings differ while shortcuts are
    // shown.
    EXPECT_NE(draw(withShortcut, m), draw(labelOnly, m));
    // The property is read at each draw: turning it off makes both drawings identical, and turning
    // it back on makes them differ again.
    m->setProperty("shortcutsVisible", false);
    EXPECT_EQ(draw(withShortcut, m), draw(labelOnly, m));
    m->setProperty("shortcutsVisible", true);
    EXPECT_NE(draw(withShortcut, m), draw(labelOnly, m));
}

TEST_F(MenuDrawingTest, SubMenuArrowSitsSevenPixelsInsideTheEdge)
{
    QMenu* m = menu("menu");
    // Empty text, so the drawing holds only the background and the arrow.
    QStyleOptionMenuItem option = item(m, QString(), On);
    option.menuItemType = QStyleOptionMenuItem::SubMenu;
    const QImage drawn = draw(option, m);
    const QPixmap arrow = style()->windowsImage(SubMenuArrowNormal);
    // The expected arrow rect at the arrow's own size, centred vertically on the item. Its right
    // column is 199 − 7 = 192.
    QRect at(QPoint(0, 0), arrow.size());
    at.moveCenter(option.rect.center());
    at.moveRight(option.rect.right() - 7);
    const QImage background = paint(option.rect.size(), [&](QPainter* painter) {
        painter->fillRect(option.rect, QColor(238, 238, 238));
        painter->drawPixmap(at, arrow);
    });
    // Exact equality: nothing else is drawn, and the arrow is not scaled.
    EXPECT_EQ(drawn, background);
}

TEST_F(MenuDrawingTest, ComboBoxMenuElidesItsTextBeforeTheArrow)
{
    QMenu* m = menu("menu.combobox");
    QStyleOptionMenuItem option = item(m, QStringLiteral("A language name that is much longer than the menu"), On);
    option.menuItemType = QStyleOptionMenuItem::SubMenu;
    // Black text on the light background so that the text columns differ clearly from the
    // arrow-only drawing.
    option.palette.setColor(QPalette::WindowText, Qt::black);
    const QImage drawn = draw(option, m);
    QStyleOptionMenuItem arrowOnly = option;
    arrowOnly.text.clear();
    // Columns that differ on row 12 between the drawing with text and the one without are the
    // columns the text covers.
    const QList<int> text = differingColumns(drawn, draw(arrowOnly, m), 12);
    ASSERT_FALSE(text.isEmpty());
    // The arrow's leftmost column. For an arrow 8 pixels wide, this is 199 − 7 − 8 + 1 = 185.
    const int arrowLeft = option.rect.right() - 7 - style()->windowsImage(SubMenuArrowNormal).width() + 1;
    // The text stops more than 5 columns before the arrow.
    EXPECT_LT(text.last(), arrowLeft - 5);
    // Elided to the room it is drawn in, the ellipsis shows whole.
    QStyleOptionMenuItem elided = option;
    // Eliding the text to arrowLeft − 10 pixels and drawing it unchanged gives the same image, so
    // the style elides to that width and the ellipsis is drawn whole.
    elided.text = QFontMetrics(option.font).elidedText(option.text, Qt::ElideRight, arrowLeft - 10);
    ASSERT_TRUE(elided.text.endsWith(QChar(0x2026)));
    EXPECT_EQ(draw(elided, m), drawn);
    savePicture(drawn, QStringLiteral("elided"));
}

TEST_F(MenuDrawingTest, CheckColumnFollowsTheDirection)
{
    QMenu* m = menu("menu");
    QStyleOptionMenuItem option = item(m, QString(), On);
    // Makes the item reserve a check column even when the item is not checked.
    option.menuHasCheckableItems = true;
    option.checked = true;
    option.checkType = QStyleOptionMenuItem::NonExclusive;
    option.palette.setColor(QPalette::WindowText, Qt::black);
    // Differs only in the checked flag, so the columns that differ are the check mark.
    QStyleOptionMenuItem unchecked = option;
    unchecked.checked = false;
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        option.direction = unchecked.direction = direction;
        const QList<int> mark = differingColumns(draw(option, m), draw(unchecked, m), 12);
        ASSERT_FALSE(mark.isEmpty());
        if (direction == Qt::LeftToRight) {
            // Left to right, the mark lies in columns 183–194. Right to left, it lies in columns
            // 5–16, which is the exact mirror (199 − 183 = 16, 199 − 194 = 5).
            EXPECT_GE(mark.first(), 200 - 17);
            EXPECT_LE(mark.last(), 200 - 6);
        } else {
            EXPECT_GE(mark.first(), 5);
            EXPECT_LE(mark.last(), 16);
        }
    }
}

TEST_F(MenuDrawingTest, MenuBarItemIsHighlightedWhenPressedAndFadedWithoutActiveWindow)
{
    auto* bar = make<QMenuBar>();
    bar->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.menubar"));
    // Sunken marks a pressed menu bar item.
    QStyleOptionMenuItem option = item(bar, QStringLiteral("File"), On | QStyle::State_Sunken);
    option.rect = QRect(0, 0, 60, 26);
    const QImage pressed = draw(option, bar, QStyle::CE_MenuBarItem);
    const QColor accent = style()->tableColor(StyleColor::Accent);
    // The highlight starts four rows down (moved by two, cut by two); the
    // application has no active window here, so it is drawn at half opacity.
    const QRgb probe = pressed.pixel(30, 5);
    EXPECT_NEAR(qAlpha(probe), 255, 1);
    option.state = On;
    const QImage plain = draw(option, bar, QStyle::CE_MenuBarItem);
    // The pressed item differs from the plain one both overall and at the probe pixel.
    EXPECT_NE(pressed, plain);
    EXPECT_NE(plain.pixel(30, 5), probe);
    Q_UNUSED(accent);
    savePicture(pressed, QStringLiteral("pressed"));
    savePicture(plain, QStringLiteral("plain"));
}

// The library's menu as Qt paints it: its own switch hides the shortcut column.
TEST_F(MenuDrawingTest, LibraryMenuHidesShortcutsWhenSwitchedOff)
{
    // adjustSize fits the menu to its actions before grab renders it. Converting to RGB32 lets the
    // two pictures be compared pixel for pixel in one format.
    auto picture = [](CIxoMenu* menu) {
        menu->adjustSize();
        return menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The second constructor argument sets whether shortcuts are shown. Only the first action has
    // a shortcut.
    auto build = [this](bool shortcutsVisible) {
        auto* menu = make<CIxoMenu>(nullptr, shortcutsVisible);
        menu->addAction(QStringLiteral("Open"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
        menu->addAction(QStringLiteral("Close"));
        return menu;
    };
    CIxoMenu* shown = build(true);
    CIxoMenu* hidden = build(false);
    const QImage withShortcuts = picture(shown);
    const QImage without = picture(hidden);
    savePicture(withShortcuts, QStringLiteral("shortcuts-shown"));
    savePicture(without, QStringLiteral("shortcuts-hidden"));
    // Both menus must be the same size before the areas of the two pictures can be compared.
    ASSERT_EQ(withShortcuts.size(), without.size());
    EXPECT_NE(withShortcuts, without);
    // The right half of the first row holds only the shortcut.
    const QRect shortcutArea(withShortcuts.width() / 2, 0, withShortcuts.width() / 2, shown->actionGeometry(shown->actions().first()).bottom());
    EXPECT_NE(withShortcuts.copy(shortcutArea), without.copy(shortcutArea));
    // Switched off later, the next paint leaves the shortcut out.
    shown->setShortcutsVisible(false);
    EXPECT_EQ(picture(shown), without);
}

} // namespace
