/*
 * Builds the common message box. init lays out the generated form, wires the text view, help link,
 * check box and progress parts, and fills a button row from kButtons: left group, spacer, right
 * group. Standard buttons map through mSignalMapper as objects and close the box with their flag;
 * buttons from addButton map as ints and close it with their role. While the box is shown, each
 * layout request runs calculateSize, which clamps the width to 290..350, lets the header and
 * button row adapt, and fixes the height. The constructors place the box with locateBox, then
 * centerBox.
 */
#include "CommonWidgets/Application/IxoMessageBox.h"

#include "CommonWidgets/Application/CommonLocalizedStrings.h"
#include "CommonWidgets/Application/ExternalLink.h"
#include "CommonWidgets/Application/IxoMessageBoxForm.h"
#include "CommonWidgets/Application/IxoMessageBoxSettings.h"
#include "UI-WidgetLibrary/Application/IxoAnimationWidget.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoDefaultButtonLook.h"
#include "UI-WidgetLibrary/Application/IxoDialogHeaderFitting.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoOverlappingLabel.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"
#include "UI-WidgetLibrary/Application/IxoWorkArea.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using CommonStrings::ECommonLocalizedString;

namespace {

// One standard button: the flag it answers with, the id of its text, and whether it is created
// Positive (drawn dark) rather than Negative.
struct ButtonSpec {
    CIxoMessageBox::StandardButton flag;
    ECommonLocalizedString text;
    bool positive;
};

// The button row's order: the left group, then the right group.
constexpr int kLeftGroupSize = 3;
// Row order follows this table, not the flag values: Ok|Cancel|Help gives spacer, Help, spacer,
// Ok, Cancel. sButtonTexts is indexed in step with this table.
const ButtonSpec kButtons[20] = {
    {CIxoMessageBox::Help, CommonStrings::HelpButton, false},
    {CIxoMessageBox::Reset, CommonStrings::ResetButton, false},
    {CIxoMessageBox::RestoreDefaults, CommonStrings::RestoreDefaultsButton, false},
    {CIxoMessageBox::Ok, CommonStrings::OkButton, true},
    {CIxoMessageBox::Yes, CommonStrings::YesButton, true},
    {CIxoMessageBox::YesToAll, CommonStrings::YesToAllButton, false},
    {CIxoMessageBox::Open, CommonStrings::OpenButton, true},
    {CIxoMessageBox::Save, CommonStrings::SaveButton, true},
    {CIxoMessageBox::SaveAll, CommonStrings::SaveAllButton, false},
    {CIxoMessageBox::No, CommonStrings::NoButton, false},
    {CIxoMessageBox::NoToAll, CommonStrings::NoToAllButton, false},
    {CIxoMessageBox::Discard, CommonStrings::DiscardButton, false},
    {CIxoMessageBox::Cancel, CommonStrings::CancelButton, false},
    {CIxoMessageBox::Close, CommonStrings::CloseButton, false},
    {CIxoMessageBox::Apply, CommonStrings::ApplyButton, true},
    {CIxoMessageBox::Abort, CommonStrings::AbortButton, false},
    {CIxoMessageBox::Retry, CommonStrings::RetryButton, true},
    {CIxoMessageBox::Ignore, CommonStrings::IgnoreButton, false},
    {CIxoMessageBox::Restart, CommonStrings::RestartButton, true},
    {CIxoMessageBox::Later, CommonStrings::LaterButton, false},
};

// Linear search of kButtons; a flag not in the table gives -1, which defaultToolTip turns into an
// empty text.
int indexOf(CIxoMessageBox::StandardButton flag)
{
    for (int i = 0; i < 20; ++i) {
        if (kButtons[i].flag == flag)
            return i;
    }
    return -1;
}

// Grows to take the row's free room; with two of them in the row, the free room is split between
// the row's start and the gap before the right group.
QSpacerItem* rowSpacer()
{
    return new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

// Widest that addWaitAnimation may make the progress text.
constexpr int kProgressTextMaximumRoom = 160;
// The bar gives way to the animation and the text beside it in a box that
// may not grow.
constexpr int kProgressBarShortest = 40;
// Bounds that calculateSize clamps the width to; init also sets them as the widget's own limits.
constexpr int kMinimumWidth = 290;
constexpr int kMaximumWidth = 350;
// A button squeezed into a full row keeps room for this much of its text
// (the rest is elided, the whole text is its tool tip).
const char kShortestButtonText[] = "XXX";
// The side margins a row of buttons too wide for the box gives up, down to
// this, before its buttons shrink.
constexpr int kTightRowMargin = 6;

} // namespace

// Shared by every box and refilled by each init, so a box shows the texts of the language current
// when it was built.
QString CIxoMessageBox::sButtonTexts[20];

// centre starts at (0,0); locateBox replaces it with the middle of the shown parent window or of a
// screen area, and centerBox moves the box there.
CIxoMessageBox::CIxoMessageBox(QWidget* parent)
    : CIxoDialog(parent)
{
    init(NoIcon, QString(), QString(), NoButton, NoCheckBox, false);
    QPoint centre(0, 0);
    locateBox(centre, parent);
    centerBox(centre);
}

CIxoMessageBox::CIxoMessageBox(const QString& header, const QString& text, const StandardButtons& buttons,
                               const CheckBoxRole& role, QWidget* parent, const bool& showHelpLink)
    : CIxoDialog(parent)
{
    init(NoIcon, header, text, buttons, role, showHelpLink);
    QPoint centre(0, 0);
    locateBox(centre, parent);
    centerBox(centre);
}

CIxoMessageBox::CIxoMessageBox(Icon, const QString& header, const QString& text, const StandardButtons& buttons,
                               const CheckBoxRole& role, QWidget* parent)
    : CIxoDialog(parent)
{
    init(NoIcon, header, text, buttons, role, false);
    QPoint centre(0, 0);
    locateBox(centre, parent);
    centerBox(centre);
}

// Stops mDefaultLook before deleting the buttons in mButtonMap; buttons given to addButton are not
// in the map.
CIxoMessageBox::~CIxoMessageBox()
{
    mDefaultLook.stop();
    qDeleteAll(mButtonMap);
    mButtonMap.clear();
}

// Order matters here: localizeStrings must run before createButtons, whose buttons take their
// texts from sButtonTexts, and the buttons must exist before setButtonTabOrder and
// takeDrawnDefault walk the row.
void CIxoMessageBox::init(Icon icon, const QString& header, const QString& text, const StandardButtons& buttons,
                          const CheckBoxRole& role, const bool& showHelpLink)
{
    setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.dialog"));
    setMinimumWidth(kMinimumWidth);
    setMaximumWidth(kMaximumWidth);

    // setupUi parents every form widget to the box, so the pointers kept below outlive this local
    // form.
    CIxoMessageBoxForm form;
    form.setupUi(this);
    // calculateSize decides the box's size; a fixed-size layout would set it
    // to whatever its contents ask for, past the width limits.
    form.vboxLayout->setSizeConstraint(QLayout::SetNoConstraint);
    // The header wraps at the width the box has; it never widens the box.
    QSizePolicy headerPolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    headerPolicy.setHeightForWidth(true);
    form.header->setSizePolicy(headerPolicy);
    form.header->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("common.dialog.header.label"));
    form.text->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("common.dialog.body.normal"));
    // Kept off until the buttons are created and enabled again after createButtons.
    form.horizontalLayout->setEnabled(false);

    mpHeader = form.header;
    mpText = form.text;
    mpIcon = form.icon;
    mpIconHolder = form.iconHolder;
    mpCheckBox = form.checkBox;
    mCheckBoxRole = role;
    mpProgressBar = form.progressBar;
    mpWaitAnimation = form.animationWidget;
    mpHelpLink = form.helpLink;
    form.verticalLayout->addStretch(0);

    // The view never follows a link itself: the box decides what leaves
    // the program.
    mpText->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    mpText->setOpenLinks(false);
    mpText->setOpenExternalLinks(false);
    mpText->setAutoResize(true);
    // Its height follows its text: a scroll bar would only narrow it. A text
    // taller than half the screen scrolls, so that the buttons stay on it.
    mpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        mpText->setAutoResizeLimit(screen->availableGeometry().height() / 2);
    // Link clicks reach onLinkClicked, which uses mTextOpenLinks and mOpenExternalLinks to decide
    // whether to open the link.
    bool bOk = connect(mpText, &QTextBrowser::anchorClicked, this, &CIxoMessageBox::onLinkClicked);
    Q_ASSERT(bOk);

    // Each part stays hidden until a setter, addProgressBar or addWaitAnimation gives it content.
    mpText->hide();
    mpHeader->hide();
    mpProgressBar->hide();
    mpWaitAnimation->hide();

    mpHelpLink->setText(CommonStrings::getString(CommonStrings::NeedMoreHelpLink));
    mpHelpLink->setVisible(showHelpLink);
    // helpLinkClickedId emits 0 unless setHelpLinkId chose another id.
    mHelpLinkId = 0;
    // One click raises both helpLinkClicked and, through onHelpLinkClicked, helpLinkClickedId.
    bOk = connect(mpHelpLink, &QAbstractButton::clicked, this, &CIxoMessageBox::helpLinkClicked);
    Q_ASSERT(bOk);
    bOk = connect(mpHelpLink, &QAbstractButton::clicked, this, &CIxoMessageBox::onHelpLinkClicked);
    Q_ASSERT(bOk);

    form.bottomFrame->setFixedHeight(style()->pixelMetric(IxoStyle::PM_DialogBottomFrameHeight));
    localizeStrings();
    setWindowTitleFromText(header);
    if (icon == NoIcon)
        mpIconHolder->hide();
    else
        mpIcon->setPixmap(iconToPixmap(icon));
    // Each of these shows its view only for a non-empty text.
    setText(text);
    setHeader(header);

    // The row starts with a spacer; createButtons appends the left group, a second spacer and the
    // right group.
    mpButtonRow = new QHBoxLayout(form.bottomFrame);
    mpButtonRow->setSpacing(2);
    mpButtonRow->addItem(rowSpacer());
    createButtons(buttons);

    // Buttons mapped to a role by addButton arrive here as ints.
    bOk = connect(&mSignalMapper, &QSignalMapper::mappedInt, this,
                  qOverload<int>(&CIxoMessageBox::onButtonClicked));
    Q_ASSERT_X(bOk, "CIxoMessageBox::init", "connect() failed");
    form.horizontalLayout->setEnabled(true);

    // The check box stays wired even when hidden; onCheckBoxStateChanged ignores NoCheckBox.
    if (role == NoCheckBox)
        mpCheckBox->hide();
    bOk = connect(mpCheckBox, &CIxoCheckBox::stateChanged, this, &CIxoMessageBox::onCheckBoxStateChanged);
    Q_ASSERT_X(bOk, "CIxoMessageBox::init", "connect() failed");

    // The progress text and completion mark join horizontalLayout_2, hidden until addWaitAnimation
    // and setCompleted show them.
    mpProgressText = new CIxoTextBrowser(form.contentFrame);
    mpProgressText->hide();
    mpProgressText->setAutoResize(true);
    mpProgressText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mpProgressText->setFrameShape(QFrame::NoFrame);
    mpCompletionMark = new QLabel(form.contentFrame);
    mpCompletionMark->hide();
    form.horizontalLayout_2->addWidget(mpProgressText);
    form.horizontalLayout_2->addWidget(mpCompletionMark);
    // Example: a bar whose own minimum hint is 120 may shrink to 40, while one with a hint of 30
    // keeps 30.
    mpProgressBar->setMinimumWidth(qMin(kProgressBarShortest, mpProgressBar->minimumSizeHint().width()));

    // nullptr starts the tab chain at the row's first button.
    setButtonTabOrder(nullptr);
    takeDrawnDefault();
    // A push button that takes the focus becomes the one Return answers; so
    // that keys and looks agree, the dark look goes with it, and back to the
    // default when the focus leaves the buttons.
    bOk = mDefaultLook.follow(this);
    Q_ASSERT_X(bOk, "CIxoMessageBox::init", "connect() failed");
}

// Spacers and widgets that are not gradient buttons are skipped. With no Positive button, no
// default is set. Example: Yes|No gives Yes the default and the focus.
void CIxoMessageBox::takeDrawnDefault()
{
    // The first button drawn dark is what Return answers and where the focus
    // starts; Tab still walks the row in its own order.
    for (int i = 0; i < mpButtonRow->count(); ++i) {
        auto* gradient = qobject_cast<CIxoGradientButton*>(mpButtonRow->itemAt(i)->widget());
        if (!gradient || gradient->buttonType() != CIxoGradientButton::Positive)
            continue;
        gradient->setDefault(true);
        gradient->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void CIxoMessageBox::localizeStrings()
{
    for (int i = 0; i < 20; ++i)
        sButtonTexts[i] = CommonStrings::getString(kButtons[i].text);
}

void CIxoMessageBox::createButtons(const StandardButtons& buttons)
{
    mStandardButtons = buttons;
    // With no buttons nothing is added, not even the second spacer.
    if (buttons) {
        for (int i = 0; i < kLeftGroupSize; ++i) {
            if (buttons.testFlag(kButtons[i].flag))
                addSingleButton(kButtons[i].flag, mpButtonRow, kButtons[i].positive);
        }
        mpButtonRow->addItem(rowSpacer());
        for (int i = kLeftGroupSize; i < 20; ++i) {
            if (buttons.testFlag(kButtons[i].flag))
                addSingleButton(kButtons[i].flag, mpButtonRow, kButtons[i].positive);
        }
    }
    // UniqueConnection keeps a single connection if createButtons runs more than once; the object
    // mapping carries the clicked button to onButtonClicked(QObject*).
    const bool bOk = connect(&mSignalMapper, &QSignalMapper::mappedObject, this,
                             qOverload<QObject*>(&CIxoMessageBox::onButtonClicked), Qt::UniqueConnection);
    Q_ASSERT_X(bOk, "CIxoMessageBox::createButtons", "connect() failed");
    Q_UNUSED(bOk);
}

void CIxoMessageBox::addSingleButton(const StandardButton& which, QHBoxLayout* layout, bool positive)
{
    const QString text = defaultToolTip(which);
    // Created Positive, then turned Negative unless the table marks it positive; addWidget
    // reparents it to the row's frame.
    auto* button = new CIxoGradientButton(nullptr, CIxoGradientButton::Positive);
    if (!positive)
        button->setButtonType(CIxoGradientButton::Negative);
    button->setText(text);
    button->setToolTip(text);
    // Many buttons share the row by shrinking, not by widening the box.
    const QFontMetrics metrics = button->fontMetrics();
    // The shortest width is the button's chrome plus room for kShortestButtonText: a hint of 100,
    // text of 60 and XXX of 24 give 64. A text narrower than XXX yields more than the hint, so the
    // hint wins.
    const int shortest = button->sizeHint().width() - metrics.horizontalAdvance(text)
                         + metrics.horizontalAdvance(QLatin1String(kShortestButtonText));
    button->setMinimumWidth(qMax(0, qMin(shortest, button->sizeHint().width())));
    layout->addWidget(button);
    mButtonMap.insert(which, button);
    const bool bOk = connect(button, &QAbstractButton::clicked, &mSignalMapper,
                             qOverload<>(&QSignalMapper::map));
    Q_ASSERT_X(bOk, "CIxoMessageBox::addSingleButton", "connect() failed");
    Q_UNUSED(bOk);
    // Maps the button to itself, so the slot can look up its flag in mButtonMap.
    mSignalMapper.setMapping(button, static_cast<QObject*>(button));
}

// Also used as the button's text; an unknown flag gives an empty text.
QString CIxoMessageBox::defaultToolTip(const StandardButton& which)
{
    const int index = indexOf(which);
    return index < 0 ? QString() : sButtonTexts[index];
}

QPixmap CIxoMessageBox::iconToPixmap(const Icon& icon)
{
    QStyle::StandardPixmap pixmap;
    switch (icon) {
    case Question: pixmap = QStyle::SP_MessageBoxQuestion; break;
    case Warning: pixmap = QStyle::SP_MessageBoxWarning; break;
    case Critical: pixmap = QStyle::SP_MessageBoxCritical; break;
    case Information: pixmap = QStyle::SP_MessageBoxInformation; break;
    // NoIcon and any other value give a null pixmap.
    default: return QPixmap();
    }
    return QApplication::style()->standardPixmap(pixmap);
}

void CIxoMessageBox::setText(const QString& text)
{
    // Kept so that setTextFormat can render it again in the new format.
    mText = text;
    if (mTextFormat == Qt::PlainText)
        mpText->setPlainText(text);
    else if (mTextFormat == Qt::RichText)
        mpText->setHtml(text);
    else
        mpText->setText(text);
    mpText->setVisible(!text.isEmpty());
    // The layout direction goes only to the block holding the view's cursor.
    QTextCursor cursor = mpText->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    format.setLayoutDirection(QApplication::layoutDirection());
    cursor.setBlockFormat(format);
}

// Read back from the view, so rich text comes back without its markup, unlike mText.
QString CIxoMessageBox::text() const { return mpText->toPlainText(); }

void CIxoMessageBox::setTextFormat(Qt::TextFormat format)
{
    if (format == mTextFormat)
        return;
    mTextFormat = format;
    setText(mText);
}

Qt::TextFormat CIxoMessageBox::textFormat() const { return mTextFormat; }

void CIxoMessageBox::setHeader(const QString& header)
{
    mpHeader->setText(header);
    mpHeader->setVisible(!header.isEmpty());
}

QString CIxoMessageBox::header() const { return mpHeader->text(); }

void CIxoMessageBox::setPixmap(const QPixmap& pixmap)
{
    mpIcon->setPixmap(pixmap);
    // Shows the icon holder even for a box built with NoIcon.
    mpIconHolder->show();
}

QPixmap CIxoMessageBox::pixmap() const
{
    return mpIcon->pixmap(Qt::ReturnByValue);
}

// A null button is ignored. AlignLeft puts the button before the first spacer, at the row's start;
// otherwise it goes after the right group. It maps to its role, so a click closes the box with
// that role, and because it is not in mButtonMap, button() and standardButton() do not know it.
void CIxoMessageBox::addButton(QAbstractButton* button, ButtonRole role, Qt::Alignment alignment)
{
    if (!button)
        return;
    if (alignment & Qt::AlignLeft)
        mpButtonRow->insertWidget(0, button);
    else
        mpButtonRow->addWidget(button);
    mSignalMapper.setMapping(button, role);
    const bool bOk = connect(button, &QAbstractButton::clicked, &mSignalMapper, qOverload<>(&QSignalMapper::map));
    Q_ASSERT_X(bOk, "CIxoMessageBox::addButton", "connect() failed");
    Q_UNUSED(bOk);
}

// nullptr for a flag the box was not built with.
QAbstractButton* CIxoMessageBox::button(StandardButton which) const { return mButtonMap.value(which, nullptr); }

CIxoMessageBox::StandardButton CIxoMessageBox::standardButton(QAbstractButton* button) const
{
    return mButtonMap.key(button, NoButton);
}

QList<QAbstractButton*> CIxoMessageBox::buttons() const { return mButtonMap.values(); }

CIxoMessageBox::StandardButtons CIxoMessageBox::standardButtons() const { return mStandardButtons; }

QString CIxoMessageBox::buttonText(const StandardButton& which) const
{
    QAbstractButton* found = button(which);
    return found ? found->text() : QString();
}

// False when the box has no such button.
bool CIxoMessageBox::setButtonText(const StandardButton& which, const QString& text)
{
    QAbstractButton* found = button(which);
    if (!found)
        return false;
    found->setText(text);
    return true;
}

void CIxoMessageBox::setButtonPositive(const StandardButton& which, bool positive)
{
    if (auto* gradient = qobject_cast<CIxoGradientButton*>(button(which)))
        gradient->setButtonType(positive ? CIxoGradientButton::Positive : CIxoGradientButton::Negative);
}

// Afterwards the chosen button is the only Positive one among the gradient buttons directly under
// its parent, so the dark look matches what Return answers.
void CIxoMessageBox::setDefault(const StandardButton& which)
{
    auto* push = qobject_cast<QPushButton*>(button(which));
    if (!push)
        return;
    push->setDefault(true);
    push->setFocus(Qt::OtherFocusReason);
    auto* gradient = qobject_cast<CIxoGradientButton*>(push);
    if (!gradient)
        return;
    gradient->setButtonType(CIxoGradientButton::Positive);
    const QList<CIxoGradientButton*> siblings =
        gradient->parentWidget()->findChildren<CIxoGradientButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (CIxoGradientButton* other : siblings) {
        if (other != gradient)
            other->setButtonType(CIxoGradientButton::Negative);
    }
}

void CIxoMessageBox::setCheckable(bool checkable) { mpCheckBox->setVisible(checkable); }

bool CIxoMessageBox::isCheckable() const { return mpCheckBox->isVisible(); }

void CIxoMessageBox::setChecked(bool checked) { mpCheckBox->setChecked(checked); }

bool CIxoMessageBox::isChecked() const { return mpCheckBox->isChecked(); }

void CIxoMessageBox::setCheckBoxText(const QString& text) { mpCheckBox->setText(text); }

QString CIxoMessageBox::checkBoxText() const { return mpCheckBox->text(); }

// onLinkClicked opens a link only when both this flag and mTextOpenLinks are true.
void CIxoMessageBox::setOpenExternalLinks(bool open) { mOpenExternalLinks = open; }

bool CIxoMessageBox::openExternalLinks() const { return mOpenExternalLinks; }

void CIxoMessageBox::setTextOpenLinks(bool open) { mTextOpenLinks = open; }

void CIxoMessageBox::setHelpLinkId(int id) { mHelpLinkId = id; }

// Returns the form's single bar, so repeated calls give the same object; the animation starts
// along with it.
CIxoProgressBar* CIxoMessageBox::addProgressBar()
{
    if (mpWaitAnimation) {
        mpWaitAnimation->start();
        mpWaitAnimation->show();
    }
    mpProgressBar->show();
    return mpProgressBar;
}

// Moves the main text beside the animation: its HTML goes to mpProgressText and the main view is
// emptied, while mText keeps the old text.
void CIxoMessageBox::addWaitAnimation()
{
    const QString remembered = mpText->toHtml();
    mpText->clear();
    if (mpWaitAnimation) {
        mpWaitAnimation->setFixedSize(mpWaitAnimation->sizeHint());
        mpWaitAnimation->start();
        mpWaitAnimation->show();
    }
    if (mpProgressText) {
        mpProgressText->setText(remembered);
        // A text view asks for a fixed, wide room; the box's fixed-size
        // layout would widen the box for it. Give it the room its text needs.
        mpProgressText->ensurePolished();
        const QTextDocument* document = mpProgressText->document();
        const QSize lines = mpProgressText->fontMetrics().size(0, document->toPlainText());
        const int needed = lines.width() + int(std::ceil(2 * document->documentMargin())) +
                           2 * mpProgressText->frameWidth() + 2;
        mpProgressText->setFixedWidth(qMin(needed, kProgressTextMaximumRoom));
        mpProgressText->show();
    }
}

void CIxoMessageBox::setCompleted()
{
    if (mpProgressBar) {
        // Fills the bar and shows it, even if addProgressBar never ran.
        mpProgressBar->setValue(100);
        mpProgressBar->show();
    }
    mpWaitAnimation->hide();
    if (mpCompletionMark) {
        // The mark stands as high as a line of the row's text.
        const int side = mpCompletionMark->fontMetrics().height();
        // A style without IxoStyle's completion mark gives a null pixmap, and the code falls back
        // to the standard apply icon.
        QPixmap mark = style()->standardPixmap(IxoStyle::SP_CompletionMark, nullptr, this);
        if (mark.isNull())
            mark = style()->standardPixmap(QStyle::SP_DialogApplyButton);
        // Scaled to a square of the font's line height, keeping the aspect ratio.
        mpCompletionMark->setPixmap(mark.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        mpCompletionMark->show();
    }
}

bool CIxoMessageBox::event(QEvent* e)
{
    // The base class handles the event first; its result is returned unchanged.
    const bool result = CIxoDialog::event(e);
    // What the box holds changed while it is shown: it takes the size the
    // new contents need.
    if (e->type() == QEvent::LayoutRequest && isVisible())
        calculateSize();
    return result;
}

// Lets callers size the box while it is hidden, when event() does not do it.
void CIxoMessageBox::fitToContents()
{
    calculateSize();
}

void CIxoMessageBox::calculateSize()
{
    // Activating first brings sizeHint up to date with the latest contents.
    if (QLayout* boxLayout = layout())
        boxLayout->activate();
    const QSize hint = sizeHint();
    // An invalid hint gives the widest box. Example: a hint of 200 gives 290, 400 gives 350, and
    // 320 stays 320.
    int width = qBound(kMinimumWidth, hint.isValid() ? hint.width() : kMaximumWidth, kMaximumWidth);
    fitHeader(&width);
    fitButtonRow(width);
    // The height follows the final width, so wrapped text gets the lines it needs; setFixedHeight
    // keeps the layout from changing it.
    const int height = hasHeightForWidth() ? heightForWidth(width) : hint.height();
    setFixedHeight(height);
    resize(width, height);
}

void CIxoMessageBox::fitHeader(int* boxWidth)
{
    if (mpHeader->isHidden())
        return;
    // The header spans the text column: what the box has beside it stays
    // the same at any width.
    int beside = width() - mpHeader->width();
    // Right-to-left lines keep half an "x" free on each side.
    if (mpHeader->layoutDirection() == Qt::RightToLeft)
        beside += QFontMetrics(mpHeader->font()).horizontalAdvance(QLatin1Char('x'));
    // The header keeps its words whole: the box widens for its widest word
    // within its own limits, and past them the header takes a smaller size.
    const QString text = mpHeader->text();
    // ixoHeaderLookForRoom gets the room the widest box leaves the header. The final bound widens
    // the box to the widest word plus beside, never narrows it, and stops at 350. Example: box
    // 290, beside 60 and a widest word of 260 give 320; a word 100 wide leaves 290.
    const ixoHeaderLook_t look = ixoHeaderLookForRoom(mpHeader, text, kMaximumWidth - beside);
    if (look.font != mpHeader->font())
        mpHeader->setFont(look.font);
    if (look.lineSpacing != mpHeader->lineSpacing())
        mpHeader->setLineSpacing(look.lineSpacing);
    *boxWidth = qBound(*boxWidth, ixoWidestWord(look.font, text) + beside, kMaximumWidth);
}

void CIxoMessageBox::fitButtonRow(int boxWidth)
{
    // The original margins are read once, so later calls tighten from them and restore them when
    // the row fits again.
    if (!mbRowMarginsKnown) {
        mRowMargins = mpButtonRow->contentsMargins();
        mbRowMarginsKnown = true;
    }
    // Only visible widgets count; spacers have no widget.
    int needed = 0;
    int buttons = 0;
    for (int i = 0; i < mpButtonRow->count(); ++i) {
        QWidget* widget = mpButtonRow->itemAt(i)->widget();
        if (!widget || widget->isHidden())
            continue;
        needed += widget->sizeHint().width();
        ++buttons;
    }
    needed += qMax(0, buttons - 1) * mpButtonRow->spacing();
    QMargins margins = mRowMargins;
    const int room = boxWidth - margins.left() - margins.right();
    if (needed > room) {
        // Example: box 350, margins 20 and 20, needed 320: the room of 310 is too small, so side =
        // max(6, 15) = 15; needed 400 gives side 6.
        const int side = qMax(kTightRowMargin, (boxWidth - needed) / 2);
        margins.setLeft(qMin(margins.left(), side));
        margins.setRight(qMin(margins.right(), side));
    }
    if (mpButtonRow->contentsMargins() != margins)
        mpButtonRow->setContentsMargins(margins);
}

// QRect(0,0,w,h).center() is ((w-1)/2, (h-1)/2): a 350x200 box centred on (960,540) moves to
// (786,441).
void CIxoMessageBox::centerBox(const QPoint& centre)
{
    move(centre - QRect(0, 0, width(), height()).center());
}

// centre goes in and out: on return it is the point the box should be centred on.
void CIxoMessageBox::locateBox(QPoint& centre, const QWidget* parent)
{
    const QWidget* parentWindow = parent ? parent->window() : nullptr;
    ensurePolished();
    QRect box = frameGeometry();
    if (parentWindow && parentWindow->isVisible()) {
        centre = parentWindow->frameGeometry().center();
        box.moveCenter(centre);
    }
    // The parent's own screen, not the primary one: a parent on a second
    // screen keeps its box there.
    QRect area = ixoMonitorAt(centre);
    // A centre still at (0,0) means no shown parent, so the box falls through to a screen area's
    // middle.
    if (centre != QPoint(0, 0) && area.contains(box))
        return;
    // Without a parent, the area at (0,0) is used; a hidden parent that still has a window-system
    // range lends its frame centre instead.
    QPoint point = ixoMonitorAt(QPoint(0, 0)).center();
    if (parentWindow && parentWindow->isVisible())
        point = centre;
    else if (parentWindow && parentWindow->isHidden() && !parentWindow->testAttribute(Qt::WA_OutsideWSRange))
        point = parentWindow->frameGeometry().center();
    const QRect work = ixoWorkAreaAt(point);
    // An empty work area falls back to the area found for centre. Example for the midpoint below:
    // left 0 and right 1919 give (0 + 1919 + 1) / 2 = 960.
    if (!work.isEmpty())
        area = work;
    // Integer halves of the exclusive edges.
    centre = QPoint((area.left() + area.right() + 1) / 2, (area.top() + area.bottom() + 1) / 2);
}

// Rotates the row so that first leads, chains the buttons, then closes the loop through the check
// box. Example: row Help, Ok, Cancel with first Ok gives Ok, Cancel, Help, check box, Ok. A lone
// button and the check box point at each other.
void CIxoMessageBox::setButtonTabOrder(QAbstractButton* first)
{
    QList<QAbstractButton*> row;
    int start = 0;
    for (int i = 0; i < mpButtonRow->count(); ++i) {
        if (auto* button = qobject_cast<QAbstractButton*>(mpButtonRow->itemAt(i)->widget())) {
            if (button == first)
                start = row.size();
            row.append(button);
        }
    }
    if (row.isEmpty())
        return;
    QList<QAbstractButton*> chain;
    for (int i = 0; i < row.size(); ++i)
        chain.append(row.at((start + i) % row.size()));
    if (!first)
        first = chain.first();
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
    if (chain.size() > 1) {
        setTabOrder(chain.last(), mpCheckBox);
        setTabOrder(mpCheckBox, first);
    } else {
        setTabOrder(mpCheckBox, first);
        setTabOrder(first, mpCheckBox);
    }
}

// Help leaves the box open; any other standard button ends it with its flag as the result. A
// clicked object that is not a button is ignored.
void CIxoMessageBox::onButtonClicked(QObject* clicked)
{
    auto* button = qobject_cast<QAbstractButton*>(clicked);
    if (!button)
        return;
    const StandardButton which = standardButton(button);
    if (which == Help)
        return;
    done(which);
}

// The result is the role given to addButton.
void CIxoMessageBox::onButtonClicked(int role) { done(role); }

void CIxoMessageBox::onCheckBoxStateChanged(int state)
{
    if (mCheckBoxRole == NoCheckBox)
        return;
    // A false return from storeSuppressed means the answer was not stored.
    if (IxoMessageBoxSettings::storeSuppressed(mCheckBoxRole, state == Qt::Checked))
        return;
    // The answer is not kept: do not let the box claim it is.
    const QSignalBlocker blocker(mpCheckBox);
    // The blocker keeps the unchecking from reaching this slot again.
    mpCheckBox->setChecked(false);
}

void CIxoMessageBox::onHelpLinkClicked() { emit helpLinkClickedId(mHelpLinkId); }

// The signal goes out for every link. Opening also needs both flags, and ExternalLink::open still
// refuses any scheme other than http, https and mailto.
void CIxoMessageBox::onLinkClicked(const QUrl& link)
{
    emit linkInTextActived(link);
    if (mTextOpenLinks && mOpenExternalLinks)
        ExternalLink::open(link);
}
