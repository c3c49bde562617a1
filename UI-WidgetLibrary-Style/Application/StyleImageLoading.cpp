/*
 * Builds the style's pictures from files under the image folder, and every read goes through
 * StyleCache. A state icon takes one file for each icon mode, trying that mode's suffixes in
 * order. A table row (CIxoLazyTableRow) stores only its kind and path, reads its files the first
 * time icon(), iconSize(), pixmapValue() or isPresent() needs them, and keeps the result in
 * mutable fields. Gradient-button records and numbered frames fill CIxoLazyPixmap slots through
 * loadInto.
 */
#include "UI-WidgetLibrary-Style/Application/StyleImageLoading.h"

#include "UI-WidgetLibrary-Style/Application/StyleCache.h"

#include <QTransform>

namespace StyleImageLoading {

namespace {

// One icon mode and the file suffixes that may supply it, tried in list order; the first file that
// loads is used.
struct StateFiles {
    QIcon::Mode mode;
    QStringList suffixes;
};

const QList<StateFiles>& commonStateFiles()
{
    // Common naming: a mode's suffixes are tried in this order, so Selected uses "_DOWN.png" only
    // when "_PRESSED.png" does not load, and Disabled has a single spelling.
    static const QList<StateFiles> kFiles = {
        {QIcon::Normal, {QStringLiteral("_NORMAL.png"), QStringLiteral("NORMAL.png")}},
        {QIcon::Active, {QStringLiteral("_MOUSEOVER.png"), QStringLiteral("MOUSEOVER.png")}},
        {QIcon::Selected, {QStringLiteral("_PRESSED.png"), QStringLiteral("_DOWN.png")}},
        {QIcon::Disabled, {QStringLiteral("_DISABLED.png")}},
    };
    return kFiles;
}

const QList<StateFiles>& windowsStateFiles()
{
    // Windows naming accepts more spellings for each mode, in upper and lower case and with "-" or
    // "_" separators.
    static const QList<StateFiles> kFiles = {
        {QIcon::Normal,
         {QStringLiteral("_NORMAL.png"), QStringLiteral("-NORMAL.png"), QStringLiteral("NORMAL.png"),
          QStringLiteral("_normal.png")}},
        {QIcon::Active,
         {QStringLiteral("_MOUSEOVER.png"), QStringLiteral("-MOUSEOVER.png"), QStringLiteral("MOUSEOVER.png"),
          QStringLiteral("_mouseover.png"), QStringLiteral("_hover.png")}},
        {QIcon::Selected,
         {QStringLiteral("_PRESSED.png"), QStringLiteral("_pressed.png"), QStringLiteral("DOWN.png"),
          QStringLiteral("_SELECTED.png"), QStringLiteral("-SELECTED.png")}},
        {QIcon::Disabled, {QStringLiteral("_DISABLED.png"), QStringLiteral("-DISABLED.png"), QStringLiteral("_disabled.png")}},
    };
    return kFiles;
}

} // namespace

// The index in this array is the slot index, so the order must match the slots that indicator
// tables fill.
const char* const kIndicatorSuffixes[6] = {"_OFF_NORMAL.png", "_OFF_MOUSEOVER.png", "_OFF_DISABLED.png",
                                           "_ON_NORMAL.png",  "_ON_MOUSEOVER.png",  "_ON_DISABLED.png"};

void loadInto(QPixmap* slot, const QString& path)
{
    const QPixmap pixmap = StyleCache::pixmap(path);
    // A null result from the cache leaves the previous pixmap in place, so an earlier fallback
    // survives a missing file.
    if (!pixmap.isNull())
        *slot = pixmap;
}

void loadInto(CIxoLazyPixmap* slot, const QString& path)
{
    slot->addFile(path);
}

// Walks the modes in list order, and inside each mode tries suffixes until one loads. scratch
// holds the last picture that loaded, so *lastSize comes from the last mode found. For example,
// with only NORMAL and DISABLED files at 24 x 24 the result is 24 x 24; with no file at all it is
// 0 x 0.
QIcon loadStateIcon(const QString& basePath, StateIconNaming naming, QSize* lastSize)
{
    QIcon icon;
    QPixmap scratch;
    const bool windows = naming == StateIconNaming::Windows;
    // A tool-bar toggle shows its pressed picture while it is switched on.
    const bool toolbar = windows && basePath.contains(QLatin1String("TOOLBAR"));
    for (const StateFiles& files : windows ? windowsStateFiles() : commonStateFiles()) {
        for (const QString& suffix : files.suffixes) {
            const QPixmap pixmap = StyleCache::pixmap(basePath + suffix);
            if (pixmap.isNull())
                continue;
            scratch = pixmap;
            // For a tool-bar base path the pressed file becomes the Normal/On pixmap, so such an
            // icon has no Selected/Off entry.
            if (files.mode == QIcon::Selected && toolbar)
                icon.addPixmap(pixmap, QIcon::Normal, QIcon::On);
            else
                icon.addPixmap(pixmap, files.mode, QIcon::Off);
            // Stops at the first suffix that loads, so later spellings of the same mode are
            // ignored.
            break;
        }
    }
    if (lastSize)
        *lastSize = scratch.isNull() ? QSize(0, 0) : scratch.size();
    return icon;
}

void loadStateIconRow(CIxoStyleTables* tables, const QString& basePath, StateIconNaming naming, int id)
{
    // QMap::insert replaces any row already stored under this id; no file is read until the row is
    // first used.
    tables->iconRows.insert(id, CIxoLazyTableRow::stateIcon(basePath, naming));
}

void loadSizedImage(CIxoStyleTables* tables, const QString& basePath, int id, const QList<QSize>& sizes)
{
    tables->iconRows.insert(id, CIxoLazyTableRow::sizedIcon(basePath, sizes));
}

LazyGradient_t gradientButtonPixmap(const QString& imagesPath, const char* kind, const char* state,
                                    const QColor& first, const QColor& second)
{
    LazyGradient_t record;
    // For kind "k" and state "s" the name is "GradientButton/k_s.png", appended directly to
    // imagesPath.
    const QString name = QStringLiteral("GradientButton/%1_%2.png").arg(QLatin1String(kind), QLatin1String(state));
    loadInto(&record.image, imagesPath + name);
    record.first = first;
    record.second = second;
    return record;
}

void loadGradientStates(LazyGradient_t* records, const QString& imagesPath, const char* kind,
                        const char* const words[4], const QColor& first, const QColor& second)
{
    // An alpha of 102 out of 255 is about 40 % opacity, applied only to the disabled record's
    // colours.
    QColor firstFaded = first, secondFaded = second;
    firstFaded.setAlpha(102);
    secondFaded.setAlpha(102);
    records[0] = gradientButtonPixmap(imagesPath, kind, words[0], first, second);
    // Pressed uses the colours swapped, and mouse-over keeps the normal order.
    records[1] = gradientButtonPixmap(imagesPath, kind, words[1], second, first);
    records[2] = gradientButtonPixmap(imagesPath, kind, words[2], first, second);
    records[3] = gradientButtonPixmap(imagesPath, kind, words[3], firstFaded, secondFaded);
}

RotatedImagePair_t loadRotatedImagePair(const QString& path)
{
    RotatedImagePair_t pair;
    pair.vertical = StyleCache::image(path);
    // The horizontal image is the vertical one turned 90 degrees counter-clockwise. When the file
    // does not load, both images stay null.
    if (!pair.vertical.isNull())
        pair.horizontal = pair.vertical.transformed(QTransform().rotate(-90.0), Qt::FastTransformation);
    return pair;
}

void loadNumberedFrames(CIxoLazyPixmap* frames, const QString& pattern, int first, int count)
{
    // frames must have room for count entries. Pattern "f%1.png" with first 3 and count 2 loads
    // "f3.png" into frames[0] and "f4.png" into frames[1].
    for (int k = 0; k < count; ++k)
        loadInto(&frames[k], pattern.arg(first + k));
}

} // namespace StyleImageLoading

// The constructor is private, so the naming rule is set on the new row before it is handed out as
// const.
QSharedPointer<const CIxoLazyTableRow> CIxoLazyTableRow::stateIcon(const QString& basePath, StateIconNaming naming)
{
    QSharedPointer<CIxoLazyTableRow> row(new CIxoLazyTableRow(StateIcon, basePath));
    row->m_naming = naming;
    return row;
}

QSharedPointer<const CIxoLazyTableRow> CIxoLazyTableRow::sizedIcon(const QString& basePath, const QList<QSize>& sizes)
{
    QSharedPointer<CIxoLazyTableRow> row(new CIxoLazyTableRow(SizedIcon, basePath));
    row->m_sizes = sizes;
    return row;
}

QSharedPointer<const CIxoLazyTableRow> CIxoLazyTableRow::pixmap(const QString& path)
{
    return QSharedPointer<const CIxoLazyTableRow>(new CIxoLazyTableRow(Pixmap, path));
}

// For a sized icon this forces the file read, so the first presence check can touch the disk.
bool CIxoLazyTableRow::isPresent() const
{
    // Only a sized icon depends on its files for being in the table.
    if (m_kind != SizedIcon)
        return true;
    read();
    return !m_icon.isNull();
}

QIcon CIxoLazyTableRow::icon() const
{
    read();
    return m_icon;
}

QSize CIxoLazyTableRow::iconSize() const
{
    read();
    return m_iconSize;
}

QPixmap CIxoLazyTableRow::pixmapValue() const
{
    read();
    return m_pixmap;
}

// m_read is set before loading, so a row whose files fail is never read again and keeps returning
// its null results.
void CIxoLazyTableRow::read() const
{
    if (m_read)
        return;
    m_read = true;
    if (m_kind == Pixmap) {
        m_pixmap = StyleCache::pixmap(m_path);
        return;
    }
    if (m_kind == StateIcon) {
        m_icon = StyleImageLoading::loadStateIcon(m_path, m_naming, &m_iconSize);
        return;
    }
    // With no sizes, the base path itself is read, with no ".png" appended.
    if (m_sizes.isEmpty()) {
        const QPixmap pixmap = StyleCache::pixmap(m_path);
        if (!pixmap.isNull())
            m_icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
    for (const QSize& size : m_sizes) {
        const QPixmap pixmap =
            StyleCache::pixmap(m_path + QStringLiteral("_%1x%2").arg(size.width()).arg(size.height()) + QStringLiteral(".png"));
        if (!pixmap.isNull())
            m_icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
    // When no file loaded, m_iconSize keeps its default-constructed value.
    if (m_icon.isNull())
        return;
    const QList<QSize> available = m_icon.availableSizes(QIcon::Normal, QIcon::Off);
    // The reported size is the last entry of the icon's available Normal/Off sizes.
    m_iconSize = available.isEmpty() ? QSize(0, 0) : available.last();
}
