#pragma once
// The records a settings object holds, as whole lists, for tests that look
// at all of them.

#include "Application/Settings/CInstallationSettings.h"

#include <QList>

// The package list in its order.
inline QList<pkgInfo_t*> packageRecords(const CInstallationSettings& settings)
{
    QList<pkgInfo_t*> packages;
    pkgInfo_t* package = nullptr;
    for (unsigned i = 0; settings.GetPackage(i, package); ++i)
        packages.append(package);
    return packages;
}

// Copies of every custom action of the six phases, in phase order; an
// action that runs in several phases stands once per phase.
inline QList<customActionInfo_t> customActionRecords(const CInstallationSettings& settings)
{
    QList<customActionInfo_t> actions;
    for (int phase = 0; phase < CA_PHASE_COUNT; ++phase) {
        customActionInfo_t action;
        for (unsigned i = 0; settings.GetCA(static_cast<caPhase_t>(phase), i, action); ++i)
            actions.append(action);
    }
    return actions;
}
