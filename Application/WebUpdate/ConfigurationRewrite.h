#pragma once
// The new text of one value line of a [PKG<n>] segment, built from a
// downloaded package description.

#include <QString>

class CInstallationSettings;
struct pkgInfo_t;

namespace ConfigurationRewrite {

// The key decides by the text before the first "=": the first key of the
// rewrite table that this text contains (in any case). False when no key
// applies and the line stays as it is.
bool rewrittenLine(const QString& line, const pkgInfo_t& package, bool patch, const CInstallationSettings& settings,
                   QString* newLine);

} // namespace ConfigurationRewrite
