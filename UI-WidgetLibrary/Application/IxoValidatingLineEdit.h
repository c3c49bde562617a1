#pragma once
// A line edit whose button becomes a busy indicator while a validation runs,
// and whose frame the style draws in an error look while it is in error.

#include "UI-WidgetLibrary/Application/IxoLineEditV2.h"

class CIxoValidatingLineEditPrivate;

class CIxoValidatingLineEdit : public CIxoLineEditV2
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoValidatingLineEdit(QWidget* parent = nullptr);
    ~CIxoValidatingLineEdit() override;

    bool isValidationOngoing() const;
    bool errorState() const;
    int currentFrame() const;
    int frameCount() const;

public slots:
    void setValidationOngoing(bool bOn);
    void setErrorState(bool bOn);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void paintFrame(QPainter* painter, const QStyleOptionFrame& option) override;

private:
    CIxoValidatingLineEditPrivate* d = nullptr;
};
