#pragma once
// Paints a main-window or dialog background (title bar, tool bar, bottom
// strip) or a stretched picture, for previews of pages and dialogs.

#include <QPixmap>
#include <QWidget>

class CIxoDesignerBackgroundPrivate;

class CIxoDesignerBackground : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(QPixmap background READ background WRITE setBackground)
    Q_PROPERTY(BackgroundMode backgroundMode READ backgroundMode WRITE setBackgroundMode)

public:
    enum BackgroundMode { Custom = 0, Main = 1, Dialog = 2 };
    Q_ENUM(BackgroundMode)

    explicit CIxoDesignerBackground(QWidget* parent = nullptr);
    ~CIxoDesignerBackground() override;

    QString styleRole() const;
    QPixmap background() const;
    void setBackground(const QPixmap& background);
    BackgroundMode backgroundMode() const;
    void setBackgroundMode(BackgroundMode mode);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void paintTitleBar(QPainter* painter, int titleHeight) const;
    void paintBottomStrip(QPainter* painter, int stripHeight) const;

    CIxoDesignerBackgroundPrivate* d;
};
