/*
 * Builds a closable tool tip on the arrow tool tip base. The private part assembles a content
 * column (header, information text, two link buttons and a check box), caps it at 200 pixels wide
 * and hands it to setContentWidget(). The close button is a direct child of the tip, outside the
 * column, and resizeEvent() places it over the content's top-right corner. The setters show the
 * header and link buttons only for non-empty text, and link clicks come back as signals carrying
 * stored strings.
 */
#include "IxoRichToolTip.h"

#include "IxoCheckBox.h"
#include "IxoSecondaryButton.h"
#include "IxoStyleContract.h"
#include "IxoWidgetPrivate.h"

#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

class CIxoRichToolTipPrivate : public CIxoWidgetPrivate
{
public:
    CIxoRichToolTipPrivate(CIxoRichToolTip* owner, bool withCheckBox)
        : CIxoWidgetPrivate(owner)
    {
        // The tip is at least 100 pixels wide and its content at most 200, so long texts wrap
        // inside the column.
        owner->setMinimumWidth(100);
        m_pContent = new QWidget(owner);
        m_pContent->setMaximumWidth(200);
        auto* column = new QVBoxLayout(m_pContent);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);

        // The close button is parented to the tip rather than the column, so no layout moves it;
        // resizeEvent() places it.
        m_pClose = new QToolButton(owner);
        m_pClose->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.toolbutton.icononly"));
        QStyle* style = owner->style();
        m_pClose->setIcon(style->standardIcon(IxoStyle::SP_CloseIcon, nullptr, m_pClose));
        m_pClose->setIconSize(style->standardPixmap(IxoStyle::SP_CloseIcon, nullptr, m_pClose).size());
        m_pClose->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pClose->resize(m_pClose->sizeHint());
        bool ok = QObject::connect(m_pClose, &QToolButton::clicked, owner, &QWidget::close);
        Q_ASSERT_X(ok, "CIxoRichToolTipPrivate::CIxoRichToolTipPrivate", "connect() failed");

        m_pHeader = new QLabel(m_pContent);
        m_pHeader->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("widgetlibrary.richtooltip.header.label"));
        m_pHeader->setWordWrap(true);
        m_pHeader->hide();
        m_pInfo = new QLabel(m_pContent);
        m_pInfo->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("widgetlibrary.richtooltip.info.label"));
        m_pInfo->setWordWrap(true);
        m_pInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Both link buttons start hidden and appear once they are given text.
        m_pLink = makeLinkButton(QStringLiteral("IxoRichTooltip_HelpLink"));
        m_pSecondaryLink = makeLinkButton(QStringLiteral("IxoRichTooltip_SecondaryLink"));
        m_pCheckBox = new CIxoCheckBox(m_pContent);
        m_pCheckBox->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("widgetlibrary.richtooltip.checkbox.label"));
        m_pCheckBox->setWordWrap(true);
        m_pCheckBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

        column->addSpacing(9);
        column->addWidget(m_pHeader);
        column->addWidget(m_pInfo);
        auto* links = new QVBoxLayout;
        // The links sit 14 pixels below the information text and 7 above whatever follows, 5
        // pixels apart.
        links->setContentsMargins(0, 14, 0, 7);
        links->setSpacing(5);
        // The secondary link is placed above the main one.
        links->addWidget(m_pSecondaryLink, 0, Qt::AlignLeft);
        links->addWidget(m_pLink, 0, Qt::AlignLeft);
        column->addLayout(links);
        // Without the flag the check box still exists, so checkBox() and isChecked() still work,
        // but it stays hidden and outside the layout.
        if (withCheckBox)
            column->addWidget(m_pCheckBox);
        else
            m_pCheckBox->hide();

        ok = QObject::connect(m_pLink, &QPushButton::clicked, owner, &CIxoRichToolTip::onLinkClicked);
        Q_ASSERT_X(ok, "CIxoRichToolTipPrivate::CIxoRichToolTipPrivate", "connect() failed");
        ok = QObject::connect(m_pSecondaryLink, &QPushButton::clicked, owner, &CIxoRichToolTip::onSecondLinkClicked);
        Q_ASSERT_X(ok, "CIxoRichToolTipPrivate::CIxoRichToolTipPrivate", "connect() failed");
        Q_UNUSED(ok);
    }

    CIxoSecondaryButton* makeLinkButton(const QString& name)
    {
        auto* button = new CIxoSecondaryButton(m_pContent);
        button->setObjectName(name);
        button->setButtonType(CIxoSecondaryButton::TextLink);
        button->hide();
        return button;
    }

    QString m_link;
    QString m_secondaryLink;
    QWidget* m_pContent = nullptr;
    QLabel* m_pHeader = nullptr;
    QLabel* m_pInfo = nullptr;
    CIxoSecondaryButton* m_pLink = nullptr;
    CIxoSecondaryButton* m_pSecondaryLink = nullptr;
    CIxoCheckBox* m_pCheckBox = nullptr;
    QToolButton* m_pClose = nullptr;
};

CIxoRichToolTip::CIxoRichToolTip(QWidget* parent, bool withCheckBox)
    : CIxoArrowToolTip(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::CustomizeWindowHint)
{
    d = new CIxoRichToolTipPrivate(this, withCheckBox);
    setContentWidget(d->m_pContent);
    // Raised after the content is installed, so the close button stays above the content where
    // they overlap.
    d->m_pClose->raise();
}

CIxoRichToolTip::~CIxoRichToolTip()
{
    delete d;
    d = nullptr;
}

void CIxoRichToolTip::setHeader(const QString& header)
{
    d->m_pHeader->setText(header);
    // An empty header is hidden, so the column leaves no gap for it.
    d->m_pHeader->setVisible(!header.isEmpty());
}

void CIxoRichToolTip::setText(const QString& text)
{
    d->m_pInfo->setText(text);
}

void CIxoRichToolTip::setLinkText(const QString& text)
{
    d->m_pLink->setText(text);
    // The same rule applies to each link: empty text hides the button.
    d->m_pLink->setVisible(!text.isEmpty());
}

void CIxoRichToolTip::setSecondaryLinkText(const QString& text)
{
    d->m_pSecondaryLink->setText(text);
    d->m_pSecondaryLink->setVisible(!text.isEmpty());
}

void CIxoRichToolTip::setLink(const QString& link)
{
    // Only stores the string that linkActivated carries; the button's text and visibility come
    // from setLinkText().
    d->m_link = link;
}

void CIxoRichToolTip::setCheckBoxText(const QString& text)
{
    // The text is set even when the check box is not in the layout.
    d->m_pCheckBox->setText(text);
}

bool CIxoRichToolTip::isChecked() const
{
    return d->m_pCheckBox->isChecked();
}

QLabel* CIxoRichToolTip::headerLabel() const { return d->m_pHeader; }
QLabel* CIxoRichToolTip::infoLabel() const { return d->m_pInfo; }
CIxoSecondaryButton* CIxoRichToolTip::linkButton() const { return d->m_pLink; }
CIxoSecondaryButton* CIxoRichToolTip::secondaryLinkButton() const { return d->m_pSecondaryLink; }
CIxoCheckBox* CIxoRichToolTip::checkBox() const { return d->m_pCheckBox; }
QToolButton* CIxoRichToolTip::closeButton() const { return d->m_pClose; }

void CIxoRichToolTip::onLinkClicked()
{
    // Re-emits the main link's click with the string from setLink().
    emit linkActivated(d->m_link);
}

void CIxoRichToolTip::onSecondLinkClicked()
{
    emit secondaryLinkActivated(d->m_secondaryLink);
}

void CIxoRichToolTip::resizeEvent(QResizeEvent* event)
{
    // The base handler runs first, and the content's geometry is read as it stands afterwards.
    CIxoArrowToolTip::resizeEvent(event);
    const QRect content = d->m_pContent->geometry();
    QRect close(QPoint(0, 0), d->m_pClose->size());
    // The close button's centre goes 3 pixels right of and 3 above the content's top-right corner.
    // Content at (12,20) sized 200x80 has right 211 and top 20, giving the centre (214,17).
    // visualRect mirrors this to the left side in right-to-left layouts.
    close.moveCenter(QPoint(content.right() + 3, content.top() - 3));
    d->m_pClose->setGeometry(QStyle::visualRect(layoutDirection(), rect(), close));
}
