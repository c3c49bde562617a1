// brelt-ca-stub: a program that stands for a custom-action program. It
// takes its orders from a file beside itself, "<its path>.stub", with
// KEY=VALUE lines: EXITCODE (the Windows exit code, default 0), SLEEPMS
// (how long to run before it ends, default 0) and RECORD (the file its
// starts are appended to, default "<its path>.runs"). Each start appends
// one JSON line: its arguments and its current folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

struct orders_t {
    quint32 exitCode = 0;
    unsigned long sleepMs = 0;
    QString record;
};

orders_t readOrders(const QString& self)
{
    orders_t orders;
    orders.record = self + QStringLiteral(".runs");
    QFile file(self + QStringLiteral(".stub"));
    if (!file.open(QIODevice::ReadOnly))
        return orders;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (key == "EXITCODE")
            orders.exitCode = value.toUInt();
        else if (key == "SLEEPMS")
            orders.sleepMs = value.toULong();
        else if (key == "RECORD")
            orders.record = QString::fromUtf8(value);
    }
    return orders;
}

void recordStart(const QString& path, int argc, char** argv)
{
    QJsonArray arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QJsonObject run{{QStringLiteral("arguments"), arguments},
                          {QStringLiteral("currentFolder"), QDir::currentPath()}};
    QFile file(path);
    if (file.open(QIODevice::Append))
        file.write(QJsonDocument(run).toJson(QJsonDocument::Compact) + '\n');
}

// The full exit code for the stand-in that started us.
void reportExitCode(quint32 code)
{
    const char* channel = std::getenv("BRELT_EXIT_CODE_FD");
    if (!channel)
        return;
    const std::string text = std::to_string(code);
    const ssize_t written = ::write(std::atoi(channel), text.data(), text.size());
    (void)written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 1)
        return 1;
    const QString self = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath();
    const orders_t orders = readOrders(self);
    recordStart(orders.record, argc, argv);
    if (orders.sleepMs)
        QThread::msleep(orders.sleepMs);
    reportExitCode(orders.exitCode);
    return int(orders.exitCode & 0xFFu);
}
