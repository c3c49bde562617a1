#pragma once
// A narrow scroll bar that the style draws in the library's look.

#include <QScrollBar>

class CIxoMiniScrollBar : public QScrollBar
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoMiniScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.scrollbar.mini"); }
};
