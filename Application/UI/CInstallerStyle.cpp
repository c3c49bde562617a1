/*
 * Loads the installer's ten page pictures once, from the resource root, when the style is built.
 * standardPixmap serves them for ids kFirstPixmapId to kFirstPixmapId + 9. Every other pixmap id,
 * and all drawing and style hints, go to the Windows style base.
 */
#include "Application/UI/CInstallerStyle.h"

namespace {

// By id offset; a picture that cannot be loaded stays null.
const char* const kPixmapFiles[CInstallerStyle::kPixmapCount] = {
    "InstallerImages/Icon_info.png",
    "InstallerImages/Icon_Repair.png",
    "InstallerImages/IconShadow80x7.png",
    "InstallerImages/ProgressPageSplitter.png",
    "InstallerImages/Icon_Uninstall.png",
    "InstallerImages/Icon_OK.png",
    "InstallerImages/Icon_Failed.png",
    "InstallerImages/Icon_icon-shadow128x15.png",
    "InstallerImages/Icon_Note16x16_warning.png",
    "InstallerImages/Icon_IxoPlayer61x53.png",
};

} // namespace

CInstallerStyle::CInstallerStyle(const QString& resourceRoot)
    : CIxoWindowsStyle(resourceRoot)
    , m_resourceRoot(resourceRoot)
{
    // The pictures load in table order, so entry i answers id kFirstPixmapId + i.
    for (unsigned int i = 0; i < kPixmapCount; ++i)
        m_pixmaps[i].load(resourceRoot + QLatin1String(kPixmapFiles[i]), "PNG");
}

CInstallerStyle::~CInstallerStyle() = default;

void CInstallerStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    CIxoWindowsStyle::drawControl(element, option, painter, widget);
}

void CInstallerStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const
{
    CIxoWindowsStyle::drawComplexControl(control, option, painter, widget);
}

int CInstallerStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* returnData) const
{
    return CIxoWindowsStyle::styleHint(hint, option, widget, returnData);
}

QPixmap CInstallerStyle::standardPixmap(StandardPixmap id, const QStyleOption* option, const QWidget* widget) const
{
    // The subtraction is unsigned, so an id below the first wraps to a large offset. The two
    // checks together accept only the ten ids: kFirstPixmapId + 3 gives offset 3, the fourth
    // picture. Ids outside the range fall through to the base style.
    const unsigned int offset = static_cast<unsigned int>(id) - kFirstPixmapId;
    if (static_cast<unsigned int>(id) >= kFirstPixmapId && offset < kPixmapCount)
        return m_pixmaps[offset];
    return CIxoWindowsStyle::standardPixmap(id, option, widget);
}
