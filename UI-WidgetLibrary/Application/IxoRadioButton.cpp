/*
 * Builds two radio-button kinds on the wrap-button base. They share setup, indicator metrics and
 * tab handling through local helpers, and differ in style role and in how the label spacing is
 * asked of the style. Each is checkable and auto-exclusive, with a height-for-width radio size
 * policy. Whenever a check state is set, the checked button becomes the single Tab stop among its
 * siblings.
 */
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QStyleOptionButton>

namespace {

void setUpRadio(CIxoAbstractWrapButton* button)
{
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.button.radio.label"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::RadioButton);
    // Lets layouts ask for a height at a given width, as a wrapping label needs.
    policy.setHeightForWidth(true);
    button->setSizePolicy(policy);
}

// The conflict button asks its label spacing without option and widget.
int radioLabelIndent(const CIxoAbstractWrapButton* button, bool bSpacingFromOption)
{
    QStyleOptionButton option;
    button->initStyleOption(&option);
    QStyle* style = button->style();
    // Example: a 16-pixel indicator, 6 pixels of label spacing and a 16-pixel icon with 4 pixels
    // of icon spacing indent the label by 42.
    int indent = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, button);
    if (!button->text().isEmpty())
        indent += bSpacingFromOption ? style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, button)
                                     : style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    if (!button->icon().isNull())
        indent += button->iconSize().width() + style->pixelMetric(IxoStyle::PM_IndicatorIconSpacing, &option, button);
    return indent;
}

QSize radioIndicatorSize(const QWidget* button)
{
    // Asked without a style option, only with the widget.
    return QSize(button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button),
                 button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, button));
}

int radioIconSpacing(const QWidget* button)
{
    return button->style()->pixelMetric(IxoStyle::PM_IndicatorIconSpacing, nullptr, button);
}

// A group's one Tab stop is its selected choice, from which the arrows move
// the choice. The toolkit moves the stop only to a button that takes the
// focus, so Tab could enter the group on a choice that is not selected.
void makeTheTabStop(QAbstractButton* checked)
{
    QWidget* parent = checked->parentWidget();
    // Unchecking does nothing here; the stop moves when the newly checked sibling runs this.
    if (!parent || !checked->isChecked() || !checked->autoExclusive())
        return;
    // The buttons the toolkit makes exclude each other: siblings alone.
    for (QAbstractButton* button : parent->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Buttons in a QButtonGroup and non-exclusive or non-checkable ones keep their focus
        // policy; other kinds of button among the siblings are changed too.
        if (!button->autoExclusive() || button->group() || !button->isCheckable())
            continue;
        const int policy = button->focusPolicy();
        // Only the Tab bit changes: a StrongFocus sibling drops to ClickFocus and can still take
        // focus by a click.
        button->setFocusPolicy(static_cast<Qt::FocusPolicy>(button == checked ? policy | Qt::TabFocus
                                                                              : policy & ~Qt::TabFocus));
    }
}

} // namespace

CIxoRadioButton::CIxoRadioButton(QWidget* parent)
    : CIxoAbstractWrapButton(parent)
{
    setUpRadio(this);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::NoRole);
}

CIxoRadioButton::CIxoRadioButton(const QString& text, QWidget* parent)
    : CIxoAbstractWrapButton(parent)
{
    setUpRadio(this);
    setText(text);
}

QString CIxoRadioButton::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.radiobutton");
}

int CIxoRadioButton::labelIndent() const
{
    return radioLabelIndent(this, true);
}

QSize CIxoRadioButton::indicatorSize() const
{
    return radioIndicatorSize(this);
}

int CIxoRadioButton::iconSpacing() const
{
    return radioIconSpacing(this);
}

QStyle::PrimitiveElement CIxoRadioButton::indicatorElement() const
{
    return QStyle::PE_IndicatorRadioButton;
}

void CIxoRadioButton::checkStateSet()
{
    // Called by the toolkit whenever the check state is set, whether by click, by keyboard or by
    // setChecked.
    CIxoAbstractWrapButton::checkStateSet();
    makeTheTabStop(this);
}

CIxoConflictRadioButton::CIxoConflictRadioButton(QWidget* parent)
    : CIxoAbstractWrapButton(parent)
{
    setUpRadio(this);
}

QString CIxoConflictRadioButton::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.radiobutton.conflict");
}

int CIxoConflictRadioButton::labelIndent() const
{
    return radioLabelIndent(this, false);
}

QSize CIxoConflictRadioButton::indicatorSize() const
{
    return radioIndicatorSize(this);
}

int CIxoConflictRadioButton::iconSpacing() const
{
    return radioIconSpacing(this);
}

QStyle::PrimitiveElement CIxoConflictRadioButton::indicatorElement() const
{
    return QStyle::PE_IndicatorRadioButton;
}

void CIxoConflictRadioButton::checkStateSet()
{
    // The same Tab-stop rule as the plain radio button.
    CIxoAbstractWrapButton::checkStateSet();
    makeTheTabStop(this);
}
