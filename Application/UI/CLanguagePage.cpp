/*
 * Shows the installer's languages in a list view backed by a string list model, with two bold
 * labels above it. setLanguages stores the id-to-name map and the id to preselect. fillList turns
 * them into rows through LanguageList::fill and keeps m_rowIds parallel to the model's rows. A
 * change of selection drives the Next button, both as a stored wish and directly on the wizard's
 * bar when this page is current. Leaving the page maps the selected row back to its id and emits
 * languageChanged.
 */
#include "Application/UI/CLanguagePage.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/LanguageList.h"
#include "Application/Utilities/SignalConnection.h"
#include "UI-WidgetLibrary/Application/IxoListView.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QLabel>
#include <QItemSelectionModel>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

// Parented to the page so it is deleted with it; it takes the bolded page-text font role and plain
// text.
QLabel* boldLabel(QWidget* page)
{
    auto* label = new QLabel(page);
    label->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("installer.page.text.bolded"));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    InstallerText::makePlain(label);
    return label;
}

} // namespace

CLanguagePage::CLanguagePage(CInstallerWizard* wizard, bool flag, int number, bool skipped)
    : CInstallerWizardPage(wizard, flag, number, skipped)
{
    m_pHeadingLabel = boldLabel(this);
    m_pCaptionLabel = boldLabel(this);
    m_pList = new CIxoListView(this);
    m_pList->setViewMode(QListView::ListMode);
    m_pList->setMovement(QListView::Static);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setAlternatingRowColors(true);
    m_pList->setSelectionRectVisible(false);
    m_pList->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pModel = new QStringListModel(this);

    // This runs fillList, which gives the list its model. It must come before the selectionChanged
    // connection below, because setModel gives the view a new selection model.
    retranslateStrings();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(5);
    layout->addWidget(m_pHeadingLabel);
    layout->addSpacing(10);
    layout->addWidget(m_pCaptionLabel);
    layout->addSpacing(10);
    layout->addWidget(m_pList);

    // A click enables Next on the wizard whatever row was hit.
    SignalConnection::require(connect(m_pList, &CIxoListView::clicked, this, &CLanguagePage::updateButtonStates),
                              "LanguagePage clicked");
    // The keyboard chooses a row as a click does.
    SignalConnection::require(connect(m_pList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                                      &CLanguagePage::followChosenRow),
                              "LanguagePage selectionChanged");
}

CLanguagePage::~CLanguagePage() = default;

void CLanguagePage::setLanguages(const QMap<uint, QString>& languages, uint preselectedId)
{
    m_languages.clear();
    // The id is stored before fillList so that the matching row becomes current.
    m_currentLanguageId = preselectedId;
    m_languages = languages;
    fillList();
}

void CLanguagePage::retranslateStrings()
{
    m_pHeadingLabel->setText(
        tr("Let's start installing %1.", "%1 = name of the product").arg(InstallerText::name(tr("Brelt Dorod"))));
    m_pCaptionLabel->setText(tr("Select your language:", "Text on top of the language selection list view."));
    fillList();
}

void CLanguagePage::fillList()
{
    // rows carries the names, the ids and the current row. m_rowIds keeps the ids in the model's
    // row order, so a row number maps back to its language.
    const LanguageList::rows_t rows = LanguageList::fill(&m_languages, m_currentLanguageId);
    m_rowIds = rows.ids;
    m_pModel->setStringList(rows.names);
    // The model is set only on the first fill, so the selection model connected in the constructor
    // stays the one in use.
    if (m_pList->model() != m_pModel)
        m_pList->setModel(m_pModel);
    // currentRow is -1 when the preselected id has no row; the current index is then cleared.
    if (rows.currentRow >= 0) {
        const QModelIndex index = m_pModel->index(rows.currentRow);
        m_pList->setCurrentIndex(index);
        // The preselected language is centred so it shows in a long list.
        m_pList->scrollTo(index, QAbstractItemView::PositionAtCenter);
    } else {
        m_pList->setCurrentIndex(QModelIndex());
    }
}

void CLanguagePage::updateButtonStates(QModelIndex index)
{
    Q_UNUSED(index)
    if (wizard())
        wizard()->setButtonEnabled(CIxoWizardButtons::Next, true);
}

int CLanguagePage::chosenRow() const
{
    // The highlighted row: the list's current row may be one that focus
    // made current without showing it.
    const QItemSelectionModel* selection = m_pList->selectionModel();
    // A missing selection model counts as nothing selected, giving -1.
    const QModelIndexList rows = selection ? selection->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void CLanguagePage::followChosenRow()
{
    const bool chosen = chosenRow() >= 0;
    // The wish is stored for the wizard's next updatePage. The direct call changes the bar now
    // when this page is current. For example, clearing the selection disables Next in both places.
    setButtonEnabled(CIxoWizardButtons::Next, chosen);
    if (wizard() && wizard()->currentPage() == this)
        wizard()->setButtonEnabled(CIxoWizardButtons::Next, chosen);
}

void CLanguagePage::cleanupPage()
{
    CInstallerWizardPage::cleanupPage();
    // For example, with m_rowIds [7, 3, 12] and row 2 selected, the language becomes 12.
    const int row = chosenRow();
    // The row's own language; without a row the language stays as it was,
    // and with none at all nothing is announced.
    if (row >= 0 && row < m_rowIds.size())
        m_currentLanguageId = m_rowIds.at(row);
    // kNoLanguage remains only when neither a selected row nor the preselection gave an id.
    if (m_currentLanguageId == kNoLanguage)
        return;
    emit languageChanged(m_currentLanguageId);
}

void CLanguagePage::showEvent(QShowEvent* event)
{
    // The check runs after the base handler so the widget is already shown.
    CInstallerWizardPage::showEvent(event);
    // The first page may come on the screen after the wizard applied its
    // buttons (the window shows later): the bar follows here too.
    followChosenRow();
}

void CLanguagePage::pageShown()
{
    // With focus on the list, the arrow keys change the selection, and selectionChanged then
    // updates Next.
    m_pList->setFocus(Qt::OtherFocusReason);
}
