#pragma once
// A splitter whose handles show a wide, fading hover handle that can be
// dragged; the hover handle lives on the splitter's parent so that it can be
// wider than the handle itself.

#include "UI-WidgetLibrary/Application/HoverHandle.h"

#include <QBasicTimer>
#include <QPointer>
#include <QSplitter>
#include <QSplitterHandle>

class CIxoSplitterPrivate;

class CIxoSplitter : public QSplitter
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole WRITE setStyleRole)

public:
    explicit CIxoSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CIxoSplitter() override;

    QString styleRole() const;
    void setStyleRole(const QString& role);

protected:
    QSplitterHandle* createHandle() override;

private:
    CIxoSplitterPrivate* d;
};

class CIxoSplitterHandle : public QSplitterHandle
{
    Q_OBJECT

public:
    CIxoSplitterHandle(Qt::Orientation orientation, QSplitter* parent);
    ~CIxoSplitterHandle() override;

    CHoverHandle* hoverHandle() const { return m_pHoverHandle; }
    // Where the hover handle stands for the handle's top-left corner p,
    // in the coordinates of the splitter's parent.
    QRect hoverRect(const QPoint& p) const;

protected:
    void enterEvent(QEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private slots:
    void onHandleMove(int movement);

private:
    void showHoverHandle();
    QPoint cornerInHoverParent() const;

    QPointer<CHoverHandle> m_pHoverHandle;
    QBasicTimer m_timer;
};
