#pragma once
// A button drawn like a combo box that opens a menu below itself and can
// take the chosen action's text as its own.

#include <QAbstractButton>

class CIxoComboBoxButtonPrivate;
class QMenu;
class QStyleOptionComboBox;

class CIxoComboBoxButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(bool textAutoUpdate READ textAutoUpdate WRITE setTextAutoUpdate)

public:
    explicit CIxoComboBoxButton(QWidget* parent = nullptr);
    ~CIxoComboBoxButton() override;

    QString styleRole() const;
    QMenu* menu() const;
    bool textAutoUpdate() const;
    void setTextAutoUpdate(bool bAuto);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void initStyleOption(QStyleOptionComboBox* option) const;
    QSize sizeForText(const QString& text) const;

    CIxoComboBoxButtonPrivate* d;
};
