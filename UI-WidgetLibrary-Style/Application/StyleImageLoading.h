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
#include <QSharedPointer>
#include <QSize>
#include <QString>

#include "UI-WidgetLibrary-Style/Application/StyleLazyPictures.h"

// The two file-name rules of state icons.
enum class StateIconNaming { Common, Windows };

// A row of an icon or pixmap table, read when first asked for. Copies of a
// table share their rows, so a row is read once for every style of a root.
class CIxoLazyTableRow
{
public:
    // A state icon from the files of one base path: always in its table,
    // with the size of the last file that loaded (0 x 0 when none did).
    static QSharedPointer<const CIxoLazyTableRow> stateIcon(const QString& basePath, StateIconNaming naming);
    // An icon from base + "_<w>x<h>.png" per size (the base itself for an
    // empty list): in its table only when a file loads.
    static QSharedPointer<const CIxoLazyTableRow> sizedIcon(const QString& basePath, const QList<QSize>& sizes);
    // One file: always in its table, empty when the file is missing or broken.
    static QSharedPointer<const CIxoLazyTableRow> pixmap(const QString& path);

    bool isPresent() const;
    QIcon icon() const;
    QSize iconSize() const;
    QPixmap pixmapValue() const;

private:
    enum Kind { StateIcon, SizedIcon, Pixmap };
    CIxoLazyTableRow(Kind kind, const QString& path) : m_kind(kind), m_path(path) {}
    void read() const;

    Kind m_kind;
    QString m_path;
    StateIconNaming m_naming = StateIconNaming::Common;
    QList<QSize> m_sizes;
    mutable bool m_read = false;
    mutable QIcon m_icon;
    mutable QSize m_iconSize;
    mutable QPixmap m_pixmap;
};

// The id-keyed tables of one style layer. Icons and pixmaps are read when
// first asked for.
struct CIxoStyleTables {
    using Row = QSharedPointer<const CIxoLazyTableRow>;
    QMap<int, Row> iconRows;   // icons with the size in which each is rendered
    QMap<int, Row> pixmapRows;
    QSet<int> mirroredIds;      // icons mirrored in right-to-left layout
    QMap<int, QMargins> margins; // nine-slice borders: left, top, right, bottom
    QMap<int, QColor> colors;

    bool hasIcon(int id) const
    {
        const Row row = iconRows.value(id);
        return row && row->isPresent();
    }
    // An absent row gives a null icon, a size of 0 x 0, respectively a null pixmap.
    QIcon icon(int id) const { return hasIcon(id) ? iconRows.value(id)->icon() : QIcon(); }
    QSize iconSize(int id) const { return hasIcon(id) ? iconRows.value(id)->iconSize() : QSize(); }
    bool hasPixmap(int id) const { return pixmapRows.contains(id); }
    QPixmap pixmap(int id) const { return hasPixmap(id) ? pixmapRows.value(id)->pixmapValue() : QPixmap(); }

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

// A state icon row of the icon table under id, whether or not any file
// loads; read when first asked for.
void loadStateIconRow(CIxoStyleTables* tables, const QString& basePath, StateIconNaming naming, int id);

// A sized icon row of the icon table under id (CIxoLazyTableRow::sizedIcon).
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
