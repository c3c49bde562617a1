/*
 * Encodes the controller's signal arguments as JSON for the driver's output lines. encodeArguments
 * walks a signal's parameters and passes each meta type id and value pointer to encodeArgument.
 * encodeArgument handles plain Qt types in a switch, then checks the engine's registered types one
 * by one. It uses the file's small encoders for pictures, teasers, product updates and vectors of
 * them. line turns a finished object into one output line.
 */
#include "tests/driver/program/SignalJson.h"

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/ErrorInfo.h"
#include "Application/Engine/ProductUpdateInfo.h"
#include "Application/Engine/TeaserUiInfo.h"
#include "Application/Settings/InstallerSilentMode.h"

#include <QJsonDocument>
#include <QPixmap>
#include <QStringList>

namespace {

// Only the picture's size is written, never its pixels; a null pixmap becomes JSON null.
QJsonValue encodePicture(const QPixmap& picture)
{
    if (picture.isNull())
        return QJsonValue(QJsonValue::Null);
    return QJsonObject{{QStringLiteral("width"), picture.width()}, {QStringLiteral("height"), picture.height()}};
}

QJsonObject encodeTeaser(const teaserUiInfo_t& teaser)
{
    QJsonObject texts;
    // JSON keys must be strings, so each language id key is written as its decimal text, e.g. 1033
    // becomes "1033".
    for (auto it = teaser.texts.cbegin(); it != teaser.texts.cend(); ++it)
        texts.insert(QString::number(it.key()), it.value());
    return QJsonObject{{QStringLiteral("picture"), encodePicture(teaser.picture)},
                       {QStringLiteral("pictureRtl"), encodePicture(teaser.pictureRtl)},
                       {QStringLiteral("texts"), texts}};
}

QJsonObject encodeProductUpdate(const productUpdateInfo_t& info)
{
    return QJsonObject{{QStringLiteral("productName"), info.productName},
                       {QStringLiteral("firstFlag"), info.firstFlag},
                       {QStringLiteral("secondFlag"), info.secondFlag},
                       {QStringLiteral("state"), info.state},
                       {QStringLiteral("secondNumber"), info.secondNumber},
                       {QStringLiteral("thirdNumber"), info.thirdNumber}};
}

template <typename T, typename Encode>
QJsonArray encodeVector(const QVector<T>& items, Encode encode)
{
    QJsonArray array;
    for (const T& item : items)
        array.append(encode(item));
    return array;
}

template <typename T>
const T& as(const void* value)
{
    return *static_cast<const T*>(value);
}

} // namespace

namespace SignalJson {

QJsonValue encodeArgument(int typeId, const void* value)
{
    switch (typeId) {
    case QMetaType::Bool:
        return as<bool>(value);
    case QMetaType::Int:
        return as<int>(value);
    case QMetaType::UInt:
        // Unsigned and 64-bit values go out as double, which is exact only up to 2^53.
        return double(as<uint>(value));
    case QMetaType::LongLong:
        return double(as<qlonglong>(value));
    case QMetaType::ULongLong:
        return double(as<qulonglong>(value));
    case QMetaType::Double:
        return as<double>(value);
    case QMetaType::QString:
        return as<QString>(value);
    case QMetaType::QStringList:
        return QJsonArray::fromStringList(as<QStringList>(value));
    default:
        break;
    }
    // qMetaTypeId values are known only at run time, so the engine's types cannot be case labels
    // and are compared here one by one.
    if (typeId == qMetaTypeId<CInstallationController::operationType>())
        return int(as<CInstallationController::operationType>(value));
    if (typeId == qMetaTypeId<errorInfo_t*>())
        return encodeErrorInfo(as<errorInfo_t*>(value));
    // Registered by name only (it has no compile-time meta type).
    if (typeId == QMetaType::type("installerSilentMode_t")) {
        QJsonArray flags;
        for (bool flag : as<installerSilentMode_t>(value).flags)
            flags.append(flag);
        return flags;
    }
    if (typeId == qMetaTypeId<teaserUiInfo_t>())
        return encodeTeaser(as<teaserUiInfo_t>(value));
    if (typeId == qMetaTypeId<QVector<teaserUiInfo_t> >())
        return encodeVector(as<QVector<teaserUiInfo_t> >(value), encodeTeaser);
    if (typeId == qMetaTypeId<productUpdateInfo_t>())
        return encodeProductUpdate(as<productUpdateInfo_t>(value));
    if (typeId == qMetaTypeId<QVector<productUpdateInfo_t> >())
        return encodeVector(as<QVector<productUpdateInfo_t> >(value), encodeProductUpdate);
    // Any other type is named but not encoded, e.g. {"type":"QVariant"}.
    return QJsonObject{{QStringLiteral("type"), QString::fromLatin1(QMetaType::typeName(typeId))}};
}

QJsonArray encodeArguments(const QMetaMethod& signal, void** arguments)
{
    QJsonArray encoded;
    // Parameters are read in declaration order, so positions in the array match the signal's
    // parameter list.
    for (int index = 0; index < signal.parameterCount(); ++index)
        encoded.append(encodeArgument(signal.parameterType(index), arguments[index + 1]));
    return encoded;
}

QJsonValue encodeErrorInfo(const errorInfo_t* info)
{
    if (!info)
        return QJsonValue(QJsonValue::Null);
    // style is converted to double before encoding; msgId and msgText go in as they are.
    return QJsonObject{{QStringLiteral("msgId"), info->msgId},
                       {QStringLiteral("msgText"), info->msgText},
                       {QStringLiteral("style"), double(info->style)}};
}

QByteArray line(const QJsonObject& object)
{
    // Compact output has no inner newlines, so each object is exactly one line of output.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace SignalJson
