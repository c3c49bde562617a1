#pragma once
// The installer's box for an error that comes with technical details: a
// title, the text, OK, and a "Show details" toggle that unfolds the details
// (an error code and the system's words for it) below the text. Modal use:
// build it on the stack, set title, text and details, run it.

#include "Application/UI/CInfoMessageBoxForm.h"
#include "UI-WidgetLibrary/Application/IxoDefaultButtonLook.h"
#include "UI-WidgetLibrary/Application/IxoDialog.h"

class QAbstractButton;
class QLabel;
class QScrollArea;
class QUrl;

class CInfoMessageBox : public CIxoDialog
{
    Q_OBJECT

public:
    explicit CInfoMessageBox(QWidget* parent = nullptr);
    ~CInfoMessageBox() override;

    // Title, text and details are rich text: parts from outside (a record,
    // a parameter, a system text) must come escaped. An empty text hides
    // the text and the toggle; details are created only when given, and
    // start hidden.
    void setTitle(const QString& title);
    QString title() const;
    void setText(const QString& text, const QString& details);
    // The text as the user reads it.
    QString text() const;
    // The details' text, empty when there are none.
    QString details() const;
    bool areDetailsShown() const;

    QAbstractButton* extensionButton() const;
    QAbstractButton* okButton() const;
    QAbstractButton* cancelButton() const;

public slots:
    // Unfolds (true) or folds the details and names the toggle's next step.
    void ExtendWidget(bool extended);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void openLink(const QUrl& link);
    void keepWithinMaximumWidth();
    // The whole box on the work area of its screen: a text or details taller
    // than the screen has room for scroll inside the box, and the box moves
    // where it would stand over the edge.
    void keepOnTheScreen();
    int detailsHeight() const;

    CInfoMessageBoxForm m_form;
    QLabel* m_pInfoLabel = nullptr;
    QString m_details;
    // Holds the details; it scrolls them only when the screen is too small.
    QScrollArea* m_pDetailsArea = nullptr;
    bool m_bKeepingOnTheScreen = false;
    // Ends before the dialog's widgets go and move the focus.
    CIxoDefaultButtonLook m_defaultLook;
};
