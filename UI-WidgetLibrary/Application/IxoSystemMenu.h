#pragma once
// A caption icon that opens its menu below itself on a click and reports a
// second click soon after as a double click.

#include <QElapsedTimer>
#include <QWidget>

class QMenu;

class CIxoSystemMenu : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoSystemMenu(QWidget* parent = nullptr);
    ~CIxoSystemMenu() override;

    QString styleRole() const;

    // Not owned.
    void setMenu(QMenu* menu);
    QMenu* menu() const;

    // Where the menu opens (global), for the current layout direction.
    QPoint menuPosition() const;

signals:
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QMenu* m_pMenu = nullptr;
    QElapsedTimer m_lastClick;
};
