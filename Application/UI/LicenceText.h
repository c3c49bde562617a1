#pragma once
// The licence file of a language and the licence saved as plain text.

#include <QCoreApplication>
#include <QString>

class QWidget;

class LicenceText
{
    Q_DECLARE_TR_FUNCTIONS(LicenceText)

public:
    // folder + prefix + language code + extension; the extension is the
    // format with a leading dot put in front when it has none, ".htm" when
    // the format is empty. *format becomes the extension used.
    static QString filePath(const QString& folder, const QString& prefix, const QString& languageCode,
                            QString* format);

    // Licences beyond this are not laid out: one the size of a book would
    // hold the window for many seconds.
    static constexpr qint64 kBytesLimit = qint64(1) << 20;

    // Why the licence file at path cannot be shown (a text for the user),
    // or an empty text when it can be shown or is missing.
    static QString problemWith(const QString& path);

    // Writes text as UTF-8 (no byte-order mark) to path, whole or not at
    // all: a file already there stays as it was when the write fails.
    // False with the reason in *error.
    static bool writeWhole(const QString& path, const QString& text, QString* error);

    // Asks for a file (proposing documents folder / proposedName) and writes
    // the text to it. A cancelled dialog writes nothing and says nothing; a
    // failed write is shown to the user. True when a file was written.
    static bool saveAs(QWidget* parent, const QString& proposedName, const QString& filter, const QString& text);
};
