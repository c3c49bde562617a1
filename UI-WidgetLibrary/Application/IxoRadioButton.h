/*
 * Declares two radio buttons on the library's wrapping-button base. Each exposes a read-only
 * com_brelt_qstyleRole property through styleRole(), gives the base its own indicator size,
 * primitive element, label indent and icon spacing, and overrides checkStateSet().
 */
#pragma once
// The library's radio buttons: word-wrapping, auto-exclusive buttons, and the
// variant that marks a conflicting choice.

#include "UI-WidgetLibrary/Application/IxoAbstractWrapButton.h"

class CIxoRadioButton : public CIxoAbstractWrapButton
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoRadioButton(QWidget* parent = nullptr);
    CIxoRadioButton(const QString& text, QWidget* parent = nullptr);

    QString styleRole() const;

    int labelIndent() const override;
    QSize indicatorSize() const override;
    int iconSpacing() const override;
    QStyle::PrimitiveElement indicatorElement() const override;

protected:
    void checkStateSet() override;
};

// Unlike CIxoRadioButton it has no constructor taking text, but it overrides the same members.
class CIxoConflictRadioButton : public CIxoAbstractWrapButton
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoConflictRadioButton(QWidget* parent = nullptr);

    QString styleRole() const;

    int labelIndent() const override;
    QSize indicatorSize() const override;
    int iconSpacing() const override;
    QStyle::PrimitiveElement indicatorElement() const override;

protected:
    void checkStateSet() override;
};
