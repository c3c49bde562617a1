#pragma once
// The one rule of the library for content the program did not write (list
// data, names, records, downloaded texts): it is data. It enters a widget as
// plain text; a view that reads rich text gets it escaped. Rich-text views
// load resources only from a folder their owner names, never a link's target
// or a file outside it, and pictures only at a size they can show.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

namespace IxoContent {

// Resources of a rich-text view: a page, a style sheet or a picture file.
constexpr qint64 kResourceBytesLimit = qint64(4) << 20;
// Pictures beyond this on either side are not decoded whole.
const QSize kPictureSizeLimit(2048, 2048);

// Data for a view that reads rich text (a tool tip, a rich label): shown as
// written, its line breaks kept.
QString richFromPlain(const QString& text);

// The local file a view's resource names, resolved against the document's
// own address; empty when the address is not a local file below root (its
// links resolved) or when root is empty.
QString resourcePath(const QString& root, const QUrl& name, const QUrl& base);

// The bytes of a regular file of at most maxBytes; false otherwise.
bool readResource(const QString& path, qint64 maxBytes, QByteArray* bytes);

// A picture from its encoded bytes, read at most at limit: the size is read
// first; a larger picture is scaled down while it is decoded when its format
// can do that (JPEG), else refused (a null image).
QImage readPicture(const QByteArray& bytes, const QSize& limit = kPictureSizeLimit);

} // namespace IxoContent
