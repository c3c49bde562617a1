/*
 * A process-wide cache, guarded by one mutex, of pictures loaded by path, the default colour
 * table, per-type layer sets keyed by resource root and the remembered language. The store is
 * created on first use and freed by a post routine once QCoreApplication is destroyed; a call
 * after that builds a fresh, empty store.
 */
#include "UI-WidgetLibrary-Style/Application/StyleCache.h"

#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <map>
#include <typeindex>
#include <utility>

namespace StyleCache {

namespace {

struct Store {
    QHash<QString, QPixmap> pixmaps;
    QHash<QString, QImage> images;
    bool colorsBuilt = false;
    QMap<int, QColor> colors;
    std::map<std::pair<std::type_index, QString>, std::unique_ptr<LayerSet>> layerSets;
    bool languageKnown = false;
    Language language;
};

QMutex g_mutex;
Store* g_store = nullptr;

void release()
{
    Store* store = nullptr;
    {
        QMutexLocker lock(&g_mutex);
        store = g_store;
        g_store = nullptr;
    }
    // Deleted outside the lock, after the pointer is cleared, so the destructors run without
    // holding the mutex.
    delete store;
}

// The caller holds g_mutex.
Store& store()
{
    if (!g_store) {
        g_store = new Store;
        // Registered each time a store is created, so one made after a release is freed too.
        qAddPostRoutine(release);
    }
    return *g_store;
}

template <typename Picture>
Picture cached(QHash<QString, Picture> Store::*pictures, const QString& path)
{
    QMutexLocker lock(&g_mutex);
    QHash<QString, Picture>& known = store().*pictures;
    const auto found = known.constFind(path);
    if (found != known.constEnd())
        return *found;
    Picture picture;
    // A failed load is stored as a null picture, so later calls for that path return null without
    // trying again.
    picture.load(path);
    known.insert(path, picture);
    return picture;
}

} // namespace

LayerSet::~LayerSet() = default;

QPixmap pixmap(const QString& path)
{
    return cached(&Store::pixmaps, path);
}

QImage image(const QString& path)
{
    return cached(&Store::images, path);
}

bool wasRead(const QString& path)
{
    QMutexLocker lock(&g_mutex);
    // True once either cache holds the path, even when that load failed.
    return store().pixmaps.contains(path) || store().images.contains(path);
}

QMap<int, QColor> colorTable()
{
    QMutexLocker lock(&g_mutex);
    Store& cache = store();
    if (!cache.colorsBuilt) {
        cache.colors = defaultColorTable();
        cache.colorsBuilt = true;
    }
    return cache.colors;
}

const LayerSet* findLayerSet(const std::type_info& kind, const QString& root)
{
    QMutexLocker lock(&g_mutex);
    const auto& sets = store().layerSets;
    const auto found = sets.find(std::make_pair(std::type_index(kind), root));
    // The pointer stays valid until the store is released, since kept sets are never replaced or
    // removed.
    return found == sets.end() ? nullptr : found->second.get();
}

void keepLayerSet(const std::type_info& kind, const QString& root, std::unique_ptr<LayerSet> set)
{
    QMutexLocker lock(&g_mutex);
    // The first set kept for a root stays, so that one found earlier stays valid.
    store().layerSets.emplace(std::make_pair(std::type_index(kind), root), std::move(set));
}

bool rememberedLanguage(Language* language)
{
    QMutexLocker lock(&g_mutex);
    const Store& cache = store();
    if (cache.languageKnown)
        *language = cache.language;
    return cache.languageKnown;
}

void rememberLanguage(const Language& language)
{
    QMutexLocker lock(&g_mutex);
    store().language = language;
    store().languageKnown = true;
}

void forgetLanguage()
{
    QMutexLocker lock(&g_mutex);
    // Does not create a store just to clear it.
    if (!g_store)
        return;
    g_store->languageKnown = false;
    g_store->language = Language();
}

} // namespace StyleCache
