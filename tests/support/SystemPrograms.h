#pragma once
// Puts the stand-ins of the Windows programs cmd and netsh into the current
// machine root's system folder, and reads back the firewall rules netsh keeps.

#include <QList>
#include <QMap>
#include <QString>

namespace SystemPrograms {

bool install();

// The machine's firewall rules, each as its netsh fields (lower-case keys).
QList<QMap<QString, QString> > firewallRules();

} // namespace SystemPrograms
