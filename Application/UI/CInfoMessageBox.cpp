#include "Application/UI/CInfoMessageBox.h"

#include "Application/Utilities/SignalConnection.h"
#include "CommonWidgets/Application/ExternalLink.h"
#include "UI-WidgetLibrary/Application/DrawUtils.h"
#include "UI-WidgetLibrary/Application/IxoDialogHeaderFitting.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QVBoxLayout>

namespace {

constexpr int kMinimumWidth = 290;
constexpr int kMaximumWidth = 336;
// The side inset of the text, as the title's.
constexpr int kTextSideInset = 7;

// Keeps a label to the side its window reads from, also when its text is in
// Latin letters (an error code, a product name in a right-to-left window).
void alignToReadingSide(QLabel* label)
{
    const Qt::Alignment side = label->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(Qt::AlignAbsolute | side | Qt::AlignVCenter);
}

} // namespace

CInfoMessageBox::CInfoMessageBox(QWidget* parent)
    : CIxoDialog(parent)
{
    m_form.setupUi(this);
    m_form.m_pBtnOk->setEnabled(true);
    m_form.m_pBtnOk->setDefault(true);
    // "Show details" is a push button too: while it holds the focus it is
    // what Return presses, and OK is drawn light.
    m_defaultLook.follow(this);
    m_form.m_pBtnCancel->setButtonType(CIxoGradientButton::Negative);
    m_form.m_pBtnCancel->hide();
    setTitleBarColor(CIxoDialog::Blue);
    m_form.contentFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The content spans the dialog: bounding it keeps the dialog's limits,
    // which the fixed-size layout would otherwise replace by its hint.
    m_form.contentFrame->setMinimumWidth(kMinimumWidth);
    m_form.contentFrame->setMaximumWidth(kMaximumWidth);
    // The dialog takes the size of its content, folded or unfolded.
    m_form.vboxLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_form.horizontalLayout->setSpacing(2);
    m_form.m_buttonExtension->setText(tr("Show details"));
    SignalConnection::require(connect(m_form.m_buttonExtension, &QAbstractButton::clicked, this,
                                      &CInfoMessageBox::ExtendWidget),
                              "InfoMessageBox");
    SignalConnection::require(
        connect(m_form.textBrowser, &QTextBrowser::anchorClicked, this, &CInfoMessageBox::openLink),
        "InfoMessageBox: anchorClicked");
}

CInfoMessageBox::~CInfoMessageBox() = default;

void CInfoMessageBox::setTitle(const QString& title)
{
    alignToReadingSide(m_form.m_pLabelTitle);
    m_form.m_pLabelTitle->setText(title);
    // The window carries the title too, as the library's message box does.
    setWindowTitleFromText(title);
}

QString CInfoMessageBox::title() const
{
    return m_form.m_pLabelTitle->text();
}

void CInfoMessageBox::setText(const QString& text, const QString& details)
{
    if (!text.isEmpty()) {
        m_form.textBrowser->show();
        // The program's own rich text (data in it escaped), whatever its
        // first line looks like.
        m_form.textBrowser->setHtml(text);
        QTextCursor cursor = m_form.textBrowser->textCursor();
        QTextBlockFormat format = cursor.blockFormat();
        format.setLayoutDirection(QApplication::layoutDirection());
        cursor.setBlockFormat(format);
        // A scroll area does not keep contents margins (its frame resets
        // them): the document carries the side inset.
        QTextFrame* root = m_form.textBrowser->document()->rootFrame();
        QTextFrameFormat frame = root->frameFormat();
        frame.setLeftMargin(kTextSideInset);
        frame.setRightMargin(kTextSideInset);
        root->setFrameFormat(frame);
    } else {
        m_form.textBrowser->hide();
        m_form.m_buttonExtension->hide();
    }
    if (!details.isEmpty()) {
        if (!m_pInfoLabel) {
            m_pInfoLabel = new QLabel(this);
            m_pInfoLabel->setObjectName(QStringLiteral("CSyncConfirmationDlg::pInfoLabel"));
            m_pInfoLabel->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("common.dialog.body.hinttext"));
            m_pInfoLabel->setWordWrap(true);
            m_pInfoLabel->setTextFormat(Qt::RichText);
            m_pInfoLabel->setContentsMargins(kTextSideInset, 0, kTextSideInset, 0);
            alignToReadingSide(m_pInfoLabel);
            m_form.checkboxLayout->addWidget(m_pInfoLabel);
        }
        m_details = details;
        // A code in Latin letters leads the details: without a direction of
        // their own they would all run left to right, the package line of a
        // right-to-left language included.
        m_pInfoLabel->setText(CommonUILibrary::wrapInHtml(details));
        m_pInfoLabel->setVisible(m_form.m_buttonExtension->isChecked());
    }
}

QString CInfoMessageBox::text() const
{
    return m_form.textBrowser->toPlainText();
}

QString CInfoMessageBox::details() const
{
    return m_details;
}

bool CInfoMessageBox::areDetailsShown() const
{
    return m_pInfoLabel && !m_pInfoLabel->isHidden();
}

QAbstractButton* CInfoMessageBox::extensionButton() const
{
    return m_form.m_buttonExtension;
}

QAbstractButton* CInfoMessageBox::okButton() const
{
    return m_form.m_pBtnOk;
}

QAbstractButton* CInfoMessageBox::cancelButton() const
{
    return m_form.m_pBtnCancel;
}

void CInfoMessageBox::ExtendWidget(bool extended)
{
    m_form.m_buttonExtension->setText(extended ? tr("Hide details") : tr("Show details"));
    if (m_pInfoLabel)
        m_pInfoLabel->setVisible(extended);
}

void CInfoMessageBox::showEvent(QShowEvent* event)
{
    CIxoDialog::showEvent(event);
    keepWithinMaximumWidth();
}

void CInfoMessageBox::keepWithinMaximumWidth()
{
    // The dialog widens itself so that a header fits on one line (or its
    // wrapped text plus 100 pixels); with the style's large header font
    // that passes this box's maximum. The title wraps in the box instead,
    // its words whole: a word too wide even for the widest box takes a
    // smaller size.
    const QRect placed = geometry();
    QLabel* title = m_form.m_pLabelTitle;
    // The title spans the content: what the box has beside its text stays
    // the same at any width.
    const int beside = width() - title->contentsRect().width();
    const int room = kMaximumWidth - beside;
    QTextDocument words;
    words.setHtml(title->text());
    const QString text = words.toPlainText();
    const QFont font = ixoHeaderLookForRoom(title, text, room).font;
    if (font != title->font())
        title->setFont(font);
    const QMargins margins = title->contentsMargins();
    title->setMinimumSize(qMin(ixoWidestWord(font, text), room) + margins.left() + margins.right(), 0);
    if (placed.width() > kMaximumWidth) {
        m_form.contentFrame->setMinimumWidth(kMinimumWidth);
        setMinimumWidth(kMinimumWidth);
    }
    layout()->activate();
    // Keep the centre where the dialog placed it.
    move(placed.center() - rect().center());
}

void CInfoMessageBox::openLink(const QUrl& link)
{
    ExternalLink::open(link);
}
