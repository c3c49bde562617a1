/*
 * Declares the widget that steps through a list of pixmaps at a settable frame rate and paints the
 * current one, or a spinner of settable size. Frames can be replaced, added, cleared or reduced to
 * one pixmap. Start, stop and fade-out are slots. Each frame change, each completed loop and the
 * end of a fade-out is reported by signal. The widget's state sits behind a private pointer.
 */
#pragma once
// A looping frame animation, the library's wait indicator. Without frames of
// its own it runs the style's spinner.

#include <QList>
#include <QPixmap>
#include <QWidget>

class CIxoAnimationWidgetPrivate;

class CIxoAnimationWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int frameRate READ frameRate WRITE setFrameRate)
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(QSize spinnerSize READ spinnerSize WRITE setSpinnerSize NOTIFY spinnerSizeChanged)

public:
    CIxoAnimationWidget(QWidget* parent, const QList<QPixmap>& frames, bool white = false);
    ~CIxoAnimationWidget() override;

    QString styleRole() const;

    int frameRate() const;
    void setFrameRate(int fps);
    QSize spinnerSize() const;
    void setSpinnerSize(const QSize& size);

    int frameCount() const;
    bool isRunning() const;
    void addFrame(const QPixmap& frame);
    void setFrames(const QList<QPixmap>& frames);
    void setPixmap(const QPixmap& pixmap);
    void clearFrames();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void stop();
    void start();
    void fadeOut();

signals:
    void loopCompleted();
    void frameChanged(int ind);
    void fadeOutCompleted();
    void spinnerSizeChanged();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private slots:
    void onFrameChange();
    void onFadeTimeout();
    void onLoopCompleted();

private:
    void loadStyleFrames();

    CIxoAnimationWidgetPrivate* d;
    bool m_bStaticImage = false;
};
