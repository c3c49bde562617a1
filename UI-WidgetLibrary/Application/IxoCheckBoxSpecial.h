#pragma once
// Qt's QCheckBox unchanged, tagged with a role name that the style looks
// up: a one-line check box in the installer's look, for callers that need
// no wrapping text.

#include <QCheckBox>

class CIxoCheckBoxSpecial : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoCheckBoxSpecial(QWidget* parent = nullptr) : QCheckBox(parent) {}

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.checkbox.special"); }
};
