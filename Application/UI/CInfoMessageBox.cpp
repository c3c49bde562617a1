#include "Application/UI/CInfoMessageBox.h"

#include "Application/Utilities/SignalConnection.h"
#include "CommonWidgets/Application/ExternalLink.h"
#include "UI-WidgetLibrary/Application/DrawUtils.h"
#include "UI-WidgetLibrary/Application/IxoDialogHeaderFitting.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"
#include "UI-WidgetLibrary/Application/IxoWorkArea.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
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
// What a text or the details keep at least when the screen is short of
// room, in lines.
constexpr int kLeastLines = 3;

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
            m_pDetailsArea = new QScrollArea(this);
            m_pDetailsArea->setObjectName(QStringLiteral("detailsArea"));
            m_pDetailsArea->setFrameShape(QFrame::NoFrame);
            m_pDetailsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m_pDetailsArea->setWidgetResizable(true);
            // Reached by the keys only while it scrolls (keepOnTheScreen).
            m_pDetailsArea->setFocusPolicy(Qt::NoFocus);
            m_pDetailsArea->viewport()->setAutoFillBackground(false);
            m_pDetailsArea->setWidget(m_pInfoLabel);
            // The box's own background shows through, as under the label alone.
            m_pInfoLabel->setAutoFillBackground(false);
            m_form.checkboxLayout->addWidget(m_pDetailsArea);
        }
        m_details = details;
        // A code in Latin letters leads the details: without a direction of
        // their own they would all run left to right, the package line of a
        // right-to-left language included.
        m_pInfoLabel->setText(CommonUILibrary::wrapInHtml(details));
        const bool shown = m_form.m_buttonExtension->isChecked();
        m_pInfoLabel->setVisible(shown);
        m_pDetailsArea->setVisible(shown);
        if (isVisible())
            keepOnTheScreen();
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
    if (m_pInfoLabel) {
        m_pInfoLabel->setVisible(extended);
        m_pDetailsArea->setVisible(extended);
    }
    if (isVisible())
        keepOnTheScreen();
}

bool CInfoMessageBox::event(QEvent* event)
{
    const bool handled = CIxoDialog::event(event);
    // The text's height follows its document once the box has its width.
    if (event->type() == QEvent::LayoutRequest && isVisible())
        keepOnTheScreen();
    return handled;
}

void CInfoMessageBox::showEvent(QShowEvent* event)
{
    CIxoDialog::showEvent(event);
    keepWithinMaximumWidth();
    keepOnTheScreen();
}

int CInfoMessageBox::detailsHeight() const
{
    if (!m_pInfoLabel)
        return 0;
    const int width = m_pDetailsArea->width() - m_pDetailsArea->frameWidth() * 2;
    const int height = m_pInfoLabel->heightForWidth(width);
    return height > 0 ? height : m_pInfoLabel->sizeHint().height();
}

void CInfoMessageBox::keepOnTheScreen()
{
    if (m_bKeepingOnTheScreen)
        return;
    m_bKeepingOnTheScreen = true;
    layout()->activate();
    const QRect area = ixoWorkAreaAt(geometry().center());
    if (area.isEmpty()) {
        m_bKeepingOnTheScreen = false;
        return;
    }
    CIxoTextBrowser* text = m_form.textBrowser;
    const bool textShown = !text->isHidden();
    const bool detailsShown = areDetailsShown();
    const int textNeeds = textShown ? text->documentHeight() : 0;
    const int detailsNeed = detailsShown ? detailsHeight() : 0;
    // What the box has beside the two stays as it is.
    const int beside = height() - (textShown ? text->height() : 0) - (detailsShown ? m_pDetailsArea->height() : 0);
    int room = area.height() - beside;
    int textGets = textNeeds;
    int detailsGet = detailsNeed;
    if (textNeeds + detailsNeed > room) {
        const int leastText = qMin(textNeeds, text->fontMetrics().lineSpacing() * kLeastLines);
        const int leastDetails =
            detailsShown ? qMin(detailsNeed, m_pInfoLabel->fontMetrics().lineSpacing() * kLeastLines) : 0;
        room = qMax(room, leastText + leastDetails);
        // Short details stay whole; long ones share the room with the text.
        detailsGet = qMin(detailsNeed, qMax(room / 2, room - textNeeds));
        textGets = qMin(textNeeds, room - detailsGet);
    }
    text->setAutoResizeLimit(textGets < textNeeds ? textGets : 0);
    if (m_pDetailsArea) {
        const bool scrolls = detailsGet < detailsNeed;
        m_pDetailsArea->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        m_pDetailsArea->setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::NoFocus);
        m_pDetailsArea->setFixedHeight(qMax(detailsGet, 0));
    }
    layout()->activate();
    // Unfolded, the box grows downwards from where it stood.
    QRect placed = geometry();
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.topLeft() != pos())
        move(placed.topLeft());
    m_bKeepingOnTheScreen = false;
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
