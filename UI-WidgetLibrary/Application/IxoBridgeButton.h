#pragma once
// A checkable, exclusive icon-only tool button of fixed height whose icon can
// bounce in or out and fades in while it does.

#include <QToolButton>

class CIxoBridgeButtonPrivate;
class CPixmapBouncer;
class QTimeLine;

class CIxoBridgeButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoBridgeButton(QWidget* parent = nullptr);
    ~CIxoBridgeButton() override;

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.button.bridge"); }
    // While set, a checked button is drawn as unchecked.
    void setUncheckedLook(bool bUnchecked);
    bool uncheckedLook() const { return m_bUncheckedLook; }

    CPixmapBouncer* bouncer() const;
    QTimeLine* timeLine() const;
    // The opacity of the last painting.
    double paintOpacity() const;

public slots:
    void bounce(bool bBounceIn);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    CIxoBridgeButtonPrivate* d;
    bool m_bUncheckedLook = false;
};
