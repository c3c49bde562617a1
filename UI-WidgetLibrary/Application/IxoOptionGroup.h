#pragma once
// A row of two or more exclusive segment buttons with first, middle and last
// looks. It reports the chosen segment by index, and the arrow keys move the
// focus between segments.

#include <QWidget>

class CIxoOptionGroupPrivate;
class QAbstractButton;

class CIxoOptionGroup : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(int buttonCount READ buttonCount WRITE setButtonCount NOTIFY buttonCountChanged)

public:
    explicit CIxoOptionGroup(QWidget* parent = nullptr, int count = 2);
    ~CIxoOptionGroup() override;

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.optiongroup"); }
    int buttonCount() const;
    // Counts below 2 are refused.
    void setButtonCount(int count);
    // Null outside the range.
    QAbstractButton* button(int index) const;
    // Clicks that segment.
    void select(int index);
    int checkedIndex() const;
    int focusedIndex() const;

signals:
    void selected(int buttonId);
    void buttonCountChanged();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    int indexOf(const QObject* segment) const;

    CIxoOptionGroupPrivate* d;
};
