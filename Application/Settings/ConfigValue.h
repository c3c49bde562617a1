#pragma once
// Value rules shared by the configuration's segment parsers: key comparison,
// numbers, the two kinds of flags, system names and platforms.

#include "Application/Settings/SegmentRecords.h"

#include <QLatin1String>
#include <QString>

#include <cstddef>

namespace ConfigValue {

// Keys compare without regard to case.
bool keyIs(const QString& key, QLatin1String name);

// An entry of a table that maps a key to a member of Record.
template <typename Record, typename Field>
struct memberKey_t {
    QLatin1String key;
    Field Record::*member;
};

// The entry of a table of keys (records with a member `key`) that key
// names; null when none does.
template <typename Entry, std::size_t Count>
const Entry* findKey(const Entry (&table)[Count], const QString& key)
{
    for (const Entry& entry : table) {
        if (keyIs(key, entry.key))
            return &entry;
    }
    return nullptr;
}

// A decimal int, blanks around it allowed; 0 for anything else.
int decimal(const QString& value);
// An unsigned decimal that fits an int; 0 for anything else, so that no
// number can turn into the "every package" mark -1.
int unsignedDecimal(const QString& value);

// Flags: true only for "1", or true unless "0".
bool oneIsTrue(const QString& value);
bool zeroIsFalse(const QString& value);

// "WIN2000".."WIN8" as a whole, in any case: 1..5; 0 for any other text.
int targetOsFromName(const QString& value);
// Every name WIN2000..WIN8 that stands anywhere in the text, in any case,
// whatever separates them: "winXP;Win7" gives {2, 4}.
targetOsSet_t targetOsSet(const QString& value);
// The name of a target-OS value 1..5; empty for others.
QLatin1String targetOsName(int targetOs);

// "32" and "64": 1 and 2; 0 for any other text.
int platformFromText(const QString& value);

// Whether a record's platform and its set of systems (empty: every one)
// admit the running Windows.
bool platformFits(int platform, bool b64bitSystem);
bool targetOsFits(const targetOsSet_t& systems, int targetOs);

} // namespace ConfigValue
