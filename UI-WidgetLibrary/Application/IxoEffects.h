#pragma once
// Four small animations, each driven by a QTimeLine whose frameChanged(int)
// feeds one slot: a whole window fading through its opacity, an opacity
// value faded for its owner's painting, a bouncing picture and a colour
// morph. GUI thread only.

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPixmap>

class QTimeLine;
class QWidget;

// Fades a window in and out over its window opacity, frames 0..255.
class CWindowFadeEffect : public QObject {
    Q_OBJECT
public:
    // The window is also the effect's parent; without a time line the effect
    // makes its own of 300 ms. The frame range 0..255 is set on either.
    explicit CWindowFadeEffect(QWidget* window, QTimeLine* timeLine = nullptr);
    ~CWindowFadeEffect() override;

    // 1: fade out; any other value: fade in.
    void setDirection(int direction);
    // Sets the duration; fading in, shows the window at opacity 0 first;
    // starts the time line unless it runs.
    void startFade(int milliseconds);
    bool isRunning() const;
    bool isFadingOut() const;
    QTimeLine* timeLine() const { return m_pTimeLine; }

private slots:
    void onFadeUpdated(int iProgress);
    // A fade turned round before its first frame never reports its start
    // frame again: it still ends hidden.
    void onFadeFinished();

private:
    QWidget* m_pWindow;
    QTimeLine* m_pTimeLine;
};

// Fades a value its owner paints with (0..1), frames 0..100 on its own
// time line of 300 ms.
class CFadeEffect : public QObject {
    Q_OBJECT
public:
    // The widget shown and repainted is the parent when that is a widget.
    CFadeEffect(QObject* parent, qreal* opacity, QTimeLine* timeLine = nullptr);
    ~CFadeEffect() override;

    void setDirection(int direction);
    void startFade(int milliseconds);
    bool isRunning() const;
    bool isFadingOut() const;

private slots:
    void onFadeUpdated(int iProgress);

private:
    QWidget* m_pWidget;
    QTimeLine* m_pTimeLine;
    qreal* m_pOpacity;
};

// Makes a picture bounce: it starts small, overshoots by the middle, holds
// and settles at its own size.
class CPixmapBouncer : public QObject {
    Q_OBJECT
public:
    explicit CPixmapBouncer(QObject* parent, QTimeLine* timeLine = nullptr);
    ~CPixmapBouncer() override;

    void setPixmap(const QPixmap& pixmap);
    // The smallest scale (1 - squash) and the largest (1 + overshoot).
    void setMinimumScale(double scale);
    void setMaximumScale(double scale);
    // Runs the frames 0..200 over the given time.
    void bounce(int milliseconds);
    void setDirection(bool backward);
    bool isRunning() const;
    QPixmap pixmap() const;
    QPixmap currentPixmap() const;

signals:
    void pixmapUpdated();

private slots:
    void onUpdatePixmap(int progress);

private:
    QTimeLine* m_pTimeLine;
    QImage m_sourceImage;
    QImage m_currentImage;
    double m_dSquash = 0.6;
    double m_dOvershoot = 0.3;
};

// Moves a colour from a start colour to an end colour.
class CColorMorpher : public QObject {
    Q_OBJECT
public:
    explicit CColorMorpher(QObject* parent, QTimeLine* timeLine = nullptr);
    ~CColorMorpher() override;

    void setStartColor(const QColor& color);
    void setEndColor(const QColor& color);
    void setColors(const QColor& start, const QColor& end);
    // Each component of the start colour minus frame times its step, kept
    // within 0..255.
    QColor currentColor() const;

signals:
    void colorUpdated();

public slots:
    void updateColor(int progress);

private:
    void computeDeltas();

    QTimeLine* m_pTimeLine;
    QColor m_startColor;
    QColor m_endColor;
    int m_iFrame = 0;
    double m_dRed = 0.0;
    double m_dGreen = 0.0;
    double m_dBlue = 0.0;
    double m_dAlpha = 0.0;
};
