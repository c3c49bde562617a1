#pragma once
// A check box without word wrapping or a read-only mode: the toolkit's own,
// named to the style so that it can be given a look apart from the others.

#include <QCheckBox>

class CIxoCheckBoxSpecial : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoCheckBoxSpecial(QWidget* parent = nullptr) : QCheckBox(parent) {}

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.checkbox.special"); }
};
