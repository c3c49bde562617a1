#pragma once
// A plain push button that takes a click anywhere in its rectangle, also
// where the style draws no bevel; the option group's segments are made of it.

#include <QPushButton>

class CIxoPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CIxoPushButton(QWidget* parent = nullptr);
    CIxoPushButton(const QString& text, QWidget* parent = nullptr);
    CIxoPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};
