// The style's smaller pieces: labels of check boxes, grips, frames of list
// widgets, toolbar buttons, tool buttons and the library's own panels.

#include "tests/UI-WidgetLibrary-Style/Application/StyleDrawingTest.h"

#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/HoverHandle.h" // IxoSplitter.h needs it complete
#include "UI-WidgetLibrary/Application/IxoSplitter.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSplitterHandle>
#include <QStyleOption>
#include <QToolButton>

using namespace WindowsImage;

namespace {

// Checks how the style draws small controls. Each test paints a control through the style into an
// image with the fixture's paint helper, then compares pixels or whole images with blank checks or
// with references built by placed and nineSlice. withRole tags each widget with a style role, and
// that role picks the style's drawing path. Most tests build one option, redraw it through a
// lambda, and change a single field or state between draws. The splitter test instead shows real
// widgets and grabs them from the screen.
class SmallControlDrawingTest : public StyleDrawingTest
{
protected:
    // Creates a W through the fixture's make and sets kStyleRoleProperty to kStyleRolePrefix
    // followed by role. W defaults to QWidget, so plain roles need no template argument.
    template <typename W = QWidget>
    W* withRole(const char* role)
    {
        auto* widget = make<W>();
        widget->setProperty(IxoStyle::kStyleRoleProperty,
                            QString(QLatin1String(IxoStyle::kStyleRolePrefix) + QLatin1String(role)));
        return widget;
    }
};

// Only the enabled flag is set here. Tests or the state under test onto it, so a State_None option
// stands for a disabled control.
const QStyle::State On = QStyle::State_Enabled;

TEST_F(SmallControlDrawingTest, CheckBoxLabelDrawsOnlyItsIconAndReadOnlyKeepsItNormal)
{
    auto* box = make<CIxoCheckBox>();
    QPixmap red(10, 10);
    red.fill(Qt::red);
    QStyleOptionButton option;
    option.initFrom(box);
    option.rect = QRect(0, 0, 10, 10);
    option.iconSize = QSize(10, 10);
    // No enabled flag, so the control is drawn as disabled until readOnly is set.
    option.state = QStyle::State_None;
    const auto draw = [&] {
        return paint(QSize(10, 10), [&](QPainter* painter) {
            style()->drawControl(QStyle::CE_CheckBoxLabel, &option, painter, box);
        });
    };
    option.text = QStringLiteral("Text the widget draws itself");
    // Text alone leaves the image blank, so the label element draws no text.
    EXPECT_TRUE(isBlank(draw()));
    option.icon = QIcon(red);
    const QImage disabled = draw();
    // With the control disabled, the icon's centre pixel is not pure red.
    EXPECT_NE(disabled.pixel(5, 5), QColor(Qt::red).rgba());
    // readOnly brings back the normal icon even though option.state still lacks State_Enabled.
    box->setProperty("readOnly", true);
    EXPECT_EQ(draw().pixel(5, 5), QColor(Qt::red).rgba());
}

TEST_F(SmallControlDrawingTest, SizeGripIsLeftOutInDialogs)
{
    QDialog* dialog = make<QDialog>();
    // The parent of inDialog is a QDialog, while inWindow sits in a plain QWidget window; only the
    // widget differs between the two draws.
    auto* inDialog = new QWidget(dialog);
    QWidget* window = make<QWidget>();
    auto* inWindow = new QWidget(window);
    QStyleOption option;
    option.rect = QRect(4, 4, 20, 20);
    const auto draw = [&](QWidget* widget) {
        return paint(QSize(30, 30), [&](QPainter* painter) {
            style()->drawControl(QStyle::CE_SizeGrip, &option, painter, widget);
        });
    };
    EXPECT_TRUE(isBlank(draw(inDialog)));
    // The expected image is ResizeHandle placed at (3, 3), one pixel up and left of the option
    // rect's (4, 4) corner.
    EXPECT_EQ(draw(inWindow), placed(QSize(30, 30), QPoint(3, 3), style()->windowsImage(ResizeHandle)));
}

TEST_F(SmallControlDrawingTest, ListWidgetFrameHasRoundedTopCornersOnly)
{
    QWidget* list = withRole("listwidget");
    QStyleOptionFrame option;
    option.initFrom(list);
    option.rect = QRect(0, 0, 60, 40);
    // Mid is set to black, so the black pixels below show the frame is drawn with Mid.
    option.palette.setColor(QPalette::Mid, Qt::black);
    const QImage drawn = paint(QSize(60, 40), [&](QPainter* painter) {
        style()->drawControl(QStyle::CE_ShapedFrame, &option, painter, list);
    });
    // The top-left corner pixel is transparent, which makes the top corners rounded.
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
    // Pixel (0, 38) near the bottom-left corner is black, so the bottom corners stay square.
    EXPECT_EQ(drawn.pixel(0, 38), QColor(Qt::black).rgba());
    EXPECT_EQ(drawn.pixel(0, 20), QColor(Qt::black).rgba());
    EXPECT_EQ(drawn.pixel(30, 0), QColor(Qt::black).rgba());
}

TEST_F(SmallControlDrawingTest, ToolbarButtonWithoutStateFlagsShowsItsNormalImage)
{
    // A three-image set has no fourth image.
    QPushButton* button = withRole<QPushButton>("button.dashboard");
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, 80, 30);
    // These nine-slice margins apply to all three Sync images.
    const QMargins margins(15, 5, 15, 5);
    const auto draw = [&](QStyle::State state) {
        option.state = state;
        return paint(QSize(80, 30), [&](QPainter* painter) {
            style()->drawControl(QStyle::CE_PushButtonBevel, &option, painter, button);
        });
    };
    // State_None has neither hover nor press, and it gets SyncNormal rather than any disabled
    // image.
    EXPECT_EQ(draw(QStyle::State_None), nineSlice(QSize(80, 30), option.rect, style()->windowsImage(SyncNormal), margins));
    EXPECT_EQ(draw(On | QStyle::State_Sunken),
              nineSlice(QSize(80, 30), option.rect, style()->windowsImage(SyncPressed), margins));
    EXPECT_EQ(draw(On | QStyle::State_MouseOver),
              nineSlice(QSize(80, 30), option.rect, style()->windowsImage(SyncMouseOver), margins));
}

TEST_F(SmallControlDrawingTest, CaptionToolButtonIsHalfTransparentWithoutActiveWindow)
{
    // This precondition must hold: the half opacity checked below depends on no window being
    // active.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QToolButton* button = withRole<QToolButton>("mainWindow.toolButton");
    QPixmap red(12, 12);
    red.fill(Qt::red);
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, 20, 20);
    option.icon = QIcon(red);
    option.iconSize = QSize(12, 12);
    option.state = On;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    // Read inside the paint callback after the style returns, so it holds the opacity the style
    // left on the painter.
    qreal opacity = 0;
    const QImage drawn = paint(QSize(20, 20), [&](QPainter* painter) {
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, painter, button);
        opacity = painter->opacity();
    });
    EXPECT_DOUBLE_EQ(opacity, 0.5);
    // An opaque red pixel at opacity 0.5 gives alpha 255 × 0.5 = 127.5, checked as 128 ± 2.
    EXPECT_NEAR(qAlpha(drawn.pixel(10, 10)), 128, 2);
}

TEST_F(SmallControlDrawingTest, ToolButtonArrowComesOnlyWithTheArrowFeature)
{
    QToolButton* button = withRole<QToolButton>("toolbutton.icononly");
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, 20, 20);
    option.state = On;
    option.arrowType = Qt::RightArrow;
    // Only the button part is requested, so any ink must come from the arrow.
    option.subControls = QStyle::SC_ToolButton;
    option.palette.setColor(QPalette::ButtonText, Qt::black);
    const auto draw = [&] {
        return paint(QSize(20, 20), [&](QPainter* painter) {
            style()->drawComplexControl(QStyle::CC_ToolButton, &option, painter, button);
        });
    };
    // arrowType alone draws nothing while features lacks Arrow.
    EXPECT_TRUE(isBlank(draw()));
    option.features = QStyleOptionToolButton::Arrow;
    EXPECT_FALSE(isBlank(draw()));
}

struct PanelCase {
    const char* name;
    const char* role;
    QStyle::PrimitiveElement element;
    // PE_CustomBase plus this number must equal element. The loop checks this.
    unsigned number; // what the suite's applications ask for
    // The style image slot whose nine-slice the panel must match.
    Slot image;
    QMargins margins;
};

TEST_F(SmallControlDrawingTest, LibraryPanelsAreNineSlicesOfTheirImages)
{
    const PanelCase cases[] = {
        {"toast", "popup.toast", IxoStyle::PE_Toast, 2, ToastBackground, QMargins(40, 46, 40, 46)},
        {"popup without picture", "popup", IxoStyle::PE_PopupWidget, 3, RecipientPopup, QMargins(28, 28, 28, 28)},
        {"home", "homewidget", StyleIds::PE_HomeBackground, 4, HomeBackground, QMargins(18, 20, 18, 22)},
        {"tool tip", "tooltip", IxoStyle::PE_ToolTipBackground, 1, ToolTip, QMargins(9, 5, 8, 11)},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // For example, the toast case requires PE_Toast to be PE_CustomBase + 2.
        EXPECT_EQ(unsigned(c.element), unsigned(QStyle::PE_CustomBase) + c.number);
        QWidget* widget = withRole(c.role);
        // This popup option is given no pixmap, so the style must fall back to the slot image.
        CIxoStyleOptionPopup option;
        option.initFrom(widget);
        option.rect = QRect(0, 0, 120, 100);
        const QImage drawn = paint(QSize(120, 100), [&](QPainter* painter) {
            style()->drawPrimitive(c.element, &option, painter, widget);
        });
        EXPECT_EQ(drawn, nineSlice(QSize(120, 100), option.rect, style()->windowsImage(c.image), c.margins));
    }
}

TEST_F(SmallControlDrawingTest, PopupWithItsOwnPictureUsesItsOwnMargins)
{
    QWidget* widget = withRole("popup");
    QPixmap picture(30, 30);
    picture.fill(Qt::blue);
    CIxoStyleOptionPopup option;
    option.initFrom(widget);
    option.rect = QRect(0, 0, 80, 60);
    option.pixmap = picture;
    // With its own picture, the popup's left, top, right and bottom fields give the nine-slice
    // margins in place of any slot margins.
    option.left = option.top = option.right = option.bottom = 5;
    const QImage drawn = paint(QSize(80, 60), [&](QPainter* painter) {
        style()->drawPrimitive(IxoStyle::PE_PopupWidget, &option, painter, widget);
    });
    EXPECT_EQ(drawn, nineSlice(QSize(80, 60), option.rect, picture, QMargins(5, 5, 5, 5)));
    // A plain option is not the popup's.
    QStyleOption plain;
    plain.rect = option.rect;
    // A plain QStyleOption is not a CIxoStyleOptionPopup, so the popup element draws nothing.
    EXPECT_TRUE(isBlank(paint(QSize(80, 60), [&](QPainter* painter) {
        style()->drawPrimitive(IxoStyle::PE_PopupWidget, &plain, painter, widget);
    })));
}

TEST_F(SmallControlDrawingTest, TextLabelIsElidedUnlessItFades)
{
    QWidget* widget = withRole("custom.label");
    CTextLabelStyleOption option;
    option.initFrom(widget);
    option.rect = QRect(0, 0, 80, 20);
    option.state = On;
    option.palette.setColor(QPalette::WindowText, Qt::black);
    const auto draw = [&](const CTextLabelStyleOption& label) {
        // The image is 120 wide but the rect is 80, so unelided text would show past the rect.
        return paint(QSize(120, 20), [&](QPainter* painter) {
            painter->setPen(Qt::black);
            style()->drawControl(IxoStyle::CE_TextLabel, &label, painter, widget);
        });
    };
    option.text = QStringLiteral("Installing the connectivity cable driver");
    const QImage elided = draw(option);
    CTextLabelStyleOption shortened = option;
    // This is the text elided to 80 pixels with the option's own font metrics. fade is set so the
    // style draws it unchanged. Equality then shows the non-fading path elides the same way.
    shortened.text = option.fontMetrics.elidedText(option.text, Qt::ElideRight, 80);
    shortened.fade = true;
    EXPECT_EQ(elided, draw(shortened));
    option.fade = true;
    // With fade on, the full text is drawn differently from the elided one.
    EXPECT_NE(draw(option), elided);
    QStyleOption plain;
    plain.rect = option.rect;
    // A plain option is not a CTextLabelStyleOption and draws nothing.
    EXPECT_TRUE(isBlank(paint(QSize(120, 20), [&](QPainter* painter) {
        style()->drawControl(IxoStyle::CE_TextLabel, &plain, painter, widget);
    })));
}

TEST_F(SmallControlDrawingTest, SelectedBranchWithoutChildrenIsOnlyFilled)
{
    QStyleOption option;
    option.rect = QRect(0, 0, 20, 20);
    option.state = On | QStyle::State_Selected | QStyle::State_Item;
    const QImage drawn = paint(QSize(20, 20), [&](QPainter* painter) {
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, painter, nullptr);
    });
    // 400 is 20 × 20, so every pixel of the rect is the accent colour.
    EXPECT_EQ(countColour(drawn, style()->tableColor(StyleColor::Accent)), 400);
    // With children but not selected, the branch indicator leaves the image blank.
    option.state = On | QStyle::State_Item | QStyle::State_Children;
    EXPECT_TRUE(isBlank(paint(QSize(20, 20), [&](QPainter* painter) {
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, painter, nullptr);
    })));
}

// Qt paints a handle asking the style with the splitter as the widget, so
// real handles draw by their splitter's role.
TEST_F(SmallControlDrawingTest, RealSplitterHandlesDrawByTheirSplittersRole)
{
    const struct {
        const char* role;
        // Roles with line true expect a single line colour at the handle's middle; the others
        // expect the CarouselHandle image.
        bool line; // else the carousel handle image
    } cases[] = {{"splitter", true}, {"window.main.splitter", true}, {"navigation.splitter", false}};
    for (const auto& c : cases) {
        // A fresh splitter per case on the stack, so the two panes (its children) go with it at
        // the end of each iteration.
        CIxoSplitter splitter(Qt::Horizontal, nullptr);
        splitter.setStyleRole(QLatin1String(IxoStyle::kStyleRolePrefix) + QLatin1String(c.role));
        splitter.setStyle(style());
        for (int i = 0; i < 2; ++i) {
            // White auto-filled panes give the handle a known background next to it.
            auto* pane = new QWidget;
            pane->setAutoFillBackground(true);
            QPalette palette = pane->palette();
            palette.setColor(QPalette::Window, Qt::white);
            pane->setPalette(palette);
            splitter.addWidget(pane);
        }
        splitter.resize(121, 40);
        splitter.show();
        // Index 1 is the handle between the two panes; the handle at index 0, before the first
        // pane, is hidden.
        QSplitterHandle* handle = splitter.handle(1);
        ASSERT_TRUE(handle) << c.role;
        // The handle gets the style too, so the grab paints it with the style under test.
        handle->setStyle(style());
        const QImage picture = splitter.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        savePicture(picture, QLatin1String(c.role));
        const QRect at = handle->geometry();
        ASSERT_TRUE(at.isValid()) << c.role;
        if (c.line) {
            // The middle column of the handle, rounded down for an even width.
            const int middle = (at.left() + at.right()) / 2;
            EXPECT_EQ(picture.pixel(middle, at.center().y()), QColor(219, 219, 221).rgba()) << c.role;
        } else {
            const QPixmap image = style()->windowsImage(CarouselHandle);
            // The reference is the carousel image stretched over the whole handle rect.
            const QImage expected = paint(at.size(), [&](QPainter* painter) {
                painter->drawPixmap(QRect(QPoint(), at.size()), image);
            });
            const QImage drawn = picture.copy(at);
            // Columns across the middle row, where the tile is opaque.
            const int y = at.height() / 2;
            int compared = 0;
            for (int x = 0; x < at.width(); ++x) {
                // Pixels that are not fully opaque blend with whatever lies under the handle, so
                // only opaque ones can be compared exactly.
                if (qAlpha(expected.pixel(x, y)) != 255)
                    continue;
                EXPECT_EQ(drawn.pixel(x, y), expected.pixel(x, y)) << c.role << " column " << x;
                ++compared;
            }
            // At least one column must be compared, or the loop would pass without checking
            // anything.
            EXPECT_GT(compared, 0) << c.role;
        }
        // Hidden before the splitter is destroyed at the end of the iteration.
        splitter.hide();
    }
}

// The whole check box goes through Qt's drawing, which asks for the focus
// rectangle with the record it was given.
TEST_F(SmallControlDrawingTest, CheckBoxFocusFrameSurroundsTheContentsWhenTheRecordAsks)
{
    QWidget* check = withRole("checkbox");
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    // A QStyleOptionButton that carries focusAroundContents.
    CCheckBoxFocusStyleOption option;
    option.initFrom(check);
    option.state = On | QStyle::State_HasFocus;
    option.rect = QRect(0, 0, 200, 30);
    option.icon = QIcon(icon);
    option.iconSize = QSize(16, 16);
    // The lambda takes the base type, so the derived record reaches the style through Qt's check
    // box drawing.
    const auto draw = [&](const QStyleOptionButton& button) {
        return paint(QSize(200, 30), [&](QPainter* painter) {
            style()->drawControl(QStyle::CE_CheckBox, &button, painter, check);
        });
    };
    const QImage plain = draw(option);
    option.focusAroundContents = true;
    const QImage around = draw(option);
    savePicture(around, QStringLiteral("focus-around-contents"));
    // Computed after focusAroundContents is set, so it is the grown focus frame.
    const QRect frame = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, check);
    EXPECT_NE(plain, around);
    // With the record, dots lie in the ring between the contents and the grown frame.
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    const auto ringInk = [&](const QImage& image) {
        int ink = 0;
        for (int y = frame.top(); y <= frame.bottom(); ++y)
            for (int x = frame.left(); x <= frame.right(); ++x)
                ink += !contents.contains(x, y) && qAlpha(image.pixel(x, y)) != 0;
        return ink;
    };
    // More than 8 such pixels means focus dots were drawn in the ring.
    EXPECT_GT(ringInk(around), 8);
}

} // namespace
