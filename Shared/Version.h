#pragma once
// Version texts as the configurations and Windows Installer write them:
// up to four decimal numbers.

#include <QString>

namespace Version {

// Reads up to n decimal numbers separated by any other character; an
// empty part reads as 0. Numbers beyond 32 bits stay at the largest.
void parse(const QString& text, quint32* values, int n);
// Compares on four numbers (missing ones are 0): 1 when b is greater,
// -1 when b is smaller, 0 when equal.
int compare(const QString& a, const QString& b);
// -1 when b is "ALWAYS" or "NEVER" or c differs from d, else compare().
int compareSpecial(const QString& a, const QString& b, const QString& c, const QString& d);

} // namespace Version
