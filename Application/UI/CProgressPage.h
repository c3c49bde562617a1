#pragma once
// Wizard page 8: the overall progress of the running operation, a title
// naming what is done to which product, a hint, and for installations the
// rotating teasers beside a splitter. The operation's end moves the wizard
// on.

#include "Application/Engine/TeaserUiInfo.h"
#include "Application/UI/CInstallerWizardPage.h"

#include <QString>
#include <QVector>

class CIxoProgressBar;
class CTeaserWidget;
class QHBoxLayout;
class QLabel;

class CProgressPage : public CInstallerWizardPage
{
    Q_OBJECT

public:
    CProgressPage(bool showTeasers, CInstallerWizard* wizard, bool flag, int number, bool skipped);
    ~CProgressPage() override;

    void retranslateStrings() override;
    void pageButtonLayout(QList<int>& layout) override;
    // Switched off, the page still holds the wizard until the operation ends.
    bool waitsWhenSkipped() const override { return true; }
    void layoutDirectionChanged(Qt::LayoutDirection direction) override;

    // Whether the page shows the teaser panel beside the progress: only
    // with at least one usable teaser.
    bool hasTeasers() const;
    bool isCancelling() const { return m_bCancelling; }
    CIxoProgressBar* progressBar() const { return m_pProgressBar; }
    CTeaserWidget* teaserWidget() const { return m_pTeaserWidget; }
    QString titleText() const;
    QString hintText() const;

public slots:
    void setProgressRange(uint minimum, uint maximum);
    void doProgress(uint value);
    void finish();
    void setTeaserInfo(QVector<teaserUiInfo_t> teasers);
    void cancelClicked();
    // The product the title names from now on; an empty name, the suite.
    void setProductName(QString name);
    void initializePage() override;
    void cleanupPage() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateLayout();
    // A name too long to wrap must not push the teaser panel aside: the
    // column's texts get at most the room the column has.
    void limitColumnTexts();
    // Shows the panel and starts its rotation in the wizard's language.
    void startTeasers();

    CIxoProgressBar* m_pProgressBar = nullptr;
    QVector<teaserUiInfo_t> m_teasers;
    CTeaserWidget* m_pTeaserWidget = nullptr;
    bool m_bShowTeasers = false;
    bool m_bCancelling = false;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pHintLabel = nullptr;
    QLabel* m_pSplitterLabel = nullptr;
    QHBoxLayout* m_pRowLayout = nullptr;
    QString m_productName;
};
