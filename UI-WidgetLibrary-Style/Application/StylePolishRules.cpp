/*
 * Sets properties, attributes, margins, palettes and fixed sizes on widgets while they are
 * polished, one small independent step per function. Most steps take the widget's role string and
 * compare it by exact name, prefix or suffix; the ones that return bool report whether a rule
 * matched, so a caller can stop at the first rule that applies. Roles and font roles are stored as
 * widget properties under the names in IxoStyleContract.h. applyWidgetFontRole hands the font,
 * palette and line spacing to a caller-supplied lookup and writes them back only when the lookup
 * accepts the role.
 */
#include "UI-WidgetLibrary-Style/Application/StylePolishRules.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QFont>
#include <QFrame>
#include <QLayout>
#include <QPalette>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

namespace StylePolish {

namespace {

void setStyleRole(QWidget* widget, const char* role)
{
    // The stored value is the contract's prefix followed by the given name, so setStyleRole(w,
    // "line") stores the prefix plus "line".
    widget->setProperty(IxoStyle::kStyleRoleProperty, QString::fromLatin1(IxoStyle::kStyleRolePrefix) + QLatin1String(role));
}

void setLayoutMargins(QWidget* widget, const QMargins& margins)
{
    // A widget without a layout keeps its margins unchanged.
    if (QLayout* layout = widget->layout())
        layout->setContentsMargins(margins);
}

} // namespace

void setHoverAttribute(QWidget* widget)
{
    // An item view gets the attribute on its viewport when it has one, otherwise on the view
    // itself.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        (view->viewport() ? view->viewport() : widget)->setAttribute(Qt::WA_Hover);
    } else if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSlider*>(widget)) {
        widget->setAttribute(Qt::WA_Hover);
    }
}

void giveDefaultRole(QWidget* widget, int popupButtonWidth)
{
    // The first matching branch wins, so a QFrame named "popupButton" gets the popup role and
    // fixed width rather than the line treatment. A widget matching no branch gets no role.
    if (qobject_cast<QScrollBar*>(widget)) {
        setStyleRole(widget, "scrollbar");
    } else if (qobject_cast<QTabWidget*>(widget) || qobject_cast<QTabBar*>(widget)) {
        setStyleRole(widget, "default");
    } else if (widget->objectName() == QLatin1String("popupButton")) {
        setStyleRole(widget, "toolbutton.popup");
        widget->setFixedWidth(popupButtonWidth);
    } else if (auto* frame = qobject_cast<QFrame*>(widget)) {
        // Only horizontal and vertical line frames are changed; any other frame shape returns with
        // no role and no size change.
        if (frame->frameShape() == QFrame::HLine)
            frame->setFixedHeight(1);
        else if (frame->frameShape() == QFrame::VLine)
            frame->setFixedWidth(1);
        else
            return;
        // The line becomes a styled panel one pixel thick, so it is drawn by the style rather than
        // by QFrame's own line drawing.
        frame->setFrameShape(QFrame::StyledPanel);
        setStyleRole(widget, "line");
    }
}

bool applyMarginAndPaletteRules(QWidget* widget, const QString& role)
{
    // A placeholder role with a layout counts as matched even when neither suffix applies. Without
    // a layout it falls through to the palette checks below, matches none of them and returns
    // false.
    if (role.startsWith(QLatin1String("placeholder")) && widget->layout()) {
        if (role.endsWith(QLatin1String("homewidget")))
            setLayoutMargins(widget, QMargins(12, 12, 12, 12));
        else if (role.endsWith(QLatin1String("notifywidget")))
            setLayoutMargins(widget, QMargins(1, 1, 1, 1));
        return true;
    }
    // Popup roles match whatever their suffix. A toast sets the widget's own contents margins,
    // while an item list sets its layout's margins.
    if (role.startsWith(QLatin1String("popup"))) {
        if (role.endsWith(QLatin1String("toast")))
            widget->setContentsMargins(4, 3, 8, 11);
        else if (role.endsWith(QLatin1String("itemlist")))
            setLayoutMargins(widget, QMargins(14, 9, 14, 18));
        return true;
    }
    QColor window;
    QPalette::ColorRole colourRole = QPalette::Window;
    // The dashboard colours the Base role, while the two message frames colour Window.
    if (role == QLatin1String("dashboard")) {
        window = QColor(235, 235, 235);
        colourRole = QPalette::Base;
    } else if (role == QLatin1String("frame.sendmessage") || role == QLatin1String("frame.editcontact")) {
        window = QColor(247, 247, 248);
    } else {
        return false;
    }
    QPalette palette = widget->palette();
    // The colour is set in all three groups, so it stays the same when the window is inactive or
    // the widget is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, colourRole, window);
    widget->setPalette(palette);
    return true;
}

bool applyLineRules(QFrame* frame, const QString& role, int makkaraWidth)
{
    // This is a prefix test, so "line" and any role beginning with "line" get a fixed height of 5.
    if (role.startsWith(QLatin1String("line"))) {
        frame->setFixedHeight(5);
        frame->setFrameShape(QFrame::StyledPanel);
    } else if (role == QLatin1String("itemlist.hline") || role == QLatin1String("messages.contentpane.hline")) {
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFixedHeight(1);
    } else if (role == QLatin1String("frame.vertical.makkara")) {
        // The width is twice the given value; for example, 3 gives a 6-pixel-wide frame.
        frame->setFixedWidth(2 * makkaraWidth);
        frame->setFrameShape(QFrame::StyledPanel);
    } else {
        return false;
    }
    return true;
}

bool applySplitterRule(QWidget* widget, const QString& role, int carouselHandleHeight)
{
    auto* splitter = qobject_cast<QSplitter*>(widget);
    if (!splitter)
        return false;
    // Every splitter counts as matched: "navigation.splitter" gets the given handle width and any
    // other splitter gets 1.
    splitter->setHandleWidth(role == QLatin1String("navigation.splitter") ? carouselHandleHeight : 1);
    return true;
}

bool giveToolbarFontRole(QWidget* widget, const QString& role, bool windowsLayer)
{
    const char* fontRole = nullptr;
    // "button.syncall_wrench" receives the sync-all font role only when windowsLayer is true; any
    // other role returns false without setting anything.
    if (role == QLatin1String("button.dashboard"))
        fontRole = "common.dashboard.button.label";
    else if (role == QLatin1String("button.syncall") || (windowsLayer && role == QLatin1String("button.syncall_wrench")))
        fontRole = "common.mainframe.button.syncall";
    else if (role == QLatin1String("button.downloadmap"))
        fontRole = "maps.pane.content.downloadbutton";
    if (!fontRole)
        return false;
    widget->setProperty(IxoStyle::kFontRoleProperty, QString::fromLatin1(fontRole));
    return true;
}

void applyWidgetFontRole(QWidget* widget, bool preferAntialias, const FontRoleLookup& lookup)
{
    QPalette palette = widget->palette();
    QFont font = widget->font();
    // The three strategy flags are combined into one style strategy.
    if (preferAntialias)
        font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferQuality | QFont::PreferDevice));
    // When the widget has no "lineSpacing" property, the lookup gets 0 and nothing is written back
    // afterwards, so the property is never added by this function.
    const QVariant spacingProperty = widget->property("lineSpacing");
    const bool hasSpacing = spacingProperty.isValid();
    int lineSpacing = hasSpacing ? spacingProperty.toInt() : 0;
    const QString role = widget->property(IxoStyle::kFontRoleProperty).toString();
    // When the lookup returns false, the widget keeps its font and palette, and the modified
    // copies are discarded.
    if (!lookup(role, palette, font, lineSpacing))
        return;
    widget->setFont(font);
    widget->setPalette(palette);
    if (hasSpacing)
        widget->setProperty("lineSpacing", lineSpacing);
}

} // namespace StylePolish
