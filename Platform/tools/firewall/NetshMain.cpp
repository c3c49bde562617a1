// netsh of the stand-in machine, for its advfirewall rules only:
//   netsh advfirewall firewall add rule name=<n> dir=in|out action=allow|block [key=value...]
//   netsh advfirewall firewall delete rule name=<n>
// The rules live in the machine root (FirewallRules.h); the host's firewall
// is never touched. Ends with 0 on success, 1 otherwise (also when a delete
// matches no rule), printing what netsh prints. The profile's "Netsh/DelayMs"
// makes it wait that long before it touches the rules, as a netsh that hangs.

#include "Platform/tools/firewall/FirewallRules.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QThread>

#include "Platform/MachineRoot.h"

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stdout, "The following command was not found: %s\n",
                 qPrintable(QCoreApplication::arguments().mid(1).join(QLatin1Char(' '))));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 5 || arguments.at(0).toLower() != QLatin1String("advfirewall") ||
        arguments.at(1).toLower() != QLatin1String("firewall") || arguments.at(3).toLower() != QLatin1String("rule"))
        return usage();
    const QString verb = arguments.at(2).toLower();
    FirewallRules::rule_t given;
    for (const QString& argument : arguments.mid(4)) {
        const int equals = argument.indexOf(QLatin1Char('='));
        if (equals <= 0)
            return usage();
        given.insert(argument.left(equals).toLower(), argument.mid(equals + 1));
    }
    if (given.value(QStringLiteral("name")).isEmpty())
        return usage();

    const int delay = Machine::profileInt(QStringLiteral("Netsh/DelayMs"));
    if (delay > 0)
        QThread::msleep(ulong(delay));
    QLockFile lock(Machine::filePath(QStringLiteral("firewall.lock")));
    lock.lock();
    QList<FirewallRules::rule_t> rules = FirewallRules::load();
    if (verb == QLatin1String("add")) {
        const QString direction = given.value(QStringLiteral("dir")).toLower();
        const QString action = given.value(QStringLiteral("action")).toLower();
        if ((direction != QLatin1String("in") && direction != QLatin1String("out")) ||
            (action != QLatin1String("allow") && action != QLatin1String("block")))
            return usage();
        rules.append(given);
    } else if (verb == QLatin1String("delete")) {
        const int before = rules.size();
        for (int i = rules.size() - 1; i >= 0; --i) {
            if (rules.at(i).value(QStringLiteral("name")).compare(given.value(QStringLiteral("name")),
                                                                  Qt::CaseInsensitive) == 0)
                rules.removeAt(i);
        }
        if (rules.size() == before) {
            std::fprintf(stdout, "No rules match the specified criteria.\n");
            return 1;
        }
        std::fprintf(stdout, "Deleted %d rule(s).\n", before - rules.size());
    } else {
        return usage();
    }
    if (!FirewallRules::save(rules))
        return 1;
    std::fprintf(stdout, "Ok.\n");
    return 0;
}
