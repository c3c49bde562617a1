#pragma once
// How the installer's windows show what the program did not write: product
// and package names, records of the package engine, installed products'
// names, teasers. It is data: it goes into a sentence as an isolated name,
// into a rich text escaped, and into a label that shows it alone as plain
// text. The program's own texts and translations are the only rich text.

#include <QString>
#include <QStringList>

class QLabel;

namespace InstallerText {

// A name put into a sentence, in first-strong isolates: whatever direction
// marks it holds end with it, and the sentence around it keeps its order.
// An empty name stays empty.
QString name(const QString& name);
QStringList names(const QStringList& names);

// Data put into a rich text the program built.
QString rich(const QString& data);
// A name put into a rich text.
QString richName(const QString& name);
// Data shown alone by a view that reads rich text: as written, line breaks
// kept.
QString richFromPlain(const QString& data);

// A name put into a button's text: isolated, and its "&" shown rather than
// taken for the mark of a shortcut key.
QString buttonName(const QString& name);

// A label that shows a sentence with data in it: plain text, never markup.
void makePlain(QLabel* label);

} // namespace InstallerText
