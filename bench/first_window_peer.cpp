// The peer of the first-window benchmark: a minimal Qt widgets program that
// shows one window of the installer's size and waits.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Peer window"));
    window.resize(553, 382);
    window.show();
    return application.exec();
}
