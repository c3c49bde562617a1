/*
 * Builds the two-line wizard heading: two fading-text labels stacked in a vertical layout above an
 * expanding spacer, with no margins. The getters and setters pass straight through to the labels,
 * and both size setters go through setLabelSize, so any size change also resets the weight.
 */
#include "CommonWidgets/Application/IxoWizardHeader.h"

#include "UI-WidgetLibrary/Application/IxoTextLabel.h"

#include <QVBoxLayout>

namespace {

// A size change keeps the family but always goes back to normal weight.
void setLabelSize(CIxoTextLabel* label, int pointSize)
{
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    label->setFont(font);
}

} // namespace

CIxoWizardHeader::CIxoWizardHeader(QWidget* parent)
    : QWidget(parent)
{
    mpPrimaryLabel = new CIxoTextLabel(this);
    mpSecondaryLabel = new CIxoTextLabel(this);
    mpLayout = new QVBoxLayout();
    // The expanding spacer takes all extra height, so both labels stay at the top however tall the
    // header is.
    mpSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    mpPrimaryLabel->setFadeTextToolTip(true);
    mpSecondaryLabel->setFadeTextToolTip(true);
    // Setting the sizes through the setters also forces normal weight, so the primary line starts
    // at 16 points and the secondary line at 12, both at normal weight.
    setPrimaryLabelSize(16);
    setSecondaryLabelSize(12);
    mpLayout->addWidget(mpPrimaryLabel);
    mpLayout->addWidget(mpSecondaryLabel);
    mpLayout->addItem(mpSpacer);
    mpLayout->setContentsMargins(0, 0, 0, 0);
    setLayout(mpLayout);
}

CIxoWizardHeader::~CIxoWizardHeader() = default;

QString CIxoWizardHeader::primaryLabel() const { return mpPrimaryLabel->text(); }

void CIxoWizardHeader::setPrimaryLabel(const QString& text) { mpPrimaryLabel->setText(text); }

QString CIxoWizardHeader::secondaryLabel() const { return mpSecondaryLabel->text(); }

void CIxoWizardHeader::setSecondaryLabel(const QString& text) { mpSecondaryLabel->setText(text); }

// QFont reports -1 here when the label's font was sized in pixels rather than points.
int CIxoWizardHeader::primaryLabelSize() const { return mpPrimaryLabel->font().pointSize(); }

void CIxoWizardHeader::setPrimaryLabelSize(int pointSize) { setLabelSize(mpPrimaryLabel, pointSize); }

int CIxoWizardHeader::secondaryLabelSize() const { return mpSecondaryLabel->font().pointSize(); }

void CIxoWizardHeader::setSecondaryLabelSize(int pointSize) { setLabelSize(mpSecondaryLabel, pointSize); }
