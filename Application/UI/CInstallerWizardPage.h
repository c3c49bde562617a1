#pragma once
// The base of every wizard page: its title, the captions, enabled and
// visible states it wants for the wizard's buttons, the button row the
// wizard stored for it, its default button and whether it is passed
// through without being shown. The wizard calls the hooks at fixed points
// of a page change.

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QWidget>

class CInstallerUtils;
class CInstallerWizard;

class CInstallerWizardPage : public QWidget
{
    Q_OBJECT

public:
    // The flag and the number are kept for derived pages; the base never
    // reads them. A skipped page is entered and left but never shown.
    CInstallerWizardPage(CInstallerWizard* wizard, bool flag, int number, bool skipped);
    ~CInstallerWizardPage() override;

    bool isSkipped() const { return m_bSkipped; }

    void setTitle(const QString& title);
    QString title() const { return m_title; }
    // Never displayed by the wizard.
    void setSubTitle(const QString& subTitle);
    QString subTitle() const { return m_subTitle; }

    // Wishes for single buttons; they take effect at the wizard's next
    // updatePage while this page is current. A later call for the same
    // button replaces the earlier one.
    void setButtonText(int button, const QString& text);
    void setButtonEnabled(int button, bool enabled);
    void setButtonVisible(int button, bool visible);
    const QMap<int, QString>& buttonTexts() const { return m_buttonTexts; }
    const QMap<int, bool>& buttonEnabledStates() const { return m_buttonEnabled; }
    const QMap<int, bool>& buttonVisibleStates() const { return m_buttonVisible; }

    // The row the wizard chose for this page (see CInstallerWizard).
    void setButtonLayout(const QList<int>& layout);
    QList<int> buttonLayout() const { return m_buttonLayout; }

    // The button that Return presses; -1 makes Return do nothing.
    void setDefaultButton(int button);
    int defaultButton() const { return m_defaultButton; }

    // The button that Escape presses where the bar shows no Cancel (a
    // result page whose way out is captioned Cancel); -1 for none.
    void setEscapeButton(int button) { m_escapeButton = button; }
    int escapeButton() const { return m_escapeButton; }

    // Applies this page's wishes to the wizard's bar now.
    void updateWizard();

    bool constructionFlag() const { return m_bConstructionFlag; }
    int constructionNumber() const { return m_constructionNumber; }

    // --- Hooks of the wizard -----------------------------------------------
    virtual void updateState() {}
    // Called instead of showing the page when it is skipped.
    virtual void skipped() {}
    // After the page is visible and the bar shows its buttons.
    virtual void pageShown() {}
    // On the current page before a language switch takes effect.
    virtual void refreshButtons() {}
    // Sets every text of the page.
    virtual void retranslateStrings() = 0;
    // A page that wants its own button row appends it here; the wizard's
    // default row is used when it stays empty.
    virtual void pageButtonLayout(QList<int>& layout) { Q_UNUSED(layout) }
    virtual void layoutDirectionChanged(Qt::LayoutDirection direction) { Q_UNUSED(direction) }

    // --- Questions the wizard asks of the pages at certain ids -------------
    // Page 0 or 1: whether the user chose to download a newer version (the
    // next page is then the download page, 2).
    virtual bool isDownloadSelected() { return false; }
    // Page 3: product id -> (install, update), sent when the page is left.
    virtual bool providesSelectionInfo() const { return false; }
    virtual QMap<QString, QPair<bool, bool> > getSelectionInfo() { return {}; }
    // A page that offers the restart choice: whether restart now is chosen.
    virtual bool isRestartNow() { return false; }
    // Whether the page shows the restart choice: its Finish answers the
    // restart question, now or later, and nothing asks again.
    virtual bool offersRestartChoice() const { return false; }
    // A skipped page that stays current (unseen) until something moves the
    // wizard on, instead of being passed through at once.
    virtual bool waitsWhenSkipped() const { return false; }

public slots:
    CInstallerWizard* wizard() const { return m_pWizard; }

    virtual void wuResult(bool found) { Q_UNUSED(found) }
    virtual void wuProgress(int percent) { Q_UNUSED(percent) }
    virtual void wuFinished(int status) { Q_UNUSED(status) }
    virtual void wuEstimatedTimeLeft(int hours, int minutes, int seconds)
    {
        Q_UNUSED(hours) Q_UNUSED(minutes) Q_UNUSED(seconds)
    }
    virtual void initializePage() {}
    virtual void cleanupPage() {}
    // Page 2: the download starts again.
    virtual void resetPage() {}

signals:
    void enableWizardButton(int button, bool enabled);

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class CInstallerWizard;
    bool isCurrentPage() const;

    CInstallerUtils* m_pInstallerUtils = nullptr;
    CInstallerWizard* m_pWizard = nullptr;
    QString m_title;
    QString m_subTitle;
    QMap<int, QString> m_buttonTexts;
    QMap<int, bool> m_buttonEnabled;
    QMap<int, bool> m_buttonVisible;
    QList<int> m_buttonLayout;
    bool m_bSkipped = false;
    bool m_bConstructionFlag = false;
    int m_constructionNumber = 0;
    int m_defaultButton = 2;
    int m_escapeButton = -1;

protected:
    // The wizard's shared utilities; null until the page is registered.
    CInstallerUtils* installerUtils() const { return m_pInstallerUtils; }
};
