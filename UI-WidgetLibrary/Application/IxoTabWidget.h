#pragma once
// A tab widget in the library's look. It repaints its tab bar on every press
// and double click there, so that the style's pressed look of a tab never
// lingers.

#include <QTabWidget>

class CIxoTabWidget : public QTabWidget
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoTabWidget(QWidget* parent = nullptr);
    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.tabwidget"); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
