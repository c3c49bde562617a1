#pragma once
// An overlay that fades its brush over its parent once, in one second, and
// deletes itself afterwards.

#include <QBrush>
#include <QWidget>

class QTimeLine;

class FaderWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QBrush fadeBrush READ fadeBrush WRITE setFadeBrush)
    Q_PROPERTY(int fadeDuration READ fadeDuration WRITE setFadeDuration)

public:
    // brushMode 0: the parent's window colour (white without a parent);
    // any other value: a plain marker brush the caller replaces.
    FaderWidget(QWidget* parent, int brushMode);

    QBrush fadeBrush() const { return m_fadeBrush; }
    void setFadeBrush(const QBrush& brush) { m_fadeBrush = brush; }
    // Kept for callers; the fade always runs one second.
    int fadeDuration() const { return m_duration; }
    void setFadeDuration(int milliseconds) { m_duration = milliseconds; }

    // Opacity runs from `from` to `to` over the time line.
    void start(double from, double to);
    void start() { start(1.0, 0.0); }

    // The opacity painted at the time line's current frame.
    double currentOpacity() const;

signals:
    void fadingDone();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimeLine* m_pTimeLine = nullptr;
    QBrush m_fadeBrush;
    int m_duration = 1000;
    double m_startOpacity = 1.0;
    double m_step = 0.0;
    bool m_done = false;
};
