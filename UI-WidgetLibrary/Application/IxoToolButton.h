#pragma once
// A tool button in the gradient look of the tool variant, sized like the
// gradient button and clicked at once by Return and Enter.

#include <QToolButton>

class CIxoToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoToolButton(QWidget* parent = nullptr);

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.button.gradient.Tool"); }
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
