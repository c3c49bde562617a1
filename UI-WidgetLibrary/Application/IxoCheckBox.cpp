/*
 * A two-state check box on the library's word-wrapping button, with a read-only mode. The private
 * part keeps the last palette given from outside: event() copies it on each PaletteChange except
 * those the box makes through setOwnPalette, and on each EnabledChange sets the box's own palette
 * from it, with the text colours swapped when read-only. The metric overrides give the base button
 * the style's indicator and spacing sizes.
 */
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QEvent>
#include <QLabel>
#include <QStyleOptionButton>

class CIxoCheckBoxPrivate : public CIxoWidgetPrivate
{
public:
    CIxoCheckBoxPrivate(QWidget* owner, int kind)
        : CIxoWidgetPrivate(owner), kind(kind), savedPalette(owner->palette())
    {
    }

    int kind;
    bool readOnly = false;
    QPalette savedPalette;
    // Set while the box changes its own palette, so that the read-only
    // palette is never taken for the one the user gave.
    bool settingOwnPalette = false;
};

CIxoCheckBox::CIxoCheckBox(QWidget* parent, int kind)
    : CIxoAbstractWrapButton(parent), d(new CIxoCheckBoxPrivate(this, kind))
{
    connect(this, &QAbstractButton::toggled, this, &CIxoCheckBox::onToggled);
    setCheckable(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::CheckBox);
    // The label may wrap, so its height depends on the width it is given.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.checkbox.normal.label"));
}

CIxoCheckBox::~CIxoCheckBox()
{
    delete d;
    d = nullptr;
}

QString CIxoCheckBox::styleRole() const
{
    QString role = QStringLiteral("ixo.commonuilibrary.checkbox");
    if (d->kind == 1)
        role += QStringLiteral(".user");
    return role;
}

void CIxoCheckBox::setCheckState(Qt::CheckState state)
{
    // Qt::PartiallyChecked is not kept: it unchecks the box.
    setChecked(state == Qt::Checked);
}

Qt::CheckState CIxoCheckBox::checkState() const
{
    return isChecked() ? Qt::Checked : Qt::Unchecked;
}

void CIxoCheckBox::onToggled(bool bChecked)
{
    emit stateChanged(bChecked ? Qt::Checked : Qt::Unchecked);
}

bool CIxoCheckBox::readOnly() const
{
    return d->readOnly;
}

void CIxoCheckBox::setReadOnly(bool bReadOnly)
{
    d->readOnly = bReadOnly;
    applyLabelPalette(palette());
    // A change of the enabled state raises EnabledChange, which event() answers by setting the
    // read-only or the saved palette; the flag is already stored, so that handler sees the new
    // value.
    setEnabled(!bReadOnly);
    update();
}

QPalette CIxoCheckBox::readOnlyPalette(const QPalette& p) const
{
    // Active and Disabled ButtonText from p are swapped: a read-only box is disabled, so its label
    // paints from the Disabled group with the normal colour, while initStyleOption draws the box
    // from the Active group, which now holds the dimmed colour.
    QPalette result = d->savedPalette;
    result.setColor(QPalette::Active, QPalette::ButtonText, p.color(QPalette::Disabled, QPalette::ButtonText));
    result.setColor(QPalette::Disabled, QPalette::ButtonText, p.color(QPalette::Active, QPalette::ButtonText));
    result.setColor(QPalette::Inactive, QPalette::ButtonText, p.color(QPalette::Inactive, QPalette::ButtonText));
    return result;
}

void CIxoCheckBox::applyLabelPalette(const QPalette& p)
{
    QLabel* first = findChild<QLabel*>();
    if (!first)
        return;
    first->setPalette(d->readOnly ? readOnlyPalette(p) : p);
}

void CIxoCheckBox::setOwnPalette(const QPalette& p)
{
    d->settingOwnPalette = true;
    // setPalette sends PaletteChange at once, so the flag is up while event() sees it and
    // savedPalette keeps the outside palette.
    setPalette(p);
    d->settingOwnPalette = false;
}

void CIxoCheckBox::initStyleOption(QStyleOptionButton* option) const
{
    CIxoAbstractWrapButton::initStyleOption(option);
    if (option && d->readOnly)
        option->palette.setCurrentColorGroup(QPalette::Active);
}

bool CIxoCheckBox::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::EnabledChange:
        setOwnPalette(d->readOnly ? readOnlyPalette(d->savedPalette) : d->savedPalette);
        break;
    case QEvent::PaletteChange:
        if (!d->settingOwnPalette)
            d->savedPalette = palette();
        break;
    case QEvent::Wheel:
        // Ignored so that the wheel can go on to the parent.
        if (!isEnabled())
            e->ignore();
        break;
    default:
        break;
    }
    return CIxoAbstractWrapButton::event(e);
}

int CIxoCheckBox::labelIndent() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    int indent = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    // E.g. an indicator 16 wide, label spacing 6 and a 16-wide icon with spacing 4 give 16 + 6 +
    // 16 + 4 = 42.
    if (!text().isEmpty())
        indent += style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    if (!icon().isNull())
        indent += iconSize().width() + style()->pixelMetric(IxoStyle::PM_IndicatorIconSpacing, &option, this);
    return indent;
}

QSize CIxoCheckBox::indicatorSize() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return QSize(style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this),
                 style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this));
}

int CIxoCheckBox::iconSpacing() const
{
    return style()->pixelMetric(IxoStyle::PM_IndicatorIconSpacing);
}

QStyle::PrimitiveElement CIxoCheckBox::indicatorElement() const
{
    return QStyle::PE_IndicatorCheckBox;
}
