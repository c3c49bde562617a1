#pragma once
// For a label that stays on one line: sizes and signals as QCheckBox does.
// Labels that may wrap take CIxoCheckBox; the role name lets the style tell
// the two apart.

#include <QCheckBox>

class CIxoCheckBoxSpecial : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoCheckBoxSpecial(QWidget* parent = nullptr) : QCheckBox(parent) {}

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.checkbox.special"); }
};
