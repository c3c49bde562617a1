#pragma once
// Export marker of the shared libraries' entry points: they stand in the
// executable's export table for the maker's other modules.

#include <QtGlobal>

#define COMMONUTILITIES_EXPORT Q_DECL_EXPORT
