/*
 * Draws the title-bar menu pixmap, at half opacity while its window is inactive, and opens the set
 * menu below itself on a press; a second press within the double-click interval emits
 * doubleClicked instead.
 */
#include "UI-WidgetLibrary/Application/IxoSystemMenu.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

CIxoSystemMenu::CIxoSystemMenu(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(style()->standardPixmap(QStyle::SP_TitleBarMenuButton, nullptr, this).size());
}

CIxoSystemMenu::~CIxoSystemMenu() = default;

QString CIxoSystemMenu::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.mainWindow.systemMenu");
}

void CIxoSystemMenu::setMenu(QMenu* menu) { m_pMenu = menu; }

QMenu* CIxoSystemMenu::menu() const { return m_pMenu; }

QPoint CIxoSystemMenu::menuPosition() const
{
    // In right-to-left layouts the menu's right edge meets the widget's: at global x 100 and width
    // 20, rightCorner.x is 119, so a 150-wide menu starts at x -30.
    QPoint below = mapToGlobal(QPoint(0, height() - 1)) + QPoint(0, 1);
    if (layoutDirection() == Qt::RightToLeft && m_pMenu) {
        const QPoint rightCorner = mapToGlobal(QPoint(width() - 1, height() - 1));
        below.setX(rightCorner.x() - m_pMenu->sizeHint().width() + 1);
    }
    return below;
}

void CIxoSystemMenu::mousePressEvent(QMouseEvent* event)
{
    // With no menu set, presses are ignored and left unaccepted.
    if (!m_pMenu)
        return;
    event->accept();
    if (m_lastClick.isValid() && m_lastClick.elapsed() <= QApplication::doubleClickInterval()) {
        emit doubleClicked();
        return;
    }
    // The timer starts before the modal exec(), so the time the menu stays open counts toward the
    // double-click interval.
    m_lastClick.start();
    m_pMenu->exec(menuPosition());
}

void CIxoSystemMenu::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked();
    event->accept();
}

void CIxoSystemMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!isActiveWindow())
        painter.setOpacity(0.5);
    painter.drawPixmap(rect(), style()->standardPixmap(QStyle::SP_TitleBarMenuButton, nullptr, this));
}
