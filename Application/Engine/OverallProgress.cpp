#include "Application/Engine/OverallProgress.h"

#include <algorithm>

namespace OverallProgress {

uint share(uint itemCount)
{
    return itemCount == 0 ? 0 : kScale / itemCount;
}

uint value(uint itemCount, uint finishedItems, uint position, uint range)
{
    if (range == 0)
        return 0;
    const quint64 itemShare = share(itemCount);
    const quint64 mapped = itemShare * position / range + itemShare * finishedItems;
    // A position beyond the range (or more items counted than there are)
    // must not push the bar past its end.
    return uint(std::min<quint64>(mapped, kScale));
}

} // namespace OverallProgress
