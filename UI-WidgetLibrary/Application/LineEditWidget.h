#pragma once
// The inner editor of the composite line edit: a frameless line edit no
// taller than its font, with the library's context menu.

#include <QLineEdit>

class CLineEditWidget : public QLineEdit
{
public:
    explicit CLineEditWidget(QWidget* parent = nullptr);

protected:
    bool event(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};
