#pragma once
// The two-line heading of a wizard page: a primary line in a larger font and
// a secondary line below it; text that does not fit fades out and shows in
// full as tool tip.

#include "CommonWidgets/Application/CommonWidgetsGlobal.h"

#include <QWidget>

class CIxoTextLabel;
class QSpacerItem;
class QVBoxLayout;

class COMMONWIDGETS_EXPORT CIxoWizardHeader : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString primaryLabel READ primaryLabel WRITE setPrimaryLabel)
    Q_PROPERTY(QString secondaryLabel READ secondaryLabel WRITE setSecondaryLabel)
    Q_PROPERTY(int primaryLabelSize READ primaryLabelSize WRITE setPrimaryLabelSize)
    Q_PROPERTY(int secondaryLabelSize READ secondaryLabelSize WRITE setSecondaryLabelSize)

public:
    explicit CIxoWizardHeader(QWidget* parent = nullptr);
    ~CIxoWizardHeader() override;

    QString primaryLabel() const;
    void setPrimaryLabel(const QString& text);
    QString secondaryLabel() const;
    void setSecondaryLabel(const QString& text);
    int primaryLabelSize() const;
    void setPrimaryLabelSize(int pointSize);
    int secondaryLabelSize() const;
    void setSecondaryLabelSize(int pointSize);

private:
    QVBoxLayout* mpLayout = nullptr;
    CIxoTextLabel* mpPrimaryLabel = nullptr;
    CIxoTextLabel* mpSecondaryLabel = nullptr;
    QSpacerItem* mpSpacer = nullptr;
};
