/*
 * One product row for the selection page: an install check box carrying icon, name and
 * description, with an indented stacked detail area beneath it. setProductUpdateInfo maps the
 * engine's update state and two flags to a display state and a detail page. updateTexts then fills
 * in the widget that state shows. getInstallAndUpdateSelectionState reads both check boxes
 * whatever page is showing.
 */
#include "Application/UI/CSelectionWidget.h"

#include "Application/UI/InstallerText.h"
#include "UI-WidgetLibrary/Application/DrawUtils.h"
#include "UI-WidgetLibrary/Application/IxoAnimationWidget.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Left space in pixels before each detail page's content, so details line up under the install
// box's text.
constexpr int kDetailIndent = 73;

// These indices must follow the order of the addWidget calls in the constructor.
enum detailPage_t { PageEmpty = 0, PageOffer = 1, PageProgress = 2, PageNote = 3 };

void setFontRole(QWidget* widget, const char* role)
{
    widget->setProperty(IxoStyle::kFontRoleProperty, QString::fromLatin1(role));
}

QWidget* indentedPage(QWidget* page, QWidget* first, QWidget* second = nullptr)
{
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(kDetailIndent);
    row->addWidget(first);
    if (second)
        row->addWidget(second);
    return page;
}

QString twoLines(const QString& firstRole, const QString& first, const QString& secondRole, const QString& second)
{
    // Two font-role spans joined by a line break, wrapped as one HTML fragment for a check box
    // text.
    return CommonUILibrary::wrapInHtml(QStringLiteral("%1<br>%2</br>")
                                           .arg(CommonUILibrary::htmlFontSpan(firstRole, first),
                                                CommonUILibrary::htmlFontSpan(secondRole, second)));
}

} // namespace

CSelectionWidget::CSelectionWidget(bool readOnly, bool checked, QWidget* parent)
    : QFrame(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    m_pInstallBox = new CIxoCheckBox(this);
    m_pInstallBox->setObjectName(QStringLiteral("installCheckBox"));
    m_pInstallBox->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    m_pInstallBox->setReadOnly(readOnly);
    m_pInstallBox->setWordWrap(true);
    m_pInstallBox->setContentsMargins(0, 0, 0, 0);
    setFontRole(m_pInstallBox, "installer.page.text.bolded");

    m_pUpdateBox = new CIxoCheckBox(this);
    m_pUpdateBox->setObjectName(QStringLiteral("updateCheckBox"));
    // Starts checked, and no code here unchecks it. A row whose offer page never shows therefore
    // still reports update as true.
    m_pUpdateBox->setCheckState(Qt::Checked);
    // Its text is two lines of markup: wrapped, never cut.
    m_pUpdateBox->setWordWrap(true);
    setFontRole(m_pUpdateBox, "installer.page.text.normal");

    // Starts with an empty frame list; only start and stop are used later.
    m_pAnimation = new CIxoAnimationWidget(this, QList<QPixmap>());
    m_pAnimation->setFixedSize(m_pAnimation->sizeHint());

    m_pStatusLabelA = new QLabel(this);
    m_pStatusLabelA->setObjectName(QStringLiteral("statusLabelA"));
    setFontRole(m_pStatusLabelA, "installer.page.text.normal");
    m_pStatusLabelB = new QLabel(this);
    m_pStatusLabelB->setObjectName(QStringLiteral("statusLabelB"));
    setFontRole(m_pStatusLabelB, "installer.page.text.normal");

    m_pDetails = new QStackedWidget(this);
    m_pDetails->setContentsMargins(0, 0, 0, 0);
    m_pDetails->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Page 0 is a fixed 0x0 widget, so the empty state takes no room.
    auto* empty = new QWidget;
    empty->setFixedSize(0, 0);
    m_pDetails->addWidget(empty);
    m_pDetails->addWidget(indentedPage(new QFrame, m_pUpdateBox));
    m_pDetails->addWidget(indentedPage(new QWidget, m_pAnimation, m_pStatusLabelA));
    m_pDetails->addWidget(indentedPage(new QWidget, m_pStatusLabelB));
    // Hidden until an update state needs a detail page.
    m_pDetails->hide();

    m_pLayout->addWidget(m_pInstallBox);
    m_pLayout->addWidget(m_pDetails);
    m_pLayout->addStretch(2);
}

CSelectionWidget::~CSelectionWidget() = default;

void CSelectionWidget::setTexts(const QString& title, const QString& description)
{
    // Product names and descriptions are data inside the box's rich text;
    // the name is isolated, or its direction marks would run on into the
    // description on the next line of the same paragraph.
    m_pInstallBox->setText(twoLines(QStringLiteral("installer.page.text.bolded"), InstallerText::richName(title),
                                    QStringLiteral("installer.page.text.hinttext"), InstallerText::rich(description)));
}

void CSelectionWidget::setIcon(const QIcon& icon)
{
    // A product without an icon keeps a plain check box row.
    m_pInstallBox->setIcon(icon);
}

int CSelectionWidget::detailPage() const
{
    // -1 means no details are shown; for example, state 0 without an update gives -1.
    return m_pDetails->isHidden() ? -1 : m_pDetails->currentIndex();
}

void CSelectionWidget::getInstallAndUpdateSelectionState(bool& install, bool& update) const
{
    install = m_pInstallBox->isChecked();
    update = m_pUpdateBox->isChecked();
}

void CSelectionWidget::setProductUpdateInfo(const productUpdateInfo_t& info)
{
    m_updateInfo = info;
    // In state 0, firstFlag says whether an update exists and secondFlag whether it is mandatory.
    const bool updateAvailable = info.firstFlag;
    const bool mandatory = info.secondFlag;
    // State 0 shows nothing, the offer, or the mandatory note. 1 shows the waiting note, 2 the
    // progress page with the animation running, and 3 to 5 the progress page with the animation
    // stopped. Any other state leaves the page as it was but still stores the info and refreshes
    // texts.
    switch (info.state) {
    case 0:
        if (!updateAvailable) {
            m_displayState = DisplayNothing;
            m_pDetails->setCurrentIndex(PageEmpty);
            m_pDetails->hide();
        } else {
            // A mandatory update shows only the note page, so the update check box is not shown
            // and keeps its current state.
            m_displayState = mandatory ? DisplayRequired : DisplayOffer;
            m_pDetails->show();
            m_pDetails->setCurrentIndex(mandatory ? PageNote : PageOffer);
        }
        break;
    case 1:
        // The waiting text is shown on its own, without the animation.
        m_displayState = DisplayWaiting;
        m_pDetails->show();
        m_pDetails->setCurrentIndex(PageNote);
        break;
    case 2:
        m_displayState = DisplayDownloading;
        m_pDetails->show();
        m_pDetails->setCurrentIndex(PageProgress);
        m_pAnimation->start();
        break;
    case 3:
    case 4:
    case 5:
        m_displayState = DisplayComplete;
        m_pDetails->show();
        m_pDetails->setCurrentIndex(PageProgress);
        m_pAnimation->stop();
        break;
    default:
        break;
    }
    // Refreshes the text of the widget the new state shows; the other widgets keep old text.
    updateTexts();
}

QString CSelectionWidget::downloadSizeText(int megabytes)
{
    return tr("Total download size %1MB", "%1 = Download size in megabytes").arg(megabytes);
}

void CSelectionWidget::updateTexts()
{
    const QString hint = QStringLiteral("installer.page.text.hinttext");
    // DisplayNothing falls to default and changes no text.
    switch (m_displayState) {
    case DisplayOffer:
        m_pUpdateBox->setText(twoLines(hint, tr("Download and install the latest version (highly recommended)"),
                                       hint, downloadSizeText(m_updateInfo.secondNumber)));
        break;
    case DisplayRequired:
        // A plain label, so a newline puts the size on its own line; secondNumber is given as
        // megabytes.
        m_pStatusLabelB->setText(
            tr("Mandatory updates must be downloaded before continuing with the installation.")
            + QLatin1Char('\n') + downloadSizeText(m_updateInfo.secondNumber));
        break;
    case DisplayDownloading:
        // thirdNumber fills the minutes left.
        m_pStatusLabelA->setText(tr("Downloading updates, about %1 minutes left.").arg(m_updateInfo.thirdNumber));
        break;
    case DisplayComplete:
        m_pStatusLabelA->setText(tr("Download complete."));
        break;
    case DisplayWaiting:
        m_pStatusLabelB->setText(tr("Updates waiting to be downloaded."));
        break;
    default:
        break;
    }
}
