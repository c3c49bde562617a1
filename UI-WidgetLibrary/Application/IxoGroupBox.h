#pragma once
// A group box that the style draws in the library's look.

#include <QGroupBox>

class CIxoGroupBox : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoGroupBox(QWidget* parent = nullptr);
    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.groupbox"); }
};
