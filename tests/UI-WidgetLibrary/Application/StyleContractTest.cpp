#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <gtest/gtest.h>

// The style reads a record's extra fields only when its marker is there: a
// plain Qt option with the same type, or a sibling record, is never taken.
TEST(StyleContract, OptionRecordsAreTakenOnlyWithTheirMarker)
{
    const QStyleOptionProgressBar plainBar;
    const CProgressBarStyleOption busyBar;
    const CPhasedProgressBarStyleOption phasedBar;
    QStyleOption plainWithCustomType(1, IxoStyle::SO_SecondaryButton);
    QStyleOption laterVersion(2, IxoStyle::SO_SecondaryButton);
    const CSecondaryButtonStyleOption secondary;

    EXPECT_EQ(ixoRecordCast<const CProgressBarStyleOption*>(&plainBar), nullptr);
    EXPECT_EQ(ixoRecordCast<const CPhasedProgressBarStyleOption*>(&plainBar), nullptr);
    EXPECT_EQ(ixoRecordCast<const CProgressBarStyleOption*>(&busyBar), &busyBar);
    EXPECT_EQ(ixoRecordCast<const CPhasedProgressBarStyleOption*>(&busyBar), nullptr);
    EXPECT_EQ(ixoRecordCast<const CProgressBarStyleOption*>(&phasedBar), nullptr);
    EXPECT_EQ(ixoRecordCast<const CPhasedProgressBarStyleOption*>(&phasedBar), &phasedBar);
    EXPECT_EQ(ixoRecordCast<const CSecondaryButtonStyleOption*>(&secondary), &secondary);
    EXPECT_EQ(ixoRecordCast<const CTextLabelStyleOption*>(&secondary), nullptr);
    EXPECT_EQ(ixoRecordCast<const CSecondaryButtonStyleOption*>(&laterVersion), nullptr);
    EXPECT_EQ(ixoRecordCast<const CSecondaryButtonStyleOption*>(static_cast<const QStyleOption*>(nullptr)), nullptr);
    // A plain option of the custom type with the record's version is the one
    // case the marker cannot tell apart; only the library builds such types.
    EXPECT_NE(ixoRecordCast<const CSecondaryButtonStyleOption*>(&plainWithCustomType), nullptr);
}

// Records that keep Qt's type stay what Qt's own drawing accepts.
TEST(StyleContract, MarkedProgressBarsStayQtProgressBars)
{
    const CProgressBarStyleOption busyBar;
    const CPhasedProgressBarStyleOption phasedBar;
    const QStyleOption* asOption = &busyBar;
    EXPECT_NE(qstyleoption_cast<const QStyleOptionProgressBar*>(asOption), nullptr);
    asOption = &phasedBar;
    EXPECT_NE(qstyleoption_cast<const QStyleOptionProgressBar*>(asOption), nullptr);
}

TEST(StyleContract, HintReturnsAreTakenOnlyWithTheirMarker)
{
    QStyleHintReturn plain;
    CPixmapSizeHintReturn size(IxoStyle::SP_CloseIcon);
    CFontRoleHintReturn font;
    QStyleHintReturnMask mask;

    EXPECT_EQ(ixoRecordCast<CFontRoleHintReturn*>(&plain), nullptr);
    EXPECT_EQ(ixoRecordCast<CPixmapSizeHintReturn*>(&plain), nullptr);
    EXPECT_EQ(ixoRecordCast<CFontRoleHintReturn*>(&size), nullptr);
    EXPECT_EQ(ixoRecordCast<CPixmapSizeHintReturn*>(&size), &size);
    EXPECT_EQ(ixoRecordCast<CFontRoleHintReturn*>(&font), &font);
    EXPECT_EQ(ixoRecordCast<CTextMarginsHintReturn*>(&mask), nullptr);
    EXPECT_EQ(size.size, QSize(-1, -1));
}

// Qt's options drop type and version on copy; a record kept by value (as a
// style or a test keeps it) must still be recognised afterwards.
TEST(StyleContract, CopiesKeepTheirMarkerAndFields)
{
    CPhasedProgressBarStyleOption phased;
    phased.phases.insert(2, QStringLiteral("Copy"));
    phased.dark = true;
    const CPhasedProgressBarStyleOption copied(phased);
    EXPECT_NE(ixoRecordCast<const CPhasedProgressBarStyleOption*>(&copied), nullptr);
    EXPECT_EQ(copied.phases.value(2), QStringLiteral("Copy"));
    EXPECT_TRUE(copied.dark);

    CIxoStyleOptionArrowToolTip arrow;
    arrow.offset = -5;
    CIxoStyleOptionArrowToolTip assigned;
    assigned = arrow;
    EXPECT_NE(ixoRecordCast<const CIxoStyleOptionArrowToolTip*>(&assigned), nullptr);
    EXPECT_EQ(assigned.offset, -5);
}
