#pragma once
// A painted, word-wrapped label whose lines can be spaced apart or pulled
// together (down to lines drawn on top of each other). It answers
// height-for-width so that layouts give it the height of its wrapped text.

#include <QWidget>

class CIxoOverlappingLabelPrivate;

class CIxoOverlappingLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(QString text READ text WRITE setText USER true)
    Q_PROPERTY(int lineSpacing READ lineSpacing WRITE setLineSpacing)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)

public:
    explicit CIxoOverlappingLabel(QWidget* parent = nullptr);
    ~CIxoOverlappingLabel() override;

    QString styleRole() const;
    QString text() const;
    // Pixels added between lines as stored; negative values pull lines together.
    int lineSpacing() const;
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

public slots:
    void setText(const QString& text);
    // Ignored unless smaller than the font height minus one.
    void setLineSpacing(int spacing);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int effectiveLineSpacing(const QFontMetrics& metrics) const;
    int heightWithSpacing(const QFontMetrics& metrics, const QRect& bounds) const;
    QRect textBounds(const QFontMetrics& metrics, const QRect& rect) const;

    CIxoOverlappingLabelPrivate* d = nullptr;
};
