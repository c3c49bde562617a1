/*
 * Builds the message box's widget tree on the given widget: a vertical stack, with no gaps or
 * margins, of a 25-pixel title bar, a content frame and a 42-pixel bottom frame. The content frame
 * holds an icon column on the left and a text column on the right: header, a progress row of bar
 * and spinner, the text browser, the help link row and a word-wrapped check box. setupUi only
 * creates and arranges the widgets; it fills in no text, hides nothing and gives the bottom frame
 * no layout, so the caller must do all of that afterwards.
 */
#include "CommonWidgets/Application/IxoMessageBoxForm.h"

#include "UI-WidgetLibrary/Application/IxoAnimationWidget.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoDialogTitleBar.h"
#include "UI-WidgetLibrary/Application/IxoOverlappingLabel.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Preferred in both directions without height-for-width; a caller that needs that flag sets it on
// its copy.
QSizePolicy preferred()
{
    return QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

} // namespace

void CIxoMessageBoxForm::setupUi(QWidget* box)
{
    // A name the caller already gave the box is kept; only an unnamed box gets this one.
    if (box->objectName().isEmpty())
        box->setObjectName(QStringLiteral("IxoMessageBox"));
    // Only a starting size: the fixed-size constraint set on vboxLayout below replaces it with the
    // size the contents ask for.
    box->resize(343, 479);
    QSizePolicy boxPolicy = preferred();
    // Only the height-for-width flag of the box's current policy is carried over, while both
    // stretch directions become Preferred.
    boxPolicy.setHeightForWidth(box->sizePolicy().hasHeightForWidth());
    box->setSizePolicy(boxPolicy);
    box->setMinimumSize(290, 0);
    // The box stays between 290 and 350 pixels wide; 16777215 is the toolkit's widget size limit,
    // so the height is not limited.
    box->setMaximumSize(350, 16777215);
    box->setWindowTitle(QStringLiteral("Form"));

    vboxLayout = new QVBoxLayout(box);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    vboxLayout->setSpacing(0);
    vboxLayout->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize makes the layout fix the box to its size hint whenever the contents change, so
    // the user cannot resize it and it grows or shrinks with the header and text.
    vboxLayout->setSizeConstraint(QLayout::SetFixedSize);

    ixoDialogTitleBar = new CIxoDialogTitleBar(box);
    ixoDialogTitleBar->setObjectName(QStringLiteral("ixoDialogTitleBar"));
    // The title bar is exactly 25 pixels high and at least as wide as the box's minimum.
    ixoDialogTitleBar->setMinimumSize(290, 25);
    ixoDialogTitleBar->setMaximumSize(16777215, 25);
    vboxLayout->addWidget(ixoDialogTitleBar);

    // Named before it joins the box, so that the dialog gives it its side
    // margins.
    contentFrame = new QFrame;
    contentFrame->setObjectName(QStringLiteral("contentFrame"));
    contentFrame->setParent(box);
    contentFrame->setFrameShape(QFrame::StyledPanel);
    contentFrame->setSizePolicy(preferred());
    contentFrame->setMinimumSize(290, 100);
    // The style role property selects this frame's look in the style.
    contentFrame->setProperty(IxoStyle::kStyleRoleProperty,
                              QStringLiteral("ixo.commonuilibrary.window.dialog.contentFrame"));
    horizontalLayout = new QHBoxLayout(contentFrame);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    iconHolder = new QWidget(contentFrame);
    iconHolder->setObjectName(QStringLiteral("iconHolder"));
    verticalLayout = new QVBoxLayout(iconHolder);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    // The 20-pixel right margin is the gap between the icon and the text column; the 15-pixel top
    // margin sets the icon's height against the header.
    verticalLayout->setContentsMargins(0, 15, 20, 0);
    verticalLayout->setSizeConstraint(QLayout::SetMaximumSize);
    icon = new QLabel(iconHolder);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setSizePolicy(preferred());
    icon->setMinimumSize(40, 40);
    // The icon occupies a square from 40 to 48 pixels.
    icon->setMaximumSize(48, 48);
    icon->setFrameShape(QFrame::NoFrame);
    icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    verticalLayout->addWidget(icon);
    // The expanding spacer keeps the icon at the top while the text column grows taller than it.
    verticalLayout->addItem(new QSpacerItem(0, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout->addWidget(iconHolder);

    // Created without a parent widget; it joins contentFrame only when it is added to
    // horizontalLayout further down.
    textLayout = new QVBoxLayout;
    textLayout->setObjectName(QStringLiteral("textLayout"));
    textLayout->setSpacing(10);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);

    header = new CIxoOverlappingLabel(contentFrame);
    header->setObjectName(QStringLiteral("header"));
    // The box's layout asks a wrapped header for its height at the width it
    // gives it; from the size hint alone it would keep the height of an
    // earlier width, cutting lines or leaving room for lines it lacks.
    QSizePolicy headerPolicy = preferred();
    headerPolicy.setHeightForWidth(true);
    header->setSizePolicy(headerPolicy);
    header->setAutoFillBackground(false);
    header->setLineSpacing(-10);
    textLayout->addWidget(header);

    // Both the progress bar and the spinner are created here and left visible; showing only the
    // one that is wanted is up to the caller.
    horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    progressBar = new CIxoProgressBar(contentFrame);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    horizontalLayout_2->addWidget(progressBar);
    animationWidget = new CIxoAnimationWidget(contentFrame, QList<QPixmap>()); // the style's spinner
    animationWidget->setObjectName(QStringLiteral("animationWidget"));
    horizontalLayout_2->addWidget(animationWidget);
    textLayout->addLayout(horizontalLayout_2);

    text = new CIxoTextBrowser(contentFrame);
    text->setObjectName(QStringLiteral("text"));
    text->setSizePolicy(preferred());
    // Without focus the text is skipped by Tab, which then moves between the help link, the check
    // box and the buttons.
    text->setFocusPolicy(Qt::NoFocus);
    text->setAutoFillBackground(false);
    text->setFrameShape(QFrame::NoFrame);
    text->setLineWidth(0);
    textLayout->addWidget(text);

    horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    // A 3-pixel indent before the help link and an expanding spacer after it keep the link at the
    // left of its row.
    horizontalLayout_3->addItem(new QSpacerItem(3, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    helpLink = new CIxoSecondaryButton(contentFrame);
    helpLink->setObjectName(QStringLiteral("helpLink"));
    // Without auto-default, giving the help link the focus does not make it the button that Return
    // presses.
    helpLink->setAutoDefault(false);
    horizontalLayout_3->addWidget(helpLink);
    horizontalLayout_3->addItem(new QSpacerItem(40, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    textLayout->addLayout(horizontalLayout_3);

    checkBox = new CIxoCheckBox(contentFrame);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    // Fixed height with word wrap: a long check-box text wraps at the box's width instead of
    // widening it.
    checkBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    checkBox->setWordWrap(true);
    textLayout->addWidget(checkBox);

    horizontalLayout->addLayout(textLayout);
    vboxLayout->addWidget(contentFrame);

    bottomFrame = new QFrame;
    bottomFrame->setObjectName(QStringLiteral("bottomFrame"));
    bottomFrame->setParent(box);
    bottomFrame->setFrameShape(QFrame::StyledPanel);
    bottomFrame->setMinimumSize(290, 42);
    // The bottom frame is exactly 42 pixels high, the space reserved for the button row.
    bottomFrame->setMaximumSize(16777215, 42);
    bottomFrame->setProperty(IxoStyle::kStyleRoleProperty,
                             QStringLiteral("ixo.commonuilibrary.window.dialog.bottomFrame"));
    vboxLayout->addWidget(bottomFrame);

    // Raised in this order, the content frame ends on top of the stacking order, with the bottom
    // frame under it and the title bar lowest.
    ixoDialogTitleBar->raise();
    bottomFrame->raise();
    contentFrame->raise();
}
