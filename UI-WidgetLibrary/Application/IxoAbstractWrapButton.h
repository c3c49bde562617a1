#pragma once
// Base of the check boxes and radio buttons whose text lives in a child
// label, so that it can wrap, be elided with a tool tip and carry links.

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>

class CIxoAbstractWrapButtonPrivate;
class QStyleOptionButton;

// The label that shows a wrap button's text. Presses outside a link fall
// through to the button underneath; a click on a link does not.
class CWrapLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CWrapLabel(QWidget* parent);

signals:
    void backgroundClicked();

public slots:
    void onLinkClicked(const QString& strLink);

public:
    void alignFor(Qt::LayoutDirection direction);

protected:
    bool event(QEvent* e) override;

private:
    bool m_bLinkClicked = false;
};

class CIxoAbstractWrapButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Qt::TextElideMode elideMode READ elideMode WRITE setElideMode)

public:
    explicit CIxoAbstractWrapButton(QWidget* parent = nullptr);
    ~CIxoAbstractWrapButton() override;

    bool wordWrap() const;
    void setWordWrap(bool bWrap);
    QString text() const;
    virtual void setText(const QString& text);
    Qt::TextElideMode elideMode() const;
    void setElideMode(Qt::TextElideMode mode);

    virtual void initStyleOption(QStyleOptionButton* option) const;
    virtual int labelIndent() const = 0;
    virtual QSize indicatorSize() const = 0;
    virtual int iconSpacing() const = 0;
    virtual QStyle::PrimitiveElement indicatorElement() const = 0;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

signals:
    void linkActivated(const QString& strLink);
    void linkHovered(const QString& link);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;

    QLabel* label() const;

private:
    CIxoAbstractWrapButtonPrivate* d;
};
