// A real dialog on an X server (the test command starts Xvfb, without a
// window manager): it centres on its parent, and dragging its title bar with
// the X server's own pointer moves it, by the title bar's self-made move,
// since no window manager takes the move over.

#include "UI-WidgetLibrary/Application/IxoDialog.h"
#include "UI-WidgetLibrary/Application/WindowClosing.h"

#include "tests/support/XServerTest.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Where the X server keeps the window, in screen coordinates.
QRect serverGeometry(WId window)
{
    const QString info = xToolOutput(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
    const auto field = [&](const char* name) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name))).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -100000;
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

void xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(process.waitForFinished(10000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

void savePicture(const QString& state)
{
    const QString folder = qEnvironmentVariable("BRELT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QPixmap shown = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shown.save(QDir(folder).filePath(QStringLiteral("DialogUnderXvfb-%1.png").arg(state))));
}

class CSampleDialog : public CIxoDialog {
public:
    explicit CSampleDialog(QWidget* parent)
        : CIxoDialog(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new CIxoDialogTitleBar(this);
        bar->setColor(CIxoDialogTitleBar::Gray);
        layout->addWidget(bar);
        auto* text = new QLabel(QStringLiteral("A dialog on a real X server."));
        text->setContentsMargins(20, 20, 20, 20);
        layout->addWidget(text);
        setFixedSize(300, 140);
    }
    CIxoDialogTitleBar* bar = nullptr;
};

} // namespace

TEST(DialogUnderXvfb, CentresOnItsParentAndFollowsItsTitleBar)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QWidget parent(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QPalette blue = parent.palette();
    blue.setColor(QPalette::Window, QColor(0x50, 0x70, 0xa0));
    parent.setPalette(blue); // a window's palette does not reach its dialogs
    parent.setAutoFillBackground(true);
    parent.setGeometry(100, 80, 700, 500);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    CSampleDialog dialog(&parent);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(200);
    const QRect placed = serverGeometry(dialog.winId());
    EXPECT_EQ(placed.size(), QSize(300, 140));
    EXPECT_EQ(placed.center(), QRect(100, 80, 700, 500).center());
    savePicture(QStringLiteral("centred"));

    const QPoint grip = placed.topLeft() + QPoint(40, dialog.bar->height() / 2);
    xdotool({QStringLiteral("mousemove"), QString::number(grip.x()), QString::number(grip.y())});
    QTest::qWait(100);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QTest::qWait(100);
    for (int step = 1; step <= 4; ++step) {
        xdotool({QStringLiteral("mousemove"), QString::number(grip.x() + 20 * step),
                 QString::number(grip.y() + 10 * step)});
        QTest::qWait(100);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(300);
    EXPECT_EQ(serverGeometry(dialog.winId()).topLeft(), placed.topLeft() + QPoint(80, 40));
    savePicture(QStringLiteral("dragged"));

    // Hovering afterwards without a button moves nothing.
    xdotool({QStringLiteral("mousemove"), QString::number(grip.x() + 150), QString::number(grip.y() + 40)});
    QTest::qWait(200);
    EXPECT_EQ(serverGeometry(dialog.winId()).topLeft(), placed.topLeft() + QPoint(80, 40));
}

namespace {

QStringList g_messages;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messages << text;
}

} // namespace

// A modal box the program closes the moment it opens (the engine's answer
// came at once): the X server must not be asked to focus a window that is
// no longer on the screen, which it answers with an error on stderr.
TEST(DialogUnderXvfb, AModalDialogClosedAsItOpensLeavesTheServerWithoutErrors)
{
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    for (int round = 0; round < 3; ++round) {
        QDialog dialog;
        dialog.setModal(true);
        dialog.resize(200, 100);
        dialog.show();
        bool exposedAtClose = false;
        WindowClosing::whenOnScreen(&dialog, [&]() {
            exposedAtClose = dialog.windowHandle()->isExposed();
            dialog.hide();
        });
        for (int waited = 0; waited < 5000 && dialog.isVisible(); waited += 10)
            QTest::qWait(10);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(exposedAtClose) << "round " << round;
        // Whatever error the server sends comes within a round trip.
        QTest::qWait(300);
    }
    qInstallMessageHandler(previous);
    const QStringList serverErrors = g_messages.filter(QLatin1String("XCB error"));
    EXPECT_TRUE(serverErrors.isEmpty()) << serverErrors.join(QLatin1Char('\n')).toStdString();
}

TEST(DialogUnderXvfb, AWindowNotOnTheScreenClosesAtOnce)
{
    QDialog dialog;
    bool closed = false;
    WindowClosing::whenOnScreen(&dialog, [&]() { closed = true; });
    EXPECT_TRUE(closed);
}

int main(int argc, char** argv)
{
    return runTestsOnXServer(argc, argv);
}
