#pragma once
// A progress bar in named phases, one segment per unit of its range, in a
// dark or light scheme; the segment under the mouse is highlighted.

#include <QProgressBar>
#include <QStringList>

class CIxoPhasedProgressBarPrivate;

class CIxoPhasedProgressBar : public QProgressBar
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(Color color READ color WRITE setColor)
    Q_PROPERTY(QStringList phaseList READ phaseList WRITE setPhaseList)

public:
    enum Color { Dark = 0, Light = 1 };
    Q_ENUM(Color)

    explicit CIxoPhasedProgressBar(QWidget* parent = nullptr);
    ~CIxoPhasedProgressBar() override;

    QString styleRole() const;
    Color color() const;
    void setColor(Color color);
    QStringList phaseList() const;
    void setPhaseList(const QStringList& phases);
    QString phaseText(int index) const;
    void setPhaseText(int index, const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void updateTextWidth();
    QSize widened(QSize size) const;

    CIxoPhasedProgressBarPrivate* d;
};
