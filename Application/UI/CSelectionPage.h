#pragma once
// Wizard page 3: the products an installation can install, one row each in
// the order the engine lists them (the main product first). Leaving the
// page sends each row's choice as the selection map.

#include "Application/Engine/ProductUpdateInfo.h"
#include "Application/Engine/SelectionItemInfo.h"
#include "Application/UI/CInstallerWizardPage.h"

#include <QHash>
#include <QStringList>
#include <QVector>

class CSelectionWidget;
class QLabel;
class QScrollArea;
class QVBoxLayout;

class CSelectionPage : public CInstallerWizardPage
{
    Q_OBJECT

public:
    CSelectionPage(CInstallerWizard* wizard, bool flag, int number, bool skipped);
    ~CSelectionPage() override;

    // Adds a row for each new product id; an existing row keeps its choice
    // and takes the new icon and texts.
    void setSelectionItems(const QVector<selectionItemInfo_t>& items);

    bool providesSelectionInfo() const override { return true; }
    // Product id -> (install, update).
    QMap<QString, QPair<bool, bool> > getSelectionInfo() override;

    void retranslateStrings() override;

    CSelectionWidget* row(const QString& productId) const { return m_rows.value(productId); }
    // The product ids in the order of the rows on the page.
    QStringList rowOrder() const { return m_rowOrder; }
    QScrollArea* scrollArea() const { return m_pScrollArea; }

public slots:
    void setProductUpdateInfos(QVector<productUpdateInfo_t> infos);
    void initializePage() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CSelectionWidget* addRow(const QString& productId, bool readOnly, bool checked);
    void updateLayout();
    // laidOut: the page has its real geometry.
    void fitScrollArea(bool laidOut);

    QHash<QString, CSelectionWidget*> m_rows;
    QStringList m_rowOrder;
    QLabel* m_pCaptionLabel = nullptr;
    QVBoxLayout* m_pPageLayout = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pContents = nullptr;
    QVBoxLayout* m_pContentsLayout = nullptr;
};
