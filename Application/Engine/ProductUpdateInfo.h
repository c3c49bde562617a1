#pragma once
// One product row of the selection page as the update information
// describes it. The controller declares the signal that carries these rows
// but never emits it, so the fields have no defined meaning here.

#include <QMetaType>
#include <QString>
#include <QVector>

struct productUpdateInfo_t {
    QString productName;
    bool firstFlag = false;
    bool secondFlag = false;
    int state = 0;
    int secondNumber = 0;
    int thirdNumber = 0;
};

Q_DECLARE_METATYPE(productUpdateInfo_t)
Q_DECLARE_METATYPE(QVector<productUpdateInfo_t>)
