#pragma once
// The web addresses the installer opens, in one place.

#include <QString>

namespace WebAddresses {

// Where a newer installer can be fetched by hand.
QString downloadPage();
// Help on the signature certificate of a downloaded installer.
QString certificateHelp();
// The privacy policy linked from the privacy details.
QString privacyPolicy();

} // namespace WebAddresses
