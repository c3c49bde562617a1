/*
 * Declares the tip's setters, accessors for each child widget, and two signals that re-emit
 * link-button clicks; the widgets themselves live behind the d pointer.
 */
#pragma once
// A closable arrow tool tip with a header, an information text, up to two
// link buttons and an optional check box.

#include "IxoArrowToolTip.h"

class CIxoCheckBox;
class CIxoRichToolTipPrivate;
class CIxoSecondaryButton;
class QToolButton;

class CIxoRichToolTip : public CIxoArrowToolTip
{
    Q_OBJECT

public:
    // withCheckBox is fixed at construction and decides whether the check box takes part in the
    // layout.
    explicit CIxoRichToolTip(QWidget* parent = nullptr, bool withCheckBox = false);
    ~CIxoRichToolTip() override;

    void setHeader(const QString& header);
    void setText(const QString& text);
    void setLinkText(const QString& text);
    void setSecondaryLinkText(const QString& text);
    void setLink(const QString& link);
    void setCheckBoxText(const QString& text);
    bool isChecked() const;

    QLabel* headerLabel() const;
    QLabel* infoLabel() const;
    CIxoSecondaryButton* linkButton() const;
    CIxoSecondaryButton* secondaryLinkButton() const;
    CIxoCheckBox* checkBox() const;
    QToolButton* closeButton() const;

signals:
    // Carries the string from setLink(), not the button's visible text.
    void linkActivated(const QString& link);
    void secondaryLinkActivated(const QString& link);

public slots:
    void onLinkClicked();
    void onSecondLinkClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CIxoRichToolTipPrivate* d = nullptr;
};
