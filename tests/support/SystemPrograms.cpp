/*
 * Copies the cmd and netsh tools named at build time into Windows/System32 of the machine root,
 * and parses the JSON array in firewall/rules.json into one string map per rule.
 */
#include "tests/support/SystemPrograms.h"

#include "Platform/MachineRoot.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace SystemPrograms {

bool install()
{
    const QString system = Machine::filePath(QStringLiteral("Windows/System32"));
    QDir().mkpath(system);
    bool installed = true;
    for (const auto& program : {std::make_pair(QStringLiteral("cmd.exe"), QStringLiteral(BRELT_CMD_TOOL)),
                                std::make_pair(QStringLiteral("netsh.exe"), QStringLiteral(BRELT_NETSH_TOOL))}) {
        const QString target = system + QLatin1Char('/') + program.first;
        QFile::remove(target);
        // The copy is evaluated first, so every program is still tried after one fails. The target
        // is removed beforehand because QFile::copy does not overwrite.
        installed = QFile::copy(program.second, target) && installed;
    }
    return installed;
}

QList<QMap<QString, QString> > firewallRules()
{
    QList<QMap<QString, QString> > rules;
    QFile file(Machine::filePath(QStringLiteral("firewall/rules.json")));
    if (!file.open(QIODevice::ReadOnly))
        return rules;
    // A missing file gives no rules. JSON that is not an array gives an empty array, and
    // non-string values become empty strings.
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        QMap<QString, QString> rule;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            rule.insert(it.key(), it.value().toString());
        rules.append(rule);
    }
    return rules;
}

} // namespace SystemPrograms
