#pragma once
// Export marker of the common widgets: they stand in the executable's export
// table for the maker's other modules.

#include <QtGlobal>

#define COMMONWIDGETS_EXPORT Q_DECL_EXPORT
