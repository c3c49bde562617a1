#pragma once
// The library's progress bar: the style draws it, and while shown a highlight
// sweeps across it again and again, resting two seconds between sweeps. The
// sweep keeps its pace but is drawn at most 30 times a second, and a hidden
// bar keeps no timer running. A new value is drawn with the next frame.

#include <QProgressBar>

class CIxoProgressBarPrivate;

class CIxoProgressBar : public QProgressBar
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(int busyTimeout READ busyTimeout WRITE setBusyTimeout)
    Q_PROPERTY(bool isBusy READ isBusy)

public:
    explicit CIxoProgressBar(QWidget* parent = nullptr);
    ~CIxoProgressBar() override;

    virtual QString styleRole() const;
    int busyTimeout() const;
    bool isBusy() const;

public slots:
    void setBusyTimeout(int iTimeout);
    // Takes the value and draws it with the next frame: the toolkit's bar
    // would paint at once for each value, however often they come.
    void setValue(int value);

protected slots:
    void onBusyTimerTimeout();
    void continueBusyTimer();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    CIxoProgressBarPrivate* d;
};
