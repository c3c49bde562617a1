// What the Windows layer adds when Qt polishes and unpolishes the
// application and each widget: menu and menu-bar defaults, window and popup
// shadows, frame sizes by role, its font roles, and the event filter that
// keeps the Alt-key and menu state.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "UI-WidgetLibrary-Style/Application/IxoShadowFrame.h"
#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StylePolishRules.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QFrame>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

namespace {

void setStyleRole(QWidget* widget, const char* role)
{
    // The stored value is the role prefix followed by the given role text.
    widget->setProperty(IxoStyle::kStyleRoleProperty, QString::fromLatin1(IxoStyle::kStyleRolePrefix) + QLatin1String(role));
}

void setAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    // The colour goes into all three groups so the widget looks the same whether it is focused,
    // unfocused or disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

} // namespace

void CIxoWindowsStyle::polish(QApplication* application)
{
    // The common layer registered the fonts.
    CIxoCommonStyle::polish(application);
    // The font is built from the application font as it stands after the common layer. The family
    // is replaced only when one is set, and the size is 10 plus the delta, so a delta of -1 gives
    // 9 points.
    QFont font = QApplication::font();
    if (!m_strFontFamily.isEmpty())
        font.setFamily(m_strFontFamily);
    font.setPointSize(10 + m_iFontSizeDelta);
    font.setStyle(QFont::StyleNormal);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferQuality | QFont::PreferDevice));
    QApplication::setFont(font);
    // The filter lets eventFilter see events for the whole application. It is removed again in
    // unpolish(QApplication*).
    if (application)
        application->installEventFilter(this);
}

void CIxoWindowsStyle::polish(QPalette& palette)
{
    CIxoCommonStyle::polish(palette);
}

void CIxoWindowsStyle::polish(QWidget* widget)
{
    CIxoCommonStyle::polish(widget);
    if (!widget)
        return;
    QString role = styleRoleOf(widget);
    StylePolish::setHoverAttribute(widget);
    if (qobject_cast<QMenuBar*>(widget)) {
        // Menu bars are kept in m_altRepaintWidgets so they repaint when the menu state changes.
        // The contains check stops a second polish from connecting destroyed twice.
        if (!m_altRepaintWidgets.contains(widget)) {
            m_altRepaintWidgets.insert(widget);
            connect(widget, &QObject::destroyed, this, &CIxoWindowsStyle::forgetAltRepaintWidget);
        }
    } else if (qobject_cast<QMenu*>(widget)) {
        // Menus get mouse tracking so that hover moves arrive without a button held down.
        widget->setAttribute(Qt::WA_MouseTracking);
    }

    ShadowDecision shadow;
    // A widget without a role receives one from polishWithoutRole. The role is then read again so
    // the checks below see it.
    if (role.isEmpty()) {
        polishWithoutRole(widget, &shadow);
        role = styleRoleOf(widget);
    } else {
        polishByRole(widget, role, &shadow);
    }

    // The full-screen photos menu is frameless, with a transparent window colour, white text
    // (faint white when disabled) and Mid at alpha 60.
    if (role == QLatin1String("menu.photos.fullscreen")) {
        widget->setWindowFlags(widget->windowFlags() | Qt::FramelessWindowHint);
        QPalette palette = widget->palette();
        setAllGroups(palette, QPalette::Window, QColor(0, 0, 0, 0));
        palette.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(255, 255, 255, 120));
        QColor mid = palette.color(QPalette::Mid);
        mid.setAlpha(60);
        setAllGroups(palette, QPalette::Mid, mid);
        widget->setPalette(palette);
    }
    // Both polish branches only fill in the ShadowDecision, and the frame is attached here once.
    if (shadow.wanted)
        attachShadow(widget, shadow);
    // The font role is applied last, so it works on the palette the steps above left.
    StylePolish::applyWidgetFontRole(widget, true,
                                     [this](const QString& fontRole, QPalette& palette, QFont& font, int& lineSpacing) {
                                         return applyFontRole(fontRole, palette, font, lineSpacing);
                                     });
}

void CIxoWindowsStyle::polishWithoutRole(QWidget* widget, ShadowDecision* shadow)
{
    const bool menuBar = qobject_cast<QMenuBar*>(widget) != nullptr;
    // Menu bars and menus share the item font role and the menu background, but only menus get a
    // shadow.
    if (menuBar || qobject_cast<QMenu*>(widget)) {
        widget->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("widgetlibrary.menu.item.text"));
        setStyleRole(widget, menuBar ? "menubar" : "menu");
        QPalette palette = widget->palette();
        setAllGroups(palette, QPalette::Window, tableColor(StyleColor::MenuBackground));
        setAllGroups(palette, QPalette::Base, tableColor(StyleColor::MenuBackground));
        widget->setPalette(palette);
        if (!menuBar)
            decideMenuShadow(shadow);
    } else if (qobject_cast<QListWidget*>(widget)) {
        setStyleRole(widget, "listwidget");
    } else {
        StylePolish::giveDefaultRole(widget, commonImage(CommonImage::PhonePaneBall).width());
    }
}

void CIxoWindowsStyle::polishByRole(QWidget* widget, const QString& role, ShadowDecision* shadow)
{
    const bool rightToLeft = widget->layoutDirection() == Qt::RightToLeft;
    // When the shared margin and palette rules handle the role, the empty branch skips the tooltip
    // cases. The shadow and frame chain below still runs.
    if (StylePolish::applyMarginAndPaletteRules(widget, role)) {
    } else if (role == QLatin1String("tooltip")) {
        // For example, table margins of (5,4,4,4) become (2,2,2,2).
        widget->setContentsMargins(tableMargins(StyleMargins::ToolTipFrame) - QMargins(3, 2, 2, 2));
    } else if (role == QLatin1String("tooltip.textfield")) {
        if (widget->layout())
            widget->layout()->setContentsMargins(tableMargins(StyleMargins::ArrowedToolTipFrame) +
                                                 QMargins(10, 9, 10, 11));
    } else if (role == QLatin1String("tooltip.restore")) {
        if (widget->layout())
            widget->layout()->setContentsMargins(rightToLeft ? QMargins(20, 12, 35, 16) : QMargins(35, 12, 20, 16));
        widget->setFixedHeight(windowsImage(WindowsImage::RestoreArrow).height());
    }

    auto* frame = qobject_cast<QFrame*>(widget);
    const bool window = widget->isWindow();
    // Window roles count only for top-level widgets. Roles ending in "main" take the main window
    // shadow margins, "secondary" and "dialog" take the dialog ones, and any other window role
    // gets no shadow.
    if (role.startsWith(QLatin1String("window")) && window) {
        int row = -1;
        if (role.endsWith(QLatin1String("main")))
            row = StyleMargins::MainWindowShadow;
        else if (role.endsWith(QLatin1String("secondary")) || role.endsWith(QLatin1String("dialog")))
            row = StyleMargins::DialogShadow;
        if (row >= 0) {
            shadow->wanted = true;
            shadow->imageMargins = shadow->shadowMargins = tableMargins(row);
        }
    } else if (role == QLatin1String("itemlist") && window) {
        shadow->wanted = true;
        // Without margins, attachShadow leaves the frame's own margins as they are.
        shadow->withMargins = false;
    } else if (role == QLatin1String("listpopup.view.frame")) {
        if (frame) {
            frame->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
            frame->setLineWidth(0);
            frame->setMidLineWidth(0);
            shadow->wanted = true;
            shadow->imageMargins = shadow->shadowMargins = tableMargins(StyleMargins::ListPopupShadow);
        }
    } else if (role == QLatin1String("menu") && qobject_cast<QMenu*>(widget)) {
        // A menu this style (or the one before a change of language) gave
        // its role: its shadow went with the last unpolish.
        decideMenuShadow(shadow);
    } else if (role == QLatin1String("menu.combobox")) {
        shadow->wanted = true;
        shadow->imageMargins = shadow->shadowMargins = tableMargins(StyleMargins::ListPopupShadow);
    } else if (StylePolish::applySplitterRule(widget, role, windowsImage(WindowsImage::CarouselHandle).height())) {
    } else if (role == QLatin1String("textedit")) {
        if (frame)
            frame->setLineWidth(0);
    } else if (frame) {
        // Any remaining QFrame goes to polishWindowFrame, and any other widget only gets the
        // toolbar font rule.
        polishWindowFrame(widget, role);
    } else {
        StylePolish::giveToolbarFontRole(widget, role, true);
    }
}

bool CIxoWindowsStyle::polishWindowFrame(QWidget* widget, const QString& role)
{
    // This static_cast holds because polishByRole calls here only after qobject_cast to QFrame has
    // succeeded.
    auto* frame = static_cast<QFrame*>(widget);
    // The two chains are independent, so a role can match one case from each. The result is true
    // on every path.
    if (role.endsWith(QLatin1String("button.gradient"))) {
        frame->setFixedHeight(25);
    } else if (role.endsWith(QLatin1String("window.dialog"))) {
        frame->setContentsMargins(0, 0, 0, 0);
    } else if (role.endsWith(QLatin1String(".secondary.bottomFrame")) || role.endsWith(QLatin1String(".dialog.bottomFrame"))) {
        frame->setFixedHeight(65);
        if (QLayout* layout = frame->layout()) {
            layout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            layout->setContentsMargins(40, 0, 40, 0);
        }
    }
    if (role.endsWith(QLatin1String(".dialog.titleBar"))) {
        frame->setFixedHeight(30);
    } else if (role.endsWith(QLatin1String(".dialog.contentFrame"))) {
        frame->setContentsMargins(40, 0, 40, 0);
        return true;
    } else {
        StylePolish::applyLineRules(frame, role, commonImage(CommonImage::VerticalMakkara).width());
    }
    return true;
}

void CIxoWindowsStyle::decideMenuShadow(ShadowDecision* shadow) const
{
    shadow->wanted = true;
    shadow->imageMargins = tableMargins(StyleMargins::MenuShadow);
    // The shadow is two pixels shorter at the bottom than its image: an image bottom margin of 10
    // gives a shadow bottom margin of 8.
    shadow->shadowMargins = tableMargins(StyleMargins::MenuShadow) - QMargins(0, 0, 0, 2);
}

void CIxoWindowsStyle::attachShadow(QWidget* widget, const ShadowDecision& shadow)
{
    // A widget polished again (a new style, a changed style sheet) keeps the
    // one frame it has instead of stacking a second one.
    CIxoShadowFrame* frame = widget->findChild<CIxoShadowFrame*>(QString(), Qt::FindDirectChildrenOnly);
    if (!frame)
        frame = new CIxoShadowFrame(widget);
    if (shadow.withMargins) {
        frame->setImageMargins(shadow.imageMargins);
        frame->setShadowMargins(shadow.shadowMargins);
    }
}

void CIxoWindowsStyle::unpolish(QWidget* widget)
{
    if (!widget)
        return;
    // remove returns true only for a tracked menu bar, so disconnect runs only where polish
    // connected.
    if (m_altRepaintWidgets.remove(widget))
        disconnect(widget, &QObject::destroyed, this, &CIxoWindowsStyle::forgetAltRepaintWidget);
    // Only the widget's own frame: a child window's frame belongs to it.
    delete widget->findChild<CIxoShadowFrame*>(QString(), Qt::FindDirectChildrenOnly);
    CIxoCommonStyle::unpolish(widget);
}

void CIxoWindowsStyle::unpolish(QApplication* application)
{
    CIxoCommonStyle::unpolish(application);
    if (application)
        application->removeEventFilter(this);
}

void CIxoWindowsStyle::forgetAltRepaintWidget(QObject* widget)
{
    // The pointer serves only as a key in the set and is not dereferenced, since the object may be
    // partway through destruction.
    m_altRepaintWidgets.remove(static_cast<QWidget*>(widget));
}

bool CIxoWindowsStyle::eventFilter(QObject* watched, QEvent* event)
{
    // Every path returns false, so the filter only watches events and never consumes one.
    if (event->type() == QEvent::Destroy) {
        forgetAltRepaintWidget(watched);
        return false;
    }
    // When trackMenuState reports that the Alt, mnemonic or menu-mouse state changed, every
    // tracked menu bar is repainted.
    if (trackMenuState(m_bAltDown, m_bPopupMnemonics, m_lastMenuMousePosition, watched, event)) {
        for (QWidget* widget : qAsConst(m_altRepaintWidgets))
            widget->update();
    }
    return false;
}
