#pragma once
// The composite text field: a frame drawn by the style around an inner
// editor, with an optional filter icon at the left and an icon button beside
// the text, a grey guide text while empty and a taller filter look.

#include <QIcon>
#include <QWidget>

class CIxoLineEditPrivate;
class CIxoSecondaryButton;
class QLabel;
class QLineEdit;

class CIxoLineEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(Qt::Alignment iconAlignment READ iconAlignment WRITE setIconAlignment)
    Q_PROPERTY(bool iconAutoHide READ iconAutoHide WRITE setIconAutoHide)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
    Q_PROPERTY(QString guideText READ guideText WRITE setGuideText)
    Q_PROPERTY(bool showGuideTextOnce READ showGuideTextOnce WRITE setShowGuideTextOnce)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString inputMask READ inputMask WRITE setInputMask)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool filterLook READ filterLook WRITE setFilterLook)

public:
    explicit CIxoLineEdit(QWidget* parent = nullptr);
    ~CIxoLineEdit() override;

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.lineedit.iconized"); }
    Qt::Alignment iconAlignment() const;
    void setIconAlignment(Qt::Alignment alignment);
    bool iconAutoHide() const;
    void setIconAutoHide(bool bOn);
    QIcon icon() const;
    void setIcon(const QIcon& icon);
    QSize iconSize() const;
    void setIconSize(const QSize& size);
    QString guideText() const;
    void setGuideText(const QString& text);
    bool showGuideTextOnce() const;
    void setShowGuideTextOnce(bool bOnce);
    QString text() const;
    void setText(const QString& text);
    QString inputMask() const;
    void setInputMask(const QString& mask);
    bool isReadOnly() const;
    void setReadOnly(bool bReadOnly);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    bool filterLook() const;
    void setFilterLook(bool bOn);

    QLineEdit* lineEdit() const;
    // Its clicked() is the owner's to connect.
    CIxoSecondaryButton* iconButton() const;
    QLabel* filterIcon() const;
    // Whether the guide text would be painted now.
    bool isGuideTextShown() const;

signals:
    // The text plus an input method's pre-edit text.
    void inputTextChanged(const QString& text);
    // Declared for owners' connections; the widget itself never emits it:
    // follow lineEdit() or inputTextChanged.
    void textChanged(const QString& text);

public slots:
    void onTextInputted(const QString& text);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void retranslate();

    CIxoLineEditPrivate* d = nullptr;
};
