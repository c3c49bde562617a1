#pragma once
// A widget named for a failure message: its class, and a button's caption.

#include <QAbstractButton>
#include <QWidget>

#include <string>

inline std::string describeWidget(const QWidget* widget)
{
    if (!widget)
        return "no focus";
    std::string text = widget->metaObject()->className();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        text += " " + button->text().toStdString();
    return text;
}
