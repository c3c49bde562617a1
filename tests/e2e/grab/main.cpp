// Saves the whole screen of the X server in DISPLAY as a PNG file.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv)
{
    // Set before QGuiApplication is built, because Qt picks its platform plugin then; xcb keeps
    // the grab on the X server in DISPLAY.
    qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: x11_screen_grab <file.png>\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        std::fprintf(stderr, "x11_screen_grab: no screen\n");
        return 1;
    }
    // Window 0 makes grabWindow take the whole screen; a failed save ends with exit code 1.
    if (!screen->grabWindow(0).save(arguments.at(1), "PNG")) {
        std::fprintf(stderr, "x11_screen_grab: cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
