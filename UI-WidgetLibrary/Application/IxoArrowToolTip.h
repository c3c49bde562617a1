#pragma once
// A translucent balloon whose arrow points at a spot of its anchor widget
// (its parent) or at a screen position. It follows the anchor while the
// anchor, its window or its scroll area moves, hides while the anchor is
// covered and comes back when it is visible again. By default it holds an
// icon and a word-wrapped text; any widget can take their place.

#include <QPixmap>
#include <QWidget>

class CIxoArrowToolTipPrivate;
class QLabel;

class CIxoArrowToolTip : public QWidget
{
    Q_OBJECT

public:
    explicit CIxoArrowToolTip(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CIxoArrowToolTip() override;

    // Places and shows the tip so that its arrow points at a global point.
    virtual void showTip(const QPoint& globalPos, bool fade);
    // The same for a point of the anchor; nothing without an anchor.
    virtual void showTipAt(const QPoint& anchorPos, bool fade);
    virtual void hideTip();

    void setText(const QString& text);
    void setPixmap(const QPixmap& pixmap);
    void setUseToolTipText(bool use);
    void setArrowAlignment(Qt::Alignment alignment);
    void setArrowOrientation(Qt::Orientation orientation);
    Qt::Alignment arrowAlignment() const;
    // The alignment of the current showing (corrected at the screen edges).
    Qt::Alignment currentArrowAlignment() const;
    Qt::Orientation arrowOrientation() const;
    QPoint anchorPoint() const;
    // Lift applied to keep the tip above the task bar (0 or negative).
    int taskBarOffset() const;
    QRect tipGeometry(const QPoint& globalPos) const;
    QWidget* anchorWidget() const;
    void setContentWidget(QWidget* widget);

    QLabel* textLabel() const;
    QLabel* iconLabel() const;

    // Shows the tip for a help event of a widget it watches; true when the
    // event was taken.
    bool handleToolTipEvent(QObject* object, QEvent* event);

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QRect computeGeometry(const QPoint& globalPos, Qt::Alignment alignment, Qt::Orientation orientation) const;
    void followScroll();
    void followAnchor();
    void liftAboveTaskBar();

    CIxoArrowToolTipPrivate* d = nullptr;
};
