#pragma once
// How long a download of the web update may take. A text the check reads
// whole (the update answer, the remote configurations, the teasers) has
// this long in all, however slowly its bytes come: the check always ends.
// A new installer, whose progress the person sees and can cancel, has this
// long without new bytes.

namespace DownloadTimeLimit {

constexpr int kMs = 30000;

} // namespace DownloadTimeLimit
