#pragma once
// The library's read-only rich-text view: transparent viewport, the text
// field's font role and, on request, a fixed height that follows the height
// of its document. It follows no link itself (anchorClicked tells its owner)
// and loads resources only from below the folder its owner names, pictures
// only at a size it can show (IxoContent).

#include <QTextBrowser>

class CIxoTextBrowserPrivate;

class CIxoTextBrowser : public QTextBrowser
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)
    Q_PROPERTY(bool autoResize READ autoResize WRITE setAutoResize)

public:
    explicit CIxoTextBrowser(QWidget* parent = nullptr);
    ~CIxoTextBrowser() override;

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.textedit"); }
    bool autoResize() const;
    void setAutoResize(bool bOn);
    // The most an auto-resizing view grows to (0, the default: no limit);
    // a longer document scrolls, with its scroll bar shown.
    int autoResizeLimit() const;
    void setAutoResizeLimit(int pixels);
    // The height that shows the whole document, frame included, whatever
    // the limit.
    int documentHeight() const;

    // The folder whose files the document may load (its page, style sheets,
    // pictures); empty, the default: none but the program's own resources.
    QString resourceRoot() const;
    void setResourceRoot(const QString& folder);

    QVariant loadResource(int type, const QUrl& name) override;

private slots:
    void onAutoResize(const QSizeF& size);

private:
    int heightFor(const QSizeF& documentSize) const;

    CIxoTextBrowserPrivate* d;
};
