/*
 * Builds the maintenance page: an intro sentence and one row per offered choice. Each row holds an
 * icon drawn on a shadow, a bold sentence and a gradient button whose click is re-emitted as the
 * page's own signal. The constructor creates every label and button hidden. initializePage builds
 * the layout only once, showing just the rows whose flags are in m_choices, and the add-on row
 * only when add-ons were set. retranslateStrings must run before the rows are added, because each
 * row's label width is worked out from the button width it fixes.
 */
#include "Application/UI/PageLayout.h"
#include "Application/UI/CMaintenancePage.h"

#include "Application/UI/InstallerPixmaps.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/PageWidgets.h"
#include "Application/Utilities/SignalConnection.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The width in pixels of a whole row, which the icon canvas, the sentence and the button share.
constexpr int kRowWidth = 485;

// Choice labels and buttons start hidden. addChoiceRow shows only those of the rows it adds, so
// the others stay hidden children of the page.
QLabel* choiceLabel(QWidget* parent)
{
    QLabel* label = PageWidgets::textLabel(parent, "installer.page.text.bolded");
    label->hide();
    return label;
}

CIxoGradientButton* choiceButton(QWidget* parent)
{
    auto* button = new CIxoGradientButton(parent, CIxoGradientButton::Negative);
    button->hide();
    return button;
}

// Room of a choice's icon: three rows of it fit the page under the intro.
constexpr int kIconWidth = 61;
constexpr int kIconHeight = 53;

// The choice's icon standing on its shadow. A larger picture is scaled down
// into the icon's room, so that it neither covers the row below nor hides
// its own shadow.
QPixmap iconOnShadow(InstallerPixmaps::id_t iconId, const QWidget* widget)
{
    const QPixmap shadow = InstallerPixmaps::pixmap(InstallerPixmaps::IconShadow80x7, widget);
    QPixmap icon = InstallerPixmaps::pixmap(iconId, widget);
    // Height is fitted first, then width, and each step keeps the aspect ratio. A 100x106 picture
    // becomes 50x53 and stays so; a 122x40 picture passes the height check and becomes 61x20.
    if (icon.height() > kIconHeight)
        icon = icon.scaledToHeight(kIconHeight, Qt::SmoothTransformation);
    if (icon.width() > kIconWidth)
        icon = icon.scaledToWidth(kIconWidth, Qt::SmoothTransformation);
    // The canvas is as wide as the shadow and as tall as the icon, and never smaller than 1x1, so
    // a missing picture still gives a canvas with a size. The shadow is drawn 42 pixels down, and
    // the icon is centred across the canvas at its top.
    const QSize size(qMax(shadow.width(), 1), qMax(icon.height(), 1));
    QPixmap canvas(size);
    // The transparent fill leaves only the icon and shadow visible against the page.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    if (!shadow.isNull())
        painter.drawPixmap(0, 42, shadow);
    if (!icon.isNull())
        painter.drawPixmap((canvas.width() - icon.width()) / 2, 0, icon);
    return canvas;
}

} // namespace

CMaintenancePage::CMaintenancePage(int choices, CInstallerWizard* wizard, bool flag, int number, bool skipped)
    : CInstallerWizardPage(wizard, flag, number, skipped)
    , m_choices(choices)
{
    m_pIntroLabel = PageWidgets::textLabel(this, "installer.page.text.normal");
    m_pRepairLabel = choiceLabel(this);
    m_pUninstallLabel = choiceLabel(this);
    m_pAddonLabel = choiceLabel(this);
    m_pRepairButton = choiceButton(this);
    m_pRepairButton->setObjectName(QStringLiteral("repairButton"));
    m_pUninstallButton = choiceButton(this);
    m_pUninstallButton->setObjectName(QStringLiteral("uninstallButton"));
    m_pAddonButton = choiceButton(this);
    m_pAddonButton->setObjectName(QStringLiteral("addonButton"));

    SignalConnection::require(connect(m_pRepairButton, &QPushButton::clicked, this, &CMaintenancePage::repairClicked),
                              "CMaintenancePage repair");
    SignalConnection::require(connect(m_pUninstallButton, &QPushButton::clicked, this,
                                      &CMaintenancePage::uninstallClicked),
                              "CMaintenancePage uninstall");
    SignalConnection::require(connect(m_pAddonButton, &QPushButton::clicked, this,
                                      &CMaintenancePage::installAddonClicked),
                              "CMaintenancePage add-on");
}

CMaintenancePage::~CMaintenancePage() = default;

void CMaintenancePage::retranslateStrings()
{
    const QString product = InstallerText::name(tr("Brelt Dorod"));
    // The intro names only the choices the page offers.
    QString intro;
    // The intro compares m_choices with single flags. Exactly one choice gets its own sentence,
    // and any combination, such as 3 (uninstall and repair), gets the repair-or-uninstall
    // sentence.
    if (m_choices == ChoiceUninstall)
        intro = tr("Here, you can uninstall %1 from your computer.", "%1 = Name of the product");
    else if (m_choices == ChoiceRepair)
        intro = tr("Here, you can repair your %1 installation.", "%1 = Name of the product");
    else if (m_choices == ChoiceAddon)
        intro = tr("Here, you can install an add-on for %1.", "%1 = Name of the product");
    else
        intro = tr("Here, you can repair %1 or uninstall the application.", "%1 = Name of the product");
    m_pIntroLabel->setText(intro.arg(product));
    m_pRepairLabel->setText(tr("Repair your %1 installation", "%1 = Name of the product").arg(product));
    m_pUninstallLabel->setText(tr("Uninstall %1 from your computer", "%1 = Name of the product").arg(product));
    const QString addon = tr("Install %1", "%1 = Name of the product");
    // The add-on sentence names only the first add-on in the list.
    m_pAddonLabel->setText(m_addons.isEmpty() ? addon : addon.arg(InstallerText::name(m_addons.first().name)));
    m_pRepairButton->setText(tr("Repair", "push button text"));
    m_pUninstallButton->setText(tr("Uninstall", "push button text"));
    m_pAddonButton->setText(tr("Install", "push button text"));

    // All three buttons get one fixed width: the widest size hint among repair, uninstall and,
    // when add-ons exist, add-on. The buttons therefore line up in a column, and addChoiceRow
    // reads this width through minimumWidth.
    int width = qMax(m_pRepairButton->sizeHint().width(), m_pUninstallButton->sizeHint().width());
    if (!m_addons.isEmpty())
        width = qMax(width, m_pAddonButton->sizeHint().width());
    m_pRepairButton->setFixedWidth(width);
    m_pUninstallButton->setFixedWidth(width);
    m_pAddonButton->setFixedWidth(width);
}

void CMaintenancePage::repairClicked()
{
    emit repairSelected();
}

void CMaintenancePage::uninstallClicked()
{
    emit uninstallSelected();
}

void CMaintenancePage::installAddonClicked()
{
    emit installAddonSelected();
}

void CMaintenancePage::initializePage()
{
    // m_bBuilt stops a second layout and duplicate rows. Choices or add-ons changed after the
    // first call therefore no longer change the rows.
    if (m_bBuilt)
        return;
    m_bBuilt = true;
    retranslateStrings();

    // The gaps around the intro give way before the rows do: on a short page
    // (three rows, a taller title) the rows keep their height and their
    // icons stay apart.
    QVBoxLayout* layout = PageLayout::column();
    layout->addSpacerItem(new QSpacerItem(0, 27, QSizePolicy::Minimum, QSizePolicy::Preferred));
    layout->addWidget(m_pIntroLabel);
    layout->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Preferred));
    // Rows follow a fixed order of repair, uninstall, add-on, whatever flags were combined. For
    // example, 5 gives the uninstall row and then the add-on row, if add-ons exist.
    if (m_choices & ChoiceRepair)
        addChoiceRow(layout, m_pRepairLabel, m_pRepairButton, InstallerPixmaps::IconRepair);
    if (m_choices & ChoiceUninstall)
        addChoiceRow(layout, m_pUninstallLabel, m_pUninstallButton, InstallerPixmaps::IconUninstall);
    if ((m_choices & ChoiceAddon) && !m_addons.isEmpty())
        addChoiceRow(layout, m_pAddonLabel, m_pAddonButton, InstallerPixmaps::IconAddon61x53);
    // The final stretch takes any extra height, so the rows stay together under the intro.
    layout->addStretch();
    setLayout(layout);
}

void CMaintenancePage::addChoiceRow(QVBoxLayout* pageLayout, QLabel* label, CIxoGradientButton* button, int iconId)
{
    label->show();
    button->show();
    const QPixmap canvas = iconOnShadow(static_cast<InstallerPixmaps::id_t>(iconId), this);
    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(canvas);
    iconLabel->setFixedSize(canvas.size());
    // The sentence gets what the canvas and button leave of the row. A 100-pixel button and an
    // 80-pixel canvas leave 485 - 100 - 80 = 305 pixels.
    label->setFixedWidth(kRowWidth - button->minimumWidth() - canvas.width());

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(iconLabel);
    row->addSpacing(0);
    QVBoxLayout* text = PageLayout::column();
    text->addWidget(label);
    // The stretch under the label keeps the sentence at the top of its row when the icon or button
    // is taller.
    text->addStretch();
    row->addLayout(text);
    row->addWidget(button);
    pageLayout->addLayout(row);
}
