// Serves a folder over HTTP on 127.0.0.1 for the download benchmark:
//   http_file_server FOLDER PORT_FILE SECONDS
// writes its port to PORT_FILE and ends after SECONDS.

#include "tests/support/LocalHttpServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const int seconds = args.at(3).toInt();
    LocalHttpServer server(args.at(1), 10000, seconds * 1000);
    if (!server.start())
        return 1;
    QFile portFile(args.at(2));
    if (!portFile.open(QIODevice::WriteOnly))
        return 1;
    portFile.write(QByteArray::number(server.port()));
    portFile.close();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}
