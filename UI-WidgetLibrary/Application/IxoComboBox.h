#pragma once
// The library's combo box: a hint text while nothing is chosen, a popup list
// in the library's look, and Tab or Shift+Tab in the popup commit the row.

#include <QComboBox>

class CIxoComboBoxPrivate;

class CIxoComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(QString hintText READ hintText WRITE setHintText)

public:
    explicit CIxoComboBox(QWidget* parent = nullptr);
    ~CIxoComboBox() override;

    QString styleRole() const;
    QString hintText() const;
    void setHintText(const QString& text);

    bool eventFilter(QObject* watched, QEvent* e) override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    CIxoComboBoxPrivate* d;
};
