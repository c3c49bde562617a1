#pragma once
// A teaser text file: one line per language, the decimal language id
// directly followed by the text, in the system's default encoding.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace TeaserText {

// Language id to trimmed text; a line without leading digits counts for id
// 0, a later line of an id replaces the earlier one.
QMap<uint, QString> parse(const QByteArray& bytes);

} // namespace TeaserText
