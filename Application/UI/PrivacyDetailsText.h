#pragma once
// The text of the privacy details: what the improvement initiative
// collects, with a link to the privacy policy.

#include <QString>

namespace PrivacyDetailsText {

// The address the privacy-policy link opens.
QString policyAddress();

QString html(const QString& policyAddress);

} // namespace PrivacyDetailsText
