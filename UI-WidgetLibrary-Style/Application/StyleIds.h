#pragma once
// Ids of the style's image tables: Qt's small standard-pixmap numbers and
// custom ids counted from QStyle::SP_CustomBase.

#include <QStyle>

namespace StyleIds {

constexpr int custom(int n)
{
    return static_cast<int>(static_cast<unsigned>(QStyle::SP_CustomBase) + static_cast<unsigned>(n));
}

} // namespace StyleIds
