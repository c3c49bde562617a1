#pragma once
// What the styles of one process keep for each other. The installer builds a
// new style after every change of language; a later style takes what an
// earlier one decoded, loaded or read instead of doing it again.
//
// One rule for everything here: made by the first style that asks, shared
// (implicitly) by every later one, and released as a whole when the
// application object is destroyed, while pictures can still be released.
// Nothing here is released earlier, except through forgetLanguage.

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPixmap>
#include <QString>

#include <memory>
#include <typeinfo>

namespace StyleCache {

// The picture of a resource path, decoded once; null when the file is
// missing or does not decode.
QPixmap pixmap(const QString& path);
QImage image(const QString& path);
// Whether a picture of the path was asked for (decoded, or found missing or
// broken) in this process; for tests and benchmarks of lazy loading.
bool wasRead(const QString& path);

// The colour table every style starts from (defaultColorTable), built once.
QMap<int, QColor> colorTable();

// What one style layer loaded for one resource root. Each layer keeps its own
// kind, derived from this.
struct LayerSet {
    virtual ~LayerSet();
};

const LayerSet* findLayerSet(const std::type_info& kind, const QString& root);
void keepLayerSet(const std::type_info& kind, const QString& root, std::unique_ptr<LayerSet> set);

// The set of this kind kept for the root; null until a style kept one.
template <typename Set>
const Set* layerSet(const QString& root)
{
    return dynamic_cast<const Set*>(findLayerSet(typeid(Set), root));
}

template <typename Set>
void keepLayerSet(const QString& root, std::unique_ptr<Set> set)
{
    keepLayerSet(typeid(Set), root, std::unique_ptr<LayerSet>(std::move(set)));
}

// "Current Language" as last read or written (StyleLanguageSetting), with the
// identity of the settings store it belongs to.
struct Language {
    QString store;
    bool present = false;
    QString code;
};
// False when nothing is remembered.
bool rememberedLanguage(Language* language);
void rememberLanguage(const Language& language);
void forgetLanguage();

} // namespace StyleCache
