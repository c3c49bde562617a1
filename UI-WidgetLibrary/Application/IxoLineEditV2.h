#pragma once
// The second line edit: a line edit itself, with a clear button and an
// optional filter pixmap inside its frame, a guide text while empty, and an
// I-beam cursor only over the text area.

#include <QIcon>
#include <QLineEdit>
#include <QPixmap>

class CIxoLineEditV2Private;
class QLabel;
class QToolButton;

class CIxoLineEditV2 : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(bool iconAutoHide READ iconAutoHide WRITE setIconAutoHide)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(QPixmap filterPixmap READ filterPixmap WRITE setFilterPixmap)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
    Q_PROPERTY(QString guideText READ guideText WRITE setGuideText)
    Q_PROPERTY(bool filterLook READ filterLook WRITE setFilterLook)

public:
    explicit CIxoLineEditV2(QWidget* parent = nullptr);
    ~CIxoLineEditV2() override;

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.lineeditor"); }
    bool iconAutoHide() const;
    void setIconAutoHide(bool bOn);
    QIcon icon() const;
    void setIcon(const QIcon& icon);
    QPixmap filterPixmap() const;
    void setFilterPixmap(const QPixmap& pixmap);
    QSize iconSize() const;
    void setIconSize(const QSize& size);
    QString guideText() const;
    void setGuideText(const QString& text);
    bool filterLook() const;
    void setFilterLook(bool bOn);

    QToolButton* clearButton() const;
    QLabel* filterLabel() const;
    // The style's text area for a frame over the whole widget.
    QRect textRect() const;
    bool isGuideTextShown() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The text plus an input method's pre-edit text.
    void inputTextChanged(const QString& text);

public slots:
    void onButtonAutoHide(const QString& text);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

    // The frame under the text; the validating edit draws its own.
    virtual void paintFrame(QPainter* painter, const QStyleOptionFrame& option);

private:
    void layoutButtons();
    QSize grownHint(QSize hint) const;

    CIxoLineEditV2Private* d = nullptr;
};
