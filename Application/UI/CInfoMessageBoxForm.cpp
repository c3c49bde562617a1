/*
 * Builds the information box's widget tree into the dialog it is given. A vertical layout with no
 * margins or spacing stacks the title bar, the content frame and the bottom frame. The content
 * frame holds the title label, the text browser, the checkable details toggle and an info frame
 * whose layout stays empty until CInfoMessageBox adds its details area there. The bottom frame
 * holds OK and Cancel behind a spacer. setupUi must run before any member pointer is used; it ends
 * by setting the texts through retranslateUi and wiring OK to accept and Cancel to reject.
 */
#include "Application/UI/CInfoMessageBoxForm.h"

#include "Application/Utilities/SignalConnection.h"
#include "UI-WidgetLibrary/Application/IxoDialogTitleBar.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

void CInfoMessageBoxForm::setupUi(QDialog* dialog)
{
    // A name the caller already gave the dialog is kept; only an unnamed dialog gets this one, the
    // same string that retranslateUi uses as its translation context.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("CInfoMessageBoxDlgClass"));
    // Only a starting size: CInfoMessageBox sets its layout to SetFixedSize, after which the
    // content decides the size.
    dialog->resize(329, 201);
    dialog->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // 290 and 336 are the same bounds as kMinimumWidth and kMaximumWidth in CInfoMessageBox, which
    // sets them again on the content frame.
    dialog->setMinimumSize(290, 0);
    dialog->setMaximumWidth(336);

    vboxLayout = new QVBoxLayout(dialog);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    // With no spacing or margins, the title bar, the content and the bottom frame meet edge to
    // edge.
    vboxLayout->setSpacing(0);
    vboxLayout->setContentsMargins(0, 0, 0, 0);

    ixoDialogTitleBar = new CIxoDialogTitleBar(dialog);
    ixoDialogTitleBar->setObjectName(QStringLiteral("ixoDialogTitleBar"));
    vboxLayout->addWidget(ixoDialogTitleBar);

    // Named before it joins the dialog, so that the dialog gives it its side
    // margins.
    contentFrame = new QFrame;
    contentFrame->setObjectName(QStringLiteral("contentFrame"));
    contentFrame->setParent(dialog);
    contentFrame->setFrameShape(QFrame::StyledPanel);
    // The style picks the frame's look by this role property, not by its class.
    contentFrame->setProperty(IxoStyle::kStyleRoleProperty,
                              QStringLiteral("ixo.commonuilibrary.window.dialog.contentFrame"));
    verticalLayout = new QVBoxLayout(contentFrame);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    m_pLabelTitle = new QLabel(contentFrame);
    m_pLabelTitle->setObjectName(QStringLiteral("m_pLabelTitle"));
    m_pLabelTitle->setWordWrap(true);
    // Titles come escaped, as the text does.
    m_pLabelTitle->setTextFormat(Qt::RichText);
    m_pLabelTitle->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("common.dialog.header.label"));
    // Seven pixels on each side, the same inset that CInfoMessageBox gives the details and the
    // text's document.
    m_pLabelTitle->setContentsMargins(7, 0, 7, 0);
    verticalLayout->addWidget(m_pLabelTitle);

    textBrowser = new CIxoTextBrowser(contentFrame);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    textBrowser->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("common.dialog.body.normal"));
    textBrowser->setContentsMargins(7, 0, 7, 0);
    // Links leave the program through the box, which checks them.
    textBrowser->setOpenLinks(false);
    textBrowser->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The browser's height follows its document; CInfoMessageBox::keepOnTheScreen caps it with
    // setAutoResizeLimit when the screen is short of room.
    textBrowser->setAutoResize(true);
    // Its height follows its text: a scroll bar would only narrow it.
    textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalLayout->addWidget(textBrowser);

    m_buttonExtension = new CIxoSecondaryButton(contentFrame);
    m_buttonExtension->setObjectName(QStringLiteral("m_buttonExtension"));
    m_buttonExtension->setButtonType(CIxoSecondaryButton::SyncDoneInfoHideShow);
    // Being checkable makes clicked(bool) carry the new state, which CInfoMessageBox passes
    // straight to ExtendWidget.
    m_buttonExtension->setCheckable(true);
    m_buttonExtension->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    // Aligned left, the toggle keeps its hinted width instead of spanning the content.
    verticalLayout->addWidget(m_buttonExtension, 0, Qt::AlignLeft);

    m_pFrameInfo = new QFrame(contentFrame);
    m_pFrameInfo->setObjectName(QStringLiteral("m_pFrameInfo"));
    m_pFrameInfo->setFrameShape(QFrame::NoFrame);
    m_pFrameInfo->setFrameShadow(QFrame::Plain);
    // Stays empty until a first setText with details; its margins leave 9 pixels above the details
    // and 20 below.
    checkboxLayout = new QVBoxLayout(m_pFrameInfo);
    checkboxLayout->setObjectName(QStringLiteral("checkboxLayout"));
    checkboxLayout->setContentsMargins(0, 9, 0, 20);
    verticalLayout->addWidget(m_pFrameInfo);
    vboxLayout->addWidget(contentFrame);

    bottomFrame = new QFrame;
    bottomFrame->setObjectName(QStringLiteral("bottomFrame"));
    bottomFrame->setParent(dialog);
    bottomFrame->setFrameShape(QFrame::StyledPanel);
    bottomFrame->setProperty(IxoStyle::kStyleRoleProperty,
                             QStringLiteral("ixo.commonuilibrary.window.dialog.bottomFrame"));
    horizontalLayout_2 = new QHBoxLayout(bottomFrame);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // The style's side margins stay, and the top and bottom ones are dropped, so only the inner
    // layout's 5 pixels frame the buttons vertically.
    QMargins outer = horizontalLayout_2->contentsMargins();
    horizontalLayout_2->setContentsMargins(outer.left(), 0, outer.right(), 0);
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 5, 0, 5);
    // The expanding spacer pushes the buttons to the far end of the row.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOk = new CIxoGradientButton(bottomFrame);
    m_pBtnOk->setObjectName(QStringLiteral("m_pBtnOk"));
    horizontalLayout->addWidget(m_pBtnOk);
    // Created for every box, but CInfoMessageBox hides it in its constructor.
    m_pBtnCancel = new CIxoGradientButton(bottomFrame);
    m_pBtnCancel->setObjectName(QStringLiteral("m_pBtnCancel"));
    horizontalLayout->addWidget(m_pBtnCancel);
    horizontalLayout_2->addLayout(horizontalLayout);
    vboxLayout->addWidget(bottomFrame);

    // The button texts are set before the buttons are wired.
    retranslateUi(dialog);

    SignalConnection::require(QObject::connect(m_pBtnOk, &QPushButton::clicked, dialog, &QDialog::accept),
                              "InfoMessageBox: OK");
    SignalConnection::require(QObject::connect(m_pBtnCancel, &QPushButton::clicked, dialog, &QDialog::reject),
                              "InfoMessageBox: Cancel");
}

void CInfoMessageBoxForm::retranslateUi(QDialog*)
{
    // Cleared here; CInfoMessageBox::setTitle fills it in.
    m_pLabelTitle->setText(QString());
    m_pBtnOk->setText(QCoreApplication::translate("CInfoMessageBoxDlgClass", "OK"));
    m_pBtnCancel->setText(QCoreApplication::translate("CInfoMessageBoxDlgClass", "Cancel"));
}
