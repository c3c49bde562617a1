#pragma once
// The drop-shadow frame the style's polish gives menus, popups and
// top-level windows: a child object of the shadowed widget that keeps the
// nine-slice margins of its shadow image and how far the shadow reaches.
// It carries no window of its own yet; unpolish deletes it.

#include <QMargins>
#include <QObject>

class QWidget;

class CIxoShadowFrame : public QObject
{
    Q_OBJECT

public:
    explicit CIxoShadowFrame(QWidget* parent);
    ~CIxoShadowFrame() override;

    void setImageMargins(const QMargins& margins) { m_imageMargins = margins; }
    void setShadowMargins(const QMargins& margins) { m_shadowMargins = margins; }
    QMargins imageMargins() const { return m_imageMargins; }
    QMargins shadowMargins() const { return m_shadowMargins; }

private:
    QMargins m_imageMargins;
    QMargins m_shadowMargins;
};
