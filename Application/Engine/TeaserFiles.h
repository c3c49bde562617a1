#pragma once
// The files of a teaser, which may come unsigned from the web: read only as
// regular files of a size a teaser can have, pictures only at a size the
// progress page can show. Nothing here can hold the program up.

#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace TeaserFiles {

// A teaser text file holds a line per language.
constexpr qint64 kTextBytesLimit = qint64(64) << 10;
constexpr qint64 kPictureBytesLimit = qint64(4) << 20;
// The page shows a 106 x 100 cut of a teaser picture; anything far larger
// is not decoded.
const QSize kPictureSizeLimit(1024, 1024);

// Language id to text; empty when the file is missing, not a regular file
// or larger than kTextBytesLimit.
QMap<uint, QString> readTexts(const QString& path);

// The picture, or a null one when the file is missing, not a regular file,
// too large, not a picture, or far larger than the page shows (its size is
// read before anything is decoded).
QPixmap readPicture(const QString& path);

} // namespace TeaserFiles
