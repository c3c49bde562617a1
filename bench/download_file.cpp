// Downloads one URL into a file through the file downloader:
//   download_file transfer|network URL TARGET
// Exit code 0 when the file arrived, 1 otherwise.

#include "Updater/Application/FileDownloader.h"

#include "Platform/MachineRoot.h"
#include "Platform/testing/MachineTestControl.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    MachineTestControl::setProfileValue(QStringLiteral("Services/TransferService"),
                                        args.at(1) == QLatin1String("transfer"));
    int exitCode = 1;
    {
        CFileDownloader downloader;
        QObject::connect(&downloader, &CFileDownloader::downloadFinished, &app, [&] {
            exitCode = 0;
            app.quit();
        });
        QObject::connect(&downloader, &CFileDownloader::downloadFailed, &app, [&](QUrl, iuReturnValue_t code) {
            QTextStream(stderr) << "download failed: " << int(code) << '\n';
            app.quit();
        });
        // With progress, as the update manager downloads a package.
        if (!downloader.downloadFile(QUrl(args.at(2)), args.at(3), true, 60))
            return 1;
        app.exec();
    }
    return exitCode;
}
