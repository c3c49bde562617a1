#pragma once
// The widget tree of the information box with details: title bar, content
// frame (title, text, details toggle, details holder) and the bottom frame
// with OK and Cancel.

class CIxoDialogTitleBar;
class CIxoGradientButton;
class CIxoSecondaryButton;
class CIxoTextBrowser;
class QDialog;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

class CInfoMessageBoxForm
{
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QVBoxLayout* vboxLayout = nullptr;
    CIxoDialogTitleBar* ixoDialogTitleBar = nullptr;
    QFrame* contentFrame = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* m_pLabelTitle = nullptr;
    CIxoTextBrowser* textBrowser = nullptr;
    CIxoSecondaryButton* m_buttonExtension = nullptr;
    QFrame* m_pFrameInfo = nullptr;
    QVBoxLayout* checkboxLayout = nullptr;
    QFrame* bottomFrame = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    CIxoGradientButton* m_pBtnOk = nullptr;
    CIxoGradientButton* m_pBtnCancel = nullptr;
};
