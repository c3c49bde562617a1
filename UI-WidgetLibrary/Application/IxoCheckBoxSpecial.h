#pragma once
// A plain toolkit check box that the style draws by a role of its own.

#include <QCheckBox>

class CIxoCheckBoxSpecial : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoCheckBoxSpecial(QWidget* parent = nullptr) : QCheckBox(parent) {}

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.checkbox.special"); }
};
