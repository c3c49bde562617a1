#pragma once
// What a person reads in a label or tip: its text, rich text turned plain
// (data comes to such views escaped).

#include <QString>
#include <QTextDocument>

inline QString shownText(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}
