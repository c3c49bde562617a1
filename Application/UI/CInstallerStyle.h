#pragma once
// The installer's application style: the library's Windows style with ten
// pictures of the installer's own pages, asked for through standardPixmap
// with the ids from kFirstPixmapId on.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include <QPixmap>

class CInstallerStyle : public CIxoWindowsStyle
{
    Q_OBJECT

public:
    enum : unsigned int {
        kFirstPixmapId = 0xE1000000u,
        kPixmapCount = 10,
    };

    explicit CInstallerStyle(const QString& resourceRoot);
    ~CInstallerStyle() override;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap id, const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;

private:
    QString m_resourceRoot;
    QPixmap m_pixmaps[kPixmapCount];
};
