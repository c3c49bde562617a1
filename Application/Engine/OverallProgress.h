#pragma once
// The one scale of an operation's progress bar: every progress-bearing
// item of the operation list gets an equal share of 10000, and a position
// inside the running item's range is mapped into its share.

#include <QtGlobal>

namespace OverallProgress {

const uint kScale = 10000;

// The share of one item (integer division, so the bar may end a little
// below the scale); 0 without items.
uint share(uint itemCount);

// The overall value of position inside range, after finishedItems full
// shares; computed in 64 bits, since Windows Installer's totals times a
// share overflow 32 bits, and never above the scale; 0 for a range of 0.
uint value(uint itemCount, uint finishedItems, uint position, uint range);

} // namespace OverallProgress
