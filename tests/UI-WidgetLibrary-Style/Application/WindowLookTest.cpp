// The library's windows as the user sees them under the installer's style:
// the standard window with its caption and bottom strip, and a dialog.

#include "tests/UI-WidgetLibrary-Style/Application/StyleDrawingTest.h"

#include "UI-WidgetLibrary/Application/IxoCaptionMenuBar.h"
#include "UI-WidgetLibrary/Application/IxoDialog.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStandardWindow.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace {

const Qt::WindowFlags kResizable = Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// The installer's style as the application's style while a test runs, as
// the program installs it before it builds any window: widgets take their
// icons and sizes from the style while they are built.
class WindowLookTest : public StyleDrawingTest
{
protected:
    void SetUp() override
    {
        StyleDrawingTest::SetUp();
        m_previousStyle = QApplication::style()->objectName();
        m_previousFont = QApplication::font();
        m_previousPalette = QApplication::palette();
        QApplication::setStyle(new CIxoWindowsStyle(installerRoot()));
    }
    void TearDown() override
    {
        QApplication::setStyle(QStyleFactory::create(m_previousStyle));
        QApplication::setFont(m_previousFont);
        QApplication::setPalette(m_previousPalette);
        StyleDrawingTest::TearDown();
    }

    static QImage picture(QWidget* widget)
    {
        return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    static bool near(QRgb pixel, const QColor& colour, int tolerance = 24)
    {
        return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
               && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
    }

private:
    QString m_previousStyle;
    QFont m_previousFont;
    QPalette m_previousPalette;
};

class CSampleDialog : public CIxoDialog
{
public:
    CSampleDialog()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        bar = new CIxoDialogTitleBar(this);
        setWindowTitle(QStringLiteral("Installation"));
        layout->addWidget(bar);
        auto* content = new QFrame;
        content->setObjectName(QStringLiteral("contentFrame"));
        content->setFrameShape(QFrame::StyledPanel);
        layout->addWidget(content);
        auto* contentLayout = new QVBoxLayout(content);
        auto* body = new QLabel(QStringLiteral("Close the running program before the installation goes on."), content);
        body->setWordWrap(true);
        contentLayout->addWidget(body);
        auto* bottom = new QFrame;
        bottom->setObjectName(QStringLiteral("bottomFrame"));
        bottom->setFrameShape(QFrame::StyledPanel);
        layout->addWidget(bottom);
        auto* buttons = new QHBoxLayout(bottom);
        buttons->addStretch();
        auto* ok = new CIxoGradientButton(nullptr, CIxoGradientButton::Positive);
        ok->setText(QStringLiteral("OK"));
        buttons->addWidget(ok);
        setFixedWidth(360);
        setMinimumHeight(170);
    }
    CIxoDialogTitleBar* bar = nullptr;
};

TEST_F(WindowLookTest, StandardWindowBottomRowIsItsStrip)
{
    CIxoStandardWindow window(nullptr, kResizable);
    window.setWindowTitle(QStringLiteral("Brelt Dorod Installer"));
    auto* text = new QLabel(QStringLiteral("Welcome to the installation of Brelt Dorod."));
    text->setContentsMargins(20, 20, 20, 20);
    window.addContentWidget(text);
    window.resize(553, 382);
    window.show();
    const QImage drawn = picture(&window);
    savePicture(drawn, QStringLiteral("normal"));

    const QPixmap strip(QStringLiteral(":/InstallerStyle/Resources/Images/Backgrounds/standard_window_bottom.png"));
    ASSERT_EQ(strip.size(), QSize(48, 24));
    const QColor line = window.palette().color(QPalette::Mid);
    // The strip starts on the content's last row, which the content leaves
    // unpainted: the window's white across, its side lines at the edges.
    const int y0 = window.centralWidget()->geometry().bottom();
    ASSERT_LT(y0, drawn.height());
    EXPECT_TRUE(near(drawn.pixel(window.width() / 2, y0), Qt::white));
    EXPECT_TRUE(near(drawn.pixel(100, y0), Qt::white));
    EXPECT_TRUE(near(drawn.pixel(0, y0), line));
    EXPECT_TRUE(near(drawn.pixel(window.width() - 1, y0), line));
    window.hide();
}

TEST_F(WindowLookTest, DialogUnderTheStyle)
{
    CSampleDialog dialog;
    dialog.show();
    const QImage drawn = picture(&dialog);
    savePicture(drawn, QStringLiteral("dialog"));
    EXPECT_FALSE(isBlank(drawn));
    // The content frame stands inside the dialog: its sides draw no lines
    // through the content.
    QFrame* content = dialog.contentFrame();
    ASSERT_TRUE(content);
    const QRect frame = QRect(content->mapTo(&dialog, content->frameRect().topLeft()), content->frameRect().size());
    for (int x : {frame.left(), frame.right()})
        EXPECT_TRUE(near(drawn.pixel(x, frame.center().y()), Qt::white, 4)) << x;
    // Over a white page the dialog still shows its edge down both sides:
    // beside its caption, its body and its buttons.
    for (int y : {dialog.bar->geometry().center().y(), frame.center().y(), dialog.height() - 20}) {
        for (int x : {0, drawn.width() - 1}) {
            const QColor edge = QColor::fromRgba(drawn.pixel(x, y));
            EXPECT_LT(edge.lightness(), 215) << x << "," << y;
            EXPECT_EQ(edge.alpha(), 255) << x << "," << y;
        }
    }
    dialog.hide();
}

// A disabled button's caption is drawn in the disabled colours its font role
// gives, not in its normal dark text.
TEST_F(WindowLookTest, DisabledButtonCaptionsAreGrey)
{
    QWidget page;
    QPalette white = page.palette();
    white.setColor(QPalette::Window, Qt::white);
    page.setPalette(white);
    page.setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(&page);
    auto* cancel = new CIxoGradientButton(nullptr, CIxoGradientButton::Negative);
    cancel->setText(QStringLiteral("Cancel"));
    auto* details = new CIxoSecondaryButton;
    details->setButtonType(CIxoSecondaryButton::TextLink);
    details->setText(QStringLiteral("Privacy details"));
    layout->addWidget(cancel);
    layout->addWidget(details);
    page.resize(320, 60);
    page.show();
    const QImage enabled = picture(&page);
    cancel->setEnabled(false);
    details->setEnabled(false);
    const QImage disabled = picture(&page);
    savePicture(enabled, QStringLiteral("enabled"));
    savePicture(disabled, QStringLiteral("disabled"));
    // The darkest pixel of each caption: dark when enabled, light when not.
    const auto darkest = [](const QImage& image, const QRect& area) {
        int value = 255;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                value = qMin(value, qGray(image.pixel(x, y)));
        return value;
    };
    const QRect cancelText = cancel->geometry().adjusted(12, 6, -12, -8);
    const QRect detailsText = details->geometry().adjusted(4, 4, -4, -4);
    EXPECT_LT(darkest(enabled, cancelText), 100);
    EXPECT_GT(darkest(disabled, cancelText), 150);
    EXPECT_GT(darkest(disabled, detailsText), 100);
    page.hide();
}

} // namespace
