/*
 * Builds socket file paths under the machine root, one folder for each kind. When a path would not
 * fit a Unix socket address, it falls back to a temporary folder named from a hash of the root.
 */
#include "Platform/SocketPath.h"
#include "Platform/MachineRoot.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sys/un.h>

namespace {

QString socketIn(const QString& kind, const QString& name)
{
    // Rejects names that would leave the folder or name the folder itself.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..") ||
        name == QLatin1String("."))
        return QString();
    QString folder = Machine::filePath(kind);
    // One byte of sun_path is kept for the terminating NUL.
    const size_t room = sizeof(sockaddr_un{}.sun_path) - 1;
    if (size_t(QFile::encodeName(folder + QLatin1Char('/') + name).size()) > room) {
        // The first 16 hex digits of the root's SHA-1 keep each root's fallback folder apart; the
        // name itself is kept as it is.
        const QByteArray digest =
            QCryptographicHash::hash(QFile::encodeName(Machine::rootPath()), QCryptographicHash::Sha1).toHex();
        folder = QDir::temp().filePath(QStringLiteral("brelt-") + QString::fromLatin1(digest.left(16)) +
                                       QLatin1Char('-') + kind);
    }
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

} // namespace

namespace SocketPath {

QString forPipe(const QString& name)
{
    return socketIn(QStringLiteral("pipe"), name);
}

QString forLocalServer(const QString& name)
{
    return socketIn(QStringLiteral("socket"), name);
}

} // namespace SocketPath
