/*
 * Declares the check box with a readOnly property, a style role that depends on kind, and
 * overrides of the wrapping base's indicator and label metrics; its state lives in the private
 * part behind d.
 */
#pragma once
// The library's check box: a word-wrapping button with a read-only mode and
// the toolkit check box's stateChanged(int).

#include "UI-WidgetLibrary/Application/IxoAbstractWrapButton.h"

class CIxoCheckBoxPrivate;

class CIxoCheckBox : public CIxoAbstractWrapButton
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly)

public:
    // kind 1 makes the style role end in ".user"; other values leave it plain.
    explicit CIxoCheckBox(QWidget* parent = nullptr, int kind = 0);
    ~CIxoCheckBox() override;

    QString styleRole() const;

    void setCheckState(Qt::CheckState state);
    Qt::CheckState checkState() const;

    void setReadOnly(bool bReadOnly);
    bool readOnly() const;

    void initStyleOption(QStyleOptionButton* option) const override;
    int labelIndent() const override;
    QSize indicatorSize() const override;
    int iconSpacing() const override;
    QStyle::PrimitiveElement indicatorElement() const override;

signals:
    // Only Qt::Checked or Qt::Unchecked, once per toggle.
    void stateChanged(int state);

protected:
    bool event(QEvent* e) override;

private slots:
    void onToggled(bool bChecked);

private:
    QPalette readOnlyPalette(const QPalette& palette) const;
    void applyLabelPalette(const QPalette& palette);
    void setOwnPalette(const QPalette& palette);

    CIxoCheckBoxPrivate* d;
};
