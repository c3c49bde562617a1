#pragma once
// A tool-tip window holding a row of clickable text buttons, one per action
// added to it. Installed as event filter on a widget it replaces that
// widget's tool tip: it shows under the cursor for three seconds, stays
// while the mouse is over it and hides when one of its actions triggers.

#include <QToolButton>
#include <QWidget>

class CIxoActionToolTipPrivate;

class CIxoActionToolTip : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoActionToolTip(QWidget* parent = nullptr);
    ~CIxoActionToolTip() override;

    QString styleRole() const;

    // Centres the tip on a global point and shows it; a timeout other than 0
    // hides it after that many milliseconds.
    void showAt(const QPoint& centre, int timeout);

    void setFadeIn(bool fade);
    bool fadeIn() const;
    void setFadeOut(bool fade);
    bool fadeOut() const;
    bool isFading() const;
    // Fades out whatever the flags say.
    void hideAnimated();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private:
    void fitWidthToButtons();

    CIxoActionToolTipPrivate* d = nullptr;
};

// One action of the tip: exactly as large as its text, and triggered by
// the press itself.
class CActionButton : public QToolButton
{
public:
    explicit CActionButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
