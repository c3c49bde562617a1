#pragma once
// The machine's firewall rules of the stand-in: firewall/rules.json in the
// machine root, one object per rule with the fields netsh was given.

#include <QList>
#include <QMap>
#include <QString>

namespace FirewallRules {

using rule_t = QMap<QString, QString>;

QList<rule_t> load();
bool save(const QList<rule_t>& rules);

} // namespace FirewallRules
