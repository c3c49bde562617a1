/*
 * A text browser with a transparent viewport and a font role, whose optional auto-resize fixes its
 * height to the document's height plus the style's frame on both sides. The private object holds
 * only the auto-resize flag; setAutoResize connects or disconnects the layout's size signal when
 * the flag changes, and onAutoResize does the sizing.
 */
#include "UI-WidgetLibrary/Application/IxoTexBrowser.h"

#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QAbstractTextDocumentLayout>
#include <QStyleOptionFrame>
#include <QVariant>

class CIxoTextBrowserPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    bool autoResize = false;
};

CIxoTextBrowser::CIxoTextBrowser(QWidget* parent) : QTextBrowser(parent), d(new CIxoTextBrowserPrivate(this))
{
    viewport()->setAutoFillBackground(false);
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.textedit.textfield.text"));
}

CIxoTextBrowser::~CIxoTextBrowser()
{
    delete d;
    d = nullptr;
}

bool CIxoTextBrowser::autoResize() const
{
    return d->autoResize;
}

void CIxoTextBrowser::setAutoResize(bool bOn)
{
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    // Comparing with the old flag means repeated calls with the same value add no duplicate
    // connection.
    if (bOn && !d->autoResize)
        connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, &CIxoTextBrowser::onAutoResize);
    else if (!bOn && d->autoResize)
        disconnect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, &CIxoTextBrowser::onAutoResize);
    const bool bSwitchedOn = bOn && !d->autoResize;
    d->autoResize = bOn;
    // The layout reports changes only: take the present size at once, or a
    // document that keeps its first height would never be followed.
    if (bSwitchedOn)
        onAutoResize(layout->documentSize());
}

void CIxoTextBrowser::onAutoResize(const QSizeF& size)
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = lineWidth();
    option.midLineWidth = midLineWidth();
    // Polishing first means the frame width comes from the widget's final style.
    ensurePolished();
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    // A 40.6-pixel document with a 2-pixel frame gives 40 + 4 = 44: the fraction is dropped.
    setFixedHeight(int(size.height()) + 2 * frame);
}
