#pragma once
// Shared by the painted labels' size calculations.

#include <QString>

// An empty label is measured as a short placeholder, so that it keeps a line
// of height in a layout.
inline QString labelSizingText(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("XXXX") : text;
}
