#include "UI-WidgetLibrary-Style/Application/StyleImageLoading.h"

#include "UI-WidgetLibrary-Style/Application/StyleCache.h"

#include <QTransform>

namespace StyleImageLoading {

namespace {

struct StateFiles {
    QIcon::Mode mode;
    QStringList suffixes;
};

const QList<StateFiles>& commonStateFiles()
{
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

const char* const kIndicatorSuffixes[6] = {"_OFF_NORMAL.png", "_OFF_MOUSEOVER.png", "_OFF_DISABLED.png",
                                           "_ON_NORMAL.png",  "_ON_MOUSEOVER.png",  "_ON_DISABLED.png"};

void loadInto(QPixmap* slot, const QString& path)
{
    const QPixmap pixmap = StyleCache::pixmap(path);
    if (!pixmap.isNull())
        *slot = pixmap;
}

void loadInto(CIxoLazyPixmap* slot, const QString& path)
{
    slot->addFile(path);
}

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
            if (files.mode == QIcon::Selected && toolbar)
                icon.addPixmap(pixmap, QIcon::Normal, QIcon::On);
            else
                icon.addPixmap(pixmap, files.mode, QIcon::Off);
            break;
        }
    }
    if (lastSize)
        *lastSize = scratch.isNull() ? QSize(0, 0) : scratch.size();
    return icon;
}

void loadStateIconRow(CIxoStyleTables* tables, const QString& basePath, StateIconNaming naming, int id)
{
    QSize size;
    tables->icons.insert(id, loadStateIcon(basePath, naming, &size));
    tables->iconSizes.insert(id, size);
}

void loadSizedImage(CIxoStyleTables* tables, const QString& basePath, int id, const QList<QSize>& sizes)
{
    QIcon icon;
    if (sizes.isEmpty()) {
        const QPixmap pixmap = StyleCache::pixmap(basePath);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
    for (const QSize& size : sizes) {
        const QPixmap pixmap =
            StyleCache::pixmap(basePath + QStringLiteral("_%1x%2").arg(size.width()).arg(size.height()) + QStringLiteral(".png"));
        if (!pixmap.isNull())
            icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
    if (icon.isNull())
        return;
    tables->icons.insert(id, icon);
    const QList<QSize> available = icon.availableSizes(QIcon::Normal, QIcon::Off);
    tables->iconSizes.insert(id, available.isEmpty() ? QSize(0, 0) : available.last());
}

LazyGradient_t gradientButtonPixmap(const QString& imagesPath, const char* kind, const char* state,
                                    const QColor& first, const QColor& second)
{
    LazyGradient_t record;
    const QString name = QStringLiteral("GradientButton/%1_%2.png").arg(QLatin1String(kind), QLatin1String(state));
    loadInto(&record.image, imagesPath + name);
    record.first = first;
    record.second = second;
    return record;
}

void loadGradientStates(LazyGradient_t* records, const QString& imagesPath, const char* kind,
                        const char* const words[4], const QColor& first, const QColor& second)
{
    QColor firstFaded = first, secondFaded = second;
    firstFaded.setAlpha(102);
    secondFaded.setAlpha(102);
    records[0] = gradientButtonPixmap(imagesPath, kind, words[0], first, second);
    records[1] = gradientButtonPixmap(imagesPath, kind, words[1], second, first);
    records[2] = gradientButtonPixmap(imagesPath, kind, words[2], first, second);
    records[3] = gradientButtonPixmap(imagesPath, kind, words[3], firstFaded, secondFaded);
}

RotatedImagePair_t loadRotatedImagePair(const QString& path)
{
    RotatedImagePair_t pair;
    pair.vertical = StyleCache::image(path);
    if (!pair.vertical.isNull())
        pair.horizontal = pair.vertical.transformed(QTransform().rotate(-90.0), Qt::FastTransformation);
    return pair;
}

void loadNumberedFrames(CIxoLazyPixmap* frames, const QString& pattern, int first, int count)
{
    for (int k = 0; k < count; ++k)
        loadInto(&frames[k], pattern.arg(first + k));
}

} // namespace StyleImageLoading
