#pragma once
// A name as the installer's windows put it into a sentence: in first-strong
// isolates, which show nothing themselves.

#include <QChar>
#include <QString>

inline QString isolated(const QString& name)
{
    return QChar(0x2068) + name + QChar(0x2069);
}

// What a person reads in a text: the isolates, which show nothing, left out.
inline QString readable(QString text)
{
    text.remove(QChar(0x2068));
    text.remove(QChar(0x2069));
    return text;
}
