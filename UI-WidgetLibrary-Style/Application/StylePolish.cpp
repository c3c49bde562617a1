// What the common layer does when Qt polishes and unpolishes the
// application, its palette and each widget, and its event filter.

#include "UI-WidgetLibrary-Style/Application/Style.h"

#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StylePolishRules.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResource>
#include <QVector>

// These paths are relative and are joined to the font folder in registerStyleFonts. A file that is
// missing there is simply skipped.
QStringList CIxoCommonStyle::styleFontFiles()
{
    static const QStringList kFiles = {
        QStringLiteral("BreltStandardMS/Brelt Standard Multi v2.1.ttf"),
        QStringLiteral("BreltStandardMS/Brelt Standard Multi Bold Italic v1.1.ttf"),
        QStringLiteral("BreltStandardMS/Brelt Standard Multi Bold v2.1.ttf"),
        QStringLiteral("BreltStandardMS/Brelt Standard Multi Italic v1.1.ttf"),
        QStringLiteral("BreltStandardMS/Brelt Standard Multi Light Italic v1.1.ttf"),
        QStringLiteral("BreltStandardMS/Brelt Standard Multi Light v1.1.ttf"),
        QStringLiteral("Roboto/Roboto-Regular.ttf"),
        QStringLiteral("Roboto/Roboto-Bold.ttf"),
        QStringLiteral("Roboto/Roboto-Light.ttf"),
        QStringLiteral("Roboto/Roboto-Medium.ttf"),
    };
    return kFiles;
}

namespace {

// A compiled-in font stored as it is is used in place: copying megabytes of
// fonts would cost more than reading the few tables that are needed.
QByteArray styleFontData(const QString& path)
{
    // fromRawData does not copy: the array points into the resource's own bytes, which stay valid
    // while the resource is registered. Only uncompressed data can be used this way.
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), int(resource.size()));
    // Compressed resources go through QFile, which returns the decompressed bytes. A file that
    // cannot be opened gives an empty array.
    QFile font(path);
    return font.open(QIODevice::ReadOnly) ? font.readAll() : QByteArray();
}

} // namespace

void CIxoCommonStyle::registerStyleFonts()
{
    // Every style installation would remove and register the same ten files
    // again; they are registered once and again only when someone removed
    // them, which leaves the same fonts registered once each.
    static QVector<int> registered;
    static bool done = false;
    // Registration counts as intact only after a first pass, and only while every recorded id
    // still reports font families. On the first call done is false, so the fonts are registered.
    bool intact = done;
    for (const int id : qAsConst(registered))
        intact = intact && !QFontDatabase::applicationFontFamilies(id).isEmpty();
    if (intact)
        return;
    // This removes every application font of the process, not only the ones recorded here, before
    // the list is registered again.
    QFontDatabase::removeAllApplicationFonts();
    registered.clear();
    const QString folder = QStringLiteral(":/InstallerStyle/Resources/Fonts/");
    for (const QString& file : styleFontFiles()) {
        // A file that fails to load or decode gives a negative id and is left out of the record,
        // so it does not make later checks fail.
        const int id = QFontDatabase::addApplicationFontFromData(styleFontData(folder + file));
        if (id >= 0)
            registered.append(id);
    }
    done = true;
}

void CIxoCommonStyle::polish(QApplication* application)
{
    QWindowsStyle::polish(application);
    registerStyleFonts();
    QFont font = QApplication::font();
    // The base size is 10 points plus the layer's delta, so a delta of 2 gives 12 points. Italic
    // is cleared and device and quality rendering are preferred.
    font.setPointSize(10 + m_iFontSizeDelta);
    font.setStyle(QFont::StyleNormal);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferDevice | QFont::PreferQuality));
    QApplication::setFont(font);
    // The filter installed here is removed again in unpolish(QApplication*), which keeps the menu
    // state tracking paired with this style's lifetime.
    if (application)
        application->installEventFilter(this);
    // Menus open without fade or slide effects.
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
}

void CIxoCommonStyle::polish(QPalette& palette)
{
    QWindowsStyle::polish(palette);
    const QPalette::ColorGroup all[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    // The loop below gives every group the same base, window, alternate-base, mid and light
    // colours. The group-specific calls that follow override single groups: Inactive gets the
    // light accent as highlight, and ButtonText is set only for Active and Disabled, so Inactive
    // keeps the base style's value.
    const auto set = [&](std::initializer_list<QPalette::ColorGroup> groups, QPalette::ColorRole role, const QColor& colour) {
        for (const QPalette::ColorGroup group : groups)
            palette.setColor(group, role, colour);
    };
    for (const QPalette::ColorGroup group : all) {
        palette.setColor(group, QPalette::Base, commonColor(StyleColor::BaseWhite));
        palette.setColor(group, QPalette::Window, commonColor(StyleColor::WindowWhite));
        palette.setColor(group, QPalette::AlternateBase, commonColor(StyleColor::AlternateBase));
        palette.setColor(group, QPalette::Mid, commonColor(StyleColor::FrameGray));
        palette.setColor(group, QPalette::Light, commonColor(StyleColor::SecondaryText));
    }
    set({QPalette::Active, QPalette::Disabled}, QPalette::Highlight, commonColor(StyleColor::Accent));
    set({QPalette::Inactive}, QPalette::Highlight, commonColor(StyleColor::AccentLight));
    set({QPalette::Active, QPalette::Inactive}, QPalette::HighlightedText, Qt::white);
    set({QPalette::Active, QPalette::Inactive}, QPalette::Text, commonColor(StyleColor::Text));
    set({QPalette::Active, QPalette::Inactive}, QPalette::WindowText, commonColor(StyleColor::Text));
    set({QPalette::Disabled}, QPalette::WindowText, commonColor(StyleColor::DisabledText));
    set({QPalette::Active, QPalette::Inactive}, QPalette::Link, commonColor(StyleColor::Accent));
    set({QPalette::Disabled}, QPalette::Link, commonColor(StyleColor::PaleGray));
    set({QPalette::Active}, QPalette::ButtonText, commonColor(StyleColor::Text));
    set({QPalette::Disabled}, QPalette::ButtonText, commonColor(StyleColor::DisabledText));
}

void CIxoCommonStyle::polish(QWidget* widget)
{
    QWindowsStyle::polish(widget);
    // The null check comes after the base call because the rules below all dereference the widget.
    if (!widget)
        return;
    const QString role = styleRoleOf(widget);
    StylePolish::setHoverAttribute(widget);
    // A widget without a role gets a default role, using the width of the ball image.
    if (role.isEmpty()) {
        StylePolish::giveDefaultRole(widget, commonImage(CommonImage::PhonePaneBall).width());
    } else {
        StylePolish::applyMarginAndPaletteRules(widget, role);
        auto* frame = qobject_cast<QFrame*>(widget);
        // When the splitter rule applies, it is the only structural rule used; the empty branch
        // stops the text-edit, frame and tooltip rules from also running.
        if (StylePolish::applySplitterRule(widget, role, commonImage(CommonImage::CarouselHandle).height())) {
        } else if (role == QLatin1String("textedit")) {
            if (frame)
                frame->setLineWidth(0);
        } else if (frame) {
            StylePolish::applyLineRules(frame, role, commonImage(CommonImage::VerticalMakkara).width());
        } else if (!StylePolish::giveToolbarFontRole(widget, role, false) && role == QLatin1String("tooltip.textfield")
                   && widget->layout()) {
            widget->layout()->setContentsMargins(commonMargins(StyleMargins::ArrowedToolTipFrame) +
                                                 QMargins(10, 9, 10, 11));
        }
    }
    // The font role is applied to every non-null widget, with or without a role, after the rules
    // above have run.
    StylePolish::applyWidgetFontRole(widget, false,
                                     [this](const QString& fontRole, QPalette& palette, QFont& font, int& lineSpacing) {
                                         return applyCommonFontRole(fontRole, palette, font, lineSpacing);
                                     });
}

void CIxoCommonStyle::unpolish(QWidget* widget)
{
    // The common layer keeps no widget state to undo, so the base call is all that is needed.
    QWindowsStyle::unpolish(widget);
}

void CIxoCommonStyle::unpolish(QApplication* application)
{
    QWindowsStyle::unpolish(application);
    // This undoes the event filter installed in polish(QApplication*).
    if (application)
        application->removeEventFilter(this);
}

// Keeps three pieces of menu state up to date from the events it sees. A mouse move over a menu
// records the global cursor position, and any key event clears it. An Alt press or release sets
// altDown and is the only case that returns true. When focus moves for a popup, popupMnemonics
// copies altDown.
bool CIxoCommonStyle::trackMenuState(bool& altDown, bool& popupMnemonics, QPoint& lastMenuMousePosition,
                                     QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (qobject_cast<QMenu*>(watched))
            lastMenuMousePosition = static_cast<QMouseEvent*>(event)->globalPos();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        lastMenuMousePosition = QPoint(0, 0);
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Alt)
            break;
        altDown = event->type() == QEvent::KeyPress;
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        QWidget* focus = QApplication::focusWidget();
        // While mnemonics are shown and focus sits on a menu or menu bar, the focus change leaves
        // popupMnemonics unchanged.
        if (popupMnemonics && (qobject_cast<QMenu*>(focus) || qobject_cast<QMenuBar*>(focus)))
            break;
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason)
            popupMnemonics = altDown;
        break;
    }
    default:
        break;
    }
    return false;
}

bool CIxoCommonStyle::eventFilter(QObject* watched, QEvent* event)
{
    // Only widgets; the common layer keeps no menu bars to repaint.
    if (watched && watched->isWidgetType())
        trackMenuState(m_commonMenuState.altDown, m_commonMenuState.popupMnemonics,
                       m_commonMenuState.lastMenuMousePosition, watched, event);
    // Always false, so every event still reaches its target; the filter only observes.
    return false;
}
