#pragma once
// The toolkit's check box with a style role of its own, so that the style
// can draw it apart from the library's word-wrapping check box.

#include <QCheckBox>

class CIxoCheckBoxSpecial : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoCheckBoxSpecial(QWidget* parent = nullptr) : QCheckBox(parent) {}

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.checkbox.special"); }
};
