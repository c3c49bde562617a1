#pragma once
// One teaser frame of the progress page.

#include <QMap>
#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <QVector>

struct teaserUiInfo_t {
    QPixmap picture;
    // The picture for right-to-left languages.
    QPixmap pictureRtl;
    // Language id to text.
    QMap<uint, QString> texts;
};

Q_DECLARE_METATYPE(teaserUiInfo_t)
Q_DECLARE_METATYPE(QVector<teaserUiInfo_t>)
