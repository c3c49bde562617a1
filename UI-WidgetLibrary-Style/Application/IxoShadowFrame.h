#pragma once
// The drop-shadow frame the style's polish gives menus, popups and
// top-level windows: a child object of the shadowed widget that keeps the
// nine-slice margins of its shadow image and how far the shadow reaches.
// It carries no window of its own yet; unpolish deletes it. Both margin
// sets start at 14, 10, 14, 10.

#include <QMargins>
#include <QObject>

class QWidget;

class CIxoShadowFrame : public QObject
{
    Q_OBJECT

public:
    explicit CIxoShadowFrame(QWidget* parent);
    ~CIxoShadowFrame() override;

    void setImageMargins(int left, int top, int right, int bottom) { m_imageMargins = QMargins(left, top, right, bottom); }
    void setShadowMargins(int left, int top, int right, int bottom) { m_shadowMargins = QMargins(left, top, right, bottom); }
    QMargins imageMargins() const { return m_imageMargins; }
    QMargins shadowMargins() const { return m_shadowMargins; }

private:
    QMargins m_imageMargins{14, 10, 14, 10};
    QMargins m_shadowMargins{14, 10, 14, 10};
};
