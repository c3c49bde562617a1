#pragma once
// A frameless pop-up container: a content widget over a background the
// style stretches as a nine-slice image, with fade slots. The window
// opacity a pop-up had when it was hidden (before a fade-out, for a faded
// pop-up) comes back with the next show.
// The owner decides when to show, fade and hide it; it has no timer.

#include <QPixmap>
#include <QWidget>

class CIxoPopupWidgetPrivate;

class CIxoPopupWidget : public QWidget
{
    Q_OBJECT

public:
    struct Borders {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    explicit CIxoPopupWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CIxoPopupWidget() override;

    QWidget* contentWidget() const;
    void setBackground(const QPixmap& image, int left, int top, int right, int bottom);
    QPixmap background() const;
    Borders backgroundBorders() const;

    void setVisible(bool visible) override;

public slots:
    virtual void fadeIn();
    virtual void fadeOut();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CIxoPopupWidgetPrivate* d = nullptr;
};

// The pop-up with the toast look; where and how long it shows is its
// owner's business.
class CIxoToast : public CIxoPopupWidget
{
    Q_OBJECT

public:
    explicit CIxoToast(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CIxoToast() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
