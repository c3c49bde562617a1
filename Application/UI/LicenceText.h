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

    // Licences beyond this are not even read to be saved.
    static constexpr qint64 kSaveBytesLimit = qint64(64) << 20;

    enum state_t {
        Showable = 0,
        Missing,
        TooLarge,
        Unreadable,
    };
    static state_t stateOf(const QString& path);
    // What stands in the licence's place (a text for the user); empty for
    // a showable licence.
    static QString notice(state_t state);
    // Whether the licence can be saved although it is not shown: one too
    // large to lay out is still read for its text.
    static bool savableUnshown(state_t state, const QString& path);
    // The text of the licence file as the view would show it, read without
    // laying it out. False when it cannot be read.
    static bool plainTextOf(const QString& path, QString* text);

    // Writes text as UTF-8 (no byte-order mark) to path, whole or not at
    // all: a file already there stays as it was when the write fails.
    // False with the reason in *error.
    static bool writeWhole(const QString& path, const QString& text, QString* error);

    // Asks for a file (proposing documents folder / proposedName) and writes
    // the text to it. A cancelled dialog writes nothing and says nothing; a
    // failed write is shown to the user. True when a file was written.
    static bool saveAs(QWidget* parent, const QString& proposedName, const QString& filter, const QString& text);
};
