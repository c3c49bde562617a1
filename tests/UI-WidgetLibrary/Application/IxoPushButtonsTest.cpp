// The gradient and secondary push buttons, driven by mouse and keys.

#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoToolTip.h"
#include "UI-WidgetLibrary/Application/IxoToolTipLabel.h"

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"
#include "tests/support/widgets/ShownText.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QStyleOptionButton>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

using namespace ControlTest;

namespace {

using PushButtonTest = WidgetTest;

// The size the style gives a button's contents of the measured text alone.
template <typename Button>
QSize styleSizeOf(const Button& button, const QString& measured)
{
    // Probe only makes the protected initStyleOption callable from here.
    struct Probe : Button
    {
        using Button::initStyleOption;
    };
    // Measured with the font the style's polish gives the button.
    button.ensurePolished();
    QStyleOptionButton option;
    static_cast<const Probe&>(button).initStyleOption(&option);
    // The style turns the text size, measured with mnemonics shown, into a full button size that
    // hints are compared against.
    return button.style()->sizeFromContents(QStyle::CT_PushButton, &option,
                                            button.fontMetrics().size(Qt::TextShowMnemonic, measured), &button);
}

// A solid square used as a test icon.
QPixmap square(int side, const QColor& colour)
{
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return pixmap;
}

// The darkest grey level in a picture.
int darkest(const QImage& image)
{
    // Starts at white, 255, and keeps the lowest grey level; one black pixel brings it to 0.
    int result = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            result = qMin(result, qGray(image.pixel(x, y)));
    }
    return result;
}

const CSecondaryButtonStyleOption* lastSecondaryOption(CRecordingTestStyle* style, QWidget* button)
{
    paintNow(style, button);
    const QList<Record> drawn = drawnBy(style, Kind::Control, IxoStyle::CE_SecondaryButton, button);
    // Null when nothing was drawn or the last option is not a secondary-button option.
    return drawn.isEmpty() ? nullptr : drawn.last().optionAs<CSecondaryButtonStyleOption>();
}

// The state and text the style last drew a push button with, and its role.
struct DrawnButton {
    QStyle::State state;
    QString text;
    QString role;
};

DrawnButton lastButtonDrawing(CRecordingTestStyle* style, QWidget* button)
{
    paintNow(style, button);
    const QList<Record> drawn = drawnBy(style, Kind::Control, QStyle::CE_PushButton, button);
    // Nothing drawn gives an empty state, text and role.
    if (drawn.isEmpty())
        return {};
    const auto* option = drawn.last().optionAs<QStyleOptionButton>();
    // State and role come from the record itself, the text from the button option, empty if the
    // option is of another type.
    return {drawn.last().state, option ? option->text : QString(), drawn.last().role};
}

} // namespace

TEST_F(PushButtonTest, GradientButtonsClickByMouseAndEnterKeysEvenWhenNotDefault)
{
    struct Case
    {
        const char* name;
        Qt::Key key;
        int clicks;
    };
    // Return, Enter and Space each click the focused button once even though it is not the
    // default; Escape and a letter click nothing.
    const Case cases[] = {
        {"Return", Qt::Key_Return, 1}, {"Enter", Qt::Key_Enter, 1}, {"Space", Qt::Key_Space, 1},
        {"Escape", Qt::Key_Escape, 0}, {"letter", Qt::Key_A, 0},
    };
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    CIxoGradientButton next(nullptr, CIxoGradientButton::Positive);
    next.setText(QStringLiteral("Next"));
    // next is the default button; its spy below proves no key press on another button reaches it.
    next.setDefault(true);
    CIxoGradientButton cancel(nullptr, CIxoGradientButton::Negative);
    cancel.setText(QStringLiteral("Cancel"));
    CIxoSecondaryButton details;
    details.setText(QStringLiteral("Details"));
    layout->addWidget(&details);
    layout->addWidget(&next);
    layout->addWidget(&cancel);
    ASSERT_TRUE(showAndWait(&window));

    // Run once for a negative gradient button and once for a secondary one, neither of them the
    // default.
    for (QPushButton* button : {static_cast<QPushButton*>(&cancel), static_cast<QPushButton*>(&details)}) {
        button->setFocus();
        ASSERT_SOON(button->hasFocus());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            QSignalSpy defaultClicked(&next, &QAbstractButton::clicked);
            QTest::keyClick(button, c.key);
            EXPECT_EQ(clicked.count(), c.clicks);
            EXPECT_EQ(defaultClicked.count(), 0);
        }
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton);
        // A left mouse click clicks the button once as well.
        EXPECT_EQ(clicked.count(), 1);
    }
}

TEST_F(PushButtonTest, GradientButtonRolesFollowTypeAndNativeStyle)
{
    CIxoGradientButton button(nullptr, CIxoGradientButton::Negative);
    EXPECT_EQ(button.property("com_brelt_fontRole").toString(), QStringLiteral("widgetlibrary.button.gradient.label"));
    EXPECT_EQ(button.property("com_brelt_qstyleRole").toString(), QStringLiteral("ixo.commonuilibrary.button.gradient.Negative"));
    // The type can also be written as a property, and the style role follows the new type.
    button.setProperty("buttonType", CIxoGradientButton::Positive);
    EXPECT_EQ(button.buttonType(), CIxoGradientButton::Positive);
    EXPECT_EQ(button.property("com_brelt_qstyleRole").toString(), QStringLiteral("ixo.commonuilibrary.button.gradient.Positive"));
    button.setNativeStyle(true);
    // The native-style flag overrides the type in the role.
    EXPECT_EQ(button.property("com_brelt_qstyleRole").toString(), QStringLiteral("ixo.commonuilibrary.button.gradient.nativestyle"));
}

TEST_F(PushButtonTest, GradientButtonMeasuresXxxxWhenEmptyAndIconBesideText)
{
    CIxoGradientButton empty;
    // An empty button is measured as if it read "XXXX", and its minimum hint equals that size.
    EXPECT_EQ(empty.sizeHint(), styleSizeOf(empty, QStringLiteral("XXXX")));
    EXPECT_EQ(empty.minimumSizeHint(), empty.sizeHint());

    const QString text = QStringLiteral("Install the product now");
    CIxoGradientButton plain;
    plain.setText(text);
    CIxoGradientButton withIcon;
    withIcon.setText(text);
    withIcon.setIcon(QIcon(square(16, Qt::darkGreen)));
    withIcon.setIconSize(QSize(16, 16));
    // The icon adds its own width plus the style's icon-text spacing to the width hint.
    EXPECT_EQ(withIcon.sizeHint().width() - plain.sizeHint().width(),
              16 + CRecordingTestStyle::kButtonIconTextSpacing);
}

TEST_F(PushButtonTest, GradientButtonShowsItsWholeTextAsToolTipOnlyWhenCutAndUntitled)
{
    // As in the installer: every tip goes through the library's filter.
    CIxoToolTip filter(qApp);
    QWidget window;
    window.move(200, 200);
    window.resize(500, 60);
    CIxoGradientButton button(&window);
    const QString text = QStringLiteral("Install the product with all its packages");
    button.setText(text);
    button.setGeometry(10, 10, 90, 30);
    ASSERT_TRUE(showAndWait(&window));
    auto hover = [&]() {
        // Deletes any earlier tip label first, so the instance read afterwards comes from this
        // help event alone; a null instance means no tip was shown.
        delete CIxoToolTipLabel::instance;
        // A tooltip help event at a point inside the button, as hovering would send.
        QHelpEvent help(QEvent::ToolTip, QPoint(20, 10), button.mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(&button, &help);
        return CIxoToolTipLabel::instance ? shownText(CIxoToolTipLabel::instance->text()) : QString();
    };
    // At 90 pixels wide the long text is cut, so the tip shows it whole.
    EXPECT_EQ(hover(), text);
    saveScreenshot(&window, QStringLiteral("cut"));
    saveScreenshot(CIxoToolTipLabel::instance, QStringLiteral("tip"));

    // A text that fits has no tip.
    button.setGeometry(10, 10, 480, 30);
    EXPECT_EQ(hover(), QString());

    // A tip of its own wins over the cut text.
    button.setGeometry(10, 10, 90, 30);
    button.setToolTip(QStringLiteral("Installs everything"));
    EXPECT_EQ(hover(), QStringLiteral("Installs everything"));
    // The tip label is deleted so no instance is left over after the test.
    delete CIxoToolTipLabel::instance;
}

TEST_F(PushButtonTest, GradientButtonStatesArePictured)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    CIxoGradientButton positive(nullptr, CIxoGradientButton::Positive);
    positive.setText(QStringLiteral("Install"));
    CIxoGradientButton negative(nullptr, CIxoGradientButton::Negative);
    negative.setText(QStringLiteral("Cancel"));
    layout->addWidget(&positive);
    layout->addWidget(&negative);
    ASSERT_TRUE(showAndWait(&window));
    // Each picture shows what the style was asked to draw.
    EXPECT_EQ(lastButtonDrawing(testStyle(), &positive).text, QStringLiteral("Install"));
    // The recorded role lacks the prefix that the widget's own role property carries.
    EXPECT_EQ(lastButtonDrawing(testStyle(), &positive).role, QStringLiteral("button.gradient.Positive"));
    EXPECT_EQ(lastButtonDrawing(testStyle(), &negative).role, QStringLiteral("button.gradient.Negative"));
    // Before any mouse action the button is neither hovered nor pressed.
    EXPECT_FALSE(lastButtonDrawing(testStyle(), &positive).state & (QStyle::State_MouseOver | QStyle::State_Sunken));
    saveScreenshot(&window, QStringLiteral("normal"));

    hoverOver(&positive);
    ASSERT_SOON(positive.underMouse());
    EXPECT_TRUE(lastButtonDrawing(testStyle(), &positive).state & QStyle::State_MouseOver);
    saveScreenshot(&window, QStringLiteral("hover"));
    // Pressed but not yet released, the button stays down, so the sunken state is drawn and
    // pictured.
    QTest::mousePress(&positive, Qt::LeftButton);
    EXPECT_TRUE(positive.isDown());
    EXPECT_TRUE(lastButtonDrawing(testStyle(), &positive).state & QStyle::State_Sunken);
    saveScreenshot(&window, QStringLiteral("pressed"));
    QTest::mouseRelease(&positive, Qt::LeftButton);
    // Marks the window as having had a keyboard focus change, so the focus state is drawn as after
    // tabbing.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    negative.setFocus(Qt::TabFocusReason);
    ASSERT_SOON(negative.hasFocus());
    EXPECT_TRUE(lastButtonDrawing(testStyle(), &negative).state & QStyle::State_HasFocus);
    saveScreenshot(&window, QStringLiteral("focused"));
    positive.setEnabled(false);
    negative.setEnabled(false);
    EXPECT_FALSE(lastButtonDrawing(testStyle(), &positive).state & QStyle::State_Enabled);
    EXPECT_FALSE(lastButtonDrawing(testStyle(), &negative).state & QStyle::State_Enabled);
    saveScreenshot(&window, QStringLiteral("disabled"));
}

TEST_F(PushButtonTest, SecondaryKindsSetRolesGraphicAndCheckability)
{
    struct Case
    {
        CIxoSecondaryButton::iconType type;
        const char* fontRole;
        const char* roleSuffix;
        QSize pixmapSize; // as answered by the style
        int linkKind;
    };
    // Each graphic gets its own pixmap size, so every kind's icon size can be traced back to its
    // entry.
    testStyle()->setPixmapSize(IxoStyle::SP_SecondaryTextLink, QSize(9, 9));
    testStyle()->setPixmapSize(IxoStyle::SP_SecondaryTextLinkWhite, QSize(10, 10));
    testStyle()->setPixmapSize(IxoStyle::SP_SecondaryButton, QSize(24, 24));
    testStyle()->setPixmapSize(IxoStyle::SP_SecondarySyncInfoHideShow, QSize(12, 8));
    // Sizes of (-1, -1) are not checked. Only the two text links carry a link kind, 1 and 2, and
    // only they get a hover background; the value 7, outside the named kinds, falls back to the
    // default font role and the user style role.
    const Case cases[] = {
        {CIxoSecondaryButton::TextLink, "textlink", ".textlink", QSize(9, 9), 1},
        {CIxoSecondaryButton::TextLinkWhite, "textlinkwhite", ".textlinkwhite", QSize(10, 10), 2},
        {CIxoSecondaryButton::Secondary, "secondary", ".default", QSize(24, 24), 0},
        {CIxoSecondaryButton::UserDefined, "default", ".user", QSize(-1, -1), 0},
        {CIxoSecondaryButton::SyncDoneInfoHideShow, "syncinfo_hideshow", ".sync_info_hideshow", QSize(12, 8), 0},
        {CIxoSecondaryButton::SyncDoneInfoDetail, "syncinfo_detail", ".sync_info_detail", QSize(-1, -1), 0},
        {CIxoSecondaryButton::PlainLinkUnderlined, "plain_link_underlined", ".plain_link_underlined", QSize(-1, -1), 0},
        {static_cast<CIxoSecondaryButton::iconType>(7), "default", ".user", QSize(-1, -1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        CIxoSecondaryButton button;
        // Before any kind is set, the font role is the default one.
        EXPECT_EQ(button.property("com_brelt_fontRole").toString(), QStringLiteral("widgetlibrary.button.secondary.default"));
        button.setText(QStringLiteral("More information"));
        button.setButtonType(c.type);
        EXPECT_EQ(button.property("com_brelt_fontRole").toString(),
                  QStringLiteral("widgetlibrary.button.secondary.") + QLatin1String(c.fontRole));
        EXPECT_EQ(button.property("com_brelt_qstyleRole").toString(),
                  QStringLiteral("ixo.commonuilibrary.button.secondary") + QLatin1String(c.roleSuffix));
        // Only the hide/show kind turns checkable.
        EXPECT_EQ(button.isCheckable(), c.type == CIxoSecondaryButton::SyncDoneInfoHideShow);
        const CSecondaryButtonStyleOption* option = lastSecondaryOption(testStyle(), &button);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->text, QStringLiteral("More information"));
        EXPECT_EQ(option->linkKind, c.linkKind);
        EXPECT_EQ(option->hoverBackground, c.linkKind != 0);
        if (c.pixmapSize.isValid()) {
            EXPECT_EQ(option->iconSize, c.pixmapSize);
        }
    }

    // A hide/show button stays checkable under another kind and tells the
    // style when it is checked.
    CIxoSecondaryButton toggle;
    toggle.setText(QStringLiteral("Show details"));
    toggle.setButtonType(CIxoSecondaryButton::SyncDoneInfoHideShow);
    toggle.setButtonType(CIxoSecondaryButton::PlainLinkUnderlined);
    ASSERT_TRUE(showAndWait(&toggle));
    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle.isChecked());
    // Checked, the icon is drawn one quarter turn round.
    EXPECT_FLOAT_EQ(lastSecondaryOption(testStyle(), &toggle)->iconQuarterTurns, 1.0f);
}

TEST_F(PushButtonTest, SecondaryGraphicWidensTheSizeHintByItsPixmapAndSpacing)
{
    // A 20 by 14 text-link graphic; only its width counts in the hint.
    testStyle()->setPixmapSize(IxoStyle::SP_SecondaryTextLink, QSize(20, 14));
    const QString text = QStringLiteral("Read the privacy statement");
    CIxoSecondaryButton link;
    link.setText(text);
    link.setButtonType(CIxoSecondaryButton::TextLink);
    CIxoSecondaryButton plain;
    plain.setText(text);
    plain.setButtonType(CIxoSecondaryButton::PlainLinkUnderlined);
    // The two kinds may have fonts of their own: their texts' widths differ by that much.
    link.ensurePolished();
    plain.ensurePolished();
    const int textWidths = link.fontMetrics().size(Qt::TextShowMnemonic, text).width()
        - plain.fontMetrics().size(Qt::TextShowMnemonic, text).width();
    // If both kinds had the same font, textWidths would be 0 and the hints would differ by just
    // the graphic's 20 pixels plus the spacing.
    EXPECT_EQ(link.sizeHint().width() - plain.sizeHint().width(),
              20 + CRecordingTestStyle::kButtonIconTextSpacing + textWidths);

    CIxoSecondaryButton empty;
    // As with the gradient button, an empty text is measured as "XXXX".
    EXPECT_EQ(empty.sizeHint(), styleSizeOf(empty, QStringLiteral("XXXX")));
}

TEST_F(PushButtonTest, SecondaryWordWrapLivesInTheSizePolicy)
{
    CIxoSecondaryButton button;
    button.setText(QStringLiteral("A secondary text that is long enough to wrap onto a second line"));
    button.ensurePolished();
    // Word wrap is off by default.
    EXPECT_FALSE(button.wordWrap());
    button.setWordWrap(true);
    // Turning wrap on sets height-for-width in the size policy.
    EXPECT_TRUE(button.sizePolicy().hasHeightForWidth());
    // Word wrap survives a whole new policy written through the property, while the fixed
    // horizontal policy is taken.
    button.setProperty("sizePolicy", QVariant::fromValue(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed)));
    EXPECT_TRUE(button.wordWrap());
    EXPECT_EQ(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    // While wrapping, the minimum width is three X characters.
    EXPECT_EQ(button.minimumSizeHint().width(), button.fontMetrics().horizontalAdvance(QStringLiteral("XXX")));
    // At 120 pixels the long text needs more height than the unwrapped hint.
    EXPECT_GT(button.heightForWidth(120), button.sizeHint().height());
    button.setWordWrap(false);
    // With wrap off, a new policy leaves it off, and the style is told so.
    button.setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    EXPECT_FALSE(button.wordWrap());
    EXPECT_FALSE(lastSecondaryOption(testStyle(), &button)->wordWrap);
}

TEST_F(PushButtonTest, AWrappingSecondaryButtonGetsTheHeightOfItsLines)
{
    testStyle()->setPixmapSize(IxoStyle::SP_SecondaryButton, QSize(16, 16));
    const QString text = QStringLiteral("Send anonymous usage figures that help us to make the installer better");
    struct Case {
        const char* name;
        CIxoSecondaryButton::iconType kind;
        bool ownIcon;
    };
    // The text gets the whole width, the width less an icon of the button's own, or the width less
    // the kind's graphic.
    const Case cases[] = {
        {"plain", CIxoSecondaryButton::UserDefined, false},
        {"with-icon", CIxoSecondaryButton::UserDefined, true},
        {"with-graphic", CIxoSecondaryButton::Secondary, false},
    };
    for (const Case& c : cases) {
        QWidget window;
        // A fixed width of 170 forces the long text to wrap.
        window.setFixedWidth(170);
        auto* layout = new QVBoxLayout(&window);
        auto* button = new CIxoSecondaryButton(&window);
        button->setButtonType(c.kind);
        if (c.ownIcon) {
            button->setIcon(QIcon(square(16, Qt::darkGreen)));
            button->setIconSize(QSize(16, 16));
        }
        button->setText(text);
        button->setWordWrap(true);
        layout->addWidget(button);
        // The stretch lets the button keep its own height instead of being stretched to fill 300.
        layout->addStretch();
        window.resize(170, 300);
        ASSERT_TRUE(showAndWait(&window)) << c.name;
        // The layout settles: a new width, a new height.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();

        // The text takes what the graphic leaves of the button's width.
        paintNow(testStyle(), button);
        const CSecondaryButtonStyleOption* drawn = lastSecondaryOption(testStyle(), button);
        ASSERT_NE(drawn, nullptr) << c.name;
        const int spacing = button->style()->pixelMetric(IxoStyle::PM_ButtonIconTextSpacing, drawn, button);
        // A null icon in the option takes no room; otherwise its width plus the spacing is taken
        // from the text's width.
        const int graphic = drawn->icon.isNull() ? 0 : drawn->iconSize.width() + spacing;
        const QFontMetrics metrics = button->fontMetrics();
        // 4000 is just a height large enough that the wrapped text is never clipped.
        const QRect lines = metrics.boundingRect(QRect(0, 0, button->width() - graphic, 4000),
                                                 Qt::TextWordWrap | Qt::TextShowMnemonic, text);
        ASSERT_GT(lines.height(), 2 * metrics.height()) << c.name << ": the text must wrap for this test";

        // The button must be at least as tall as its wrapped lines.
        EXPECT_GE(button->height(), lines.height()) << c.name;
        saveScreenshot(&window, QLatin1String(c.name));
    }
}

TEST_F(PushButtonTest, SecondaryIconFollowsWindowActivityAndHover)
{
    testStyle()->setPixmapSize(IxoStyle::SP_SecondaryButton, QSize(20, 20));
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    CIxoSecondaryButton button;
    button.setText(QStringLiteral("Add"));
    button.setIcon(QIcon(square(12, Qt::darkBlue)));
    button.setIconSize(QSize(12, 12));
    button.setButtonType(CIxoSecondaryButton::Secondary);
    layout->addWidget(&button);
    ASSERT_TRUE(showAndWait(&window));

    // Paints, then reports whether the icon the style last got holds pixmaps for the given mode.
    auto composedFor = [&](QIcon::Mode mode) {
        const CSecondaryButtonStyleOption* option = lastSecondaryOption(testStyle(), &button);
        return option && !option->icon.availableSizes(mode, QIcon::Off).isEmpty();
    };
    // A second window is activated so that the button's window goes inactive.
    QWidget other;
    other.move(400, 0);
    ASSERT_TRUE(showAndWait(&other));
    other.activateWindow();
    ASSERT_SOON(other.isActiveWindow());
    EXPECT_FALSE(window.isActiveWindow());
    // In an inactive window the icon is given in the disabled mode.
    EXPECT_TRUE(composedFor(QIcon::Disabled));
    saveScreenshot(&window, QStringLiteral("inactive-window"));

    window.activateWindow();
    ASSERT_SOON(window.isActiveWindow());
    EXPECT_TRUE(composedFor(QIcon::Normal));
    // Once the window is active again the icon comes in the normal mode, with no disabled pixmaps
    // left.
    EXPECT_FALSE(composedFor(QIcon::Disabled));
    hoverOver(&button);
    ASSERT_SOON(button.underMouse());
    // Hovering adds pixmaps for the active mode.
    EXPECT_TRUE(composedFor(QIcon::Active));
    saveScreenshot(&window, QStringLiteral("hover"));
}

TEST_F(PushButtonTest, SecondaryMenuPopsUpCentredOnTheButtonBetweenItsSignals)
{
    QWidget window;
    window.move(300, 300);
    window.resize(200, 80);
    CIxoSecondaryButton button(&window);
    button.setText(QStringLiteral("Options"));
    button.setGeometry(40, 20, 120, 30);
    QMenu menu;
    menu.addAction(QStringLiteral("Repair"));
    menu.addAction(QStringLiteral("Remove"));
    button.setMenu(&menu);
    ASSERT_TRUE(showAndWait(&window));

    QStringList events;
    QObject::connect(&button, &CIxoSecondaryButton::menuAboutToShow, [&] { events << QStringLiteral("about to show"); });
    QObject::connect(&button, &CIxoSecondaryButton::menuHidden, [&] { events << QStringLiteral("hidden"); });
    QPoint shownAt;
    // The menu is open while mouseClick is still running, so a timer looks at it: it records the
    // pop-up's position and closes it, which lets the click return.
    QTimer::singleShot(50, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            events << QStringLiteral("shown");
            shownAt = popup->pos();
            popup->close();
        }
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    // menuAboutToShow comes before the menu appears and menuHidden after it closes.
    EXPECT_EQ(events, (QStringList{"about to show", "shown", "hidden"}));
    // The centre uses (size - 1) / 2: the 120 by 30 button gives the point (59, 14).
    const QPoint centre = button.mapToGlobal(QPoint((button.width() - 1) / 2, (button.height() - 1) / 2));
    const QSize size = menu.sizeHint();
    // The menu's top-left is that centre less half its size hint, which centres the menu on the
    // button.
    EXPECT_EQ(shownAt, centre - QPoint(size.width() / 2, size.height() / 2));
}

TEST_F(PushButtonTest, SecondaryButtonOpacityPropertyPaintsHalfTransparent)
{
    CIxoSecondaryButton button;
    button.setText(QStringLiteral("Opacity"));
    // Black and white give a strong contrast, so the darkest grey level shows how strongly the
    // button is painted.
    button.setPalette(QPalette(Qt::black, Qt::white));
    button.resize(button.sizeHint());
    ASSERT_TRUE(showAndWait(&button));
    const int opaque = darkest(button.grab().toImage());
    saveScreenshot(&button, QStringLiteral("opaque"));
    button.setProperty("buttonOpacity", 0.5);
    const int half = darkest(button.grab().toImage());
    saveScreenshot(&button, QStringLiteral("half-transparent"));
    // Half opacity must lift the darkest level by more than 40 of the 255 grey steps.
    EXPECT_GT(half, opaque + 40);
}

TEST_F(PushButtonTest, SecondaryKindsArePictured)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    const CIxoSecondaryButton::iconType kinds[] = {CIxoSecondaryButton::TextLink, CIxoSecondaryButton::Secondary,
                                                   CIxoSecondaryButton::SyncDoneInfoHideShow,
                                                   CIxoSecondaryButton::PlainLinkUnderlined};
    QList<CIxoSecondaryButton*> buttons;
    for (CIxoSecondaryButton::iconType kind : kinds) {
        // Created without a parent; adding each one to the layout reparents it into the window,
        // which then deletes it.
        auto* button = new CIxoSecondaryButton;
        button->setText(QStringLiteral("Kind %1").arg(int(kind)));
        button->setButtonType(kind);
        layout->addWidget(button);
        buttons << button;
    }
    ASSERT_TRUE(showAndWait(&window));
    // Each picture shows what the style was asked to draw: every kind with
    // its text, a link look only for the text link.
    for (int i = 0; i < buttons.size(); ++i) {
        const CSecondaryButtonStyleOption* option = lastSecondaryOption(testStyle(), buttons.at(i));
        ASSERT_NE(option, nullptr) << i;
        EXPECT_EQ(option->text, QStringLiteral("Kind %1").arg(int(kinds[i]))) << i;
        // Only the text link gets the hover background.
        EXPECT_EQ(option->hoverBackground, kinds[i] == CIxoSecondaryButton::TextLink) << i;
        EXPECT_FALSE(option->state & QStyle::State_MouseOver) << i;
    }
    saveScreenshot(&window, QStringLiteral("normal"));
    // Only the first button, the text link, is hovered.
    hoverOver(buttons.first());
    ASSERT_SOON(buttons.first()->underMouse());
    EXPECT_TRUE(lastSecondaryOption(testStyle(), buttons.first())->state & QStyle::State_MouseOver);
    saveScreenshot(&window, QStringLiteral("hover-text-link"));
    for (CIxoSecondaryButton* button : buttons)
        button->setEnabled(false);
    // After disabling, every kind is drawn without State_Enabled.
    for (CIxoSecondaryButton* button : buttons)
        EXPECT_FALSE(lastSecondaryOption(testStyle(), button)->state & QStyle::State_Enabled);
    saveScreenshot(&window, QStringLiteral("disabled"));
}
