#pragma once
// What the improvement initiative collects, shown from the finish page: a
// titled dialog with the text and a Close button.

#include "UI-WidgetLibrary/Application/IxoDialog.h"
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"

class CIxoGradientButton;

class CPrivacyDetailsDialog : public CIxoDialog
{
    Q_OBJECT

public:
    CPrivacyDetailsDialog(const QString& html, QWidget* parent = nullptr);
    ~CPrivacyDetailsDialog() override;

    CIxoTextBrowser* content() const { return m_pContent; }
    CIxoGradientButton* closeButton() const { return m_pCloseButton; }

    // The form's size: the dialog fits itself to its hint when shown, and
    // the text view alone would ask for much less.
    QSize sizeHint() const override;

private:
    void setupUi();

    CIxoTextBrowser* m_pContent = nullptr;
    CIxoGradientButton* m_pCloseButton = nullptr;
};
