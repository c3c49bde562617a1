#pragma once
// "Current Language" in the application's default settings store: the
// language both style layers take their font settings from. Every style the
// program builds (one per change of language) asks; the store is read once
// per settings identity and the value kept in the style cache (StyleCache.h),
// which writes through here keep current.

#include <QString>

namespace StyleLanguageSetting {

// False when the store has no "Current Language".
bool read(QString* code);
// Writes the store and the value kept in memory.
void write(const QString& code);
void remove();
// Reads the store again on the next request (after the store was changed
// other than through write or remove, or was moved).
void forget();

} // namespace StyleLanguageSetting
