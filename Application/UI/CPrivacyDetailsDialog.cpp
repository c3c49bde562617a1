/*
 * Shows privacy details, given as HTML, in a dialog with a blue title bar, a scrolling text
 * browser and a Close button. The constructor builds the widgets in setupUi, then styles the
 * browser, routes its link clicks to ExternalLink and sets the HTML last. Close accepts the
 * dialog. sizeHint and setupUi share a size of 483 by 486, kept within the minimum of 290 by 420
 * and the maximum width of 500.
 */
#include "Application/UI/CPrivacyDetailsDialog.h"

#include "Application/Utilities/SignalConnection.h"
#include "CommonWidgets/Application/ExternalLink.h"
#include "UI-WidgetLibrary/Application/IxoDialogTitleBar.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

CPrivacyDetailsDialog::CPrivacyDetailsDialog(const QString& html, QWidget* parent)
    : CIxoDialog(parent)
{
    // setupUi must come first, because it creates m_pContent and m_pCloseButton, which the
    // following lines use.
    setupUi();
    m_pContent->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("common.dialog.body.normal"));
    // The font role is a dynamic property. Unpolishing and polishing again make the style apply it
    // now, because a style sheet does not react to a property change by itself.
    m_pContent->style()->unpolish(m_pContent);
    m_pContent->style()->polish(m_pContent);
    m_pCloseButton->setText(
        QCoreApplication::translate("Button text", "Close", "Text for a push button or tooltip."));
    // The policy link leaves through the one checked way out of the program.
    m_pContent->setOpenLinks(false);
    SignalConnection::require(connect(m_pContent, &QTextBrowser::anchorClicked, this,
                                      [](const QUrl& link) { ExternalLink::open(link); }),
                              "PrivacyDetailsDialog anchorClicked");
    // The HTML is set last, after open links are turned off and the click handler is connected.
    m_pContent->setText(html);
}

CPrivacyDetailsDialog::~CPrivacyDetailsDialog() = default;

QSize CPrivacyDetailsDialog::sizeHint() const
{
    // The preferred 483x486 is returned as it is, because it lies within the minimum of 290x420
    // and the maximum width of 500. A minimum larger than it would grow it, and a smaller maximum
    // would shrink it.
    return QSize(483, 486).expandedTo(minimumSize()).boundedTo(maximumSize());
}

void CPrivacyDetailsDialog::setupUi()
{
    setObjectName(QStringLiteral("PrivacyDetailsDialogClass"));
    resize(483, 486);
    setMinimumSize(290, 420);
    setMaximumWidth(500);
    setWindowTitle(QString());

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto* titleBar = new CIxoDialogTitleBar(this);
    titleBar->setObjectName(QStringLiteral("ixoDialogTitleBar"));
    titleBar->setColor(CIxoDialogTitleBar::Blue);
    verticalLayout->addWidget(titleBar);
    // A fixed 20-pixel gap separates the title bar from the content.
    verticalLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* contentFrame = new QFrame(this);
    contentFrame->setObjectName(QStringLiteral("contentFrame"));
    contentFrame->setFrameShape(QFrame::NoFrame);
    contentFrame->setFrameShadow(QFrame::Raised);
    auto* contentLayout = new QVBoxLayout(contentFrame);
    contentLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    contentLayout->setSpacing(0);
    // The text browser stands 19 pixels from the left edge and 5 from the right.
    contentLayout->setContentsMargins(19, 0, 5, 0);
    m_pContent = new CIxoTextBrowser(contentFrame);
    m_pContent->setObjectName(QStringLiteral("policyContent"));
    // The frame draws nothing but the focus: the view takes the keys to
    // scroll and to reach the policy link.
    m_pContent->setFrameShape(QFrame::StyledPanel);
    m_pContent->setFrameShadow(QFrame::Plain);
    contentLayout->addWidget(m_pContent);
    verticalLayout->addWidget(contentFrame);

    auto* bottomFrame = new QFrame(this);
    bottomFrame->setObjectName(QStringLiteral("bottomFrame"));
    bottomFrame->setFrameShape(QFrame::NoFrame);
    bottomFrame->setFrameShadow(QFrame::Raised);
    auto* buttonRow = new QHBoxLayout(bottomFrame);
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->setSpacing(6);
    buttonRow->setContentsMargins(6, 25, 6, 6);
    // The expanding spacer pushes Close to the right end of the bottom row.
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pCloseButton = new CIxoGradientButton(bottomFrame, CIxoGradientButton::Positive);
    m_pCloseButton->setObjectName(QStringLiteral("closeBtn"));
    buttonRow->addWidget(m_pCloseButton);
    verticalLayout->addWidget(bottomFrame);

    // Close accepts the dialog rather than rejecting it, so exec returns Accepted after a click.
    SignalConnection::require(connect(m_pCloseButton, &QPushButton::clicked, this, &QDialog::accept),
                              "CPrivacyDetailsDialog closeBtn");
}
