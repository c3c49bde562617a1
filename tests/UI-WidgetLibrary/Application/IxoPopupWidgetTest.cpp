// The pop-up container and the toast: their looks, and the window opacity
// that a hidden pop-up brings back.

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include "UI-WidgetLibrary/Application/IxoPopupWidget.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

using namespace ControlTest;
using PopupWidgetTest = WidgetTest;

// Reads the style-role property; a widget that never set it gives an empty string.
QString roleOf(const QWidget& widget)
{
    return widget.property(IxoStyle::kStyleRoleProperty).toString();
}

TEST_F(PopupWidgetTest, WindowsTakeTheirRoleAndTranslucencyEmbeddedOnesDoNot)
{
    QWidget host;
    // A top-level window gets the pop-up role, translucency and no frame; one created with a
    // parent is embedded and gets neither role nor translucency.
    const CIxoPopupWidget window(nullptr, Qt::Tool);
    const CIxoPopupWidget child(&host);
    const CIxoToast toast(nullptr, Qt::Tool);

    EXPECT_EQ(roleOf(window), QStringLiteral("ixo.commonuilibrary.popup.itemlist"));
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(roleOf(child).isEmpty());
    EXPECT_FALSE(child.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(roleOf(toast), QStringLiteral("ixo.commonuilibrary.popup.toast"));
    // The pop-up's own layout holds just the content widget, so callers add their widgets inside
    // contentWidget, not to the pop-up itself.
    EXPECT_EQ(window.layout()->count(), 1);
    EXPECT_EQ(window.layout()->itemAt(0)->widget(), window.contentWidget());
}

TEST_F(PopupWidgetTest, TheStyleGetsTheBackgroundAndItsBorders)
{
    CIxoPopupWidget popup(nullptr, Qt::Tool);
    popup.resize(160, 90);
    paintNow(testStyle(), &popup);
    // The recording style keeps each draw call; one paint must ask for the background primitive
    // exactly once.
    QList<Record> drawn = drawnBy(testStyle(), Kind::Primitive, IxoStyle::PE_PopupWidget, &popup);
    ASSERT_EQ(drawn.size(), 1);
    const auto* plain = drawn[0].optionAs<CIxoStyleOptionPopup>();
    ASSERT_NE(plain, nullptr);
    // Without a background the option carries a null pixmap and zero on all four borders.
    EXPECT_TRUE(plain->pixmap.isNull());
    EXPECT_EQ(plain->left + plain->top + plain->right + plain->bottom, 0);

    QPixmap image(30, 30);
    image.fill(Qt::darkCyan);
    popup.setBackground(image, 4, 5, 6, 7);
    EXPECT_EQ(popup.background().size(), QSize(30, 30));
    paintNow(testStyle(), &popup);
    drawn = drawnBy(testStyle(), Kind::Primitive, IxoStyle::PE_PopupWidget, &popup);
    ASSERT_EQ(drawn.size(), 1);
    const auto* option = drawn[0].optionAs<CIxoStyleOptionPopup>();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->pixmap.size(), QSize(30, 30));
    // The four numbers given to setBackground reach the option as left, top, right and bottom, in
    // that order.
    EXPECT_EQ(QList<int>({option->left, option->top, option->right, option->bottom}), QList<int>({4, 5, 6, 7}));

    // The layout and label are parented into the content widget, so the pop-up deletes them with
    // itself.
    auto* layout = new QVBoxLayout(popup.contentWidget());
    layout->addWidget(new QLabel(QStringLiteral("Three files were copied"), popup.contentWidget()));
    popup.adjustSize();
    saveScreenshot(&popup, QStringLiteral("with-content"));
}

TEST_F(PopupWidgetTest, TheToastDrawsItsOwnLookWithoutTheBackground)
{
    CIxoToast toast(nullptr, Qt::Tool);
    auto* layout = new QVBoxLayout(toast.contentWidget());
    layout->addWidget(new QLabel(QStringLiteral("Backup finished"), toast.contentWidget()));
    toast.resize(200, 60);
    // Even with a background set, the toast asks the style only for its own primitive.
    toast.setBackground(QPixmap(10, 10), 1, 1, 1, 1);
    paintNow(testStyle(), &toast);
    EXPECT_EQ(drawnBy(testStyle(), Kind::Primitive, IxoStyle::PE_Toast, &toast).size(), 1);
    EXPECT_TRUE(drawnBy(testStyle(), Kind::Primitive, IxoStyle::PE_PopupWidget, &toast).isEmpty());
    saveScreenshot(&toast, QStringLiteral("toast"));
}

TEST_F(PopupWidgetTest, OpacityAtHidingComesBackWithTheNextShow)
{
    CIxoPopupWidget popup(nullptr, Qt::Tool);
    popup.resize(100, 50);
    // Waits until the window is shown so the hide and show that follow act on a real window.
    ASSERT_TRUE(showAndWait(&popup));
    popup.hide();
    popup.show();
    // A plain hide and show leaves the opacity at full.
    EXPECT_DOUBLE_EQ(popup.windowOpacity(), 1.0);

    // A finished fade-out hides at opacity 0; a plain show brings the pop-up
    // back as it was before the fade, not as an invisible window that still
    // takes clicks.
    popup.setWindowOpacity(0.8);
    popup.fadeOut();
    // Waits until the fade has finished and hidden the pop-up.
    ASSERT_SOON(popup.isHidden());
    popup.show();
    EXPECT_TRUE(popup.isVisible());
    EXPECT_DOUBLE_EQ(popup.windowOpacity(), 0.8);
    popup.setWindowOpacity(1.0);

    popup.hide();
    // fadeIn makes the pop-up visible at once; its opacity reaches 1.0 only once the fade has run.
    popup.fadeIn();
    EXPECT_TRUE(popup.isVisible());
    ASSERT_SOON(popup.windowOpacity() == 1.0);
}

} // namespace
