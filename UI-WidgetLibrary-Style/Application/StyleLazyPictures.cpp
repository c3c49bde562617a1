#include "UI-WidgetLibrary-Style/Application/StyleLazyPictures.h"

#include "UI-WidgetLibrary-Style/Application/StyleCache.h"
#include "UI-WidgetLibrary-Style/Application/StyleImageLoading.h"

// The list is cleared before any file is read, so each file is read at most once. With files a and
// b where b is broken, the picture stays a's.
const QPixmap& CIxoLazyPixmap::pixmap() const
{
    if (!m_files.isEmpty()) {
        const QStringList files = m_files;
        m_files.clear();
        for (const QString& path : files) {
            const QPixmap read = StyleCache::pixmap(path);
            if (!read.isNull())
                m_pixmap = read;
        }
    }
    return m_pixmap;
}

const RotatedImagePair_t& CIxoLazyRotatedPair::pair() const
{
    // m_read is set before loading, so an empty path or a failed load is not tried again until
    // setFile is called.
    if (!m_read) {
        m_read = true;
        if (!m_path.isEmpty())
            m_pair = StyleImageLoading::loadRotatedImagePair(m_path);
    }
    return m_pair;
}
