#include "UI-WidgetLibrary-Style/Application/StyleResources.h"

#include <QFont>
#include <QStringList>
#include <QtGlobal>

// Outside any namespace, as the resource macro asks.
static void initStyleResourceSet()
{
    Q_INIT_RESOURCE(InstallerStyleArtwork);
}

void registerStyleResources()
{
    static const bool kRegistered = (initStyleResourceSet(), true);
    Q_UNUSED(kRegistered);
}

void registerFontSubstitutes()
{
    // The compiled-in fonts register as "Open Sans" and "Roboto"; DejaVu
    // Sans covers the scripts those two lack.
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"),
                               {QStringLiteral("Open Sans"), QStringLiteral("Roboto"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Open Sans")});
    QFont::insertSubstitutions(QStringLiteral("Mangal"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Open Sans")});
}
