/*
 * Builds a line edit from a frameless CLineEditWidget between a filter icon label and an icon
 * button in one horizontal layout. The owner paints the panel itself and draws the guide text over
 * the editor's area while the guide is due. Text, mask and read-only state go straight to the
 * editor through its properties. An event filter on the editor repaints on focus changes and
 * follows input-method composition. Because d is null while the private object is built, event and
 * eventFilter check it first.
 */
#include "UI-WidgetLibrary/Application/IxoLineEdit.h"

#include "UI-WidgetLibrary/Application/IxoLineEditCommon.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoStyleSharing.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"
#include "UI-WidgetLibrary/Application/LineEditWidget.h"

#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QVariant>

namespace {

// The same margins as the default horizontalMargin and verticalMargin used when the filter look is
// off.
const QMargins kPlainMargins(7, 4, 7, 4);

} // namespace

class CIxoLineEditPrivate : public CIxoWidgetPrivate
{
public:
    explicit CIxoLineEditPrivate(CIxoLineEdit* owner)
        : CIxoWidgetPrivate(owner)
        , layout(new QHBoxLayout(owner))
        , editor(new CLineEditWidget(owner))
        , filterIcon(new QLabel(owner))
        , iconButton(new CIxoSecondaryButton(owner))
    {
        iconButton->setAutoDefault(true);
        // Lets eventFilter see the editor's focus and input-method events.
        editor->installEventFilter(owner);
        editor->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.lineedit.textfield"));
        layout->setContentsMargins(kPlainMargins);
        layout->setSpacing(0);
        layout->addWidget(filterIcon);
        layout->addWidget(editor);
        layout->addWidget(iconButton);
        iconButton->hide();
        filterIcon->hide();
        editor->setFrame(false);
        // Focusing the widget focuses the editor.
        owner->setFocusProxy(editor);
        // The layout sets the widget's minimum and maximum sizes from its children.
        layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
        QObject::connect(editor, &QLineEdit::textChanged, owner, &CIxoLineEdit::onTextInputted);
        iconButton->setToolTip(IxoLineEditCommon::clearToolTip());
    }

    QHBoxLayout* layout;
    CLineEditWidget* editor;
    QLabel* filterIcon;
    CIxoSecondaryButton* iconButton;
    bool iconAutoHide = false;
    QString guideText;
    bool filterLook = false;
    // With this set, the first typing or composing marks the guide as used, and it never shows
    // again.
    bool showGuideTextOnce = false;
    bool guideTextUsed = false;
    int verticalMargin = 4;
    int horizontalMargin = 7;
    // True while the input method holds a non-empty preedit string.
    bool composing = false;
};

CIxoLineEdit::CIxoLineEdit(QWidget* parent) : QWidget(parent)
{
    // Children announce themselves while the private object is being made.
    d = new CIxoLineEditPrivate(this);
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.lineedit.textfield.text"));
    // Hover events let the style repaint the panel on mouse enter and leave.
    setAttribute(Qt::WA_Hover);
}

CIxoLineEdit::~CIxoLineEdit()
{
    delete d;
    d = nullptr;
}

Qt::Alignment CIxoLineEdit::iconAlignment() const
{
    // The button counts as left only when it comes before the filter icon and editor.
    QLayoutItem* first = d->layout->itemAt(0);
    return (first && first->widget() == d->iconButton) ? Qt::AlignLeft : Qt::AlignRight;
}

void CIxoLineEdit::setIconAlignment(Qt::Alignment alignment)
{
    // The layout is off during the move, so it lays out only once, in the final order.
    d->layout->setEnabled(false);
    d->layout->removeWidget(d->iconButton);
    if ((alignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft)
        d->layout->insertWidget(0, d->iconButton);
    else
        d->layout->addWidget(d->iconButton);
    d->layout->setEnabled(true);
}

bool CIxoLineEdit::iconAutoHide() const
{
    return d->iconAutoHide;
}

void CIxoLineEdit::setIconAutoHide(bool bOn)
{
    d->iconAutoHide = bOn;
    // Turning it on sets the button's visibility from the current text at once. As with any text
    // change, this also marks a once-only guide as used and focuses the editor if the text is
    // empty.
    if (bOn)
        onTextInputted(d->editor->text());
}

QIcon CIxoLineEdit::icon() const
{
    return d->iconButton->icon();
}

void CIxoLineEdit::setIcon(const QIcon& icon)
{
    if (icon.isNull())
        d->iconButton->hide();
    d->iconButton->setIcon(icon);
    // With auto-hide on, visibility is left to the text.
    if (!d->iconAutoHide)
        d->iconButton->show();
}

QSize CIxoLineEdit::iconSize() const
{
    return d->iconButton->iconSize();
}

void CIxoLineEdit::setIconSize(const QSize& size)
{
    d->iconButton->setIconSize(size);
}

QString CIxoLineEdit::guideText() const
{
    return d->guideText;
}

void CIxoLineEdit::setGuideText(const QString& text)
{
    d->guideText = text;
    update();
}

bool CIxoLineEdit::showGuideTextOnce() const
{
    return d->showGuideTextOnce;
}

void CIxoLineEdit::setShowGuideTextOnce(bool bOnce)
{
    d->showGuideTextOnce = bOnce;
}

QString CIxoLineEdit::text() const
{
    return d->editor->property("text").toString();
}

void CIxoLineEdit::setText(const QString& text)
{
    d->editor->setProperty("text", text);
    // A long text shows its beginning.
    if (!text.isEmpty())
        d->editor->setCursorPosition(0);
}

QString CIxoLineEdit::inputMask() const
{
    return d->editor->property("inputMask").toString();
}

void CIxoLineEdit::setInputMask(const QString& mask)
{
    d->editor->setProperty("inputMask", mask);
}

bool CIxoLineEdit::isReadOnly() const
{
    return d->editor->property("readOnly").toBool();
}

void CIxoLineEdit::setReadOnly(bool bReadOnly)
{
    d->editor->setProperty("readOnly", bReadOnly);
}

Qt::Alignment CIxoLineEdit::alignment() const
{
    return d->editor->alignment();
}

void CIxoLineEdit::setAlignment(Qt::Alignment alignment)
{
    d->editor->setAlignment(alignment);
}

bool CIxoLineEdit::filterLook() const
{
    return d->filterLook;
}

void CIxoLineEdit::setFilterLook(bool bOn)
{
    d->filterLook = bOn;
    if (bOn) {
        // The margins leave room for the filter icon on the leading side. E.g. with b = 6, left to
        // right gets left 20, top 8, right 2, bottom 10.
        const int b = style()->pixelMetric(IxoStyle::PM_LineEditFilterMargin, nullptr, nullptr);
        if (layoutDirection() == Qt::RightToLeft)
            d->layout->setContentsMargins(b - 4, b + 2, b + 14, b + 4);
        else
            d->layout->setContentsMargins(b + 14, b + 2, b - 4, b + 4);
        setFixedHeight(36);
    } else {
        // Back to the stored margins, 7 and 4 unless changed.
        d->layout->setContentsMargins(d->horizontalMargin, d->verticalMargin, d->horizontalMargin, d->verticalMargin);
    }
    d->filterIcon->setVisible(bOn);
    // Repainted at once so the panel and guide position match the new look.
    repaint();
}

QLineEdit* CIxoLineEdit::lineEdit() const
{
    return d->editor;
}

CIxoSecondaryButton* CIxoLineEdit::iconButton() const
{
    return d->iconButton;
}

QLabel* CIxoLineEdit::filterIcon() const
{
    return d->filterIcon;
}

bool CIxoLineEdit::isGuideTextShown() const
{
    // Shown only with empty text, a guide set, no composition running, and not already used up in
    // once-only mode.
    return d->editor->text().isEmpty() && !d->guideText.isEmpty() && !d->composing
           && !(d->showGuideTextOnce && d->guideTextUsed);
}

void CIxoLineEdit::onTextInputted(const QString& text)
{
    setAutoFillBackground(true);
    // Only with auto-hide on and an icon set: the button shows while there is text.
    if (d->iconAutoHide && !d->iconButton->icon().isNull())
        d->iconButton->setVisible(!text.isEmpty());
    if (d->showGuideTextOnce)
        d->guideTextUsed = true;
    // Emptied text gives focus back to the editor.
    if (text.isEmpty())
        d->editor->setFocus();
}

bool CIxoLineEdit::eventFilter(QObject* watched, QEvent* e)
{
    // d is checked because the filter can run before the private object exists.
    if (d && watched == d->editor) {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            // Repaints the owner-drawn panel so its focus look follows the editor.
            repaint();
        } else if (e->type() == QEvent::InputMethod) {
            const QString preedit = static_cast<QInputMethodEvent*>(e)->preeditString();
            d->composing = !preedit.isEmpty();
            // Receivers get the text plus the uncommitted preedit, e.g. "ab" with preedit "c"
            // gives "abc".
            emit inputTextChanged(text() + preedit);
            repaint();
            d->guideTextUsed = true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

bool CIxoLineEdit::event(QEvent* e)
{
    IxoStyleSharing::passStyleToChildren(this, e, QEvent::ChildAdded);
    // No private object while it is made and after it is gone.
    if (!d)
        return QWidget::event(e);
    // On show, a long text starts at its beginning unless part of it is selected.
    if (e->type() == QEvent::Show && !d->editor->hasSelectedText())
        d->editor->setCursorPosition(0);
    else if (e->type() == QEvent::LanguageChange)
        retranslate();
    return QWidget::event(e);
}

void CIxoLineEdit::retranslate()
{
    d->iconButton->setToolTip(IxoLineEditCommon::clearToolTip());
}

void CIxoLineEdit::paintEvent(QPaintEvent* /*e*/)
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = 1;
    option.features = QStyleOptionFrame::None;
    QPainter painter(this);
    // The editor has no frame, so the owner draws the line edit panel behind it.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    if (!isGuideTextShown())
        return;
    // The guide sits in the editor's rectangle, inset 4 on the left and 2 on the right, and its
    // width is reduced by the same 6. The filter look moves it 2 pixels down.
    QRect area = d->editor->geometry().adjusted(4, 0, -2, 0);
    if (d->filterLook)
        area.translate(0, 2);
    IxoLineEditCommon::paintGuideText(&painter, this, area, d->editor->width() - 6, d->guideText,
                                      int(d->editor->alignment()), option.palette);
}
