/*
 * Keeps the records of installed products in one JSON file, msi/products.json under the machine
 * root, whose "products" array holds one entry per product. Every call reads the whole file again
 * under a process-wide mutex, and products are keyed by their trimmed, upper-cased product code.
 * update wraps a load, the caller's change and an atomic rewrite through QSaveFile in a lock file,
 * so writers in other processes take turns. The read calls take only the mutex.
 */
#include "Platform/MsiProductDatabase.h"
#include "Platform/MachineRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>

namespace {

QMutex g_mutex; // one writer per process; the lock file orders processes

QString databasePath()
{
    return Machine::filePath(QStringLiteral("msi/products.json"));
}

// Texts and component states alike.
template <typename Value>
QJsonObject mapToJson(const QMap<QString, Value>& map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// Non-string values read as empty strings.
QMap<QString, QString> mapFromJson(const QJsonObject& object)
{
    QMap<QString, QString> map;
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

// Non-numeric values read as 0.
QMap<QString, int> statesFromJson(const QJsonObject& object)
{
    QMap<QString, int> map;
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toInt());
    return map;
}

QJsonObject toJson(const msiProduct_t& product)
{
    QJsonArray patches;
    for (const msiAppliedPatch_t& patch : product.patches)
        patches.append(QJsonObject{{QStringLiteral("PatchCode"), patch.patchCode},
                                   {QStringLiteral("DisplayName"), patch.displayName},
                                   {QStringLiteral("LocalPackage"), patch.localPackage}});
    QJsonObject object{{QStringLiteral("ProductCode"), product.productCode},
                       {QStringLiteral("UpgradeCode"), product.upgradeCode},
                       {QStringLiteral("PackageCode"), product.packageCode},
                       {QStringLiteral("Info"), mapToJson(product.info)},
                       {QStringLiteral("Components"), mapToJson(product.components)},
                       {QStringLiteral("Sources"), QJsonArray::fromStringList(product.sources)},
                       {QStringLiteral("LastUsedSource"), product.lastUsedSource},
                       {QStringLiteral("Properties"), mapToJson(product.properties)},
                       {QStringLiteral("Patches"), patches}};
    // Written only when a component is not local, as older databases lack it.
    if (!product.componentStates.isEmpty())
        object.insert(QStringLiteral("ComponentStates"), mapToJson(product.componentStates));
    return object;
}

msiProduct_t fromJson(const QJsonObject& object)
{
    // Missing keys read as empty strings, maps and lists, so a partial record still loads.
    msiProduct_t product;
    product.productCode = object.value(QStringLiteral("ProductCode")).toString();
    product.upgradeCode = object.value(QStringLiteral("UpgradeCode")).toString();
    product.packageCode = object.value(QStringLiteral("PackageCode")).toString();
    product.info = mapFromJson(object.value(QStringLiteral("Info")).toObject());
    product.components = mapFromJson(object.value(QStringLiteral("Components")).toObject());
    // A record without ComponentStates reads as an empty map, which toJson then leaves out again.
    product.componentStates = statesFromJson(object.value(QStringLiteral("ComponentStates")).toObject());
    for (const QJsonValue& source : object.value(QStringLiteral("Sources")).toArray())
        product.sources.append(source.toString());
    product.lastUsedSource = object.value(QStringLiteral("LastUsedSource")).toString();
    product.properties = mapFromJson(object.value(QStringLiteral("Properties")).toObject());
    for (const QJsonValue& value : object.value(QStringLiteral("Patches")).toArray()) {
        const QJsonObject patch = value.toObject();
        product.patches.append({patch.value(QStringLiteral("PatchCode")).toString(),
                                patch.value(QStringLiteral("DisplayName")).toString(),
                                patch.value(QStringLiteral("LocalPackage")).toString()});
    }
    return product;
}

// False when the file exists but cannot be read as a database: it is then
// left as it is rather than overwritten.
bool load(MsiProductDatabase::products_t* products)
{
    // Cleared first, so a false return never leaves stale entries for the caller.
    products->clear();
    QFile file(databasePath());
    // A missing file counts as an empty database, so the first update can create it.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    for (const QJsonValue& value : document.object().value(QStringLiteral("products")).toArray()) {
        const msiProduct_t product = fromJson(value.toObject());
        // Entries without a product code are dropped. When two entries share a key, the later one
        // is kept.
        if (!product.productCode.isEmpty())
            products->insert(MsiProductDatabase::key(product.productCode), product);
    }
    return true;
}

bool save(const MsiProductDatabase::products_t& products)
{
    QJsonArray array;
    for (const msiProduct_t& product : products)
        array.append(toJson(product));
    // QSaveFile writes to a temporary file and replaces the database only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(databasePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("products"), array}}).toJson());
    return file.commit();
}

} // namespace

namespace MsiProductDatabase {

QString key(const QString& productCode)
{
    // Example: " {abc-1} " becomes "{ABC-1}", so codes match regardless of case and surrounding
    // spaces.
    return productCode.trimmed().toUpper();
}

QList<msiProduct_t> products()
{
    QMutexLocker lock(&g_mutex);
    products_t all;
    // The load result is ignored here, so an unreadable file reads as no products. values()
    // returns them in key order.
    load(&all);
    return all.values();
}

bool find(const QString& productCode, msiProduct_t* product)
{
    QMutexLocker lock(&g_mutex);
    products_t all;
    load(&all);
    const auto it = all.constFind(key(productCode));
    if (it == all.constEnd())
        return false;
    // product may be null, so the caller can test for presence only.
    if (product)
        *product = it.value();
    return true;
}

bool update(const std::function<bool(products_t&)>& change)
{
    QMutexLocker lock(&g_mutex);
    // The folder must exist before the lock file or the database can be created in it.
    if (!QDir().mkpath(QFileInfo(databasePath()).absolutePath()))
        return false;
    QLockFile fileLock(databasePath() + QStringLiteral(".lock"));
    // QLockFile::lock waits until another process releases the lock.
    if (!fileLock.lock())
        return false;
    products_t all;
    // An unreadable database is left as it is, and change is not called.
    if (!load(&all))
        return false;
    // change edits the map in place; when it returns false, nothing is written.
    if (!change(all))
        return false;
    return save(all);
}

} // namespace MsiProductDatabase
