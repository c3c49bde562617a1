#pragma once
// The button bar at the bottom of a wizard: up to ten push buttons addressed
// by id, arranged in a row from a list of ids with stretches and fixed gaps.
// A click is reported as buttonClicked(id); a second click within half the
// double-click time of an accepted one is dropped.

#include "CommonWidgets/Application/CommonWidgetsGlobal.h"

#include <QFrame>
#include <QList>
#include <QPixmap>

class QHBoxLayout;
class QPushButton;
class QTimer;

class COMMONWIDGETS_EXPORT CIxoWizardButtons : public QFrame
{
    Q_OBJECT

public:
    enum WizardButton {
        NoButton = -1,
        Cancel = 0,
        Back = 1,
        Next = 2,
        Exit = 3,
        Help = 4,
        // 5-9 are free for the caller's own buttons.
        Stretch = 10,
        Spacing = 11,
    };
    Q_ENUM(WizardButton)

    static const int kButtonSlots = 10;
    static const int kLayoutSpacing = 5;
    static const int kFixedGap = 18;

    // parent also filters the events of the bar and of the buttons it creates.
    explicit CIxoWizardButtons(QWidget* parent = nullptr);
    ~CIxoWizardButtons() override;

    void setButtonLayout(const QList<WizardButton>& layout);
    QPushButton* button(WizardButton which);
    QString buttonText(WizardButton which);
    void setButtonText(WizardButton which, const QString& text);
    void setButtonVisible(WizardButton which, bool visible);
    void setButtonEnabled(WizardButton which, bool enabled);
    void setDefaultButton(WizardButton which);
    void setButton(WizardButton which, QPushButton* newButton);
    void hideButton(WizardButton which);
    void setFocusToButton(WizardButton which);
    void setBackgroundPixmap(const QPixmap& pixmap, Qt::Alignment alignment);

signals:
    void buttonClicked(CIxoWizardButtons::WizardButton which);

public slots:
    void emitButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ensureButton(WizardButton which);
    void resizeButton(WizardButton which);
    void connectButton(WizardButton which, const char* member);
    static bool isSlot(int which) { return which >= 0 && which < kButtonSlots; }
    static QString defaultText(int which);

    QPushButton* mpButtons[kButtonSlots] = {};
    // Buttons hideButton hid in the current row: their room is kept once.
    QList<QPushButton*> mRoomKept;
    QHBoxLayout* mpButtonLayout = nullptr;
    QWidget* mpFilterObject = nullptr;
    QPixmap mBackground;
    Qt::Alignment mBackgroundAlignment;
    WizardButton mDefaultButton = Next;
    QTimer* mpClickGuard = nullptr;
    int mGuardIntervalMs = 0;
};
