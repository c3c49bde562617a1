// The installer program: the application, one installation controller and
// the main window, alive for one run of the event loop.

#include "Application/Engine/CInstallationController.h"
#include "Application/UI/CInstallerMainWindow.h"
#include "Application/Utilities/QtMessageGate.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    // Trace lines reach stderr only with the command-line option TEST.
    CQtMessageGate messageGate;
    // The program draws nothing with OpenGL: raster windows keep the window
    // system's OpenGL integration (and its drivers) from being loaded.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication application(argc, argv);
    int exitCode = 0;
    {
        CInstallationController controller;
        // The window goes before the controller, whose destructor ends its
        // thread. The window starts the controller before it makes its style
        // and fonts, so that the engine's start-up overlaps them.
        std::unique_ptr<CInstallerMainWindow> window = std::make_unique<CInstallerMainWindow>(&controller);
        window->setWindowTitle(QStringLiteral("Installer"));
        exitCode = application.exec();
        window.reset();
    }
    return exitCode;
}
