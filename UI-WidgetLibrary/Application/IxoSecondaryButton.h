#pragma once
// The link-like or small secondary button. Its kind picks its font role,
// style role and a graphic from the style; the style draws the whole button.

#include <QPushButton>

class CIxoSecondaryButtonPrivate;

class CIxoSecondaryButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(iconType buttonType READ buttonType WRITE setButtonType)
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool invertedLook READ invertedLook WRITE setInvertedLook)
    Q_PROPERTY(QSizePolicy sizePolicy READ sizePolicy WRITE setSizePolicy)

public:
    enum iconType {
        TextLink = 0,
        TextLinkWhite = 1,
        Secondary = 2,
        UserDefined = 3,
        SyncDoneInfoHideShow = 4,
        SyncDoneInfoDetail = 5,
        PlainLinkUnderlined = 6
    };
    Q_ENUM(iconType)

    explicit CIxoSecondaryButton(QWidget* parent = nullptr);
    ~CIxoSecondaryButton() override;

    QString styleRole() const;
    iconType buttonType() const;
    void setButtonType(iconType type);
    bool wordWrap() const;
    void setWordWrap(bool bWrap);
    bool invertedLook() const;
    void setInvertedLook(bool bInverted);

    using QWidget::setSizePolicy;
    void setSizePolicy(QSizePolicy policy);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

signals:
    void menuAboutToShow();
    void menuHidden();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QSize oneLineSizeHint() const;
    void applySizePolicy(QSizePolicy policy, bool bWrap);
    // Width the painted graphic and its spacing take from the text.
    int graphicRoom() const;

    CIxoSecondaryButtonPrivate* d;
};
