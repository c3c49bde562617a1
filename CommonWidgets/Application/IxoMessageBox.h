#pragma once
// The common message box of the maker's applications: a modal frameless
// dialog with an optional icon, a header, a rich text with links, an
// optional "do not show again" check box whose answer is remembered per role
// in the application's settings, an optional progress row, an optional help
// link and a row of standard and custom buttons in a fixed order. exec()
// answers the flag of the standard button or the role of the custom button
// that closed it, 0 when it was closed without one.

#include "CommonWidgets/Application/CommonWidgetsGlobal.h"
#include "UI-WidgetLibrary/Application/IxoDefaultButtonLook.h"
#include "UI-WidgetLibrary/Application/IxoDialog.h"

#include <QMap>
#include <QMargins>
#include <QPixmap>
#include <QSignalMapper>
#include <QUrl>

class CIxoAnimationWidget;
class CIxoCheckBox;
class CIxoOverlappingLabel;
class CIxoProgressBar;
class CIxoSecondaryButton;
class CIxoTextBrowser;
class QAbstractButton;
class QHBoxLayout;
class QLabel;

class COMMONWIDGETS_EXPORT CIxoMessageBox : public CIxoDialog
{
    Q_OBJECT
    Q_PROPERTY(QPixmap pixmap READ pixmap WRITE setPixmap)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString header READ header WRITE setHeader)

public:
    enum Icon { NoIcon = 0, Question = 1, Warning = 2, Critical = 3, Information = 4 };
    Q_ENUM(Icon)

    enum StandardButton {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Save = 0x00000800,
        SaveAll = 0x00001000,
        Open = 0x00002000,
        Yes = 0x00004000,
        YesToAll = 0x00008000,
        No = 0x00010000,
        NoToAll = 0x00020000,
        Abort = 0x00040000,
        Retry = 0x00080000,
        Ignore = 0x00100000,
        Close = 0x00200000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
        Help = 0x01000000,
        Apply = 0x02000000,
        Reset = 0x04000000,
        RestoreDefaults = 0x08000000,
        Restart = 0x10000000,
        Later = 0x40000000,
    };
    Q_DECLARE_FLAGS(StandardButtons, StandardButton)
    Q_FLAG(StandardButtons)

    enum CheckBoxRole {
        NoCheckBox = 1,
        DeleteItem = 2,
        DeleteItemGroup = 3,
        CopyingFromDeviceToPC = 4,
        RemoveItemFromGroup = 6,
        DeleteSelectedMaps = 7,
    };
    Q_ENUM(CheckBoxRole)

    // A custom button's value, answered by exec() when it is clicked.
    using ButtonRole = int;

    explicit CIxoMessageBox(QWidget* parent = nullptr);
    CIxoMessageBox(const QString& header, const QString& text, const StandardButtons& buttons,
                   const CheckBoxRole& role = NoCheckBox, QWidget* parent = nullptr,
                   const bool& showHelpLink = false);
    // The icon is not shown: the box starts without one (setPixmap shows a
    // picture).
    CIxoMessageBox(Icon icon, const QString& header, const QString& text, const StandardButtons& buttons,
                   const CheckBoxRole& role = NoCheckBox, QWidget* parent = nullptr);
    ~CIxoMessageBox() override;

    void setText(const QString& text);
    QString text() const;
    // How setText reads its text: Qt::AutoText (the default) recognises rich
    // text as the toolkit's text edit does; a caller that built its text as
    // rich text, data escaped, says Qt::RichText, and one that shows data
    // alone says Qt::PlainText. The text shown is read again.
    void setTextFormat(Qt::TextFormat format);
    Qt::TextFormat textFormat() const;
    void setHeader(const QString& header);
    QString header() const;
    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const;

    // With Qt::AlignLeft at the start of the button row, else at its end.
    void addButton(QAbstractButton* button, ButtonRole role, Qt::Alignment alignment = Qt::Alignment());
    QAbstractButton* button(StandardButton which) const;
    StandardButton standardButton(QAbstractButton* button) const;
    QList<QAbstractButton*> buttons() const;
    StandardButtons standardButtons() const;
    QString buttonText(const StandardButton& which) const;
    // False, and nothing changes, when the box has no such button.
    bool setButtonText(const StandardButton& which, const QString& text);
    void setButtonPositive(const StandardButton& which, bool positive);
    void setDefault(const StandardButton& which);

    void setCheckable(bool checkable);
    bool isCheckable() const;
    void setChecked(bool checked);
    bool isChecked() const;
    void setCheckBoxText(const QString& text);
    QString checkBoxText() const;

    // Links of the text are opened outside only for http, https and mailto.
    void setOpenExternalLinks(bool open);
    bool openExternalLinks() const;
    // Whether a click on a link of the text follows it at all.
    void setTextOpenLinks(bool open);
    void setHelpLinkId(int id);

    CIxoProgressBar* addProgressBar();
    void addWaitAnimation();
    void setCompleted();

    void centerBox(const QPoint& centre);

protected:
    bool event(QEvent* e) override;
    // The box alone decides its size: 290 to 350 pixels wide, as high as its
    // contents need at that width.
    void fitToContents() override;

signals:
    void helpLinkClicked();
    void helpLinkClickedId(int id);
    void linkInTextActived(const QUrl& link);

private slots:
    void onButtonClicked(QObject* button);
    void onButtonClicked(int role);
    void onCheckBoxStateChanged(int state);
    void onHelpLinkClicked();
    void onLinkClicked(const QUrl& link);

private:
    void init(Icon icon, const QString& header, const QString& text, const StandardButtons& buttons,
              const CheckBoxRole& role, const bool& showHelpLink);
    static void localizeStrings();
    void createButtons(const StandardButtons& buttons);
    void addSingleButton(const StandardButton& which, QHBoxLayout* layout, bool positive);
    static QString defaultToolTip(const StandardButton& which);
    static QPixmap iconToPixmap(const Icon& icon);
    void locateBox(QPoint& centre, const QWidget* parent);
    void setButtonTabOrder(QAbstractButton* first);
    void takeDrawnDefault();
    void calculateSize();
    // Widens the box (within its limits) or sizes the header down so that
    // no word of the header is cut.
    void fitHeader(int* boxWidth);
    void fitButtonRow(int boxWidth);

    CIxoOverlappingLabel* mpHeader = nullptr;
    CIxoTextBrowser* mpText = nullptr;
    QLabel* mpIcon = nullptr;
    QWidget* mpIconHolder = nullptr;
    QHBoxLayout* mpButtonRow = nullptr;
    CIxoCheckBox* mpCheckBox = nullptr;
    CheckBoxRole mCheckBoxRole = NoCheckBox;
    CIxoProgressBar* mpProgressBar = nullptr;
    CIxoAnimationWidget* mpWaitAnimation = nullptr;
    QLabel* mpCompletionMark = nullptr;
    CIxoTextBrowser* mpProgressText = nullptr;
    CIxoSecondaryButton* mpHelpLink = nullptr;
    StandardButtons mStandardButtons;
    QSignalMapper mSignalMapper;
    QMap<StandardButton, QAbstractButton*> mButtonMap;
    int mHelpLinkId = 0;
    // The button Return answers, and only it, in the dark look; ends with
    // the box, before its widgets go and move the focus.
    CIxoDefaultButtonLook mDefaultLook;
    // The button row's margins as the style gave them first.
    QMargins mRowMargins;
    bool mbRowMarginsKnown = false;
    QString mText;
    Qt::TextFormat mTextFormat = Qt::AutoText;
    bool mOpenExternalLinks = true;
    bool mTextOpenLinks = true;

    static QString sButtonTexts[20];
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CIxoMessageBox::StandardButtons)

using IxoStandardButton = CIxoMessageBox::StandardButton;

COMMONWIDGETS_EXPORT CIxoMessageBox::StandardButton criticalMsgBox(
    QWidget* parent, const QString& header, const QString& text, const CIxoMessageBox::StandardButtons& buttons,
    CIxoMessageBox::StandardButton defaultButton = CIxoMessageBox::NoButton);
COMMONWIDGETS_EXPORT CIxoMessageBox::StandardButton warningMsgBox(
    QWidget* parent, const QString& header, const QString& text, const CIxoMessageBox::StandardButtons& buttons,
    CIxoMessageBox::StandardButton defaultButton = CIxoMessageBox::NoButton);
COMMONWIDGETS_EXPORT CIxoMessageBox::StandardButton questionMsgBox(
    QWidget* parent, const QString& header, const QString& text, const CIxoMessageBox::StandardButtons& buttons,
    CIxoMessageBox::StandardButton defaultButton = CIxoMessageBox::NoButton);
COMMONWIDGETS_EXPORT CIxoMessageBox::StandardButton informationMsgBox(
    QWidget* parent, const QString& header, const QString& text, const CIxoMessageBox::StandardButtons& buttons,
    CIxoMessageBox::StandardButton defaultButton = CIxoMessageBox::NoButton);
COMMONWIDGETS_EXPORT CIxoMessageBox::StandardButton showMessageBox(
    QWidget* parent, const QString& header, const QString& text, const CIxoMessageBox::StandardButtons& buttons,
    CIxoMessageBox::StandardButton defaultButton, const QPixmap& pixmap);
// Shows the box once the event loop runs and returns at once; the answer
// goes nowhere and the box deletes itself when closed.
COMMONWIDGETS_EXPORT void showMessageQueued(QWidget* parent, const QString& header, const QString& text,
                                            const CIxoMessageBox::StandardButtons& buttons,
                                            CIxoMessageBox::StandardButton defaultButton, const QPixmap& pixmap,
                                            CIxoDialog::Color colour);
// The remembered "do not show again" answer of the role; false for
// NoCheckBox and when none is stored.
COMMONWIDGETS_EXPORT bool isDialogSuppressed(const CIxoMessageBox::CheckBoxRole& role);
