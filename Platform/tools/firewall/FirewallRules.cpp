#include "Platform/tools/firewall/FirewallRules.h"

#include "Platform/MachineRoot.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace FirewallRules {

namespace {

QString rulesFile()
{
    return Machine::filePath(QStringLiteral("firewall/rules.json"));
}

} // namespace

QList<rule_t> load()
{
    QList<rule_t> rules;
    QFile file(rulesFile());
    if (!file.open(QIODevice::ReadOnly))
        return rules;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        rule_t rule;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            rule.insert(it.key(), it.value().toString());
        rules.append(rule);
    }
    return rules;
}

bool save(const QList<rule_t>& rules)
{
    QJsonArray array;
    for (const rule_t& rule : rules) {
        QJsonObject object;
        for (auto it = rule.begin(); it != rule.end(); ++it)
            object.insert(it.key(), it.value());
        array.append(object);
    }
    QDir().mkpath(QFileInfo(rulesFile()).path());
    QSaveFile file(rulesFile());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(array).toJson());
    return file.commit();
}

} // namespace FirewallRules
