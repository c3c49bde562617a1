/*
 * Turns outside data into text for labels and buttons: names wrapped in directional isolates, data
 * escaped for rich text, ampersands doubled for button captions, labels set to plain text.
 */
#include "Application/UI/InstallerText.h"

#include "UI-WidgetLibrary/Application/IxoContent.h"

#include <QLabel>

namespace InstallerText {

namespace {
const QChar kFirstStrongIsolate(0x2068);
const QChar kPopDirectionalIsolate(0x2069);
} // namespace

QString name(const QString& name)
{
    if (name.isEmpty())
        return name;
    // Example: a name N becomes U+2068, N, U+2069.
    return kFirstStrongIsolate + name + kPopDirectionalIsolate;
}

QStringList names(const QStringList& names)
{
    QStringList isolated;
    isolated.reserve(names.size());
    for (const QString& one : names)
        isolated.append(name(one));
    return isolated;
}

QString rich(const QString& data)
{
    // HTML escaping turns "<b>" into "&lt;b&gt;", so the data shows as written.
    return data.toHtmlEscaped();
}

QString richName(const QString& name)
{
    // Isolated first, then escaped; the isolate characters are not HTML specials and pass through
    // unchanged.
    return rich(InstallerText::name(name));
}

QString richFromPlain(const QString& data)
{
    return IxoContent::richFromPlain(data);
}

QString buttonName(const QString& name)
{
    QString shown = InstallerText::name(name);
    // Example: "R&D" becomes "R&&D" inside the isolates, which a button shows as R&D with no
    // shortcut.
    return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void makePlain(QLabel* label)
{
    // A null label is ignored.
    if (label)
        label->setTextFormat(Qt::PlainText);
}

} // namespace InstallerText
