#pragma once
// One product row of the selection page: a check box with the product's
// icon, bold title and description, and below it the state of an update of
// the product (offer, required download, download running or complete).

#include "Application/Engine/ProductUpdateInfo.h"

#include <QFrame>
#include <QIcon>
#include <QString>

class CIxoAnimationWidget;
class CIxoCheckBox;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

class CSelectionWidget : public QFrame
{
    Q_OBJECT

public:
    enum displayState_t {
        DisplayNothing = 0,
        DisplayOffer = 1,
        DisplayRequired = 2,
        DisplayDownloading = 3,
        DisplayComplete = 4,
        DisplayWaiting = 5,
    };

    CSelectionWidget(bool readOnly, bool checked, QWidget* parent = nullptr);
    ~CSelectionWidget() override;

    void setTexts(const QString& title, const QString& description);
    void setIcon(const QIcon& icon);
    void setProductUpdateInfo(const productUpdateInfo_t& info);

    int displayState() const { return m_displayState; }
    // The detail page shown under the check box (-1 while the details are hidden).
    int detailPage() const;

    CIxoCheckBox* installCheckBox() const { return m_pInstallBox; }
    CIxoCheckBox* updateCheckBox() const { return m_pUpdateBox; }

public slots:
    void getInstallAndUpdateSelectionState(bool& install, bool& update) const;

protected:
    // The texts of the display state.
    virtual void updateTexts();

private:
    static QString downloadSizeText(int megabytes);

    QVBoxLayout* m_pLayout = nullptr;
    CIxoCheckBox* m_pInstallBox = nullptr;
    CIxoCheckBox* m_pUpdateBox = nullptr;
    CIxoAnimationWidget* m_pAnimation = nullptr;
    QLabel* m_pStatusLabelA = nullptr;
    QLabel* m_pStatusLabelB = nullptr;
    QStackedWidget* m_pDetails = nullptr;
    int m_displayState = DisplayNothing;
    productUpdateInfo_t m_updateInfo;
};
