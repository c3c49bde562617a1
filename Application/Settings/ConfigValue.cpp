/*
 * Turns the text of configuration values into numbers, flags, Windows version codes and platform
 * codes, and tells whether a record's platform and version set admit the running system. The
 * Windows names sit in one table whose index plus TARGET_OS_WIN2000 is the version code. The name
 * lookup, the set scan and the reverse lookup all walk that table, so its order fixes the codes.
 */
#include "Application/Settings/ConfigValue.h"

#include "Application/Settings/SegmentRecords.h"

#include <limits>

namespace ConfigValue {

namespace {
const QLatin1String kTargetOsNames[] = {
    QLatin1String("WIN2000"), QLatin1String("WINXP"), QLatin1String("WINVISTA"),
    QLatin1String("WIN7"), QLatin1String("WIN8"),
};
const int kTargetOsCount = int(sizeof(kTargetOsNames) / sizeof(kTargetOsNames[0]));
} // namespace

bool keyIs(const QString& key, QLatin1String name)
{
    return key.compare(name, Qt::CaseInsensitive) == 0;
}

int decimal(const QString& value)
{
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    return ok ? number : 0;
}

int unsignedDecimal(const QString& value)
{
    bool ok = false;
    const uint number = value.toUInt(&ok, 10);
    // toUInt refuses a sign, so "-1" fails and gives 0; "4294967295" parses but exceeds the int
    // range, so it also gives 0 rather than wrapping to -1.
    if (!ok || number > static_cast<uint>(std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(number);
}

bool oneIsTrue(const QString& value)
{
    return value == QLatin1String("1");
}

bool zeroIsFalse(const QString& value)
{
    return value != QLatin1String("0");
}

int targetOsFromName(const QString& value)
{
    for (int i = 0; i < kTargetOsCount; ++i) {
        if (keyIs(value, kTargetOsNames[i]))
            return TARGET_OS_WIN2000 + i;
    }
    return TARGET_OS_UNKNOWN;
}

targetOsSet_t targetOsSet(const QString& value)
{
    // A substring search on the upper-cased text, so "win7,winxp" yields the codes of both and
    // unknown words are ignored.
    const QString text = value.toUpper();
    targetOsSet_t systems;
    for (int i = 0; i < kTargetOsCount; ++i) {
        if (text.contains(kTargetOsNames[i]))
            systems.insert(TARGET_OS_WIN2000 + i);
    }
    return systems;
}

QLatin1String targetOsName(int targetOs)
{
    const int index = targetOs - TARGET_OS_WIN2000;
    if (index < 0 || index >= kTargetOsCount)
        return QLatin1String();
    return kTargetOsNames[index];
}

int platformFromText(const QString& value)
{
    if (value == QLatin1String("32"))
        return PLATFORM_32BIT;
    if (value == QLatin1String("64"))
        return PLATFORM_64BIT;
    return PLATFORM_ANY;
}

bool platformFits(int platform, bool b64bitSystem)
{
    return platform == PLATFORM_ANY || (platform == PLATFORM_32BIT && !b64bitSystem)
           || (platform == PLATFORM_64BIT && b64bitSystem);
}

bool targetOsFits(const targetOsSet_t& systems, int targetOs)
{
    return systems.empty() || systems.count(targetOs) != 0;
}

} // namespace ConfigValue
