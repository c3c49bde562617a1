#pragma once
// What an installing call of the Windows Installer stand-in runs for one
// package: the actions before the script (run at once), the actions that
// the script holds, and the steps its execution plays with their progress
// ticks (files by size, other actions a fixed amount).

#include "Platform/MsiPackageReader.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct msiPlanData_t {
    QString text; // the ACTIONDATA text
    quint64 ticks = 0;
};

struct msiPlanStep_t {
    QString action;
    QList<msiPlanData_t> data; // empty: one report of ticks
    quint64 ticks = 0;

    quint64 totalTicks() const;
};

struct msiPlanOperation_t {
    QStringList scriptActions;
    QList<msiPlanStep_t> steps;
    quint64 cleanupTicks = 0;

    quint64 executionTicks() const;
};

namespace MsiPlan {

constexpr quint64 kActionTicks = 1000;
constexpr quint64 kScriptTicksPerAction = 100;
constexpr quint64 kCleanupTicksPerStep = 100;

// Actions that run before InstallInitialize.
QStringList preflightActions(const msiPackage_t& package);
// Actions between InstallInitialize and InstallFinalize.
QStringList scriptedActions(const msiPackage_t& package);

// Installing (also repairing and patching): InstallFiles copies every file.
msiPlanOperation_t installOperation(const msiPackage_t& package, const QMap<QString, QString>& properties);
// Removing: RemoveFiles removes every file; InstallFiles does nothing.
msiPlanOperation_t removeOperation(const msiPackage_t& package, const QMap<QString, QString>& properties);

// "Action hh:mm:ss: Name. Description"
QString actionStartText(const msiPackage_t& package, const QString& action);

} // namespace MsiPlan
