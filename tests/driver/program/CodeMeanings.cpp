/*
 * Turns the engine's numeric codes into text for the driver's output. It covers operation types,
 * error codes and the trust status carried by a 1620 init error. It also says which offered types
 * the driver may start, and builds a legend of every operation type.
 */
#include "tests/driver/program/CodeMeanings.h"

#include <QMap>

namespace {

// Built once on first use and shared by operationType() and operationTypeLegend(), so the legend
// and the single lookups never disagree.
const QMap<int, QString>& operationTypes()
{
    static const QMap<int, QString> types{
        {0, QStringLiteral("nothing can be done (no main package)")},
        {1, QStringLiteral("the file-copy phase begins")},
        {2, QStringLiteral("maintenance of the installed product (repair, removal, add-ons)")},
        {3, QStringLiteral("installation")},
        {4, QStringLiteral("installation as a minor upgrade")},
        {5, QStringLiteral("installation of a configuration with add-ons")},
        {6, QStringLiteral("removal")},
        {7, QStringLiteral("repair")},
        {8, QStringLiteral("silent web-update check")},
        {9, QStringLiteral("installation of add-ons beside the installed product")},
        {10, QStringLiteral("patch update")},
        {11, QStringLiteral("web installation")},
    };
    return types;
}

} // namespace

namespace CodeMeanings {

QString operationType(int type)
{
    // A type outside the table, such as 12, gives the fallback text.
    return operationTypes().value(type, QStringLiteral("unknown operation type"));
}

QString errorCode(uint code)
{
    static const QMap<uint, QString> codes{
        {2, QStringLiteral("a file was not found")},
        {5, QStringLiteral("access denied")},
        {87, QStringLiteral("a parameter was not valid")},
        {161, QStringLiteral("the target folder is no absolute path the machine can hold (relative, too long, or "
                             "outside its drive)")},
        {1602, QStringLiteral("a package stopped its call (user exit) while nobody cancelled")},
        {1603, QStringLiteral("a fatal error during installation")},
        {1605, QStringLiteral("the product is not installed")},
        {1618, QStringLiteral("another installation is in progress")},
        {1620, QStringLiteral("the installer file cannot be opened: not signed by its maker, or its payload damaged")},
        {1638, QStringLiteral("another version of the product is installed")},
        {20123, QStringLiteral("the user is not an administrator")},
        {20126, QStringLiteral("this Windows version or platform is not supported")},
        {20127, QStringLiteral("the service pack is too old (the text names the level needed)")},
        {20128, QStringLiteral("the installer's files could not be copied or unpacked (not enough disk space?)")},
        {20129, QStringLiteral("the installer's files could not be unpacked, or the patch file is missing")},
        {20131, QStringLiteral("the signature of the installer file could not be checked: no trusted root or no "
                               "certificate chain (is the machine root a demo machine? scripts/run-demo.sh makes one)")},
        {20185, QStringLiteral("a blocking product is installed (the text names it)")},
        {20245, QStringLiteral("a required product is missing")},
        {20401, QStringLiteral("a blocking product must be removed first (the text names it)")},
        {23000, QStringLiteral("the Windows media components are missing")},
        {23001, QStringLiteral("the Windows media components are missing (64-bit Windows XP)")},
    };
    // Codes missing from the table, for example 3, give "unknown code".
    return codes.value(code, QStringLiteral("unknown code"));
}

QString initErrorText(uint code, const QString& text)
{
    // Only code 1620 with a non-empty text gets a detail; every other case returns an empty
    // string.
    if (code != 1620 || text.isEmpty())
        return QString();
    // Checked before the number parse, so "2" never reaches the trust table.
    if (text == QLatin1String("2"))
        return QStringLiteral("the payload cannot be opened");
    bool ok = false;
    // Read as a signed 64-bit number so that both the negative and the unsigned decimal form of a
    // status parse.
    const qint64 status = text.toLongLong(&ok);
    if (!ok)
        return QString();
    static const QMap<quint32, QString> trust{
        {0x800B0100u, QStringLiteral("the file carries no signature")},
        {0x80096010u, QStringLiteral("the file was changed after it was signed")},
        {0x80096002u, QStringLiteral("the signer's certificate is missing")},
        {0x800B010Au, QStringLiteral("no certificate chain up to a trusted root")},
        {0x800B0109u, QStringLiteral("the chain ends in a root the machine does not trust")},
        {0x800B0101u, QStringLiteral("a certificate has expired")},
    };
    // Keeps the low 32 bits. For example "-2146762496" and "2148204800" both become 0x800B0100,
    // "the file carries no signature".
    const quint32 unsignedStatus = quint32(status);
    // Pads to eight hex digits and upper-cases them, then restores the lower-case prefix that
    // toUpper also changed. 0x800b010a prints as "0x800B010A".
    const QString hex = QStringLiteral("0x%1").arg(unsignedStatus, 8, 16, QLatin1Char('0')).toUpper().replace(
        QStringLiteral("0X"), QStringLiteral("0x"));
    // A status that is not in the table still shows its hex value, followed by the general text.
    return hex + QStringLiteral(": ") + trust.value(unsignedStatus, QStringLiteral("the trust check failed"));
}

bool isStartable(int type)
{
    // Only installation, minor upgrade, removal, repair and patch update can be started. Types
    // such as 0, 8 or 11 cannot.
    return type == 3 || type == 4 || type == 6 || type == 7 || type == 10;
}

QString operationTypeLegend()
{
    QString legend;
    // QMap iterates by ascending key, so the legend runs from 0 to 11.
    for (auto it = operationTypes().cbegin(); it != operationTypes().cend(); ++it)
        legend += QStringLiteral("  %1  %2\n").arg(it.key(), 2).arg(it.value());
    return legend;
}

} // namespace CodeMeanings
