#pragma once
// A one-line notice with a close button that slides in beside a point while
// fading in, rests two seconds and slides back while fading out.

#include <QWidget>

class CIxoRestoreToolTipPrivate;
class QLabel;
class QTimeLine;
class QToolButton;

class CIxoRestoreToolTip : public QWidget
{
    Q_OBJECT

public:
    explicit CIxoRestoreToolTip(QWidget* parent = nullptr);
    ~CIxoRestoreToolTip() override;

    void setText(const QString& text);
    // Shows the tip beside a global point.
    void showAt(const QPoint& position);

    // A tip on the widget that deletes itself once it has gone.
    static CIxoRestoreToolTip* showRestoreTip(const QString& text, const QPoint& position, QWidget* widget);

    QLabel* label() const;
    QToolButton* closeButton() const;
    QTimeLine* timeLine() const;

public slots:
    void onMoved(int frame);

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CIxoRestoreToolTipPrivate* d = nullptr;
};
