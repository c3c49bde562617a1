#pragma once
// The menu bar of the main title bar: a fixed style role, the menu item font
// role and an opaque background. It never moves to a desktop's global menu.

#include <QMenuBar>

class CIxoMenuBar : public QMenuBar
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoMenuBar(QWidget* parent = nullptr);
    ~CIxoMenuBar() override;

    QString styleRole() const;
};
