#pragma once
// How the style turns image names into pixmaps, icons and tables. Names are
// relative to the image folder ("<resource root>Images/"); a file that does
// not exist or does not decode leaves its target as it was, silently.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMargins>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>

#include "UI-WidgetLibrary-Style/Application/StyleLazyPictures.h"

// The six id-keyed tables of one style layer.
struct CIxoStyleTables {
    QMap<int, QIcon> icons;
    QMap<int, QSize> iconSizes; // size in which the icon of an id is rendered
    QMap<int, QPixmap> pixmaps;
    QSet<int> mirroredIds;      // icons mirrored in right-to-left layout
    QMap<int, QMargins> margins; // nine-slice borders: left, top, right, bottom
    QMap<int, QColor> colors;

    // An absent row gives an invalid colour, respectively zero margins.
    QColor color(int index) const { return colors.value(index); }
    QMargins marginsOf(int id) const { return margins.value(id); }
    // Inserts every entry, replacing rows with the same index.
    void addColors(const QMap<int, QColor>& more)
    {
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            colors.insert(it.key(), it.value());
    }
};

// The two file-name rules of state icons.
enum class StateIconNaming { Common, Windows };

namespace StyleImageLoading {

// Loads path into *slot, decoded once per process (StyleCache); a missing
// file leaves *slot unchanged.
void loadInto(QPixmap* slot, const QString& path);
// The same, when the slot is first asked for.
void loadInto(CIxoLazyPixmap* slot, const QString& path);

// The six check-indicator files of a base name, in slot order: off-normal,
// off-mouse-over, off-disabled, on-normal, on-mouse-over, on-disabled.
extern const char* const kIndicatorSuffixes[6];

// A state icon from the files of one base path. *lastSize becomes the size
// of the last file that loaded (0 x 0 when none did).
QIcon loadStateIcon(const QString& basePath, StateIconNaming naming, QSize* lastSize);

// A state icon written into the icon table, and its size into the icon
// size table, under id, whether or not any file loaded.
void loadStateIconRow(CIxoStyleTables* tables, const QString& basePath, StateIconNaming naming, int id);

// An icon from base + "_<w>x<h>.png" per size (the base itself for an empty
// list). Writes the icon and its size into the tables unless nothing loaded.
void loadSizedImage(CIxoStyleTables* tables, const QString& basePath, int id, const QList<QSize>& sizes);

// "GradientButton/<kind>_<state>.png" with the colours; the image is read
// when first asked for.
LazyGradient_t gradientButtonPixmap(const QString& imagesPath, const char* kind, const char* state,
                                    const QColor& first, const QColor& second);

// The four records of one kind, in the order normal, pressed, mouse-over,
// disabled, from the state words of the same order. Pressed swaps the
// colours; disabled fades both to alpha 102.
void loadGradientStates(LazyGradient_t* records, const QString& imagesPath, const char* kind,
                        const char* const words[4], const QColor& first, const QColor& second);

RotatedImagePair_t loadRotatedImagePair(const QString& path);

// Frames of a pattern with "%1" for the number, numbers first .. first + count - 1,
// each read when first asked for.
void loadNumberedFrames(CIxoLazyPixmap* frames, const QString& pattern, int first, int count);

} // namespace StyleImageLoading
