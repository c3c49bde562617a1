#pragma once
// The library's editable text field: a guide text while the document is
// empty, a switchable transparent background, a height that can follow the
// document, the library's context menu, a wheel that a one-line text keeps
// to itself, and highlighting of every visible occurrence of a search text.

#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

class CIxoTextEditPrivate;

class CIxoTextEdit : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(bool backgroundVisible READ backgroundVisible WRITE setBackgroundVisible)
    Q_PROPERTY(bool autoResize READ autoResize WRITE setAutoResize)
    Q_PROPERTY(QString guideText READ guideText WRITE setGuideText)

public:
    explicit CIxoTextEdit(QWidget* parent = nullptr);
    ~CIxoTextEdit() override;

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.textedit"); }
    bool backgroundVisible() const;
    // On: the text area lets what lies behind the edit show through.
    void setBackgroundVisible(bool bOn);
    bool autoResize() const;
    void setAutoResize(bool bOn);
    QString guideText() const;
    void setGuideText(const QString& text);

    // Whether the guide text would be painted now.
    bool isGuideTextShown() const;

    QString highlightText() const;
    // Occurrences are found again half a second later (and after each
    // scroll), so a burst of changes costs one search.
    void setHighlightText(const QString& text, QTextDocument::FindFlags flags = QTextDocument::FindFlags());
    // The visible occurrences in document coordinates, as last found.
    QList<QRect> highlightRects() const;

protected:
    bool event(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private slots:
    void onAutoResize(const QSizeF& size);
    void updateHighlightRects();

private:
    void paintHighlights();
    void paintGuideText();

    QTimer m_highlightTimer;
    CIxoTextEditPrivate* d;
};
