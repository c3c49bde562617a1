#pragma once
// A one-line label that the style paints (optionally with a shadow and a
// fade-out of text that does not fit) and that can show its whole text as
// a tool tip when it does not fit.

#include <QWidget>

class CIxoTextLabelPrivate;

class CIxoTextLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(QString text READ text WRITE setText USER true)
    Q_PROPERTY(bool fade READ fade WRITE setFade)
    Q_PROPERTY(bool shadow READ shadow WRITE setShadow)
    Q_PROPERTY(bool fadeTextToolTip READ fadeTextToolTip WRITE setFadeTextToolTip)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)

public:
    explicit CIxoTextLabel(QWidget* parent = nullptr);
    ~CIxoTextLabel() override;

    QString styleRole() const;
    QString text() const;
    void setText(const QString& text);
    bool fade() const;
    bool shadow() const;
    bool fadeTextToolTip() const;
    void setFadeTextToolTip(bool enabled);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    // Painting opacity; a change shows at the next paint.
    double opacity() const;
    void setOpacity(double opacity);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

public slots:
    void setShadow(bool enabled);
    void setFade(bool enabled);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    CIxoTextLabelPrivate* d = nullptr;
};
