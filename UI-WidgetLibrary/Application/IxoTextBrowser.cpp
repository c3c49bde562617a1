/*
 * Implements the read-only rich-text view. The private part holds the auto-resize state, the
 * height limit and the resource folder. setAutoResize connects onAutoResize to the document
 * layout's size reports, and onAutoResize turns document height plus frame into a fixed widget
 * height, capped by the limit. loadResource stands between the document and the files: the
 * program's own resources go to the base class, data URLs are decoded in place, and other names
 * are resolved through IxoContent against the resource root. Every refusal returns an empty value
 * instead of no value.
 */
#include "UI-WidgetLibrary/Application/IxoTextBrowser.h"

#include "UI-WidgetLibrary/Application/IxoContent.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextDocument>
#include <QStyleOptionFrame>
#include <QVariant>

class CIxoTextBrowserPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    bool autoResize = false;
    // Pixel cap on the auto-resized height; 0 means no cap, and setAutoResizeLimit clamps negative
    // values to 0.
    int autoResizeLimit = 0;
    // Whether the last onAutoResize capped the height; the scroll bar policy is swapped only when
    // this flips.
    bool limited = false;
    // Vertical scroll bar policy in force before the cap took hold, put back when the document
    // fits again.
    Qt::ScrollBarPolicy ownersPolicy = Qt::ScrollBarAsNeeded;
    QString resourceRoot;
};

namespace {

// True for qrc URLs and for scheme-less paths that start with ":/", such as ":/icons/a.png";
// loadResource passes these to the base class.
bool isOwnResource(const QUrl& name)
{
    return name.scheme() == QLatin1String("qrc") ||
           (name.scheme().isEmpty() && name.path().startsWith(QLatin1String(":/")));
}

// "data:[type][;base64],payload"; false when it is not one.
bool decodeDataUrl(const QUrl& name, QByteArray* bytes)
{
    if (name.scheme() != QLatin1String("data"))
        return false;
    // For "data:text/plain,hello%20world" this leaves "text/plain,hello%20world": the header is
    // "text/plain", and the percent-decoded payload "hello world" is returned as is because there
    // is no base64 suffix.
    const QByteArray whole = name.toEncoded(QUrl::RemoveScheme);
    const int comma = whole.indexOf(',');
    if (comma < 0)
        return false;
    const QByteArray header = whole.left(comma);
    const QByteArray payload = QByteArray::fromPercentEncoding(whole.mid(comma + 1));
    *bytes = header.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
    return true;
}

} // namespace

CIxoTextBrowser::CIxoTextBrowser(QWidget* parent) : QTextBrowser(parent), d(new CIxoTextBrowserPrivate(this))
{
    // The viewport fills no background of its own, so what lies behind the view shows through.
    viewport()->setAutoFillBackground(false);
    // A link leaves only through the owner, which hears anchorClicked.
    setOpenLinks(false);
    setOpenExternalLinks(false);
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
    // Connect only on an off-to-on change and disconnect only on an on-to-off change, so repeated
    // calls with the same value neither duplicate nor drop the connection.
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

// Adds the style's default frame width twice, top and bottom, to the truncated document height; a
// 96.7-pixel document with a 1-pixel frame gives 96 + 2 = 98.
int CIxoTextBrowser::heightFor(const QSizeF& size) const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = lineWidth();
    option.midLineWidth = midLineWidth();
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    return int(size.height()) + 2 * frame;
}

int CIxoTextBrowser::documentHeight() const
{
    return heightFor(document()->documentLayout()->documentSize());
}

void CIxoTextBrowser::onAutoResize(const QSizeF& size)
{
    // Polishing first makes the style and frame metrics that heightFor reads current, even before
    // the widget is first shown.
    ensurePolished();
    const int wanted = heightFor(size);
    // Capped only when a limit is set and exceeded: with a limit of 200, a wanted height of 250
    // becomes 200 and scrolls, while 150 stays 150.
    const bool limited = d->autoResizeLimit > 0 && wanted > d->autoResizeLimit;
    if (limited != d->limited) {
        // Over the limit the text scrolls, and shows that it does.
        if (limited)
            d->ownersPolicy = verticalScrollBarPolicy();
        setVerticalScrollBarPolicy(limited ? Qt::ScrollBarAsNeeded : d->ownersPolicy);
        d->limited = limited;
    }
    setFixedHeight(limited ? d->autoResizeLimit : wanted);
}

int CIxoTextBrowser::autoResizeLimit() const
{
    return d->autoResizeLimit;
}

void CIxoTextBrowser::setAutoResizeLimit(int pixels)
{
    // Sizing runs again at once, so a new limit takes effect without waiting for the document to
    // change.
    d->autoResizeLimit = qMax(0, pixels);
    if (d->autoResize)
        onAutoResize(document()->documentLayout()->documentSize());
}

QString CIxoTextBrowser::resourceRoot() const
{
    return d->resourceRoot;
}

void CIxoTextBrowser::setResourceRoot(const QString& folder)
{
    d->resourceRoot = folder;
}

QVariant CIxoTextBrowser::loadResource(int type, const QUrl& name)
{
    if (isOwnResource(name))
        return QTextBrowser::loadResource(type, name);
    // A refused resource is answered with nothing, not with no answer: on
    // no answer the document, and for a picture its image handler, would
    // read the file itself. Nothing, for a picture, is one clear pixel.
    QVariant refused = QByteArray("");
    if (type == QTextDocument::ImageResource) {
        QImage clear(1, 1, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        refused = clear;
    }
    QByteArray bytes;
    if (!decodeDataUrl(name, &bytes)) {
        // Other names become a file path from the resource root, the name and the current source;
        // an empty path, or a read that fails under kResourceBytesLimit, gets the refusal.
        const QString path = IxoContent::resourcePath(d->resourceRoot, name, source());
        if (path.isEmpty() || !IxoContent::readResource(path, IxoContent::kResourceBytesLimit, &bytes))
            return refused;
    }
    if (type != QTextDocument::ImageResource)
        return bytes.isNull() ? refused : QVariant(bytes);
    // Images are decoded by IxoContent::readPicture; bytes that give no picture are answered with
    // the clear one-pixel image.
    const QImage picture = IxoContent::readPicture(bytes);
    return picture.isNull() ? refused : QVariant(picture);
}
