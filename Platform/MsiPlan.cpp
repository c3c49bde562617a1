/*
 * Turns a package's InstallExecuteSequence into what an installing or removing call plays. It
 * yields the actions before InstallInitialize, the actions between InstallInitialize and
 * InstallFinalize, and, for the latter, a list of steps with progress ticks. An empty sequence
 * table falls back to a fixed standard list. installOperation and removeOperation share one
 * builder; they differ in which file action expands into one data item per file. actionStartText
 * builds the line reported when an action starts.
 */
#include "Platform/MsiPlan.h"
#include "Platform/MsiPackageLayout.h"

#include <QHash>
#include <QTime>

#include <algorithm>

namespace {

// A package without a sequence still runs the standard actions.
const QStringList& standardSequence()
{
    static const QStringList actions = {
        QStringLiteral("FindRelatedProducts"), QStringLiteral("LaunchConditions"), QStringLiteral("CostInitialize"),
        QStringLiteral("FileCost"),            QStringLiteral("CostFinalize"),     QStringLiteral("InstallValidate"),
        QStringLiteral("InstallInitialize"),   QStringLiteral("ProcessComponents"), QStringLiteral("RemoveFiles"),
        QStringLiteral("InstallFiles"),        QStringLiteral("RegisterProduct"),  QStringLiteral("PublishProduct"),
        QStringLiteral("InstallFinalize"),
    };
    return actions;
}

// The reader has already sorted executeSequence by sequence number, so list order is run order.
QStringList sequence(const msiPackage_t& package)
{
    if (package.executeSequence.isEmpty())
        return standardSequence();
    QStringList actions;
    for (const msiSequenceAction_t& action : package.executeSequence)
        actions.append(action.action);
    return actions;
}

// Actions missing here give an empty description. The package's ActionText table takes precedence
// in actionStartText.
QString describe(const QString& action)
{
    static const QHash<QString, QString> texts = {
        {QStringLiteral("FindRelatedProducts"), QStringLiteral("Searching for related applications")},
        {QStringLiteral("LaunchConditions"), QStringLiteral("Evaluating launch conditions")},
        {QStringLiteral("CostInitialize"), QStringLiteral("Computing space requirements")},
        {QStringLiteral("FileCost"), QStringLiteral("Computing space requirements")},
        {QStringLiteral("CostFinalize"), QStringLiteral("Computing space requirements")},
        {QStringLiteral("InstallValidate"), QStringLiteral("Validating install")},
        {QStringLiteral("RemoveExistingProducts"), QStringLiteral("Removing applications")},
        {QStringLiteral("InstallInitialize"), QString()},
        {QStringLiteral("ProcessComponents"), QStringLiteral("Updating component registration")},
        {QStringLiteral("UnpublishFeatures"), QStringLiteral("Unpublishing Qualified Components")},
        {QStringLiteral("RemoveFiles"), QStringLiteral("Removing files")},
        {QStringLiteral("InstallFiles"), QStringLiteral("Copying new files")},
        {QStringLiteral("RegisterUser"), QStringLiteral("Registering user")},
        {QStringLiteral("RegisterProduct"), QStringLiteral("Registering product")},
        {QStringLiteral("PublishFeatures"), QStringLiteral("Publishing Product Features")},
        {QStringLiteral("PublishProduct"), QStringLiteral("Publishing product information")},
        {QStringLiteral("InstallFinalize"), QString()},
        {QStringLiteral("Rollback"), QStringLiteral("Rolling back action:")},
    };
    return texts.value(action);
}

msiPlanStep_t fixedStep(const QString& action)
{
    msiPlanStep_t step;
    step.action = action;
    step.ticks = MsiPlan::kActionTicks;
    return step;
}

// Searches the Component table linearly on each call. An unknown component gives an empty folder.
QString folderOf(const msiPackage_t& package, const QMap<QString, QString>& properties, const QString& component)
{
    for (const msiPackageComponent_t& c : package.components)
        if (c.key == component)
            return MsiPackageLayout::directoryPath(package, c.directory, properties);
    return QString();
}

msiPlanOperation_t operation(const msiPackage_t& package, const QMap<QString, QString>& properties, bool removing)
{
    msiPlanOperation_t operation;
    operation.scriptActions = MsiPlan::scriptedActions(package);
    for (const QString& action : operation.scriptActions) {
        if (action == QLatin1String("RemoveExistingProducts"))
            continue; // a removal of its own
        const bool copies = action == QLatin1String("InstallFiles");
        const bool removes = action == QLatin1String("RemoveFiles");
        // While removing, InstallFiles is left out entirely. While installing, RemoveFiles is
        // played as one fixed step.
        if (copies && removing)
            continue;
        if ((copies || (removes && removing)) && !package.files.isEmpty()) {
            msiPlanStep_t step;
            step.action = action;
            for (const msiPackageFile_t& file : package.files) {
                const QString folder = folderOf(package, properties, file.component);
                const QString text = removing
                    ? QStringLiteral("File: %1, Directory: %2").arg(file.name, folder)
                    : QStringLiteral("File: %1, Directory: %2, Size: %3").arg(file.name, folder, QString::number(file.size));
                // Installing weighs each file by its size, at least 1 so that empty files still
                // advance. Files of 0 and 5000 bytes give 1 and 5000 ticks, a total of 5001.
                // Removing weighs every file kActionTicks.
                step.data.append({text, removing ? MsiPlan::kActionTicks : std::max<quint64>(file.size, 1)});
            }
            operation.steps.append(step);
        } else {
            operation.steps.append(fixedStep(action));
        }
    }
    // A script with no actions still plays one step.
    if (operation.steps.isEmpty())
        operation.steps.append(fixedStep(QStringLiteral("ProcessComponents")));
    // Example: three steps give 3 × 100 = 300 cleanup ticks.
    operation.cleanupTicks = MsiPlan::kCleanupTicksPerStep * static_cast<quint64>(operation.steps.size());
    return operation;
}

} // namespace

// The ticks field counts only for a step without data items. When the step has items, the field is
// ignored.
quint64 msiPlanStep_t::totalTicks() const
{
    if (data.isEmpty())
        return ticks;
    quint64 sum = 0;
    for (const msiPlanData_t& item : data)
        sum += item.ticks;
    return sum;
}

quint64 msiPlanOperation_t::executionTicks() const
{
    quint64 sum = 0;
    for (const msiPlanStep_t& step : steps)
        sum += step.totalTicks();
    return sum;
}

namespace MsiPlan {

QStringList preflightActions(const msiPackage_t& package)
{
    const QStringList all = sequence(package);
    const int initialize = all.indexOf(QStringLiteral("InstallInitialize"));
    // Without InstallInitialize, every action counts as preflight.
    return initialize < 0 ? all : QStringList(all.mid(0, initialize));
}

QStringList scriptedActions(const msiPackage_t& package)
{
    const QStringList all = sequence(package);
    const int initialize = all.indexOf(QStringLiteral("InstallInitialize"));
    if (initialize < 0)
        return QStringList();
    // InstallFinalize is searched for only after InstallInitialize. [A, InstallInitialize, B, C,
    // InstallFinalize, D] gives [B, C], and without the InstallFinalize it gives [B, C, D].
    int finalize = all.indexOf(QStringLiteral("InstallFinalize"), initialize);
    if (finalize < 0)
        finalize = all.size();
    return QStringList(all.mid(initialize + 1, finalize - initialize - 1));
}

msiPlanOperation_t installOperation(const msiPackage_t& package, const QMap<QString, QString>& properties)
{
    return operation(package, properties, false);
}

msiPlanOperation_t removeOperation(const msiPackage_t& package, const QMap<QString, QString>& properties)
{
    return operation(package, properties, true);
}

QString actionStartText(const msiPackage_t& package, const QString& action)
{
    // ActionText rows override the built-in texts, even an empty row. An action known to neither
    // leaves the text after "Name. " empty.
    const QString description = package.actionTexts.value(action, describe(action));
    return QStringLiteral("Action %1: %2. %3")
        .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")), action, description);
}

} // namespace MsiPlan
