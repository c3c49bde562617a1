#pragma once
// A slider with optional end icons: the style draws the minimum icon at the
// bottom-left corner and the maximum icon at the top-right corner (mirrored
// right to left), and a press on an icon moves the value to that end.

#include <QPixmap>
#include <QSlider>

class CIxoSliderPrivate;

class CIxoSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(QPixmap minimumIcon READ minimumIcon WRITE setMinimumIcon)
    Q_PROPERTY(QPixmap maximumIcon READ maximumIcon WRITE setMaximumIcon)

public:
    explicit CIxoSlider(QWidget* parent = nullptr);
    ~CIxoSlider() override;

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.slider"); }
    QPixmap minimumIcon() const;
    void setMinimumIcon(const QPixmap& icon);
    QPixmap maximumIcon() const;
    void setMaximumIcon(const QPixmap& icon);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    CIxoSliderPrivate* d;
};
