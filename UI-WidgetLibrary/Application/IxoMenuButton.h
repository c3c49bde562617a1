#pragma once
// Shows the current action of a menu with a drop-down arrow and opens the
// menu centred on itself; the chosen action becomes the current one.

#include <QWidget>

class CIxoMenuButtonPrivate;
class QAction;
class QMenu;

class CIxoMenuButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoMenuButton(QWidget* parent = nullptr);
    ~CIxoMenuButton() override;

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.button.menu"); }
    void setMenu(QMenu* menu);
    QMenu* menu() const;
    void setCurrentAction(QAction* action);
    QAction* currentAction() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void aboutToPopup();
    void selectionChanged();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    CIxoMenuButtonPrivate* d;
};
