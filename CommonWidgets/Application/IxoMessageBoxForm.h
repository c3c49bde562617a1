#pragma once
// The widget tree of the common message box: title bar, content frame (icon
// column; header, progress row, text, help link and check box) and the
// bottom frame that carries the button row.

class CIxoAnimationWidget;
class CIxoCheckBox;
class CIxoDialogTitleBar;
class CIxoOverlappingLabel;
class CIxoProgressBar;
class CIxoTextBrowser;
class CIxoSecondaryButton;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

class CIxoMessageBoxForm
{
public:
    void setupUi(QWidget* box);

    QVBoxLayout* vboxLayout = nullptr;
    CIxoDialogTitleBar* ixoDialogTitleBar = nullptr;
    QFrame* contentFrame = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* iconHolder = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* icon = nullptr;
    QVBoxLayout* textLayout = nullptr;
    CIxoOverlappingLabel* header = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    CIxoProgressBar* progressBar = nullptr;
    CIxoAnimationWidget* animationWidget = nullptr;
    CIxoTextBrowser* text = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    CIxoSecondaryButton* helpLink = nullptr;
    CIxoCheckBox* checkBox = nullptr;
    QFrame* bottomFrame = nullptr;
};
