/*
 * Locates a language's licence file, classifies it against two size limits, words a notice for a
 * licence that cannot be shown, and saves the licence's text. The view goes through stateOf and
 * then notice; a file too large to show is still read by savableUnshown and plainTextOf under the
 * larger limit, and saveAs writes that text through writeWhole.
 */
#include "Application/UI/LicenceText.h"

#include "Application/UI/InstallerText.h"
#include "Application/UI/SaveFileDialog.h"
#include "Application/UI/UserNotice.h"
#include "CommonUtilities/Application/BoundedFile.h"
#include "Shared/InstallerTrace.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextDocumentFragment>

QString LicenceText::filePath(const QString& folder, const QString& prefix, const QString& languageCode,
                              QString* format)
{
    QString extension = format ? *format : QString();
    if (extension.isEmpty())
        extension = QStringLiteral(".htm");
    else if (!extension.startsWith(QLatin1Char('.')))
        extension.prepend(QLatin1Char('.'));
    if (format)
        *format = extension;
    // Plain concatenation, so the folder must already end in a separator: folder "/x/", prefix
    // "lic_", code "ger" and format "txt" give "/x/lic_ger.txt", and *format becomes ".txt".
    return folder + prefix + languageCode + extension;
}

LicenceText::state_t LicenceText::stateOf(const QString& path)
{
    // Any check result other than the three named ones counts as unreadable.
    switch (BoundedFile::check(path, kBytesLimit)) {
    case BoundedFile::Read:
        return Showable;
    case BoundedFile::Missing:
        return Missing;
    case BoundedFile::TooLarge:
        return TooLarge;
    default:
        return Unreadable;
    }
}

QString LicenceText::notice(state_t state)
{
    switch (state) {
    case Showable:
        return QString();
    case Missing:
        return tr("The licence agreement could not be found.");
    case TooLarge:
        // kBytesLimit is 1 << 20, so shifting it right by 20 prints 1.
        return tr("The licence agreement cannot be shown here: its file is larger than %1 MB.",
                  "%1 = the largest size shown, in megabytes")
            .arg(kBytesLimit >> 20);
    default:
        return tr("The licence agreement could not be read.");
    }
}

bool LicenceText::savableUnshown(state_t state, const QString& path)
{
    // The file is checked again under the 64 MB save limit: a 10 MB licence can be saved, a 100 MB
    // one cannot.
    return state == TooLarge && BoundedFile::check(path, kSaveBytesLimit) == BoundedFile::Read;
}

bool LicenceText::plainTextOf(const QString& path, QString* text)
{
    QByteArray bytes;
    if (BoundedFile::read(path, kSaveBytesLimit, &bytes) != BoundedFile::Read)
        return false;
    // Decoded and told apart as the view does: markup is read as such (a
    // fragment is never laid out), plain text is kept as it is.
    const QString decoded = Qt::codecForHtml(bytes)->toUnicode(bytes);
    // The bytes were decoded with the codec that Qt::codecForHtml finds from a byte-order mark or
    // charset meta tag, or Latin-1 when it finds none.
    if (text)
        *text = Qt::mightBeRichText(decoded) ? QTextDocumentFragment::fromHtml(decoded).toPlainText() : decoded;
    return true;
}

bool LicenceText::writeWhole(const QString& path, const QString& text, QString* error)
{
    QSaveFile file(path);
    // Unbuffered: a short write shows in write()'s result; a buffered flush
    // would let a full disk pass as success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.error() != QFileDevice::NoError ? file.errorString()
                                                          : tr("the disk did not take the whole text");
        // QSaveFile writes to a temporary file; cancelling makes it discard that file, so the
        // target is untouched.
        file.cancelWriting();
        return false;
    }
    // Only commit replaces the target, and it can still fail.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool LicenceText::saveAs(QWidget* parent, const QString& proposedName, const QString& filter, const QString& text)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString chosen = SaveFileDialog::ask(documents + QLatin1Char('/') + proposedName, filter);
    if (chosen.isEmpty())
        return false;

    QString reason;
    if (writeWhole(chosen, text, &reason))
        return true;
    // The trace records only the path; the user's message also gives the system's reason, escaped
    // for rich text, next to the native-separator path.
    InstallerTrace::detail(QStringLiteral("Could not open %1 for writing\n"), chosen);
    UserNotice::showError(parent, tr("Save as text file"),
                          tr("The licence agreement could not be saved to %1: %2",
                             "%1 = file name, %2 = reason given by the system")
                              .arg(InstallerText::richName(QDir::toNativeSeparators(chosen)), InstallerText::rich(reason)));
    return false;
}
