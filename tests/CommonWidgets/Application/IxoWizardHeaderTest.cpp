/*
 * Checks the wizard header. It holds two text labels as direct children: the first carries the
 * primary text and the second the secondary text. The tests find the labels by child order, then
 * check their default sizes and placement, property forwarding, font changes on resizing, and the
 * full-text tooltip when the primary text does not fit.
 */
#include "CommonWidgets/Application/IxoWizardHeader.h"

#include "UI-WidgetLibrary/Application/IxoTextLabel.h"
#include "tests/support/widgets/WidgetTest.h"
#include "tests/support/widgets/ShownText.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

using WizardHeaderTest = WidgetTest;

namespace {

// Only direct children are returned, in child order, so index 0 is the primary label and index 1
// the secondary one.
QList<CIxoTextLabel*> labelsOf(CIxoWizardHeader& header)
{
    return header.findChildren<CIxoTextLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

TEST_F(WizardHeaderTest, NewHeaderHasTwoEmptyLinesAtTheTopAndTakesExtraHeightBelow)
{
    QWidget page;
    page.resize(400, 200);
    auto* header = new CIxoWizardHeader(&page);
    header->setGeometry(0, 0, 400, 200);
    page.show();
    QApplication::processEvents();

    const QList<CIxoTextLabel*> labels = labelsOf(*header);
    ASSERT_EQ(labels.size(), 2);
    CIxoTextLabel* primary = labels.at(0);
    CIxoTextLabel* secondary = labels.at(1);
    EXPECT_TRUE(header->primaryLabel().isEmpty());
    EXPECT_TRUE(header->secondaryLabel().isEmpty());
    EXPECT_EQ(header->primaryLabelSize(), 16);
    EXPECT_EQ(header->secondaryLabelSize(), 12);
    EXPECT_EQ(primary->font().weight(), QFont::Normal);
    EXPECT_EQ(secondary->font().weight(), QFont::Normal);
    EXPECT_TRUE(primary->fadeTextToolTip());
    EXPECT_TRUE(secondary->fadeTextToolTip());
    EXPECT_EQ(primary->y(), 0);
    // The secondary line sits below the primary line, which starts at the very top.
    EXPECT_GT(secondary->y(), primary->y());
    EXPECT_GT(primary->height(), secondary->height()); // 16 points over 12
    // The spacer takes the rest: both lines end well above the bottom.
    EXPECT_LT(secondary->geometry().bottom(), 100);
    saveScreenshot(&page, "empty");
}

TEST_F(WizardHeaderTest, PropertiesForwardToTheLabels)
{
    CIxoWizardHeader header;
    EXPECT_TRUE(header.setProperty("primaryLabel", QStringLiteral("Welcome")));
    EXPECT_TRUE(header.setProperty("secondaryLabel", QStringLiteral("This installs the suite.")));
    EXPECT_EQ(labelsOf(header).at(0)->text(), QStringLiteral("Welcome"));
    EXPECT_EQ(labelsOf(header).at(1)->text(), QStringLiteral("This installs the suite."));
    EXPECT_EQ(header.property("primaryLabel").toString(), QStringLiteral("Welcome"));
    EXPECT_EQ(header.property("secondaryLabel").toString(), QStringLiteral("This installs the suite."));
}

TEST_F(WizardHeaderTest, LabelSizeKeepsTheFamilyAndGoesBackToNormalWeight)
{
    CIxoWizardHeader header;
    CIxoTextLabel* primary = labelsOf(header).at(0);
    // The font is set to bold in another family, so the size change can be seen to keep the family
    // and drop the weight.
    QFont bold = primary->font();
    bold.setFamily(QStringLiteral("DejaVu Serif"));
    bold.setWeight(QFont::Bold);
    primary->setFont(bold);

    // setProperty returns true only for a declared property, so this also checks that
    // primaryLabelSize is one.
    EXPECT_TRUE(header.setProperty("primaryLabelSize", 20));
    EXPECT_EQ(header.property("primaryLabelSize").toInt(), 20);
    EXPECT_EQ(primary->font().pointSize(), 20);
    EXPECT_EQ(primary->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(primary->font().weight(), QFont::Normal);
    // Setting one size leaves the other size unchanged.
    header.setSecondaryLabelSize(9);
    EXPECT_EQ(header.secondaryLabelSize(), 9);
    EXPECT_EQ(header.primaryLabelSize(), 20);
}

TEST_F(WizardHeaderTest, TooLongPrimaryTextOffersItsFullTextAsToolTip)
{
    QWidget page;
    page.resize(220, 120);
    auto* header = new CIxoWizardHeader(&page);
    header->setGeometry(0, 0, 220, 120);
    // At 220 px wide this title is too long for a 16-point line.
    const QString title = QStringLiteral("Installing the desktop suite and its packages");
    header->setPrimaryLabel(title);
    header->setSecondaryLabel(QStringLiteral("Short"));
    page.show();
    QApplication::processEvents();
    saveScreenshot(&page, "long-title");

    CIxoTextLabel* primary = labelsOf(*header).at(0);
    const QPoint local = primary->rect().center();
    // A ToolTip help event sent at the label's centre raises the tooltip without a real mouse
    // hover.
    QHelpEvent help(QEvent::ToolTip, local, primary->mapToGlobal(local));
    QApplication::sendEvent(primary, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(shownText(QToolTip::text()), title);
    // The tooltip is hidden so it does not carry over into later tests.
    QToolTip::hideText();
}
