#pragma once
// The library's main command button, drawn by the style from gradient images
// in a positive or negative look.

#include <QPushButton>

class CIxoGradientButtonPrivate;

class CIxoGradientButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(ButtonType buttonType READ buttonType WRITE setButtonType)
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    enum ButtonType { Positive = 0, Negative = 1 };
    Q_ENUM(ButtonType)

    explicit CIxoGradientButton(QWidget* parent = nullptr, ButtonType type = Positive);
    ~CIxoGradientButton() override;

    ButtonType buttonType() const;
    void setButtonType(ButtonType type);
    QString styleRole() const;

    void setNativeStyle(bool bNative);
    bool nativeStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    CIxoGradientButtonPrivate* d;
    bool m_bNativeStyle = false;
};
