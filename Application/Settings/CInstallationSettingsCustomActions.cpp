// The [CUSTOMACTION] segments: one record per segment, copied into the list
// of every phase its EXECUTE value names, and the matching of the actions to
// the running system.

#include "Application/Settings/CInstallationSettings.h"

#include "Application/Settings/ConfigValue.h"
#include "Shared/InstallerTrace.h"

using ConfigValue::keyIs;

namespace {

using caTextKey_t = ConfigValue::memberKey_t<customActionInfo_t, QString>;

const caTextKey_t kCaTextKeys[] = {
    {QLatin1String("AFFECTEDPKG"), &customActionInfo_t::affectedPackage},
    {QLatin1String("EXECUTE"), &customActionInfo_t::execute},
    {QLatin1String("FILENAME"), &customActionInfo_t::fileName},
    {QLatin1String("COMMANDLINE"), &customActionInfo_t::commandLine},
    {QLatin1String("ACCEPTEDRETURNVALUES"), &customActionInfo_t::acceptedReturnValues},
    {QLatin1String("IGNORERETURNVALUE"), &customActionInfo_t::ignoreReturnValue},
    {QLatin1String("ERRORID"), &customActionInfo_t::errorId},
    {QLatin1String("COMPONENTPRODUCTCODE"), &customActionInfo_t::componentProductCode},
    {QLatin1String("COMPONENTCODE"), &customActionInfo_t::componentCode},
};

// The EXECUTE word of each phase, in phase order. BEFOREINSTALL is no part
// of BEFOREUNINSTALL, so a plain substring search keeps them apart.
const QLatin1String kPhaseWords[CA_PHASE_COUNT] = {
    QLatin1String("BEFOREINSTALL"), QLatin1String("AFTERINSTALL"),   QLatin1String("BEFOREREPAIR"),
    QLatin1String("AFTERREPAIR"),   QLatin1String("BEFOREUNINSTALL"), QLatin1String("AFTERUNINSTALL"),
};

} // namespace

void CInstallationSettings::ExtractCustomActionSettings(CUtf16LineBuffer& reader)
{
    customActionInfo_t record;
    QString key;
    QString value;
    while (NextKeyValue(reader, key, value)) {
        const int line = reader.lineNumber();
        if (const caTextKey_t* text = ConfigValue::findKey(kCaTextKeys, key)) {
            ValidateKey(key, value, line, SEGMENT_CUSTOMACTION);
            record.*text->member = value;
        } else if (keyIs(key, QLatin1String("ESTIMATEDDURATION"))) {
            ValidateNumericKey(key, value, line, SEGMENT_CUSTOMACTION);
            record.estimatedDuration = ConfigValue::decimal(value);
        } else if (keyIs(key, QLatin1String("IGNOREINREBOOTCASE"))) {
            record.ignoreInRebootCase = ConfigValue::oneIsTrue(value);
        } else if (keyIs(key, QLatin1String("PLATFORM"))) {
            record.platform = PlatformFromValue(value);
        } else if (keyIs(key, QLatin1String("TARGETOSS"))) {
            record.targetOSs = ConfigValue::targetOsSet(value);
        }
    }

    // An action whose EXECUTE names no phase is dropped.
    const QString execute = record.execute.toUpper();
    for (int phase = 0; phase < CA_PHASE_COUNT; ++phase) {
        if (execute.contains(kPhaseWords[phase]))
            m_customActions[phase].push_back(std::make_unique<customActionInfo_t>(record));
    }
}

unsigned CInstallationSettings::GetNumberOfCAs(caPhase_t phase) const
{
    if (phase < 0 || phase >= CA_PHASE_COUNT)
        return 0;
    return static_cast<unsigned>(m_customActions[phase].size());
}

bool CInstallationSettings::GetCA(caPhase_t phase, unsigned index, customActionInfo_t& out) const
{
    if (index >= GetNumberOfCAs(phase))
        return false;
    out = *m_customActions[phase][index];
    return true;
}

void CInstallationSettings::RemoveCAsNotForThisOS(int targetOs, bool b64bitSystem)
{
    for (auto& list : m_customActions)
        removeCA(list, targetOs, b64bitSystem);
}

void CInstallationSettings::removeCA(std::vector<std::unique_ptr<customActionInfo_t>>& list, int targetOs,
                                     bool b64bitSystem)
{
    const QString removing = QStringLiteral("CInstallationSettings::removeCA(targetOs: %1, b64bitSystem: %2) removing "
                                            "CA: strExecute: %3, strExeName: %4 due to not matching os list");
    for (auto it = list.begin(); it != list.end();) {
        customActionInfo_t& action = **it;
        // A mismatch of both the system and the platform is traced twice.
        bool fits = true;
        if (!ConfigValue::targetOsFits(action.targetOSs, targetOs)) {
            InstallerTrace::detail(removing, targetOs, b64bitSystem, action.execute, action.fileName);
            fits = false;
        }
        if (!ConfigValue::platformFits(action.platform, b64bitSystem)) {
            InstallerTrace::detail(removing, targetOs, b64bitSystem, action.execute, action.fileName);
            fits = false;
        }
        if (!fits) {
            it = list.erase(it);
            continue;
        }
        if (!action.affectedPackage.isEmpty()) {
            // PKGn names the n-th package of the ordered list; a repeated
            // match reads the bare number again.
            action.affectedPackage.remove(QLatin1String("PKG"));
            // Position 0 wraps to -1, the kept main package.
            const unsigned index = static_cast<unsigned>(ConfigValue::decimal(action.affectedPackage)) - 1u;
            pkgInfo_t* package = nullptr;
            if (GetPackage(index, package))
                action.affectedProductCode = package->productCode;
        }
        ++it;
    }
}
