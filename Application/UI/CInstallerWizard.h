#pragma once
// The wizard frame the main window shows: a header, the page area with at
// most one visible page, and the button bar. Pages are registered under
// fixed ids (WizardPageIds.h); a page marked skipped is entered and left in
// the direction of travel without being shown. Buttons, Return and Escape
// and page changes become signals for the main window.

#include "Application/UI/OperationType.h"
#include "Application/UI/WizardPageIds.h"
#include "CommonWidgets/Application/IxoWizardButtons.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>

class CInstallerUtils;
class CInstallerWizardPage;
class CIxoGradientButton;
class QBoxLayout;
class QLabel;
class QPushButton;

class CInstallerWizard : public QFrame
{
    Q_OBJECT

public:
    enum Direction { Backward = 0, Forward = 1 };

    // The pages' own buttons, in the bar's free slots.
    enum CustomButton {
        RetryUpdateCheck = 5,
        StartDownloadedInstaller = 6,
        RetryDownload = 7,
    };
    static bool isCustomButton(int which) { return which >= RetryUpdateCheck && which < CIxoWizardButtons::kButtonSlots; }

    // Filters the parent's key presses for Return and Escape.
    explicit CInstallerWizard(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CInstallerWizard() override;

    // The operation type the wizard serves; set by the main window, read
    // here and by pages.
    OperationType operationType() const { return m_operType; }
    void setOperationType(OperationType type) { m_operType = type; }

    // Builds header, page area and bar; build type 0 (Alpha) gets its own
    // header font. The text is not used.
    virtual void setupUi(const QString& unused, int buildType);

    // Registers the page under the id (a page there before is replaced, not
    // deleted) and hides it.
    virtual void setPage(int id, CInstallerWizardPage* page);
    int addPage(CInstallerWizardPage* page);
    CInstallerWizardPage* page(int id) const;
    CInstallerWizardPage* currentPage() const;
    int currentId() const { return m_currentId; }
    QString currentIdName() const;
    QList<int> pageIds() const { return m_pages.keys(); }

    int startId() const;
    // Ignored unless a page is registered under the id.
    void setStartId(int id);

    virtual int nextId() const;
    virtual int prevId() const;

    // Direct change for the main window: no selection, download or
    // operation signals.
    void jumpToPage(int id);

    // Forwarders to the bar; ids as in CIxoWizardButtons.
    void setButton(int which, QPushButton* button);
    QPushButton* button(int which) const;
    void setButtonText(int which, const QString& text);
    QString buttonText(int which) const;
    void setDefaultButton(int which);
    void setButtonLayout(const QList<int>& layout);
    void setButtonEnabled(int which, bool enabled);
    void setButtonVisible(int which, bool visible);
    void hideButton(int which);
    void setFocusToButton(int which);

    // Chooses the row and captions of page id from the page and the
    // operation type, and stores them in the page.
    virtual void updateButtonLayout(int id);
    // Header, row, captions and states of the current page onto the bar.
    virtual void updatePage();
    // An empty text leaves the header as it is.
    void setHeaderTitle(const QString& text);
    QString headerTitle() const;

    void setLanguage(uint languageId, const QString& languageCode);
    QString language() const { return m_languageCode; }
    uint languageId() const { return m_languageId; }
    void refreshCurrentPageButtons();

    void setRebootRequired(bool required) { m_bRebootRequired = required; }
    bool isRebootRequired() const { return m_bRebootRequired; }
    // The page on screen lets the user choose between restarting now and
    // later (a page passed through unseen has offered nothing).
    bool isRestartChoiceShown() const;
    bool isCancelEnabled() const { return m_bCancelEnabled; }

    CIxoWizardButtons* buttonBar() const { return m_pButtons; }

    void setVisible(bool visible) override;

public slots:
    void switchToPage(int id, CInstallerWizard::Direction direction);
    void switchToPage(int id) { switchToPage(id, Forward); }
    void restart();

    virtual void nextClicked();
    void backClicked();
    virtual void finishClicked();
    void cancelClicked();
    virtual void helpClicked();
    virtual void handleButtonClicked(CIxoWizardButtons::WizardButton which);
    virtual void customButtonClicked(CIxoWizardButtons::WizardButton which);
    void disableCancel();
    // The operation that could not be cancelled has ended: Cancel and Escape
    // work again.
    void releaseCancel();

    virtual void operationProgressReset(uint minimum, uint maximum);
    virtual void operationProgress(uint value);
    virtual void operationFinished();

signals:
    void currentIdChanged(int id);
    void rejected();
    void accepted(bool rebootRequired, bool restartNow);
    void startOperation();
    void checkWebUpdate();
    void download();
    void updateTeasers();
    void selectionInfo(QMap<QString, QPair<bool, bool> > selection);
    void restartUpdateCheck();
    void startDownloadedExe();
    void restartUpdateDownload();
    void progressReset(uint minimum, uint maximum);
    void progress(uint value);
    void finish();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool handleKeyPress(QKeyEvent* event);
    // Return's way to a button: the one a click takes.
    void pressButton(int which);
    // The push button that holds the focus is what Return presses, so it is
    // drawn as the default; while no push button holds it, the page's
    // default is (none for -1).
    void drawDefaultButton();
    void followFocus(QWidget* old, QWidget* now);
    // The title keeps to the side the layout starts from.
    void alignHeader();
    // Where Back leads from the current page; -1 for nowhere.
    int backTarget() const;
    bool hasUnskippedPageBelow(int id) const;
    void leavePage(int id);
    void enterPage(CInstallerWizardPage* page);
    // The nearest page at or below the id that is shown (the download page
    // only when asked for by name); -1 when there is none.
    int shownPageAtOrBelow(int id) const;
    // A skipped page just entered: waits, or moves on in the direction of
    // travel; forward past a page whose row ends with Finish ends the run
    // as that Finish would.
    void passSkippedPage(CInstallerWizardPage* skipped, Direction direction);
    bool isOnScreen(int button) const;

    OperationType m_operType = CInstallationController::OPERATION_TYPE_NONE;
    QLabel* m_pHeader = nullptr;
    CIxoWizardButtons* m_pButtons = nullptr;
    QFrame* m_pPageArea = nullptr;
    QFrame* m_pContentFrame = nullptr;
    QBoxLayout* m_pPageLayout = nullptr;
    QMap<int, CInstallerWizardPage*> m_pages;
    int m_startId = -1;
    int m_currentId = -1;
    CInstallerUtils* m_pInstallerUtils = nullptr;
    bool m_bRebootRequired = false;
    QString m_languageCode;
    uint m_languageId = 0;
    bool m_bTeasersRequested = false;
    bool m_bCancelEnabled = true;
    QPointer<QObject> m_pFiltered;
    // A push button of a page drawn as the default while it holds the
    // focus, and the look it goes back to.
    QPointer<CIxoGradientButton> m_pFocusDrawn;
    int m_focusDrawnRestingType = 0;
    // Ends with the wizard, before its widgets go and move the focus.
    QMetaObject::Connection m_focusFollower;
};
