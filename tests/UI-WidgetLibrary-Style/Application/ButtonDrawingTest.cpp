// Gradient and secondary buttons as the installer's style draws them.

#include "tests/UI-WidgetLibrary-Style/Application/StyleDrawingTest.h"

#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoComboBox.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace {

// The secondary button's option as the widget builds it.
CSecondaryButtonStyleOption secondaryOption(CIxoSecondaryButton* button, QStyle::State state)
{
    // The option is filled the way the secondary button fills its own, so the style sees what it
    // would see when the widget paints itself. The tests then check what the style does with it.
    CSecondaryButtonStyleOption option;
    option.initFrom(button);
    // The state is set after initFrom, which would otherwise copy the widget's own state. Each
    // case then draws exactly the state it names.
    option.state = state;
    option.text = button->text();
    // This depends on the enum's order: every button type whose value is not above TextLinkWhite
    // asks for a hover background.
    option.hoverBackground = button->buttonType() <= CIxoSecondaryButton::TextLinkWhite;
    option.linkKind = button->buttonType() == CIxoSecondaryButton::TextLink ? 1 : 0;
    // The caption colour is fixed so the results do not depend on the application palette. The
    // plain underlined link test relies on this: it finds no black pixels, which shows its text
    // takes the accent rather than ButtonText.
    option.palette.setColor(QPalette::ButtonText, Qt::black);
    return option;
}

// Draws the installer style's controls into images through the fixture's paint helper, so tests
// can compare pixels. Secondary buttons go through their own option type.
class ButtonDrawingTest : public StyleDrawingTest
{
protected:
    // The secondary button drawn in a state at its own size and font.
    QImage drawSecondary(CIxoSecondaryButton* button, QStyle::State state) const
    {
        // The font is set on the painter inside the callback because the secondary button's
        // drawing uses the painter's font. The button's size sets the canvas.
        const CSecondaryButtonStyleOption option = secondaryOption(button, state);
        return paint(button->size(), [&](QPainter* painter) {
            painter->setFont(button->font());
            style()->drawControl(IxoStyle::CE_SecondaryButton, &option, painter, button);
        });
    }
};

QStyleOptionButton buttonOption(QPushButton* button, QStyle::State state)
{
    // A push-button option as QPushButton builds it. The state is overridden after initFrom for
    // the same reason as in secondaryOption.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    option.state = state;
    return option;
}

// One bevel case: the button role and state, plus the gradient kind and the image that the Windows
// layer is expected to pick for them.
struct BevelCase {
    const char* name;
    CIxoGradientButton::ButtonType type;
    QStyle::State state;
    CIxoWindowsStyle::GradientKind kind;
    CIxoCommonStyle::GradientState image;
};

// Only Enabled is set here. A case whose state leaves it out counts as disabled, as
// "negative-disabled" does even though the mouse is over it.
const QStyle::State On = QStyle::State_Enabled;

TEST_F(ButtonDrawingTest, GradientBevelTakesTheImageOfTheRoleAndState)
{
    // Focus alone on a negative button is expected to take the hover image in this layer. The
    // common-layer test further down expects the normal image for the same state.
    const BevelCase cases[] = {
        {"positive-normal", CIxoGradientButton::Positive, On, CIxoWindowsStyle::GradientBlack, CIxoCommonStyle::GradientNormal},
        {"positive-pressed", CIxoGradientButton::Positive, On | QStyle::State_Sunken | QStyle::State_MouseOver,
         CIxoWindowsStyle::GradientBlack, CIxoCommonStyle::GradientPressed},
        {"positive-hover", CIxoGradientButton::Positive, On | QStyle::State_MouseOver, CIxoWindowsStyle::GradientBlack,
         CIxoCommonStyle::GradientHover},
        {"negative-focus", CIxoGradientButton::Negative, On | QStyle::State_HasFocus, CIxoWindowsStyle::GradientWhite,
         CIxoCommonStyle::GradientHover},
        {"negative-disabled", CIxoGradientButton::Negative, QStyle::State_MouseOver, CIxoWindowsStyle::GradientWhite,
         CIxoCommonStyle::GradientDisabled},
    };
    for (const BevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = make<CIxoGradientButton>(nullptr, c.type);
        button->setText(QStringLiteral("Next"));
        button->resize(90, 30);
        const QStyleOptionButton option = buttonOption(button, c.state);
        const QImage drawn = paint(QSize(90, 30), [&](QPainter* painter) {
            style()->drawControl(QStyle::CE_PushButtonBevel, &option, painter, button);
        });
        // The same 10-pixel margins on every side are used for both the expected and the rejected
        // image, so only the choice of gradient image differs.
        const QMargins margins(10, 10, 10, 10);
        const QImage expected = nineSlice(drawn.size(), QRect(0, 0, 90, 30),
                                          style()->windowsGradient(c.kind, c.image).image, margins);
        EXPECT_EQ(drawn, expected);
        // A second image that must not match: the pressed one when normal is expected, otherwise
        // the normal one. Without it, a bevel that ignored the state could still pass for the
        // normal case.
        const auto other = c.image == CIxoCommonStyle::GradientNormal ? CIxoCommonStyle::GradientPressed
                                                                      : CIxoCommonStyle::GradientNormal;
        EXPECT_NE(drawn, nineSlice(drawn.size(), QRect(0, 0, 90, 30), style()->windowsGradient(c.kind, other).image, margins));
        // The picture saved is the whole button, bevel and label, not just the bevel that was
        // compared.
        savePicture(paint(QSize(90, 30), [&](QPainter* painter) {
            style()->drawControl(QStyle::CE_PushButton, &option, painter, button);
        }), QLatin1String(c.name));
    }
}

TEST_F(ButtonDrawingTest, LowGradientButtonIsDrawnTwentyFivePixelsHigh)
{
    // A button 20 pixels high is drawn on a 30-pixel canvas. The bevel is expected over rows 0 to
    // 24 only, so a button lower than 25 pixels is drawn 25 high. Rows 25 to 29 must match the
    // nineSlice result outside that rectangle.
    auto* button = make<CIxoGradientButton>(nullptr, CIxoGradientButton::Positive);
    button->resize(80, 20);
    const QStyleOptionButton option = buttonOption(button, On);
    const QImage drawn = paint(QSize(80, 30), [&](QPainter* painter) {
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, painter, button);
    });
    EXPECT_EQ(drawn, nineSlice(drawn.size(), QRect(0, 0, 80, 25),
                               style()->windowsGradient(CIxoWindowsStyle::GradientBlack, CIxoCommonStyle::GradientNormal).image,
                               QMargins(10, 10, 10, 10)));
}

TEST_F(ButtonDrawingTest, NativeStyleGradientButtonHasNoBackgroundInTheWindowsLayerOnly)
{
    auto* button = make<CIxoGradientButton>();
    button->setNativeStyle(true);
    button->resize(80, 26);
    const QStyleOptionButton option = buttonOption(button, On);
    // Takes the style to draw with, so the same option and button go through both the Windows
    // layer and the common layer.
    const auto bevel = [&](const QStyle* drawing) {
        return paint(QSize(80, 26), [&](QPainter* painter) {
            drawing->drawControl(QStyle::CE_PushButtonBevel, &option, painter, button);
        });
    };
    // With the native style on, the Windows layer draws nothing for the bevel.
    EXPECT_TRUE(isBlank(bevel(style())));
    // The common layer hands it to Qt's own bevel.
    CIxoCommonStyle common(installerRoot());
    EXPECT_FALSE(isBlank(bevel(&common)));
}

TEST_F(ButtonDrawingTest, CommonLayerCountsKeyboardFocusAsNormal)
{
    // The common layer on its own, without the Windows layer above it. Focus here gives the normal
    // white gradient, not the hover image the Windows layer picks.
    CIxoCommonStyle common(installerRoot());
    auto* button = make<CIxoGradientButton>(nullptr, CIxoGradientButton::Negative);
    button->resize(90, 30);
    const QStyleOptionButton option = buttonOption(button, On | QStyle::State_HasFocus);
    const QImage drawn = paint(QSize(90, 30), [&](QPainter* painter) {
        common.drawControl(QStyle::CE_PushButtonBevel, &option, painter, button);
    });
    EXPECT_EQ(drawn, nineSlice(drawn.size(), QRect(0, 0, 90, 30),
                               common.commonGradient(CIxoCommonStyle::GradientWhite, CIxoCommonStyle::GradientNormal).image,
                               QMargins(10, 10, 10, 10)));
}

// One label case: the colour the caption must show and a colour that must not appear anywhere in
// it.
struct LabelCase {
    const char* name;
    CIxoGradientButton::ButtonType type;
    QStyle::State state;
    QColor shown;
    QColor notShown;
};

TEST_F(ButtonDrawingTest, LabelColourFollowsTheRoleAndTheMouse)
{
    // Pure red and pure blue are set as the palette's Light and ButtonText. Any pixel of exactly
    // those colours must then come from that role.
    const QColor light(255, 0, 0);
    const QColor buttonText(0, 0, 255);
    const QColor hover = style()->tableColor(StyleColor::Accent);
    // Positive captions keep the Light colour even under the mouse. Negative captions switch from
    // ButtonText to the accent when hovered or pressed.
    const LabelCase cases[] = {
        {"positive", CIxoGradientButton::Positive, On, light, buttonText},
        {"positive-hover", CIxoGradientButton::Positive, On | QStyle::State_MouseOver, light, hover},
        {"negative", CIxoGradientButton::Negative, On, buttonText, light},
        {"negative-hover", CIxoGradientButton::Negative, On | QStyle::State_MouseOver, hover, buttonText},
        {"negative-pressed", CIxoGradientButton::Negative, On | QStyle::State_Sunken, hover, buttonText},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = make<CIxoGradientButton>(nullptr, c.type);
        // A 16-pixel bold caption gives enough solid pixels to pass the count of more than 10 in
        // the expected colour.
        QFont font = button->font();
        font.setPixelSize(16);
        font.setBold(true);
        button->setFont(font);
        button->setText(QStringLiteral("INSTALL"));
        button->resize(120, 25);
        QStyleOptionButton option = buttonOption(button, c.state);
        option.palette.setColor(QPalette::Light, light);
        option.palette.setColor(QPalette::ButtonText, buttonText);
        const QImage drawn = paint(QSize(120, 25), [&](QPainter* painter) {
            painter->setFont(font);
            style()->drawControl(QStyle::CE_PushButtonLabel, &option, painter, button);
        });
        EXPECT_GT(countColour(drawn, c.shown), 10);
        EXPECT_EQ(countColour(drawn, c.notShown), 0);
    }
}

TEST_F(ButtonDrawingTest, IconWithoutTextIsCentredInTheButton)
{
    // A 12 by 12 icon in a 60 by 26 button with no text: (60 - 12) / 2 = 24 and (26 - 12) / 2 = 7
    // give the expected top-left corner.
    auto* button = make<CIxoGradientButton>();
    QPixmap red(12, 12);
    red.fill(Qt::red);
    button->setIcon(QIcon(red));
    button->setIconSize(QSize(12, 12));
    button->resize(60, 26);
    const QStyleOptionButton option = buttonOption(button, On);
    const QImage drawn = paint(QSize(60, 26), [&](QPainter* painter) {
        style()->drawControl(QStyle::CE_PushButtonLabel, &option, painter, button);
    });
    EXPECT_EQ(drawn, placed(drawn.size(), QPoint(24, 7), red));
}

// Rows [first, last] in which the caption's ink differs from the bare button.
QPair<int, int> captionRows(const QImage& withCaption, const QImage& bare)
{
    // Both stay -1 when no pixel differs; callers test first for that. The scan leaves a row at
    // its first differing pixel, since one is enough to mark it.
    int first = -1;
    int last = -1;
    for (int y = 0; y < withCaption.height(); ++y) {
        for (int x = 0; x < withCaption.width(); ++x) {
            if (withCaption.pixel(x, y) != bare.pixel(x, y)) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return qMakePair(first, last);
}

// An Arabic caption sits in the middle of a wizard-sized button as the
// caption of any other language does, although its contents reach the top.
TEST_F(ButtonDrawingTest, AnArabicCaptionSitsAsHighAsAnyOther)
{
    const QString caption = QString::fromUtf8("\xD8\xA5\xD9\x84\xD8\xBA\xD8\xA7\xD8\xA1");  // Cancel
    const QSize size(90, 36);
    double centres[2] = {0.0, 0.0};
    // Two passes over the same button size. The first uses the current language. The second
    // switches the language setting to "ara" and rebuilds the style before drawing, so the style's
    // language-dependent choices apply.
    for (int arabic = 0; arabic < 2; ++arabic) {
        if (arabic) {
            setCurrentLanguageSetting(QStringLiteral("ara"));
            remakeStyle();
        }
        auto* button = make<CIxoGradientButton>(nullptr, CIxoGradientButton::Negative);
        button->resize(size);
        QImage drawn[2];
        // Each pass draws the button once bare and once with the caption. The rows where the two
        // differ are the caption's ink, apart from the bevel.
        for (int withText = 0; withText < 2; ++withText) {
            button->setText(withText ? caption : QString());
            const QStyleOptionButton option = buttonOption(button, On);
            drawn[withText] = paint(size, [&](QPainter* painter) {
                painter->setFont(button->font());
                style()->drawControl(QStyle::CE_PushButton, &option, painter, button);
            });
        }
        const QPair<int, int> rows = captionRows(drawn[1], drawn[0]);
        ASSERT_GE(rows.first, 0) << "no caption drawn, arabic " << arabic;
        // The caption must leave at least the top 5 rows of the 36-pixel button untouched.
        EXPECT_GE(rows.first, 5) << "the caption reaches the top, arabic " << arabic;
        // The ink's vertical centre is the middle of its first and last rows. For example, rows 12
        // to 24 give 18.
        centres[arabic] = (rows.first + rows.second) / 2.0;
        savePicture(drawn[1], arabic ? QStringLiteral("caption-arabic") : QStringLiteral("caption-english"));
    }
    EXPECT_NEAR(centres[1], centres[0], 2.0) << "Arabic caption centre " << centres[1] << ", other " << centres[0];
    // The button's middle is (36 - 1) / 2 = 17.5. The Arabic caption's centre must be within 3
    // pixels of it and within 2 of the other language's centre.
    EXPECT_NEAR(centres[1], (size.height() - 1) / 2.0, 3.0);
}

TEST_F(ButtonDrawingTest, LongTextStaysInsideTheButton)
{
    auto* button = make<CIxoGradientButton>(nullptr, CIxoGradientButton::Negative);
    button->setText(QStringLiteral("A caption far too long for a button this narrow"));
    button->resize(70, 25);
    // The option's rect comes from the 70-pixel button through initFrom, while the canvas is 200
    // wide. Any ink in columns 70 to 199 means the text ran past the button.
    QStyleOptionButton option = buttonOption(button, On);
    option.palette.setColor(QPalette::ButtonText, Qt::black);
    const QImage drawn = paint(QSize(200, 25), [&](QPainter* painter) {
        style()->drawControl(QStyle::CE_PushButtonLabel, &option, painter, button);
    });
    EXPECT_FALSE(isBlank(drawn.copy(0, 0, 70, 25)));
    EXPECT_TRUE(isBlank(drawn.copy(70, 0, 130, 25)));
}

TEST_F(ButtonDrawingTest, FocusFrameTakesTheCaptionColourOfAGradientButton)
{
    auto* positive = make<CIxoGradientButton>(nullptr, CIxoGradientButton::Positive);
    auto* negative = make<CIxoGradientButton>(nullptr, CIxoGradientButton::Negative);
    auto* plain = make<QPushButton>();
    struct Case {
        QWidget* widget;
        QPalette::ColorRole caption;
    } cases[] = {{positive, QPalette::Light}, {negative, QPalette::ButtonText}, {plain, QPalette::NoRole}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget->metaObject()->className());
        c.widget->resize(80, 26);
        QStyleOptionFocusRect focus;
        focus.initFrom(c.widget);
        // Light and ButtonText get two distinct colours, each different from the pen's black, so
        // the frame's colour shows which source was used.
        focus.palette.setColor(QPalette::Light, Qt::white);
        focus.palette.setColor(QPalette::ButtonText, Qt::darkGray);
        const QImage drawn = paint(QSize(80, 26), [&](QPainter* painter) {
            painter->setPen(Qt::black);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, c.widget);
        });
        ASSERT_FALSE(isBlank(drawn));
        const QRgb colour = c.caption == QPalette::NoRole ? qRgb(0, 0, 0) : focus.palette.color(c.caption).rgb();
        // Counts every non-transparent pixel whose colour is not the expected one. A blended or
        // second colour anywhere fails the case.
        int others = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                others += qAlpha(drawn.pixel(x, y)) != 0 && drawn.pixel(x, y) != colour;
        EXPECT_EQ(others, 0) << "every dot in the one colour";
    }
}

// Whether a person sees which control holds the focus: pixels inside the
// control's outermost edge whose brightness changes by a quarter of the
// range or more between the control without and with the focus. A tint of
// the edge alone does not count.
int clearlyChangedPixels(const QImage& without, const QImage& with)
{
    // The outermost row and column on each side are skipped, so a change in the edge's tint alone
    // never counts.
    int changed = 0;
    for (int y = 1; y < without.height() - 1; ++y) {
        for (int x = 1; x < without.width() - 1; ++x) {
            // A gray difference of 64 is a quarter of the 0 to 255 range.
            if (qAbs(qGray(without.pixel(x, y)) - qGray(with.pixel(x, y))) >= 64)
                ++changed;
        }
    }
    return changed;
}

TEST_F(ButtonDrawingTest, EveryControlKindShowsItsKeyboardFocus)
{
    const QString caption = QStringLiteral("Install");
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
    };
    // Each case builds its control inside the given parent, so the loop can place it in a fresh
    // white window.
    const Case cases[] = {
        {"dark-default", [&](QWidget* parent) {
             auto* button = new CIxoGradientButton(parent, CIxoGradientButton::Positive);
             button->setText(caption);
             return button;
         }},
        {"light", [&](QWidget* parent) {
             auto* button = new CIxoGradientButton(parent, CIxoGradientButton::Negative);
             button->setText(caption);
             return button;
         }},
        {"text-link", [&](QWidget* parent) {
             auto* link = new CIxoSecondaryButton(parent);
             link->setButtonType(CIxoSecondaryButton::TextLink);
             link->setText(caption);
             return link;
         }},
        {"check-box", [&](QWidget* parent) {
             auto* box = new CIxoCheckBox(parent);
             box->setText(caption);
             return box;
         }},
        {"radio-button", [&](QWidget* parent) {
             auto* radio = new CIxoRadioButton(parent);
             radio->setText(caption);
             return radio;
         }},
        // The language box of the web-update form: Down changes its choice.
        {"combo-box", [&](QWidget* parent) {
             auto* combo = new CIxoComboBox(parent);
             combo->addItems({QStringLiteral("English (US)"), QStringLiteral("Deutsch")});
             return combo;
         }},
        // A text view that takes the keys to scroll, as the licence does.
        {"text-view", [&](QWidget* parent) {
             auto* view = new CIxoTextBrowser(parent);
             view->setFrameStyle(QFrame::StyledPanel);
             view->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
             view->setPlainText(QStringLiteral("Licence agreement\nTerms of use"));
             view->setMinimumHeight(50);
             return view;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window per case with a white background, so every control is drawn over the same
        // page.
        auto* window = make<QWidget>();
        window->setAutoFillBackground(true);
        window->setPalette(QPalette(Qt::white));
        auto* layout = new QVBoxLayout(window);
        QWidget* button = c.make(window);
        // The style is set on the control only. The window around it keeps the application's
        // style.
        button->setStyle(style());
        layout->addWidget(button);
        window->resize(160, 80);
        window->show();
        // Activating the window and processing events lets the control actually take the keyboard
        // focus. The hasFocus assertion below stops the case if it did not.
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        // The focus is cleared before the first grab, so "without" shows the control unfocused,
        // whatever it got on show.
        button->clearFocus();
        const QImage without = window->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(button->hasFocus());
        const QImage with = window->grab().toImage();
        savePicture(without, QString::fromLatin1(c.name) + QStringLiteral("-without-focus"));
        savePicture(with, QString::fromLatin1(c.name) + QStringLiteral("-focused"));
        // Both grabs are cut to the control's geometry in the window, and at least 30 pixels
        // inside it must clearly change.
        EXPECT_GE(clearlyChangedPixels(without.copy(button->geometry()), with.copy(button->geometry())), 30);
        // Hiding each window before the next case keeps only one window active at a time.
        window->hide();
    }
}

TEST_F(ButtonDrawingTest, TextLinkShowsItsHoverBackgroundOnlyUnderTheMouse)
{
    auto* link = make<CIxoSecondaryButton>();
    link->setButtonType(CIxoSecondaryButton::TextLink);
    link->setText(QStringLiteral("Details"));
    link->resize(120, 26);
    const auto draw = [&](QStyle::State state) { return drawSecondary(link, state); };
    // Rows 3 and 4 lie above the text. They must be empty in the normal state and painted under
    // the mouse, which only the hover background can do.
    const QImage normal = draw(On);
    const QImage hover = draw(On | QStyle::State_MouseOver);
    // The hover background reaches the rows above and below the text.
    EXPECT_TRUE(isBlank(normal.copy(0, 3, 120, 2)));
    EXPECT_FALSE(isBlank(hover.copy(0, 3, 120, 2)));
    savePicture(normal, QStringLiteral("normal"));
    savePicture(hover, QStringLiteral("hover"));
}

TEST_F(ButtonDrawingTest, DisabledSecondaryButtonTakesNoHoverColour)
{
    auto* button = make<CIxoSecondaryButton>();
    button->setButtonType(CIxoSecondaryButton::UserDefined);
    QFont font = button->font();
    font.setPixelSize(16);
    font.setBold(true);
    button->setFont(font);
    button->setText(QStringLiteral("Details"));
    button->resize(120, 26);
    // A UserDefined button takes the accent only when it is enabled and under the mouse. MouseOver
    // without Enabled gives none.
    const auto draw = [&](QStyle::State state) { return drawSecondary(button, state); };
    const QColor accent = style()->tableColor(StyleColor::Accent);
    EXPECT_EQ(countColour(draw(On), accent), 0);
    EXPECT_GT(countColour(draw(On | QStyle::State_MouseOver), accent), 10);
    EXPECT_EQ(countColour(draw(QStyle::State_MouseOver), accent), 0);
}

TEST_F(ButtonDrawingTest, PlainUnderlinedLinkIsUnderlinedUnderTheMouse)
{
    auto* link = make<CIxoSecondaryButton>();
    link->setButtonType(CIxoSecondaryButton::PlainLinkUnderlined);
    link->setText(QStringLiteral("Privacy"));
    link->resize(100, 24);
    const auto draw = [&](QStyle::State state) { return drawSecondary(link, state); };
    const QColor accent = style()->tableColor(StyleColor::Accent);
    // secondaryOption sets ButtonText to black, so no black pixels means the link's text does not
    // use that role.
    const QImage normal = draw(On);
    const QImage hover = draw(On | QStyle::State_MouseOver);
    // The text takes the accent always; the line only comes with the mouse.
    EXPECT_GT(countColour(normal, accent), 0);
    // Hovering must add more than 20 accent pixels beyond the normal text. That is taken as the
    // underline.
    EXPECT_GT(countColour(hover, accent), countColour(normal, accent) + 20);
    EXPECT_EQ(countColour(normal, Qt::black), 0);
    // Disabled (the licence's Save with nothing to save), it does not look
    // like a link that can be clicked.
    const QImage disabled = draw(QStyle::State_None);
    EXPECT_EQ(countColour(disabled, accent), 0);
    EXPECT_FALSE(isBlank(disabled));
    savePicture(normal, QStringLiteral("plain-link"));
    savePicture(disabled, QStringLiteral("plain-link-disabled"));
}

TEST_F(ButtonDrawingTest, FocusedSecondaryButtonGetsAFocusFrame)
{
    auto* button = make<CIxoSecondaryButton>();
    button->setButtonType(CIxoSecondaryButton::UserDefined);
    button->setText(QStringLiteral("More"));
    button->resize(80, 24);
    const auto draw = [&](QStyle::State state) { return drawSecondary(button, state); };
    // Row 1 is the line just below the top edge. It stays empty until the option has focus, where
    // the focus frame draws on it.
    EXPECT_TRUE(isBlank(draw(On).copy(0, 1, 80, 1)));
    EXPECT_FALSE(isBlank(draw(On | QStyle::State_HasFocus).copy(0, 1, 80, 1)));
}

TEST_F(ButtonDrawingTest, MirrorFlagAndRightToLeftCancelEachOther)
{
    auto* button = make<CIxoSecondaryButton>();
    button->setButtonType(CIxoSecondaryButton::UserDefined);
    button->resize(120, 24);
    QPixmap red(10, 10);
    red.fill(Qt::red);
    // Returns the columns of pure red on row 12, the middle row of the 24-pixel button. These are
    // where the 10-pixel icon lies.
    const auto redColumns = [&](bool mirrored, Qt::LayoutDirection direction) {
        CSecondaryButtonStyleOption option = secondaryOption(button, On);
        option.text = QStringLiteral("Show");
        option.icon = QIcon(red);
        option.iconSize = QSize(10, 10);
        option.invertedLook = mirrored;
        option.direction = direction;
        const QImage drawn = paint(button->size(), [&](QPainter* painter) {
            style()->drawControl(IxoStyle::CE_SecondaryButton, &option, painter, button);
        });
        QList<int> columns;
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, 12) == QColor(Qt::red).rgba())
                columns.append(x);
        return columns;
    };
    const QList<int> plain = redColumns(false, Qt::LeftToRight);
    ASSERT_EQ(plain.size(), 10);
    // The inverted look in a right-to-left layout must put the icon where the plain left-to-right
    // drawing does. The two mirrorings cancel.
    EXPECT_EQ(redColumns(true, Qt::RightToLeft), plain);
    const QList<int> mirrored = redColumns(true, Qt::LeftToRight);
    ASSERT_EQ(mirrored.size(), 10);
    // Mirroring alone reflects the icon across the 120-pixel width, so column x goes to 119 - x.
    // An icon at columns 4 to 13 moves to 106 to 115.
    EXPECT_EQ(mirrored.first(), 119 - plain.last());
}

TEST_F(ButtonDrawingTest, WrappedSecondaryButtonKeepsItsIconLevelWithTheFirstLine)
{
    auto* button = make<CIxoSecondaryButton>();
    button->setButtonType(CIxoSecondaryButton::UserDefined);
    button->resize(140, 80);
    QPixmap red(10, 10);
    red.fill(Qt::red);
    CSecondaryButtonStyleOption option = secondaryOption(button, On);
    option.text = QStringLiteral("A long explanation that takes several lines here");
    option.wordWrap = true;
    option.icon = QIcon(red);
    option.iconSize = QSize(10, 10);
    const QImage drawn = paint(button->size(), [&](QPainter* painter) {
        style()->drawControl(IxoStyle::CE_SecondaryButton, &option, painter, button);
    });
    int iconTop = -1;
    // The scan stops at the first row holding a red pixel, the icon's top. It stays -1 if no icon
    // was drawn.
    for (int y = 0; y < drawn.height() && iconTop < 0; ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) == QColor(Qt::red).rgba()) {
                iconTop = y;
                break;
            }
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    const QFontMetrics& metrics = option.fontMetrics;
    const int spacing = style()->pixelMetric(IxoStyle::PM_ButtonIconTextSpacing, &option, button);
    // The text gets the button's width minus the 10-pixel icon and the icon-text spacing. It is
    // laid out with the same flags the expected position assumes.
    const QRect block = metrics.boundingRect(QRect(0, 0, 140 - 10 - spacing, 80), flags, option.text);
    // The block must be taller than one line, or the text did not wrap and the test would prove
    // nothing.
    ASSERT_GT(block.height(), metrics.height());
    // The text block is centred vertically in the 80-pixel button.
    const int textTop = (80 - block.height()) / 2;
    // The icon's centre is expected level with the first line's centre. Half a line height minus
    // 5, half the icon's 10 pixels, gives its top, within 2 pixels.
    EXPECT_NEAR(iconTop, textTop + metrics.height() / 2 - 5, 2);
    // Wrapped text is never elided: every line is drawn.
    EXPECT_FALSE(isBlank(drawn.copy(0, textTop + block.height() - metrics.height(), 140, metrics.height())));
}

TEST_F(ButtonDrawingTest, SecondaryButtonIsDrawnOnlyFromItsOwnOption)
{
    auto* button = make<CIxoSecondaryButton>();
    button->setText(QStringLiteral("More"));
    button->resize(80, 24);
    // A plain QStyleOptionButton, not the secondary button's own option type. Drawing
    // CE_SecondaryButton with it must leave the canvas empty.
    QStyleOptionButton plain;
    plain.initFrom(button);
    plain.text = QStringLiteral("More");
    EXPECT_TRUE(isBlank(paint(QSize(80, 24), [&](QPainter* painter) {
        style()->drawControl(IxoStyle::CE_SecondaryButton, &plain, painter, button);
    })));
}

} // namespace

// A caption with a shortcut letter ("S&peichern", the save dialog's button)
// is drawn whole, not cut as if the '&' took room of its own.
TEST_F(ButtonDrawingTest, ACaptionWithAShortcutIsDrawnWhole)
{
    // A plain QPushButton, the kind the save dialog's button is.
    auto* button = make<QPushButton>();
    // The caption's ink, drawn with room to spare.
    const auto ink = [&](const QString& caption) {
        button->setText(caption);
        QStyleOptionButton option = buttonOption(button, On);
        // The canvas is 40 pixels wider than the caption's advance, which includes the '&'. A
        // whole caption then always has room, and any shortfall comes from the drawing.
        option.rect = QRect(0, 0, option.fontMetrics.horizontalAdvance(caption) + 40, 24);
        const QImage drawn = paint(option.rect.size(), [&](QPainter* painter) {
            painter->setFont(button->font());
            style()->drawControl(QStyle::CE_PushButtonLabel, &option, painter, button);
        });
        // The saved name drops the '&' and adds "-shortcut" only for the caption that had one, so
        // the two pictures sit side by side.
        savePicture(drawn, QString(caption).remove(QLatin1Char('&')) +
                               (caption.contains(QLatin1Char('&')) ? QStringLiteral("-shortcut") : QString()));
        // Counts every pixel with any alpha as ink, so letters, anti-aliasing and a shortcut
        // underline all add to the total.
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                inked += qAlpha(drawn.pixel(x, y)) > 0 ? 1 : 0;
        }
        return inked;
    };
    // Its letters (and the shortcut's line, where it shows): at least the
    // ink of the caption without a shortcut.
    const QString withShortcut = QStringLiteral("S&peichern");
    const QString plain = QStringLiteral("Speichern");
    // The same letters with a shortcut must give at least the plain caption's ink. Fewer pixels
    // means letters were lost.
    EXPECT_GE(ink(withShortcut), ink(plain)) << "the caption was cut";
}
