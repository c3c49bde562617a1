#pragma once
// The library's one tool-tip window: a translucent frameless label whose
// background the style draws, fading in and out, placed beside the cursor
// within the screen, hidden by any click, key focus, wheel, leave or window
// (de)activation in the application and after an expiry time. It deletes
// itself whenever it is hidden.

#include <QBasicTimer>
#include <QLabel>
#include <QPointer>
#include <QRect>

class CWindowFadeEffect;

class CIxoToolTipLabel : public QLabel {
    Q_OBJECT
public:
    // The label that exists at the moment, if any (at most one).
    static CIxoToolTipLabel* instance;

    // Deletes the label that exists and takes its place; a child of the
    // widget (none for a timed tip).
    CIxoToolTipLabel(const QString& text, QWidget* widget);
    ~CIxoToolTipLabel() override;

    // Text, size, and the expiry timer started again.
    void setTipText(const QString& text);
    // The area of the widget in which the tip stays; a null widget is
    // refused while a rect is held.
    void setTipRect(QWidget* widget, const QRect& rect);
    // Beside the cursor, within the full rectangle of the screen.
    void placeAt(const QPoint& globalPos, QWidget* widget);
    // The text, widget or (when set) the rect's hold of the position differ.
    bool tipChanged(const QPoint& localPos, const QString& text, QWidget* widget) const;

    bool isFadingOut() const;
    bool isFadingIn() const;
    // Hidden, and so already asked to delete itself.
    bool isDeletePending() const { return m_bDeletePending; }
    QWidget* tipWidget() const { return m_pTipWidget; }
    QRect tipRect() const { return m_tipRect; }
    // The expiry time in milliseconds and its timer's id (0: not running).
    int expiryInterval() const { return m_iExpiryInterval; }
    int expiryTimerId() const { return m_expiryTimer.timerId(); }

    // A label centred on a point for a given time, outside the hover rules.
    static void showTimedTip(const QString& text, const QPoint& centre, int msecs, bool fade, bool deleteOnHide);

public slots:
    void onHideTip();
    void onShowTip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void restartExpiryTimer();
    QSize extraSize() const;
    void fitToScreen(const QRect& screen);

    QBasicTimer m_expiryTimer;
    int m_iExpiryInterval = 0;
    bool m_bTimed = false;
    bool m_bDeleteOnHide = false;
    bool m_bDeletePending = false;
    CWindowFadeEffect* m_pFade = nullptr;
    QRect m_tipRect;
    QPointer<QWidget> m_pTipWidget;
};
