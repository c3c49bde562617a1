#pragma once
// The library's read-only rich-text view: transparent viewport, the text
// field's font role and, on request, a fixed height that follows the height
// of its document.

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

private slots:
    void onAutoResize(const QSizeF& size);

private:
    CIxoTextBrowserPrivate* d;
};
