#pragma once
// Texts from outside that are read whole into memory (the configuration,
// the update file) are refused beyond this size, never read.

#include <QtGlobal>

namespace OutsideText {

constexpr qint64 kMaxBytes = qint64(4) << 20;

} // namespace OutsideText
