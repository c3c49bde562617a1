/*
 * Inspects the BRELT_MACHINE_ROOT setting before a run and describes the first thing that would
 * make the signature check fail. It checks, in order, for an unset variable, a path that is not a
 * directory, and the absence of any *.pem file under trust/roots. Each message ends with kHowTo.
 */
#include "tests/driver/program/MachineRootCheck.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char kHowTo[] = "./scripts/run-demo.sh makes a demo machine in build/demo/run-machine (a copy of "
                      "build/demo/machine serves too); run with BRELT_MACHINE_ROOT naming it.";

} // namespace

namespace MachineRootCheck {

QString problem()
{
    const QString root = qEnvironmentVariable("BRELT_MACHINE_ROOT");
    if (root.isEmpty())
        return QStringLiteral("BRELT_MACHINE_ROOT is not set, so a machine root of its own under the user's data "
                              "folder is used, and it trusts no signer: the run ends in init error 20131. ") +
               QLatin1String(kHowTo);
    // QFileInfo::isDir is false both for a missing path and for a plain file of that name.
    if (!QFileInfo(root).isDir())
        return QStringLiteral("the machine root %1 does not exist: it is made empty, trusts no signer, and the run "
                              "ends in init error 20131. ")
                   .arg(root) +
               QLatin1String(kHowTo);
    // Only files matching *.pem count, and one is enough; their content is not read.
    if (QDir(root + QStringLiteral("/trust/roots")).entryList({QStringLiteral("*.pem")}, QDir::Files).isEmpty())
        return QStringLiteral("the machine root %1 has no trusted roots (trust/roots/*.pem): the installer's "
                              "signature cannot be checked and the run ends in init error 20131. ")
                   .arg(root) +
               QLatin1String(kHowTo);
    return QString();
}

} // namespace MachineRootCheck
